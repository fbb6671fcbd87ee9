#include "students/Preview1.h"

#include "ui_Preview1.h"

#include "controls/Anker.h"
#include "controls/AutoButton.h"
#include "controls/PictureCache.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"
#include "students/Zeugnisbemerkung.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace {
QPointer<Preview1> g_instance;
const QColor kUeberschrift(239, 0, 0);
const QColor kName(0, 0, 255);
} // namespace

Preview1 *Preview1::instance()
{
    if (!g_instance) {
        g_instance = new Preview1;
        g_instance->oeffnen();
    }
    return g_instance;
}

Preview1::Preview1() : QWidget(nullptr, Qt::Window), m_ui(std::make_unique<Ui::Preview1>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose, true);
    m_entwurf = size();
    TextArea1 = m_ui->TextArea1;
    steuerz = m_ui->steuerz;
    Label1 = m_ui->Label1;
    Label2 = m_ui->Label2;
    Label3 = m_ui->Label3;
    SchSpeichern = m_ui->SchSpeichern;
    AutoButton1 = m_ui->AutoButton1;
    AutoButton2 = m_ui->AutoButton2;
    AutoButton1->setBackdrop(PictureCache::pixmap(QStringLiteral("plus2mini.png")));
    AutoButton2->setBackdrop(PictureCache::pixmap(QStringLiteral("minus2mini1.png")));
    SchSpeichern->setIcon(PictureCache::pixmap(QStringLiteral("DataIn.png")));
    connect(AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(steuerz, &QCheckBox::toggled, this, [this] { steuerz_Action(); });
    connect(SchSpeichern, &QPushButton::clicked, this, [this] { BemSpeichern(); });
}

Preview1::~Preview1() = default;

Preview1::Modus Preview1::modus(bool fuebZusatz, bool schuelerfensterOffen)
{
    Modus m;
    m.label2 = fuebZusatz;
    m.zeugn = !fuebZusatz && schuelerfensterOffen;
    m.label3 = m.zeugn;
    m.sichern = m.zeugn;
    return m;
}

int Preview1::naechsteGroesse(int jetzt, bool groesser)
{
    return std::clamp(jetzt + (groesser ? 2 : -2), 6, 72);
}

QPoint Preview1::ort(QSize bildschirm, QSize fenster, bool zeugn, int schuelerTop)
{
    const int links = (bildschirm.width() - fenster.width()) / 2;
    if (!zeugn)
        return {links, (bildschirm.height() - fenster.height()) / 2};
    return {links, std::max((schuelerTop - 24) / 2, 38)};
}

void Preview1::oeffnen()
{
    QFont f = TextArea1->font();
    f.setPointSize(14);
    TextArea1->setFont(f);
    const QWidget *schueler = nullptr;
    if (!globalsModule::fuebZusatz) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible() && w->windowTitle() == QStringLiteral("Schüler"))
                schueler = w;
    }
    const Modus m = modus(globalsModule::fuebZusatz, schueler != nullptr);
    MenueListboxPopup::windowisopen = true;
    Label2->setVisible(m.label2);
    Label3->setVisible(m.label3);
    Label1->setVisible(m.sichern);
    SchSpeichern->setVisible(m.sichern);
    m_zeugn = m.zeugn;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize bildschirm = screen ? screen->geometry().size() : QSize(1024, 768);
    move(ort(bildschirm, size(), m_zeugn, schueler ? schueler->geometry().top() : 0));
    show();
    raise();
}

void Preview1::setText(const QString &text)
{
    m_schNummer = 0;
    m_stufe.clear();
    TextArea1->setPlainText(text);
}

QString Preview1::text() const
{
    const QString t = TextArea1->toPlainText();
    return steuerz->isChecked() ? Zeugnisbemerkung::ohneMarken(t) : t;
}

void Preview1::zeigeBemerkung(const QString &text, qint64 schNummer, const QString &stufe, const QString &name)
{
    setText(text);
    m_schNummer = schNummer;
    m_stufe = stufe;
    faerbe(name, kName);
    faerbeUeberschriften();
}

void Preview1::faerbe(const QString &teil, const QColor &farbe)
{
    if (teil.isEmpty())
        return;
    const int at = int(TextArea1->toPlainText().indexOf(teil, 0, Qt::CaseInsensitive));
    if (at < 0)
        return;
    QTextCursor c(TextArea1->document());
    c.setPosition(at);
    c.setPosition(at + int(teil.size()), QTextCursor::KeepAnchor);
    QTextCharFormat fmt;
    fmt.setForeground(farbe);
    c.mergeCharFormat(fmt);
}

void Preview1::faerbeUeberschriften()
{
    for (int i = 0; i < 3; ++i)
        faerbe(Zeugnisbemerkung::ueberschrift(i), kUeberschrift);
}

void Preview1::AutoButton1_Action()
{
    QFont f = TextArea1->font();
    f.setPointSize(naechsteGroesse(f.pointSize(), true));
    TextArea1->setFont(f);
}

void Preview1::AutoButton2_Action()
{
    QFont f = TextArea1->font();
    f.setPointSize(naechsteGroesse(f.pointSize(), false));
    TextArea1->setFont(f);
}

void Preview1::steuerz_Action()
{
    const QString t = TextArea1->toPlainText();
    TextArea1->setPlainText(steuerz->isChecked() ? Zeugnisbemerkung::mitMarken(t) : Zeugnisbemerkung::ohneMarken(t));
    if (m_zeugn)
        faerbeUeberschriften();
}

void Preview1::BemSpeichern()
{
    if (m_schNummer <= 0 || m_stufe.isEmpty() || !globalsModule::WaboDb)
        return;
    const std::optional<Zeugnisbemerkung::Teile> teile = Zeugnisbemerkung::zerlegen(text());
    if (!teile) {
        ui().showMessage(QStringLiteral("Die Zeugnisbemerkung wurde nicht gesichert: Die drei Überschriften "
                                         "müssen unverändert im Text stehen."),
                          QString(), UserInteraction::Icon::Warning);
        return;
    }
    Zeugnisbemerkung::speichern(*globalsModule::WaboDb, m_schNummer, m_stufe, *teile);
}

void Preview1::showEvent(QShowEvent *event)
{
    MenueListboxPopup::windowisopen = true;
    QWidget::showEvent(event);
}

void Preview1::closeEvent(QCloseEvent *event)
{
    MenueListboxPopup::windowisopen = false;
    globalsModule::fuebZusatz = false;
    // The closed window goes (deleted on close); the next use makes a new one
    // at once, also before the deletion has run.
    if (g_instance == this)
        g_instance.clear();
    QWidget::closeEvent(event);
}

void Preview1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Anker::folgen(this, m_entwurf);
}

namespace Druck {

void Textfenster(const QString &title, const QString &text)
{
    const bool offen = MenueListboxPopup::windowisopen;
    Preview1 *w = Preview1::instance();
    w->setText(text);
    w->setWindowTitle(title);
    if (!offen) {
        w->show();
        w->raise();
        w->activateWindow();
    }
    MenueListboxPopup::windowisopen = true;
}

} // namespace Druck
