// The PostgreSQL handle, on libpq. Connection by separate keyword
// parameters; values always sent as parameters of PQexecParams.

#include "db/SQLManagement.h"
#include "db/ServerSql.h"

#include <libpq-fe.h>

#include <vector>

namespace SQLManagement {

namespace {

int kindOfOid(Oid oid, int fmod)
{
    switch (oid) {
    case 20: case 21: case 23: case 26: // int8, int2, int4, oid
        return ColumnKind::Int64;
    case 1700: // numeric: (p,0) keeps whole numbers
        if (fmod >= 4 && ((fmod - 4) & 0xffff) == 0)
            return ColumnKind::Int64;
        return ColumnKind::Decimal;
    case 700: case 701:
        return ColumnKind::Double;
    case 16:
        return ColumnKind::Boolean;
    case 1082:
        return ColumnKind::Date;
    case 1083: case 1266:
        return ColumnKind::Time;
    case 1114: case 1184:
        return ColumnKind::Timestamp;
    case 17:
        return ColumnKind::Blob;
    case 1042:
        return ColumnKind::Char;
    default:
        return ColumnKind::VarChar;
    }
}

QVariant valueOf(const PGresult *res, int row, int col, int kind)
{
    if (PQgetisnull(res, row, col))
        return QVariant();
    const char *v = PQgetvalue(res, row, col);
    const int len = PQgetlength(res, row, col);
    switch (kind) {
    case ColumnKind::Int64:
        return QVariant(QByteArray(v, len).toLongLong());
    case ColumnKind::Double:
        return QVariant(QByteArray(v, len).toDouble());
    case ColumnKind::Boolean:
        return QVariant(qint64(v[0] == 't' ? 1 : 0));
    default:
        return QVariant(QString::fromUtf8(v, len));
    }
}

// A value as PostgreSQL reads it in text form (parameters and COPY).
QByteArray textOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? "1" : "0";
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate).toUtf8();
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    default: return v.toString().toUtf8();
    }
}

// One field of COPY's text format: \N for NULL, the special characters
// escaped by a backslash.
void appendCopyField(QByteArray &out, const QVariant &v)
{
    if (v.isNull()) {
        out += "\\N";
        return;
    }
    const QByteArray t = textOf(v);
    for (const char c : t) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c; break;
        }
    }
}

bool isTransactionControl(const QString &sql)
{
    const QString s = sql.trimmed().left(16).toUpper();
    return s.startsWith(QLatin1String("BEGIN")) || s.startsWith(QLatin1String("COMMIT"))
        || s.startsWith(QLatin1String("ROLLBACK")) || s.startsWith(QLatin1String("SAVEPOINT"))
        || s.startsWith(QLatin1String("RELEASE")) || s.startsWith(QLatin1String("END"));
}

} // namespace

PostgreDBHandle::PostgreDBHandle(ConnectIDPtr id)
    : ServerDBHandle(std::move(id))
{
}

PostgreDBHandle::~PostgreDBHandle()
{
    close();
}

bool PostgreDBHandle::connect()
{
    if (m_conn)
        return true;
    const QByteArray h = host.toUtf8(), p = QByteArray::number(port), d = databaseName.toUtf8(),
                     u = userName.toUtf8(), w = password.toUtf8();
    std::vector<const char *> keys{"host", "dbname", "user", "password", "client_encoding", "connect_timeout"};
    std::vector<const char *> vals{h.constData(), d.constData(), u.constData(), w.constData(), "UTF8", "10"};
    if (port > 0) {
        keys.push_back("port");
        vals.push_back(p.constData());
    }
    keys.push_back(nullptr);
    vals.push_back(nullptr);
    PGconn *c = PQconnectdbParams(keys.data(), vals.data(), 0);
    if (!c || PQstatus(c) != CONNECTION_OK) {
        setError(-1, c ? QString::fromUtf8(PQerrorMessage(c)).trimmed()
                       : QStringLiteral("Keine Verbindung zum PostgreSQL-Server."));
        if (c)
            PQfinish(c);
        return false;
    }
    // Notices (e.g. "table does not exist, skipping") are not errors.
    PQsetNoticeProcessor(c, [](void *, const char *) {}, nullptr);
    m_conn = c;
    setOk();
    return true;
}

