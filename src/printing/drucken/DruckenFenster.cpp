#include "printing/drucken/DruckenFenster.h"
#include "ui_DruckenFenster.h"

#include "calendar/Datumswahl.h"
#include "controls/PictureCache.h"
#include "controls/SelectCellLB.h"
#include "controls/WindowRegistry.h"
#include "core/Arbeitskontext.h"
#include "core/Clock.h"
#include "core/DateiverwaltungUa.h"
#include "core/Druckeinstellungen.h"
#include "core/Lehrername.h"
#include "core/Messages.h"
#include "core/Schultermine.h"
#include "core/UserInteraction.h"
#include "core/Jahrgangsart.h"
#include "core/WindowToCenter.h"
#include "core/Zerlege.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "printing/auswahllisten/Auswahllisten.h"
#include "printing/briefe/Briefe.h"
#include "printing/drucken/Hilfetexte.h"
#include "printing/drucken/Zweige.h"
#include "printing/klassenlisten/ListenDruck.h"
#include "printing/pruefungen/PruefungenDruck.h"
#include "printing/uebersichten/Notenuebersichten.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

using namespace Drucken;

namespace {

std::function<void(const QList<qint64> &)> g_pruefen;

// A press on a date field opens the date picker; the press then goes on as
// usual.
class DatumBeiKlick : public QObject {
public:
    DatumBeiKlick(QLineEdit *feld, std::function<void()> waehlen)
        : QObject(feld)
        , m_waehlen(std::move(waehlen))
    {
        feld->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_waehlen();
        return false;
    }

private:
    std::function<void()> m_waehlen;
};

// Rows of the grid list: light rose and white.
class RasterZeilen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool gewaehlt = option.state & QStyle::State_Selected;
        if (!gewaehlt)
            painter->fillRect(option.rect, rasterZeilenfarbe(index.row(), false));
        QStyledItemDelegate::paint(painter, option, index);
    }
};

const QStringList optionen{"Alles",     "Alles1",    "Spalte2",   "Spalte21", "Uebergang", "Sonderp",
                           "Tendenz1",  "duplex",    "fett1",     "Kopie",    "Kopie4",    "Kopie2",
                           "JahrZeugn", "KlGemeinsam", "rasterwahl"};

} // namespace

void DruckenFenster::registrieren(std::function<void(const QList<qint64> &)> pruefen)
{
    g_pruefen = std::move(pruefen);
    WindowRegistry::instance().registerWindow(
        QStringLiteral("Drucken"), [] { return static_cast<QWidget *>(new DruckenFenster); }, QStringLiteral("Drucken"));
}

