// The leaving-qualification rules on grade matrices built in the test: the
// builders, the four checks and the whole prognosis, without a database.

#include "grades/Prognosen.h"
#include "grades/Zensuren.h"
#include "qualification/Abschlussregeln.h"

#include <QTest>

using namespace Prognosen;
using Zensuren::Notenmatrix;

// clang-format off

namespace {

// "G4*9,G5,nb" -> G4 nine times, G5, nb. Rows 1 .. 3 are German, Mathematics
// and English, the others "Fach4", "Fach5", ... with codes "F4", "F5", ...
QStringList noten(const QString &kurz)
{
    QStringList out;
    for (const QString &teil : kurz.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int stern = teil.lastIndexOf(QLatin1Char('*'));
        if (stern > 0) {
            for (int i = 0; i < teil.mid(stern + 1).toInt(); ++i)
                out << teil.left(stern);
        } else {
            out << teil;
        }
    }
    return out;
}

struct Matrixart {
    bool sts = true;
    bool msaGy = false; // Gymnasium with MSA exam: rows 1 .. 3 carry the exam grade as category
    QStringList codes;  // subject codes from row 1 on (default Deu, Mat, Eng, F4, ...)
    QStringList namen;  // subject names from row 1 on (default Deutsch, Mathematik, Englisch, Fach4, ...)
};

Matrixart art(bool sts)
{
    Matrixart a;
    a.sts = sts;
    return a;
}

Notenmatrix matrix(const QStringList &liste, const Matrixart &art = Matrixart())
{
    Notenmatrix m = Notenmatrix(27, 8);
    m.set(0, 0, QString::number(liste.size()));
    static const QStringList kern{QStringLiteral("Deutsch"), QStringLiteral("Mathematik"), QStringLiteral("Englisch")};
    static const QStringList kernCodes{QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Eng")};
    for (int i = 0; i < liste.size(); ++i) {
        const int j = i + 1;
        const QString note = liste.at(i);
        m.set(j, 0, i < art.namen.size() ? art.namen.at(i) : i < 3 ? kern.at(i) : QStringLiteral("Fach%1").arg(j));
        m.set(j, 1, Zensuren::Note_NoteNachCodiert(note));
        if (art.msaGy && j <= 3) {
            m.set(j, 2, note);
            m.set(j, 3, note);
        } else {
            m.set(j, 2, NoteESA(note, art.sts));
            m.set(j, 3, NoteMSA(note, art.sts));
        }
        m.set(j, 4, note);
        m.set(j, 6, i < art.codes.size() ? art.codes.at(i) : i < 3 ? kernCodes.at(i) : QStringLiteral("F%1").arg(j));
    }
    return m;
}

Regelkontext ktx(bool sts, const QString &stufe = QStringLiteral("092"))
{
    Regelkontext k;
    k.sts = sts;
    k.stufe = stufe;
    return k;
}

} // namespace

class TstAbschlussregeln : public QObject {
    Q_OBJECT

private slots:
    void matrices();
    void esaBuilder();
    void msaBuilder();
    void sekII2Builder_data();
    void sekII2Builder();
    void sekIIGyBuilder();
    void msaGyoPrBuilder_data();
    void msaGyoPrBuilder();

    void esa_data();
    void esa();
    void msa_data();
    void msa();
    void msaExamAskedOnce();
    void msaCompensationConsumesCounts();
    void sekII_data();
    void sekII();
    void sekIIGy_data();
    void sekIIGy();
    void sekIIGyKeepsOlderLine();

