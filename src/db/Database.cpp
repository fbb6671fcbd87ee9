#include "db/Database.h"

#include "db/DbErrorText.h"

#include <QMutex>
#include <QRegularExpression>

// ---------------------------------------------------------------------------
// Error reporter

namespace {
QMutex g_reporterLock;
DbErrorReporter g_reporter;
} // namespace

void setDbErrorReporter(DbErrorReporter reporter)
{
    QMutexLocker lock(&g_reporterLock);
    g_reporter = std::move(reporter);
}

void reportDbError(const QString &message)
{
    DbErrorReporter r;
    {
        QMutexLocker lock(&g_reporterLock);
        r = g_reporter;
    }
    if (r)
        r(message);
    else
        qWarning("%s", qPrintable(message));
}

// ---------------------------------------------------------------------------
// RecordSet

void RecordSet::setColumns(QStringList names, QVector<int> kinds)
{
    m_columns = std::move(names);
    m_kinds = std::move(kinds);
}

int RecordSet::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    // "Table.Column" asked, plain column delivered (or the other way round).
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        return columnIndex(name.mid(dot + 1));
    return -1;
}

QVariant RecordSet::value(int col) const
{
    if (eof() || col < 0 || col >= m_columns.size())
        return QVariant();
    const auto &row = m_rows.at(m_pos);
    return col < row.size() ? row.at(col) : QVariant();
}

QVariant RecordSet::value(const QString &name) const
{
    return value(columnIndex(name));
}

QString RecordSet::text(int col) const
{
    const QVariant v = value(col);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

QString RecordSet::text(const QString &name) const
{
    return text(columnIndex(name));
}

qint64 RecordSet::integer(int col) const
{
    const QVariant v = value(col);
    if (v.isNull())
        return 0;
    // A fraction is cut off, as SQLite itself reads a number as an integer,
    // the same whether the value came as a number or as text.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        return d > -9.2e18 && d < 9.2e18 ? qint64(d) : 0;
    }
    bool ok = false;
    qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    // Text that begins with a number reads as that number.
    static const QRegularExpression lead(QStringLiteral("^\\s*[-+]?\\d+"));
    const auto m = lead.match(v.toString());
    return m.hasMatch() ? m.captured(0).trimmed().toLongLong() : 0;
}

qint64 RecordSet::integer(const QString &name) const
{
    return integer(columnIndex(name));
}

double RecordSet::number(const QString &name) const
{
    const QVariant v = value(name);
    return v.isNull() ? 0.0 : v.toDouble();
}

QDate RecordSet::date(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return QDate();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
    return d;
}

// ---------------------------------------------------------------------------
// Database

Database::~Database() = default;

void Database::setError(int code, const QString &message)
{
    m_error = true;
    m_errorCode = code;
    m_errorMessage = DbErrorText::withSentence(message);
}

void Database::setOk()
{
    m_error = false;
    m_errorCode = 0;
    m_errorMessage.clear();
}

void Database::clearError()
{
    setOk();
}

void Database::markFailure()
{
    if (m_levels.isEmpty())
        return;
    Level &l = m_levels.last();
    if (!l.failed) {
        l.failed = true;
        l.firstError = m_errorMessage;
    }
}

namespace {
// Statements that the program's SQLite dialect uses for transactions; they
// are mapped onto the transaction primitives so that the depth stays right.
enum class TxWord { None, Begin, Commit, Rollback };
TxWord txWord(const QString &sql)
{
    QString s = sql.trimmed().toLower();
    if (s.endsWith(QLatin1Char(';')))
        s.chop(1);
    s = s.simplified();
    if (s == QLatin1String("begin transaction") || s == QLatin1String("begin"))
        return TxWord::Begin;
    if (s == QLatin1String("commit") || s == QLatin1String("commit transaction") || s == QLatin1String("end transaction"))
        return TxWord::Commit;
    if (s == QLatin1String("rollback") || s == QLatin1String("rollback transaction"))
        return TxWord::Rollback;
    return TxWord::None;
}
} // namespace

namespace {
// Marks the statement that runs while it lives as one whose failure is
// expected (or not), and restores the previous state after it.
struct ExpectFailure {
    bool &flag;
    bool before;
    ExpectFailure(bool &f, bool expected) : flag(f), before(f) { flag = expected; }
    ~ExpectFailure() { flag = before; }
};
} // namespace

