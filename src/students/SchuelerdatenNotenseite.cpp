// Page "Noten des Schülers" of the student window: copying the page value
// (students/NotenSeite) to the controls and the controls' editable parts
// back into it.
#include "students/NotenSeite.h"
#include "students/NotenSeiteBearbeiten.h"
#include "students/Schuelerdaten.h"
#include "students/SchuelerdatenRegeln.h"

#include "control/Kontrollen.h"
#include "controls/AutoButton.h"
#include "controls/Autolistbox.h"
#include "controls/PictureCache.h"
#include "controls/RoundRectangle.h"
#include "core/Confirmations.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QAbstractButton>
#include <QHash>
#include <QPair>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace {

QString text(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return t->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    return {};
}

void setText(QWidget *w, const QString &t)
{
    if (!w || text(w) == t)
        return;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(t);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(t);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->setPlainText(t);
    else if (auto *x = qobject_cast<QTextEdit *>(w))
        x->setPlainText(t);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(t);
}

// A switch: the program's own (property Value) or a check button.
bool schalter(const QWidget *w)
{
    if (!w)
        return false;
    const QVariant v = w->property("Value");
    if (v.isValid())
        return v.toBool();
    auto *b = qobject_cast<const QAbstractButton *>(w);
    return b && b->isChecked();
}

void setSchalter(QWidget *w, bool an)
{
    if (!w || schalter(w) == an)
        return;
    if (w->property("Value").isValid()) {
        w->setProperty("Value", an);   // the setter raises no change event
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        const QSignalBlocker still(b);
        b->setChecked(an);
    }
}

void setSichtbar(QWidget *w, bool an)
{
    if (w && w->isHidden() == an)
        w->setVisible(an);
}

// Text and back colour of a grade field or label, set only when they change.
// The few style sheets are made once.
void setFarben(QWidget *w, const char *vorn, const char *hinten)
{
    if (!w)
        return;
    static QHash<QPair<const char *, const char *>, QString> stile;
    auto it = stile.constFind({vorn, hinten});
    if (it == stile.constEnd())
        it = stile.insert({vorn, hinten},
                          hinten ? QStringLiteral("color: %1; background-color: %2;").arg(QLatin1String(vorn), QLatin1String(hinten))
                                 : QStringLiteral("color: %1;").arg(QLatin1String(vorn)));
    if (w->styleSheet() != *it)
        w->setStyleSheet(*it);
}

QRgb grundFarbe(NotenSeite::Grund g)
{
    switch (g) {
    case NotenSeite::Grund::Gruen: return 0xFFE9FFD9;
    case NotenSeite::Grund::Grau: return 0xFFB7B7B7;
    case NotenSeite::Grund::Weiss: break;
    }
    return 0xFFFFFFFF;
}

void setBild(QWidget *w, const QString &name)
{
    if (!w)
        return;
    const QPixmap pm = name.isEmpty() ? QPixmap() : PictureCache::pixmap(name + QStringLiteral(".png"));
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->pixmap().cacheKey() != pm.cacheKey())
            l->setPixmap(pm);
    } else if (auto *b = qobject_cast<AutoButton *>(w)) {
        b->setBackdrop(pm);
    }
}

const char *const kFehlfelder[5] = {"SuTage", "SuTageu", "SuF", "SuU", "SuV"};

// The absences block's controls into the page value.
void fehlzeitenLesen(const Schuelerdaten &w, NotenSeite &s)
{
    for (int i = 0; i < NotenSeite::Spalten; ++i) {
        NotenSeite::Fehlzeiten &f = s.fehlzeiten[i];
        QString *werte[5] = {&f.tage, &f.tageU, &f.stunden, &f.stundenU, &f.versp};
        for (int j = 0; j < 5; ++j)
            if (QWidget *c = w.findCtl(QString::fromLatin1(kFehlfelder[j]), i))
                *werte[j] = text(c);
        f.attest = schalter(w.findCtl(QStringLiteral("Attest"), i));
        f.auflage = schalter(w.findCtl(QStringLiteral("AAufl"), i));
    }
}

} // namespace

