#pragma once
// Page 3 of the student window ("Fremdspr./Prüfungen") as a plain value:
// loading it from the exam records and writing it back. The window copies
// its controls into this value and back; tests use it without a window.

#include <QString>
#include <QtGlobal>

#include <array>

namespace Pruefungsseite {

// One exam row: subject caption ("Deu: Deutsch"), oral-exam switch,
// written/oral/exam grade, provisional year grade, lesson and final grade.
struct Zeile {
    QString fach;
    bool muendl = false;
    QString ps, pm, prg, vlJahr, unote, gnote;
};

struct Seite {
    std::array<Zeile, 3> oben;     // upper exam block
    std::array<Zeile, 3> unten;    // lower exam block (ESA of a double exam, MSA exam at a Gymnasium)
    QString abschl1;               // exam-target popup: "", "ESA" or "MSA"
    bool schalter = false;         // class_iOS_Button1
    bool doppelPruef = false;      // double exam (window property DoppelPruef)
    bool unteresSichtbar = false;  // Rectangle14
    bool schalterSichtbar = false;
    bool zusaetzlSichtbar = false; // "zusätzl. Prüfung anlegen"
    bool abschl1Sichtbar = true;
    bool label35 = true, label38 = false;
    bool gnoteOben = true, gnoteUnten = false;
    bool keinAbschl = false;       // "Abschluss nicht erreicht!"
    QString kugel;                 // picture of Canvas2, empty for none
    QString titel;                 // title of the upper exam block (empty: left as it is)
    QString deuNiveau, englNiveau, matheNiveau;
    // Language assessment exam (instead of English), practice-oriented exam,
    // company learning task.
    QString spracheFst, noteFst;
    QString prxNote, popFach, prxThema;
    QString blNote, blThema;
};

// Subject code of a caption: its first three characters, empty when they
// begin with ":" (after trimming when `trim`).
QString fachCode(const QString &caption, bool trim = false);

// A final grade "E4" is shown as "G1" for a student at G level, its tendency kept.
QString gNiveau(const QString &note, bool gNiveauFlag);

// Fills the page for the student in the working year group and stage.
// Reads, except that several language exam records of one exam kind are
// merged into one of the language assessment exam's language (one unit).
// Does nothing for a number of 0 or less.
void laden(qint64 schNummer, Seite &s);

// Writes the page for the student in one transaction (levels, exam target,
// exam rows). Questions go through ui(). Returns false when nothing was
// stored: no student, the user cancelled, or a database error (reported
// once, everything rolled back).
bool speichern(qint64 schNummer, Seite &s);

// How a page save ended: cancelled by the user (nothing written, the page
// keeps what was typed), a database error (the first unit rolled back and
// reported), or stored.
enum class Ausgang { Abbruch, Fehler, Gespeichert };

// The page save: the first unit (levels, exam target, exam rows, language
// assessment exam, MSA exam at a Gymnasium), then the practice-oriented exam
// and the company learning task in units of their own unless cancelled.
Ausgang speichereSeite(qint64 schNummer, Seite &s);

// Writes the ESA exam rows of the lower exam block (double exam at a
// Stadtteilschule) in one transaction; false on a database error.
bool speichereESA2(qint64 schNummer, Seite &s);

// "sichern" of the upper exam block: the target into the student record and
// the rows with a subject, in one transaction; an empty target is refused
// with a message. False when nothing was stored.
bool speichereOberenBlock(qint64 schNummer, Seite &s);

// "zusätzl. Prüfung anlegen": beside the target of the popup ("ESA" or
// "MSA") empty records of the other target for German, Mathematics and
// English, after the question; one transaction. False when nothing was made.
bool zusaetzlichePruefung(qint64 schNummer, const QString &abschl1);

} // namespace Pruefungsseite
