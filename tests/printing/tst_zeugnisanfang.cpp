// The school report driver and its variants, the back-page endings with
// their notes and boxes, the grade overview sheet and the substitute report
// page, drawn onto the recording target, into preview pages and as PDF.

#include "Zeugnisdruck.h"
#include "TestHome.h"

#include "core/Druckeinstellungen.h"
#include "core/Jahrgangsart.h"
#include "core/Lesesitzung.h"
#include "core/globalsModule.h"
#include "grades/Zensuren.h"
#include "printing/AusdruckeSprachniveau.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"
#include "printing/abgang/AbgangHinweise.h"
#include "printing/drucken/DruckLauf.h"
#include "printing/drucken/DruckenZustand.h"
#include "printing/zeugnis/ZeugnisAnfang.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "printing/zeugnis/ZeugnisRahmen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Drucken;

namespace
{

// Texts as "text@y" (y in points), pictures as "picture@y", "newpage" for a
// page break.
QStringList texte(const Druck::RecordingGraphics &g)
{
    QStringList out;
    for (const Druck::Primitive &p : g.primitives()) {
        if (p.op == QLatin1String("text"))
            out << QStringLiteral("%1@%2").arg(p.text).arg(p.y);
        else if (p.op == QLatin1String("picture"))
            out << QStringLiteral("picture@%1").arg(p.y);
        else if (p.op == QLatin1String("newpage"))
            out << QStringLiteral("newpage");
    }
    return out;
}

// Each expectation is "text@y" (exactly there), "text" (anywhere), "~text"
// (a text beginning so) or "!text" (nowhere); the first one missing is
// returned.
QString fehlt(const QStringList &ist, const QStringList &soll)
{
    for (const QString &e : soll) {
        const bool nicht = e.startsWith(QLatin1Char('!'));
        const QString t = nicht ? e.mid(1) : e;
        bool da = false;
        for (const QString &z : ist) {
            if (t.startsWith(QLatin1Char('~')))
                da = da || z.startsWith(t.mid(1));
            else if (t.contains(QLatin1Char('@')) ? z == t : z.section(QLatin1Char('@'), 0, -2) == t)
                da = true;
        }
        if (da == nicht)
            return e;
    }
    return {};
}

} // namespace

class TstZeugnisanfang : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stageCode_data();
    void stageCode();
    void levelText_data();
    void levelText();
    void variants_data();
    void variants();
    void qualificationFlags_data();
    void qualificationFlags();
    void notes_data();
    void notes();
    void numberedBlock();
    void gymnasiumBoxes_data();
    void gymnasiumBoxes();
    void stsBox_data();
    void stsBox();
    void endings_data();
    void endings();
    void ulvoFooter();
    void languageLevel_data();
    void languageLevel();
    void languageTable_data();
    void languageTable();
    void noPageSetup();
    void failingQueryEndsRun();
    void missingRemarksOnce();
    void specialNeedsRefused();
    void overviewSheet();
    void substitutePage();
    void reportAsPdf();
    void everyVariantPrints();
    void printRunCallsTheReports();
    void oneSessionForManyReports();

private:
    // Draws the report of student nr with the given choices.
    QStringList bericht(int nr, ZeugnisKontext &k);
    std::unique_ptr<NotenFixture> f;
};

void TstZeugnisanfang::initTestCase()
{
    f = std::make_unique<NotenFixture>();
    QVERIFY(f->ok());
    QVERIFY(zeugnisFaecher(*f));
    Faechernamen::Fachreihe = QStringList{"Deu", "Mat", "Eng", "GWi", "Mus", "Spo"};
    const QString jg = NotenFixture::kJg;
    QVERIFY(f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang, Klasse, Status, Geschl, Gebtag) VALUES "
                    "(1, 'Öztürk', 'Jürgen', ?, '8a', '', 'm', '2008-04-03'), "
                    "(2, 'Zwei', 'Zora', ?, '8a', '2', 'w', '2008-01-01'), "
                    "(3, 'Drei', 'Dana', ?, '8a', 'I', 'w', '2008-01-01'), "
                    "(4, 'Vier', 'Veit', ?, '8a', '1', 'm', '2008-01-01'), "
                    "(5, 'O''Neill', 'Olaf', ?, '8a', '', 'm', '2008-01-01')",
                    {jg, jg, jg, jg, jg}));
    QVERIFY(f->exec("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, Tutor1, Tutor2) VALUES (1, '8a', ?, 'Mü', '')",
                    {jg}));
    QVERIFY(f->exec("INSERT INTO Lehrer (LehrerNummer, LehrerKuerzel, LehrerAnrede, LehrerTitel, LehrerName) "
                    "VALUES (1, 'Mü', 'Frau', '', 'Müller')"));
    QVERIFY(f->exec("INSERT INTO Schule (SchuleNummer, Schule, SchuleStrasse, SchuleOrt, SchuleTelefon) "
                    "VALUES (1, 'Stadtteilschule Am See', 'Seeweg 1', '22000 Hamburg', '040 123')"));
    for (const char *stufe : {"082", "062", "092", "101", "102", "091"}) {
        QVERIFY(f->note(1, "Deu", stufe, "K", Zensuren::Note_NoteNachCodiert("2")));
        QVERIFY(f->note(1, "Mat", stufe, "K", Zensuren::Note_NoteNachCodiert("3")));
        QVERIFY(f->exec("INSERT INTO ZBemerkung (SchNummer, Stufe, BemNeig, BemNoten, BemEntw) "
                        "VALUES (1, ?, 'Singt im Chor.', '', 'Jürgen arbeitet gründlich.')",
                        {stufe}));
        for (int nr = 2; nr <= 4; ++nr)
            QVERIFY(f->exec("INSERT INTO ZBemerkung (SchNummer, Stufe, BemNeig, BemNoten, BemEntw) "
                            "VALUES (?, ?, '', '', 'Lernt gern.')",
                            {nr, stufe}));
    }
    QVERIFY(f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang, Klasse, Status) "
                    "VALUES (6, 'Sechs', 'Sven', ?, '8a', '2')",
                    {jg}));
    QVERIFY(f->exec("INSERT INTO ZBemerkung (SchNummer, Stufe, BemNeig, BemNoten, BemEntw) VALUES (6, '082', '', '', ?)",
                    {QStringLiteral("Sven liest jeden Tag in der Bücherei und erzählt davon. ").repeated(80)}));
    QVERIFY(f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang, Klasse, Geschl, Abschluss) "
                    "VALUES (7, 'Sieben', 'Sina', ?, '10a', 'w', 'SEK II')",
                    {jg}));
    QVERIFY(f->exec("INSERT INTO Prognosen (SchNummer, Stufe, Prognose) VALUES (7, '102', 'SEK II')"));
    QVERIFY(f->note(7, "Deu", "102", "K", Zensuren::Note_NoteNachCodiert("2")));
    QVERIFY(f->exec("INSERT INTO ZBemerkung (SchNummer, Stufe, BemNeig, BemNoten, BemEntw) VALUES (7, '102', '', '', '')"));
    QVERIFY(f->exec("INSERT INTO FehlzSch (SchNummer, Stufe, Tage, TageU, Stunden, StundenU) VALUES "
                    "(1, '082', 2, 1, 0, 0)"));
    QVERIFY(f->exec("INSERT INTO Vermerke (SchNummer, Stufe, Vermerk) VALUES (1, '082', '  Klassensprecher  ')"));
}

