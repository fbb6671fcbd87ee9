#pragma once
// Copies the structure and/or the rows of every table from one database into
// another on a worker thread, reporting to a ProgressView.
//
// The worker never uses the connections it was given: it opens connections
// of its own from their connection ids, so the user-interface thread can go
// on using the main database meanwhile. Each table's rows are copied in one
// transaction on the target; a failing insert rolls that table back and is
// reported. The run always ends with finished(), also after an error that is
// not a database error.
//
// Make the thread with create(): a started run keeps the thread object, both
// connections and the view alive until it has ended, even when the caller
// lets go at once. The object itself is always deleted on the thread that
// made it (through the event loop), never on the worker.

#include "db/Database.h"
#include "db/ProgressView.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace SQLManagement {

class DBCopyThread : public QThread {
    Q_OBJECT
public:
    enum Mode : qint64 { CopyAll = 1, CopyStructure = 2, CopyData = 3 };

    static std::shared_ptr<DBCopyThread> create(std::shared_ptr<Database> from, std::shared_ptr<Database> to,
                                                ProgressViewPtr view = {});
    ~DBCopyThread() override;

    void setMode(qint64 mode) { m_mode = mode; }
    qint64 getMode() const { return m_mode; }
    std::shared_ptr<Database> getFromDB() const { return m_from; }
    std::shared_ptr<Database> getToDB() const { return m_to; }

    // Called directly, these run on the caller's thread with the given
    // connections and report only their errors (and, for the whole-database
    // steps, one doStep per table).
    void copyAll();
    void copyStructure();
    void copyData();
    void copyStructure(const QString &table);
    void copyData(const QString &table);

    static QString getANSISQLType(qint64 code, qint64 length);
    // The statement used when the source's own CREATE text cannot be used.
    static QString fallbackCreateStatement(const QString &table, const QList<ColumnInfo> &columns);

    // Runs once on the worker after the copy, with the number of errors
    // reported, before finished() (e.g. to put a finished backup in place).
    // It may report further messages to the view it is given.
    void setCompletion(std::function<void(int errors, ProgressView &view)> fn) { m_completion = std::move(fn); }

    // Restricts whole-database copies to these tables of the source (names
    // compared without case); empty: every table.
    void setTables(const QStringList &tables) { m_only = tables; }

    // Starts the run on the worker thread and returns at once.
    void Run();

    // Errors reported so far (by the run or by direct calls).
    int errorCount() const { return m_errors.load(); }

protected:
    void run() override;

private:
    DBCopyThread(std::shared_ptr<Database> from, std::shared_ptr<Database> to, ProgressViewPtr view);

    ProgressView &pv() { return *m_pv; }
    void setProgressView(ProgressViewPtr view);
    bool checkAndDoSQLError(Database &db);
    void report(qint64 code, const QString &text);
    int getTableCount(Database &db);
    QStringList tableList(Database &db);
    QString getOrigCreateStmt(Database &db, const QString &table);

    void copyStructureOf(Database &from, Database &to);
    void copyDataOf(Database &from, Database &to);
    void copyTableStructure(Database &from, Database &to, const QString &table);
    void copyTableData(Database &from, Database &to, const QString &table);

    std::shared_ptr<Database> m_from;
    std::shared_ptr<Database> m_to;
    ProgressViewPtr m_pv;
    qint64 m_mode = CopyAll;
    std::atomic<int> m_errors{0};   // counted on the worker, read anywhere
    std::function<void(int, ProgressView &)> m_completion;
    QStringList m_only;
    std::shared_ptr<DBCopyThread> m_self;   // held while a run is going on
    std::weak_ptr<DBCopyThread> m_weak;
};

// Opens a new connection to the same database as the given handle (its
// connection id, with user name and password). nullptr and the error text
// when that is not possible.
std::unique_ptr<Database> openOwnConnection(Database &db, QString *error);

} // namespace SQLManagement