void PostgreDBHandle::close()
{
    if (!m_conn)
        return;
    rollbackAll();
    PQfinish(m_conn);
    m_conn = nullptr;
}

QString PostgreDBHandle::rewriteSelect(const QString &sql)
{
    return ServerSql::replaceRowidInSelectList(ServerSql::stripTrailingSemicolon(sql));
}

QString PostgreDBHandle::rewriteExecute(const QString &sql)
{
    return ServerSql::stripTrailingSemicolon(sql);
}

QString PostgreDBHandle::adaptSelect(const QString &sql) const
{
    return rewriteSelect(sql);
}

QString PostgreDBHandle::adaptExecute(const QString &sql) const
{
    return rewriteExecute(sql);
}

bool PostgreDBHandle::runOnce(const QString &sql, const QVariantList &params, RecordSet *out)
{
    const QByteArray q = ServerSql::numberPlaceholders(sql).toUtf8();
    std::vector<QByteArray> store;
    std::vector<const char *> values;
    store.reserve(params.size());
    for (const QVariant &v : params) {
        if (v.isNull()) {
            values.push_back(nullptr);
            continue;
        }
        store.push_back(textOf(v));
        values.push_back(store.back().constData());
    }
    PGresult *res = PQexecParams(m_conn, q.constData(), int(values.size()), nullptr,
                                 values.empty() ? nullptr : values.data(), nullptr, nullptr, 0);
    const ExecStatusType st = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        setErrorOf(res);
        if (res)
            PQclear(res);
        return false;
    }
    if (out) {
        const int nf = PQnfields(res);
        QStringList names;
        QVector<int> kinds;
        for (int i = 0; i < nf; ++i) {
            names << QString::fromUtf8(PQfname(res, i));
            kinds << kindOfOid(PQftype(res, i), PQfmod(res, i));
        }
        out->setColumns(names, kinds);
        const int nr = PQntuples(res);
        for (int r = 0; r < nr; ++r) {
            QVector<QVariant> row;
            row.reserve(nf);
            for (int i = 0; i < nf; ++i)
                row << valueOf(res, r, i, kinds.at(i));
            out->appendRow(std::move(row));
        }
        out->setValid(true);
    }
    PQclear(res);
    setOk();
    return true;
}

void PostgreDBHandle::setErrorOf(pg_result *res)
{
    QString msg = res ? QString::fromUtf8(PQresultErrorMessage(res)).trimmed() : QString();
    if (msg.isEmpty())
        msg = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    const char *state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    setError(state ? QByteArray(state).toInt(nullptr, 36) : -1, msg);
}

bool PostgreDBHandle::rawInsertRows(const QString &table, const QStringList &columns, const QVector<QVariantList> &rows)
{
    if (!m_conn) {
        setError(-1, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    // Names come from the caller's fixed lists, as for every statement.
    const QByteArray sql = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QStringLiteral(", "))).toUtf8();
    PGresult *res = PQexec(m_conn, sql.constData());
    if (!res || PQresultStatus(res) != PGRES_COPY_IN) {
        setErrorOf(res);
        if (res)
            PQclear(res);
        return false;
    }
    PQclear(res);
    QByteArray buf;
    bool sent = true;
    for (const QVariantList &row : rows) {
        for (int c = 0; c < columns.size(); ++c) {
            if (c)
                buf += '\t';
            appendCopyField(buf, row.value(c));
        }
        buf += '\n';
        if (buf.size() > (1 << 20)) {
            sent = PQputCopyData(m_conn, buf.constData(), int(buf.size())) == 1;
            buf.clear();
            if (!sent)
                break;
        }
    }
    if (sent && !buf.isEmpty())
        sent = PQputCopyData(m_conn, buf.constData(), int(buf.size())) == 1;
    PQputCopyEnd(m_conn, sent ? nullptr : "abgebrochen");
    bool ok = true;
    while ((res = PQgetResult(m_conn))) {
        if (ok && PQresultStatus(res) != PGRES_COMMAND_OK) {
            setErrorOf(res);
            ok = false;
        }
        PQclear(res);
    }
    if (ok)
        setOk();
    return ok;
}

