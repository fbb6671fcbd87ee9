#pragma once
// Pieces shared by the two readings of grade rows: the report reading of all
// subjects (grades/Aggregation.h) and the one-subject reading of the
// prognosis (grades/ZensurenFach.h). Both fill a grade row matrix with the
// same columns and combine the rows of one report subject by the same rules.

#include "grades/NotenDaten.h"
#include "grades/Notenmatrix.h"

#include <QString>
#include <QVector>

namespace Zensuren {

// The working context of one reading, taken once (aktuell()) from
// Jahrgaenge_Klassen and Zensuren::Jahresnoten and passed down as values.
struct Lesekontext {
    int hj = 1;               // working half-year, 1 or 2
    bool jahresnoten = false; // the class level gets a year report
    bool sts = false;         // Stadtteilschule (else Gymnasium)
    // The student's records read up front, when the reading has them: the
    // rows below are then taken from here instead of one select each.
    const NotenDaten::Notenvorrat *vorrat = nullptr;
    static Lesekontext aktuell();
};

// Opens row `row` for writing: the matrix grows to hold it and every cell of
// the row is emptied, so nothing of an earlier reading stays in it.
void neueZeile(Notenmatrix &m, int row);

// Writes grade row k, columns 0 .. 5, for a record of the stage of the
// subject list entry `eintrag`: main subject, subject, year grade (else
// half-year grade) as stored, course kind, weekly hours, half-years ("2" in
// half-year 2 only when the first half-year has a grade in the same subject
// and course kind).
void Notenzeile(Notenmatrix &m, int k, int schNummer, const QString &stufe, const QString &eintrag,
                const NotenDaten::NotenZeile &z, const Lesekontext &kontext);

// In half-year 2 of a year report: appends a row for the first half-year's
// record of the entry when the entry has no row yet (same subject and main
// subject; the header row counts too). Records are taken in the order of
// course kind, so of several course kinds the first gives the row. The row
// has half-year count "1" and the weekly hours of the first half-year;
// `bilingual` writes the bilingual marker into column 9. `n` is the row
// counter.
void ErsteHalbjahrZeilen(Notenmatrix &m, int &n, int schNummer, const QString &stufe, const QString &eintrag,
                         bool bilingual, const Lesekontext &kontext);

// One component of a report subject: grade text, weekly hours, half-years.
struct Komponente {
    QString note;
    int stunden = 0;
    int halbjahre = 0;
};
// Component of grade row `row`: grade text of column 2, hours of column 4,
// half-years of column 5.
Komponente komponenteAus(const Notenmatrix &m, int row);
// Weights of the components: hours x half-years when every component with a
// grade has hours, else the half-years alone; a component without grade
// keeps its hours (it does not count in the mean).
QVector<int> Komponentengewichte(const QVector<Komponente> &komponenten);
// The weighted grade of up to four components (BerechneNotenSumme4).
QString Komponentennote(const QVector<Komponente> &komponenten, const QVector<int> &gewichte);
// A final grade in the band "E4" of a student graded at G level reads "G1"
// with the same tendency (or trailing blank).
QString GUmschreiben(const QString &note, bool gNiveau);
// The number the leading characters of a cell form, truncated; 0 when none.
int ganzzahl(const QString &text);

} // namespace Zensuren
