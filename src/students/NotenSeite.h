#pragma once
// Page "Noten des Schülers" of the student window as a plain value: the grade
// grid (27 rows by four half-year columns), the elective rows, the absences
// of the four columns, the side blocks and the prognosis block. The loads
// below fill it from the database for one student and the working context;
// the saves write it back. The window only copies the value to its controls
// and the editable parts back (Schuelerdaten::notenSeite / zeigeNotenSeite):
// blue text shows a cell's level flag, a red ball a rating, the colour of a
// prognosis ball its code; no colour or picture is read back as data.
//
// Like the page itself, a load writes only what it finds: what it does not
// reach keeps the state the value had (cleared by leeren, or the state of
// before a save when the page is loaded again after it).

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>

class Database;

struct NotenSeite {
    static constexpr int Zeilen = 27;          // rows 0..26
    static constexpr int Spalten = 4;          // columns 1..4 at index 0..3
    static constexpr int ErsteWahlzeile = 20;  // elective rows 20..25
    static constexpr int LetzteWahlzeile = 25;

    // Back colour of a grade cell.
    enum class Grund {
        Weiss,   // neutral
        Gruen,   // the grade is at level E (negative code)
        Grau,    // current column: a grade record without a grade
    };
    struct Zelle {
        QString text;           // display form ("2+", "E3", "kB"); what the user edits
        bool niveau1 = false;   // the record's level is "1" (blue text); kept by editing
        Grund grund = Grund::Weiss;
        bool operator==(const Zelle &) const = default;
    };
    struct Zeile {
        QString fach;           // subject label FA (compulsory rows: set when the window opens)
        bool fachGrau = false;  // label text grey: not on the report, double or minor subject
        bool fachSichtbar = true; // the label shown
        bool bilingual = false; // yellow strip Recbil shown
        bool sichtbar = true;   // the four grade fields shown
        QString wp;             // elective rows: course kind ("WP2"), hidden field WP
        QString wpFach;         // elective rows: subject code, hidden field WPFach
        std::array<Zelle, Spalten> n;
        bool operator==(const Zeile &) const = default;
    };
    std::array<Zeile, Zeilen> zeilen;

    // Absences of one column (fields SuTage, SuTageu, SuF, SuU, SuV, member
    // column - 1) as typed, and the two certificate switches.
    struct Fehlzeiten {
        QString tage, tageU, stunden, stundenU, versp;
        bool attest = false;    // Attest
        bool auflage = false;   // AAufl
        bool operator==(const Fehlzeiten &) const = default;
    };
    std::array<Fehlzeiten, Spalten> fehlzeiten;

    // Course list of the working stage (window property Kurse).
    QString kurse;

    // Support.
    QString foerderFaecher;     // FoerderFaecher1, "Deu, Mat"
    QString soPaed;             // support-need line
    bool soPaedSichtbar = false;

    // Competence ratings 0..5 of K1, K2, K3 (0: no red ball).
    std::array<int, 3> kompetenz{0, 0, 0};

    // Qualification switches; the save reads ESA9OK's visibility too.
    bool esa9ok = false, esaPr9 = false, esaPr10 = false, msaPr10 = false;
    bool esa9okSichtbar = false;

    // Exam summary block (Rectangle11): headings st(76) and st(91), the ball
    // of Canvas1 (picture name, empty for none) and rows 1..3 (members 3..5).
    bool pruefRahmen = false;
    QString pruefKopf;          // empty: the heading keeps its text
    QString pruefKopfAbschluss; // empty: the heading keeps its text
    QString pruefKugel;
    struct Pruefzeile {
        QString fach;           // Pr
        QString noteUnt;        // NoteUnt
        QString pruefNote;      // PrG
        QString noteGes;        // NoteGes
        bool operator==(const Pruefzeile &) const = default;
    };
    std::array<Pruefzeile, 3> pruefung;

    // Additional achievements.
    QString blaNote10, popNote10, popNote09;

    // Prognosis block.
    QString prognose;           // Progno
    QString kommentar;          // kommentar
    std::array<QString, 6> prognKugel;   // code of each ball Progn 0..5 (081..102), empty: white
    bool hinweisSichtbar = false;        // TextAbschluss
    QString hinweis;            // wording of TextAbschluss; empty: the label keeps its text

    Zelle &zelle(int zeile, int spalte) { return zeilen[zeile].n[spalte - 1]; }
    const Zelle &zelle(int zeile, int spalte) const { return zeilen[zeile].n[spalte - 1]; }
    bool operator==(const NotenSeite &) const = default;
};

// The working context a load or save of the page reads.
struct NotenKontext {
    QString stufe;                  // working stage "051".."102"
    int hj = 1;                     // half-year 1 or 2
    int klStufe = 0;                // class level 5..10
    bool sts = false;               // Stadtteilschule
    bool ivkEsa = false;            // preparatory class leading to the ESA in class 10
    QString jahrgang;               // working year group
    std::array<QString, 4> kls;     // stages of columns 1..4
    QStringList fachreihe;          // subject codes in report order
    int pflichtfaecher = 0;         // compulsory subjects (WPBeginn(1))
    int wP = 0;                     // single elective area (Faechernamen.W_P)
    QString sprachen;               // foreign-language codes

    // Rows 0..n-1 are the compulsory rows (at most 20).
    int pflichtzeilen() const { return qBound(0, pflichtfaecher, 20); }

    static NotenKontext aktuell();
};

namespace NotenSeiteLaden {

// Returns the page to its neutral state before another student is shown
// (grid texts and colours, elective rows 20..25 with their fields, the
// side blocks and prognosis block). Clearing twice equals clearing once.
void leeren(NotenSeite &s, bool sts);

// The whole page load for the student: side blocks (only for a number above
// 0), prognosis block, elective rows and course list, grades. `ohneKurs`
// answers whether the student has no grade row of a subject at the working
// stage (language exam of the side blocks).
void laden(Database &db, const NotenKontext &k, qint64 schNummer, NotenSeite &s,
           const std::function<bool(qint64, const QString &)> &ohneKurs = {});

// The parts of the load, in the order laden runs them. The side blocks hand
// the exam target and whether the MSA exam at a Gymnasium applies to the
// prognosis block.
struct Pruefstand {
    QString pruefziel;
    bool msaGyPruefung = false;
};
Pruefstand seitenbloecke(Database &db, const NotenKontext &k, qint64 schNummer, NotenSeite &s,
                         const std::function<bool(qint64, const QString &)> &ohneKurs = {});
void prognosen(Database &db, const NotenKontext &k, qint64 schNummer, const Pruefstand &p, NotenSeite &s);
void wahlzeilen(Database &db, const NotenKontext &k, qint64 schNummer, NotenSeite &s);
void noten(Database &db, const NotenKontext &k, qint64 schNummer, NotenSeite &s);

} // namespace NotenSeiteLaden
