#include "schoolyear/Schuldaten.h"

#include "ui_Schuldaten.h"

#include "core/Confirmations.h"
#include "core/DateiverwaltungUa.h"
#include "core/Messages.h"
#include "core/Passwortregeln.h"
#include "core/ProgramHome.h"
#include "core/UserInteraction.h"
#include "core/Zerlege.h"
#include "db/SQLManagement.h"
#include "core/globalsModule.h"

#include <limits>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>


namespace {
std::function<void()> g_afterSave;
QPointer<Schuldaten> g_instance;

QPixmap infoPicture()
{
    QPixmap pm(25, 25);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(220, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 21, 21);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Serif"));
    f.setBold(true);
    f.setPixelSize(16);
    p.setFont(f);
    p.drawText(QRect(2, 2, 21, 21), Qt::AlignCenter, QStringLiteral("i"));
    return pm;
}
} // namespace

bool Schuldaten::loadRecord(Database &db, Record *out)
{
    *out = Record();
    RecordSet rs = db.select(QStringLiteral("SELECT rowid, * FROM Schule"));
    if (!rs.isValid())
        return false;
    if (rs.eof())
        return true;
    out->nummer = QString::number(rs.integer(QStringLiteral("SchuleNummer")));
    out->schule = rs.text(QStringLiteral("Schule"));
    out->schuleKurz = rs.text(QStringLiteral("SchuleKurz"));
    out->schuleOrt = rs.text(QStringLiteral("SchuleOrt"));
    out->schuleStrasse = rs.text(QStringLiteral("SchuleStrasse"));
    out->schuleTelefon = rs.text(QStringLiteral("SchuleTelefon"));
    out->schulForm = rs.text(QStringLiteral("SchulForm"));
    out->kennzahl = rs.text(QStringLiteral("Kennzahl"));
    out->ltng1 = rs.text(QStringLiteral("SchuleLtng1"));
    out->geschl1 = rs.text(QStringLiteral("SchuleLtngGeschl1"));
    out->von1 = rs.text(QStringLiteral("LtngVon1"));
    out->bis1 = rs.text(QStringLiteral("LtngBis1"));
    out->ltng2 = rs.text(QStringLiteral("SchuleLtng2"));
    out->geschl2 = rs.text(QStringLiteral("SchuleLtngGeschl2"));
    out->von2 = rs.text(QStringLiteral("LtngVon2"));
    out->bis2 = rs.text(QStringLiteral("LtngBis2"));
    out->passwordStored = !rs.text(QStringLiteral("AMP")).isEmpty();
    return true;
}

bool Schuldaten::saveRecord(Database &db, const Record &r, const QString &password, QString *error)
{
    const QString digest = password.isEmpty() ? QString() : passwordDigest(password);
    Transaction t(db);
    if (r.nummer.isEmpty()) {
        db.insertRecord(QStringLiteral("Schule"),
                        {QStringLiteral("SchuleNummer"), QStringLiteral("Schule"), QStringLiteral("SchuleKurz"),
                         QStringLiteral("SchuleTelefon"), QStringLiteral("SchuleStrasse"), QStringLiteral("SchuleOrt"),
                         QStringLiteral("Kennzahl"), QStringLiteral("SchuleLtng1"), QStringLiteral("SchuleLtngGeschl1"),
                         QStringLiteral("LtngVon1"), QStringLiteral("LtngBis1"), QStringLiteral("SchuleLtng2"),
                         QStringLiteral("SchuleLtngGeschl2"), QStringLiteral("LtngVon2"), QStringLiteral("LtngBis2"),
                         QStringLiteral("SchulForm"), QStringLiteral("AMP")},
                        {1, r.schule.trimmed(), r.schuleKurz, r.schuleTelefon, r.schuleStrasse, r.schuleOrt,
                         r.kennzahl.trimmed(), r.ltng1, r.geschl1, r.von1, r.bis1, r.ltng2, r.geschl2, r.von2, r.bis2,
                         r.schulForm, digest});
    } else {
        // The leading number of the label's text, a fraction cut off.
        // A number beyond any stored one finds no row.
        const qint64 nr = globalsModule::ganzzahlImBereich(r.nummer, 0, std::numeric_limits<qint64>::max() / 4).value_or(-1);
        RecordSet rs = db.select(QStringLiteral("SELECT SchuleNummer FROM Schule WHERE SchuleNummer = ?"), {nr});
        if (rs.eof()) {
            t.rollback();
            if (error)
                *error = QStringLiteral("Database Error\n\nCould not find the selected record in the database.");
            return false;
        }
        QString sql = QStringLiteral(
            "UPDATE Schule SET Schule = ?, SchuleKurz = ?, SchuleStrasse = ?, SchuleOrt = ?, SchuleTelefon = ?, "
            "Kennzahl = ?, SchuleLtng1 = ?, SchuleLtng2 = ?, SchuleLtngGeschl1 = ?, SchuleLtngGeschl2 = ?, "
            "LtngVon1 = ?, LtngBis1 = ?, LtngVon2 = ?, LtngBis2 = ?, SchulForm = ?");
        QVariantList v{r.schule, r.schuleKurz, r.schuleStrasse, r.schuleOrt, r.schuleTelefon, r.kennzahl, r.ltng1,
                       r.ltng2, r.geschl1, r.geschl2, r.von1, r.bis1, r.von2, r.bis2, r.schulForm};
        if (!digest.isEmpty()) {
            sql += QStringLiteral(", AMP = ?");
            v << digest;
        }
        sql += QStringLiteral(" WHERE SchuleNummer = ?");
        v << nr;
        db.execute(sql, v);
    }
    if (!t.commit(false)) {
        if (error)
            *error = t.errorText();
        return false;
    }
    return true;
}

