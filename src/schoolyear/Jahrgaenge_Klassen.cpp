#include "schoolyear/Jahrgaenge_Klassen.h"
#include "grades/Zensuren.h"

#include "core/Clock.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "core/globalsModule_Jahrgang.h"
#include "schoolyear/Faechernamen.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QVariantMap>

#include <algorithm>

namespace Jahrgaenge_Klassen {

bool StS = false;
QString Kls[6];
int StufNr = 0;
QStringList stufen;
QString schuljahr;
bool neuesSchuljahr = false;
int JgBeginn = 0;
QString Klassen[14];
int AnzKlass = 0;

QList<JahrgangEintrag> jahrgangItems{{QString(), QString(), QString()}};
QList<JahrgangEintrag> NeuJahrgangItems{{QString(), QString(), QStringLiteral("Ohne Titel")}};
QString jg[11][4];

MenuZustand Menues;
void (*menuesGeaendert)() = nullptr;

namespace {

Database *db()
{
    return globalsModule::WaboDb.get();
}

// Byte order of the stored text, as the database sorts it.
bool byteLess(const QString &a, const QString &b)
{
    return a.toUtf8() < b.toUtf8();
}

QString twoDigits(int level)
{
    return QStringLiteral("%1").arg(level, 2, 10, QLatin1Char('0'));
}

} // namespace

QString StufeKl(const QString &stage)
{
    QString level = stage.left(stage.size() - 1);
    if (level.startsWith(QLatin1Char('0')))
        level.remove(0, 1);
    return level;
}

QString StufeHj(const QString &stage)
{
    return StufeKl(stage) + QLatin1Char('/') + stage.right(1);
}

// ---------------------------------------------------------------------------

void SchuljahrLfd(int offset)
{
    const QDate today = Clock::today();
    const int y = today.year();
    int start;
    if (neuesSchuljahr)
        start = y;
    else if (today.month() >= 8)
        start = y + offset;
    else
        start = y + offset - 1;
    schuljahr = QString::number(start) + QLatin1Char('/') + QString::number(start + 1);
}

QString Vor_Schuljahr()
{
    if (schuljahr.isEmpty())
        return QString();
    const QString first = schuljahr.left(4);
    return QString::number(first.toInt() - 1) + QLatin1Char('/') + first;
}

void Klassenstufe()
{
    int low;
    switch (KlStufe) {
    case 5:
    case 6: low = 5; break;
    case 7: low = 6; break;
    case 8: low = 7; break;
    case 9: low = 8; break;
    case 10: low = 9; break;
    default: low = 0; break;
    }
    if (low) {
        Kls[1] = twoDigits(low) + QLatin1Char('1');
        Kls[2] = twoDigits(low) + QLatin1Char('2');
        Kls[3] = twoDigits(low + 1) + QLatin1Char('1');
        Kls[4] = twoDigits(low + 1) + QLatin1Char('2');
    }
    for (int i = 1; i <= 4; ++i)
        if (Kls[i] == stufe)
            StufNr = i;
}

QString levelText(int level)
{
    if (level < 5 || level > 10)
        return QString();
    return twoDigits(level);
}

QString HoleJahrgFaecher(int level)
{
    const QString l = levelText(level);
    return l.isEmpty() ? QStringLiteral("JahrgFaecher") : QStringLiteral("JahrgFaecher") + l;
}

QString wpColumn(int area, const QString &level)
{
    if (area < 1 || area > 5)
        return QString();
    bool ok = false;
    const int n = level.toInt(&ok);
    if (!ok || levelText(n) != level)
        return QString();
    return QStringLiteral("JgWP%1_").arg(area) + level;
}

QString lbColumn(const QString &level)
{
    bool ok = false;
    const int n = level.toInt(&ok);
    if (!ok || levelText(n) != level)
        return QString();
    return QStringLiteral("Lb") + level;
}

QString Menutitel(const QString &name, const QString &stage)
{
    return QStringLiteral("Jahrgang ") + name + QStringLiteral(" (") + StufeKl(stage) + QLatin1Char('/')
        + stage.right(1) + QLatin1Char(')');
}

// ---- Year-group menus -----------------------------------------------------

void JahrgaengeLaden()
{
    if (!db())
        return;
    const QDate today = Clock::today();
    const int y = today.year();
    const int m = today.month();
    const int cut = m <= 7 ? y - 6 : y - 5;
    RecordSet rs = db()->select(QStringLiteral("SELECT Jahrgang, JahrgBeginn, HjVersetzt FROM Jahrgaenge "
                                               "WHERE JahrgBeginn = 2000 OR JahrgBeginn >= ?"),
                                {cut});
    if (!rs.isValid())
        return;

    struct Row {
        QString name;
        int beginn;
        QString versetzt;
    };
    QList<Row> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.append({rs.text("Jahrgang"), int(rs.integer("JahrgBeginn")), rs.text("HjVersetzt").trimmed()});
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return byteLess(a.name, b.name); });

    // A refill while a year group is loaded must not change the working context.
    const bool restore = !Jhrg.isEmpty();
    const int oldHj = Hj, oldKlStufe = KlStufe, oldJgBeginn = JgBeginn;
    const QString oldStufe = stufe;
    const bool oldIVK = globalsModule::IVK, oldIVKI = globalsModule::IVKI,
               oldBasis = globalsModule::Basisklasse;

    QList<JahrgangEintrag> load, next;
    for (const Row &row : rows) {
        globalsModule::PruefeIVK(row.name);
        JgBeginn = row.beginn;
        const bool febToJul = m >= 2 && m <= 7;
        bool caseFour = false;
        if (row.versetzt == QLatin1String("1")) {
            Hj = febToJul ? 1 : 2;
            KlStufe = m == 1 ? y - JgBeginn + 4 : y - JgBeginn + 5;
        } else {
            caseFour = true;
            Hj = febToJul ? 2 : 1;
            const auto ci = Qt::CaseInsensitive;
            if (globalsModule::IVK && !row.name.startsWith(QLatin1String("IVK ESA"), ci)
                && !row.name.startsWith(QLatin1String("IVK MSA"), ci)) {
                const int last = row.name.isEmpty() ? 0 : row.name.right(1).toInt();
                KlStufe = last == 0 ? 10 : last;
            } else {
                KlStufe = m <= 7 ? y - JgBeginn + 4 : y - JgBeginn + 5;
            }
        }
        const QString curStage = twoDigits(KlStufe) + QString::number(Hj);
        const QString curCaption = row.name + QStringLiteral(" (") + QString::number(KlStufe) + QLatin1Char('/')
            + QString::number(Hj) + QLatin1Char(')');
        QString nextStage = curStage;
        QString nextCaption = curCaption;
        if (Hj == 2) {
            nextStage = twoDigits(KlStufe + 1) + QLatin1Char('1');
            nextCaption = row.name + QStringLiteral(" (") + QString::number(KlStufe + 1) + QStringLiteral("/1)");
        }
        if (caseFour && KlStufe < 5) {
            load.append({row.name, QString(), QString()});
            if (Hj == 1)
                next.append({row.name, QString(), row.name});
            else
                next.append({row.name, nextStage, nextCaption});
        } else {
            load.append({row.name, curStage, curCaption});
            next.append({row.name, nextStage, nextCaption});
        }
    }
    if (load.isEmpty()) {
        jahrgangItems = {{QString(), QString(), QString()}};
        NeuJahrgangItems = {{QString(), QString(), QStringLiteral("Ohne Titel")}};
    } else {
        jahrgangItems = load;
        NeuJahrgangItems = next;
    }

    if (restore) {
        Hj = oldHj;
        KlStufe = oldKlStufe;
        JgBeginn = oldJgBeginn;
        stufe = oldStufe;
        globalsModule::IVK = oldIVK;
        globalsModule::IVKI = oldIVKI;
        globalsModule::Basisklasse = oldBasis;
    }
}

