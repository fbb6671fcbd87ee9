#pragma once
// The message helper every window reports through.

#include <QString>

namespace globalsModule {
// Shows a modal message.
void ShowMessage(const QString &text);
} // namespace globalsModule
