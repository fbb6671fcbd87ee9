#pragma once
// The program's one database interface over three engines (SQLite, PostgreSQL,
// MySQL/MariaDB). All SQL is written in SQLite's dialect; the server handles
// adapt it. Values are always bound parameters ("?" placeholders); table and
// column names come only from fixed lists in code.
//
// Error model: a statement never throws. It leaves the connection's error
// state (flag, code, message) describing the last statement; a failed select
// yields an invalid RecordSet. Inside a Transaction every failure also marks
// the innermost open unit as failed, so that commit() rolls it back.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

namespace SQLManagement {
class ConnectID;
}

// Column kind codes by which a connection describes a column. These are the
// codes the copy thread and the year-group copy work with.
namespace ColumnKind {
constexpr int Null = 0;
constexpr int Byte = 1;
constexpr int SmallInt = 2;
constexpr int Integer = 3;
constexpr int Char = 4;
constexpr int VarChar = 5;
constexpr int Float = 6;
constexpr int Double = 7;
constexpr int Date = 8;
constexpr int Time = 9;
constexpr int Timestamp = 10;
constexpr int Currency = 11;
constexpr int Boolean = 12;
constexpr int Decimal = 13;
constexpr int Blob = 15;
constexpr int String = 18;
constexpr int Int64 = 19;   // every integer column reports this, on every engine
constexpr int Unknown = 255;
} // namespace ColumnKind

struct ColumnInfo {
    QString name;
    int kind = ColumnKind::VarChar;
    bool primaryKey = false;
    bool notNull = false;
    int length = 0;         // declared width of a text column, 0 when none
};

// A fully read result of a select. Rows are held in memory, so the statement
// that produced them is closed already (a table can be dropped while a
// RecordSet of it is still in use). Column look-up by name ignores case.
class RecordSet {
public:
    RecordSet() = default;   // invalid: the select failed

    bool isValid() const { return m_valid; }
    explicit operator bool() const { return m_valid; }

    bool eof() const { return !m_valid || m_pos >= m_rows.size(); }
    void moveNext() { ++m_pos; }
    void moveFirst() { m_pos = 0; }
    int rowCount() const { return m_rows.size(); }
    int position() const { return m_pos; }
    void setPosition(int row) { m_pos = row; }

    int columnCount() const { return m_columns.size(); }
    // 0-based column index
    QString columnName(int col) const { return m_columns.value(col); }
    int columnKind(int col) const { return m_kinds.value(col, ColumnKind::VarChar); }
    int columnIndex(const QString &name) const; // -1 when absent
    bool hasColumn(const QString &name) const { return columnIndex(name) >= 0; }

    // Values of the current row. A missing value (NULL) reads as the empty
    // text, as 0, or as the invalid date.
    QVariant value(int col) const;
    QVariant value(const QString &name) const;
    bool isNull(int col) const { return value(col).isNull(); }
    bool isNull(const QString &name) const { return value(name).isNull(); }
    QString text(int col) const;
    QString text(const QString &name) const;
    qint64 integer(int col) const;
    qint64 integer(const QString &name) const;
    double number(const QString &name) const;
    QDate date(const QString &name) const;

    // All rows (for callers that prefer plain loops)
    const QVector<QVector<QVariant>> &rows() const { return m_rows; }

    // Builders used by the handles.
    void setColumns(QStringList names, QVector<int> kinds);
    void appendRow(QVector<QVariant> row) { m_rows.append(std::move(row)); }
    void setValid(bool v) { m_valid = v; }

private:
    bool m_valid = false;
    int m_pos = 0;
    QStringList m_columns;
    QVector<int> m_kinds;
    QVector<QVector<QVariant>> m_rows;
};

enum class DbKind { SQLite, MySQL, PostgreSQL };

// Receives "Datenbankfehler: ..." texts of failed transactions. The program
// installs one that shows the text through the user-interaction seam; the
// database layer itself opens no window.
using DbErrorReporter = std::function<void(const QString &message)>;
void setDbErrorReporter(DbErrorReporter reporter);
void reportDbError(const QString &message);

class Database {
public:
    virtual ~Database();

    virtual DbKind kind() const = 0;
    bool isSQLite() const { return kind() == DbKind::SQLite; }

    // Connect / close. connect() answers false and leaves errorMessage().
    virtual bool connect() = 0;
    virtual void close() = 0;
    virtual bool isConnected() const = 0;

    // Runs one statement (no rows). Returns false on failure.
    bool execute(const QString &sql, const QVariantList &params = {});
    // Runs a query; an invalid RecordSet on failure.
    RecordSet select(const QString &sql, const QVariantList &params = {});
    // Runs a statement whose failure is expected and harmless (probes, index
    // creation at every start). It never marks a transaction unit as failed.
    bool tryExecute(const QString &sql, const QVariantList &params = {});
    RecordSet trySelect(const QString &sql, const QVariantList &params = {});

    // First column of the first row, or an invalid QVariant.
    QVariant scalar(const QString &sql, const QVariantList &params = {});

    // Inserts one row; columns in the given order, values bound.
    bool insertRecord(const QString &table, const QStringList &columns, const QVariantList &values);
    // Inserts many rows of the same columns with multi-row INSERT statements
    // (as many rows per statement as the engine takes values). Stops at the
    // first failing statement and returns false; its error state stays.
    bool insertRows(const QString &table, const QStringList &columns, const QVector<QVariantList> &rows);
    // How many bound values one statement may carry on this engine.
    virtual int maxBoundValues() const { return 999; }