bool Database::runExecute(const QString &sql, const QVariantList &params, bool mark)
{
    switch (txWord(sql)) {
    case TxWord::Begin: return beginTransaction();
    case TxWord::Commit: return commitTransaction();
    case TxWord::Rollback: return rollbackTransaction();
    case TxWord::None: break;
    }
    if (!isConnected()) {
        setError(-1, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        if (mark)
            markFailure();
        return false;
    }
    ExpectFailure expect(m_failureExpected, !mark);
    const bool ok = rawExecute(adaptExecute(sql), params);
    if (!ok && mark)
        markFailure();
    return ok;
}

RecordSet Database::runSelect(const QString &sql, const QVariantList &params, bool mark)
{
    if (!isConnected()) {
        setError(-1, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        if (mark)
            markFailure();
        return RecordSet();
    }
    ExpectFailure expect(m_failureExpected, !mark);
    RecordSet rs = rawSelect(adaptSelect(sql), params);
    if (!rs.isValid() && mark)
        markFailure();
    return rs;
}

bool Database::execute(const QString &sql, const QVariantList &params)
{
    return runExecute(sql, params, true);
}

RecordSet Database::select(const QString &sql, const QVariantList &params)
{
    return runSelect(sql, params, true);
}

bool Database::tryExecute(const QString &sql, const QVariantList &params)
{
    return runExecute(sql, params, false);
}

RecordSet Database::trySelect(const QString &sql, const QVariantList &params)
{
    return runSelect(sql, params, false);
}

QVariant Database::scalar(const QString &sql, const QVariantList &params)
{
    RecordSet rs = select(sql, params);
    if (!rs.isValid() || rs.eof() || rs.columnCount() == 0)
        return QVariant();
    return rs.value(0);
}

bool Database::insertRecord(const QString &table, const QStringList &columns, const QVariantList &values)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
}

bool Database::insertRows(const QString &table, const QStringList &columns, const QVector<QVariantList> &rows)
{
    if (rows.isEmpty() || columns.isEmpty())
        return true;
    if (!isConnected()) {
        setError(-1, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        markFailure();
        return false;
    }
    const bool ok = rawInsertRows(table, columns, rows);
    if (!ok)
        markFailure();
    return ok;
}

bool Database::rawInsertRows(const QString &table, const QStringList &columns, const QVector<QVariantList> &rows)
{
    const int perStatement = qMax(1, maxBoundValues() / int(columns.size()));
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QStringLiteral(", ")));
    QString one = QStringLiteral("(?");
    for (int i = 1; i < columns.size(); ++i)
        one += QStringLiteral(", ?");
    one += QLatin1Char(')');
    QString fullSql;   // the statement of a full batch, built once
    for (int from = 0; from < rows.size(); from += perStatement) {
        const int n = qMin(perStatement, int(rows.size()) - from);
        QString sql;
        if (n == perStatement && !fullSql.isEmpty()) {
            sql = fullSql;
        } else {
            QStringList groups;
            groups.reserve(n);
            for (int i = 0; i < n; ++i)
                groups << one;
            sql = adaptExecute(head + groups.join(QStringLiteral(", ")));
            if (n == perStatement)
                fullSql = sql;
        }
        QVariantList params;
        params.reserve(n * columns.size());
        for (int i = from; i < from + n; ++i) {
            const QVariantList &r = rows.at(i);
            for (int c = 0; c < columns.size(); ++c)
                params << r.value(c);
        }
        if (!rawExecute(sql, params))
            return false;
    }
    return true;
}

