#include "core/MainFrame.h"

#include "core/App.h"
#include "core/Menu.h"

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
    // Wide enough for the whole menu bar.
    resize(qMax(720, menuBar() ? menuBar()->sizeHint().width() + 20 : 720), 80);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    // Windows that refuse to close keep the program running.
    if (App::programmBeenden())
        event->accept();
    else
        event->ignore();
}
