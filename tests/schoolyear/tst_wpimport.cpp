// The import of elective courses from the course-choice and elective-choice
// programs' databases: pairing by name, courses and memberships per block,
// the checks and messages of an import, and the import window.

#include "SchoolyearFixture.h"

#include "core/ProgramHome.h"
#include "schoolyear/WPImport.h"
#include "schoolyear/WPLaden.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace WPImport;

namespace {

// A sibling database of the given layout; integers or their text in the
// number and year-group columns.
std::shared_ptr<SQLManagement::SqliteDBHandle> sibling(const QString &file, Layout layout, bool numbersAsText = false)
{
    QFile::remove(file);
    auto db = std::make_shared<SQLManagement::SqliteDBHandle>(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + file),
                                                              true);
    if (!db->connect())
        qFatal("sibling database");
    const QString n = numbersAsText ? QStringLiteral("TEXT") : QStringLiteral("INTEGER");
    const QString names = layout == Layout::Torvelin ? QStringLiteral("Name TEXT, Vorname TEXT")
                                                     : QStringLiteral("SchName TEXT, SchVorname TEXT");
    db->execute(QStringLiteral("CREATE TABLE Schueler (SchNummer %1, %2, Jahrgang %1)").arg(n, names));
    db->execute(QStringLiteral("CREATE TABLE Kurse (Jahrgang %1, KursArt TEXT, Blocknummer %1, KursNr TEXT, Fachkuerzel TEXT, "
                               "Kursnummer %1, LehrerKuerzel TEXT)")
                    .arg(n));
    db->execute(QStringLiteral("CREATE TABLE SchKurse (Jahrgang %1, SchNummer %1, KursNummer %1)").arg(n));
    return db;
}

void siblingStudent(Database &db, Layout layout, qint64 nr, const QString &name, const QString &vorname,
                    const QVariant &jahrgang = 2016)
{
    const QString cols = layout == Layout::Torvelin ? QStringLiteral("Name, Vorname") : QStringLiteral("SchName, SchVorname");
    db.execute(QStringLiteral("INSERT INTO Schueler (SchNummer, %1, Jahrgang) VALUES (?, ?, ?, ?)").arg(cols),
               {nr, name, vorname, jahrgang});
}

void siblingCourse(Database &db, const QString &art, int block, const QString &kursNr, const QString &fach, qint64 nummer,
                   const QString &lehrer = QStringLiteral("Ab"))
{
    db.execute(QStringLiteral("INSERT INTO Kurse VALUES (2016, ?, ?, ?, ?, ?, ?)"), {art, block, kursNr, fach, nummer, lehrer});
}

void siblingChoice(Database &db, qint64 schueler, qint64 kurs)
{
    db.execute(QStringLiteral("INSERT INTO SchKurse VALUES (2016, ?, ?)"), {schueler, kurs});
}

} // namespace

class TestWPImport : public QObject {
    Q_OBJECT

    std::unique_ptr<SchoolyearFixture> f;

