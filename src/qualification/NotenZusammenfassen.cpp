#include "qualification/NotenZusammenfassen.h"
#include "ui_NotenZusammenfassen.h"

#include "controls/AutoButton.h"
#include "controls/PictureCache.h"
#include "controls/WindowRegistry.h"
#include "core/DateiverwaltungUa.h"
#include "core/Messages.h"
#include "grades/Zensuren.h"
#include "qualification/NotenZusammenfassung.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QCloseEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace
{
const QString kName = QStringLiteral("NotenZusammenfassen");

// Names of the controls of band k (1..3); the layout spells them so.
const char *const kUNote[] = {"UNote1", "UNOte2", "UNOte3"};
const char *const kPrfNote[] = {"PrfNote1", "PrfNote2", "PrfNote3"};
const char *const kGesamtnote[] = {"Gesamtnote1", "GesamtNote2", "GesamtNote3"};
const int kErstesLabel[] = {17, 25, 33}; // "Prüfung", "Gesamtnote", "+", "="

void setFarbe(QLineEdit *feld, bool blau)
{
    feld->setStyleSheet(blau ? QStringLiteral("color: #0000FF;") : QStringLiteral("color: #000000;"));
}
} // namespace

NotenZusammenfassen::NotenZusammenfassen(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::NotenZusammenfassen>())
{
    m_ui->setupUi(this);
    m_controls.scan(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(452, 358);
    m_ui->IDNr->hide();
    m_ui->Ausg->setBackdrop(PictureCache::pixmap(QStringLiteral("Exit.png")));
    connect(m_ui->Ausg, &AutoButton::Action, this, [this] { WindowRegistry::instance().closeWindow(this); });
    connect(m_ui->IDNr, &QLineEdit::textChanged, this, [this] { HoleNoten(); });
    for (const char *name : kUNote) {
        QLineEdit *f = feld(QString::fromLatin1(name));
        connect(f, &QLineEdit::textChanged, f, [f] { f->setCursorPosition(int(f->text().size())); });
        f->installEventFilter(this);
    }
    Event_Open();
}

NotenZusammenfassen::~NotenZusammenfassen() = default;

QLineEdit *NotenZusammenfassen::feld(const QString &name, int index) const
{
    return qobject_cast<QLineEdit *>(m_controls.ctl(name, index));
}

void NotenZusammenfassen::registrieren()
{
    WindowRegistry::instance().registerWindow(
        kName, [] { return static_cast<QWidget *>(new NotenZusammenfassen); },
        QStringLiteral("Zusammenfassung von Noten im Zeugnis"));
}

void NotenZusammenfassen::ZeigeZusammenfassungen(qint64 schNumber, const QString &name)
{
    if (schNumber > 0) {
        const QString nummer = QString::number(schNumber);
        if (MenueListboxPopup::windowisopen2) {
            if (auto *w = qobject_cast<NotenZusammenfassen *>(WindowRegistry::instance().existing(kName))) {
                w->m_ui->SchName->setText(name);
                w->m_ui->IDNr->setText(nummer);
                return;
            }
        }
        // A window closed a moment ago may still wait for its deletion.
        if (QWidget *alt = WindowRegistry::instance().existing(kName))
            WindowRegistry::instance().closeWindow(alt);
        MenueListboxPopup::windowisopen2 = true;
        QWidget *fenster = WindowRegistry::instance().window(kName);
        if (auto *w = qobject_cast<NotenZusammenfassen *>(fenster)) {
            w->m_ui->SchName->setText(name);
            w->m_ui->IDNr->setText(nummer);
        }
        fenster->show();
        return;
    }
    if (!MenueListboxPopup::windowisopen2)
        return;
    if (auto *w = qobject_cast<NotenZusammenfassen *>(WindowRegistry::instance().existing(kName))) {
        w->m_ui->IDNr->clear();
        w->m_ui->SchName->clear();
    }
}

void NotenZusammenfassen::Event_Open()
{
    HoleNoten();
    DateiverwaltungUa::WindowToRight(this);
}

void NotenZusammenfassen::closeEvent(QCloseEvent *event)
{
    MenueListboxPopup::windowisopen2 = false;
    event->accept();
}

bool NotenZusammenfassen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto *f = qobject_cast<QLineEdit *>(watched))
            UNote_LostFocus(f);
    }
    return QWidget::eventFilter(watched, event);
}

