// The extras of page "Noten des Schülers": the absences block, the
// prognosis block with its switches and legend, the buttons of the
// companion windows (course absences, competences, report remarks, grade
// combination) and the look-ups the page's loaders use.
#include "students/Schuelerdaten.h"

#include "controls/AutoButton.h"
#include "controls/Feldmaler.h"
#include "controls/Wabostil.h"
#include "controls/PictureCache.h"
#include "controls/WindowRegistry.h"
#include "controls/class_iOS_Button.h"
#include "core/Messages.h"
#include "core/globalsModule.h"
#include "qualification/NotenZusammenfassen.h"
#include "qualification/Prognosen.h"
#include "qualification/Prognoselauf.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"
#include "students/Notenextras.h"
#include "students/Preview1.h"
#include "students/SchuelerdatenRegeln.h"
#include "students/Zeugnisbemerkung.h"

#include "controls/Autolistbox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>

using SchuelerdatenRegeln::gewaehlteNummern;
using SchuelerdatenRegeln::nummerDerZeile;

namespace {
const char *const kVersFelder[5] = {"SuTage", "SuTageu", "SuF", "SuU", "SuV"};
constexpr QRgb kSchwarz = 0x000000;
constexpr QRgb kBlau = 0x0000FF;

void leere(QWidget *c)
{
    if (auto *f = qobject_cast<QLineEdit *>(c); f && !f->text().isEmpty())
        f->clear();
}

void setzeBild(QWidget *c, const QString &bild)
{
    const QPixmap pm = PictureCache::pixmap(bild);
    if (auto *l = qobject_cast<QLabel *>(c)) {
        if (l->pixmap().cacheKey() != pm.cacheKey())
            l->setPixmap(pm);
    } else if (auto *b = qobject_cast<AutoButton *>(c)) {
        b->setBackdrop(pm);
    }
}

// First name, a blank and surname of the selected row of the student list.
QString nameDerZeile(const QTableWidget *liste)
{
    const int zeile = SchuelerdatenRegeln::ersteGewaehlteZeile(liste);
    if (zeile < 0)
        return {};
    auto zelle = [&](int spalte) {
        const QTableWidgetItem *it = liste->item(zeile, spalte);
        return it ? it->text() : QString();
    };
    return zelle(2) + QLatin1Char(' ') + zelle(1);
}
} // namespace

// --- Building ----------------------------------------------------------------------

void Schuelerdaten::rahmenEinsetzen()
{
    for (QWidget *seite : m_seiten) {
        if (!seite)
            continue;
        for (QWidget *c : seite->findChildren<QWidget *>()) {
            const QString rahmen = c->property("rahmen").toString();
            if (rahmen.isEmpty())
                continue;
            QWidget *ziel = seite->findChild<QWidget *>(rahmen);
            if (!ziel || ziel == c)
                continue;
            const bool versteckt = c->isHidden() && c->testAttribute(Qt::WA_WState_ExplicitShowHide);
            const QPoint ort = c->pos() - ziel->mapTo(seite, QPoint(0, 0));
            c->setParent(ziel);
            c->move(ort);
            c->setVisible(!versteckt);
        }
    }
}