bool Database::hasTable(const QString &table)
{
    const QStringList all = tables();
    for (const QString &t : all) {
        if (t.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool Database::hasColumn(const QString &table, const QString &column)
{
    const QList<ColumnInfo> cols = columns(table);
    for (const ColumnInfo &c : cols) {
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool Database::probe(const QString &table, const QString &column)
{
    const QString what = column.isEmpty() ? QStringLiteral("*") : column;
    RecordSet rs = trySelect(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE 1 = 0").arg(what, table));
    clearError();
    return rs.isValid();
}

bool Database::beginTransaction()
{
    if (!isConnected()) {
        setError(-1, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    bool ok;
    if (m_levels.isEmpty())
        ok = rawExecute(beginStatement(), {});
    else
        ok = rawExecute(QStringLiteral("SAVEPOINT wabo_sp%1").arg(m_levels.size()), {});
    if (ok) {
        Level l;
        l.id = m_nextLevelId++;
        m_levels.append(l);
    } else {
        // The inner unit cannot be kept apart: what follows would land in
        // the enclosing unit, which therefore must not commit either.
        markFailure();
    }
    return ok;
}

int Database::depthOfLevel(quint64 id) const
{
    for (int i = 0; i < m_levels.size(); ++i) {
        if (m_levels.at(i).id == id)
            return i + 1;
    }
    return 0;
}

bool Database::commitTransaction()
{
    if (m_levels.isEmpty()) {
        // A commit without an open transaction is harmless.
        setOk();
        return true;
    }
    if (m_levels.last().failed) {
        const QString first = m_levels.last().firstError;
        rollbackTransaction();
        setError(-1, first);
        return false;
    }
    const int depth = m_levels.size();
    bool ok;
    if (depth == 1)
        ok = rawExecute(QStringLiteral("COMMIT"), {});
    else
        ok = rawExecute(QStringLiteral("RELEASE SAVEPOINT wabo_sp%1").arg(depth - 1), {});
    if (!ok) {
        const QString msg = errorMessage();
        const int code = errorCode();
        m_levels.last().failed = true;
        rollbackTransaction();
        setError(code, msg);
        return false;
    }
    m_levels.removeLast();
    return true;
}

bool Database::rollbackTransaction()
{
    if (m_levels.isEmpty())
        return true;
    const int depth = m_levels.size();
    // Keep the error state of the failing statement for the caller.
    const bool hadError = m_error;
    const int code = m_errorCode;
    const QString msg = m_errorMessage;
    bool ok;
    if (depth == 1) {
        ok = rawExecute(QStringLiteral("ROLLBACK"), {});
    } else {
        const QString sp = QStringLiteral("wabo_sp%1").arg(depth - 1);
        ok = rawExecute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp, {});
        rawExecute(QStringLiteral("RELEASE SAVEPOINT ") + sp, {});
    }
    m_levels.removeLast();
    if (hadError)
        setError(code, msg);
    return ok;
}

void Database::rollbackAll()
{
    while (!m_levels.isEmpty())
        rollbackTransaction();
}

void Database::abandonOpenWork(const QString &reason)
{
    while (!m_levels.isEmpty() && !m_levels.last().guarded)
        rollbackTransaction();
    if (!m_levels.isEmpty()) {
        Level &l = m_levels.last();
        if (!l.failed) {
            l.failed = true;
            l.firstError = reason;
        }
    }
}

// ---------------------------------------------------------------------------
// Transaction
//
// A guard knows its own level by id, not by depth: when its level was rolled
// back from elsewhere (the exception handler, a close), commit() reports the
// loss instead of committing whatever level happens to be innermost, and
// inner levels that were begun but never ended are rolled back with the unit.

Transaction::Transaction(Database &db)
    : m_db(db)
{
    m_started = m_db.beginTransaction();
    if (m_started) {
        m_db.m_levels.last().guarded = true;
        m_level = m_db.m_levels.last().id;
    } else {
        m_error = QStringLiteral("Datenbankfehler: ") + m_db.errorMessage();
    }
}

Transaction::~Transaction()
{
    if (m_started && !m_done)
        rollback();
}

bool Transaction::ok() const
{
    if (!m_started || m_done)
        return m_started && m_error.isEmpty();
    const int d = m_db.depthOfLevel(m_level);
    return d > 0 && !m_db.m_levels.at(d - 1).failed;
}

bool Transaction::commit(bool report)
{
    if (m_done)
        return m_error.isEmpty();
    m_done = true;
    if (!m_started) {
        if (report)
            reportDbError(m_error);
        return false;
    }
    const int d = m_db.depthOfLevel(m_level);
    if (d == 0) {
        m_error = QStringLiteral("Datenbankfehler: Die Transaktion wurde vorzeitig beendet.");
        if (report)
            reportDbError(m_error);
        return false;
    }
    if (m_db.transactionDepth() > d) {
        // Inner units that were begun and never ended: their work is not
        // known to be complete, so the whole unit goes back.
        while (m_db.transactionDepth() > d)
            m_db.rollbackTransaction();
        Database::Level &l = m_db.m_levels[d - 1];
        if (!l.failed) {
            l.failed = true;
            l.firstError = QStringLiteral("Eine innere Transaktion wurde nicht abgeschlossen.");
        }
    }
    if (!m_db.commitTransaction()) {
        m_error = QStringLiteral("Datenbankfehler: ") + m_db.errorMessage();
        if (report)
            reportDbError(m_error);
        return false;
    }
    return true;
}

void Transaction::rollback()
{
    if (m_started && !m_done) {
        const int d = m_db.depthOfLevel(m_level);
        if (d > 0) {
            while (m_db.transactionDepth() >= d)
                m_db.rollbackTransaction();
        }
    }
    m_done = true;
}

QString Transaction::errorText() const
{
    if (!m_error.isEmpty())
        return m_error;
    if (m_started && !m_done) {
        const int d = m_db.depthOfLevel(m_level);
        if (d == 0)
            return QStringLiteral("Datenbankfehler: Die Transaktion wurde vorzeitig beendet.");
        const Database::Level &l = m_db.m_levels.at(d - 1);
        if (l.failed)
            return QStringLiteral("Datenbankfehler: ") + l.firstError;
    }
    return QString();
}

// ---------------------------------------------------------------------------
// BulkInsert

BulkInsert::BulkInsert(Database &db, const QString &table, int batchRows)
    : m_db(db)
    , m_table(table)
    , m_batchRows(qMax(1, batchRows))
{
}

bool BulkInsert::add(const QStringList &columns, const QVariantList &values)
{
    if (m_failed)
        return false;
    if (columns != m_columns) {
        if (!finish())
            return false;
        m_columns = columns;
    }
    m_rows.append(values);
    if (m_rows.size() >= m_batchRows)
        return finish();
    return true;
}

bool BulkInsert::finish()
{
    if (m_failed)
        return false;
    if (m_rows.isEmpty())
        return true;
    if (!m_db.insertRows(m_table, m_columns, m_rows)) {
        m_failed = true;
        return false;
    }
    m_sent += m_rows.size();
    m_rows.clear();
    return true;
}

// ---------------------------------------------------------------------------

QStringList splitSqlStatements(const QString &script)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (const QChar c : script) {
        if (!quote.isNull()) {
            cur += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            if (!cur.trimmed().isEmpty())
                out << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}
