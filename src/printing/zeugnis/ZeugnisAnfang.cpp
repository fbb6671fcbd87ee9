// The school report driver: the stage of the report, the student's values
// that decide the layout, the variant and its pages, and the blocks in their
// order with the running y handed from one to the next.

#include "printing/zeugnis/ZeugnisAnfang.h"

#include "core/Druckeinstellungen.h"
#include "core/Jahrgangsart.h"
#include "core/Lesesitzung.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/AusdruckeSprachniveau.h"
#include "printing/Druck.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "printing/zeugnis/ZeugnisRahmen.h"
#include "printing/zeugnis/Zeugnisnoten.h"
#include "printing/zeugnis/Zeugniszeilen.h"
#include "qualification/Prognosen.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken {

namespace {

const QString kZeugnis = QStringLiteral("Zeugnis");

// Puts the working stage and class level back on every way out.
struct StufeZurueck {
    QString stufe = Jahrgaenge_Klassen::stufe;
    int klStufe = Jahrgaenge_Klassen::KlStufe;
    ~StufeZurueck()
    {
        Jahrgaenge_Klassen::stufe = stufe;
        Jahrgaenge_Klassen::KlStufe = klStufe;
    }
};

bool gleich(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The chosen stage becomes the working one; false when there is none.
bool stufeSetzen(ZeugnisKontext &k)
{
    QString code;
    if (k.KlasseStufe.trimmed().isEmpty()) {
        code = Jahrgaenge_Klassen::stufe;
        k.se = code.right(1).toInt();
    } else {
        code = zeugnisStufe(k.KlasseStufe, k.se);
    }
    if (code.size() != 3)
        return false;
    Jahrgaenge_Klassen::stufe = code;
    Jahrgaenge_Klassen::KlStufe = code.left(2).toInt();
    return true;
}

// What the report reads of one student before it draws.
struct Schuelerwerte {
    QString vorname, name;
    Bemerkungen bem;
    QString vermerk;
};

Schuelerwerte schuelerLesen(qint64 schueler, const QString &stufe, ZeugnisKontext &k)
{
    Database &db = *globalsModule::WaboDb;
    Schuelerwerte w;
    RecordSet s = selectOrThrow(db, QStringLiteral("SELECT BLA, Status, Vorname, Name FROM Schueler WHERE SchNummer = ?"),
                                {schueler});
    const QString status = s.eof() ? QString() : s.text(1).trimmed();
    k.neuerSchueler(status == QLatin1String("2"), !s.eof() && gleich(s.text(0).trimmed(), "G"));
    k.zielgleich = gleich(status, "I") || status == QLatin1String("1");
    if (!s.eof()) {
        w.vorname = s.text(2);
        w.name = s.text(3);
    }
    w.bem = BemerkungenLesen(schueler, stufe, k.BemEntw, k.BemFlag);
    Druck::reinerText(w.bem.neig);
    Druck::reinerText(w.bem.entw);
    RecordSet v = selectOrThrow(db, QStringLiteral("SELECT Vermerk FROM Vermerke WHERE SchNummer = ? AND Stufe = ?"),
                                {schueler, stufe});
    if (!v.eof())
        w.vermerk = v.text(0).trimmed();
    if (stufe == QLatin1String("062") && !Jahrgaenge_Klassen::StS)
        uebergang6Setzen(schueler, k);
    return w;
}

} // namespace

Spaltenflags abschlussFlags(Zeugnisart art, qint64 schueler, const QString &stufe, ZeugnisKontext &k)
{
    Spaltenflags f;
    if (art == Zeugnisart::StSAbschluss) {
        if (stufe == QLatin1String("092")) {
            // The exam check records the participation; it runs whatever the
            // first condition says.
            const bool geprueft = Pruefungen::pruefung_tgESA9(schueler);
            if (Pruefungen::ESA9ohnePruefung(schueler) || (geprueft && Prognosen::AbschlussESA9(schueler)))
                f.esa = true;
            else if (geprueft)
                k.PrftgESA = true;
        } else if (stufe == QLatin1String("102")) {
            const QString a = Prognosen::HoleAbschluss10(schueler);
            if (gleich(a, "MSA") || a.left(3).compare(QLatin1String("SEK"), Qt::CaseInsensitive) == 0)
                f.msa = true;
            else if (gleich(a, "ESA"))
                f.esa = true;
            else if (Pruefungen::pruefung_tgESA10(schueler))
                k.PrftgESA = true;
        }
    } else if (art == Zeugnisart::Gy10 && Jahrgaenge_Klassen::KlStufe == 10) {
        const QString a = Prognosen::HoleAbschluss10(schueler);
        if (Pruefungen::Pruefung_tgMSAGy(schueler) && gleich(a, "MSA")) {
            f.msa = true;
            k.PrftgMSA = true;
        } else if (gleich(a, "MSA") || a.left(3).compare(QLatin1String("SEK"), Qt::CaseInsensitive) == 0) {
            f.msa = true;
        }
    }
    return f;
}

namespace {

// One report: the values of the call and the blocks of the variants.
class Zeugnis {
public:
    Zeugnis(Druck::GraphicsRef &g, int w, int h, qint64 schueler, ZeugnisKontext &k)
        : g(g), w(w), h(h), schueler(schueler), k(k)
    {
    }

