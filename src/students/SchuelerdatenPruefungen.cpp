// Page 3 "Fremdspr./Prüfungen" of the student window: the window copies its
// controls into the page value (students/Pruefungsseite) and back.

#include "students/Pruefungsseite.h"
#include "students/Schuelerdaten.h"
#include "students/Pruefungszusatz.h"
#include "students/SchuelerdatenPruefungszusatz.h"

#include "controls/PictureCache.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString text(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return {};
}

void setText(QWidget *w, const QString &t)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(t);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(t);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(t);
}

bool checked(QWidget *w)
{
    auto *b = qobject_cast<QAbstractButton *>(w);
    return b && b->isChecked();
}

void setChecked(QWidget *w, bool on)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        const QSignalBlocker still(b);   // setting the value from code raises no event
        b->setChecked(on);
    }
}

void setVisible(QWidget *w, bool on)
{
    if (w)
        w->setVisible(on);
}

// The controls of one exam row: upper block index 0..2, lower 3..5 (exam grade 9..11).
struct Zeilenfelder {
    QWidget *bbp, *muendl, *vlJahr, *ps, *pm, *prg, *unote, *gnote;
};

Zeilenfelder felder(const Schuelerdaten &w, int i)
{
    const bool oben = i < 3;
    return {w.findCtl(QStringLiteral("BBP"), i),
            oben ? w.findCtl(QStringLiteral("muendlPr"), i) : nullptr,
            oben ? w.findCtl(QStringLiteral("vlJahr"), i) : nullptr,
            w.findCtl(QStringLiteral("Ps"), i),
            w.findCtl(QStringLiteral("Pm"), i),
            w.findCtl(QStringLiteral("PrG"), oben ? i : i + 6),
            w.findCtl(QStringLiteral("UNote"), i),
            w.findCtl(QStringLiteral("GNote"), i)};
}

Pruefungsseite::Seite ausFenster(const Schuelerdaten &w)
{
    Pruefungsseite::Seite s;
    for (int i = 0; i < 6; ++i) {
        const Zeilenfelder f = felder(w, i);
        Pruefungsseite::Zeile &z = i < 3 ? s.oben[i] : s.unten[i - 3];
        z = {text(f.bbp).trimmed(), checked(f.muendl), text(f.ps), text(f.pm), text(f.prg), text(f.vlJahr),
             text(f.unote), text(f.gnote)};
    }
    s.abschl1 = text(w.findCtl(QStringLiteral("Abschl1")));
    s.schalter = checked(w.findCtl(QStringLiteral("class_iOS_Button1")));
    if (QWidget *r = w.findCtl(QStringLiteral("Rectangle14")))
        s.unteresSichtbar = !r->isHidden();
    s.deuNiveau = text(w.findCtl(QStringLiteral("DeuNiveau")));
    s.englNiveau = text(w.findCtl(QStringLiteral("EnglNiveau")));
    s.matheNiveau = text(w.findCtl(QStringLiteral("MatheNiveau")));
    Pruefungsseite::zusatzAusFenster(w, s);
    return s;
}

void insFenster(Schuelerdaten &w, const Pruefungsseite::Seite &s)
{
    for (int i = 0; i < 6; ++i) {
        const Zeilenfelder f = felder(w, i);
        const Pruefungsseite::Zeile &z = i < 3 ? s.oben[i] : s.unten[i - 3];
        setText(f.bbp, z.fach);
        setChecked(f.muendl, z.muendl);
        setText(f.vlJahr, z.vlJahr);
        setText(f.ps, z.ps);
        setText(f.pm, z.pm);
        setText(f.prg, z.prg);
        setText(f.unote, z.unote);
        setText(f.gnote, z.gnote);
        setVisible(f.gnote, i < 3 ? s.gnoteOben : s.gnoteUnten);
    }
    if (auto *a = qobject_cast<QComboBox *>(w.findCtl(QStringLiteral("Abschl1")))) {
        const int i = a->findText(s.abschl1);
        if (i >= 0)
            a->setCurrentIndex(i);
        a->setVisible(s.abschl1Sichtbar);
    }
    if (auto *k = qobject_cast<QLabel *>(w.findCtl(QStringLiteral("Canvas2"))))
        k->setPixmap(s.kugel.isEmpty() ? QPixmap() : PictureCache::pixmap(s.kugel + QStringLiteral(".png")));
    setChecked(w.findCtl(QStringLiteral("class_iOS_Button1")), s.schalter);
    if (!s.titel.isEmpty())
        setText(w.findCtl(QStringLiteral("st"), 33), s.titel);
    setVisible(w.findCtl(QStringLiteral("Rectangle14")), s.unteresSichtbar);
    setVisible(w.findCtl(QStringLiteral("keinAbschl")), s.keinAbschl);
    if (Jahrgaenge_Klassen::StS) {
        setVisible(w.findCtl(QStringLiteral("class_iOS_Button1")), s.schalterSichtbar);
        setVisible(w.findCtl(QStringLiteral("zusaetzlPruefung")), s.zusaetzlSichtbar);
    }
    setVisible(w.findCtl(QStringLiteral("Label35")), s.label35);
    setVisible(w.findCtl(QStringLiteral("Label38")), s.label38);
    setText(w.findCtl(QStringLiteral("DeuNiveau")), s.deuNiveau);
    setText(w.findCtl(QStringLiteral("EnglNiveau")), s.englNiveau);
    setText(w.findCtl(QStringLiteral("MatheNiveau")), s.matheNiveau);
    Pruefungsseite::zusatzInsFenster(w, s);
}

