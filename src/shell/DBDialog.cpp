#include "shell/DBDialog.h"

#include <QLabel>
#include <QPushButton>

namespace {
std::function<void(DBDialog &)> g_driver;
}

void DBDialog::setTestDriver(std::function<void(DBDialog &)> driver)
{
    g_driver = std::move(driver);
}

DBDialog::DBDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Datenbank: Entscheidung erfordlich"));
    setModal(true);
    setFixedSize(634, 98);

    m_msg = new QLabel(this);
    m_msg->setObjectName(QStringLiteral("Msg"));
    m_msg->setGeometry(20, 14, 500, 30);
    m_msg->setWordWrap(true);
    m_msg->setTextInteractionFlags(Qt::NoTextInteraction);
    m_msg->setStyleSheet(QStringLiteral("color: black"));

    m_create = new QPushButton(QStringLiteral("Neue Datenbank anlegen"), this);
    m_create->setObjectName(QStringLiteral("BtnCreate"));
    m_create->setGeometry(20, 56, 190, 22);
    m_open = new QPushButton(QStringLiteral("Vorhandene Datenbank öffnen"), this);
    m_open->setObjectName(QStringLiteral("BtnOpen"));
    m_open->setGeometry(222, 56, 221, 22);
    m_ende = new QPushButton(QStringLiteral("Programm verlassen"), this);
    m_ende->setObjectName(QStringLiteral("BtnEnde"));
    m_ende->setGeometry(455, 56, 159, 22);
    // No default button: Return chooses nothing.
    for (QPushButton *b : {m_create, m_open, m_ende}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(m_create, &QPushButton::clicked, this, &DBDialog::BtnCreate_Action);
    connect(m_open, &QPushButton::clicked, this, &DBDialog::BtnOpen_Action);
    connect(m_ende, &QPushButton::clicked, this, &DBDialog::BtnEnde_Action);
}

int DBDialog::openDialog(const QString &message)
{
    DBDialog d;
    d.m_msg->setText(message);
    if (g_driver)
        g_driver(d);
    else
        d.exec();
    return d.choice;
}

void DBDialog::choose(int c)
{
    choice = c;
    done(QDialog::Accepted);
}

void DBDialog::BtnCreate_Action() { choose(1); }
void DBDialog::BtnOpen_Action() { choose(2); }
void DBDialog::BtnEnde_Action() { choose(3); }

void DBDialog::reject()
{
}
