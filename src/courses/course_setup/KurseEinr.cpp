#include "courses/course_setup/KurseEinr.h"
#include "ui_KurseEinr.h"

#include "controls/AutoButton.h"
#include "controls/PictureCache.h"
#include "controls/WindowRegistry.h"
#include "core/WindowToCenter.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

using namespace Kurseinrichtung;

namespace {

const QString kName = QStringLiteral("KurseEinr");
constexpr int kAreas[] = {ErsterWahlbereich, 2, 3, 4, LetzterWahlbereich, Pflichtbereich};

// Heading, "Kurse" and hours caption of each area (index = area).
const int kKopf[Pflichtbereich + 1][3] = {
    {-1, -1, -1}, {2, 5, 6}, {14, 15, 16}, {19, 20, 21}, {24, 25, 26}, {37, 38, 39}, {0, 3, 4}};

bool pflicht(int b)
{
    return b == Pflichtbereich;
}
QString anzahlFeld(int b)
{
    return pflicht(b) ? QStringLiteral("KurseGK") : QStringLiteral("KurseWP%1").arg(b);
}
QString stundenFeld(int b)
{
    return pflicht(b) ? QStringLiteral("GKStunden") : QStringLiteral("WP%1Stunden").arg(b);
}
QString kursSpalte(int b)
{
    return pflicht(b) ? QStringLiteral("GK") : QStringLiteral("WK%1").arg(b);
}
QString lehrerSpalte(int b)
{
    return pflicht(b) ? QStringLiteral("GKL") : QStringLiteral("WK%1L").arg(b);
}
QString nummerSpalte(int b)
{
    return pflicht(b) ? QStringLiteral("KuNr") : QStringLiteral("WP%1KuNr").arg(b);
}
int kAnzahlIndex(int b)
{
    return pflicht(b) ? 1 : b + 1;
}

// The grid field behind an array name ("GKL", "wk3"), if it is one with
// arrow-key moves.
std::optional<Feld> feldFuer(const QString &array, int index)
{
    const QString a = array.toUpper();
    if (a == QLatin1String("GK"))
        return Feld{Pflichtbereich, Spalte::Kurs, index};
    if (a == QLatin1String("GKL"))
        return Feld{Pflichtbereich, Spalte::Lehrer, index};
    if (a == QLatin1String("NIV"))
        return Feld{Pflichtbereich, Spalte::Niveau, index};
    if ((a.size() == 3 || (a.size() == 4 && a.endsWith(QLatin1Char('L')))) && a.startsWith(QLatin1String("WK"))) {
        const int b = a.at(2).digitValue();
        if (b >= ErsterWahlbereich && b <= LetzterWahlbereich)
            return Feld{b, a.size() == 4 ? Spalte::Lehrer : Spalte::Kurs, index};
    }
    return std::nullopt;
}

} // namespace

