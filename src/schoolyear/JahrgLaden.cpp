#include "schoolyear/JahrgLaden.h"

#include "ui_JahrgLaden.h"

#include "control/Kontrollen.h"
#include "controls/AutoButton.h"
#include "controls/WindowRegistry.h"
#include "controls/class_iOS_Button.h"
#include "core/Clock.h"
#include "core/Confirmations.h"
#include "calendar/Datumswahl.h"
#include "core/FileNames.h"
#include "core/Jahrgangsarchiv.h"
#include "core/Messages.h"
#include "core/Schultermine.h"
#include "core/UserInteraction.h"
#include "core/WindowToCenter.h"
#include "core/globalsModule.h"
#include "core/globalsModule_Jahrgang.h"
#include "db/SQLManagement.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Jahrgangsdaten.h"
#include "schoolyear/MenueListboxPopup.h"
#include "schoolyear/WPImport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>

namespace J = Jahrgaenge_Klassen;
namespace F = Faechernamen;

namespace {

const QString kTitel = QStringLiteral("Jahrgänge");

// The small pictures of the window, drawn once.
QPixmap bild(const QString &name, QSize size)
{
    QPixmap pm(size);
    pm.fill(name == QLatin1String("InfominiRot2") ? QColor(Qt::transparent) : QColor(Qt::white));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, size.width() - 4, size.height() - 4);
    if (name == QLatin1String("InfominiRot2")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(r);
        p.setPen(Qt::white);
        QFont f(QStringLiteral("Liberation Serif"));
        f.setBold(true);
        f.setPixelSize(int(r.height()) - 2);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
    } else if (name == QLatin1String("DataIn") || name == QLatin1String("DataDel")) {
        // A database drum with an arrow in (save) or a cross (delete).
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(120, 160, 220));
        const QRectF drum(r.left(), r.top() + 2, r.width() * 0.7, r.height() - 4);
        p.drawRect(drum);
        p.drawEllipse(QRectF(drum.left(), drum.top() - 2, drum.width(), 5));
        p.setPen(QPen(name == QLatin1String("DataIn") ? QColor(0, 130, 0) : QColor(200, 0, 0), 3));
        const qreal x = r.right() - 5, y = r.center().y();
        if (name == QLatin1String("DataIn")) {
            p.drawLine(QPointF(x, r.top() + 2), QPointF(x, y + 4));
            p.drawLine(QPointF(x - 4, y), QPointF(x, y + 5));
            p.drawLine(QPointF(x + 4, y), QPointF(x, y + 5));
        } else {
            p.drawLine(QPointF(x - 5, y - 5), QPointF(x + 4, y + 4));
            p.drawLine(QPointF(x + 4, y - 5), QPointF(x - 5, y + 4));
        }
    } else {   // Exit: a door with an arrow out
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(QColor(230, 200, 150));
        p.drawRect(QRectF(r.left() + 8, r.top(), r.width() - 8, r.height()));
        p.setPen(QPen(QColor(200, 0, 0), 2.5));
        const qreal y = r.center().y();
        p.drawLine(QPointF(r.left(), y), QPointF(r.left() + 12, y));
        p.drawLine(QPointF(r.left(), y), QPointF(r.left() + 4, y - 4));
        p.drawLine(QPointF(r.left(), y), QPointF(r.left() + 4, y + 4));
    }
    return pm;
}

QPointer<JahrgLaden> g_fenster;

} // namespace

