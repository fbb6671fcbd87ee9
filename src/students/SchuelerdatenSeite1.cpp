// Page "Schülerdaten" of the student window: clearing and loading the
// personal record, deleting students, a new student, the year-group menu,
// the archive view and the student import. The reading and writing are the
// plain functions of Personalien, Schuelerloeschen and Schuelerimport.

#include "students/Schuelerdaten.h"

#include "ui_SchuelerdatenSeite1.h"

#include "controls/AutoButton.h"
#include "controls/Hilfesymbol.h"
#include "controls/Autolistbox.h"
#include "calendar/Datumswahl.h"
#include "controls/PictureCache.h"
#include "controls/WindowRegistry.h"
#include "controls/class_iOS_Button.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "core/Confirmations.h"
#include "core/Thumbnail.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "students/Eintraege.h"
#include "students/Notizen.h"
#include "students/Personalien.h"
#include "students/Schuelerbild.h"
#include "students/Preview1.h"
#include "students/Schuelerimport.h"
#include "students/Schuelerloeschen.h"
#include "students/SchuelerdatenRegeln.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <optional>

namespace J = Jahrgaenge_Klassen;

namespace {
// The photo well: a dropped picture file (the first) or picture is shown as
// thumbnail; anything that does not read as a picture empties the well.
class Bildablage : public QObject {
public:
    explicit Bildablage(QLabel *well) : QObject(well), m_well(well)
    {
        well->setAcceptDrops(true);
        well->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::DragEnter) {
            auto *e = static_cast<QDragEnterEvent *>(event);
            if (e->mimeData()->hasUrls() || e->mimeData()->hasImage())
                e->acceptProposedAction();
            return true;
        }
        if (event->type() != QEvent::Drop)
            return false;
        auto *e = static_cast<QDropEvent *>(event);
        QImage bild;
        if (e->mimeData()->hasUrls() && !e->mimeData()->urls().isEmpty())
            bild = QImage(e->mimeData()->urls().constFirst().toLocalFile());
        else if (e->mimeData()->hasImage())
            bild = qvariant_cast<QImage>(e->mimeData()->imageData());
        else
            return true;
        zeige(m_well, bild.isNull() ? QImage() : globalsModule::GetThumbnail(bild));
        e->acceptProposedAction();
        return true;
    }
    static void zeige(QLabel *well, const QImage &bild)
    {
        if (bild.isNull())
            well->clear();
        else
            well->setPixmap(QPixmap::fromImage(bild));
    }

private:
    QLabel *m_well;
};

// An info icon: a click shows its help text.
using Hilfe = Hilfesymbol;

// Arrow keys in the ten basic fields move the focus; a click into a date
// field opens the calendar.
class Feldwechsel : public QObject {
public:
    Feldwechsel(Schuelerdaten *w, QLineEdit *feld) : QObject(feld), m_w(w), m_feld(feld)
    {
        feld->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress
            && (m_feld->objectName() == QLatin1String("SchEintritt")
                || m_feld->objectName() == QLatin1String("SchAbgang"))) {
            Datumsroutinen::datum(m_feld);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const int taste = static_cast<QKeyEvent *>(event)->key();
        if (taste != Qt::Key_Up && taste != Qt::Key_Down)
            return false;
        const QString ziel = Personalien::feldDaneben(m_feld->objectName(), taste == Qt::Key_Up);
        if (QWidget *z = ziel.isEmpty() ? nullptr : m_w->findCtl(ziel))
            z->setFocus(Qt::OtherFocusReason);
        return !ziel.isEmpty();
    }

private:
    Schuelerdaten *m_w;
    QLineEdit *m_feld;
};