QWidget *Schuelerdaten::notenfeld(int zeile, int spalte) const
{
    static_assert(std::size(decltype(m_notenfelder){}) == NotenSeite::Zeilen
                  && std::size(decltype(m_notenfelder){}[0]) == NotenSeite::Spalten + 1);
    if (!m_notenfelderGefunden) {
        for (int row = 0; row < NotenSeite::Zeilen; ++row) {
            m_notenfelder[row][0] = findCtl(QStringLiteral("FA"), row);
            for (int k = 1; k <= NotenSeite::Spalten; ++k)
                m_notenfelder[row][k] = findCtl(QStringLiteral("N%1").arg(k), row);
        }
        m_notenfelderGefunden = true;
    }
    return m_notenfelder[zeile][spalte];
}

// The grade fields take their colours from the palette, not from a style sheet:
// a style sheet routes every paint of the field through the style-sheet style,
// which made repainting the grid the dearest part of a switch of student.
void Schuelerdaten::notenfarben(QWidget *feld, QRgb schrift, QRgb grund)
{
    if (!feld)
        return;
    // Only this function gives the grade fields their colours: the last
    // colours set stand for the field's palette.
    const quint64 farben = quint64(schrift) << 32 | grund;
    auto it = m_notenfarben.find(feld);
    if (it != m_notenfarben.end() && *it == farben)
        return;
    m_notenfarben.insert(feld, farben);
    const QPalette &jetzt = feld->palette();
    if (jetzt.color(QPalette::Text).rgba() == schrift && jetzt.color(QPalette::Base).rgba() == grund)
        return;
    QPalette p = jetzt;
    p.setColor(QPalette::Text, QColor::fromRgba(schrift));
    p.setColor(QPalette::Base, QColor::fromRgba(grund));
    feld->setPalette(p);
}

NotenSeite Schuelerdaten::notenSeite(bool zumLeeren) const
{
    NotenSeite s = m_notenSeite ? *m_notenSeite : NotenSeite{};
    for (int row = 0; row < NotenSeite::Zeilen; ++row) {
        NotenSeite::Zeile &z = s.zeilen[row];
        // The clearing empties the elective rows' subjects and every grade.
        const bool wahl = row >= NotenSeite::ErsteWahlzeile && row <= NotenSeite::LetzteWahlzeile;
        if (QWidget *fa = notenfeld(row, 0)) {
            if (!(zumLeeren && wahl))
                z.fach = text(fa).trimmed();
            z.fachSichtbar = !fa->isHidden();
        }
        if (QWidget *n1 = notenfeld(row, 1))
            z.sichtbar = !n1->isHidden();
        if (QWidget *bar = findCtl(QStringLiteral("Recbil"), row))
            z.bilingual = !bar->isHidden();
        if (wahl && !zumLeeren) {
            z.wp = text(findCtl(QStringLiteral("WP"), row));
            z.wpFach = text(findCtl(QStringLiteral("WPFach"), row));
        }
        if (!zumLeeren)
            for (int k = 1; k <= NotenSeite::Spalten; ++k)
                if (QWidget *n = notenfeld(row, k))
                    z.n[k - 1].text = text(n);
    }
    fehlzeitenLesen(*this, s);
    s.kurse = Kurse;
    s.esa9ok = schalter(findCtl(QStringLiteral("ESA9OK")));
    s.esaPr9 = schalter(findCtl(QStringLiteral("ESAPr9")));
    if (QWidget *c = findCtl(QStringLiteral("ESA9OK")))
        s.esa9okSichtbar = !c->isHidden();
    if (QWidget *c = findCtl(QStringLiteral("st"), 76))
        s.pruefKopf = text(c);
    if (QWidget *c = findCtl(QStringLiteral("st"), 91))
        s.pruefKopfAbschluss = text(c);
    if (QWidget *c = findCtl(QStringLiteral("TextAbschluss")))
        s.hinweis = text(c);
    if (zumLeeren)
        return s;
    s.foerderFaecher = text(findCtl(QStringLiteral("FoerderFaecher1")));
    for (int g = 1; g <= 3; ++g)
        s.kompetenz[g - 1] = qMax(0, kompetenz(g));
    s.esaPr10 = schalter(findCtl(QStringLiteral("ESAPr10")));
    s.msaPr10 = schalter(findCtl(QStringLiteral("MSAPr10")));
    if (QWidget *c = findCtl(QStringLiteral("Progno")))
        s.prognose = text(c);
    if (QWidget *c = findCtl(QStringLiteral("kommentar")))
        s.kommentar = text(c);
    return s;
}

