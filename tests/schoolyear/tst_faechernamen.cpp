// Subject look-ups, subject lists and sequence, subject name and stage checks.

#include "SchoolyearFixture.h"

#include "core/Lesesitzung.h"

#include <optional>

namespace F = Faechernamen;
namespace J = Jahrgaenge_Klassen;

class TestFaechernamen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fachname();
    void fachKurz_data();
    void fachKurz();
    void korrektesFach_data();
    void korrektesFach();
    void zeugnisUndHauptfach_data();
    void zeugnisUndHauptfach();
    void nebenUndDoppelfach();
    void suchefachreihe_data();
    void suchefachreihe();
    void pflichtliste();
    void fachfolgenBereinigt();
    void mehrAls50Faecher();
    void fachnamenRegeln_data();
    void fachnamenRegeln();
    void zusammenfuehrenUndDritterGang();
    void lbN_data();
    void lbN();
    void holelbN();
    void faecherStufe_data();
    void faecherStufe();
    void namenPflichtfaecher();
};

void TestFaechernamen::fachname()
{
    SchoolyearFixture fx;
    fx.fach(1, QStringLiteral("Kun"), QStringLiteral("Bildende Kunst"));
    fx.fach(2, QStringLiteral("NuT"), QStringLiteral("Naturwissenschaften/Technik"));
    QCOMPARE(F::Fachname(QStringLiteral("BLA")), QStringLiteral("Betriebliche Lernaufgabe"));
    QCOMPARE(F::Fachname(QStringLiteral("Kun")), QStringLiteral("Bildende Kunst"));
    QCOMPARE(F::Fachname1(QStringLiteral("Kun")), QStringLiteral("Bildender Kunst"));
    QCOMPARE(F::Fachname(QStringLiteral("NuT")), QStringLiteral("Naturwissenschaften/Technik"));
    globalsModule::LbNoteNW = true;
    QCOMPARE(F::Fachname(QStringLiteral("NuT")), QStringLiteral("Lernbereich Naturwissenschaft und Technik"));
    QVERIFY(fx.ui.messages().isEmpty());
    QCOMPARE(F::Fachname(QStringLiteral("Xyz")), QStringLiteral("Xyz"));
    QCOMPARE(fx.ui.messages(), QStringList{QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu 'Xyz' nicht finden.")});
    QCOMPARE(F::holeFachKuerzel(QStringLiteral("bildende kunst")), QStringLiteral("Kun"));
    QCOMPARE(F::holeFachKuerzel(QStringLiteral("Latein")), QString());
}

void TestFaechernamen::fachKurz_data()
{
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("EK") << false << "Ergänzungskurs Mathematik" << "EK Mathematik";
    QTest::newRow("Dar") << false << "Darstellendes Spiel" << "Darst.Spiel";
    QTest::newRow("Kunst") << false << "Bildende Kunst" << "Kunst";
    QTest::newRow("NW") << false << "Naturwissenschaften und Technik" << "Naturwissensch.";
    QTest::newRow("other") << false << "Musik" << "Musik";
    QTest::newRow("pgw") << true << "pgw" << "Pol.-Ges.-Wirt.";
    QTest::newRow("Kun") << true << "Kun" << "Kunst";
    QTest::newRow("catalogue") << true << "Mat" << "Mathematik";
}

void TestFaechernamen::fachKurz()
{
    QFETCH(bool, byCode);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    SchoolyearFixture fx;
    fx.fach(1, QStringLiteral("Mat"), QStringLiteral("Mathematik"));
    QCOMPARE(byCode ? F::FachKurz1(input) : F::FachKurz(input), expected);
    QVERIFY(fx.ui.messages().isEmpty());
}

void TestFaechernamen::korrektesFach_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("d") << "d" << "";
    QTest::newRow("D") << "D" << "D";
    QTest::newRow("D!") << "D!" << "D";
    QTest::newRow("De#") << "De#" << "De";
    QTest::newRow("Dä") << "Dä" << "Dä";
    QTest::newRow("DÄ") << "DÄ" << "DÄ";
    QTest::newRow("deu") << "deu" << "deu";
    QTest::newRow("long") << "Deu#x" << "Deu#x";
    QTest::newRow("empty") << "" << "";
}

void TestFaechernamen::korrektesFach()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(F::korrektesFach(typed), expected);
}

