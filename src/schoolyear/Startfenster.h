#pragma once
// The start window "In Arbeit": the year groups of the school year, one row
// per class level 10 down to 5, with four half-year cells each. A click on a
// cell makes that year group and half-year the working context.

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class GradientBox;
class QLabel;
class RoundRectangle;

namespace Ui {
class Startfenster;
}

class Startfenster : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb Neutral = 0xF1EFED;
    static constexpr QRgb Gewaehlt = 0xEF0000;

    // The one start window: created (open event run, shown) on first use.
    static Startfenster *instance();
    // The open start window, or nullptr.
    static Startfenster *existing();

    explicit Startfenster(QWidget *parent = nullptr);
    ~Startfenster() override;

    // Fills the rows from table Jahrgaenge, marks the working half-year and
    // centres the window.
    void Event_Open();
    // Reads the year groups of the entry years S-5 .. S (S = start year of
    // the current school year) into table rows 1..; column 1 name, column 3
    // entry year. At most ten; false when more were found.
    static bool JahrgaengeHolen(QString table[11][6], int &count, int &startYear);
    // All 24 frames back to the neutral colour.
    void ResetFarben();
    // The choice of cell (row index 0..5, column 0..3).
    void SemKlick(int column, int rowIndex);
    // Loads the year group and titles the first menu.
    void JahrgDaten(const QString &name, const QString &stage);
    // The year menu's choice: marks the frame of that year group in the
    // current school year (level as text "5".."10", half-year 1 or 2).
    void markiere(const QString &name, const QString &level, int hj);

    // Stage code of a cell: row index 0..5 (level 10..5), column 0..3.
    static QString stufeDerZelle(int column, int rowIndex);

    // Controls by name and index; rows 1..6, index 0..3 (Jhrgang 0..5).
    RoundRectangle *wahl(int row, int index) const;
    GradientBox *Sem(int row, int index) const;
    QLabel *Jhrgang(int index) const;
    QWidget *ctl(const QString &name, int index = -1) const;

    void ZeugnKonf1_Action();
    void ZeugnKonf11_Action();

    // How the program ends; tests replace it.
    static std::function<void()> beenden;

private:
    void buildGrid();
    std::unique_ptr<Ui::Startfenster> m_ui;
    RoundRectangle *m_wahl[6][4] = {};
    GradientBox *m_sem[6][4] = {};
    QLabel *m_jhrgang[6] = {};
};

namespace Startfenster_ {
// Closes every visible document window except the start window. Windows of
// other kinds (tools, dialogs, popups) and those with the property
// "waboRahmen" (the application's frame) stay open.
void schliesseDokumentfenster();
} // namespace Startfenster_
