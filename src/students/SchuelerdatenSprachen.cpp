// The language block of page 3 "Fremdspr./Prüfungen" of the student window:
// the foreign-language sequence (four languages with their first and last
// class level, the Latinum and Graecum switches), the row buttons that enter
// one language for all selected students, the choice of a language course's
// students, and the grade field of the language assessment exam. Reading
// and writing are the plain functions of Sprachenfolge.

#include "students/Schuelerdaten.h"

#include "controls/Autolistbox.h"
#include "controls/Hilfesymbol.h"
#include "controls/class_iOS_Button.h"
#include "core/Arbeitskontext.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"
#include "students/SchuelerdatenRegeln.h"
#include "students/Sprachenfolge.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString kHilfeFolge = QStringLiteral(
    "Die Fremdsprachenfolge mit dem Eintrag des Beginns einer Sprache wird beim Druck der Zeugnisse benötigt und ist "
    "darüber hinaus eine Information, die beim Übergang in die Oberstufe wichtig wird. 'bis' nur ausfüllen, wenn die "
    "Sprache nicht weitergeführt wird.\n.");

const QString kHilfeFeststellung = QStringLiteral(
    "Bei einer Sprachfeststellungsprüfung geben Sie hier den Fachnamen und die Note ein.\n"
    "Wenn die Sprache nicht an der Schule unterrichtet und nur eine Prüfung abgelegt wird, dann lassen Sie bitte  "
    "'Englisch' bei den Prüfungsfächern stehen, tragen Sie dort aber keine Prüfungsnoten ein. \n"
    "Das zum Fachnamen gehörige Fachkürzel muss dann in der Fächerdatei definiert sein und sich in 'Jahrgangsdaten' "
    "unter den Fachkürzeln des Jahrgangs befinden.\n"
    "Bei der Berechnung des Abschlusses und beim Abschlusszeugnis wird die hier eingetragene Sprache berücksichtigt. "
    "Sie können das für den Abschluss in 'Prognosen / Abschlüsse' sehen.\n"
    "Für das Zeugnis muss in 'Zeugnisbemerkungen' eine Bemerkung generiert werden, (dort links unten im Fenster).\n.");

// The grade field of the language assessment exam: every change puts the
// insertion point at the end, leaving the field checks the grade.
class Feststellungsnote : public QObject {
public:
    Feststellungsnote(Schuelerdaten *w, QLineEdit *feld) : QObject(feld), m_w(w), m_feld(feld)
    {
        connect(feld, &QLineEdit::textChanged, this, [this] { m_w->NoteFst_TextChange(m_feld); });
        feld->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            m_w->NoteFst_LostFocus(m_feld);
        return false;
    }

private:
    Schuelerdaten *m_w;
    QLineEdit *m_feld;
};

// The subject names of the foreign languages, in the order of the list.
// The list always begins with the five common languages; one that the
// school's subject table does not hold is not offered (instead of a data
// error every time the window opens).
QStringList sprachnamen()
{
    QStringList namen;
    for (const QString &roh : Faechernamen::Sprachen.split(QLatin1Char(','))) {
        const QString code = roh.trimmed();
        if (!code.isEmpty() && Faechernamen::FachkuerzelKorrekt(code))
            namen << Faechernamen::Fachname(code);
    }
    return namen;
}

QString feldtext(const Schuelerdaten &w, const char *name, int index)
{
    auto *f = qobject_cast<QLineEdit *>(w.findCtl(QString::fromLatin1(name), index));
    return f ? f->text() : QString();
}

} // namespace

// --- Opening ------------------------------------------------------------------------

void Schuelerdaten::Sprachblock_Open()
{
    // The names are looked up once for the four menus, so an unknown code
    // is reported once.
    const QStringList namen = sprachnamen();
    for (int i = 0; i < 4; ++i)
        if (auto *knopf = qobject_cast<QToolButton *>(findCtl(QStringLiteral("Sprache1"), i)))
            Sprache1_Open(knopf, namen);
    Latinum_Open();
    Graec_Open();
    PopupKurs_Open();
    if (auto *info = qobject_cast<QLabel *>(findCtl(QStringLiteral("InfoKomp122"))))
        new Hilfesymbol(info, kHilfeFolge);
    if (auto *info = qobject_cast<QLabel *>(findCtl(QStringLiteral("InfoKomp11"))))
        new Hilfesymbol(info, kHilfeFeststellung);
    if (auto *note = qobject_cast<QLineEdit *>(findCtl(QStringLiteral("NoteFst"))))
        new Feststellungsnote(this, note);
    for (int reihe = 1; reihe <= 4; ++reihe)
        if (auto *knopf = qobject_cast<QPushButton *>(findCtl(QStringLiteral("BevelButton%1").arg(reihe + 5))))
            connect(knopf, &QPushButton::clicked, this, [this, reihe] { Spracheintrag(reihe); });
    if (auto *knopf = qobject_cast<QPushButton *>(findCtl(QStringLiteral("BevelButton10"))))
        connect(knopf, &QPushButton::clicked, this, [this] { BevelButton10_Action(); });
}

