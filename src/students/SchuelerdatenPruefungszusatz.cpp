#include "students/SchuelerdatenPruefungszusatz.h"

#include "controls/Autolistbox.h"
#include "controls/Hilfesymbol.h"
#include "controls/PictureCache.h"
#include "core/UserInteraction.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "students/Pruefungszusatz.h"
#include "students/Schuelerdaten.h"
#include "students/SchuelerdatenRegeln.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace Pruefungsseite {

namespace {

namespace J = Jahrgaenge_Klassen;

QLineEdit *feld(const Schuelerdaten &w, const char *name, int index = -1)
{
    return qobject_cast<QLineEdit *>(w.findCtl(QLatin1String(name), index));
}

QString inhalt(const QLineEdit *e)
{
    return e ? e->text() : QString();
}

QString text(const Schuelerdaten &w, const char *name)
{
    return inhalt(feld(w, name));
}

void setzen(Schuelerdaten &w, const char *name, const QString &t)
{
    if (QLineEdit *e = feld(w, name); e && e->text() != t)
        e->setText(t);
}

// A grade field checked when it is left; an invalid grade empties it and is reported.
class Notenfeld : public QObject {
public:
    Notenfeld(QLineEdit *e, QString art, int index, bool cursorAnsEnde)
        : QObject(e), m_feld(e), m_art(std::move(art)), m_index(index)
    {
        e->installEventFilter(this);
        if (cursorAnsEnde)
            QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString &t) { e->setCursorPosition(t.size()); });
    }
    bool eventFilter(QObject *, QEvent *ev) override
    {
        if (ev->type() != QEvent::FocusOut || m_feld->text().isEmpty())
            return false;
        const QString geprueft = feldPruefen(m_art, m_index, m_feld->text());
        if (geprueft != m_feld->text())
            m_feld->setText(geprueft);
        if (geprueft.isEmpty())
            ::ui().showMessage(QStringLiteral("Ungültige Eingabe"));
        return false;
    }

private:
    QLineEdit *m_feld;
    QString m_art;
    int m_index;
};

void zeigeAbschlussnoten(Schuelerdaten &w, bool unten)
{
    if (QWidget *r = w.findCtl(QStringLiteral("Rectangle14")))
        r->setVisible(true);
    if (QWidget *l = w.findCtl(QStringLiteral("Label35")))
        l->setVisible(!unten);
    if (QWidget *l = w.findCtl(QStringLiteral("Label38")))
        l->setVisible(unten);
    for (int i = 0; i < 6; ++i)
        if (QWidget *g = w.findCtl(QStringLiteral("GNote"), i))
            g->setVisible((i > 2) == unten);
}

Seite seiteDesFensters(Schuelerdaten &w);

void verbindeKnopf(Schuelerdaten &w, const char *name, std::function<void()> f)
{
    if (auto *b = qobject_cast<QPushButton *>(w.findCtl(QLatin1String(name))))
        QObject::connect(b, &QPushButton::clicked, &w, std::move(f));
}

void einmalVerbinden(Schuelerdaten &w)
{
    auto *vorwahlKnopf = qobject_cast<QPushButton *>(w.findCtl(QStringLiteral("Vorwahl")));
    if (!vorwahlKnopf || vorwahlKnopf->property("verbunden").toBool())
        return;
    vorwahlKnopf->setProperty("verbunden", true);

    for (int i = 0; i < 6; ++i) {
        if (auto *b = qobject_cast<QPushButton *>(w.findCtl(QStringLiteral("BBP"), i))) {
            auto *menue = new QMenu(b);
            QObject::connect(menue, &QMenu::triggered, b, [b](QAction *a) { b->setText(a->text()); });
            b->setMenu(menue);
        }
        for (const char *art : {"Ps", "Pm", "UNote", "GNote"})
            if (QLineEdit *e = feld(w, art, i))
                new Notenfeld(e, QLatin1String(art), i, true);
        const int p = i < 3 ? i : i + 6;
        if (QLineEdit *e = feld(w, "PrG", p))
            new Notenfeld(e, QStringLiteral("PrG"), p, false);
    }
    for (int i = 0; i < 3; ++i)
        if (QLineEdit *e = feld(w, "vlJahr", i))
            QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString &t) {
                const QString g = feldPruefen(QStringLiteral("vlJahr"), 0, t);
                if (g != t)
                    e->setText(g);
                e->setCursorPosition(e->text().size());
            });

    if (auto *a = qobject_cast<QComboBox *>(w.findCtl(QStringLiteral("Abschl1"))))
        QObject::connect(a, &QComboBox::currentIndexChanged, &w, [&w, a] {
            if (w.SchuelerNeu)
                return;
            const Zielanzeige z = zielAnzeige(a->currentText(), J::StS);
            if (auto *k = qobject_cast<QLabel *>(w.findCtl(QStringLiteral("Canvas2"))))
                k->setPixmap(PictureCache::pixmap(z.kugel + QStringLiteral(".png")));
            if (a->currentIndex() != z.eintrag && z.eintrag < a->count())
                a->setCurrentIndex(z.eintrag);
        });
    if (auto *c = qobject_cast<QCheckBox *>(w.findCtl(QStringLiteral("class_iOS_Button1")))) {
        c->setStyleSheet(QStringLiteral("QCheckBox { color: #000000; } QCheckBox:checked { color: #0000FF; }"));
        QObject::connect(c, &QCheckBox::clicked, &w, [&w](bool an) { zeigeAbschlussnoten(w, an); });
    }

    verbindeKnopf(w, "Vorwahl", [&w] {
        const auto v = vorwahl();
        for (int i = 0; i < 3; ++i)
            if (auto *b = qobject_cast<QPushButton *>(w.findCtl(QStringLiteral("BBP"), i)))
                b->setText(v[i]);
    });
    verbindeKnopf(w, "PFaendern1", [&w] {
        if (w.SchNumber <= 0)
            return;
        faecherAendernOben(w.SchNumber, seiteDesFensters(w));
        w.AbschlussDaten();
    });
    verbindeKnopf(w, "PFaendern2", [&w] {
        const QWidget *r = w.findCtl(QStringLiteral("Rectangle14"));
        w.DoppelPruef = J::StS && r && !r->isHidden();
        if (!w.DoppelPruef || w.SchNumber <= 0)
            return;
        faecherAendernUnten(w.SchNumber, seiteDesFensters(w));
        w.AbschlussDaten();
    });
    verbindeKnopf(w, "PruefungSichern112",
                  [&w] { teilnahmeBestaetigen(SchuelerdatenRegeln::gewaehlteNummern(w.SchuelerList)); });
    verbindeKnopf(w, "GleichHj1", [&w] {
        QList<qint64> alle;
        for (int z = 0; z < w.SchuelerList->rowCount(); ++z)
            if (const qint64 nr = SchuelerdatenRegeln::nummerDerZeile(w.SchuelerList, z); nr > 0)
                alle << nr;
        vlJahrVomErstenHalbjahr(alle);
    });

    if (auto *l = qobject_cast<QLabel *>(w.findCtl(QStringLiteral("InfoKompPruefungen"))))
        new Hilfesymbol(l, pruefungsHinweis());
    if (auto *l = qobject_cast<QLabel *>(w.findCtl(QStringLiteral("InfoKomp1221"))))
        new Hilfesymbol(l, msaGyHinweis());
}