    void prognose_data();
    void prognose();
    void refusals_data();
    void refusals();
    void gymnasiumSecondRunWritesRowThree();
    void targetAtLastStage_data();
    void targetAtLastStage();
    void outsideTheMatrix();
};

void TstAbschlussregeln::matrices()
{
    Meldungsmatrix meld = leereMeldungsmatrix();
    QCOMPARE(meld.rows(), 5);
    QCOMPARE(meld.columns(), 31);
    meld.set(2, 1, QStringLiteral("alt"));
    QCOMPARE(meldungszeilen(meld, 2), QStringList()); // empty count: no lines
    meld.set(2, 0, QStringLiteral("1"));
    QCOMPARE(meldungszeilen(meld, 2), QStringList{QStringLiteral("alt")});

    Bedingmatrix bed;
    QCOMPARE(bed.rows(), 28);
    QCOMPARE(bed.columns(), 13);
    QCOMPARE(zahl(QStringLiteral("12.9")), qint64(12));
    QCOMPARE(zahl(QStringLiteral("-11")), qint64(-11));
    QCOMPARE(zahl(QStringLiteral("x3")), qint64(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, bed.at(28, 0));
}

void TstAbschlussregeln::esaBuilder()
{
    Bedingmatrix bed;
    bed.set(5, 9, 77); // another builder's cell beyond column 8
    BedingMatrixESA(bed, matrix({}));
    QCOMPARE(bed.at(0, 0), qint64(0));

    Notenmatrix m = matrix(noten(QStringLiteral("E2,G5,G4,nb,G6")));
    BedingMatrixESA(bed, m);
    const Bedingmatrix erste = bed;
    BedingMatrixESA(bed, m); // a second build clears the counts of the first
    for (int r = 0; r <= 22; ++r)
        for (int c = 0; c <= 8; ++c)
            QCOMPARE(bed.at(r, c), erste.at(r, c));
    QCOMPARE(bed.at(0, 0), qint64(5));
    QCOMPARE(bed.at(0, 1), qint64(1));
    QCOMPARE(bed.at(0, 5), qint64(1));
    QCOMPARE(bed.at(0, 6), qint64(1));
    QCOMPARE(bed.at(1, 0), qint64(-11));
    QCOMPARE(bed.at(2, 0), qint64(102));
    QCOMPARE(bed.at(4, 1), qint64(0)); // nb: no category
    QCOMPARE(bed.at(5, 9), qint64(77));
}

void TstAbschlussregeln::msaBuilder()
{
    Notenmatrix m = matrix(noten(QStringLiteral("G3,G3,G5,G2,E1,G1,G2")));
    m.set(5, 0, QStringLiteral("praxisor. Prüfung"));
    Bedingmatrix bed;
    BedingMatrixESA(bed, m); // built on the ESA matrix: same result as on a fresh one
    BedingMatrixMSA(bed, m);
    QCOMPARE(bed.at(0, 0), qint64(6));
    QCOMPARE(bed.at(0, 5), qint64(2));
    QCOMPARE(bed.at(0, 6), qint64(1));
    QCOMPARE(bed.at(0, 1), qint64(0)); // the E1 is the practice row
    for (int c = 0; c <= 8; ++c)
        QCOMPARE(bed.at(5, c), qint64(0));
    QCOMPARE(bed.at(7, 1), qint64(4));
    QCOMPARE(bed.at(7, 0), qint64(111));
}

void TstAbschlussregeln::sekII2Builder_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("spalte");   // 0: none
    QTest::addColumn<bool>("niveau");  // (k, 11) = k
    QTest::addColumn<bool>("gezaehlt");

    QTest::newRow("G2+") << "G2+" << 6 << true << true;
    QTest::newRow("G2-") << "G2-" << 6 << true << true;
    QTest::newRow("G6") << "G6" << 2 << true << true;
    QTest::newRow("G1") << "G1" << 7 << true << true;
    QTest::newRow("E4") << "E4" << 7 << true << true;
    QTest::newRow("E1") << "E1" << 10 << true << true;
    QTest::newRow("E5") << "E5" << 0 << true << true;
    QTest::newRow("plain 3") << "3" << 0 << false << true;
    QTest::newRow("kB") << "kB" << 0 << false << true;
    QTest::newRow("empty") << "" << 0 << false << false;
}

void TstAbschlussregeln::sekII2Builder()
{
    QFETCH(QString, note);
    QFETCH(int, spalte);
    QFETCH(bool, niveau);
    QFETCH(bool, gezaehlt);
    Notenmatrix m = matrix({QStringLiteral("E3"), QStringLiteral("E3"), QStringLiteral("E3"), note,
                            QStringLiteral("G6")});
    m.set(5, 0, QStringLiteral("praxisor. Prüfung")); // skipped whatever its grade
    m.set(6, 4, QStringLiteral("G2"));                 // beyond N: not read
    Bedingmatrix bed;
    bed.set(4, 12, 5);
    bed.set(3, 3, 9);
    BedingMatrixSEKII2(bed, m);
    QCOMPARE(bed.at(0, 0), qint64(gezaehlt ? 4 : 3));
    QCOMPARE(bed.at(0, 8), qint64(3));
    for (int c = 2; c <= 10; ++c) {
        QCOMPARE(bed.at(4, c), qint64(c == spalte ? 1 : 0));
        QCOMPARE(bed.at(0, c) - (c == 8 ? 3 : 0), qint64(c == spalte ? 1 : 0));
    }
    QCOMPARE(bed.at(4, 11), qint64(niveau ? 4 : 0));
    QCOMPARE(bed.at(3, 3), qint64(0));
    QCOMPARE(bed.at(5, 2), qint64(0));
    QCOMPARE(bed.at(6, 6), qint64(0));
    QCOMPARE(bed.at(4, 12), qint64(5));
}

void TstAbschlussregeln::sekIIGyBuilder()
{
    Notenmatrix m = matrix({QStringLiteral("5-"), QStringLiteral("2+"), QStringLiteral("6"), QStringLiteral("kB"),
                            QStringLiteral("*3"), QStringLiteral("8"), QString()});
    Bedingmatrix bed;
    bed.set(1, 12, 4);
    BedingMatrixSEKIIGy(bed, m);
    QCOMPARE(bed.at(0, 0), qint64(7));
    QCOMPARE(bed.at(1, 5), qint64(1));
    QCOMPARE(bed.at(2, 2), qint64(1));
    QCOMPARE(bed.at(3, 6), qint64(1));
    QCOMPARE(bed.at(0, 5) + bed.at(0, 2) + bed.at(0, 6), qint64(3));
    for (int j = 4; j <= 6; ++j) {
        QCOMPARE(bed.at(j, 11), qint64(j)); // no digit 1 .. 6, yet marked
        for (int d = 1; d <= 6; ++d)
            QCOMPARE(bed.at(j, d), qint64(0));
    }
    QCOMPARE(bed.at(7, 11), qint64(0)); // empty grade: row stays 0
    QCOMPARE(bed.at(1, 12), qint64(4));
}

void TstAbschlussregeln::msaGyoPrBuilder_data()
{
    QTest::addColumn<QString>("erste");       // first foreign language
    QTest::addColumn<bool>("englischSprache"); // "Eng" marked as foreign language
    QTest::addColumn<QString>("englisch");    // grade in row 3
    QTest::addColumn<QString>("franz");       // grade in row 4 (French)
    QTest::addColumn<bool>("englischGezaehlt");
    QTest::addColumn<bool>("franzGezaehlt");

    QTest::newRow("no first language: every 5 left out") << "" << true << "5" << "6" << false << false;
    QTest::newRow("Eng marked, first French: English 5 left out") << "Französisch" << true << "5" << "5" << false << true;
    QTest::newRow("Eng not marked: always counts") << "Französisch" << false << "5" << "4" << true << true;
    QTest::newRow("first language with 6 counts") << "französisch" << true << "3" << "6" << true << true;
    QTest::newRow("second language with 4 counts") << "Englisch" << true << "3" << "4" << true << true;
    QTest::newRow("second language 5- left out") << "Englisch" << true << "3" << "5-" << true << false;
}

void TstAbschlussregeln::msaGyoPrBuilder()
{
    QFETCH(QString, erste);
    QFETCH(bool, englischSprache);
    QFETCH(QString, englisch);
    QFETCH(QString, franz);
    QFETCH(bool, englischGezaehlt);
    QFETCH(bool, franzGezaehlt);
    Matrixart art;
    art.sts = false;
    art.codes = {QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Eng"), QStringLiteral("Frz"),
                 QStringLiteral("Mus")};
    Notenmatrix m = matrix({QStringLiteral("3"), QStringLiteral("3"), englisch, franz, QStringLiteral("5-")}, art);
    int gefragt = 0;
    const auto ersteFs = [&] { ++gefragt; return erste; };
    const auto sprache = [&](const QString &code) {
        if (code == QLatin1String("Frz"))
            return QStringLiteral("Französisch");
        if (code == QLatin1String("Eng") && englischSprache)
            return QStringLiteral("Englisch");
        return QString();
    };
    Bedingmatrix bed;
    BedingMatrixMSAGyoPr(bed, m, ersteFs, sprache);
    QVERIFY(gefragt <= 1);
    const auto pruefe = [&](int j, const QString &note, bool gezaehlt) {
        const int d = note.left(1).toInt();
        QCOMPARE(bed.at(j, d), qint64(gezaehlt ? 1 : 0));
        QCOMPARE(bed.at(j, 11), qint64(gezaehlt ? j : 0));
        QCOMPARE(m.at(j, 4), gezaehlt ? note : QString());
    };
    pruefe(3, englisch, englischGezaehlt);
    pruefe(4, franz, franzGezaehlt);
    QCOMPARE(bed.at(5, 5), qint64(1)); // no foreign language: 5- counts
    qint64 summe = 0;
    for (int d = 1; d <= 6; ++d)
        summe += bed.at(0, d);
    QCOMPARE(summe, qint64(3 + (englischGezaehlt ? 1 : 0) + (franzGezaehlt ? 1 : 0)));
}

// ---- ESA -------------------------------------------------------------------

void TstAbschlussregeln::esa_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("kB");
    QTest::addColumn<QString>("noten");
    QTest::addColumn<bool>("ergebnis");
    QTest::addColumn<QStringList>("zeilen");

