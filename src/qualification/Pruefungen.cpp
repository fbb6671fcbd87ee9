#include "qualification/Pruefungen.h"
#include "qualification/Prognosen.h"
#include "qualification/Pruefungsquelle.h"

#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Pruefungen
{

bool genommen(const QString &pfNote)
{
    const QString n = pfNote.trimmed();
    return !n.isEmpty() && !Zensuren::gleich(n, QStringLiteral("kB"));
}

namespace
{

// The class level of the working stage ("09", "10").
QString level()
{
    return Jahrgaenge_Klassen::stufe.left(2);
}

// Lookups whose failure counts as "no rows".
bool any(const QString &sql, const QVariantList &params)
{
    if (!globalsModule::WaboDb)
        return false;
    RecordSet rs = globalsModule::WaboDb->select(sql, params);
    return rs.isValid() && !rs.eof();
}

// Reads that decide a qualification: a failed query is an error.
RecordSet lies(const QString &sql, const QVariantList &params)
{
    return selectOrThrow(*globalsModule::WaboDb, sql, params);
}

Zaehlung zaehle(RecordSet rs)
{
    Zaehlung z;
    for (; !rs.eof(); rs.moveNext()) {
        ++z.zeilen;
        if (genommen(rs.text(0)))
            ++z.genommen;
    }
    return z;
}

// The rows of one exam of the student in the working year group.
Zaehlung pruefung(qint64 schNummer, const char *klStufe, const char *abschl)
{
    if (!globalsModule::WaboDb)
        return {};
    return zaehle(
        lies(QStringLiteral("SELECT PFNote FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? "
                            "AND KlStufe = ? AND Abschl = ?"),
             {Jahrgaenge_Klassen::Jhrg, schNummer, QString::fromLatin1(klStufe), QString::fromLatin1(abschl)}));
}

Zaehlung pruefungMSAGy(qint64 schNummer)
{
    if (!globalsModule::WaboDb)
        return {};
    return zaehle(lies(QStringLiteral("SELECT PFNote FROM MSAPruefung WHERE Jahrgang = ? AND SchNummer = ?"),
                       {Jahrgaenge_Klassen::Jhrg, schNummer}));
}

// The grade of the student's language substitute at the working stage: an
// assessment exam ("Spr") standing in for English, else the grade of a
// heritage-language subject. The prognoses own this look-up
// (Prognosen::HoleSpracheErsatz); it is reached through this one function.
QString spracheErsatzNote(qint64 schNummer)
{
    QString note, sprache;
    Prognosen::HoleSpracheErsatz(schNummer, note, sprache);
    return note;
}

// The taken count, with exactly two taken rows raised to three when the
// language substitute has a grade.
int genommenMitErsatz(Pruefungsquelle &q, const Zaehlung &z, qint64 schNummer)
{
    if (z.genommen == 2 && !q.spracheErsatzNote(schNummer).isEmpty())
        return 3;
    return z.genommen;
}

// The target: AbschlussPr9 for class 9, else Prognose ("MSA" when empty at a
// Gymnasium in class level 10). Empty without a row.
QString abschlussZiel(Pruefungsquelle &q, qint64 schNummer, bool klasse9)
{
    const auto s = q.schueler(schNummer);
    if (!s)
        return QString();
    if (klasse9)
        return s->abschlussPr9;
    const QString &p = s->prognose;
    if (p.isEmpty() && !Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::KlStufe == 10)
        return QStringLiteral("MSA");
    return p;
}

class Datenbankquelle : public Pruefungsquelle {
public:
    Zaehlung pruefung(qint64 schNummer, const QString &klStufe, const QString &abschl) override
    {
        return Pruefungen::pruefung(schNummer, qPrintable(klStufe), qPrintable(abschl));
    }
    Zaehlung pruefungMSAGy(qint64 schNummer) override { return Pruefungen::pruefungMSAGy(schNummer); }
    QString spracheErsatzNote(qint64 schNummer) override { return Pruefungen::spracheErsatzNote(schNummer); }
    std::optional<Schuelerzeile> schueler(qint64 schNummer) override
    {
        if (!globalsModule::WaboDb)
            return std::nullopt;
        RecordSet rs = lies(QStringLiteral("SELECT Jahrgang, AbschlussPr9, Prognose, AbschlPr10MSA, Abschluss9 FROM Schueler "
                                           "WHERE SchNummer = ?"),
                            {schNummer});
        if (rs.eof())
            return std::nullopt;
        return Schuelerzeile{rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4)};
    }
    QString prognose(qint64 schNummer, const QString &stufe) override
    {
        if (!globalsModule::WaboDb)
            return QString();
        RecordSet rs = lies(QStringLiteral("SELECT Prognose FROM Prognosen WHERE SchNummer = ? AND Stufe = ?"),
                            {schNummer, stufe});
        return rs.eof() ? QString() : rs.text(0);
    }
    void abschlussPr9ESA(qint64 schNummer) override
    {
        // Inside a caller's unit this is a savepoint, so the caller's
        // pending changes are neither committed nor lost.
        Database &db = *globalsModule::WaboDb;
        Transaction t(db);
        db.execute(QStringLiteral("UPDATE Schueler SET AbschlussPr9 = ? WHERE SchNummer = ?"),
                   {QStringLiteral("ESA"), schNummer});
        t.commit();
    }
};

void slotsLeeren(QStringList &liste)
{
    while (liste.size() < 4)
        liste << QString();
    for (int i = 1; i <= 3; ++i)
        liste[i].clear();
}

} // namespace