DruckenFenster::DruckenFenster(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DruckenFenster>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->setupUi(this);
    setFixedSize(1007, 571);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_controls.scan(this);
    // The tab dispatchers read this window's controls.
    routinen.eigeneLaeufe.insert(QStringLiteral("ListenDruck"),
                                 [this](bool v) { ListenDruck(m_controls, v, m_kontext); });
    routinen.eigeneLaeufe.insert(QStringLiteral("AbgZeugnisAnfang"),
                                 [this](bool v) { AbgZeugnisAnfang(m_controls, v, m_kontext); });
    routinen.eigeneLaeufe.insert(QStringLiteral("PruefungenDruck"),
                                 [this](bool v) { PruefungenDruck(m_controls, v, m_kontext); });
    routinen.eigeneLaeufe.insert(QStringLiteral("ListeExport"), [this](bool) { ListeExport(m_controls); });
    routinen.klassEintragen = &Jahrgaenge_Klassen::KlassEintragen;

    namespace JK = Jahrgaenge_Klassen;
    // The year group's school form (bound value).
    if (globalsModule::WaboDb) {
        RecordSet rs = globalsModule::WaboDb->select(
            QStringLiteral("SELECT JahrgSchulform FROM Jahrgaenge WHERE Jahrgang = ?"), {JK::Jhrg});
        if (rs.isValid() && !rs.eof()) {
            globalsModule::Schulform2 = rs.text(0);
            JK::StS = globalsModule::Schulform2 == QLatin1String("StS");
        }
    }
    MenueListboxPopup::HoleFiles();
    m_stand.StS = JK::StS;
    m_stand.KlStufe = JK::KlStufe;
    m_stand.Hj = JK::Hj;
    m_stand.stufe = JK::stufe;
    m_stand.StufeKl = JK::StufeKl(JK::stufe);
    m_stand.schuljahr = JK::schuljahr;
    m_stand.Schulform2 = globalsModule::Schulform2;
    m_stand.AnzKlass = JK::AnzKlass;
    m_stand.kompFiles = int(DateiverwaltungUa::KompFiles.size());
    m_stand.zeugnisdatum = globalsModule::HoleZeugnisdatum(JK::stufe);
    m_stand.FontSize = int(Druck::FontSize);
    m_stand.ZAusgabe = Druck::ZAusgabe;
    m_stand.Unterschr = Druck::Unterschr;
    m_stand.FehlAb = Druck::FehlAb;

    auto *kompet = m_controls.ctl<QListWidget>(QStringLiteral("Kompet"));
    kompet->setSelectionMode(QAbstractItemView::MultiSelection);
    kompet->setItemDelegate(new RasterZeilen(kompet));
    kompet->addItems(DateiverwaltungUa::KompFiles);
    if (kompet->count() > 0)
        kompet->item(0)->setSelected(true);
    auto *halbjahr = m_controls.ctl<QComboBox>(QStringLiteral("KlasseStufe"));
    const int erstes = JK::KlStufe <= 5 ? 1 : 3;
    halbjahr->addItems({JK::StufeHj(JK::Kls[erstes]), JK::StufeHj(JK::Kls[erstes + 1])});
    halbjahr->setCurrentIndex(JK::Hj == 1 ? 0 : 1);

    // Signer: preset by the head of department of the class level.
    auto *unterschrift = m_controls.ctl<QComboBox>(QStringLiteral("Unterschrift"));
    unterschrift->addItems(unterschriftEintraege());
    const QString geschlecht = globalsModule::Abteilunsltng1();
    unterschrift->setCurrentIndex(geschlecht == QLatin1String("w") ? 4 : geschlecht == QLatin1String("m") ? 3 : 0);
    connect(unterschrift, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (text.startsWith(QLatin1String("Abteil")))
            m_controls.ctl<QLineEdit>(QStringLiteral("SLName"))->setText(globalsModule::Abteilunsltng());
    });

    auto *schueler = m_controls.ctl<QTableWidget>(QStringLiteral("SchuelerList"));
    schueler->setSelectionBehavior(QAbstractItemView::SelectRows);
    schueler->setSelectionMode(QAbstractItemView::MultiSelection);
    schueler->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Column 0 holds the number of the student or course and is not seen.
    const std::pair<const char *, QStringList> listen[] = {
        {"SchuelerList", {QString(), QStringLiteral("Name"), QStringLiteral("Vorname")}},
        {"KurseList", {QString(), QStringLiteral("Art"), QStringLiteral("Kurzbezeichn."), QStringLiteral("Lhr")}}};
    for (const auto &[n, koepfe] : listen) {
        auto *liste = m_controls.ctl<QTableWidget>(QString::fromLatin1(n));
        liste->setColumnCount(int(koepfe.size()));
        liste->setHorizontalHeaderLabels(koepfe);
        liste->setColumnWidth(1, koepfe.size() == 3 ? 90 : 40);
        if (koepfe.size() == 4)
            liste->setColumnWidth(2, 100);
        liste->verticalHeader()->hide();
        liste->setColumnHidden(0, true);
        liste->horizontalHeader()->setStretchLastSection(true);
    }
    MenueListboxPopup::PopFuellSch(m_controls.ctl<QComboBox>(QStringLiteral("SchWahl")));

    // Date fields: the picker on a press; the calendar button shows today's day.
    datumWaehlen = &Datumsroutinen::datum;
    for (const char *n : {"Ausgabe", "AusgabeStuf", "Konferenz"}) {
        auto *feld = m_controls.ctl<QLineEdit>(QString::fromLatin1(n));
        new DatumBeiKlick(feld, [this, feld] { datumWaehlen(feld); });
    }
    auto *dat1 = m_controls.ctl<QAbstractButton>(QStringLiteral("dat1"));
    dat1->setText(QString::number(Clock::today().day()));
    connect(dat1, &QAbstractButton::pressed, this,
            [this] { datumWaehlen(m_controls.ctl<QLineEdit>(QStringLiteral("Konferenz"))); });
    MenueListboxPopup::attachContextMenu(this);
    bilderSetzen();
    listenVerbinden();

    m_zustand = neuesFenster(m_stand, Druck::RaOb, Druck::RaLi);
    klassenLaden();
    m_endtexte.laden();
    endtexteZeigen();
    anwenden();
    verbinden();
    Neueintrag();
    Event_Open();
}

