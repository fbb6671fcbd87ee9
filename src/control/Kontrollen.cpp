#include "control/Kontrollen.h"

#include "core/Sicherungskopie.h"
#include "core/UserInteraction.h"
#include "core/Clock.h"
#include "core/Lehrername.h"
#include "core/ShortDate.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/Druck.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

namespace Kontrollen {

namespace {

namespace J = Jahrgaenge_Klassen;

const QString kSchuelerDesJahrgangs = QStringLiteral("SchNummer IN (SELECT SchNummer FROM Schueler WHERE Jahrgang = ?)");

bool gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void zaehle(int *zaehler, int n = 1)
{
    if (zaehler)
        *zaehler += n;
}

// Kind and subject of a course-list entry "KursArt FachKuerzel".
void zerlege(const QString &eintrag, QString &art, QString &fach)
{
    const int blank = eintrag.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        art.clear();
        fach = eintrag.trimmed();
        return;
    }
    art = eintrag.left(blank).trimmed();
    fach = eintrag.mid(blank + 1).trimmed();
}

// The course is taught in the working half-year.
bool imHalbjahr(const QString &epoche)
{
    const QString e = epoche.trimmed();
    return e.isEmpty() || e == QString::number(J::Hj);
}

qint64 anzahl(Database &db, const QString &sql, const QVariantList &params)
{
    return db.scalar(sql, params).toLongLong();
}

// Deletes the memberships of a course that no longer exists, of all students.
void loescheMitgliedschaften(Database &db, qint64 kursNummer, int *zaehler)
{
    zaehle(zaehler, int(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM KurseSch WHERE KursNummer = ?"), {kursNummer})));
    db.execute(QStringLiteral("DELETE FROM KurseSch WHERE KursNummer = ?"), {kursNummer});
}

// The subject list of the family of a kind: 0 compulsory, 1..5 the areas;
// -1 when the kind names none.
int listeDerArt(const QString &art)
{
    if (art.startsWith(QLatin1Char('K'), Qt::CaseInsensitive))
        return 0;
    if (gleich(art, QStringLiteral("WP")))
        return 1;
    for (int g = 1; g <= 5; ++g)
        if (gleich(art, QStringLiteral("WP") + QString::number(g)))
            return g;
    return -1;
}

// Steps 3 to 8 of the grade record check, inside the caller's transaction.
// Counts every row it deletes; `still` suppresses the messages.
struct Lauf {
    bool auchMitZensur = false;
    bool still = false;
    int geloescht = 0;
    bool entfernt = false;
};

void pruefeNotendatei(Database &db, Lauf &lauf)
{
    const QString jahrgang = J::Jhrg, stufe = J::stufe;
    int *z = &lauf.geloescht;

    // The first membership row of each course of the year group and stage
    // carries the year group.
    RecordSet kurse = db.select(QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND Stufe = ? "
                                               "ORDER BY KursNummer"),
                                {jahrgang, stufe});
    for (; !kurse.eof(); kurse.moveNext()) {
        const qint64 kurs = kurse.integer(0);
        RecordSet m = db.select(QStringLiteral("SELECT SchNummer, Jahrgang FROM KurseSch WHERE KursNummer = ? "
                                               "ORDER BY SchNummer"),
                                {kurs});
        if (!m.eof() && m.text(1) != jahrgang)
            db.execute(QStringLiteral("UPDATE KurseSch SET Jahrgang = ? WHERE KursNummer = ? AND SchNummer = ?"),
                       {jahrgang, kurs, m.integer(0)});
    }

    // Memberships of courses that no longer exist.
    RecordSet fehlend = db.select(
        QStringLiteral("SELECT DISTINCT KursNummer FROM KurseSch WHERE Jahrgang = ? AND Stufe = ? AND NOT EXISTS "
                       "(SELECT 1 FROM Kurse WHERE Kurse.KursNummer = KurseSch.KursNummer)"),
        {jahrgang, stufe});
    for (; !fehlend.eof(); fehlend.moveNext())
        loescheMitgliedschaften(db, fehlend.integer(0), z);

    // Grade records of foreign kinds of the year group's students.
    const QString fremd = QStringLiteral(" FROM NotenSch WHERE Stufe = ? AND ") + kSchuelerDesJahrgangs
                          + QStringLiteral(" AND UPPER(COALESCE(KursArt, '')) NOT LIKE 'K%' AND "
                                           "UPPER(COALESCE(KursArt, '')) NOT LIKE 'W%'");
    zaehle(z, int(anzahl(db, QStringLiteral("SELECT COUNT(*)") + fremd, {stufe, jahrgang})));
    db.execute(QStringLiteral("DELETE") + fremd, {stufe, jahrgang});
    QStringList wpArten;
    if (Faechernamen::W_P == 1)
        wpArten = {"WP1", "WP2", "WP3", "WP4", "WP5"};
    else
        wpArten = {"WP"};
    for (const QString &art : std::as_const(wpArten)) {
        const QString sql = QStringLiteral(" FROM NotenSch WHERE Stufe = ? AND UPPER(KursArt) = ? AND ")
                            + kSchuelerDesJahrgangs;
        zaehle(z, int(anzahl(db, QStringLiteral("SELECT COUNT(*)") + sql, {stufe, art, jahrgang})));
        db.execute(QStringLiteral("DELETE") + sql, {stufe, art, jahrgang});
    }

    // Per student.
    bool sprachenPruefen = !lauf.still;
    RecordSet schueler = db.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? "
                                                  "ORDER BY SchNummer"),
                                   {jahrgang});
    for (; !schueler.eof(); schueler.moveNext()) {
        const qint64 nr = schueler.integer(0);
        const QStringList liste = Kursliste(nr, z);
        if (sprachenPruefen)
            sprachenPruefen = PruefeSprachen(nr);
        Pruefe1(liste, z);
        for (const char *art : {"K", "K1", "K2", "WP", "WP1", "WP2", "WP3", "WP4", "WP5"})
            PruefeSchNoten(nr, QString::fromLatin1(art), lauf.entfernt, liste, lauf.auchMitZensur, z);
        for (const char *art : {"K", "WP", "WP1", "WP2", "WP3", "WP4", "WP5"})
            PruefeDoppelteNoten(nr, QString::fromLatin1(art), lauf.entfernt, liste, z);
    }
}

} // namespace

