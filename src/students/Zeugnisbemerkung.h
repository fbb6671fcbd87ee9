#pragma once
// A student's report remark of one stage (ZBemerkung) as the shared text
// window shows and edits it: a name line, then under three fixed headings
// the three parts BemNeig, BemNoten and BemEntw. Building the text,
// splitting an edited text back into its parts, and reading and storing the
// row, without a window.

#include <QString>

#include <optional>

class Database;

namespace Zeugnisbemerkung {

struct Teile {
    QString neig, noten, entw;
};

// The three headings, in the order of the parts.
QString ueberschrift(int teil);   // 0..2

// The stored parts of the student at the stage; empty parts when there is
// no row or the read fails.
Teile lesen(Database &db, qint64 schNummer, const QString &stufe);

// The text the window shows: "Zeugnisbemerkung für <name> (<nummer>)", then
// for each part an empty line, its heading and the part (line ends made
// uniform, white space at both ends removed), every line closed by "\n".
QString text(const QString &name, qint64 schNummer, const Teile &teile);

// The line-end marks of the text window: "¶" before every line end, and
// taken away again (also one the user typed before a line end).
QString mitMarken(const QString &text);
QString ohneMarken(const QString &text);

// The parts of an edited text: the name line is dropped, the marks are
// taken away and the text is split at the three headings. Nothing when a
// heading is missing (the parts could not be told apart).
std::optional<Teile> zerlegen(const QString &text);

// Stores the parts under the student and stage (updates the row, or inserts
// it), in one transaction. False when the database refused; the transaction
// is then rolled back and the error reported.
bool speichern(Database &db, qint64 schNummer, const QString &stufe, const Teile &teile);

} // namespace Zeugnisbemerkung
