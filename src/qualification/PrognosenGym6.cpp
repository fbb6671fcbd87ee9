// The promotion check after class 6 at a Gymnasium.
#include "qualification/Prognosen.h"

#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/Zensuren.h"
#include "qualification/PrognosenIntern.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <cmath>

namespace Prognosen
{

namespace
{

using Zensuren::gleich;
using Zensuren::Notenmatrix;

// Points of a grade cell: its leading number cut toward zero ("kB" is 0).
int punkte(const QString &zelle)
{
    return int(std::trunc(Zensuren::zahlWert(zelle)));
}

// The written grade of a point value that may have a fraction: the grade of
// 16 minus the value cut toward zero.
QString notation(double wert)
{
    const int c = int(std::trunc(16.0 - wert));
    return Zensuren::Note_CodiertNachNote(QString::number(16 - c));
}

// The average with two decimals and a decimal comma, without a digit before
// the comma when the whole part is 0.
QString schnittText(qint64 hundertstel)
{
    QString s = QString::number(hundertstel / 100) + QLatin1Char(',') +
                QStringLiteral("%1").arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
    if (s.startsWith(QLatin1String("0,")))
        s.remove(0, 1);
    return s;
}

} // namespace

void LeseNoten6(int schNummer, Notenmatrix &m, bool &kB)
{
    for (int z = 0; z <= 19; ++z)
        for (int s = 0; s <= 3; ++s)
            m.set(z, s, QString());
    kB = false;
    int letzte = 3;
    // A fixed order, so that the same grades always give the same rows.
    RecordSet rs = selectOrThrow(globalsModule::db(),
                                 QStringLiteral("SELECT FachKuerzel, NoteJahr, Note FROM NotenSch WHERE Stufe = ? "
                                                "AND SchNummer = ? ORDER BY LOWER(FachKuerzel), KursArt"),
                                 {Jahrgaenge_Klassen::stufe, schNummer});
    for (; !rs.eof() && letzte < 19; rs.moveNext()) {
        const QString fach = rs.text(0);
        QString note = rs.text(1).trimmed();
        if (note.isEmpty())
            note = rs.text(2).trimmed();
        if (gleich(note, QStringLiteral("KB")))
            kB = true;
        if (!Zensuren::IstNote(note) || fach.isEmpty())
            continue;
        QString name;
        int z = intern::kernzeile(fach, &name);
        if (z == 0) {
            z = ++letzte;
            name = Faechernamen::Fachname(fach);
        }
        m.set(z, 0, name);
        m.set(z, 1, note);
    }
    m.set(0, 0, QString::number(letzte));
}

void Pruefe6(const Notenmatrix &m, QString &erlaeuterung, QString &prognose)
{
    bool versetzung = true;
    qint64 summe = 0;
    int anzahl = 0;
    int defizite = 0;
    const char *const kern[3] = {"Deutsch", "Mathematik", "Englisch"};
    for (int z = 1; z <= 3; ++z) {
        const QString zelle = m.at(z, 1);
        const QString fach = QString::fromLatin1(kern[z - 1]);
        if (zelle.isEmpty()) {
            erlaeuterung += QStringLiteral("Die Note in ") + fach + QStringLiteral(" fehlt.\n");
            continue;
        }
        summe += punkte(zelle);
        ++anzahl;
        if (punkte(zelle) < 4) {
            ++defizite;
            erlaeuterung += QStringLiteral("Keine Versetzung möglich: ") + Zensuren::Note_CodiertNachNote(zelle) +
                            QStringLiteral(" in ") + fach + QStringLiteral(".\n");
            versetzung = false;
        }
    }
    const int letzte = int(Zensuren::zahlWert(m.at(0, 0)));
    for (int z = 4; z <= letzte; ++z) {
        const QString zelle = m.at(z, 1);
        if (zelle.isEmpty())
            continue;
        summe += punkte(zelle);
        ++anzahl;
        if (punkte(zelle) < 4)
            ++defizite;
    }
    if (defizite > 2) {
        erlaeuterung += QStringLiteral("Keine Versetzung bei ") + QString::number(defizite) +
                        QStringLiteral(" mangelhaften Noten, (nur 2 sind ausgleichbar).\n");
        versetzung = false;
    }
    if (anzahl == 0) {
        prognose.clear();
        erlaeuterung.clear();
        return;
    }
    const double schnitt = double(summe) / anzahl;
    // The remark goes by the average as written: two decimals.
    const qint64 hundertstel = std::llround(schnitt * 100.0);
    erlaeuterung += QStringLiteral("Notenschnitt (Punkteskala 0 - 15): ") + schnittText(hundertstel);
    if (schnitt < 4.0) {
        erlaeuterung += QStringLiteral(" < 4 (= Note 4-), eine Versetzung ist nicht möglich.");
        versetzung = false;
    } else {
        const int bruch = int(hundertstel % 100);
        if (bruch == 50) {
            erlaeuterung += QStringLiteral(" (Note ") + notation(schnitt) + QLatin1Char('/') + notation(schnitt - 0.6) +
                            QLatin1Char(')');
        } else {
            const QString wortlaut = bruch > 50  ? QStringLiteral(" (etwas schlechter als")
                                     : bruch > 0 ? QStringLiteral(" (etwas besser als")
                                                 : QStringLiteral(" ( =");
            const double naechste = std::floor(schnitt + 0.5);
            erlaeuterung += wortlaut + QStringLiteral(" Note ") + notation(naechste) + QLatin1Char(')');
        }
    }
    prognose = versetzung ? QString() : QStringLiteral("StS");
}

void Gym6Ber(int schNummer)
{
    Notenmatrix m(21, 4);
    bool kB = false;
    LeseNoten6(schNummer, m, kB);
    QString erlaeuterung = kB ? QStringLiteral("Kein Abschluss bei 'kB'\n") : QString();
    QString prognose;
    Pruefe6(m, erlaeuterung, prognose);

    Database &db = globalsModule::db();
    Transaction t(db);
    // A failed selection fails the unit: commit() reports it and stores nothing.
    intern::prognoseZeile(db, schNummer, Jahrgaenge_Klassen::stufe, prognose, erlaeuterung);
    t.commit();
}

} // namespace Prognosen
