#include "students/Schuelerdaten.h"

#include "ui_Schuelerdaten.h"
#include "ui_SchuelerdatenSeite1.h"
#include "ui_SchuelerdatenSeite2.h"
#include "ui_SchuelerdatenSeite3.h"
#include "ui_SchuelerdatenSeite4.h"

#include "controls/AutoButton.h"
#include "controls/Autolistbox.h"
#include "controls/PictureCache.h"
#include "controls/RoundRectangle.h"
#include "controls/SelectCellLB.h"
#include "controls/WindowRegistry.h"
#include "core/Arbeitskontext.h"
#include "core/globalsModule.h"
#include "printing/Druck.h"
#include "printing/PrintPreview.h"
#include "qualification/PruefungenKorrektur.h"
#include "qualification/Zusatzleistungen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"
#include "schoolyear/Schuelerdat.h"
#include "students/NotenSeite.h"
#include "students/Preview1.h"
#include "students/SchuelerdatenRegeln.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

using namespace SchuelerdatenRegeln;

namespace {
QPointer<Schuelerdaten> g_instance;
std::function<void()> g_closedHook;

void setze(Schuelerdaten &w, const Einstellung &e)
{
    QWidget *c = w.findCtl(e.name, e.index);
    if (!c)
        return;   // a control of a page that is not laid out yet
    switch (e.art) {
    case Einstellung::Sichtbar:
        c->setVisible(e.wert.toBool());
        break;
    case Einstellung::Text:
        if (auto *l = qobject_cast<QLabel *>(c))
            l->setText(e.wert.toString());
        else if (auto *f = qobject_cast<QLineEdit *>(c))
            f->setText(e.wert.toString());
        else
            c->setProperty("text", e.wert.toString());
        break;
    case Einstellung::Breite:
        c->resize(e.wert.toInt(), c->height());
        break;
    case Einstellung::Bild: {
        const QString bild = e.wert.toString();
        if (auto *l = qobject_cast<QLabel *>(c))
            l->setPixmap(bild.isEmpty() ? QPixmap() : PictureCache::pixmap(bild));
        else if (auto *b = qobject_cast<AutoButton *>(c))
            b->setBackdrop(bild.isEmpty() ? QPixmap() : PictureCache::pixmap(bild));
        break;
    }
    }
}

void setzeAlle(Schuelerdaten &w, const QList<Einstellung> &liste)
{
    for (const Einstellung &e : liste)
        setze(w, e);
}

void bild(QWidget *c, const char *name)
{
    const QPixmap pm = PictureCache::pixmap(QString::fromLatin1(name));
    if (auto *b = qobject_cast<AutoButton *>(c))
        b->setBackdrop(pm);
    else if (auto *l = qobject_cast<QLabel *>(c))
        l->setPixmap(pm);
}
} // namespace

Schuelerdaten *Schuelerdaten::instance()
{
    if (!g_instance) {
        g_instance = new Schuelerdaten;
        g_instance->open();
    }
    return g_instance;
}

void Schuelerdaten::setClosedHook(std::function<void()> hook)
{
    g_closedHook = std::move(hook);
}