QString Schuldaten::passwordDigest(const QString &password)
{
    return DateiverwaltungUa::Passwortdigest(password);
}

bool Schuldaten::isWaboDatabase(const QString &file)
{
    if (!QFileInfo(file).isFile() || !SQLManagement::isPlainSqliteFile(file))
        return false;
    SQLManagement::SqliteDBHandle h(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + file));
    if (!h.connect())
        return false;
    const bool ok = h.hasTable(QStringLiteral("Schule")) && h.hasTable(QStringLiteral("Jahrgaenge"));
    h.close();
    return ok;
}

QString Schuldaten::passwordRules()
{
    return QStringLiteral("\nPasswort:\n\nDas Passwort muss mindestens 8 Zeichen, Groß- und Kleinbuchstaben und Zahlen "
                          "enthalten.\n\nMerken Sie sich das Passwort gut, da sich die Daten ohne Passwort nicht "
                          "rekonstruieren lassen.\n.");
}

void Schuldaten::setAfterSaveHook(std::function<void()> hook)
{
    g_afterSave = std::move(hook);
}

Schuldaten *Schuldaten::instance()
{
    if (!g_instance)
        g_instance = new Schuldaten;
    return g_instance;
}

Schuldaten::Schuldaten(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint)
    , ui(std::make_unique<Ui::Schuldaten>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(844, 415);
    ui->InfoKomp->setPixmap(infoPicture());
    ui->InfoKomp->installEventFilter(this);
    connect(ui->SchuleSichern, &QPushButton::clicked, this, [this] { SchuleSichern_Action(); });
    connect(ui->Sichernsichern, &QPushButton::clicked, this, [this] { Sichernsichern_Action(); });
    connect(ui->Sichernsichern1, &QPushButton::clicked, this, [this] { Sichernsichern1_Action(); });
    // Return in any text field presses the save button.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        connect(e, &QLineEdit::returnPressed, ui->SchuleSichern, &QPushButton::click);
    Event_Open();
}

Schuldaten::~Schuldaten() = default;

Schuldaten::Record Schuldaten::record() const
{
    Record r;
    r.nummer = ui->SchuleNummer->text();
    r.schule = ui->Schule->text();
    r.schuleKurz = ui->SchuleKurz->text();
    r.schuleStrasse = ui->SchuleStrasse->text();
    r.schuleOrt = ui->SchuleOrt->text();
    r.schuleTelefon = ui->SchuleTelefon->text();
    r.schulForm = ui->Schulform1->currentText();
    r.kennzahl = ui->Kennzahl->text();
    r.ltng1 = ui->SchuleLtng1->text();
    r.geschl1 = ui->Geschl1->text();
    r.von1 = ui->Klas11->text();
    r.bis1 = ui->Klas12->text();
    r.ltng2 = ui->SchuleLtng2->text();
    r.geschl2 = ui->Geschl2->text();
    r.von2 = ui->Klas21->text();
    r.bis2 = ui->Klas22->text();
    r.passwordStored = !ui->AdminPW->isVisibleTo(this);
    return r;
}

