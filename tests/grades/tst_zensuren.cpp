// Grade notation, validation, categories and averages: the pure functions.

#include "core/Jahrgangsart.h"
#include "core/globalsModule.h"
#include "grades/Prognosen.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTest>

using namespace Zensuren;

// Tables of cases read best one case per line.
// clang-format off

class TstZensuren : public QObject {
    Q_OBJECT

private slots:
    void init();

    // codes and values
    void specialTexts_data();
    void specialTexts();
    void codeTable_data();
    void codeTable();
    void sixes_data();
    void sixes();
    void conversionEdges();
    void codeToTextOutsideScale_data();
    void codeToTextOutsideScale();
    void levelFlagOfValues();
    void valueToCode_data();
    void valueToCode();

    // validation
    void korrekteZensurSEKI_data();
    void korrekteZensurSEKI();
    void variants_data();
    void variants();
    void levelContext_data();
    void levelContext();
    void seki1Context();
    void pruefeNoteUndCodiere_data();
    void pruefeNoteUndCodiere();
    void istNote_data();
    void istNote();
    void noteGross();
    void korrekteZahl_data();
    void korrekteZahl();
    void punktNachKomma();

    // categories
    void noteESA_data();
    void noteESA();
    void noteMSA_data();
    void noteMSA();
    void noteMSAGym_data();
    void noteMSAGym();
    void contextCategories();

    // averages
    void summe2_data();
    void summe2();
    void summe4_data();
    void summe4();
    void summe8();
    void gesamtnote_data();
    void gesamtnote();
    void besserNote_data();
    void besserNote();
};

void TstZensuren::init()
{
    Jahrgaenge_Klassen::StS = false;
    Jahrgaenge_Klassen::KlStufe = 5;
    globalsModule::IVKI = false;
    globalsModule::Basisklasse = false;
    globalsModule::IVKESA = false;
    globalsModule::Schulform2.clear();
    e_g = false;
}

// ---------------------------------------------------------------------------
// Codes and values

// Texts that are no grade pass both code conversions unchanged.
void TstZensuren::specialTexts_data()
{
    QTest::addColumn<QString>("text");
    for (const char *t : {"befreit", "Befreit", "nb", "kB", "*", "*Attest", "*1"})
        QTest::newRow(t) << QString::fromUtf8(t);
}

void TstZensuren::specialTexts()
{
    QFETCH(QString, text);
    QCOMPARE(Note_NoteNachCodiert(text), text);
    QCOMPARE(Note_CodiertNachNote(text), text);
    QCOMPARE(Note_CodiertNachNote(Note_NoteNachCodiert(text)), text);
}

void TstZensuren::codeTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("back");
    QTest::addColumn<int>("value");

    // grade, points: the table of the notation.
    const QList<QPair<QString, int>> table = {
        {"1+", 15}, {"1", 14}, {"1-", 13}, {"2+", 12}, {"2", 11}, {"2-", 10}, {"3+", 9}, {"3", 8},
        {"3-", 7},  {"4+", 6}, {"4", 5},   {"4-", 4},  {"5+", 3}, {"5", 2},   {"5-", 1}};
    for (const auto &[grade, p] : table) {
        const QString back = grade.size() == 1 ? grade + QLatin1Char(' ') : grade;
        QTest::newRow(qPrintable(grade)) << grade << QString::number(p) << back << p;
        QTest::newRow(qPrintable("G" + grade)) << "G" + grade << QString::number(100 + p) << "G" + back << p;
        QTest::newRow(qPrintable("E" + grade)) << "E" + grade << QString::number(-p) << "E" + back << p + 9;
    }
    QTest::newRow("6") << "6" << "0" << "6" << 0;
    QTest::newRow("G6") << "G6" << "100" << "G6" << 0;
    QTest::newRow("E6") << "E6" << "0" << "6" << 0;
}

void TstZensuren::codeTable()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, back);
    QFETCH(int, value);
    QCOMPARE(Note_NoteNachCodiert(text), code);
    QCOMPARE(Note_CodiertNachNote(code), back);
    QCOMPARE(Note_NoteNachWert(text), value);
    QCOMPARE(Note_CodiertNachWert(code.toInt()), value);
    // The value written back in the notation of the text gives the code
    // again, except where G1/E4 and G2/E5 share values.
    bool niveau = false;
    Note_NoteNachWert(text, &niveau);
    const int v = value;
    if (!niveau || !((v >= 10 && v <= 15)))
        QCOMPARE(Note_WertNachCodiert(v, niveau), code);
}

void TstZensuren::sixes_data()
{
    // A 6 has no tendency; an extended-level 6 loses its level.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("back");
    QTest::addColumn<bool>("level");
    QTest::newRow("6+") << "6+" << "0" << "6" << false;
    QTest::newRow("6-") << "6-" << "0" << "6" << false;
    QTest::newRow("G6+") << "G6+" << "100" << "G6" << true;
    QTest::newRow("G6-") << "G6-" << "100" << "G6" << true;
    QTest::newRow("E6+") << "E6+" << "0" << "6" << true;
    QTest::newRow("E6-") << "E6-" << "0" << "6" << true;
}

