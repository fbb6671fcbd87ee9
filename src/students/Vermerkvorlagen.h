#pragma once
// The remark templates of the school career ("Vermerke"): a label and a
// text each, kept in "Vermerke.txt" in the folder "Bemerkungen_Vorlagen" of
// the program home. One entry per line, "(" + label + ")" + text; a line
// without "(" continues the text of the entry before it.

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace Vermerkvorlagen {

// Rows of four texts: column 1 the label, column 2 the text (0 and 3 empty).
using Tabelle = QVector<std::array<QString, 4>>;

// The folder, created when it is missing.
QString ordner();

// What a reading gives the window's pop-up.
struct Auswahl {
    QStringList eintraege;   // the labels, then three numbered empty slots
    int gewaehlt = 0;        // the first empty slot
    int anzahl = 0;          // index of the last entry of the pop-up
};

// Creates "Vermerke.txt" with the two default entries (class level
// `klStufe`) when it is missing, putting them into rows 0 and 1 of the
// table; then reads the file `datei` of the folder into the table. Returns
// the pop-up's entries, or nothing when that file does not exist. False
// with a message in `fehler` when the folder or a file cannot be made or
// read; a name that would leave the folder is refused.
bool lesen(const QString &datei, int klStufe, Tabelle &tabelle, std::optional<Auswahl> &auswahl, QString *fehler);

// Writes rows 0 .. zeilen − 1 with a text that is not blank into a new
// "Vermerke.txt" (replacing the file whole). False with a message in
// `fehler` when it cannot be written; the old file then stays.
bool schreiben(int zeilen, const Tabelle &tabelle, QString *fehler);

} // namespace Vermerkvorlagen
