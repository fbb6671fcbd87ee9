#include "grades/NotenSEKI.h"
#include "ui_NotenSEKI.h"

#include "controls/Anker.h"
#include "controls/AutoButton.h"
#include "controls/ListBoxHeader.h"
#include "controls/PictureCache.h"
#include "controls/WindowRegistry.h"
#include "controls/class_iOS_Button.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"
#include "core/WindowToCenter.h"
#include "core/Confirmations.h"
#include "core/ProgramHome.h"
#include "grades/Kursnotenliste.h"
#include "grades/Kursnotenimport.h"
#include "grades/Kursteilnehmerliste.h"
#include "core/Sicherungskopie.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

using namespace Kursnoten;

namespace {

const QString kName = QStringLiteral("NotenSEKI");
constexpr int kKleinsteSchrift = 8;
constexpr int kGroessteSchrift = 24;

// Paints the cells (column colours, marks, level marker) and runs the
// window's editing rules on the editor.
class Zellen : public QStyledItemDelegate {
public:
    explicit Zellen(NotenSEKI *fenster) : QStyledItemDelegate(fenster), m_fenster(fenster) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int r = index.row();
        const int c = index.column();
        const Liste &l = m_fenster->liste();
        const Zelle leer;
        const Zelle &z = r < l.anzahl() && c < kSpaltenMax ? l.zeilen.at(r)[c] : leer;
        const bool ausgewaehlt = option.state & QStyle::State_Selected;
        const QRect rect = option.rect;
        p->save();
        bool fuellen = false;
        const QRgb farbe = Hintergrundfarbe(r, c, ausgewaehlt, &fuellen);
        if (fuellen)
            p->fillRect(rect, QColor(farbe));
        else
            p->fillRect(rect, option.palette.highlight());
        if (fuellen) {
            p->setPen(QColor(farbe));
            p->drawLine(rect.left() + 1, rect.top() + 1, rect.right(), rect.top() + 1);
            p->drawLine(rect.left() + 1, rect.top() + 1, rect.left() + 1, rect.bottom());
        }
        const bool niveauSpalte = (c == Niveau1 || c == Niveau2) && Jahrgaenge_Klassen::StS;
        if (niveauSpalte && z.fett) {
            p->fillRect(rect, Qt::white);
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(0x1E, 0x5A, 0xE6));
            p->drawEllipse(QRect(rect.left() + 8, rect.top() + 6, 12, 12));
        } else {
            QFont f = option.font;
            f.setBold(z.fett);
            f.setItalic(z.kursiv);
            p->setFont(f);
            p->setPen(QColor(Textfarbe(z.fett, z.kursiv)));
            const Qt::Alignment a = (c >= Fehlz1 && c <= Jahr) ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
            p->drawText(rect.adjusted(3, 0, -3, 0), int(a), index.data().toString());
        }
        p->restore();
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *e = new QLineEdit(parent);
        e->setFrame(false);
        const int r = index.row();
        const int c = index.column();
        QObject::connect(e, &QLineEdit::textEdited, m_fenster, [this, r, c] { m_fenster->Listb_CellTextChange(r, c); });
        e->setProperty("zeile", r);
        e->setProperty("spalte", c);
        return e;
    }

    // Arrow keys and Tab move the editor, one move per press; the old
    // cell's check runs when its editor closes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *e = qobject_cast<QLineEdit *>(watched);
        if (e && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            if (tab || key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right) {
                int zz = -1, zs = -1;
                if (!Zielzelle(key, e->property("zeile").toInt(), e->property("spalte").toInt(),
                               m_fenster->liste().anzahl(), zz, zs))
                    return tab || key == Qt::Key_Down || key == Qt::Key_Up;
                emit commitData(e);
                emit closeEditor(e, QAbstractItemDelegate::NoHint);
                m_fenster->Listb()->setCurrentCell(zz, zs);
                m_fenster->Listb_CellClick(zz, zs);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *e = static_cast<QLineEdit *>(editor);
        e->setText(index.data().toString());
        e->deselect();
        e->setCursorPosition(int(e->text().size()));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        m_fenster->Listb_CellLostFocus(index.row(), index.column(), static_cast<QLineEdit *>(editor)->text());
    }

private:
    NotenSEKI *m_fenster;
};

} // namespace