void TestFaechernamen::zeugnisUndHauptfach_data()
{
    QTest::addColumn<bool>("imSpeicher");
    QTest::newRow("one select per look-up") << false;
    QTest::newRow("catalogue kept in a read session") << true;
}

void TestFaechernamen::zeugnisUndHauptfach()
{
    QFETCH(bool, imSpeicher);
    SchoolyearFixture fx;
    std::optional<Lesesitzung> sitzung;
    if (imSpeicher)
        sitzung.emplace();
    fx.fach(1, QStringLiteral("Orc"), QStringLiteral("Orchester"), QString(), QStringLiteral("Mus"));
    fx.fach(2, QStringLiteral("His"), QStringLiteral("History"), QStringLiteral("--"), QStringLiteral("SFx"));
    fx.fach(3, QStringLiteral("PoP"), QStringLiteral("Praxisprüfung"), QStringLiteral("---"));
    fx.fach(4, QStringLiteral("Fr"), QStringLiteral("Freizeit"));
    fx.fach(5, QStringLiteral("Tür"), QStringLiteral("Türkisch"), QStringLiteral("Herkunftssprache"), QString(), 1);
    fx.fach(6, QStringLiteral("GeE"), QStringLiteral("History"), QStringLiteral("bilingual"), QStringLiteral("Ges"));
    F::PflichtFaecher = F::pflichtFaecherListe();
    QVERIFY(F::ImZeugnis(QStringLiteral("Nix")));       // not in the catalogue
    QVERIFY(F::ImZeugnis(QStringLiteral("His")));       // SFx wins over "--"
    QVERIFY(!F::ImZeugnis(QStringLiteral("PoP")));
    QVERIFY(F::ImZeugnis(QStringLiteral("Orc")));       // assigned to a main subject
    QVERIFY(!F::ImZeugnis(QStringLiteral("Fr")));       // "Frz" is listed, "Fr" is not
    QCOMPARE(F::HoleHauptfach(QStringLiteral("Orc")), QStringLiteral("Mus"));
    QCOMPARE(F::HoleHauptfach(QStringLiteral("ORC")), QStringLiteral("Mus"));
    QCOMPARE(F::HoleHauptfach(QStringLiteral("His")), QStringLiteral("His"));
    QCOMPARE(F::HoleHauptfach(QStringLiteral("Nix")), QStringLiteral("Nix"));
    QVERIFY(F::IstSprache(QStringLiteral("Tür")));
    QVERIFY(!F::IstSprache(QStringLiteral("Orc")));
    QVERIFY(F::Herkunftssprache(QStringLiteral("Tür")));
    QVERIFY(F::Herkunftssprache(QStringLiteral("Türkisch")));   // name: looked up first
    QVERIFY(F::FachBilingual(QStringLiteral("GeE")));
    QVERIFY(!F::FachBilingual(QStringLiteral("Orc")));
    F::Fachzuordnung(QStringLiteral("Orc"), QString());
    QCOMPARE(F::HoleHauptfach(QStringLiteral("Orc")), QStringLiteral("Orc"));
    QVERIFY(F::FachkuerzelKorrekt(QStringLiteral("Orc")));
    QVERIFY(!F::FachkuerzelKorrekt(QStringLiteral("orc")));
}

void TestFaechernamen::nebenUndDoppelfach()
{
    SchoolyearFixture fx;
    fx.fach(1, QStringLiteral("Chr"), QStringLiteral("Chor"), QString(), QStringLiteral("Mus"));
    J::stufe = QStringLiteral("081");
    fx.exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt) VALUES (1, 'Mus', '081', 'K')"));
    fx.exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt) VALUES (1, 'Chr', '081', 'K')"));
    QVERIFY(F::IstNebenfach(QStringLiteral("Chr"), 1));
    QVERIFY(!F::IstNebenfach(QStringLiteral("Chr"), 2));
    QVERIFY(!F::IstDoppelfach(QStringLiteral("Mus"), 1));
    fx.exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt) VALUES (1, 'Mus', '081', 'WP1')"));
    QVERIFY(F::IstDoppelfach(QStringLiteral("Mus"), 1));
}