bool Kurskuerzelkontrolle()
{
    if (!globalsModule::WaboDb)
        return true;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT FachKuerzel, KursArt FROM Kurse WHERE Jahrgang = ? AND Stufe = ? ORDER BY KursNummer"),
        {J::Jhrg, J::stufe});
    QStringList missing;
    for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(0);
        const QString kind = rs.text(1);
        QString entry;
        if (kind.startsWith(QLatin1Char('K'), Qt::CaseInsensitive)) {
            if (!Faechernamen::listeEnthaelt(Faechernamen::Fachfolge[0], code))
                entry = code + QStringLiteral(" (Pflichtunterricht)");
        } else {
            int area = 1;
            if (!kind.isEmpty() && kind.back().isDigit())
                area = kind.back().digitValue();
            if (area < 1 || area > 5)
                area = 1;
            if (!Faechernamen::listeEnthaelt(Faechernamen::Fachfolge[area], code))
                entry = code + QStringLiteral(" (Bereich ") + kind + QLatin1Char(')');
        }
        bool schonDa = false;
        for (const QString &m : std::as_const(missing))
            schonDa = schonDa || gleich(m, entry);
        if (!entry.isEmpty() && !schonDa)
            missing << entry;
    }
    if (missing.isEmpty())
        return true;
    QString text = QStringLiteral("Es gibt Kurse, zu denen es kein Fachkürzel in den Jahrgangslisten gibt: \n");
    for (const QString &m : std::as_const(missing))
        text += m + QStringLiteral(", ");
    ui().showMessage(text
                     + QStringLiteral("\n\nBitte fügen Sie die Fachkürzel in 'Jahrgangsdaten' in die Listen ein oder "
                                      "gehen Sie in 'Kontrolle' und löschen Sie die Kurse über die Kontrolle der "
                                      "Kursdaten."));
    return false;
}

QStringList Kursliste(qint64 schNummer, int *geloescht)
{
    QStringList liste;
    if (!globalsModule::WaboDb)
        return liste;
    Database &db = *globalsModule::WaboDb;
    RecordSet m = db.select(QStringLiteral("SELECT ks.KursNummer, k.KursNummer, k.KursArt, k.FachKuerzel, k.Epoche "
                                           "FROM KurseSch ks LEFT JOIN Kurse k ON k.KursNummer = ks.KursNummer "
                                           "WHERE ks.SchNummer = ? AND ks.Stufe = ? ORDER BY ks.KursNummer"),
                            {schNummer, J::stufe});
    for (; !m.eof(); m.moveNext()) {
        if (m.isNull(1)) {
            loescheMitgliedschaften(db, m.integer(0), geloescht);
            continue;
        }
        if (imHalbjahr(m.text(4)))
            liste << m.text(2) + QLatin1Char(' ') + m.text(3);
    }
    return liste;
}

namespace {

// Before a check deletes rows: a backup. When none can be made the user
// decides whether to go on without one (default: no).
bool sicherungVorLoeschen()
{
    if (DateiverwaltungUa::Sicherungskopie())
        return true;
    return ui().ask(QStringLiteral("Es konnte keine Sicherungskopie angelegt werden. Die Kontrolle löscht Datensätze. "
                                   "Ohne Sicherungskopie fortfahren?"),
                    {QStringLiteral("Ja"), QStringLiteral("Nein")}, 1, 1)
           == 0;
}

} // namespace

void NotendateiPruefen(bool auchMitZensur)
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    ErzeugeNotendatensaetze();

    if (auchMitZensur) {
        // A trial run tells whether this run deletes anything; if it does, a
        // backup comes first.
        Lauf probe;
        probe.auchMitZensur = true;
        probe.still = true;
        {
            Transaction t(db);
            try {
                pruefeNotendatei(db, probe);
            } catch (const QueryError &) {
                // the real run below reports it
            }
            t.rollback();
        }
        if (probe.geloescht > 0 && !sicherungVorLoeschen())
            return;
    }

    Lauf lauf;
    lauf.auchMitZensur = auchMitZensur;
    Transaction t(db);
    try {
        pruefeNotendatei(db, lauf);
    } catch (const QueryError &e) {
        t.rollback();
        ui().showMessage(e.message());
        return;
    }
    if (!t.ok()) {
        t.commit();   // rolls back and reports the database error
        return;
    }
    if (lauf.entfernt)
        ui().showMessage(QStringLiteral("Doppelte bzw. überflüssige Notendatensätze wurden gelöscht."));
    t.commit();
}

void ErzeugeNotendatensaetze()
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    const QString jahrgang = J::Jhrg, stufe = J::stufe;
    RecordSet schueler = db.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? "
                                                  "ORDER BY SchNummer"),
                                   {jahrgang});
    if (schueler.eof())
        return;
    Transaction t(db);
    for (; !schueler.eof(); schueler.moveNext()) {
        const qint64 nr = schueler.integer(0);
        // A level course of a subject replaces the class lesson and the other level.
        for (const auto &[art, weg] : {std::pair{"K1", "K2"}, std::pair{"K2", "K1"}}) {
            RecordSet k = db.select(
                QStringLiteral("SELECT DISTINCT k.FachKuerzel FROM Kurse k JOIN KurseSch ks ON ks.KursNummer = "
                               "k.KursNummer WHERE k.Jahrgang = ? AND k.Stufe = ? AND UPPER(k.KursArt) = ? AND "
                               "ks.SchNummer = ? AND ks.Stufe = ? ORDER BY k.FachKuerzel"),
                {jahrgang, stufe, QString::fromLatin1(art), nr, stufe});
            for (; !k.eof(); k.moveNext())
                for (const QString &andere : {QString::fromLatin1(weg), QStringLiteral("K")})
                    db.execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND "
                                              "FachKuerzel = ? AND KursArt = ?"),
                               {nr, stufe, k.text(0), andere});
        }
        RecordSet m = db.select(QStringLiteral("SELECT k.FachKuerzel, k.KursArt, k.LehrerKuerzel, k.Epoche FROM "
                                               "KurseSch ks JOIN Kurse k ON k.KursNummer = ks.KursNummer WHERE "
                                               "ks.SchNummer = ? AND ks.Stufe = ? ORDER BY ks.KursNummer"),
                                {nr, stufe});
        for (; !m.eof(); m.moveNext()) {
            const QString fach = m.text(0), art = m.text(1), lehrer = m.text(2);
            if (fach.isEmpty() || art.isEmpty() || !imHalbjahr(m.text(3)))
                continue;
            QString niveau;
            if (J::StS) {
                if (gleich(art, QStringLiteral("K1")))
                    niveau = QStringLiteral("1");
                else if (gleich(art, QStringLiteral("K2")))
                    niveau = QStringLiteral("2");
                else
                    niveau = Schuelerdat::holeNiveau(fach, nr);
            }
            const qint64 da = anzahl(db, QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE Stufe = ? AND SchNummer = "
                                                        "? AND FachKuerzel = ? AND KursArt = ?"),
                                     {stufe, nr, fach, art});
            if (da == 0)
                db.insertRecord(QStringLiteral("NotenSch"),
                                {"Stufe", "LehrerKuerzel", "SchNummer", "FachKuerzel", "KursArt", "Niveau", "Note",
                                 "Mndl", "Schrftl", "Prf"},
                                {stufe, lehrer, nr, fach, art, niveau, QString(), QString(), QString(), QString()});
            else
                db.execute(QStringLiteral("UPDATE NotenSch SET Niveau = ?, LehrerKuerzel = ? WHERE Stufe = ? AND "
                                          "SchNummer = ? AND FachKuerzel = ? AND KursArt = ?"),
                           {niveau, lehrer, stufe, nr, fach, art});
        }
    }
    t.commit();
}