void DruckenFenster::Neueintrag()
{
    for (int i = 0; i < 15; ++i)
        if (auto *b = m_controls.ctl<QAbstractButton>(QStringLiteral("CheckAusw1"), i))
            b->setChecked(false);
    int anzahl = 0;
    MenueListboxPopup::ListFuellSch(m_controls.ctl<QTableWidget>(QStringLiteral("SchuelerList")), anzahl);
    for (const char *n : {"NatPopup", "FachPopup"})
        if (auto *c = m_controls.ctl<QComboBox>(QString::fromLatin1(n)); c && c->count() > 0)
            c->setCurrentIndex(0);
    if (auto *c = m_controls.ctl<QComboBox>(QStringLiteral("SchWahl")); c->count() > 1) {
        QSignalBlocker block(c);
        c->setCurrentIndex(1);
    }
    schuelerZahlZeigen();
}

void DruckenFenster::schuelerZahlZeigen()
{
    const int zeilen = m_controls.ctl<QTableWidget>(QStringLiteral("SchuelerList"))->rowCount();
    m_controls.ctl<QLabel>(QStringLiteral("SchZahl"))->setText(QString::number(zeilen));
    // The letter strip only for long lists.
    m_controls.ctl<QWidget>(QStringLiteral("Alpha"))->setVisible(zeilen > 56);
}

void DruckenFenster::listenVerbinden()
{
    auto *schueler = m_controls.ctl<QTableWidget>(QStringLiteral("SchuelerList"));
    auto *gruppe = m_controls.ctl<QComboBox>(QStringLiteral("SchWahl"));
    connect(gruppe, &QComboBox::currentIndexChanged, this, [this, gruppe, schueler] {
        MenueListboxPopup::PopSchAuswahl(gruppe, schueler);
        schuelerZahlZeigen();
    });
    auto *alpha = m_controls.ctl<SelectCellLB>(QStringLiteral("Alpha"));
    alpha->setColumnCount(13);
    alpha->verticalHeader()->setMinimumSectionSize(1);
    alpha->verticalHeader()->setDefaultSectionSize(14);
    alpha->horizontalHeader()->setMinimumSectionSize(1);
    alpha->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    alpha->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alpha->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alpha->setFocusPolicy(Qt::NoFocus);
    alpha->fillLetters();
    connect(alpha, &SelectCellLB::CellClick, this, [alpha, schueler](int zeile, int spalte) {
        if (QTableWidgetItem *zelle = alpha->item(zeile, spalte))
            MenueListboxPopup::LocateSchueler(schueler, zelle->text());
    });
    // The courses of the year group and stage, of the kind chosen below the list.
    auto *kurse = m_controls.ctl<QTableWidget>(QStringLiteral("KurseList"));
    kurse->setSelectionBehavior(QAbstractItemView::SelectRows);
    kurse->setSelectionMode(QAbstractItemView::MultiSelection);
    kurse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The teacher column takes the rest of the width, however narrow.
    kurse->horizontalHeader()->setMinimumSectionSize(1);
    kurse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *art = m_controls.ctl<QComboBox>(QStringLiteral("KuWahl"));
    const auto kurseFuellen = [kurse, art] { MenueListboxPopup::OrdneKurse(kurse, 3, qMax(0, art->currentIndex()), false); };
    connect(art, &QComboBox::currentIndexChanged, this, kurseFuellen);
    kurseFuellen();
}

DruckenFenster::~DruckenFenster() = default;

void DruckenFenster::Event_Open()
{
    if (QWidget *liste = ctl(QStringLiteral("SchuelerList")))
        liste->setFocus();
    DateiverwaltungUa::WindowToCenter(this);
}