JahrgLaden::JahrgLaden(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      m_ui(std::make_unique<Ui::JahrgLaden>())
{
    m_ui->setupUi(this);
    setFixedSize(817, 596);
    m_controls.scan(this);

    QTableWidget *list = JgList();
    list->setColumnCount(2);
    list->setHorizontalHeaderLabels({QStringLiteral("Bezeichnung"), QStringLiteral("Beginn")});
    list->setColumnWidth(0, 120);
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setSectionsClickable(false);
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    for (const char *mark : {"InfoKomp1121", "InfoKomp11211", "InfoKompLB", "InfoKomp112", "InfoKomp111", "InfoKomp11"}) {
        auto *c = qobject_cast<QLabel *>(ctl(QLatin1String(mark)));
        c->setPixmap(bild(QStringLiteral("InfominiRot2"), c->size()));
        c->installEventFilter(this);
    }
    ZAusgabe()->installEventFilter(this);
    auto setzeBild = [this](const char *button, const char *picture) {
        auto *b = qobject_cast<AutoButton *>(ctl(QLatin1String(button)));
        b->setBackdrop(bild(QLatin1String(picture), b->size()));
        return b;
    };
    connect(setzeBild("JgSpeichern", "DataIn"), &AutoButton::Action, this, &JahrgLaden::JgSpeichern_Action);
    connect(setzeBild("FaecherSpeichern", "DataIn"), &AutoButton::Action, this, &JahrgLaden::FaecherSpeichern_Action);
    connect(setzeBild("JgLoeschen", "DataDel"), &AutoButton::Action, this, &JahrgLaden::JgLoeschen_Action);
    connect(setzeBild("Ausg", "Exit"), &AutoButton::Action, this, &JahrgLaden::Ausg_Action);

    halbjahr(1)->Initialize(0, QStringLiteral("1."), true, 0x000000, 0x000000);
    halbjahr(2)->Initialize(0, QStringLiteral("2."), true, 0x000000, 0x000000);
    CheckBoxLbN()->Initialize(11, QStringLiteral("LbN"), false, 0x000000, 0x000000);
    CheckBoxJahrNoten()->Initialize(11, QStringLiteral("Jahreszeugnis"), false, 0x000000, 0x000000);
    connect(halbjahr(1), &class_iOS_Button::ValueChanged, this, [this] { class_iOS_Button1_ValueChanged(1); });
    connect(halbjahr(2), &class_iOS_Button::ValueChanged, this, [this] { class_iOS_Button1_ValueChanged(2); });
    connect(CheckBoxLbN(), &class_iOS_Button::ValueChanged, this, &JahrgLaden::CheckBoxLbN_ValueChanged);
    connect(CheckBoxJahrNoten(), &class_iOS_Button::ValueChanged, this, &JahrgLaden::CheckBoxJahrNoten_ValueChanged);

    connect(list, &QTableWidget::itemSelectionChanged, this, &JahrgLaden::JgList_Change);
    // Only the user's own choice of a level runs the level change.
    connect(KlassePopup(), qOverload<int>(&QComboBox::activated), this, &JahrgLaden::KlassePopup_Change);
    connect(m_ui->JgNeu, &QPushButton::clicked, this, &JahrgLaden::JgNeu_Action);
    connect(m_ui->Archivieren, &QPushButton::clicked, this, &JahrgLaden::Archivieren_Action);
    connect(m_ui->Einfuegen, &QPushButton::clicked, this, &JahrgLaden::Einfuegen_Action);
    connect(m_ui->Archivladen1, &QPushButton::clicked, this, &JahrgLaden::Archivladen1_Action);
    connect(m_ui->PushButton1, &QPushButton::clicked, this, &JahrgLaden::PushButton1_Action);
    connect(m_ui->PushButton2, &QPushButton::clicked, this, &JahrgLaden::PushButton2_Action);
    connect(m_ui->PushButton5, &QPushButton::clicked, this, &JahrgLaden::PushButton5_Action);
    connect(m_ui->BloPro1, &QPushButton::clicked, this, &JahrgLaden::BloPro1_Action);
    connect(m_ui->TabellenBearbeiten, &QPushButton::clicked, this, &JahrgLaden::TabellenBearbeiten_Action);
    MenueListboxPopup::attachContextMenu(this);

    // Opening the list empties the fields.
    JgListUpdate();
    JgBezeichnung()->clear();
    JgBegin()->clear();
    JgNummer()->clear();
    WP(0)->clear();
}

JahrgLaden::~JahrgLaden() = default;

void JahrgLaden::registrieren()
{
    WindowRegistry::instance().registerWindow(
        QStringLiteral("JahrgLaden"),
        [] {
            auto *w = new JahrgLaden;
            g_fenster = w;
            w->Event_Open();
            return static_cast<QWidget *>(w);
        },
        kTitel);
}

QTableWidget *JahrgLaden::JgList() const { return m_ui->JgList; }
QLineEdit *JahrgLaden::JgBezeichnung() const { return m_ui->JgBezeichnung; }
QLineEdit *JahrgLaden::JgBegin() const { return m_ui->JgBegin; }
QLabel *JahrgLaden::JgNummer() const { return m_ui->JgNummer; }
QComboBox *JahrgLaden::SchulformPopup() const { return m_ui->SchulformPopup; }
QComboBox *JahrgLaden::KlassePopup() const { return m_ui->KlassePopup; }
QLineEdit *JahrgLaden::ZAusgabe() const { return m_ui->ZAusgabe; }
class_iOS_Button *JahrgLaden::halbjahr(int index) const { return m_controls.ctl<class_iOS_Button>(QStringLiteral("class_iOS_Button1"), index); }
class_iOS_Button *JahrgLaden::CheckBoxLbN() const { return m_ui->CheckBoxLbN; }
class_iOS_Button *JahrgLaden::CheckBoxJahrNoten() const { return m_ui->CheckBoxJahrNoten; }
QPlainTextEdit *JahrgLaden::WP(int index) const { return m_controls.ctl<QPlainTextEdit>(QStringLiteral("WP"), index); }

// ---- Opening, list, visibility ---------------------------------------------

void JahrgLaden::Event_Open()
{
    // Every other window is asked to close (the main frame stays), then the
    // visible document windows once more.
    for (int pass = 0; pass < 2; ++pass) {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w == this || w->property("waboRahmen").toBool() || w->windowTitle() == kTitel)
                continue;
            if (pass == 1 && (!w->isVisible() || w->windowType() != Qt::Window))
                continue;
            // Menus, tool tips and other pop-ups are no windows of their own.
            const Qt::WindowType type = w->windowType();
            if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
                continue;
            WindowRegistry::instance().closeWindow(w);
        }
    }
    JgListUpdate();
    visb(false);
    SemVisible(false);
    DateiverwaltungUa::WindowToCenter(this);
}

