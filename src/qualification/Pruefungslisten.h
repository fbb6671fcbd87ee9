#pragma once
// Exam grades between the course grade lists and the exam records, and the
// exam list files for the exam-result entry.

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemView;

namespace Pruefungen
{

// Copies the exam grades that the course grade lists hold (NotenSch.Prf) of
// every German, English, mathematics and foreign-language course of the
// working year group and stage into PFNote of the members' existing exam
// rows (a class-10 row before a class-9 row; MSAPruefung when `msaGy`). No
// row is created. One unit of work.
void PruefNoteAusKursliste(bool msaGy);

// --- Exam list files --------------------------------------------------------
// One course's exam list: the file name and its lines (header first, then
// one line per candidate in name order, then one empty line per further
// member, at most 45 lines after the header).
struct Pruefungsliste {
    QString dateiname;
    QStringList zeilen;
    QStringList ohneZeile; // candidates beyond the 44 lines of a list
};
// The list of a course for the target; an empty `dateiname`
// when the course gets no file (unknown course, subject without exam, no
// members, no candidate, empty target).
Pruefungsliste PruefungslisteKurs(qint64 kursNummer, const QString &abschlussziel, bool verschluesselt);
// Writes the lists of the courses into the folder: ".txt" as UTF-8 lines,
// ".bin" enciphered with CR after every line. A file that cannot be written
// is reported and the next course follows; every file is written whole or
// not at all. Candidates that did not fit into a list are named.
void PruefungslistenSchreiben(const QList<qint64> &kurse, const QString &abschlussziel, bool verschluesselt,
                              const QString &ordner);
// The export of the control window: the selected courses of the list
// (column 0: course number), the folder asked from the user.
void DatenFuerPrfgProgramm(const QAbstractItemView *kursListe, const QString &abschlussziel, bool verschluesselt);

} // namespace Pruefungen
