// Courses: captions and form values, saving and deleting, the change of a
// course's kind, the transfer to the next half-year, the course levels, the
// classes of courses and the short overview.

#include "StammdatenFixture.h"

#include "courses/Kursdaten.h"
#include "printing/Druck.h"
#include "schoolyear/Kurse.h"

namespace K = Kursdaten;
namespace F = Faechernamen;

class TestKursdaten : public QObject {
    Q_OBJECT

    static void gruppe(int g, const QStringList &codes)
    {
        F::fachanzahl[g] = codes.size();
        for (int i = 0; i < codes.size(); ++i)
            F::Faechernam[g][i + 1] = codes.at(i);
        F::Fachfolge[g] = codes.join(QLatin1Char(','));
    }
    static void mitglied(StammdatenFixture &fx, qint64 kurs, qint64 sch, const QString &stufe,
                         const QString &jg = QStringLiteral("2016"))
    {
        fx.db().insertRecord(QStringLiteral("KurseSch"), {"Jahrgang", "KursNummer", "SchNummer", "Stufe"},
                             {jg, kurs, sch, stufe});
    }
    static void note(StammdatenFixture &fx, qint64 sch, const QString &fach, const QString &stufe, const QString &art,
                     const QString &wert = QStringLiteral("2"))
    {
        fx.db().insertRecord(QStringLiteral("NotenSch"), {"SchNummer", "FachKuerzel", "Stufe", "KursArt", "Note"},
                             {sch, fach, stufe, art, wert});
    }

private Q_SLOTS:
    void init()
    {
        F::W_P = 0;
        for (int g = 0; g <= 6; ++g)
            gruppe(g, {});
        gruppe(0, {"Deu", "Mat", "Eng"});
        gruppe(1, {"Spa"});
        gruppe(3, {"Mat", "Inf"});
    }

    void captions_data()
    {
        QTest::addColumn<int>("wp");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::newRow("K1") << 0 << "K1" << "Klassenunterricht Kurs I";
        QTest::newRow("k2") << 0 << "k2" << "Klassenunterricht Kurs II";
        QTest::newRow("K") << 0 << "K" << "Klassenunterricht";
        QTest::newRow("WP single area") << 1 << "WP3" << "Wahlpflichtbereich";
        QTest::newRow("WP4") << 0 << "WP4" << "Wahlpflichtbereich 4";
        QTest::newRow("WP with five areas") << 0 << "WP" << "Wahlpflichtbereich";
        QTest::newRow("other") << 0 << "X" << "X";
    }
    void captions()
    {
        QFETCH(int, wp);
        QFETCH(QString, code);
        QFETCH(QString, caption);
        F::W_P = wp;
        QCOMPARE(K::artCaption(code), caption);
        QCOMPARE(Kurse::KurArt(caption).isEmpty(), code == QLatin1String("X"));
    }

    void menues()
    {
        Jahrgaenge_Klassen::StS = false;
        QCOMPARE(K::bereichsEintrag(QStringLiteral("mat")),
                 (QStringList{"Klassenunterricht", "Wahlpflichtbereich 3", "Klassenunterricht Kurs I",
                              "Klassenunterricht Kurs II"}));
        QVERIFY(!K::artMenueOeffnen().contains(QStringLiteral("Klassenunterricht Kurs I")));
        QCOMPARE(K::fachEintrag(K::gruppeFuerCaption(QStringLiteral("Klassenunterricht Kurs II"))),
                 (QStringList{"Deu", "Mat", "Eng"}));
        QVERIFY(K::pruefeKrsArt(QStringLiteral("spa"), QStringLiteral("WP")));
        QVERIFY(K::pruefeKrsArt(QStringLiteral("Spa"), QString()));
        QVERIFY(!K::pruefeKrsArt(QStringLiteral("Spa"), QStringLiteral("WP6")));
        QVERIFY(K::pruefeKrsArt(QStringLiteral("Inf"), QStringLiteral("WP3")));
        QCOMPARE(K::bereichsEintrag(QStringLiteral("De")), QStringList());   // whole entries only
    }

