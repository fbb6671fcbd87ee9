#include "core/ProgressViewImpl.h"

#include "core/UserInteraction.h"
#include "ui_ProgressViewImpl.h"

#include <QEventLoop>
#include <QShortcut>

#include <algorithm>
#include <climits>

namespace {
constexpr int kWidth = 340;
constexpr int kSmall = 80;
constexpr int kBig = 205;
} // namespace

ProgressViewImpl::ProgressViewImpl(QWidget *parent)
    : QWidget(parent)
{
    init(nullptr);
}

ProgressViewImpl::ProgressViewImpl(const QString &title, QWidget *parent)
    : QWidget(parent)
{
    init(&title);
}

ProgressViewImpl::~ProgressViewImpl() = default;

void ProgressViewImpl::init(const QString *title)
{
    m_ui = std::make_unique<Ui::ProgressViewImpl>();
    m_ui->setupUi(this);
    m_state = std::make_shared<ProgressViewState>();
    // A plain box without title bar and without close, minimise or zoom
    // buttons; the user cannot resize it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setFixedSize(kWidth, kSmall);
    m_ui->MsgLst->setColumnWidth(0, 30);    // 10 %
    m_ui->MsgLst->setColumnWidth(1, 270);   // 90 %
    m_ui->MsgLst->setHeaderHidden(false);
    if (title) {
        m_ui->titleLbl->setText(*title);
        m_ui->MsgLst->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Text")});
    }
    m_ui->CloseBtn->setVisible(false);
    m_ui->CloseBtn->setEnabled(false);

    connect(m_ui->CloseBtn, &QPushButton::clicked, this, &ProgressViewImpl::CloseBtn_Action);
    connect(m_ui->MsgLst, &QTreeWidget::itemDoubleClicked, this, [this] { MsgLst_DoubleClick(); });
    // Return presses the default button.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *sc = new QShortcut(QKeySequence(key), this);
        connect(sc, &QShortcut::activated, this, [this] {
            if (m_ui->CloseBtn->isVisible() && m_ui->CloseBtn->isEnabled())
                m_ui->CloseBtn->click();
        });
    }
    m_timer.setInterval(300);
    connect(&m_timer, &QTimer::timeout, this, &ProgressViewImpl::updateTimer_Action);
    m_timer.start();
    show();
}

void ProgressViewImpl::addMsg(qint64 number, const QString &text) { m_state->addMsg(number, text); }
void ProgressViewImpl::finished() { m_state->finished(); }
void ProgressViewImpl::runs() { m_state->runs(); }
void ProgressViewImpl::doStep() { m_state->doStep(); }
void ProgressViewImpl::setMaxSteps(qint64 count) { m_state->setMaxSteps(count); }

QLabel *ProgressViewImpl::titleLbl() const { return m_ui->titleLbl; }
QProgressBar *ProgressViewImpl::progressBar() const { return m_ui->ProgressBar1; }
QTreeWidget *ProgressViewImpl::msgLst() const { return m_ui->MsgLst; }
QPushButton *ProgressViewImpl::closeBtn() const { return m_ui->CloseBtn; }

void ProgressViewImpl::sizeBig(bool big)
{
    setFixedSize(kWidth, big ? kBig : kSmall);
    m_isBig = big;
}

void ProgressViewImpl::showMessages(bool show)
{
    sizeBig(show);
    m_ui->CloseBtn->setVisible(show);
}

void ProgressViewImpl::updateTimer_Action()
{
    QMutex &cs = m_state->getCriticalSection();
    if (!cs.tryLock())
        return;   // the worker is reporting; the next tick shows it
    const int state = m_state->state;
    if (!isVisible() && (state == ProgressViewState::Running
                         || (state == ProgressViewState::Finished && !m_state->newMsg.isEmpty())))
        show();
    // Messages still pending are moved first, so that the last ones are
    // shown before the window decides whether it may close by itself.
    if (isVisible())
        updateView();
    if (state == ProgressViewState::Finished) {
        m_ui->CloseBtn->setEnabled(true);
        if (!m_isBig) {
            m_timer.stop();
            close();   // deleted later, after this tick has left the lock
        }
    }
    cs.unlock();
}

void ProgressViewImpl::updateView()
{
    QProgressBar *bar = m_ui->ProgressBar1;
    const int maximum = int(std::clamp<qint64>(m_state->maxSteps, 1, INT_MAX));
    if (bar->maximum() != maximum)
        bar->setMaximum(maximum);
    const int value = int(std::clamp<qint64>(m_state->stepCount, 0, maximum));
    if (bar->value() != value)
        bar->setValue(value);
    QTreeWidget *list = m_ui->MsgLst;
    const int moved = m_state->newMsg.size();
    for (int i = 0; i < moved; ++i) {
        auto *item = new QTreeWidgetItem(list);
        item->setText(0, QString::number(m_state->newMsgNo.at(i)));
        item->setText(1, m_state->newMsg.at(i));
    }
    if (!m_isBig)
        showMessages(list->topLevelItemCount() > 0);
    m_state->newMsg.remove(0, moved);
    m_state->newMsgNo.remove(0, moved);
}

void ProgressViewImpl::MsgLst_DoubleClick()
{
    const QTreeWidgetItem *item = m_ui->MsgLst->currentItem();
    if (!item || !item->isSelected())
        return;
    ui().showMessage(item->text(1));
}

void ProgressViewImpl::CloseBtn_Action()
{
    m_timer.stop();
    close();
}

void waitUntilFinished(ProgressViewState &state)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &state] {
        QMutexLocker lock(&state.getCriticalSection());
        if (state.state == ProgressViewState::Finished)
            loop.quit();
    });
    poll.start(100);
    loop.exec();
}