void TstZensuren::sixes()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, back);
    QFETCH(bool, level);
    bool niveau = false;
    QCOMPARE(Note_NoteNachCodiert(text, &niveau), code);
    QCOMPARE(niveau, level);
    QCOMPARE(Note_CodiertNachNote(code), back);
    QCOMPARE(Note_NoteNachWert(text), 0);
}

void TstZensuren::conversionEdges()
{
    QCOMPARE(Note_NoteNachCodiert(" 2- "), QString("10"));
    QCOMPARE(Note_NoteNachCodiert("E5"), QString("-2"));
    QCOMPARE(Note_CodiertNachNote("-2"), QString("E5 "));
    QCOMPARE(Note_CodiertNachNote("101"), QString("G5-"));
    QCOMPARE(Note_CodiertNachNote("-15"), QString("E1+"));
    QCOMPARE(Note_CodiertNachNote("-4"), QString("E4-"));
    QCOMPARE(Note_CodiertNachNote("12"), QString("2+"));

    bool niveau = false;
    QCOMPARE(Note_NoteNachCodiert("g2", &niveau), QString("111"));
    QVERIFY(niveau);
    niveau = true;
    Note_NoteNachCodiert("3", &niveau);
    QVERIFY(niveau);   // never set false by this conversion

    for (const QString &special : {QString("kB"), QString("nb"), QString("*"), QString("*G3+"), QString()}) {
        QCOMPARE(Note_NoteNachCodiert(special), special);
        QCOMPARE(Note_CodiertNachNote(special), special);
    }
    QCOMPARE(Note_NoteNachCodiert("KB"), QString("KB"));
}

void TstZensuren::codeToTextOutsideScale_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("16") << "16";
    QTest::newRow("99") << "99";
    QTest::newRow("116") << "116";
    QTest::newRow("-16") << "-16";
    QTest::newRow("text") << "abc";
    QTest::newRow("fraction") << "8.5";
}

void TstZensuren::codeToTextOutsideScale()
{
    // No invented grade for a stored value that is no grade code.
    QFETCH(QString, code);
    QCOMPARE(Note_CodiertNachNote(code), code);
}

void TstZensuren::levelFlagOfValues()
{
    bool niveau = false;
    QCOMPARE(Note_NoteNachWert("G3", &niveau), 8);
    QVERIFY(niveau);
    QCOMPARE(Note_NoteNachWert("3", &niveau), 8);
    QVERIFY(!niveau);
    QCOMPARE(Note_NoteNachWert("kB", &niveau), 0);
    QVERIFY(!niveau);
    niveau = true;
    QCOMPARE(Note_NoteNachWert("kB", &niveau), 0);
    QVERIFY(niveau);   // untouched for kB
    QCOMPARE(Note_NoteNachWert("G1-"), 13);
    QCOMPARE(Note_NoteNachWert("E4-"), 13);
    QCOMPARE(Note_CodiertNachWert(-15), 24);
    QCOMPARE(Note_CodiertNachWert(115), 15);
    QCOMPARE(Note_CodiertNachWert(7), 7);
    QCOMPARE(Note_CodiertNachWert(0), 0);

    // The one-argument form writes back under the module flag.
    e_g = true;
    QCOMPARE(Note_WertNachCodiert(13), QString("-4"));
    e_g = false;
    QCOMPARE(Note_WertNachCodiert(13), QString("13"));
}

void TstZensuren::valueToCode_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("niveau");
    QTest::addColumn<QString>("text");
    QTest::newRow("13 level") << 13 << true << "E4-";
    QTest::newRow("15 level") << 15 << true << "E4+";
    QTest::newRow("24 level") << 24 << true << "E1+";
    QTest::newRow("12 level") << 12 << true << "G2+";
    QTest::newRow("10 level") << 10 << true << "G2-";
    QTest::newRow("0 level") << 0 << true << "G6";
    QTest::newRow("13 plain") << 13 << false << "1-";
    QTest::newRow("0 plain") << 0 << false << "6";
}

void TstZensuren::valueToCode()
{
    QFETCH(int, value);
    QFETCH(bool, niveau);
    QFETCH(QString, text);
    QCOMPARE(Note_CodiertNachNote(Note_WertNachCodiert(value, niveau)), text);
}

// ---------------------------------------------------------------------------
// Validation

