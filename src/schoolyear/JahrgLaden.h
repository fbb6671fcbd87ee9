#pragma once
// The year-group window "Jahrgänge": the list of year groups, their record,
// class level, half-year and report settings, the subject lists of a level,
// archive, insertion, backup activation and the exports for the
// school-dates program. The work is done by the functions of
// schoolyear/Jahrgangsdaten.h; the window gathers the choices and shows the
// results.

#include "controls/ControlRegistry.h"

#include <QWidget>

#include <memory>

class AutoButton;
class class_iOS_Button;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace Ui {
class JahrgLaden;
}

class JahrgLaden : public QWidget {
    Q_OBJECT
public:
    explicit JahrgLaden(QWidget *parent = nullptr);
    ~JahrgLaden() override;

    // Registers the window with the window registry.
    static void registrieren();

    QWidget *ctl(const QString &name, int index = -1) const { return m_controls.ctl(name, index); }
    QTableWidget *JgList() const;
    QLineEdit *JgBezeichnung() const;
    QLineEdit *JgBegin() const;
    QLabel *JgNummer() const;
    QComboBox *SchulformPopup() const;
    QComboBox *KlassePopup() const;
    QLineEdit *ZAusgabe() const;
    class_iOS_Button *halbjahr(int index) const;   // class_iOS_Button1(1), (2)
    class_iOS_Button *CheckBoxLbN() const;
    class_iOS_Button *CheckBoxJahrNoten() const;
    QPlainTextEdit *WP(int index) const;

    // Half-year and level as derived for the chosen year group.
    int SemIst = 0;
    QString StufeIst;

    void Event_Open();
    void JgListUpdate();
    void SemVisible(bool shown);
    void visb(bool shown);
    // Selects the list row of the year group (none for an empty name).
    void waehleZeile(const QString &name);
    // The name of the selected row (the first selected one).
    QString gewaehlterName() const;

    void JgList_Change();
    void JgNeu_Action();
    void JgSpeichern_Action();
    void JgLoeschen_Action();
    void KlassePopup_Change();
    void class_iOS_Button1_ValueChanged(int index);
    void CheckBoxLbN_ValueChanged();
    void CheckBoxJahrNoten_ValueChanged();
    void HoleJahrgangsFaecher();
    void FaecherSpeichern_Action();
    void PushButton5_Action();
    void Archivieren_Action();
    void Einfuegen_Action();
    void Archivladen1_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void Ausg_Action();
    void BloPro1_Action();
    void TabellenBearbeiten_Action();
    void ausgang();
    bool ConfirmImportDB();
    // The help texts of the info marks, by the mark's name.
    static QString hilfetext(const QString &mark);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setzeStufeHj();
    std::unique_ptr<Ui::JahrgLaden> m_ui;
    ControlRegistry m_controls;
    bool m_fuelle = false;   // the list is being filled by the program
};