void JahrgLaden::JgListUpdate()
{
    Database *db = globalsModule::WaboDb.get();
    if (!db || (!db->isConnected() && !db->connect())) {
        ui().showMessage(QStringLiteral("Could not connect with the database.") + (db ? db->errorMessage() : QString()));
        return;
    }
    RecordSet rs = db->select(QStringLiteral("SELECT Jahrgang, JahrgBeginn FROM Jahrgaenge ORDER BY Jahrgang"));
    QTableWidget *list = JgList();
    m_fuelle = true;
    list->clearSelection();
    list->setRowCount(0);
    for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
        const int r = list->rowCount();
        list->insertRow(r);
        list->setItem(r, 0, new QTableWidgetItem(rs.text(0)));
        list->setItem(r, 1, new QTableWidgetItem(QString::number(rs.integer(1))));
    }
    m_fuelle = false;
    JgList_Change();   // emptying the list removed the selection
    SemVisible(false);
}

void JahrgLaden::SemVisible(bool shown)
{
    for (const char *n : {"Rectangle1", "StaticText9", "KlassePopup"})
        ctl(QLatin1String(n))->setVisible(shown);
}

void JahrgLaden::visb(bool shown)
{
    for (const char *n : {"Rectangle1", "StaticText9", "StaticText20", "StaticText19", "InfoKomp111", "StaticText201",
                          "StaticText25", "KlassePopup", "Rectangle4", "JgSpeichern", "JgLoeschen", "Rectangle2",
                          "StaticText1611"})
        ctl(QLatin1String(n))->setVisible(shown);
    m_ui->Archivieren->setEnabled(shown);
}

