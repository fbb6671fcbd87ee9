#pragma once
// Name forms of a student read from table Schueler.

#include <QString>

namespace Schuelerdat {
// The shown name: "v.d.Heide, Anna" for von der Heide, Anna. found (when
// given) tells whether the student exists; a missing one gives "".
QString SchuelerName3(qint64 schNummer, bool *found = nullptr);
// The sort name: "Heide, v.d., Anna". A missing student gives "" and
// found = false.
QString SchuelerName4(qint64 schNummer, bool *found = nullptr);
// The rules on a surname and first name as stored.
QString ShownName(const QString &name, const QString &vorname);
QString SortName(const QString &name, const QString &vorname);
} // namespace Schuelerdat