void Schuelerdaten::Sprache1_Open(QToolButton *knopf, const QStringList &namen)
{
    knopf->setText(QStringLiteral(" "));
    auto *menue = knopf->menu();
    if (!menue) {
        menue = new QMenu(knopf);
        knopf->setMenu(menue);
        knopf->setPopupMode(QToolButton::InstantPopup);
        connect(menue, &QMenu::triggered, this, [this, knopf](QAction *a) { Sprache1_Action(knopf, a); });
    }
    menue->clear();
    menue->addAction(QString());
    for (const QString &name : namen)
        menue->addAction(name);
}

void Schuelerdaten::Sprache1_Action(QToolButton *knopf, QAction *eintrag)
{
    knopf->setText(eintrag->text());
}

void Schuelerdaten::Latinum_Open()
{
    if (auto *s = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("Latinum"))))
        s->Initialize(12, QStringLiteral("Latinum"), false, 0x000000, 0x000000);
}

void Schuelerdaten::Graec_Open()
{
    if (auto *s = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("Graec"))))
        s->Initialize(12, QStringLiteral("Graecum"), false, 0x000000, 0x000000);
}

void Schuelerdaten::PopupKurs_Open()
{
    auto *popup = qobject_cast<QComboBox *>(findCtl(QStringLiteral("PopupKurs")));
    if (!popup)
        return;
    popup->clear();
    popup->addItem(QString(), qint64(0));
    if (globalsModule::WaboDb)
        for (const Sprachenfolge::Sprachkurs &k :
             Sprachenfolge::sprachkurse(*globalsModule::WaboDb, Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe,
                                        Faechernamen::Sprachen))
            popup->addItem(k.text, k.kursNummer);
    popup->setCurrentIndex(0);
}

// --- The page's share of clearing, loading and saving ---------------------------------

void Schuelerdaten::SprachblockClear()
{
    for (const char *n : {"Latinum", "Graec"})
        if (auto *s = qobject_cast<class_iOS_Button *>(findCtl(QString::fromLatin1(n))))
            s->setValue(false);
    for (int i = 0; i < 4; ++i) {
        if (auto *knopf = qobject_cast<QToolButton *>(findCtl(QStringLiteral("Sprache1"), i)))
            knopf->setText(QString());
        for (const char *n : {"SprVon", "SprBis"})
            if (auto *f = qobject_cast<QLineEdit *>(findCtl(QString::fromLatin1(n), i)))
                f->clear();
    }
    for (const char *n : {"Latinum", "Graec"})
        if (QWidget *s = findCtl(QString::fromLatin1(n)))
            s->setVisible(false);
}

void Schuelerdaten::SprachblockDaten()
{
    if (!globalsModule::WaboDb || SchNumber <= 0)
        return;
    const auto folge = Sprachenfolge::lesen(*globalsModule::WaboDb, SchNumber);
    if (!folge)
        return;   // no row: the block stays empty
    for (int i = 0; i < 4; ++i) {
        if (auto *knopf = qobject_cast<QToolButton *>(findCtl(QStringLiteral("Sprache1"), i)))
            knopf->setText(folge->sprache[i]);
        if (auto *f = qobject_cast<QLineEdit *>(findCtl(QStringLiteral("SprVon"), i)))
            f->setText(folge->von[i]);
        if (auto *f = qobject_cast<QLineEdit *>(findCtl(QStringLiteral("SprBis"), i)))
            f->setText(folge->bis[i]);
    }
    auto *latinum = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("Latinum")));
    auto *graec = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("Graec")));
    if (latinum && folge->latinumSichtbar())
        latinum->setVisible(true);
    if (graec && folge->graecumSichtbar())
        graec->setVisible(true);
    if (latinum && folge->latinum == QLatin1String("Latinum"))
        latinum->setValue(true);
    else if (graec && folge->latinum == QLatin1String("Graecum"))
        graec->setValue(true);
}

