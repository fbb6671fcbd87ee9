#pragma once
// Where the participation answers of qualification/Pruefungen.h take their
// rows from. The forms there read the main database; the prognosis refresh
// of many students passes the rows it loaded at once
// (qualification/Prognosevorrat.h). The answers are the same code for both:
// the forms below.

#include <QString>

#include <optional>

namespace Pruefungen
{

// The rows of one exam of a student: how many, how many with an exam grade.
struct Zaehlung {
    int zeilen = 0;
    int genommen = 0;
};
// An exam grade that counts as taken: PFNote neither "kB" nor empty.
bool genommen(const QString &pfNote);

class Pruefungsquelle {
public:
    virtual ~Pruefungsquelle() = default;
    // The student's rows of Pruefungen in the working year group for the
    // class level ("09", "10") and qualification.
    virtual Zaehlung pruefung(qint64 schNummer, const QString &klStufe, const QString &abschl) = 0;
    // The student's rows of MSAPruefung in the working year group.
    virtual Zaehlung pruefungMSAGy(qint64 schNummer) = 0;
    // The grade of the language substitute at the working stage (empty: none).
    virtual QString spracheErsatzNote(qint64 schNummer) = 0;
    // The columns of the student's Schueler row the answers read.
    struct Schuelerzeile {
        QString jahrgang;
        QString abschlussPr9;
        QString prognose;
        QString abschlPr10MSA;
        QString abschluss9;
    };
    virtual std::optional<Schuelerzeile> schueler(qint64 schNummer) = 0;
    // The stored prognosis of the stage (empty without a row).
    virtual QString prognose(qint64 schNummer, const QString &stufe) = 0;
    // Records AbschlussPr9 = "ESA" in a unit of its own (a savepoint inside
    // an open one).
    virtual void abschlussPr9ESA(qint64 schNummer) = 0;
};

// The main database, row by row; without a database every answer is "none".
Pruefungsquelle &datenbankquelle();

bool pruefung_tgESA9(Pruefungsquelle &q, qint64 schNummer);
bool pruefung_tgESA10(Pruefungsquelle &q, qint64 schNummer);
bool pruefung_tgMSA10(Pruefungsquelle &q, qint64 schNummer);
bool Pruefung_tgMSAGy(Pruefungsquelle &q, qint64 schNummer);
bool ESA9ohnePruefung(Pruefungsquelle &q, qint64 schNummer);
bool MSAGyAktiv(Pruefungsquelle &q, qint64 schNummer);
QString HoleAbschlZiel(Pruefungsquelle &q, qint64 schNummer);

} // namespace Pruefungen