bool PruefeSprachen(qint64 schNummer)
{
    if (!globalsModule::WaboDb)
        return true;
    Database &db = *globalsModule::WaboDb;
    RecordSet rs = db.select(QStringLiteral("SELECT FachKuerzel FROM NotenSch WHERE SchNummer = ? AND Stufe = ? "
                                            "ORDER BY LOWER(FachKuerzel), KursArt"),
                             {schNummer, J::stufe});
    for (; !rs.eof(); rs.moveNext()) {
        const QString fach = rs.text(0);
        const QString haupt = Faechernamen::HoleHauptfach(fach);
        if (gleich(haupt, fach) || !Faechernamen::IstSprache(haupt))
            continue;
        RecordSet s = db.select(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND "
                                               "LOWER(FachKuerzel) = LOWER(?)"),
                                {schNummer, J::stufe, haupt});
        if (!s.isValid() || s.eof() || s.integer(0) == 0) {
            ui().showMessage(QStringLiteral("Zum Fach ") + Faechernamen::Fachname(fach)
                             + QStringLiteral(" gibt es keine Sprache als Hauptfach beim Schüler. Falsches "
                                              "Fachkürzel? Das Fach wird nicht im Zeugnis berücksichtigt."));
            return false;
        }
    }
    return true;
}

void Pruefe1(const QStringList &kursliste, int *zaehler)
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    const QString jahrgang = J::Jhrg, stufe = J::stufe;
    QList<std::pair<QString, QString>> entfernt;   // subject, kind
    for (const QString &eintrag : kursliste) {
        QString art, fach;
        zerlege(eintrag, art, fach);
        if (art.isEmpty())
            continue;
        const int g = listeDerArt(art);
        if (g < 0)
            continue;
        const bool gelistet = (gleich(art, QStringLiteral("WP")) && Faechernamen::W_P != 1)
                                  ? false
                                  : Faechernamen::listeEnthaelt(Faechernamen::Fachfolge[g], fach);
        if (gelistet)
            continue;
        entfernt.append({fach, art});
        const QString artFilter = g == 0 ? QStringLiteral("UPPER(KursArt) LIKE 'K%'")
                                         : QStringLiteral("UPPER(KursArt) = UPPER(?)");
        QVariantList p{stufe, fach};
        if (g != 0)
            p << art;
        p << jahrgang;
        const QString sql = QStringLiteral(" FROM NotenSch WHERE Stufe = ? AND LOWER(FachKuerzel) = LOWER(?) AND ")
                            + artFilter + QStringLiteral(" AND ") + kSchuelerDesJahrgangs;
        zaehle(zaehler, int(anzahl(db, QStringLiteral("SELECT COUNT(*)") + sql, p)));
        db.execute(QStringLiteral("DELETE") + sql, p);
    }
    for (const auto &[fach, art] : std::as_const(entfernt)) {
        RecordSet k = db.select(QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND Stufe = ? AND "
                                               "FachKuerzel = ? AND KursArt = ?"),
                                {jahrgang, stufe, fach, art});
        for (; !k.eof(); k.moveNext()) {
            loescheMitgliedschaften(db, k.integer(0), zaehler);
            zaehle(zaehler);
            db.execute(QStringLiteral("DELETE FROM Kurse WHERE KursNummer = ?"), {k.integer(0)});
        }
    }
}

void PruefeSchNoten(qint64 schNummer, const QString &kursArt, bool &entfernt, const QStringList &kursliste,
                    bool auchMitZensur, int *zaehler)
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    RecordSet rs = db.select(QStringLiteral("SELECT FachKuerzel, Note, NoteJahr FROM NotenSch WHERE SchNummer = ? "
                                            "AND Stufe = ? AND KursArt = ? ORDER BY LOWER(FachKuerzel)"),
                             {schNummer, J::stufe, kursArt});
    for (; !rs.eof(); rs.moveNext()) {
        const bool benotet = !rs.text(1).trimmed().isEmpty() || !rs.text(2).trimmed().isEmpty();
        if (benotet && !auchMitZensur)
            continue;
        const QString fach = rs.text(0);
        bool gedeckt = false;
        for (const QString &eintrag : kursliste) {
            QString art, f;
            zerlege(eintrag, art, f);
            if (eintrag.startsWith(kursArt, Qt::CaseInsensitive) && gleich(f, fach)) {
                gedeckt = true;
                break;
            }
        }
        if (gedeckt)
            continue;
        zaehle(zaehler);
        db.execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ? AND "
                                  "KursArt = ?"),
                   {schNummer, J::stufe, fach, kursArt});
        entfernt = true;
    }
}

void PruefeDoppelteNoten(qint64 schNummer, const QString &kursArt, bool &entfernt, const QStringList &kursliste,
                         int *zaehler)
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    const QString familie = kursArt.startsWith(QLatin1Char('K'), Qt::CaseInsensitive) ? QStringLiteral("K")
                                                                                       : kursArt.toUpper();
    const int g = listeDerArt(familie);
    if (g < 0)
        return;
    const QStringList faecher = Faechernamen::Fachfolge[g].split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &roh : faecher) {
        const QString fach = roh.trimmed();
        if (fach.isEmpty())
            continue;
        RecordSet rs = db.select(QStringLiteral("SELECT FachKuerzel, KursArt, Note FROM NotenSch WHERE SchNummer = ? "
                                                "AND Stufe = ? AND LOWER(FachKuerzel) = LOWER(?) AND UPPER(KursArt) "
                                                "LIKE ? ORDER BY UPPER(KursArt), FachKuerzel"),
                                 {schNummer, J::stufe, fach, familie + QLatin1Char('%')});
        if (rs.rowCount() < 2)
            continue;
        // The record that stays: graded before empty, backed by a course
        // before unbacked, then the first by kind.
        int bleibt = -1, besterRang = 99;
        for (int i = 0; i < rs.rowCount(); ++i) {
            rs.setPosition(i);
            bool gedeckt = false;
            for (const QString &eintrag : kursliste) {
                QString art, f;
                zerlege(eintrag, art, f);
                gedeckt = gedeckt || (gleich(art, rs.text(1)) && gleich(f, rs.text(0)));
            }
            const int rang = (rs.text(2).isEmpty() ? 2 : 0) + (gedeckt ? 0 : 1);
            if (rang < besterRang) {
                besterRang = rang;
                bleibt = i;
            }
        }
        // One surplus record per call: the first that does not stay.
        const int weg = bleibt == 0 ? 1 : 0;
        rs.setPosition(weg);
        zaehle(zaehler);
        db.execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ? AND "
                                  "KursArt = ?"),
                   {schNummer, J::stufe, rs.text(0), rs.text(1)});
        entfernt = true;
    }
}

namespace {

// Languages whose elective courses carry the student's level.
bool niveauSprache(const QString &fach)
{
    static const QStringList sprachen{"Frz", "Spa", "Rus", "Tür", "Far", "Por", "Ita", "Lat"};
    return sprachen.contains(fach.trimmed(), Qt::CaseInsensitive);
}

} // namespace

