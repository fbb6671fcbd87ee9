#pragma once
// The front of the copy thread: made with a source and a target connection,
// it makes one copy thread for them (with a progress window of its own when
// no view is given) and starts a whole-database copy with a single call that
// returns at once. A copy of one table runs on the caller's thread instead.
// The assistant may be dropped right after the start: the running copy keeps
// the thread, both connections and the view alive until it ends.

#include "db/DBCopyThread.h"

#include <QPointer>

#include "core/ProgressViewImpl.h"

namespace SQLManagement {

class DBDataAssistant {
public:
    // Makes a progress window (title "Titel", no headings) as the view.
    DBDataAssistant(std::shared_ptr<Database> source, std::shared_ptr<Database> target);
    // Reports to `view`; none given: nothing is shown.
    DBDataAssistant(std::shared_ptr<Database> source, std::shared_ptr<Database> target, ProgressViewPtr view);

    void copyAll();         // structure and rows of every table
    void copyStructure();   // structure of every table
    void copyData();        // rows of every table
    void copyStructure(const QString &table);
    void copyData(const QString &table);

    std::shared_ptr<Database> getFromDB() const { return dbct->getFromDB(); }
    std::shared_ptr<Database> getToDB() const { return dbct->getToDB(); }
    static QString getANSISQLType(qint64 code, qint64 length) { return DBCopyThread::getANSISQLType(code, length); }

    // Runs on the worker after a whole-database copy, before finished().
    void setCompletion(std::function<void(int errors, ProgressView &view)> fn) { dbct->setCompletion(std::move(fn)); }

    // Whole-database copies take only these tables of the source.
    void setTables(const QStringList &tables) { dbct->setTables(tables); }

    // The progress window made by the two-argument constructor (nullptr
    // otherwise, or once the window has closed).
    ProgressViewImpl *window() const { return m_window; }

private:
    std::shared_ptr<DBCopyThread> dbct;
    QPointer<ProgressViewImpl> m_window;
};

} // namespace SQLManagement
