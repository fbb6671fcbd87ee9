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
    // Qt compares without case one UTF-16 unit against one: equal texts
    // have equal lengths.
    return a.text.size() == b.text.size() && a.text.compare(b.text, Qt::CaseInsensitive) == 0;
}

inline size_t qHash(const Kuerzel &k, size_t seed = 0)
{
    size_t h = seed;
    for (const QChar c : k.text) {
        char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            u += u'a' - u'A';
        else if (u >= 128)
            u = c.toCaseFolded().unicode();
        h = h * 31 + u;
    }
    return h;
}