// --- Participation ------------------------------------------------------------

bool pruefung_fuerESA9(qint64 schNummer)
{
    return pruefung(schNummer, "09", "ESA").zeilen >= 1;
}

bool pruefung_fuerESA10(qint64 schNummer)
{
    return pruefung(schNummer, "10", "ESA").zeilen >= 1;
}

bool pruefung_fuerMSA10(qint64 schNummer)
{
    return pruefung(schNummer, "10", "MSA").zeilen == 3;
}

bool MSAGyTG(qint64 schNummer)
{
    return pruefungMSAGy(schNummer).zeilen == 3;
}

bool Pruefung_tgMSAGy(qint64 schNummer)
{
    return Pruefung_tgMSAGy(datenbankquelle(), schNummer);
}

bool Pruefung_tgMSAGy(Pruefungsquelle &q, qint64 schNummer)
{
    return q.pruefungMSAGy(schNummer).genommen > 2;
}

bool pruefung_tgMSA10(qint64 schNummer)
{
    return pruefung_tgMSA10(datenbankquelle(), schNummer);
}

bool pruefung_tgMSA10(Pruefungsquelle &q, qint64 schNummer)
{
    const Zaehlung z = q.pruefung(schNummer, QStringLiteral("10"), QStringLiteral("MSA"));
    if (z.zeilen > 0 && genommenMitErsatz(q, z, schNummer) > 2)
        return true;
    if (Jahrgaenge_Klassen::StS)
        return false;
    const auto s = q.schueler(schNummer);
    return s && s->jahrgang == Jahrgaenge_Klassen::Jhrg && Zensuren::gleich(s->abschlPr10MSA, QStringLiteral("MSA"));
}

bool pruefung_tgESA10(qint64 schNummer)
{
    return pruefung_tgESA10(datenbankquelle(), schNummer);
}

bool pruefung_tgESA10(Pruefungsquelle &q, qint64 schNummer)
{
    const Zaehlung z = q.pruefung(schNummer, QStringLiteral("10"), QStringLiteral("ESA"));
    if (z.zeilen == 0)
        return false;
    const int n = genommenMitErsatz(q, z, schNummer);
    if (n == 3)
        return true;
    if (n >= 1)
        return pruefung_tgESA9(q, schNummer);
    return false;
}

bool pruefung_tgESA9(qint64 schNummer)
{
    return pruefung_tgESA9(datenbankquelle(), schNummer);
}

bool pruefung_tgESA9(Pruefungsquelle &q, qint64 schNummer)
{
    const auto s = q.schueler(schNummer);
    if (!s)
        return false;
    if (Zensuren::gleich(s->abschlussPr9, QStringLiteral("ESA")))
        return true;
    const Zaehlung z = q.pruefung(schNummer, QStringLiteral("09"), QStringLiteral("ESA"));
    if (z.zeilen == 0)
        return false;
    if (genommenMitErsatz(q, z, schNummer) <= 2)
        return false;
    q.abschlussPr9ESA(schNummer);
    return true;
}

bool ESA9ohnePruefung(qint64 schNummer)
{
    return ESA9ohnePruefung(datenbankquelle(), schNummer);
}