    const QString kein = QStringLiteral("Kein Abschluss möglich.");
    const QString esa = QStringLiteral("Erster allgemeinbildender Schulabschluss.");
    const QString keine = QStringLiteral("Hinweis: Es darf sich keine Note verschlechtern.");
    QTest::newRow("six in German and Mathematics") << true << "092" << false << "G6,G6,G4,G4*7" << false << QStringList{"Kein Abschluss möglich: G6 in Deutsch"};
    QTest::newRow("Gymnasium: six in English") << false << "092" << false << "3,3,6,3*7" << false << QStringList{"Kein Abschluss möglich: 6 in Englisch"};
    QTest::newRow("five in German and Mathematics") << true << "092" << false << "G5,G5,G2,G2*7" << false << QStringList{"Kein Abschluss möglich: G5 in Deutsch und Mathematik"};
    QTest::newRow("five in German and English: the average decides") << true << "092" << false << "G5,G4,G5,G4*7" << false << QStringList{kein, "Hinweis: Es fehlt ein Ausgleich für 2x G5"};
    QTest::newRow("two sixes outside the core") << true << "092" << false << "G4*3,G6,G6,G4*5" << false << QStringList{"Kein Abschluss möglich: 2 x G6"};
    QTest::newRow("one six and two fives") << true << "092" << false << "G5,G4,G4,G6,G5,G4*5" << false << QStringList{"Kein Abschluss möglich: 3 x G5 oder schlechter."};
    QTest::newRow("all 4: no grade may worsen") << true << "092" << false << "G4*10" << true << QStringList{esa, keine};
    QTest::newRow("one better: at most one may worsen") << true << "092" << false << "G4*9,G3" << true << QStringList{esa, "Hinweis: Es darf sich höchstens eine Note verschlechtern."};
    QTest::newRow("margin of three: verdict alone") << true << "092" << false << "G4*8,G3*2" << true << QStringList{esa};
    QTest::newRow("class 10, with compensation") << true << "101" << false << "G4*8,G5,G3" << true << QStringList{"Erweiterter Erster allgemeinbildender Schulabschluss mit Ausgleich.", keine};
    QTest::newRow("class 10, plain") << true << "102" << false << "G3*10" << true << QStringList{"Erweiterter Erster allgemeinbildender Schulabschluss."};
    QTest::newRow("one five missing") << true << "092" << false << "G4*9,G5" << false << QStringList{kein, "Hinweis: Es fehlt ein Ausgleich für 1x G5"};
    QTest::newRow("two fives missing") << true << "092" << false << "G4*8,G5*2" << false << QStringList{kein, "Hinweis: Es fehlt ein Ausgleich für 2x G5"};
    QTest::newRow("a single six is named as fives") << true << "092" << false << "G4*9,G6" << false << QStringList{kein, "Hinweis: Es fehlt ein Ausgleich für 2x G5"};
    QTest::newRow("kB flag") << true << "092" << true << "G1*10" << false << QStringList{"Kein Abschluss möglich: 'kB' schließt jeden Abschluss aus."};
    // A subject without a countable grade is left out of the average.
    QTest::newRow("nb does not lower the average") << true << "092" << false << "G4*9,G5,nb" << false << QStringList{kein, "Hinweis: Es fehlt ein Ausgleich für 1x G5"};
    QTest::newRow("plain grade without level does not count") << true << "092" << false << "G4*9,G5,3" << false << QStringList{kein, "Hinweis: Es fehlt ein Ausgleich für 1x G5"};
    QTest::newRow("empty German row does not count") << true << "092" << false << ",G4*8,G5" << false << QStringList{kein, "Hinweis: Es fehlt ein Ausgleich für 1x G5"};
    QTest::newRow("nb that changes nothing") << true << "092" << false << "G3*9,nb" << true << QStringList{esa};
}

void TstAbschlussregeln::esa()
{
    QFETCH(bool, sts);
    QFETCH(QString, stufe);
    QFETCH(bool, kB);
    QFETCH(QString, noten);
    QFETCH(bool, ergebnis);
    QFETCH(QStringList, zeilen);
    QStringList liste = ::noten(noten);
    if (noten.startsWith(QLatin1Char(',')))
        liste.prepend(QString());
    Notenmatrix m = matrix(liste, art(sts));
    Bedingmatrix bed;
    Meldungsmatrix meld = leereMeldungsmatrix();
    meld.set(1, 3, QStringLiteral("bleibt"));
    BedingMatrixESA(bed, m);
    QCOMPARE(PruefeESA(bed, meld, kB, ktx(sts, stufe), zaehlbareZeilen(m)), ergebnis);
    QCOMPARE(meldungszeilen(meld, 1), zeilen);
    QCOMPARE(meld.at(1, 3), QStringLiteral("bleibt"));
}

