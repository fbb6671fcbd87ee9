#include "qualification/Pruefungslisten.h"

#include "core/DateiverwaltungUa.h"
#include "core/FileNames.h"
#include "core/Lehrername.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "grades/Zensuren.h"
#include "printing/Ausdrucke.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"
#include "schoolyear/Schuelerdat.h"

#include <QAbstractItemView>
#include <QDir>
#include <QItemSelectionModel>
#include <QSaveFile>

#include <cmath>
#include <stdexcept>

namespace Pruefungen
{

namespace
{

bool pruefungsfachKursliste(const QString &fach)
{
    return Zensuren::gleich(fach, QStringLiteral("Deu")) || Zensuren::gleich(fach, QStringLiteral("Eng")) ||
           Zensuren::gleich(fach, QStringLiteral("Mat")) || Faechernamen::Sprachen.contains(fach, Qt::CaseInsensitive);
}

} // namespace

void PruefNoteAusKursliste(bool msaGy)
{
    if (!globalsModule::WaboDb)
        return;
    using namespace Jahrgaenge_Klassen;
    Database &db = *globalsModule::WaboDb;
    QStringList nummern, arten, bezeichnungen, lehrer, bloecke;
    MenueListboxPopup::OrdneKurse2(1, 0, nummern, arten, bezeichnungen, lehrer, bloecke, false);
    Transaction t(db);
    for (int k = 0; k < nummern.size(); ++k) {
        const QString fach = bezeichnungen.at(k).left(3);
        if (fach.trimmed().isEmpty() || !pruefungsfachKursliste(fach))
            continue;
        RecordSet mitglieder =
            db.select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ? ORDER BY SchNummer"),
                      {nummern.at(k).toLongLong()});
        for (; mitglieder.isValid() && !mitglieder.eof(); mitglieder.moveNext()) {
            const qint64 nr = mitglieder.integer(0);
            RecordSet noten = db.select(QStringLiteral("SELECT Prf FROM NotenSch WHERE Stufe = ? AND SchNummer = ? "
                                                       "AND FachKuerzel = ? ORDER BY KursArt"),
                                        {stufe, nr, fach});
            if (!noten.isValid() || noten.eof())
                continue;
            const QString prf = noten.text(0);
            if (!Zensuren::IstNote(prf))
                continue;
            const QString note = Zensuren::Note_CodiertNachNote(prf);
            if (!StS && msaGy) {
                RecordSet ziel =
                    db.select(QStringLiteral("SELECT Fach FROM MSAPruefung WHERE Jahrgang = ? AND SchNummer = ? "
                                             "AND Fach = ?"),
                              {Jhrg, nr, fach});
                if (ziel.isValid() && !ziel.eof())
                    db.execute(QStringLiteral("UPDATE MSAPruefung SET PFNote = ? WHERE Jahrgang = ? AND SchNummer = ? "
                                              "AND Fach = ?"),
                               {note, Jhrg, nr, ziel.text(0)});
                continue;
            }
            // A class-10 row comes before a class-9 row.
            QString sql =
                QStringLiteral("SELECT KlStufe, Fach, Abschl FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? "
                               "AND Fach = ?");
            QVariantList werte{Jhrg, nr, fach};
            if (StS || stufe != QLatin1String("102")) {
                sql += QStringLiteral(" AND KlStufe = ?");
                werte << stufe.left(2);
            }
            RecordSet ziel = db.select(sql + QStringLiteral(" ORDER BY KlStufe DESC, Abschl"), werte);
            if (ziel.isValid() && !ziel.eof())
                db.execute(QStringLiteral("UPDATE Pruefungen SET PFNote = ? WHERE Jahrgang = ? AND SchNummer = ? "
                                          "AND KlStufe = ? AND Fach = ? AND Abschl = ?"),
                           {note, Jhrg, nr, ziel.text(0), ziel.text(1), ziel.text(2)});
        }
    }
    t.commit();
}

// --- Exam list files --------------------------------------------------------

namespace
{
constexpr int kZeilen = 45;     // lines of a list after the header
constexpr int kPrueflinge = 44; // candidates a list takes

bool pruefungsfachListe(const QString &fach)
{
    static const QStringList faecher{QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Eng"),
                                     QStringLiteral("Spa"), QStringLiteral("Frz"), QStringLiteral("Rus"),
                                     QStringLiteral("Lat")};
    return faecher.contains(fach.trimmed(), Qt::CaseInsensitive);
}
} // namespace

