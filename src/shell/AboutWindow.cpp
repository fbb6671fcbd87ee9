#include "shell/AboutWindow.h"

#include "ui_AboutWindow.h"

#include "shell/UpdateCheck.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QUrl>

namespace {
QPointer<AboutWindow> g_fenster;
}

QString AboutWindow::Hersteller() { return QStringLiteral("Wabo-Team, Hamburg"); }
QString AboutWindow::Webadresse() { return QStringLiteral("wabo.invalid"); }
QString AboutWindow::Mailadresse() { return QStringLiteral("info@wabo.invalid"); }
QString AboutWindow::Telefon() { return QString(); }

AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::AboutWindow>())
{
    m_ui->setupUi(this);
    setWindowTitle(QString());
    setFixedSize(432, 547);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 228));
    setPalette(pal);
    m_ui->St_4->setText(Hersteller());
    m_ui->StaticText10->setText(Webadresse());
    m_ui->StaticText11->setText(Mailadresse());
    m_ui->St_2->setText(QStringLiteral("Tel.: ") + Telefon());
    m_ui->StaticText5->setText(cAutoUpdate::Baudatum());
    QPixmap logo(QStringLiteral(":/Wabo1.png"));
    if (logo.isNull()) // the program's small picture of the menu bar
        logo.load(QStringLiteral(":/menu/Wabomini.png"));
    if (!logo.isNull())
        m_ui->Canvas1->setPixmap(logo);
    m_ui->StaticText10->installEventFilter(this);
    m_ui->StaticText11->installEventFilter(this);
    connect(m_ui->BevelButton1, &QPushButton::clicked, this, &AboutWindow::BevelButton1_Action);
    connect(m_ui->BevelButton3, &QPushButton::clicked, this, &AboutWindow::BevelButton3_Action);
}

AboutWindow::~AboutWindow() = default;

AboutWindow *AboutWindow::existing()
{
    return g_fenster.data();
}

AboutWindow *AboutWindow::zeigen()
{
    if (!g_fenster) {
        g_fenster = new AboutWindow;
        if (const QScreen *s = QGuiApplication::primaryScreen())
            g_fenster->move(s->geometry().center() - QPoint(g_fenster->width() / 2, g_fenster->height() / 2));
    }
    g_fenster->show();
    g_fenster->raise();
    g_fenster->activateWindow();
    return g_fenster;
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_ui->StaticText10)
            QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + Webadresse()));
        else if (watched == m_ui->StaticText11)
            QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Mailadresse()));
    }
    return false; // the click is not consumed
}

void AboutWindow::BevelButton1_Action()
{
    cAutoUpdate().CheckVersion1();
}

void AboutWindow::BevelButton3_Action()
{
    DateiverwaltungUa::Updateladen();
}
