#include "db/ProgressView.h"

ProgressView::~ProgressView() = default;

void ProgressViewState::addMsg(qint64 number, const QString &text)
{
    QMutexLocker lock(&m_cs);
    newMsg.append(text);
    newMsgNo.append(number);
}

void ProgressViewState::finished()
{
    QMutexLocker lock(&m_cs);
    state = Finished;
}

void ProgressViewState::runs()
{
    QMutexLocker lock(&m_cs);
    state = Running;
}

void ProgressViewState::doStep()
{
    QMutexLocker lock(&m_cs);
    ++stepCount;
}

void ProgressViewState::setMaxSteps(qint64 count)
{
    QMutexLocker lock(&m_cs);
    maxSteps = count;
}