// ---- MSA -------------------------------------------------------------------

void TstAbschlussregeln::msa_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<bool>("pruefung"); // Gymnasium: MSA exam flag
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("teilnahme");
    QTest::addColumn<QString>("noten");
    QTest::addColumn<bool>("ergebnis");
    QTest::addColumn<QStringList>("zeilen");

    const QString kein = QStringLiteral("Kein Mittlerer Schulabschluss möglich: ... ");
    const QString erlaubt = QStringLiteral(" in Deutsch, Mathematik, Englisch erlaubt)");
    // exclusions
    QTest::newRow("six in German") << true << false << "101" << false << "G4-,G2,E3,G2*5" << false << QStringList{kein + "G4- in Deutsch; (es ist keine G4-" + erlaubt};
    QTest::newRow("grade without tendency keeps its blank") << true << false << "101" << false << "G5,G2,E3,G2*5" << false << QStringList{kein + "G5  in Deutsch; (es ist keine G5 " + erlaubt};
    QTest::newRow("German's grade shown for two") << true << false << "101" << false << "G5+,G4,G2,G2*5" << false << QStringList{kein + "G5+ in Deutsch und Mathematik; (es ist keine G5+" + erlaubt};
    QTest::newRow("three fives in the core") << true << false << "101" << false << "G3,G3,G3,G2*5" << false << QStringList{kein + "3x G3 in Deutsch, Mathematik, Englisch; (ist höchstens 1x in diesen Fächern zulässig)", "... und 3 x G3 oder schlechter; (kann höchstens 2x ausgeglichen werden)."};
    QTest::newRow("six and a pair of fives") << true << false << "101" << false << "G4-,G3,G3,G2*5" << false << QStringList{kein + "G4- in Deutsch; (es ist keine G4-" + erlaubt, "... und 2x G3 in Mathematik und Englisch; (ist höchstens 1x in Deutsch, Mathematik, Englisch zulässig)"};
    QTest::newRow("pair of fives alone") << true << false << "101" << false << "G2,G3,G3,G2*5" << false << QStringList{kein + "2x G3 in Mathematik und Englisch; (höchstens 1x in Deutsch, Mathematik, Englisch zulässig)"};
    QTest::newRow("two core sixes, no pair line") << true << false << "101" << false << "G4,G4,G2,G2*5" << false << QStringList{kein + "G4  in Deutsch und Mathematik; (es ist keine G4 " + erlaubt};
    QTest::newRow("two sixes outside") << true << false << "101" << false << "G2*3,G4,G5,G2*2" << false << QStringList{kein + "2 x G4 oder schlechter; (kann höchstens einmal ausgeglichen werden)."};
    QTest::newRow("three sixes outside") << true << false << "101" << false << "G2*3,G4,G5,G6,G2" << false << QStringList{kein + "2 x G4 oder schlechter; (kann höchstens einmal ausgeglichen werden)."};
    QTest::newRow("one six and a five") << true << false << "101" << false << "G2*3,G5,G3,G2*2" << false << QStringList{kein + "G4 und 1 x G3; (kann nur einmal ausgeglichen werden)"};
    QTest::newRow("six in the core and one outside") << true << false << "101" << false << "G5,G2,G2,G5,G2*3" << false << QStringList{kein + "G5  in Deutsch; (es ist keine G5 " + erlaubt};
    QTest::newRow("Gymnasium exam: five in German, six outside") << false << true << "101" << false << "5,3,3,6,3*3" << false << QStringList{kein + "mehr als 1 x 6; (nur eine 6 kann ausgeglichen werden)."};
    QTest::newRow("Gymnasium exam: pair of fives, six outside") << false << true << "101" << false << "5,5,3,6,3*3" << false << QStringList{kein + "2x 5 in Deutsch und Mathematik; (höchstens 1x in Deutsch, Mathematik, Englisch zulässig)", "... und 6 und 2 x 5; (kann nur einmal ausgeglichen werden)"};
    QTest::newRow("Gymnasium: two sixes outside") << false << false << "101" << false << "3,3,3,6,6,3*2" << false << QStringList{kein + "2 x 6; (kann höchstens einmal ausgeglichen werden)."};
    // result and compensation
    QTest::newRow("nothing to compensate") << true << false << "101" << false << "G2*7" << true << QStringList{"Mittlerer Schulabschluss."};
    QTest::newRow("102 without exam: extended ESA") << true << false << "102" << false << "G2*7" << true << QStringList{"Erweiterter Erster Schulabschluss."};
    QTest::newRow("102 with exam") << true << false << "102" << true << "G2*7" << true << QStringList{"Mittlerer Schulabschluss."};
    QTest::newRow("six compensated by a 1") << true << false << "101" << false << "G2*3,G4,E1,G1*2" << true << QStringList{"Mittlerer Schulabschluss mit Ausgleich für 1x G4 oder schlechter."};
    QTest::newRow("six compensated, 102 without exam") << true << false << "102" << false << "G2*3,G4,E1,G1*2" << true << QStringList{"Erweiterter Erster Schulabschluss mit Ausgleich für 1x G4 oder schlechter."};
    QTest::newRow("six, one 2 and 3s: missing") << true << false << "101" << false << "G2*3,G4,E3,G1*2" << false << QStringList{kein + "Ausgleich für G4 oder schlechter fehlt."};
    QTest::newRow("six compensated by two 2s") << true << false << "101" << false << "G2*3,G4,E3,E3,G1" << true << QStringList{"Mittlerer Schulabschluss mit Ausgleich für 1x G4 oder schlechter."};
    QTest::newRow("two fives, one good, one 3") << true << false << "101" << false << "G2*3,G3,G3,E1,G1" << false << QStringList{kein + "Ausgleich für 1x G3 oder schlechter fehlt."};
    QTest::newRow("two fives, one good, two 3s") << true << false << "101" << false << "G2*3,G3,G3,E1,G1*2" << true << QStringList{"Mittlerer Schulabschluss mit Ausgleich für 2x G3 oder schlechter."};
    QTest::newRow("two fives, three 3s") << true << false << "101" << false << "G2*3,G3,G3,G1*3" << false << QStringList{kein + "Ausgleich für 2x G3 oder schlechter fehlt."};
    QTest::newRow("two fives, four 3s") << true << false << "101" << false << "G2*3,G3,G3,G1*4" << true << QStringList{"Mittlerer Schulabschluss mit Ausgleich für 2x G3 oder schlechter."};
    QTest::newRow("one five and a 2") << true << false << "101" << false << "G2*3,G3,E3,G2*2" << true << QStringList{"Mittlerer Schulabschluss mit Ausgleich für 1x G3 oder schlechter."};
    // A subject without a countable grade compensates nothing.
    QTest::newRow("Gymnasium exam: nb compensates no six") << false << true << "101" << false << "4,4,4,6,5,nb" << false << QStringList{kein + "Ausgleich für 6 fehlt."};
    QTest::newRow("Gymnasium exam: a 4 compensates the six") << false << true << "101" << false << "4,4,4,6,4,nb" << true << QStringList{"Mittlerer Schulabschluss mit Ausgleich für 1x 6."};
}