NotenSEKI::NotenSEKI(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::NotenSEKI>())
{
    m_ui->setupUi(this);
    m_controls.scan(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    const QList<QPair<AutoButton *, const char *>> bilder = {
        {m_ui->Drucks, "print.png"},    {m_ui->Vorschau, "Screen.png"},  {m_ui->Export, "txtout.png"},
        {m_ui->Import1, "txtin.png"},   {m_ui->ImpAlle, "OrdnerBank.png"}, {m_ui->Speichern, "DataIn.png"},
        {m_ui->Ausg, "Exit.png"},       {m_ui->Plus, "plus2mini.png"},   {m_ui->Minus, "minus2mini.png"},
        {m_ui->infoNivo, "InfominiRot2.png"}};
    for (const auto &[knopf, bild] : bilder)
        knopf->setBackdrop(PictureCache::pixmap(QString::fromLatin1(bild)));
    for (QLabel *info : {m_ui->InfoKomp, m_ui->InfoKomp2, m_ui->InfoKomp21, m_ui->InfoKomp22}) {
        info->setPixmap(PictureCache::pixmap(QStringLiteral("InfominiRot2.png")));
        info->installEventFilter(this);
    }
    m_ui->KugelNiveau->setPixmap(PictureCache::pixmap(QStringLiteral("Kugelblau2.png")));
    m_ui->StaticText232->installEventFilter(this);

    // The grid.
    QTableWidget *t = m_ui->Listb;
    t->setColumnCount(kSpaltenMax);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(24);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setGridStyle(Qt::DotLine);
    t->setItemDelegate(new Zellen(this));
    connect(t, &QTableWidget::cellClicked, this, &NotenSEKI::Listb_CellClick);

    // Listb_Open: the header strip and its 26 headings.
    m_ui->ListBoxHeader1->Attach_to_Listbox(t);
    for (const QString &u : Ueberschriften())
        m_ui->ListBoxHeader1->Add_Header(u);

    connect(m_ui->Plus, &AutoButton::Action, this, [this] { Groesse(true); });
    connect(m_ui->Minus, &AutoButton::Action, this, [this] { Groesse(false); });
    connect(m_ui->Vorschlag, &QPushButton::clicked, this, &NotenSEKI::Vorschlag_Action);
    connect(m_ui->Kontrolle, &QPushButton::clicked, this, &NotenSEKI::Kontrolle_Action);
    connect(m_ui->PushButton3, &QPushButton::clicked, this, &NotenSEKI::PushButton3_Action);
    connect(m_ui->Ausg, &AutoButton::Action, this, &NotenSEKI::Ausg_Action);
    connect(m_ui->Speichern, &AutoButton::Action, this, &NotenSEKI::Speichern_Action);
    connect(m_ui->Import1, &AutoButton::Action, this, &NotenSEKI::Import1_Action);
    connect(m_ui->ImpAlle, &AutoButton::Action, this, &NotenSEKI::ImpAlle_Action);
    connect(m_ui->Drucks, &AutoButton::Action, this,
            [this] { DruckeTeilnehmer(false, einstellungen().wahl, kurs, m_liste); });
    connect(m_ui->Vorschau, &AutoButton::Action, this,
            [this] { DruckeTeilnehmer(true, einstellungen().wahl, kurs, m_liste); });
    connect(m_ui->Export, &AutoButton::Action, this, &NotenSEKI::export_Action);
    connect(m_ui->infoNivo, &AutoButton::Action, this, [] { globalsModule::ShowMessage(InfoNiveau()); });
    connect(m_ui->verschlu, &QCheckBox::toggled, this, [this](bool an) { verschluesselt = an; });
    for (int i = 0; i < 3; ++i) {
        auto *r = m_controls.ctl<QRadioButton>(QStringLiteral("Radio1"), i);
        connect(r, &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                Radio1_Action(i);
        });
    }
    for (const char *name : {"ausTeilnoten", "gleichHj2", "ausHj", "ausHj12", "ausallem", "ausallem1"}) {
        auto *b = m_controls.ctl<QCheckBox>(QString::fromLatin1(name));
        connect(b, &QCheckBox::toggled, this, [this, name](bool an) {
            if (an)
                haken(name);
        });
    }
    connect(m_ui->gewichtS, &QLineEdit::textChanged, this, [this] { gewichtTextChange(false); });
    connect(m_ui->gewichtS2, &QLineEdit::textChanged, this, [this] { gewichtTextChange(true); });
    // Open steps of the weight fields and the switch.
    m_ui->gewichtS->clear();
    m_ui->gewichtS2->clear();
    m_ui->Gewauf2->Initialize(10, QStringLiteral("2.Hj > 1."), false, 0xEF0000, 0x000000);
    m_ui->Gewauf2->setValue(false);
    m_ui->Gewauf2->setFocusPolicy(Qt::NoFocus);

    Kurse_Open();
    connect(m_ui->Kurse, &QComboBox::currentIndexChanged, this, [this] { Kurse_Change(); });

    // The window's own open step.
    hideJahr(true);
    m_ui->ausTeilnoten->hide();
    const bool sts = Jahrgaenge_Klassen::StS;
    m_ui->KugelNiveau->setVisible(sts);
    m_ui->TextNiveau->setVisible(sts);
    m_ui->infoNivo->setVisible(sts);
    m_ui->Gewauf2->hide();
    DateiverwaltungUa::WindowToCenter(this);
}