void DruckenFenster::klassenLaden()
{
    if (!globalsModule::WaboDb)
        return;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT KlasseKurz FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseID"),
        {Jahrgaenge_Klassen::Jhrg});
    int k = 0;
    for (; rs.isValid() && !rs.eof() && k < KlassKnoepfe; rs.moveNext(), ++k)
        m_zustand[Steuerzustand::name(QStringLiteral("Klass"), k)].text = klassKnopfText(rs.text(0), m_stand.StufeKl);
    if (k == 1) {
        m_zustand.setze(QStringLiteral("Klass_0"), true);
        m_zustand.zeige(QStringLiteral("Klass_12"), false);
    }
}

void DruckenFenster::anwenden()
{
    m_anwenden = true;
    for (auto it = m_zustand.alle().cbegin(); it != m_zustand.alle().cend(); ++it) {
        QWidget *w = ctl(it.key());
        const Steuer &s = it.value();
        if (!w) {
            if (it.key() == QLatin1String("TabPanel1"))
                m_ui->TabPanel1->setCurrentIndex(qMax(0, s.index));
            continue;
        }
        w->setVisible(s.sichtbar);
        w->setEnabled(s.aktiv);
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->isCheckable())
                b->setChecked(s.wert);
            if (!s.text.isEmpty())
                b->setText(s.text);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            if (!s.text.isEmpty())
                l->setText(s.text);
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setText(s.text);
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            if (s.index >= 0 && s.index < c->count())
                c->setCurrentIndex(s.index);
        }
    }
    m_anwenden = false;
}

void DruckenFenster::einlesen()
{
    for (auto it = m_zustand.alle().cbegin(); it != m_zustand.alle().cend(); ++it) {
        QWidget *w = ctl(it.key());
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
            m_zustand.setze(it.key(), b->isChecked());
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            m_zustand[it.key()].text = e->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            m_zustand[it.key()].index = c->currentIndex();
    }
    for (const char *n : {"CheckPrev", "Kursfehl", "Exportliste", "Tendenz", "Kurz", "fett", "BemEntw", "OhneVers",
                          "CheckKomp", "CheckVers", "CheckKomp1", "CheckKomp2", "Kopie3", "Fehlz", "KompBogen",
                          "Alles12", "AllesVers", "fett1", "rasterwahl", "Kopie", "Kopie2", "Kopie4", "KlGemeinsam",
                          "Uebergang", "JahrZeugn", "Spalte2", "Spalte21", "Alles", "Alles1"}) {
        if (auto *b = m_controls.ctl<QAbstractButton>(QString::fromLatin1(n)))
            m_zustand.setze(QString::fromLatin1(n), b->isChecked());
    }
    for (int i = 0; i < 12; ++i)
        if (auto *b = m_controls.ctl<QAbstractButton>(QStringLiteral("Ze"), i))
            m_zustand.setze(Steuerzustand::name(QStringLiteral("Ze"), i), b->isChecked());
    for (int i = 0; i < 8; ++i)
        if (auto *b = m_controls.ctl<QAbstractButton>(QStringLiteral("pruef"), i))
            m_zustand.setze(Steuerzustand::name(QStringLiteral("pruef"), i), b->isChecked());
    for (int i = 0; i < KlassKnoepfe; ++i)
        if (auto *b = m_controls.ctl<QAbstractButton>(QStringLiteral("Klass"), i))
            m_zustand.setze(Steuerzustand::name(QStringLiteral("Klass"), i), b->isChecked());
    m_zustand[QStringLiteral("spalten")].text = m_controls.ctl<QComboBox>(QStringLiteral("spalten"))->currentText();
    // The report tab's half-year and the page of a report printed without duplex.
    m_zustand[QStringLiteral("KlasseStufe")].text = m_controls.ctl<QComboBox>(QStringLiteral("KlasseStufe"))->currentText();
    for (const char *n : {"duplex", "Sonderp", "Seite_1"})
        if (auto *b = m_controls.ctl<QAbstractButton>(QString::fromLatin1(n)))
            m_zustand.setze(QString::fromLatin1(n), b->isChecked());
    for (const char *n : {"Ausgabe", "RandOben2", "RandLinks2", "FZab", "AusgabeStuf", "Konferenz", "SLName",
                          "TutName", "titel"})
        if (auto *e = m_controls.ctl<QLineEdit>(QString::fromLatin1(n)))
            m_zustand[QString::fromLatin1(n)].text = e->text();
}

