// Stored prognoses and the qualifications reached.
#include "qualification/Prognosen.h"

#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/Zensuren.h"
#include "qualification/PrognosenIntern.h"
#include "qualification/Prognosevorrat.h"
#include "qualification/Pruefungsquelle.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Prognosen
{

namespace
{

using Zensuren::beginntMit;
using Zensuren::gleich;

Database &db()
{
    return globalsModule::db();
}

// One text column of the student's row; empty without a row.
QString schuelerSpalte(qint64 nr, const QString &sql)
{
    RecordSet rs = selectOrThrow(db(), sql, {nr});
    return rs.eof() ? QString() : rs.text(0);
}

QString lies(qint64 nr, const QString &stufe)
{
    RecordSet rs = selectOrThrow(
        db(), QStringLiteral("SELECT Prognose FROM Prognosen WHERE SchNummer = ? AND Stufe = ?"), {nr, stufe});
    return rs.eof() ? QString() : rs.text(0);
}

// The messages of one row of the message matrix, each with a line end.
void meldungenAnhaengen(QString &text, const Meldungsmatrix &m, int zeile)
{
    const int anzahl = int(Zensuren::zahlWert(m.at(zeile, 0)));
    for (int i = 1; i <= anzahl; ++i)
        text += m.at(zeile, i) + QLatin1Char('\n');
}

struct Ergebnistexte {
    QString prognose;
    QString schluessel; // the qualification key that drives Abschluss9 / Abschluss
    QString erlaeuterung;
};

Ergebnistexte texte(int ergebnis, const Meldungsmatrix &m)
{
    Ergebnistexte e;
    switch (ergebnis) {
    case ErgESA:
        e.prognose =
            Jahrgaenge_Klassen::stufe.left(2) == QLatin1String("10") ? QStringLiteral("eESA") : QStringLiteral("ESA");
        e.schluessel = e.prognose;
        meldungenAnhaengen(e.erlaeuterung, m, 1);
        meldungenAnhaengen(e.erlaeuterung, m, 2);
        break;
    case ErgMSA:
        e.prognose = e.schluessel = QStringLiteral("MSA");
        meldungenAnhaengen(e.erlaeuterung, m, 2);
        meldungenAnhaengen(e.erlaeuterung, m, 3);
        break;
    case ErgSEKII:
        e.prognose = e.schluessel = QStringLiteral("SEK II");
        meldungenAnhaengen(e.erlaeuterung, m, 3);
        break;
    case ErgOhneAbschluss:
        e.prognose = e.schluessel = QStringLiteral("oA");
        meldungenAnhaengen(e.erlaeuterung, m, 1);
        break;
    case ErgMSAohnePruefung:
        e.prognose = QStringLiteral("MSA");
        e.schluessel = QStringLiteral("MSA*");
        e.erlaeuterung = QStringLiteral("MSA (ohne MSA-Prüfung) erreicht.\n");
        break;
    case ErgErweiterterESA:
        e.prognose = e.schluessel = QStringLiteral("eESA");
        e.erlaeuterung = QStringLiteral("Erweiterter ESA erreicht.\n");
        break;
    default:
        break;
    }
    return e;
}

// Abschluss9 from the qualification key.
QString abschluss9(Pruefungen::Pruefungsquelle &q, qint64 nr, const QString &k)
{
    if (gleich(k, QStringLiteral("ESA")) && Pruefungen::pruefung_tgESA9(q, nr))
        return QStringLiteral("ESA");
    if (beginntMit(k, QStringLiteral("SEK")) || beginntMit(k, QStringLiteral("MSA")))
        return QStringLiteral("ESA");
    return QStringLiteral("oA");
}

// Abschluss from the qualification key; `bisher` when it stays.
QString abschluss10(Pruefungen::Pruefungsquelle &q, qint64 nr, const QString &k, const QString &bisher)
{
    const bool sts = Jahrgaenge_Klassen::StS;
    if (beginntMit(k, QStringLiteral("S")) && !sts && Pruefungen::pruefung_tgMSA10(q, nr))
        return QStringLiteral("SEK II");
    if (gleich(k, QStringLiteral("eESA")))
        return QStringLiteral("eESA");
    if (gleich(k, QStringLiteral("ESA")) &&
        (Pruefungen::pruefung_tgESA10(q, nr) || intern::esaIn9(q, nr) || intern::abschlussESA9(q, nr)))
        return QStringLiteral("eESA");
    if (gleich(k, QStringLiteral("oA")))
        return QStringLiteral("oA");
    const bool ohneMSAPruefung = sts ? !Pruefungen::pruefung_tgMSA10(q, nr) : !Pruefungen::Pruefung_tgMSAGy(q, nr);
    if (ohneMSAPruefung) {
        if (gleich(k, QStringLiteral("MSA")))
            return QStringLiteral("eESA");
        if (!sts && gleich(k, QStringLiteral("MSA*")) && Pruefungen::pruefung_tgMSA10(q, nr))
            return QStringLiteral("MSA");
        return bisher;
    }
    return k.isEmpty() ? QStringLiteral("oA") : k;
}

} // namespace

namespace intern
{

int kernzeile(const QString &fach, QString *name)
{
    static const char *const namen[3] = {"Deutsch", "Mathematik", "Englisch"};
    static const char *const codes[3] = {"Deu", "Mat", "Eng"};
    for (int i = 0; i < 3; ++i) {
        if (gleich(fach, QString::fromLatin1(codes[i]))) {
            *name = QString::fromLatin1(namen[i]);
            return i + 1;
        }
    }
    return 0;
}

void prognoseZeileSchreiben(Database &d, qint64 schNummer, const QString &stufe, const QString &prognose,
                            const QString &erlaeuterung, bool vorhanden)
{
    if (vorhanden)
        d.execute(
            QStringLiteral("UPDATE Prognosen SET Prognose = ?, Erlaeuterung = ? WHERE SchNummer = ? AND Stufe = ?"),
            {prognose, erlaeuterung, schNummer, stufe});
    else
        d.insertRecord(QStringLiteral("Prognosen"),
                       {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("Prognose"),
                        QStringLiteral("Erlaeuterung")},
                       {schNummer, stufe, prognose, erlaeuterung});
}

bool prognoseZeile(Database &d, qint64 schNummer, const QString &stufe, const QString &prognose,
                   const QString &erlaeuterung)
{
    RecordSet row = d.select(QStringLiteral("SELECT Prognose FROM Prognosen WHERE SchNummer = ? AND Stufe = ?"),
                             {schNummer, stufe});
    if (!row.isValid())
        return false;
    prognoseZeileSchreiben(d, schNummer, stufe, prognose, erlaeuterung, !row.eof());
    return true;
}

} // namespace intern

Zensuren::Notenmatrix neueNotenmatrix()
{
    return Zensuren::Notenmatrix(NotenmatrixLetzteZeile, NotenmatrixLetzteSpalte);
}

// --- Qualifications reached ---------------------------------------------------------

QString HoleAbschluss09(qint64 schNummer)
{
    return schuelerSpalte(schNummer, QStringLiteral("SELECT Abschluss9 FROM Schueler WHERE SchNummer = ?"));
}

QString HoleAbschluss10(qint64 schNummer)
{
    return schuelerSpalte(schNummer, QStringLiteral("SELECT Abschluss FROM Schueler WHERE SchNummer = ?"));
}

bool AbschlussESA9(qint64 schNummer)
{
    return intern::abschlussESA9(Pruefungen::datenbankquelle(), schNummer);
}

bool ESAin9(qint64 schNummer)
{
    return intern::esaIn9(Pruefungen::datenbankquelle(), schNummer);
}

bool intern::abschlussESA9(Pruefungen::Pruefungsquelle &q, qint64 schNummer)
{
    const auto s = q.schueler(schNummer);
    return s && gleich(s->abschluss9, QStringLiteral("ESA"));
}

bool intern::esaIn9(Pruefungen::Pruefungsquelle &q, qint64 schNummer)
{
    if (Pruefungen::ESA9ohnePruefung(q, schNummer))
        return true;
    if (!Pruefungen::pruefung_tgESA9(q, schNummer))
        return false;
    const auto s = q.schueler(schNummer);
    return s && beginntMit(s->abschluss9, QStringLiteral("ESA"));
}

bool abschlussPrESA9(qint64 schNummer)
{
    RecordSet rs =
        selectOrThrow(db(), QStringLiteral("SELECT AbschlussPr9 FROM Schueler WHERE SchNummer = ?"), {schNummer});
    if (rs.eof() || !gleich(rs.text(0), QStringLiteral("ESA")))
        return false;
    const QString &jahrgang = Jahrgaenge_Klassen::Jhrg;
    const QString &klStufe = Jahrgaenge_Klassen::stu;
    RecordSet da =
        selectOrThrow(db(),
                      QStringLiteral("SELECT Fach FROM Pruefungen WHERE LOWER(Jahrgang) = LOWER(?) AND SchNummer = ? "
                                     "AND KlStufe = ? AND LOWER(Abschl) = LOWER(?)"),
                      {jahrgang, schNummer, klStufe, QStringLiteral("ESA")});
    if (!da.eof())
        return true;
    Transaction t(db());
    for (const char *fach : {"Deu", "Eng", "Mat"}) {
        db().insertRecord(QStringLiteral("Pruefungen"),
                          {QStringLiteral("SchNummer"), QStringLiteral("Jahrgang"), QStringLiteral("KlStufe"),
                           QStringLiteral("Fach"), QStringLiteral("sNote"), QStringLiteral("mNote"),
                           QStringLiteral("PFNote"), QStringLiteral("Abschl")},
                          {schNummer, jahrgang, klStufe, QString::fromLatin1(fach), QString(QLatin1String("")),
                           QString(QLatin1String("")), QString(QLatin1String("")), QStringLiteral("ESA")});
    }
    t.commit();
    return true;
}

// --- Stored prognoses ----------------------------------------------------------------

void PrognoseSpeichern(qint64 schNummer, int ergebnis, const QString &stufe, const Meldungsmatrix &meldungen)
{
    // A failed read of the rows is reported like a failed write: once, and
    // nothing is stored.
    std::optional<Prognosevorrat> v;
    try {
        v.emplace(db(), QList<qint64>{schNummer});
    } catch (const QueryError &e) {
        reportDbError(e.message());
        return;
    }
    intern::speichern(*v, schNummer, ergebnis, stufe, meldungen);
}

void intern::speichern(Prognosevorrat &v, qint64 schNummer, int ergebnis, const QString &stufe,
                       const Meldungsmatrix &meldungen)
{
    const Ergebnistexte e = texte(ergebnis, meldungen);
    Transaction t(v.db());
    // Every statement is checked by the guard: after a failed one nothing
    // more is written, and commit() reports it and rolls everything back.
    auto speichern = [&]() {
        v.prognoseSchreiben(schNummer, stufe, e.prognose, e.erlaeuterung);
        const bool klasse9 = stufe == QLatin1String("092");
        if (!t.ok() || (!klasse9 && stufe != QLatin1String("102")))
            return;
        if (!v.schueler(schNummer))
            return; // no student row: the prognosis alone is stored
        if (klasse9) {
            const QString wert = abschluss9(v, schNummer, e.schluessel);
            if (t.ok())
                v.schuelerSchreiben(schNummer, Prognosevorrat::Spalte::Abschluss9, wert);
        } else {
            const QString wert = abschluss10(v, schNummer, e.schluessel, v.abschluss(schNummer));
            if (t.ok())
                v.schuelerSchreiben(schNummer, Prognosevorrat::Spalte::Abschluss, wert);
        }
    };
    speichern();
    t.commit();
}

QString HolePrognose(qint64 schNummer, const QString &stufe)
{
    return lies(schNummer, stufe);
}

QString HoleLetztePrognose(qint64 schNummer, const QString &stufe, bool rueckgriff)
{
    if (Jahrgaenge_Klassen::KlStufe <= 7 || !globalsModule::WaboDb)
        return QString();
    const QString jetzt = lies(schNummer, stufe);
    if (!jetzt.isEmpty())
        return jetzt;
    if (!rueckgriff || stufe == QLatin1String("081"))
        return QString();
    // The second half-year falls back on the first of the working class
    // level, the first on the second half of the class level before.
    const QString vorher = stufe.endsWith(QLatin1Char('2'))
                               ? Jahrgaenge_Klassen::stufe.left(2) + QLatin1Char('1')
                               : QStringLiteral("0") + QString::number(stufe.left(2).toInt() - 1) + QLatin1Char('2');
    return lies(schNummer, vorher);
}

} // namespace Prognosen