Schuelerdaten::Schuelerdaten(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      ui(std::make_unique<Ui::Schuelerdaten>()), ui1(std::make_unique<Ui::SchuelerdatenSeite1>()),
      ui2(std::make_unique<Ui::SchuelerdatenSeite2>()), ui3(std::make_unique<Ui::SchuelerdatenSeite3>()),
      ui4(std::make_unique<Ui::SchuelerdatenSeite4>())
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Schüler"));
    setFixedSize(1040, 610);
    TabPanel1 = ui->TabPanel1;
    SchuelerList = ui->SchuelerList;
    PopupWahl = ui->PopupWahl;
    SchZahl = ui->SchZahl;
    NameSchueler = ui->NameSchueler;
    Alpha = ui->Alpha;
    AutoButton5 = ui->AutoButton5;
    AutoButton9 = ui->AutoButton9;
    Ausgang1 = ui->Ausgang1;
    SchSpeichern = ui->SchSpeichern;
    AutoButton1 = ui->AutoButton1;
    AutoButton2 = ui->AutoButton2;

    // One layer per page, in window coordinates, inside its tab page.
    for (int i = 0; i < 4; ++i) {
        QWidget *tabSeite = TabPanel1->widget(i);
        auto *schicht = new QWidget(tabSeite);
        switch (i) {
        case 0: ui1->setupUi(schicht); break;
        case 1: ui2->setupUi(schicht); break;
        case 2: ui3->setupUi(schicht); break;
        default: ui4->setupUi(schicht); break;
        }
        schicht->setObjectName(QStringLiteral("Seite%1").arg(i + 1));
        m_seiten[i] = schicht;
        tabSeite->installEventFilter(this);
    }
    SchLoesch = ui1->SchLoesch;
    ui1->PFBArt->setVisible(false);
    ui1->PFBArt->setCurrentIndex(0);
    baueNiveauseite(m_seiten[3]);

    // Pictures first: a picture button derives its looks from them when it opens.
    for (QWidget *c : {static_cast<QWidget *>(ui1->InfoKomp121), static_cast<QWidget *>(ui4->InfoNiv211),
                       static_cast<QWidget *>(ui4->InfoNiv212), static_cast<QWidget *>(ui->InfoNoten)})
        bild(c, "InfominiRot2.png");
    bild(SchLoesch, "DataDel.png");
    bild(ui1->InfoKomp1212, "InfominiRot2.png");
    bild(ui1->SchLoesch2, "user_add.png");
    bild(AutoButton5, "print.png");
    bild(AutoButton9, "Screen.png");
    bild(Ausgang1, "Exit.png");
    bild(SchSpeichern, "DataIn.png");
    bild(AutoButton2, "minus2mini1.png");
    bild(AutoButton1, "plus2mini.png");

    // The student list: hidden number column, "Name", "Vorname".
    SchuelerList->setColumnCount(3);
    SchuelerList->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Vorname")});
    SchuelerList->setColumnHidden(0, true);
    SchuelerList->setColumnWidth(1, 90);
    SchuelerList->horizontalHeader()->setStretchLastSection(true);
    SchuelerList->verticalHeader()->hide();
    SchuelerList->verticalHeader()->setDefaultSectionSize(18);
    SchuelerList->setSelectionBehavior(QAbstractItemView::SelectRows);
    SchuelerList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SchuelerList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SchuelerList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SchuelerList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    SchuelerList->installEventFilter(this);
    Alpha->setColumnCount(13);
    Alpha->horizontalHeader()->hide();
    Alpha->verticalHeader()->hide();
    Alpha->verticalHeader()->setDefaultSectionSize(14);
    Alpha->horizontalHeader()->setMinimumSectionSize(1);
    Alpha->verticalHeader()->setMinimumSectionSize(1);
    Alpha->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Alpha->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    rahmenEinsetzen();
    m_controls.scan(this);
    // A caption of a single blank does not survive the .ui: the subject labels get theirs here.
    const QStringList entwurf = rasterEntwurf();
    for (int row = 0; row < Rasterzeilen; ++row)
        ctl<QLabel>(QStringLiteral("FA"), row)->setText(entwurf.at(row));
    bindeNotenseite();
    bindeNotenextras();

    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] { TabPanel1_Change(); });
    connect(SchuelerList, &QTableWidget::itemSelectionChanged, this, [this] { SchuelerList_Change(); });
    connect(PopupWahl, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_fuellt)
            PopupWahl_Change();
    });
    connect(Alpha, &SelectCellLB::CellClick, this, [this](int r, int c) { Alpha_CellClick(r, c); });
    connect(AutoButton5, &AutoButton::Action, this, [this] { AutoButton5_Action(); });
    connect(AutoButton9, &AutoButton::Action, this, [this] { AutoButton9_Action(); });
    connect(AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(SchSpeichern, &AutoButton::Action, this, [this] { SchSpeichern_Action(); });
    connect(Ausgang1, &AutoButton::Action, this, [this] { Ausgang1_Action(); });
    MenueListboxPopup::attachContextMenu(this);
    seite1Verbinden();
}

