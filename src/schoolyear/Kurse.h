#pragma once
// Look-ups of one course: labels, kinds, weekly hours, size, exam
// participation, timetable text and blocks, and the course-student
// assignment file of a year group.

#include "db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Kurse {

// --- labels and kinds ---------------------------------------------------
QString KursFachKuerzel(qint64 kursNummer);
QString holeKursArt(qint64 kursNummer);
QString Kursname3(qint64 kursNummer);          // "Deu2(AB)"
RecordSet kursZeile(qint64 kursNummer);        // the course's row (all columns)
QString Kursname3(const RecordSet &kursZeile); // the same name from a row read before
QString Kursname2(qint64 kursNummer);          // "Mathematik 1"
QString KursartKurz(const QString &codeOrLabel);
QString KursArtKurz2(const QString &code);
QString KurArt(const QString &label);
QString KorrekteKursnr(const QString &typed);
QString HoleWostu(const QString &fach, const QString &kursArt, const QString &stufe);

// --- size and exam participation ---------------------------------------
struct YearGroupStage {
    QString name;
    QString stage;
};
// The year groups of the school year with their current stage codes, as the
// school-year table holds them (rows 1 .. count of Jahrgaenge_Klassen::jg).
QList<YearGroupStage> schoolYearTable();
// Members of a course, plus those of the same course in the year groups that
// share it. The first form fills the school-year table from the year menu.
int schuelerZahl(qint64 kursNummer);
int schuelerZahl(qint64 kursNummer, const QList<YearGroupStage> &schoolYear);
bool KursMitPruefung(qint64 kursNummer);
bool KursMitPruefungM(qint64 kursNummer);
bool KursMitPruefungESA(qint64 kursNummer, const QString &jahrgang, const QString &stufe);
int KursMitPruefungMSA(qint64 kursNummer);

// --- timetable ------------------------------------------------------------
// Grid of days (index 1..5) by lessons (index 0..14); callers make it
// with days 0..6 and lessons 0..15.
using StundenplanGrid = QVector<QVector<QString>>;
StundenplanGrid emptyGrid();
// Reads a timetable text into lesson entries. A run of lessons beyond the
// lessons of a day (0..14) is a bad range: its day part is not taken, the
// answer is false and meldung (when given) gets a German message.
bool StuplaLesen(const QString &text, QStringList &entries, QString *meldung = nullptr);
void Stupla(qint64 schNummer, StundenplanGrid &grid);
qint64 StuPlaBlockNachZahl(const QString &blockText);
QString StuPlaZahlNachBlock(qint64 block);

// --- course-student assignment file ---------------------------------------
QString assignmentFileName(const QString &jahrgang);
// The lines of the file for a year group (one membership a line).
QStringList assignmentLines(const QString &jahrgang, bool *ok = nullptr);
// Writes the file into the folder; false and a message on failure.
bool writeAssignmentFile(const QString &folder, const QString &jahrgang);
struct ImportResult {
    bool ok = false;
    int added = 0;
    int skipped = 0;          // malformed lines
    QStringList problems;     // unknown students or courses, conflicts
};
// Reads a file and adds the missing memberships, all or nothing.
ImportResult importAssignmentFile(const QString &file);
void KursSchuelerSpeichern();
void KursSchuelerEinfuegen();

} // namespace Kurse