    void student(qint64 nr, const QString &name, const QString &vorname, const QString &jahrgang = QStringLiteral("2016"))
    {
        f->db->execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) VALUES (?, ?, ?, ?)"),
                       {nr, name, vorname, jahrgang});
    }
    int count(const QString &sql, const QVariantList &params = {})
    {
        return f->db->scalar(sql, params).toInt();
    }
    QString siblingFile(const QString &name) const
    {
        return f->home.file(name);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<SchoolyearFixture>();
        Jahrgaenge_Klassen::Jhrg = QStringLiteral("2016");
        Jahrgaenge_Klassen::stufe = QStringLiteral("081");
        Jahrgaenge_Klassen::KlStufe = 8;
    }
    void cleanup() { f.reset(); }

    void layoutByName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("torvelin");
        QTest::newRow("Torvelin") << "/x/Torvelin/Torvelin.rbd" << true;
        QTest::newRow("any case") << "/x/TORVELIN.RBD" << true;
        QTest::newRow("Pumarek") << "/x/PumarekNeu.rbd" << false;
        QTest::newRow("other") << "/x/Wahl.rbd" << false;
    }
    void layoutByName()
    {
        QFETCH(QString, file);
        QFETCH(bool, torvelin);
        QCOMPARE(layoutVon(file) == Layout::Torvelin, torvelin);
    }

    void pairing_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("asText");
        QTest::newRow("Torvelin, numbers") << int(Layout::Torvelin) << false;
        QTest::newRow("Pumarek, numbers") << int(Layout::Pumarek) << false;
        QTest::newRow("Pumarek, text") << int(Layout::Pumarek) << true;
    }
    void pairing()
    {
        QFETCH(int, layout);
        QFETCH(bool, asText);
        const Layout l = Layout(layout);
        student(1, QStringLiteral("D'Angelo"), QStringLiteral("Lia"));
        student(2, QStringLiteral("Özdemir"), QStringLiteral("Can"));
        student(3, QStringLiteral("Berg"), QStringLiteral("Ole"));
        student(4, QStringLiteral("Berg"), QStringLiteral("Ole"));
        student(5, QStringLiteral("Kurz"), QStringLiteral("Ina"), QStringLiteral("2017"));   // another year group
        student(6, QStringLiteral("Meier"), QStringLiteral("Jo"));
        auto s = sibling(siblingFile(QStringLiteral("Wahl.rbd")), l, asText);
        siblingStudent(*s, l, 11, QStringLiteral("D'Angelo"), QStringLiteral("Lia"));
        siblingStudent(*s, l, 12, QStringLiteral("Özdemir"), QStringLiteral("Can"), QStringLiteral("2016"));
        siblingStudent(*s, l, 13, QStringLiteral("Berg"), QStringLiteral("Ole"));
        siblingStudent(*s, l, 14, QStringLiteral("Kurz"), QStringLiteral("Ina"));
        siblingStudent(*s, l, 15, QStringLiteral("meier"), QStringLiteral("Jo"));   // case differs: no partner
        siblingStudent(*s, l, 16, QStringLiteral("Anders"), QStringLiteral("Al"), 2017);
        Paarung p;
        QVERIFY(leseWahlSchueler(*s, l, QStringLiteral("2016"), *f->db, QStringLiteral("2016"), &p));
        QCOMPARE(p.paare.size(), 7);
        QCOMPARE(p.paare[0][0], qint64(5));
        QList<std::pair<qint64, qint64>> got;
        for (int k = 1; k <= 5; ++k)
            got.append({p.paare[k][2], p.paare[k][1]});
        std::sort(got.begin(), got.end());
        const QList<std::pair<qint64, qint64>> want = {{11, 1}, {12, 2}, {13, 3}, {14, 0}, {15, 0}};
        QCOMPARE(got, want);
        QCOMPARE(p.ohnePartner.size(), 2);
        QVERIFY(p.ohnePartner.contains(QStringLiteral("Kurz, Ina")));
        QCOMPARE(p.namensgleiche, QStringList{QStringLiteral("Berg, Ole")});
    }

    void targetKinds_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("kind");
        QTest::newRow("class") << "Klassenunterricht" << "K";
        QTest::newRow("area 3") << "Wahlpflichtbereich 3" << "WP3";
        QTest::newRow("area 5") << "Wahlpflichtbereich 5" << "WP5";
        QTest::newRow("single area") << "Wahlpflichtbereich" << "WP";
    }
    void targetKinds()
    {
        QFETCH(QString, caption);
        QFETCH(QString, kind);
        QCOMPARE(zielKursart(caption), kind);
    }

    void coursesOfAreas_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("block");
        QTest::addColumn<QStringList>("courses");   // "KursNr Fach" of the new courses in number order
        QTest::newRow("K block 1") << "K" << 1 << QStringList{"1 Kun"};
        QTest::newRow("K block 2") << "K" << 2 << QStringList{"2 Mus"};
        QTest::newRow("WP12 block 1, 0 skipped, 03") << "WP12" << 1 << QStringList{"3 Frz"};
        QTest::newRow("WP34 block 2") << "WP34" << 2 << QStringList{"1 Inf"};
        QTest::newRow("WPA1 takes WP4, 0 kept") << "WPA1" << 0 << QStringList{"0 Spa"};
        QTest::newRow("WPA2 takes WP5") << "WPA2" << 0 << QStringList{"4 The"};
        QTest::newRow("unknown area") << "X" << 1 << QStringList{};
    }
    void coursesOfAreas()
    {
        QFETCH(QString, area);
        QFETCH(int, block);
        QFETCH(QStringList, courses);
        auto s = sibling(siblingFile(QStringLiteral("Wahl.rbd")), Layout::Pumarek);
        siblingCourse(*s, QStringLiteral("K"), 1, QStringLiteral("1"), QStringLiteral("Kun"), 501);
        siblingCourse(*s, QStringLiteral("K"), 2, QStringLiteral("2"), QStringLiteral("Mus"), 502);
        siblingCourse(*s, QStringLiteral("WP12"), 1, QStringLiteral("03"), QStringLiteral("Frz"), 503);
        siblingCourse(*s, QStringLiteral("WP12"), 1, QStringLiteral("0"), QStringLiteral("Lat"), 504);
        siblingCourse(*s, QStringLiteral("WP34"), 2, QStringLiteral("1"), QStringLiteral("Inf"), 505);
        siblingCourse(*s, QStringLiteral("WP4"), 0, QStringLiteral("0"), QStringLiteral("Spa"), 506);
        siblingCourse(*s, QStringLiteral("WP5"), 0, QStringLiteral("4"), QStringLiteral("The"), 507);
        f->db->execute(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang) VALUES (120, '2015')"));
        const Eintragung e = Eintrage(*s, *f->db, area, block, QStringLiteral("WP2"), Paartabelle(2, {0, 0, 0, 0}),
                                      QStringLiteral("2016"), QStringLiteral("2016"), QStringLiteral("081"));
        QVERIFY(e.ok);
        QCOMPARE(e.kurse, int(courses.size()));
        RecordSet r = f->db->select(QStringLiteral("SELECT KursNummer, KursNr, FachKuerzel, KursArt, Stufe, KursKlassen, "
                                                   "KursWochenstdn FROM Kurse WHERE Jahrgang = '2016' ORDER BY KursNummer"));
        QStringList got;
        qint64 erwartet = 121;   // after MAX of all year groups
        for (; !r.eof(); r.moveNext()) {
            QCOMPARE(r.integer(0), erwartet++);
            QCOMPARE(r.text(3), QStringLiteral("WP2"));
            QCOMPARE(r.text(4), QStringLiteral("081"));
            QCOMPARE(r.integer(5), qint64(0));
            QCOMPARE(r.integer(6), qint64(0));
            got << r.text(1) + QLatin1Char(' ') + r.text(2);
        }
        QCOMPARE(got, courses);
    }

    void membershipsAndSecondCall()
    {
        student(1, QStringLiteral("A"), QStringLiteral("a"));
        student(2, QStringLiteral("B"), QStringLiteral("b"));
        auto s = sibling(siblingFile(QStringLiteral("Wahl.rbd")), Layout::Pumarek, true);
        siblingStudent(*s, Layout::Pumarek, 11, QStringLiteral("A"), QStringLiteral("a"));
        siblingStudent(*s, Layout::Pumarek, 12, QStringLiteral("B"), QStringLiteral("b"));
        siblingStudent(*s, Layout::Pumarek, 13, QStringLiteral("Z"), QStringLiteral("z"));
        siblingCourse(*s, QStringLiteral("WP12"), 1, QStringLiteral("1"), QStringLiteral("Frz"), 501);
        siblingCourse(*s, QStringLiteral("WP12"), 1, QStringLiteral("2"), QStringLiteral("Spa"), 502);
        siblingChoice(*s, 11, 501);
        siblingChoice(*s, 11, 501);   // twice: one membership
        siblingChoice(*s, 12, 502);
        siblingChoice(*s, 13, 502);   // no partner: nowhere
        Paarung p;
        QVERIFY(leseWahlSchueler(*s, Layout::Pumarek, QStringLiteral("2016"), *f->db, QStringLiteral("2016"), &p));
        // Two students there paired with one here: one membership, the block is kept.
        Paartabelle paare = p.paare;
        paare.insert(paare.size() - 1, {0, 1, 11, 0});
        paare[0][0] += 1;
        Eintragung e = Eintrage(*s, *f->db, QStringLiteral("WP12"), 1, QStringLiteral("WP1"), paare, QString(),
                                QStringLiteral("2016"), QStringLiteral("081"));
        QVERIFY(e.ok);
        QCOMPARE(e.kurse, 2);
        QCOMPARE(e.mitgliedschaften, 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KurseSch WHERE SchNummer = 1 AND KursNummer = 1 AND Stufe = '081'")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KurseSch WHERE SchNummer = 2 AND KursNummer = 2")), 1);
        // A second call continues the numbers and enrols again.
        e = Eintrage(*s, *f->db, QStringLiteral("WP12"), 1, QStringLiteral("WP1"), p.paare, QStringLiteral("2016"),
                     QStringLiteral("2016"), QStringLiteral("081"));
        QCOMPARE(e.kurse, 2);
        QCOMPARE(count(QStringLiteral("SELECT MAX(KursNummer) FROM Kurse")), 4);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KurseSch")), 4);
    }

    void oneCallIsOneTransaction()
    {
        student(1, QStringLiteral("A"), QStringLiteral("a"));
        auto s = sibling(siblingFile(QStringLiteral("Wahl.rbd")), Layout::Pumarek);
        siblingStudent(*s, Layout::Pumarek, 11, QStringLiteral("A"), QStringLiteral("a"));
        siblingCourse(*s, QStringLiteral("K"), 1, QStringLiteral("1"), QStringLiteral("Kun"), 501);
        siblingChoice(*s, 11, 501);
        Paarung p;
        QVERIFY(leseWahlSchueler(*s, Layout::Pumarek, QStringLiteral("2016"), *f->db, QStringLiteral("2016"), &p));
        // The membership clashes with one written outside: the whole block goes back.
        f->db->execute(QStringLiteral("INSERT INTO KurseSch (Jahrgang, Stufe, SchNummer, KursNummer) VALUES ('2016', '081', 1, 1)"));
        const Eintragung e = Eintrage(*s, *f->db, QStringLiteral("K"), 1, QStringLiteral("K"), p.paare, QStringLiteral("2016"),
                                      QStringLiteral("2016"), QStringLiteral("081"));
        QVERIFY(!e.ok);
        QVERIFY(e.fehler.startsWith(QStringLiteral("Datenbankfehler: ")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Kurse")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KurseSch")), 1);
    }

    void missingParts()
    {
        auto s = sibling(siblingFile(QStringLiteral("Wahl.rbd")), Layout::Torvelin);
        QCOMPARE(fehlendeTeile(*s, Layout::Torvelin), QString());
        // The Torvelin layout read as Pumarek: the name column is missing.
        QCOMPARE(fehlendeTeile(*s, Layout::Pumarek),
                 QStringLiteral("In der Datenbank fehlt in der Tabelle \"Schueler\" die Spalte \"SchName\"."));
        s->execute(QStringLiteral("DROP TABLE SchKurse"));
        QCOMPARE(fehlendeTeile(*s, Layout::Torvelin), QStringLiteral("In der Datenbank fehlt die Tabelle \"SchKurse\"."));
    }

    // --- the whole import of one button ---------------------------------------------

    void importChecks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << 1 << "" << "Bitte die Jahrgangsbezeichnung im Torvelin-Programm eingeben";
        QTest::newRow("large range, nothing") << 3 << "2016" << "Bitte die Zuordnungen festlegen.";
        QTest::newRow("A1 without target") << 4 << "2016" << "Bitte den Zielbereich festlegen.";
    }
    void importChecks()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, message);
        sibling(siblingFile(QStringLiteral("PumarekNeu.rbd")), Layout::Pumarek);
        f->ui.answerButton(QStringLiteral("Richtig"));
        f->ui.answer(siblingFile(QStringLiteral("PumarekNeu.rbd")));
        Auswahl a;
        a.index = index;
        a.wahlJahrgang = name;
        ImportWP(a);
        QVERIFY(f->ui.messages().contains(message));
    }

    void cancelTakesNoBackup()
    {
        Auswahl a;
        a.index = 1;
        a.wahlJahrgang = QStringLiteral("2016");
        f->ui.answerButton(QStringLiteral("Abbruch"));
        ImportWP(a);
        QCOMPARE(f->ui.questions(), QStringList{QStringLiteral("Sollen die WP-Kurse übernommen werden?")});
        QVERIFY(QDir(DateiverwaltungUa::SicherungsPfad).entryList(QDir::Files).isEmpty());
        QVERIFY(f->ui.messages().isEmpty());
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("content");   // empty: the dialog is cancelled
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << QByteArray() << "Konnte Datenbank PumarekNeu.rbd nicht öffnen.";
        QTest::newRow("text file") << QByteArray("Das ist keine Datenbank.\n") << "Keine Verbindung zur Datenbank";
    }
    void badFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        student(1, QStringLiteral("A"), QStringLiteral("a"));
        const QString file = siblingFile(QStringLiteral("PumarekNeu.rbd"));
        f->ui.answerButton(QStringLiteral("Richtig"));
        if (!content.isEmpty()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
            out.close();
            f->ui.answer(file);
        }
        Auswahl a;
        a.index = 1;
        a.wahlJahrgang = QStringLiteral("2016");
        a.block[1] = true;
        a.kursart[1] = QStringLiteral("Wahlpflichtbereich 1");
        ImportWP(a);
        QVERIFY(f->ui.messages().contains(message));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Kurse")), 0);
        if (!content.isEmpty()) {
            QFile back(file);   // the other program's file is untouched
            QVERIFY(back.open(QIODevice::ReadOnly));
            QCOMPARE(back.readAll(), content);
        }
    }

    void wrongLayoutNamesTheMissingColumn()
    {
        const QString file = siblingFile(QStringLiteral("PumarekNeu.rbd"));
        sibling(file, Layout::Torvelin);   // Torvelin layout under the Pumarek name
        f->ui.answerButton(QStringLiteral("Richtig"));
        f->ui.answer(file);
        Auswahl a;
        a.index = 1;
        a.wahlJahrgang = QStringLiteral("2016");
        ImportWP(a);
        QVERIFY(f->ui.saw(QStringLiteral("die Spalte \"SchName\"")));
        QVERIFY(f->ui.saw(QStringLiteral("Es wurde nichts übernommen.")));
    }

    void pumarekBlocksOfArea12()
    {
        student(1, QStringLiteral("Ahrens"), QStringLiteral("Mia"));
        student(2, QStringLiteral("Bauer"), QStringLiteral("Tom"));
        const QString file = siblingFile(QStringLiteral("PumarekNeu.rbd"));
        {
            auto s = sibling(file, Layout::Pumarek);
            siblingStudent(*s, Layout::Pumarek, 11, QStringLiteral("Ahrens"), QStringLiteral("Mia"));
            siblingStudent(*s, Layout::Pumarek, 12, QStringLiteral("Bauer"), QStringLiteral("Tom"));
            siblingStudent(*s, Layout::Pumarek, 13, QStringLiteral("Cem"), QStringLiteral("Ada"));
            siblingCourse(*s, QStringLiteral("WP12"), 1, QStringLiteral("1"), QStringLiteral("Frz"), 501);
            siblingCourse(*s, QStringLiteral("WP12"), 2, QStringLiteral("1"), QStringLiteral("Inf"), 502);
            siblingChoice(*s, 11, 501);
            siblingChoice(*s, 12, 502);
            siblingChoice(*s, 13, 501);
            s->close();
        }
        f->ui.answerButton(QStringLiteral("Richtig"));
        f->ui.answer(file);
        Auswahl a;
        a.index = 1;
        a.wahlJahrgang = QStringLiteral("2016");
        a.block[1] = a.block[2] = true;
        a.kursart[1] = QStringLiteral("Wahlpflichtbereich 1");
        a.kursart[2] = QStringLiteral("Wahlpflichtbereich 2");
        std::shared_ptr<Database> wahlDb;
        ImportWP(a, &wahlDb);
        QVERIFY(wahlDb && wahlDb->isConnected());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE KursArt = 'WP1' AND FachKuerzel = 'Frz'")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE KursArt = 'WP2' AND FachKuerzel = 'Inf'")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KurseSch k JOIN Kurse c ON c.KursNummer = k.KursNummer "
                                      "WHERE k.SchNummer = 1 AND c.KursArt = 'WP1'")),
                 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KurseSch k JOIN Kurse c ON c.KursNummer = k.KursNummer "
                                      "WHERE k.SchNummer = 2 AND c.KursArt = 'WP2'")),
                 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KurseSch")), 2);
        // A backup came first; the summary names the student without partner.
        QCOMPARE(QDir(DateiverwaltungUa::SicherungsPfad).entryList(QDir::Files).size(), 1);
        const QString summary = f->ui.lastMessage();
        QVERIFY(summary.contains(QStringLiteral("2 Kurs(e) und 2 Kurszuordnung(en) angelegt.")));
        QVERIFY(summary.contains(QStringLiteral("Cem, Ada")));
    }

    void torvelinBesideTheHomeNeedsNoDialog()
    {
        student(1, QStringLiteral("Ahrens"), QStringLiteral("Mia"));
        QDir().mkpath(ProgramHome::beside(QStringLiteral("Torvelin")));
        {
            auto s = sibling(QDir(ProgramHome::beside(QStringLiteral("Torvelin"))).filePath(QStringLiteral("Torvelin.rbd")),
                             Layout::Torvelin);
            siblingStudent(*s, Layout::Torvelin, 11, QStringLiteral("Ahrens"), QStringLiteral("Mia"));
            siblingCourse(*s, QStringLiteral("WP5"), 0, QStringLiteral("2"), QStringLiteral("The"), 501);
            siblingChoice(*s, 11, 501);
            s->close();
        }
        f->ui.answerButton(QStringLiteral("Richtig"));
        Auswahl a;
        a.index = 5;
        a.wahlJahrgang = QStringLiteral("2016");
        a.kursart[6] = QStringLiteral("Wahlpflichtbereich 4");
        ImportWP(a);
        for (const auto &entry : f->ui.log)
            QVERIFY(entry.kind != QLatin1String("open"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KurseSch k JOIN Kurse c ON c.KursNummer = k.KursNummer "
                                      "WHERE c.KursArt = 'WP4' AND c.KursNr = '2'")),
                 1);
    }

    void largeRangeNeedsEveryTarget()
    {
        const QString file = siblingFile(QStringLiteral("PumarekNeu.rbd"));
        {
            auto s = sibling(file, Layout::Pumarek);
            siblingCourse(*s, QStringLiteral("K"), 1, QStringLiteral("1"), QStringLiteral("Kun"), 501);
            s->close();
        }
        f->ui.answerButton(QStringLiteral("Richtig"));
        f->ui.answer(file);
        Auswahl a;
        a.index = 3;
        a.wahlJahrgang = QStringLiteral("2016");
        a.grossBlock[1] = a.grossBlock[2] = true;
        a.grossZiel[1] = QStringLiteral("Klassenunterricht");
        ImportWP(a);
        QVERIFY(f->ui.messages().contains(QStringLiteral("Bitte alle Zuordnungen festlegen.")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Kurse")), 0);
    }

    // --- the window --------------------------------------------------------------------

    void targetMenus_data()
    {
        QTest::addColumn<int>("wP");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("others");
        QTest::newRow("five areas") << 0
                                    << QStringList{"Wahlpflichtbereich 1", "Wahlpflichtbereich 2", "Wahlpflichtbereich 3",
                                                   "Wahlpflichtbereich 4", "Wahlpflichtbereich 5", "Klassenunterricht"}
                                    << QStringList{"Wahlpflichtbereich 1", "Wahlpflichtbereich 2", "Wahlpflichtbereich 3",
                                                   "Wahlpflichtbereich 4"};
        QTest::newRow("one area") << 1 << QStringList{"Wahlpflichtbereich"} << QStringList{"Wahlpflichtbereich"};
    }
    void targetMenus()
    {
        QFETCH(int, wP);
        QFETCH(QStringList, first);
        QFETCH(QStringList, others);
        f->db->execute(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, WP_1, JgWP1_08, JgWP2_08) "
                                      "VALUES (1, '2016', ?, 'Frz, Spa', 'Inf')"),
                       {wP});
        Faechernamen::W_P = wP;
        WPLaden w;
        auto entries = [&](const QString &name, int index) {
            QStringList out;
            for (QAction *act : w.controls().ctl<QToolButton>(name, index)->menu()->actions())
                out << act->text();
            return out;
        };
        QCOMPARE(entries(QStringLiteral("Kursart1"), -1), first);
        QCOMPARE(entries(QStringLiteral("WPBereich"), 4), first);
        QCOMPARE(entries(QStringLiteral("Kursart6"), -1), others);
        QCOMPARE(w.controls().ctl<QLineEdit>(QStringLiteral("JgBezeichnung"))->text(), QStringLiteral("2016"));
        QCOMPARE(w.controls().ctl<QLineEdit>(QStringLiteral("JgBezeichnung2"))->text(), QStringLiteral("081"));
        QCOMPARE(Faechernamen::JhrgFaecherNam, QStringLiteral("JahrgFaecher08"));
        QVERIFY(!w.controls().ctl<QPlainTextEdit>(QStringLiteral("WP"), 1)->toPlainText().isEmpty());
        QCOMPARE(w.controls().ctl<QPlainTextEdit>(QStringLiteral("WP"), 2)->toPlainText().isEmpty(), wP == 1);
        // A chosen entry becomes the caption of that button alone.
        w.controls().ctl<QToolButton>(QStringLiteral("WPBereich"), 3)->menu()->actions().last()->trigger();
        const WPImport::Auswahl a = w.auswahl(3);
        QCOMPARE(a.grossZiel[3], first.last());
        QVERIFY(a.grossZiel[2].isEmpty() && a.kursart[1].isEmpty());
    }

    void controlsOfTheWindow()
    {
        WPLaden w;
        QCOMPARE(w.size(), QSize(837, 482));
        QCOMPARE(w.windowTitle(), QStringLiteral("Import der Wahlpflichtkurse"));
        for (int i : {0, 1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15})
            QVERIFY2(w.controls().ctl(QStringLiteral("St"), i), qPrintable(QString::number(i)));
        for (int i : {3, 8, 9})
            QVERIFY(!w.controls().ctl(QStringLiteral("St"), i));
        QVERIFY(!w.controls().ctl(QStringLiteral("WP"), 0));
        QCOMPARE(w.controls().ctl<QPushButton>(QStringLiteral("Blockung"), 3)->text(), QStringLiteral("gr. Wahlber."));
        QCOMPARE(w.controls().ctl<QCheckBox>(QStringLiteral("CheckBox3"))->text(), QStringLiteral(" Block 1"));
        QCOMPARE(w.controls().ctl(QStringLiteral("Pfeil"), 9)->geometry(), QRect(589, 415, 22, 16));
        const WPImport::Auswahl a = w.auswahl(1);
        QVERIFY(a.wahlJahrgang.isEmpty());
        for (int j = 1; j <= 6; ++j)
            QVERIFY(!a.grossBlock[j] && a.grossZiel[j].isEmpty() && a.kursart[j].isEmpty());
    }

    void helpText()
    {
        const QStringList lines = hilfetextTorvelin().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 13);
        QVERIFY(lines.first().isEmpty());
        QCOMPARE(lines.last(), QStringLiteral("."));
        QVERIFY(lines.at(10).endsWith(QLatin1Char(' ')));
    }
};

QTEST_MAIN(TestWPImport)
#include "tst_wpimport.moc"