void TstZensuren::korrekteZensurSEKI_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("levels");

    QTest::newRow("2") << "2" << "2" << "";
    QTest::newRow("2 + blanks") << " 2 + " << "2+" << "";
    QTest::newRow("2.") << "2." << "2" << "";
    QTest::newRow("-2") << "-2" << "2" << "";
    QTest::newRow("22") << "22" << "2" << "";
    QTest::newRow("2+-") << "2+-" << "2" << "";
    QTest::newRow("6+") << "6+" << "6" << "";
    QTest::newRow("7") << "7" << "" << "";
    QTest::newRow("0") << "0" << "" << "";
    QTest::newRow("G2+") << "G2+" << "2+" << "G2+";
    QTest::newRow("g3-") << "g3-" << "3-" << "G3-";
    QTest::newRow("E2+") << "E2+" << "2+" << "E2+";
    QTest::newRow("e5-") << "e5-" << "5-" << "G2-";
    QTest::newRow("E5") << "E5" << "" << "G2";
    QTest::newRow("E6-") << "E6-" << "6" << "G3-";
    QTest::newRow("G6+") << "G6+" << "6" << "G6";
    QTest::newRow("G7") << "G7" << "" << "";
    QTest::newRow("E") << "E" << "" << "";
    QTest::newRow("G") << "G" << "" << "";
    QTest::newRow("*2+") << "*2+" << "*2+" << "";
    QTest::newRow("*6-") << "*6-" << "*6" << "";
    QTest::newRow("*G3+") << "*G3+" << "" << "*G3+";
    QTest::newRow("*e6+") << "*e6+" << "" << "*G3+";
    QTest::newRow("*") << "*" << "*" << "*";
    QTest::newRow("KB") << "KB" << "kB" << "kB";
    QTest::newRow("k.b.") << "k.b." << "kB" << "kB";
    QTest::newRow("NB") << "NB" << "nb" << "nb";
    QTest::newRow("befreit") << "befreit" << "" << "";
    QTest::newRow("G1+x") << "G1+x" << "1+" << "G1+";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("2++") << "2++" << "2+" << "";
    // Only E and G are level letters, only + and - tendencies.
    QTest::newRow("X3") << "X3" << "" << "";
    QTest::newRow("*X3") << "*X3" << "" << "";
    QTest::newRow("1,5") << "1,5" << "" << "";
    QTest::newRow("G2x") << "G2x" << "" << "G2";
    QTest::newRow("E3,5") << "E3,5" << "" << "E3";
}

void TstZensuren::korrekteZensurSEKI()
{
    QFETCH(QString, input);
    QFETCH(QString, plain);
    QFETCH(QString, levels);
    QCOMPARE(Zensuren::korrekteZensurSEKI(input, false), plain);
    QCOMPARE(Zensuren::korrekteZensurSEKI(input, true), levels);
}

void TstZensuren::variants_data()
{
    // The MSA exam check at a Gymnasium (msaGy), the level notation (levels)
    // and the plain notation (plain).
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("msaGy");
    QTest::addColumn<QString>("levels");
    QTest::addColumn<QString>("plain");

    QTest::newRow("blank") << " " << "" << "" << "";
    QTest::newRow("k b") << "k b" << "kB" << "kB" << "kB";
    QTest::newRow("N.B.") << "N.B." << "nb" << "nb" << "nb";
    QTest::newRow("3") << "3" << "" << "" << "3";
    QTest::newRow("3++") << "3++" << "" << "" << "3+";
    QTest::newRow("3+-") << "3+-" << "" << "" << "3";
    QTest::newRow("-3") << "-3" << "" << "" << "3";
    QTest::newRow("6-") << "6-" << "" << "" << "6";
    QTest::newRow("7") << "7" << "" << "" << "";
    QTest::newRow("12") << "12" << "" << "" << "1";
    QTest::newRow("e3") << "e3" << "E3" << "E3" << "";
    QTest::newRow("E3+") << "E3+" << "E3+" << "E3+" << "3+";
    QTest::newRow("E 5 -") << "E 5 -" << "G2-" << "G2-" << "5-";
    QTest::newRow("e6") << "e6" << "G3" << "G3" << "";
    QTest::newRow("g6-") << "g6-" << "G6" << "G6" << "6";
    QTest::newRow("E3+x") << "E3+x" << "E3+" << "E3+" << "3+";
    QTest::newRow("EE3") << "EE3" << "E3" << "E3" << "";
    QTest::newRow("Ee3") << "Ee3" << "E3" << "E3" << "";
    QTest::newRow("X3") << "X3" << "" << "" << "";   // no level letter but E and G
    QTest::newRow("E") << "E" << "" << "" << "";
    QTest::newRow("befreit") << "befreit" << "" << "" << "";
    // The MSA exam check takes "*" in the letter's place, unchanged.
    QTest::newRow("*3+") << "*3+" << "*3+" << "" << "*3+";
    QTest::newRow("*6-") << "*6-" << "*6-" << "" << "*6";
    QTest::newRow("*6+") << "*6+" << "*6+" << "" << "*6";
    QTest::newRow("*3") << "*3" << "*3" << "" << "*3";
    QTest::newRow("*7") << "*7" << "" << "" << "";
    QTest::newRow("*E3") << "*E3" << "" << "*E3" << "";
    QTest::newRow("*X3 msa") << "*X3" << "" << "" << "";
    QTest::newRow("*e5") << "*e5" << "" << "*G2" << "";
    QTest::newRow("*G6+") << "*G6+" << "" << "*G6" << "";
    QTest::newRow("*E") << "*E" << "" << "" << "";
    QTest::newRow("E0") << "E0" << "" << "" << "";
    QTest::newRow("G8") << "G8" << "" << "" << "";
}

void TstZensuren::variants()
{
    QFETCH(QString, input);
    QFETCH(QString, msaGy);
    QFETCH(QString, levels);
    QFETCH(QString, plain);
    QCOMPARE(korrekteZensurSEKIMSAGy(input), msaGy);
    QCOMPARE(Zensuren::korrekteZensurSEKI(input, true), levels);
    QCOMPARE(Zensuren::korrekteZensurSEKI(input, false), plain);
}

