#include "core/GUString.h"

namespace GUString {

QString getPrefix(const QString &name)
{
    const int p = name.lastIndexOf(QLatin1Char('.'));
    return p < 0 ? name : name.left(p);
}

QString getSuffix(const QString &name)
{
    const int p = name.lastIndexOf(QLatin1Char('.'));
    return p < 0 ? QString() : name.mid(p + 1);
}

} // namespace GUString