void ErgaenzeSchNoten(qint64 schNummer)
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    const QString stufe = J::stufe;
    RecordSet m = db.select(QStringLiteral("SELECT k.FachKuerzel, k.KursArt, k.LehrerKuerzel FROM KurseSch ks JOIN "
                                           "Kurse k ON k.KursNummer = ks.KursNummer WHERE ks.SchNummer = ? AND "
                                           "ks.Stufe = ? ORDER BY ks.KursNummer"),
                            {schNummer, stufe});
    if (m.eof())
        return;
    Transaction t(db);   // a savepoint inside the level transfer
    for (; !m.eof(); m.moveNext()) {
        const QString fach = m.text(0), art = m.text(1);
        if (fach.isEmpty() || art.isEmpty())
            continue;
        if (anzahl(db, QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND "
                                      "FachKuerzel = ? AND KursArt = ?"),
                   {schNummer, stufe, fach, art}) > 0)
            continue;
        QString niveau;
        if (art.startsWith(QLatin1Char('K'), Qt::CaseInsensitive) && art.endsWith(QLatin1Char('1')))
            niveau = QStringLiteral("1");
        else if (art.startsWith(QLatin1Char('K'), Qt::CaseInsensitive) && art.endsWith(QLatin1Char('2')))
            niveau = QStringLiteral("2");
        else
            niveau = Schuelerdat::holeNiveau(fach, schNummer).left(1);
        db.insertRecord(QStringLiteral("NotenSch"),
                        {"SchNummer", "FachKuerzel", "Stufe", "KursArt", "Niveau", "LehrerKuerzel", "Schrftl", "Mndl",
                         "Note", "NoteHJ2", "NoteJahr", "Art", "Prf", "Fehlzeit", "ueFehlzeit", "Versp", "PrfGew"},
                        {schNummer, fach, stufe, art, niveau, m.text(2), QString(), QString(), QString(), QString(),
                         QString(), QString(), QString(), 0, 0, 0, 0});
    }
    t.commit();
}

void KontrolleNotenNiveau()
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    const QString stufe = J::stufe;
    RecordSet schueler = db.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? "
                                                  "ORDER BY SchNummer"),
                                   {J::Jhrg});
    if (schueler.eof())
        return;
    Transaction t(db);
    for (; !schueler.eof(); schueler.moveNext()) {
        const qint64 nr = schueler.integer(0);
        ErgaenzeSchNoten(nr);
        RecordSet n = db.select(QStringLiteral("SELECT FachKuerzel, KursArt, Niveau FROM NotenSch WHERE SchNummer = ? "
                                               "AND Stufe = ? ORDER BY LOWER(FachKuerzel), KursArt"),
                                {nr, stufe});
        for (; !n.eof(); n.moveNext()) {
            const QString fach = n.text(0), art = n.text(1);
            const QString ziel = art.startsWith(QLatin1Char('K'), Qt::CaseInsensitive) || niveauSprache(fach)
                                     ? Schuelerdat::holeNiveau(fach, nr)
                                     : QStringLiteral("0");
            if (n.isNull(2) || !gleich(n.text(2), ziel))
                db.execute(QStringLiteral("UPDATE NotenSch SET Niveau = ? WHERE SchNummer = ? AND Stufe = ? AND "
                                          "FachKuerzel = ? AND KursArt = ?"),
                           {ziel, nr, stufe, fach, art});
        }
    }
    t.commit();
}

bool KorrigiereNiveau(qint64 schNummer)
{
    if (!J::StS || !globalsModule::WaboDb)
        return true;
    Database &db = *globalsModule::WaboDb;
    const QString stufe = J::stufe;
    // A savepoint of the student save when it runs inside one; its failure
    // is then the caller's to report, once, with the whole unit.
    const bool eigeneEinheit = !db.inTransaction();
    Transaction t(db);
    RecordSet m = db.select(QStringLiteral("SELECT k.FachKuerzel, k.KursArt FROM KurseSch ks JOIN Kurse k ON "
                                           "k.KursNummer = ks.KursNummer WHERE ks.SchNummer = ? AND ks.Stufe = ? "
                                           "ORDER BY ks.KursNummer"),
                            {schNummer, stufe});
    for (; !m.eof(); m.moveNext()) {
        const QString fach = m.text(0), art = m.text(1);
        QString niveau;
        if (gleich(art, QStringLiteral("K1")))
            niveau = QStringLiteral("1");
        else if (gleich(art, QStringLiteral("K2")))
            niveau = QStringLiteral("2");
        else
            niveau = Schuelerdat::holeNiveau(fach, schNummer);
        db.execute(QStringLiteral("UPDATE NotenSch SET Niveau = ? WHERE Stufe = ? AND SchNummer = ? AND FachKuerzel = "
                                  "? AND KursArt = ?"),
                   {niveau, stufe, schNummer, fach, art});
    }
    return t.commit(eigeneEinheit);
}