void TstZeugnisanfang::init()
{
    NotenFixture::kontext("082", true);
    Druck::RaLi = 10;
    Druck::RaOb = 30;
    Druck::factor = 1;
    Druck::gPrintOkay = true;
    Druck::FontSize = 10;
    Druck::ZAusgabe = QDate(2021, 3, 5);
    Druck::zeugnistexteZuruecksetzen();
    globalsModule::tarvel = false;
    globalsModule::SchuleKurz1 = QStringLiteral("StS");
    globalsModule::IVK = globalsModule::IVKI = globalsModule::IVKESA = globalsModule::IVKMSA = false;
    globalsModule::Basisklasse = false;
}

void TstZeugnisanfang::cleanup()
{
    globalsModule::IVK = globalsModule::IVKI = globalsModule::Basisklasse = false;
}

QStringList TstZeugnisanfang::bericht(int nr, ZeugnisKontext &k)
{
    auto rec = std::make_shared<Druck::RecordingGraphics>();
    Druck::GraphicsRef g = rec;
    ZeugnisAnfang(g, 595, 842, nr, k);
    return texte(*rec);
}

void TstZeugnisanfang::stageCode_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<int>("se");
    QTest::newRow("9/2") << "9/2" << "092" << 2;
    QTest::newRow("10/1") << "10/1" << "101" << 1;
    QTest::newRow("5/1") << "5/1" << "051" << 1;
    QTest::newRow("no slash") << "92" << "" << 0;
    QTest::newRow("no level") << "x/2" << "" << 0;
}

void TstZeugnisanfang::stageCode()
{
    QFETCH(QString, eintrag);
    int se = 0;
    QTEST(zeugnisStufe(eintrag, se), "stufe");
    QTEST(se, "se");
}

void TstZeugnisanfang::levelText_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("jahr");
    QTest::addColumn<QString>("text");
    QTest::newRow("092 year report") << "092" << true << "Jahrgangsstufe 9 (Jahreszeugnis)";
    QTest::newRow("091 ignores the year switch") << "091" << true << "Jahrgangsstufe 9 (1. Halbjahr)";
    QTest::newRow("102") << "102" << false << "Jahrgangsstufe 10 (2. Halbjahr)";
}

void TstZeugnisanfang::levelText()
{
    QFETCH(QString, stufe);
    QFETCH(bool, jahr);
    QTEST(stufentext(stufe, jahr), "text");
}

