#include "controls/SmallWindows.h"

#include "ui_Info1.h"
#include "ui_Progresswin.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {
// The open instances. A closed window is forgotten at once: its deletion
// waits for the event loop, and the next access must get a fresh window
// even before that.
QPointer<Info1> g_info1;
QPointer<Progresswin> g_progresswin;
} // namespace

// --- Info1 -----------------------------------------------------------------

Info1 *Info1::instance()
{
    if (!g_info1)
        g_info1 = new Info1;
    return g_info1;
}

void Info1::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && g_info1 == this)
        g_info1 = nullptr;
}

Info1::Info1(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::Info1>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(320, 90);
    ui->StaticText1->setText(hintText());
}

Info1::~Info1() = default;

QLabel *Info1::StaticText1() const
{
    return ui->StaticText1;
}

QString Info1::hintText()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("Abbruch: cmd + '.' drücken");
#else
    return QStringLiteral("Abbruch: ESC-Taste drücken");
#endif
}

// --- Progresswin -----------------------------------------------------------

Progresswin *Progresswin::instance()
{
    if (!g_progresswin) {
        g_progresswin = new Progresswin;
        g_progresswin->show();
    }
    return g_progresswin;
}

void Progresswin::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && g_progresswin == this)
        g_progresswin = nullptr;
}

Progresswin::Progresswin(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ui(std::make_unique<Ui::Progresswin>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(380, 80);
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
}

Progresswin::~Progresswin() = default;

QLabel *Progresswin::Wintext() const
{
    return ui->Wintext;
}

QProgressBar *Progresswin::ProgressBar1() const
{
    return ui->ProgressBar1;
}
