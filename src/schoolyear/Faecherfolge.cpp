#include "schoolyear/Faecherfolge.h"

#include "schoolyear/Faechernamen.h"

#include "core/Kuerzel.h"

#include <QSet>

namespace Schuelerdat {

QStringList Faecherfolge(const QStringList &codes, const QStringList &codesErstesHalbjahr,
                         const std::function<QString(const QString &)> &hauptfach)
{
    // The codes found, compared without regard to case.
    QSet<Kuerzel> coll;
    coll.reserve(2 * (codes.size() + codesErstesHalbjahr.size()) + 1);
    for (const QString &s : codes) {
        if (coll.contains({s}))
            continue;
        coll.insert({s});
        coll.insert({hauptfach(s)});
    }
    for (const QString &s : codesErstesHalbjahr)
        coll.insert({s});
    coll.remove({QString()}); // an empty code names no subject
    QStringList faecher;
    bool spo = false;
    for (const QString &e : Faechernamen::Fachreihe) {
        if (!coll.remove({e}))
            continue;
        faecher << e;
        if (e.compare(QLatin1String("Spo"), Qt::CaseInsensitive) == 0)
            spo = true;
    }
    if (!spo)
        faecher << QStringLiteral("Spo");
    return faecher;
}

} // namespace Schuelerdat
