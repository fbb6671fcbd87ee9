#include "core/Messages.h"

#include "core/UserInteraction.h"

namespace globalsModule {
void ShowMessage(const QString &text)
{
    ui().showMessage(text);
}
} // namespace globalsModule
