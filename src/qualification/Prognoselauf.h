#pragma once
// The prognosis of one student on the database: his grades are read into a
// grade matrix, the rules run on it (qualification/Abschlussregeln.h), and the
// refresh records the class-10 exams and stores code and findings.
//
// The services the prognosis asks the database come in one struct, so that
// the order of the steps can be tested with fakes; the program passes its
// own (programmdienste()).

#include "qualification/Abschlussregeln.h"

#include <functional>
#include <optional>

namespace Prognosen {

struct Prognosedienste {
    // Report grades of the working stage (kB, target-different, nb flags).
    std::function<void(qint64 schNummer, const QString &stufe, Zensuren::Notenmatrix &noten, bool &kB,
                       bool &zieldifferent, bool &nb)>
        leseNoten;
    // Interim marks of one date (kB flag).
    std::function<void(qint64 schNummer, const QString &datum, Zensuren::Notenmatrix &noten, bool &kB)> leseNotenZw;
    std::function<bool(qint64 schNummer)> msaGyAktiv;
    std::function<QString(qint64 schNummer)> abschlussZiel;
    std::function<bool(qint64 schNummer)> pruefungESA10;
    std::function<bool(qint64 schNummer)> pruefungMSA10;
    std::function<void(qint64 schNummer, int code, const QString &stufe, const Meldungsmatrix &meld)> speichern;
    // The refresh's further rows. Null: read and written on the database
    // directly. Status of the student's row (nullopt without a row); the
    // class-10 exam taken (AbschlPr10ESA "eESA" when `esa`, else
    // AbschlPr10MSA "MSA"), written inside the open unit; the first foreign
    // language; the name of a foreign-language subject ("" for another).
    std::function<std::optional<QString>(qint64 schNummer)> status;
    std::function<void(qint64 schNummer, bool esa)> pruefungEintragen;
    std::function<QString(qint64 schNummer)> ersteFremdsprache;
    std::function<QString(const QString &code)> fremdsprachname;
};

// The program's services: the grade readers and the storage of the
// prognoses, the exam look-ups of the exam records.
Prognosedienste programmdienste();
class Prognosevorrat;
// The same services on the rows of a Prognosevorrat (qualification/
// Prognosevorrat.h) that holds the students; it must outlive the services.
Prognosedienste vorratsdienste(Prognosevorrat &vorrat);

// The student's first foreign language (Fremdsprachen.Sprache1), empty
// without a row. A failed read raises QueryError: it must not pass for "no
// first language", which would leave out every foreign-language 5 or 6.
QString ersteFremdsprache(qint64 schNummer);
// The subject's name when the subject is a foreign language, else "".
QString fremdsprachname(const QString &code);

// The prognosis of one student: with `aktuell` the report grades of the
// working stage (the text is a stage code), otherwise the interim marks of
// the date in the text. Judged with the working school type and stage.
// Writes nothing; errors of the reads reach the caller.
int BerechnePrognose(qint64 schNummer, const QString &stufeOderDatum, Meldungsmatrix &meld, bool aktuell,
                     const Prognosedienste &dienste);
int BerechnePrognose(qint64 schNummer, const QString &stufeOderDatum, Meldungsmatrix &meld, bool aktuell);

// Refreshes the stored prognosis of the student for the stage: nothing for
// a target-different student (Status "2"); at stage "102" first records a
// class-10 exam that counts as taken (one unit; a failure is reported once
// and the refresh goes on), then computes, lowers MSA/SEK II to the ESA for
// the target "ESA" at "102", and stores.
void PrognoseBer(qint64 schNummer, const QString &stufe, const Prognosedienste &dienste);
// The refresh for the students of a list, one after another; an error
// stops the list there and reaches the caller.
void PrognoseBer(const QList<qint64> &schueler, const QString &stufe, const Prognosedienste &dienste);
// The same on the database: the rows of all students are read at once
// (Prognosevorrat) and the whole list is one unit; within it each student's
// exam record and storage is a unit of its own, whose failure is reported
// once and leaves the others. An error that stops the list rolls the list
// back. One student is a list of one.
void PrognoseBer(qint64 schNummer, const QString &stufe);
void PrognoseBer(const QList<qint64> &schueler, const QString &stufe);

} // namespace Prognosen