    // The error state of the last statement.
    bool error() const { return m_error; }
    int errorCode() const { return m_errorCode; }
    QString errorMessage() const { return m_errorMessage; }
    void clearError();

    // Schema information. Names compare without regard to case.
    virtual QStringList tables() = 0;
    virtual QList<ColumnInfo> columns(const QString &table) = 0;
    bool hasTable(const QString &table);
    bool hasColumn(const QString &table, const QString &column);
    // The probe of the schema repair: a table or column counts as missing when
    // selecting it yields no row set.
    bool probe(const QString &table, const QString &column = QString());

    // Transactions. Prefer the Transaction guard; these are its primitives.
    // Nested levels use savepoints.
    bool beginTransaction();
    bool commitTransaction();    // commits the innermost level (fails if it is marked failed)
    bool rollbackTransaction();  // rolls back the innermost level
    void rollbackAll();
    // Used by the exception handler: rolls back the levels that no live
    // Transaction guard owns (raw "begin transaction" work whose code was
    // left by the error) and marks the innermost guarded unit failed, so
    // that its guard rolls it back and reports instead of committing.
    void abandonOpenWork(const QString &reason);
    int transactionDepth() const { return m_levels.size(); }
    bool inTransaction() const { return !m_levels.isEmpty(); }
    bool currentUnitFailed() const { return !m_levels.isEmpty() && m_levels.last().failed; }
    QString firstFailure() const { return m_levels.isEmpty() ? QString() : m_levels.last().firstError; }

    // The SQL as it is sent to this engine (identity on SQLite).
    virtual QString adaptSelect(const QString &sql) const { return sql; }
    virtual QString adaptExecute(const QString &sql) const { return sql; }

protected:
    // Engine primitives on adapted SQL; they set the error state.
    virtual bool rawExecute(const QString &sql, const QVariantList &params) = 0;
    virtual RecordSet rawSelect(const QString &sql, const QVariantList &params) = 0;

    // Stores the error state. A common engine message gets a German
    // sentence in front (see DbErrorText); the engine's text stays after it.
    void setError(int code, const QString &message);
    void setOk();
    // True while a statement runs whose failure the caller expects and
    // handles (tryExecute/trySelect): an engine that aborts a whole
    // transaction on a failed statement protects only these by a savepoint.
    bool failureExpected() const { return m_failureExpected; }

    // Sends rows into a table by the engine's bulk path; sets the error
    // state. Default: multi-row INSERT statements of at most
    // maxBoundValues() values each.
    virtual bool rawInsertRows(const QString &table, const QStringList &columns, const QVector<QVariantList> &rows);

    // Engine-specific transaction statements.
    virtual QString beginStatement() const { return QStringLiteral("BEGIN"); }

private:
    friend class Transaction;
    bool runExecute(const QString &sql, const QVariantList &params, bool markFailure);
    RecordSet runSelect(const QString &sql, const QVariantList &params, bool markFailure);
    void markFailure();

    struct Level {
        bool failed = false;
        QString firstError;
        quint64 id = 0;
        bool guarded = false;   // owned by a Transaction guard
    };
    int depthOfLevel(quint64 id) const;   // 1-based; 0 when the level is gone
    QVector<Level> m_levels;
    quint64 m_nextLevelId = 1;
    bool m_failureExpected = false;
    bool m_error = false;
    int m_errorCode = 0;
    QString m_errorMessage;
};

// Guard of one unit of writes. Begins on construction (a savepoint when a
// transaction is open already). commit() commits when no statement of the
// unit failed; otherwise it rolls the unit back, reports "Datenbankfehler: "
// plus the engine's message and returns false. A guard that is destroyed
// without commit() rolls its unit back silently. A guard knows its own unit:
// inner units begun inside it and never ended make it fail and go back with
// it, and a unit that was ended from elsewhere (rollbackAll, a stray
// "commit") is reported instead of counted as committed.
class Transaction {
public:
    explicit Transaction(Database &db);
    explicit Transaction(Database *db) : Transaction(*db) {}
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool ok() const;
    // Commits or rolls back as described; report=false suppresses the message.
    bool commit(bool report = true);
    void rollback();
    // The message that commit() reports (empty when nothing failed).
    QString errorText() const;

private:
    Database &m_db;
    quint64 m_level = 0;
    bool m_started = false;
    bool m_done = false;
    QString m_error;
};

// Collects rows for one table and sends them with insertRows() in batches.
// add() sends a full batch, finish() the rest; both return false once a
// batch failed (the database's error state tells why). Rows whose column
// list differs from the batch's send the batch first.
class BulkInsert {
public:
    BulkInsert(Database &db, const QString &table, int batchRows = 5000);
    bool add(const QStringList &columns, const QVariantList &values);
    bool finish();
    int sent() const { return m_sent; }

private:
    Database &m_db;
    QString m_table;
    int m_batchRows;
    QStringList m_columns;
    QVector<QVariantList> m_rows;
    int m_sent = 0;
    bool m_failed = false;
};

// Splits a statement text at ";" outside of quotes (for schema scripts).
QStringList splitSqlStatements(const QString &script);