KurseEinr::KurseEinr(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::KurseEinr>())
{
    m_ui->setupUi(this);
    m_controls.scan(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(1065, 513);
    Kunummern = QVector<QVector<qint64>>(Pflichtbereich + 1, QVector<qint64>{0});

    QTableWidget *liste = m_ui->FachList;
    liste->setColumnCount(2);
    liste->setHorizontalHeaderLabels({QString(), QStringLiteral("Fächer")});
    liste->setColumnHidden(0, true);
    liste->horizontalHeader()->setStretchLastSection(true);
    liste->verticalHeader()->hide();
    connect(liste, &QTableWidget::itemSelectionChanged, this, &KurseEinr::FachList_Change);
    connect(m_ui->KuEinrichten, &QPushButton::clicked, this, &KurseEinr::KuEinrichten_Action);
    connect(m_ui->KuLehrer, &QPushButton::clicked, this, &KurseEinr::KuLehrer_Action);
    m_ui->Ausg->setBackdrop(PictureCache::pixmap(QStringLiteral("Exit.png")));
    connect(m_ui->Ausg, &AutoButton::Action, this, [this] { WindowRegistry::instance().closeWindow(this); });

    for (const char *array : {"GK", "GKL", "niv", "WK1", "WK1L", "WK2", "WK2L", "WK3", "WK3L", "WK4", "WK4L", "WK5",
                              "WK5L"}) {
        const QString name = QString::fromLatin1(array);
        for (QWidget *w : m_controls.array(name)) {
            tastenwegeAnbinden(w, *feldFuer(name, ControlRegistry::indexOf(w)));
            // The teacher fields are narrow: a four-letter abbreviation has
            // to show whole.
            if (name.endsWith(QLatin1Char('L'))) {
                QFont f = w->font();
                f.setPointSizeF(f.pointSizeF() * 0.8);
                w->setFont(f);
            }
        }
    }
    MenueListboxPopup::attachContextMenu(this);
    Event_Open();
}

KurseEinr::~KurseEinr() = default;

void KurseEinr::registrieren()
{
    WindowRegistry::instance().registerWindow(
        kName, [] { return static_cast<QWidget *>(new KurseEinr); }, QStringLiteral("Kurse einrichten"));
}

QLineEdit *KurseEinr::feld(const QString &name, int index) const
{
    return m_controls.ctl<QLineEdit>(name, index);
}

QLabel *KurseEinr::st(int index) const
{
    return m_controls.ctl<QLabel>(QStringLiteral("st"), index);
}

QTableWidget *KurseEinr::FachList() const
{
    return m_ui->FachList;
}

int KurseEinr::ListIndex() const
{
    const QTableWidget *liste = m_ui->FachList;
    for (int r = 0; r < liste->rowCount(); ++r)
        if (liste->selectionModel()->isRowSelected(r, QModelIndex()))
            return r;
    return -1;
}

QString KurseEinr::fach() const
{
    const int r = ListIndex();
    const QTableWidgetItem *item = r >= 0 ? m_ui->FachList->item(r, 0) : nullptr;
    return item ? item->text() : QString();
}

// ---- Opening and clearing ---------------------------------------------------

void KurseEinr::Event_Open()
{
    m_kontext = Kontext::aktuell();
    QTableWidget *liste = m_ui->FachList;
    liste->setRowCount(0);
    for (const QString &code : Faechernamen::Fachreihe) {
        const int r = liste->rowCount();
        liste->insertRow(r);
        liste->setItem(r, 0, new QTableWidgetItem(code));
        liste->setItem(r, 1, new QTableWidgetItem(Faechernamen::Fachname(code)));
    }
    KurseLoesch();
    WPBer = m_kontext.wpBer();
    const bool sts = m_kontext.sts;
    m_ui->StaticText37->setVisible(sts);
    st(1)->setVisible(sts);
    st(44)->setVisible(sts);
    for (int i = 0; i < 20; ++i)
        feld(QStringLiteral("niv"), i)->setVisible(sts);
    DateiverwaltungUa::WindowToCenter(this);
}

void KurseEinr::KurseLoesch()
{
    m_ui->Fachnam->clear();
    for (int b : kAreas) {
        for (int s : kKopf[b])
            st(s)->hide();
        for (const QString &name : {anzahlFeld(b), stundenFeld(b)}) {
            QLineEdit *f = feld(name);
            f->hide();
            f->clear();
        }
        for (int m = 0; m < zeilenzahl(b); ++m) {
            for (const QString &name : {kursSpalte(b), lehrerSpalte(b), nummerSpalte(b)}) {
                QLineEdit *f = feld(name, m);
                f->clear();
                f->hide();
            }
            if (pflicht(b))
                feld(QStringLiteral("niv"), m)->hide();   // keeps its text
        }
    }
}

// ---- Showing a subject ------------------------------------------------------

void KurseEinr::FachList_Change()
{
    if (ListIndex() >= 0)
        Eintrag();
}

void KurseEinr::Eintrag()
{
    Kunummern = QVector<QVector<qint64>>(Pflichtbereich + 1, QVector<qint64>{-1});
    KurseLoesch();
    const QString code = fach();
    m_ui->Fachnam->setText(Faechernamen::Fachname(code));
    Fachkurse kurse;
    if (globalsModule::WaboDb)
        kurse = lesen(*globalsModule::WaboDb, m_kontext, code);
    for (int b : kAreas) {
        const Bereichskurse &bk = kurse.bereich[b];
        if (!bk.gelistet)
            continue;   // stays hidden; its count in KAnzahl is kept
        for (int s : kKopf[b])
            st(s)->show();
        feld(anzahlFeld(b))->show();
        feld(stundenFeld(b))->show();
        const int n = int(bk.kurse.size());
        QVector<qint64> &zeile = Kunummern[b];
        zeile = {n};
        for (int r = 0; r < n; ++r) {
            const Kurs &k = bk.kurse.at(r);
            zeile << k.kursNummer;
            if (r >= zeilenzahl(b))
                continue;
            QLineEdit *kurs = feld(kursSpalte(b), r);
            QLineEdit *lehrer = feld(lehrerSpalte(b), r);
            QLineEdit *nummer = feld(nummerSpalte(b), r);
            kurs->setText(code);
            lehrer->setText(k.lehrer);
            nummer->setText(k.kursNr);
            kurs->show();
            lehrer->show();
            nummer->show();
            if (pflicht(b)) {
                QLineEdit *niv = feld(QStringLiteral("niv"), r);
                niv->setText(QString::number(k.niveau));
                niv->setVisible(m_kontext.sts);
            }
        }
        feld(stundenFeld(b))->setText(QString::number(bk.stunden));
        feld(anzahlFeld(b))->setText(QString::number(n));
        KAnzahl[kAnzahlIndex(b)] = n;
    }
}

// ---- Creating and saving ------------------------------------------------------

void KurseEinr::KuEinrichten_Action()
{
    if (ListIndex() < 0 || !globalsModule::WaboDb)
        return;
    Anforderung a;
    for (int b : kAreas) {
        a.anzahl[b] = feld(anzahlFeld(b))->text();
        a.stunden[b] = feld(stundenFeld(b))->text();
    }
    einrichten(*globalsModule::WaboDb, m_kontext, fach(), a);
    Eintrag();
}

void KurseEinr::KuLehrer_Action()
{
    for (const char *bereich : {"K", "WP1", "WP2", "WP3", "WP4", "WP5"})
        LehrerSpeichern(QString::fromLatin1(bereich));
}

void KurseEinr::LehrerSpeichern(const QString &bereich)
{
    if (bereich.isEmpty() || !globalsModule::WaboDb)
        return;
    const int ziffer = std::max(0, bereich.back().digitValue());
    const int b = ziffer == 0 ? Pflichtbereich : ziffer;
    if (b > LetzterWahlbereich && b != Pflichtbereich)
        return;   // 6 to 9 name no area
    Bereichseingabe e;
    const QVector<qint64> &zeile = Kunummern.value(b);
    const qint64 n = zeile.isEmpty() ? 0 : zeile.at(0);
    for (qint64 k = 1; k <= n && k < zeile.size(); ++k)
        e.schluessel << zeile.at(k);
    for (int i = 0; i < zeilenzahl(b); ++i) {
        Zeile z;
        z.kursNr = feld(nummerSpalte(b), i)->text();
        z.lehrer = feld(lehrerSpalte(b), i)->text();
        if (pflicht(b))
            z.niveau = feld(QStringLiteral("niv"), i)->text();
        e.zeilen << z;
    }
    e.stunden = feld(stundenFeld(b))->text();
    speichern(*globalsModule::WaboDb, m_kontext.sts, b, fach(), e);
}

// ---- Arrow keys -----------------------------------------------------------------

void KurseEinr::tastenwegeAnbinden(QWidget *w, const Feld &f)
{
    m_tastenfelder.insert(w, f);
    w->installEventFilter(this);
}

QWidget *KurseEinr::feldVon(const Feld &f) const
{
    if (f.spalte == Spalte::Niveau)
        return ctl(QStringLiteral("niv"), f.zeile);
    return ctl(f.spalte == Spalte::Kurs ? kursSpalte(f.bereich) : lehrerSpalte(f.bereich), f.zeile);
}

bool KurseEinr::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto it = m_tastenfelder.constFind(watched);
        if (it != m_tastenfelder.constEnd()) {
            const Feld von = *it;
            const int taste = static_cast<QKeyEvent *>(event)->key();
            if (const std::optional<Feld> z = ziel(von, taste, KAnzahl[kAnzahlIndex(von.bereich)], m_kontext.sts))
                if (QWidget *w = feldVon(*z))
                    w->setFocus(Qt::TabFocusReason);   // selects the text, as a tab would
        }
    }
    return QWidget::eventFilter(watched, event);   // the key goes on to the field
}

