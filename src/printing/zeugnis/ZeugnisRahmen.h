#pragma once
// The frame of a school report around the subject rows: the absences block,
// the signature block and the receipt confirmation. The texts come from
// plain functions; the blocks place them. A failed read raises QueryError
// ("Datenbankfehler: …"), which ends the report run.

#include "printing/Graphics.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace Drucken
{

struct ZeugnisKontext;

// --- absences ------------------------------------------------------------------

struct Fehlzeiten {
    int tage = 0;     // days absent
    int tageU = 0;    // of these unexcused
    int stunden = 0;  // lessons missed
    int stundenU = 0; // of these unexcused
};

// The absences of the student at the stage ("092"); with ganzesJahr those of
// the first half-year of the class level are added. Missing rows count 0.
Fehlzeiten fehlzeitenLesen(qint64 schueler, const QString &stufe, bool ganzesJahr);
// The threshold of "Druck unentsch. Fehlstunden ab:": the number the text
// begins with, 0 when it begins with none.
int fehlstundenSchwelle(const QString &text);
// "5 Tage, davon 2 unentschuldigt.", "1 Tag, entschuldigt.", "-" for none.
QString versaeumnisTage(int tage, int tageU);
// As versaeumnisTage for lessons; unexcused lessons below the threshold are
// not printed apart.
QString versaeumnisStunden(int stunden, int stundenU, int schwelle);
// The lines right of the heading, top to bottom (one or two).
QStringList versaeumnisZeilen(const Fehlzeiten &f, int schwelle);

// Heading "Versäumnisse:" at (RaLi + 47, y) and the lines at y and y + 11.
void ZeugnisVersaeumnisse(Druck::Graphics &g, int y, qint64 schueler, const ZeugnisKontext &k);

// --- signatures ----------------------------------------------------------------

// The issue date without leading zeros of day and month: "5.3.2021".
QString ausgabedatumText(const QDate &datum);
// "Siegel" at the partner schools, else "Dienstsiegel".
QString siegelText();

struct Klassenleitung {
    QString titel; // "Klassenleitung", "Klassenlehrerin", "Klassenlehrer"
    QString name;  // for copies
};
// The class teacher's title and name of the student's class.
Klassenleitung klassenleitungVon(qint64 schueler);

// Place and date, seal mark and signature lines with titles (names on
// copies). y: top of the block in, the y below the titles out.
void ZeugnisUnterschr(Druck::Graphics &g, int &y, qint64 schueler, bool mitKopf, const ZeugnisKontext &k);
// The parents' receipt confirmation; y: the line in, y + abstand + 24 out.
// A non-empty dokument selects the report wording.
void ZeugnisEmpfangsbest(Druck::Graphics &g, int &y, int abstand, const QString &dokument);

// --- notes on the school career ------------------------------------------------
// Sentences are joined by "\n"; a note text that is not empty is the last line.

// "Die Schülerin" or "Der Schüler".
QString subjektWort(bool weiblich);
// The prognosis sentence of the note block ("" when none is printed); at
// stage "101" an ESA prognosis after the ESA of class 9 gets the class-9
// sentence.
QString prognoseSatz(const QString &stufe, const QString &prognose, bool esaIn9, bool weiblich);
// The promotion line into the upper stage ("" for the empty line).
QString versetzungsZeile(bool msaErreicht, const QString &prognose, bool stadtteilschule, bool weiblich);

// What is known of a final-year student at the other final stages.
struct Laufbahn10 {
    bool msaPruefung = false;  // took the MSA exam, or the exam target is "MSAGy"
    bool esaPruefung = false;  // took the ESA exam in class 10
    QString abschluss;         // qualification recorded at stage "102"
    bool esaIn9 = false;       // the ESA was reached in class 9
};
struct Vermerk10 {
    QString text;              // the block below "Vermerk zur Schullaufbahn:"
    bool msaErreicht = false;
    bool versetzungsZeile = false; // the promotion line follows (MSA exam case)
};
Vermerk10 vermerk10Text(const Laufbahn10 &l, const QString &vermerk);

struct Laufbahn9 {
    bool esaPruefung = false;      // took the ESA exam in class 9
    bool ohnePruefungsjahr = false; // school year 2020/2021: no exam sentence
    bool esaErreicht = false;      // the ESA of class 9 was reached
    bool esaOhnePruefung = false;  // the ESA reached without an exam
    QString prognose;
    bool weiblich = false;
};
// The blocks below "Vermerk zur Schullaufbahn:" of the class 9 report, each
// drawn wrapped and followed by 20 points. The note text prints once: after
// an ESA sentence no closing line follows.
QStringList vermerk9Bloecke(const Laufbahn9 &l, const QString &vermerk);

// The block below "Vermerk:" of the Gymnasium's class 10 report; "" when no
// block is printed. ziel is the exam target ("MSAGy" replaces the prognosis).
QString vermerkGymText(const QString &prognose, const QString &ziel, const QString &stufe, int klStufe, bool esa,
                       bool weiblich, const QString &vermerk);

// --- head ------------------------------------------------------------------------

// "Jahrgangsstufe 8 (2. Halbjahr)"; on a copy the class ("7b") replaces the
// level when it contains it.
QString klassenZeile(const QString &stufe, const QString &klasse, bool kopie, bool jahreszeugnis);
// The school line of the state head in one or two rows: split when wider
// than 450 points at the size set on g.
QStringList schulZeilen(Druck::Graphics &g, const QString &schule, const QString &strasse, const QString &ort,
                        const QString &telefon);
// The partner school Tarvel's title lines from y; y ends on the address line.
void ZeugnisTitelTarvel(Druck::Graphics &g, const QString &strasse, const QString &ort, const QString &telefon,
                        int &y, int x);
// The partner school Ulvo's letterhead ("LogoUlvo.bmp" in the program home;
// asked for once per run when missing, blank when none is chosen).
const QImage &briefkopfUlvo();
void briefkopfVergessen(); // tests: look for the file again
void LogoUlvo(Druck::Graphics &g, int y, int x);
// The letterhead in place of the state head; y moves 61 points down.
void ZeugnisTitelUlvo(Druck::Graphics &g, int &y);
// The issuing body of a document head from RaOb + 43 (the partner school's
// title, or the state line and the school lines); the y below it: 33 after
// Tarvel's title, ulvoAbstand after Ulvo's letterhead, 35 after the school.
int kopfTraeger(Druck::Graphics &g, const QString &strasse, const QString &ort, const QString &telefon,
                int ulvoAbstand);
// The head of page 1 of a report; sets globalsModule::Schule and, on the
// regular report, k.SchKlasse. Returns T, the top of the title rows.
int Zeugniskopf(Druck::Graphics &g, qint64 schueler, ZeugnisKontext &k);

// --- cross-subject competences ------------------------------------------------------

// The rating of an area from its competence text: the 9th character, 1 to 5;
// 0 (no mark) for anything else.
int kompetenzStufe(const QString &komp);
// The box rating the three cross-subject competences; with anmerkungen the
// remark section follows. y: top border in, below the box (or remarks) out.
void ZeugnisKompetenzKasten(Druck::Graphics &g, qint64 schueler, int &y, bool anmerkungen, const ZeugnisKontext &k);

// --- copy mark -------------------------------------------------------------------

// The picture of the copy mark, 250 x 100 points.
const QImage &kopieBild();
// Draws the copy mark at RaLi + 400 + x, RaOb + 40.
void Kopie(Druck::Graphics &g, int x);

// --- remarks -------------------------------------------------------------------------

struct Bemerkungen {
    QString neig;  // general remarks, printed under "Bemerkungen:"
    QString noten; // remarks on the grades
    QString entw;  // report on the learning development
};
// The remarks of the student at the stage; with entwerten empty ones become
// " - - -". Without a row: empty texts and, while warnen is set, the message
// "Zeugnisbemerkungen nicht gefunden!" once (warnen is cleared).
Bemerkungen BemerkungenLesen(qint64 schueler, const QString &stufe, bool entwerten, bool &warnen);
// "Bemerkungen:" and the remark text below it; y moves below the block.
void ZeugnisBemerkungen(Druck::Graphics &g, const QString &text, int &y, const ZeugnisKontext &k);

// --- the final-year note blocks ------------------------------------------------------
// They read the prognosis, the exams and the qualification reached through
// the qualification rules; a failed read raises QueryError.

// The student is female (Schueler.Geschl "W").
bool weiblich(qint64 schueler);
// The prognosis sentence of the stage, wrapped at RaLi + x; y moves by its height.
void ZeugnisBemPrognose(Druck::Graphics &g, int &y, int x, qint64 schueler, const QString &stufe);
// The promotion line into the upper stage at RaLi + x; y + 14.
void ZeugnisBem10SEKII(Druck::Graphics &g, int &y, int x, qint64 schueler, const QString &stufe, bool msaErreicht);
// Remarks and "Vermerk zur Schullaufbahn:" of the final-year reports (class 10
// and the other final stages).
void ZeugnisVermerk10_2(Druck::Graphics &g, qint64 schueler, const QString &bemerkung, const QString &vermerk, int &y,
                        const ZeugnisKontext &k);
// The same for the report at stage "092".
void ZeugnisBemVermerk9_2(Druck::Graphics &g, qint64 schueler, const QString &bemerkung, const QString &vermerk,
                          int &y, const ZeugnisKontext &k);
// Remarks and "Vermerk:" of the Gymnasium's class 10 report (and its leaving
// certificates); nurBemerkungen leaves out the note block.
void ZeugnisVermerk10_2Gym(Druck::Graphics &g, qint64 schueler, const QString &bemerkung, const QString &vermerk,
                           bool nurBemerkungen, int &y, bool esa, const ZeugnisKontext &k);

// --- learning development and note block ------------------------------------------

// The form number at the foot of the report of a class level and stage.
QString formularnummer(bool stadtteilschule, int klStufe, const QString &stufe);
// The heading of the learning-development report ("" in classes 9 and 10).
QString lernentwicklungKopf(bool ivkOhneAbschluss, int klStufe);
// The class-6 sentence of the Gymnasium: schulwechsel / Wiederholung6 from
// the prognosis of stage "062".
QString uebergang6Satz(const QString &vorname, bool schulwechsel, bool wiederholung6);
// Whether the note block "Vermerk zur Schullaufbahn:" is printed.
bool vermerkBlockGedruckt(const QString &vermerk, int klStufe, const QString &stufe);
// The class-6 flags of the Gymnasium from the prognosis of stage "062".
void uebergang6Setzen(qint64 schueler, ZeugnisKontext &k);

// The learning-development report under its heading; the row counter rises
// by 2; with formular the form number line at the foot (size 4 stays set).
void ZeugnisBemLernentwicklung(Druck::Graphics &g, const QString &text, int &y, int &zeile, int schritt, bool formular,
                               const ZeugnisKontext &k);
// Remarks and the note block of the reports other than the final-year ones.
void ZeugnisVermerk(Druck::Graphics &g, qint64 schueler, const QString &bemerkung, const QString &vermerk, int &y,
                    const ZeugnisKontext &k);

// --- explanatory notes on the back page ------------------------------------------
// Each note draws its lines from y (10 points apart) at Druck::RaLi + x and
// leaves y 14 points below its last line. A counter above 0 numbers the
// notes ("1." at x - 10); the legal note and the Stadtteilschule grade
// explanation print it as given, the others raise it first. They draw in
// the size the caller set, switching bold only for their headings.

// "'<school-law address>')." that ends the legal notes.
QString schulrechtVerweis();
void ZeugnisHinwAPO(Druck::Graphics &g, int &y, int &zaehler, int x, const ZeugnisKontext &k);
void ZeugnisHinwNotentabelle(Druck::Graphics &g, int &y, int x, int &zaehler);
void ZeugnisHinw56Noten(Druck::Graphics &g, int &y, int &zaehler, int x);
// With "Zensuren mit Tendenz" the tendency note follows at the same x.
void ZeugnisHinwNotenStS(Druck::Graphics &g, int &y, int &zaehler, int x, const ZeugnisKontext &k);
void ZeugnisHinwUebergangGy6(Druck::Graphics &g, int &y, int &zaehler, int x);
void ZeugnisHinwKompAuspraegung(Druck::Graphics &g, int &y, int x, int &zaehler, const ZeugnisKontext &k);
// Only for a student with different learning goals; else nothing.
void ZeugnisHinwAPOFoerdern(Druck::Graphics &g, int &y, int &zaehler, int x, const ZeugnisKontext &k);
// Never numbered.
void ZeugnisHinwTendenz(Druck::Graphics &g, int &y, int x);

// The Gymnasium's boxes relating its grades to the MSA or ESA grades; 8
// points higher on a report that is no copy. x moves only the abbreviation
// line under the box; y ends below it (+95 on a copy, else +87); size 7.
void ZeugnisHinwKastenGy(Druck::Graphics &g, int &y, int x, const ZeugnisKontext &k);
void ZeugnisHinwKastenGyESA(Druck::Graphics &g, int &y, int x, const ZeugnisKontext &k);

// --- report endings -------------------------------------------------------------------

// The partner school Ulvo's footer between y + 65 and y + 101 (operator line,
// rule, quotation and its source, from the settings); leaves 9 points,
// bold and italic off.
QString ulvoTraegerZeile();
void ZeugnisUlvoPsalm(Druck::Graphics &g, int y);
// Stadtteilschule classes 5 and 6, below the signatures at y.
void ZeugnisStSEnde5(Druck::Graphics &g, int y, const ZeugnisKontext &k);
// Stadtteilschule from class 7, reached through ZeugnisEnde.
void ZeugnisStSEnde(Druck::Graphics &g, int y, const ZeugnisKontext &k);
// The back pages of classes 9 and 10; they start at y 48 whatever is passed.
void ZeugnisSTSEnde9_10(Druck::Graphics &g, int y, const ZeugnisKontext &k);
void ZeugnisGyEnde9(Druck::Graphics &g, int y, const ZeugnisKontext &k);
void ZeugnisGyEnde10(Druck::Graphics &g, int y, bool esa, const ZeugnisKontext &k);
// The ending of the reports of classes 5 to 8 below the signatures at y.
void ZeugnisEnde(Druck::Graphics &g, int y, const ZeugnisKontext &k);

} // namespace Drucken