bool ESA9ohnePruefung(Pruefungsquelle &q, qint64 schNummer)
{
    const QString p = q.prognose(schNummer, QStringLiteral("092"));
    return Zensuren::beginntMit(p, QStringLiteral("SEK")) || Zensuren::gleich(p, QStringLiteral("MSA"));
}

bool MSAGyAktiv(qint64 schNummer)
{
    return MSAGyAktiv(datenbankquelle(), schNummer);
}

bool MSAGyAktiv(Pruefungsquelle &q, qint64 schNummer)
{
    if (Jahrgaenge_Klassen::StS)
        return false;
    const auto s = q.schueler(schNummer);
    return s && Zensuren::gleich(s->prognose, QStringLiteral("MSAGy"));
}

Pruefungsquelle &datenbankquelle()
{
    static Datenbankquelle quelle;
    return quelle;
}

// --- Target and subjects ------------------------------------------------------

QString HoleAbschlZiel1(qint64 schNummer, const QString &stufe)
{
    return abschlussZiel(datenbankquelle(), schNummer, stufe == QLatin1String("092"));
}

QString HoleAbschlZiel(qint64 schNummer)
{
    return HoleAbschlZiel(datenbankquelle(), schNummer);
}

QString HoleAbschlZiel(Pruefungsquelle &q, qint64 schNummer)
{
    return abschlussZiel(q, schNummer, level() == QLatin1String("09"));
}

void SuchePfKuerzelAbschl(qint64 schNummer, const QString &abschlussziel, QStringList &faecher, QStringList &muendl)
{
    slotsLeeren(faecher);
    slotsLeeren(muendl);
    if (abschlussziel.trimmed().isEmpty() || !globalsModule::WaboDb)
        return;
    RecordSet rs = lies(QStringLiteral("SELECT Fach, muendl FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? "
                                       "AND KlStufe = ? AND Abschl = ? ORDER BY Fach"),
                        {Jahrgaenge_Klassen::Jhrg, schNummer, level(), abschlussziel});
    for (; !rs.eof(); rs.moveNext()) {
        const QString fach = rs.text(0);
        const int slot = fach == QLatin1String("Deu") ? 1 : fach == QLatin1String("Mat") ? 2 : 3;
        faecher[slot] = fach;
        if (rs.integer(1) > 0)
            muendl[slot] = fach;
    }
}

void suchePfKuerzel(qint64 schNummer, QStringList &faecher, QStringList &muendl)
{
    slotsLeeren(faecher);
    slotsLeeren(muendl);
    SuchePfKuerzelAbschl(schNummer, HoleAbschlZiel(schNummer), faecher, muendl);
}

void HoleWiederhPruefFaecherESA10(qint64 schNummer, QStringList &namen, QStringList &jahre)
{
    for (QStringList *liste : {&namen, &jahre}) {
        while (liste->size() < 5)
            *liste << QString();
        for (int i = 0; i <= 3; ++i)
            (*liste)[i].clear();
    }
    int n = 0;
    if (globalsModule::WaboDb) {
        RecordSet rs = lies(QStringLiteral("SELECT Fach FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? "
                                           "AND KlStufe = ? AND Abschl = ? ORDER BY Fach"),
                            {Jahrgaenge_Klassen::Jhrg, schNummer, QStringLiteral("10"), QStringLiteral("ESA")});
        for (; !rs.eof(); rs.moveNext()) {
            const QString fach = rs.text(0);
            if (fach.isEmpty())
                continue;
            ++n;
            if (namen.size() <= n) {
                namen << QString();
                jahre << QString();
            }
            namen[n] = Faechernamen::Fachname(fach);
            QStringList vergleich{QString(), Zensuren::HoleGNote(int(schNummer), QStringLiteral("092"), fach),
                                  Zensuren::HoleGNote(int(schNummer), QStringLiteral("102"), fach)};
            jahre[n] = Zensuren::BessereNote(vergleich) == 1 ? Jahrgaenge_Klassen::Vor_Schuljahr()
                                                             : Jahrgaenge_Klassen::schuljahr;
        }
    }
    namen[0] = QString::number(n);
}

// --- Lookups --------------------------------------------------------------------

namespace
{
bool pruefungInFachStufe(qint64 schNummer, const QString &fach, const QString &ziel, const QString &klStufe)
{
    if (Zensuren::gleich(ziel, QStringLiteral("MSAGy")))
        return any(
            QStringLiteral("SELECT SchNummer FROM MSAPruefung WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ?"),
            {Jahrgaenge_Klassen::Jhrg, schNummer, fach});
    return any(QStringLiteral("SELECT SchNummer FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ? "
                              "AND KlStufe = ? AND Abschl = ?"),
               {Jahrgaenge_Klassen::Jhrg, schNummer, fach, klStufe, ziel});
}
} // namespace

