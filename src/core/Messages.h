#pragma once
// The message helper every window reports through, and the message window
// ShowMSG that shows the information texts.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;

namespace globalsModule {
// Shows an information text. With the program's Qt interface installed the
// text appears in the message window ShowMSG, sized to the text; any other
// installed interface (the scripted one of the tests) receives it as a plain
// message.
void ShowMessage(const QString &text);
} // namespace globalsModule

// The message window: a modal sheet without title, dark, with the text and an
// "OK" button. Its height follows the text; it never grows beyond the screen,
// a longer text scrolls.
class ShowMSG : public QDialog {
    Q_OBJECT
public:
    // The window of the run: created on first use, created anew after it was
    // closed.
    static ShowMSG *ShowMSGWindow();

    explicit ShowMSG(QWidget *parent = nullptr);

    // Sizes of window and label for a measured text height h (whole pixels)
    // on a screen of the given usable height (0 = no limit).
    struct Layout {
        int windowHeight = 0;
        int labelHeight = 0;
        int buttonTop = 0;
        bool scrolls = false;
    };
    static Layout layoutFor(int measuredHeight, int screenHeight);
    // Height of the text wrapped at 700 pixels in 16-point type of the label's
    // font family, truncated to whole pixels.
    static int measureText(const QString &text, const QString &fontFamily);

    // Puts the text in and sizes the window; does not show it.
    void setMessage(const QString &text);

    QLabel *message = nullptr;       // the text
    QPushButton *PushClose = nullptr; // "OK"
    QScrollArea *scroll = nullptr;

    static constexpr int kWidth = 662;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