void TestFaechernamen::suchefachreihe_data()
{
    QTest::addColumn<int>("wp");
    QTest::addColumn<QString>("reihe");
    QTest::addColumn<QList<int>>("beginn");
    QTest::addColumn<int>("anz");
    QTest::newRow("areas") << 0 << "Deu,Eng,Spa,Frz,Inf" << QList<int>{2, 4, 5, 5, 5} << 4;
    QTest::newRow("single area") << 1 << "Deu,Eng,Spa,Frz" << QList<int>{2, -7, -7, -7, -7} << 3;
}

void TestFaechernamen::suchefachreihe()
{
    QFETCH(int, wp);
    QFETCH(QString, reihe);
    QFETCH(QList<int>, beginn);
    QFETCH(int, anz);
    resetSchoolyearState();
    for (int g = 2; g <= 5; ++g)
        F::WPBeginn[g] = -7;
    F::GruppeZerlegen(QStringLiteral("Deu,Eng"), 0);
    F::GruppeZerlegen(QStringLiteral("Spa, Frz"), 1);
    F::GruppeZerlegen(QStringLiteral("Inf"), 2);
    F::W_P = wp;
    F::SucheFachreihe();
    QCOMPARE(F::Fachreihe.join(QLatin1Char(',')), reihe);
    for (int g = 1; g <= 5; ++g)
        QCOMPARE(F::WPBeginn[g], beginn.at(g - 1));
    QCOMPARE(F::FachreiheAnz, anz);
    if (wp)
        QCOMPARE(F::fachanzahl[2], 0);

    resetSchoolyearState();
    F::SucheFachreihe();
    QCOMPARE(F::FachreiheAnz, -1);
    QCOMPARE(F::WPBeginn[1], 0);
}

void TestFaechernamen::pflichtliste()
{
    resetSchoolyearState();
    J::StS = false;
    J::KlStufe = 10;
    globalsModule::SchuleKurz1 = QStringLiteral("kesta");
    QVERIFY(F::pflichtFaecherListe().endsWith(QLatin1String(",CTA,Sem,Ndt")));
    J::StS = true;
    globalsModule::SchuleKurz1 = QStringLiteral("ULVO");
    QVERIFY(F::pflichtFaecherListe().endsWith(QLatin1String("Inf,BUn,NWE,Tec")));
    J::KlStufe = 9;
    J::StS = false;
    QVERIFY(!F::pflichtFaecherListe().contains(QLatin1String("Sem")));
}

void TestFaechernamen::fachfolgenBereinigt()
{
    SchoolyearFixture fx;
    globalsModule::IVKI = true;   // lists only, no checks
    fx.jahrgang(1, QStringLiteral("2016"), 2016,
                {{QStringLiteral("JahrgFaecher"), QStringLiteral("Deu,Eng,Mat,")},
                 {QStringLiteral("JgWP1_08"), QStringLiteral(" Spa, Frz ")},
                 {QStringLiteral("JgWP2_08"), QStringLiteral("   ")},
                 {QStringLiteral("JgWP3_08"), QStringLiteral(",")}});
    J::Jhrg = QStringLiteral("2016");
    J::KlStufe = 8;
    J::stu = QStringLiteral("08");
    RecordSet rs = fx.db->select(QStringLiteral("SELECT * FROM Jahrgaenge"));
    F::Fachfolgen(&rs);
    QCOMPARE(fx.value(QStringLiteral("SELECT JahrgFaecher08 FROM Jahrgaenge")), QStringLiteral("Deu,Eng,Mat"));
    QCOMPARE(F::fachanzahl[0], 3);
    QCOMPARE(fx.value(QStringLiteral("SELECT JgWP1_08 FROM Jahrgaenge")), QStringLiteral("Spa, Frz"));
    QCOMPARE(F::Faechernam[1][1], QStringLiteral("Spa"));
    QCOMPARE(F::Faechernam[1][2], QStringLiteral("Frz"));
    QCOMPARE(fx.value(QStringLiteral("SELECT JgWP2_08 FROM Jahrgaenge")), QStringLiteral("   "));
    QCOMPARE(F::fachanzahl[2], 0);
    QCOMPARE(fx.value(QStringLiteral("SELECT JgWP3_08 FROM Jahrgaenge")), QString());
    QCOMPARE(F::Fachreihe.join(QLatin1Char(',')), QStringLiteral("Deu,Eng,Mat,Spa,Frz"));
    // No checks for a preparatory class: the catalogue is not completed, nothing is said.
    QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Faecher")), 0);
    QVERIFY(fx.ui.messages().isEmpty());

    // Level 11 reads the level-10 electives and keeps stu at "10".
    J::KlStufe = 11;
    J::stu = QStringLiteral("11");
    F::Fachfolgen(&rs);
    QCOMPARE(J::stu, QStringLiteral("10"));
    QCOMPARE(F::JhrgFaecherNam, QStringLiteral("JahrgFaecher"));

    // No row: the lists are emptied, nothing is kept from before.
    J::stu = QStringLiteral("11");
    F::Fachfolgen(nullptr);
    QCOMPARE(J::stu, QStringLiteral("10"));
    QCOMPARE(F::fachanzahl[0], 0);
    QCOMPARE(F::FachreiheAnz, -1);
    QVERIFY(F::Fachfolge[1].isEmpty());
}