    void drucken();

private:
    Druck::Graphics &gr() { return *g; }
    bool seite1() const { return wahl.seite1; }
    void umbruch()
    {
        if (wahl.umbruch)
            Druck::neueSeite(g, w, h);
    }
    // Head, grades and subject rows of the graded variants; false when the
    // grades could not be collected (message given).
    bool notenStart(bool abschluss);
    void unterschriften(int abstand = 12)
    {
        ZeugnisVersaeumnisse(gr(), y, schueler, k);
        y += abstand;
        ZeugnisUnterschr(gr(), y, schueler, true, k);
    }
    void empfang()
    {
        if (k.copy)
            ZeugnisEmpfangsbest(gr(), y, 10, kZeugnis);
    }
    void regel();
    void stsAbschluss();
    void gy10();
    void basisklasse();
    void ivk();
    void sonderpaedagogik();

    Druck::GraphicsRef &g;
    const int w, h;
    const qint64 schueler;
    ZeugnisKontext &k;
    Seitenwahl wahl;
    Schuelerwerte werte;
    QString stufe;
    ReportGradeMatrix m = neueZeugnismatrix();
    Spaltenflags flags;
    int y = 0;
    int zeile = 0;
    int schritt = 11;
};

bool Zeugnis::notenStart(bool abschluss)
{
    Zeugniskopf(gr(), schueler, k);
    k.AeussDif = false;
    if (!ZeugnisNotenerfassen(int(schueler), m, false, k))
        return false;
    gr().bold = true;
    y = Druck::RaOb + 200;
    zeile += 1;
    if (abschluss)
        ZeugnisCorpus9_10_2(int(schueler), gr(), y, schritt, zeile, m, werte.bem.noten, flags, k);
    else
        ZeugnisCorpus(gr(), y, schritt, zeile, m, werte.bem.noten, k);
    zeile = 0;
    y += 4;
    return true;
}

void Zeugnis::regel()
{
    const int kl = Jahrgaenge_Klassen::KlStufe;
    if (seite1()) {
        if (!notenStart(false))
            return;
        if (kl < 9) {
            ZeugnisBemLernentwicklung(gr(), werte.bem.entw, y, zeile, 11, true, k);
        } else {
            ZeugnisVermerk(gr(), schueler, werte.bem.neig, werte.vermerk, y, k);
            y = qMax(y, 680);
            unterschriften();
        }
    }
    umbruch();
    if (!wahl.seite2)
        return;
    if (kl < 9) {
        y = Druck::RaOb + 30;
        ZeugnisKompetenzKasten(gr(), schueler, y, true, k);
        ZeugnisVermerk(gr(), schueler, werte.bem.neig, werte.vermerk, y, k);
        y = qMax(y, 380);
        unterschriften();
        y += 24;
        if (kl < 7 && Jahrgaenge_Klassen::StS)
            ZeugnisStSEnde5(gr(), y, k);
        else
            ZeugnisEnde(gr(), y, k);
    } else if (Jahrgaenge_Klassen::StS) {
        ZeugnisSTSEnde9_10(gr(), Druck::RaOb + 48, k);
    } else {
        ZeugnisGyEnde9(gr(), Druck::RaOb + 48, k);
    }
}

void Zeugnis::stsAbschluss()
{
    if (seite1()) {
        if (!notenStart(true))
            return;
        if (stufe == QLatin1String("092"))
            ZeugnisBemVermerk9_2(gr(), schueler, werte.bem.neig, werte.vermerk, y, k);
        else
            ZeugnisVermerk10_2(gr(), schueler, werte.bem.neig, werte.vermerk, y, k);
        y = qMax(y, 660);
        unterschriften();
    }
    umbruch();
    if (wahl.seite2)
        ZeugnisSTSEnde9_10(gr(), Druck::RaOb + 48, k);
}

void Zeugnis::gy10()
{
    if (seite1()) {
        if (!notenStart(true))
            return;
        ZeugnisVermerk10_2Gym(gr(), schueler, werte.bem.neig, werte.vermerk, false, y, flags.esa, k);
        y = qMax(y, 660);
        unterschriften();
    }
    umbruch();
    if (wahl.seite2)
        ZeugnisGyEnde10(gr(), Druck::RaOb + 48, flags.esa, k);
}

void Zeugnis::basisklasse()
{
    if (seite1()) {
        Zeugniskopf(gr(), schueler, k);
        gr().bold = true;
        y = Druck::RaOb + 300;
        zeile = 0;
        ZeugnisBemLernentwicklung(gr(), werte.bem.entw, y, zeile, 11, true, k);
    }
    umbruch();
    if (!wahl.seite2)
        return;
    Ausdrucke::BasisTabelle(gr(), 0, schueler);
    y = 440;
    ZeugnisVermerk(gr(), schueler, werte.bem.neig, werte.vermerk, y, k);
    y += 30;
    unterschriften(30);
    y += 24;
    empfang();
}

void Zeugnis::ivk()
{
    if (seite1()) {
        Zeugniskopf(gr(), schueler, k);
        k.AeussDif = false;
        if (!ZeugnisNotenerfassen(int(schueler), m, false, k))
            return;
        gr().bold = true;
        y = Druck::RaOb + 300;
        zeile += 1;
        ZeugnisCorpusIVK(gr(), y, schritt, zeile, m, werte.bem.noten, int(schueler), k);
        zeile = 0;
        y += 4;
        ZeugnisBemLernentwicklung(gr(), werte.bem.entw, y, zeile, 11, true, k);
    }
    umbruch();
    if (!wahl.seite2)
        return;
    Ausdrucke::IVKTabelle(gr(), 0, schueler);
    y = 600;
    ZeugnisVermerk(gr(), schueler, werte.bem.neig, werte.vermerk, y, k);
    unterschriften();
    y += 24;
    empfang();
}

void Zeugnis::sonderpaedagogik()
{
    if (!k.zielgleich && !k.Zieldiff) {
        ui().showMessage(QStringLiteral("Es handelt sich nicht um einen Inklusionsschüler."));
        return;
    }
    const QString titel = QStringLiteral("Zeugnis für ") + werte.vorname + QLatin1Char(' ') + werte.name
                          + QStringLiteral("   -   ") + stufentext(stufe, k.JahrZeugn);
    const QString formular = QStringLiteral("StS 102 Fassung 05.2014");
    int seiten = 0;
    if (seite1()) {
        Zeugniskopf(gr(), schueler, k);
        gr().bold = true;
        y = Druck::RaOb + 200;
        zeile = 4;
        Druck::setTextSize(gr(), Druck::FontSize);
        gr().bold = true;
        Druck::drawstring1(gr(), QStringLiteral("Angaben zur individuellen Lernentwicklung und zum erreichten Lernstand:"),
                           Druck::RaLi + 47, y + zeile * schritt);
        gr().bold = false;
        zeile = 5;
        y = y + 5 * 11 + 5;
        Druck::WraptextSeitenumbruch(g, w, h, werte.bem.entw, Druck::RaLi + 47, y, 490, 700, titel, seiten);
        const int y2 = qMax(750, y + 15);
        Druck::setTextSize(gr(), 4);
        Druck::drawstring1(gr(), formular, Druck::RaLi + 47, y2);
    }
    umbruch();
    if (!wahl.seite2)
        return;
    const int kl = Jahrgaenge_Klassen::KlStufe;
    y = Druck::RaOb + 30;
    if (kl < 9)
        ZeugnisKompetenzKasten(gr(), schueler, y, true, k);
    ZeugnisVermerk(gr(), schueler, werte.bem.neig, werte.vermerk, y, k);
    y = qMax(y, 480);
    unterschriften();
    y += 24;
    empfang();
    int zaehler = 1;
    gr().bold = true;
    Druck::drawstring1(gr(), QStringLiteral("Hinweise zum Zeugnis:"), Druck::RaLi + 47, y);
    gr().bold = false;
    y += 20;
    ZeugnisHinwAPO(gr(), y, zaehler, 47, k);
    if (kl < 9)
        ZeugnisHinwKompAuspraegung(gr(), y, 47, zaehler, k);
    if (globalsModule::SchuleKurz1.compare(QLatin1String("Ulvo"), Qt::CaseInsensitive) != 0) {
        Druck::setTextSize(gr(), 4);
        gr().bold = false;
        Druck::drawstring1(gr(), formular, Druck::RaLi + 47, y + 18);
        Druck::setTextSize(gr(), 9);
        // The text flow counts the pages it used (front page and continuation
        // pages); the back page follows them.
        const QString n = QString::number(qMax(seiten, 1));
        Druck::RightPrinting1(gr(), Druck::RaLi + 530, y + 18, QStringLiteral("Seite ") + n + QStringLiteral(" von ") + n);
    } else {
        ZeugnisUlvoPsalm(gr(), 720 - Druck::RaOb);
    }
}

void Zeugnis::drucken()
{
    stufe = Jahrgaenge_Klassen::stufe;
    schritt = 11;
    werte = schuelerLesen(schueler, stufe, k);
    const Zeugnisart art = zeugnisart(stufe, k.Sonderp);
    wahl = seitenwahl(k.duplex, k.Seite);
    flags = abschlussFlags(art, schueler, stufe, k);
    switch (art) {
    case Zeugnisart::Basisklasse: basisklasse(); break;
    case Zeugnisart::IVK: ivk(); break;
    case Zeugnisart::Sonderpaedagogik: sonderpaedagogik(); break;
    case Zeugnisart::StSAbschluss: stsAbschluss(); break;
    case Zeugnisart::Gy10: gy10(); break;
    case Zeugnisart::Regel: regel(); break;
    }
}

// The run's documents: errors end the run with their message.
template <typename F>
void imLauf(const ZeugnisKontext &lauf, F &&dokument)
{
    // The run hands its own context: the report updates it (the message flag
    // on missing remarks, the per-student values), as the window's
    // properties were.
    auto &k = const_cast<ZeugnisKontext &>(lauf);
    if (!k.drucke)
        return;
    try {
        dokument(k);
    } catch (const QueryError &e) {
        k.drucke = false;
        ui().showMessage(e.message());
    }
}

} // namespace

QString zeugnisStufe(const QString &klasseStufe, int &se)
{
    const QString t = klasseStufe.trimmed();
    const int p = t.indexOf(QLatin1Char('/'));
    if (p <= 0 || p + 1 >= t.size())
        return {};
    bool ok = false;
    const int klasse = t.left(p).toInt(&ok);
    if (!ok || klasse < 0)
        return {};
    const QChar hj = t.back();
    if (!hj.isDigit())
        return {};
    QString code = QString::number(klasse) + hj;
    if (code.size() == 2)
        code.prepend(QLatin1Char('0'));
    se = hj.digitValue();
    return code;
}

Zeugnisart zeugnisart(const QString &stufe, bool sonderp)
{
    if (globalsModule::Basisklasse)
        return Zeugnisart::Basisklasse;
    if (globalsModule::IVKI)
        return Zeugnisart::IVK;
    if (sonderp)
        return Zeugnisart::Sonderpaedagogik;
    const bool abschlussStufe = stufe == QLatin1String("092") || stufe == QLatin1String("102");
    if (Jahrgaenge_Klassen::StS && (abschlussStufe || globalsModule::IVKESA || globalsModule::IVKMSA))
        return Zeugnisart::StSAbschluss;
    if (!Jahrgaenge_Klassen::StS && (stufe == QLatin1String("102") || globalsModule::IVKMSA))
        return Zeugnisart::Gy10;
    return Zeugnisart::Regel;
}

Seitenwahl seitenwahl(bool duplex, int seite)
{
    // The page choice is visible exactly while duplex printing is off.
    return {duplex || seite == 0, duplex, duplex || seite == 1};
}

QString stufentext(const QString &stufe, bool jahreszeugnis)
{
    return klassenZeile(stufe, QString(), false, jahreszeugnis);
}

void ZeugnisAnfang(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, ZeugnisKontext &k)
{
    StufeZurueck zurueck;
    if (!stufeSetzen(k))
        return;
    if (!Druck::SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    // The subject and course look-ups of the report come from memory; in a
    // print run the session of the whole run serves every report.
    const Lesesitzung sitzung;
    Zeugnis(g, pageWidth, pageHeight, schueler, k).drucken();
}

void zeugnisAnfangLauf(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, const ZeugnisKontext &k)
{
    imLauf(k, [&](ZeugnisKontext &kk) { ZeugnisAnfang(g, pageWidth, pageHeight, schueler, kk); });
}

void notenuebersichtLauf(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler,
                         const ZeugnisKontext &k)
{
    imLauf(k, [&](ZeugnisKontext &kk) { Notenuebersicht1(g, pageWidth, pageHeight, schueler, kk); });
}

void ersatzZeugnisLauf(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, const ZeugnisKontext &k)
{
    imLauf(k, [&](ZeugnisKontext &kk) { ErsatzZeugnisKomp(g, pageWidth, pageHeight, schueler, kk); });
}

} // namespace Drucken
