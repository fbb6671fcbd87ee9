#include "core/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace FileNames {

QString sanitize(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('\\')
            || c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?')
            || c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>')
            || c == QLatin1Char('|'))
            out += QLatin1Char('_');
        else
            out += c;
    }
    out = out.trimmed();
    bool onlyDots = !out.isEmpty();
    for (const QChar c : out)
        if (c != QLatin1Char('.'))
            onlyDots = false;
    if (onlyDots)
        out.fill(QLatin1Char('_'));
    if (out.size() > 200)
        out.truncate(200);
    return out;
}

namespace {
bool inside(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    QString f = QDir::cleanPath(folder);
    const QString p = QDir::cleanPath(path);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return p.startsWith(f) && p.size() > f.size();
}
} // namespace

bool staysInside(const QString &folder, const QString &path)
{
    const QString absFolder = QFileInfo(folder).absoluteFilePath();
    const QString absPath = QFileInfo(path).absoluteFilePath();
    if (!inside(absFolder, absPath))
        return false;
    // Where the file system can tell, links must not lead out either.
    const QString canonFolder = QFileInfo(absFolder).canonicalFilePath();
    const QString canonPath = QFileInfo(absPath).canonicalFilePath();
    if (!canonFolder.isEmpty() && !canonPath.isEmpty())
        return inside(canonFolder, canonPath);
    return true;
}

} // namespace FileNames
