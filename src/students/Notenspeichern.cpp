#include "students/Notenspeichern.h"

#include "core/Sprachen.h"
#include "db/Database.h"
#include "db/Foerdern.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

#include <QRegularExpression>

namespace J = Jahrgaenge_Klassen;
namespace F = Faechernamen;

namespace Notenspeichern {

namespace {

const QString kLeer = QString(QLatin1String(""));   // an empty text, not NULL

QString notenspalte(int spalte)
{
    return spalte % 2 ? QStringLiteral("Note") : QStringLiteral("NoteJahr");
}

QString stufeDerSpalte(int spalte)
{
    return spalte >= 1 && spalte <= 4 ? J::Kls[spalte] : QString();
}

QString gespeicherteNote(const QString &note)
{
    const QString n = Zensuren::Note_NoteNachCodiert(note.trimmed());
    return n.isNull() ? kLeer : n;
}

// Whether an unedited cell must leave the record alone: the grid shows the
// year grade in every column, so in an odd column it would be copied into Note.
bool jahresnoteGezeigt(const RecordSet &rs, int spalte, bool bearbeitet)
{
    return !bearbeitet && spalte % 2 && !rs.text(QStringLiteral("NoteJahr")).trimmed().isEmpty();
}

} // namespace

QStringList foerderFaecherTeilen(const QString &feld)
{
    QString t = feld.trimmed();
    if (t.isEmpty())
        return {};
    if (!t.contains(QLatin1Char(',')) && t.size() > 3)
        t.replace(QLatin1Char(' '), QLatin1Char(','));
    QStringList faecher;
    for (const QString &stueck : t.split(QLatin1Char(','))) {
        const QString fach = stueck.trimmed();
        if (!fach.isEmpty())
            faecher << fach;
    }
    return faecher;
}

void foerderFaecherSpeichern(Database &db, qint64 schNummer, const QString &feld)
{
    Foerdern::ersetzen(db, schNummer, foerderFaecherTeilen(feld));
}

QString kompetenzWert(const QString &gespeichert, int bewertung)
{
    const QString einzeln = gespeichert.isEmpty() ? QStringLiteral("00000000")
                                                  : gespeichert.left(8).leftJustified(8, QLatin1Char('0'));
    return einzeln + QString::number(qBound(0, bewertung, 5));
}

void kompetenzenSpeichern(Database &db, qint64 schNummer, int selbst, int sozial, int lernen)
{
    if (J::KlStufe >= 9)
        return;
    const int r[3] = {selbst, sozial, lernen};
    const QString stufe = J::stufe;
    RecordSet rs = db.select(QStringLiteral("SELECT Komp1, Komp2, Komp3 FROM Kompetenzen WHERE SchNummer = ? AND "
                                            "Stufe = ? AND KompArt = 'Fueb'"),
                             {schNummer, stufe});
    if (rs.isValid() && !rs.eof()) {
        db.execute(QStringLiteral("UPDATE Kompetenzen SET Komp1 = ?, Komp2 = ?, Komp3 = ? WHERE SchNummer = ? AND "
                                  "Stufe = ? AND KompArt = 'Fueb'"),
                   {kompetenzWert(rs.text(0), r[0]), kompetenzWert(rs.text(1), r[1]), kompetenzWert(rs.text(2), r[2]),
                    schNummer, stufe});
        return;
    }
    db.insertRecord(QStringLiteral("Kompetenzen"),
                    {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("KompArt"),
                     QStringLiteral("Komp1"), QStringLiteral("Komp2"), QStringLiteral("Komp3"),
                     QStringLiteral("Komp4"), QStringLiteral("Zusatz")},
                    {schNummer, stufe, QStringLiteral("Fueb"), kompetenzWert(QString(), r[0]),
                     kompetenzWert(QString(), r[1]), kompetenzWert(QString(), r[2]), kLeer, kLeer});
}

void lernbereicheLoeschen(Database &db, qint64 schNummer, const QString &stufe)
{
    if (!J::StS)
        return;
    for (const char *fach : {"LbA", "LbN", "LbG"})
        db.execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ?"),
                   {schNummer, stufe, QString::fromLatin1(fach)});
}

QString holeKursartK(Database &db, qint64 schNummer, const QString &fach, const QString &stufe)
{
    RecordSet rs = db.select(QStringLiteral("SELECT k.KursArt, k.FachKuerzel FROM KurseSch ks JOIN Kurse k ON "
                                            "k.KursNummer = ks.KursNummer WHERE ks.SchNummer = ? AND ks.Stufe = ? AND "
                                            "ks.Jahrgang = ? AND UPPER(k.KursArt) LIKE 'K%' ORDER BY ks.KursNummer"),
                             {schNummer, stufe, J::Jhrg});
    for (; !rs.eof(); rs.moveNext())
        if (rs.text(1).compare(fach, Qt::CaseInsensitive) == 0)
            return rs.text(0);
    return {};
}

