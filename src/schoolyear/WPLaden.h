#pragma once
// The elective import window "Import der Wahlpflichtkurse": shows the
// working year group, stage and elective subject lists, and takes the
// elective blocks over from the course-choice program's database
// (schoolyear/WPImport). Opened from the year-group window's "'Torvelin'".

#include "controls/ControlRegistry.h"
#include "schoolyear/WPImport.h"

#include <QWidget>

#include <memory>

class Database;
class QToolButton;

namespace Ui {
class WPLaden;
}

class WPLaden : public QWidget {
    Q_OBJECT
public:
    explicit WPLaden(QWidget *parent = nullptr);
    ~WPLaden() override;

    // The entries of a target menu: the first target button and the six of the
    // large elective range also offer "Klassenunterricht". A year group with a
    // single elective area (W_P = 1) offers only "Wahlpflichtbereich".
    static QStringList zielEintraege(bool mitKlassenunterricht, int wP);

    // Fills the display from the working context.
    void Event_Open();
    // The choices as they stand in the controls.
    WPImport::Auswahl auswahl(int index) const;
    void Blockung_Action(int index);
    void Ausg_Action();

    // The controls by name and index (ctl("CheckBlock", 3)).
    const ControlRegistry &controls() const { return m_controls; }
    // The connection of the last import (stays open with the window).
    std::shared_ptr<Database> BlockenDB;

private:
    void fuelleZielmenue(QToolButton *button, bool mitKlassenunterricht);

    std::unique_ptr<Ui::WPLaden> m_ui;
    ControlRegistry m_controls;
};
