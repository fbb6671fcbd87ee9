#include "controls/SmallWindows.h"

#include "ui_Info1.h"
#include "ui_Progresswin.h"
#include "ui_ShowMSG.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

// --- ShowMSG ---------------------------------------------------------------

ShowMSG *ShowMSG::instance()
{
    static QPointer<ShowMSG> one;
    if (!one)
        one = new ShowMSG;
    return one;
}

ShowMSG::ShowMSG(QWidget *parent)
    : QDialog(parent, Qt::Sheet | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint)
    , ui(std::make_unique<Ui::ShowMSG>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedWidth(662);
    QFont small = ui->PushClose->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    ui->PushClose->setFont(small);
    connect(ui->PushClose, &QPushButton::clicked, this, &QDialog::accept);
}

ShowMSG::~ShowMSG() = default;

QLabel *ShowMSG::message() const
{
    return ui->message;
}

QPushButton *ShowMSG::PushClose() const
{
    return ui->PushClose;
}

int ShowMSG::measureTextHeight(const QString &text)
{
    QFont f = QGuiApplication::font();
    f.setPointSize(16);
    const QFontMetricsF fm(f);
    const QRectF r = fm.boundingRect(QRectF(0, 0, 700, 1400), Qt::TextWordWrap, text);
    return int(r.height());
}

void ShowMSG::fitToText(const QString &text)
{
    const int h = measureTextHeight(text);
    const int windowHeight = qMin(h + 73, 32000);
    setFixedHeight(windowHeight);
    ui->message->resize(ui->message->width(), h + 22);
    // The button keeps 11 pixels to the lower edge.
    ui->PushClose->move(ui->PushClose->x(), windowHeight - 11 - ui->PushClose->height());
    ui->message->setText(text);
}

void ShowMSG::showText(const QString &text)
{
    ShowMSG *w = instance();
    w->fitToText(text);
    w->exec();
}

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
