#include "qualification/Laufbahn6.h"

#include "ui_Laufbahn6.h"

#include "calendar/Datumswahl.h"
#include "controls/AutoButton.h"
#include "controls/Autolistbox.h"
#include "controls/ControlRegistry.h"
#include "controls/PictureCache.h"
#include "controls/WindowRegistry.h"
#include "controls/class_iOS_Button.h"
#include "core/Datumsroutinen.h"
#include "core/ShortDate.h"
#include "core/UserInteraction.h"
#include "core/WindowToCenter.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "qualification/Laufbahnempfehlung.h"
#include "qualification/Prognosen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace
{

constexpr QSize kEntwurf(757, 538);

// How a control follows the window's edges when it is resized.
enum Anker { ObenRechts, AlleVier, LinksUnten, RechtsUnten, Unten, LinksOben };

Anker ankerVon(const QString &name)
{
    if (name == QLatin1String("SchuelerList"))
        return AlleVier;
    if (name == QLatin1String("PopupWahl") || name == QLatin1String("Progno"))
        return LinksUnten;
    if (name == QLatin1String("Ausg") || name == QLatin1String("Speichern"))
        return RechtsUnten;
    if (name == QLatin1String("St_11"))
        return Unten;
    if (name == QLatin1String("Stand_1"))
        return LinksOben;
    return ObenRechts;
}

} // namespace

Laufbahn6::Laufbahn6(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      m_ui(std::make_unique<Ui::Laufbahn6>()), m_controls(nullptr)
{
    m_ui->setupUi(this);
    m_controls = new ControlRegistry(this);
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->objectName().isEmpty())
            m_plaetze.append({w, w->geometry(), ankerVon(w->objectName())});
    }

    Autolistbox *liste = SchuelerList();
    liste->setColumnCount(3);
    liste->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Vorname")});
    liste->setColumnWidth(0, 0);
    liste->setColumnHidden(0, true);
    liste->setColumnWidth(1, 110);
    liste->horizontalHeader()->setStretchLastSection(true);
    liste->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    liste->verticalHeader()->hide();
    liste->setShowGrid(true);

    Ausg()->setBackdrop(PictureCache::pixmap(QStringLiteral("Exit.png")));
    Speichern()->setBackdrop(PictureCache::pixmap(QStringLiteral("DataIn.png")));

    // What the controls do when they open: the list with all students, the
    // groups (choosing the first refills the list), the class captions and
    // the two switches.
    int anzahl = 0;
    MenueListboxPopup::ListFuellSch(liste, anzahl);
    connect(PopupWahl(), &QComboBox::currentIndexChanged, this, &Laufbahn6::PopupWahl_Change);
    MenueListboxPopup::PopFuellSch(PopupWahl());
    klassenBeschriften();
    Stand(1)->Initialize(12, QStringLiteral("keine Versetzung in Klasse 7 des Gymnasiums"), false, 0x000000, 0x0000FF);
    Stand(1)->setValue(true);
    Progno()->Initialize(0, QStringLiteral("Prognose: StS"), false, 0x000000, 0x000000);

    connect(liste, &QTableWidget::itemSelectionChanged, this, [this] {
        Loesch();
        Eintrag();
    });
    for (int i = 1; i <= Zeilen; ++i) {
        connect(Kl(i), &QPushButton::clicked, this, [this, i] { Kl_Action(i); });
        Termin(i)->installEventFilter(this);
    }
    connect(Progno(), &class_iOS_Button::ValueChanged, this, &Laufbahn6::Progno_ValueChanged);
    connect(Speichern(), &AutoButton::Action, this, &Laufbahn6::Eintragen);
    connect(Ausg(), &AutoButton::Action, this, [this] { WindowRegistry::instance().closeWindow(this); });
    MenueListboxPopup::attachContextMenu(this);
    DateiverwaltungUa::WindowToCenter(this);
}

Laufbahn6::~Laufbahn6()
{
    delete m_controls;
}

void Laufbahn6::registrieren()
{
    WindowRegistry::instance().registerWindow(
        QStringLiteral("Laufbahn6"), [] { return static_cast<QWidget *>(new Laufbahn6); },
        QStringLiteral("Schullaufbahnempfehlungen"));
}

// --- Controls ---------------------------------------------------------------------

QWidget *Laufbahn6::ctl(const QString &name, int index) const
{
    return m_controls->ctl(name, index);
}

