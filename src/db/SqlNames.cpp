#include "db/SqlNames.h"

#include "db/Database.h"

#include <QRegularExpression>

namespace SqlNames {

bool isSafeIdentifier(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return re.match(name).hasMatch();
}

bool isSingleCreateTable(const QString &sql)
{
    const QStringList parts = splitSqlStatements(sql);
    if (parts.size() != 1)
        return false;
    static const QRegularExpression head(QStringLiteral("^CREATE\\s+TABLE\\s"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString s = parts.first();
    // Comments could hide a second statement from the split above.
    if (s.contains(QLatin1String("--")) || s.contains(QLatin1String("/*")))
        return false;
    return head.match(s).hasMatch();
}

} // namespace SqlNames
