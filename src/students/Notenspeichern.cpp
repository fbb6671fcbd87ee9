#include "students/Notenspeichern.h"

#include "control/Kontrollen.h"
#include "core/UserInteraction.h"
#include "db/Database.h"
#include "db/Foerdern.h"
#include "db/QueryError.h"
#include "grades/Kursnoten.h"
#include "grades/Zensuren.h"
#include "qualification/Prognosen.h"
#include "schoolyear/Schuelerdat.h"
#include "students/NotenSeite.h"

#include <QRegularExpression>

namespace Notenspeichern {

namespace {

const QString kLeer = QString(QLatin1String(""));   // an empty text, not NULL

QString notenspalte(int spalte)
{
    return spalte % 2 ? QStringLiteral("Note") : QStringLiteral("NoteJahr");
}

QString stufeDerSpalte(const NotenKontext &k, int spalte)
{
    return spalte >= 1 && spalte <= 4 ? k.kls[spalte - 1] : QString();
}

bool gleich(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A whole entry of the context's foreign-language list ("Sp" is not "Spa").
bool fremdsprache(const NotenKontext &k, const QString &fach)
{
    for (const QString &s : k.sprachen.split(QLatin1Char(',')))
        if (!fach.isEmpty() && s.trimmed().compare(fach, Qt::CaseInsensitive) == 0)
            return true;
    return false;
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

void kompetenzenSpeichern(Database &db, const NotenKontext &k, qint64 schNummer, const std::array<int, 3> &r)
{
    if (k.klStufe >= 9)
        return;
    const QString stufe = k.stufe;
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

void lernbereicheLoeschen(Database &db, const NotenKontext &k, qint64 schNummer, const QString &stufe)
{
    if (!k.sts)
        return;
    for (const char *fach : {"LbA", "LbN", "LbG"})
        db.execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ?"),
                   {schNummer, stufe, QString::fromLatin1(fach)});
}

QString holeKursartK(Database &db, const NotenKontext &k, qint64 schNummer, const QString &fach,
                     const QString &stufe)
{
    RecordSet rs = db.select(QStringLiteral("SELECT k.KursArt, k.FachKuerzel FROM KurseSch ks JOIN Kurse k ON "
                                            "k.KursNummer = ks.KursNummer WHERE ks.SchNummer = ? AND ks.Stufe = ? AND "
                                            "ks.Jahrgang = ? AND UPPER(k.KursArt) LIKE 'K%' ORDER BY ks.KursNummer"),
                             {schNummer, stufe, k.jahrgang});
    for (; !rs.eof(); rs.moveNext())
        if (rs.text(1).compare(fach, Qt::CaseInsensitive) == 0)
            return rs.text(0);
    return {};
}

void NotenSpeichern(Database &db, const NotenKontext &k, qint64 schNummer, const QString &note, int spalte,
                    int zeile, int niveau, bool bearbeitet)
{
    if (zeile < 0 || zeile >= k.fachreihe.size())
        return;
    const QString fach = k.fachreihe.at(zeile);
    const QString stufe = stufeDerSpalte(k, spalte);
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
    if (gespeichert.isEmpty() || !bearbeitet)
        return;   // an unedited grade without its record was deleted meanwhile: not revived
    QString art = holeKursartK(db, k, schNummer, fach, stufe);
    if (art.isEmpty())
        art = QStringLiteral("K");
    db.insertRecord(QStringLiteral("NotenSch"),
                    {QStringLiteral("SchNummer"), notenspalte(spalte), QStringLiteral("FachKuerzel"),
                     QStringLiteral("Stufe"), QStringLiteral("Niveau"), QStringLiteral("Fehlzeit"),
                     QStringLiteral("ueFehlzeit"), QStringLiteral("LehrerKuerzel"), QStringLiteral("KursArt")},
                    {schNummer, gespeichert, fach, stufe, niveauText.isNull() ? kLeer : niveauText, 0, 0, kLeer, art});
}

void NotenSpeichernWP(Database &db, const NotenKontext &k, qint64 schNummer, const QString &note, int spalte,
                      const QString &fach, const QString &kursArt, int niveau, bool bearbeitet)
{
    const QString stufe = stufeDerSpalte(k, spalte);
    // The key of a grade record includes the kind: at most one record matches.
    RecordSet rs = db.select(QStringLiteral("SELECT Note, NoteJahr FROM NotenSch WHERE SchNummer = ? AND Stufe = ? "
                                            "AND FachKuerzel = ? AND KursArt = ?"),
                             {schNummer, stufe, fach, kursArt});
    QString niveauText;
    if (niveau != -1)
        niveauText = QString::number(niveau);
    else if (fremdsprache(k, fach))
        niveauText = Schuelerdat::LeseNiveau(schNummer, fach);
    else
        niveauText = QStringLiteral("0");
    if (niveauText.isNull())
        niveauText = kLeer;
    QString text = note.trimmed();
    if (stufe == k.stufe)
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
    if (gespeichert.isEmpty() || !bearbeitet)
        return;
    db.insertRecord(QStringLiteral("NotenSch"),
                    {QStringLiteral("SchNummer"), notenspalte(spalte), QStringLiteral("Niveau"),
                     QStringLiteral("FachKuerzel"), QStringLiteral("Stufe"), QStringLiteral("KursArt")},
                    {schNummer, gespeichert, niveauText, fach, stufe, kursArt});
}

void VersTage(Database &db, const NotenKontext &k, qint64 schNummer, int tage, int tageU, int stunden,
              int stundenU, int versp, int spalte, bool attest, bool auflage)
{
    const QString stufe = stufeDerSpalte(k, spalte);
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

namespace {

// The prognosis of the working stage as the page shows it.
void prognoseSpeichern(Database &db, const NotenKontext &k, qint64 nr, const NotenSeite &s)
{
    const QString prognose = s.prognose.isNull() ? kLeer : s.prognose;
    const QString kommentar = s.kommentar.isNull() ? kLeer : s.kommentar;
    RecordSet rs = db.select(QStringLiteral("SELECT Prognose FROM Prognosen WHERE SchNummer = ? AND Stufe = ?"),
                             {nr, k.stufe});
    if (rs.isValid() && !rs.eof())
        db.execute(QStringLiteral("UPDATE Prognosen SET Prognose = ?, Erlaeuterung = ? WHERE SchNummer = ? AND "
                                  "Stufe = ?"),
                   {prognose, kommentar, nr, k.stufe});
    else
        db.insertRecord(QStringLiteral("Prognosen"),
                        {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("Prognose"),
                         QStringLiteral("Erlaeuterung")},
                        {nr, k.stufe, prognose, kommentar});
}

// The qualification records of stages "092" and "102" in the student's row.
void abschlussSpeichern(Database &db, const NotenKontext &k, qint64 nr, const NotenSeite &s)
{
    const bool st102 = k.stufe == QLatin1String("102");
    if (!st102 && k.stufe != QLatin1String("092"))
        return;
    QString p = s.prognose.isNull() ? kLeer : s.prognose;
    const bool sek = p.left(3).compare(QLatin1String("SEK"), Qt::CaseInsensitive) == 0;
    bool erreicht = false;
    if (!st102) {
        erreicht = (gleich(p, "ESA") && s.esaPr9) || gleich(p, "MSA") || sek;
    } else if (gleich(p, "MSA") || (sek && s.msaPr10)) {
        erreicht = true;
    } else if (gleich(p, "ESA") && (s.esaPr10 || s.esaPr9)) {
        erreicht = true;
    } else if ((p.isEmpty() || gleich(p, "oA")) && s.esaPr9) {
        erreicht = true;
        p = QStringLiteral("ESA");
    }
    // Columns and values in the order the rules set them; a later value of
    // the same column wins.
    QStringList spalten;
    QVariantList werte;
    auto setze = [&](const char *spalte, const QString &wert) {
        const qsizetype i = spalten.indexOf(QLatin1String(spalte));
        if (i >= 0) {
            werte[i] = wert;
            return;
        }
        spalten << QLatin1String(spalte);
        werte << wert;
    };
    if (st102) {
        if (k.sts) {
            setze("Prognose", s.msaPr10 ? QStringLiteral("MSA") : kLeer);
            if (s.esaPr10)
                setze("Prognose", QStringLiteral("ESA"));
        } else {
            if (s.msaPr10) {
                setze("MSAPruefung", QStringLiteral("MSA"));
                setze("Prognose", QStringLiteral("MSAGy"));
            } else {
                setze("AbschlPr10MSA", kLeer);
                setze("MSAPruefung", kLeer);
                setze("Prognose", QStringLiteral("MSA"));
            }
            setze("AbschlPr10MSA", s.esaPr10 ? QStringLiteral("MSA") : kLeer);
        }
    } else if (k.sts && s.esaPr9) {
        setze("AbschlussPr9", QStringLiteral("ESA"));
    }
    if (erreicht)
        setze("Abschluss", p);
    if (spalten.isEmpty())
        return;
    QString sql = QStringLiteral("UPDATE Schueler SET ");
    for (qsizetype i = 0; i < spalten.size(); ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + spalten.at(i) + QStringLiteral(" = ?");
    db.execute(sql + QStringLiteral(" WHERE SchNummer = ?"), werte + QVariantList{nr});
}

int fehlzahl(const QString &text)
{
    return int(Kursnoten::fuehrendeZahl(text));
}

} // namespace

bool schuelerNochDa(Database &db, qint64 schNummer)
{
    const RecordSet da = db.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE SchNummer = ?"), {schNummer});
    if (!da.isValid() || !da.eof())
        return true;
    ui().showMessage(QStringLiteral("Der Datensatz des Schülers ist nicht mehr vorhanden (inzwischen gelöscht?). "
                                    "Es wurde nichts gespeichert."));
    return false;
}

bool speichern(Database &db, const NotenKontext &k, qint64 nr, const NotenSeite &s, const NotenSeite *geladen)
{
    if (nr <= 0)
        return false;
    auto bearbeitet = [&](int zeile, int spalte) {
        return !geladen || geladen->zelle(zeile, spalte).text != s.zelle(zeile, spalte).text;
    };
    bool ok = false;
    {
        Transaction t(db);
        if (!schuelerNochDa(db, nr))
            return false;   // rolled back: nothing may be written for a vanished student
        foerderFaecherSpeichern(db, nr, s.foerderFaecher);
        kompetenzenSpeichern(db, k, nr, s.kompetenz);
        for (int c = 1; c <= NotenSeite::Spalten; ++c) {
            lernbereicheLoeschen(db, k, nr, stufeDerSpalte(k, c));
            const NotenSeite::Fehlzeiten &f = s.fehlzeiten[c - 1];
            VersTage(db, k, nr, fehlzahl(f.tage), fehlzahl(f.tageU), fehlzahl(f.stunden), fehlzahl(f.stundenU),
                     fehlzahl(f.versp), c, f.attest, f.auflage);
            for (int r = 0; r < k.pflichtzeilen(); ++r) {
                const NotenSeite::Zelle &z = s.zelle(r, c);
                NotenSpeichern(db, k, nr, z.text, c, r, z.niveau1 ? 1 : -1, bearbeitet(r, c));
            }
            // Row 25 is a full elective row: six electives are all saved.
            for (int r = NotenSeite::ErsteWahlzeile; r <= NotenSeite::LetzteWahlzeile; ++r) {
                const NotenSeite::Zeile &zeile = s.zeilen[r];
                if (zeile.wpFach.isEmpty())
                    continue;
                const QString art = k.wP != 0 ? QStringLiteral("WP") : zeile.wp;
                const NotenSeite::Zelle &z = s.zelle(r, c);
                NotenSpeichernWP(db, k, nr, z.text, c, zeile.wpFach, art, z.niveau1 ? 1 : -1, bearbeitet(r, c));
            }
        }
        // A savepoint of this unit: when it fails, the whole save goes back.
        if (!Kontrollen::KorrigiereNiveau(nr))
            db.abandonOpenWork(db.errorMessage());
        prognoseSpeichern(db, k, nr, s);
        abschlussSpeichern(db, k, nr, s);
        if (s.esa9okSichtbar)
            db.execute(QStringLiteral("UPDATE Schueler SET Abschluss9 = ?, AbschlussPr9 = ? WHERE SchNummer = ?"),
                       {s.esa9ok ? QStringLiteral("ESA") : kLeer, s.esaPr9 ? QStringLiteral("ESA") : kLeer, nr});
        ok = t.commit();
    }
    try {
        Prognosen::abschlussPrESA9(nr);
    } catch (const QueryError &e) {
        ui().showMessage(e.message());
    }
    return ok;
}

} // namespace Notenspeichern
