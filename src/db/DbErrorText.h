#pragma once
// German sentences for the common errors of the engines. The engine's own
// text stays (it helps the support); the sentence goes in front of it, so
// that the user reads what happened in German first.

#include <QString>

namespace DbErrorText {

// The German sentence for an engine message, or the empty text when the
// message is none of the common cases.
QString sentence(const QString &engineMessage);

// "<sentence> (<engine message>)" for a common case, the message unchanged
// otherwise. A message that carries its sentence already stays as it is.
QString withSentence(const QString &engineMessage);

} // namespace DbErrorText