void Puefungsteilnahme10()
{
    if (J::stufe != QLatin1String("102") || !globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    RecordSet rs = db.select(QStringLiteral("SELECT SchNummer, AbschlPr10ESA, AbschlPr10MSA FROM Schueler WHERE "
                                            "Jahrgang = ? ORDER BY SchNummer"),
                             {J::Jhrg});
    if (rs.eof())
        return;
    Transaction t(db);
    try {
    for (; !rs.eof(); rs.moveNext()) {
        if (!rs.text(1).isEmpty() || !rs.text(2).isEmpty())
            continue;
        const qint64 nr = rs.integer(0);
        QString spalte;
        if (J::StS) {
            if (Pruefungen::pruefung_tgMSA10(nr))
                spalte = QStringLiteral("AbschlPr10MSA");
            else if (Pruefungen::pruefung_tgESA10(nr))
                spalte = QStringLiteral("AbschlPr10ESA");
        } else if (Pruefungen::Pruefung_tgMSAGy(nr)) {
            spalte = QStringLiteral("MSAPruefung");
        } else if (Pruefungen::pruefung_tgMSA10(nr)) {
            spalte = QStringLiteral("AbschlPr10MSA");
        }
        if (spalte.isEmpty())
            continue;
        const QString wert = spalte == QLatin1String("AbschlPr10ESA") ? QStringLiteral("ESA") : QStringLiteral("MSA");
        // the column name comes from the three fixed names above
        db.execute(QStringLiteral("UPDATE Schueler SET ") + spalte + QStringLiteral(" = ? WHERE SchNummer = ?"),
                   {wert, nr});
    }
    } catch (const QueryError &e) {
        t.rollback();
        ui().showMessage(e.message());
        return;
    }
    t.commit();
}

namespace {

qint64 alsZahl(const QVariant &v)
{
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? qint64(d) : 0;
}

// Steps of the course data check inside its transaction. In the trial
// (`probe`) nothing is shown or asked, and every course of an unlisted
// subject counts as deleted. Returns the number of rows deleted.
int kursdatenPruefen(Database &db, bool probe)
{
    const QString jahrgang = J::Jhrg, stufe = J::stufe;
    int geloescht = 0;
    auto meldung = [&](const QString &text) {
        if (!probe)
            ui().showMessage(text);
    };
    const QString kursnrText = QStringLiteral(", da es beim Kursdatenex- und -import zu Problemen führen kann.");

    // Course codes per subject.
    for (int i = 0; !probe && i <= Faechernamen::FachreiheAnz && i < Faechernamen::Fachreihe.size(); ++i) {
        const QString fach = Faechernamen::Fachreihe.at(i);
        RecordSet k = db.select(QStringLiteral("SELECT KursNr FROM Kurse WHERE Jahrgang = ? AND Stufe = ? AND "
                                               "FachKuerzel = ? ORDER BY KursNummer"),
                                {jahrgang, stufe, fach});
        if (k.rowCount() < 2)
            continue;
        QStringList codes;
        for (; !k.eof(); k.moveNext()) {
            const QString nr = k.text(0);
            if (nr.trimmed().isEmpty())
                meldung(QStringLiteral("Im Fach ") + fach
                        + QStringLiteral(" gibt es Kurse, die keine Kurskennzeichnung ('Kursnr.') haben. Bitte ändern "
                                         "Sie das")
                        + kursnrText);
            bool gleicherCode = false;
            for (const QString &c : std::as_const(codes))
                gleicherCode = gleicherCode || gleich(c, nr);
            if (gleicherCode)
                meldung(QStringLiteral("Bei den Kursen in ") + fach
                        + QStringLiteral(" gibt es identische Kurskennzeichnungen ('Kursnr.'). Bitte ändern Sie das")
                        + kursnrText);
            else
                codes << nr;
        }
    }

    // Broken memberships and courses, in every year group. Memberships whose
    // course number reads as 0 and subject codes longer than three
    // characters are found here, so that every engine counts alike.
    RecordSet ohneKurs = db.select(QStringLiteral("SELECT DISTINCT KursNummer FROM KurseSch"));
    for (; !ohneKurs.eof(); ohneKurs.moveNext()) {
        const QVariant v = ohneKurs.value(0);
        if (alsZahl(v) != 0)
            continue;
        const QString wo = v.isNull() ? QStringLiteral(" FROM KurseSch WHERE KursNummer IS NULL")
                                      : QStringLiteral(" FROM KurseSch WHERE KursNummer = ?");
        const QVariantList p = v.isNull() ? QVariantList{} : QVariantList{v};
        geloescht += int(anzahl(db, QStringLiteral("SELECT COUNT(*)") + wo, p));
        db.execute(QStringLiteral("DELETE") + wo, p);
    }
    for (const QString &sql : {QStringLiteral(" FROM KurseSch WHERE Stufe IS NULL OR Stufe = ''"),
                               QStringLiteral(" FROM Kurse WHERE Stufe IS NULL OR Stufe = ''")}) {
        geloescht += int(anzahl(db, QStringLiteral("SELECT COUNT(*)") + sql, {}));
        db.execute(QStringLiteral("DELETE") + sql);
    }
    RecordSet lang = db.select(QStringLiteral("SELECT KursNummer, FachKuerzel FROM Kurse"));
    for (; !lang.eof(); lang.moveNext()) {
        if (lang.text(1).size() <= 3)
            continue;
        ++geloescht;
        db.execute(QStringLiteral("DELETE FROM Kurse WHERE KursNummer = ? AND FachKuerzel = ?"),
                   {lang.value(0), lang.value(1)});
    }
    for (const QString &sql : {QStringLiteral(" FROM Kurse WHERE Jahrgang IS NULL OR Jahrgang = ''"),
                               QStringLiteral(" FROM Kurse WHERE FachKuerzel IS NULL OR FachKuerzel = ''")}) {
        geloescht += int(anzahl(db, QStringLiteral("SELECT COUNT(*)") + sql, {}));
        db.execute(QStringLiteral("DELETE") + sql);
    }

    // Courses sharing a course number go, in every year group.
    RecordSet doppelt = db.select(QStringLiteral("SELECT DISTINCT KursNummer FROM Kurse WHERE Jahrgang = ? AND Stufe = "
                                                 "? AND KursNummer IN (SELECT KursNummer FROM Kurse GROUP BY "
                                                 "KursNummer HAVING COUNT(*) > 1) ORDER BY KursNummer"),
                                  {jahrgang, stufe});
    if (!doppelt.eof())
        meldung(QStringLiteral("Kurse mit dppelten Kursnummern mussten gelöscht werden."));
    for (; !doppelt.eof(); doppelt.moveNext()) {
        geloescht += int(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE KursNummer = ?"),
                                {doppelt.integer(0)}));
        db.execute(QStringLiteral("DELETE FROM Kurse WHERE KursNummer = ?"), {doppelt.integer(0)});
    }

    // Subjects of the lists still without a course.
    QStringList offen[6];
    for (int g = 0; g <= 5; ++g) {
        if (g >= 2 && Faechernamen::W_P != 0)
            continue;
        for (int i = 1; i <= Faechernamen::fachanzahl[g] && i <= 50; ++i)
            offen[g] << Faechernamen::Faechernam[g][i];
    }

    RecordSet kurse = db.select(QStringLiteral("SELECT KursNummer, FachKuerzel, KursNr, KursArt, KursKlassen FROM "
                                               "Kurse WHERE Jahrgang = ? AND Stufe = ? ORDER BY KursNummer"),
                                {jahrgang, stufe});
    if (kurse.eof())
        return geloescht;
    int leere = 0;
    for (; !kurse.eof(); kurse.moveNext()) {
        const qint64 nr = kurse.integer(0);
        const QString fach = kurse.text(1).trimmed(), kursNr = kurse.text(2), art = kurse.text(3).trimmed();
        bool gelistet = false;
        for (int i = 0; i <= Faechernamen::FachreiheAnz && i < Faechernamen::Fachreihe.size(); ++i)
            gelistet = gelistet || gleich(Faechernamen::Fachreihe.at(i), fach);
        if (!gelistet) {
            bool loeschen = probe;
            if (!probe)
                loeschen = ui().ask(QStringLiteral("Soll ") + fach + QStringLiteral(" gelöscht werden?\n\n") + fach
                                        + QStringLiteral(" fehlt in der Fachürzelliste des Jahrgangs."),
                                    {QStringLiteral("Löschen"), QStringLiteral("Nicht löschen")}, 0, 1)
                           == 0;
            if (loeschen) {
                geloescht += 1 + int(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM KurseSch WHERE KursNummer = ?"),
                                            {nr}));
                db.execute(QStringLiteral("DELETE FROM KurseSch WHERE KursNummer = ?"), {nr});
                db.execute(QStringLiteral("DELETE FROM Kurse WHERE KursNummer = ?"), {nr});
            }
            continue;
        }
        const int g = art.startsWith(QLatin1Char('K'), Qt::CaseInsensitive) ? 0 : listeDerArt(art);
        if (g >= 0)
            for (QString &e : offen[g])
                if (gleich(e, fach))
                    e.clear();
        if (fach.isEmpty())
            meldung(QStringLiteral("Im Kurs ") + Faechernamen::Fachname(fach) + QLatin1Char(' ') + kursNr
                    + QStringLiteral(" fehlt das Fachkürzel."));
        if (alsZahl(kurse.value(4)) == 0)
            meldung(QStringLiteral("Beim Kurs ") + fach + QLatin1Char(' ') + kursNr
                    + QStringLiteral(" fehlen die zugeordneten Klassen."));
        if (art.isEmpty())
            meldung(QStringLiteral("Beim Kurs ") + fach + QLatin1Char(' ') + kursNr + QStringLiteral(" fehlt die Kursart."));
        RecordSet m = db.select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE Stufe = ? AND KursNummer = ?"),
                                {stufe, nr});
        if (m.eof()) {
            meldung(QStringLiteral("Im Kurs ") + kurse.text(1) + QLatin1Char(' ') + kursNr
                    + QStringLiteral(" sind keine Schüler."));
            continue;
        }
        for (; !m.eof(); m.moveNext()) {
            if (alsZahl(m.value(0)) != 0)
                continue;
            ++leere;
            geloescht += int(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM KurseSch WHERE SchNummer = 0"), {}));
            db.execute(QStringLiteral("DELETE FROM KurseSch WHERE SchNummer = 0"));
        }
    }
    QStringList keine;
    const QStringList vorsatz{"Kl:", "WP1:", "WP2:", "WP3:", "WP4:", "WP5:"};
    for (int g = 0; g <= 5; ++g)
        for (const QString &e : std::as_const(offen[g]))
            if (!e.isEmpty())
                keine << vorsatz.at(g) + e;
    if (!keine.isEmpty())
        meldung(QStringLiteral("Keine Kurse in: ") + keine.join(QStringLiteral(", ")));
    if (leere > 0)
        meldung(QString::number(leere) + QStringLiteral(" leere Schüler-Kurs-Datensätze wurden gelöscht."));
    return geloescht;
}

} // namespace