NotenSEKI::~NotenSEKI() = default;

void NotenSEKI::registrieren()
{
    WindowRegistry::instance().registerWindow(
        kName, [] { return static_cast<QWidget *>(new NotenSEKI); }, QStringLiteral("Noteneingabe SEK I"));
}

QTableWidget *NotenSEKI::Listb() const
{
    return m_ui->Listb;
}

// --- Courses -----------------------------------------------------------------

void NotenSEKI::Kurse_Open()
{
    QStringList nummern, arten, namen, lehrer, bloecke;
    MenueListboxPopup::OrdneKurse2(2, 0, nummern, arten, namen, lehrer, bloecke, false);
    sicher = true;
    for (int i = 0; i < namen.size(); ++i)
        m_ui->Kurse->addItem(nummern.value(i) + QStringLiteral(": ") + arten.value(i) + QLatin1Char(' ') + namen.at(i)
                             + QStringLiteral(" (") + lehrer.value(i) + QLatin1Char(')'));
    if (m_ui->Kurse->count() > 0) {
        m_ui->Kurse->setCurrentIndex(0);
        ladeGewaehltenKurs();
    } else {
        ladungOk = false;
        m_ui->Speichern->setEnabled(false);
        m_ui->Export->setEnabled(false);
    }
}

void NotenSEKI::Kurse_Change()
{
    if (!sicher) {
        const QStringList knoepfe = {QStringLiteral("Wechseln"), QStringLiteral("Daten sichern")};
        const int a = ui().ask(QStringLiteral("Wollen Sie den Kurs wirklich wechseln\n\n"
                                              "Nicht gesicherte Daten gehen verloren."),
                               knoepfe, 0, 1);
        if (a != 0)
            return;
    }
    ladeGewaehltenKurs();
}

void NotenSEKI::ladeGewaehltenKurs()
{
    const QString eintrag = m_ui->Kurse->currentText();
    const int p = int(eintrag.indexOf(QLatin1Char(':')));
    globalsModule::KursNumber = (p < 0 ? eintrag : eintrag.left(p)).trimmed().toLongLong();
    SchEintrag();
    sicher = true;
    m_ui->InfoKomp22->setVisible(kurs.pruefung);
    m_ui->ListBoxHeader1->Attach_to_Listbox(m_ui->Listb);
}