QString JahrgLaden::gewaehlterName() const
{
    const QList<QTableWidgetItem *> sel = JgList()->selectedItems();
    int row = -1;
    for (QTableWidgetItem *i : sel)
        if (row < 0 || i->row() < row)
            row = i->row();
    return row < 0 || !JgList()->item(row, 0) ? QString() : JgList()->item(row, 0)->text();
}

void JahrgLaden::waehleZeile(const QString &name)
{
    QTableWidget *list = JgList();
    for (int r = 0; r < list->rowCount(); ++r) {
        if (list->item(r, 0) && list->item(r, 0)->text() == name) {
            list->selectRow(r);
            return;
        }
    }
    list->clearSelection();
}

// ---- Choosing a year group -------------------------------------------------

void JahrgLaden::JgList_Change()
{
    if (m_fuelle)
        return;
    const QString name = gewaehlterName();
    Jahrgangsdaten::Auswahl a;
    if (!name.isEmpty())
        a = Jahrgangsdaten::waehle(name, Clock::today());
    if (!a.gefunden) {
        SchulformPopup()->setCurrentIndex(0);
        SemVisible(false);
        JgBezeichnung()->clear();
        JgBegin()->clear();
        JgNummer()->clear();
        visb(false);
        return;
    }
    JgBezeichnung()->setText(a.name);
    JgBegin()->setText(a.beginn);
    JgNummer()->setText(a.nummer);
    if (a.abgelehnt) {
        SchulformPopup()->setCurrentIndex(0);
        ui().showMessage(QStringLiteral("Es können nur Jahrgänge bearbeitet werden, für die die APO-GrundStGy gilt. "
                                        "Löschen Sie die übrigen Jahrgänge."));
        m_ui->JgLoeschen->setVisible(true);
        m_ui->StaticText20->setVisible(true);
        return;
    }
    for (int i = 0; i <= 5; ++i)
        WP(i)->clear();
    if (!a.stufeGueltig) {
        // No level of classes 5 to 10: the record can be corrected or
        // deleted, but there is no level to show.
        visb(true);
        SemVisible(false);
        ui().showMessage(Jahrgangsdaten::stufeAusserhalbText(a.name, a.klStufe));
    } else {
        CheckBoxJahrNoten()->setValue(a.jahrNotenAn);
        CheckBoxJahrNoten()->setVisible(a.jahrNotenSichtbar);
        KlassePopup()->setCurrentIndex(a.klStufe - 5);
        SemIst = a.hj;
        StufeIst = QString::number(a.klStufe);
        halbjahr(1)->setValue(a.hj == 1);
        halbjahr(2)->setValue(a.hj != 1);
        ZAusgabe()->setText(a.zAusgabe);
        CheckBoxLbN()->setVisible(a.lbnSichtbar);
        m_ui->InfoKompLB->setVisible(a.lbnSichtbar);
        if (a.lbnSichtbar)
            CheckBoxLbN()->setValue(a.lbnAn);
        // Loading the lists runs the subject checks of the level, except for
        // preparatory and basic classes.
        HoleJahrgangsFaecher();
        visb(true);
        SemVisible(true);
    }
    for (int i = 1; i < SchulformPopup()->count(); ++i) {
        if (SchulformPopup()->itemText(i) == globalsModule::Schulform2) {
            SchulformPopup()->setCurrentIndex(i);
            break;
        }
    }
}

void JahrgLaden::JgNeu_Action()
{
    JgBezeichnung()->clear();
    JgBegin()->clear();
    JgNummer()->clear();
    SemVisible(false);
    JgBezeichnung()->setFocus();
    visb(false);
    m_ui->JgSpeichern->setVisible(true);
    m_ui->StaticText201->setVisible(true);
}

// ---- Saving and deleting ---------------------------------------------------

