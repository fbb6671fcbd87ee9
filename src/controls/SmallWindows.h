#pragma once
// Two small windows every area uses: the cancel hint Info1 shown during
// folder walks and the progress window Progresswin (the message window
// ShowMSG lives with the message helper in core/Messages.h). Each is one
// instance, created from its .ui layout on first access; closing it ends
// the instance.

#include <QWidget>

#include <memory>

namespace Ui {
class Info1;
class Progresswin;
} // namespace Ui

class QCloseEvent;
class QLabel;
class QProgressBar;

class Info1 : public QWidget {
    Q_OBJECT
public:
    static Info1 *instance();
    explicit Info1(QWidget *parent = nullptr);
    ~Info1() override;
    QLabel *StaticText1() const;
    // The text of the open window: the cancel key combination of the platform.
    static QString hintText();

protected:
    void closeEvent(QCloseEvent *event) override;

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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::Progresswin> ui;
};
