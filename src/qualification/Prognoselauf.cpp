#include "qualification/Prognoselauf.h"

#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "qualification/PrognosenIntern.h"
#include "qualification/Prognosevorrat.h"
#include "qualification/Pruefungen.h"
#include "qualification/Pruefungsquelle.h"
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
    d.msaGyAktiv = [](qint64 nr) { return Pruefungen::MSAGyAktiv(nr); };
    d.abschlussZiel = [](qint64 nr) { return Pruefungen::HoleAbschlZiel(nr); };
    d.pruefungESA10 = [](qint64 nr) { return Pruefungen::pruefung_tgESA10(nr); };
    d.pruefungMSA10 = [](qint64 nr) { return Pruefungen::pruefung_tgMSA10(nr); };
    d.speichern = PrognoseSpeichern;
    return d;
}

Prognosedienste vorratsdienste(Prognosevorrat &v)
{
    Prognosedienste d;
    d.leseNoten = [&v](qint64 nr, const QString &, Zensuren::Notenmatrix &m, bool &kB, bool &zd, bool &nb) {
        intern::notenEMSA(v, static_cast<int>(nr), m, kB, zd, nb);
    };
    d.leseNotenZw = [](qint64 nr, const QString &datum, Zensuren::Notenmatrix &m, bool &kB) {
        LeseNotenEMSAZw(static_cast<int>(nr), datum, m, kB);
    };
    d.msaGyAktiv = [&v](qint64 nr) { return Pruefungen::MSAGyAktiv(v, nr); };
    d.abschlussZiel = [&v](qint64 nr) { return Pruefungen::HoleAbschlZiel(v, nr); };
    d.pruefungESA10 = [&v](qint64 nr) { return Pruefungen::pruefung_tgESA10(v, nr); };
    d.pruefungMSA10 = [&v](qint64 nr) { return Pruefungen::pruefung_tgMSA10(v, nr); };
    d.speichern = [&v](qint64 nr, int code, const QString &stufe, const Meldungsmatrix &meld) {
        intern::speichern(v, nr, code, stufe, meld);
    };
    d.status = [&v](qint64 nr) { return v.status(nr); };
    d.pruefungEintragen = [&v](qint64 nr, bool esa) {
        if (esa)
            v.schuelerSchreiben(nr, Prognosevorrat::Spalte::AbschlPr10ESA, QStringLiteral("eESA"));
        else
            v.schuelerSchreiben(nr, Prognosevorrat::Spalte::AbschlPr10MSA, QStringLiteral("MSA"));
    };
    d.ersteFremdsprache = [&v](qint64 nr) { return v.ersteFremdsprache(nr); };
    d.fremdsprachname = [&v](const QString &code) { return v.istSprache(code) ? v.fachname(code) : QString(); };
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
    if (dienste.ersteFremdsprache)
        e.ersteFremdsprache = [&] { return dienste.ersteFremdsprache(schNummer); };
    else
        e.ersteFremdsprache = [schNummer] { return ersteFremdsprache(schNummer); };
    e.fremdsprachname = dienste.fremdsprachname ? dienste.fremdsprachname : Fremdsprachname(fremdsprachname);
    return Prognose(noten, e, meld);
}

int BerechnePrognose(qint64 schNummer, const QString &stufeOderDatum, Meldungsmatrix &meld, bool aktuell)
{
    return BerechnePrognose(schNummer, stufeOderDatum, meld, aktuell, programmdienste());
}

void PrognoseBer(qint64 schNummer, const QString &stufe)
{
    PrognoseBer(QList<qint64>{schNummer}, stufe);
}

void PrognoseBer(const QList<qint64> &schueler, const QString &stufe)
{
    Database &d = db();
    Prognosevorrat vorrat(d, schueler);
    const Prognosedienste dienste = vorratsdienste(vorrat);
    Transaction t(d);
    for (const qint64 nr : schueler)
        PrognoseBer(nr, stufe, dienste);
    t.commit();
}

void PrognoseBer(qint64 schNummer, const QString &stufe, const Prognosedienste &dienste)
{
    Meldungsmatrix meld = leereMeldungsmatrix();
    Database &d = db();
    std::optional<QString> status;
    if (dienste.status) {
        status = dienste.status(schNummer);
    } else {
        RecordSet schueler =
            selectOrThrow(d, QStringLiteral("SELECT Status FROM Schueler WHERE SchNummer = ?"), {schNummer});
        if (!schueler.eof())
            status = schueler.text(0);
    }
    const bool gefunden = status.has_value();
    if (gefunden && *status == QLatin1String("2"))
        return;

    const bool letzteStufe = Jahrgaenge_Klassen::stufe == QLatin1String("102");
    if (letzteStufe && gefunden) {
        // The class-10 exams; a failed write is reported once and rolled
        // back, and the prognosis is still computed and stored.
        auto eintragen = [&](bool esa) {
            if (dienste.pruefungEintragen)
                dienste.pruefungEintragen(schNummer, esa);
            else if (esa)
                d.execute(QStringLiteral("UPDATE Schueler SET AbschlPr10ESA = ? WHERE SchNummer = ?"),
                          {QStringLiteral("eESA"), schNummer});
            else
                d.execute(QStringLiteral("UPDATE Schueler SET AbschlPr10MSA = ? WHERE SchNummer = ?"),
                          {QStringLiteral("MSA"), schNummer});
        };
        Transaction t(d);
        const QString ziel = dienste.abschlussZiel(schNummer);
        if (gleich(ziel, "ESA") && dienste.pruefungESA10(schNummer))
            eintragen(true);
        else if ((gleich(ziel, "MSA") || !Jahrgaenge_Klassen::StS) && dienste.pruefungMSA10(schNummer))
            eintragen(false);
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