void KursKontr(const QList<qint64> &gelisteteKurse)
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    for (qint64 nr : gelisteteKurse)
        J::KlassEintragen(nr);
    int geplant = 0;
    {
        Transaction probe(db);
        geplant = kursdatenPruefen(db, true);
        probe.rollback();
    }
    if (geplant > 0 && !sicherungVorLoeschen())
        return;
    {
        Transaction t(db);
        kursdatenPruefen(db, false);
        t.commit();
    }
    PruefeKurse();
}

void PruefeKurse()
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    Transaction t(db);
    RecordSet fehlend = db.select(QStringLiteral("SELECT DISTINCT KursNummer FROM KurseSch WHERE NOT EXISTS (SELECT 1 "
                                                 "FROM Kurse WHERE Kurse.KursNummer = KurseSch.KursNummer)"));
    for (; !fehlend.eof(); fehlend.moveNext())
        db.execute(QStringLiteral("DELETE FROM KurseSch WHERE KursNummer = ?"), {fehlend.value(0)});
    t.commit();
}

namespace {

// In how many of the courses the student is a member.
int mitgliedIn(Database &db, const QList<qint64> &kurse, qint64 schNummer)
{
    int n = 0;
    for (qint64 kurs : kurse)
        if (anzahl(db, QStringLiteral("SELECT COUNT(*) FROM KurseSch WHERE KursNummer = ? AND SchNummer = ?"),
                   {kurs, schNummer})
            > 0)
            ++n;
    return n;
}

} // namespace

QStringList Klassenkurse()
{
    QStringList befund;
    if (!globalsModule::WaboDb)
        return befund;
    Database &db = *globalsModule::WaboDb;
    for (int n = 1; n <= J::AnzKlass && n < 14; ++n) {
        const QString klasse = J::Klassen[n];
        RecordSet k = db.select(QStringLiteral("SELECT KursNummer, FachKuerzel, KursKlassen FROM Kurse WHERE Jahrgang = "
                                               "? AND Stufe = ? AND UPPER(KursArt) LIKE 'K%' ORDER BY FachKuerzel, "
                                               "KursNummer"),
                                {J::Jhrg, J::stufe});
        // The courses of the class, grouped by subject in query order.
        QList<std::pair<QString, QList<qint64>>> gruppen;
        for (; !k.eof(); k.moveNext()) {
            if (!((alsZahl(k.value(2)) >> (n - 1)) & 1))
                continue;
            const QString fach = k.text(1);
            if (gruppen.isEmpty() || gruppen.last().first != fach)
                gruppen.append({fach, {}});
            gruppen.last().second << k.integer(0);
        }
        if (gruppen.isEmpty() || gruppen.first().first.isEmpty())
            continue;
        RecordSet sch = db.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? AND Klasse = ? "
                                                 "ORDER BY SchNummer"),
                                  {J::Jhrg, klasse});
        for (auto &[fach, kurse] : gruppen) {
            if (fach.isEmpty())
                break;
            for (int i = 5; i < kurse.size(); ++i)
                ui().showMessage(QStringLiteral("Es gibt mehr als 5 (!) Kurse in ") + fach
                                 + QStringLiteral(" in der Klasse. Bitte lassen Sie die zu den Kursen gehörenden "
                                                  "Klassen in der Kursedatei ermitteln."));
            const QList<qint64> gepruefte = kurse.mid(0, 5);
            for (sch.moveFirst(); !sch.eof(); sch.moveNext()) {
                const qint64 nr = sch.integer(0);
                const int mitglied = mitgliedIn(db, gepruefte, nr);
                if (mitglied == 0)
                    befund << fach + QStringLiteral(" fehlt bei ") + Schuelerdat::Schuelername2(nr);
                else if (mitglied > 1)
                    befund << QStringLiteral("Mehrere Kurse in ") + fach + QStringLiteral(" bei ")
                                  + Schuelerdat::Schuelername2(nr);
            }
        }
    }
    if (befund.isEmpty())
        befund << QStringLiteral("Die Daten sind in Ordnung.");
    return befund;
}

QStringList Wahlpflichtkurse(int bereich, int soll)
{
    QStringList befund;
    if (globalsModule::WaboDb) {
        Database &db = *globalsModule::WaboDb;
        if (Faechernamen::W_P == 1) {
            RecordSet sch = db.select(QStringLiteral("SELECT SchNummer, Name, Vorname FROM Schueler WHERE Jahrgang = "
                                                     "? ORDER BY SchNummer"),
                                      {J::Jhrg});
            for (; !sch.eof(); sch.moveNext()) {
                RecordSet c = db.select(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE Stufe = ? AND SchNummer = "
                                                       "? AND KursArt = 'WP'"),
                                        {J::stufe, sch.integer(0)});
                if (!c.isValid() || c.eof())
                    continue;
                const qint64 n = c.integer(0);
                const QString name = sch.text(1) + QStringLiteral(", ") + sch.text(2);
                if (soll < n)
                    befund << QStringLiteral("Mehr WP-Kurse als vorgesehen bei Schüler ") + name;
                else if (n < soll)
                    befund << QStringLiteral("Weniger WP-Kurse als vorgesehen bei Schüler ") + name;
            }
        } else {
            const QString code = bereich >= 1 && bereich <= 5 ? QStringLiteral("WP") + QString::number(bereich)
                                                              : QString();
            const QString liste = code.isEmpty() ? QString() : Faechernamen::Fachfolge[bereich];
            RecordSet k = db.select(QStringLiteral("SELECT KursNummer, FachKuerzel FROM Kurse WHERE Jahrgang = ? AND "
                                                   "Stufe = ? AND KursArt = ? ORDER BY KursNummer"),
                                    {J::Jhrg, J::stufe, code});
            QList<qint64> kurse;
            for (; !k.eof(); k.moveNext()) {
                kurse << k.integer(0);
                if (!Faechernamen::listeEnthaelt(liste, k.text(1)))
                    befund << QStringLiteral("Fach ") + k.text(1) + QStringLiteral(" fehlt in der ") + code
                                  + QStringLiteral("-Kürzelliste.");
            }
            if (!kurse.isEmpty()) {
                RecordSet sch = db.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? ORDER BY "
                                                         "Name, SchNummer"),
                                          {J::Jhrg});
                for (; !sch.eof(); sch.moveNext()) {
                    const qint64 nr = sch.integer(0);
                    const int m = mitgliedIn(db, kurse, nr);
                    if (m == 0)
                        befund << code + QStringLiteral("-Fach fehlt bei ") + Schuelerdat::Schuelername2(nr);
                    else if (m > 1)
                        befund << QStringLiteral("Mehrere ") + code + QStringLiteral("-Kurse  bei ")
                                      + Schuelerdat::Schuelername2(nr);
                }
            }
        }
    }
    if (befund.isEmpty())
        befund << QStringLiteral("Die Daten sind in Ordnung.");
    return befund;
}

