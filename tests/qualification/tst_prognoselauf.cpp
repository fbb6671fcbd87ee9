// The prognosis of a student on a fixture database, with the grade readers,
// exam look-ups and storage replaced by fakes that record their calls.

#include "SchoolFixture.h"
#include "ScriptedUserInteraction.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/Prognosen.h"
#include "grades/Zensuren.h"
#include "qualification/Prognoselauf.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTest>

using namespace Prognosen;

// clang-format off

namespace {

struct Fakes {
    QStringList noten;        // grade texts, rows 1 .. n
    bool kB = false;
    QString ziel;
    bool esa10 = false;
    bool msa10 = false;
    QStringList gefragt;      // services asked, in order
    int gespeichert = -1;     // code handed to the storage
    QString stufe;
    Meldungsmatrix meld = leereMeldungsmatrix();

    Prognosedienste dienste()
    {
        Prognosedienste d;
        d.leseNoten = [this](qint64, const QString &, Zensuren::Notenmatrix &m, bool &kb, bool &, bool &) {
            gefragt << QStringLiteral("noten");
            fuelle(m);
            kb = kB;
        };
        d.leseNotenZw = [this](qint64, const QString &, Zensuren::Notenmatrix &m, bool &kb) {
            gefragt << QStringLiteral("zw");
            fuelle(m);
            kb = kB;
        };
        d.msaGyAktiv = [this](qint64) { gefragt << QStringLiteral("msaGy"); return false; };
        d.abschlussZiel = [this](qint64) { gefragt << QStringLiteral("ziel"); return ziel; };
        d.pruefungESA10 = [this](qint64) { gefragt << QStringLiteral("esa10"); return esa10; };
        d.pruefungMSA10 = [this](qint64) { gefragt << QStringLiteral("msa10"); return msa10; };
        d.speichern = [this](qint64, int code, const QString &s, const Meldungsmatrix &m) {
            gespeichert = code;
            stufe = s;
            meld = m;
        };
        return d;
    }

    void fuelle(Zensuren::Notenmatrix &m) const
    {
        m.set(0, 0, QString::number(noten.size()));
        for (int i = 0; i < noten.size(); ++i) {
            m.set(i + 1, 1, Zensuren::Note_NoteNachCodiert(noten.at(i)));
            m.set(i + 1, 2, NoteESA(noten.at(i), Jahrgaenge_Klassen::StS));
            m.set(i + 1, 3, NoteMSA(noten.at(i), Jahrgaenge_Klassen::StS));
            m.set(i + 1, 4, noten.at(i));
        }
    }
};

const QStringList kSekII(9, QStringLiteral("E3"));
const QStringList kMsa(9, QStringLiteral("G2"));

} // namespace

class TstPrognoselauf : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void examColumns_data();
    void examColumns();
    void targetDifferentLeftAlone();
    void otherStagesWriteNoColumn();
    void listStopsAtAnError();
    void noStudentRow();
    void failedUpdateReportedOnce();
    void interimMarks();
    void firstForeignLanguage();

private:
    QString spalte(const char *name)
    {
        RecordSet rs = globalsModule::WaboDb->select(QStringLiteral("SELECT %1 FROM Schueler WHERE SchNummer = 7").arg(QLatin1String(name)));
        return rs.text(0);
    }
    SchoolFixture *m_fix = nullptr;
    QStringList m_fehler;
};

void TstPrognoselauf::init()
{
    m_fix = new SchoolFixture;
    QVERIFY(m_fix->ok());
    m_fix->schueler(7, QStringLiteral("Öztürk"), QStringLiteral("Ada"), QStringLiteral("10a"), QStringLiteral("2017"));
    Jahrgaenge_Klassen::StS = true;
    Jahrgaenge_Klassen::stufe = QStringLiteral("102");
    m_fehler.clear();
    setDbErrorReporter([this](const QString &m) { m_fehler << m; });
}

