#include "schoolyear/Kurse.h"
#include "schoolyear/Kursstunden.h"

#include "core/FileNames.h"
#include "core/Lesesitzung.h"
#include "core/ProgramHome.h"
#include "core/UserInteraction.h"
#include "core/Zerlege.h"
#include "db/QueryError.h"
#include "core/globalsModule.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include <limits>
#include <optional>
#include <QSet>

namespace Kurse {

namespace {

Database *db()
{
    return globalsModule::WaboDb.get();
}

RecordSet query(const QString &sql, const QVariantList &params = {})
{
    if (!db())
        return RecordSet();
    return db()->select(sql, params);
}

RecordSet courseRow(qint64 kursNummer)
{
    return query(QStringLiteral("SELECT * FROM Kurse WHERE KursNummer = ?"), {kursNummer});
}

// Splits at the separator; fields trimmed; a blank last field is dropped.
QStringList splitFields(const QString &text, QChar sep)
{
    QStringList f{QString()};
    int count = 0;
    globalsModule::zerlege(text, QString(sep), f, count);
    return count > 0 ? f.mid(1, count) : QStringList();
}

// The integer part of the number at the start of a text (0 when none).
// The lesson buttons of a day are numbered 0 to 14.
constexpr qint64 kLetzteStunde = 14;
// No block text stands for a number beyond this (a pair is stored below 200000).
constexpr qint64 kGroessterBlock = 999999;

// The whole number at the start of a field; nothing when it does not fit a
// 64-bit integer (such a field is never a number the program wrote).
std::optional<qint64> leadingNumber(const QString &text)
{
    constexpr qint64 grenze = std::numeric_limits<qint64>::max() / 4;
    return globalsModule::ganzzahlImBereich(text, -grenze, grenze);
}

bool firstCharAllowed(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '1' && u <= '9') || u == '_';
}

bool laterCharAllowed(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
}

} // namespace

// ---------------------------------------------------------------------------
// Labels and kinds

QString KursFachKuerzel(qint64 kursNummer)
{
    RecordSet rs = courseRow(kursNummer);
    return rs.eof() ? QString() : rs.text(QStringLiteral("FachKuerzel"));
}

QString holeKursArt(qint64 kursNummer)
{
    RecordSet rs = courseRow(kursNummer);
    return rs.eof() ? QString() : rs.text(QStringLiteral("KursArt"));
}

RecordSet kursZeile(qint64 kursNummer)
{
    return courseRow(kursNummer);
}

QString Kursname3(qint64 kursNummer)
{
    return Kursname3(courseRow(kursNummer));
}

QString Kursname3(const RecordSet &rs)
{
    if (rs.eof())
        return QString();
    return rs.text(QStringLiteral("FachKuerzel")) + rs.text(QStringLiteral("KursNr")).trimmed() + QLatin1Char('(')
        + rs.text(QStringLiteral("LehrerKuerzel")) + QLatin1Char(')');
}

QString Kursname2(qint64 kursNummer)
{
    RecordSet rs = courseRow(kursNummer);
    if (rs.eof())
        return QString();
    QString name = rs.text(QStringLiteral("Kursname"));
    if (name.isEmpty())
        name = Faechernamen::Fachname(rs.text(QStringLiteral("FachKuerzel")));
    return name + QLatin1Char(' ') + rs.text(QStringLiteral("KursNr")).trimmed();
}