// Variant x page rule: the blocks drawn, the page breaks and the fixed
// places (head title at RaOb + 98 + 31, signature floors, back pages at 48,
// receipt confirmation and Ulvo footer near the foot).
void TstZeugnisanfang::variants_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("art"); // "", "basis", "ivk", "sonder"
    QTest::addColumn<bool>("duplex");
    QTest::addColumn<int>("seite");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("schule");
    QTest::addColumn<int>("schueler");
    QTest::addColumn<int>("seiten");
    QTest::addColumn<QStringList>("erwartet");

    const QString empfang = QStringLiteral("Den Empfang des Zeugnisses bestätigt (Sorgeberechtigte/r):");
    QTest::newRow("StS 8/2 duplex") << "8/2" << true << "" << true << 0 << false << "StS" << 1 << 1
        << QStringList{"ZEUGNIS@159", "Jürgen Öztürk", "Jahrgangsstufe 8 (2. Halbjahr)", "Deutsch", "Mathematik",
                       "Angaben zur individuellen Lernentwicklung:", "StS 105 (Zeugnis 2. Hj 8) Fassung 11.2011",
                       "Selbstkompetenz", "Versäumnisse:", "Klassensprecher", "1. Erklärung der Noten in den Stadtteilschulen",
                       "!Hinweise zum Zeugnis:", "Noten der Stadtteilschule", "!Schulträger:", "!" + empfang};
    QTest::newRow("StS 8/2 page 1 only") << "8/2" << true << "" << false << 0 << false << "StS" << 1 << 0
        << QStringList{"ZEUGNIS@159", "Deutsch", "!Versäumnisse:", "!Selbstkompetenz"};
    QTest::newRow("StS 8/2 page 2 only") << "8/2" << true << "" << false << 1 << false << "StS" << 1 << 0
        << QStringList{"!ZEUGNIS", "!Deutsch", "Selbstkompetenz", "Versäumnisse:", "Hamburg, den  5.3.2021"};
    QTest::newRow("StS 8/2 copy") << "8/2" << true << "" << true << 0 << true << "StS" << 1 << 1
        << QStringList{empfang, "Jahrgangsstufe 8a (2. Halbjahr)", "Müller", "Frau Östermann", "picture@70"};
    QTest::newRow("StS 6/2 Ulvo") << "6/2" << true << "" << true << 0 << false << "Ulvo" << 1 << 1
        << QStringList{"ZEUGNIS@195", "Hinweise zum Zeugnis:", "1.", "4.", "Schulträger:@735", "!5.",
                       "!FREIE UND HANSESTADT HAMBURG"};
    QTest::newRow("StS 9/1 regular") << "9/1" << true << "" << true << 0 << false << "StS" << 1 << 1
        << QStringList{"Versäumnisse:@680", "Erklärung der Noten in den Stadtteilschulen@48", "Bemerkungen:"};
    QTest::newRow("StS 9/2 final") << "9/2" << true << "" << true << 0 << false << "StS" << 1 << 1
        << QStringList{"Versäumnisse:@660", "Erklärung der Noten in den Stadtteilschulen@48", "Fach"};
    QTest::newRow("StS 10/2 final copy") << "10/2" << true << "" << true << 0 << true << "StS" << 1 << 1
        << QStringList{"Versäumnisse:@660", empfang + "@670"};
    QTest::newRow("Gy 10/2") << "10/2" << false << "" << true << 0 << false << "StS" << 1 << 1
        << QStringList{"G Y M N A S I U M", "Versäumnisse:@660", "Hinweise zum Zeugnis:@48",
                       "Die Abkürzung MSA steht für den mittleren Schulabschluss.", "!" + empfang};
    QTest::newRow("Gy 10/2 SEK II") << "10/2" << false << "" << true << 0 << false << "StS" << 7 << 1
        << QStringList{"~Der mittlere Schulabschluss wurde erworben.", "MSA-", "!picture@70"};
    QTest::newRow("Gy 10/2 ORZ") << "10/2" << false << "" << true << 0 << false << "ORZ" << 1 << 1
        << QStringList{empfang + "@670"};
    QTest::newRow("Gy 9/2") << "9/2" << false << "" << true << 0 << false << "StS" << 1 << 1
        << QStringList{"Versäumnisse:@680", "Hinweise zum Zeugnis:@48",
                       "Für die Leistungsbewertung in Noten gelten folgende Notenstufen:"};
    QTest::newRow("Gy 6/2 copy") << "6/2" << false << "" << true << 0 << true << "StS" << 1 << 1
        << QStringList{empfang, "Für die Einschätzung der überfachlichen Kompetenzen gilt folgende Skala:",
                       "!Noten der Stadtteilschule"};
    QTest::newRow("Tarvel 8/2") << "8/2" << true << "" << true << 0 << false << "StS" << 1 << 1
        << QStringList{"PRIVATE  STADTTEILSCHULE  TARVEL", "ZEUGNIS@177"};
    QTest::newRow("basic class") << "8/2" << true << "basis" << true << 0 << false << "StS" << 1 << 1
        << QStringList{"BASISKLASSE", "!Deutsch", "Angaben zur erreichten Niveaustufe je kommunikativer Kompetenz:@35",
                       "A 1", "!B 1", "Bemerkungen:"};
    QTest::newRow("preparation class copy") << "8/2" << true << "ivk" << true << 0 << true << "StS" << 1 << 1
        << QStringList{"INTERNATIONALE VORBEREITUNGSKLASSE",
                       "Angaben zur erreichten Niveaustufe je kommunikativer Kompetenz:@35", "B 1", empfang};
    QTest::newRow("special needs") << "8/2" << true << "sonder" << true << 0 << false << "StS" << 2 << 1
        << QStringList{"Angaben zur individuellen Lernentwicklung und zum erreichten Lernstand:@274", 
                       "StS 102 Fassung 05.2014", "Seite 1 von 1", "Hinweise zum Zeugnis:",
                       "dung mit der Verordnung über die Ausbildung von Schülerinnen und Schülern mit "
                       "sonderpädagogischem Förderbedarf",
                       "des individuellen Förderplans.",
                       "!Deutsch"};
    QTest::newRow("special needs, text runs over") << "8/2" << true << "sonder" << true << 0 << false << "StS" << 6 << 2
        << QStringList{"Seite 2 von 2", "StS 102 Fassung 05.2014"};
    QTest::newRow("special needs page 2 Ulvo") << "8/2" << true << "sonder" << false << 1 << false << "Ulvo" << 3 << 0
        << QStringList{"Schulträger:@755", "!StS 102 Fassung 05.2014", "!Seite 1 von 1", "Selbstkompetenz"};
    QTest::newRow("special needs class 9") << "9/2" << true << "sonder" << false << 1 << false << "StS" << 4 << 0
        << QStringList{"!Selbstkompetenz", "Seite 1 von 1", "Versäumnisse:@480",
                       "!Für die Einschätzung der überfachlichen Kompetenzen gilt folgende Skala:"};
}

void TstZeugnisanfang::variants()
{
    QFETCH(QString, eintrag);
    QFETCH(bool, sts);
    QFETCH(QString, art);
    QFETCH(bool, duplex);
    QFETCH(int, seite);
    QFETCH(bool, copy);
    QFETCH(QString, schule);
    QFETCH(int, schueler);
    QFETCH(int, seiten);
    QFETCH(QStringList, erwartet);
    ScriptedUserInteraction ui;
    NotenFixture::kontext("082", sts);
    globalsModule::tarvel = QByteArray(QTest::currentDataTag()).startsWith("Tarvel");
    globalsModule::SchuleKurz1 = schule;
    globalsModule::Basisklasse = art == "basis";
    globalsModule::IVKI = globalsModule::IVK = art == "ivk";
    TestHome home;
    if (schule == "Ulvo") {
        QVERIFY(QDir().mkpath(home.path()));
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(home.file("LogoUlvo.bmp")));
        briefkopfVergessen();
    }
    ZeugnisKontext k;
    k.KlasseStufe = eintrag;
    k.duplex = duplex;
    k.Seite = seite;
    k.copy = copy;
    k.Sonderp = art == "sonder";
    k.BemFlag = true;
    k.SLName = QStringLiteral("Frau Östermann");
    const QStringList ist = bericht(schueler, k);
    QVERIFY2(fehlt(ist, erwartet).isEmpty(), qPrintable(fehlt(ist, erwartet) + "\n" + ist.join('\n')));
    QCOMPARE(int(ist.count("newpage")), seiten);
    // The working stage is back.
    QCOMPARE(Jahrgaenge_Klassen::stufe, QString("082"));
    QCOMPARE(Jahrgaenge_Klassen::KlStufe, 8);
    QCOMPARE(ui.messages(), QStringList{});
}

void TstZeugnisanfang::qualificationFlags_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("abschluss");
    QTest::addColumn<bool>("esa");
    QTest::addColumn<bool>("msa");
    QTest::newRow("StS SEK II") << true << "SEK II" << false << true;
    QTest::newRow("StS MSA") << true << "MSA" << false << true;
    QTest::newRow("StS ESA") << true << "ESA" << true << false;
    QTest::newRow("StS none") << true << "" << false << false;
    QTest::newRow("Gy MSA without exam") << false << "MSA" << false << true;
    QTest::newRow("Gy ESA") << false << "ESA" << false << false;
}

