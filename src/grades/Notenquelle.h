#pragma once
// Where the one-subject grade reading takes its rows from. The database
// source asks the main database row by row, as the windows do; a refresh of
// many students passes a source that loaded their rows at once
// (qualification/Prognosevorrat.h). The reading itself is the same code for
// both: the functions below, which the forms without a source in
// grades/ZensurenFach.h and grades/Notenzeilen.h call with the database
// source.

#include "grades/NotenDaten.h"
#include "grades/Notenmatrix.h"
#include "grades/Notenzeilen.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace Zensuren {

class Notenquelle {
public:
    virtual ~Notenquelle() = default;
    // NotenDaten::fachNoten: the student's records of one subject at a stage.
    virtual QVector<NotenDaten::NotenZeile> fachNoten(int schNummer, const QString &stufe, const QString &fach,
                                                      bool nachKursart) = 0;
    // NotenDaten::noteFachKursart.
    virtual std::optional<QString> noteFachKursart(int schNummer, const QString &stufe, const QString &fach,
                                                   const QString &kursArt) = 0;
    // Kurse::HoleWostu: the weekly hours of the working year group's course.
    virtual QString wochenstunden(const QString &fach, const QString &kursArt, const QString &stufe) = 0;
    // Faechernamen::HoleHauptfach, ImZeugnis, FachBilingual.
    virtual QString hauptfach(const QString &fach) = 0;
    virtual bool imZeugnis(const QString &fach) = 0;
    virtual bool bilingual(const QString &fach) = 0;
    // Schuelerdat::SchFaecher: the student's report subjects in order.
    virtual QStringList faecher(int schNummer) = 0;
    // GNoten: graded at the basic level throughout.
    virtual bool gNoten(int schNummer) = 0;
    // Pruefungen::HoleAbschlZiel: the exam target at the working class level.
    virtual QString abschlussZiel(int schNummer) = 0;
    // HolePrfNOte: the exam grade of the subject for the target.
    virtual QString pruefungsnote(int schNummer, const QString &stufe, const QString &fach, const QString &ziel) = 0;
};

// The main database, row by row.
Notenquelle &datenbankquelle();

// The readings of grades/Notenzeilen.h and grades/ZensurenFach.h on a source.
void Notenzeile(Notenquelle &q, Notenmatrix &m, int k, int schNummer, const QString &stufe, const QString &eintrag,
                const NotenDaten::NotenZeile &z, const Lesekontext &kontext);
void ErsteHalbjahrZeilen(Notenquelle &q, Notenmatrix &m, int &n, int schNummer, const QString &stufe,
                         const QString &eintrag, bool bilingual, const Lesekontext &kontext);
void ZNotenLesenFach(Notenquelle &q, int schNummer, const QString &stufe, const QString &fach, Notenmatrix &zeilen,
                     bool pruefung, const QStringList &faecher);
QString ZusammengefUNotenLesenFach(Notenquelle &q, int schNummer, const QString &stufe, const QString &fach,
                                   bool pruefung);

} // namespace Zensuren