QString KursartKurz(const QString &t)
{
    if (t.compare(QLatin1String("K1"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("K2"), Qt::CaseInsensitive) == 0)
        return t;
    if (t.isEmpty())
        return QString();
    const QChar first = t.at(0).toUpper();
    if (first == QLatin1Char('K')) {
        if (t.endsWith(QLatin1String("II"), Qt::CaseInsensitive))
            return QStringLiteral("K2");
        if (t.endsWith(QLatin1String("I"), Qt::CaseInsensitive))
            return QStringLiteral("K1");
        return QStringLiteral("K");
    }
    if (first == QLatin1Char('W')) {
        const QChar last = t.back();
        if (last >= QLatin1Char('1') && last <= QLatin1Char('5'))
            return QStringLiteral("WP") + last;
        return QStringLiteral("WP");
    }
    return QString();
}

QString KursArtKurz2(const QString &code)
{
    if (code.isEmpty())
        return code;
    const QChar c = code.at(0).toUpper();
    if (c == QLatin1Char('W')) {
        if (Faechernamen::W_P != 0)
            return QStringLiteral("Wahlpflichtbereich");
        return QStringLiteral("Wahlpflichtbereich ") + code.back();
    }
    if (c == QLatin1Char('K')) {
        if (code.back() == QLatin1Char('2'))
            return QStringLiteral("Klassenunterricht Kurs II");
        if (code.back() == QLatin1Char('1'))
            return QStringLiteral("Klassenunterricht Kurs I");
        return QStringLiteral("Klassenunterricht");
    }
    return code;
}

QString KurArt(const QString &label)
{
    const QString p = label.left(3);
    if (p.compare(QLatin1String("Kla"), Qt::CaseInsensitive) == 0) {
        if (label.endsWith(QLatin1String("II"), Qt::CaseInsensitive))
            return QStringLiteral("K2");
        if (label.endsWith(QLatin1String("I"), Qt::CaseInsensitive))
            return QStringLiteral("K1");
        return QStringLiteral("K");
    }
    if (p.compare(QLatin1String("WP-"), Qt::CaseInsensitive) == 0 || p.compare(QLatin1String("Wah"), Qt::CaseInsensitive) == 0) {
        if (Faechernamen::W_P != 0)
            return QStringLiteral("WP");
        if (label.compare(QLatin1String("Wahlpflichtbereich"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("WP");
        return QStringLiteral("WP") + label.back();
    }
    return QString();
}

QString KorrekteKursnr(const QString &t)
{
    if (t.size() == 1)
        return firstCharAllowed(t.at(0)) ? t : QString();
    if (t.size() >= 2 && t.size() <= 4)
        return laterCharAllowed(t.back()) ? t : t.left(t.size() - 1);
    return t;
}

namespace {

// The weekly hours of the year group's courses, by stage, subject and course
// kind (compared as the look-up in HoleWostu compares them); the first
// course of each key counts, as the look-up takes the first row.
using Stundentafel = QHash<QString, qint64>;

QString stundenSchluessel(const QString &stufe, const QString &fach, const QString &art, DbKind kind)
{
    return sqlSchluessel(stufe, kind) + QChar(0x1f) + sqlKlein(fach, kind) + QChar(0x1f) + sqlKlein(art, kind);
}

Stundentafel wochenstundenLesen()
{
    RecordSet rs = selectOrThrow(*db(),
                                 QStringLiteral("SELECT Stufe, FachKuerzel, KursArt, KursWochenstdn FROM Kurse "
                                                "WHERE LOWER(Jahrgang) = LOWER(?)"),
                                 {Jahrgaenge_Klassen::Jhrg});
    const DbKind kind = db()->kind();
    Stundentafel w;
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.isNull(0) || rs.isNull(1) || rs.isNull(2))
            continue;
        const QString key = stundenSchluessel(rs.text(0), rs.text(1), rs.text(2), kind);
        if (!w.contains(key))
            w.insert(key, rs.integer(3));
    }
    return w;
}

// Read once in the open read session (core/Lesesitzung.h); nullopt with no
// session open: the caller asks the database.
std::optional<Stundentafel> wochenstundenImSpeicher()
{
    static Sitzungsablage<Stundentafel> ablage;
    if (Lesesitzung::aktuelle() == 0 || !db())
        return std::nullopt;
    return ablage.wert(db(), Jahrgaenge_Klassen::Jhrg, wochenstundenLesen);
}

} // namespace

QString HoleWostu(const QString &fach, const QString &kursArt, const QString &stufe)
{
    const std::optional<Stundentafel> gelesen = wochenstundenImSpeicher();
    return Wochenstunden(kursArt, [&](const QString &art) -> std::optional<qint64> {
        // Codes compare without regard to case, on every engine; a failed
        // query must not pass for a course without hours.
        if (!db())
            return std::nullopt;
        if (gelesen) {
            const auto it = gelesen->constFind(stundenSchluessel(stufe, fach, art, db()->kind()));
            if (it == gelesen->constEnd())
                return std::nullopt;
            return *it;
        }
        RecordSet rs = selectOrThrow(*db(),
                                     QStringLiteral("SELECT KursWochenstdn FROM Kurse WHERE LOWER(Jahrgang) = LOWER(?) "
                                                    "AND Stufe = ? AND LOWER(FachKuerzel) = LOWER(?) "
                                                    "AND LOWER(KursArt) = LOWER(?)"),
                                     {Jahrgaenge_Klassen::Jhrg, stufe, fach, art});
        if (rs.eof())
            return std::nullopt;
        return rs.integer(0);
    });
}

// ---------------------------------------------------------------------------
// Size and exam participation

QList<YearGroupStage> schoolYearTable()
{
    QList<YearGroupStage> out;
    const int n = Jahrgaenge_Klassen::jg[0][0].toInt();
    for (int k = 1; k <= n && k <= 10; ++k)
        out.append({Jahrgaenge_Klassen::jg[k][0], Jahrgaenge_Klassen::jg[k][1]});
    return out;
}

namespace {
int courseSize(qint64 kursNummer, const QList<YearGroupStage> *given);
}

int schuelerZahl(qint64 kursNummer)
{
    return courseSize(kursNummer, nullptr);
}

int schuelerZahl(qint64 kursNummer, const QList<YearGroupStage> &schoolYear)
{
    return courseSize(kursNummer, &schoolYear);
}

namespace {
// Without a given school-year table, the table is filled afresh from the
// year menu, but only for a course shared with other year groups.
int courseSize(qint64 kursNummer, const QList<YearGroupStage> *given)
{
    const QVariant c = db() ? db()->scalar(QStringLiteral("SELECT COUNT(*) FROM KurseSch WHERE KursNummer = ?"), {kursNummer})
                            : QVariant();
    if (!c.isValid())
        return 0;
    int count = c.toInt();
    RecordSet k = courseRow(kursNummer);
    if (k.eof())
        return count;
    const QString x = k.text(QStringLiteral("KursJgUebergr")).trimmed();
    if (x.isEmpty())
        return count;
    QList<YearGroupStage> filled;
    if (!given) {
        Jahrgaenge_Klassen::JahrgaengeImSchuljahr();
        filled = schoolYearTable();
    }
    const QList<YearGroupStage> &schoolYear = given ? *given : filled;
    // A course is shared by a few year groups at most; a longer list is cut.
    const QStringList entries = splitFields(x, QLatin1Char(',')).mid(0, 7);
    for (const QString &e : entries) {
        if (e.isEmpty())
            continue;
        QString stage;
        for (const YearGroupStage &y : schoolYear) {
            if (y.name.contains(e, Qt::CaseInsensitive)) {
                stage = y.stage;
                break;
            }
        }
        if (stage.isEmpty())
            continue;   // a year group that is no longer in the school adds nothing
        RecordSet other = query(QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND LehrerKuerzel = ? "
                                               "AND FachKuerzel = ? AND Stufe = ? AND KursNr = ?"),
                                {e, k.text(QStringLiteral("LehrerKuerzel")), k.text(QStringLiteral("FachKuerzel")), stage,
                                 k.text(QStringLiteral("KursNr"))});
        if (other.eof())
            continue;
        count += db()->scalar(QStringLiteral("SELECT COUNT(*) FROM KurseSch WHERE KursNummer = ?"), {other.integer(0)}).toInt();
    }
    return count;
}
} // namespace

namespace {
// Walks the members of a course and counts those the predicate finds.
int countMembers(qint64 kursNummer, const std::function<bool(qint64, const QString &)> &pred, bool stopAtFirst)
{
    const QString fach = KursFachKuerzel(kursNummer);
    RecordSet rs = query(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"), {kursNummer});
    int n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        if (pred(rs.integer(0), fach)) {
            ++n;
            if (stopAtFirst)
                break;
        }
    }
    return n;
}
} // namespace

bool KursMitPruefung(qint64 kursNummer)
{
    return countMembers(kursNummer, [](qint64 s, const QString &f) { return Pruefungen::PruefungInFach(s, f); }, true) > 0;
}

bool KursMitPruefungM(qint64 kursNummer)
{
    return countMembers(kursNummer, [](qint64 s, const QString &f) { return Pruefungen::mPruefungInFach(s, f); }, true) > 0;
}

bool KursMitPruefungESA(qint64 kursNummer, const QString &jahrgang, const QString &stufe)
{
    return countMembers(kursNummer,
                        [&](qint64 s, const QString &f) { return Pruefungen::PruefungInFachESA(s, f, jahrgang, stufe); },
                        true)
        > 0;
}

int KursMitPruefungMSA(qint64 kursNummer)
{
    return countMembers(kursNummer, [](qint64 s, const QString &f) { return Pruefungen::PruefungInFachMSA(s, f, true); },
                        false);
}

// ---------------------------------------------------------------------------
// Timetable

StundenplanGrid emptyGrid()
{
    return StundenplanGrid(7, QVector<QString>(16));
}

bool StuplaLesen(const QString &text, QStringList &entries, QString *meldung)
{
    bool gut = true;
    // An entry list holds seven entries; further ones are dropped.
    constexpr int kMaxEntries = 7;
    const QStringList fields = splitFields(text.trimmed(), QLatin1Char(','));
    auto add = [&entries](int day, const QString &lesson, const QString &room) {
        if (entries.size() < kMaxEntries)
            entries << QString::number(day) + QLatin1Char(',') + lesson + QLatin1Char(',') + room;
    };
    static const QStringList days{QStringLiteral("MO"), QStringLiteral("DI"), QStringLiteral("MI"), QStringLiteral("DO"),
                                  QStringLiteral("FR")};
    for (const QString &field : fields) {
        const int day = days.indexOf(field.left(2).toUpper()) + 1;
        const QString rest = field.mid(2).trimmed();
        QString group = rest;
        QString room;
        const int open = rest.indexOf(QLatin1Char('('));
        if (open >= 0) {
            group = rest.left(open).trimmed();
            const int close = rest.indexOf(QLatin1Char(')'));
            if (close >= 0)
                room = rest.mid(open + 1, close - open - 1);
        }
        QString first = group, last;
        int sep = group.indexOf(QLatin1Char('/'));
        if (sep < 0)
            sep = group.indexOf(QLatin1Char('-'));
        if (sep >= 0) {
            first = group.left(sep);
            last = group.mid(sep + 1);
        }
        // A run is bounded by the lessons of a day; a run beyond them is no
        // timetable the program wrote, and its day part is not taken at all.
        std::optional<qint64> a, b;
        if (!first.isEmpty() && !last.isEmpty()) {
            a = globalsModule::ganzzahlImBereich(first, 0, kLetzteStunde);
            b = globalsModule::ganzzahlImBereich(last, 0, kLetzteStunde);
            if (!a || !b) {
                gut = false;
                if (meldung && meldung->isEmpty())
                    *meldung = QStringLiteral("Ungültige Stunden \"%1\" im Stundenplan \"%2\": die Stunden eines Tages "
                                              "gehen von 0 bis %3. Der Tag wurde nicht übernommen.")
                                   .arg(group, text.trimmed())
                                   .arg(kLetzteStunde);
                continue;
            }
        }
        if (!first.isEmpty())
            add(day, first, room);
        if (!last.isEmpty())
            add(day, last, room);
        if (a && b) {
            for (qint64 l = *a + 1; l < *b && *b - *a > 1; ++l)
                add(day, QString::number(l), room);
        }
    }
    return gut;
}

void Stupla(qint64 schNummer, StundenplanGrid &grid)
{
    RecordSet m = query(QStringLiteral("SELECT KursNummer FROM KurseSch WHERE Stufe = ? AND SchNummer = ?"),
                        {Jahrgaenge_Klassen::stufe, schNummer});
    for (; !m.eof(); m.moveNext()) {
        RecordSet k = courseRow(m.integer(0));
        if (k.eof())
            continue;
        const QString text = k.text(QStringLiteral("KursStundenpl"));
        if (text.trimmed().isEmpty())
            continue;
        const QString label = k.text(QStringLiteral("FachKuerzel")) + k.text(QStringLiteral("KursNr")) + QStringLiteral(" (")
            + k.text(QStringLiteral("LehrerKuerzel")) + QLatin1Char(')');
        QStringList entries;
        StuplaLesen(text, entries);
        // Only the first six entries are placed.
        for (int i = 0; i < entries.size() && i < 6; ++i) {
            const QStringList f = entries.at(i).split(QLatin1Char(','));
            if (f.isEmpty())
                continue;
            const qint64 day = leadingNumber(f.value(0).trimmed()).value_or(-1);
            const qint64 lesson = leadingNumber(f.value(1).trimmed()).value_or(-1);
            const QString room = f.value(2).trimmed();
            if (day > 0 && day < grid.size() && lesson >= 0 && lesson < grid.at(int(day)).size())
                grid[int(day)][int(lesson)] = label + room;
        }
    }
}

qint64 StuPlaBlockNachZahl(const QString &blockText)
{
    const int slash = blockText.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        // Each block of a pair has two digits in the stored number.
        const auto a = globalsModule::ganzzahlImBereich(blockText.left(slash), 0, 99);
        const auto b = globalsModule::ganzzahlImBereich(blockText.mid(slash + 1), 0, 99);
        if (!a || !b) {
            ui().showMessage(QStringLiteral("Ungültige Blocknummer \"%1\": vor und hinter \"/\" steht je eine Zahl von 0 bis 99.")
                                 .arg(blockText.trimmed()));
            return 0;
        }
        return 100000 + 1000 * *a + 200 + *b;
    }
    const auto n = globalsModule::ganzzahlImBereich(blockText, -kGroessterBlock, kGroessterBlock);
    if (!n || *n > 36)
        ui().showMessage(QStringLiteral("Blocknummer zu groß, ( > 36 ist nicht möglich)."));
    return n.value_or(0);
}