void Schuelerdaten::bindeNotenextras()
{
    // Repainted at every change of student: opaque fields are painted by
    // themselves, without the page and the frame beneath them, and their
    // texts from shapes kept for reuse.
    for (int i = 0; i < 4; ++i)
        for (const char *n : kVersFelder)
            if (auto *feld = qobject_cast<QLineEdit *>(findCtl(QString::fromLatin1(n), i))) {
                Wabostil::deckend(feld);
                Feldmaler::einsetzen(feld);
            }
    for (const char *n : {"AutoButton8", "AutoButton10"})
        if (QWidget *b = findCtl(QString::fromLatin1(n)))
            setzeBild(b, QStringLiteral("InfominiRot2.png"));
    const char *const legende[4] = {"Kugelrot2.png", "Kugelgelb2.png", "Kugelgruen2.png", "Kugelblau2.png"};
    for (int i = 0; i < 4; ++i)
        if (QWidget *c = findCtl(QStringLiteral("prgn"), i))
            setzeBild(c, QString::fromLatin1(legende[i]));
    for (int i = 0; i < 6; ++i)
        if (QWidget *c = findCtl(QStringLiteral("Progn"), i))
            setzeBild(c, QStringLiteral("Kugelweiss.png"));
    if (QWidget *c = findCtl(QStringLiteral("Canvas1")))
        setzeBild(c, QStringLiteral("Kugelgelb2.png"));

    auto knopf = [this](const char *name, void (Schuelerdaten::*handler)()) {
        QWidget *c = findCtl(QString::fromLatin1(name));
        if (auto *b = qobject_cast<QAbstractButton *>(c))
            connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
        else if (auto *a = qobject_cast<AutoButton *>(c))
            connect(a, &AutoButton::Action, this, [this, handler] { (this->*handler)(); });
        else if (auto *s = qobject_cast<class_iOS_Button *>(c))
            connect(s, &class_iOS_Button::ValueChanged, this, [this, handler] { (this->*handler)(); });
    };
    knopf("PushButton1", &Schuelerdaten::PushButton1_Action);
    knopf("AutoButton8", &Schuelerdaten::AutoButton8_Action);
    knopf("AutoButton10", &Schuelerdaten::AutoButton10_Action);
    knopf("ESAPr10", &Schuelerdaten::ESAPr10_ValueChanged);
    knopf("MSAPr10", &Schuelerdaten::MSAPr10_ValueChanged);
    knopf("ZeugnBemerk1", &Schuelerdaten::ZeugnBemerk1_Action);
    knopf("BevelButton5", &Schuelerdaten::BevelButton5_Action);

    // One stage column keeps one marker: turning one switch of a half-year
    // on turns the other off.
    for (int i = 0; i < 4; ++i) {
        auto *attest = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("Attest"), i));
        auto *aufl = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("AAufl"), i));
        if (!attest || !aufl)
            continue;
        connect(attest, &class_iOS_Button::ValueChanged, this, [attest, aufl] {
            if (attest->Value())
                aufl->setValue(false);
        });
        connect(aufl, &class_iOS_Button::ValueChanged, this, [attest, aufl] {
            if (aufl->Value())
                attest->setValue(false);
        });
    }
}

void Schuelerdaten::notenextrasOeffnen()
{
    for (int i = 0; i < 4; ++i) {
        Attest_Open(i);
        AAufl_Open(i);
    }
    ESA9OK_Open();
    ESAPr9_Open();
    ESAPr10_Open();
    MSAPr10_Open();
    AutoButton10_open();
}

// --- Absences ----------------------------------------------------------------------

void Schuelerdaten::VersClear()
{
    // In a switch the clearing is shown together with the load that follows.
    m_versGeladenFuer = 0;
    if (m_wechsel > 0) {
        m_versLeerAusstehend = true;
        return;
    }
    versLeeren();
}

void Schuelerdaten::versLeeren()
{
    m_versLeerAusstehend = false;
    for (int i = 0; i < 4; ++i) {
        for (const char *n : {"AAufl", "Attest"})
            if (auto *s = qobject_cast<class_iOS_Button *>(findCtl(QString::fromLatin1(n), i)))
                s->setValue(false);
        for (const char *n : kVersFelder)
            leere(findCtl(QString::fromLatin1(n), i));
    }
}

