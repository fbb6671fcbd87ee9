#pragma once
// The three small windows every area uses: the program's own message
// window ShowMSG, the cancel hint Info1 shown during folder walks, and the
// progress window Progresswin. Each is one instance, created from its .ui
// layout on first access; closing it ends the instance.

#include <QDialog>
#include <QWidget>

#include <memory>

namespace Ui {
class ShowMSG;
class Info1;
class Progresswin;
} // namespace Ui

class QLabel;
class QProgressBar;
class QPushButton;

class ShowMSG : public QDialog {
    Q_OBJECT
public:
    static ShowMSG *instance();
    explicit ShowMSG(QWidget *parent = nullptr);
    ~ShowMSG() override;

    QLabel *message() const;
    QPushButton *PushClose() const;

    // Height h of the text wrapped at 700 pixels in the label's font at 16
    // points (cut to a whole number).
    static int measureTextHeight(const QString &text);
    // Fits the window to the text (window h + 73, label h + 22) and puts
    // the text into the label.
    void fitToText(const QString &text);
    // Fits the window and shows it modally until OK, Return or Escape.
    static void showText(const QString &text);

private:
    std::unique_ptr<Ui::ShowMSG> ui;
};

class Info1 : public QWidget {
    Q_OBJECT
public:
    static Info1 *instance();
    explicit Info1(QWidget *parent = nullptr);
    ~Info1() override;
    QLabel *StaticText1() const;
    // The text of the open window: the cancel key combination of the platform.
    static QString hintText();

private:
    std::unique_ptr<Ui::Info1> ui;
};

class Progresswin : public QWidget {
    Q_OBJECT
public:
    // The instance, created and shown (centred on the main screen) on first use.
    static Progresswin *instance();
    explicit Progresswin(QWidget *parent = nullptr);
    ~Progresswin() override;
    QLabel *Wintext() const;
    QProgressBar *ProgressBar1() const;

private:
    std::unique_ptr<Ui::Progresswin> ui;
};