void TestFaechernamen::mehrAls50Faecher()
{
    resetSchoolyearState();
    ScriptedUserInteraction ui;
    QStringList codes;
    for (int i = 1; i <= 53; ++i)
        codes << QStringLiteral("F%1").arg(i);
    const QStringList dropped = F::GruppeZerlegen(codes.join(QLatin1Char(',')), 1);
    QCOMPARE(F::fachanzahl[1], 50);
    QCOMPARE(F::Faechernam[1][50], QStringLiteral("F50"));
    QCOMPARE(dropped, (QStringList{QStringLiteral("F51"), QStringLiteral("F52"), QStringLiteral("F53")}));

    SchoolyearFixture fx;
    globalsModule::IVKI = true;
    fx.jahrgang(1, QStringLiteral("2016"), 2016, {{QStringLiteral("JgWP1_07"), codes.join(QLatin1Char(','))}});
    J::KlStufe = 7;
    J::stu = QStringLiteral("07");
    RecordSet rs = fx.db->select(QStringLiteral("SELECT * FROM Jahrgaenge"));
    F::Fachfolgen(&rs);
    QCOMPARE(F::fachanzahl[1], 50);
    QCOMPARE(F::FachreiheAnz, 49);
    QVERIFY(fx.ui.saw(QStringLiteral("mehr als 50 Fächer")));
    QVERIFY(fx.ui.saw(QStringLiteral("F51, F52, F53")));
}

