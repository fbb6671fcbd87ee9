#include "controls/SmallWindows.h"

#include "ui_Info1.h"
#include "ui_Progresswin.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

// --- Info1 -----------------------------------------------------------------

Info1 *Info1::instance()
{
    static QPointer<Info1> one;
    if (!one)
        one = new Info1;
    return one;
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
    static QPointer<Progresswin> one;
    if (!one) {
        one = new Progresswin;
        one->show();
    }
    return one;
}

Progresswin::Progresswin(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ui(std::make_unique<Ui::Progresswin>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(380, 80);
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        move((g.width() - width()) / 2, (g.height() - height()) / 2);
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