Schuelerdaten::~Schuelerdaten() = default;

void Schuelerdaten::open()
{
    if (m_geoeffnet)
        return;
    m_geoeffnet = true;
    SchuelerList_Open();
    PopupWahl_Open();
    Alpha_Open();
    SchJahrg_Open();
    if (auto *b = qobject_cast<QToolButton *>(findCtl(QStringLiteral("BerLoesch"))))
        BerLoesch_Open(b);
    if (auto *b = qobject_cast<QToolButton *>(findCtl(QStringLiteral("SemLoesch"))))
        SemLoesch_Open(b);
    Seite1_Open();
    Sprachblock_Open();
    notenextrasOeffnen();
    Event_Open();
}

QWidget *Schuelerdaten::ctl(const QString &name, int index) const
{
    QWidget *c = m_controls.ctl(name, index);
    if (!c)
        throw std::out_of_range(
            (index < 0 ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')')).toStdString());
    return c;
}

int Schuelerdaten::tab() const
{
    return TabPanel1->currentIndex();
}

void Schuelerdaten::legeSeitenAn()
{
    for (int i = 0; i < 4; ++i) {
        QWidget *tabSeite = TabPanel1->widget(i);
        if (!m_seiten[i] || !tabSeite)
            continue;
        m_seiten[i]->setGeometry(QRect(-tabSeite->mapTo(this, QPoint(0, 0)), QSize(1040, 610)));
    }
}

bool Schuelerdaten::eventFilter(QObject *watched, QEvent *event)
{
    if (notenseiteEreignis(watched, event))
        return true;
    if (watched == SchuelerList && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
            return false;
        if (k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control || k->key() == Qt::Key_Alt
            || k->key() == Qt::Key_Meta)
            return false;
        return SchuelerList_KeyDown(k->text());
    }
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        for (int i = 0; i < 4; ++i)
            if (watched == TabPanel1->widget(i))
                legeSeitenAn();
    }
    return QWidget::eventFilter(watched, event);
}

// --- Opening ----------------------------------------------------------------

