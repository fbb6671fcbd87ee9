#pragma once
// What the grade combination window shows for one student: up to three
// report subjects combined from part subjects, each with its parts (course
// kind, subject, weight, grade), the combined lesson grade and, at the
// leaving stages for an exam subject, the exam grade and the overall grade.

#include "grades/Notenmatrix.h"

#include <QList>
#include <QString>

#include <functional>

namespace Pruefungen
{

struct Teilfach {
    QString kursArt;
    QString fach; // the name shown
    QString gewicht;
    QString note;
    bool hauptfach = false; // the part is itself the main subject (shown blue)
};

struct Kombinationsband {
    QList<Teilfach> teile; // two or three lines
    QString uNote;
    bool pruefung = false; // the exam part is shown
    QString prfNote;
    QString gesamtnote;
    bool keinAbschluss = false;
};

struct Zusammenfassung {
    int anzahl = 0;                  // combined report subjects found
    QList<Kombinationsband> baender; // the first three of them
};

// Reads the combined report subjects of the student at the working stage
// into the combination table (rows 0..15, columns 0..11; cell (0,0) the
// count, rows 3k-2 .. 3k the parts of subject k). The report grade
// aggregation does this; tests may put a reader of their own.
using Kombinationsleser = std::function<void(qint64 schNummer, const QString &stufe, Zensuren::Notenmatrix &tabelle)>;
void setKombinationsleser(Kombinationsleser leser); // an empty one restores the aggregation

// Empties the table and fills it through the reader; the lesson grades of
// bands without exam are written back in basic-level form for a student
// graded at the basic level ("E4" becomes "G1").
Zusammenfassung ZusammenfassungLesen(qint64 schNummer, Zensuren::Notenmatrix &zusFaecher);

// "E4…" as "G1…" for a student graded at the basic level.
QString E4alsG1(const QString &note, bool gNoten);

} // namespace Pruefungen
