#include "controls/Hinweiszeichen.h"

#include "controls/PictureCache.h"
#include "core/UserInteraction.h"

#include <QEvent>
#include <QLabel>

Hinweiszeichen::Hinweiszeichen(QLabel *zeichen, QString text) : QObject(zeichen), m_text(std::move(text))
{
    zeichen->setPixmap(PictureCache::pixmap(QStringLiteral("InfominiRot2.png")));
    zeichen->installEventFilter(this);
}

bool Hinweiszeichen::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        ::ui().showMessage(m_text);
    return false;
}
