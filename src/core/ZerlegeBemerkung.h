#pragma once
// Taking a combined report remark text apart into its three parts
// (BemNeig, BemNoten, BemEntw).

#include <QString>

namespace globalsModule {

// Splits the combined text. A heading is a line that holds one of the key
// phrases "Neigungskurse" (first part), "Bemerkungen zu den" (second part)
// or "Bericht zur" (third part) before its first colon, case ignored, and
// either ends with that colon or begins with the heading's own words
// ("Bemerkungen", "Bericht", "Neigungskurse", after an optional numbering).
// Each part has one heading, its first; a later heading-like line of a part
// already begun is text. A line beginning with "Vermerke zur Schullaufbahn"
// ends the remark; the rest is dropped. A part is the text behind its
// heading's colon up to the next heading, trimmed, with its inner line ends
// as they stand; the parts may come in any order. Key phrases inside the
// users' sentences do not cut. The three results are always set (empty when
// their part is missing).
void ZerlegeBem1(const QString &text, QString &bemNeig, QString &bemNoten, QString &bemEntw);

// Reads the file as "Win" (windows-1252), "Mac" (Mac Roman) or otherwise
// UTF-8 (kind compared without regard to case), makes every line end "\n"
// and splits the text. The results are cleared first; false when the file
// cannot be read.
bool ZerlegeBemerkung(const QString &file, QString &bemNeig, QString &bemNoten, QString &bemEntw,
                      const QString &kind);

} // namespace globalsModule
