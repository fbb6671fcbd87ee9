#pragma once
// The import of elective courses from the database of the school's
// course-choice program 'Torvelin' or elective-choice program 'Pumarek': the
// students of a year group there are paired with the program's students by
// name, and each chosen block becomes courses of the working year group and
// stage with the students who chose them. The other database is only read.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>

class Database;

namespace WPImport {

// The two layouts of the other database, told apart by the file name alone:
// "Torvelin.rbd" (any case) names its students in Name/Vorname, any other
// file in SchName/SchVorname.
enum class Layout { Torvelin, Pumarek };
Layout layoutVon(const QString &file);

// Row 0, column 0: the number of students read; row k (1 .. count): column 1
// the program's SchNummer (0 without a partner), column 2 the number in the
// other database. Columns 0 and 3 and row count + 1 stay 0.
using Paartabelle = QVector<std::array<qint64, 4>>;

// The students read and how they were paired.
struct Paarung {
    Paartabelle paare;
    QStringList ohnePartner;    // "Name, Vorname" of students without a partner
    QStringList namensgleiche;  // "Name, Vorname" with two or more partners (the first is taken)
};

// The tables and columns of the other database that the import reads, for
// the layout; the first one missing as a German message, empty when all are
// there.
QString fehlendeTeile(Database &wahl, Layout layout);

// Reads the students of year group wahlJahrgang (compared exactly) from the
// other database and pairs them with the students of year group jhrg of the
// program's database (surname and first name compared exactly). False when
// the students cannot be read.
bool leseWahlSchueler(Database &wahl, Layout layout, const QString &wahlJahrgang, Database &wabo,
                      const QString &jhrg, Paarung *out);

// The course kind of a target caption: "K" for "Klassenunterricht", else
// "WP" and the area number that ends the caption; a caption without number
// (the one area of a year group with a single elective area) gives "WP".
QString zielKursart(const QString &caption);

// What one block brought.
struct Eintragung {
    bool ok = false;
    int kurse = 0;
    int mitgliedschaften = 0;
    QString fehler;   // "Datenbankfehler: …" when the block was rolled back
};

// Creates the courses of one area and block with their members, in one
// transaction on the program's database. area is "K", "WP12", "WP34",
// "WPA1" or "WPA2"; kursart the target course kind. Values are compared as
// text, so numbers stored as integers or as text both match.
Eintragung Eintrage(Database &wahl, Database &wabo, const QString &area, int block, const QString &kursart,
                    const Paartabelle &paare, const QString &wahlJahrgang, const QString &jhrg,
                    const QString &stufe);

// The choices of the import window when an area button is pressed.
struct Auswahl {
    int index = 0;                 // the area button, 1 .. 5
    QString wahlJahrgang;          // JgBezeichnung1
    bool block[5] = {};            // CheckBox1 .. CheckBox4 (index 1 .. 4)
    QString kursart[7];            // captions of Kursart1 .. Kursart6 (index 1 .. 6)
    bool grossBlock[7] = {};       // CheckBlock(1 .. 6)
    QString grossZiel[7];          // captions of WPBereich(1 .. 6)
};

// The whole import of one area button: checks, confirmation, backup, the
// other database found and opened read-only, pairing, then every chosen
// block; every outcome and a closing summary go to the user. The connection
// to the other database is handed back in wahlDb (it stays open with the
// window).
void ImportWP(const Auswahl &auswahl, std::shared_ptr<Database> *wahlDb = nullptr);

// The question before an import: true only for "Richtig".
bool ConfirmImportStufe(const QString &text);

// The help text of the year-group window's "'Torvelin'" button.
QString hilfetextTorvelin();

} // namespace WPImport
