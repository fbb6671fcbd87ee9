#include "core/WindowToCenter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace DateiverwaltungUa {

QPoint zentriert(const QSize &screen, const QSize &window)
{
    return QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
}

void WindowToCenter(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    const QRect g = screen->geometry();
    window->move(g.topLeft() + zentriert(g.size(), window->size()));
}

} // namespace DateiverwaltungUa