    void niveauRegel_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("radio");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<QVariant>("niveau");
        QTest::newRow("K1 with II") << "K1" << 2 << true << QVariant(1);
        QTest::newRow("K2") << "K2" << 0 << false << QVariant(2);
        QTest::newRow("K") << "K" << 1 << false << QVariant(3);
        QTest::newRow("WP radio") << "WP2" << 2 << true << QVariant(2);
        QTest::newRow("WP none, new") << "WP" << 0 << true << QVariant();
        QTest::newRow("WP none, stored") << "WP" << 0 << false << QVariant(0);
    }
    void niveauRegel()
    {
        QFETCH(QString, art);
        QFETCH(int, radio);
        QFETCH(bool, neu);
        QFETCH(QVariant, niveau);
        QCOMPARE(K::niveauRegel(art, radio, neu), niveau);
    }

    void formwerte()
    {
        const QList<bool> t = K::maskeZuToggles(5);
        QVERIFY(t.at(0) && !t.at(1) && t.at(2) && !t.at(3));
        QList<bool> zwei(12, false);
        zwei[1] = zwei[3] = true;
        QCOMPARE(K::klassenMaske(zwei), 10);
        QCOMPARE(K::klassenMaske(QList<bool>(12, true)), 4095);
        QCOMPARE(K::epoche(true, true), QStringLiteral("2"));
        QCOMPARE(K::epoche(true, false), QStringLiteral("1"));
        QCOMPARE(K::epoche(false, false), QString());
        QCOMPARE(K::kursnrSaeubern(QStringLiteral("a/b/c")), QStringLiteral("a-b-c"));
        QCOMPARE(K::kursnrSaeubern(QStringLiteral(" a (1).2:3 ")), QStringLiteral("a1-2-3"));
    }

    void stufen_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("071") << "071" << "072";
        QTest::newRow("072") << "072" << "081";
        QTest::newRow("092") << "092" << "101";
        QTest::newRow("101") << "101" << "102";
        QTest::newRow("102") << "102" << "";
    }
    void stufen()
    {
        QFETCH(QString, stufe);
        QFETCH(QString, ziel);
        QCOMPARE(K::naechsteStufe(stufe), ziel);
    }

    void kopieNummern_data()
    {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("kopie");
        QTest::newRow("9a") << "9a" << 9 << "a";
        QTest::newRow("(2)") << "(2)" << 9 << "2";
        QTest::newRow("a(b)(c)") << "a(b)(c)" << 9 << "ab(c)";
        QTest::newRow("19") << "19" << 9 << "1";
        QTest::newRow("9") << "9" << 9 << "9";
        QTest::newRow("10b") << "10b" << 10 << "b";
        QTest::newRow("1 at 10") << "1" << 10 << "1";
    }
    void kopieNummern()
    {
        QFETCH(QString, nr);
        QFETCH(int, stufe);
        QFETCH(QString, kopie);
        QCOMPARE(K::kursnrFuerKopie(nr, stufe), kopie);
    }

    void jgueb_data()
    {
        QTest::addColumn<QString>("jahrgang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("first") << "Jg19" << "Jg19, Jg20" << "Jg20";
        QTest::newRow("middle") << "Jg19" << "Jg20,Jg19,Jg21" << "Jg20,Jg21";
        QTest::newRow("middle with blanks") << "Jg19" << "Jg20, Jg19, Jg21" << "Jg20, Jg21";
        QTest::newRow("only the working one") << "Jg19" << "Jg19" << "";
        QTest::newRow("not named") << "Jg19" << "Jg20,,Jg21" << "Jg20,,Jg21";
        QTest::newRow("Jg1 in Jg19") << "Jg1" << "Jg19, Jg20" << "Jg19, Jg20";
        QTest::newRow("Jg19 case") << "jg19" << "Jg19,Jg1" << "Jg1";
    }
    void jgueb()
    {
        QFETCH(QString, jahrgang);
        QFETCH(QString, text);
        QFETCH(QString, gespeichert);
        QCOMPARE(K::jgUebergrBereinigen(text, jahrgang), gespeichert);
    }

    void speichernUndLoeschen()
    {
        StammdatenFixture fx;
        fx.school.fach(QStringLiteral("Mat"), QStringLiteral("Mathematik"));
        fx.exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang) VALUES (1, '2016'), (2, '2017')"));
        K::Form f;
        f.artCaption = QStringLiteral("Klassenunterricht Kurs II");
        f.fach = QStringLiteral("Mat");
        f.kursNr = QStringLiteral("a/b/c");
        f.wochenstdn = QStringLiteral("2,5");
        f.jgueb = QStringLiteral("2016, 2017");
        f.klassen = K::maskeZuToggles(5);
        f.stundenpl = QStringLiteral("Mo 1");
        qint64 nr = 0;
        auto e = K::speichern(fx.db(), f, QStringLiteral("2016"), QStringLiteral("071"), 7, &nr);
        QVERIFY(e.ok);
        QCOMPARE(nr, 1);
        QCOMPARE(fx.value(QStringLiteral("SELECT KursArt || '|' || Kursname || '|' || KursNr || '|' || KursWochenstdn || "
                                         "'|' || Niveau || '|' || KursKlassen || '|' || KursJgUebergr FROM Kurse")),
                 QStringLiteral("K2|Mathematik|a-b-c|2|2|5|2017"));

        // Deleted meanwhile: reported, nothing written.
        f.nummer = QStringLiteral("1");
        fx.school.schueler(1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("7a"), QStringLiteral("2016"));
        mitglied(fx, 1, 1, QStringLiteral("071"));
        note(fx, 1, QStringLiteral("Mat"), QStringLiteral("071"), QStringLiteral("K2"));
        note(fx, 1, QStringLiteral("Deu"), QStringLiteral("071"), QStringLiteral("K"), QString());
        QVERIFY(K::loeschen(fx.db(), {1}).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM KurseSch")), QStringLiteral("0"));
        QCOMPARE(fx.column(QStringLiteral("SELECT FachKuerzel FROM NotenSch")), QStringList{QStringLiteral("Mat")});
        e = K::speichern(fx.db(), f, QStringLiteral("2016"), QStringLiteral("071"), 7);
        QVERIFY(!e.ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM Kurse")), QStringLiteral("0"));
    }

    // "ändern" moves the grade row and the interim marks of the stage.
    void artAendern()
    {
        StammdatenFixture fx;
        fx.school.kurs(7, QStringLiteral("2016"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Deu"),
                       QStringLiteral("1"));
        fx.school.schueler(1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("7a"), QStringLiteral("2016"));
        mitglied(fx, 7, 1, QStringLiteral("071"));
        note(fx, 1, QStringLiteral("Deu"), QStringLiteral("071"), QStringLiteral("K"));
        note(fx, 1, QStringLiteral("Deu"), QStringLiteral("061"), QStringLiteral("K"));
        for (const char *d : {"01.09.2016", "01.10.2016", "01.11.2016"})
            fx.db().insertRecord(QStringLiteral("ZwNotenSch"), {"SchNummer", "FachKuerzel", "Datum", "Stufe", "KursArt"},
                                 {1, QStringLiteral("Deu"), QString::fromLatin1(d), QStringLiteral("071"), QStringLiteral("K")});
        QCOMPARE(K::gespeicherteArt(fx.db(), 7), QStringLiteral("K"));
        QVERIFY(K::artAendern(fx.db(), 7, QStringLiteral("K1"), QStringLiteral("2016"), QStringLiteral("071")).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT KursArt FROM Kurse")), QStringLiteral("K1"));
        QCOMPARE(fx.column(QStringLiteral("SELECT Stufe || KursArt || Note FROM NotenSch ORDER BY Stufe")),
                 (QStringList{QStringLiteral("061K2"), QStringLiteral("071K12")}));
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM ZwNotenSch WHERE KursArt = 'K1'")), QStringLiteral("3"));

        // A member holding the new kind already blocks the change.
        note(fx, 1, QStringLiteral("Deu"), QStringLiteral("071"), QStringLiteral("K2"));
        const auto e = K::artAendern(fx.db(), 7, QStringLiteral("K2"), QStringLiteral("2016"), QStringLiteral("071"));
        QVERIFY(!e.ok);
        QCOMPARE(e.meldungen.size(), 1);
        QCOMPARE(fx.value(QStringLiteral("SELECT KursArt FROM Kurse")), QStringLiteral("K1"));
    }

    void uebertragen()
    {
        StammdatenFixture fx;
        fx.school.kurs(120, QStringLiteral("2015"), QStringLiteral("081"), QStringLiteral("K"), QStringLiteral("Deu"),
                       QStringLiteral("1"));
        fx.school.kurs(10, QStringLiteral("2016"), QStringLiteral("092"), QStringLiteral("K"), QStringLiteral("Deu"),
                       QStringLiteral("9a"));
        fx.school.kurs(11, QStringLiteral("2016"), QStringLiteral("092"), QStringLiteral("WP1"), QStringLiteral("Spa"),
                       QStringLiteral("(2)"));
        fx.school.kurs(12, QStringLiteral("2016"), QStringLiteral("092"), QStringLiteral("K"), QStringLiteral("Mat"),
                       QStringLiteral("1"));
        fx.school.kurs(50, QStringLiteral("2016"), QStringLiteral("101"), QStringLiteral("K"), QStringLiteral("Alt"),
                       QStringLiteral("1"));
        mitglied(fx, 10, 1, QStringLiteral("092"));
        mitglied(fx, 10, 2, QStringLiteral("092"));
        mitglied(fx, 11, 1, QStringLiteral("092"));
        mitglied(fx, 50, 1, QStringLiteral("101"));
        mitglied(fx, 50, 9, QStringLiteral("101"), QStringLiteral("2099"));   // an outsider in the old course
        mitglied(fx, 120, 1, QStringLiteral("101"), QStringLiteral("2015"));  // another year group's course
        fx.exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, JahrgFaecher09, JahrgFaecher10, JgWP1_09, "
                               "JgWP1_10) VALUES (1, '2016', 'Deu,Mat', 'Alt', 'Spa', 'Alt')"));

        const auto e = K::uebertragen(fx.db(), QStringLiteral("2016"), QStringLiteral("092"), nullptr, true);
        QVERIFY(e.ok);
        QCOMPARE(e.meldungen, QStringList{QStringLiteral("Die Kurse wurden übertragen.")});
        QCOMPARE(fx.column(QStringLiteral("SELECT KursNummer || ' ' || KursArt || ' ' || KursNr FROM Kurse WHERE Stufe = "
                                          "'101' ORDER BY KursNummer")),
                 (QStringList{QStringLiteral("121 K a"), QStringLiteral("122 WP1 2"), QStringLiteral("123 K 1")}));
        QCOMPARE(fx.column(QStringLiteral("SELECT KursNummer || '/' || SchNummer || '/' || Jahrgang FROM KurseSch WHERE "
                                          "Stufe = '101' ORDER BY KursNummer, SchNummer")),
                 (QStringList{QStringLiteral("120/1/2015"), QStringLiteral("121/1/2016"), QStringLiteral("121/2/2016"),
                              QStringLiteral("122/1/2016")}));
        QCOMPARE(fx.value(QStringLiteral("SELECT JahrgFaecher10 || '|' || JgWP1_10 FROM Jahrgaenge")),
                 QStringLiteral("Deu,Mat|Spa"));

        // Lists stay in a first half-year; a failing insert keeps nothing.
        fx.exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher10 = 'Alt'"));
        fx.exec(QStringLiteral("CREATE TRIGGER stop BEFORE INSERT ON KurseSch WHEN NEW.Stufe = '102' "
                               "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        const auto f = K::uebertragen(fx.db(), QStringLiteral("2016"), QStringLiteral("101"), nullptr, true);
        QVERIFY(!f.ok);
        QVERIFY(!f.meldungen.contains(QStringLiteral("Die Kurse wurden übertragen.")));
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE Stufe = '102'")), QStringLiteral("0"));
        QCOMPARE(fx.value(QStringLiteral("SELECT JahrgFaecher10 FROM Jahrgaenge")), QStringLiteral("Alt"));

        QVERIFY(!K::uebertragen(fx.db(), QStringLiteral("2016"), QStringLiteral("102"), nullptr, false).ok);
    }

    void niveauEintragen()
    {
        StammdatenFixture fx;
        auto kurs = [&fx](qint64 nr, const QString &art, const QString &fach, int niveau) {
            fx.school.kurs(nr, QStringLiteral("2016"), QStringLiteral("071"), art, fach, QStringLiteral("1"));
            fx.exec(QStringLiteral("UPDATE Kurse SET Niveau = ? WHERE KursNummer = ?"), {niveau, nr});
        };
        kurs(1, QStringLiteral("K2"), QStringLiteral("Mat"), 0);
        kurs(2, QStringLiteral("K1"), QStringLiteral("Kun"), 0);
        kurs(3, QStringLiteral("WP1"), QStringLiteral("Spa"), 2);
        kurs(4, QStringLiteral("WP1"), QStringLiteral("Frz"), 0);
        kurs(5, QStringLiteral("K"), QStringLiteral("Deu"), 1);
        for (qint64 sch = 1; sch <= 3; ++sch) {
            mitglied(fx, 1, sch, QStringLiteral("071"));
            note(fx, sch, QStringLiteral("Mat"), QStringLiteral("071"), QStringLiteral("K2"));
            fx.db().insertRecord(QStringLiteral("NiveauSch"), {"SchNummer", "FachKuerzel", "Stufe", "Niveau"},
                                 {sch, QStringLiteral("Mat"), QStringLiteral("071"), QStringLiteral("1x")});
        }
        mitglied(fx, 2, 4, QStringLiteral("071"));
        note(fx, 4, QStringLiteral("Kun"), QStringLiteral("071"), QStringLiteral("K1"));
        fx.db().insertRecord(QStringLiteral("NiveauSch"), {"SchNummer", "FachKuerzel", "Stufe", "Niveau"},
                             {4, QStringLiteral("Kun"), QStringLiteral("071"), QString()});
        mitglied(fx, 3, 5, QStringLiteral("071"));
        note(fx, 5, QStringLiteral("Spa"), QStringLiteral("071"), QStringLiteral("WP1"));
        for (qint64 k = 1; k <= 5; ++k)
            QVERIFY(K::niveauEintragen(fx.db(), k, QStringLiteral("071")).ok);
        QCOMPARE(fx.column(QStringLiteral("SELECT Niveau FROM Kurse ORDER BY KursNummer")),
                 (QStringList{"2", "1", "2", "3", "3"}));
        QCOMPARE(fx.column(QStringLiteral("SELECT SchNummer || COALESCE(Niveau, '-') FROM NotenSch ORDER BY SchNummer")),
                 (QStringList{"12", "22", "32", "41", "52"}));
        QCOMPARE(fx.column(QStringLiteral("SELECT SchNummer || COALESCE(Niveau, '-') FROM NiveauSch ORDER BY SchNummer")),
                 (QStringList{"12", "22", "32", "4"}));
    }

    void klassenVonKursen()
    {
        StammdatenFixture fx;
        fx.school.kurs(1, QStringLiteral("2016"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Deu"),
                       QStringLiteral("1"), QStringLiteral("Hol"));
        fx.school.kurs(2, QStringLiteral("2016"), QStringLiteral("071"), QStringLiteral("WP2"), QStringLiteral("Spa"),
                       QStringLiteral("1"), QStringLiteral("Mül(A)"));
        fx.school.klasse(QStringLiteral("7a"), QStringLiteral("a"), QStringLiteral("2016"));
        fx.school.klasse(QStringLiteral("7c"), QStringLiteral("C"), QStringLiteral("2016"));
        fx.school.schueler(1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("7a"), QStringLiteral("2016"));
        fx.school.schueler(2, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("7c"), QStringLiteral("2016"));
        mitglied(fx, 2, 1, QStringLiteral("071"));
        mitglied(fx, 2, 2, QStringLiteral("071"));
        const auto eintraege = K::kursEintraege(fx.db(), QStringLiteral("2016"), QStringLiteral("071"));
        QCOMPARE(eintraege.size(), 2);
        QCOMPARE(eintraege.at(0).text, QStringLiteral("K Deu1(Hol)"));
        QCOMPARE(eintraege.at(1).text, QStringLiteral("WP2 Spa1(Mül(A))"));
        QVERIFY(K::klasseEintragen(fx.db(), eintraege.at(1).nummer, QStringLiteral("7n")).ok);
        QCOMPARE(fx.column(QStringLiteral("SELECT Klasse FROM Schueler ORDER BY SchNummer")),
                 (QStringList{QStringLiteral("7n"), QStringLiteral("7n")}));
        fx.exec(QStringLiteral("UPDATE Schueler SET Klasse = CASE SchNummer WHEN 1 THEN '7a' ELSE '7c' END"));
        Jahrgaenge_Klassen::KlassEintragen(2);
        QCOMPARE(fx.value(QStringLiteral("SELECT KursKlassen FROM Kurse WHERE KursNummer = 2")), QStringLiteral("5"));
    }

    void kurzuebersicht_data()
    {
        QTest::addColumn<double>("schrift");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("10") << 10.0 << 58;
        QTest::newRow("12") << 12.0 << 49;
    }
    void kurzuebersicht()
    {
        QFETCH(double, schrift);
        QFETCH(int, zeilen);
        StammdatenFixture fx;
        Druck::factor = 1;
        Druck::gPrintOkay = true;
        Druck::FontSize = schrift;
        QCOMPARE(K::zeilenJeSeiteK2(842), zeilen);
        QList<QStringList> liste;
        for (int i = 0; i <= zeilen; ++i)
            liste << QStringList{QStringLiteral("K"), QStringLiteral("Kurs %1").arg(i), QStringLiteral("Xy")};
        auto rec = std::make_shared<Druck::RecordingGraphics>();
        Druck::GraphicsRef g = rec;
        K::drawK2(g, 595, 842, liste, QStringLiteral("2016"));
        int seiten = 1, titel = 0;
        QString letzteAufSeite1;
        for (const auto &p : rec->primitives()) {
            if (p.op == QLatin1String("newpage"))
                ++seiten;
            if (p.op == QLatin1String("text") && p.text.startsWith(QLatin1String("Kurse - Jahrgang 2016")))
                ++titel;
            if (p.op == QLatin1String("text") && seiten == 1 && p.text.startsWith(QLatin1String("Kurs ")))
                letzteAufSeite1 = p.text;
        }
        QCOMPARE(seiten, 2);
        QCOMPARE(titel, 2);
        QCOMPARE(letzteAufSeite1, QStringLiteral("Kurs %1").arg(zeilen - 1));
        Druck::FontSize = 10;
    }
};

QTEST_MAIN(TestKursdaten)
#include "tst_kursdaten.moc"