void DruckenFenster::endtexteZeigen()
{
    for (const char *n : {"ComboBem", "ComboBem1"}) {
        auto *c = m_controls.ctl<QComboBox>(QString::fromLatin1(n));
        QSignalBlocker block(c);
        c->clear();
        c->addItems(m_endtexte.liste());
        c->setCurrentIndex(m_endtexte.auswahl());
    }
    m_controls.ctl<QPlainTextEdit>(QStringLiteral("Zusatztext"))->setPlainText(m_endtexte.textZu(m_endtexte.auswahl()));
    m_controls.ctl<QPlainTextEdit>(QStringLiteral("Zusatztext1"))->setPlainText(m_endtexte.textZu(m_endtexte.auswahl()));
}

void DruckenFenster::verbinden()
{
    connect(m_ui->TabPanel1, &QTabWidget::currentChanged, this, [this](int tab) {
        einlesen();
        if (tab == 2) {
            m_endtexte.laden();
            endtexteZeigen();
        }
        tabGewechselt(tab, m_stand, m_zustand);
        anwenden();
        if (tab == 1)
            Listenspaltenbreite(m_controls, 0);
        if (tab != 1)
            Neueintrag();
    });
    for (int i = 0; i < 12; ++i) {
        connect(m_controls.ctl<QAbstractButton>(QStringLiteral("Ze"), i), &QAbstractButton::clicked, this, [this, i] {
            einlesen();
            dokumentRegel(i, m_stand, m_zustand);
            anwenden();
        });
    }
    for (const QString &n : optionen) {
        connect(m_controls.ctl<QAbstractButton>(n), &QAbstractButton::clicked, this, [this, n] {
            einlesen();
            optionGeklickt(n, m_stand, m_zustand);
            anwenden();
        });
    }
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("AutoButton2")), &QAbstractButton::clicked, this,
            [this] { Druck(false); });
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("AutoButton3")), &QAbstractButton::clicked, this,
            [this] { Druck(true); });
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("PushButton1")), &QAbstractButton::clicked, this,
            &DruckenFenster::fehlendeNoten);
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("Ausgang11")), &QAbstractButton::clicked, this,
            &QWidget::close);
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("AutoButton4")), &QAbstractButton::clicked, this, [this] {
        auto *b = m_controls.ctl<QAbstractButton>(QStringLiteral("CheckPrev"));
        b->setChecked(!b->isChecked());
    });
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("export1")), &QAbstractButton::clicked, this, [this] {
        Druck::RaOb = randWert(m_controls.ctl<QLineEdit>(QStringLiteral("RandOben2"))->text());
        Druck::RaLi = randWert(m_controls.ctl<QLineEdit>(QStringLiteral("RandLinks2"))->text());
        DateiverwaltungUa::prefspeichern();
    });
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("NoteLoesch2")), &QAbstractButton::clicked, this, [this] {
        if (!g_pruefen)
            return;
        QList<qint64> kurse;
        auto *liste = m_controls.ctl<QTableWidget>(QStringLiteral("KurseList"));
        for (int r = 0; r < liste->rowCount(); ++r)
            if (liste->item(r, 0))
                kurse.append(liste->item(r, 0)->text().toLongLong());
        setCursor(Qt::WaitCursor);
        g_pruefen(kurse);
        unsetCursor();
    });
    connect(m_controls.ctl<QComboBox>(QStringLiteral("KlasseStufe")), &QComboBox::currentTextChanged, this,
            [this](const QString &eintrag) {
                einlesen();
                const QString stufe = halbjahrGewaehlt(eintrag, m_stand, m_zustand);
                m_zustand[QStringLiteral("Ausgabe")].text = globalsModule::HoleZeugnisdatum(stufe);
                anwenden();
            });
    // "Zeugnisdaten speichern": margins, signer and the absences threshold.
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("prefs")), &QAbstractButton::clicked, this, [this] {
        Druck::RaOb = randWert(m_controls.ctl<QLineEdit>(QStringLiteral("RandOben2"))->text());
        Druck::RaLi = randWert(m_controls.ctl<QLineEdit>(QStringLiteral("RandLinks2"))->text());
        Druck::Unterschr = qMax(0, m_controls.ctl<QComboBox>(QStringLiteral("Unterschrift"))->currentIndex());
        Druck::FehlAb = randWert(m_controls.ctl<QLineEdit>(QStringLiteral("FZab"))->text());
        DateiverwaltungUa::prefspeichern();
    });
    for (const QString &icon : hilfeIcons()) {
        if (auto *b = m_controls.ctl<QAbstractButton>(icon))
            connect(b, &QAbstractButton::clicked, this, [icon] { globalsModule::ShowMessage(hilfetext(icon)); });
    }
    // End texts.
    const auto auswahl = [this](const char *combo, const char *feld) {
        auto *c = m_controls.ctl<QComboBox>(QString::fromLatin1(combo));
        auto *t = m_controls.ctl<QPlainTextEdit>(QString::fromLatin1(feld));
        connect(c, &QComboBox::currentIndexChanged, this, [this, t](int row) {
            if (row >= 0)
                t->setPlainText(m_endtexte.textZu(row));
        });
    };
    auswahl("ComboBem", "Zusatztext");
    auswahl("ComboBem1", "Zusatztext1");
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("TexteSichern")), &QAbstractButton::clicked, this, [this] {
        if (m_endtexte.sichern(m_controls.ctl<QComboBox>(QStringLiteral("ComboBem"))->currentText(),
                               m_controls.ctl<QPlainTextEdit>(QStringLiteral("Zusatztext"))->toPlainText()))
            endtexteZeigen();
    });
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("BemLaden")), &QAbstractButton::clicked, this, [this] {
        if (m_endtexte.ladenAus(ui().openFile(QStringLiteral("Zusatztexte laden"), QString(),
                                              QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)"))))
            endtexteZeigen();
    });
    for (const char *n : {"AutoButton5", "AutoButton6"}) {
        connect(m_controls.ctl<QAbstractButton>(QString::fromLatin1(n)), &QAbstractButton::clicked, this,
                [this] { ui().showMessage(m_endtexte.uebersicht(), QStringLiteral("Zusatztexte")); });
    }
}

