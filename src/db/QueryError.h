#pragma once
// A select whose failure must not pass for "no rows". Look-ups whose answer
// decides a grade or a qualification use selectOrThrow(): a failed statement
// raises QueryError with "Datenbankfehler: " and the engine's message, which
// reaches the caller (and, uncaught, the program's exception handler).

#include "db/Database.h"

#include <stdexcept>

class QueryError : public std::runtime_error {
public:
    explicit QueryError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

inline RecordSet selectOrThrow(Database &db, const QString &sql, const QVariantList &params = {})
{
    RecordSet rs = db.select(sql, params);
    if (!rs.isValid())
        throw QueryError(QStringLiteral("Datenbankfehler: ") + db.errorMessage());
    return rs;
}
