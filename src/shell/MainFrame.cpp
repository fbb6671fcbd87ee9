#include "shell/MainFrame.h"

#include "shell/App.h"
#include "shell/Menu.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

MainFrame::MainFrame(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Wabo"));
    setProperty("waboRahmen", true);
    Menu::instance().installInto(menuBar());
    auto *label = new QLabel(QStringLiteral("Wabo"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    // Wide enough for the whole menu bar, also when a caption grows (the
    // first menu shows the working year group).
    resize(qMax(720, menuBar()->sizeHint().width() + 20), 80);
    menuBar()->installEventFilter(this);
}

bool MainFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == menuBar() && (event->type() == QEvent::ActionChanged || event->type() == QEvent::LayoutRequest)) {
        const int needed = menuBar()->sizeHint().width() + 20;
        if (needed > width())
            resize(needed, height());
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    // Windows that refuse to close keep the program running.
    if (App::programmBeenden())
        event->accept();
    else
        event->ignore();
}