void NotenSEKI::SchEintrag()
{
    Ladung ld = Kursnoten::SchEintrag(globalsModule::KursNumber, kurs.Kursniveau);
    kurs = ld.kurs;
    ladungOk = ld.ok;
    m_liste = std::move(ld.liste);
    if (ld.ok) {
        m_ui->Kursart->setText(kurs.KuA);
        m_ui->Kursname->setText(kurs.KursNam);
        m_ui->lehrername->setText(kurs.Lehrernam);
        m_ui->gewicht->setText(kurs.Gewichtung);
        (Jahrgaenge_Klassen::Hj == 1 ? m_ui->gewichtS : m_ui->gewichtS2)->setText(kurs.GewichtKl);
    }
    // Saving and the list export only for a completely loaded course.
    m_ui->Speichern->setEnabled(ld.ok);
    m_ui->Export->setEnabled(ld.ok);
    zeigeListe();
    m_ui->ListBoxHeader1->Attach_to_Listbox(m_ui->Listb);
}

// --- Grid ----------------------------------------------------------------------

void NotenSEKI::zeigeListe()
{
    QTableWidget *t = m_ui->Listb;
    m_fuelleListe = true;
    t->setRowCount(0);
    t->setColumnCount(m_liste.spalten);
    t->setRowCount(m_liste.anzahl());
    for (int r = 0; r < m_liste.anzahl(); ++r) {
        for (int c = 0; c < m_liste.spalten; ++c)
            t->setItem(r, c, new QTableWidgetItem(m_liste.text(r, c)));
    }
    // Column widths: 11 % for the names, 30 for the level columns, the
    // rest shared.
    const int breite = t->viewport()->width() > 0 ? t->viewport()->width() : t->width();
    const int nameBreite = breite * 11 / 100;
    const int rest = breite - nameBreite - 60;
    const int andere = m_liste.spalten - 3;
    for (int c = 0; c < m_liste.spalten; ++c) {
        int w = rest / qMax(1, andere);
        if (c == Name)
            w = nameBreite;
        else if (c == Niveau1 || c == Niveau2)
            w = 30;
        t->setColumnWidth(c, w);
    }
    m_fuelleListe = false;
    m_ui->ListBoxHeader1->update();
}

void NotenSEKI::zeigeZelle(int zeile, int spalte)
{
    QTableWidget *t = m_ui->Listb;
    if (zeile < 0 || zeile >= t->rowCount() || spalte < 0 || spalte >= t->columnCount())
        return;
    if (QTableWidgetItem *it = t->item(zeile, spalte))
        it->setText(m_liste.text(zeile, spalte));
    t->viewport()->update(t->visualRect(t->model()->index(zeile, spalte)));
}

void NotenSEKI::Listb_CellClick(int zeile, int spalte)
{
    if (zeile < 0 || zeile >= m_liste.anzahl())
        return;
    if (spalte == Pruef) {
        ui().showMessage(QStringLiteral("Prüfungsnoten können hier nicht eingegeben oder verändert werden. Eingabe "
                                        "nur in den Schülerdaten oder im Fenster 'Eingabe der Prüfungsnoten' ."));
        return;
    }
    if ((spalte == Niveau1 || spalte == Niveau2) && Jahrgaenge_Klassen::StS) {
        Zelle &z = m_liste.zeilen[zeile][spalte];
        z.fett = !z.fett;
        zeigeZelle(zeile, spalte);
        return;
    }
    QTableWidget *t = m_ui->Listb;
    t->editItem(t->item(zeile, spalte));
}

void NotenSEKI::Listb_CellTextChange(int zeile, int spalte)
{
    if (zeile < 0 || zeile >= m_liste.anzahl())
        return;
    sicher = false;
    Zelle &z = m_liste.zeilen[zeile][spalte];
    z.fett = z.kursiv = false;
}

void NotenSEKI::Listb_CellLostFocus(int zeile, int spalte, const QString &text)
{
    if (zeile < 0 || zeile >= m_liste.anzahl() || m_fuelleListe)
        return;
    m_liste.setText(zeile, spalte, text);
    // Column 0 shows the member's name; the row is the member's by number.
    ZelleVerlassen(m_liste, zeile, spalte);
    zeigeZelle(zeile, spalte);
}