void Schuelerdaten::Event_Open()
{
    for (QWidget *c : {ctl("InfoNoten"), ctl("TextNoten"), ctl("AutoButton1"), ctl("AutoButton2")})
        c->setVisible(tab() == 1);
    Pruefungen::KorrekturZusatzleistung();
    aufbau = false;
    NotenClear();
    wahl = 0;
    size = 12;
    for (const char *n : {"NotenKontrolle", "InfoKomp1211"})
        if (QWidget *c = findCtl(QString::fromLatin1(n)))
            c->setVisible(false);
    zeige1 = false;
    zeige = false;
    loesche(false);
    NiveauseiteOeffnen();

    const QStringList koepfe = spaltenkoepfe();
    for (int k = 1; k <= 4; ++k)
        for (int i = 0; i <= 3; ++i)
            ctl<QLabel>(QStringLiteral("S%1").arg(k), i)->setText(koepfe.value(k - 1));

    setzeAlle(*this, seitenEinstellung(Kontext::aktuell()));

    // The grade grid.
    for (int row = 0; row < Rasterzeilen; ++row)
        ctl("Recbil", row)->setVisible(false);
    QStringList entwurf;
    for (int row = 0; row < Rasterzeilen; ++row)
        entwurf.append(ctl<QLabel>(QStringLiteral("FA"), row)->text());
    const Notenraster r = notenrasterAktuell(entwurf);
    for (int row = 0; row < Rasterzeilen; ++row) {
        auto *fa = ctl<QLabel>(QStringLiteral("FA"), row);
        fa->setText(r.faecher.at(row));
        if (r.bilingual.at(row)) {
            auto *bar = ctl<RoundRectangle>(QStringLiteral("Recbil"), row);
            bar->setFillColor(QColor(0xFF, 0xFF, 0x00));
            bar->setVisible(true);
        }
    }
    ctl("TextWP")->setVisible(r.textWP);
    for (int k = 1; k <= 4; ++k) {
        ctl(QStringLiteral("S%1").arg(k), 2)->setVisible(r.koepfeRechts);
        if (!r.koepfeMitte)
            ctl(QStringLiteral("S%1").arg(k), 1)->setVisible(false);
    }
    for (int row = 0; row < Rasterzeilen; ++row) {
        auto *fa = ctl<QLabel>(QStringLiteral("FA"), row);
        QFont f = fa->font();
        f.setBold(true);
        fa->setFont(f);
        for (int k = 1; k <= 4; ++k) {
            QWidget *n = ctl(QStringLiteral("N%1").arg(k), row);
            QFont nf = n->font();
            nf.setBold(true);
            n->setFont(nf);
            n->setVisible(r.felderSichtbar(row));
        }
    }

    SchSpeichern->setEnabled(false);
    SchLoesch->setEnabled(false);
    SchuelerList->setFocus();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(fensterMitte(screen->size(), QSize(width(), height())));
}

// --- Student list ---------------------------------------------------------------

void Schuelerdaten::SchuelerList_Open()
{
    int anzahl = 0;
    MenueListboxPopup::ListFuellSch(SchuelerList, anzahl);
    SchZahl->setText(QString::number(anzahl));
}

void Schuelerdaten::PopupWahl_Open()
{
    // The entries come in one go; choosing the first one at the end is
    // the one Change event.
    m_fuellt = true;
    PopupWahl->clear();
    MenueListboxPopup::PopFuellSch(PopupWahl);
    m_fuellt = false;
    PopupWahl_Change();
}

void Schuelerdaten::PopupWahl_Change()
{
    MenueListboxPopup::PopSchAuswahl(PopupWahl, SchuelerList);
    SchZahl->setText(QString::number(SchuelerList->rowCount()));
    Alpha->setVisible(buchstabenZeigen(SchuelerList->rowCount()));
}

void Schuelerdaten::FuelleSchListbox()
{
    // The same students as at opening: the year group, or its archive.
    int anzahl = 0;
    MenueListboxPopup::ListFuellSch(SchuelerList, anzahl);
    SchZahl->setText(QString::number(anzahl));
}

bool Schuelerdaten::SchuelerList_KeyDown(const QString &key)
{
    MenueListboxPopup::LocateSchueler(SchuelerList, key);
    return true;
}

void Schuelerdaten::Alpha_Open()
{
    Alpha->setRowCount(0);
    Alpha->fillLetters();
}

bool Schuelerdaten::Alpha_CellClick(int row, int column)
{
    const QChar letter(ushort((row == 0 ? 65 : 78) + column));
    MenueListboxPopup::LocateSchueler(SchuelerList, QString(letter));
    return false;
}

// --- Choosing a student ------------------------------------------------------------