void fillMenus(QMenu *jahrgangMenu, QMenu *neuJahrgangMenu)
{
    auto fill = [](QMenu *menu, const QList<JahrgangEintrag> &items) {
        if (!menu)
            return;
        menu->clear();
        for (const JahrgangEintrag &e : items) {
            QAction *a = menu->addAction(e.caption);
            a->setData(QVariantMap{{QStringLiteral("name"), e.name}, {QStringLiteral("stufe"), e.stufe}});
            a->setVisible(!e.caption.isEmpty());
        }
    };
    fill(jahrgangMenu, jahrgangItems);
    fill(neuJahrgangMenu, NeuJahrgangItems);
}

bool entryOfAction(const QAction *action, QString *name, QString *stage)
{
    if (!action)
        return false;
    const QVariantMap data = action->data().toMap();
    if (!data.contains(QStringLiteral("stufe")))
        return false;
    if (name)
        *name = data.value(QStringLiteral("name")).toString();
    if (stage)
        *stage = data.value(QStringLiteral("stufe")).toString();
    return stage ? !stage->isEmpty() : true;
}

bool kontextAusText(const QString &caption, QString *name, int *hj, QString *stage)
{
    const int p = caption.indexOf(QLatin1Char('('));
    const int q = caption.indexOf(QLatin1Char(')'));
    if (p < 0 || q < p + 2)
        return false;
    QString inner = caption.mid(p + 1, q - p - 1);
    const int half = inner.right(1).toInt();
    const int slash = inner.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        inner.remove(slash, 1);
    if (inner.size() == 2)
        inner.prepend(QLatin1Char('0'));
    if (name)
        *name = caption.left(p).trimmed();
    if (hj)
        *hj = half;
    if (stage)
        *stage = inner;
    return true;
}

