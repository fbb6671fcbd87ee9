#pragma once
// The print window's print run: the set-up every run shares, the dispatch by
// tab, and for the report tab the run of the chosen document over its units
// (students, classes, courses). All units are joined into one document, a
// new sheet before each unit after the first, so the preview shows every
// unit and the printer gets one job. Page targets and document routines are
// replaceable: the window plugs in the real ones, tests plug in fakes.

#include "printing/Druck.h"
#include "printing/drucken/DruckenZustand.h"
#include "printing/zeugnis/ZeugnisKontext.h"

#include <QHash>
#include <QList>

#include <functional>

namespace Drucken {

// Draws one unit (student number, class index or course number) on g,
// starting its pages with Druck::SeiteEinrichten; reads the run's options
// from the context.
using Einheitsroutine = std::function<void(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int einheit,
                                           const ZeugnisKontext &kontext)>;

// Where the pages go.
struct Seitenziele {
    // The page set-up of the run; null stops the run (message given).
    std::function<std::shared_ptr<Druck::PrintSetup>()> einrichten;
    // Draws the document into preview pages and shows them; true when the
    // user chose to print from the preview.
    std::function<bool(const Druck::PrintSetup &, const Druck::Document &)> vorschau;
    // Print dialog and drawing on the printer; false when cancelled.
    std::function<bool(const Druck::PrintSetup &, const Druck::Document &)> drucker;
};
// Stored page set-up, PrintPreview, the platform's printer.
Seitenziele standardSeitenziele();

// The routines the run calls, by name ("ZeugnisAnfang", "UebersZensuren",
// "ListenDruck", ...). A name without a routine gives "Noch nicht verfügbar".
struct Routinen {
    QHash<QString, Einheitsroutine> dokumente;
    // Tab dispatchers and list routines that run their own passes; the
    // argument is the preview flag.
    QHash<QString, std::function<void(bool)>> eigeneLaeufe;
    // Grade and absence overview: the class masks of a course recomputed,
    // and the subjects of a class gathered into the list.
    std::function<void(qint64 kurs)> klassEintragen;
    std::function<void(int klasse, QStringList &klFaecher)> klassFaecher;
};
Routinen standardRoutinen();

// What the window hands to a run.
struct Auftrag {
    int tab = 0;
    Arbeitsstand stand;
    const Steuerzustand *zustand = nullptr;
    QList<int> schueler; // student numbers of the selected rows
    QList<int> kurse;    // course numbers of the selected courses
    QList<qint64> alleKurse; // course numbers of every row of the course list
    QStringList raster;  // selected grid files of "Kompet", in list order
    QString randOben, randLinks, zusatztext;
};

// The routine name for the report-tab document c (depends on options and
// school type); empty when c is no document.
QString dokumentRoutine(int c, const Arbeitsstand &stand, const Steuerzustand &z);

// The run of both print buttons (preview flag). Fills kontext with the
// options the documents read; returns true when pages went to a target.
bool druckLauf(const Auftrag &auftrag, bool vorschau, ZeugnisKontext &kontext, const Routinen &routinen,
           const Seitenziele &ziele);

// A document of a button of its own (the list of missing grades): preview
// first when vorschau, else straight to the printer. A routine not built
// yet gives "Noch nicht verfügbar".
bool einzelLauf(const Druck::Document &dokument, bool vorschau, const Seitenziele &ziele);

} // namespace Drucken