bool NotenSEKI::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        if (watched == m_ui->StaticText232) {
            m_ui->verschlu->toggle();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_ui->InfoKomp)
            globalsModule::ShowMessage(InfoSonderNoten());
        else if (watched == m_ui->InfoKomp2)
            globalsModule::ShowMessage(InfoVorschlag());
        else if (watched == m_ui->InfoKomp21)
            globalsModule::ShowMessage(InfoNotenliste());
        else if (watched == m_ui->InfoKomp22)
            globalsModule::ShowMessage(InfoPruefung());
    }
    return QWidget::eventFilter(watched, event);
}

void NotenSEKI::Groesse(bool groesser)
{
    QFont f = m_ui->Listb->font();
    const int groesse = qBound(kKleinsteSchrift, textgroesse() + (groesser ? 1 : -1), kGroessteSchrift);
    f.setPointSize(groesse);
    m_ui->Listb->setFont(f);
    m_ui->ListBoxHeader1->update();
}

int NotenSEKI::textgroesse() const
{
    return int(m_ui->Listb->font().pointSizeF());
}

// --- Settings ------------------------------------------------------------------

bool NotenSEKI::check(const char *name) const
{
    auto *b = m_controls.ctl<QCheckBox>(QString::fromLatin1(name));
    return b && b->isChecked();
}

void NotenSEKI::setCheck(const char *name, bool wert)
{
    if (auto *b = m_controls.ctl<QCheckBox>(QString::fromLatin1(name)))
        b->setChecked(wert);
}

void NotenSEKI::setzeSichtbar(const char *name, bool sichtbar, int index)
{
    if (QWidget *w = m_controls.ctl(QString::fromLatin1(name), index))
        w->setVisible(sichtbar);
}

Einstellungen NotenSEKI::einstellungen() const
{
    Einstellungen e;
    for (int i = 0; i < 3; ++i) {
        if (m_controls.ctl<QRadioButton>(QStringLiteral("Radio1"), i)->isChecked())
            e.wahl = i;
    }
    e.ausTeilnoten = check("ausTeilnoten");
    e.gleichHj2 = check("gleichHj2");
    e.ausHj = check("ausHj");
    e.ausHj12 = check("ausHj12");
    e.ausallem = check("ausallem");
    e.ausallem1 = check("ausallem1");
    e.gewicht = m_ui->gewicht->text();
    e.gewichtS = m_ui->gewichtS->text();
    e.gewichtS2 = m_ui->gewichtS2->text();
    e.gewichtS2Sichtbar = !m_ui->gewichtS2->isHidden();
    e.gewauf2 = m_ui->Gewauf2->Value();
    return e;
}

int NotenSEKI::ArtderBerechnung()
{
    ArtBerechn = Kursnoten::ArtderBerechnung(einstellungen(), ArtBerechn);
    return ArtBerechn;
}

void NotenSEKI::Radio1_Action(int index)
{
    if (index == 2) {
        m_ui->ausTeilnoten->hide();
        hideJahr(true);
        return;
    }
    hideJahr(false);
    m_ui->ausTeilnoten->setText(index == 0 ? QStringLiteral("aus den Noten S1 und M1")
                                           : QStringLiteral("aus den Noten S2 und M2"));
    m_ui->ausTeilnoten->show();
}

void NotenSEKI::hideJahr(bool zeigen)
{
    for (const char *n : {"aus", "ausHj", "ausallem", "ausallem1", "ausHj12", "gleichHj2"})
        setzeSichtbar(n, zeigen);
    m_ui->Gewauf2->hide();
    for (const char *n : {"ausHj", "ausallem", "ausallem1", "ausHj12", "gleichHj2"})
        setCheck(n, false);
    m_ui->Gewauf2->setValue(false);
}

