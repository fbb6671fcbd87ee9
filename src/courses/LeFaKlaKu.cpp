#include "courses/LeFaKlaKu.h"

#include "ui_LeFaKlaKu.h"

#include "controls/AutoButton.h"
#include "controls/Autolistbox.h"
#include "controls/class_iOS_Button.h"
#include "core/Confirmations.h"
#include "core/DateiverwaltungUa.h"
#include "core/Jahrgangsart.h"
#include "core/Lehrername.h"
#include "core/Messages.h"
#include "core/Sicherungskopie.h"
#include "core/Sprachen.h"
#include "core/UserInteraction.h"
#include "core/WindowToCenter.h"
#include "core/Zerlege.h"
#include "core/globalsModule.h"
#include "courses/Faecherdaten.h"
#include "courses/Klassendaten.h"
#include "courses/Kursdaten.h"
#include "control/Kontrollen.h"
#include "controls/WindowRegistry.h"
#include "courses/Lehrerdaten.h"
#include "courses/Stammdatenlisten.h"
#include "printing/Ausdrucke.h"
#include "printing/Druck.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QString kErklaerung = QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden.");

enum class Bild { Speichern, Loeschen, Info, Ende, Vorschau };

// The small pictures of the picture buttons and info icons, drawn once.
QPixmap bild(Bild b, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, size.width() - 4, size.height() - 4);
    switch (b) {
    case Bild::Speichern:
        p.setBrush(QColor(40, 150, 60));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r, 3, 3);
        p.setPen(QPen(Qt::white, 2.5));
        p.drawLine(QPointF(r.center().x(), r.top() + 4), QPointF(r.center().x(), r.bottom() - 5));
        p.drawLine(QPointF(r.center().x() - 5, r.bottom() - 10), QPointF(r.center().x(), r.bottom() - 5));
        p.drawLine(QPointF(r.center().x() + 5, r.bottom() - 10), QPointF(r.center().x(), r.bottom() - 5));
        break;
    case Bild::Loeschen:
        p.setBrush(QColor(200, 40, 40));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r, 3, 3);
        p.setPen(QPen(Qt::white, 2.5));
        p.drawLine(r.topLeft() + QPointF(6, 6), r.bottomRight() - QPointF(6, 6));
        p.drawLine(r.topRight() + QPointF(-6, 6), r.bottomLeft() + QPointF(6, -6));
        break;
    case Bild::Info:
        p.setBrush(QColor(220, 30, 30));
        p.setPen(Qt::NoPen);
        p.drawEllipse(r);
        p.setPen(Qt::white);
        {
            QFont f(QStringLiteral("Liberation Serif"));
            f.setBold(true);
            f.setPixelSize(size.height() - 6);
            p.setFont(f);
        }
        p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
        break;
    case Bild::Ende:
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(QColor(235, 235, 235));
        p.drawRoundedRect(r, 3, 3);
        {
            QFont f = p.font();
            f.setPixelSize(9);
            p.setFont(f);
        }
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Ende"));
        break;
    case Bild::Vorschau:
        p.setPen(QPen(QColor(60, 60, 160), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(r.left(), r.top(), r.width() * 0.7, r.height() * 0.7));
        p.drawLine(QPointF(r.width() * 0.65, r.height() * 0.65), r.bottomRight());
        break;
    }
    return pm;
}

QString zelle(QTableWidget *list, int row, int col)
{
    const QTableWidgetItem *it = list->item(row, col);
    return it ? it->text() : QString();
}

void zeileAnfuegen(QTableWidget *list, const QStringList &zellen)
{
    const int row = list->rowCount();
    list->insertRow(row);
    for (int c = 0; c < zellen.size(); ++c)
        list->setItem(row, c, new QTableWidgetItem(zellen.at(c)));
}

void listeEinrichten(QTableWidget *list, const QStringList &koepfe, const QList<int> &breiten)
{
    list->setColumnCount(koepfe.size());
    list->setHorizontalHeaderLabels(koepfe);
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < breiten.size(); ++c)
        list->setColumnWidth(c, breiten.at(c));
    list->setColumnHidden(0, true);
}

int ersteGewaehlte(QTableWidget *list)
{
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->item(r, 0) && list->item(r, 0)->isSelected())
            return r;
    return -1;
}

// Puts the entries into the button's menu; choosing one makes it the
// caption and then calls nachWahl.
void knopfMenue(QToolButton *knopf, const QStringList &eintraege,
                const std::function<void(const QString &)> &nachWahl = {})
{
    QMenu *menu = knopf->menu();
    if (!menu) {
        menu = new QMenu(knopf);
        QObject::connect(menu, &QMenu::triggered, knopf, [knopf, nachWahl](QAction *a) {
            knopf->setText(a->data().toString());
            if (nachWahl)
                nachWahl(a->data().toString());
        });
        knopf->setMenu(menu);
        knopf->setPopupMode(QToolButton::InstantPopup);
    }
    menu->clear();
    for (const QString &e : eintraege)
        menu->addAction(e.isEmpty() ? QStringLiteral(" ") : e)->setData(e);
}

// The mark of a pressed class button.
QIcon rosa()
{
    static QIcon icon = [] {
        QPixmap pm(10, 10);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(255, 150, 200));
        p.setPen(QColor(200, 80, 140));
        p.drawEllipse(1, 1, 8, 8);
        return QIcon(pm);
    }();
    return icon;
}

const QStringList kKursListenKopf{QString(), QStringLiteral("Art"), QStringLiteral("Kursbezeichnung"),
                                  QStringLiteral(" Lehrer")};

} // namespace