Seite seiteDesFensters(Schuelerdaten &w)
{
    Seite s;
    for (int i = 0; i < 6; ++i)
        if (const QWidget *b = w.findCtl(QStringLiteral("BBP"), i)) {
            const QString t = qobject_cast<const QPushButton *>(b)->text().trimmed();
            (i < 3 ? s.oben[i] : s.unten[i - 3]).fach = t;
        }
    if (auto *a = qobject_cast<QComboBox *>(w.findCtl(QStringLiteral("Abschl1"))))
        s.abschl1 = a->currentText();
    if (const QWidget *r = w.findCtl(QStringLiteral("Rectangle14")))
        s.unteresSichtbar = !r->isHidden();
    return s;
}

} // namespace

void zusatzAusFenster(const Schuelerdaten &w, Seite &s)
{
    s.spracheFst = text(w, "SpracheFst");
    s.noteFst = text(w, "NoteFst");
    s.prxNote = text(w, "PrxNote");
    s.popFach = text(w, "PopFach");
    s.prxThema = text(w, "PrxThema");
    s.blNote = text(w, "BLNote");
    s.blThema = text(w, "BLThema");
}

void zusatzInsFenster(Schuelerdaten &w, const Seite &s)
{
    setzen(w, "SpracheFst", s.spracheFst);
    setzen(w, "NoteFst", s.noteFst);
    setzen(w, "PrxNote", s.prxNote);
    setzen(w, "PopFach", s.popFach);
    setzen(w, "PrxThema", s.prxThema);
    setzen(w, "BLNote", s.blNote);
    setzen(w, "BLThema", s.blThema);
}

void zusatzVorbereiten(Schuelerdaten &w)
{
    einmalVerbinden(w);
    for (QWidget *c : {w.findCtl(QStringLiteral("PruefungSichern112")), w.findCtl(QStringLiteral("InfoKomp1221"))})
        if (c)
            c->setVisible(!J::StS);
    for (int i = 0; i < 6; ++i) {
        auto *b = qobject_cast<QPushButton *>(w.findCtl(QStringLiteral("BBP"), i));
        if (!b || !b->menu())
            continue;
        b->menu()->clear();
        for (const QString &eintrag : faecherMenue(i))
            b->menu()->addAction(eintrag);
    }
}

void MSASichernImFenster(Schuelerdaten &w)
{
    Seite s;
    // The lower block as shown, with the participation switch.
    for (int i = 0; i < 3; ++i) {
        Zeile &z = s.unten[i];
        if (auto *b = qobject_cast<QPushButton *>(w.findCtl(QStringLiteral("BBP"), i + 3)))
            z.fach = b->text().trimmed();
        z.ps = inhalt(feld(w, "Ps", i + 3));
        z.pm = inhalt(feld(w, "Pm", i + 3));
        z.prg = inhalt(feld(w, "PrG", i + 9));
    }
    if (auto *c = qobject_cast<QCheckBox *>(w.findCtl(QStringLiteral("class_iOS_Button1"))))
        s.schalter = c->isChecked();
    MSASichern(w.SchNumber, s);
    w.AbschlussDaten();
    if (s.unteresSichtbar)
        if (QWidget *r = w.findCtl(QStringLiteral("Rectangle14")))
            r->setVisible(true);
}

void PruefungLoeschen(Schuelerdaten &w, bool msa)
{
    if (!zielLoeschen(w.SchNumber, msa) || !msa)
        return;
    if (auto *a = qobject_cast<QComboBox *>(w.findCtl(QStringLiteral("Abschl1")))) {
        const QSignalBlocker still(a);
        a->clear();
        a->addItems({QString(), QStringLiteral("ESA"), QStringLiteral("MSA")});
    }
    w.AbschlClearData();
    w.AbschlussDaten();
}

} // namespace Pruefungsseite