void NotenSpeichern(Database &db, qint64 schNummer, const QString &note, int spalte, int zeile, int niveau,
                    bool bearbeitet)
{
    if (zeile < 0 || zeile >= F::Fachreihe.size())
        return;
    const QString fach = F::Fachreihe.at(zeile);
    const QString stufe = stufeDerSpalte(spalte);
    RecordSet rs = db.select(QStringLiteral("SELECT KursArt, Note, NoteJahr FROM NotenSch WHERE SchNummer = ? AND "
                                            "Stufe = ? AND FachKuerzel = ? AND UPPER(KursArt) LIKE 'K%' "
                                            "ORDER BY KursArt"),
                             {schNummer, stufe, fach});
    const QString niveauText = niveau == -1 ? Schuelerdat::LeseNiveau(schNummer, fach) : QString::number(niveau);
    const QString gespeichert = gespeicherteNote(note);
    if (rs.isValid() && !rs.eof()) {
        if (jahresnoteGezeigt(rs, spalte, bearbeitet))
            return;
        db.execute(QStringLiteral("UPDATE NotenSch SET ") + notenspalte(spalte)
                       + QStringLiteral(" = ? WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ? AND KursArt = ?"),
                   {gespeichert, schNummer, stufe, fach, rs.text(0)});
        return;
    }
    if (gespeichert.isEmpty())
        return;
    QString art = holeKursartK(db, schNummer, fach, stufe);
    if (art.isEmpty())
        art = QStringLiteral("K");
    db.insertRecord(QStringLiteral("NotenSch"),
                    {QStringLiteral("SchNummer"), notenspalte(spalte), QStringLiteral("FachKuerzel"),
                     QStringLiteral("Stufe"), QStringLiteral("Niveau"), QStringLiteral("Fehlzeit"),
                     QStringLiteral("ueFehlzeit"), QStringLiteral("LehrerKuerzel"), QStringLiteral("KursArt")},
                    {schNummer, gespeichert, fach, stufe, niveauText.isNull() ? kLeer : niveauText, 0, 0, kLeer, art});
}

void NotenSpeichernWP(Database &db, qint64 schNummer, const QString &note, int spalte, const QString &fach,
                      const QString &kursArt, int niveau, bool bearbeitet)
{
    const QString stufe = stufeDerSpalte(spalte);
    // The key of a grade record includes the kind: at most one record matches.
    RecordSet rs = db.select(QStringLiteral("SELECT Note, NoteJahr FROM NotenSch WHERE SchNummer = ? AND Stufe = ? "
                                            "AND FachKuerzel = ? AND KursArt = ?"),
                             {schNummer, stufe, fach, kursArt});
    QString niveauText;
    if (niveau != -1)
        niveauText = QString::number(niveau);
    else if (F::istFremdsprache(fach))
        niveauText = Schuelerdat::LeseNiveau(schNummer, fach);
    else
        niveauText = QStringLiteral("0");
    if (niveauText.isNull())
        niveauText = kLeer;
    QString text = note.trimmed();
    if (stufe == J::stufe)
        text = Zensuren::korrekteZensurSEKI(text);
    const QString gespeichert = gespeicherteNote(text);
    if (rs.isValid() && !rs.eof()) {
        if (jahresnoteGezeigt(rs, spalte, bearbeitet))
            return;
        db.execute(QStringLiteral("UPDATE NotenSch SET ") + notenspalte(spalte)
                       + QStringLiteral(" = ?, Niveau = ? WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ? AND "
                                        "KursArt = ?"),
                   {gespeichert, niveauText, schNummer, stufe, fach, kursArt});
        return;
    }
    if (gespeichert.isEmpty())
        return;
    db.insertRecord(QStringLiteral("NotenSch"),
                    {QStringLiteral("SchNummer"), notenspalte(spalte), QStringLiteral("Niveau"),
                     QStringLiteral("FachKuerzel"), QStringLiteral("Stufe"), QStringLiteral("KursArt")},
                    {schNummer, gespeichert, niveauText, fach, stufe, kursArt});
}

void VersTage(Database &db, qint64 schNummer, int tage, int tageU, int stunden, int stundenU, int versp, int spalte,
              bool attest, bool auflage)
{
    const QString stufe = stufeDerSpalte(spalte);
    if (stufe.isEmpty())
        return;
    const QString mark = attest ? QStringLiteral("A") : auflage ? QStringLiteral("AA") : kLeer;
    // The column name is "Att" and one of the twelve stage codes of the band.
    static const QRegularExpression stufencode(QStringLiteral("^(0[5-9]|10)[12]$"));
    if (stufencode.match(stufe).hasMatch())
        db.execute(QStringLiteral("UPDATE Schueler SET Att") + stufe + QStringLiteral(" = ? WHERE SchNummer = ?"),
                   {mark, schNummer});
    RecordSet rs = db.select(QStringLiteral("SELECT Tage FROM FehlzSch WHERE SchNummer = ? AND Stufe = ?"),
                             {schNummer, stufe});
    if (rs.isValid() && !rs.eof()) {
        db.execute(QStringLiteral("UPDATE FehlzSch SET Tage = ?, TageU = ?, Stunden = ?, StundenU = ?, Versp = ? "
                                  "WHERE SchNummer = ? AND Stufe = ?"),
                   {tage, tageU, stunden, stundenU, versp, schNummer, stufe});
        return;
    }
    if (tage == 0 && tageU == 0 && stunden == 0 && stundenU == 0 && versp == 0)
        return;
    db.insertRecord(QStringLiteral("FehlzSch"),
                    {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("Tage"),
                     QStringLiteral("TageU"), QStringLiteral("Stunden"), QStringLiteral("StundenU"),
                     QStringLiteral("Versp")},
                    {schNummer, stufe, tage, tageU, stunden, stundenU, versp});
}

} // namespace Notenspeichern