void TstZeugnisanfang::qualificationFlags()
{
    QFETCH(bool, sts);
    QFETCH(QString, abschluss);
    NotenFixture::kontext("102", sts);
    QVERIFY(f->exec("UPDATE Schueler SET Abschluss = ? WHERE SchNummer = 5", {abschluss}));
    ZeugnisKontext k;
    const Spaltenflags fl = abschlussFlags(sts ? Zeugnisart::StSAbschluss : Zeugnisart::Gy10, 5, "102", k);
    QTEST(fl.esa, "esa");
    QTEST(fl.msa, "msa");
    QVERIFY(!k.PrftgMSA);
}

void TstZeugnisanfang::notes_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("foerder"); // "", "zielgleich", "zieldiff"
    QTest::addColumn<bool>("tendenz");
    QTest::addColumn<int>("zaehlerEin");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("zaehlerAus");
    QTest::addColumn<QStringList>("erwartet"); // x offsets relative to RaLi 10, y from 100

    QTest::newRow("legal, no needs") << "APO" << "" << false << 1 << 34 << 1
        << QStringList{"1.@100", "finden unter 'www.landesrecht-hamburg.de').@120"};
    QTest::newRow("legal, same goals") << "APO" << "zielgleich" << false << 1 << 44 << 1
        << QStringList{"vom 31. Oktober 2012 (AO-SF) in der derzeit geltenden Fassung erstellt, (zu finden unter "
                       "'www.landesrecht-hamburg.de').@130"};
    QTest::newRow("grade table") << "Notentabelle" << "" << false << 1 << 96 << 2
        << QStringList{"2.@100", "sehr gut@112", "(6)@172", "lückenhaft, dass die Mängel nicht in absehbarer Zeit "
                                                     "behoben werden könnten.@182"};
    QTest::newRow("classes 5 and 6 unnumbered") << "56Noten" << "" << false << 0 << 34 << 0
        << QStringList{"!1.", "erteilt, wenn die Mindestanforderungen der Bildungspläne erfüllt sind.@120"};
    QTest::newRow("StS grades") << "NotenStS" << "" << false << 1 << 92 << 1
        << QStringList{"1. Erklärung der Noten in den Stadtteilschulen@100"};
    QTest::newRow("StS grades with tendency") << "NotenStS" << "" << true << 0 << 116 << 0
        << QStringList{"Erklärung der Noten in den Stadtteilschulen@100",
                       "gekennzeichnet werden, bei der Note sehr gut (1) durch Zufügung eines Minuszeichens. @202"};
    QTest::newRow("transfer") << "UebergangGy6" << "" << false << 4 << 44 << 5 << QStringList{"5.@100"};
    QTest::newRow("competences") << "KompAuspraegung" << "zielgleich" << false << 2 << 64 << 3
        << QStringList{"3.@100", "sehr stark ausgeprägt:@150"};
    QTest::newRow("competences, own goals") << "KompAuspraegung" << "zieldiff" << false << 2 << 24 << 3
        << QStringList{"des individuellen Förderplans.@110"};
    QTest::newRow("support plan") << "APOFoerdern" << "zieldiff" << false << 1 << 34 << 2 << QStringList{"2.@100"};
    QTest::newRow("support plan, no needs") << "APOFoerdern" << "zielgleich" << false << 1 << 0 << 1
        << QStringList{"!2."};
    QTest::newRow("tendency") << "Tendenz" << "" << false << 3 << 24 << 3 << QStringList{"!4."};
}

void TstZeugnisanfang::notes()
{
    QFETCH(QString, note);
    QFETCH(QString, foerder);
    QFETCH(bool, tendenz);
    QFETCH(int, zaehlerEin);
    ZeugnisKontext k;
    k.zielgleich = foerder == "zielgleich";
    k.Zieldiff = foerder == "zieldiff";
    k.Tendenz = tendenz;
    Druck::RecordingGraphics g;
    int y = 100, z = zaehlerEin;
    const int x = 47;
    if (note == "APO") ZeugnisHinwAPO(g, y, z, x, k);
    else if (note == "Notentabelle") ZeugnisHinwNotentabelle(g, y, x, z);
    else if (note == "56Noten") ZeugnisHinw56Noten(g, y, z, x);
    else if (note == "NotenStS") ZeugnisHinwNotenStS(g, y, z, x, k);
    else if (note == "UebergangGy6") ZeugnisHinwUebergangGy6(g, y, z, x);
    else if (note == "KompAuspraegung") ZeugnisHinwKompAuspraegung(g, y, x, z, k);
    else if (note == "APOFoerdern") ZeugnisHinwAPOFoerdern(g, y, z, x, k);
    else if (note == "Tendenz") ZeugnisHinwTendenz(g, y, x);
    QTEST(y - 100, "schritt");
    QTEST(z, "zaehlerAus");
    QFETCH(QStringList, erwartet);
    const QStringList ist = texte(g);
    QVERIFY2(fehlt(ist, erwartet).isEmpty(), qPrintable(fehlt(ist, erwartet) + "\n" + ist.join('\n')));
    // Numbers stand 10 points left of the lines.
    for (const Druck::Primitive &p : g.primitives())
        if (p.op == "text" && p.text.endsWith('.') && p.text.size() <= 3)
            QCOMPARE(p.x, double(Druck::RaLi + x - 10));
}

void TstZeugnisanfang::numberedBlock()
{
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 0, z = 1;
    ZeugnisHinwAPO(g, y, z, 57, k);
    ZeugnisHinw56Noten(g, y, z, 57);
    ZeugnisHinwTendenz(g, y, 57);
    ZeugnisHinwNotentabelle(g, y, 57, z);
    ZeugnisHinwKompAuspraegung(g, y, 57, z, k);
    QCOMPARE(z, 4);
    QStringList nummern;
    for (const Druck::Primitive &p : g.primitives())
        if (p.op == "text" && QRegularExpression("^[0-9]\\.$").match(p.text).hasMatch())
            nummern << p.text;
    QCOMPARE(nummern, (QStringList{"1.", "2.", "3.", "4."}));
}

void TstZeugnisanfang::gymnasiumBoxes_data()
{
    QTest::addColumn<bool>("esa");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("oben");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QStringList>("senkrecht");
    QTest::newRow("MSA copy") << false << true << 104 << 95
                              << QStringList{"296:104-132", "339:104-169", "382:104-169", "425:104-169",
                                             "468:104-169", "55:104-169", "253:104-169", "511:104-169"};
    QTest::newRow("MSA") << false << false << 96 << 87
                         << QStringList{"296:96-124", "339:96-161", "382:96-161", "425:96-161", "468:96-161",
                                        "55:96-161", "253:96-161", "511:96-161"};
    QTest::newRow("ESA copy") << true << true << 104 << 95
                              << QStringList{"425:104-169", "468:104-169", "55:104-169", "253:104-169", "511:104-169"};
}