void TstAbschlussregeln::msa()
{
    QFETCH(bool, sts);
    QFETCH(bool, pruefung);
    QFETCH(QString, stufe);
    QFETCH(bool, teilnahme);
    QFETCH(QString, noten);
    QFETCH(bool, ergebnis);
    QFETCH(QStringList, zeilen);
    Matrixart art;
    art.sts = sts;
    art.msaGy = !sts && pruefung;
    Notenmatrix m = matrix(::noten(noten), art);
    Bedingmatrix bed;
    if (sts)
        BedingMatrixMSA(bed, m);
    else
        BedingMatrixESA(bed, m); // a Gymnasium checks the MSA on the ESA matrix
    Meldungsmatrix meld = leereMeldungsmatrix();
    int gefragt = 0;
    const bool r = PruefeMSA(bed, meld, pruefung, ktx(sts, stufe), [&] { ++gefragt; return teilnahme; },
                             zaehlbareZeilen(m));
    QCOMPARE(r, ergebnis);
    QCOMPARE(meldungszeilen(meld, 2), zeilen);
    QCOMPARE(gefragt, stufe == QLatin1String("102") && ergebnis ? 1 : 0);
}

void TstAbschlussregeln::msaExamAskedOnce()
{
    // Exclusion and missing compensation never ask; the question comes only
    // with a result text at "102".
    Notenmatrix m = matrix(noten(QStringLiteral("G2*3,G4,E3,G1*2")));
    Bedingmatrix bed;
    BedingMatrixMSA(bed, m);
    Meldungsmatrix meld = leereMeldungsmatrix();
    int gefragt = 0;
    QVERIFY(!PruefeMSA(bed, meld, false, ktx(true, QStringLiteral("102")), [&] { ++gefragt; return true; }));
    QCOMPARE(gefragt, 0);
    // An error of the look-up reaches the caller; the count is not written.
    m = matrix(noten(QStringLiteral("G2*7")));
    BedingMatrixMSA(bed, m);
    meld = leereMeldungsmatrix();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             PruefeMSA(bed, meld, false, ktx(true, QStringLiteral("102")),
                                       []() -> bool { throw std::runtime_error("Datenbankfehler"); }));
    QCOMPARE(meld.at(2, 0), QString());
}

void TstAbschlussregeln::msaCompensationConsumesCounts()
{
    Notenmatrix m = matrix(noten(QStringLiteral("G2*3,G4,E1,E1,G1")));
    Bedingmatrix bed;
    BedingMatrixMSA(bed, m);
    Meldungsmatrix meld = leereMeldungsmatrix();
    QVERIFY(PruefeMSA(bed, meld, false, ktx(true, QStringLiteral("101")), {}));
    QCOMPARE(bed.at(0, 1), qint64(1));
    QCOMPARE(bed.at(0, 6), qint64(0));
    QCOMPARE(bed.at(0, 3), qint64(1));
    QCOMPARE(meld.at(2, 0), QStringLiteral("1"));
}

// ---- SEK II ----------------------------------------------------------------

void TstAbschlussregeln::sekII_data()
{
    QTest::addColumn<QString>("noten");
    QTest::addColumn<int>("befund");
    QTest::addColumn<bool>("ergebnis");

    QTest::newRow("nothing G2 or worse") << "E4,G1,E3,G1*4" << 5 << true;
    QTest::newRow("G2 in German and Mathematics") << "G2,G2,E1,E1*4" << 1 << false;
    QTest::newRow("G2 in German, G3 in English") << "G2,E3,G3,E1*4" << 1 << false;
    QTest::newRow("G3 in English") << "E3,E3,G3,E1*4" << 2 << false;
    QTest::newRow("G2 in German, one E2") << "G2,G1,G1,E2,G1*3" << 8 << true;
    QTest::newRow("G2 in German, nothing to compensate") << "G2,G1,G1,G1*4" << 9 << false;
    QTest::newRow("three G2 outside") << "G1*3,G2*3,E1" << 3 << false;
    QTest::newRow("G3 and G4 outside") << "G1*3,G3,G4,E1*2" << 4 << false;
    QTest::newRow("G2 and G5 outside") << "G1*3,G2,G5,E1*2" << 4 << false;
    QTest::newRow("G3 and G3 outside") << "G1*3,G3,G3,E1*2" << 4 << false;
    QTest::newRow("two G2, three E3") << "G1*3,G2,G2,E3*3" << 7 << false;
    QTest::newRow("two G2, four E3") << "G1*3,G2,G2,E3*4" << 6 << true;
    QTest::newRow("two G2, one E2 and two E3") << "G1*3,G2,G2,E2,E3*2" << 6 << true;
    QTest::newRow("two G2, one E1 and one E3") << "G1*3,G2,G2,E1,E3" << 7 << false;
    QTest::newRow("one G2, two E3") << "G1*3,G2,E3*2" << 8 << true;
    QTest::newRow("one G2, one E3") << "G1*3,G2,E3" << 9 << false;
    QTest::newRow("G5 and one E1") << "G1*3,G5,E1" << 10 << true;
    QTest::newRow("G5 and two E2: two blanks") << "G1*3,G5,E2*2" << 11 << true;
    QTest::newRow("G5, one E2 and E3s") << "G1*3,G5,E2,E3*5" << 12 << false;
    QTest::newRow("no Mathematics: third row judged as core") << "G1,E3,G3,G1*4" << 2 << false;
    QTest::newRow("no German: empty row 1") << ",G1,E3,G2,E1" << 8 << true;
}

