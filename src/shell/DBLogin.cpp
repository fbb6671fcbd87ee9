#include "shell/DBLogin.h"

#include "core/UserInteraction.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::function<void(DBLogin &)> g_driver;
}

void DBLogin::setTestDriver(std::function<void(DBLogin &)> driver)
{
    g_driver = std::move(driver);
}

QStringList DBLogin::typeItems()
{
    return {QStringLiteral("SQLite"), QStringLiteral("MySQL"), QStringLiteral("PostgreSQL")};
}

QString DBLogin::typeOfItem(const QString &item)
{
    if (item == QLatin1String("PostgreSQL"))
        return QStringLiteral("postgre");
    return item.toLower();
}

int DBLogin::itemOfType(const QString &type)
{
    const QStringList items = typeItems();
    for (int i = 0; i < items.size(); ++i) {
        if (typeOfItem(items.at(i)).compare(type, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

DBLogin::DBLogin(SQLManagement::ConnectIDPtr id, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_cid(id)
{
    setWindowTitle(QStringLiteral("Anmeldung - Datenbank"));
    setModal(true);
    setFixedSize(434, 404);

    auto *databaseGrp = new QGroupBox(QStringLiteral("Datenbank"), this);
    databaseGrp->setObjectName(QStringLiteral("databaseGrp"));
    auto *dbtypeLbl = new QLabel(QStringLiteral("Typ"), databaseGrp);
    dbtypeLbl->setObjectName(QStringLiteral("dbtypeLbl"));
    m_type = new QComboBox(databaseGrp);
    m_type->setObjectName(QStringLiteral("dbtypePop"));
    m_type->addItems(typeItems());
    auto *dbpathLbl = new QLabel(QStringLiteral("Pfad"), databaseGrp);
    dbpathLbl->setObjectName(QStringLiteral("dbpathLbl"));
    m_path = new QPlainTextEdit(databaseGrp);
    m_path->setObjectName(QStringLiteral("dbpathTxt"));
    m_path->setFixedSize(224, 79);
    m_path->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_choose = new QPushButton(QStringLiteral("öffnen..."), databaseGrp);
    m_choose->setObjectName(QStringLiteral("chooseBtn"));
    m_createBtn = new QPushButton(QStringLiteral("neu..."), databaseGrp);
    m_createBtn->setObjectName(QStringLiteral("createBtn"));
    for (QPushButton *b : {m_choose, m_createBtn})
        b->setAutoDefault(false);
    auto *g = new QGridLayout(databaseGrp);
    g->addWidget(dbtypeLbl, 0, 0);
    g->addWidget(m_type, 0, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(dbpathLbl);
    left->addWidget(m_choose);
    left->addWidget(m_createBtn);
    left->addStretch();
    g->addLayout(left, 1, 0);
    g->addWidget(m_path, 1, 1);

    auto *label2 = new QLabel(QStringLiteral("Die normalerweise vom Programm benutzte Datenbank ist eine SQLite-Datenbank."), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignCenter);

    m_userGrp = new QGroupBox(QStringLiteral("Benutzer"), this);
    m_userGrp->setObjectName(QStringLiteral("userGrp"));
    auto *usernameLbl = new QLabel(QStringLiteral("Name"), m_userGrp);
    usernameLbl->setObjectName(QStringLiteral("usernameLbl"));
    m_user = new QLineEdit(m_userGrp);
    m_user->setObjectName(QStringLiteral("usernameTxt"));
    auto *passwordLbl = new QLabel(QStringLiteral("Passwort"), m_userGrp);
    passwordLbl->setObjectName(QStringLiteral("passwordLbl"));
    m_password = new QLineEdit(m_userGrp);
    m_password->setObjectName(QStringLiteral("passwordTxt"));
    m_password->setEchoMode(QLineEdit::Password);
    auto *ug = new QGridLayout(m_userGrp);
    ug->addWidget(usernameLbl, 0, 0);
    ug->addWidget(m_user, 0, 1);
    ug->addWidget(passwordLbl, 1, 0);
    ug->addWidget(m_password, 1, 1);

    m_connect = new QPushButton(QStringLiteral("Anmelden"), this);
    m_connect->setObjectName(QStringLiteral("connectBtn"));
    m_connect->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("cancelBtn"));
    m_cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_connect);
    buttons->addStretch();
    buttons->addWidget(m_cancel);

    auto *v = new QVBoxLayout(this);
    v->addWidget(databaseGrp);
    v->addWidget(label2);
    v->addWidget(m_userGrp);
    v->addStretch();
    v->addLayout(buttons);

    connect(m_connect, &QPushButton::clicked, this, &DBLogin::connectBtn_Action);
    connect(m_cancel, &QPushButton::clicked, this, &DBLogin::cancelBtn_Action);
    connect(m_choose, &QPushButton::clicked, this, &DBLogin::chooseBtn_Action);
    connect(m_createBtn, &QPushButton::clicked, this, &DBLogin::createBtn_Action);
    connect(m_type, &QComboBox::currentIndexChanged, this, &DBLogin::dbtypePop_Change);

    // Filling from the given id.
    m_userGrp->setVisible(false);
    if (m_cid) {
        m_type->setCurrentIndex(itemOfType(m_cid->getType()));
        m_path->setPlainText(m_cid->getPath());
        m_user->setText(m_cid->getUsername());
        m_password->setText(m_cid->getPassword());
    }
    dbtypePop_Change();
}

DBLogin::~DBLogin() = default;

SQLManagement::ConnectIDPtr DBLogin::getConnectID()
{
    m_decided = false;
    if (g_driver)
        g_driver(*this);
    else
        exec();
    if (!m_decided)
        m_cid.reset();
    return m_cid;
}

void DBLogin::dbtypePop_Change()
{
    m_userGrp->setVisible(m_type->currentText() != QLatin1String("SQLite"));
    doGUI();
}

void DBLogin::doGUI()
{
    const bool file = m_type->currentIndex() == 0;
    m_choose->setEnabled(file);
    m_createBtn->setEnabled(file);
    m_user->setEnabled(!file);
    m_password->setEnabled(!file);
}

void DBLogin::chooseBtn_Action()
{
    const QString f = ui().openFile(QStringLiteral("Datenbank öffnen"), QString(), QString());
    if (!f.isEmpty())
        m_path->setPlainText(QDir::toNativeSeparators(QFileInfo(f).absoluteFilePath()));
}

void DBLogin::createBtn_Action()
{
    const QString f = ui().saveFile(QStringLiteral("Neue Datenbank"), QString(), QString());
    if (!f.isEmpty()) {
        m_newFile = QDir::toNativeSeparators(QFileInfo(f).absoluteFilePath());
        m_path->setPlainText(m_newFile);
    }
}

void DBLogin::connectBtn_Action()
{
    m_create = false;
    const QString path = m_path->toPlainText();
    if (m_type->currentIndex() == 0 && !path.trimmed().isEmpty() && !QFileInfo::exists(path)) {
        // A file that does not exist becomes a new database only when the
        // user asks for it.
        if (path != m_newFile) {
            const int a = ui().ask(QStringLiteral("Die Datenbankdatei '%1' gibt es nicht.\nSoll dort eine neue, leere Datenbank angelegt werden?")
                                       .arg(path),
                                   {QStringLiteral("Neu anlegen"), QStringLiteral("Zurück")}, 1, 1);
            if (a != 0)
                return;
        }
        m_create = true;
    }
    doConnectID(true);
}

void DBLogin::cancelBtn_Action()
{
    doConnectID(false);
}

void DBLogin::doConnectID(bool accept)
{
    if (accept) {
        auto id = SQLManagement::ConnectIDPtr::create();
        id->setType(typeOfItem(m_type->currentText()));
        id->setPath(m_path->toPlainText());
        id->setUsername(m_user->text());
        id->setPassword(m_password->text());
        m_cid = id;
    } else {
        m_cid.reset();
        m_create = false;
    }
    m_decided = true;
    done(accept ? QDialog::Accepted : QDialog::Rejected);
}

void DBLogin::reject()
{
    // Escape acts as "Abbrechen".
    cancelBtn_Action();
}

bool DBLogin::userGroupShown() const
{
    return !m_userGrp->isHidden();
}