void Schuldaten::setRecord(const Record &r)
{
    ui->SchuleNummer->setText(r.nummer);
    ui->Schule->setText(r.schule);
    ui->SchuleKurz->setText(r.schuleKurz);
    ui->SchuleOrt->setText(r.schuleOrt);
    ui->SchuleStrasse->setText(r.schuleStrasse);
    ui->SchuleTelefon->setText(r.schuleTelefon);
    ui->Kennzahl->setText(r.kennzahl);
    ui->SchuleLtng1->setText(r.ltng1);
    ui->Geschl1->setText(r.geschl1);
    ui->Klas11->setText(r.von1);
    ui->Klas12->setText(r.bis1);
    ui->SchuleLtng2->setText(r.ltng2);
    ui->Geschl2->setText(r.geschl2);
    ui->Klas21->setText(r.von2);
    ui->Klas22->setText(r.bis2);
    ui->InfoKomp->setVisible(!r.passwordStored);
    ui->StaticText61->setVisible(!r.passwordStored);
    ui->AdminPW->setVisible(!r.passwordStored);
    for (int i = 1; i < ui->Schulform1->count(); ++i) {
        if (ui->Schulform1->itemText(i).compare(r.schulForm, Qt::CaseInsensitive) == 0) {
            ui->Schulform1->setCurrentIndex(i);
            break;
        }
    }
}

void Schuldaten::Event_Open()
{
    if (!globalsModule::WaboDb)
        return;
    Record r;
    if (!loadRecord(*globalsModule::WaboDb, &r)) {
        ::ui().showMessage(QStringLiteral("Database Error\n\nCould not find the selected record in the database."));
        return;
    }
    if (!r.nummer.isEmpty()) {
        globalsModule::SchulForm = r.schulForm;
        setRecord(r);
        ui->Pfad->setPlainText(DateiverwaltungUa::DBPfad);
        ui->PfadSichern->setPlainText(DateiverwaltungUa::SicherungsPfad);
    }
    if (QScreen *s = QGuiApplication::primaryScreen())
        move((s->geometry().width() - width()) / 2, (s->geometry().height() - height()) / 2);
}

bool Schuldaten::SchuleSichern_Action()
{
    if (!DateiverwaltungUa::CheckEingabe({ui->Schule}, {QStringLiteral("Schulname")}))
        return false;
    if (!globalsModule::WaboDb)
        return false;
    const Record r = record();
    const QString password = ui->AdminPW->isVisibleTo(this) ? ui->AdminPW->text() : QString();
    QString error;
    if (!saveRecord(*globalsModule::WaboDb, r, password, &error)) {
        // The window stays open with what the user typed.
        ::ui().showMessage(error);
        return false;
    }
    globalsModule::SchuleKurz1 = r.schuleKurz;
    globalsModule::schuleOk = true;
    DateiverwaltungUa::prefspeichern();
    if (g_afterSave)
        g_afterSave();
    close();
    return true;
}

void Schuldaten::Sichernsichern_Action()
{
    const QString path = DateiverwaltungUa::OrdnerSicherungskopien();
    if (!path.isEmpty())
        ui->PfadSichern->setPlainText(DateiverwaltungUa::SicherungsPfad);
}

void Schuldaten::Sichernsichern1_Action()
{
    const QString file = ::ui().openFile(QStringLiteral("Wählen Sie die Wabo-Datenbank - Wabo.rbd"), ProgramHome::path(),
                                         QStringLiteral("Wabo-Datenbank (*.rbd)"));
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    if (!isWaboDatabase(file)) {
        ::ui().showMessage(QStringLiteral("Die Datei \"%1\" ist keine Wabo-Datenbank.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    DateiverwaltungUa::DBPfad = QDir::toNativeSeparators(file);
    DateiverwaltungUa::prefspeichern();
    ui->Pfad->setPlainText(DateiverwaltungUa::DBPfad);
}

bool Schuldaten::InfoKomp_MouseDown(int, int)
{
    globalsModule::ShowMessage(passwordRules());
    return false;
}

bool Schuldaten::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->InfoKomp && event->type() == QEvent::MouseButtonPress) {
        const auto *me = static_cast<QMouseEvent *>(event);
        return InfoKomp_MouseDown(int(me->position().x()), int(me->position().y()));
    }
    return QWidget::eventFilter(watched, event);
}
