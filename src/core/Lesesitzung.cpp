#include "core/Lesesitzung.h"

namespace {
int tiefe = 0;
quint64 letzte = 0;
quint64 offen = 0;
} // namespace

Lesesitzung::Lesesitzung()
{
    if (tiefe++ == 0)
        offen = ++letzte;
}

Lesesitzung::~Lesesitzung()
{
    if (--tiefe == 0)
        offen = 0;
}

quint64 Lesesitzung::aktuelle()
{
    return offen;
}

QString sqlKlein(const QString &text, DbKind kind)
{
    if (kind != DbKind::SQLite)
        return text.toLower();
    QString out = text;
    for (QChar &c : out) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return out;
}

QString sqlSchluessel(const QString &text, DbKind kind)
{
    if (kind != DbKind::MySQL)
        return text;
    // Letter case and trailing blanks do not count there.
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n).toLower();
}

bool sqlGleich(const QString &a, const QString &b, DbKind kind)
{
    return sqlSchluessel(a, kind) == sqlSchluessel(b, kind);
}
