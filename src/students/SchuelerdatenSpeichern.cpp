// The save button of the student window for pages "Schülerdaten" and "Noten
// des Schülers": the window reads its controls into the pages' values and
// hands them to the plain save functions (Personalien::speichern,
// Notenspeichern), which write in one transaction each.

#include "students/Schuelerdaten.h"

#include "ui_SchuelerdatenSeite1.h"

#include "controls/class_iOS_Button.h"
#include "core/Confirmations.h"
#include "core/globalsModule.h"
#include "grades/Kursnoten.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "students/NotenSeite.h"
#include "students/Notenspeichern.h"
#include "students/Personalien.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace J = Jahrgaenge_Klassen;

Personalien::Daten Schuelerdaten::personalienDerSeite() const
{
    Personalien::Daten d;
    d.schNummer = std::max<qint64>(Kursnoten::fuehrendeZahl(ui1->SchNummer->text()), 0);
    d.name = ui1->SchName->text();
    d.vorname = ui1->SchVorname->text();
    d.sprachen = ui1->SchSprachen->text();
    d.geschlecht = ui1->SchGeschl->text();
    d.klasse = ui1->SchKlasse->text();
    d.email = ui1->Schemail->text();
    d.jahrgang = ui1->SchJahrg->text();
    d.gebtag = ui1->SchGebtag->text();
    d.gebort = ui1->SchGebort->text();
    d.eintritt = ui1->SchEintritt->text();
    d.abgang = ui1->SchAbgang->text();
    d.ausland = ui1->ausland->Value();
    d.plz = ui1->PLZ->text();
    d.schule = ui1->SchSchule->text();
    d.telefon = ui1->SchTelefon->text();
    d.notiz = ui1->SchNotiz->toPlainText();
    d.whl = ui1->SchWhl->text();
    d.nation = ui1->SchNation->text();
    d.gNoten = ui1->GSchuel->Value();
    d.abschlZiel = ui1->AbschlZiel->text();
    d.abschlZiel09 = ui1->AbschlZiel09->text();
    // The page loads these two only from class levels 10 and 9: below they
    // are not the student's and must not overwrite the stored ones.
    if (J::KlStufe > 9)
        d.abschluss10 = ui1->Prognose->text();
    if (J::KlStufe > 8)
        d.abschluss9 = ui1->Prognose1->text();
    d.verbleib = ui1->Verbleib->text();
    d.status = ui1->PFBed_0->Value() ? 1 : ui1->PFBed_1->Value() ? 2 : 0;
    const QString art = ui1->PFBArt->currentText().left(3);
    d.pfbArt = art.compare(QLatin1String("Emo"), Qt::CaseInsensitive) == 0   ? 1
               : art.compare(QLatin1String("Aut"), Qt::CaseInsensitive) == 0 ? 2
                                                                               : 0;
    d.profilname = ui1->Profilname->text();
    d.profiltext = ui1->Profiltext->toPlainText();
    d.foerderFaecher = ui1->FoerderFaecher->text();
    return d;
}

void Schuelerdaten::PersonalienSpeichern()
{
    if (!DateiverwaltungUa::CheckEingabe({ui1->SchName, ui1->SchVorname},
                                         {QStringLiteral("Name"), QStringLiteral("Vorname")}))
        return;
    ui1->SchName->setText(ui1->SchName->text().trimmed());
    ui1->SchVorname->setText(ui1->SchVorname->text().trimmed());
    if (!globalsModule::WaboDb)
        return;
    const Personalien::Daten d = personalienDerSeite();
    const auto wechsel = Personalien::frageJahrgangswechsel(d.jahrgang, d.schNummer <= 0);
    const qint64 nr = Personalien::speichern(*globalsModule::WaboDb, d, wechsel);
    if (nr > 0 && d.schNummer <= 0) {
        // The page now shows the stored student: a second save updates him.
        ui1->SchNummer->setText(QString::number(nr));
        SchNumber = nr;
    }
    FuelleSchListbox();
}

void Schuelerdaten::NotenseiteSpeichern()
{
    if (SchNumber <= 0 || !globalsModule::WaboDb)
        return;
    Notenspeichern::speichern(*globalsModule::WaboDb, NotenKontext::aktuell(), SchNumber, notenSeite(),
                              m_notenSeite.get());
    // Committed or rolled back: the page shows what is stored (not cleared first).
    NotenDaten();
}
