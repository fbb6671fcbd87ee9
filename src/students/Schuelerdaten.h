#pragma once
// The student window "Schüler": the record of one student of the working
// year group at a time, on four pages (personal data, grades, languages and
// exams, requirement levels), with the student list on the left.
//
// The window is a frame (Schuelerdaten.ui: tab panel, list panel, name line,
// buttons) with one layer per page (SchuelerdatenSeite1..4.ui), each laid
// out in window coordinates and shown with its tab. One ControlRegistry
// covers the frame and all layers: ctl("st", 38) finds a control on any page.
// The pages' clear, load and save entry points are virtual methods of the
// window; the page code fills them in, tests replace them by recording ones.

#include "controls/ControlRegistry.h"
#include "students/Personalien.h"
#include "students/Vermerkvorlagen.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class Autolistbox;
class AutoButton;
class QComboBox;
class QLabel;
class QAction;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;
class SelectCellLB;
struct NotenSeite;

namespace Ui {
class Schuelerdaten;
class SchuelerdatenSeite1;
class SchuelerdatenSeite2;
class SchuelerdatenSeite3;
class SchuelerdatenSeite4;
} // namespace Ui

class Schuelerdaten : public QWidget {
    Q_OBJECT
public:
    // The window's accessor: the open instance, or a new one (built and opened).
    static Schuelerdaten *instance();
    // Called when a student window has closed (the shell enables its menus).
    static void setClosedHook(std::function<void()> hook);

    // Builds the frame and the controls; open() runs the controls' Open
    // events and the window's opening.
    explicit Schuelerdaten(QWidget *parent = nullptr);
    ~Schuelerdaten() override;
    void open();

    // A control by name (and index for a member of a control set), case
    // ignored; throws std::out_of_range for a name or index that does not exist.
    QWidget *ctl(const QString &name, int index = -1) const;
    template <class T>
    T *ctl(const QString &name, int index = -1) const
    {
        return qobject_cast<T *>(ctl(name, index));
    }
    // The same, nullptr for a control that the pages do not have (yet).
    QWidget *findCtl(const QString &name, int index = -1) const { return m_controls.ctl(name, index); }
    const ControlRegistry &controls() const { return m_controls; }

    // The window-wide controls.
    QTabWidget *TabPanel1 = nullptr;
    Autolistbox *SchuelerList = nullptr;
    QComboBox *PopupWahl = nullptr;
    QLabel *SchZahl = nullptr;
    QLabel *NameSchueler = nullptr;
    SelectCellLB *Alpha = nullptr;
    AutoButton *AutoButton5 = nullptr;
    AutoButton *AutoButton9 = nullptr;
    AutoButton *Ausgang1 = nullptr;
    AutoButton *SchSpeichern = nullptr;
    AutoButton *AutoButton1 = nullptr;
    AutoButton *AutoButton2 = nullptr;
    AutoButton *SchLoesch = nullptr;

    // Working state of the window.
    qint64 SchNumber = 0;       // the shown student; 0 until one is chosen
    int size = 0;               // text size of the grade grid
    QString Kurse;              // the shown student's courses (grade page)
    int wahl = 0;
    bool zeige = false;         // grade-deletion controls shown
    bool zeige1 = false;        // grade-check controls shown
    bool aufbau = false;        // course members selected on the exam page
    bool SchuelerNeu = false;   // the exam page is being filled by code
    bool DoppelPruef = false;
    Vermerkvorlagen::Tabelle bemerkuVerm = Vermerkvorlagen::Tabelle(5);   // a template array's shape; unused
    int BemAnzVerm = 0;

    int tab() const;

    // --- opening, list, selection, tabs, buttons, closing ---
    void Event_Open();
    void SchuelerList_Open();
    void SchuelerList_Change();
    bool SchuelerList_KeyDown(const QString &key);
    void PopupWahl_Open();
    void PopupWahl_Change();
    void Alpha_Open();
    bool Alpha_CellClick(int row, int column);
    void TabPanel1_Change();
    void AutoButton5_Action();
    void AutoButton9_Action();
    void AutoButton1_Action();
    void AutoButton2_Action();
    void SchSpeichern_Action();
    void Ausgang1_Action();
    void Event_Close();

    void Groesse(bool groesser);
    void FuelleSchListbox();
    void Druck(bool vorschau);