void JahrgLaden::JgSpeichern_Action()
{
    if (!DateiverwaltungUa::CheckEingabe({JgBezeichnung(), JgBegin()},
                                         {QStringLiteral("Jahrgangsbezeichnung"), QStringLiteral("Beginn im Jahr")}))
        return;
    Jahrgangsdaten::Eingabe e;
    e.name = JgBezeichnung()->text();
    e.beginn = JgBegin()->text();
    e.nummer = JgNummer()->text();
    e.schulform = SchulformPopup()->currentText();
    e.lbn = CheckBoxLbN()->Value();
    e.jahrNoten = CheckBoxJahrNoten()->Value();
    e.zAusgabe = ZAusgabe()->text();
    for (int i = 0; i <= 5; ++i)
        e.wp[i] = WP(i)->toPlainText();
    const Jahrgangsdaten::Gespeichert r = Jahrgangsdaten::speichern(e);
    switch (r) {
    case Jahrgangsdaten::Gespeichert::Neu:
        JgListUpdate();
        JgBezeichnung()->clear();
        JgBegin()->clear();
        JgNummer()->clear();
        WP(0)->clear();
        break;
    case Jahrgangsdaten::Gespeichert::Gespeichert:
    case Jahrgangsdaten::Gespeichert::Umbenannt: {
        // The values stay in the window; the list is read anew.
        const QString nummer = JgNummer()->text();
        const QString text = JgBezeichnung()->text();
        const QString beginn = JgBegin()->text();
        const int form = SchulformPopup()->currentIndex();
        JgListUpdate();
        JgNummer()->setText(nummer);
        JgBezeichnung()->setText(text);
        JgBegin()->setText(beginn);
        SchulformPopup()->setCurrentIndex(form);
        visb(true);
        SemVisible(true);
        break;
    }
    default:
        break;
    }
}

void JahrgLaden::JgLoeschen_Action()
{
    const Jahrgangsdaten::Geloescht r = Jahrgangsdaten::loeschen(JgBezeichnung()->text());
    if (r != Jahrgangsdaten::Geloescht::Abgebrochen)
        JgListUpdate();
}

// ---- Level, half-year, switches --------------------------------------------

void JahrgLaden::setzeStufeHj()
{
    J::stufe = Jahrgangsdaten::stufeCode(J::KlStufe, J::Hj);
    ZAusgabe()->setText(globalsModule::HoleZeugnisdatum(J::stufe));
}

void JahrgLaden::KlassePopup_Change()
{
    J::KlStufe = KlassePopup()->currentText().toInt();
    if (halbjahr(2)->Value())
        J::Hj = 2;
    else if (halbjahr(1)->Value())
        J::Hj = 1;
    setzeStufeHj();
    J::stu = J::stufe.left(2);
    CheckBoxLbN()->setValue(F::HolelbN(J::stu));
    globalsModule::LbNoteNW = CheckBoxLbN()->Value();
    Zensuren::Jahresnoten = Jahrgangsdaten::HoleJahresnoten(J::Jhrg, J::KlStufe);
    CheckBoxJahrNoten()->setValue(Zensuren::Jahresnoten);
    F::JhrgFaecherNam = J::HoleJahrgFaecher(J::KlStufe);
    HoleJahrgangsFaecher();
    globalsModule::PruefeIVK(J::Jhrg);
}

void JahrgLaden::class_iOS_Button1_ValueChanged(int index)
{
    J::KlStufe = KlassePopup()->currentText().toInt();
    if (halbjahr(index)->Value()) {
        J::Hj = index;
        halbjahr(index == 1 ? 2 : 1)->setValue(false);
    }
    setzeStufeHj();
    F::JhrgFaecherNam = J::HoleJahrgFaecher(J::KlStufe);
    HoleJahrgangsFaecher();
}

void JahrgLaden::CheckBoxLbN_ValueChanged()
{
    globalsModule::LbNoteNW = CheckBoxLbN()->Value();
}

void JahrgLaden::CheckBoxJahrNoten_ValueChanged()
{
    Zensuren::Jahresnoten = CheckBoxJahrNoten()->Value();
}