// ---- Further array members ----------------------------------------------------------

QWidget *KurseEinr::Constructor(const QString &array)
{
    const int vorlageIndex = array.compare(QLatin1String("st"), Qt::CaseInsensitive) == 0    ? 2
                             : array.compare(QLatin1String("Sep"), Qt::CaseInsensitive) == 0 ? 5
                                                                                              : 0;
    QWidget *vorlage = ctl(array, vorlageIndex);
    if (!vorlage)
        return nullptr;
    QWidget *neu = nullptr;
    if (auto *f = qobject_cast<QLineEdit *>(vorlage)) {
        auto *n = new QLineEdit(this);
        n->setReadOnly(f->isReadOnly());
        n->setText(f->text());
        n->setAlignment(f->alignment());
        neu = n;
    } else if (auto *l = qobject_cast<QLabel *>(vorlage)) {
        auto *n = new QLabel(this);
        n->setText(l->text());
        n->setAlignment(l->alignment());
        n->setWordWrap(l->wordWrap());
        neu = n;
    } else if (auto *s = qobject_cast<QFrame *>(vorlage)) {
        auto *n = new QFrame(this);
        n->setFrameShape(s->frameShape());
        n->setFrameShadow(s->frameShadow());
        neu = n;
    } else {
        return nullptr;
    }
    neu->setObjectName(ControlRegistry::memberName(array, 0));
    neu->setGeometry(vorlage->geometry());
    neu->setFont(vorlage->font());
    neu->setStyleSheet(vorlage->styleSheet());
    neu->setVisible(!vorlage->isHidden());
    if (std::optional<Feld> f = feldFuer(array, 0))
        tastenwegeAnbinden(neu, *f);
    return neu;
}
