#pragma once
// The teacher remark files of a student: where they are looked for and how
// their text is read.

#include <QString>
#include <QStringList>

namespace DateiverwaltungUa {

// The remark text of a student and whether it came from an enciphered file
// (left unchanged when no file was read).
QString AnmerkungLesen(qint64 schNummer, bool &verschluesselt);
// The candidate files in search order (for the tests and AnmerkungLesen):
// plain names first in remarks, year-group and class folder, then the
// enciphered ones. Names that would leave the remarks folder are left out.
QStringList AnmerkungKandidaten(const QString &anmOrdner, const QString &klarName,
                                const QString &klasse);

} // namespace DateiverwaltungUa

namespace globalsModule {

// The plain remark file name of a student: "v.d.Linde, Eva" gives
// "vdLindeEva.txt" (blanks, points and commas removed, sanitised).
QString NameFuerSchTextdatei(qint64 schNummer);

} // namespace globalsModule