// ---- Subject lists ---------------------------------------------------------

void JahrgLaden::HoleJahrgangsFaecher()
{
    const Jahrgangsdaten::Listen l = Jahrgangsdaten::HoleJahrgangsFaecher();
    for (int i = 0; i <= 5; ++i)
        WP(i)->setPlainText(l.wp[i]);
}

void JahrgLaden::FaecherSpeichern_Action()
{
    QString wp[6];
    for (int i = 0; i <= 5; ++i)
        wp[i] = WP(i)->toPlainText();
    Jahrgangsdaten::FaecherSpeichern(JgNummer()->text(), wp);
}

void JahrgLaden::PushButton5_Action()
{
    if (JgNummer()->text().isEmpty())
        return;
    const bool kurseOk = Kontrollen::Kurskuerzelkontrolle();
    QString liste = WP(0)->toPlainText();
    if (!Jahrgangsdaten::kopfKorrekt(liste)) {
        liste = Jahrgangsdaten::KorrekturPflichtfaecher(liste);
        WP(0)->setPlainText(liste);
    }
    MenueListboxPopup::textfenster1(QStringLiteral("Fehlermeldungen"),
                                    Jahrgangsdaten::pruefeListe(liste, J::KlStufe, J::StS, kurseOk), 700, 500, false);
}

// ---- Archive, insertion, backup --------------------------------------------