Autolistbox *Laufbahn6::SchuelerList() const
{
    return m_ui->SchuelerList;
}
QComboBox *Laufbahn6::PopupWahl() const
{
    return m_ui->PopupWahl;
}
QLabel *Laufbahn6::St(int index) const
{
    return m_controls->ctl<QLabel>(QStringLiteral("St"), index);
}
QLineEdit *Laufbahn6::SchGebtag() const
{
    return m_ui->SchGebtag;
}
QLineEdit *Laufbahn6::SchKlasse() const
{
    return m_ui->SchKlasse;
}
QLineEdit *Laufbahn6::SchVorname() const
{
    return m_ui->SchVorname;
}
QLineEdit *Laufbahn6::SchName() const
{
    return m_ui->SchName;
}
QPushButton *Laufbahn6::Kl(int index) const
{
    return m_controls->ctl<QPushButton>(QStringLiteral("Kl"), index);
}
QLineEdit *Laufbahn6::Raum(int index) const
{
    return m_controls->ctl<QLineEdit>(QStringLiteral("Raum"), index);
}
QLineEdit *Laufbahn6::Termin(int index) const
{
    return m_controls->ctl<QLineEdit>(QStringLiteral("Termin"), index);
}
QLineEdit *Laufbahn6::zeit(int index) const
{
    return m_controls->ctl<QLineEdit>(QStringLiteral("zeit"), index);
}
class_iOS_Button *Laufbahn6::Stand(int index) const
{
    return m_controls->ctl<class_iOS_Button>(QStringLiteral("Stand"), index);
}
class_iOS_Button *Laufbahn6::Progno() const
{
    return m_ui->Progno;
}
AutoButton *Laufbahn6::Ausg() const
{
    return m_ui->Ausg;
}
AutoButton *Laufbahn6::Speichern() const
{
    return m_ui->Speichern;
}

// --- Opening ----------------------------------------------------------------------

void Laufbahn6::klassenBeschriften()
{
    RecordSet rs = selectOrThrow(globalsModule::db(),
                                 QStringLiteral("SELECT KlasseKurz FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseID"),
                                 {Jahrgaenge_Klassen::Jhrg});
    // Buttons without a class keep a single blank.
    for (int i = 1; i <= Zeilen; ++i)
        Kl(i)->setText(QStringLiteral(" "));
    for (int i = 1; i <= Zeilen && !rs.eof(); ++i, rs.moveNext())
        Kl(i)->setText(rs.text(0));
}

void Laufbahn6::PopupWahl_Change()
{
    MenueListboxPopup::PopSchAuswahl(PopupWahl(), SchuelerList());
    Progno()->setValue(false);
}

void Laufbahn6::Kl_Action(int index)
{
    QPushButton *b = Kl(index);
    b->setIcon(b->isChecked() ? QIcon(PictureCache::pixmap(QStringLiteral("sehrrot.png"))) : QIcon());
}