void DruckeBefund(Druck::GraphicsRef &g, int pageWidth, int pageHeight, const QStringList &befund,
                  const QString &art)
{
    if (!g)
        return;
    const QString titel = QStringLiteral("Jahrgang ") + J::Jhrg
                          + (art.startsWith(QStringLiteral("WP"), Qt::CaseInsensitive)
                                 ? QStringLiteral(" - Prüfung der Wahlpflichtkurse")
                                 : QStringLiteral(" - Prüfung der Klassenkurse"));
    const int abstand = std::max(1, int(Druck::FontSize));
    auto kopf = [&]() {
        Druck::Texteigenschaft(*g);
        g->bold = true;
        Druck::drawstring1(*g, titel, 50, 40);
        g->bold = false;
    };
    kopf();
    int zeile = 0;
    for (const QString &text : befund) {
        int y = (zeile + 2) * abstand + 40;
        if (zeile > 0 && y > pageHeight - 40) {
            Druck::neueSeite(g, pageWidth, pageHeight);
            kopf();
            zeile = 0;
            y = 2 * abstand + 40;
        }
        Druck::drawstring1(*g, text, 50, y);
        ++zeile;
    }
}

void BefundDrucken(const QStringList &befund, const QString &art, bool vorschau)
{
    Druck::runPrintJob(
        [befund, art](Druck::GraphicsRef &g, int pageWidth, int pageHeight) {
            if (Druck::SeiteEinrichten(g, pageWidth, pageHeight))
                DruckeBefund(g, pageWidth, pageHeight, befund, art);
        },
        vorschau);
}

namespace {

const QStringList kTabellenDesSchuelers{"NotenSch",   "KurseSch",   "FehlzSch",   "Kompetenzen",
                                        "NiveauSch",  "Prognosen",  "Pruefungen", "Vermerke",
                                        "ZBemerkung", "Zusatzleistungen", "ZwNotenSch"};

QList<qint64> verwaisteNummern(Database &db)
{
    QList<qint64> nummern;
    RecordSet rs = db.select(QStringLiteral("SELECT DISTINCT SchNummer FROM KurseSch WHERE NOT EXISTS (SELECT 1 FROM "
                                            "Schueler WHERE Schueler.SchNummer = KurseSch.SchNummer) ORDER BY "
                                            "SchNummer"));
    for (; !rs.eof(); rs.moveNext())
        nummern << rs.integer(0);
    return nummern;
}

const QString kSchuelerTitel = QStringLiteral("Kontrolle  -  Schülerdaten");

} // namespace

void PruefeSchueler()
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    const QList<qint64> nummern = verwaisteNummern(db);
    if (nummern.isEmpty() || !sicherungVorLoeschen())
        return;
    Transaction t(db);
    for (qint64 nr : nummern)
        for (const QString &tabelle : kTabellenDesSchuelers)   // names from the fixed list above
            db.execute(QStringLiteral("DELETE FROM ") + tabelle + QStringLiteral(" WHERE SchNummer = ?"), {nr});
    t.commit();
}

Schuelerbefund Schuelerdaten()
{
    Schuelerbefund b;
    if (!globalsModule::WaboDb)
        return b;
    Database &db = *globalsModule::WaboDb;
    RecordSet rs = db.select(QStringLiteral("SELECT SchNummer, Name, Gebtag, Gebort, Geschl FROM Schueler WHERE "
                                            "Jahrgang = ? ORDER BY SchNummer"),
                             {J::Jhrg});
    // Deletions ahead: empty records, grade records without subject.
    bool loescht = false;
    for (; !rs.eof(); rs.moveNext())
        loescht = loescht || rs.text(1).trimmed().isEmpty();
    loescht = loescht
              || anzahl(db, QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE (FachKuerzel IS NULL OR FachKuerzel "
                                           "= '') AND ")
                                + kSchuelerDesJahrgangs,
                        {J::Jhrg})
                     > 0;
    const bool reparieren = !loescht || sicherungVorLoeschen();
    const int eintritt = globalsModule::beginn.trimmed().toInt();
    Transaction t(db);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const qint64 nr = rs.integer(0);
        const QString name = rs.text(1).trimmed();
        const QDate geb = rs.date(QStringLiteral("Gebtag"));
        if (!geb.isValid() || geb == QDate(1900, 1, 1))
            b.zeilen << QStringLiteral("Geburtstag fehlt bei Schüler ") + name;
        else if (eintritt - geb.year() < 8 || eintritt - geb.year() > 12)
            b.zeilen << QStringLiteral("Bitte Geburtstag prüfen bei Schüler ") + name;
        if (rs.text(3).isEmpty())
            b.zeilen << QStringLiteral("Geburtsort fehlt bei Schüler ") + name;
        const QString g = rs.text(4).toUpper();
        if (g != QLatin1String("W") && g != QLatin1String("M"))
            b.zeilen << QStringLiteral("m/w fehlt bei Schüler ") + name;
        if (!reparieren)
            continue;
        if (!name.isEmpty()) {
            if (name.size() > 1 && name.at(1) == QLatin1Char('-'))
                db.execute(QStringLiteral("UPDATE Schueler SET Name = ? WHERE SchNummer = ?"), {name.mid(2), nr});
            db.execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND (FachKuerzel IS NULL OR "
                                      "FachKuerzel = '')"),
                       {nr});
        } else {
            ++b.geloescht;
            for (const char *tabelle : {"Schueler", "NotenSch", "KurseSch"})
                db.execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabelle)
                               + QStringLiteral(" WHERE SchNummer = ?"),
                           {nr});
        }
    }
    if (!t.commit())
        b.geloescht = 0;
    return b;
}