bool PruefungInFach(qint64 schNummer, const QString &fach)
{
    return pruefungInFachStufe(schNummer, fach, HoleAbschlZiel(schNummer), level());
}

bool PruefungInFach1(qint64 schNummer, const QString &fach, const QString &stufe)
{
    return pruefungInFachStufe(schNummer, fach, HoleAbschlZiel1(schNummer, stufe), stufe.left(2));
}

bool mPruefungInFach(qint64 schNummer, const QString &fach)
{
    if (!any(QStringLiteral(
                 "SELECT SchNummer FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ? AND KlStufe = ?"),
             {Jahrgaenge_Klassen::Jhrg, schNummer, fach, level()}))
        return false;
    QStringList faecher, muendl;
    suchePfKuerzel(schNummer, faecher, muendl);
    for (int i = 1; i <= 3; ++i) {
        if (!muendl[i].isEmpty() && Zensuren::gleich(muendl[i], fach))
            return true;
    }
    return false;
}

bool PruefungInFachESA(qint64 schNummer, const QString &fach, const QString &jahrgang, const QString &stufe)
{
    return any(QStringLiteral("SELECT SchNummer FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ? "
                              "AND KlStufe = ? AND Abschl = ?"),
               {jahrgang, schNummer, fach, stufe.left(2), QStringLiteral("ESA")});
}

bool PruefungInFachMSA(qint64 schNummer, const QString &fach, bool alwaysPruefungen)
{
    if (Jahrgaenge_Klassen::StS || alwaysPruefungen)
        return pruefungInFachStufe(schNummer, fach, QStringLiteral("MSA"), level());
    return pruefungInFachStufe(schNummer, fach, QStringLiteral("MSAGy"), level());
}

QString HolePruefungsnote(const QString &fach, qint64 schNummer)
{
    if (!globalsModule::WaboDb)
        return QString();
    const QString ziel = HoleAbschlZiel(schNummer);
    RecordSet rs =
        lies(QStringLiteral("SELECT PFNote FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ? "
                            "AND KlStufe = ? AND Abschl = ?"),
             {Jahrgaenge_Klassen::Jhrg, schNummer, fach, level(), ziel});
    return rs.eof() ? QString() : rs.text(0);
}

// --- Exam grade -------------------------------------------------------------------

namespace
{
// A grade written with a level letter (G or E).
bool mitNiveau(const QString &note)
{
    return Zensuren::beginntMit(note, QStringLiteral("G")) || Zensuren::beginntMit(note, QStringLiteral("E"));
}

QString ohneTendenz(QString note)
{
    if (note.endsWith(QLatin1Char('+')) || note.endsWith(QLatin1Char('-')))
        note.chop(1);
    return note;
}
} // namespace

QString BerechneNotePruefungausMS(const QString &note1, const QString &note2, int modus, bool sts)
{
    const QString erste = note1.trimmed();
    const QString zweite = note2.trimmed();
    const bool beide = !erste.isEmpty() && !zweite.isEmpty();
    if (!beide && !(!sts && !erste.isEmpty() && modus == 0))
        return QString();
    const QString kB = QStringLiteral("kB");
    if (Zensuren::gleich(erste, kB) || Zensuren::gleich(zweite, kB))
        return kB;
    const QString nb = QStringLiteral("nb");
    if (Zensuren::gleich(erste, nb) || Zensuren::gleich(zweite, nb))
        return QString();
    if (zweite.isEmpty())
        return ohneTendenz(note1);
    const bool niveau = mitNiveau(zweite);
    if (mitNiveau(erste) != niveau)
        return QString(); // a mean of a plain and a level grade has no notation
    const int summe = Zensuren::Note_NoteNachWert(erste) + Zensuren::Note_NoteNachWert(zweite);
    const int mittel = (summe + 1) / 2; // values are never negative: halves go up
    return ohneTendenz(Zensuren::Note_CodiertNachNote(Zensuren::Note_WertNachCodiert(mittel, niveau)));
}

QString BerechneNotePruefungausMS(const QString &note1, const QString &note2, int modus)
{
    return BerechneNotePruefungausMS(note1, note2, modus, Jahrgaenge_Klassen::StS);
}

} // namespace Pruefungen