bool Laufbahn6::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 1; i <= Zeilen; ++i) {
            if (watched == Termin(i)) {
                Datumsroutinen::datum(Termin(i));
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Laufbahn6::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int dx = width() - kEntwurf.width();
    const int dy = height() - kEntwurf.height();
    for (const Platz &p : std::as_const(m_plaetze)) {
        QRect r = p.entwurf;
        switch (p.art) {
        case AlleVier:
            r.setSize(r.size() + QSize(dx, dy));
            break;
        case ObenRechts:
            r.translate(dx, 0);
            break;
        case LinksUnten:
        case Unten:
            r.translate(0, dy);
            break;
        case RechtsUnten:
            r.translate(dx, dy);
            break;
        default:
            break;
        }
        p.control->setGeometry(r);
    }
}

// --- Showing a student ---------------------------------------------------------------

void Laufbahn6::Loesch()
{
    SchName()->clear();
    SchVorname()->clear();
    SchKlasse()->clear();
    SchGebtag()->clear();
    Stand(1)->setValue(false);
}

int Laufbahn6::klassenzeile(const QString &klasse) const
{
    for (int i = 1; i <= Zeilen; ++i) {
        const QString k = Kl(i)->text();
        if (!k.trimmed().isEmpty() && k.compare(klasse, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

void Laufbahn6::Eintrag()
{
    const QList<QTableWidgetSelectionRange> bereiche = SchuelerList()->selectedRanges();
    int zeile = -1;
    for (const QTableWidgetSelectionRange &b : bereiche)
        zeile = zeile < 0 ? b.topRow() : qMin(zeile, b.topRow());
    if (zeile < 0 || !SchuelerList()->item(zeile, 0))
        return;
    const qint64 nr = SchuelerList()->item(zeile, 0)->text().toLongLong();
    RecordSet rs = selectOrThrow(
        globalsModule::db(),
        QStringLiteral("SELECT Name, Vorname, Klasse, Gebtag, Notiz FROM Schueler WHERE SchNummer = ?"), {nr});
    if (rs.eof())
        return;
    SchName()->setText(rs.text(0));
    SchVorname()->setText(rs.text(1));
    SchKlasse()->setText(rs.text(2));
    SchGebtag()->setText(Datumsroutinen::DatumLeer(ShortDate::format(rs.date(QStringLiteral("Gebtag")))));
    const Prognosen::LaufbahnEintrag e = Prognosen::LaufbahnLesen(rs.text(4));
    if (!e.gefunden)
        return;
    Stand(1)->setValue(true);
    if (const int i = klassenzeile(rs.text(2))) {
        Termin(i)->setText(e.datum);
        Raum(i)->setText(e.raum);
        zeit(i)->setText(e.zeit);
    }
}

// --- Prognosis filter --------------------------------------------------------------------

void Laufbahn6::Progno_ValueChanged()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Autolistbox *liste = SchuelerList();
    for (int r = liste->rowCount() - 1; r >= 0; --r) {
        const qint64 nr = liste->item(r, 0) ? liste->item(r, 0)->text().toLongLong() : 0;
        const QString p = Prognosen::HolePrognose(nr, Jahrgaenge_Klassen::stufe);
        if (p.compare(QLatin1String("StS"), Qt::CaseInsensitive) != 0)
            liste->removeRow(r);
    }
    QApplication::restoreOverrideCursor();
}

// --- Saving ----------------------------------------------------------------------------------

QString Laufbahn6::terminText(const QLineEdit *field)
{
    // The input mask leaves its separators in an empty field.
    QString t = field->text();
    return QString(t).remove(QLatin1Char('.')).trimmed().isEmpty() ? QString() : t;
}

void Laufbahn6::Eintragen()
{
    Autolistbox *liste = SchuelerList();
    QList<qint64> nummern;
    QHash<qint64, QString> namen;
    for (int r = 0; r < liste->rowCount(); ++r) {
        QTableWidgetItem *nrItem = liste->item(r, 0);
        bool gewaehlt = false;
        for (int c = 0; c < liste->columnCount(); ++c)
            if (QTableWidgetItem *it = liste->item(r, c); it && it->isSelected())
                gewaehlt = true;
        if (!gewaehlt || !nrItem)
            continue;
        const qint64 nr = nrItem->text().toLongLong();
        nummern << nr;
        namen.insert(nr, (liste->item(r, 1) ? liste->item(r, 1)->text() : QString()) + QStringLiteral(", ") +
                             (liste->item(r, 2) ? liste->item(r, 2)->text() : QString()));
    }
    QVector<Prognosen::LaufbahnKlasse> klassen(Zeilen);
    for (int i = 1; i <= Zeilen; ++i)
        klassen[i - 1] = {Kl(i)->text(), terminText(Termin(i)), Raum(i)->text(), zeit(i)->text()};
    const Prognosen::LaufbahnErgebnis e = Prognosen::Eintragen(nummern, Stand(1)->Value(), klassen);
    for (int i = 1; i <= Zeilen; ++i) {
        const Prognosen::LaufbahnKlasse &k = klassen.at(i - 1);
        if (k.termin != terminText(Termin(i)))
            Termin(i)->setText(k.termin);
        Raum(i)->setText(k.raum);
        zeit(i)->setText(k.zeit);
    }
    if (!e.uebersprungen.isEmpty()) {
        QStringList liste2;
        for (const qint64 nr : e.uebersprungen)
            liste2 << namen.value(nr);
        ui().showMessage(QStringLiteral("Nicht eingetragen (die Klasse hat keine Zeile, oder der Schülerdatensatz "
                                        "fehlt):\n\n") +
                         liste2.join(QLatin1Char('\n')));
    }
}
