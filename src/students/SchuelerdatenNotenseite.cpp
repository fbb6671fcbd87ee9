// Page "Noten des Schülers" of the student window: copying the page value
// (students/NotenSeite) to the controls and the controls' editable parts
// back into it.
#include "students/NotenSeite.h"
#include "students/Schuelerdaten.h"

#include "controls/AutoButton.h"
#include "controls/PictureCache.h"
#include "controls/RoundRectangle.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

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
void setFarben(QWidget *w, const char *vorn, const char *hinten)
{
    if (!w)
        return;
    const QString stil = hinten ? QStringLiteral("color: %1; background-color: %2;").arg(QLatin1String(vorn), QLatin1String(hinten))
                                : QStringLiteral("color: %1;").arg(QLatin1String(vorn));
    if (w->styleSheet() != stil)
        w->setStyleSheet(stil);
}

const char *grundFarbe(NotenSeite::Grund g)
{
    switch (g) {
    case NotenSeite::Grund::Gruen: return "#E9FFD9";
    case NotenSeite::Grund::Grau: return "#B7B7B7";
    case NotenSeite::Grund::Weiss: break;
    }
    return "#FFFFFF";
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

// The ball of a prognosis code: blue SEK II, green MSA, yellow ESA, red none,
// white for anything else.
QString prognoseKugel(const QString &code)
{
    const QString c = code.left(1).toUpper();
    if (c == QLatin1String("S"))
        return QStringLiteral("Kugelblau2");
    if (c == QLatin1String("M"))
        return QStringLiteral("Kugelgruen2");
    if (c == QLatin1String("E"))
        return QStringLiteral("Kugelgelb2");
    if (c == QLatin1String("-") || c == QLatin1String("O"))
        return QStringLiteral("Kugelrot2");
    return QStringLiteral("Kugelweiss");
}

const char *const kFehlfelder[5] = {"SuTage", "SuTageu", "SuF", "SuU", "SuV"};

} // namespace

NotenSeite Schuelerdaten::notenSeite() const
{
    NotenSeite s = m_notenSeite ? *m_notenSeite : NotenSeite{};
    for (int row = 0; row < NotenSeite::Zeilen; ++row) {
        NotenSeite::Zeile &z = s.zeilen[row];
        if (QWidget *fa = findCtl(QStringLiteral("FA"), row)) {
            z.fach = text(fa).trimmed();
            z.fachSichtbar = !fa->isHidden();
        }
        if (QWidget *n1 = findCtl(QStringLiteral("N1"), row))
            z.sichtbar = !n1->isHidden();
        if (QWidget *bar = findCtl(QStringLiteral("Recbil"), row))
            z.bilingual = !bar->isHidden();
        if (row >= NotenSeite::ErsteWahlzeile && row <= NotenSeite::LetzteWahlzeile) {
            z.wp = text(findCtl(QStringLiteral("WP"), row));
            z.wpFach = text(findCtl(QStringLiteral("WPFach"), row));
        }
        for (int k = 1; k <= NotenSeite::Spalten; ++k)
            if (QWidget *n = findCtl(QStringLiteral("N%1").arg(k), row))
                z.n[k - 1].text = text(n);
    }
    for (int i = 0; i < NotenSeite::Spalten; ++i) {
        NotenSeite::Fehlzeiten &f = s.fehlzeiten[i];
        QString *werte[5] = {&f.tage, &f.tageU, &f.stunden, &f.stundenU, &f.versp};
        for (int j = 0; j < 5; ++j)
            if (QWidget *c = findCtl(QString::fromLatin1(kFehlfelder[j]), i))
                *werte[j] = text(c);
        f.attest = schalter(findCtl(QStringLiteral("Attest"), i));
        f.auflage = schalter(findCtl(QStringLiteral("AAufl"), i));
    }
    s.kurse = Kurse;
    s.foerderFaecher = text(findCtl(QStringLiteral("FoerderFaecher1")));
    for (int g = 1; g <= 3; ++g)
        s.kompetenz[g - 1] = qMax(0, kompetenz(g));
    s.esa9ok = schalter(findCtl(QStringLiteral("ESA9OK")));
    s.esaPr9 = schalter(findCtl(QStringLiteral("ESAPr9")));
    s.esaPr10 = schalter(findCtl(QStringLiteral("ESAPr10")));
    s.msaPr10 = schalter(findCtl(QStringLiteral("MSAPr10")));
    if (QWidget *c = findCtl(QStringLiteral("ESA9OK")))
        s.esa9okSichtbar = !c->isHidden();
    if (QWidget *c = findCtl(QStringLiteral("st"), 76))
        s.pruefKopf = text(c);
    if (QWidget *c = findCtl(QStringLiteral("st"), 91))
        s.pruefKopfAbschluss = text(c);
    if (QWidget *c = findCtl(QStringLiteral("Progno")))
        s.prognose = text(c);
    if (QWidget *c = findCtl(QStringLiteral("kommentar")))
        s.kommentar = text(c);
    if (QWidget *c = findCtl(QStringLiteral("TextAbschluss")))
        s.hinweis = text(c);
    return s;
}

void Schuelerdaten::zeigeNotenSeite(const NotenSeite &s)
{
    if (!m_notenSeite)
        m_notenSeite = std::make_unique<NotenSeite>();
    *m_notenSeite = s;

    for (int row = 0; row < NotenSeite::Zeilen; ++row) {
        const NotenSeite::Zeile &z = s.zeilen[row];
        QWidget *fa = findCtl(QStringLiteral("FA"), row);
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
            QWidget *n = findCtl(QStringLiteral("N%1").arg(k), row);
            const NotenSeite::Zelle &c = z.n[k - 1];
            setFarben(n, c.niveau1 ? "#0000FF" : "#000000", grundFarbe(c.grund));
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
    setText(findCtl(QStringLiteral("PoPNote10")), s.popNote10);
    setText(findCtl(QStringLiteral("PoPNote09")), s.popNote09);

    setText(findCtl(QStringLiteral("Progno")), s.prognose);
    setText(findCtl(QStringLiteral("kommentar")), s.kommentar);
    for (int i = 0; i < 6; ++i)
        setBild(findCtl(QStringLiteral("Progn"), i), prognoseKugel(s.prognKugel[i]));
    QWidget *hinweis = findCtl(QStringLiteral("TextAbschluss"));
    if (!s.hinweis.isEmpty())
        setText(hinweis, s.hinweis);
    setSichtbar(hinweis, s.hinweisSichtbar);
}