void JahrgaengeImSchuljahr()
{
    for (int r = 0; r <= 9; ++r)
        for (int c = 0; c <= 2; ++c)
            jg[r][c].clear();
    const QList<JahrgangEintrag> &src = neuesSchuljahr ? NeuJahrgangItems : jahrgangItems;
    const int n = std::min<int>(src.size(), 6);
    for (int i = 1; i <= n; ++i) {
        const JahrgangEintrag &e = src.at(i - 1);
        if (e.stufe.isEmpty())
            continue;
        jg[i][1] = e.stufe;
        jg[i][0] = e.name.trimmed();
        jg[0][0] = QString::number(jg[0][0].toInt() + 1);
    }
}

// ---- Classes of the working year group ------------------------------------

void SuchKlassen(QString &list)
{
    AnzKlass = 0;
    if (!db())
        return;
    RecordSet rs = db()->select(QStringLiteral("SELECT KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = ?"), {Jhrg});
    if (!rs.isValid())
        return;
    struct Row {
        QString name, id;
    };
    QList<Row> rows;
    QSet<QString> seen;
    for (; !rs.eof(); rs.moveNext()) {
        const QString name = rs.text("KlasseKurz");
        if (seen.contains(name))
            continue;   // the first row of a name gives its letter
        seen.insert(name);
        rows.append({name, rs.text("KlasseID")});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        if (a.id != b.id)
            return byteLess(a.id, b.id);
        return byteLess(a.name, b.name);
    });
    int running = 0;
    QStringList dropped;
    for (const Row &row : rows) {
        if (row.name.trimmed().isEmpty())
            continue;
        if (row.id.isEmpty())
            ui().showMessage(QStringLiteral("Der Klasse ") + row.name
                             + QStringLiteral(" muss noch ein Klassen-Ordnungsbuchstabe zugeordnet werden."));
        ++running;
        if (running <= 12) {
            Klassen[running] = row.name;
            list += QLatin1Char(',') + row.name;
            ++AnzKlass;
        } else {
            dropped << row.name;
        }
    }
    if (!dropped.isEmpty())
        ui().showMessage(QStringLiteral("Der Jahrgang ") + Jhrg
                         + QStringLiteral(" hat mehr als 12 Klassen. Nicht berücksichtigt werden: ")
                         + dropped.join(QStringLiteral(", ")));
}

void KlassID()
{
    if (!db())
        return;
    RecordSet rs = db()->select(
        QStringLiteral("SELECT KlassNummer, KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = ?"), {Jhrg});
    if (!rs.isValid())
        return;
    struct Row {
        qint64 nr;
        QString name, id;
    };
    QList<Row> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.append({rs.integer("KlassNummer"), rs.text("KlasseKurz"), rs.text("KlasseID")});
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return byteLess(a.name, b.name); });

    Transaction t(*db());
    int p = 0;
    for (Row &row : rows) {
        ++p;
        if (!row.id.isEmpty() || p > 26)
            continue;   // letters run from a to z; the mask uses a to l
        row.id = QChar(96 + p);
        db()->execute(QStringLiteral("UPDATE Klassen SET KlasseID = ? WHERE KlassNummer = ?"), {row.id, row.nr});
    }
    QSet<QString> distinct;
    for (const Row &row : rows)
        distinct.insert(row.id);
    if (distinct.size() != rows.size())
        ui().showMessage(QStringLiteral("Bitte die Kennbuchstaben der Klassen überprüfen."));
    t.commit();
}

