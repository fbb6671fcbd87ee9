#pragma once
// A main database in the program's full schema: a fresh SQLite file
// "Wabo.rbd" in a temporary folder, installed as globalsModule::WaboDb.
// Database errors of failed units are shown through the dialog seam, so a
// ScriptedUserInteraction sees them.

#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"

#include <QTemporaryDir>

class SchemaSchule {
public:
    SchemaSchule()
    {
        auto id = SQLManagement::makeConnectID(QStringLiteral("sqlite:") + m_dir.filePath("Wabo.rbd"));
        auto db = std::make_shared<SQLManagement::SqliteDBHandle>(id, true);
        m_ok = db->connect() && Schema::createCurrent(*db);
        globalsModule::WaboDb = db;
        setDbErrorReporter([](const QString &m) { ui().showMessage(m); });
    }
    ~SchemaSchule()
    {
        setDbErrorReporter(nullptr);
        globalsModule::WaboDb->close();
        globalsModule::WaboDb.reset();
    }
    bool ok() const { return m_ok; }
    Database &db() { return *globalsModule::WaboDb; }
    QString pfad(const QString &name) const { return m_dir.filePath(name); }
    qint64 anzahl(const QString &sql, const QVariantList &p = {}) { return db().scalar(sql, p).toLongLong(); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};
