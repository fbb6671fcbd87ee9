#include "shell/DBConnectAssistant.h"

#include "shell/DBLogin.h"
#include "core/UserInteraction.h"

namespace SQLManagement {

std::unique_ptr<Database> DBConnectAssistant::connect(const QString &url, const QString &user, const QString &password,
                                                      bool noLoginWindow, bool createIfMissing)
{
    return connect(makeConnectID(url, user, password), noLoginWindow, createIfMissing);
}

std::unique_ptr<Database> DBConnectAssistant::connect(ConnectIDPtr id, bool noLoginWindow, bool createIfMissing)
{
    DBFactory factory;
    bool create = createIfMissing;
    while (id) {
        const QString type = id->getType();
        const bool sqlite = type.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0;
        const bool server = type.compare(QLatin1String("mysql"), Qt::CaseInsensitive) == 0
            || type.compare(QLatin1String("postgre"), Qt::CaseInsensitive) == 0;
        if (server && !m_fileOnlyKey.isEmpty() && id->getPassword() == m_fileOnlyKey)
            id->setPassword(QString());
        std::unique_ptr<Database> db = factory.getDatabase(id, sqlite && create);
        if (db) {
            if (db->connect())
                return db;
            // The URL never holds the password.
            ui().showMessage(QStringLiteral("Öffnen der Datenbank fehlgeschlagen: ") + id->getURL()
                                 + QStringLiteral("\nFehler: ") + db->errorMessage(),
                             QString(), UserInteraction::Icon::Warning);
            db.reset();
        }
        if (noLoginWindow)
            return nullptr;
        DBLogin login(id);
        id = login.getConnectID();
        create = login.createRequested();
    }
    return nullptr;
}

ConnectIDPtr DBConnectAssistant::getConnectID(const Database *db) const
{
    return DBFactory().getConnectID(db);
}

} // namespace SQLManagement
