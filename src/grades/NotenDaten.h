#pragma once
// Small repository functions of the grade reading: each runs one select with
// bound values on the database it is given and returns plain values. Codes
// (subjects, course kinds, targets) and year-group names are compared without
// regard to case, the same on every engine. A failed query raises QueryError:
// it never passes for "no rows".

#include "db/Database.h"

#include <QString>
#include <QVector>

#include <optional>

namespace NotenDaten {

// One grade record of NotenSch.
struct NotenZeile {
    QString fach;     // FachKuerzel
    QString kursArt;  // KursArt
    QString note;     // Note (half-year grade, as stored)
    QString noteJahr; // NoteJahr (year grade, as stored)
};

// The student's records of one subject at a stage; ordered by course kind
// when asked, else in the database's order.
QVector<NotenZeile> fachNoten(Database &db, int schNummer, const QString &stufe, const QString &fach,
                              bool nachKursart = false);
// All of the student's records at a stage.
QVector<NotenZeile> stufenNoten(Database &db, int schNummer, const QString &stufe);
// Note of the first record of the subject and course kind at the stage;
// nullopt when there is none.
std::optional<QString> noteFachKursart(Database &db, int schNummer, const QString &stufe, const QString &fach,
                                       const QString &kursArt);
// BLA of the student's row in the year group; nullopt when there is none.
std::optional<QString> bla(Database &db, const QString &jahrgang, int schNummer);
// PFNote of the first exam record of the student in the subject: of
// MSAPruefung when `msaGy`, else of Pruefungen at the class level ("09",
// "10") for the target. Empty when there is none.
QString pruefungsnote(Database &db, const QString &jahrgang, int schNummer, const QString &fach, const QString &klStufe,
                      const QString &abschluss, bool msaGy);
// ZeugnNote of the student's MSA exam record in the subject; empty when none.
QString zeugnisnoteMSAGy(Database &db, const QString &jahrgang, int schNummer, const QString &fach);
// The student of the year group had the ESA as class-9 exam target.
bool abschlussPr9ESA(Database &db, const QString &jahrgang, int schNummer);
// The student has a class-10 ESA exam record in the subject.
bool pruefungESA10(Database &db, const QString &jahrgang, int schNummer, const QString &fach);

} // namespace NotenDaten