void TstZensuren::levelContext_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<int>("kl");
    QTest::addColumn<bool>("ivki");
    QTest::addColumn<bool>("basis");
    QTest::addColumn<bool>("ivkesa");
    QTest::addColumn<bool>("levels");
    QTest::newRow("StS 7") << true << 7 << false << false << false << true;
    QTest::newRow("StS 10") << true << 10 << false << false << false << true;
    QTest::newRow("StS 6") << true << 6 << false << false << false << false;
    QTest::newRow("Gy 8") << false << 8 << false << false << false << false;
    QTest::newRow("StS 9 IVK") << true << 9 << true << false << false << false;
    QTest::newRow("StS 8 Basis") << true << 8 << false << true << false << false;
    QTest::newRow("StS 10 IVK ESA") << true << 10 << false << false << true << true;
    QTest::newRow("Gy 10 IVK ESA") << false << 10 << false << false << true << false;
}

void TstZensuren::levelContext()
{
    QFETCH(bool, sts);
    QFETCH(int, kl);
    QFETCH(bool, ivki);
    QFETCH(bool, basis);
    QFETCH(bool, ivkesa);
    QFETCH(bool, levels);
    QCOMPARE(NiveauNoten(sts, kl, ivki, basis, ivkesa), levels);
    Jahrgaenge_Klassen::StS = sts;
    Jahrgaenge_Klassen::KlStufe = kl;
    globalsModule::IVKI = ivki;
    globalsModule::Basisklasse = basis;
    globalsModule::IVKESA = ivkesa;
    // The same text is valid in one year group and invalid in another.
    QCOMPARE(Zensuren::korrekteZensurSEKI("G3"), levels ? QString("G3") : QString());
    QCOMPARE(Zensuren::korrekteZensurSEKI("3-"), levels ? QString() : QString("3-"));
}

void TstZensuren::seki1Context()
{
    Jahrgaenge_Klassen::StS = true;
    Jahrgaenge_Klassen::KlStufe = 8;
    QCOMPARE(korrekteZensurSEKI1("e3", true), QString("E3"));
    QCOMPARE(korrekteZensurSEKI1("e3", false), QString());
    QCOMPARE(korrekteZensurSEKI1("3", false), QString("3"));
    // IVKESA is no reason for levels here.
    Jahrgaenge_Klassen::KlStufe = 6;
    globalsModule::IVKESA = true;
    QCOMPARE(korrekteZensurSEKI1("3", true), QString("3"));
    Jahrgaenge_Klassen::KlStufe = 9;
    globalsModule::IVKESA = false;
    globalsModule::Basisklasse = true;
    QCOMPARE(korrekteZensurSEKI1("3", true), QString("3"));
    globalsModule::Basisklasse = false;
    globalsModule::IVKI = true;
    QCOMPARE(korrekteZensurSEKI1("3", true), QString("3"));
    globalsModule::IVKI = false;
    QCOMPARE(korrekteZensurSEKI1("3", true), QString());
    Jahrgaenge_Klassen::StS = false;
    QCOMPARE(korrekteZensurSEKI1("3", true), QString("3"));
    QCOMPARE(korrekteZensurSEKI1("E3", true), QString());
}

void TstZensuren::pruefeNoteUndCodiere_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("levels");
    QTest::addColumn<QString>("stored");
    QTest::newRow("g2+ levels") << "g2+" << true << "112";
    QTest::newRow("g2+ plain") << "g2+" << false << "12";
    QTest::newRow("nb") << "nb" << true << "nb";
    QTest::newRow("*G3") << "*G3" << true << "*G3";
    QTest::newRow("kB") << "K.B." << false << "kB";
    QTest::newRow("invalid") << "X3" << true << "";
    QTest::newRow("1,5") << "1,5" << false << "";
    QTest::newRow("E6") << "E6" << true << "108";
}

void TstZensuren::pruefeNoteUndCodiere()
{
    QFETCH(QString, input);
    QFETCH(bool, levels);
    QFETCH(QString, stored);
    PruefeNoteUndCodiere(input, levels);
    QCOMPARE(input, stored);
}

void TstZensuren::istNote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("note");
    QTest::addColumn<bool>("noteKB");
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("nb") << "nb" << false << false;
    QTest::newRow("NB") << "NB" << false << false;
    QTest::newRow("*") << "*" << false << false;
    QTest::newRow("*3") << "*3" << false << false;
    QTest::newRow("befreit") << "befreit" << false << false;
    QTest::newRow("kB") << "kB" << true << false;
    QTest::newRow("KB") << "KB" << true << false;
    QTest::newRow("12") << "12" << true << true;
    QTest::newRow("G3") << "G3" << true << true;
}

void TstZensuren::istNote()
{
    QFETCH(QString, text);
    QFETCH(bool, note);
    QFETCH(bool, noteKB);
    QCOMPARE(IstNote(text), note);
    QCOMPARE(IstNoteKB(text), noteKB);
}

