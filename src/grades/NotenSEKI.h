#pragma once
// The course grade window "Noteneingabe SEK I": the grades of one course of
// the working stage in a grid, the calculation settings and the commands
// that propose and check grades. The grid shows a Kursnoten::Liste; the
// window keeps it and hands it to the functions of grades/Kursnoten.h.

#include "controls/ControlRegistry.h"
#include "grades/Kursnoten.h"
#include "grades/Kursnotensicherung.h"

#include <QWidget>

#include <memory>

namespace Ui {
class NotenSEKI;
}
class QTableWidget;

class NotenSEKI : public QWidget {
    Q_OBJECT
public:
    explicit NotenSEKI(QWidget *parent = nullptr);
    ~NotenSEKI() override;

    static void registrieren();

    QWidget *ctl(const QString &name, int index = -1) const { return m_controls.ctl(name, index); }
    QTableWidget *Listb() const;

    // State shared with the saving and the course grade lists.
    bool sicher = false;
    int ArtBerechn = 0;
    int KlausAnz = 0;
    int KlausAnz2 = 0;
    QString gewHj, GewKlaus1, GewKlaus2, GewichtLfkKl, GewPrfg;
    bool verschluesselt = false;
    bool ladungOk = false; // the shown course was loaded completely
    Kursnoten::Kurs kurs;
    const Kursnoten::Liste &liste() const { return m_liste; }

    // Loads the course globalsModule::KursNumber into the grid.
    void SchEintrag();
    // The calculation settings as the controls show them.
    Kursnoten::Einstellungen einstellungen() const;
    int ArtderBerechnung();
    void hideJahr(bool zeigen);
    void hidesem1();
    void Groesse(bool groesser);
    int textgroesse() const;

    // Copies the calculation settings into the properties above.
    Kursnoten::Kursdaten Kursdaten();
    void Speichern_Action();
    void Import1_Action();
    void ImpAlle_Action();
    void export_Action();
    // After a list was read: the settings back from the list's header values.
    void DateneintragEinstellungen();
    void Vorschlag_Action();
    void Kontrolle_Action();
    void PushButton3_Action();
    void Ausg_Action();

    // The grid's cell events (the delegate and the tests call them).
    void Listb_CellClick(int zeile, int spalte);
    void Listb_CellTextChange(int zeile, int spalte);
    void Listb_CellLostFocus(int zeile, int spalte, const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Kurse_Open();
    void Kurse_Change();
    void ladeGewaehltenKurs();
    void Radio1_Action(int index);
    // Checks, then proposes (modus true) or checks; false when the user cancelled.
    bool berechne(bool modus);
    void haken(const char *name);
    void gewichtTextChange(bool zweites);
    void zeigeListe();
    void zeigeZelle(int zeile, int spalte);
    void setzeSichtbar(const char *name, bool sichtbar, int index = -1);
    bool check(const char *name) const;
    void setCheck(const char *name, bool wert);
    bool fragtVorSchliessen();

    std::unique_ptr<Ui::NotenSEKI> m_ui;
    ControlRegistry m_controls;
    Kursnoten::Liste m_liste;
    QSize m_entwurf{1156, 706};
    bool m_fuelleListe = false;
};
