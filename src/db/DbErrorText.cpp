#include "db/DbErrorText.h"

#include <QList>
#include <QRegularExpression>

namespace DbErrorText {

namespace {

struct Case {
    QRegularExpression pattern;   // searched in the engine's text, case ignored
    QString sentence;
};

// One table for all three engines (SQLite, PostgreSQL, MariaDB/MySQL).
const QList<Case> &cases()
{
    static const QList<Case> table = [] {
        const auto re = [](const char *p) {
            return QRegularExpression(QString::fromLatin1(p), QRegularExpression::CaseInsensitiveOption);
        };
        return QList<Case>{
            {re("file is not a database|file is encrypted|not a database"),
             QStringLiteral("Die Datei ist keine Datenbank oder sie ist verschlüsselt.")},
            {re("no password supplied|password authentication failed|access denied for user"),
             QStringLiteral("Die Anmeldung am Datenbankserver ist gescheitert: Das Kennwort fehlt oder ist falsch.")},
            {re("could not connect to server|connection refused|can't connect to|could not translate host name|"
                "unknown (mysql|mariadb) server host|server closed the connection|timeout expired|"
                "lost connection to|server has gone away|connection to server .* failed"),
             QStringLiteral("Der Datenbankserver ist nicht erreichbar.")},
            {re("unique constraint|duplicate key|duplicate entry"),
             QStringLiteral("Ein Datensatz mit demselben Schlüssel ist schon vorhanden.")},
            {re("no such table|relation \"[^\"]*\" does not exist|table '[^']*' doesn't exist"),
             QStringLiteral("Eine Tabelle fehlt in der Datenbank.")},
            {re("database or disk is full|no space left on device|disk full|could not extend file"),
             QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.")},
            {re("readonly database|read-only|read only"),
             QStringLiteral("Die Datenbank ist schreibgeschützt; es kann nichts gespeichert werden.")},
        };
    }();
    return table;
}

} // namespace

QString sentence(const QString &engineMessage)
{
    for (const Case &c : cases()) {
        if (c.pattern.match(engineMessage).hasMatch())
            return c.sentence;
    }
    return QString();
}

QString withSentence(const QString &engineMessage)
{
    for (const Case &c : cases()) {
        if (engineMessage.startsWith(c.sentence))
            return engineMessage;
    }
    const QString s = sentence(engineMessage);
    if (s.isEmpty())
        return engineMessage;
    return s + QStringLiteral(" (") + engineMessage.trimmed() + QLatin1Char(')');
}

} // namespace DbErrorText
