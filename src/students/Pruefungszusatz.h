#pragma once
// The parts of page 3 ("Fremdspr./Prüfungen") beside the exam rows: the
// language assessment exam that replaces English, the practice-oriented
// exam and the company learning task, the MSA exam at a Gymnasium (lower
// block), and the buttons of the exam block that change exam records
// directly. Plain functions over the page value; questions go through ui().

#include "students/Pruefungsseite.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace Pruefungsseite {

// Language and subject code of the language-assessment field: a text of
// three characters is a code, any other text a subject name.
struct Sprache {
    QString name, code;
};
Sprache spracheAus(const QString &text);

// Loading: the language assessment exam (shown also as the final grade of
// both language rows when the student has no course in that language). A
// student with several language exam records of one exam kind at the class
// level gets them merged into one record of the substitute language, keeping
// the grades, in one unit.
void sprachersatzLaden(qint64 schNummer, Seite &s);
// Loading: practice-oriented exam (either half-year of the class level) and
// company learning task (the stage itself).
void zusatzLaden(qint64 schNummer, Seite &s);

// Saving, inside the page save's unit: the "Spr" row and the language exam
// records of every exam kind pointed at the substitute language, grades
// kept. `leereZeilen` counts the upper rows without subject, `ziel` is the
// exam target of the save.
void sprachersatzSpeichern(qint64 schNummer, const Seite &s, const QString &ziel, int leereZeilen);
// Saving, each in a unit of its own: practice-oriented exam, company learning task.
void zusatzSpeichern(qint64 schNummer, const Seite &s);

// The page save's MSA step at a Gymnasium (switch on), inside the page
// save's unit: the student's MSAPruefung rows of the year group replaced by
// the lower block as shown.
void msaGySpeichern(qint64 schNummer, const Seite &s);
// "sichern" of the lower block at a Gymnasium: exam grade from written and
// oral grade, report grade at stage "102", the student record marked for the
// MSA exam; one unit. False when nothing was stored.
bool MSASichern(qint64 schNummer, Seite &s);

// "^ ändern" under the upper block: the subjects of the rows become the
// subjects of the student's stored exam records of the target shown.
bool faecherAendernOben(qint64 schNummer, const Seite &s);
// "^ ändern" under the lower block (ESA rows of a double exam).
bool faecherAendernUnten(qint64 schNummer, const Seite &s);
// "Bei ausgew. Sch. Teiln. an Überprüfung bestätigen": AbschlPr10MSA "MSA"
// for every given student, one unit.
bool teilnahmeBestaetigen(const QList<qint64> &schueler);
// Deleting the exam target after a question: with `msa` the target MSA and
// the MSA records (the target falls back to ESA), else the stored target and
// its records. False when nothing was changed.
bool zielLoeschen(qint64 schNummer, bool msa);
// "=1.Hj": the provisional year grades of the class-10 exam records of the
// given students from their grades of stage "101", after a question; one unit.
bool vlJahrVomErstenHalbjahr(const QList<qint64> &schueler);

// The emptied page: no subjects, grades, practical tasks or language
// assessment exam; at a Stadtteilschule the white ball, the title
// "Prüfungen" and the oral-exam switches on; at a Gymnasium in class 10 the
// target "MSA" with the blue ball and the switches off.
Seite leereSeite();

// Entries of the menu of subject button `element` (0..5); the first is empty.
QStringList faecherMenue(int element);
// Captions set by "^ Vorwahl ^".
std::array<QString, 3> vorwahl();

// Grade check of a field when it is left: `feld` is "Ps", "Pm" or "PrG"
// ("vlJahr": checked at every change, always the working-context notation);
// the lower block (index above 2, for "PrG" above 8) takes the level
// notation. The computed fields (UNote, GNote) are never checked: their
// text is given back unchanged.
QString feldPruefen(const QString &feld, int index, const QString &text);

// The ball picture and the item of the exam-target popup for its text.
struct Zielanzeige {
    QString kugel;
    int eintrag = 0;
};
Zielanzeige zielAnzeige(const QString &text, bool sts);

// Hints of the info signs of the exam block.
QString pruefungsHinweis();
QString msaGyHinweis();

} // namespace Pruefungsseite