void NotenZusammenfassen::UNote_LostFocus(QLineEdit *f)
{
    const QString t = f->text();
    if (t.isEmpty())
        return;
    const QString r = Zensuren::korrekteZensurSEKI(t);
    f->setText(r);
    if (r.isEmpty())
        globalsModule::ShowMessage(QStringLiteral("Ungültige Eingabe"));
}

void NotenZusammenfassen::LoescheFelder()
{
    for (int k = 1; k <= 3; ++k) {
        for (int i = 0; i <= 2; ++i) {
            feld(QStringLiteral("WP%1").arg(k), i)->clear();
            QLineEdit *fach = feld(QStringLiteral("Fach%1").arg(k), i);
            fach->clear();
            setFarbe(fach, false);
            feld(QStringLiteral("Noten%1").arg(k), i)->clear();
            feld(QStringLiteral("Gew%1").arg(k), i)->clear();
        }
    }
    for (int k = 0; k < 3; ++k) {
        feld(QString::fromLatin1(kUNote[k]))->clear();
        feld(QString::fromLatin1(kPrfNote[k]))->clear();
        feld(QString::fromLatin1(kGesamtnote[k]))->clear();
        for (int j = 0; j < 4; ++j)
            ctl(QStringLiteral("St"), kErstesLabel[k] + j)->hide();
        feld(QString::fromLatin1(kGesamtnote[k]))->hide();
        feld(QString::fromLatin1(kPrfNote[k]))->hide();
    }
}

void NotenZusammenfassen::HoleNoten()
{
    LoescheFelder();
    for (int i = 0; i < zusFaecher.rows(); ++i)
        for (int j = 0; j < zusFaecher.columns(); ++j)
            zusFaecher.cell(i, j).clear();
    ctl(QStringLiteral("keinAbschl"), 1)->hide();
    ctl(QStringLiteral("keinAbschl"), 2)->hide();
    const QString id = m_ui->IDNr->text();
    if (id.isEmpty())
        return;
    SchNum = qint64(std::trunc(Zensuren::zahlWert(id)));
    const Pruefungen::Zusammenfassung z = Pruefungen::ZusammenfassungLesen(SchNum, zusFaecher);

    const int baender = std::clamp(z.anzahl, 1, 3);
    static const int hoehen[] = {134, 245, 358};
    static const int ausgOben[] = {102, 212, 325};
    setFixedSize(width(), hoehen[baender - 1]);
    m_ui->Ausg->move(m_ui->Ausg->x(), ausgOben[baender - 1]);

    for (int b = 0; b < z.baender.size(); ++b) {
        const Pruefungen::Kombinationsband &band = z.baender.at(b);
        const int k = b + 1;
        for (int i = 0; i < band.teile.size(); ++i) {
            const Pruefungen::Teilfach &teil = band.teile.at(i);
            feld(QStringLiteral("WP%1").arg(k), i)->setText(teil.kursArt);
            QLineEdit *fach = feld(QStringLiteral("Fach%1").arg(k), i);
            fach->setText(teil.fach);
            setFarbe(fach, teil.hauptfach);
            feld(QStringLiteral("Gew%1").arg(k), i)->setText(teil.gewicht);
            feld(QStringLiteral("Noten%1").arg(k), i)->setText(teil.note);
        }
        feld(QString::fromLatin1(kUNote[b]))->setText(band.uNote);
        if (band.pruefung) {
            for (int j = 0; j < 4; ++j)
                ctl(QStringLiteral("St"), kErstesLabel[b] + j)->show();
            QLineEdit *prf = feld(QString::fromLatin1(kPrfNote[b]));
            QLineEdit *gesamt = feld(QString::fromLatin1(kGesamtnote[b]));
            prf->show();
            gesamt->show();
            prf->setText(band.prfNote);
            gesamt->setText(band.gesamtnote);
            if (band.keinAbschluss && k <= 2)
                ctl(QStringLiteral("keinAbschl"), k)->show();
        }
    }
}