void TstZensuren::noteGross()
{
    QCOMPARE(NoteGross("e2"), QString("E2"));
    QCOMPARE(NoteGross("g3+"), QString("G3+"));
    QCOMPARE(NoteGross("2-"), QString("2-"));
    QCOMPARE(NoteGross("nb"), QString("nb"));
    QCOMPARE(NoteGross("kB"), QString("kB"));
    QCOMPARE(NoteGross("*g3"), QString("*g3"));
    QCOMPARE(NoteGross(""), QString(""));
}

void TstZensuren::korrekteZahl_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("ok");
    QTest::newRow("12") << "12" << "12" << true;
    QTest::newRow("1 2") << "1 2" << "12" << false;
    QTest::newRow("3a") << "3a" << "3" << false;
    QTest::newRow("0") << "0" << "" << true;
    QTest::newRow("-5") << "-5" << "5" << false;
    QTest::newRow("empty") << "" << "" << true;
}

void TstZensuren::korrekteZahl()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, ok);
    QCOMPARE(korrekteZahlBoolean(input), ok);
    QCOMPARE(input, output);
}

void TstZensuren::punktNachKomma()
{
    QCOMPARE(PunktnachKomma("2.5"), QString("2,5"));
    QCOMPARE(PunktnachKomma("1.2.3"), QString("1,2.3"));
    QCOMPARE(PunktnachKomma("7"), QString("7"));
}

// ---------------------------------------------------------------------------
// Categories

void TstZensuren::noteESA_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("category");
    QTest::newRow("StS E4-") << true << "E4-" << "1";
    QTest::newRow("StS E1") << true << "E1 " << "1";
    QTest::newRow("StS G1+") << true << "G1+" << "1";
    QTest::newRow("StS G2-") << true << "G2-" << "2";
    QTest::newRow("StS G3") << true << "G3 " << "3";
    QTest::newRow("StS G6") << true << "G6" << "6";
    QTest::newRow("StS g4") << true << "g4" << "4";
    QTest::newRow("StS 3") << true << "3 " << "";
    QTest::newRow("StS kB") << true << "kB" << "";
    QTest::newRow("Gy 1+") << false << "1+" << "1";
    QTest::newRow("Gy 4-") << false << "4-" << "1";
    QTest::newRow("Gy 5+") << false << "5+" << "2";
    QTest::newRow("Gy 6") << false << "6" << "6";
    QTest::newRow("Gy 3 ") << false << "3 " << "1";
    QTest::newRow("Gy 5") << false << "5 " << "2";
    QTest::newRow("Gy 6+") << false << "6+" << "6";
    QTest::newRow("Gy 7") << false << "7" << "";
    QTest::newRow("Gy 8") << false << "8" << "";
    QTest::newRow("Gy 9") << false << "9" << "";
    // A first character that is no digit reads as 0, below 5: category "1".
    QTest::newRow("Gy 0") << false << "0" << "1";
    QTest::newRow("Gy kB") << false << "kB" << "1";
    QTest::newRow("Gy nb") << false << "nb" << "1";
    QTest::newRow("Gy *3") << false << "*3" << "1";
    QTest::newRow("Gy *") << false << "*" << "1";
    QTest::newRow("Gy empty") << false << "" << "1";
    QTest::newRow("Gy G3") << false << "G3" << "1";
    QTest::newRow("Gy leading blank") << false << " 5" << "1";
    QTest::newRow("StS E4") << true << "e4" << "1";
    QTest::newRow("StS G5+") << true << "G5+" << "5";
    QTest::newRow("StS G alone") << true << "G" << "";
    QTest::newRow("StS nb") << true << "nb" << "";
    QTest::newRow("StS *G3") << true << "*G3" << "";
    QTest::newRow("StS empty") << true << "" << "";
}

void TstZensuren::noteESA()
{
    QFETCH(bool, sts);
    QFETCH(QString, note);
    QFETCH(QString, category);
    QCOMPARE(Prognosen::NoteESA(note, sts), category);
}

void TstZensuren::noteMSA_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("category");
    QTest::newRow("StS E1") << true << "E1+" << "1";
    QTest::newRow("StS E2") << true << "E2 " << "1";
    QTest::newRow("StS E3") << true << "e3-" << "2";
    QTest::newRow("StS E4") << true << "E4 " << "3";
    QTest::newRow("StS G1-") << true << "G1-" << "3";
    QTest::newRow("StS G2+") << true << "G2+" << "4";
    QTest::newRow("StS G3") << true << "G3" << "5";
    QTest::newRow("StS G5") << true << "G5" << "6";
    QTest::newRow("StS E5") << true << "E5" << "";
    QTest::newRow("StS leading blank") << true << " E1" << "";
    QTest::newRow("StS 2") << true << "2" << "";
    QTest::newRow("StS E2-") << true << "E2-" << "1";
    QTest::newRow("StS G1") << true << "G1 " << "3";
    QTest::newRow("StS G4") << true << "G4" << "6";
    QTest::newRow("StS G6") << true << "G6" << "6";
    QTest::newRow("StS E6") << true << "E6" << "";
    QTest::newRow("StS kB") << true << "kB" << "";
    QTest::newRow("StS empty") << true << "" << "";
    QTest::newRow("Gy 2+") << false << "2+" << "1";
    QTest::newRow("Gy 1") << false << "1 " << "1";
    QTest::newRow("Gy 3") << false << "3" << "2";
    QTest::newRow("Gy 4") << false << "4" << "3";
    QTest::newRow("Gy 5-") << false << "5-" << "4";
    QTest::newRow("Gy 6") << false << "6" << "6";
    QTest::newRow("Gy kB") << false << "kB" << "";
    QTest::newRow("Gy 7") << false << "7" << "";
    QTest::newRow("Gy empty") << false << "" << "";
    QTest::newRow("Gy G2") << false << "G2" << "";
}

