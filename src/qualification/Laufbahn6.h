#pragma once
// The window "Schullaufbahnempfehlungen": the school office picks students
// of the working year group (narrowed, if wanted, to those whose stored
// prognosis of the working stage is "StS"), enters date, time and room of
// the counselling talks per class and saves the recommendation entry into
// the notes of the selected students.

#include <QWidget>

#include <memory>

class AutoButton;
class Autolistbox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class class_iOS_Button;

namespace Ui
{
class Laufbahn6;
}

class Laufbahn6 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Zeilen = 9; // class rows

    explicit Laufbahn6(QWidget *parent = nullptr);
    ~Laufbahn6() override;

    // Registers the window under its name "Laufbahn6".
    static void registrieren();

    // Controls by name and index (nullptr for an index without member).
    Autolistbox *SchuelerList() const;
    QComboBox *PopupWahl() const;
    QLabel *St(int index) const;
    QLineEdit *SchGebtag() const;
    QLineEdit *SchKlasse() const;
    QLineEdit *SchVorname() const;
    QLineEdit *SchName() const;
    QPushButton *Kl(int index) const;
    QLineEdit *Raum(int index) const;
    QLineEdit *Termin(int index) const;
    QLineEdit *zeit(int index) const;
    class_iOS_Button *Stand(int index) const;
    class_iOS_Button *Progno() const;
    AutoButton *Ausg() const;
    AutoButton *Speichern() const;
    QWidget *ctl(const QString &name, int index = -1) const;

    // Empties the student fields and turns the switch off.
    void Loesch();
    // Shows the student of the lowest selected row and his entry.
    void Eintrag();
    // Saves the entries of all selected students.
    void Eintragen();
    // Keeps only the students whose prognosis of the working stage is "StS".
    void Progno_ValueChanged();
    void PopupWahl_Change();
    void Kl_Action(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void klassenBeschriften();
    // The class row whose caption is the class; 0 for none.
    int klassenzeile(const QString &klasse) const;
    static QString terminText(const QLineEdit *field);

    std::unique_ptr<Ui::Laufbahn6> m_ui;
    class ControlRegistry *m_controls;
    struct Platz {
        QWidget *control;
        QRect entwurf;
        int art;
    };
    QList<Platz> m_plaetze;
};
