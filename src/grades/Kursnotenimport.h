#pragma once
// Importing the course grade lists of all courses of the working stage from
// a folder straight into NotenSch, one transaction per list. A list is taken
// only when its header names the course its file name names, every data
// field is a grade or a number, and at least one of its names is a student
// of the year group; otherwise it is skipped whole and named in the report.

#include <QString>
#include <QStringList>

namespace Kursnoten {

struct ImportBericht {
    int listen = 0;            // lists stored
    int schueler = 0;          // member lines stored
    QStringList abgelehnt;     // lists skipped, with the reason
    QStringList nichtGefunden; // names not found in the year group or not unique
};

// Imports every list found in `ordner` (and its subfolders) for the courses
// of the working year group and stage.
ImportBericht NotenimpNeu(const QString &ordner);
// The closing report.
QString Berichtstext(const ImportBericht &b);

} // namespace Kursnoten
