#include "schoolyear/Faecherfolge.h"

#include "schoolyear/Faechernamen.h"

namespace Schuelerdat {

QStringList Faecherfolge(const QStringList &codes, const QStringList &codesErstesHalbjahr,
                         const std::function<QString(const QString &)> &hauptfach)
{
    QStringList faecher;
    QStringList coll;
    auto has = [&coll](const QString &c) {
        for (const QString &x : coll)
            if (x.compare(c, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const QString &s : codes) {
        if (has(s))
            continue;
        coll << s;
        const QString m = hauptfach(s);
        if (!has(m))
            coll << m;
    }
    for (const QString &s : codesErstesHalbjahr)
        if (!has(s))
            coll << s;
    bool spo = false;
    for (const QString &e : Faechernamen::Fachreihe) {
        bool found = false;
        for (QString &c : coll) {
            if (!c.isEmpty() && c.compare(e, Qt::CaseInsensitive) == 0) {
                c.clear();
                found = true;
            }
        }
        if (found) {
            faecher << e;
            if (e.compare(QLatin1String("Spo"), Qt::CaseInsensitive) == 0)
                spo = true;
        }
    }
    if (!spo)
        faecher << QStringLiteral("Spo");
    return faecher;
}

} // namespace Schuelerdat