void TstZensuren::noteMSA()
{
    QFETCH(bool, sts);
    QFETCH(QString, note);
    QFETCH(QString, category);
    QCOMPARE(Prognosen::NoteMSA(note, sts), category);
}

void TstZensuren::noteMSAGym_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("result");
    QTest::newRow("Gym 3-") << "Gym" << "3-" << "E3-";
    QTest::newRow("Gym 1+") << "Gym" << "1+" << "E1+";
    QTest::newRow("Gym 5+") << "Gym" << "5+" << "G2+";
    QTest::newRow("Gym 6") << "Gym" << "6" << "G6";
    QTest::newRow("Gym 2 ") << "Gym" << "2 " << "E2";
    QTest::newRow("Gym kB") << "Gym" << "kB" << "";
    QTest::newRow("Gym 4+") << "Gym" << " 4+ " << "E4+";
    QTest::newRow("Gym 2-") << "Gym" << "2-" << "E2-";
    QTest::newRow("Gym 5") << "Gym" << "5 " << "G2";
    QTest::newRow("Gym 6-") << "Gym" << "6-" << "G6";
    QTest::newRow("Gym 7") << "Gym" << "7" << "";
    QTest::newRow("Gym empty") << "Gym" << "" << "";
    QTest::newRow("Gym1 E2-") << "Gym1" << "E2-" << "1-";
    QTest::newRow("Gym1 E3") << "Gym1" << "E3 " << "2";
    QTest::newRow("Gym1 G1+") << "Gym1" << "G1+" << "3+";
    QTest::newRow("Gym1 E4") << "Gym1" << "E4" << "3";
    QTest::newRow("Gym1 G2-") << "Gym1" << "G2-" << "4-";
    QTest::newRow("Gym1 G3") << "Gym1" << "G3" << "5";
    QTest::newRow("Gym1 G6") << "Gym1" << "G6" << "6";
    QTest::newRow("Gym1 G4+") << "Gym1" << "G4+" << "6";
    QTest::newRow("Gym1 3") << "Gym1" << "3" << "";
    QTest::newRow("Gym1 E1+") << "Gym1" << " E1+ " << "1+";
    QTest::newRow("Gym1 E3-") << "Gym1" << "e3-" << "2-";
    QTest::newRow("Gym1 E4+") << "Gym1" << "E4+" << "3+";
    QTest::newRow("Gym1 G2") << "Gym1" << "G2 " << "4";
    QTest::newRow("Gym1 G3-") << "Gym1" << "G3-" << "5-";
    QTest::newRow("Gym1 G5-") << "Gym1" << "G5-" << "6";
    QTest::newRow("Gym1 E5") << "Gym1" << "E5" << "";
    QTest::newRow("Gym1 kB") << "Gym1" << "kB" << "";
}

void TstZensuren::noteMSAGym()
{
    QFETCH(QString, function);
    QFETCH(QString, note);
    QFETCH(QString, result);
    QCOMPARE(function == "Gym" ? Prognosen::NoteMSAGym(note) : Prognosen::NoteMSAGym1(note), result);
}

void TstZensuren::contextCategories()
{
    Jahrgaenge_Klassen::StS = true;
    globalsModule::Schulform2 = QStringLiteral("StS");
    QCOMPARE(Prognosen::NoteESA("G3 "), QString("3"));
    QCOMPARE(Prognosen::NoteMSA("G3 "), QString("5"));
    Jahrgaenge_Klassen::StS = false;
    globalsModule::Schulform2 = QStringLiteral("Gy");
    QCOMPARE(Prognosen::NoteESA("5"), QString("2"));
    QCOMPARE(Prognosen::NoteMSA("5"), QString("4"));
    QCOMPARE(Prognosen::NoteESA("kB"), QString("1"));
    QCOMPARE(Prognosen::NoteMSA("kB"), QString());
    // Through both conversions a Gymnasium grade keeps its MSA category.
    for (const char *g : {"1", "2+", "3-", "4", "5+", "6"}) {
        const QString back = Prognosen::NoteMSAGym1(Prognosen::NoteMSAGym(g));
        QCOMPARE(back.left(1), Prognosen::NoteMSA(g, false));
    }
}

// ---------------------------------------------------------------------------
// Averages