void NotenSEKI::haken(const char *name)
{
    const QString n = QString::fromLatin1(name);
    if (n == QLatin1String("ausTeilnoten")) {
        setCheck("ausHj", false);
        return;
    }
    static const char *const jahr[] = {"gleichHj2", "ausHj", "ausHj12", "ausallem", "ausallem1"};
    for (const char *andere : jahr) {
        if (n != QLatin1String(andere))
            setCheck(andere, false);
    }
    const bool schalter = n == QLatin1String("ausHj") || n == QLatin1String("ausHj12") || n == QLatin1String("ausallem");
    m_ui->Gewauf2->setVisible(schalter);
}

void NotenSEKI::gewichtTextChange(bool zweites)
{
    QLineEdit *feld = zweites ? m_ui->gewichtS2 : m_ui->gewichtS;
    QLabel *muster = zweites ? m_ui->StaticText1911 : m_ui->StaticText191;
    int &anzahl = zweites ? KlausAnz2 : KlausAnz;
    if (feld->text().trimmed().isEmpty()) {
        anzahl = 4;
        if (!feld->text().isEmpty())
            feld->clear();
        muster->setText(QStringLiteral("gleiche Gew."));
        return;
    }
    anzahl = KlausurAnzahl(feld->text());
    const QString m = KlausurMuster(anzahl);
    if (!m.isEmpty())
        muster->setText(m);
}

void NotenSEKI::hidesem1()
{
    const int hj = Jahrgaenge_Klassen::Hj;
    if (hj == 1) {
        m_ui->InfoKomp2->hide();
        m_ui->Radio1_0->setChecked(true);
        m_ui->Radio1_1->hide();
        m_ui->Radio1_2->hide();
        m_ui->ausHj->hide();
        m_ui->gleichHj2->hide();
    } else if (hj == 2) {
        m_ui->InfoKomp2->show();
        m_ui->Radio1_1->setChecked(true);
        m_ui->gleichHj2->show();
    }
    const bool zwei = hj == 2;
    for (const char *n : {"StaticText1911", "StaticText44221", "gewichtS2", "aus", "ausallem", "Gewauf2", "ausHj12"})
        setzeSichtbar(n, zwei);
    setzeSichtbar("Radio1", zwei, 1);
    setzeSichtbar("Radio1", zwei, 2);
    setzeSichtbar("ausHj", zwei);
}

// --- Commands ------------------------------------------------------------------

Kursnoten::Kursdaten NotenSEKI::Kursdaten()
{
    GewKlaus1 = m_ui->gewichtS->text();
    GewKlaus2 = m_ui->gewichtS2->text();
    GewichtLfkKl = m_ui->gewicht->text();
    ArtderBerechnung();
    gewHj = m_ui->Gewauf2->Value() ? QStringLiteral("2") : QStringLiteral("0");
    Kursnoten::Kursdaten d;
    d.GewKlaus1 = GewKlaus1;
    d.GewKlaus2 = GewKlaus2;
    d.GewichtLfkKl = GewichtLfkKl;
    d.gewHj = gewHj;
    d.GewPrfg = GewPrfg;
    d.ArtBerechn = ArtBerechn;
    d.halbjahrOption = einstellungen().wahl;
    return d;
}

void NotenSEKI::Speichern_Action()
{
    if (!ladungOk)
        return;
    // A cell still being edited is taken over first.
    m_ui->Listb->setFocus();
    const Sicherung s = sichern1(kurs, m_liste, Kursdaten());
    kurs.KuA = s.KuA;
    kurs.Kursniveau = s.Kursniveau;
    ArtBerechn = s.ArtBerechn;
    if (s.gespeichert)
        sicher = true;
}