    // --- entry points of the pages ---
    // Page "Schülerdaten": SchDaten and VersDaten read the selected row and
    // set SchNumber from it; the other loads work on SchNumber.
    virtual void SchClearData();
    virtual void SchDaten();
    // Page "Schülerdaten": deleting, new student, year group, archive, import.
    void SchLoesch_Action();
    void SchLoesch2_Action();
    void SchJahrg_Open();
    void Archiv_Action();
    void BevelButton1_Action();
    void VorschFenster_Action();
    void BevelButton2_Action();
    void Stupl_Action();
    void NotizLoesch_Action();
    // The Open events of the page's controls (switches, notice button).
    void Seite1_Open();
    void SchuelerBildLaden();
    void BevelButton11_Action();
    void AbgangAlle_Action();
    void EintrittAlle_Action();
    void SchuleAlle_Action();
    void PushButton8_Action();
    void PruefungSichern111_Action();
    void PushButton4_Action();
    // Page "Noten des Schülers".
    virtual void VersClear();
    virtual void VersDaten();
    virtual void NotenClear();
    virtual void NotenDaten();
    // While a switch of student (or of tab) loads the pages, the absences
    // and the grade page are cleared and loaded as values and shown once,
    // and the absences are read once; what is still to be shown when the
    // switch ends is shown then.
    class Wechsel {
    public:
        explicit Wechsel(Schuelerdaten &w) : m_w(w) { ++m_w.m_wechsel; }
        ~Wechsel() { m_w.wechselEnde(); }
        Wechsel(const Wechsel &) = delete;
        Wechsel &operator=(const Wechsel &) = delete;

    private:
        Schuelerdaten &m_w;
    };
    virtual void loesche(bool zeigen);
    virtual void ZeigeBemerkung();
    virtual void ZeigeZusammenfassungen();
    // The grade page as a value: the controls' editable parts over what the
    // last load or clearing gave; and the value shown on the controls.
    // `zumLeeren`: for a clearing only; what the clearing empties anyway
    // (grades, electives, competences, prognosis, comment, the class-10
    // exam switches, support subjects) is not read.
    NotenSeite notenSeite(bool zumLeeren = false) const;
    void zeigeNotenSeite(const NotenSeite &s);
    // Prognosis ball `glied` (0..5) in the colour of a prognosis code.
    void PrognFarben(const QString &code, int glied);
    // True when the student has no grade row of the subject in the working
    // stage (also when the read fails).
    bool HerkSprOhneKurs(qint64 schNummer, const QString &fach);
    // The extras of the grade page: absence switches, prognosis block,
    // companion windows.
    void Attest_Open(int index);
    void AAufl_Open(int index);
    void PushButton1_Action();
    void AutoButton8_Action();
    void ESA9OK_Open();
    void ESAPr9_Open();
    void ESAPr10_Open();
    void MSAPr10_Open();
    void ESAPr10_ValueChanged();
    void MSAPr10_ValueChanged();
    void AutoButton10_open();
    void AutoButton10_Action();
    void BevelButton5_Action();
    void ZeugnBemerk1_Action();
    // Changes the exam target of a student (asks first) and shows the first
    // exam block of the new target.
    void PruefungEintrag(qint64 schNummer, const QString &ziel);
    // Copies the levels of the column chosen in Sem1 into the one of Sem2.
    void Untitled();
    // True when two or more rows of the list are selected.
    static bool multiAuswahl(const QTableWidget *liste);
    // The remark templates file: reading into a pop-up and a table, writing.
    void Bemlesen(const QString &datei, QComboBox *auswahl, Vermerkvorlagen::Tabelle &tabelle, int &anzahl);
    void BemSpeichern(bool &fertig, int zeilen, const Vermerkvorlagen::Tabelle &tabelle);
    // Page "Fremdspr./Prüfungen".
    virtual void AbschlClearData();
    virtual void AbschlussDaten();
    virtual void AbschlussSpeichern();
    // The language block of page 3: its share of clearing, loading and saving
    // the page, its Open events and handlers (SchuelerdatenSprachen.cpp).
    void SprachblockClear();
    void SprachblockDaten();
    void SprachblockSpeichern();
    void Sprachblock_Open();
    void Sprache1_Open(QToolButton *knopf, const QStringList &sprachnamen);
    void Sprache1_Action(QToolButton *knopf, QAction *eintrag);
    void Spracheintrag(int reihe);   // "< eintragen" of row 1..4
    void Latinum_Open();
    void Graec_Open();
    void PopupKurs_Open();
    void BevelButton10_Action();     // "Schüler auswählen"
    void NoteFst_TextChange(QLineEdit *feld);
    void NoteFst_LostFocus(QLineEdit *feld);
    // Page "StS: Anforderungsniveaus".
    virtual void NiveauClear();
    virtual void NiveauDaten();
    virtual void NiveauSpeichern();
    void An_MouseDown(QWidget *zelle);   // a press on a cell of the level grid
    void NiveauseiteOeffnen();           // the Open events of the level page
    void PushButton3_Action();           // "Antrag löschen"
    void PushButton5_Action();           // "Niveau übertragen"
    void PushButton6_Action();           // "Niveau holen"
    void PushButton7_Action();           // "Niveau eintragen"
    // Saves the part of the record that belongs to the tab in front.
    virtual void SchSpeichere();
    // The saves of pages "Schülerdaten" and "Noten des Schülers".
    void PersonalienSpeichern();
    void NotenseiteSpeichern();
    Personalien::Daten personalienDerSeite() const;

