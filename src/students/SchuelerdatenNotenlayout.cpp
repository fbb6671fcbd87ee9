// The grade page's controls of the student window: binding the events of
// the grade fields, the exam summary fields, the competence markers and the
// buttons beside the absence block to the window's handlers, and the
// competence markers' pictures.
#include "Schuelerdaten.h"
#include "SchuelerdatenRegeln.h"

#include "controls/AutoButton.h"
#include "controls/Feldmaler.h"
#include "controls/Wabostil.h"
#include "controls/PictureCache.h"
#include "controls/WindowRegistry.h"
#include "core/globalsModule.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {
// What an event-watched control of the grade page is.
enum class Art { Note, NoteGes, NoteUnt, Kompetenz };
const char *const kArt = "wabo_notenseite_art";
const char *const kSpalte = "wabo_notenseite_spalte";

// The text a key handler of the grid gets: the arrow keys by name ("Left",
// "Right", "Up", "Down"), every other key by the text it types.
QString tastenText(const QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Left: return QStringLiteral("Left");
    case Qt::Key_Right: return QStringLiteral("Right");
    case Qt::Key_Up: return QStringLiteral("Up");
    case Qt::Key_Down: return QStringLiteral("Down");
    default: return k->text();
    }
}

const QPixmap &kugelWeiss()
{
    static const QPixmap pm = PictureCache::pixmap(QStringLiteral("Kugelweiss3.png"));
    return pm;
}

const QPixmap &kugelRot()
{
    static const QPixmap pm = PictureCache::pixmap(QStringLiteral("Kugelrot1.png"));
    return pm;
}
} // namespace

void Schuelerdaten::bindeNotenseite()
{
    auto beobachte = [this](QWidget *c, Art art, int spalte) {
        c->setProperty(kArt, static_cast<int>(art));
        c->setProperty(kSpalte, spalte);
        c->installEventFilter(this);
    };
    for (int k = 1; k <= 4; ++k) {
        for (QWidget *c : m_controls.array(QStringLiteral("N%1").arg(k))) {
            auto *feld = qobject_cast<QLineEdit *>(c);
            if (!feld)
                continue;
            beobachte(feld, Art::Note, k);
            // Repainted at every change of student: an opaque field is
            // painted by itself, without the page beneath, and its text
            // from shapes kept for reuse. No control of the page overlaps
            // the grid; raised above them all, a field has no sibling above
            // it for Qt to look through when it paints it.
            Wabostil::deckend(feld);
            Feldmaler::einsetzen(feld);
            feld->raise();
            notenfarben(feld, 0xFF000000, 0xFFFFFFFF);
            connect(feld, &QLineEdit::textChanged, this, [this, feld, k] {
                switch (k) {
                case 1: N1_TextChange(feld); break;
                case 2: N2_TextChange(feld); break;
                case 3: N3_TextChange(feld); break;
                default: N4_TextChange(feld); break;
                }
            });
        }
    }
    for (QWidget *c : m_controls.array(QStringLiteral("NoteGes")))
        if (auto *feld = qobject_cast<QLineEdit *>(c)) {
            beobachte(feld, Art::NoteGes, 0);
            connect(feld, &QLineEdit::textChanged, this, [this, feld] { NoteGes_TextChange(feld); });
        }
    for (QWidget *c : m_controls.array(QStringLiteral("NoteUnt")))
        if (auto *feld = qobject_cast<QLineEdit *>(c)) {
            beobachte(feld, Art::NoteUnt, 0);
            connect(feld, &QLineEdit::textChanged, this, [this, feld] { NoteUnt_TextChange(feld); });
        }
    for (int gruppe = 1; gruppe <= 3; ++gruppe)
        for (QWidget *c : m_controls.array(QStringLiteral("K%1").arg(gruppe)))
            beobachte(c, Art::Kompetenz, gruppe);

    auto knopf = [this](const char *name, void (Schuelerdaten::*handler)()) {
        if (auto *b = qobject_cast<QAbstractButton *>(findCtl(QString::fromLatin1(name))))
            connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    knopf("ZeugnBemerk", &Schuelerdaten::ZeugnBemerk_Action);
    knopf("NoteLoesch1", &Schuelerdaten::NoteLoesch1_Action);
    knopf("BevelButton4", &Schuelerdaten::BevelButton4_Action);
    knopf("NoteLoesch", &Schuelerdaten::NoteLoesch_Action);

    // The grade-deletion block.
    if (auto *b = qobject_cast<AutoButton *>(findCtl(QStringLiteral("AutoButton7")))) {
        b->setBackdrop(PictureCache::pixmap(QStringLiteral("applications.png")));
        connect(b, &AutoButton::Action, this, [this] { AutoButton7_Action(); });
    }
    auto menue = [this](const char *name, void (Schuelerdaten::*handler)(QToolButton *, QAction *)) {
        auto *b = qobject_cast<QToolButton *>(findCtl(QString::fromLatin1(name)));
        if (!b)
            return;
        b->setMenu(new QMenu(b));
        connect(b->menu(), &QMenu::triggered, this, [this, b, handler](QAction *a) { (this->*handler)(b, a); });
    };
    menue("BerLoesch", &Schuelerdaten::BerLoesch_Action);
    menue("SemLoesch", &Schuelerdaten::SemLoesch_Action);
    bindeNotenpflege();
}

void Schuelerdaten::AutoButton7_Action()
{
    zeige = !zeige;
    loesche(zeige);
}

bool Schuelerdaten::notenseiteEreignis(QObject *watched, QEvent *event)
{
    // Only these events reach a handler; the many others (painting, text
    // changes of a switch of student) pass without looking at the control.
    const QEvent::Type typ = event->type();
    if (typ != QEvent::KeyPress && typ != QEvent::FocusOut && typ != QEvent::MouseButtonPress)
        return false;
    const QVariant art = watched->property(kArt);
    if (!art.isValid())
        return false;
    const int spalte = watched->property(kSpalte).toInt();
    switch (static_cast<Art>(art.toInt())) {
    case Art::Kompetenz:
        if (event->type() == QEvent::MouseButtonPress) {
            auto *canvas = static_cast<QLabel *>(watched);
            const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
            switch (spalte) {
            case 1: return K1_MouseDown(canvas, p.x(), p.y());
            case 2: return K2_MouseDown(canvas, p.x(), p.y());
            default: return K3_MouseDown(canvas, p.x(), p.y());
            }
        }
        return false;
    case Art::Note: {
        auto *feld = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::KeyPress) {
            const QString key = tastenText(static_cast<QKeyEvent *>(event));
            switch (spalte) {
            case 1: return N1_KeyDown(feld, key);
            case 2: return N2_KeyDown(feld, key);
            case 3: return N3_KeyDown(feld, key);
            default: return N4_KeyDown(feld, key);
            }
        }
        if (event->type() == QEvent::FocusOut) {
            switch (spalte) {
            case 1: N1_LostFocus(feld); break;
            case 2: N2_LostFocus(feld); break;
            case 3: N3_LostFocus(feld); break;
            default: N4_LostFocus(feld); break;
            }
        }
        return false;
    }
    case Art::NoteGes:
        if (event->type() == QEvent::KeyPress)
            return NoteGes_KeyDown(static_cast<QLineEdit *>(watched), static_cast<QKeyEvent *>(event)->text());
        return false;
    case Art::NoteUnt:
        if (event->type() == QEvent::KeyPress)
            return NoteUnt_KeyDown(static_cast<QLineEdit *>(watched), static_cast<QKeyEvent *>(event)->text());
        return false;
    }
    return false;
}