void TstZeugnisanfang::gymnasiumBoxes()
{
    QFETCH(bool, esa);
    ZeugnisKontext k;
    QFETCH(bool, copy);
    k.copy = copy;
    Druck::RecordingGraphics g;
    int y = 100;
    g.textSize = 12;
    if (esa)
        ZeugnisHinwKastenGyESA(g, y, 57, k);
    else
        ZeugnisHinwKastenGy(g, y, 57, k);
    QTEST(y - 100, "schritt");
    QCOMPARE(g.textSize, 7.f);
    QStringList senkrecht;
    int oben = -1;
    for (const Druck::Primitive &p : g.primitives()) {
        if (p.op != "line")
            continue;
        if (p.x == p.x2)
            senkrecht << QStringLiteral("%1:%2-%3").arg(p.x - Druck::RaLi).arg(p.y).arg(p.y2);
        else if (oben < 0)
            oben = int(p.y);
    }
    QTEST(oben, "oben");
    QTEST(senkrecht, "senkrecht");
    // The abbreviation line moves with x; the box does not.
    const QStringList ist = texte(g);
    QVERIFY(ist.last().endsWith(QStringLiteral("@%1").arg(y - 14)));
    QCOMPARE(g.primitives().last().x, double(Druck::RaLi + 57));
}

void TstZeugnisanfang::stsBox_data()
{
    QTest::addColumn<bool>("foerder");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QString>("letzte");
    QTest::newRow("two legal lines") << false << 125
        << "stufen 5 bis 10 der Stadtteilschule und des Gymnasiums (www.landesrecht-hamburg.de, Suchbegriff: §2 "
           "APO-GrundStGy).";
    QTest::newRow("four legal lines") << true << 143
        << "31. Oktober 2012 (AO-SF) in der derzeit geltenden Fassung, (zu finden unter "
           "'www.landesrecht-hamburg.de').";
}

void TstZeugnisanfang::stsBox()
{
    QFETCH(bool, foerder);
    ZeugnisKontext k;
    k.zielgleich = foerder;
    Druck::RecordingGraphics g;
    int y = 200;
    AbschlussZeugnisHinwKastenStS(g, y, 57, k);
    QTEST(y - 200, "schritt");
    const QStringList ist = texte(g);
    QFETCH(QString, letzte);
    QCOMPARE(ist.last().section('@', 0, -2), letzte);
    QVERIFY(fehlt(ist, {"E4 / G1@209", "Noten auf dem Niveau@223", "1@276"}).isEmpty());
    QCOMPARE(g.primitives().first().y, 196.);
}

void TstZeugnisanfang::endings_data()
{
    QTest::addColumn<QString>("ende");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("zieldiff");
    QTest::addColumn<bool>("tendenz");
    QTest::addColumn<QString>("schule");
    QTest::addColumn<QStringList>("erwartet");
    const QString empfang = QStringLiteral("Den Empfang des Zeugnisses bestätigt (Sorgeberechtigte/r):");
    QTest::newRow("StS 6") << "StSEnde5" << "062" << true << false << false << false << "StS"
        << QStringList{"Hinweise zum Zeugnis:@396", "1.@408", "2.@442", "3.@476", "4.@572", "5.@636", "!6."};
    QTest::newRow("StS 6 copy") << "StSEnde5" << "062" << true << true << false << false << "StS"
        << QStringList{empfang + "@400", "Hinweise zum Zeugnis:@430"};
    QTest::newRow("StS 6 own goals") << "StSEnde5" << "062" << true << false << true << false << "StS"
        << QStringList{"1.@408", "2.@452", "3.@486", "des individuellen Förderplans.@496", "!4.",
                       "!Für die Leistungsbewertung in Noten gelten folgende Notenstufen:"};
    QTest::newRow("StS 5 Ulvo") << "StSEnde5" << "051" << true << false << false << false << "Ulvo"
        << QStringList{"Schulträger:@735", "!5."};
    QTest::newRow("StS 8 through the general ending") << "Ende" << "082" << true << false << false << false << "StS"
        << QStringList{"!Hinweise zum Zeugnis:", "1. Erklärung der Noten in den Stadtteilschulen@396", "2.@613"};
    QTest::newRow("StS 8 copy") << "Ende" << "082" << true << true << false << false << "StS"
        << QStringList{empfang + "@400", "1. Erklärung der Noten in den Stadtteilschulen@430"};
    QTest::newRow("StS 9 back page, own goals") << "STSEnde9_10" << "092" << true << false << true << false << "StS"
        << QStringList{"Hinweise zum Zeugnis:@48", "Das Zeugnis wurde aufgrund der Ausbildungs- und Prüfungsordnung "
                                                   "für die Grundschule und die Jahrgangsstufen 5 - 10@60",
                       "!Noten der Stadtteilschule"};
    QTest::newRow("Gy 6 tendency") << "Ende" << "062" << false << false << false << true << "StS"
        << QStringList{"1.@410", "2.@444", "Bei den Noten gut (2) bis mangelhaft (5) kann eine vorhandene Tendenz "
                                           "durch Zufügung eines Plus- oder Minuszeichens@540",
                       "3.@564"};
    QTest::newRow("Gy 6 ORZ copy") << "Ende" << "062" << false << true << false << false << "ORZ"
        << QStringList{empfang + "@400", empfang + "@678"};
    QTest::newRow("Gy 101") << "GyEnde9" << "101" << false << false << false << false << "StS"
        << QStringList{"Hinweise zum Zeugnis:@48", "!1.", "Die Abkürzung MSA steht für den mittleren Schulabschluss.",
                       "!Für die Leistungsbewertung in Noten gelten folgende Notenstufen:"};
    QTest::newRow("Gy 092 tendency") << "GyEnde9" << "092" << false << false << false << true << "StS"
        << QStringList{"1.@68", "2.@108", "!3."};
    QTest::newRow("Gy 9 ORZ") << "GyEnde9" << "092" << false << false << false << false << "ORZ"
        << QStringList{empfang + "@670", "Die Zeugnisdurchschrift ist Bestandteil der Schulpapiere und mit der "
                                         "Empfangsbestätigung an die Schule zurückzugeben.@686"};
    QTest::newRow("Gy 10 ESA") << "GyEnde10" << "102" << false << true << false << false << "StS"
        << QStringList{"Die Abkürzung ESA steht für den ersten allgemeinbildenden Schulabschluss.", empfang + "@670"};
}

