// The MySQL/MariaDB handle, on MariaDB Connector/C. Statements with values
// run as server-side prepared statements with bound parameters.

#include "db/SQLManagement.h"
#include "db/ServerSql.h"

#include <mysql.h>

#include <QRegularExpression>
#include <cstring>

#include <vector>

namespace SQLManagement {

namespace {

int kindOfField(const MYSQL_FIELD &f)
{
    switch (f.type) {
    case MYSQL_TYPE_TINY: case MYSQL_TYPE_SHORT: case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24: case MYSQL_TYPE_LONGLONG: case MYSQL_TYPE_YEAR:
        return ColumnKind::Int64;
    case MYSQL_TYPE_DECIMAL: case MYSQL_TYPE_NEWDECIMAL:
        return f.decimals == 0 ? ColumnKind::Int64 : ColumnKind::Decimal;
    case MYSQL_TYPE_FLOAT: case MYSQL_TYPE_DOUBLE:
        return ColumnKind::Double;
    case MYSQL_TYPE_DATE: case MYSQL_TYPE_NEWDATE:
        return ColumnKind::Date;
    case MYSQL_TYPE_TIME:
        return ColumnKind::Time;
    case MYSQL_TYPE_DATETIME: case MYSQL_TYPE_TIMESTAMP:
        return ColumnKind::Timestamp;
    case MYSQL_TYPE_BIT:
        return ColumnKind::Boolean;
    case MYSQL_TYPE_TINY_BLOB: case MYSQL_TYPE_MEDIUM_BLOB: case MYSQL_TYPE_LONG_BLOB: case MYSQL_TYPE_BLOB:
        return f.charsetnr == 63 ? ColumnKind::Blob : ColumnKind::VarChar;
    case MYSQL_TYPE_STRING:
        return ColumnKind::Char;
    default:
        return ColumnKind::VarChar;
    }
}

QVariant valueOf(const char *v, unsigned long len, int kind)
{
    if (!v)
        return QVariant();
    switch (kind) {
    case ColumnKind::Int64:
        return QVariant(QByteArray(v, int(len)).toLongLong());
    case ColumnKind::Double:
        return QVariant(QByteArray(v, int(len)).toDouble());
    case ColumnKind::Blob:
        return QVariant(QByteArray(v, int(len)));
    default:
        return QVariant(QString::fromUtf8(v, int(len)));
    }
}

} // namespace

MysqlDBHandle::MysqlDBHandle(ConnectIDPtr id)
    : ServerDBHandle(std::move(id))
{
}

MysqlDBHandle::~MysqlDBHandle()
{
    close();
}

bool MysqlDBHandle::connect()
{
    if (m_conn)
        return true;
    MYSQL *c = mysql_init(nullptr);
    if (!c) {
        setError(-1, QStringLiteral("Kein Speicher für die MySQL-Verbindung."));
        return false;
    }
    mysql_options(c, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    unsigned int timeout = 10;
    mysql_options(c, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    const QByteArray h = host.toUtf8(), u = userName.toUtf8(), w = password.toUtf8(), d = databaseName.toUtf8(),
                     s = unixSocket.toUtf8();
    if (!mysql_real_connect(c, h.isEmpty() ? nullptr : h.constData(), u.constData(), w.constData(),
                            d.isEmpty() ? nullptr : d.constData(), unsigned(port),
                            s.isEmpty() ? nullptr : s.constData(), CLIENT_FOUND_ROWS)) {
        setError(int(mysql_errno(c)), QString::fromUtf8(mysql_error(c)));
        mysql_close(c);
        return false;
    }
    m_conn = c;
    // Strings in double quotes are literals in the program's SQL, as in
    // SQLite; identifiers are never quoted. Strict: a value that does not fit
    // its column is an error, never silently shortened.
    mysql_query(m_conn, "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,NO_ENGINE_SUBSTITUTION'");
    setOk();
    return true;
}

void MysqlDBHandle::close()
{
    if (!m_conn)
        return;
    rollbackAll();
    mysql_close(m_conn);
    m_conn = nullptr;
}

QString MysqlDBHandle::rewriteSelect(const QString &sql)
{
    QString s = ServerSql::stripTrailingSemicolon(sql);
    if (ServerSql::startsWithRowidStar(s)) {
        // MySQL takes "*" only as the first item of a select list: the
        // statement is sent as "SELECT *, 1 AS rowid ..." and the handle
        // moves that last column to the front again.
        static const QRegularExpression re(QStringLiteral("^\\s*select\\s+rowid\\s*,\\s*\\*"),
                                           QRegularExpression::CaseInsensitiveOption);
        s.replace(re, QStringLiteral("SELECT *, 1 AS wabo_rowid_first"));
        return s;
    }
    return ServerSql::replaceRowidInSelectList(s);
}

QString MysqlDBHandle::rewriteExecute(const QString &sql)
{
    return ServerSql::stripTrailingSemicolon(sql);
}

QString MysqlDBHandle::adaptSelect(const QString &sql) const
{
    return rewriteSelect(sql);
}

QString MysqlDBHandle::adaptExecute(const QString &sql) const
{
    return rewriteExecute(sql);
}

bool MysqlDBHandle::run(const QString &sql, const QVariantList &params, RecordSet *out)
{
    if (!m_conn) {
        setError(-1, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    const QByteArray q = sql.toUtf8();
    QStringList names;
    QVector<int> kinds;

    if (params.isEmpty()) {
        if (mysql_real_query(m_conn, q.constData(), q.size()) != 0) {
            setError(int(mysql_errno(m_conn)), QString::fromUtf8(mysql_error(m_conn)));
            return false;
        }
        MYSQL_RES *res = mysql_store_result(m_conn);
        if (!res) {
            if (mysql_field_count(m_conn) != 0) {
                setError(int(mysql_errno(m_conn)), QString::fromUtf8(mysql_error(m_conn)));
                return false;
            }
            if (out) {
                out->setColumns({}, {});
                out->setValid(true);
            }
            setOk();
            return true;
        }
        if (out) {
            const unsigned nf = mysql_num_fields(res);
            MYSQL_FIELD *fields = mysql_fetch_fields(res);
            for (unsigned i = 0; i < nf; ++i) {
                names << QString::fromUtf8(fields[i].name);
                kinds << kindOfField(fields[i]);
            }
            out->setColumns(names, kinds);
            while (MYSQL_ROW row = mysql_fetch_row(res)) {
                unsigned long *lens = mysql_fetch_lengths(res);
                QVector<QVariant> r;
                r.reserve(int(nf));
                for (unsigned i = 0; i < nf; ++i)
                    r << valueOf(row[i], lens[i], kinds.at(int(i)));
                out->appendRow(std::move(r));
            }
            out->setValid(true);
        }
        mysql_free_result(res);
        setOk();
        return true;
    }

    MYSQL_STMT *st = mysql_stmt_init(m_conn);
    auto fail = [&]() {
        setError(int(mysql_stmt_errno(st)), QString::fromUtf8(mysql_stmt_error(st)));
        mysql_stmt_close(st);
        return false;
    };
    if (mysql_stmt_prepare(st, q.constData(), q.size()) != 0)
        return fail();
    if (mysql_stmt_param_count(st) != unsigned(params.size())) {
        mysql_stmt_close(st);
        setError(-1, QStringLiteral("Falsche Anzahl von Werten für die Anweisung."));
        return false;
    }
    std::vector<MYSQL_BIND> binds(params.size());
    std::vector<QByteArray> store(params.size());
    std::vector<long long> ints(params.size());
    std::vector<double> dbls(params.size());
    std::vector<char> nulls(params.size(), 0);
    for (int i = 0; i < params.size(); ++i) {
        MYSQL_BIND &b = binds[i];
        memset(&b, 0, sizeof b);
        const QVariant &v = params.at(i);
        if (v.isNull()) {
            b.buffer_type = MYSQL_TYPE_NULL;
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
        case QMetaType::ULongLong: case QMetaType::Long: case QMetaType::Short:
            ints[i] = v.toLongLong();
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &ints[i];
            break;
        case QMetaType::Double: case QMetaType::Float:
            dbls[i] = v.toDouble();
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &dbls[i];
            break;
        default:
            if (v.typeId() == QMetaType::QDate)
                store[i] = v.toDate().toString(Qt::ISODate).toUtf8();
            else if (v.typeId() == QMetaType::QDateTime)
                store[i] = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            else if (v.typeId() == QMetaType::QByteArray)
                store[i] = v.toByteArray();
            else
                store[i] = v.toString().toUtf8();
            b.buffer_type = v.typeId() == QMetaType::QByteArray ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
            b.buffer = store[i].data();
            b.buffer_length = static_cast<unsigned long>(store[i].size());
            break;
        }
    }
    if (mysql_stmt_bind_param(st, binds.data()) != 0)
        return fail();
    if (mysql_stmt_execute(st) != 0)
        return fail();
    MYSQL_RES *meta = mysql_stmt_result_metadata(st);
    if (!meta) {
        if (out) {
            out->setColumns({}, {});
            out->setValid(true);
        }
        mysql_stmt_close(st);
        setOk();
        return true;
    }
    const unsigned nf = mysql_num_fields(meta);
    MYSQL_FIELD *fields = mysql_fetch_fields(meta);
    for (unsigned i = 0; i < nf; ++i) {
        names << QString::fromUtf8(fields[i].name);
        kinds << kindOfField(fields[i]);
    }
    // Every column is fetched as text of its full length.
    std::vector<MYSQL_BIND> rb(nf);
    std::vector<unsigned long> lens(nf);
    std::vector<my_bool> isNull(nf), err(nf);
    std::vector<char> dummy(nf);
    for (unsigned i = 0; i < nf; ++i) {
        memset(&rb[i], 0, sizeof(MYSQL_BIND));
        rb[i].buffer_type = MYSQL_TYPE_STRING;
        rb[i].buffer = &dummy[i];
        rb[i].buffer_length = 0;
        rb[i].length = &lens[i];
        rb[i].is_null = &isNull[i];
        rb[i].error = &err[i];
    }
    if (mysql_stmt_bind_result(st, rb.data()) != 0) {
        mysql_free_result(meta);
        return fail();
    }
    if (out)
        out->setColumns(names, kinds);
    int rc;
    while ((rc = mysql_stmt_fetch(st)) == 0 || rc == MYSQL_DATA_TRUNCATED) {
        QVector<QVariant> r;
        r.reserve(int(nf));
        for (unsigned i = 0; i < nf; ++i) {
            if (isNull[i]) {
                r << QVariant();
                continue;
            }
            QByteArray buf(int(lens[i]), '\0');
            if (lens[i] > 0) {
                MYSQL_BIND one;
                memset(&one, 0, sizeof one);
                one.buffer_type = MYSQL_TYPE_STRING;
                one.buffer = buf.data();
                one.buffer_length = lens[i];
                mysql_stmt_fetch_column(st, &one, i, 0);
            }
            r << valueOf(buf.constData(), lens[i], kinds.at(int(i)));
        }
        if (out)
            out->appendRow(std::move(r));
    }
    mysql_free_result(meta);
    if (rc != MYSQL_NO_DATA)
        return fail();
    mysql_stmt_close(st);
    if (out)
        out->setValid(true);
    setOk();
    return true;
}

bool MysqlDBHandle::rawExecute(const QString &sql, const QVariantList &params)
{
    return run(sql, params, nullptr);
}

RecordSet MysqlDBHandle::rawSelect(const QString &sql, const QVariantList &params)
{
    RecordSet rs;
    if (!run(sql, params, &rs))
        return RecordSet();
    // "SELECT *, 1 AS wabo_rowid_first": give the rowid column its place.
    if (rs.columnCount() > 0 && rs.columnName(rs.columnCount() - 1) == QLatin1String("wabo_rowid_first")) {
        RecordSet moved;
        QStringList names;
        QVector<int> kinds;
        const int n = rs.columnCount();
        names << QStringLiteral("rowid");
        kinds << ColumnKind::Int64;
        for (int i = 0; i < n - 1; ++i) {
            names << rs.columnName(i);
            kinds << rs.columnKind(i);
        }
        moved.setColumns(names, kinds);
        for (const auto &row : rs.rows()) {
            QVector<QVariant> r;
            r.reserve(n);
            r << row.value(n - 1);
            for (int i = 0; i < n - 1; ++i)
                r << row.value(i);
            moved.appendRow(std::move(r));
        }
        moved.setValid(true);
        return moved;
    }
    return rs;
}

QStringList MysqlDBHandle::tables()
{
    QStringList out;
    RecordSet rs = trySelect(QStringLiteral(
        "SELECT table_name FROM information_schema.tables WHERE table_schema = database() "
        "AND table_type = 'BASE TABLE' ORDER BY table_name"));
    for (; !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

QList<ColumnInfo> MysqlDBHandle::columns(const QString &table)
{
    QList<ColumnInfo> out;
    RecordSet rs = trySelect(QStringLiteral(
        "SELECT column_name, column_type, character_maximum_length, is_nullable, column_key "
        "FROM information_schema.columns WHERE table_schema = database() AND lower(table_name) = lower(?) "
        "ORDER BY ordinal_position"),
        {table});
    for (; !rs.eof(); rs.moveNext()) {
        ColumnInfo c;
        c.name = rs.text(0);
        c.kind = kindOfDeclaredType(rs.text(1), &c.length);
        if (c.kind == ColumnKind::VarChar || c.kind == ColumnKind::Char)
            c.length = int(rs.integer(2));
        c.notNull = rs.text(3) == QLatin1String("NO");
        c.primaryKey = rs.text(4) == QLatin1String("PRI");
        out << c;
    }
    return out;
}

} // namespace SQLManagement