void Schuelerdaten::SchuelerList_Change()
{
    const int zeile = ersteGewaehlteZeile(SchuelerList);
    if (zeile < 0)
        return;
    const Wechsel wechsel(*this);
    SchNumber = nummerDerZeile(SchuelerList, zeile);
    globalsModule::SchuelNumber = SchNumber;
    NameSchueler->setText(Schuelerdat::Schuelername2(SchNumber));
    // At a Gymnasium in class 10 the only exam target is the MSA: the
    // student's exam rows of this year group are brought to it when his
    // record is loaded.
    if (!Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::KlStufe == 10 && globalsModule::WaboDb)
        Pruefungen::AbschlussZielMSA(*globalsModule::WaboDb, SchNumber, Jahrgaenge_Klassen::Jhrg);
    switch (tab()) {
    case 0:
        SchClearData();
        SchDaten();
        break;
    case 1:
        VersClear();
        VersDaten();
        NotenClear();
        NotenDaten();
        if (MenueListboxPopup::windowisopen)
            ZeigeBemerkung();
        if (MenueListboxPopup::windowisopen2)
            ZeigeZusammenfassungen();
        break;
    case 2:
        SchuelerNeu = true;
        if (!aufbau) {
            struct Zurueck {
                bool &flag;
                ~Zurueck() { flag = false; }
            } zurueck{SchuelerNeu};
            AbschlClearData();
            AbschlussDaten();
        }
        break;
    case 3:
        NiveauClear();
        NiveauDaten();
        break;
    default:
        break;
    }
    SchSpeichern->setEnabled(true);
    SchLoesch->setEnabled(true);
    folgeFenster();
}

void Schuelerdaten::folgeFenster()
{
    auto waehle = [this](QWidget *fenster) -> QTableWidget * {
        auto *liste = fenster ? fenster->findChild<QTableWidget *>(QStringLiteral("SchuelerList")) : nullptr;
        if (!liste)
            return nullptr;
        liste->clearSelection();
        for (int row = 0; row < liste->rowCount(); ++row) {
            if (nummerDerZeile(liste, row) == SchNumber) {
                liste->selectRow(row);
                break;
            }
        }
        return liste;
    };
    WindowRegistry &reg = WindowRegistry::instance();
    if (globalsModule::opensch2) {
        QWidget *fenster = reg.existing(QStringLiteral("SchuelerDaten2"));
        if (!waehle(fenster))
            return;
        if (auto *name = fenster->findChild<QLabel *>(QStringLiteral("NameSchueler")))
            name->setText(Schuelerdat::Schuelername2(globalsModule::SchuelNumber));
        QMetaObject::invokeMethod(fenster, "FehlClear");
        QMetaObject::invokeMethod(fenster, "FehlDaten");
    } else if (globalsModule::opensch3) {
        waehle(reg.existing(QStringLiteral("Kompetenzen")));
    }
}

// --- Tabs --------------------------------------------------------------------------

void Schuelerdaten::TabPanel1_Change()
{
    if (MenueListboxPopup::windowisopen)
        Preview1::instance()->close();
    const Kontext k = Kontext::aktuell();
    const int t = tab();
    setzeAlle(*this, tabEinstellung(k, t));
    switch (t) {
    case 0:
        SchClearData();
        SchDaten();
        break;
    case 1: {
        const Wechsel wechsel(*this);
        QWidget *vorher = nullptr;
        for (int row = 0; row < Rasterzeilen; ++row) {
            for (int kk = 1; kk <= 4; ++kk) {
                QWidget *n = ctl(QStringLiteral("N%1").arg(kk), row);
                if (vorher)
                    QWidget::setTabOrder(vorher, n);
                vorher = n;
            }
        }
        VersClear();
        VersDaten();
        NotenClear();
        NotenDaten();
        break;
    }
    case 2: {
        SchuelerNeu = true;
        // Back to False on every way out, also when a load fails.
        struct Zurueck {
            bool &flag;
            ~Zurueck() { flag = false; }
        } zurueck{SchuelerNeu};
        if (auto *ziel = qobject_cast<QComboBox *>(findCtl(QStringLiteral("Abschl1")))) {
            int gewaehlt = -1;
            ziel->clear();
            ziel->addItems(abschlussziele(k, &gewaehlt));
            ziel->setCurrentIndex(gewaehlt);
        }
        AbschlClearData();
        AbschlussDaten();
        break;
    }
    case 3:
        NiveauClear();
        if (k.StS)
            NiveauDaten();
        break;
    default:
        break;
    }
}