void TstZensuren::summe2_data()
{
    QTest::addColumn<QString>("n1");
    QTest::addColumn<QString>("n2");
    QTest::addColumn<int>("g1");
    QTest::addColumn<int>("g2");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("result");
    QTest::newRow("built-in 2 3") << "2" << "3" << 0 << 0 << false << "2-";        // 9.56
    QTest::newRow("built-in G2 E4") << "G2" << "E4" << 0 << 0 << false << "G2+";   // 12.44
    QTest::newRow("52/48 2 3") << "2" << "3" << 52 << 48 << true << "2-";
    QTest::newRow("50/50 halves up") << "3" << "4" << 50 << 50 << true << "3-";   // 6.5
    QTest::newRow("kB first") << " kB" << "2" << 50 << 50 << true << "kB";
    QTest::newRow("KB second") << "2" << "KB" << 50 << 50 << true << "kB";
    QTest::newRow("nb 2") << "nb" << "2" << 50 << 50 << true << "nb";
    QTest::newRow("3 nb") << "3" << "nb" << 50 << 50 << true << "3";
    QTest::newRow("empty 2-") << "" << " 2- " << 50 << 50 << true << "2-";
    QTest::newRow("both empty") << "" << "" << 50 << 50 << true << "";
    QTest::newRow("*3 2") << "*3" << "2" << 50 << 50 << true << "*3";
    // Weights that do not add up to 100 are shares all the same.
    QTest::newRow("100/100") << "1+" << "1+" << 100 << 100 << true << "1+";
    QTest::newRow("200/100 E1+") << "E1+" << "E1+" << 200 << 100 << true << "E1+";
    QTest::newRow("1/3") << "1" << "5" << 1 << 3 << true << "4 ";   // (14 + 6) / 4 = 5
    QTest::newRow("0/0") << "2" << "4" << 0 << 0 << true << "3 ";    // plain mean 8
    QTest::newRow("negative") << "2" << "4" << -50 << 100 << true << "4 ";
}

void TstZensuren::summe2()
{
    QFETCH(QString, n1);
    QFETCH(QString, n2);
    QFETCH(int, g1);
    QFETCH(int, g2);
    QFETCH(bool, given);
    QFETCH(QString, result);
    QCOMPARE(BerechneNotenSumme2(n1, n2, g1, g2, given), result);
}

void TstZensuren::summe4_data()
{
    QTest::addColumn<QStringList>("noten");
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<QString>("result");
    QTest::newRow("2 4 / 3 1") << QStringList{"2", "4", "", ""} << QList<int>{3, 1, 0, 0} << "2-";   // 9.5
    QTest::newRow("G3 E4 / 2 2") << QStringList{"G3", "E4", "", ""} << QList<int>{2, 2, 0, 0} << "G2 ";
    QTest::newRow("one counting") << QStringList{"", " 3+ ", "nb", ""} << QList<int>{1, 1, 1, 1} << "3+";
    QTest::newRow("kB last") << QStringList{"3", "3", "3", "kB"} << QList<int>{1, 1, 1, 1} << "kB";
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << QList<int>{1, 1, 1, 1} << "";
    QTest::newRow("nb first") << QStringList{"nb", "", "", ""} << QList<int>{1, 1, 1, 1} << "nb";
    QTest::newRow("level follows last") << QStringList{"E2", "3", "", ""} << QList<int>{1, 1, 0, 0} << "1 ";
    // All weights 0: the plain mean of the counting grades.
    QTest::newRow("weights 0") << QStringList{"2", "4", "", ""} << QList<int>{0, 0, 0, 0} << "3 ";
    QTest::newRow("weights 0 three") << QStringList{"1", "2", "4", ""} << QList<int>{0, 0, 0, 0} << "2-";
    QTest::newRow("befreit skipped") << QStringList{"befreit", "2", "", ""} << QList<int>{1, 1, 0, 0} << "befreit";
    QTest::newRow("three") << QStringList{"1+", "3-", "5", ""} << QList<int>{1, 2, 1, 0} << "3 ";   // (15+14+2)/4=7.75
}

void TstZensuren::summe4()
{
    QFETCH(QStringList, noten);
    QFETCH(QList<int>, weights);
    QFETCH(QString, result);
    QCOMPARE(BerechneNotenSumme4(noten[0], noten[1], noten[2], noten[3], weights[0], weights[1], weights[2],
                                 weights[3]),
             result);
}