void TstAbschlussregeln::sekII()
{
    QFETCH(QString, noten);
    QFETCH(int, befund);
    QFETCH(bool, ergebnis);
    static const QStringList befunde{
        QString(),
        QStringLiteral("Zugangsberechtigung für die SEK II nicht erreicht: 2x G2 oder schlechter in Deutsch, Mathematik, Englisch"),
        QStringLiteral("Zugangsberechtigung für die SEK II nicht erreicht: 1x G3 oder schlechter in Deutsch, Mathematik, Englisch"),
        QStringLiteral("Zugangsberechtigung für die SEK II nicht erreicht: Mehr als 2x G2 oder schlechter"),
        QStringLiteral("Zugangsberechtigung für die SEK II nicht erreicht: 1x G2 oder schlechter und 1x G3 oder schlechter in zwei Fächern"),
        QStringLiteral("SEK II"),
        QStringLiteral("SEK II erreicht: Ausgleich für 2x G2 vorhanden."),
        QStringLiteral("Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 2x G2"),
        QStringLiteral("SEK II erreicht: Ausgleich für 1x G2 vorhanden."),
        QStringLiteral("Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 1x G2"),
        QStringLiteral("SEK II erreicht: Ausgleich für 1x G3 oder schlechter vorhanden."),
        QStringLiteral("SEK II  erreicht: Ausgleich für 1x G3 oder schlechter vorhanden."),
        QStringLiteral("Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 1x G3 oder schlechter"),
    };
    QStringList liste = ::noten(noten);
    if (noten.startsWith(QLatin1Char(',')))
        liste.prepend(QString());
    Notenmatrix m = matrix(liste);
    Bedingmatrix bed;
    BedingMatrixSEKII2(bed, m);
    Meldungsmatrix meld = leereMeldungsmatrix();
    QCOMPARE(PruefeSEKII(bed, meld), ergebnis);
    QCOMPARE(meldungszeilen(meld, 3), QStringList{befunde.at(befund)});
    QCOMPARE(meld.at(3, 0), QStringLiteral("1"));
}

void TstAbschlussregeln::sekIIGy_data()
{
    QTest::addColumn<QString>("noten");
    QTest::addColumn<QString>("befund"); // empty: no finding
    QTest::addColumn<bool>("ergebnis");

    const QString nicht = QStringLiteral("Zugangsberechtigung für die SEK II nicht erreicht: ");
    QTest::newRow("no 5 or 6") << "4*7" << "" << true;
    QTest::newRow("5 in German and Mathematics") << "5,5,2,1*4" << nicht + "2x 5 oder schlechter in Deutsch, Mathematik, Englisch" << false;
    QTest::newRow("6 in German, 5 in English") << "6,3,5,1*4" << nicht + "2x 5 oder schlechter in Deutsch, Mathematik, Englisch" << false;
    QTest::newRow("6 in Mathematics") << "4,6,4,1*4" << nicht + "1x 6 oder schlechter in Deutsch, Mathematik, Englisch" << false;
    QTest::newRow("5 in English, 6 in Music") << "4,4,5,6,1*3" << nicht + "1x 6 und 1x 5 oder schlechter in zwei Fächern" << false;
    QTest::newRow("two 6 outside") << "4,4,4,6,6,1*2" << nicht + "1x 6 und 1x 5 oder schlechter in zwei Fächern" << false;
    QTest::newRow("three 5 outside") << "4,4,4,5,5,5,1" << nicht + "Mehr als 2x 5 oder schlechter" << false;
    QTest::newRow("5 in German and Music, two 2s") << "5,4,4,5,2,2,4" << "SEK II erreicht: Ausgleich für 2x 5 vorhanden." << true;
    QTest::newRow("5 in German and Art, a 1 and a 3") << "5,4,4,5,1,3,4" << nicht + "Kein Ausgleich für 2x 5" << false;
    QTest::newRow("5 in German, one 2") << "5,4,4,2,4*3" << "SEK II erreicht: Ausgleich für 1x 5 vorhanden." << true;
    QTest::newRow("5 in Music, one 3") << "4,4,4,5,3,4*2" << nicht + "Kein Ausgleich für 1x 5" << false;
    QTest::newRow("6 in Music, a 2 and 3s") << "4,4,4,6,2,3,3" << nicht + "Kein Ausgleich für 1x 6" << false;
    QTest::newRow("6 in Music, two 2s") << "4,4,4,6,2,2,3" << "SEK II erreicht: Ausgleich für 1x 6 vorhanden." << true;
    QTest::newRow("6 in Music, a 1") << "4,4,4,6,1,4*2" << "SEK II erreicht: Ausgleich für 1x 6 vorhanden." << true;
}