void Schuelerdaten::VersDaten()
{
    if (!SchuelerList->selectionModel() || !SchuelerList->selectionModel()->hasSelection())
        return;
    nummerAusListe();
    if (!globalsModule::WaboDb)
        return;
    // Read once per switch: the grade page's load asks again.
    if (m_wechsel > 0 && m_versGeladenFuer == SchNumber && SchNumber > 0)
        return;
    const QStringList stufen = {Jahrgaenge_Klassen::Kls[1], Jahrgaenge_Klassen::Kls[2], Jahrgaenge_Klassen::Kls[3],
                                Jahrgaenge_Klassen::Kls[4]};
    const auto spalten = Notenextras::versaeumnisseLesen(*globalsModule::WaboDb, SchNumber, stufen);
    // A clearing still to be shown starts every control from empty; each
    // control is then set once.
    const bool leer = m_versLeerAusstehend;
    for (int k = 0; k < 4; ++k) {
        const Notenextras::Versaeumnisspalte &sp = spalten[k];
        auto *attest = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("Attest"), k));
        auto *aufl = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("AAufl"), k));
        bool at = attest && !leer && attest->Value();
        bool au = aufl && !leer && aufl->Value();
        if (sp.schuelerGefunden && attest && aufl) {
            switch (Notenextras::marker(sp.att)) {
            case Notenextras::Marker::Attest:
                at = true;
                au = false;
                break;
            case Notenextras::Marker::Auflage:
                au = true;
                at = false;
                break;
            case Notenextras::Marker::Keiner:
                au = false;
                break;
            }
        }
        if (attest)
            attest->setValue(at);
        if (aufl)
            aufl->setValue(au);
        for (int i = 0; i < 5; ++i) {
            QWidget *c = findCtl(QString::fromLatin1(kVersFelder[i]), k);
            if (!sp.zahlen[i].isEmpty()) {
                if (auto *f = qobject_cast<QLineEdit *>(c); f && f->text() != sp.zahlen[i])
                    f->setText(sp.zahlen[i]);
            } else if (leer) {
                leere(c);
            }
        }
    }
    m_versLeerAusstehend = false;
    if (m_wechsel > 0)
        m_versGeladenFuer = SchNumber;
}

void Schuelerdaten::Attest_Open(int index)
{
    if (auto *s = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("Attest"), index)))
        s->Initialize(10, QStringLiteral("+ L."), false, kSchwarz, kSchwarz);
}

void Schuelerdaten::AAufl_Open(int index)
{
    if (auto *s = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("AAufl"), index)))
        s->Initialize(10, QStringLiteral("+ L."), false, kSchwarz, kSchwarz);
}

// --- Competence markers -----------------------------------------------------------

void Schuelerdaten::kompetenzenLaden()
{
    std::array<int, 3> r{0, 0, 0};
    if (SchNumber > 0 && globalsModule::WaboDb)
        r = Notenextras::kompetenzenLesen(*globalsModule::WaboDb, SchNumber, Jahrgaenge_Klassen::stufe);
    for (int gruppe = 1; gruppe <= 3; ++gruppe)
        setzeKompetenz(gruppe, r[gruppe - 1]);
}

// --- Prognosis block ---------------------------------------------------------------

void Schuelerdaten::PrognFarben(const QString &code, int glied)
{
    if (QWidget *c = findCtl(QStringLiteral("Progn"), glied))
        setzeBild(c, Notenextras::prognoseBild(code));
}

bool Schuelerdaten::HerkSprOhneKurs(qint64 schNummer, const QString &fach)
{
    if (!globalsModule::WaboDb)
        return true;
    return Notenextras::herkSprOhneKurs(*globalsModule::WaboDb, schNummer, Jahrgaenge_Klassen::stufe, fach);
}

void Schuelerdaten::PushButton1_Action()
{
    const bool gym6 = !Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::KlStufe == 6;
    int letzte = -1;
    for (int row = 0; row < SchuelerList->rowCount(); ++row) {
        if (!SchuelerList->selectionModel()->isRowSelected(row, QModelIndex()))
            continue;
        const qint64 nr = nummerDerZeile(SchuelerList, row);
        letzte = row;
        if (gym6)
            Prognosen::Gym6Ber(static_cast<int>(nr));
        else
            Prognosen::PrognoseBer(nr, Jahrgaenge_Klassen::stufe);
    }
    if (SchuelerList->rowCount() == 0)
        return;
    // The last computed student alone is selected again, which reloads the page.
    SchuelerList->clearSelection();
    SchuelerList->selectRow(letzte < 0 ? 0 : letzte);
}

void Schuelerdaten::AutoButton8_Action()
{
    for (int i = 0; i < 4; ++i) {
        QWidget *e = findCtl(QStringLiteral("erl"), i);
        QWidget *p = findCtl(QStringLiteral("prgn"), i);
        const bool ohneESA = i == 1 && !Jahrgaenge_Klassen::StS;
        for (QWidget *c : {e, p})
            if (c)
                c->setVisible(ohneESA ? false : c->isHidden());
    }
}

void Schuelerdaten::ESA9OK_Open()
{
    if (auto *s = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("ESA9OK")))) {
        s->Initialize(10, QStringLiteral("ESA in 9"), false, kSchwarz, kSchwarz);
        s->setVisible(Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::KlStufe > 8);
    }
}