void DruckenFenster::bilderSetzen()
{
    const auto bild = [](QAbstractButton *b, const QString &datei) {
        const QPixmap p = PictureCache::pixmap(datei);
        if (!b || p.isNull())
            return;
        b->setIcon(p);
        b->setIconSize(b->size() - QSize(4, 4));
        b->setText(QString());
    };
    for (QAbstractButton *b : findChildren<QAbstractButton *>()) {
        if (b->objectName().startsWith(QLatin1String("InfoKomp")) && b->objectName() != QLatin1String("InfoKomp13"))
            bild(b, QStringLiteral("InfominiRot2.png"));
    }
    bild(m_controls.ctl<QAbstractButton>(QStringLiteral("InfoKomp13")), QStringLiteral("Frage.png"));
    bild(m_controls.ctl<QAbstractButton>(QStringLiteral("export1")), QStringLiteral("txtoutPref.png"));
    // The end texts: load and save, named by the labels beneath.
    for (const auto &[n, datei] : {std::pair{"BemLaden", "txtin.png"}, std::pair{"TexteSichern", "txtout.png"}}) {
        auto *b = m_controls.ctl<QAbstractButton>(QString::fromLatin1(n));
        b->setToolTip(b->text());
        bild(b, QString::fromLatin1(datei));
    }
    // The calendar button: today's day on the calendar sheet; the caption
    // stays the day for reading.
    if (auto *dat1 = m_controls.ctl<QToolButton>(QStringLiteral("dat1"))) {
        QPixmap blatt = PictureCache::pixmap(QStringLiteral("Datum4.png"));
        if (!blatt.isNull()) {
            QPainter p(&blatt);
            QFont f = dat1->font();
            f.setBold(true);
            f.setPixelSize(11);
            p.setFont(f);
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawText(QRect(0, 6, blatt.width(), blatt.height() - 6), Qt::AlignCenter,
                       QString::number(Clock::today().day()));
            p.end();
            dat1->setIcon(blatt);
            dat1->setIconSize(blatt.size());
            dat1->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    // "Alle auswählen": the arrow towards its list.
    for (const auto &[n, datei] :
         {std::pair{"BevelButton2", "ArrowButtonLmin.png"}, std::pair{"BevelButton1", "ArrowButtonRmin.png"}}) {
        auto *b = m_controls.ctl<QToolButton>(QString::fromLatin1(n));
        const QPixmap p = PictureCache::pixmap(QString::fromLatin1(datei));
        if (!b || p.isNull())
            continue;
        b->setIcon(p);
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        if (b->objectName() == QLatin1String("BevelButton1"))
            b->setLayoutDirection(Qt::RightToLeft);
    }
    bild(m_controls.ctl<QAbstractButton>(QStringLiteral("AutoButton2")), QStringLiteral("print.png"));
    bild(m_controls.ctl<QAbstractButton>(QStringLiteral("AutoButton3")), QStringLiteral("Screen.png"));
    bild(m_controls.ctl<QAbstractButton>(QStringLiteral("Ausgang11")), QStringLiteral("Exit.png"));
    for (const char *n : {"AutoButton5", "AutoButton6"})
        bild(m_controls.ctl<QAbstractButton>(QString::fromLatin1(n)), QStringLiteral("applications.png"));
    // A chosen class button shows the red mark.
    for (const char *satz : {"Klass", "Kla", "kla1"}) {
        for (QWidget *w : m_controls.array(QString::fromLatin1(satz))) {
            auto *b = qobject_cast<QAbstractButton *>(w);
            if (!b)
                continue;
            connect(b, &QAbstractButton::toggled, b, [b](bool an) {
                b->setIcon(an ? QIcon(PictureCache::pixmap(QStringLiteral("sehrrot.png"))) : QIcon());
            });
        }
    }
    // "Alle auswählen" beside each list.
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("BevelButton2")), &QAbstractButton::clicked, this,
            [this] { m_controls.ctl<QTableWidget>(QStringLiteral("SchuelerList"))->selectAll(); });
    connect(m_controls.ctl<QAbstractButton>(QStringLiteral("BevelButton1")), &QAbstractButton::clicked, this,
            [this] { m_controls.ctl<QTableWidget>(QStringLiteral("KurseList"))->selectAll(); });
}

