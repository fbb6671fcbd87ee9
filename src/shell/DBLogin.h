#pragma once
// The login window "Anmeldung - Datenbank": type, path, user name and
// password of the database to open. It opens nothing itself; it hands back
// a new connection id built from its fields, or none.

#include "db/SQLManagement.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class DBLogin : public QDialog {
    Q_OBJECT

public:
    explicit DBLogin(SQLManagement::ConnectIDPtr id, QWidget *parent = nullptr);
    ~DBLogin() override;

    // Shows the window modally; the new id after "Anmelden", none after
    // "Abbrechen".
    SQLManagement::ConnectIDPtr getConnectID();
    // True when the user asked for a new SQLite file at the returned path
    // ("neu..." or the confirmation for a missing file).
    bool createRequested() const { return m_create; }

    // The items of the type pop-up and the connection types they stand for.
    static QStringList typeItems();
    static QString typeOfItem(const QString &item);
    static int itemOfType(const QString &type);   // 0 ("SQLite") when none matches

    // Accessors of the controls, named like them.
    QComboBox *dbtypePop() const { return m_type; }
    QPlainTextEdit *dbpathTxt() const { return m_path; }
    QPushButton *chooseBtn() const { return m_choose; }
    QPushButton *createBtn() const { return m_createBtn; }
    QGroupBox *userGrp() const { return m_userGrp; }
    QLineEdit *usernameTxt() const { return m_user; }
    QLineEdit *passwordTxt() const { return m_password; }
    QPushButton *connectBtn() const { return m_connect; }
    QPushButton *cancelBtn() const { return m_cancel; }
    bool userGroupShown() const;

    // Test seam: instead of the modal loop, getConnectID() hands the window
    // to this driver, which works its controls and presses a button.
    static void setTestDriver(std::function<void(DBLogin &)> driver);

    void connectBtn_Action();
    void cancelBtn_Action();
    void dbtypePop_Change();
    void chooseBtn_Action();
    void createBtn_Action();
    void doConnectID(bool accept);
    void doGUI();

protected:
    void reject() override;

private:
    SQLManagement::ConnectIDPtr m_cid;
    bool m_create = false;
    bool m_decided = false;
    QString m_newFile;   // file named through "neu..."
    QComboBox *m_type = nullptr;
    QPlainTextEdit *m_path = nullptr;
    QPushButton *m_choose = nullptr;
    QPushButton *m_createBtn = nullptr;
    QGroupBox *m_userGrp = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_connect = nullptr;
    QPushButton *m_cancel = nullptr;
};