const QString kHilfeImport = QStringLiteral(
    "\nImportformat: Klasse; Name; Vorname; Geschlecht; Geburtstag; Geburtsort; (leeres Feld); Telefon; e-mail; "
    "Notiz; wiederholte Klassen; Herkunftsschule; Eintrittsdatum; Nationalität; Adresse.\n(Reiner Text, "
    "Trennzeichen: Semikolon, jeder Schüler steht in einer eigenen Zeile, also den Zeilenumbruch nicht "
    "vergessen).\n\nDaten dürfen fehlen, so lange durch die Trennzeichen klar ist, an welcher Stelle etwas fehlt. "
    "Nur am Ende der Zeile darf auch auf Trennzeichen verzichtet werden. \nDas Minimum an Daten ist:  ;Name;Vorname "
    "\n.");
const QString kHilfeLoeschen = QStringLiteral(
    "\nSchüler, die den Jahrgang verlassen, können entweder archiviert werden, dazu ist als Jahrgangskennung die "
    "Kennung mit der Endung '(A)' zu wählen. \nWenn ein Schüler den Jahrgang wechselt, dann müssen Sie nur die neue "
    "Jahrgangskennung beim Schüler speichern. \n\nLöschen sollte man nur, wenn völlig sicher ist, dass die Daten "
    "nicht noch einmal benötigt werden (Wiederaufnahme, Zeugnis nachdrucken u.ä.).\nIn jedem Fall lassen Sie bitte "
    "die alten Kurse des Schülers löschen!!\n.");
const QString kHilfeFoerdern = QStringLiteral(
    "\nFachkürzel der Fächer in denen Förderbedarf besteht, (Trennzeichen Komma).\nSie können Schüler, die in einem "
    "bestimmten Fach Förderbedarf haben, auch automatisch kennzeichnen. Gehen Sie dazu Sie in 'Arbeitsfelder - "
    "Schülerlisten' und filtern bzw. wählen dort die entsprechenden Schüler sowie das Fach aus und klicken auf "
    "'kennzeichnen'. \nDie gekennzeichneten Schüler können dann in das Programm 'Fornhalde' (Verwaltung der "
    "Förderkurse) übernommen werden.\n.");
const QString kHilfeG = QStringLiteral(
    "\nInfo G-Schüler: Kennzeichen für Schüler, bei denen im Zeugnis bei einer Wahlmöglichkeit eine G1 statt einer "
    "E4 erscheinen soll. \n.");
} // namespace