void Schuelerdaten::ESAPr9_Open()
{
    if (auto *s = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("ESAPr9")))) {
        s->Initialize(10, QStringLiteral("Prüf. in 9"), false, kSchwarz, kSchwarz);
        s->setVisible(Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::KlStufe > 8);
    }
}

void Schuelerdaten::ESAPr10_Open()
{
    if (auto *s = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("ESAPr10")))) {
        s->Initialize(9, Jahrgaenge_Klassen::StS ? QStringLiteral("ESA-Prfg") : QStringLiteral("Überprfg"), false,
                      kBlau, kBlau);
        s->setVisible(Jahrgaenge_Klassen::stufe == QLatin1String("102"));
    }
}

void Schuelerdaten::MSAPr10_Open()
{
    if (auto *s = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("MSAPr10")))) {
        s->Initialize(9, QStringLiteral("MSA-Prfg"), false, kBlau, kBlau);
        s->setVisible(Jahrgaenge_Klassen::stufe == QLatin1String("102"));
    }
}

void Schuelerdaten::ESAPr10_ValueChanged()
{
    auto *esa = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("ESAPr10")));
    auto *msa = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("MSAPr10")));
    if (esa && msa && esa->Value())
        msa->setValue(false);
}

void Schuelerdaten::MSAPr10_ValueChanged()
{
    auto *esa = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("ESAPr10")));
    auto *msa = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("MSAPr10")));
    if (esa && msa && msa->Value())
        esa->setValue(false);
}

void Schuelerdaten::AutoButton10_open()
{
    if (QWidget *b = findCtl(QStringLiteral("AutoButton10")))
        b->setVisible(!Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::stufe == QLatin1String("062"));
}

void Schuelerdaten::AutoButton10_Action()
{
    const QString e = QStringLiteral("\n");
    globalsModule::ShowMessage(e + QStringLiteral("Info Verbleib am Ende der Klasse 6:") + e + e
                               + QStringLiteral("Wenn der Schüler die Schule verlassen muss, muss hier 'StS' "
                                                "eingetragen werden.")
                               + e + e
                               + QStringLiteral("Bei einer Wiederholung der Klassenstufe geben Sie bitte 'Whl' ein.")
                               + e + e
                               + QStringLiteral("In allen anderen Fällen geht das Programm davon aus, dass der "
                                                "Schüler versetzt wurde."));
}

// --- Companion windows -------------------------------------------------------------

void Schuelerdaten::BevelButton5_Action()
{
    globalsModule::opensch3 = true;
    WindowRegistry::instance().open(QStringLiteral("Kompetenzen"), -1);
}

void Schuelerdaten::ZeugnBemerk1_Action()
{
    ZeigeZusammenfassungen();
}

void Schuelerdaten::ZeigeZusammenfassungen()
{
    NotenZusammenfassen::ZeigeZusammenfassungen(SchNumber, SchNumber > 0 ? nameDerZeile(SchuelerList) : QString());
}

void Schuelerdaten::ZeigeBemerkung()
{
    if (SchNumber <= 0) {
        if (MenueListboxPopup::windowisopen)
            Preview1::instance()->setText(QString());
        return;
    }
    Zeugnisbemerkung::Teile teile;
    if (globalsModule::WaboDb)
        teile = Zeugnisbemerkung::lesen(*globalsModule::WaboDb, SchNumber, Jahrgaenge_Klassen::stufe);
    const bool offen = MenueListboxPopup::windowisopen;
    Preview1 *fenster = Preview1::instance();
    const QString name = nameDerZeile(SchuelerList);
    fenster->zeigeBemerkung(Zeugnisbemerkung::text(name, SchNumber, teile), SchNumber, Jahrgaenge_Klassen::stufe,
                            name);
    fenster->setWindowTitle(QStringLiteral("Zeugnisbemerkung - ") + Jahrgaenge_Klassen::stufe);
    for (QWidget *c : {static_cast<QWidget *>(fenster->steuerz), static_cast<QWidget *>(fenster->Label1),
                       static_cast<QWidget *>(fenster->SchSpeichern)})
        c->setVisible(true);
    if (!offen) {
        MenueListboxPopup::windowisopen = true;
        fenster->show();
        fenster->raise();
    }
}
