#pragma once
// The course setup window "Kurse einrichten": the courses of one subject of
// the working year group and stage in a grid of the compulsory area (20
// rows) and five elective areas (10 rows each). The user raises the number
// of courses of an area ("neue Kurse einrichten") and edits course numbers,
// teachers, levels and hours ("Änderungen sichern"). The reading, creating
// and saving are Kurseinrichtung's; the window maps its fields to them.
//
// Controls are found by name and index (ctl("GK", 3)); the numbered arrays
// are GK, KuNr, GKL, niv (0..19), WK1..WK5, WP1KuNr..WP5KuNr, WK1L..WK5L
// (0..9), st (0..44) and Sep (0..5).

#include "controls/ControlRegistry.h"
#include "courses/course_setup/Kurseinrichtung.h"

#include <QHash>
#include <QVector>
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class KurseEinr;
}
class QLabel;
class QLineEdit;
class QTableWidget;

class KurseEinr : public QWidget {
    Q_OBJECT
public:
    explicit KurseEinr(QWidget *parent = nullptr);
    ~KurseEinr() override;

    // Registers the window with the window registry under "KurseEinr".
    static void registrieren();

    QWidget *ctl(const QString &name, int index = -1) const { return m_controls.ctl(name, index); }
    QLineEdit *feld(const QString &name, int index = -1) const;
    QLabel *st(int index) const;
    QTableWidget *FachList() const;

    // The topmost selected row of the subject list, -1 when none is.
    int ListIndex() const;
    // The subject code of that row, empty when none is selected.
    QString fach() const;

    void Eintrag();
    void KurseLoesch();
    void FachList_Change();
    void KuEinrichten_Action();
    void KuLehrer_Action();
    // Saves one area: "K" the compulsory area, "WP1" .. "WP5" the elective
    // areas (the last character decides).
    void LehrerSpeichern(const QString &bereich);

    // A further member of a numbered array, made like the array's first
    // member (for st the label "WP1-Kurse", for Sep the horizontal line):
    // same kind, place, look and key handling, index 0. The layout's own
    // member 0 keeps its place in the registry.
    QWidget *Constructor(const QString &array);

    // Number of courses shown per area: 1 compulsory, 2..6 elective areas
    // 1..5 (0 and 7 unused).
    std::array<qint64, 8> KAnzahl{};
    // Course keys of the grid: row a (1..5 elective, 6 compulsory) holds the
    // number of courses at position 0 and their keys from position 1.
    QVector<QVector<qint64>> Kunummern;
    // Kind of the courses of elective area 1 ("WP1", or "WP" for one single
    // elective area).
    QString WPBer;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Event_Open();
    void tastenwegeAnbinden(QWidget *feld, const Kurseinrichtung::Feld &f);
    QWidget *feldVon(const Kurseinrichtung::Feld &f) const;

    std::unique_ptr<Ui::KurseEinr> m_ui;
    ControlRegistry m_controls;
    Kurseinrichtung::Kontext m_kontext;
    QHash<QObject *, Kurseinrichtung::Feld> m_tastenfelder;
};