    // --- events of the grade page's controls (bound when the window is built) ---
    // Grade fields N1..N4: key-down (true consumes the key), text change,
    // focus lost. The grade page defines them.
    virtual bool N1_KeyDown(QLineEdit *feld, const QString &key);
    virtual bool N2_KeyDown(QLineEdit *feld, const QString &key);
    virtual bool N3_KeyDown(QLineEdit *feld, const QString &key);
    virtual bool N4_KeyDown(QLineEdit *feld, const QString &key);
    virtual void N1_TextChange(QLineEdit *feld);
    virtual void N2_TextChange(QLineEdit *feld);
    virtual void N3_TextChange(QLineEdit *feld);
    virtual void N4_TextChange(QLineEdit *feld);
    virtual void N1_LostFocus(QLineEdit *feld);
    virtual void N2_LostFocus(QLineEdit *feld);
    virtual void N3_LostFocus(QLineEdit *feld);
    virtual void N4_LostFocus(QLineEdit *feld);
    // The exam summary fields: they do nothing.
    virtual bool NoteGes_KeyDown(QLineEdit *, const QString &) { return false; }
    virtual void NoteGes_TextChange(QLineEdit *) {}
    virtual bool NoteUnt_KeyDown(QLineEdit *, const QString &) { return false; }
    virtual void NoteUnt_TextChange(QLineEdit *) {}
    virtual void NoteLoesch1_Action();
    // The grade-deletion block: the picture button shows or hides the block;
    // the area and stage menus and "Löschen" belong to the grade page.
    void AutoButton7_Action();
    virtual void BerLoesch_Open(QToolButton *b);
    virtual void BerLoesch_Action(QToolButton *b, QAction *a);
    virtual void SemLoesch_Open(QToolButton *b);
    virtual void SemLoesch_Action(QToolButton *b, QAction *a);
    virtual void NoteLoesch_Action();
    // The grade-check box: the picture button shows or hides the check and
    // its info symbol; the info symbols show their help texts.
    void AutoButton11_Action();
    virtual void NotenKontrolle_Action();
    bool InfoKomp1211_MouseDown();
    bool InfoNoten_MouseDown();
    // Competence markers K1..K3 (members 0..4): a click chooses the rating
    // or clears the group; nothing is saved until the record is.
    bool K1_MouseDown(QLabel *canvas, int x, int y);
    bool K2_MouseDown(QLabel *canvas, int x, int y);
    bool K3_MouseDown(QLabel *canvas, int x, int y);
    void ZeugnBemerk_Action();
    void BevelButton4_Action();
    // Rating 0..5 of competence group 1..3 (below 0: not drawn yet).
    int kompetenz(int gruppe) const;
    // Sets the rating and draws the group's balls (below 0: no pictures).
    void setzeKompetenz(int gruppe, int bewertung);
    // Draws the stored ratings of the shown student's stage (none: white).
    void kompetenzenLaden();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void baueNiveauseite(QWidget *seite);
    void bindeNotenseite();
    void bindeNotenpflege();   // grade check box and info symbols
    // Moves the controls laid out with the property "rahmen" into that frame.
    void rahmenEinsetzen();
    // Pictures, handlers and Open events of the grade page's extras.
    void bindeNotenextras();
    void notenextrasOeffnen();
    bool notenseiteEreignis(QObject *watched, QEvent *event);
    bool kompetenzKlick(int gruppe, QLabel *canvas);
    void legeSeitenAn();
    void folgeFenster();
    // SchNumber from the selected row of the list (none selected: unchanged).
    void nummerAusListe();
    // Connects the handlers of page "Schülerdaten".
    void seite1Verbinden();

    std::unique_ptr<Ui::Schuelerdaten> ui;
    std::unique_ptr<Ui::SchuelerdatenSeite1> ui1;
    std::unique_ptr<Ui::SchuelerdatenSeite2> ui2;
    std::unique_ptr<Ui::SchuelerdatenSeite3> ui3;
    std::unique_ptr<Ui::SchuelerdatenSeite4> ui4;
    QWidget *m_seiten[4] = {};
    ControlRegistry m_controls;
    bool m_geoeffnet = false;
    bool m_fuellt = false;
    int m_kompetenz[3] = {-1, -1, -1};
    std::unique_ptr<NotenSeite> m_notenSeite;   // the grade page as last shown
    int m_wechsel = 0;                           // open switches (Wechsel)
    bool m_versLeerAusstehend = false;           // absences cleared, not yet shown
    qint64 m_versGeladenFuer = 0;                // absences read in this switch for
    std::unique_ptr<NotenSeite> m_notenAusstehend; // grade page cleared, not yet shown
    void versLeeren();
    void wechselEnde();
    NotenSeite ausstehendeNotenSeite();   // a cleared page still to be shown, taken over
    // The grade grid's fields N1..N4 and labels FA of each row, found once.
    mutable QWidget *m_notenfelder[27][5] = {};   // rows × (FA, N1..N4)
    mutable bool m_notenfelderGefunden = false;
    QHash<const QWidget *, quint64> m_notenfarben;   // field -> text << 32 | base, as last set
    QWidget *notenfeld(int zeile, int spalte) const;   // spalte 0: FA, 1..4: N1..N4
    void notenfarben(QWidget *feld, QRgb schrift, QRgb grund);   // N1..N4: palette, set only when changed
};