// The buttons of the exam block, connected once when the page is first used.
void verbinden(Schuelerdaten &w)
{
    Pruefungsseite::zusatzVorbereiten(w);
    auto *zusaetzl = qobject_cast<QPushButton *>(w.findCtl(QStringLiteral("zusaetzlPruefung")));
    if (!zusaetzl || zusaetzl->property("verbunden").toBool())
        return;
    zusaetzl->setProperty("verbunden", true);
    setText(w.findCtl(QStringLiteral("class_iOS_Button1")),
            Jahrgaenge_Klassen::StS ? QStringLiteral("Abschlussziel ESA")
                                    : QStringLiteral("Teilnahme an MSA-Abschlussprüfung mit Abschlussziel MSA"));
    QObject::connect(zusaetzl, &QPushButton::clicked, &w, [&w] {
        Pruefungsseite::zusaetzlichePruefung(w.SchNumber, text(w.findCtl(QStringLiteral("Abschl1"))));
        w.AbschlClearData();
        w.AbschlussDaten();
    });
    if (auto *oben = qobject_cast<QPushButton *>(w.findCtl(QStringLiteral("PruefungSichern11"))))
        QObject::connect(oben, &QPushButton::clicked, &w, [&w] {
            Pruefungsseite::Seite s = ausFenster(w);
            if (!Pruefungsseite::speichereOberenBlock(w.SchNumber, s) && w.SchNumber > 0 && s.abschl1.isEmpty() &&
                Jahrgaenge_Klassen::StS)
                return;   // target missing: the page keeps what was typed
            w.AbschlussDaten();
        });
    if (auto *sichern = qobject_cast<QPushButton *>(w.findCtl(QStringLiteral("PruefungSichern1"))))
        QObject::connect(sichern, &QPushButton::clicked, &w, [&w] {
            // At a Stadtteilschule the lower block holds the ESA rows of a double exam.
            if (!Jahrgaenge_Klassen::StS) {
                Pruefungsseite::MSASichernImFenster(w);
                return;
            }
            Pruefungsseite::Seite s = ausFenster(w);
            Pruefungsseite::speichereESA2(w.SchNumber, s);
            w.AbschlussDaten();
        });
}

} // namespace

void Schuelerdaten::AbschlClearData()
{
    verbinden(*this);
    SprachblockClear();
    // Every caption of both blocks is emptied, so nothing of the last
    // student can be saved as an exam of the next one.
    insFenster(*this, Pruefungsseite::leereSeite());
}

void Schuelerdaten::AbschlussDaten()
{
    verbinden(*this);
    if (SchNumber <= 0)
        return;
    SprachblockDaten();
    Pruefungsseite::Seite s = ausFenster(*this);
    Pruefungsseite::laden(SchNumber, s);
    DoppelPruef = s.doppelPruef;
    insFenster(*this, s);
}

void Schuelerdaten::AbschlussSpeichern()
{
    // Saved for the student the page shows.
    if (SchNumber <= 0)
        return;
    Pruefungsseite::Seite s = ausFenster(*this);
    const Pruefungsseite::Ausgang ausgang = Pruefungsseite::speichereSeite(SchNumber, s);
    DoppelPruef = s.doppelPruef;
    if (ausgang == Pruefungsseite::Ausgang::Abbruch) {
        insFenster(*this, s);   // the typed values stay on the page
        return;
    }
    SprachblockSpeichern();   // the second unit
    // After a database error too the page shows what is stored.
    AbschlussDaten();
}
