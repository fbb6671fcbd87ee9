#pragma once
// The order of a student's report subjects (Schuelerdat::SchFaecher) from
// the subject codes of his grade records, without the database: the caller
// passes the codes and the subject assignment.

#include <QString>
#include <QStringList>

#include <functional>

namespace Schuelerdat {

// The codes of the working stage with their main subjects, then (when
// given) the codes of the first half-year, in the order of the subject
// series (Faechernamen::Fachreihe); "Spo" is always there.
QStringList Faecherfolge(const QStringList &codes, const QStringList &codesErstesHalbjahr,
                         const std::function<QString(const QString &)> &hauptfach);

} // namespace Schuelerdat
