#pragma once
// A progress view for tests: records every report in order ("runs",
// "max:N", "step", "msg:CODE:TEXT", "finished"). Safe to report to from a
// worker thread.

#include "db/ProgressView.h"

#include <QMutex>
#include <QStringList>

class RecordingProgressView : public ProgressView {
public:
    void addMsg(qint64 number, const QString &text) override
    {
        add(QStringLiteral("msg:%1:%2").arg(number).arg(text));
    }
    void finished() override { add(QStringLiteral("finished")); }
    void runs() override { add(QStringLiteral("runs")); }
    void doStep() override { add(QStringLiteral("step")); }
    void setMaxSteps(qint64 count) override { add(QStringLiteral("max:%1").arg(count)); }

    QStringList events() const
    {
        QMutexLocker l(&m_lock);
        return m_events;
    }
    bool isFinished() const { return events().contains(QStringLiteral("finished")); }
    QStringList messages() const
    {
        QStringList out;
        for (const QString &e : events())
            if (e.startsWith(QLatin1String("msg:")))
                out << e;
        return out;
    }
    // The reports without the messages, e.g. runs, max:6, step x6, finished.
    QStringList steps() const
    {
        QStringList out;
        for (const QString &e : events())
            if (!e.startsWith(QLatin1String("msg:")))
                out << e;
        return out;
    }

private:
    void add(const QString &e)
    {
        QMutexLocker l(&m_lock);
        m_events << e;
    }
    mutable QMutex m_lock;
    QStringList m_events;
};
