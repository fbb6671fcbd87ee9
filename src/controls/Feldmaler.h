#pragma once
// Paints a line edit that shows its text at rest (no focus, no selection,
// plain left-to-right text that fits) from shaped texts kept for reuse,
// with the style's panel, the pixels QLineEdit itself paints. Anything else
// goes to QLineEdit's own painting.
//
// QLineEdit measures and shapes its text again at every paint; a window of
// grade fields repaints dozens of short texts ("E3-", "4+") at every change
// of student, and the shaping was the dearest part of each paint.

#include <QObject>

class QLineEdit;

class Feldmaler : public QObject {
public:
    // Installs the painter on the field (once; one painter serves all).
    static void einsetzen(QLineEdit *feld);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // For the tests: whether the last paint of `feld` took the short way.
    static bool kurzGemalt(const QLineEdit *feld);

private:
    Feldmaler() = default;
    bool malen(QLineEdit *feld);
};