LeFaKlaKu::LeFaKlaKu(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint)
    , ui(std::make_unique<Ui::LeFaKlaKu>())
{
    ui->setupUi(this);
    setFixedSize(858, 589);
    m_controls.scan(this);

    // Pictures.
    for (AutoButton *b : {ui->LehrerSpeichern, ui->FachSpeichern, ui->KlasSpeichern, ui->KursSpeichern})
        b->setBackdrop(bild(Bild::Speichern, b->size()));
    for (AutoButton *b : {ui->LehrerLoeschen, ui->FachLoeschen, ui->KlasLoesch, ui->KursLoeschen})
        b->setBackdrop(bild(Bild::Loeschen, b->size()));
    ui->Ausg->setBackdrop(bild(Bild::Ende, ui->Ausg->size()));
    ui->AutoButton1->setBackdrop(bild(Bild::Vorschau, ui->AutoButton1->size()));
    for (QLabel *info : findChildren<QLabel *>()) {
        const QString n = info->objectName();
        if (n.startsWith(QLatin1String("InfoKomp")) || n.startsWith(QLatin1String("Vermerke"))
            || n.startsWith(QLatin1String("Infobereich"))) {
            info->setPixmap(bild(Bild::Info, info->size()));
            info->installEventFilter(this);
        }
    }

    // Lists.
    listeEinrichten(ui->LehrerList, {QString(), QStringLiteral("Kürzel"), QStringLiteral(" Name"), QStringLiteral("Vorname")},
                    {0, 45, 120});
    listeEinrichten(ui->FaecherList, {QString(), QStringLiteral("Kürzel"), QStringLiteral("Fachname")}, {0, 45});
    listeEinrichten(ui->KlassenList, {QString(), QStringLiteral("Klassen"), QStringLiteral("Tutoren")}, {0, 80});
    listeEinrichten(ui->KurseList,
                    {QString(), QStringLiteral("Art"), QStringLiteral("Kursbezeichnung"), QStringLiteral(" Lehrer")},
                    {0, 35, 170});

    // Frame.
    connect(ui->TabPanel1, &QTabWidget::currentChanged, this, [this](int page) { TabPanel1_Change(page); });
    connect(ui->Ausg, &AutoButton::Action, this, [this] { Ausg_Action(); });
    connect(ui->AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(ui->Dru131, &QToolButton::clicked, this, [this] { PrintIt(1); });
    connect(ui->Dru12, &QToolButton::clicked, this, [this] { PrintIt(2); });
    connect(ui->Dru1, &QToolButton::clicked, this, [this] { PrintIt(3); });
    connect(ui->Dru13, &QToolButton::clicked, this, [this] { PrintIt(4); });
    connect(ui->Dru1321, &QToolButton::clicked, this, [this] { PrintIt(5); });
    connect(ui->Dru132, &QToolButton::clicked, this, [this] { PrintIt(6); });
    connect(ui->Dru11, &QToolButton::clicked, this, [this] { PrintIt(7); });

    // Teachers.
    connect(ui->LehrerList, &QTableWidget::itemSelectionChanged, this, [this] { LehrerList_Change(); });
    connect(ui->LehrerKuerzel, &QLineEdit::textEdited, this, [this] { LehrerKuerzel_TextChange(); });
    connect(ui->LehrerEinfuegen, &QPushButton::clicked, this, [this] { LehrerEinfuegen_Action(); });
    connect(ui->LehrerSpeichern, &AutoButton::Action, this, [this] { LehrerSpeichern_Action(); });
    connect(ui->LehrerLoeschen, &AutoButton::Action, this, [this] { LehrerLoeschen_Action(); });
    connect(ui->LehrerArchiv, &QPushButton::clicked, this, [this] { LehrerArchiv_Action(); });
    connect(ui->LehrerAendern, &QPushButton::clicked, this, [this] { LehrerAendern_Action(); });
    connect(ui->Lehrerexport, &QPushButton::clicked, this, [this] { Lehrerexport_Action(); });
    connect(ui->LehrerImport, &QPushButton::clicked, this, [this] { LehrerImport_Action(); });

    // Subjects.
    connect(ui->FaecherList, &QTableWidget::itemSelectionChanged, this, [this] { FaecherList_Change(); });
    connect(ui->Fachwahl, &QComboBox::activated, this, [this] { Fachwahl_Change(); });
    connect(ui->FachKuerzel, &QLineEdit::textEdited, this, [this] { FachKuerzel_TextChange(); });
    connect(ui->FachNeu, &QPushButton::clicked, this, [this] { FachNeu_Action(); });
    connect(ui->FachSpeichern, &AutoButton::Action, this, [this] { FachSpeichern_Action(); });
    connect(ui->FachLoeschen, &AutoButton::Action, this, [this] { FachLoeschen_Action(); });
    connect(ui->del1, &QPushButton::clicked, this, [this] { del1_Action(); });
    connect(ui->Fachexport, &QPushButton::clicked, this, [this] { Fachexport_Action(); });
    connect(ui->Fachimport, &QPushButton::clicked, this, [this] { Fachimport_Action(); });

    // Classes.
    connect(ui->KlassenList, &QTableWidget::itemSelectionChanged, this, [this] { KlassenList_Change(); });
    connect(ui->KlasNeu, &QPushButton::clicked, this, [this] { KlasNeu_Action(); });
    connect(ui->KlasSpeichern, &AutoButton::Action, this, [this] { KlasSpeichern_Action(); });
    connect(ui->KlasLoesch, &AutoButton::Action, this, [this] { KlasLoesch_Action(); });
    connect(ui->PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(ui->PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(ui->KlLesen, &QPushButton::clicked, this, [this] { KlLesen_Action(); });
    connect(ui->KlImport, &QPushButton::clicked, this, [this] { KlImport_Action(); });
    connect(ui->Dru1323, &QToolButton::clicked, this, [this] { Dru1323_Action(); });
    connect(ui->Dru13231, &QToolButton::clicked, this, [this] { Dru13231_Action(); });

    // Courses.
    connect(ui->KurseList, &QTableWidget::itemSelectionChanged, this, [this] { KursUpdate(); });
    connect(ui->KursNeu, &QPushButton::clicked, this, [this] { KursNeu_Action(); });
    connect(ui->KuWahl, &QComboBox::activated, this, [this] { KuWahl_Change(); });
    connect(ui->KursNr, &QLineEdit::textEdited, this, [this] { KursNr_TextChange(); });
    for (int i = 0; i < Klassendaten::MaxKlassen; ++i) {
        if (auto *knopf = m_controls.ctl<QToolButton>(QStringLiteral("Klass"), i)) {
            // The mark of a pressed button stands beside the class letter.
            knopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            knopf->setIconSize(QSize(6, 6));
            connect(knopf, &QToolButton::clicked, this, [this, i] { Klass_Action(i); });
        }
    }
    connect(ui->CheckEpoche, &class_iOS_Button::ValueChanged, this, [this] {
        if (ui->CheckEpoche->Value())
            ui->CheckEpoche1->setValue(false);
    });
    connect(ui->CheckEpoche1, &class_iOS_Button::ValueChanged, this, [this] {
        if (ui->CheckEpoche1->Value())
            ui->CheckEpoche->setValue(false);
    });
    connect(ui->KursSpeichern, &AutoButton::Action, this, [this] { KursSpeichern_Action(); });
    connect(ui->KursLoeschen, &AutoButton::Action, this, [this] { KursLoeschen_Action(); });
    connect(ui->aendern11, &QPushButton::clicked, this, [this] { aendern11_Action(); });
    connect(ui->Dru1322, &QToolButton::clicked, this, [this] { Dru1322_Action(); });
    connect(ui->Dru13221, &QToolButton::clicked, this, [this] { Dru13221_Action(); });
    connect(ui->NiveauSch, &QPushButton::clicked, this, [this] { NiveauSch_Action(); });
    connect(ui->KlassSuch1, &QPushButton::clicked, this, [this] { KlassSuch1_Action(); });
    connect(ui->PushButton4, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
    connect(ui->Dru13222, &QToolButton::clicked, this, [this] { Dru13222_Action(); });
    connect(ui->stundpla, &QToolButton::clicked, this, [this] { stundpla_Action(); });

    MenueListboxPopup::attachContextMenu(this);
    Event_Open();
}

LeFaKlaKu::~LeFaKlaKu() = default;

// ---- Frame -------------------------------------------------------------------

void LeFaKlaKu::Event_Open()
{
    const QString stufe = Jahrgaenge_Klassen::stufe;
    ui->check_Preview->Initialize(11, QStringLiteral("Vorschau"), false, 0x000000, 0x0000FF);
    ui->check_Preview->setValue(true);
    ui->mitKrzl->Initialize(0, QString(), false, 0x000000, 0x000000);
    const bool zweitesHj = stufe.endsWith(QLatin1Char('2'));
    ui->mitKrzl->setVisible(zweitesHj);
    ui->mitKrzlText->setVisible(zweitesHj);
    Archiv = false;

    ui->KursEinrichten->setVisible(!(Jahrgaenge_Klassen::Hj == 2 && stufe.startsWith(QLatin1String("10"))));

    // Class toggles: the year group's classes by order letter, at most twelve.
    QStringList namen;
    for (int i = 0; i < 14; ++i)
        namen << QString();
    if (globalsModule::WaboDb)
        MenueListboxPopup::KlassenFelder(namen);
    const int anzahl = Jahrgaenge_Klassen::AnzKlass;
    for (int i = 0; i < Klassendaten::MaxKlassen; ++i) {
        QWidget *w = m_controls.ctl(QStringLiteral("Klass"), i);
        auto *knopf = qobject_cast<QToolButton *>(w);
        if (!knopf)
            continue;
        knopf->setVisible(i < anzahl);
        if (i < anzahl)
            knopf->setText(namen.value(i));
    }

    // The boxes of the new school year: at most one.
    ui->Rectangle5->setVisible(!globalsModule::IVKI && !globalsModule::Basisklasse);
    ui->Rectangle6->setVisible(globalsModule::IVKI && !globalsModule::Basisklasse);

    for (QWidget *w : {static_cast<QWidget *>(ui->LehrerSpeichern), static_cast<QWidget *>(ui->LehrerLoeschen),
                       static_cast<QWidget *>(ui->FachSpeichern), static_cast<QWidget *>(ui->FachLoeschen),
                       static_cast<QWidget *>(ui->KursSpeichern), static_cast<QWidget *>(ui->KursLoeschen)})
        w->setEnabled(false);

    ui->Jga->setText(QStringLiteral("Jahrgang ") + Jahrgaenge_Klassen::Jhrg + QStringLiteral(", Klassenstufe ")
                     + Jahrgaenge_Klassen::StufeHj(stufe));
    ui->Hjahr->setText(QString::number(Jahrgaenge_Klassen::Hj));
    ui->Schuljahr->setText(stufe.left(2));
    ui->KursJahrgang->setText(Jahrgaenge_Klassen::Jhrg);
    ui->FuerKlasse->setText(Jahrgaenge_Klassen::StufeKl(stufe));

    const bool sts = Jahrgaenge_Klassen::StS;
    m_controls.ctl(QStringLiteral("st"), 13)->setVisible(sts);
    ui->NiveauSch->setVisible(sts);
    ui->Infobereich->setVisible(sts);
    ui->NiveauSch->setText(globalsModule::Schulform2 == QLatin1String("Gy")
                               ? QStringLiteral("Notendatei einrichten")
                               : QStringLiteral("eindeutiges Niveau I bzw. II eintragen"));
    ui->KNiveau->hide();
    for (int i = 1; i <= 3; ++i)
        m_controls.ctl(QStringLiteral("niveau"), i)->hide();

    menuesAufbauen();
    ui->Sprachen1->setPlainText(Faechernamen::Sprachen);
    if (globalsModule::WaboDb) {
        LehrerListUpdate();
        LehrerArchiv_Open();
        FachlistUpdate();
        KlasslistUpdate();
    }
    ui->CheckEpoche1->Initialize(12, QStringLiteral("1."), false, 0xEF0000, 0xEF0000);
    ui->CheckEpoche->Initialize(12, QStringLiteral("2. Halbjahr"), false, 0xEF0000, 0xEF0000);
    ui->Stpl->Initialize(0, QString(), false, 0x000000, 0x000000);
    knopfMenue(ui->Kursart1, Kursdaten::artMenueOeffnen(), [this](const QString &c) { Kursart1_Action(c); });
    knopfMenue(ui->Fachkurz1, Faechernamen::Fachreihe, [this](const QString &f) { Fachkurz1_Action(f); });
    ui->KuWahl->clear();
    ui->KuWahl->addItems({QStringLiteral("alle Kurse"), QStringLiteral("Klassenkurse")});
    if (Faechernamen::W_P != 0)
        ui->KuWahl->addItem(QStringLiteral("Wahlpflichtkurse"));
    else
        for (int i = 1; i <= 5; ++i)
            ui->KuWahl->addItem(QStringLiteral("Wahlpflichtkurse %1").arg(i));
    ui->KuWahl->setCurrentIndex(0);
    if (globalsModule::WaboDb) {
        KuWahl_Change();
        PopupKurs_Open();
    }
    DateiverwaltungUa::WindowToCenter(this);
}

void LeFaKlaKu::menuesAufbauen()
{
    knopfMenue(ui->Fachzusatz, {QString(), QStringLiteral("bilingual (Eng)"), QStringLiteral("bilingual (Frz)"),
                                QStringLiteral("monolingual (Eng)"), QStringLiteral("monolingual (Frz)"),
                                QStringLiteral("nicht im Zeugnis")});
    QStringList haupt{QString()};
    haupt << Faechernamen::Pflichtfach;
    for (const QString &s : Faechernamen::Sprachen.split(QLatin1Char(','), Qt::SkipEmptyParts))
        haupt << s.trimmed();
    haupt << QStringLiteral("SFx");
    knopfMenue(ui->Fachkurz11, haupt);
}

void LeFaKlaKu::TabPanel1_Change(int page)
{
    if (page == 1) {
        // The assignment stays in the button; the row is shown again when a
        // subject that needs it is chosen.
        fachzeileZeigen(false);
    } else if (page == 3) {
        ui->Hjahr->setText(QString::number(Jahrgaenge_Klassen::Hj));
        ui->Schuljahr->setText(Jahrgaenge_Klassen::stufe.left(2));
    }
}

void LeFaKlaKu::fachzeileZeigen(bool zeigen)
{
    ui->Fachkurz11->setVisible(zeigen);
    m_controls.ctl(QStringLiteral("st"), 64)->setVisible(zeigen);
    m_controls.ctl(QStringLiteral("st"), 72)->setVisible(zeigen);
}

void LeFaKlaKu::Ausg_Action()
{
    if (ui->TabPanel1->currentIndex() == 3) {
        for (int r = 0; r < ui->KurseList->rowCount(); ++r)
            Jahrgaenge_Klassen::KlassEintragen(qint64(globalsModule::numericValue(zelle(ui->KurseList, r, 0))));
    }
    close();
}

void LeFaKlaKu::AutoButton1_Action()
{
    ui->check_Preview->setValue(!ui->check_Preview->Value());
}

bool LeFaKlaKu::CheckMandatoryFields(const QList<QWidget *> &controls, const QStringList &labels)
{
    return DateiverwaltungUa::CheckEingabe(controls, labels);
}

void LeFaKlaKu::PrintIt(int liste)
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    const QString jahrgang = Jahrgaenge_Klassen::Jhrg;
    Druck::Document doc;
    switch (liste) {
    case 1: {
        const QString ordnung = ui->LehrerOrdnung->currentText();
        doc = [&db, ordnung, jahrgang](Druck::GraphicsRef &g, int w, int h) {
            Stammdatenlisten::drawL(g, w, h, Stammdatenlisten::lehrerZeilen(db, ordnung, jahrgang));
        };
        break;
    }
    case 2: {
        const QString ordnung = ui->FaecherOrdnung->currentText();
        doc = [&db, ordnung](Druck::GraphicsRef &g, int w, int h) {
            Stammdatenlisten::drawF(g, w, h, Stammdatenlisten::faecherZeilen(db, ordnung));
        };
        break;
    }
    case 3: {
        QList<Stammdatenlisten::Zeile> zeilen;
        for (int r = 0; r < ui->FaecherList->rowCount(); ++r)
            zeilen << Stammdatenlisten::Zeile{zelle(ui->FaecherList, r, 1), zelle(ui->FaecherList, r, 2)};
        doc = [zeilen](Druck::GraphicsRef &g, int w, int h) { Stammdatenlisten::DrawF2(g, w, h, zeilen); };
        break;
    }
    case 4:
        doc = [&db, jahrgang](Druck::GraphicsRef &g, int, int) {
            Stammdatenlisten::drawKl(g, Stammdatenlisten::klassenZeilen(db, jahrgang), jahrgang);
        };
        break;
    case 5: {
        QString ordnung;
        const QString e = ui->OrdnungKurs->currentText();
        if (e == QLatin1String("Klassen"))
            ordnung = QStringLiteral("Klassen");
        else if (e == QLatin1String("Fachkürzel"))
            ordnung = QStringLiteral("FachKuerzel");
        else if (e == QLatin1String("Lehrerkürzel"))
            ordnung = QStringLiteral("LehrerKuerzel");
        else if (e == QLatin1String("Bereichen"))
            ordnung = QStringLiteral("KursArt");
        else if (e.contains(QLatin1String("ohne")))
            ordnung = QStringLiteral("ohne");
        const bool stpl = ui->Stpl->Value();
        doc = [ordnung, stpl](Druck::GraphicsRef &g, int w, int h) { Ausdrucke::drawKurse(g, w, h, ordnung, stpl); };
        break;
    }
    case 7:
        doc = [&db, jahrgang](Druck::GraphicsRef &g, int w, int h) {
            Stammdatenlisten::drawF3(g, w, h, Stammdatenlisten::jahrgangsfaecherZeilen(db), jahrgang);
        };
        break;
    case 6: {
        QList<QStringList> zeilen;
        for (int r = 0; r < ui->KurseList->rowCount(); ++r)
            zeilen << QStringList{zelle(ui->KurseList, r, 1), zelle(ui->KurseList, r, 2), zelle(ui->KurseList, r, 3)};
        doc = [zeilen, jahrgang](Druck::GraphicsRef &g, int w, int h) { Kursdaten::drawK2(g, w, h, zeilen, jahrgang); };
        break;
    }
    default:
        return;
    }
    Druck::runPrintJob(doc, ui->check_Preview->Value());
}

void LeFaKlaKu::zeigen(const QStringList &meldungen)
{
    for (const QString &m : meldungen)
        ::ui().showMessage(m);
}

QList<qint64> LeFaKlaKu::gewaehlteNummern(QTableWidget *list, QList<int> *zeilen)
{
    QList<qint64> nummern;
    for (int r = 0; r < list->rowCount(); ++r) {
        if (list->item(r, 0) && list->item(r, 0)->isSelected()) {
            nummern << qint64(globalsModule::numericValue(zelle(list, r, 0)));
            if (zeilen)
                *zeilen << r;
        }
    }
    return nummern;
}

void LeFaKlaKu::zeilenEntfernen(QTableWidget *list, const QList<int> &zeilen)
{
    for (auto it = zeilen.crbegin(); it != zeilen.crend(); ++it)
        list->removeRow(*it);
}

QString LeFaKlaKu::hinweis(const QString &icon)
{
    const QString nl = QStringLiteral("\n");
    if (icon == QLatin1String("InfoKomp111"))
        return QStringLiteral("Hier können Sie prüfen, ob zu jedem im Programm verwendeten Lehrerkürzel der "
                              "entsprechende Name in der Lehrerdatei vorhanden ist.")
            + nl
            + QStringLiteral("Der Nachname des Lehrers ist erforderlich, damit das Programm die Kurse eines Lehrers in "
                             "seinen Lehrerordner exportieren kann.")
            + nl + QStringLiteral(".");
    if (icon == QLatin1String("InfoKomp11111"))
        return QStringLiteral("Benutzen Sie möglichst kurze Lehrerkürzel. Der Vorname wird vom Programm nicht weiter "
                              "benutzt, kann aber zur Unterscheidung von Lehrern mit gleichem Namen verwendet werden.")
            + nl + nl
            + QStringLiteral("Prüfen Sie ab und zu, ob zu allen benutzten Lehrerkürzeln ein Lehrername existiert. Unten "
                             "im grünen Feld können Sie nach diesen Lehrern filtern lassen.")
            + nl + QStringLiteral(".");
    if (icon == QLatin1String("InfoKomp112"))
        return QStringList{
            QStringLiteral("Der hier angegebene Fachname erscheint genau so im Zeugnis. Verwenden Sie daher immer "
                           "Fachnamen, die allgemein verständlich sind und keine Abkürzungen oder Zusätze enthalten."),
            QStringLiteral("Intern benutzt das Programm nur die Fachkürzel zur Unterscheidung von Fächern. Fachkürzel "
                           "bestehen immer aus 3 Zeichen."),
            QStringLiteral("Verwenden Sie in Fachkürzeln keine Sonderzeichen, die in Dateinamen zu Problemen führen "
                           "könnten."),
            QString(),
            QStringLiteral("Die Fachkürzel der gängigen Fächer sind in der Oberstufe mit dem IfBQ abgesprochen "
                           "(Abiturplanung, Evaluation) und müssen so auch in der SEK I benutzt werden, da es nicht "
                           "sinnvoll ist, in den Stufen unterschiedliche Kürzel zu benutzen."),
            QStringLiteral(".")}
            .join(nl);
    if (icon == QLatin1String("Vermerke11")) {
        const QString haben = QStringLiteral("haben. Als Fachname darf nur der deutsche Name verwendet werden.");
        return QStringList{
            QString(), QStringLiteral("Drei Zusätze sind für den Zeugnisdruck wichtig:"), QString(),
            QStringLiteral("'bilingual (Frz)' o.ä. = Fächer, die zweisprachig unterrichtet werden, müssen ein eigenes "
                           "Fachkürzel und diesen Zusatz ")
                + haben,
            QStringLiteral("'monolingual (Eng)' o.ä. = Fächer, die ausschließlich in der Fremdsprache unterrichtet "
                           "werden, müssen ein eigenes Fachkürzel und diesen Zusatz ")
                + haben,
            QString(),
            QStringLiteral("In diesen Fällen kann in 'Zeugnisbemerkungen' eine erläuternde Zeugnisbemerkung generiert "
                           "werden."),
            QString(),
            QStringLiteral("'nicht im Zeugnis'. Den Zusatz erhalten Fächer, deren Kurse zwar im Stundenplan, aber nicht "
                           "im Zeugnis erscheinen sollen."),
            QString(),
            QStringLiteral("Bitte auch beachten: Bei Fachkürzeln, die keine Standardkürzel sind, muss angegeben werden, "
                           "welchem Fach sie zugeordnet sind, da sie sonst nicht im Zeugnis berücksichtigt werden."),
            QStringLiteral(".")}
            .join(nl);
    }
    if (icon == QLatin1String("Vermerke111"))
        return QStringList{
            QString(),
            QStringLiteral("Die Kürzel der in der APOGrundStGy aufgeführten Fächer sind festgelegt und dürfen nicht "
                           "verändert werden:"),
            QStringLiteral("Deu, Mat, NuT, Bio, Che, Phy, Geo, Ges, PGW, AuB, Spo, Kun, Mus, The, Rel, Phi, Inf, NwP "
                           "und auch die Fremdsprachen Eng, Frz, Spa, Lat, Gri, Rus, Tür, Pol, Por, Chi sind "
                           "festgelegt."),
            QString(),
            QStringLiteral("Fächer, die nicht im Zeugnis erscheinen sollen, erhalten den Zusatz 'nicht im Zeugnis'. "),
            QString(),
            QStringLiteral(" Weitere Sprachen können definiert werden. Alle Sprachen müssen eine Kennung als "
                           "Fremdsprache haben."),
            QString(),
            QStringLiteral("Alle anderen Fachkürzel, die Sie verwenden, müssen den oben genannten Standardkürzeln "
                           "zugeordnet sein oder als 'nicht im Zeugnis' gekennzeichnet werden. "),
            QString(),
            QStringLiteral("Bitte beachten: Bei abweichenden Fachkürzeln, die keinem Hauptfach zugeordnet sind, "
                           "erscheinen die Noten nicht im Zeugnis."),
            QStringLiteral(".")}
            .join(nl);
    if (icon == QLatin1String("InfoKomp11"))
        return QStringList{
            QStringLiteral("Da die Fremdsprachen (außer Englisch) in den Zeugnissen den Zusatz '(ab Klassenstufe ...)' "
                           "erhalten, "),
            QStringLiteral("muss das Programm wissen, welche Fachkürzel zu einer Fremdsprache gehören. Geben Sie "
                           "deshalb bei den Fremdsprachen die entsprechende Kennzeichnung ein.(Hinweis: Die "
                           "Bezeichnung 'neu aufgenommene Fremdsprache' wird in der SEK I nicht mehr verwendet. Der "
                           "Zeugniszusatz '(ab Klassenstufe ...)' ist aussagekräftiger)."),
            QStringLiteral("Außerdem ist es für die Zeugnisse erforderlich, dass in den Schülerdaten die "
                           "Fremdsprachenfolge der Schüler eingetragen ist."),
            QStringLiteral(".")}
            .join(nl);
    if (icon == QLatin1String("InfoKomp113"))
        return QStringLiteral("Ordnungsbuchstaben: Da es Schulen gibt, deren Klassenbezeichnungen nicht durch die "
                              "Zusätze a, b, c, ... gekennzeichnet sind, benutzt das Programm intern eine unabhängige "
                              "Kennzeichnung, um Klassen zu identifizieren.")
            + nl + QStringLiteral(".");
    if (icon == QLatin1String("InfoKomp113111"))
        return QStringLiteral("Eine Klassenbezeichnung muss mit der Klassenstufe beginnen.") + nl
            + QStringLiteral("Das ist notwendig, damit die Klassenstufe zum Schuljahreswechsel vom Programm erhöht "
                             "werden kann oder das Programm 'Brisoka' benutzt werden kann.")
            + nl + QStringLiteral(".");
    if (icon == QLatin1String("InfoKomp1141"))
        return QStringLiteral("Klassenimport:  Daten zeilenweise (Trennzeichen ist Semikolon): Klasse; Tutor1; "
                              "Tutor2; Tutor3; Klassenraum; Langname der Klasse")
            + nl + QStringLiteral(".");
    if (icon == QLatin1String("InfoKomp1"))
        return QStringList{QStringLiteral("Hier können Sie die Klassenbezeichnungen an das neue Schuljahr anpassen. "),
                           QStringLiteral("Geändert wird die Kurzbezeichnung der Klasse und in den Schülerdaten die "
                                          "Klasse bei allen Schülern. "),
                           QString(),
                           QStringLiteral("Diese Änderung darf erst vorgenommen werden, wenn die Zeugnisse gedruckt "
                                          "sind!!"),
                           QStringLiteral(".")}
            .join(nl);
    if (icon == QLatin1String("InfoKomp114"))
        return QStringList{QStringLiteral("Info Neues Schuljahr IVK: Die Noten der Schüler werden aus dem aktiven "
                                          "Schuljahr in das vorherige Schuljahr verschoben, damit sie weiterhin "
                                          "sichtbar sind. Die Notendatei wird für das neue Schuljahr vorbereitet."),
                           QStringLiteral("Der Name der Klasse ändert sich nicht. "),
                           QString(),
                           QStringLiteral("Diese Änderung darf erst vorgenommen werden, wenn die Zeugnisse gedruckt "
                                          "sind!!"),
                           QStringLiteral(".")}
            .join(nl);
    if (icon == QLatin1String("Infobereich1"))
        return nl + QStringLiteral("Kursnr. als Kennzeichnung: ") + nl + nl
            + QStringLiteral("In der Kursnr. sollte nicht die Klassenstufe auftauchen, da es dann bei Übertragung auf "
                             "die nächste Klassenstufe dort zu falschen Bezeichnungen führt.")
            + nl + nl
            + QStringLiteral("Benutzen Sie auch keine Klammern !! Diese werden sonst in der Kurzbezeichnung des Kurses "
                             "an mehreren Stellen im Programm falsch interpretiert.")
            + nl + nl
            + QStringLiteral("Die Kennzeichnung sollte möglichst sehr kurz sein (1, 2, 3, ... oder a, b, c, ...)") + nl
            + QStringLiteral(".");
    if (icon == QLatin1String("Infobereich"))
        return nl + QStringLiteral("Kursbereiche, Kursniveau:") + nl + nl
            + QStringLiteral("Soll der Bereich nachträglich bei einem Kurs geändert werden, dann benutzen Sie bitte den "
                             "'ändern'-Button. nur so ist sichergestellt, dass der Eintrag auch in den Notendaten der "
                             "Schüler geändert wird. Andernfalls gehen Noten verloren!")
            + nl + nl + QStringLiteral("In Stadtteilschuljahrgängen:") + nl
            + QStringLiteral("Die Bereiche 'Klassenunterricht Kurs I' und 'Klassenunterricht Kurs II' können verwendet "
                             "werden, wenn für Kurse des Faches im Jahrgang eine äußere Leistungsdifferenzierung "
                             "durchgeführt wird.")
            + nl + nl + QStringLiteral("Es ist nicht mehr vorgesehen, dass das Kursniveau im Zeugnis erscheint.") + nl
            + QStringLiteral(".");
    if (icon == QLatin1String("Infobereich2"))
        return nl
            + QStringLiteral("Gelöscht werden die ausgewählten Kurse und die Kurszuordnung von Schülern zu diesen "
                             "Kursen.")
            + nl + nl
            + QStringLiteral("Die Notendatei wird bereinigt. Es werden aber nur Datensätze ohne bereits vorhandene Note "
                             "gelöscht.")
            + nl
            + QStringLiteral("Wenn Noten existieren und ebenfalls gelöscht werden sollen, dann gehen Sie in 'Kontrolle' "
                             "und wählen dort die Kontrolle der 'Notendatei' (letzter Punkt unten).")
            + nl + QStringLiteral(".");
    if (icon == QLatin1String("InfoKomp"))
        return QStringLiteral("Jedes Halbjahr hat eine eigene Kursedatei. ") + nl + nl
            + QStringLiteral("Die Kurse können von einem Halbjahr auf das nächste übertragen werden. Um die Kurse des "
                             "neuen Halbjahres schon im alten Halbjahr zu bearbeiten, rufen Sie den Jahrgang im "
                             "Startfenster oder in 'Jahrgangsdaten' als entsprechendes Halbjahr auf oder im 2. Halbjahr "
                             "im Hauptmenü über 'neues Schuljahr'.")
            + nl + nl
            + QStringLiteral("Hinweis: Beim Übertragen werden in der 'Kursnr.' Klammern entfernt, wenn vorhanden, und "
                             "ebenso eine überflüssige Angabe zur Klassenstufe.")
            + nl + nl
            + QStringLiteral("Wenn die Kurse in ein neues Schuljahr übertragen werden sollen, dann lassen Sie bitte auch "
                             "die Kürzellisten übertragen. Sonst prüfen Sie bitte, ob in der neuen Jahrgangsstufe alle "
                             "benötigten Fachkürzel in den Jahrgangsdaten vorhanden sind. Falls dort die Fachkürzel "
                             "fehlen, werden die Kurse zwar übertragen, aber nicht im neuen Jahrgang sichtbar sein.")
            + nl
            + QStringLiteral("Auch die Zuordnung der Kurse zu den Bereichen muss geprüft und gegebenenfalls korrigiert "
                             "werden.")
            + nl + QStringLiteral(".");
    return {};
}

bool LeFaKlaKu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QString text = hinweis(watched->objectName());
        if (!text.isEmpty()) {
            globalsModule::ShowMessage(text);
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Teachers ------------------------------------------------------------------

void LeFaKlaKu::LehrerListUpdate()
{
    QSignalBlocker block(ui->LehrerList);
    ui->LehrerList->setRowCount(0);
    for (const Lehrerdaten::Lehrer &l : Lehrerdaten::liste(*globalsModule::WaboDb, Archiv))
        zeileAnfuegen(ui->LehrerList, {QString::number(l.nummer), l.kuerzel, l.name, l.vorname});
    for (QLineEdit *e : {ui->LehrerKuerzel, ui->LehrerAnrede, ui->LehrerTitel, ui->LehrerName, ui->LehrerVorname})
        e->clear();
    ui->LehrerNummer->clear();
}

void LeFaKlaKu::LehrerList_Change()
{
    const int row = ersteGewaehlte(ui->LehrerList);
    if (row < 0) {
        for (QLineEdit *e : {ui->LehrerKuerzel, ui->LehrerAnrede, ui->LehrerTitel, ui->LehrerName, ui->LehrerVorname})
            e->clear();
        ui->LehrerNummer->clear();
        return;
    }
    Lehrerdaten::Lehrer l;
    if (!Lehrerdaten::lesen(*globalsModule::WaboDb, qint64(globalsModule::numericValue(zelle(ui->LehrerList, row, 0))), &l))
        return;
    ui->LehrerNummer->setText(QString::number(l.nummer));
    ui->LehrerKuerzel->setText(l.kuerzel);
    ui->LehrerTitel->setText(l.titel);
    ui->LehrerName->setText(l.name);
    ui->LehrerVorname->setText(l.vorname);
    ui->LehrerAnrede->setText(l.anrede);
    ui->LehrerLoeschen->setEnabled(true);
    ui->LehrerSpeichern->setEnabled(true);
}

void LeFaKlaKu::LehrerKuerzel_TextChange()
{
    const QString neu = globalsModule::LehrernameKorrekt(ui->LehrerKuerzel->text());
    if (neu != ui->LehrerKuerzel->text())
        ui->LehrerKuerzel->setText(neu);
    ui->LehrerKuerzel->setCursorPosition(neu.size());
}

void LeFaKlaKu::LehrerEinfuegen_Action()
{
    for (QLineEdit *e : {ui->LehrerKuerzel, ui->LehrerAnrede, ui->LehrerTitel, ui->LehrerName, ui->LehrerVorname})
        e->clear();
    ui->LehrerNummer->clear();
    ui->LehrerKuerzel->setFocus();
    ui->LehrerLoeschen->setEnabled(false);
    ui->LehrerSpeichern->setEnabled(true);
}

void LeFaKlaKu::LehrerSpeichern_Action()
{
    if (!CheckMandatoryFields({ui->LehrerKuerzel, ui->LehrerAnrede, ui->LehrerName},
                              {QStringLiteral("Lehrerkürzel"), QStringLiteral("Anrede"), QStringLiteral("Lehrername")}))
        return;
    Lehrerdaten::Lehrer l;
    l.nummer = qint64(globalsModule::numericValue(ui->LehrerNummer->text()));
    l.kuerzel = ui->LehrerKuerzel->text();
    l.anrede = ui->LehrerAnrede->text();
    l.titel = ui->LehrerTitel->text();
    l.name = ui->LehrerName->text();
    l.vorname = ui->LehrerVorname->text();
    const int row = ersteGewaehlte(ui->LehrerList);
    const auto e = Lehrerdaten::speichern(*globalsModule::WaboDb, l);
    zeigen(e.meldungen);
    if (!e.ok && l.nummer != 0)
        return;
    LehrerListUpdate();
    // The first teacher put into the archive brings its button at once.
    LehrerArchiv_Open();
    if (l.nummer != 0 && row >= 0 && row < ui->LehrerList->rowCount())
        ui->LehrerList->selectRow(row);
}

void LeFaKlaKu::LehrerLoeschen_Action()
{
    if (!DateiverwaltungUa::ConfirmDelete(QStringLiteral("en die ausgewählten Lehrer")))
        return;
    QList<int> zeilen;
    const auto e = Lehrerdaten::loeschen(*globalsModule::WaboDb, gewaehlteNummern(ui->LehrerList, &zeilen));
    zeigen(e.meldungen);
    if (e.ok)
        zeilenEntfernen(ui->LehrerList, zeilen);
}

void LeFaKlaKu::LehrerArchiv_Open()
{
    ui->LehrerArchiv->setVisible(Lehrerdaten::archivVorhanden(*globalsModule::WaboDb));
}

void LeFaKlaKu::LehrerArchiv_Action()
{
    if (ui->LehrerArchiv->text() == QLatin1String("Archiv zeigen")) {
        Archiv = true;
        ui->LehrerArchiv->setText(QStringLiteral("Lehrer zeigen"));
    } else {
        ui->LehrerArchiv->setText(QStringLiteral("Archiv zeigen"));
        Archiv = false;
    }
    LehrerListUpdate();
}

void LeFaKlaKu::LehrerAendern_Action()
{
    const QString von = ui->von->text(), nach = ui->nach->text();
    if (!globalsModule::ConfirmAendern(QStringLiteral("Soll ") + von + QStringLiteral(" wirklich in ") + nach
                                       + QStringLiteral(" geändert werden?")))
        return;
    const auto e = Lehrerdaten::kuerzelAendern(*globalsModule::WaboDb, von, nach);
    zeigen(e.meldungen);
    LehrerListUpdate();
}

void LeFaKlaKu::Lehrerexport_Action()
{
    const QString pfad = ::ui().saveFile(QStringLiteral("Lehrerdaten exportieren"), QStringLiteral("Lehrer.txt"), QString());
    if (pfad.isEmpty())
        return;
    zeigen(Lehrerdaten::exportieren(*globalsModule::WaboDb, pfad).meldungen);
}

void LeFaKlaKu::LehrerImport_Action()
{
    if (!DateiverwaltungUa::ConfirmImport(QStringLiteral("Lehrer")))
        return;
    const QString pfad = ::ui().openFile(QStringLiteral("Lehrerdaten importieren"), QString(),
                                       QStringLiteral("Textdateien (*.txt *.csv *.tab);;Alle Dateien (*)"));
    if (pfad.isEmpty())
        return;
    const auto e = Lehrerdaten::importieren(*globalsModule::WaboDb, pfad,
                                            Stammdatei::codierungAusAuswahl(ui->PopCode->currentText()));
    zeigen(e.meldungen);
    LehrerListUpdate();
}

// ---- Subjects ------------------------------------------------------------------

void LeFaKlaKu::FachlistUpdate()
{
    QSignalBlocker block(ui->FaecherList);
    ui->FaecherList->setRowCount(0);
    for (const Faecherdaten::Fach &f : Faecherdaten::liste(*globalsModule::WaboDb, 0))
        zeileAnfuegen(ui->FaecherList, {QString::number(f.nummer), f.kuerzel, f.name});
}

void LeFaKlaKu::Fachwahl_Change()
{
    QSignalBlocker block(ui->FaecherList);
    ui->FaecherList->setRowCount(0);
    for (const Faecherdaten::Fach &f : Faecherdaten::liste(*globalsModule::WaboDb, ui->Fachwahl->currentIndex()))
        zeileAnfuegen(ui->FaecherList, {QString::number(f.nummer), f.kuerzel, f.name});
}

void LeFaKlaKu::ClearFach()
{
    ui->FachNummer->clear();
    ui->FachKuerzel->clear();
    ui->Fachzusatz->setText(QString());
    ui->FachName->clear();
    ui->PopAufgf->setCurrentIndex(0);
}

void LeFaKlaKu::FaecherList_Change()
{
    const int row = ersteGewaehlte(ui->FaecherList);
    if (row < 0) {
        ClearFach();
        return;
    }
    ui->PopAufgf->setCurrentIndex(0);
    Faecherdaten::Fach f;
    if (!Faecherdaten::lesen(*globalsModule::WaboDb, qint64(globalsModule::numericValue(zelle(ui->FaecherList, row, 0))),
                             &f))
        return;
    ui->FachNummer->setText(QString::number(f.nummer));
    ui->FachKuerzel->setText(f.kuerzel);
    const bool zeile = Faecherdaten::hauptfachZeigen(f.kuerzel, f.zusatz);
    ui->Fachkurz11->setText(zeile ? f.hauptfach : QString());
    fachzeileZeigen(zeile);
    ui->Fachzusatz->setText(Faecherdaten::zusatzAnzeige(f.zusatz));
    ui->FachName->setText(f.name);
    if (f.kennung == 1)
        ui->PopAufgf->setCurrentIndex(1);
    ui->FachLoeschen->setEnabled(true);
    ui->FachSpeichern->setEnabled(true);
}

void LeFaKlaKu::FachKuerzel_TextChange()
{
    const QString neu = Faechernamen::korrektesFach(ui->FachKuerzel->text());
    if (neu != ui->FachKuerzel->text())
        ui->FachKuerzel->setText(neu);
    ui->FachKuerzel->setCursorPosition(neu.size());
}

void LeFaKlaKu::FachNeu_Action()
{
    ClearFach();
    ui->FachKuerzel->setFocus();
    ui->FachLoeschen->setEnabled(false);
    ui->FachSpeichern->setEnabled(true);
    ui->PopAufgf->setCurrentIndex(0);
    ui->Fachkurz11->setText(QString());
    fachzeileZeigen(true);
}

void LeFaKlaKu::FachSpeichern_Action()
{
    if (!CheckMandatoryFields({ui->FachKuerzel, ui->FachName}, {QStringLiteral("Fachkürzel"), QStringLiteral("Fachname")}))
        return;
    Faecherdaten::Form form;
    form.nummer = ui->FachNummer->text();
    form.kuerzel = ui->FachKuerzel->text();
    form.name = ui->FachName->text();
    form.zusatz = ui->Fachzusatz->text();
    form.hauptfach = ui->Fachkurz11->text();
    form.fremdsprache = ui->PopAufgf->currentText() == QLatin1String("Fremdsprache");
    const int row = ersteGewaehlte(ui->FaecherList);
    const auto e = Faecherdaten::speichern(*globalsModule::WaboDb, form);
    ui->FachName->setText(form.name);
    zeigen(e.meldungen);
    if (!e.ok)
        return;
    FachlistUpdate();
    if (!form.nummer.isEmpty() && row >= 0 && row < ui->FaecherList->rowCount())
        ui->FaecherList->selectRow(row);
    DateiverwaltungUa::SucheSprachen();
    ui->Sprachen1->setPlainText(Faechernamen::Sprachen);
}

void LeFaKlaKu::FachLoeschen_Action()
{
    if (!DateiverwaltungUa::ConfirmDelete(QStringLiteral("en die ausgewählten Fächer")))
        return;
    QList<int> zeilen;
    const auto e = Faecherdaten::loeschen(*globalsModule::WaboDb, gewaehlteNummern(ui->FaecherList, &zeilen));
    zeigen(e.meldungen);
    if (e.ok)
        zeilenEntfernen(ui->FaecherList, zeilen);
}

void LeFaKlaKu::del1_Action()
{
    if (!DateiverwaltungUa::ConfirmDelete(QStringLiteral(" identische Kürzel")))
        return;
    QStringList kuerzel;
    for (int r = 0; r < ui->FaecherList->rowCount(); ++r)
        kuerzel << zelle(ui->FaecherList, r, 1);
    zeigen(Faecherdaten::doppelteLoeschen(*globalsModule::WaboDb, kuerzel).meldungen);
    FachlistUpdate();
}

void LeFaKlaKu::Fachexport_Action()
{
    const QString pfad =
        ::ui().saveFile(QStringLiteral("Fächer exportieren"), QStringLiteral("Fachkürzel.txt"), QString());
    if (pfad.isEmpty())
        return;
    zeigen(Faecherdaten::exportieren(*globalsModule::WaboDb, pfad).meldungen);
}

void LeFaKlaKu::Fachimport_Action()
{
    if (!DateiverwaltungUa::ConfirmImport(QStringLiteral("Fächer")))
        return;
    const QString pfad = ::ui().openFile(QStringLiteral("Fächer importieren"), QString(),
                                       QStringLiteral("Textdateien (*.txt *.csv *.tab);;Alle Dateien (*)"));
    if (!pfad.isEmpty())
        zeigen(Faecherdaten::importieren(*globalsModule::WaboDb, pfad).meldungen);
    FachlistUpdate();
    ClearFach();
}

// ---- Classes -------------------------------------------------------------------

void LeFaKlaKu::KlasslistUpdate()
{
    QSignalBlocker block(ui->KlassenList);
    ui->KlassenList->setRowCount(0);
    for (const Klassendaten::Klasse &k : Klassendaten::liste(*globalsModule::WaboDb, Jahrgaenge_Klassen::Jhrg))
        zeileAnfuegen(ui->KlassenList, {QString::number(k.nummer), k.kurz, Klassendaten::tutoren(k)});
}

void LeFaKlaKu::ClearKlass()
{
    // The class toggles of the course form stay as they are: they belong to
    // the course shown there.
    for (QLineEdit *e : {ui->KlasNam, ui->KlasNamLang, ui->KlasRaum, ui->Tut1, ui->Tut2, ui->Tut3, ui->Tut1Lang,
                         ui->Tut2Lang, ui->Tut3Lang})
        e->clear();
    ui->KlasID->clear();
}

void LeFaKlaKu::KlassenList_Change()
{
    const int row = ersteGewaehlte(ui->KlassenList);
    if (row < 0)
        return;
    ClearKlass();
    Klassendaten::Klasse k;
    if (!Klassendaten::lesen(*globalsModule::WaboDb, qint64(globalsModule::numericValue(zelle(ui->KlassenList, row, 0))),
                             Jahrgaenge_Klassen::Jhrg, &k))
        return;
    ui->KlasID->setText(QString::number(k.nummer));
    ui->KlasNam->setText(k.kurz);
    ui->PopupID->setCurrentIndex(Klassendaten::ordnungsZeile(k.id, k.kurz, Jahrgaenge_Klassen::stufe));
    ui->KlasNamLang->setText(k.lang);
    ui->KlasRaum->setText(k.raum);
    const QList<std::pair<QLineEdit *, QLineEdit *>> tutoren{
        {ui->Tut1, ui->Tut1Lang}, {ui->Tut2, ui->Tut2Lang}, {ui->Tut3, ui->Tut3Lang}};
    const QStringList werte{k.tutor1, k.tutor2, k.tutor3};
    for (int i = 0; i < 3; ++i) {
        tutoren.at(i).first->setText(werte.at(i));
        if (!werte.at(i).isEmpty())
            tutoren.at(i).second->setText(globalsModule::lehrername(werte.at(i)));
    }
    ui->KlasLoesch->setEnabled(true);
    ui->KlasSpeichern->setEnabled(true);
}

void LeFaKlaKu::KlasNeu_Action()
{
    ClearKlass();
    ui->KlasLoesch->setEnabled(false);
    ui->KlasSpeichern->setEnabled(true);
}

void LeFaKlaKu::KlasSpeichern_Action()
{
    if (!CheckMandatoryFields({ui->KlasNam}, {QStringLiteral("Klassenbezeichnung")}))
        return;
    Klassendaten::Klasse k;
    k.nummer = qint64(globalsModule::numericValue(ui->KlasID->text()));
    k.kurz = ui->KlasNam->text();
    k.lang = ui->KlasNamLang->text();
    k.id = ui->PopupID->currentText();
    k.raum = ui->KlasRaum->text();
    k.tutor1 = ui->Tut1->text();
    k.tutor2 = ui->Tut2->text();
    k.tutor3 = ui->Tut3->text();
    const auto e = Klassendaten::speichern(*globalsModule::WaboDb, k, Jahrgaenge_Klassen::Jhrg,
                                           ui->KlassenList->rowCount());
    zeigen(e.meldungen);
    if (e.ok)
        KlasslistUpdate();
}

void LeFaKlaKu::KlasLoesch_Action()
{
    if (!DateiverwaltungUa::ConfirmDelete(QStringLiteral(" die Klasse ")))
        return;
    QList<int> zeilen;
    const auto e = Klassendaten::loeschen(*globalsModule::WaboDb, gewaehlteNummern(ui->KlassenList, &zeilen));
    zeigen(e.meldungen);
    if (e.ok)
        zeilenEntfernen(ui->KlassenList, zeilen);
}

void LeFaKlaKu::PushButton1_Action()
{
    for (int i = 0; i < std::min(Jahrgaenge_Klassen::AnzKlass, Klassendaten::MaxKlassen); ++i) {
        if (auto *knopf = qobject_cast<QToolButton *>(m_controls.ctl(QStringLiteral("Klass"), i)))
            knopf->setChecked(true);
    }
}

void LeFaKlaKu::PushButton3_Action()
{
    const QStringList knoepfe{QStringLiteral("Eintragen"), QStringLiteral("Abbruch")};
    if (::ui().ask(QStringLiteral("Sollen die Ordnungsbuchstaben neu eingetragen werden?"), knoepfe, 0, 1) != 0)
        return;
    zeigen(Klassendaten::ordnungsbuchstaben(*globalsModule::WaboDb, Jahrgaenge_Klassen::Jhrg).meldungen);
}

void LeFaKlaKu::KlLesen_Action()
{
    zeigen(Klassendaten::ausSchuelerdaten(*globalsModule::WaboDb, Jahrgaenge_Klassen::Jhrg).meldungen);
    KlasslistUpdate();
}

void LeFaKlaKu::KlImport_Action()
{
    if (!DateiverwaltungUa::ConfirmImport(QStringLiteral("Klassen")))
        return;
    const QString pfad = ::ui().openFile(QStringLiteral("Klassen importieren"), QString(),
                                       QStringLiteral("Textdateien (*.txt *.csv *.tab);;Alle Dateien (*)"));
    if (!pfad.isEmpty())
        zeigen(Klassendaten::importieren(*globalsModule::WaboDb, pfad, Jahrgaenge_Klassen::Jhrg).meldungen);
    KlasslistUpdate();
    ClearKlass();
}

void LeFaKlaKu::Dru1323_Action()
{
    if (!globalsModule::ConfirmAendern(QStringLiteral("Soll die Klassenstufe wirklich bei allen Schülern geändert "
                                                      "werden?\n\n")
                                       + kErklaerung))
        return;
    DateiverwaltungUa::Sicherungskopie();
    zeigen(Klassendaten::neuesSchuljahr(*globalsModule::WaboDb, Jahrgaenge_Klassen::Jhrg).meldungen);
    KlasslistUpdate();
}

void LeFaKlaKu::Dru13231_Action()
{
    if (!globalsModule::ConfirmAendern(QStringLiteral("Sollen die Noten wirklich verschoben werden?\n\n") + kErklaerung))
        return;
    DateiverwaltungUa::Sicherungskopie();
    zeigen(Klassendaten::notenVerschieben(*globalsModule::WaboDb, Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe)
               .meldungen);
}

// ---- Courses -------------------------------------------------------------------

void LeFaKlaKu::KursListUpdate()
{
    QSignalBlocker block(ui->KurseList);
    MenueListboxPopup::OrdneKurse(ui->KurseList, 5, 0, true);
}

void LeFaKlaKu::KuWahl_Change()
{
    QSignalBlocker block(ui->KurseList);
    MenueListboxPopup::OrdneKurse(ui->KurseList, 5, std::max(0, ui->KuWahl->currentIndex()), true);
}

void LeFaKlaKu::klassenknopfSetzen(int index, bool gedrueckt)
{
    if (auto *knopf = m_controls.ctl<QToolButton>(QStringLiteral("Klass"), index)) {
        knopf->setChecked(gedrueckt);
        knopf->setIcon(gedrueckt ? rosa() : QIcon());
    }
}

void LeFaKlaKu::ClearKursdata()
{
    ui->KursNummer->clear();
    ui->KursJahrgang->setText(Jahrgaenge_Klassen::Jhrg);
    ui->Kursart1->setText(QString());
    ui->Fachkurz1->setText(QString());
    for (QLineEdit *e : {ui->KursNr, ui->KursLehrer, ui->KursWochenstdn, ui->KursBlock, ui->KursStundenpl, ui->KursFach,
                         ui->KursLehrername, ui->KursName, ui->jgueb})
        e->clear();
    for (int i = 0; i < Klassendaten::MaxKlassen; ++i)
        klassenknopfSetzen(i, false);
    for (int i = 1; i <= 3; ++i) {
        auto *r = m_controls.ctl<QRadioButton>(QStringLiteral("niveau"), i);
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    ui->CheckEpoche->setValue(false);
    ui->CheckEpoche1->setValue(false);
    knopfMenue(ui->Fachkurz1, Kursdaten::fachMenueLeer());
    knopfMenue(ui->Kursart1, Kursdaten::artMenueLeer());
}

void LeFaKlaKu::KursUpdate()
{
    const int row = ersteGewaehlte(ui->KurseList);
    if (row < 0)
        return;
    ClearKursdata();
    const qint64 nr = qint64(globalsModule::numericValue(zelle(ui->KurseList, row, 0)));
    globalsModule::KursNumber = nr;
    RecordSet rs = globalsModule::WaboDb->select(QStringLiteral("SELECT * FROM Kurse WHERE KursNummer = ? ORDER BY KursArt"),
                                                 {nr});
    if (rs.eof())
        return;
    auto text = [&rs](const char *spalte) { return rs.text(QLatin1String(spalte)); };
    ui->Schule->setText(text("Schule"));
    ui->KursNummer->setText(QString::number(rs.integer(QStringLiteral("KursNummer"))));
    ui->KursJahrgang->setText(text("Jahrgang"));
    const QString fach = text("FachKuerzel");
    ui->KursName->setText(text("Kursname").isEmpty() ? Faechernamen::Fachname(fach) : text("Kursname"));
    const QString epoche = text("Epoche");
    ui->CheckEpoche->setValue(epoche == QLatin1String("2"));
    ui->CheckEpoche1->setValue(epoche == QLatin1String("1"));
    const QString art = text("KursArt");
    const QString wort = Kursdaten::bereichsWort(art);
    if (!Kursdaten::pruefeKrsArt(fach, wort))
        ::ui().showMessage(QStringLiteral("Das Fach ist nicht für den ") + wort + QStringLiteral("-Bereich vorgesehen"));
    const QString caption = Kursdaten::artCaption(art);
    ui->Kursart1->setText(caption);
    const int gruppe = Kursdaten::ladeGruppe(caption);
    if (gruppe >= 0)
        knopfMenue(ui->Fachkurz1, Kursdaten::fachEintrag(gruppe));
    bool niveauZeigen = false;
    if (Jahrgaenge_Klassen::StS)
        niveauZeigen = Faechernamen::listeEnthaelt(Faechernamen::Sprachen, fach);
    ui->KNiveau->setVisible(niveauZeigen);
    for (int i = 1; i <= 3; ++i)
        m_controls.ctl(QStringLiteral("niveau"), i)->setVisible(niveauZeigen);
    ui->jgueb->setText(text("KursJgUebergr"));
    ui->Fachkurz1->setText(fach);
    ui->KursNr->setText(text("KursNr"));
    ui->KursLehrer->setText(text("LehrerKuerzel"));
    ui->KursWochenstdn->setText(QString::number(rs.integer(QStringLiteral("KursWochenstdn"))));
    ui->KursBlock->setText(QString::number(rs.integer(QStringLiteral("KursBlock"))));
    ui->KursStundenpl->setText(text("KursStundenpl"));
    ui->KursLehrername->setText(globalsModule::lehrername(ui->KursLehrer->text()));
    ui->KursFach->setText(Faechernamen::Fachname(ui->Fachkurz1->text()));
    int niveau = int(rs.integer(QStringLiteral("Niveau")));
    if (niveau == 0)
        niveau = 3;
    if (auto *r = m_controls.ctl<QRadioButton>(QStringLiteral("niveau"), niveau))
        r->setChecked(true);
    const QList<bool> klassen = Kursdaten::maskeZuToggles(rs.integer(QStringLiteral("KursKlassen")));
    for (int i = 0; i < klassen.size(); ++i)
        klassenknopfSetzen(i, klassen.at(i));
    ui->KursLoeschen->setEnabled(true);
    ui->KursSpeichern->setEnabled(true);
}

void LeFaKlaKu::KursNeu_Action()
{
    ClearKursdata();
    ui->KursLoeschen->setEnabled(false);
    ui->KursSpeichern->setEnabled(true);
}

void LeFaKlaKu::Kursart1_Action(const QString &caption)
{
    const int gruppe = Kursdaten::gruppeFuerCaption(caption);
    if (gruppe >= 0)
        knopfMenue(ui->Fachkurz1, Kursdaten::fachEintrag(gruppe));
}

void LeFaKlaKu::Fachkurz1_Action(const QString &fach)
{
    knopfMenue(ui->Kursart1, Kursdaten::bereichsEintrag(fach));
}

void LeFaKlaKu::KursNr_TextChange()
{
    const QString neu = Kurse::KorrekteKursnr(ui->KursNr->text());
    if (neu != ui->KursNr->text())
        ui->KursNr->setText(neu);
    ui->KursNr->setCursorPosition(neu.size());
}

void LeFaKlaKu::Klass_Action(int index)
{
    if (auto *knopf = m_controls.ctl<QToolButton>(QStringLiteral("Klass"), index))
        knopf->setIcon(knopf->isChecked() ? rosa() : QIcon());
}

Kursdaten::Form LeFaKlaKu::kursForm() const
{
    Kursdaten::Form f;
    f.nummer = ui->KursNummer->text();
    f.jgueb = ui->jgueb->text();
    f.kursNr = ui->KursNr->text();
    f.artCaption = ui->Kursart1->text();
    f.fach = ui->Fachkurz1->text();
    f.name = ui->KursName->text();
    f.lehrer = ui->KursLehrer->text();
    f.wochenstdn = ui->KursWochenstdn->text();
    f.block = ui->KursBlock->text();
    f.stundenpl = ui->KursStundenpl->text();
    f.schule = ui->Schule->text();
    for (int i = 0; i < Klassendaten::MaxKlassen; ++i) {
        auto *knopf = m_controls.ctl<QToolButton>(QStringLiteral("Klass"), i);
        f.klassen << (knopf && knopf->isChecked());
    }
    for (int i = 1; i <= 3; ++i)
        if (m_controls.ctl<QRadioButton>(QStringLiteral("niveau"), i)->isChecked())
            f.radio = i;
    f.epoche1 = ui->CheckEpoche1->Value();
    f.epoche2 = ui->CheckEpoche->Value();
    return f;
}

QList<qint64> LeFaKlaKu::kursNummernDerListe() const
{
    QList<qint64> nummern;
    for (int r = 0; r < ui->KurseList->rowCount(); ++r)
        nummern << qint64(globalsModule::numericValue(zelle(ui->KurseList, r, 0)));
    return nummern;
}

void LeFaKlaKu::KursSpeichern_Action()
{
    if (!CheckMandatoryFields({ui->Hjahr}, {QStringLiteral("Halbjahr")}))
        return;
    const int row = ersteGewaehlte(ui->KurseList);
    const Kursdaten::Form form = kursForm();
    const auto e = Kursdaten::speichern(*globalsModule::WaboDb, form, Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe,
                                        Jahrgaenge_Klassen::KlStufe);
    zeigen(e.meldungen);
    // The list shows what is stored; the form keeps the user's input when
    // the save failed.
    KursListUpdate();
    if (e.ok && !form.nummer.isEmpty()) {
        ui->KuWahl->setCurrentIndex(0);
        if (row >= 0 && row < ui->KurseList->rowCount())
            ui->KurseList->selectRow(row);
    }
}

void LeFaKlaKu::KursLoeschen_Action()
{
    if (!DateiverwaltungUa::ConfirmDelete(QStringLiteral(" die ausgewählten Kurse und die Schülerzuordnung")))
        return;
    QList<int> zeilen;
    const auto e = Kursdaten::loeschen(*globalsModule::WaboDb, gewaehlteNummern(ui->KurseList, &zeilen));
    zeigen(e.meldungen);
    if (e.ok) {
        QSignalBlocker block(ui->KurseList);
        zeilenEntfernen(ui->KurseList, zeilen);
    }
}

void LeFaKlaKu::aendern11_Action()
{
    const qint64 nr = qint64(globalsModule::numericValue(ui->KursNummer->text()));
    const QString alt = Kursdaten::gespeicherteArt(*globalsModule::WaboDb, nr);
    const QString neu = ui->KuANeu->currentText();
    const int row = ersteGewaehlte(ui->KurseList);
    if (alt.isEmpty() || neu.isEmpty() || alt.compare(neu, Qt::CaseInsensitive) == 0)
        return;
    if (globalsModule::ConfirmAendern(QStringLiteral("Soll die Kursart ") + alt + QStringLiteral(" des Kurses in ") + neu
                                      + QStringLiteral(" geändert werden?")))
        zeigen(Kursdaten::artAendern(*globalsModule::WaboDb, nr, neu, Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe)
                   .meldungen);
    KursListUpdate();
    if (row >= 0 && row < ui->KurseList->rowCount())
        ui->KurseList->selectRow(row);
}

void LeFaKlaKu::Dru1322_Action()
{
    const QString frage = QStringLiteral("Sollen die Kursdaten und Schülerzuordnungen wirklich ins nächste Halbjahr "
                                         "übertragen werden?\n\nAchtung! Alle bereits vorhandenen Kurse werden gelöscht! "
                                         "Die Fachkürzellisten wird übertragen und ersetzen die alten Listen.");
    if (::ui().ask(frage, {QStringLiteral("Übertragen"), QStringLiteral("Abbruch")}, 0, 1) != 0)
        return;
    zeigen(Kursdaten::uebertragen(*globalsModule::WaboDb, Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe, nullptr,
                                  ui->mitKrzl->Value())
               .meldungen);
}

void LeFaKlaKu::Dru13221_Action()
{
    const QString frage = QStringLiteral("Sollen die Kursdaten und Schülerzuordnungen der ausgewählten Kurse nach ")
        + Kursdaten::naechsteStufe(Jahrgaenge_Klassen::stufe)
        + QStringLiteral(" übertragen werden?\n\nAchtung! Vorhandene Kurse werden nicht überschrieben, sondern müssen "
                         "ggf. vorher gelöscht werden. Die Fachkürzellisten werden übertragen und ersetzen die alten "
                         "Listen.");
    if (::ui().ask(frage, {QStringLiteral("Übertragen"), QStringLiteral("Abbruch")}, 0, 1) != 0)
        return;
    const QList<qint64> auswahl = gewaehlteNummern(ui->KurseList);
    zeigen(Kursdaten::uebertragen(*globalsModule::WaboDb, Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe, &auswahl,
                                  ui->mitKrzl->Value())
               .meldungen);
}

void LeFaKlaKu::NiveauSch_Action()
{
    for (qint64 nr : kursNummernDerListe())
        zeigen(Kursdaten::niveauEintragen(*globalsModule::WaboDb, nr, Jahrgaenge_Klassen::stufe).meldungen);
}

void LeFaKlaKu::KlassSuch1_Action()
{
    for (qint64 nr : kursNummernDerListe())
        Jahrgaenge_Klassen::KlassEintragen(nr);
}

void LeFaKlaKu::PopupKurs_Open()
{
    ui->PopupKurs->clear();
    ui->PopupKurs->addItem(QString(), QVariant());
    for (const Kursdaten::KursEintrag &k :
         Kursdaten::kursEintraege(*globalsModule::WaboDb, Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe))
        ui->PopupKurs->addItem(k.text, k.nummer);
    ui->PopupKurs->setCurrentIndex(0);
}

void LeFaKlaKu::PushButton4_Action()
{
    const QString eintrag = ui->PopupKurs->currentText();
    const QString klasse = ui->KlasNam->text();
    const QVariant nummer = ui->PopupKurs->currentData();
    if (eintrag.isEmpty() || klasse.isEmpty() || !nummer.isValid())
        return;
    const QString frage = QStringLiteral("Sollen die Schüler des Kurses ") + eintrag + QStringLiteral("\nder Klasse ")
        + klasse + QStringLiteral(" zugeordnet werden?\n\nDer Vorgang kann nicht rückgängig gemacht werden!");
    if (::ui().ask(frage, {QStringLiteral("Klasse eintragen"), QStringLiteral("Abbruch")}, 0, 1) != 0)
        return;
    zeigen(Kursdaten::klasseEintragen(*globalsModule::WaboDb, nummer.toLongLong(), klasse).meldungen);
}

void LeFaKlaKu::Dru13222_Action()
{
    const int row = ersteGewaehlte(ui->KurseList);
    if (row < 0)
        return;
    const int nr = int(globalsModule::numericValue(zelle(ui->KurseList, row, 0)));
    Druck::runPrintJob([nr](Druck::GraphicsRef &g, int w, int h) { Ausdrucke::Teilnehmer(g, w, h, nr, 0, QString()); },
                       true);
}

void LeFaKlaKu::stundpla_Action()
{
    WindowRegistry::instance().open(QStringLiteral("Stundenpln"));
}