void TestFaechernamen::fachnamenRegeln_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QString>("hf");
    QTest::addColumn<QString>("schule");
    QTest::addColumn<QString>("hfAfter");
    QTest::addColumn<QString>("zusatzAfter");
    QTest::addColumn<int>("kennung");
    QTest::addColumn<QString>("message");
    QTest::newRow("own main subject, Orc") << "Orc" << "Orchester" << "" << "Orc" << "" << "Mus" << "" << 0 << "";
    QTest::newRow("own main subject") << "Abc" << "Abcdef" << "" << "Abc" << "" << "" << "" << 0 << "";
    QTest::newRow("SFx History") << "His" << "History" << "" << "SFx" << "" << "SFx" << "" << 0 << "";
    QTest::newRow("Lb remark") << "Xyz" << "Xyzabc" << "Lb NW" << "Mus" << "" << "Mus" << "" << 0 << "";
    QTest::newRow("Musikpraxis") << "Mpx" << "Musikpraxis" << "Musikpraxis" << "" << "" << "Mus" << "" << 0 << "";
    QTest::newRow("Spa") << "Spa" << "Spanisch" << "" << "" << "" << "" << "" << 1 << "";
    QTest::newRow("Eng untouched") << "Eng" << "Englisch" << "" << "" << "" << "" << "" << 0 << "";
    QTest::newRow("Spn") << "Spn" << "Spanisch (neu aufgenommen)" << "" << "" << "" << "" << "" << 0
                         << "Die Bezeichnung 'Spanisch (neu aufgenommen)' gibt es nicht in der SEK I. Benutzen Sie bitte 'Spa = Spanisch'";
    QTest::newRow("Spn other name") << "Spn" << "Spanisch Art" << "" << "" << "" << "" << "" << 0 << "";
    QTest::newRow("History") << "Hst" << "World History" << "" << "" << "" << "" << "" << 0
                             << "Das Fach World History hat einen unzulässigen englischen Fachnamen. Bitte die Regelungen für bilinguale Fächer beachten.";
    QTest::newRow("Arts") << "Ats" << "Arts" << "" << "" << "" << "" << "" << 0
                          << "Das Fach Arts hat einen unzulässigen englischen Fachnamen. Bitte die Regelungen für bilinguale Fächer beachten.";
    QTest::newRow("auf") << "Geo" << "Geographie auf Englisch" << "" << "" << "" << "" << "" << 0
                         << "Das Fach Geographie auf Englisch hat vermutlich einen unzulässigen Fachnamen: Zusatz 'auf ... '. Bitte die Regelungen für bilinguale Fächer beachten.";
    QTest::newRow("Bio.") << "Bio" << "Bio." << "" << "" << "" << "" << "" << 0
                          << "Das Fach Bio. enthält vermutlich eine unzulässige Abkürzung (Zeugnis!).";
    QTest::newRow("Ma") << "Mat" << "Ma" << "" << "" << "" << "" << "" << 0
                        << "Das Fach Ma hat einen unzulässigen Fachnamen: Abkürzung?";
    QTest::newRow("four letters") << "Mat" << "Math" << "" << "" << "" << "" << "" << 0 << "";
    QTest::newRow("Schulorchester") << "Sor" << "Schulorchester" << "x" << "" << "" << "Mus" << "" << 0 << "";
    QTest::newRow("Schulorchester Omb") << "Sor" << "Schulorchester" << "x" << "" << "Omb" << "" << "x" << 0 << "";
    QTest::newRow("Big Band Mus") << "BiB" << "Big Band" << "x" << "Mus" << "" << "Mus" << "x" << 0 << "";
    QTest::newRow("PoP ---") << "PoP" << "Praxisprüfung" << "---" << "AuB" << "" << "AuB" << "---" << 0 << "";
    QTest::newRow("PoP empty") << "PoP" << "Praxisprüfung" << "" << "AuB" << "" << "" << "---" << 0 << "";
    QTest::newRow("Arbeitslehre") << "ArL" << "Arbeitslehre" << "x" << "" << "" << "AuB" << "" << 0 << "";
    QTest::newRow("Erdkunde") << "Erd" << "Erdkunde" << "x" << "" << "" << "Geo" << "" << 0 << "";
    // The rules test the main subject as read: Geo named "Erdkunde" and
    // assigned to itself only loses that assignment.
    QTest::newRow("Erdkunde under Geo") << "Geo" << "Erdkunde" << "x" << "Geo" << "" << "" << "x" << 0 << "";
    QTest::newRow("own main subject, other case") << "Abc" << "Abcdef" << "" << "abc" << "" << "" << "" << 0 << "";
    QTest::newRow("Hauswirtschaft under AuB") << "HwS" << "Hauswirtschaft" << "x" << "AuB" << "" << "AuB" << "x" << 0 << "";
    QTest::newRow("Frn") << "Frn" << "Französisch (neu aufgenommen)" << "" << "" << "" << "" << "" << 0
                         << "Die Bezeichnung 'Französisch (neu aufgenommen)' gibt es nicht in der SEK I. Benutzen Sie bitte 'Frz = Französisch'";
    QTest::newRow("Ltn") << "Ltn" << "Latein (neuaufgenommen)" << "" << "" << "" << "" << "" << 0
                         << "Das Fachkürzel 'Ltn' für 'Latein (neuaufgenommen)' gibt es nicht in der SEK I. Benutzen Sie bitte 'Lat = Latein'";
    QTest::newRow("Run") << "Run" << "Russisch (neuaufgenommen)" << "" << "" << "" << "" << "" << 0
                         << "Die Bezeichnung 'Russisch (neuaufgenommen)' gibt es nicht in der SEK I. Benutzen Sie bitte 'Rus = Russisch'";
    QTest::newRow("www.") << "Web" << "Projekt www.schule.de" << "" << "" << "" << "" << "" << 0 << "";
}