void NotenSEKI::Import1_Action()
{
    if (!ladungOk)
        return;
    const QString stufe = Jahrgaenge_Klassen::stufe;
    const QString titel = QStringLiteral("Wählen Sie die Kursliste zu: ") + stufe + QLatin1Char('-') + kurs.KuA
                          + QLatin1Char(' ') + kurs.Fachkrzl + QLatin1Char(' ') + kurs.Kursnr + QStringLiteral(" (")
                          + kurs.lehrerkurz + QLatin1Char(')');
    const QString pfad = ui().openFile(titel, ProgramHome::path(), QString());
    if (pfad.isEmpty())
        return;
    GeleseneListe gelesen;
    QString fehler;
    if (!LeseListe(pfad, gelesen, fehler)) {
        if (!fehler.isEmpty())
            ui().showMessage(fehler);
        return;
    }
    QStringList fehlt;
    Liste neu = Kursnoten::Dateneintrag(gelesen, kurs, m_liste.spalten, fehlt);
    // Another course's or another year group's list is not entered.
    if (!GehoertZumKurs(gelesen, stufe, kurs) || neu.anzahl() == 0) {
        ui().showMessage(QStringLiteral("Die Liste gehört zu einem anderen Kurs: ") + QFileInfo(pfad).fileName()
                         + QStringLiteral(" (") + gelesen.kopf.value(3) + QLatin1Char(' ') + gelesen.kopf.value(4)
                         + QLatin1Char(' ') + gelesen.kopf.value(6) + QStringLiteral("). Es wurde nichts übernommen."));
        return;
    }
    if (!gelesen.kopf.value(0).isEmpty() || gelesen.kopf.size() > 1) {
        GewKlaus1 = gelesen.GewKlaus1;
        GewKlaus2 = gelesen.GewKlaus2;
        GewichtLfkKl = gelesen.GewichtLfkKl;
        gewHj = gelesen.gewHj;
        GewPrfg = gelesen.GewPrfg;
        ArtBerechn = gelesen.ArtBerechn;
    }
    kurs.KGroesse = int(gelesen.zeilen.size());
    DateneintragEinstellungen();
    m_liste = std::move(neu);
    zeigeListe();
    if (!fehlt.isEmpty())
        ui().showMessage(QStringLiteral("Diese Namen der Liste gehören zu keinem oder zu mehreren Kursmitgliedern und "
                                        "wurden nicht übernommen:\n")
                         + fehlt.join(QLatin1Char('\n')));
    m_ui->Export->setEnabled(true);
    // The grid now holds grades that are not saved.
    sicher = false;
}

void NotenSEKI::ImpAlle_Action()
{
    // The grid is reloaded afterwards: unsaved edits are asked about first.
    if (!sicher) {
        const QStringList knoepfe = {QStringLiteral("Importieren"), QStringLiteral("Abbruch")};
        if (ui().ask(QStringLiteral("Die Änderungen in der Notenliste sind nicht gesichert und gehen beim Import "
                                    "verloren.\n\nTrotzdem alle Listen importieren?"),
                     knoepfe, 1, 1)
            != 0)
            return;
    }
    if (!DateiverwaltungUa::Sicherungskopie()) {
        const QStringList knoepfe = {QStringLiteral("Ohne Sicherung importieren"), QStringLiteral("Abbruch")};
        if (ui().ask(QStringLiteral("Die Sicherungskopie ist nicht gelungen.\n\nSollen die Listen trotzdem "
                                    "importiert werden?"),
                     knoepfe, 1, 1)
            != 0)
            return;
    }
    const QString ordner =
        ui().chooseFolder(QStringLiteral("Verzeichnis mit den Notenlisten wählen"), ProgramHome::path());
    if (!ordner.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const ImportBericht bericht = NotenimpNeu(ordner);
        QApplication::restoreOverrideCursor();
        ui().showMessage(Berichtstext(bericht));
    }
    ladeGewaehltenKurs();
}

