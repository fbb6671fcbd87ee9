#pragma once
// The school of the exam page tests: year group "2016", no basic or
// preparatory class, the subjects German, Mathematics and English.

#include "../schoolyear/SchoolyearFixture.h"

#include "core/Jahrgangsart.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QItemSelectionModel>

#include <memory>

inline const QString kPruefJahrgang = QStringLiteral("2016");

inline std::unique_ptr<SchoolyearFixture> pruefungsFixture()
{
    auto f = std::make_unique<SchoolyearFixture>();
    Jahrgaenge_Klassen::Jhrg = kPruefJahrgang;
    globalsModule::IVKI = false;
    globalsModule::Basisklasse = false;
    f->fach(1, "Deu", "Deutsch");
    f->fach(2, "Mat", "Mathematik");
    f->fach(3, "Eng", "Englisch");
    return f;
}

// A student of class 10a in the year group.
inline void pruefungsSchueler(SchoolyearFixture &f, qint64 nr, const QString &prognose, const QString &pr9 = {})
{
    f.exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Klasse, Jahrgang, Prognose, AbschlussPr9, AbschlPr10MSA) "
           "VALUES (?, 'Nam''e', 'Eva', '10a', ?, ?, ?, '')",
           {nr, kPruefJahrgang, prognose, pr9});
}

// Opens the window on the exam page for the first listed student, then
// selects the second row too. Gives the student shown.
template <class Fenster>
qint64 zweiGewaehlt(Fenster &w)
{
    w.open();
    w.SchuelerList->selectRow(0);
    w.TabPanel1->setCurrentIndex(2);
    const qint64 gezeigt = w.SchNumber;
    w.SchuelerList->selectionModel()->select(w.SchuelerList->model()->index(1, 1),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return gezeigt;
}
