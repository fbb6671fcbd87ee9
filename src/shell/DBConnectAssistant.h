#pragma once
// The one place where the program opens a database connection: makes the
// handle, connects it, reports a failed attempt and lets the user correct
// the connection in the login window until one opens or the user gives up.

#include "db/SQLManagement.h"

#include <memory>

namespace SQLManagement {

class DBConnectAssistant {
public:
    // noLoginWindow: a failed attempt ends the call. createIfMissing: a
    // missing SQLite file of the first attempt is created empty (a file
    // named in the login window is created only when the user asks for it).
    std::unique_ptr<Database> connect(const QString &url, const QString &user = QString(),
                                      const QString &password = QString(), bool noLoginWindow = false,
                                      bool createIfMissing = false);
    std::unique_ptr<Database> connect(ConnectIDPtr id, bool noLoginWindow = false, bool createIfMissing = false);
    ConnectIDPtr getConnectID(const Database *db) const;

    // A password equal to this key (the legacy file key) is meant for SQLite
    // files only; it is never sent to a server.
    void setFileOnlyKey(const QString &key) { m_fileOnlyKey = key; }

private:
    QString m_fileOnlyKey;
};

} // namespace SQLManagement
