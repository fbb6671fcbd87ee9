#pragma once
// The About window: name, logo, maker, version date, and the buttons for the
// change notes and the installer start.

#include <QWidget>

#include <memory>

namespace Ui {
class AboutWindow;
}

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // The maker's data shown in the window.
    static QString Hersteller();
    static QString Webadresse();
    static QString Mailadresse();
    static QString Telefon();

    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

    // Shows the one About window: an open one comes to the front where it
    // is; a new one opens centred.
    static AboutWindow *zeigen();
    static AboutWindow *existing();

    void BevelButton1_Action(); // change notes
    void BevelButton3_Action(); // installer

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::AboutWindow> m_ui;
};