void TstZeugnisanfang::endings()
{
    QFETCH(QString, ende);
    QFETCH(QString, stufe);
    QFETCH(bool, sts);
    QFETCH(QString, schule);
    NotenFixture::kontext(stufe, sts);
    globalsModule::SchuleKurz1 = schule;
    ZeugnisKontext k;
    QFETCH(bool, copy);
    QFETCH(bool, zieldiff);
    QFETCH(bool, tendenz);
    k.copy = copy;
    k.Zieldiff = zieldiff;
    k.Tendenz = tendenz;
    Druck::RecordingGraphics g;
    if (ende == "StSEnde5") ZeugnisStSEnde5(g, 400, k);
    else if (ende == "Ende") ZeugnisEnde(g, 400, k);
    else if (ende == "STSEnde9_10") ZeugnisSTSEnde9_10(g, 78, k);
    else if (ende == "GyEnde9") ZeugnisGyEnde9(g, 78, k);
    else if (ende == "GyEnde10") ZeugnisGyEnde10(g, 78, true, k);
    QFETCH(QStringList, erwartet);
    const QStringList ist = texte(g);
    QVERIFY2(fehlt(ist, erwartet).isEmpty(), qPrintable(fehlt(ist, erwartet) + "\n" + ist.join('\n')));
}

void TstZeugnisanfang::ulvoFooter()
{
    Druck::UlvoTraeger = QStringLiteral("Schulverein e.V.  Weg 2  20000  Hamburg");
    Druck::RecordingGraphics g;
    g.bold = true;
    ZeugnisUlvoPsalm(g, 700);
    const QStringList ist = texte(g);
    QVERIFY(fehlt(ist, {"Schulträger:  Schulverein e.V.  Weg 2  20000  Hamburg@765", Druck::UlvoZitat1 + "@779",
                        Druck::UlvoZitat2 + "@790", Druck::UlvoZitat3 + "@801", Druck::UlvoQuelle + "@801"})
                .isEmpty());
    const Druck::Primitive &quelle = g.primitives().last();
    QVERIFY(!quelle.bold && !quelle.italic);
    QVERIFY(quelle.x > Druck::RaLi + 50 + 100);
    QVERIFY(g.primitives()[3].italic && g.primitives()[3].bold);
    QCOMPARE(g.textSize, 9.f);
}

void TstZeugnisanfang::languageLevel_data()
{
    QTest::addColumn<QString>("komp");
    QTest::addColumn<int>("stufe");
    QTest::newRow("none") << "000000000" << 0;
    QTest::newRow("A 2") << "010000000" << 2;
    QTest::newRow("highest wins") << "011000000" << 3;
    QTest::newRow("short text") << "10" << 4;
    QTest::newRow("empty") << "" << 4;
}

void TstZeugnisanfang::languageLevel()
{
    QFETCH(QString, komp);
    QTEST(Ausdrucke::erreichteNiveaustufe(komp), "stufe");
}

void TstZeugnisanfang::languageTable_data()
{
    QTest::addColumn<bool>("dreistufig");
    QTest::addColumn<QStringList>("kreuze"); // x of each "X" from RaLi
    QTest::addColumn<int>("unten");          // the bottom rule from the last row's text end
    QTest::newRow("A 1 to B 1") << true << QStringList{"377", "520", "663"} << -2;
    QTest::newRow("A 1 and A 2") << false << QStringList{"520", "710", "900"} << 2;
}

// Levels from the "zIVK" row: the highest marked position, a short text
// counts as level 4; the girl's forms for a girl.
void TstZeugnisanfang::languageTable()
{
    QFETCH(bool, dreistufig);
    QVERIFY(f->exec("INSERT INTO Kompetenzen (SchNummer, Stufe, KompArt, Komp1, Komp2, Komp3, Komp4) "
                    "VALUES (2, '082', 'zIVK', '010000000', '000000000', '001000000', '1')"));
    Druck::RecordingGraphics g;
    if (dreistufig)
        Ausdrucke::IVKTabelle(g, 0, 2);
    else
        Ausdrucke::BasisTabelle(g, 0, 2);
    QVERIFY(f->exec("DELETE FROM Kompetenzen WHERE KompArt = 'zIVK'"));
    QStringList kreuze;
    double textEnde = 0, unten = 0;
    for (const Druck::Primitive &p : g.primitives()) {
        if (p.op == "text" && p.text == "X")
            kreuze << QString::number(p.x - Druck::RaLi);
        if (p.op == "text" && p.text.startsWith("Die Schülerin schreibt"))
            textEnde = qMax(textEnde, std::trunc(p.y + p.height));
        if (p.op == "line")
            unten = p.y;
    }
    QTEST(kreuze, "kreuze");
    const QStringList ist = texte(g);
    QVERIFY(fehlt(ist, {"Angaben zur erreichten Niveaustufe je kommunikativer Kompetenz:@35", "A 1@55",
                        "~Die Schülerin versteht alltägliche", "!~Der Schüler"})
                .isEmpty());
    QVERIFY(textEnde > 0);
    QTEST(int(unten - textEnde), "unten");
    QCOMPARE(g.textSize, 10.f);
    QVERIFY(!g.bold);
}

// No page set-up: the message, nothing drawn, the working stage unchanged.
void TstZeugnisanfang::noPageSetup()
{
    ScriptedUserInteraction ui;
    Druck::gPrintOkay = false;
    ZeugnisKontext k;
    k.KlasseStufe = "10/2";
    Druck::GraphicsRef g;
    ZeugnisAnfang(g, 595, 0, 1, k);
    QCOMPARE(ui.messages().size(), 1);
    QVERIFY(ui.lastMessage().contains("Drucker"));
    QCOMPARE(Jahrgaenge_Klassen::stufe, QString("082"));
    QCOMPARE(Jahrgaenge_Klassen::KlStufe, 8);
}