void Schuelerdaten::zeigeNotenSeite(const NotenSeite &s)
{
    if (!m_notenSeite)
        m_notenSeite = std::make_unique<NotenSeite>();
    *m_notenSeite = s;

    for (int row = 0; row < NotenSeite::Zeilen; ++row) {
        const NotenSeite::Zeile &z = s.zeilen[row];
        QWidget *fa = notenfeld(row, 0);
        setFarben(fa, z.fachGrau ? "#939393" : "#000000", nullptr);
        const bool wahl = row >= NotenSeite::ErsteWahlzeile && row <= NotenSeite::LetzteWahlzeile;
        if (wahl) {
            setText(fa, z.fach);
            setText(findCtl(QStringLiteral("WP"), row), z.wp);
            setText(findCtl(QStringLiteral("WPFach"), row), z.wpFach);
        }
        if (auto *bar = qobject_cast<RoundRectangle *>(findCtl(QStringLiteral("Recbil"), row))) {
            if (z.bilingual && bar->fillColor() != QColor(0xFF, 0xFF, 0x00))
                bar->setFillColor(QColor(0xFF, 0xFF, 0x00));
            setSichtbar(bar, z.bilingual);
        }
        for (int k = 1; k <= NotenSeite::Spalten; ++k) {
            QWidget *n = notenfeld(row, k);
            const NotenSeite::Zelle &c = z.n[k - 1];
            notenfarben(n, c.niveau1 ? 0xFF0000FF : 0xFF000000, grundFarbe(c.grund));
            setText(n, c.text);
            setSichtbar(n, z.sichtbar);
        }
        setSichtbar(fa, z.fachSichtbar);
    }
    for (int i = 0; i < NotenSeite::Spalten; ++i) {
        const NotenSeite::Fehlzeiten &f = s.fehlzeiten[i];
        const QString *werte[5] = {&f.tage, &f.tageU, &f.stunden, &f.stundenU, &f.versp};
        for (int j = 0; j < 5; ++j)
            setText(findCtl(QString::fromLatin1(kFehlfelder[j]), i), *werte[j]);
        setSchalter(findCtl(QStringLiteral("Attest"), i), f.attest);
        setSchalter(findCtl(QStringLiteral("AAufl"), i), f.auflage);
    }
    Kurse = s.kurse;
    setText(findCtl(QStringLiteral("FoerderFaecher1")), s.foerderFaecher);
    QWidget *soPaed = findCtl(QStringLiteral("SoPaed"));
    setText(soPaed, s.soPaed);
    setSichtbar(soPaed, s.soPaedSichtbar);
    for (int g = 1; g <= 3; ++g)
        if (kompetenz(g) != s.kompetenz[g - 1])
            setzeKompetenz(g, s.kompetenz[g - 1]);
    setSchalter(findCtl(QStringLiteral("ESA9OK")), s.esa9ok);
    setSchalter(findCtl(QStringLiteral("ESAPr9")), s.esaPr9);
    setSchalter(findCtl(QStringLiteral("ESAPr10")), s.esaPr10);
    setSchalter(findCtl(QStringLiteral("MSAPr10")), s.msaPr10);

    setSichtbar(findCtl(QStringLiteral("Rectangle11")), s.pruefRahmen);
    if (!s.pruefKopf.isEmpty())
        setText(findCtl(QStringLiteral("st"), 76), s.pruefKopf);
    if (!s.pruefKopfAbschluss.isEmpty())
        setText(findCtl(QStringLiteral("st"), 91), s.pruefKopfAbschluss);
    setBild(findCtl(QStringLiteral("Canvas1")), s.pruefKugel);
    for (int j = 0; j < 3; ++j) {
        const NotenSeite::Pruefzeile &p = s.pruefung[j];
        setText(findCtl(QStringLiteral("Pr"), j + 3), p.fach);
        setText(findCtl(QStringLiteral("NoteUnt"), j + 3), p.noteUnt);
        setText(findCtl(QStringLiteral("PrG"), j + 3), p.pruefNote);
        setText(findCtl(QStringLiteral("NoteGes"), j + 3), p.noteGes);
    }
    setText(findCtl(QStringLiteral("BLANote10")), s.blaNote10);
    // No load colours the two exam fields: they stay black on white.
    for (const auto &[name, note] : {std::pair{"PoPNote10", &s.popNote10}, std::pair{"PoPNote09", &s.popNote09}}) {
        QWidget *pop = findCtl(QString::fromLatin1(name));
        setText(pop, *note);
        setFarben(pop, "#000000", "#FFFFFF");
    }

    setText(findCtl(QStringLiteral("Progno")), s.prognose);
    setText(findCtl(QStringLiteral("kommentar")), s.kommentar);
    for (int i = 0; i < 6; ++i)
        PrognFarben(s.prognKugel[i], i);
    QWidget *hinweis = findCtl(QStringLiteral("TextAbschluss"));
    if (!s.hinweis.isEmpty())
        setText(hinweis, s.hinweis);
    setSichtbar(hinweis, s.hinweisSichtbar);
}