// --- Buttons -----------------------------------------------------------------------

void Schuelerdaten::Groesse(bool groesser)
{
    size += groesser ? 1 : -1;
    const int punkte = std::max(size, 1);
    auto setzeGroesse = [punkte](QWidget *c) {
        QFont f = c->font();
        f.setPointSizeF(punkte);
        c->setFont(f);
    };
    for (int row = 0; row < Rasterzeilen; ++row) {
        setzeGroesse(ctl("FA", row));
        for (int k = 1; k <= 4; ++k)
            setzeGroesse(ctl(QStringLiteral("N%1").arg(k), row));
    }
}

void Schuelerdaten::AutoButton5_Action()
{
    Druck(false);
}

void Schuelerdaten::AutoButton9_Action()
{
    Druck(true);
}

void Schuelerdaten::AutoButton1_Action()
{
    Groesse(true);
}

void Schuelerdaten::AutoButton2_Action()
{
    Groesse(false);
}

void Schuelerdaten::SchSpeichern_Action()
{
    SchSpeichere();
}

void Schuelerdaten::Ausgang1_Action()
{
    close();
}

void Schuelerdaten::SchSpeichere()
{
    // Only the part of the tab in front; the pages write their own student.
    switch (tab()) {
    case 0:
        PersonalienSpeichern();
        break;
    case 1:
        NotenseiteSpeichern();
        break;
    case 2:
        AbschlussSpeichern();
        break;
    case 3:
        NiveauSpeichern();
        break;
    default:
        break;
    }
}

void Schuelerdaten::Druck(bool vorschau)
{
    std::shared_ptr<::Druck::PrintSetup> setup;
    ::Druck::DruckerSetup(setup);
    if (!setup)
        return;
    ::Druck::factor = vorschau ? 2.0 : 1.0;
    const Blatt blatt = blattFuerTab(tab());
    if (!blatt)
        return;
    if (vorschau) {
        const int nr = static_cast<int>(SchNumber);
        ::Druck::drawPreview(*setup, [&](::Druck::GraphicsRef &g, int b, int h) { blatt(g, b, h, nr); });
        PrintPreview::showModal();
        if (!::Druck::gPrintOkay)
            return;
    } else {
        ::Druck::gPrintOkay = true;
    }
    const QList<qint64> nummern = gewaehlteNummern(SchuelerList);
    ::Druck::printOnPrinter(*setup, [&](::Druck::GraphicsRef &g, int b, int h) { druckeBlaetter(g, b, h, nummern, blatt); });
    ::Druck::gPrintOkay = false;
}

// --- Page entry points the shell relies on ---------------------------------------

void Schuelerdaten::nummerAusListe()
{
    const int zeile = ersteGewaehlteZeile(SchuelerList);
    if (zeile >= 0)
        SchNumber = nummerDerZeile(SchuelerList, zeile);
}

void Schuelerdaten::loesche(bool zeigen)
{
    for (const char *n : {"FachLoesch", "SemLoesch", "NoteLoesch", "BerLoesch"})
        if (QWidget *c = findCtl(QString::fromLatin1(n)))
            c->setVisible(zeigen);
    for (int i : {69, 72, 93, 96})
        if (QWidget *c = findCtl(QStringLiteral("st"), i))
            c->setVisible(zeigen);
}

// --- Closing -----------------------------------------------------------------------

void Schuelerdaten::closeEvent(QCloseEvent *event)
{
    Event_Close();
    QWidget::closeEvent(event);
}

void Schuelerdaten::Event_Close()
{
    if (g_closedHook)
        g_closedHook();
    if (MenueListboxPopup::windowisopen)
        Preview1::instance()->close();
    WindowRegistry &reg = WindowRegistry::instance();
    if (QWidget *z = reg.existing(QStringLiteral("NotenZusammenfassen")))
        reg.closeWindow(z);
}