void TstPrognoselauf::cleanup()
{
    setDbErrorReporter({});
    delete m_fix;
    m_fix = nullptr;
}

void TstPrognoselauf::examColumns_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("esa10");
    QTest::addColumn<bool>("msa10");
    QTest::addColumn<QString>("fragen");
    QTest::addColumn<QString>("esaSpalte");
    QTest::addColumn<QString>("msaSpalte");

    QTest::newRow("ESA taken") << true << "ESA" << true << true << "ziel,esa10" << "eESA" << "";
    QTest::newRow("StS, ESA not taken") << true << "ESA" << false << true << "ziel,esa10" << "" << "";
    QTest::newRow("Gy, ESA not taken, MSA taken") << false << "ESA" << false << true << "ziel,esa10,msa10" << "" << "MSA";
    QTest::newRow("Gy, neither") << false << "ESA" << false << false << "ziel,esa10,msa10" << "" << "";
    QTest::newRow("MSA taken") << true << "MSA" << false << true << "ziel,msa10" << "" << "MSA";
    QTest::newRow("MSA not taken") << true << "msa" << false << false << "ziel,msa10" << "" << "";
    QTest::newRow("Gy, other target, MSA taken") << false << "MSAGy" << false << true << "ziel,msa10" << "" << "MSA";
    QTest::newRow("StS, empty target") << true << "" << true << true << "ziel" << "" << "";
}

void TstPrognoselauf::examColumns()
{
    QFETCH(bool, sts);
    QFETCH(QString, ziel);
    QFETCH(bool, esa10);
    QFETCH(bool, msa10);
    QFETCH(QString, fragen);
    QFETCH(QString, esaSpalte);
    QFETCH(QString, msaSpalte);
    Jahrgaenge_Klassen::StS = sts;
    Fakes f;
    f.noten = kMsa;
    f.ziel = ziel;
    f.esa10 = esa10;
    f.msa10 = msa10;
    PrognoseBer(7, QStringLiteral("102"), f.dienste());
    QCOMPARE(f.gefragt.mid(0, fragen.count(QLatin1Char(',')) + 1).join(QLatin1Char(',')), fragen);
    QCOMPARE(f.gefragt.at(fragen.count(QLatin1Char(',')) + 1), QStringLiteral("noten"));
    QCOMPARE(spalte("AbschlPr10ESA"), esaSpalte);
    QCOMPARE(spalte("AbschlPr10MSA"), msaSpalte);
    QVERIFY(f.gespeichert >= 0);
    QVERIFY(m_fehler.isEmpty());
}

void TstPrognoselauf::targetDifferentLeftAlone()
{
    globalsModule::WaboDb->execute(QStringLiteral("UPDATE Schueler SET Status = '2' WHERE SchNummer = 7"));
    Fakes f;
    f.noten = kSekII;
    f.ziel = QStringLiteral("ESA");
    f.esa10 = true;
    PrognoseBer(7, QStringLiteral("102"), f.dienste());
    QVERIFY(f.gefragt.isEmpty());
    QCOMPARE(f.gespeichert, -1);
    QCOMPARE(spalte("AbschlPr10ESA"), QString());
}

void TstPrognoselauf::otherStagesWriteNoColumn()
{
    Jahrgaenge_Klassen::stufe = QStringLiteral("101");
    Fakes f;
    f.noten = kSekII;
    f.ziel = QStringLiteral("ESA");
    f.esa10 = true;
    f.msa10 = true;
    PrognoseBer(7, QStringLiteral("101"), f.dienste());
    QCOMPARE(f.gefragt, (QStringList{"noten", "msaGy"}));
    QCOMPARE(f.gespeichert, 3); // the target lowers nothing outside "102"
    QCOMPARE(f.stufe, QStringLiteral("101"));
    QCOMPARE(spalte("AbschlPr10ESA"), QString());
    QCOMPARE(spalte("AbschlPr10MSA"), QString());
}

