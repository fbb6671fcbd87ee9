// The MySQL/MariaDB handle, on the MariaDB client library. (To be completed.)
#include "core/db/SQLManagement.h"

#include <mysql.h>

namespace SQLManagement {

MysqlDBHandle::MysqlDBHandle(ConnectIDPtr id) : m_hcid(id)
{
    const ServerAddress a = parseServerPath(id ? id->getPath() : QString());
    host = a.host; port = a.port; databaseName = a.database;
    userName = id ? id->getUsername() : QString();
    password = id ? id->getPassword() : QString();
}
MysqlDBHandle::~MysqlDBHandle() { close(); }
bool MysqlDBHandle::connect() { setError(-1, QStringLiteral("MySQL noch nicht verfügbar")); return false; }
void MysqlDBHandle::close() { if (m_conn) { mysql_close(m_conn); m_conn = nullptr; } }
QStringList MysqlDBHandle::tables() { return {}; }
QList<ColumnInfo> MysqlDBHandle::columns(const QString &) { return {}; }
QString MysqlDBHandle::adaptSelect(const QString &sql) const { return rewriteSelect(sql); }
QString MysqlDBHandle::adaptExecute(const QString &sql) const { return rewriteExecute(sql); }
QString MysqlDBHandle::rewriteSelect(const QString &sql) { return sql; }
QString MysqlDBHandle::rewriteExecute(const QString &sql) { return sql; }
bool MysqlDBHandle::rawExecute(const QString &sql, const QVariantList &params) { return run(sql, params, nullptr); }
RecordSet MysqlDBHandle::rawSelect(const QString &sql, const QVariantList &params) { RecordSet rs; run(sql, params, &rs); return rs; }
bool MysqlDBHandle::run(const QString &, const QVariantList &, RecordSet *) { setError(-1, QStringLiteral("nicht verbunden")); return false; }

} // namespace SQLManagement
