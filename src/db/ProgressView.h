#pragma once
// How a long-running database job (the copy thread) reports its progress:
// that it runs, how many steps to expect, each step, each error message,
// and that it has finished. Reports may come from any thread.

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class ProgressView {
public:
    virtual ~ProgressView();
    virtual void addMsg(qint64 number, const QString &text) = 0;
    virtual void finished() = 0;
    virtual void runs() = 0;
    virtual void doStep() = 0;
    virtual void setMaxSteps(qint64 count) = 0;
};

using ProgressViewPtr = std::shared_ptr<ProgressView>;

// Ignores every report.
class ProgressViewMock : public ProgressView {
public:
    void addMsg(qint64, const QString &) override {}
    void finished() override {}
    void runs() override {}
    void setMaxSteps(qint64) override {}
    void doStep() override {}
};

// The state behind the progress window. The reporting side (any thread)
// changes the fields under the critical section only; the window's timer
// try-locks it and moves the fields onto the screen. The object holds no
// widget, so it may be released on any thread.
class ProgressViewState : public ProgressView {
public:
    enum State { NotStarted = 0, Running = 1, Finished = 2 };

    void addMsg(qint64 number, const QString &text) override;
    void finished() override;
    void runs() override;
    void doStep() override;
    void setMaxSteps(qint64 count) override;

    // The one critical section of the view.
    QMutex &getCriticalSection() { return m_cs; }

    // Guarded fields; read or change them only while holding the lock.
    QStringList newMsg;
    QVector<qint64> newMsgNo;
    int state = NotStarted;
    qint64 maxSteps = 1;
    qint64 stepCount = 0;

private:
    QMutex m_cs;
};