void TestFaechernamen::fachnamenRegeln()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, zusatz);
    QFETCH(QString, hf);
    QFETCH(QString, schule);
    QFETCH(QString, hfAfter);
    QFETCH(QString, zusatzAfter);
    QFETCH(int, kennung);
    QFETCH(QString, message);
    SchoolyearFixture fx;
    globalsModule::SchuleKurz1 = schule;
    J::StS = true;
    F::PflichtFaecher = F::pflichtFaecherListe();
    fx.fach(1, code, name, zusatz, hf);
    F::Pruefefachnamen();
    QCOMPARE(fx.value(QStringLiteral("SELECT Hauptfach FROM Faecher")), hfAfter);
    QCOMPARE(fx.value(QStringLiteral("SELECT FachZusatz FROM Faecher")), zusatzAfter);
    QCOMPARE(int(fx.count(QStringLiteral("SELECT FachKennung FROM Faecher"))), kennung);
    if (!message.isEmpty())
        QVERIFY2(fx.ui.messages().contains(message), qPrintable(fx.ui.messages().join(QLatin1Char('|'))));
    else
        QVERIFY2(!fx.ui.saw(QStringLiteral("Das Fach ")) && !fx.ui.saw(QStringLiteral("Die Bezeichnung")),
                 qPrintable(fx.ui.messages().join(QLatin1Char('|'))));
    QCOMPARE(F::Pflichtfach.size(), 24);
}

