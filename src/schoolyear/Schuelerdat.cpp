#include "schoolyear/Schuelerdat.h"
#include "schoolyear/Faecherfolge.h"

#include "core/UserInteraction.h"
#include "db/QueryError.h"
#include "core/globalsModule.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QStringEncoder>

namespace Schuelerdat {

namespace {

Database *db()
{
    return globalsModule::WaboDb.get();
}

// The student's row, or an invalid/empty result. A missing row or a failed
// query is reported once and the forms are built from empty values.
RecordSet studentRow(qint64 schNummer, const QString &columns)
{
    if (!db())
        return RecordSet();
    RecordSet rs = db()->select(QStringLiteral("SELECT %1 FROM Schueler WHERE SchNummer = ?").arg(columns), {schNummer});
    if (!rs.isValid())
        ui().showMessage(QStringLiteral("Datenbankfehler: ") + db()->errorMessage());
    else if (rs.eof())
        ui().showMessage(QStringLiteral("Datenfehler\n\nDen Schüler mit der Nummer %1 gibt es nicht.").arg(schNummer));
    return rs;
}

NameParts partsOf(qint64 schNummer, bool withClass = false)
{
    NameParts p;
    RecordSet rs = studentRow(schNummer, withClass ? QStringLiteral("Name, Vorname, Klasse, Ausland")
                                                   : QStringLiteral("Name, Vorname"));
    if (rs.eof())
        return p;
    p.name = rs.text(0);
    p.vorname = rs.text(1);
    if (withClass) {
        p.klasse = rs.text(2);
        p.ausland = rs.text(3);
    }
    return p;
}

struct Particle {
    QString abbreviation;   // "v.d.", "v." or empty
    QString rest;           // the surname behind the particle
    QString shortName;      // abbreviation + rest, or the surname
};

Particle particleOf(const QString &storedName)
{
    const QString n = storedName.trimmed();
    Particle p;
    if (n.left(8).compare(QLatin1String("von der "), Qt::CaseInsensitive) == 0) {
        p.abbreviation = QStringLiteral("v.d.");
        p.rest = n.mid(8);
    } else if (n.left(4).compare(QLatin1String("von "), Qt::CaseInsensitive) == 0) {
        p.abbreviation = QStringLiteral("v.");
        p.rest = n.mid(4);
    } else {
        p.rest = n;
    }
    p.shortName = p.abbreviation + p.rest;
    return p;
}

QString fieldText(qint64 schNummer, const QString &column)
{
    RecordSet rs = studentRow(schNummer, column);
    return rs.eof() ? QString() : rs.text(0);
}

} // namespace

// ---------------------------------------------------------------------------
// Name forms

QString nameForm3(const NameParts &p)
{
    return particleOf(p.name).shortName + QStringLiteral(", ") + p.vorname.trimmed();
}

QString nameForm2(const NameParts &p)
{
    QString s = nameForm3(p) + QStringLiteral(" (");
    if (!p.ausland.trimmed().isEmpty())
        s += QStringLiteral("Ausl)");
    else
        s += p.klasse.trimmed() + QLatin1Char(')');
    return s;
}

QString nameForm1(const NameParts &p)
{
    return particleOf(p.name).shortName + QStringLiteral(", ") + p.vorname.left(1) + QLatin1Char('.');
}

QString nameForm4(const NameParts &p)
{
    const Particle pt = particleOf(p.name);
    if (pt.abbreviation.isEmpty())
        return pt.rest + QStringLiteral(", ") + p.vorname.trimmed();
    return pt.rest + QStringLiteral(", ") + pt.abbreviation + QStringLiteral(", ") + p.vorname.trimmed();
}

QString SchuelerName3(qint64 schNummer) { return nameForm3(partsOf(schNummer)); }
QString Schuelername2(qint64 schNummer) { return nameForm2(partsOf(schNummer, true)); }
QString SchuelerName(qint64 schNummer) { return nameForm1(partsOf(schNummer)); }
QString SchuelerName4(qint64 schNummer) { return nameForm4(partsOf(schNummer)); }

QString SchGeschlecht(qint64 schNummer)
{
    return fieldText(schNummer, QStringLiteral("Geschl")).toUpper() == QLatin1String("W") ? QStringLiteral("sie")
                                                                                         : QStringLiteral("er");
}

// ---------------------------------------------------------------------------
// Courses of a student

void KurseSch(qint64 schNummer, int labelForm, QStringList &kursNummern, QStringList &kursArten, QStringList &labels,
              QStringList &lehrer, QStringList &bloecke)
{
    kursNummern.clear();
    kursArten.clear();
    labels.clear();
    lehrer.clear();
    bloecke.clear();
    if (!db())
        return;
    RecordSet m = db()->select(QStringLiteral("SELECT KursNummer FROM KurseSch WHERE Stufe = ? AND SchNummer = ?"),
                               {Jahrgaenge_Klassen::stufe, schNummer});
    struct Candidate {
        QString nr, art, label, lehrer, block, fach;
    };
    QList<Candidate> cands;
    for (; !m.eof(); m.moveNext()) {
        const qint64 nr = m.integer(0);
        RecordSet k = db()->select(
            QStringLiteral("SELECT FachKuerzel, KursArt, LehrerKuerzel, KursBlock, KursNr FROM Kurse WHERE KursNummer = ?"), {nr});
        if (!k.isValid())
            continue;
        if (k.eof()) {
            // A membership of a course that no longer exists.
            ui().showMessage(QStringLiteral("Datenfehler\n\nDen Kurs mit der Nummer %1 gibt es nicht (Schüler Nr. %2).")
                                 .arg(nr)
                                 .arg(schNummer));
            continue;
        }
        Candidate c;
        c.nr = QString::number(nr);
        c.fach = k.text(0);
        c.art = k.text(1);
        c.lehrer = k.text(2);
        c.block = k.text(3);
        const QString kursNr = k.text(4);
        c.label = (labelForm == 4 ? c.fach : Faechernamen::Fachname(c.fach)) + QLatin1Char(' ') + kursNr;
        cands << c;
    }
    auto append = [&](const Candidate &c) {
        kursNummern << c.nr;
        kursArten << c.art;
        labels << c.label;
        lehrer << c.lehrer;
        bloecke << c.block;
    };
    auto isElective = [](const Candidate &c) { return c.art.startsWith(QLatin1String("WP"), Qt::CaseInsensitive); };
    for (const Candidate &c : cands)
        if (!isElective(c))
            append(c);
    if (Faechernamen::W_P != 0) {
        for (const Candidate &c : cands)
            if (isElective(c) && !c.fach.isEmpty())
                append(c);
    } else {
        for (int n = 1; n <= 5; ++n)
            for (const Candidate &c : cands)
                if (c.art.compare(QStringLiteral("WP%1").arg(n), Qt::CaseInsensitive) == 0 && !c.fach.isEmpty())
                    append(c);
    }
}

StudentCourses KurseSch(qint64 schNummer, int labelForm)
{
    StudentCourses r;
    KurseSch(schNummer, labelForm, r.kursNummern, r.kursArten, r.labels, r.lehrer, r.bloecke);
    return r;
}

// ---------------------------------------------------------------------------
// Attributes and levels

QString HoleAusland(qint64 schNummer) { return fieldText(schNummer, QStringLiteral("Ausland")); }
QString SchNrKlasse(qint64 schNummer) { return fieldText(schNummer, QStringLiteral("Klasse")); }
QString Holetelefon(qint64 schNummer) { return fieldText(schNummer, QStringLiteral("Telefon")); }

bool InklusionsSchueler(qint64 schNummer)
{
    if (!db())
        return false;
    RecordSet rs = db()->select(QStringLiteral("SELECT Status FROM Schueler WHERE SchNummer = ?"), {schNummer});
    return !rs.eof() && !rs.text(0).isEmpty();
}

namespace {
bool levelOf(qint64 schNummer, const QString &fach, QString *level)
{
    if (!db())
        return false;
    RecordSet rs = db()->select(QStringLiteral("SELECT Niveau FROM NiveauSch WHERE SchNummer = ? AND FachKuerzel = ? AND Stufe = ?"),
                                {schNummer, fach, Jahrgaenge_Klassen::stufe});
    if (rs.eof())
        return false;
    *level = rs.text(0).left(1);
    return true;
}
} // namespace

QString LeseNiveau(qint64 schNummer, const QString &fach)
{
    static const QString levelSubjects = QStringLiteral("Deu Eng Mat Bio Che Phy Spa Frz Lat Rus PGW NuT");
    if (fach.isEmpty() || !levelSubjects.contains(fach, Qt::CaseInsensitive))
        return QString();
    QString l;
    return levelOf(schNummer, fach, &l) ? l : QString();
}

QString holeNiveau(const QString &fach, qint64 schNummer)
{
    QString l;
    return levelOf(schNummer, fach, &l) ? l : QStringLiteral("0");
}

// ---------------------------------------------------------------------------
// Matching imported names

namespace {
QString escapeLike(const QString &s)
{
    QString out;
    for (const QChar c : s) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

qint64 tryMatch(const QString &name, bool endsWith, const QString &vorname, const char *encoding)
{
    Database *d = db();
    if (!d || name.isEmpty())
        return 0;
    RecordSet rs;
    if (!encoding) {
        if (endsWith)
            rs = d->trySelect(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Name LIKE ? ESCAPE '\\' AND Vorname = ? "
                                             "AND Jahrgang = ?"),
                              {QStringLiteral("%") + escapeLike(name), vorname, Jahrgaenge_Klassen::Jhrg});
        else
            rs = d->trySelect(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Name = ? AND Vorname = ? AND Jahrgang = ?"),
                              {name, vorname, Jahrgaenge_Klassen::Jhrg});
    } else {
        // Names that reached an old database in another character set are
        // stored as those bytes: compare bytes with bytes. Server databases
        // keep valid UTF-8 only, so there is nothing of this kind to find.
        if (!d->isSQLite())
            return 0;
        QStringEncoder enc(encoding);
        const QByteArray n = enc.encode(name);
        const QByteArray v = enc.encode(vorname);
        // A character the set lacks would become "?": such a name has no
        // form in that set and must not match a stored "?".
        if (enc.hasError())
            return 0;
        if (endsWith)
            rs = d->trySelect(QStringLiteral("SELECT SchNummer FROM Schueler WHERE length(CAST(Name AS BLOB)) >= ? "
                                             "AND substr(CAST(Name AS BLOB), -?) = ? AND CAST(Vorname AS BLOB) = ? "
                                             "AND Jahrgang = ?"),
                              {n.size(), n.size(), n, v, Jahrgaenge_Klassen::Jhrg});
        else
            rs = d->trySelect(QStringLiteral("SELECT SchNummer FROM Schueler WHERE CAST(Name AS BLOB) = ? "
                                             "AND CAST(Vorname AS BLOB) = ? AND Jahrgang = ?"),
                              {n, v, Jahrgaenge_Klassen::Jhrg});
    }
    return rs.eof() ? 0 : rs.integer(0);
}
} // namespace

qint64 LeseSchNummer(const QString &nameIn, const QString &vornameIn)
{
    QString name = nameIn.trimmed();
    QString vorname = vornameIn.trimmed();
    bool endsWith = false;
    const int apo = name.indexOf(QLatin1Char('\''));
    if (apo >= 0) {
        name = name.mid(apo + 1);
        endsWith = true;
    }
    QString alt;
    if (name.startsWith(QLatin1String("v.d."), Qt::CaseInsensitive)) {
        QString r = name.mid(4);
        if (r.startsWith(QLatin1Char(' ')))
            r = r.mid(1);
        name = QStringLiteral("von der ") + r;
    } else if (name.startsWith(QLatin1String("v."), Qt::CaseInsensitive)) {
        QString r = name.mid(2);
        if (r.startsWith(QLatin1Char(' ')))
            r = r.mid(1);
        name = QStringLiteral("von ") + r;
        alt = QStringLiteral("van ") + r;
    }
    const int paren = vorname.indexOf(QLatin1Char('('));
    if (paren >= 0) {
        vorname = vorname.left(paren).trimmed();
        const int comma = vorname.indexOf(QLatin1Char(','));
        if (comma >= 0)
            vorname = vorname.left(comma).trimmed();
    } else {
        const int comma = vorname.indexOf(QLatin1Char(','));
        if (comma >= 0)
            vorname = vorname.left(comma).trimmed();
    }
    // An empty name (e.g. an apostrophe at the very end) never matches:
    // it would take any student of the year group.
    if (name.trimmed().isEmpty())
        return 0;
    QStringList surnames{name};
    if (!alt.isEmpty())
        surnames << alt;
    for (const QString &s : surnames) {
        for (const char *enc : {static_cast<const char *>(nullptr), "windows-1252", "macintosh"}) {
            if (const qint64 nr = tryMatch(s, endsWith, vorname, enc))
                return nr;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Report subjects

void SchFaecher(qint64 schNummer, QStringList &faecher)
{
    QStringList codes, codes1;
    const QString stufe = Jahrgaenge_Klassen::stufe;
    if (db()) {
        // A failed query must not pass for a student without subjects.
        RecordSet rs = selectOrThrow(*db(), QStringLiteral("SELECT FachKuerzel FROM NotenSch WHERE Stufe = ? AND SchNummer = ?"),
                                     {stufe, schNummer});
        for (; !rs.eof(); rs.moveNext())
            codes << rs.text(0);
        if (stufe.endsWith(QLatin1Char('2')) && Zensuren::Jahresnoten) {
            RecordSet first = selectOrThrow(*db(), QStringLiteral("SELECT FachKuerzel FROM NotenSch WHERE Stufe = ? AND SchNummer = ?"),
                                            {stufe.left(2) + QLatin1Char('1'), schNummer});
            for (; !first.eof(); first.moveNext())
                codes1 << first.text(0);
        }
    }
    faecher = Faecherfolge(codes, codes1, Faechernamen::HoleHauptfach);
}

} // namespace Schuelerdat
