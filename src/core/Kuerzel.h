#pragma once
// A code (subject, course kind) as a key of a hash: compared and hashed
// without regard to case, without making a lower-case copy.

#include <QHashFunctions>
#include <QString>

struct Kuerzel {
    QString text;
};

inline bool operator==(const Kuerzel &a, const Kuerzel &b)
{
    return a.text.compare(b.text, Qt::CaseInsensitive) == 0;
}

inline size_t qHash(const Kuerzel &k, size_t seed = 0)
{
    size_t h = seed;
    for (const QChar c : k.text)
        h = h * 31 + c.toCaseFolded().unicode();
    return h;
}