// --- Clearing and loading ------------------------------------------------------------

void Schuelerdaten::NotenClear()
{
    NotenSeite s = m_notenAusstehend ? *m_notenAusstehend : notenSeite(true);
    NotenSeiteLaden::leeren(s, Jahrgaenge_Klassen::StS);
    // In a switch the cleared page is shown together with the load that
    // follows, so that a control the load sets again is set only once.
    if (m_wechsel > 0) {
        m_notenAusstehend = std::make_unique<NotenSeite>(std::move(s));
        return;
    }
    zeigeNotenSeite(s);
}

void Schuelerdaten::NotenDaten()
{
    if (!globalsModule::WaboDb)
        return;
    if (SchNumber > 0)
        VersDaten();
    NotenSeite s = ausstehendeNotenSeite();
    // What was loaded before a failure stays on the page; the failure goes on
    // to the caller.
    try {
        NotenSeiteLaden::laden(*globalsModule::WaboDb, NotenKontext::aktuell(), SchNumber, s,
                               [this](qint64 nr, const QString &fach) { return HerkSprOhneKurs(nr, fach); });
    } catch (...) {
        zeigeNotenSeite(s);
        throw;
    }
    zeigeNotenSeite(s);
}

NotenSeite Schuelerdaten::ausstehendeNotenSeite()
{
    if (!m_notenAusstehend)
        return notenSeite();
    NotenSeite s = std::move(*m_notenAusstehend);
    m_notenAusstehend.reset();
    // The absences may have been loaded into their controls since.
    fehlzeitenLesen(*this, s);
    return s;
}

void Schuelerdaten::wechselEnde()
{
    if (--m_wechsel > 0)
        return;
    m_versGeladenFuer = 0;
    if (m_versLeerAusstehend)
        versLeeren();
    if (m_notenAusstehend)
        zeigeNotenSeite(ausstehendeNotenSeite());
}

