// The PostgreSQL handle, on libpq. (To be completed.)
#include "core/db/SQLManagement.h"

#include <libpq-fe.h>

namespace SQLManagement {

PostgreDBHandle::PostgreDBHandle(ConnectIDPtr id) : m_hcid(id)
{
    const ServerAddress a = parseServerPath(id ? id->getPath() : QString());
    host = a.host; port = a.port; databaseName = a.database;
    userName = id ? id->getUsername() : QString();
    password = id ? id->getPassword() : QString();
}
PostgreDBHandle::~PostgreDBHandle() { close(); }
bool PostgreDBHandle::connect() { setError(-1, QStringLiteral("PostgreSQL noch nicht verfügbar")); return false; }
void PostgreDBHandle::close() { if (m_conn) { PQfinish(m_conn); m_conn = nullptr; } }
QStringList PostgreDBHandle::tables() { return {}; }
QList<ColumnInfo> PostgreDBHandle::columns(const QString &) { return {}; }
QString PostgreDBHandle::adaptSelect(const QString &sql) const { return rewriteSelect(sql); }
QString PostgreDBHandle::adaptExecute(const QString &sql) const { return rewriteExecute(sql); }
QString PostgreDBHandle::rewriteSelect(const QString &sql) { return sql; }
QString PostgreDBHandle::rewriteExecute(const QString &sql) { return sql; }
bool PostgreDBHandle::rawExecute(const QString &sql, const QVariantList &params) { return run(sql, params, nullptr); }
RecordSet PostgreDBHandle::rawSelect(const QString &sql, const QVariantList &params) { RecordSet rs; run(sql, params, &rs); return rs; }
bool PostgreDBHandle::run(const QString &, const QVariantList &, RecordSet *) { setError(-1, QStringLiteral("nicht verbunden")); return false; }
bool PostgreDBHandle::runOnce(const QString &, const QVariantList &, RecordSet *) { return false; }

} // namespace SQLManagement
