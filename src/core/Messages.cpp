#include "core/Messages.h"

#include "core/UserInteraction.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

namespace globalsModule {
void ShowMessage(const QString &text)
{
    if (!dynamic_cast<QtUserInteraction *>(&ui())) {
        ui().showMessage(text);
        return;
    }
    ShowMSG *w = ShowMSG::ShowMSGWindow();
    w->setMessage(text);
    w->exec();
}
} // namespace globalsModule

namespace {
QPointer<ShowMSG> g_window;
}

ShowMSG *ShowMSG::ShowMSGWindow()
{
    if (!g_window) {
        g_window = new ShowMSG;
        g_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return g_window;
}

ShowMSG::ShowMSG(QWidget *parent)
    : QDialog(parent, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    setFixedSize(kWidth, 290);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(28, 28, 28));
    pal.setColor(QPalette::WindowText, QColor(214, 214, 214));
    setPalette(pal);

    scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setGeometry(20, 16, 622, 221);
    scroll->viewport()->setAutoFillBackground(false);

    message = new QLabel;
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont f = message->font();
    f.setFamily(QStringLiteral("System"));
    f.setPointSize(14);
    message->setFont(f);
    message->setPalette(pal);
    scroll->setWidget(message);

    PushClose = new QPushButton(QStringLiteral("OK"), this);
    PushClose->setObjectName(QStringLiteral("PushClose"));
    PushClose->setDefault(true);
    PushClose->setGeometry(309, 259, 44, 20);
    connect(PushClose, &QPushButton::clicked, this, &QDialog::close);
}

ShowMSG::Layout ShowMSG::layoutFor(int measuredHeight, int screenHeight)
{
    Layout l;
    int h = qMax(0, measuredHeight);
    // The window stays on the screen: at most the usable height less a margin
    // for the platform's decorations; the text scrolls beyond that.
    if (screenHeight > 0) {
        const int maxWindow = qMax(120, screenHeight - 60);
        if (h + 73 > maxWindow) {
            h = maxWindow - 73;
            l.scrolls = true;
        }
    }
    l.windowHeight = h + 73;
    l.labelHeight = h + 22;
    l.buttonTop = h + 42;
    return l;
}

int ShowMSG::measureText(const QString &text, const QString &fontFamily)
{
    QImage scratch(700, 1400, QImage::Format_ARGB32);
    QPainter p(&scratch);
    QFont f(fontFamily);
    f.setPointSize(16);
    p.setFont(f);
    const QRectF r = p.boundingRect(QRectF(0, 0, 700, 1e7), Qt::TextWordWrap | Qt::AlignLeft, text);
    return int(r.height());
}

void ShowMSG::setMessage(const QString &text)
{
    const int h = measureText(text, message->font().family());
    const QScreen *screen = QGuiApplication::primaryScreen();
    const Layout l = layoutFor(h, screen ? screen->availableGeometry().height() : 0);
    setFixedSize(kWidth, l.windowHeight);
    scroll->setGeometry(20, 16, 622, l.labelHeight);
    PushClose->move(309, l.buttonTop);
    message->setText(text);
}

void ShowMSG::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
