#include "students/Notizen.h"

#include "db/Database.h"

namespace Notizen {

QString ohneText(const QString &notiz, const QString &text)
{
    if (text.isEmpty())
        return notiz;
    const qsizetype i = notiz.indexOf(text, 0, Qt::CaseInsensitive);
    if (i < 0)
        return notiz;
    return notiz.left(i) + notiz.mid(i + text.size());
}

QString ohneKurseinstufung(const QString &notiz)
{
    const qsizetype i = notiz.indexOf(QLatin1String("Kurseinstufung:"), 0, Qt::CaseInsensitive);
    if (i < 0)
        return notiz;
    const qsizetype doppelpunkt = notiz.indexOf(QLatin1Char(':'), i);
    const qsizetype strich = notiz.indexOf(QLatin1Char('/'), doppelpunkt);
    if (strich < 0)
        return notiz;   // no complete notice
    return notiz.left(i) + notiz.mid(strich + 1);
}

bool bereinigen(Database &db, const QString &jahrgang, const std::function<QString(const QString &)> &aendern)
{
    RecordSet rs = db.select(QStringLiteral("SELECT SchNummer, Notiz FROM Schueler WHERE Jahrgang = ?"), {jahrgang});
    if (!rs)
        return false;
    Transaction t(db);
    for (; !rs.eof(); rs.moveNext()) {
        const QString alt = rs.text(1);
        const QString neu = aendern(alt);
        if (neu != alt)
            db.execute(QStringLiteral("UPDATE Schueler SET Notiz = ? WHERE SchNummer = ? AND Jahrgang = ?"),
                       {neu, rs.integer(0), jahrgang});
    }
    return t.commit();
}

} // namespace Notizen