// --- Competence markers ----------------------------------------------------------

int Schuelerdaten::kompetenz(int gruppe) const
{
    return gruppe >= 1 && gruppe <= 3 ? m_kompetenz[gruppe - 1] : -1;
}

void Schuelerdaten::setzeKompetenz(int gruppe, int bewertung)
{
    if (gruppe < 1 || gruppe > 3)
        return;
    m_kompetenz[gruppe - 1] = bewertung;
    for (int i = 0; i <= 4; ++i) {
        auto *kugel = qobject_cast<QLabel *>(findCtl(QStringLiteral("K%1").arg(gruppe), i));
        if (!kugel)
            continue;
        // A label given its picture anew is laid out and painted again even
        // when nothing changed; a switch of student leaves most balls alone.
        const QPixmap &bild = bewertung < 0 ? QPixmap() : (bewertung == i + 1 ? kugelRot() : kugelWeiss());
        if (kugel->pixmap().cacheKey() != bild.cacheKey() || kugel->pixmap().isNull() != bild.isNull())
            kugel->setPixmap(bild);
    }
}

bool Schuelerdaten::kompetenzKlick(int gruppe, QLabel *canvas)
{
    const int index = ControlRegistry::indexOf(canvas);
    const int vorher = kompetenz(gruppe);
    const int nachher = SchuelerdatenRegeln::kompetenzKlick(vorher, index);
    if (nachher != vorher)
        setzeKompetenz(gruppe, nachher);
    return false;
}

bool Schuelerdaten::K1_MouseDown(QLabel *canvas, int, int)
{
    return kompetenzKlick(1, canvas);
}

bool Schuelerdaten::K2_MouseDown(QLabel *canvas, int, int)
{
    return kompetenzKlick(2, canvas);
}

bool Schuelerdaten::K3_MouseDown(QLabel *canvas, int, int)
{
    return kompetenzKlick(3, canvas);
}

// --- Buttons beside the absence block ---------------------------------------------

void Schuelerdaten::ZeugnBemerk_Action()
{
    globalsModule::fuebZusatz = false;
    ZeigeBemerkung();
}

void Schuelerdaten::BevelButton4_Action()
{
    globalsModule::opensch2 = true;
    WindowRegistry::instance().open(QStringLiteral("SchuelerDaten2"), 0);
}
