#include "grades/Kursnotenimport.h"

#include "core/Dateisuche.h"
#include "core/FileNames.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "grades/Kursnotenliste.h"
#include "grades/Kursnotensicherung.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace Kursnoten {

namespace {

// Enciphered lists of the folder import hold at most this many lines.
constexpr int kMaxZeilenImport = 45;

QString feld(const QStringList &f, int i)
{
    return i < f.size() ? f.at(i) : QString();
}

bool istZahl(const QString &t)
{
    if (t.isEmpty())
        return true;
    for (const QChar c : t) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

struct Kursangaben {
    Kurs kurs;
    QString datei;
};

// Checks every data field of the working half-year: a field that is no grade
// or no number refuses the list. Returns the reason, empty when all is well.
QString pruefeFelder(const GeleseneListe &l, bool hj2)
{
    const QList<int> zahlen = hj2 ? QList<int>{15, 16, 17} : QList<int>{4, 5, 6};
    const QList<int> noten = hj2 ? QList<int>{18, 19, 20, 21, 22, 23, 24, 26, 27, 28}
                                 : QList<int>{7, 8, 9, 10, 11, 12, 13};
    for (int z = 0; z < l.zeilen.size(); ++z) {
        const QStringList &f = l.zeilen.at(z);
        for (int i : zahlen) {
            if (!istZahl(feld(f, i)))
                return QStringLiteral("Zeile %1, Feld %2: \"%3\" ist keine Zahl").arg(z + 2).arg(i).arg(feld(f, i));
        }
        for (int i : noten) {
            const QString t = feld(f, i);
            if (!t.isEmpty() && Zensuren::korrekteZensurSEKI(t).isEmpty())
                return QStringLiteral("Zeile %1, Feld %2: \"%3\" ist keine Note").arg(z + 2).arg(i).arg(t);
        }
    }
    return QString();
}

// The student of a list name: a unique member of the course first, then a
// unique student of the year group; 0 when none or several fit.
qint64 finde(Database &db, const QString &name, const QHash<QString, QList<qint64>> &mitglieder)
{
    const QList<qint64> m = mitglieder.value(name.trimmed().toLower());
    if (m.size() == 1)
        return m.first();
    if (m.size() > 1)
        return 0;
    const int komma = int(name.indexOf(QLatin1Char(',')));
    const QString nach = komma < 0 ? QString() : name.left(komma).trimmed();
    const QString vor = komma < 0 ? name.trimmed() : name.mid(komma + 1).trimmed();
    RecordSet rs = db.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? AND "
                                            "LOWER(TRIM(Name)) = LOWER(?) AND LOWER(TRIM(Vorname)) = LOWER(?)"),
                             {Jahrgaenge_Klassen::Jhrg, nach, vor});
    if (rs && rs.rowCount() == 1)
        return rs.integer(0);
    if (rs && rs.rowCount() > 1)
        return 0;
    return Schuelerdat::LeseSchNummer(nach, vor);
}

QString ohneTendenz(QString note)
{
    if (note.endsWith(QLatin1Char('+')) || note.endsWith(QLatin1Char('-')))
        note.chop(1);
    return note.trimmed();
}

} // namespace