QString StuPlaZahlNachBlock(qint64 block)
{
    if (block > 100) {
        const QString d = QString::number(block);
        return QString::number(d.mid(1, 2).toInt()) + QLatin1Char('/') + QString::number(d.mid(4, 2).toInt());
    }
    return QString::number(block);
}

// ---------------------------------------------------------------------------
// Course-student assignment file

QString assignmentFileName(const QString &jahrgang)
{
    // The year-group name becomes part of a path: keep it inside the folder.
    return FileNames::sanitize(jahrgang) + QStringLiteral(" Kurs-Schueler-Zuordnung.txt");
}

QStringList assignmentLines(const QString &jahrgang, bool *ok)
{
    QStringList lines;
    if (ok)
        *ok = false;
    RecordSet s = query(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ?"), {jahrgang});
    if (!s.isValid())
        return lines;
    for (; !s.eof(); s.moveNext()) {
        RecordSet m = query(QStringLiteral("SELECT KursNummer, Stufe, Jahrgang FROM KurseSch WHERE SchNummer = ?"),
                            {s.integer(0)});
        if (!m.isValid())
            return lines;
        for (; !m.eof(); m.moveNext()) {
            // The file has no quoting: a ";" or line break inside a stored
            // text would shift the fields, so it is dropped from the text.
            QString stufe = m.text(1), jg = m.text(2);
            for (QString *t : {&stufe, &jg}) {
                t->remove(QLatin1Char(';'));
                t->remove(QLatin1Char('\n'));
                t->remove(QLatin1Char('\r'));
            }
            lines << QString::number(s.integer(0)) + QLatin1Char(';') + QString::number(m.integer(0)) + QLatin1Char(';')
                    + stufe + QLatin1Char(';') + jg;
        }
    }
    if (ok)
        *ok = true;
    return lines;
}

namespace {
bool writeLines(const QString &folder, const QString &jahrgang, const QStringList &lines)
{
    QSaveFile f(QDir(folder).filePath(assignmentFileName(jahrgang)));
    bool written = f.open(QIODevice::WriteOnly);
    if (written) {
        for (const QString &l : lines)
            written = written && f.write((l + QLatin1Char('\n')).toUtf8()) >= 0;
        written = written && f.commit();
    }
    if (!written) {
        ui().showMessage(QStringLiteral("Speichern nicht möglich: Speicherplatz reicht nicht bzw. ist schreibgeschützt."));
        return false;
    }
    return true;
}

bool readLines(const QString &jahrgang, QStringList *lines)
{
    bool ok = false;
    *lines = assignmentLines(jahrgang, &ok);
    if (!ok)
        ui().showMessage(QStringLiteral("Datenbankfehler: ") + (db() ? db()->errorMessage() : QString()));
    return ok;
}
} // namespace

bool writeAssignmentFile(const QString &folder, const QString &jahrgang)
{
    QStringList lines;
    return readLines(jahrgang, &lines) && writeLines(folder, jahrgang, lines);
}

ImportResult importAssignmentFile(const QString &file)
{
    ImportResult r;
    QFile f(file);
    if (!db() || !f.open(QIODevice::ReadOnly)) {
        r.problems << QStringLiteral("Die Datei kann nicht gelesen werden.");
        return r;
    }
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Database &d = *db();
    // A number that fits no integer is a damaged file: nothing of it is taken.
    QStringList kaputt;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int z = 0; z < lines.size(); ++z) {
        const QStringList fld = splitFields(lines.at(z).trimmed(), QLatin1Char(';'));
        for (int i = 0; i < 2; ++i)
            if (!leadingNumber(fld.value(i)))
                kaputt << QStringLiteral("Zeile %1, Feld %2: die Zahl \"%3\" ist zu groß.").arg(z + 1).arg(i + 1).arg(fld.value(i));
    }
    if (!kaputt.isEmpty()) {
        r.problems << QStringLiteral("Die Datei wurde nicht eingelesen, nichts wurde übernommen:") << kaputt;
        return r;
    }

    // The whole file is checked before anything is written.
    struct Zeile {
        int nr;
        QString text;
        qint64 sch, kurs;
        QString stufe, jg;
    };
    QList<Zeile> gueltig;
    QStringList unbekannt;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fld = splitFields(line, QLatin1Char(';'));
        const Zeile z{i + 1, line, leadingNumber(fld.value(0)).value_or(0), leadingNumber(fld.value(1)).value_or(0),
                      fld.value(2), fld.value(3)};
        if (fld.size() < 4 || z.sch <= 0 || z.kurs == 0 || z.stufe.isEmpty() || z.jg.isEmpty()) {
            ++r.skipped;
            continue;
        }
        RecordSet schueler = d.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE SchNummer = ?"), {z.sch});
        RecordSet kurs = d.select(QStringLiteral("SELECT KursNummer FROM Kurse WHERE KursNummer = ?"), {z.kurs});
        if (!schueler.isValid() || !kurs.isValid()) {
            r.problems << QStringLiteral("Datenbankfehler: ") + d.errorMessage();
            return r;
        }
        if (schueler.eof())
            unbekannt << QStringLiteral("Zeile %1: Schüler Nr. %2 gibt es nicht (\"%3\").").arg(z.nr).arg(z.sch).arg(line);
        else if (kurs.eof())
            unbekannt << QStringLiteral("Zeile %1: Kurs Nr. %2 gibt es nicht (\"%3\").").arg(z.nr).arg(z.kurs).arg(line);
        else
            gueltig << z;
    }
    if (!unbekannt.isEmpty()) {
        const int antwort = ui().ask(QStringLiteral("In der Datei stehen Schüler oder Kurse, die es in der Datenbank "
                                                    "nicht gibt:\n\n")
                                         + unbekannt.join(QLatin1Char('\n'))
                                         + QStringLiteral("\n\nSollen die übrigen Zeilen trotzdem eingefügt werden?"),
                                     {QStringLiteral("Ja"), QStringLiteral("Nein")}, 1, 1,
                                     QStringLiteral("Kurs-Schüler-Zuordnung"), UserInteraction::Icon::Warning);
        if (antwort != 0) {
            r.problems << QStringLiteral("Es wurde nichts eingefügt.") << unbekannt;
            return r;
        }
        r.problems << unbekannt;
    }

    Transaction t(d);
    for (const Zeile &z : gueltig) {
        RecordSet same = d.select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE SchNummer = ? AND KursNummer = ? "
                                                 "AND Stufe = ? AND Jahrgang = ?"),
                                  {z.sch, z.kurs, z.stufe, z.jg});
        if (!same.eof())
            continue;
        RecordSet other = d.select(QStringLiteral("SELECT Stufe, Jahrgang FROM KurseSch WHERE SchNummer = ? AND KursNummer = ?"),
                                   {z.sch, z.kurs});
        if (!other.eof()) {
            r.problems << QStringLiteral("Zeile %1: Schüler Nr. %2 ist schon im Kurs Nr. %3 (Stufe %4, Jahrgang %5).")
                              .arg(z.nr)
                              .arg(z.sch)
                              .arg(z.kurs)
                              .arg(other.text(0), other.text(1));
            continue;
        }
        if (!d.insertRecord(QStringLiteral("KurseSch"),
                            {QStringLiteral("Jahrgang"), QStringLiteral("Stufe"), QStringLiteral("SchNummer"),
                             QStringLiteral("KursNummer")},
                            {z.jg, z.stufe, z.sch, z.kurs}))
            break;
        ++r.added;
    }
    if (!t.commit(false)) {
        r.problems.prepend(t.errorText());
        r.added = 0;
        return r;
    }
    r.ok = true;
    return r;
}