void TstAbschlussregeln::sekIIGy()
{
    QFETCH(QString, noten);
    QFETCH(QString, befund);
    QFETCH(bool, ergebnis);
    Notenmatrix m = matrix(::noten(noten), art(false));
    Bedingmatrix bed;
    BedingMatrixSEKIIGy(bed, m);
    Meldungsmatrix meld = leereMeldungsmatrix();
    QCOMPARE(PruefeSEKIIGy(bed, meld), ergebnis);
    QCOMPARE(meldungszeilen(meld, 3), befund.isEmpty() ? QStringList() : QStringList{befund});
    QCOMPARE(meld.at(3, 0), befund.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
}

void TstAbschlussregeln::sekIIGyKeepsOlderLine()
{
    Meldungsmatrix meld = leereMeldungsmatrix();
    Bedingmatrix bed;
    BedingMatrixSEKIIGy(bed, matrix(noten(QStringLiteral("4,4,4,5,3,4*2")), art(false)));
    QVERIFY(!PruefeSEKIIGy(bed, meld));
    BedingMatrixSEKIIGy(bed, matrix(noten(QStringLiteral("4*7")), art(false)));
    QVERIFY(PruefeSEKIIGy(bed, meld));
    QCOMPARE(meld.at(3, 0), QStringLiteral("0"));
    QCOMPARE(meld.at(3, 1), QStringLiteral("Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 1x 5"));
}

// ---- The whole prognosis ---------------------------------------------------

void TstAbschlussregeln::prognose_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("pruefung");   // Gymnasium: MSA exam flag
    QTest::addColumn<bool>("teilnahme");  // class-10 MSA exam
    QTest::addColumn<QString>("noten");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("zeile2");  // first MSA line, "-" for no MSA row

    // Stadtteilschule: ESA fails, ESA only, MSA, extended ESA, SEK II.
    QTest::newRow("StS: no qualification") << true << "092" << false << false << "G6,G4*6" << 4 << "-";
    QTest::newRow("StS: ESA") << true << "092" << false << false << "G3,G3,G3,G4*6" << 1 << "Kein Mittlerer Schulabschluss möglich: ... 3x G3 in Deutsch, Mathematik, Englisch; (ist höchstens 1x in diesen Fächern zulässig)";
    QTest::newRow("StS: MSA") << true << "101" << false << false << "G2,G2,G1,G1*6" << 2 << "Mittlerer Schulabschluss.";
    QTest::newRow("StS: extended ESA") << true << "102" << false << false << "G2,G2,G1,G1*6" << 6 << "Erweiterter Erster Schulabschluss.";
    QTest::newRow("StS: MSA with exam") << true << "102" << false << true << "G2,G2,G1,G1*6" << 2 << "Mittlerer Schulabschluss.";
    QTest::newRow("StS: SEK II") << true << "101" << false << false << "E3,E3,E3,E2*6" << 3 << "Mittlerer Schulabschluss.";
    QTest::newRow("StS: SEK II wins over extended ESA") << true << "102" << false << false << "E3,E3,E3,E2*6" << 3 << "Erweiterter Erster Schulabschluss.";
    // Gymnasium: ESA fails, ESA, MSA with exam, SEK II, MSA without exam, MSA.
    QTest::newRow("Gy: no qualification") << false << "092" << false << false << "6,4*6" << 4 << "-";
    QTest::newRow("Gy: ESA") << false << "092" << true << false << "5,3,3,6,3*3" << 1 << "Kein Mittlerer Schulabschluss möglich: ... mehr als 1 x 6; (nur eine 6 kann ausgeglichen werden).";
    QTest::newRow("Gy: MSA exam") << false << "101" << true << false << "3,3,3,5,4*3" << 2 << "Mittlerer Schulabschluss.";
    QTest::newRow("Gy: SEK II") << false << "101" << false << false << "3,3,3,5,2,4*2" << 3 << "Mittlerer Schulabschluss.";
    QTest::newRow("Gy: MSA without exam") << false << "101" << false << false << "4,4,4,5?,4*3" << 5 << "Mittlerer Schulabschluss.";
    QTest::newRow("Gy: MSA") << false << "101" << false << false << "4,4,4,5,5?,4*2" << 2 << "Mittlerer Schulabschluss.";
    QTest::newRow("Gy: extended ESA finding is no code 6") << false << "102" << false << false << "3,3,3,4*4" << 3 << "Erweiterter Erster Schulabschluss.";
    // A subject without a grade never lifts the result.
    QTest::newRow("StS: nb subject keeps the ESA out of reach") << true << "092" << false << false << "G4*9,G5,nb" << 4 << "-";
}

void TstAbschlussregeln::prognose()
{
    QFETCH(bool, sts);
    QFETCH(QString, stufe);
    QFETCH(bool, pruefung);
    QFETCH(bool, teilnahme);
    QFETCH(QString, noten);
    QFETCH(int, code);
    QFETCH(QString, zeile2);
    // "?" marks a grade in the second foreign language (French).
    QStringList liste = ::noten(noten);
    Matrixart art;
    art.sts = sts;
    art.msaGy = !sts && pruefung;
    art.codes = {QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Eng")};
    for (int i = 3; i < liste.size(); ++i) {
        const bool frz = liste.at(i).endsWith(QLatin1Char('?'));
        if (frz)
            liste[i].chop(1);
        art.codes << (frz ? QStringLiteral("Frz") : QStringLiteral("F%1").arg(i + 1));
    }
    Prognoseeingabe e;
    e.kontext = ktx(sts, stufe);
    e.msaPruefung = pruefung;
    e.teilnahmeMSA10 = [=] { return teilnahme; };
    e.ersteFremdsprache = [] { return QStringLiteral("Englisch"); };
    e.fremdsprachname = [](const QString &c) {
        return c == QLatin1String("Frz") ? QStringLiteral("Französisch")
                                          : c == QLatin1String("Eng") ? QStringLiteral("Englisch") : QString();
    };
    const Notenmatrix m = matrix(liste, art);
    const Notenmatrix vorher = m;
    Meldungsmatrix meld = leereMeldungsmatrix();
    QCOMPARE(Prognose(m, e, meld), code);
    QCOMPARE(meldungsanzahl(meld, 1) > 0, true);
    if (zeile2 == QLatin1String("-"))
        QCOMPARE(meldungsanzahl(meld, 2), 0);
    else
        QCOMPARE(meld.at(2, 1), zeile2);
    // The caller's grade matrix is never changed.
    for (int j = 0; j < m.rows(); ++j)
        QCOMPARE(m.at(j, 4), vorher.at(j, 4));
}

void TstAbschlussregeln::refusals_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<bool>("kB");
    QTest::addColumn<bool>("stern");
    QTest::addColumn<bool>("nb");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("zeile");

    const QString kb = QStringLiteral("Kein Abschluss bei 'kB'");
    const QString st = QStringLiteral("Kein Abschluss bei zieldifferentem Förderbedarf (*-Noten)");
    const QString nbz = QStringLiteral("Kein Abschluss, da keine Bewertung (nb-Noten).");
    for (const int n : {6, 7, 10}) {
        QTest::addRow("kB, %d rows", n) << n << true << true << true << 0 << kb;
        QTest::addRow("*, %d rows", n) << n << false << true << true << (n < 7 ? 0 : 4) << st;
        QTest::addRow("nb, %d rows", n) << n << false << false << true << (n < 7 ? 0 : 4) << nbz;
    }
    QTest::newRow("6 rows, no flag") << 6 << false << false << false << 0 << QString();
    QTest::newRow("7 rows, no flag: the rules run") << 7 << false << false << false << 2 << "Erster allgemeinbildender Schulabschluss.";
}