ImportBericht NotenimpNeu(const QString &ordner)
{
    ImportBericht b;
    Database *db = globalsModule::WaboDb.get();
    if (!db || !QFileInfo(ordner).isDir())
        return b;
    const QString stufe = Jahrgaenge_Klassen::stufe;
    const bool hj2 = Jahrgaenge_Klassen::Hj == 2;
    const bool sts = Jahrgaenge_Klassen::StS;

    QList<Kursangaben> kurse;
    RecordSet lehrer = db->select(QStringLiteral("SELECT DISTINCT LehrerKuerzel FROM Lehrer"));
    for (; lehrer && !lehrer.eof(); lehrer.moveNext()) {
        const QString t = lehrer.text(0);
        RecordSet rs = db->select(QStringLiteral("SELECT KursNummer, KursArt, FachKuerzel, KursNr, Kursname FROM Kurse "
                                                 "WHERE Jahrgang = ? AND LehrerKuerzel = ? AND Stufe = ?"),
                                  {Jahrgaenge_Klassen::Jhrg, t, stufe});
        for (; rs && !rs.eof(); rs.moveNext()) {
            Kursangaben k;
            k.kurs.kursNummer = rs.integer(0);
            k.kurs.KuA = rs.text(1);
            k.kurs.Fachkrzl = rs.text(2);
            k.kurs.Kursnr = rs.text(3);
            k.kurs.Kursname = rs.text(4);
            k.kurs.lehrerkurz = t;
            k.kurs.Fachnam = Faechernamen::Fachname(k.kurs.Fachkrzl);
            kurse << k;
        }
    }

    for (Kursangaben &k : kurse) {
        const QString name1 = (stufe + QLatin1Char('-') + k.kurs.KuA + QLatin1Char(' ') + k.kurs.Fachkrzl
                               + QLatin1Char(' ') + k.kurs.Kursnr + QStringLiteral(" (") + k.kurs.lehrerkurz
                               + QLatin1Char(')'))
                                  .trimmed();
        QString name2 = name1;
        name2.replace(name2.indexOf(QStringLiteral("  ")), name2.contains(QStringLiteral("  ")) ? 2 : 0,
                      name2.contains(QStringLiteral("  ")) ? QStringLiteral(" ") : QString());
        QString pfad;
        for (const QString &n : {name1, name2, FileNames::sanitize(name1)}) {
            DateiverwaltungUa::RecurseFiles1(ordner, n + QStringLiteral(".txt"), pfad);
            if (!pfad.isEmpty())
                break;
        }
        if (pfad.isEmpty())
            continue;
        const QString datei = QFileInfo(pfad).fileName();
        QFile in(pfad);
        if (!in.open(QIODevice::ReadOnly)) {
            b.abgelehnt << datei + QStringLiteral(": Liste kann nicht gelesen werden");
            continue;
        }
        const bool bin = pfad.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
        QString text, fehler;
        GeleseneListe l;
        if (!DekodiereListe(in.readAll(), bin, datei, text, fehler)) {
            b.abgelehnt << fehler;
            continue;
        }
        if (!ZerlegeListe(text, bin, l) || l.kopf.join(QString()).trimmed().isEmpty())
            continue;
        if (bin && l.zeilen.size() + 1 > kMaxZeilenImport) {
            b.abgelehnt << QStringLiteral("Fehler in Liste ") + pfad + QStringLiteral(".\nListe kann nicht gelesen werden.");
            continue;
        }
        if (!GehoertZumKurs(l, stufe, k.kurs)) {
            b.abgelehnt << datei + QStringLiteral(": Die Liste gehört zu einem anderen Kurs (") + feld(l.kopf, 3)
                               + QLatin1Char(' ') + feld(l.kopf, 4) + QLatin1Char(' ') + feld(l.kopf, 6)
                               + QLatin1Char(')');
            continue;
        }
        const QString grund = pruefeFelder(l, hj2);
        if (!grund.isEmpty()) {
            b.abgelehnt << datei + QStringLiteral(": ") + grund;
            continue;
        }
        // The course's members by display name: namesakes are looked for there first.
        QHash<QString, QList<qint64>> mitglieder;
        RecordSet ms = db->select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"),
                                  {k.kurs.kursNummer});
        for (; ms && !ms.eof(); ms.moveNext())
            mitglieder[Schuelerdat::SchuelerName3(ms.integer(0)).toLower()].append(ms.integer(0));
        QList<QPair<qint64, const QStringList *>> zeilen;
        QStringList fehlend;
        for (const QStringList &f : l.zeilen) {
            const QString name = feld(f, 1);
            if (name.trimmed().isEmpty())
                continue;
            bool daten = false;
            for (int i = hj2 ? 15 : 4; i <= (hj2 ? 24 : 13); ++i)
                daten = daten || !feld(f, i).isEmpty();
            if (hj2)
                daten = daten || !feld(f, 26).isEmpty();
            if (!daten)
                continue;
            const qint64 n = finde(*db, name, mitglieder);
            if (n == 0)
                fehlend << datei + QStringLiteral(": ") + name.trimmed();
            else
                zeilen << qMakePair(n, &f);
        }
        if (zeilen.isEmpty() && !fehlend.isEmpty()) {
            b.abgelehnt << datei + QStringLiteral(": Keiner der Namen gehört zum Jahrgang.");
            continue;
        }
        b.nichtGefunden << fehlend;

        Transaction tx(*db);
        // Absent header fields keep the course's weights.
        if (l.kopf.size() > 13) {
            db->execute(QStringLiteral("UPDATE Kurse SET Gewichtung = ?, GewichtKl = ? WHERE KursNummer = ?"),
                        {feld(l.kopf, 13), feld(l.kopf, stufe.endsWith(QLatin1Char('1')) ? 11 : 12),
                         k.kurs.kursNummer});
        }
        const int o = hj2 ? 11 : 0; // field offset of the second half-year
        for (const auto &[n, fp] : zeilen) {
            const QStringList &f = *fp;
            auto note = [&f](int i) { return gradeCode(feld(f, i)); };
            // Kept from the replaced row.
            RecordSet alt = db->select(QStringLiteral("SELECT Prf, PrfGew, Neu1 FROM NotenSch WHERE SchNummer = ? AND "
                                                      "Stufe = ? AND FachKuerzel = ? AND KursArt = ?"),
                                       {n, stufe, k.kurs.Fachkrzl, k.kurs.KuA});
            const bool hatAlt = alt && !alt.eof();
            QString noteFeld = hj2 ? note(26) : note(13);
            if (hj2 && noteFeld.isEmpty())
                noteFeld = note(24);
            if (hj2 && !sts) {
                bool pruefung = false;
                const QString pf = Zensuren::korrekteZensurSEKI(feld(f, 27));
                if (!pf.isEmpty()) {
                    RecordSet pr = db->select(QStringLiteral("SELECT PFNote, SchNummer FROM Pruefungen WHERE "
                                                             "Jahrgang = ? AND SchNummer = ? AND Fach = ? AND KlStufe = ?"),
                                              {Jahrgaenge_Klassen::Jhrg, n, k.kurs.Fachkrzl, stufe.left(2)});
                    pruefung = pr && !pr.eof();
                    if (pruefung && pr.text(0).trimmed().isEmpty())
                        db->execute(QStringLiteral("UPDATE Pruefungen SET PFNote = ? WHERE Jahrgang = ? AND "
                                                   "SchNummer = ? AND Fach = ? AND KlStufe = ? AND "
                                                   "(PFNote IS NULL OR TRIM(PFNote) = '')"),
                                    {ohneTendenz(pf), Jahrgaenge_Klassen::Jhrg, n, k.kurs.Fachkrzl, stufe.left(2)});
                }
                if (!pf.isEmpty() && !pruefung && !note(28).isEmpty())
                    noteFeld = note(28);
            }
            db->execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ? "
                                       "AND KursArt = ?"),
                        {n, stufe, k.kurs.Fachkrzl, k.kurs.KuA});
            db->execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, Stufe, LehrerKuerzel, FachKuerzel, KursArt, "
                                       "Niveau, Note, NoteHJ2, NoteJahr, Fehlzeit, ueFehlzeit, Versp, schr1, schr2, "
                                       "mndl1, Mndl2, Schrftl, Mndl, Prf, PrfGew, Neu1) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {n, stufe, k.kurs.lehrerkurz, k.kurs.Fachkrzl, k.kurs.KuA, feld(f, 14 + o), noteFeld,
                         hj2 ? QVariant(note(24)) : QVariant(), hj2 ? QVariant(note(26)) : QVariant(),
                         zellenZahl(feld(f, 4 + o)), zellenZahl(feld(f, 5 + o)), zellenZahl(feld(f, 6 + o)),
                         note(7 + o), note(8 + o), note(9 + o), note(10 + o), note(11 + o), note(12 + o),
                         hatAlt ? alt.value(0) : QVariant(QString()), hatAlt ? alt.value(1) : QVariant(),
                         hatAlt ? alt.value(2) : QVariant()});
        }
        if (tx.commit()) {
            ++b.listen;
            b.schueler += int(zeilen.size());
        }
    }
    return b;
}

QString Berichtstext(const ImportBericht &b)
{
    QString t = QStringLiteral("Importiert: %1 Listen mit %2 Schülerzeilen.").arg(b.listen).arg(b.schueler);
    if (!b.abgelehnt.isEmpty())
        t += QStringLiteral("\n\nNicht übernommene Listen:\n") + b.abgelehnt.join(QLatin1Char('\n'));
    if (!b.nichtGefunden.isEmpty())
        t += QStringLiteral("\n\nNicht zugeordnete Namen (nicht im Jahrgang oder nicht eindeutig):\n")
             + b.nichtGefunden.join(QLatin1Char('\n'));
    return t;
}

} // namespace Kursnoten