bool PostgreDBHandle::run(const QString &sql, const QVariantList &params, RecordSet *out)
{
    if (!m_conn) {
        setError(-1, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    // PostgreSQL aborts a whole transaction after one failed statement. So
    // that a statement whose failure is expected (a probe, an index that
    // exists) leaves the rest of the unit usable, such a statement inside a
    // transaction runs under a savepoint of its own. Any other failure spoils
    // its unit anyway, so the other statements go without (one round trip
    // instead of three).
    const bool guard = inTransaction() && failureExpected() && !isTransactionControl(sql);
    if (!guard)
        return runOnce(sql, params, out);
    runOnce(QStringLiteral("SAVEPOINT wabo_stmt"), {}, nullptr);
    const bool ok = runOnce(sql, params, out);
    if (ok) {
        runOnce(QStringLiteral("RELEASE SAVEPOINT wabo_stmt"), {}, nullptr);
        return true;
    }
    const int code = errorCode();
    const QString msg = errorMessage();
    runOnce(QStringLiteral("ROLLBACK TO SAVEPOINT wabo_stmt"), {}, nullptr);
    runOnce(QStringLiteral("RELEASE SAVEPOINT wabo_stmt"), {}, nullptr);
    setError(code, msg);
    return false;
}

bool PostgreDBHandle::rawExecute(const QString &sql, const QVariantList &params)
{
    return run(sql, params, nullptr);
}

RecordSet PostgreDBHandle::rawSelect(const QString &sql, const QVariantList &params)
{
    RecordSet rs;
    if (!run(sql, params, &rs))
        return RecordSet();
    return rs;
}

QStringList PostgreDBHandle::tables()
{
    QStringList out;
    RecordSet rs = trySelect(QStringLiteral(
        "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
        "AND table_type = 'BASE TABLE' ORDER BY table_name"));
    for (; !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

QList<ColumnInfo> PostgreDBHandle::columns(const QString &table)
{
    QList<ColumnInfo> out;
    RecordSet rs = trySelect(QStringLiteral(
        "SELECT c.column_name, c.data_type, c.character_maximum_length, c.is_nullable, "
        "c.numeric_precision, c.numeric_scale, "
        "(SELECT count(*) FROM information_schema.table_constraints tc "
        " JOIN information_schema.key_column_usage k ON k.constraint_name = tc.constraint_name "
        "  AND k.table_schema = tc.table_schema AND k.table_name = tc.table_name "
        " WHERE tc.constraint_type = 'PRIMARY KEY' AND tc.table_schema = c.table_schema "
        "  AND tc.table_name = c.table_name AND k.column_name = c.column_name) AS pk "
        "FROM information_schema.columns c WHERE c.table_schema = current_schema() "
        "AND c.table_name = lower(?) ORDER BY c.ordinal_position"),
        {table});
    for (; !rs.eof(); rs.moveNext()) {
        ColumnInfo c;
        c.name = rs.text(0);
        const QString type = rs.text(1);
        if (type == QLatin1String("numeric") && rs.integer(5) == 0 && !rs.isNull(4))
            c.kind = ColumnKind::Int64;
        else if (type == QLatin1String("character varying") || type == QLatin1String("text"))
            c.kind = ColumnKind::VarChar;
        else if (type == QLatin1String("character"))
            c.kind = ColumnKind::Char;
        else
            c.kind = kindOfDeclaredType(type);
        c.length = int(rs.integer(2));
        c.notNull = rs.text(3) == QLatin1String("NO");
        c.primaryKey = rs.integer(6) > 0;
        out << c;
    }
    return out;
}

} // namespace SQLManagement