void KursSchuelerSpeichern()
{
    // The memberships are read before the folder is asked for.
    const QString jahrgang = Jahrgaenge_Klassen::Jhrg;
    QStringList lines;
    if (!readLines(jahrgang, &lines))
        return;
    const QString folder = ui().chooseFolder(QStringLiteral("Auswählen"), ProgramHome::path());
    if (folder.isEmpty())
        return;
    writeLines(folder, jahrgang, lines);
}

void KursSchuelerEinfuegen()
{
    const QString file = ui().openFile(QStringLiteral("Wählen Sie die Datei: ") + Jahrgaenge_Klassen::Jhrg
                                           + QStringLiteral(" Kurs-Schueler-Zuordnung.txt"),
                                       ProgramHome::path(), QString());
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    const ImportResult r = importAssignmentFile(file);
    if (!r.ok) {
        ui().showMessage(r.problems.join(QLatin1Char('\n')));
        return;
    }
    QString msg = QStringLiteral("Fertig!\n\n%1 Zuordnung(en) eingefügt.").arg(r.added);
    if (!r.problems.isEmpty())
        msg += QStringLiteral("\n\nNicht übernommen:\n") + r.problems.join(QLatin1Char('\n'));
    ui().showMessage(msg);
}

} // namespace Kurse