// --- Grade fields ----------------------------------------------------------------------

namespace {

bool pfeil(Schuelerdaten &w, QLineEdit *feld, int spalte, const QString &key)
{
    using NotenSeiteBearbeiten::Pfeil;
    std::optional<Pfeil> p;
    if (key == QLatin1String("Left"))
        p = Pfeil::Links;
    else if (key == QLatin1String("Right"))
        p = Pfeil::Rechts;
    else if (key == QLatin1String("Up"))
        p = Pfeil::Hoch;
    else if (key == QLatin1String("Down"))
        p = Pfeil::Runter;
    if (!p)
        return false;
    const auto ziel = NotenSeiteBearbeiten::pfeilZiel(spalte, ControlRegistry::indexOf(feld), *p);
    if (ziel)
        if (QWidget *z = w.findCtl(QStringLiteral("N%1").arg(ziel->spalte), ziel->zeile))
            z->setFocus(Qt::OtherFocusReason);
    return false;
}

void ansEnde(QLineEdit *feld)
{
    feld->setCursorPosition(feld->text().size());
}

void pruefe(QLineEdit *feld, int spalte)
{
    const QString text = feld->text();
    if (text.isEmpty())
        return;
    const QString note = NotenSeiteBearbeiten::pruefeNote(NotenKontext::aktuell(), spalte, text);
    feld->setText(note);
    if (note.isEmpty())
        ::ui().showMessage(QStringLiteral("Ungültige Eingabe"));
}

} // namespace

bool Schuelerdaten::N1_KeyDown(QLineEdit *feld, const QString &key) { return pfeil(*this, feld, 1, key); }
bool Schuelerdaten::N2_KeyDown(QLineEdit *feld, const QString &key) { return pfeil(*this, feld, 2, key); }
bool Schuelerdaten::N3_KeyDown(QLineEdit *feld, const QString &key) { return pfeil(*this, feld, 3, key); }
bool Schuelerdaten::N4_KeyDown(QLineEdit *feld, const QString &key) { return pfeil(*this, feld, 4, key); }
void Schuelerdaten::N1_TextChange(QLineEdit *feld) { ansEnde(feld); }
void Schuelerdaten::N2_TextChange(QLineEdit *feld) { ansEnde(feld); }
void Schuelerdaten::N3_TextChange(QLineEdit *feld) { ansEnde(feld); }
void Schuelerdaten::N4_TextChange(QLineEdit *feld) { ansEnde(feld); }
void Schuelerdaten::N1_LostFocus(QLineEdit *feld) { pruefe(feld, 1); }
void Schuelerdaten::N2_LostFocus(QLineEdit *feld) { pruefe(feld, 2); }
void Schuelerdaten::N3_LostFocus(QLineEdit *feld) { pruefe(feld, 3); }
void Schuelerdaten::N4_LostFocus(QLineEdit *feld) { pruefe(feld, 4); }

// --- Deleting grades, course list ---------------------------------------------------------

void Schuelerdaten::BerLoesch_Open(QToolButton *b)
{
    b->menu()->clear();
    for (const QString &e : NotenSeiteBearbeiten::bereichMenue())
        b->menu()->addAction(e);
}

void Schuelerdaten::SemLoesch_Open(QToolButton *b)
{
    Jahrgaenge_Klassen::stufen = QStringLiteral("0,051,052,061,062,071,072,081,082,091,092,101,102").split(QLatin1Char(','));
    b->menu()->clear();
    for (const QString &e : NotenSeiteBearbeiten::stufenMenue())
        b->menu()->addAction(e);
}

void Schuelerdaten::BerLoesch_Action(QToolButton *b, QAction *a)
{
    b->setText(a->text());
}

void Schuelerdaten::SemLoesch_Action(QToolButton *b, QAction *a)
{
    b->setText(a->text());
}

