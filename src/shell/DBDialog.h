#pragma once
// The database choice dialog: the reason why no database could be opened
// and three buttons: create a new database, open an existing one, leave.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

class DBDialog : public QDialog {
    Q_OBJECT

public:
    explicit DBDialog(QWidget *parent = nullptr);

    // 0 none, 1 "Neue Datenbank anlegen", 2 "Vorhandene Datenbank öffnen",
    // 3 "Programm verlassen".
    int choice = 0;

    // Shows a new dialog with the message modally and returns its choice.
    static int openDialog(const QString &message);

    QLabel *Msg() const { return m_msg; }
    QPushButton *BtnCreate() const { return m_create; }
    QPushButton *BtnOpen() const { return m_open; }
    QPushButton *BtnEnde() const { return m_ende; }

    void BtnCreate_Action();
    void BtnOpen_Action();
    void BtnEnde_Action();

    // Test seam: instead of the modal loop, openDialog() hands the dialog
    // to this driver, which presses one of its buttons.
    static void setTestDriver(std::function<void(DBDialog &)> driver);

protected:
    void reject() override;   // Escape chooses nothing

private:
    void choose(int c);
    QLabel *m_msg = nullptr;
    QPushButton *m_create = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_ende = nullptr;
};