void TstAbschlussregeln::refusals()
{
    QFETCH(int, zeilen);
    QFETCH(bool, kB);
    QFETCH(bool, stern);
    QFETCH(bool, nb);
    QFETCH(int, code);
    QFETCH(QString, zeile);
    Prognoseeingabe e;
    e.kontext = ktx(true, QStringLiteral("092"));
    e.kB = kB;
    e.zieldifferent = stern;
    e.nb = nb;
    Meldungsmatrix meld = leereMeldungsmatrix();
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 30; ++c)
            meld.set(r, c, QStringLiteral("alt"));
    QCOMPARE(Prognose(matrix(QStringList(zeilen, QStringLiteral("G2"))), e, meld), code);
    QCOMPARE(meld.at(1, 1), zeile);
    if (code == 2)
        return;
    QCOMPARE(meld.at(1, 0), zeile.isEmpty() ? QString() : QStringLiteral("1"));
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 19; ++c)
            if (!(r == 1 && c <= 1))
                QCOMPARE(meld.at(r, c), QString());
    QCOMPARE(meld.at(2, 20), QStringLiteral("alt")); // beyond column 19 and row 4 keep what was there
    QCOMPARE(meld.at(4, 0), QStringLiteral("alt"));
}

void TstAbschlussregeln::gymnasiumSecondRunWritesRowThree()
{
    // The first SEK II run fails on the French 5 ("Kein Ausgleich für 1x 5");
    // the run without it finds nothing: the count 0, the old line stays.
    Matrixart art;
    art.sts = false;
    art.codes = {QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Eng"), QStringLiteral("Frz")};
    Prognoseeingabe e;
    e.kontext = ktx(false, QStringLiteral("101"));
    int erste = 0;
    e.ersteFremdsprache = [&] { ++erste; return QStringLiteral("Englisch"); };
    e.fremdsprachname = [](const QString &c) { return c == QLatin1String("Frz") ? QStringLiteral("Französisch") : QString(); };
    Meldungsmatrix meld = leereMeldungsmatrix();
    QCOMPARE(Prognose(matrix(noten(QStringLiteral("4,4,4,5,4*4")), art), e, meld), 5);
    QCOMPARE(meld.at(3, 0), QStringLiteral("0"));
    QCOMPARE(meld.at(3, 1), QStringLiteral("Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 1x 5"));
    QCOMPARE(erste, 1);

    // A 5 in the first foreign language stays: MSA, row 3 from the second run.
    e.ersteFremdsprache = [] { return QStringLiteral("FRANZÖSISCH"); };
    QCOMPARE(Prognose(matrix(noten(QStringLiteral("4,4,4,5,4*4")), art), e, meld), 2);
    QCOMPARE(meldungszeilen(meld, 3), QStringList{"Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 1x 5"});
}

void TstAbschlussregeln::targetAtLastStage_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("teilnahme");
    QTest::addColumn<QString>("noten");
    QTest::addColumn<int>("code");

    QTest::newRow("102, ESA, SEK II grades") << "102" << "ESA" << false << "E3*9" << 1;
    QTest::newRow("102, esa, MSA grades") << "102" << "esa" << true << "G2*3,G1*6" << 1;
    QTest::newRow("102, ESA, extended ESA stays") << "102" << "ESA" << false << "G2*3,G1*6" << 6;
    QTest::newRow("102, ESA, no qualification stays") << "102" << "ESA" << true << "G6,G1*8" << 4;
    QTest::newRow("102, MSA keeps the code") << "102" << "MSA" << true << "G2*3,G1*6" << 2;
    QTest::newRow("101, ESA keeps the code") << "101" << "ESA" << false << "E3*9" << 3;
}

void TstAbschlussregeln::targetAtLastStage()
{
    QFETCH(QString, stufe);
    QFETCH(QString, ziel);
    QFETCH(bool, teilnahme);
    QFETCH(QString, noten);
    QFETCH(int, code);
    Prognoseeingabe e;
    e.kontext = ktx(true, stufe);
    e.ziel = ziel;
    e.teilnahmeMSA10 = [=] { return teilnahme; };
    Meldungsmatrix meld = leereMeldungsmatrix();
    QCOMPARE(Prognose(matrix(::noten(noten)), e, meld), code);
    if (code == 1) {
        QCOMPARE(meldungszeilen(meld, 1), QStringList{"eESA, da ESA-Abschlussprüfung\n"});
        QVERIFY(meldungsanzahl(meld, 2) > 0); // rows 2 and 3 as the prognosis left them
    } else {
        QVERIFY(!meld.at(1, 1).startsWith(QLatin1String("eESA")));
    }
}

void TstAbschlussregeln::outsideTheMatrix()
{
    // 22 further subjects and both extra rows fit: row 27.
    QStringList liste = noten(QStringLiteral("G2*25"));
    liste << QStringLiteral("G1") << QStringLiteral("G1");
    Notenmatrix m = matrix(liste);
    m.set(26, 0, QStringLiteral("praxisor. Prüfung"));
    m.set(27, 0, QStringLiteral("Betriebl. Lernaufgabe"));
    Prognoseeingabe e;
    e.kontext = ktx(true, QStringLiteral("101"));
    Meldungsmatrix meld = leereMeldungsmatrix();
    QCOMPARE(Prognose(m, e, meld), 2);

    // A builder beyond its matrix raises the error instead of writing.
    Bedingmatrix klein(20, 12);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, BedingMatrixESA(klein, m));
}

QTEST_GUILESS_MAIN(TstAbschlussregeln)
#include "tst_abschlussregeln.moc"