void TstPrognoselauf::listStopsAtAnError()
{
    m_fix->schueler(9, QStringLiteral("O'Brien"), QStringLiteral("Liam"), QStringLiteral("10a"), QStringLiteral("2017"));
    Jahrgaenge_Klassen::stufe = QStringLiteral("101");
    Fakes f;
    f.noten = kSekII;
    QList<qint64> gespeichert;
    Prognosedienste d = f.dienste();
    d.speichern = [&](qint64 nr, int, const QString &, const Meldungsmatrix &) {
        if (nr == 9)
            throw QueryError(QStringLiteral("Datenbankfehler: gesperrt"));
        gespeichert << nr;
    };
    QVERIFY_THROWS_EXCEPTION(QueryError, PrognoseBer(QList<qint64>{7, 9, 8}, QStringLiteral("101"), d));
    QCOMPARE(gespeichert, QList<qint64>{7});
}

void TstPrognoselauf::noStudentRow()
{
    Fakes f;
    f.noten = kSekII;
    f.ziel = QStringLiteral("ESA");
    f.esa10 = true;
    PrognoseBer(8, QStringLiteral("102"), f.dienste());
    // No exam columns; the MSA check asks for the exam, the target is
    // asked after the prognosis.
    QCOMPARE(f.gefragt, (QStringList{"noten", "msaGy", "msa10", "ziel"}));
    QCOMPARE(f.gespeichert, 1);
    QCOMPARE(meldungszeilen(f.meld, 1), QStringList{"eESA, da ESA-Abschlussprüfung\n"});
}

void TstPrognoselauf::failedUpdateReportedOnce()
{
    globalsModule::WaboDb->execute(QStringLiteral(
        "CREATE TRIGGER gesperrt BEFORE UPDATE ON Schueler BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    Fakes f;
    f.noten = kSekII;
    f.ziel = QStringLiteral("MSA");
    f.msa10 = true;
    PrognoseBer(7, QStringLiteral("102"), f.dienste());
    QCOMPARE(m_fehler.size(), 1);
    QVERIFY(m_fehler.first().startsWith(QStringLiteral("Datenbankfehler: ")));
    QCOMPARE(spalte("AbschlPr10MSA"), QString());
    QCOMPARE(f.gespeichert, 3); // still computed and stored
    QCOMPARE(globalsModule::WaboDb->inTransaction(), false);
}

void TstPrognoselauf::interimMarks()
{
    Jahrgaenge_Klassen::stufe = QStringLiteral("092");
    Fakes f;
    f.noten = kMsa;
    Meldungsmatrix meld = leereMeldungsmatrix();
    QCOMPARE(BerechnePrognose(7, QStringLiteral("12.03.2026"), meld, false, f.dienste()), 2);
    QCOMPARE(f.gefragt.first(), QStringLiteral("zw"));
    f.kB = true;
    QCOMPARE(BerechnePrognose(7, QStringLiteral("12.03.2026"), meld, false, f.dienste()), 0);
    QCOMPARE(meldungszeilen(meld, 1), QStringList{"Kein Abschluss bei 'kB'"});
    QCOMPARE(meldungsanzahl(meld, 2), 0);
}

void TstPrognoselauf::firstForeignLanguage()
{
    QCOMPARE(ersteFremdsprache(7), QString());
    globalsModule::WaboDb->insertRecord(QStringLiteral("Fremdsprachen"), {"SchNummer", "Sprache1", "Sprache2"},
                                        {7, QStringLiteral("Französisch"), QStringLiteral("Englisch")});
    QCOMPARE(ersteFremdsprache(7), QStringLiteral("Französisch"));
    // A failed read is an error, never "no first language".
    globalsModule::WaboDb->execute(QStringLiteral("DROP TABLE Fremdsprachen"));
    QVERIFY_THROWS_EXCEPTION(QueryError, ersteFremdsprache(7));
}

QTEST_MAIN(TstPrognoselauf)
#include "tst_prognoselauf.moc"