void Schuelerdaten::SprachblockSpeichern()
{
    if (!globalsModule::WaboDb || SchNumber <= 0 || !findCtl(QStringLiteral("Sprache1"), 0))
        return;
    Sprachenfolge::Folge folge;
    for (int i = 0; i < 4; ++i) {
        if (auto *knopf = qobject_cast<QToolButton *>(findCtl(QStringLiteral("Sprache1"), i)))
            folge.sprache[i] = knopf->text();
        folge.von[i] = feldtext(*this, "SprVon", i);
        folge.bis[i] = feldtext(*this, "SprBis", i);
    }
    auto *latinum = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("Latinum")));
    auto *graec = qobject_cast<class_iOS_Button *>(findCtl(QStringLiteral("Graec")));
    if (latinum && latinum->Value())
        folge.latinum = QStringLiteral("Latinum");
    else if (graec && graec->Value())
        folge.latinum = QStringLiteral("Graecum");
    // A failed save has reported its database error; either way the block
    // shows what is stored.
    Sprachenfolge::speichern(*globalsModule::WaboDb, SchNumber, folge);
    SprachblockClear();
    SprachblockDaten();
}

// --- Entering a language for all selected students -------------------------------------

void Schuelerdaten::Spracheintrag(int reihe)
{
    auto *knopf = qobject_cast<QToolButton *>(findCtl(QStringLiteral("Sprache1"), reihe - 1));
    if (!knopf)
        return;
    const QString sprache = knopf->text();
    if (::ui().ask(Sprachenfolge::frage(sprache)
                       + QStringLiteral("\n\nDieser Vorgang kann nicht rückgängig gemacht werden."),
                   {QStringLiteral("Eintragen"), QStringLiteral("Abbruch")}, 1, 1)
        != 0)
        return;
    if (!globalsModule::WaboDb)
        return;
    Sprachenfolge::eintragen(*globalsModule::WaboDb, SchuelerdatenRegeln::gewaehlteNummern(SchuelerList), reihe,
                             sprache, feldtext(*this, "SprVon", reihe - 1), feldtext(*this, "SprBis", reihe - 1));
}

// --- Selecting the students of a language course ---------------------------------------

void Schuelerdaten::BevelButton10_Action()
{
    auto *popup = qobject_cast<QComboBox *>(findCtl(QStringLiteral("PopupKurs")));
    if (!popup || popup->currentText().isEmpty())
        return;
    // While the rows are selected the page is not reloaded; afterwards it
    // still belongs to the student it shows, and a save writes for him.
    const qint64 gezeigt = SchNumber;
    aufbau = true;
    struct Zurueck {
        Schuelerdaten &w;
        qint64 nummer;
        ~Zurueck()
        {
            w.aufbau = false;
            w.SchNumber = nummer;
            globalsModule::SchuelNumber = nummer;
            if (nummer > 0)
                w.NameSchueler->setText(Schuelerdat::Schuelername2(nummer));
        }
    } zurueck{*this, gezeigt};
    SchuelerList->clearSelection();
    const qint64 kurs = popup->currentData().toLongLong();
    if (!globalsModule::WaboDb || kurs <= 0)
        return;
    for (qint64 mitglied : Sprachenfolge::kursMitglieder(*globalsModule::WaboDb, kurs))
        for (int row = 0; row < SchuelerList->rowCount(); ++row)
            if (SchuelerdatenRegeln::nummerDerZeile(SchuelerList, row) == mitglied)
                SchuelerList->selectionModel()->select(SchuelerList->model()->index(row, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// --- The grade of the language assessment exam -------------------------------------------

void Schuelerdaten::NoteFst_TextChange(QLineEdit *feld)
{
    feld->setCursorPosition(feld->text().length());
}

void Schuelerdaten::NoteFst_LostFocus(QLineEdit *feld)
{
    if (feld->text().isEmpty())
        return;
    const QString note = Zensuren::korrekteZensurSEKI(feld->text());
    feld->setText(note);
    if (note.isEmpty())
        ::ui().showMessage(QStringLiteral("Ungültige Eingabe"));
}