void NotenSEKI::DateneintragEinstellungen()
{
    hidesem1();
    m_ui->Gewauf2->setValue(gewHj == QLatin1String("2"));
    m_ui->gewichtS->setText(GewKlaus1);
    m_ui->gewichtS2->setText(GewKlaus2);
    m_ui->gewicht->setText(GewichtLfkKl.isEmpty() ? QStringLiteral("40:60") : GewichtLfkKl);
    auto radio = [this](int i) {
        if (auto *r = m_controls.ctl<QRadioButton>(QStringLiteral("Radio1"), i))
            r->setChecked(true);
    };
    auto jahr = [this, &radio](const char *an) {
        radio(2);
        for (const char *n : {"gleichHj2", "ausHj", "ausHj12", "ausallem"})
            setCheck(n, QByteArray(n) == an);
    };
    const int a = ArtBerechn;
    if (a >= 0) {
        if (a == 0 || a == 11 || a == 12) {
            radio(0);
            setCheck("ausTeilnoten", a == 12);
        } else if (a == 1 || a == 21 || a == 22) {
            radio(1);
            setCheck("ausTeilnoten", a == 22);
        } else if (a == 30) {
            jahr("gleichHj2");
        } else if (a == 31) {
            jahr("ausHj");
        } else if (a == 32) {
            jahr("ausHj12");
        } else if (a == 2 || a == 33) {
            jahr("ausallem");
        } else {
            radio(Jahrgaenge_Klassen::Hj - 1);
        }
    }
    m_ui->Gewauf2->setValue(gewHj == QLatin1String("2"));
}

void NotenSEKI::export_Action()
{
    if (!ladungOk)
        return;
    const Kursnoten::Kursdaten d = Kursdaten();
    QString text;
    if (!BaueListe(kurs, m_liste, d, text))
        return;
    const bool bin = m_ui->verschlu->isChecked();
    const QString stufe = Jahrgaenge_Klassen::stufe;
    const QString pfad = ui().saveFile(QStringLiteral("Sichern Sie die Datei"),
                                       ProgramHome::file(Listenname(stufe, kurs, bin)), QString());
    if (pfad.isEmpty())
        return;
    const QFileInfo ziel(pfad);
    if ((ziel.exists() && !ziel.isWritable()) || !QFileInfo(ziel.absolutePath()).isWritable()) {
        ui().showMessage(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return;
    }
    if (bin) {
        const QString klar = QDir(ziel.absolutePath()).filePath(Listenname(stufe, kurs, false));
        if (QFileInfo::exists(klar)
            && DateiverwaltungUa::ConfirmDelete(QLatin1Char(' ') + QFileInfo(klar).fileName()))
            QFile::remove(klar);
    }
    try {
        SchreibeListe(pfad, text);
    } catch (const std::exception &e) {
        ui().showMessage(QString::fromStdString(e.what()));
    }
}

void NotenSEKI::Vorschlag_Action()
{
    if (berechne(true))
        sicher = false;
}

void NotenSEKI::Kontrolle_Action()
{
    berechne(false);
}

bool NotenSEKI::berechne(bool modus)
{
    Notenkontrolle(m_liste, einstellungen());
    zeigeListe();
    // An open cell editor ends here, before anything is computed.
    m_ui->gewicht->setFocus();
    const Einstellungen e = einstellungen();
    if (e.wahl == 0 && DatumsfrageNoetig(Clock::today()) && !Datumsfrage())
        return false;
    RechneNach(m_liste, e, modus);
    zeigeListe();
    return true;
}

void NotenSEKI::PushButton3_Action()
{
    if (FuelleNb(m_liste, einstellungen()))
        zeigeListe();
}

bool NotenSEKI::fragtVorSchliessen()
{
    if (sicher)
        return true;
    const QStringList knoepfe = {QStringLiteral("Schließen"), QStringLiteral("Daten sichern")};
    const int a = ui().ask(QStringLiteral("Wollen Sie das Fenster wirklich schließen?\n\n"
                                          "Nicht gesicherte Daten gehen verloren."),
                           knoepfe, 0, 1);
    if (a != 0)
        return false;
    sicher = true;
    return true;
}

void NotenSEKI::Ausg_Action()
{
    if (fragtVorSchliessen())
        WindowRegistry::instance().closeWindow(this);
}

void NotenSEKI::closeEvent(QCloseEvent *event)
{
    // The close box asks as the exit button does.
    if (!fragtVorSchliessen()) {
        event->ignore();
        return;
    }
    event->accept();
}

void NotenSEKI::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!Anker::folgen(this, m_entwurf))
        return;
    m_ui->ListBoxHeader1->Attach_to_Listbox(m_ui->Listb);
}