void TstZensuren::summe8()
{
    QStringList noten(9);
    QStringList gewichte(9);
    noten[1] = "2";
    noten[2] = "3";
    gewichte[1] = "2";
    gewichte[2] = "1";
    QCOMPARE(BerechneNotenSumme8(noten, gewichte), QString("2-"));   // 30 / 3
    QStringList leer(9);
    QCOMPARE(BerechneNotenSumme8(noten, leer), QString(""));
    QStringList mitKB = noten;
    mitKB[5] = "kB";
    QCOMPARE(BerechneNotenSumme8(mitKB, gewichte), QString("kB"));
    // Weights are held to 0 .. 100: weights far beyond it cannot overflow the
    // sums, they count as 100 each (here equal, so the plain average).
    QStringList riesig(9);
    riesig[1] = "5000000000000000000";
    riesig[2] = "9999999999999999999999";
    QCOMPARE(BerechneNotenSumme8(noten, riesig), BerechneNotenSumme8(noten, QStringList{"", "1", "1", "", "", "", "", "", ""}));
    riesig[1] = "100";
    riesig[2] = "101";
    QCOMPARE(BerechneNotenSumme8(noten, riesig), BerechneNotenSumme8(noten, QStringList{"", "1", "1", "", "", "", "", "", ""}));
    // One counting grade comes back rewritten through its code.
    QStringList eine(9);
    eine[3] = "2";
    QStringList g3(9);
    g3[3] = "1";
    QCOMPARE(BerechneNotenSumme8(eine, g3), QString("2 "));
    // Index 0 and indices after 8 are not read.
    QStringList rand(10);
    rand[0] = "1";
    rand[9] = "kB";
    rand[4] = "G3";
    QStringList gr(10, QStringLiteral("1"));
    QCOMPARE(BerechneNotenSumme8(rand, gr), QString("G3 "));
    // A blank cell is no grade 6.
    QStringList blank(9);
    blank[1] = "1";
    blank[2] = " ";
    QStringList gb(9, QStringLiteral("1"));
    QCOMPARE(BerechneNotenSumme8(blank, gb), QString("1 "));
    // Weight texts: fractions are cut once per step, a text that is not a
    // number weighs nothing.
    QStringList f(9);
    f[1] = "1";
    f[2] = "5";
    QStringList gf(9);
    gf[1] = "1.5";   // T = 21, N = 1
    gf[2] = "x";
    QCOMPARE(BerechneNotenSumme8(f, gf), QString("1+"));   // 21 / 1 kept on the scale
}

void TstZensuren::gesamtnote_data()
{
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QString>("pruef");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("result");
    QTest::newRow("StS G3 G4-") << "G3" << "G4-" << "ESA" << true << "G3-";       // 6.8
    QTest::newRow("Gy MSA 2 4") << "2" << "4" << "MSA" << false << "3+";           // 9.2
    QTest::newRow("Gy MSA 4 6") << "4" << "6" << "MSA" << false << "4-";           // 3.5
    QTest::newRow("MSAGy E3 G1") << "E3" << "G1" << "MSAGy" << false << "2-";      // 15.8
    QTest::newRow("MSAGy E3 none") << "E3" << "" << "MSAGy" << false << "2";
    QTest::newRow("year kB") << "kB" << "3" << "MSA" << false << "kB";
    QTest::newRow("exam nb") << "2 " << "nb" << "MSA" << false << "2 ";
    QTest::newRow("exam KB") << "E3 " << "KB" << "MSAGy" << false << "E3 ";
    QTest::newRow("year empty") << "" << "3" << "MSA" << false << "";
    QTest::newRow("exam empty") << "G2 " << "" << "ESA" << true << "G2 ";
    QTest::newRow("StS tendency dropped") << "E2" << "E2+" << "MSA" << true << "E2 ";
    QTest::newRow("Gy tendency counts") << "2" << "2+" << "MSA" << false << "2 ";   // 11.3
    QTest::newRow("empty target StS") << "G3" << "G4-" << "" << true << "G3-";
    // A year grade that cannot be counted stands; it is never a 6.
    QTest::newRow("year nb") << "nb" << "2" << "MSA" << false << "nb";
    QTest::newRow("year *3") << "*3" << "2" << "ESA" << true << "*3";
    QTest::newRow("year befreit") << "befreit" << "2" << "MSA" << false << "befreit";
    // An exam entry that is no grade counts as no exam grade.
    QTest::newRow("exam *G3") << "G2" << "*G3" << "ESA" << true << "G2";
    QTest::newRow("exam befreit") << "2" << "befreit" << "MSA" << false << "2";
    QTest::newRow("exam * MSAGy") << "E3" << "*" << "MSAGy" << false << "2";
}

void TstZensuren::gesamtnote()
{
    QFETCH(QString, jahr);
    QFETCH(QString, pruef);
    QFETCH(QString, ziel);
    QFETCH(bool, sts);
    QFETCH(QString, result);
    QCOMPARE(BildeGesamtnote(jahr, pruef, ziel, sts), result);
    Jahrgaenge_Klassen::StS = sts;
    QCOMPARE(BildeGesamtnote(jahr, pruef, ziel), result);
}

void TstZensuren::besserNote_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("better");
    QTest::addColumn<QString>("codeA");
    QTest::addColumn<QString>("codeB");
    QTest::newRow("2+ 2-") << "2+" << "2-" << 0 << "11" << "11";
    QTest::newRow("3 E4") << "3" << "E4" << 2 << "8" << "-5";
    QTest::newRow("G2 3") << "G2" << "3" << 1 << "111" << "8";
    QTest::newRow("kB 6") << "kB" << "6" << 0 << "kB" << "0";
    QTest::newRow("2 4") << "2 " << "4" << 1 << "11" << "5";
}

void TstZensuren::besserNote()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, better);
    QFETCH(QString, codeA);
    QFETCH(QString, codeB);
    QStringList noten{"", a, b, ""};
    QCOMPARE(BessereNote(noten), better);
    QCOMPARE(noten.at(1), codeA);
    QCOMPARE(noten.at(2), codeB);
}

// clang-format on

QTEST_GUILESS_MAIN(TstZensuren)
#include "tst_zensuren.moc"