void DruckeSchuelerdaten(Druck::GraphicsRef &g, int pageWidth, int pageHeight, const Schuelerbefund &befund)
{
    if (!Druck::SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Druck::Texteigenschaft(*g);
    // Lines stand 14 points apart; a new page begins before a line would
    // stand below the page height less 40 points, whatever the font size.
    Druck::drawstring1(*g, QStringLiteral("Jahrgang ") + J::Jhrg + QStringLiteral(" - ") + J::stufe, 20, 20);
    Druck::CntrPrinting1(*g, 20, 550, 20, QStringLiteral("Schuljahr ") + J::schuljahr);
    Druck::RightPrinting1(*g, 550, 20, QStringLiteral("Stand: ") + ShortDate::format(Clock::today()));
    Druck::drawstring1(*g, kSchuelerTitel, 30, 35);
    int zeile = 1;
    auto drucke = [&](const QString &text) {
        if (45 + 14 * (zeile + 1) > pageHeight - 40) {
            Druck::neueSeite(g, pageWidth, pageHeight);
            zeile = -1;
            Druck::drawstring1(*g, kSchuelerTitel, 30, 25);
        }
        ++zeile;
        Druck::drawstring1(*g, text, 60, 45 + 14 * zeile);
    };
    for (const QString &z : befund.zeilen)
        drucke(z);
    if (befund.geloescht > 0)
        drucke(QStringLiteral("Leere Schülerdatensätze: gelöscht wurden ") + QString::number(befund.geloescht));
    if (befund.zeilen.isEmpty() && befund.geloescht == 0)
        Druck::drawstring1(*g, QStringLiteral("Keine Beanstandungen."), 45, 45 + 14 * (zeile + 3));
}

void Pferzeugen(qint64 schNummer, const QString &klStufe, const QString &fach, const QString &abschl)
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    // The key would reject an existing row: looked for first, so that any
    // other failure rolls the check back.
    if (anzahl(db, QStringLiteral("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = ? AND Jahrgang = ? AND KlStufe = "
                                  "? AND Fach = ? AND Abschl = ?"),
               {schNummer, J::Jhrg, klStufe, fach, abschl})
        > 0)
        return;
    db.insertRecord(QStringLiteral("Pruefungen"), {"SchNummer", "Jahrgang", "KlStufe", "Fach", "Abschl", "muendl"},
                    {schNummer, J::Jhrg, klStufe, fach, abschl, 1});
}

namespace {

// Kind of an exam row: 1 German, 2 mathematics, 3 a language, 0 none.
int pruefungsArt(const QString &fach)
{
    if (gleich(fach, QStringLiteral("Deu")))
        return 1;
    if (gleich(fach, QStringLiteral("Mat")))
        return 2;
    if (gleich(fach, QStringLiteral("Eng"))
        || (!fach.trimmed().isEmpty() && Faechernamen::listeEnthaelt(Faechernamen::Sprachen, fach)))
        return 3;
    return 0;
}

// One rule of the exam record check for one student: deletes the later
// rows of a kind when the count starts the duplicate pass, and adds German
// and mathematics where the rule asks.
void pruefungsRegel(Database &db, qint64 nr, const QString &stufe, const QString &abschl, const QList<int> &pass,
                    bool ergaenzen, bool ergaenzenBeiDrei)
{
    RecordSet rs = db.select(QStringLiteral("SELECT Fach FROM Pruefungen WHERE SchNummer = ? AND Jahrgang = ? AND "
                                            "KlStufe = ? AND Abschl = ? ORDER BY LOWER(Fach), Fach"),
                             {nr, J::Jhrg, stufe, abschl});
    const int n = rs.rowCount();
    if (n == 0)
        return;
    bool gefunden[4] = {false, false, false, false};
    const bool durchlauf = n >= 4 ? pass.contains(4) : pass.contains(n);
    if (durchlauf) {
        for (; !rs.eof(); rs.moveNext()) {
            const int art = pruefungsArt(rs.text(0));
            if (art == 0)
                continue;
            if (!gefunden[art]) {
                gefunden[art] = true;
                continue;
            }
            db.execute(QStringLiteral("DELETE FROM Pruefungen WHERE SchNummer = ? AND Jahrgang = ? AND KlStufe = ? AND "
                                      "Fach = ? AND Abschl = ?"),
                       {nr, J::Jhrg, stufe, rs.text(0), abschl});
        }
    }
    if ((durchlauf && ergaenzen) || (n == 3 && ergaenzenBeiDrei)) {
        if (!gefunden[1])
            Pferzeugen(nr, stufe, QStringLiteral("Deu"), abschl);
        if (!gefunden[2])
            Pferzeugen(nr, stufe, QStringLiteral("Mat"), abschl);
    }
}

} // namespace

void PruefdateiPruefen()
{
    if (!globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    const QString L = J::stufe.left(2);
    Transaction t(db);
    // Rows that belong to no exam, of every year group.
    db.execute(QStringLiteral("DELETE FROM Pruefungen WHERE KlStufe = '09' AND Abschl = 'MSA'"));
    db.execute(QStringLiteral("DELETE FROM Pruefungen WHERE Abschl = ''"));
    db.execute(QStringLiteral("DELETE FROM Pruefungen WHERE Jahrgang = ''"));
    db.execute(QStringLiteral("DELETE FROM Pruefungen WHERE KlStufe = ''"));
    RecordSet schueler = db.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? "
                                                  "ORDER BY SchNummer"),
                                   {J::Jhrg});
    const bool welche = !schueler.eof();
    for (; !schueler.eof(); schueler.moveNext()) {
        const qint64 nr = schueler.integer(0);
        pruefungsRegel(db, nr, L, QStringLiteral("MSA"), {1, 2, 4}, true, true);
        if (J::StS && L == QLatin1String("09"))
            pruefungsRegel(db, nr, QStringLiteral("09"), QStringLiteral("ESA"), {1, 2, 4}, true, false);
        if (J::StS && L == QLatin1String("10"))
            pruefungsRegel(db, nr, QStringLiteral("10"), QStringLiteral("ESA"), {1, 2, 3, 4}, false, false);
    }
    if (welche) {
        db.execute(QStringLiteral("DELETE FROM Pruefungen WHERE Fach = ''"));
        db.execute(QStringLiteral("DELETE FROM Pruefungen WHERE SchNummer = 0"));
    }
    t.commit();
}

QStringList fehlendeLehrer()
{
    QStringList fehlend;
    if (!globalsModule::WaboDb)
        return fehlend;
    RecordSet rs = globalsModule::WaboDb->select(QStringLiteral("SELECT DISTINCT LehrerKuerzel FROM Kurse WHERE "
                                                                "Jahrgang = ? ORDER BY LehrerKuerzel"),
                                                 {J::Jhrg});
    for (; !rs.eof(); rs.moveNext()) {
        const QString kuerzel = rs.text(0);
        if (globalsModule::lehrername(kuerzel) == kuerzel)
            fehlend << kuerzel;
    }
    return fehlend;
}

void LehrerKontrolle1()
{
    const QStringList fehlend = fehlendeLehrer();
    if (!fehlend.isEmpty())
        ui().showMessage(QStringLiteral("Fehlender Name bei: ") + fehlend.join(QStringLiteral(", ")));
}

QString korrekteZahl(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out == QLatin1String("0") ? QString() : out;
}

void PruefeDifferenzierung()
{
}

void PruefeEpoche(const QString &)
{
}

} // namespace Kontrollen