QString holeKlasse(int position)
{
    if (!db() || position < 1 || position > 26)
        return QString();
    RecordSet rs = db()->select(QStringLiteral("SELECT KlasseKurz FROM Klassen WHERE Jahrgang = ? AND KlasseID = ?"),
                                {Jhrg, QString(QChar(96 + position))});
    if (!rs.isValid() || rs.eof())
        return QString();
    return rs.text(0);
}

int holeKlasseID(const QString &klasse)
{
    if (!db())
        return 0;
    RecordSet rs = db()->select(QStringLiteral("SELECT KlasseID FROM Klassen WHERE Jahrgang = ? AND KlasseKurz = ?"),
                                {Jhrg, klasse});
    if (!rs.isValid() || rs.eof())
        return 0;
    const QString id = rs.text(0);
    return id.isEmpty() ? 0 : id.at(0).unicode();
}

void KlassEintragen(qint64 kursNummer)
{
    if (!db())
        return;
    bool flag[13] = {};
    RecordSet rs = db()->select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"), {kursNummer});
    for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
        RecordSet s = db()->select(QStringLiteral("SELECT Klasse FROM Schueler WHERE SchNummer = ?"),
                                   {rs.integer(0)});
        if (!s.isValid() || s.eof())
            continue;
        const int c = holeKlasseID(s.text(0));
        if (c >= 97 && c <= 108)
            flag[c - 96] = true;
        else if (c >= 65 && c <= 76)
            flag[c - 64] = true;
    }
    qint64 mask = 0;
    for (int p = 1; p <= 12; ++p)
        if (flag[p])
            mask += qint64(1) << (p - 1);
    Transaction t(*db());
    db()->execute(QStringLiteral("UPDATE Kurse SET KursKlassen = ? WHERE KursNummer = ?"), {mask, kursNummer});
    t.commit();
}

QString Klassen_Kurs(qint64 kursNummer)
{
    if (!db())
        return QString();
    RecordSet rs = db()->select(QStringLiteral("SELECT KursKlassen FROM Kurse WHERE KursNummer = ?"), {kursNummer});
    if (!rs.isValid() || rs.eof())
        return QString();
    QString text;
    if (stufe.startsWith(QLatin1Char('0')))
        text = QStringLiteral("Klasse ") + stufe.mid(1, 1) + QLatin1Char(' ');
    else
        text = QStringLiteral("Klasse ") + stufe.left(2);
    const qint64 mask = rs.integer(0);
    for (int k = 0; k < 12; ++k)
        if (mask & (qint64(1) << k))
            text += QChar(97 + k);
    return text;
}

QString KlassLehrer1(const QString &klasse)
{
    if (!db())
        return QStringLiteral("Klassenleitung");
    RecordSet rs = db()->select(
        QStringLiteral("SELECT Tutor1, Tutor2 FROM Klassen WHERE Jahrgang = ? AND KlasseKurz = ?"), {Jhrg, klasse});
    if (!rs.isValid() || rs.eof())
        return QStringLiteral("Klassenleitung");
    const QString t1 = rs.text(0), t2 = rs.text(1);
    if (t1.isEmpty())
        return QString();
    if (!t2.isEmpty())
        return QStringLiteral("Klassenleitung");
    return t1;
}

QString KlassLehrer2(const QString &klasse)
{
    if (!db())
        return QString();
    RecordSet rs = db()->select(
        QStringLiteral("SELECT Tutor1, Tutor2 FROM Klassen WHERE Jahrgang = ? AND KlasseKurz = ?"), {Jhrg, klasse});
    if (!rs.isValid() || rs.eof())
        return QString();
    QString text = globalsModule::lehrername1(rs.text(0));
    if (!rs.text(1).isEmpty())
        text += QLatin1Char('/') + globalsModule::lehrername1(rs.text(1));
    return text;
}

// ---- Loading a year group -------------------------------------------------