void Schuelerdaten::seite1Verbinden()
{
    connect(ui1->SchLoesch, &AutoButton::Action, this, [this] { SchLoesch_Action(); });
    connect(ui1->SchLoesch2, &AutoButton::Action, this, [this] { SchLoesch2_Action(); });
    connect(ui1->Archiv, &QPushButton::clicked, this, [this] { Archiv_Action(); });
    connect(ui1->BevelButton1, &QToolButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(ui1->VorschFenster, &QToolButton::clicked, this, [this] { VorschFenster_Action(); });
    connect(ui1->BevelButton2, &QToolButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(ui1->Stupl, &QToolButton::clicked, this, [this] { Stupl_Action(); });
    // The timetable button carries its arrow at the right of the caption.
    ui1->Stupl->setIcon(PictureCache::pixmap(QStringLiteral("ArrowButtonRmin.png")));
    ui1->Stupl->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ui1->Stupl->setLayoutDirection(Qt::RightToLeft);
    ui1->BevelButton11->setIcon(PictureCache::pixmap(QStringLiteral("Pfeil2Klein.png")));
    // The two need switches are exclusive: one switched on switches the other off.
    connect(ui1->PFBed_0, &class_iOS_Button::ValueChanged, this, [this] {
        if (ui1->PFBed_0->Value())
            ui1->PFBed_1->setValue(false);
    });
    connect(ui1->PFBed_1, &class_iOS_Button::ValueChanged, this, [this] {
        if (ui1->PFBed_1->Value())
            ui1->PFBed_0->setValue(false);
    });
    connect(ui1->NotizLoesch, &QPushButton::clicked, this, [this] { NotizLoesch_Action(); });
    connect(ui1->PushButton4, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
    connect(ui1->BevelButton11, &QToolButton::clicked, this, [this] { BevelButton11_Action(); });
    new Bildablage(ui1->SchBild);
    for (QLineEdit *f : {ui1->SchName, ui1->SchVorname, ui1->SchGebtag, ui1->SchGeschl, ui1->SchGebort, ui1->SchNation,
                         ui1->SchTelefon, ui1->Schemail, ui1->SchKlasse, ui1->SchSchule, ui1->SchEintritt,
                         ui1->SchAbgang})
        new Feldwechsel(this, f);
    new Hilfe(ui1->InfoKomp1212, kHilfeImport);
    new Hilfe(ui1->InfoKomp121, kHilfeLoeschen);
    new Hilfe(ui1->InfoNiv1, kHilfeFoerdern);
    new Hilfe(ui1->InfoGSchueler, kHilfeG);
    connect(ui1->AbgangAlle, &QToolButton::clicked, this, [this] { AbgangAlle_Action(); });
    connect(ui1->EintrittAlle, &QToolButton::clicked, this, [this] { EintrittAlle_Action(); });
    connect(ui1->SchuleAlle, &QToolButton::clicked, this, [this] { SchuleAlle_Action(); });
    connect(ui1->PushButton8, &QPushButton::clicked, this, [this] { PushButton8_Action(); });
    connect(ui1->PruefungSichern111, &QToolButton::clicked, this, [this] { PruefungSichern111_Action(); });
    ui1->PopCode->setCurrentIndex(0);
}

void Schuelerdaten::SchClearData()
{
    ui1->SchJahrg->setText(QString());
    for (QLineEdit *f : {ui1->SchName, ui1->SchVorname, ui1->SchGeschl, ui1->SchKlasse, ui1->SchWhl, ui1->SchGebtag,
                         ui1->PLZ, ui1->SchGebort, ui1->SchEintritt, ui1->SchNation, ui1->SchAbgang, ui1->SchSchule,
                         ui1->SchSprachen, ui1->SchTelefon, ui1->AbschlZiel09, ui1->AbschlZiel, ui1->Prognose,
                         ui1->Prognose1, ui1->Verbleib, ui1->FoerderFaecher, ui1->Schemail, ui1->Profilname})
        f->clear();
    ui1->SchNummer->setText(QString());
    ui1->SchNotiz->clear();
    // A new student takes over nothing of the one shown before.
    ui1->Profiltext->clear();
    ui1->PFBArt->setCurrentIndex(0);
    for (class_iOS_Button *s : {ui1->PFBed_0, ui1->PFBed_1, ui1->ausland, ui1->GSchuel})
        s->setValue(false);
    ui1->SchBild->clear();
}

void Schuelerdaten::SchDaten()
{
    const int zeile = SchuelerdatenRegeln::ersteGewaehlteZeile(SchuelerList);
    if (zeile < 0)
        return;
    SchNumber = SchuelerdatenRegeln::nummerDerZeile(SchuelerList, zeile);
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    ui1->FoerderFaecher->setText(Personalien::foerderFaecher(db, SchNumber));
    const auto d = Personalien::lesen(db, SchNumber, J::KlStufe);
    if (!d)
        return;
    SchNumber = d->schNummer;
    ui1->SchNummer->setText(QString::number(d->schNummer));
    ui1->SchName->setText(d->name);
    ui1->SchVorname->setText(d->vorname);
    ui1->SchSprachen->setText(d->sprachen);
    ui1->SchGeschl->setText(d->geschlecht);
    ui1->SchKlasse->setText(d->klasse);
    ui1->Schemail->setText(d->email);
    ui1->SchJahrg->setText(d->jahrgang);
    ui1->SchGebtag->setText(d->gebtag);
    ui1->SchGebort->setText(d->gebort);
    ui1->SchEintritt->setText(d->eintritt);
    ui1->SchAbgang->setText(d->abgang);
    if (d->ausland)
        ui1->ausland->setValue(true);
    ui1->PLZ->setText(d->plz);
    ui1->SchSchule->setText(d->schule);
    ui1->SchTelefon->setText(d->telefon);
    ui1->SchNotiz->setPlainText(d->notiz);
    ui1->SchWhl->setText(d->whl);
    ui1->SchNation->setText(d->nation);
    ui1->GSchuel->setValue(d->gNoten);
    ui1->AbschlZiel->setText(d->abschlZiel);
    ui1->AbschlZiel09->setText(d->abschlZiel09);
    if (d->abschluss10)
        ui1->Prognose->setText(*d->abschluss10);
    if (d->abschluss9)
        ui1->Prognose1->setText(*d->abschluss9);
    ui1->Verbleib->setText(d->verbleib);
    ui1->PFBArt->setCurrentIndex(d->pfbArt);
    if (d->status == 1)
        ui1->PFBed_0->setValue(true);
    else if (d->status == 2)
        ui1->PFBed_1->setValue(true);
    else
        ui1->PFBed_0->setValue(false);
    ui1->Profilname->setText(d->profilname);
    ui1->Profiltext->setPlainText(d->profiltext);
    SchuelerBildLaden();
}

void Schuelerdaten::SchLoesch_Action()
{
    if (!DateiverwaltungUa::ConfirmDelete(QStringLiteral("en die Schüler ")))
        return;
    const QList<qint64> nummern = SchuelerdatenRegeln::gewaehlteNummern(SchuelerList);
    if (nummern.isEmpty() || !globalsModule::WaboDb)
        return;
    if (!Schuelerloeschen::sicherungVorher(QStringLiteral("Die Schüler werden mit allen Daten gelöscht.")))
        return;
    if (!Schuelerloeschen::loeschen(*globalsModule::WaboDb, nummern))
        return;   // rolled back and reported: every student stays listed
    QList<int> zeilen;
    for (int r = 0; r < SchuelerList->rowCount(); ++r)
        if (nummern.contains(SchuelerdatenRegeln::nummerDerZeile(SchuelerList, r)))
            zeilen << r;
    std::sort(zeilen.begin(), zeilen.end(), std::greater<int>());
    m_fuellt = true;
    for (int r : zeilen)
        SchuelerList->removeRow(r);
    m_fuellt = false;
    SchZahl->setText(QString::number(SchuelerList->rowCount()));
    if (nummern.contains(SchNumber)) {
        // The shown student is gone: nothing may be saved back to his number.
        SchClearData();
        SchNumber = 0;
        SchSpeichern->setEnabled(false);
    }
}

void Schuelerdaten::SchLoesch2_Action()
{
    SchClearData();
    ui1->SchJahrg->setText(J::Jhrg);
    SchSpeichern->setEnabled(true);
    ui1->SchLoesch->setEnabled(false);
}

void Schuelerdaten::SchJahrg_Open()
{
    auto *menue = new QMenu(ui1->SchJahrg);
    const QStringList eintraege = globalsModule::WaboDb
                                      ? Schuelerloeschen::jahrgangMenue(*globalsModule::WaboDb, J::Jhrg)
                                      : QStringList{QString(), J::Jhrg + QStringLiteral("(A)")};
    for (const QString &e : eintraege) {
        QAction *a = menue->addAction(e.isEmpty() ? QStringLiteral(" ") : e);
        connect(a, &QAction::triggered, this, [this, e] { ui1->SchJahrg->setText(e); });
    }
    delete ui1->SchJahrg->menu();
    ui1->SchJahrg->setMenu(menue);
    ui1->SchJahrg->setPopupMode(QToolButton::InstantPopup);
}

void Schuelerdaten::Archiv_Action()
{
    if (ui1->Archiv->text() == QLatin1String("Jahrgangsarchiv")) {
        globalsModule::archiv2 = true;
        ui1->Archiv->setText(QStringLiteral("zum Jahrgang"));
    } else {
        ui1->Archiv->setText(QStringLiteral("Jahrgangsarchiv"));
        globalsModule::archiv2 = false;
    }
    FuelleSchListbox();
}

void Schuelerdaten::BevelButton1_Action()
{
    if (!DateiverwaltungUa::ConfirmImport(QStringLiteral("Schüler")))
        return;
    const QString pfad = ::ui().openFile(QStringLiteral("Schülerdaten importieren"), QString(),
                                       QStringLiteral("Textdateien (*.txt *.csv);;Alle Dateien (*)"));
    if (pfad.isEmpty() || !globalsModule::WaboDb)
        return;
    if (Schuelerimport::importieren(*globalsModule::WaboDb, pfad,
                                    Schuelerimport::codierungAus(ui1->PopCode->currentText()), J::Jhrg))
        FuelleSchListbox();
}

void Schuelerdaten::VorschFenster_Action()
{
    const QString pfad = ::ui().openFile(QStringLiteral("Datenvorschau"), QString(),
                                         QStringLiteral("Textdateien (*.txt *.csv);;Alle Dateien (*)"));
    if (pfad.isEmpty())
        return;
    QStringList zeilen;
    QString meldung;
    if (!Schuelerimport::dateiLesen(pfad, Schuelerimport::codierungAus(ui1->PopCode->currentText()), &zeilen,
                                    &meldung)) {
        ::ui().showMessage(meldung);
        return;
    }
    Druck::Textfenster(QStringLiteral("Datenimport"), Schuelerimport::vorschau(zeilen));
}

void Schuelerdaten::BevelButton2_Action()
{
    if (!DateiverwaltungUa::ConfirmImport(QStringLiteral("Geburtstage und Geburtsorte-")))
        return;
    const QString pfad = ::ui().openFile(QStringLiteral("Geburtsdaten importieren"), QString(),
                                         QStringLiteral("Textdateien (*.txt *.csv);;Alle Dateien (*)"));
    if (pfad.isEmpty() || !QFile::exists(pfad) || !globalsModule::WaboDb)
        return;
    if (!Schuelerloeschen::sicherungVorher(QStringLiteral("Die Geburtsdaten des Jahrgangs werden überschrieben.")))
        return;
    Schuelerimport::importierenGeburtsdaten(*globalsModule::WaboDb, pfad,
                                            Schuelerimport::codierungAus(ui1->PopCode->currentText()), J::Jhrg);
}

namespace {
// The question before a change of every note; true for "Löschen".
bool notizenFrage(const QString &frage)
{
    return ::ui().ask(frage + QStringLiteral("\n\nDieser Vorgang kann nicht rückgängig gemacht werden."),
                    {QStringLiteral("Löschen"), QStringLiteral("Abbruch")}, 1, 1)
           == 0;
}
} // namespace

void Schuelerdaten::NotizLoesch_Action()
{
    const QString text = ui1->NotizText->text().trimmed();
    if (text.isEmpty() || !globalsModule::WaboDb)
        return;
    if (!notizenFrage(QStringLiteral("Soll der Text '") + text
                      + QStringLiteral("' wirklich in allen Notizen gelöscht werden?"))
        || !Schuelerloeschen::sicherungVorher(QStringLiteral("Die Notizen des ganzen Jahrgangs werden geändert.")))
        return;
    Notizen::bereinigen(*globalsModule::WaboDb, J::Jhrg,
                        [&text](const QString &n) { return Notizen::ohneText(n, text); });
}

void Schuelerdaten::Seite1_Open()
{
    constexpr QRgb schwarz = 0x000000;
    ui1->ausland->Initialize(12, QStringLiteral("im Ausland"), false, schwarz, schwarz);
    const bool gNoten = J::StS && J::KlStufe > 6;
    ui1->GSchuel->setVisible(gNoten);
    ui1->InfoGSchueler->setVisible(gNoten);
    ui1->GSchuel->Initialize(12, QStringLiteral("G-Noten"), false, schwarz, schwarz);
    ui1->PFBed_0->Initialize(12, QStringLiteral("zielgleich"), false, schwarz, 0xEF0000);
    ui1->PFBed_1->Initialize(12, QStringLiteral("zieldifferent"), false, schwarz, 0xEF0000);
    ui1->PushButton4->setVisible(J::StS);
}

void Schuelerdaten::PushButton4_Action()
{
    if (!globalsModule::WaboDb
        || !notizenFrage(QStringLiteral("Soll der Text zu Ein-/Umstufungen wirklich in allen Notizen gelöscht werden?"))
        || !Schuelerloeschen::sicherungVorher(QStringLiteral("Die Notizen des ganzen Jahrgangs werden geändert.")))
        return;
    Notizen::bereinigen(*globalsModule::WaboDb, J::Jhrg, &Notizen::ohneKurseinstufung);
}

void Schuelerdaten::SchuelerBildLaden()
{
    Bildablage::zeige(ui1->SchBild, Schuelerbild::laden(ui1->SchName->text(), ui1->SchVorname->text()));
}

void Schuelerdaten::BevelButton11_Action()
{
    const QPixmap bild = ui1->SchBild->pixmap();
    if (bild.isNull())
        return;
    QString meldung;
    if (!Schuelerbild::speichern(bild.toImage(), ui1->SchName->text(), ui1->SchVorname->text(), &meldung)
        && !meldung.isEmpty())
        ::ui().showMessage(meldung);
}

namespace {
// Asks, then writes the values into the records of the selected students.
void beiAllen(const QTableWidget *liste, Eintraege::Art art, const std::function<std::optional<QVariantList>()> &wert)
{
    if (::ui().ask(Eintraege::frage(art) + QStringLiteral("\n\nDieser Vorgang kann nicht rückgängig gemacht werden."),
                 {Eintraege::knopf(art), QStringLiteral("Abbruch")}, 1, 1)
        != 0)
        return;
    const auto werte = wert();
    if (!werte || !globalsModule::WaboDb)
        return;
    Eintraege::eintragen(*globalsModule::WaboDb, art, SchuelerdatenRegeln::gewaehlteNummern(liste), *werte, J::Jhrg);
}

std::optional<QVariantList> datumAus(const QLineEdit *feld)
{
    const auto d = Eintraege::datum(feld->text());
    if (!d) {
        ::ui().showMessage(QStringLiteral("\"%1\" ist kein gültiges Datum (TT.MM.JJJJ). Es wurde nichts eingetragen.")
                             .arg(feld->text()));
        return std::nullopt;
    }
    return QVariantList{*d};
}
} // namespace

void Schuelerdaten::AbgangAlle_Action()
{
    beiAllen(SchuelerList, Eintraege::Art::Abgang, [this] { return datumAus(ui1->SchAbgang); });
}

void Schuelerdaten::EintrittAlle_Action()
{
    beiAllen(SchuelerList, Eintraege::Art::Eintritt, [this] { return datumAus(ui1->SchEintritt); });
}

void Schuelerdaten::SchuleAlle_Action()
{
    beiAllen(SchuelerList, Eintraege::Art::Schule,
             [this] { return std::optional<QVariantList>(QVariantList{ui1->SchSchule->text()}); });
}

void Schuelerdaten::PushButton8_Action()
{
    beiAllen(SchuelerList, Eintraege::Art::Ausland,
             [] { return std::optional<QVariantList>(QVariantList{QStringLiteral("")}); });
}

void Schuelerdaten::PruefungSichern111_Action()
{
    if (ui1->Profilname->text().isEmpty() || ui1->Profiltext->toPlainText().isEmpty()) {
        ::ui().showMessage(QStringLiteral("Bitte den Profilnamen und den Profiltext eingeben."));
        return;
    }
    beiAllen(SchuelerList, Eintraege::Art::Profil, [this] {
        return std::optional<QVariantList>(QVariantList{ui1->Profilname->text(), ui1->Profiltext->toPlainText()});
    });
}

void Schuelerdaten::Stupl_Action()
{
    // The absences window follows the student chosen here from now on.
    globalsModule::opensch2 = true;
    WindowRegistry::instance().open(QStringLiteral("SchuelerDaten2"), 2);
}
