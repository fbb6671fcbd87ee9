#include "students/Eintraege.h"

#include "db/Database.h"

#include <QDate>
#include <QStringList>

namespace Eintraege {

QString frage(Art art)
{
    switch (art) {
    case Art::Abgang:
        return QStringLiteral("Soll das Abgangsdatum wirklich bei allen ausgewählten Schülern eingetragen werden?");
    case Art::Eintritt:
        return QStringLiteral("Soll das Datum wirklich bei allen ausgewählten Schülern eingetragen werden?");
    case Art::Schule:
        return QStringLiteral("Soll der Schulname wirklich bei allen ausgewählten Schülern eingetragen werden?");
    case Art::Ausland:
        return QStringLiteral("Soll das Merkmal 'im Ausland'  wirklich bei allen ausgewählten Schülern gelöscht werden?");
    case Art::Profil:
        break;
    }
    return QStringLiteral("Sollen die Profildaten wirklich bei allen ausgewählten Schülern eingetragen werden?");
}

QString knopf(Art art)
{
    return art == Art::Ausland ? QStringLiteral("Löschen") : QStringLiteral("Eintragen");
}

std::optional<QDate> datum(const QString &text)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool eintragen(Database &db, Art art, const QList<qint64> &nummern, const QVariantList &werte,
               const QString &jahrgang)
{
    // Column names only from this fixed list.
    QStringList spalten;
    switch (art) {
    case Art::Abgang: spalten = {QStringLiteral("Abgang")}; break;
    case Art::Eintritt: spalten = {QStringLiteral("Eintritt")}; break;
    case Art::Schule: spalten = {QStringLiteral("Schule")}; break;
    case Art::Ausland: spalten = {QStringLiteral("Ausland")}; break;
    case Art::Profil: spalten = {QStringLiteral("PF1"), QStringLiteral("PF2")}; break;
    }
    if (werte.size() != spalten.size())
        return false;
    QString sql = QStringLiteral("UPDATE Schueler SET %1 = ?").arg(spalten.first());
    if (spalten.size() > 1)
        sql += QStringLiteral(", %1 = ?").arg(spalten.at(1));
    sql += QStringLiteral(" WHERE SchNummer = ?");
    if (art == Art::Ausland)
        sql += QStringLiteral(" AND Jahrgang = ?");
    Transaction t(db);
    for (qint64 nr : nummern) {
        QVariantList p = werte;
        p << nr;
        if (art == Art::Ausland)
            p << jahrgang;
        db.execute(sql, p);
    }
    return t.commit();
}

} // namespace Eintraege