void DruckenFenster::fehlendeNoten()
{
    const bool vorschau = m_controls.ctl<QAbstractButton>(QStringLiteral("CheckPrev"))->isChecked();
    const bool nurKurse = m_controls.ctl<QAbstractButton>(QStringLiteral("Kursfehl"))->isChecked();
    einzelLauf([nurKurse](Druck::GraphicsRef &g, int w, int h) { NotenFehl(g, w, h, nurKurse); }, vorschau, ziele);
}

void DruckenFenster::Druck(bool vorschau)
{
    einlesen();
    Auftrag a;
    a.tab = m_ui->TabPanel1->currentIndex();
    a.stand = m_stand;
    a.zustand = &m_zustand;
    auto *schueler = m_controls.ctl<QTableWidget>(QStringLiteral("SchuelerList"));
    for (int r = 0; r < schueler->rowCount(); ++r)
        if (schueler->item(r, 0) && schueler->item(r, 0)->isSelected())
            a.schueler.append(schueler->item(r, 0)->text().toInt());
    auto *kurse = m_controls.ctl<QTableWidget>(QStringLiteral("KurseList"));
    for (int r = 0; r < kurse->rowCount(); ++r) {
        if (!kurse->item(r, 0))
            continue;
        a.alleKurse.append(qint64(globalsModule::numericValue(kurse->item(r, 0)->text())));
        if (kurse->item(r, 0)->isSelected())
            a.kurse.append(kurse->item(r, 0)->text().toInt());
    }
    auto *kompet = m_controls.ctl<QListWidget>(QStringLiteral("Kompet"));
    for (int r = 0; r < kompet->count(); ++r)
        if (kompet->item(r)->isSelected())
            a.raster.append(kompet->item(r)->text());
    a.stand.IVKI = globalsModule::IVKI;
    a.randOben = m_controls.ctl<QLineEdit>(QStringLiteral("RandOben2"))->text();
    a.randLinks = m_controls.ctl<QLineEdit>(QStringLiteral("RandLinks2"))->text();
    a.zusatztext = m_controls.ctl<QPlainTextEdit>(QStringLiteral("Zusatztext"))->toPlainText();
    druckLauf(a, vorschau, m_kontext, routinen, ziele);
}
