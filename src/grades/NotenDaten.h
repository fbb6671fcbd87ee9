#pragma once
// Small repository functions of the grade reading: each runs one select with
// bound values on the database it is given and returns plain values. Codes
// (subjects, course kinds, targets) and year-group names are compared without
// regard to case, the same on every engine. A failed query raises QueryError:
// it never passes for "no rows".

#include "db/Database.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace NotenDaten {

// One grade record of NotenSch.
struct NotenZeile {
    QString fach;     // FachKuerzel
    QString kursArt;  // KursArt
    QString note;     // Note (half-year grade, as stored)
    QString noteJahr; // NoteJahr (year grade, as stored)
    QString niveau;   // Niveau (level text)
};

// The student's records of one subject at a stage; ordered by course kind
// (then subject code, which makes the order total on every engine) when
// asked, else in the database's order.
QVector<NotenZeile> fachNoten(Database &db, int schNummer, const QString &stufe, const QString &fach,
                              bool nachKursart = false);
// All of the student's records at a stage.
QVector<NotenZeile> stufenNoten(Database &db, int schNummer, const QString &stufe);

// The student's records at a few stages, read in one select: answers the
// per-subject look-ups below from memory, with the same rows in the same
// order (codes compared as the engine compares them).
class Notenvorrat {
public:
    Notenvorrat(Database &db, int schNummer, const QStringList &stufen);
    // The stage was among those read.
    bool umfasst(const QString &stufe) const;
    // As fachNoten(db, schNummer, stufe, fach, true).
    QVector<NotenZeile> fachNoten(const QString &stufe, const QString &fach) const;
    // As noteFachKursart(db, schNummer, stufe, fach, kursArt).
    std::optional<QString> noteFachKursart(const QString &stufe, const QString &fach, const QString &kursArt) const;

private:
    DbKind m_kind;
    QHash<QString, QVector<NotenZeile>> m_stufen; // by stage, ordered by course kind and subject
};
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

// --- The report reading of all subjects ---------------------------------------

// Text of the sport exemption column Att<stage> of the student's first
// Schueler row ("A": exempt); nullopt when the student has no row or the
// stage is none of "051" .. "102" (no such column).
std::optional<QString> sportbefreiung(Database &db, int schNummer, const QString &stufe);

// A course of a subject at a stage with its level (1 or 2: level course).
struct KursNiveau {
    qint64 kursNummer = 0;
    qint64 niveau = 0;
};
// The courses of the subject at the stage, in every year group.
QVector<KursNiveau> kursNiveaus(Database &db, const QString &stufe, const QString &fach);
// The student belongs to the course.
bool imKurs(Database &db, int schNummer, qint64 kursNummer);

// The student's language-substitute exam (Zusatzleistungen, Art "Spr") at
// the stage: the language's subject name and the grade as typed.
struct Sprachersatz {
    QString thema;
    QString note;
};
std::optional<Sprachersatz> sprachersatz(Database &db, int schNummer, const QString &stufe);

// The student's foreign-language sequence: subject names of slots 1 .. 4
// (index 0 .. 3) and the class level each is learnt from.
struct Sprachenfolge {
    QString sprache[4];
    QString von[4];
};
std::optional<Sprachenfolge> sprachenfolge(Database &db, int schNummer);

} // namespace NotenDaten
