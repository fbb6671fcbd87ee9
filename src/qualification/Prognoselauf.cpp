#include "qualification/Prognoselauf.h"

#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Prognosen {

namespace {

Database &db()
{
    if (!globalsModule::WaboDb)
        throw QueryError(QStringLiteral("Datenbankfehler: keine Datenbank geöffnet"));
    return *globalsModule::WaboDb;
}

bool gleich(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

Prognosedienste programmdienste()
{
    Prognosedienste d;
    d.leseNoten = [](qint64 nr, const QString &stufe, Zensuren::Notenmatrix &m, bool &kB, bool &zd, bool &nb) {
        LeseNotenEMSA(static_cast<int>(nr), stufe, m, kB, zd, nb);
    };
    d.leseNotenZw = [](qint64 nr, const QString &datum, Zensuren::Notenmatrix &m, bool &kB) {
        LeseNotenEMSAZw(static_cast<int>(nr), datum, m, kB);
    };
    d.msaGyAktiv = Pruefungen::MSAGyAktiv;
    d.abschlussZiel = Pruefungen::HoleAbschlZiel;
    d.pruefungESA10 = Pruefungen::pruefung_tgESA10;
    d.pruefungMSA10 = Pruefungen::pruefung_tgMSA10;
    d.speichern = PrognoseSpeichern;
    return d;
}

QString ersteFremdsprache(qint64 schNummer)
{
    RecordSet rs = selectOrThrow(db(), QStringLiteral("SELECT Sprache1 FROM Fremdsprachen WHERE SchNummer = ?"),
                                 {schNummer});
    return rs.eof() ? QString() : rs.text(0);
}

QString fremdsprachname(const QString &code)
{
    return Faechernamen::IstSprache(code) ? Faechernamen::Fachname(code) : QString();
}

int BerechnePrognose(qint64 schNummer, const QString &stufeOderDatum, Meldungsmatrix &meld, bool aktuell,
                     const Prognosedienste &dienste)
{
    Zensuren::Notenmatrix noten = neueNotenmatrix();
    Prognoseeingabe e;
    e.kontext.sts = Jahrgaenge_Klassen::StS;
    e.kontext.stufe = Jahrgaenge_Klassen::stufe;
    if (aktuell)
        dienste.leseNoten(schNummer, stufeOderDatum, noten, e.kB, e.zieldifferent, e.nb);
    else
        dienste.leseNotenZw(schNummer, stufeOderDatum, noten, e.kB);
    e.msaPruefung = dienste.msaGyAktiv(schNummer);
    e.teilnahmeMSA10 = [&] { return dienste.pruefungMSA10(schNummer); };
    e.ersteFremdsprache = [schNummer] { return ersteFremdsprache(schNummer); };
    e.fremdsprachname = fremdsprachname;
    return Prognose(noten, e, meld);
}

int BerechnePrognose(qint64 schNummer, const QString &stufeOderDatum, Meldungsmatrix &meld, bool aktuell)
{
    return BerechnePrognose(schNummer, stufeOderDatum, meld, aktuell, programmdienste());
}

void PrognoseBer(qint64 schNummer, const QString &stufe)
{
    PrognoseBer(schNummer, stufe, programmdienste());
}

void PrognoseBer(const QList<qint64> &schueler, const QString &stufe)
{
    PrognoseBer(schueler, stufe, programmdienste());
}

void PrognoseBer(qint64 schNummer, const QString &stufe, const Prognosedienste &dienste)
{
    Meldungsmatrix meld = leereMeldungsmatrix();
    Database &d = db();
    RecordSet schueler =
        selectOrThrow(d, QStringLiteral("SELECT Status FROM Schueler WHERE SchNummer = ?"), {schNummer});
    const bool gefunden = !schueler.eof();
    if (gefunden && schueler.text(0) == QLatin1String("2"))
        return;

    const bool letzteStufe = Jahrgaenge_Klassen::stufe == QLatin1String("102");
    {
        // The class-10 exams; a failed write is reported once and rolled
        // back, and the prognosis is still computed and stored.
        Transaction t(d);
        if (letzteStufe && gefunden) {
            const QString ziel = dienste.abschlussZiel(schNummer);
            if (gleich(ziel, "ESA") && dienste.pruefungESA10(schNummer))
                d.execute(QStringLiteral("UPDATE Schueler SET AbschlPr10ESA = ? WHERE SchNummer = ?"),
                          {QStringLiteral("eESA"), schNummer});
            else if ((gleich(ziel, "MSA") || !Jahrgaenge_Klassen::StS) && dienste.pruefungMSA10(schNummer))
                d.execute(QStringLiteral("UPDATE Schueler SET AbschlPr10MSA = ? WHERE SchNummer = ?"),
                          {QStringLiteral("MSA"), schNummer});
        }
        t.commit();
    }

    int code = BerechnePrognose(schNummer, stufe, meld, true, dienste);
    if (letzteStufe)
        code = ZielBeachten(code, Jahrgaenge_Klassen::stufe, dienste.abschlussZiel(schNummer), meld);
    dienste.speichern(schNummer, code, stufe, meld);
}

void PrognoseBer(const QList<qint64> &schueler, const QString &stufe, const Prognosedienste &dienste)
{
    for (const qint64 nr : schueler)
        PrognoseBer(nr, stufe, dienste);
}

} // namespace Prognosen