Pruefungsliste PruefungslisteKurs(qint64 kursNummer, const QString &abschlussziel, bool verschluesselt)
{
    using namespace Jahrgaenge_Klassen;
    Pruefungsliste liste;
    if (!globalsModule::WaboDb || abschlussziel.isEmpty())
        return liste;
    Database &db = *globalsModule::WaboDb;
    RecordSet kurs =
        db.select(QStringLiteral("SELECT FachKuerzel, KursNr, LehrerKuerzel, KursArt FROM Kurse WHERE KursNummer = ?"),
                  {kursNummer});
    if (!kurs.isValid() || kurs.eof())
        return liste;
    const QString fach = kurs.text(0);
    if (!pruefungsfachListe(fach))
        return liste;
    const QString kursNr = kurs.text(1);
    const QString lehrerKuerzel = kurs.text(2);
    const QString kursArt = kurs.text(3);
    const QString kursTeil = (stufe + QLatin1Char('-') + kursArt + QLatin1Char(' ') + fach + QLatin1Char(' ') + kursNr +
                              QStringLiteral(" (") + lehrerKuerzel + QLatin1Char(')'))
                                 .trimmed();
    const QString fachText = Faechernamen::Fachname(fach) + QLatin1Char(' ') + kursNr;
    const QString lehrerName = globalsModule::lehrername(lehrerKuerzel);

    RecordSet mitglieder =
        db.select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"), {kursNummer});
    if (!mitglieder.isValid() || mitglieder.eof())
        return liste;
    QStringList namen;
    QList<qint64> nummern;
    MenueListboxPopup::SortiereSchueler1(mitglieder, namen, nummern);
    const int mitgliederZahl = mitglieder.rowCount();

    // At a Gymnasium the upper-stage list holds the MSA candidates.
    const QString suchziel = !StS && abschlussziel == QLatin1String("SEKII") ? QStringLiteral("MSA") : abschlussziel;
    const bool msaGy = abschlussziel == QLatin1String("MSAGy");
    QStringList kandidaten;
    for (qint64 nr : nummern) {
        RecordSet p = msaGy ? db.select(QStringLiteral("SELECT sNote, mNote FROM MSAPruefung WHERE Jahrgang = ? "
                                                       "AND SchNummer = ? AND Fach = ?"),
                                        {Jhrg, nr, fach})
                            : db.select(QStringLiteral("SELECT sNote, mNote FROM Pruefungen WHERE Jahrgang = ? "
                                                       "AND SchNummer = ? AND KlStufe = ? AND Fach = ? AND Abschl = ?"),
                                        {Jhrg, nr, stufe.left(2), fach, suchziel});
        if (!p.isValid() || p.eof())
            continue;
        const QString name = Schuelerdat::Schuelername2(nr);
        if (kandidaten.size() >= kPrueflinge) {
            liste.ohneZeile << name;
            continue;
        }
        kandidaten << name + QStringLiteral(",;;;") + p.text(0) + QStringLiteral(";;;") + p.text(1) +
                          QStringLiteral(";;;;") + abschlussziel;
    }
    if (kandidaten.isEmpty())
        return liste;
    liste.dateiname = FileNames::sanitize(QStringLiteral("Pr-") + kursTeil + QLatin1Char('-') + abschlussziel +
                                          (verschluesselt ? QStringLiteral(".bin") : QStringLiteral(".txt")));
    liste.zeilen << (StS ? QStringLiteral("StS") : QStringLiteral("Gy")) + QLatin1Char(';') + stufe + QLatin1Char(';') +
                        kursArt + QLatin1Char(';') + fachText + QLatin1Char(';') + lehrerName + QStringLiteral(";Pr;") +
                        abschlussziel;
    liste.zeilen << kandidaten;
    for (int i = kandidaten.size(); i < std::min(mitgliederZahl, kZeilen); ++i)
        liste.zeilen << QString();
    return liste;
}

void PruefungslistenSchreiben(const QList<qint64> &kurse, const QString &abschlussziel, bool verschluesselt,
                              const QString &ordner)
{
    const QDir dir(ordner);
    for (qint64 kurs : kurse) {
        const Pruefungsliste liste = PruefungslisteKurs(kurs, abschlussziel, verschluesselt);
        if (liste.dateiname.isEmpty())
            continue;
        const QString pfad = dir.filePath(liste.dateiname);
        if (!FileNames::staysInside(ordner, pfad))
            continue;
        bool ok = true;
        if (verschluesselt) {
            QString text;
            for (const QString &zeile : liste.zeilen)
                text += zeile + QLatin1Char('\r');
            try {
                DateiverwaltungUa::verschluesseln(text, pfad);
            } catch (const std::exception &) {
                ok = false;
            }
        } else {
            QByteArray bytes;
            for (const QString &zeile : liste.zeilen)
                bytes += zeile.toUtf8() + '\n';
            QSaveFile datei(pfad);
            ok = datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size() && datei.commit();
        }
        if (!ok)
            globalsModule::ShowMessage(
                QStringLiteral("Speichern nicht möglich: Fehlerhafter Dateiname, Speicherplatz reicht nicht bzw. "
                               "ist schreibgeschützt?"));
        else if (!liste.ohneZeile.isEmpty())
            globalsModule::ShowMessage(
                QStringLiteral("In der Liste %1 ist nur Platz für %2 Prüflinge. Nicht aufgenommen:\n%3")
                    .arg(liste.dateiname)
                    .arg(kPrueflinge)
                    .arg(liste.ohneZeile.join(QLatin1Char('\n'))));
    }
}

void DatenFuerPrfgProgramm(const QAbstractItemView *kursListe, const QString &abschlussziel, bool verschluesselt)
{
    if (!Ausdrucke::KursVorwahl(kursListe)) {
        globalsModule::ShowMessage(QStringLiteral("Bitte die Kurse auswählen, (einzelne Kurse oder alle)."));
        return;
    }
    const QString ordner = ui().chooseFolder(QStringLiteral("Auswählen"), QString());
    if (ordner.isEmpty())
        return;
    QList<qint64> kurse;
    const QAbstractItemModel *model = kursListe->model();
    const QItemSelectionModel *auswahl = kursListe->selectionModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (auswahl->isRowSelected(row, QModelIndex()) || auswahl->isSelected(model->index(row, 0)))
            kurse << qint64(std::trunc(Zensuren::zahlWert(model->index(row, 0).data().toString())));
    }
    PruefungslistenSchreiben(kurse, abschlussziel, verschluesselt, ordner);
}

} // namespace Pruefungen