namespace {

void setMenuTexts()
{
    Menues.NiveauEnabled = StS;
    Menues.Klassenkurse = QStringLiteral("Teilungskurse <- Schüler");
    if (KlStufe < 9 || (KlStufe == 9 && !StS))
        Menues.Pruefe = QStringLiteral("Fremdsprachenfolge");
    else
        Menues.Pruefe = StS ? QStringLiteral("Prüfungen, Fremdsprachenfolge")
                            : QStringLiteral("Überprüfungen, Fremdsprachenfolge");
    if (StS) {
        Menues.Pruefung = QStringLiteral("Prüfungen - Druck von Listen, Mitteilungen");
        Menues.ArbeitsfelderPruefung = QStringLiteral("Eingabe der Prüfungsergebnisse");
        Menues.DateienPraxis = QStringLiteral("Praxisor.Prüfungen / Betriebl.Lernaufgabe");
    } else {
        Menues.Pruefung = QStringLiteral("Überprüfungen - Druck von Listen, Mitteilungen");
        Menues.ArbeitsfelderPruefung = QStringLiteral("Eingabe der Ergebnisse der Überprüfungen");
        Menues.DateienPraxis = QStringLiteral("Betriebliche Lernaufgabe");
    }
}

bool yearGrades(const RecordSet *row)
{
    const char *col = KlStufe == 5 ? "Jahresnoten5" : KlStufe == 7 ? "Jahresnoten7" : KlStufe == 8 ? "Jahresnoten8" : nullptr;
    if (!col)
        return true;
    return row && row->integer(QLatin1String(col)) == 1;
}

} // namespace

void JahrgDatenLesen()
{
    const QDate today = Clock::today();
    stu = stufe.left(2);
    KlStufe = stu.toInt();
    globalsModule::PruefeIVK(Jhrg);

    RecordSet rs;
    if (db())
        rs = db()->select(QStringLiteral("SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"), {Jhrg});
    const bool hasRow = rs.isValid() && !rs.eof();
    if (hasRow) {
        globalsModule::Schulform2 = rs.text("JahrgSchulForm").trimmed();
        if (globalsModule::Schulform2.isEmpty())
            globalsModule::Schulform2 = globalsModule::SchulForm;
        globalsModule::beginn = QString::number(rs.integer("JahrgBeginn"));
        Faechernamen::W_P = rs.text("WP_1").trimmed().toInt();
        StS = globalsModule::Schulform2.compare(QLatin1String("StS"), Qt::CaseInsensitive) == 0;
        Zensuren::Jahresnoten = yearGrades(&rs);
        setMenuTexts();
        QString list;
        SuchKlassen(list);
    } else {
        // Nothing of the previous year group may stay: school type of the
        // school, no electives setting, no classes, no subject lists.
        globalsModule::Schulform2 = globalsModule::SchulForm;
        globalsModule::beginn.clear();
        Faechernamen::W_P = 0;
        StS = globalsModule::Schulform2.compare(QLatin1String("StS"), Qt::CaseInsensitive) == 0;
        Zensuren::Jahresnoten = yearGrades(nullptr);
        AnzKlass = 0;
        setMenuTexts();
        ui().showMessage(QStringLiteral("Zum Jahrgang '") + Jhrg
                         + QStringLiteral("' gibt es keine Jahrgangsdaten. Es gilt die Schulform der Schule, "
                                          "die Fächer- und Klassenlisten sind leer."));
    }

    globalsModule::LbNoteNW = Faechernamen::HolelbN(stu);
    Faechernamen::Fachfolgen(hasRow ? &rs : nullptr);
    if (globalsModule::LbNoteNW && !Faechernamen::pruefeLbN())
        ui().showMessage(QStringLiteral("Bitte nehmen Sie in den Jahrgangsdaten die notwendigen Korrekturen vor."));
    if (hasRow && !globalsModule::IVKI && !globalsModule::Basisklasse)
        Faechernamen::PruefeFaecherStufe();
    KlassID();
    Klassenstufe();

    if (db()) {
        const bool lateJanuary = today.month() == 1 && today.day() >= 16;
        const QString stage = lateJanuary ? stufe.left(2) + QLatin1Char('2') : stufe;
        const QVariant count = db()->scalar(
            QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE Jahrgang = ? AND Stufe = ?"), {Jhrg, stage});
        if (count.isValid() && count.toLongLong() < 3)
            ui().showMessage(lateJanuary
                                 ? QStringLiteral("Demnächst beginnt das neue Halbjahr. Die Kursedatei muss noch für das "
                                                  "neue Halbjahr eingerichtet werden. Bitte rufen Sie 'Kurse' auf.")
                                 : QStringLiteral("Die Kursedatei muss noch für dieses Halbjahr eingerichtet werden."));
    }
    Menues.empfehlungEnabled = KlStufe == 6;
    SchuljahrLfd(0);
    if (menuesGeaendert)
        menuesGeaendert();
}

} // namespace Jahrgaenge_Klassen