void JahrgLaden::Archivieren_Action()
{
    if (JgNummer()->text().isEmpty() || !globalsModule::WaboDb)
        return;
    const QString folder = ui().chooseFolder(QStringLiteral("Auswählen"), QString());
    if (folder.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    globalsModule::JahrgangArchivieren(*globalsModule::WaboDb, J::Jhrg, globalsModule::SchuleKurz1, folder);
    QApplication::restoreOverrideCursor();
}

void JahrgLaden::Einfuegen_Action()
{
    const QString file = ui().openFile(QStringLiteral("Jahrgang einfügen"), QString(), QString());
    if (file.isEmpty() || !globalsModule::WaboDb)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An enciphered archive is read from a plain copy made by the converter;
    // the main database stays as it is.
    QTemporaryDir tmp;
    QString quelle = file;
    if (QFile::exists(file) && !SQLManagement::isPlainSqliteFile(file) && tmp.isValid()) {
        const QString plain = tmp.filePath(QStringLiteral("Archiv.rbd"));
        QString error;
        if (SQLManagement::runKeyConverter(QStringLiteral("decrypt"), file, plain, globalsModule::AltDateiSchluessel,
                                           &error))
            quelle = plain;
    }
    if (globalsModule::JahrgangEinfuegen(*globalsModule::WaboDb, quelle))
        Jahrgangsdaten::meldeJahrgaengeGeaendert();
    QApplication::restoreOverrideCursor();
    JgListUpdate();
}

bool JahrgLaden::ConfirmImportDB()
{
    return ui().ask(QStringLiteral("Soll wirklich eine Sicherungskopie der Datenbank aktiviert werden?\n\nDie aktulle "
                                   "Datenbank wird dabei gesichert und dann durch die Sicherungskopie ersetzt. "),
                    {QStringLiteral("Aktivieren"), QStringLiteral("Abbruch")}, 0, 1)
        == 0;
}

void JahrgLaden::Archivladen1_Action()
{
    if (!ConfirmImportDB()) {
        JgListUpdate();
        return;
    }
    const QString file = ui().openFile(QStringLiteral("Sicherungskopie aktivieren"), QString(), QString());
    if (file.isEmpty()) {
        JgListUpdate();
        return;
    }
    if (Jahrgangsdaten::sicherungAktivieren(file) || globalsModule::WaboDb)
        JgListUpdate();
}

// ---- Exports ---------------------------------------------------------------

void JahrgLaden::PushButton1_Action()
{
    QStringList names;
    for (int r = 0; r < JgList()->rowCount(); ++r)
        if (JgList()->item(r, 0) && JgList()->item(r, 0)->isSelected())
            names << JgList()->item(r, 0)->text();
    const QStringList lines = Jahrgangsdaten::klassenZeilen(names);
    const QString file = ui().saveFile(QStringLiteral("Klassen und Tutoren"), QStringLiteral("Klassen.txt"), QString());
    if (!file.isEmpty())
        Jahrgangsdaten::schreibeZeilen(file, lines);
}

void JahrgLaden::PushButton2_Action()
{
    for (int r = 0; r < JgList()->rowCount(); ++r) {
        if (!JgList()->item(r, 0) || !JgList()->item(r, 0)->isSelected())
            continue;
        const QString name = JgList()->item(r, 0)->text();
        QString hinweis;
        const QStringList lines = Jahrgangsdaten::unterrVertZeilen(name, J::stufe, &hinweis);
        if (!hinweis.isEmpty())
            ui().showMessage(hinweis);
        const QString file = ui().saveFile(QStringLiteral("Lehrer - Fächer - Klassen"),
                                           FileNames::sanitize(QStringLiteral("UnterrVert ") + name + QStringLiteral(".txt")),
                                           QString());
        if (!file.isEmpty())
            Jahrgangsdaten::schreibeZeilen(file, lines);
    }
}

// ---- Leaving ---------------------------------------------------------------

void JahrgLaden::Ausg_Action()
{
    const QString name = gewaehlterName();
    if (globalsModule::WaboDb && !name.isEmpty()) {
        RecordSet rs = globalsModule::WaboDb->select(
            QStringLiteral("SELECT JahrgSchulForm FROM Jahrgaenge WHERE Jahrgang = ?"), {name});
        if (!rs.eof()) {
            globalsModule::Schulform2 = rs.text(0);
            J::StS = globalsModule::Schulform2 == QLatin1String("StS");
        }
    }
    if (!J::StS)
        J::Menues.DateienPraxis = QStringLiteral("Betriebliche Lernaufgabe");
    globalsModule::LbNoteNW = CheckBoxLbN()->Value();
    if (J::menuesGeaendert)
        J::menuesGeaendert();
    WindowRegistry::instance().closeWindow(this);
}

void JahrgLaden::ausgang()
{
    Jahrgangsdaten::ausgang(gewaehlterName(), JgBezeichnung()->text(), halbjahr(1)->Value());
}

void JahrgLaden::closeEvent(QCloseEvent *event)
{
    ausgang();
    event->accept();
}

void JahrgLaden::BloPro1_Action()
{
    WindowRegistry::instance().closeWindow(this);
    WindowRegistry::instance().open(QStringLiteral("WPLaden"));
}

void JahrgLaden::TabellenBearbeiten_Action()
{
    WindowRegistry::instance().open(QStringLiteral("TabellenExImport"));
}

// ---- Help texts ------------------------------------------------------------

QString JahrgLaden::hilfetext(const QString &mark)
{
    const QString nl = QStringLiteral("\n");
    if (mark == QLatin1String("InfoKomp1121"))
        return nl
            + QStringLiteral("Die Bezeichnung eines Jahrgangs ändert sich bis zu Klasse 10 nicht. Wählen Sie deshalb keine "
                             "Bezeichnungen, die sich auf die Klassenstufe beziehen. Sinnvoll sind möglichst kurze "
                             "Kennzeichnungen, die eine aufsteigende Zahlenfolge enthalten. Sie können z.B. einfach das "
                             "zweistellige Eintrattsjahr in Klasse 5 nehmen.")
            + nl + nl
            + QStringLiteral("Die Internationalen Vorbereitungsklassen und Basisklassen erhalten feste "
                             "Jahrgangsbezeichnungen:1. Klassen mit den besonderen Zeugnissen: 'Basis', 'IVK 5-6', 'IVK "
                             "7-8', 'IVK 9', 'IVK ESA1', 'IVK MSA1' oder 'IVK 7-9' (Gymnasium); 2. Klassen mit "
                             "ESA-/MSA-Noten und normalen STS-Zeugnissen: 'IVK MSA+', 'IVK ESA2', 'IVK MSA2'.")
            + nl + QStringLiteral(".");
    if (mark == QLatin1String("InfoKomp11211"))
        return nl + QStringLiteral("Das Zeugnisdatum wird über 'Jahrgansdaten speichern' gesichert.") + nl
            + QStringLiteral("Das Datum für Abschlusszeugnisse kann in den Schülerdaten für ausgewählte Schüler "
                             "eingetragen werden.")
            + nl + QStringLiteral(".");
    if (mark == QLatin1String("InfoKompLB"))
        return nl
            + QStringLiteral("Hier darf nur (und muss) ein Haken gesetzt werden, wenn für den Jahrgang von der "
                             "Schulkonferenz nach § 5(2) HmbSG ein integrierendes Lernbereichsfach 'NuT' = "
                             "'Lernbereich Naturwissenschaften /Technik' beschlossen wurde.")
            + nl + QStringLiteral(".");
    if (mark == QLatin1String("InfoKomp112"))
        return nl
            + QStringLiteral("Wenn Sie einen Jahrgang z.B. von der Abteilung 5-7 an die Datenbank der Abteilung 8-10 "
                             "weitergeben wollen oder ihn am Ende der Klasse 10 archivieren wollen, dann können Sie den "
                             "Jahrgang über 'Jahrgang separat speichern' als Datenbank exportieren.")
            + nl
            + QStringLiteral("Der exportierte Jahrgang kann wieder eingelesen werden, wobei darauf zu achten ist, dass "
                             "ein Jahrgang mit der selben Bezeichnung vorher gelöscht werden muss.")
            + nl
            + QStringLiteral("Archivieren Sie die Jahrgänge, die nicht mehr benötigt werden, nicht zu früh - es kommen "
                             "i.d.R. immer wieder Schüler, die ein Zeugnis neu gedruckt haben möchten.")
            + nl + QStringLiteral(".");
    if (mark == QLatin1String("InfoKomp111"))
        return WPImport::hilfetextTorvelin();
    if (mark == QLatin1String("InfoKomp11")) {
        QString t;
        if (J::StS)
            t += QStringLiteral("In jedem Lernbereich muss mindestens ein Fach eingetragen sein.") + nl;
        t += nl;
        t += QStringLiteral("Alle Bereiche sind immer auf das Schuljahr bezogen und werden je nach Einstellung in 'In "
                            "Arbeit: Klasse ...'  für jede Klassenstufe separat gespeichert.")
            + nl;
        t += QStringLiteral("Die Reihenfolge der Pflichtfächer entspricht der Reihenfolge mit der sie im Zeugnis "
                            "erscheinen.")
            + nl;
        t += QStringLiteral("Pflichtfächer sollten die Fächer sein, die in jeder Klasse für jeden Schüler "
                            "Unterrichtsfach sind.")
            + nl + nl;
        t += QStringLiteral("Alle anderen Fächer sind Wahlpflichtfächer, bei denen die Schüler eine Wahl zwischen "
                            "mehreren Alternativen haben. ")
            + nl + nl;
        t += QStringLiteral("Zur Verwaltung von Neigungskursen und Förderkursen ist dieses Programm nicht gedacht. "
                            "Benutzen Sie dafür das Programm 'Fornhalde', mit denen auch eine Zeugnisbemerkung zur "
                            "Teilnahme erzeugt werden kann.")
            + nl + QStringLiteral(".");
        return t;
    }
    return QString();
}

bool JahrgLaden::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ZAusgabe()) {
            Datumsroutinen::datum(ZAusgabe());
            return false;
        }
        const QString text = hilfetext(watched->objectName());
        if (!text.isEmpty())
            globalsModule::ShowMessage(text);
    }
    return QWidget::eventFilter(watched, event);
}
