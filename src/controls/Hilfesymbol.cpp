#include "controls/Hilfesymbol.h"

#include "controls/PictureCache.h"
#include "core/UserInteraction.h"

#include <QEvent>
#include <QLabel>

Hilfesymbol::Hilfesymbol(QLabel *icon, QString text) : QObject(icon), m_text(std::move(text))
{
    icon->setPixmap(PictureCache::pixmap(QStringLiteral("InfominiRot2.png")));
    icon->installEventFilter(this);
}

bool Hilfesymbol::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        ::ui().showMessage(m_text);
    return false;
}
