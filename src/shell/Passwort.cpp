#include "shell/Passwort.h"

#include "ui_Passwort.h"

#include "core/DateiverwaltungUa.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>


Passwort::Passwort(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::Passwort>())
{
    m_ui->setupUi(this);
    setFixedSize(267, 343);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setModal(true);
    // Tab order: password, Start, store, confirmation, new password, change.
    setTabOrder(m_ui->EditField1, m_ui->PushButton1);
    setTabOrder(m_ui->PushButton1, m_ui->PushButton2);
    setTabOrder(m_ui->PushButton2, m_ui->p_1);
    setTabOrder(m_ui->p_1, m_ui->p_0);
    setTabOrder(m_ui->p_0, m_ui->PushButton3);
    m_ui->PushButton3->setAutoDefault(false);
    m_ui->PushButton2->setAutoDefault(false);
    connect(m_ui->PushButton1, &QPushButton::clicked, this, &Passwort::PushButton1_Action);
    connect(m_ui->PushButton2, &QPushButton::clicked, this, &Passwort::PushButton2_Action);
    connect(m_ui->PushButton3, &QPushButton::clicked, this, &Passwort::PushButton3_Action);
    Event_Open();
}

Passwort::~Passwort() = default;

QLineEdit *Passwort::EditField1() const { return m_ui->EditField1; }
QLineEdit *Passwort::p(int index) const { return index == 0 ? m_ui->p_0 : index == 1 ? m_ui->p_1 : nullptr; }
QPushButton *Passwort::PushButton1() const { return m_ui->PushButton1; }
QPushButton *Passwort::PushButton2() const { return m_ui->PushButton2; }
QPushButton *Passwort::PushButton3() const { return m_ui->PushButton3; }

bool Passwort::aenderungSichtbar() const
{
    return !m_ui->PushButton2->isHidden();
}

void Passwort::zeigeAenderung(bool sichtbar)
{
    for (QWidget *w : {static_cast<QWidget *>(m_ui->PushButton2), static_cast<QWidget *>(m_ui->p_0),
                       static_cast<QWidget *>(m_ui->p_1), static_cast<QWidget *>(m_ui->StaticText4),
                       static_cast<QWidget *>(m_ui->Label1), static_cast<QWidget *>(m_ui->Label2)})
        w->setVisible(sichtbar);
}

void Passwort::Event_Open()
{
    zeigeAenderung(false);
    globalsModule::schuleOk = false;
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(width() / 2, height() / 2));
    m_ui->EditField1->setFocus();
}

bool Passwort::richtig(const QString &text)
{
    return !DateiverwaltungUa::AdmPW.isEmpty() && DateiverwaltungUa::Passwortdigest(text) == DateiverwaltungUa::AdmPW;
}

void Passwort::PushButton1_Action()
{
    globalsModule::schuleOk = false;
    if (richtig(m_ui->EditField1->text())) {
        globalsModule::schuleOk = true;
        accept();
        return;
    }
    ++m_zaehler;
    if (m_zaehler >= kVersuche) {
        globalsModule::ok_ende = true;
        done(QDialog::Rejected);
    }
}

void Passwort::PushButton3_Action()
{
    if (richtig(m_ui->EditField1->text()))
        zeigeAenderung(true);
    else
        ui().showMessage(QStringLiteral("Bitte geben Sie Ihr Passwort ein."));
}

void Passwort::PushButton2_Action()
{
    const QString neu = m_ui->p_0->text();
    const QString bestaetigung = m_ui->p_1->text();
    // Compared exactly: a confirmation in other letter case is another password.
    if (neu != bestaetigung) {
        ui().showMessage(QStringLiteral("Passwörter stimmen nicht überein."));
        return;
    }
    if (!DateiverwaltungUa::PruefePasswort(neu))
        return;
    DateiverwaltungUa::PasswortSpeichern(neu);
    // The administrator has just proved the current password.
    globalsModule::schuleOk = true;
    accept();
}

void Passwort::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Escape neither closes it nor ends
    // the program. Only the close button does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Passwort::reject()
{
    // Escape or the close button: not accepted, the program ends.
    if (!globalsModule::schuleOk)
        globalsModule::ok_ende = true;
    QDialog::reject();
}

void Passwort::closeEvent(QCloseEvent *event)
{
    if (!globalsModule::schuleOk)
        globalsModule::ok_ende = true;
    QDialog::closeEvent(event);
}

bool Passwort::pruefen()
{
    Passwort fenster;
    fenster.exec();
    return globalsModule::schuleOk;
}
