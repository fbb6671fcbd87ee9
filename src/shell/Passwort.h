#pragma once
// The start password window: guards the start of the program with the
// administrator password of the school record and lets the administrator
// set a new one. Accepted: globalsModule.schuleOk true. The fourth failed
// start attempt, or closing the window before acceptance, ends the program.

#include "core/Passwortregeln.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class Passwort;
}

class Passwort : public QDialog {
    Q_OBJECT
public:
    static constexpr int kVersuche = 4;

    explicit Passwort(QWidget *parent = nullptr);
    ~Passwort() override;

    // Shows the window modally; true when the password was accepted.
    static bool pruefen();

    void Event_Open();
    void PushButton1_Action();   // "Start"
    void PushButton2_Action();   // "neues Passwort speichern"
    void PushButton3_Action();   // "Passwort ändern"

    qint64 zaehler() const { return m_zaehler; }
    // The typed text is the administrator password.
    static bool richtig(const QString &text);

    QLineEdit *EditField1() const;
    QLineEdit *p(int index) const;
    QPushButton *PushButton1() const;
    QPushButton *PushButton2() const;
    QPushButton *PushButton3() const;
    bool aenderungSichtbar() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void zeigeAenderung(bool sichtbar);
    std::unique_ptr<Ui::Passwort> m_ui;
    qint64 m_zaehler = 0;
};
