#pragma once
// The print window "Drucken": tabs for lists, selection lists, reports,
// leaving certificates and exams. The states of its controls come from the
// plain rules of DruckenZustand; a print run is druckLauf.

#include "controls/ControlRegistry.h"
#include "printing/drucken/DruckLauf.h"
#include "printing/drucken/DruckenZustand.h"
#include "printing/drucken/Endtexte.h"
#include "printing/zeugnis/ZeugnisKontext.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;

namespace Ui {
class DruckenFenster;
}

class DruckenFenster : public QWidget {
    Q_OBJECT
public:
    explicit DruckenFenster(QWidget *parent = nullptr);
    ~DruckenFenster() override;

    // Registers the window under "Drucken". pruefen: the grade-record check
    // with its course recomputation (button "Notendaten, Kurs-Klassen-Zuordn. prüfen").
    static void registrieren(std::function<void(const QList<qint64> &kurse)> pruefen);

    QWidget *ctl(const QString &name, int index = -1) const { return m_controls.ctl(name, index); }
    const Drucken::Steuerzustand &zustand() const { return m_zustand; }
    Drucken::ZeugnisKontext &kontext() { return m_kontext; }
    const Drucken::Endtexte &endtexte() const { return m_endtexte; }

    // Replaceable for tests.
    Drucken::Routinen routinen = Drucken::standardRoutinen();
    Drucken::Seitenziele ziele = Drucken::standardSeitenziele();
    // The date picker of the date fields (the month calendar).
    std::function<void(QLineEdit *)> datumWaehlen;

    void Druck(bool vorschau);
    // Clears the selection criteria and refills the student list with all
    // students of the year group.
    void Neueintrag();
    // "fehlende Noten?": the list of missing grades, previewed first while
    // "CheckPrev" is ticked, for courses only while "Kursfehl" is.
    void fehlendeNoten();

private:
    void Event_Open();
    void anwenden();        // state -> controls
    void einlesen();        // values of boxes and fields -> state
    void klassenLaden();
    void endtexteZeigen();
    void verbinden();
    void bilderSetzen();
    // The group pop-up, the letter strip and the course kinds of the two lists.
    void listenVerbinden();
    void schuelerZahlZeigen();

    std::unique_ptr<Ui::DruckenFenster> m_ui;
    ControlRegistry m_controls;
    Drucken::Arbeitsstand m_stand;
    Drucken::Steuerzustand m_zustand;
    Drucken::ZeugnisKontext m_kontext;
    Drucken::Endtexte m_endtexte;
    bool m_anwenden = false;
};
