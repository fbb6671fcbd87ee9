#pragma once
// What the offscreen benchmarks share: the options of the command line and
// the generated school as the main database, with its largest year group in
// its latest half-year as the working one.

#include "FixtureSchool.h"

#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QByteArray>

#include <cstdio>
#include <memory>

// --students N and --type StS|Gy over the given defaults.
inline FixtureSchool::Options benchOptionen(int argc, char **argv, FixtureSchool::Options o)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--students")
            o.students = QByteArray(argv[i + 1]).toInt();
        else if (QByteArray(argv[i]) == "--type")
            o.schoolType = QString::fromLocal8Bit(argv[i + 1]);
    }
    return o;
}

// Null (and a line on stderr) when no school could be made.
inline std::shared_ptr<Database> benchSchule(const QString &file, const FixtureSchool::Options &o, const char *programm)
{
    FixtureSchool::Summary summary;
    std::shared_ptr<Database> db(FixtureSchool::createSqlite(file, o, &summary));
    if (!db) {
        fprintf(stderr, "%s: no school\n", programm);
        return nullptr;
    }
    globalsModule::WaboDb = db;
    RecordSet jg = db->select(QStringLiteral("SELECT Jahrgang, COUNT(*) AS n FROM Schueler GROUP BY Jahrgang "
                                             "ORDER BY n DESC"));
    Jahrgaenge_Klassen::Jhrg = jg.text(0);
    RecordSet st = db->select(QStringLiteral("SELECT MAX(Stufe) FROM NotenSch n JOIN Schueler s ON "
                                             "s.SchNummer = n.SchNummer WHERE s.Jahrgang = ?"),
                              {Jahrgaenge_Klassen::Jhrg});
    Jahrgaenge_Klassen::stufe = st.text(0);
    Jahrgaenge_Klassen::Hj = Jahrgaenge_Klassen::stufe.right(1).toInt();
    Jahrgaenge_Klassen::JahrgDatenLesen();
    return db;
}