void TestFaechernamen::zusammenfuehrenUndDritterGang()
{
    SchoolyearFixture fx;
    J::StS = true;
    F::PflichtFaecher = F::pflichtFaecherListe();
    fx.fach(1, QStringLiteral("Spa"), QStringLiteral("Spanisch"), QString(), QString(), 1);
    fx.fach(2, QStringLiteral("Sp2"), QStringLiteral("WP Spanisch"));
    fx.fach(3, QStringLiteral("Mus"), QStringLiteral("Musik"));
    fx.fach(4, QStringLiteral("MuB"), QStringLiteral("Musik"), QStringLiteral("bilingual"), QStringLiteral("Mus"));
    fx.fach(5, QStringLiteral("Xyz"), QStringLiteral("Xyzzy"));
    fx.fach(6, QStringLiteral("Qqq"), QStringLiteral("Quatsch"), QStringLiteral("---"));
    fx.fach(7, QStringLiteral("Fr"), QStringLiteral("Freiarbeit"));
    // Kept apart by its remark, but its main subject is missing: reported.
    fx.fach(8, QStringLiteral("GeB"), QStringLiteral("Geschichte bilingual"), QStringLiteral("bilingual"),
            QStringLiteral("Gsx"));
    fx.jahrgang(1, QStringLiteral("2016"), 2016, {{QStringLiteral("JgWP1_08"), QStringLiteral("Sp2,Frz")}});
    fx.exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, FachKuerzel) VALUES (1, '2016', '081', 'Sp2')"));
    fx.exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt) VALUES (1, 'Sp2', '081', 'WP1')"));
    F::Pruefefachnamen();
    QCOMPARE(fx.value(QStringLiteral("SELECT FachKuerzel FROM Kurse")), QStringLiteral("Spa"));
    QCOMPARE(fx.value(QStringLiteral("SELECT FachKuerzel FROM NotenSch")), QStringLiteral("Spa"));
    QCOMPARE(fx.value(QStringLiteral("SELECT JgWP1_08 FROM Jahrgaenge")), QStringLiteral("Spa,Frz"));
    QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Faecher WHERE FachKuerzel = 'Sp2'")), 1);
    QCOMPARE(fx.value(QStringLiteral("SELECT Hauptfach FROM Faecher WHERE FachKuerzel = 'MuB'")), QStringLiteral("Mus"));
    QVERIFY(fx.ui.saw(QStringLiteral("beim Fach Xyz angeben")));
    QVERIFY(!fx.ui.saw(QStringLiteral("beim Fach Qqq")));
    QVERIFY(fx.ui.saw(QStringLiteral("beim Fach Fr angeben")));   // whole codes: "Frz" is not "Fr"
    QVERIFY(!fx.ui.saw(QStringLiteral("beim Fach Spa")));
    QVERIFY(!fx.ui.saw(QStringLiteral("beim Fach Mus ")));
    QVERIFY(fx.ui.messages().contains(QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu 'Gsx' nicht finden.")));

    // A second run finds nothing left to move and takes no further backup.
    const int backups = QDir(DateiverwaltungUa::SicherungsPfad).entryList(QDir::Files).size();
    QCOMPARE(backups, 1);
    F::Pruefefachnamen();
    QCOMPARE(QDir(DateiverwaltungUa::SicherungsPfad).entryList(QDir::Files).size(), 1);
}

void TestFaechernamen::lbN_data()
{
    QTest::addColumn<bool>("lb");
    QTest::addColumn<QString>("pflicht");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::newRow("NuT and Bio") << true << "Deu,NuT,Bio" << false << "aber es gibt naturwissenschaftliche Einzelfächer";
    QTest::newRow("neither") << true << "Deu,Mat" << false << "fehlt im Pflichtbereich";
    QTest::newRow("NuT") << true << "Deu,NuT" << true << "";
    QTest::newRow("no integrated science") << false << "Deu,NuT" << true << "";
    QTest::newRow("Bio2 is not Bio") << true << "Deu,NuT,Bio2" << true << "";
}

void TestFaechernamen::lbN()
{
    QFETCH(bool, lb);
    QFETCH(QString, pflicht);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    resetSchoolyearState();
    ScriptedUserInteraction ui;
    globalsModule::LbNoteNW = lb;
    F::Fachfolge[0] = pflicht;
    QCOMPARE(F::pruefeLbN(), ok);
    if (message.isEmpty())
        QVERIFY(ui.messages().isEmpty());
    else
        QVERIFY(ui.saw(message));
}

void TestFaechernamen::holelbN()
{
    SchoolyearFixture fx;
    fx.jahrgang(1, QStringLiteral("2019"), 2019, {{QStringLiteral("Lb05"), QStringLiteral("JA")}});
    J::Jhrg = QStringLiteral("2019");
    QVERIFY(F::HolelbN(QStringLiteral("05")));
    QVERIFY(!F::HolelbN(QStringLiteral("06")));
    QVERIFY(!F::HolelbN(QStringLiteral("5")));
    globalsModule::Basisklasse = true;
    QVERIFY(!F::HolelbN(QStringLiteral("05")));
    globalsModule::Basisklasse = false;
    J::Jhrg = QStringLiteral("fehlt");
    QVERIFY(!F::HolelbN(QStringLiteral("05")));
}

void TestFaechernamen::faecherStufe_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("lb");
    QTest::addColumn<QString>("pflicht");
    QTest::addColumn<QString>("wp1");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("hfDeu");   // main subject of Deu afterwards
    QTest::addColumn<QString>("hfInf");   // main subject of Inf afterwards
    const QString m3 = QStringLiteral("Das Fach 'Deu' hat als zugeordnetes Fach 'Bio'. Das ist im Pflichtbereich nicht möglich. Benutzen Sie bitte 'Bio', 'Che, 'Phy'. Die Zuordnung wird gelöscht.");
    const QString m4 = QStringLiteral("NuT ist als integrierendes Fach nur in Klasse 5 und 6 vorgesehen. Verwenden Sie bitte die Fachkürzel 'Bio', 'Che' und 'Phy'.");
    const QString m5 = QStringLiteral("NuT ist als integrierendes Fach nur in Klasse 5 und 6 für den Pflichtbereich vorgesehen. Verwenden Sie bitte im WP-Bereich ein anderes Fachkürzel.");
    const QString m6 = QStringLiteral("Es fehlt ein naturwissenschaftliches Fach (Bio, Che, Phy).");
    const QString m7 = QStringLiteral("NuT ist als integrierendes Fach nur in Klasse 5 und 6 für den Pflichtbereich vorgesehen, es kann darüber hinaus keinem Fach zugeordnet werden. Die Zuordnung wird gelöscht.");
    QTest::newRow("level 6 nothing") << 6 << false << "Deu,NuT" << "NuT" << QStringList{} << "Bio" << "NuT";
    QTest::newRow("level 7 NuT compulsory") << 7 << false << "Deu,NuT" << "" << QStringList{m4} << "Bio" << "NuT";
    QTest::newRow("level 8 NuT elective") << 8 << false << "Deu,Bio" << "NuT,Inf" << QStringList{m5, m7} << "Bio" << "";
    QTest::newRow("level 9 no science") << 9 << false << "Deu,Mat" << "Inf" << QStringList{m6} << "Bio" << "NuT";
    QTest::newRow("level 10 fine, Inf under NuT") << 10 << false << "Deu,Che" << "Inf" << QStringList{m7} << "Bio" << "";
    QTest::newRow("level 7 integrated, assigned to Bio") << 7 << true << "Deu,NuT" << "" << QStringList{m3} << "" << "NuT";
}