// A failing read ends the run with "Datenbankfehler: …"; the stage is back
// and the later students of the run are not drawn.
void TstZeugnisanfang::failingQueryEndsRun()
{
    ScriptedUserInteraction ui;
    QVERIFY(f->exec("ALTER TABLE Vermerke RENAME TO VermerkeWeg"));
    ZeugnisKontext k;
    k.KlasseStufe = "9/1";
    k.drucke = true;
    auto rec = std::make_shared<Druck::RecordingGraphics>();
    Druck::GraphicsRef g = rec;
    zeugnisAnfangLauf(g, 595, 842, 1, k);
    zeugnisAnfangLauf(g, 595, 842, 5, k);
    QVERIFY(f->exec("ALTER TABLE VermerkeWeg RENAME TO Vermerke"));
    QCOMPARE(ui.messages().size(), 1);
    QVERIFY(ui.lastMessage().startsWith("Datenbankfehler: "));
    QVERIFY(!k.drucke);
    QVERIFY(rec->primitives().isEmpty());
    QCOMPARE(Jahrgaenge_Klassen::stufe, QString("082"));
    QCOMPARE(Jahrgaenge_Klassen::KlStufe, 8);
}

void TstZeugnisanfang::missingRemarksOnce()
{
    ScriptedUserInteraction ui;
    ZeugnisKontext k;
    k.KlasseStufe = "7/1"; // no remarks stored for anyone
    k.drucke = true;
    k.BemFlag = true;
    auto rec = std::make_shared<Druck::RecordingGraphics>();
    Druck::GraphicsRef g = rec;
    for (int nr : {1, 5, 2})
        zeugnisAnfangLauf(g, 595, 842, nr, k);
    QCOMPARE(ui.messages(), QStringList{"Zeugnisbemerkungen nicht gefunden!"});
    QVERIFY(k.drucke);
    QCOMPARE(int(texte(*rec).filter(QRegularExpression("^Z E U G N I S@|^ZEUGNIS@")).size()), 3);
}

void TstZeugnisanfang::specialNeedsRefused()
{
    ScriptedUserInteraction ui;
    ZeugnisKontext k;
    k.KlasseStufe = "8/2";
    k.Sonderp = true;
    const QStringList ist = bericht(5, k);
    QCOMPARE(ui.messages(), QStringList{"Es handelt sich nicht um einen Inklusionsschüler."});
    QVERIFY(ist.isEmpty());
    QCOMPARE(Jahrgaenge_Klassen::stufe, QString("082"));
}

void TstZeugnisanfang::overviewSheet()
{
    ScriptedUserInteraction ui;
    ZeugnisKontext k;
    k.copy = true;
    k.CheckKomp2 = true;
    k.CheckKomp1 = true;
    k.CheckVers = true;
    k.Spalte2 = true;
    auto rec = std::make_shared<Druck::RecordingGraphics>();
    Druck::GraphicsRef g = rec;
    Notenuebersicht1(g, 595, 842, 1, k);
    const QStringList ist = texte(*rec);
    QVERIFY2(fehlt(ist, {"Notenübersicht@159", "Jürgen Öztürk@195", "geboren am@213", "03.04.2008@213",
                         "Jahrgangsstufe 8 (2. Halbjahr)@213", "Fach", "Deutsch", "Bemerkungen:",
                         "Angaben zur individuellen Lernentwicklung:", "Versäumnisse:",
                         "Den Empfang bestätigt (Sorgeberechtigte/r):", "!Dienstsiegel", "Klassenlehrerin"})
                 .isEmpty(),
             qPrintable(fehlt(ist, {}) + ist.join('\n')));
    // Two columns for the sheet; the window's own choice is untouched.
    QVERIFY(ist.filter(QRegularExpression("^Note@")).size() == 2);
    QVERIFY(k.Spalte2 && !k.Spalte21);
    QCOMPARE(k.SchKlasse, QString("8a"));
}

void TstZeugnisanfang::substitutePage()
{
    ScriptedUserInteraction ui;
    ZeugnisKontext k;
    k.KlasseStufe = "5/1";
    k.ErsatzSeiten = 3;
    auto rec = std::make_shared<Druck::RecordingGraphics>();
    Druck::GraphicsRef g = rec;
    ErsatzZeugnisKomp(g, 595, 842, 1, k);
    const QStringList ist = texte(*rec);
    QVERIFY2(fehlt(ist, {"Versäumnisse:@550", "StS Zeugnis mit Kompetenzraster@750", "Seite 1 von 3@750",
                         "Angaben zur individuellen Lernentwicklung:"})
                 .isEmpty(),
             qPrintable(ist.join('\n')));
    // The chosen stage stays set for the competence sheets.
    QCOMPARE(Jahrgaenge_Klassen::stufe, QString("051"));
    QCOMPARE(Jahrgaenge_Klassen::KlStufe, 5);
    QCOMPARE(k.se, 1);
}

// A StS report 8/2 as PDF, read back.
void TstZeugnisanfang::reportAsPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    ScriptedUserInteraction ui;
    Druck::gPrintOkay = true;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zeugnis.pdf"));
    ZeugnisKontext k;
    k.KlasseStufe = "8/2";
    QVERIFY(Druck::printToPdf(file, Druck::PrintSetup(), [&](Druck::GraphicsRef &g, int pw, int ph) {
        ZeugnisAnfang(g, pw, ph, 1, k);
    }));
    QProcess proc;
    proc.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    QVERIFY(proc.waitForFinished(30000));
    const QString text = QString::fromUtf8(proc.readAllStandardOutput());
    for (const char *teil : {"ZEUGNIS", "Jürgen Öztürk", "Jahrgangsstufe 8 (2. Halbjahr)", "Deutsch", "Mathematik",
                             "StS 105 (Zeugnis 2. Hj 8) Fassung 11.2011", "Selbstkompetenz", "Versäumnisse:",
                             "Klassenlehrerin", "Erklärung der Noten in den Stadtteilschulen"})
        QVERIFY2(text.contains(QString::fromUtf8(teil)), qPrintable(QString::fromUtf8(teil) + "\n" + text));
    QVERIFY(QRegularExpression("Deutsch +2").match(text).hasMatch());
    QVERIFY(QRegularExpression("Mathematik +3").match(text).hasMatch());
    QCOMPARE(text.count(QLatin1Char('\f')), 2);
}