void Schuelerdaten::NoteLoesch_Action()
{
    const QString fach = text(findCtl(QStringLiteral("FachLoesch")));
    const QString stufe = text(findCtl(QStringLiteral("SemLoesch")));
    const QString bereich = text(findCtl(QStringLiteral("BerLoesch")));
    if (fach.isEmpty() || stufe.isEmpty()) {
        ::ui().showMessage(QStringLiteral("Bitte Fach und Stufe der zu löschenden Noten angeben."));
        return;
    }
    if (!DateiverwaltungUa::ConfirmDelete(NotenSeiteBearbeiten::loeschObjekt(fach, stufe)) || !globalsModule::WaboDb)
        return;
    const QList<qint64> nummern = SchuelerdatenRegeln::gewaehlteNummern(SchuelerList);
    NotenSeiteBearbeiten::loeschen(*globalsModule::WaboDb, nummern, fach, stufe, bereich);
    // The page shows the database again where the deletion reached the shown
    // student, so that saving cannot bring deleted grades back.
    VersClear();
    VersDaten();
    if (nummern.contains(SchNumber) && tab() == 1) {
        NotenClear();
        NotenDaten();
    }
}

void Schuelerdaten::NoteLoesch1_Action()
{
    MenueListboxPopup::textfenster1(QStringLiteral("Info Kurse des Schülers"),
                                    QLatin1Char('\n') + Kurse + QLatin1Char('\n'), 700, 450, false);
}

// --- Grade check and info symbols -----------------------------------------------------------

namespace {

// Calls a handler when the mouse button goes down on a control.
class Mausfilter : public QObject {
public:
    Mausfilter(QObject *parent, std::function<bool()> handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            return m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_handler;
};

} // namespace

void Schuelerdaten::bindeNotenpflege()
{
    if (auto *b = qobject_cast<AutoButton *>(findCtl(QStringLiteral("AutoButton11")))) {
        b->setBackdrop(PictureCache::pixmap(QStringLiteral("applications.png")));
        connect(b, &AutoButton::Action, this, [this] { AutoButton11_Action(); });
    }
    if (auto *b = qobject_cast<QAbstractButton *>(findCtl(QStringLiteral("NotenKontrolle"))))
        connect(b, &QAbstractButton::clicked, this, [this] { NotenKontrolle_Action(); });
    if (auto *info = qobject_cast<QLabel *>(findCtl(QStringLiteral("InfoKomp1211")))) {
        info->setPixmap(PictureCache::pixmap(QStringLiteral("InfominiRot2.png")));
        info->installEventFilter(new Mausfilter(info, [this] { return InfoKomp1211_MouseDown(); }));
    }
    if (QWidget *info = findCtl(QStringLiteral("InfoNoten")))
        info->installEventFilter(new Mausfilter(info, [this] { return InfoNoten_MouseDown(); }));
}

void Schuelerdaten::AutoButton11_Action()
{
    zeige1 = !zeige1;
    setSichtbar(findCtl(QStringLiteral("NotenKontrolle")), zeige1);
    setSichtbar(findCtl(QStringLiteral("InfoKomp1211")), zeige1);
}

void Schuelerdaten::NotenKontrolle_Action()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Zeiger {
        ~Zeiger() { QApplication::restoreOverrideCursor(); }
    } zeiger;
    Kontrollen::NotendateiPruefen(false);
    if (Jahrgaenge_Klassen::stufe == QLatin1String("102"))
        Kontrollen::Puefungsteilnahme10();
}

bool Schuelerdaten::InfoKomp1211_MouseDown()
{
    globalsModule::ShowMessage(NotenSeiteBearbeiten::infoNotenkontrolle(Jahrgaenge_Klassen::stufe));
    return false;
}

bool Schuelerdaten::InfoNoten_MouseDown()
{
    globalsModule::ShowMessage(NotenSeiteBearbeiten::infoNoten());
    return false;
}