void TestFaechernamen::faecherStufe()
{
    QFETCH(int, level);
    QFETCH(bool, lb);
    QFETCH(QString, pflicht);
    QFETCH(QString, wp1);
    QFETCH(QStringList, messages);
    QFETCH(QString, hfDeu);
    QFETCH(QString, hfInf);
    SchoolyearFixture fx;
    fx.fach(1, QStringLiteral("Deu"), QStringLiteral("Deutsch"), QString(), QStringLiteral("Bio"));
    fx.fach(2, QStringLiteral("Inf"), QStringLiteral("Informatik"), QString(), QStringLiteral("NuT"));
    fx.fach(3, QStringLiteral("NuT"), QStringLiteral("Naturwissenschaften/Technik"));
    J::KlStufe = level;
    globalsModule::LbNoteNW = lb;
    F::Fachfolge[0] = pflicht;
    F::GruppeZerlegen(pflicht, 0);
    F::Fachfolge[1] = wp1;
    F::GruppeZerlegen(wp1, 1);
    F::PruefeFaecherStufe();
    QCOMPARE(fx.ui.messages(), messages);
    QCOMPARE(fx.value(QStringLiteral("SELECT Hauptfach FROM Faecher WHERE FachKuerzel = 'Deu'")), hfDeu);
    QCOMPARE(fx.value(QStringLiteral("SELECT Hauptfach FROM Faecher WHERE FachKuerzel = 'Inf'")), hfInf);
}

void TestFaechernamen::namenPflichtfaecher()
{
    SchoolyearFixture fx;
    J::StS = false;
    F::PruefeNamenpflichtfaecher();
    QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Faecher")), 18);
    QCOMPARE(fx.value(QStringLiteral("SELECT FachKuerzel FROM Faecher WHERE FachNummer = 1")), QStringLiteral("Che"));
    QCOMPARE(fx.value(QStringLiteral("SELECT FachKuerzel FROM Faecher WHERE FachNummer = 18")), QStringLiteral("NwP"));
    QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Faecher WHERE FachKuerzel = 'GWi'")), 0);

    fx.exec(QStringLiteral("UPDATE Faecher SET FachName = 'BIOLOGIE' WHERE FachKuerzel = 'Bio'"));
    fx.exec(QStringLiteral("UPDATE Faecher SET FachName = 'Chemistry' WHERE FachKuerzel = 'Che'"));
    fx.exec(QStringLiteral("UPDATE Faecher SET FachName = 'Praktikum' WHERE FachKuerzel = 'NwP'"));
    J::StS = true;
    F::PruefeNamenpflichtfaecher();
    QCOMPARE(fx.value(QStringLiteral("SELECT FachName FROM Faecher WHERE FachKuerzel = 'Bio'")), QStringLiteral("BIOLOGIE"));
    QCOMPARE(fx.value(QStringLiteral("SELECT FachName FROM Faecher WHERE FachKuerzel = 'Che'")), QStringLiteral("Chemie"));
    QCOMPARE(fx.value(QStringLiteral("SELECT FachNummer FROM Faecher WHERE FachKuerzel = 'GWi'")), QStringLiteral("19"));
    // NwP is a Gymnasium row: a Stadtteilschule leaves it alone.
    QCOMPARE(fx.value(QStringLiteral("SELECT FachName FROM Faecher WHERE FachKuerzel = 'NwP'")), QStringLiteral("Praktikum"));
    QVERIFY(fx.ui.messages().isEmpty());
}

QTEST_MAIN(TestFaechernamen)
#include "tst_faechernamen.moc"