// Every variant and both companion documents draw into preview pages and
// into a PDF file.
void TstZeugnisanfang::everyVariantPrints()
{
    ScriptedUserInteraction ui;
    QTemporaryDir dir;
    struct Fall {
        const char *name;
        std::function<void(Druck::GraphicsRef &, int, int, ZeugnisKontext &)> doc;
    };
    auto bericht = [](const char *art) {
        return [art](Druck::GraphicsRef &g, int w, int h, ZeugnisKontext &k) {
            globalsModule::Basisklasse = QByteArray(art) == "basis";
            globalsModule::IVKI = QByteArray(art) == "ivk";
            k.Sonderp = QByteArray(art) == "sonder";
            ZeugnisAnfang(g, w, h, 2, k);
        };
    };
    const Fall faelle[] = {{"regular", bericht("")},
                           {"basic", bericht("basis")},
                           {"preparation", bericht("ivk")},
                           {"special", bericht("sonder")},
                           {"overview", [](Druck::GraphicsRef &g, int w, int h, ZeugnisKontext &k) {
                                Notenuebersicht1(g, w, h, 1, k);
                            }},
                           {"substitute", [](Druck::GraphicsRef &g, int w, int h, ZeugnisKontext &k) {
                                ErsatzZeugnisKomp(g, w, h, 1, k);
                            }}};
    for (const Fall &fall : faelle) {
        ZeugnisKontext k;
        k.KlasseStufe = "8/2";
        const Druck::Document doc = [&](Druck::GraphicsRef &g, int w, int h) { fall.doc(g, w, h, k); };
        Druck::factor = 2;
        Druck::gPrintOkay = false;
        QVERIFY2(Druck::drawPreview(Druck::PrintSetup(), doc), fall.name);
        QVERIFY2(Druck::Seitenzahl >= 1 && Druck::p.value(0), fall.name);
        Druck::factor = 1;
        Druck::gPrintOkay = true;
        const QString file = dir.filePath(QString::fromUtf8(fall.name) + ".pdf");
        QVERIFY2(Druck::printToPdf(file, Druck::PrintSetup(), doc), fall.name);
        QVERIFY2(QFileInfo(file).size() > 1000, fall.name);
        NotenFixture::kontext("082", true);
    }
    QCOMPARE(ui.messages(), QStringList{});
}

// The print window's run with its own routines: two reports into the
// preview, then printed from there (a PDF file stands in for the printer).
void TstZeugnisanfang::printRunCallsTheReports()
{
    ScriptedUserInteraction ui;
    Arbeitsstand s;
    s.StS = true;
    s.KlStufe = 8;
    s.Hj = 2;
    s.stufe = "082";
    s.StufeKl = "8";
    s.Schulform2 = "StS";
    s.AnzKlass = 1;
    s.zeugnisdatum = "29.01.2027";
    Steuerzustand z = neuesFenster(s, 0, 0);
    tabGewechselt(2, s, z);
    dokumentRegel(0, s, z);
    Auftrag a;
    a.tab = 2;
    a.stand = s;
    a.zustand = &z;
    a.schueler = {1, 5};
    QTemporaryDir dir;
    int vorschauSeiten = 0;
    Seitenziele ziele;
    ziele.einrichten = [] { return std::make_shared<Druck::PrintSetup>(); };
    ziele.vorschau = [&](const Druck::PrintSetup &setup, const Druck::Document &doc) {
        const bool ok = Druck::drawPreview(setup, doc);
        vorschauSeiten = Druck::Seitenzahl;
        return ok;
    };
    ziele.drucker = [&](const Druck::PrintSetup &setup, const Druck::Document &doc) {
        return Druck::printToPdf(dir.filePath("lauf.pdf"), setup, doc);
    };
    ZeugnisKontext k;
    QVERIFY(druckLauf(a, true, k, standardRoutinen(), ziele));
    QCOMPARE(vorschauSeiten, 4); // two pages a report
    QVERIFY(QFileInfo(dir.filePath("lauf.pdf")).size() > 1000);
    QVERIFY(!ui.saw("Noch nicht verfügbar"));
    QCOMPARE(Jahrgaenge_Klassen::stufe, QString("082"));

    // The printer's own dialog, cancelled: nothing printed, the run says so.
    ui.clear();
    ziele.drucker = [](const Druck::PrintSetup &setup, const Druck::Document &doc) {
        return Druck::printOnPrinter(setup, doc);
    };
    ui.answer(false);
    QVERIFY(!druckLauf(a, true, k, standardRoutinen(), ziele));
    QCOMPARE(vorschauSeiten, 4);
    QCOMPARE(ui.log.last().kind, QStringLiteral("print"));
}

// Reports drawn one after another in one read session, as a print run draws
// them, are the reports drawn each alone: students of two classes, each
// with its class teacher on the school's copy.
void TstZeugnisanfang::oneSessionForManyReports()
{
    ScriptedUserInteraction ui;
    const QString jg = Jahrgaenge_Klassen::Jhrg;
    QVERIFY(f->exec("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, Tutor1, Tutor2) VALUES (2, '8b', ?, 'Sz', '')",
                    {jg}));
    QVERIFY(f->exec("INSERT INTO Lehrer (LehrerNummer, LehrerKuerzel, LehrerAnrede, LehrerTitel, LehrerName) "
                    "VALUES (2, 'Sz', 'Herr', 'Dr.', 'Schulz')"));
    QVERIFY(f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang, Klasse, Status, Geschl, Gebtag) "
                    "VALUES (8, 'Acht', 'Anna', ?, '8b', '', 'w', '2008-02-02')",
                    {jg}));
    QVERIFY(f->note(8, "Deu", "082", "K", Zensuren::Note_NoteNachCodiert("1")));
    QVERIFY(f->note(8, "Mat", "081", "K", Zensuren::Note_NoteNachCodiert("4")));
    ZeugnisKontext k;
    k.KlasseStufe = "8/2";
    k.copy = true;
    const QList<int> schueler{1, 8, 2, 8, 1};
    QStringList einzeln, zusammen;
    for (int nr : schueler)
        einzeln << bericht(nr, k) << QStringLiteral("--");
    {
        const Lesesitzung sitzung;
        for (int nr : schueler)
            zusammen << bericht(nr, k) << QStringLiteral("--");
    }
    QCOMPARE(zusammen, einzeln);
    QVERIFY(fehlt(einzeln, {"~Müller", "~Dr. Schulz", "Anna Acht"}).isEmpty());
    QCOMPARE(ui.messages(), QStringList{});
    for (const char *sql : {"DELETE FROM Klassen WHERE KlassNummer = 2", "DELETE FROM Lehrer WHERE LehrerNummer = 2",
                            "DELETE FROM Schueler WHERE SchNummer = 8", "DELETE FROM NotenSch WHERE SchNummer = 8"})
        QVERIFY(f->exec(sql));
}

QTEST_MAIN(TstZeugnisanfang)
#include "tst_zeugnisanfang.moc"
