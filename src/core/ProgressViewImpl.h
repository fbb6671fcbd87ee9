#pragma once
// The progress window of a database copy: a title, a progress bar and, from
// the first message on, a list of messages with a close button.
//
// The reporting side (the copy thread) holds only view(), the window's
// state object: it changes fields under the window's one critical section
// and never touches a control. A timer moves the fields onto the screen
// every 300 ms; it only try-locks, so the screen never waits for the copy.
// The window deletes itself when it is closed (always on the user-interface
// thread); the state lives on as long as the copy still holds it.

#include "db/ProgressView.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class ProgressViewImpl;
}
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class ProgressViewImpl : public QWidget, public ProgressView {
    Q_OBJECT
public:
    // The plain window: the title label keeps "Titel", the list no headings.
    explicit ProgressViewImpl(QWidget *parent = nullptr);
    // With a title: the label shows it, the list's headings are "#" and "Text".
    explicit ProgressViewImpl(const QString &title, QWidget *parent = nullptr);
    ~ProgressViewImpl() override;

    // ProgressView: the same as reporting to view().
    void addMsg(qint64 number, const QString &text) override;
    void finished() override;
    void runs() override;
    void doStep() override;
    void setMaxSteps(qint64 count) override;

    // What a worker thread is given to report to.
    std::shared_ptr<ProgressViewState> view() const { return m_state; }
    QMutex &getCriticalSection() { return m_state->getCriticalSection(); }
    bool isBig() const { return m_isBig; }

    // Handlers: the timer's tick, the list's double-click, the button.
    void updateTimer_Action();
    void MsgLst_DoubleClick();
    void CloseBtn_Action();

    QLabel *titleLbl() const;
    QProgressBar *progressBar() const;
    QTreeWidget *msgLst() const;
    QPushButton *closeBtn() const;
    QTimer &updateTimer() { return m_timer; }

private:
    void init(const QString *title);
    void sizeBig(bool big);
    void showMessages(bool show);
    void updateView();   // with the critical section held

    std::unique_ptr<Ui::ProgressViewImpl> m_ui;
    std::shared_ptr<ProgressViewState> m_state;
    QTimer m_timer;
    bool m_isBig = false;
};

// Runs the event loop until the copy reporting to `state` has finished (the
// progress window goes on showing it meanwhile).
void waitUntilFinished(ProgressViewState &state);
