#include "grades/Kursnotensicherung.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "grades/Zensuren.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

namespace Kursnoten {

QString gradeCode(const QString &zelle)
{
    return Zensuren::Note_NoteNachCodiert(Zensuren::korrekteZensurSEKI(zelle));
}

int zellenZahl(const QString &zelle)
{
    return int(fuehrendeZahl(zelle));
}

namespace {

struct Behalten {
    QVariant prf, prfGew, neu1;
};

// Prf, PrfGew and Neu1 of the row that the save replaces (the row of the
// exact kind first).
Behalten alteWerte(Database &db, qint64 n, const QString &stufe, const QString &fach, const QString &kuA, bool kMuster)
{
    Behalten b;
    RecordSet rs = db.select(QStringLiteral("SELECT KursArt, Prf, PrfGew, Neu1 FROM NotenSch WHERE SchNummer = ? AND "
                                            "Stufe = ? AND FachKuerzel = ?"),
                             {n, stufe, fach});
    int besterRang = 0;
    for (; rs && !rs.eof(); rs.moveNext()) {
        const QString art = rs.text(0);
        int rang = 0;
        if (Zensuren::gleich(art, kuA))
            rang = 3;
        else if (kMuster && Zensuren::beginntMit(art, QStringLiteral("K")))
            rang = 2;
        else if (art.isEmpty())
            rang = 1;
        if (rang > besterRang) {
            besterRang = rang;
            b.prf = rs.value(1);
            b.prfGew = rs.value(2);
            b.neu1 = rs.value(3);
        }
    }
    return b;
}

} // namespace

Sicherung sichern1(const Kurs &kurs, const Liste &liste, const Kursdaten &daten)
{
    Sicherung s;
    s.KuA = kurs.KuA;
    s.Kursniveau = kurs.Kursniveau;
    s.ArtBerechn = daten.ArtBerechn;
    Database *db = globalsModule::WaboDb.get();
    if (!db)
        return s;
    RecordSet mitglieder =
        db->select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"), {kurs.kursNummer});
    if (!mitglieder || mitglieder.eof())
        return s;

    const QString stufe = Jahrgaenge_Klassen::stufe;
    const bool sts = Jahrgaenge_Klassen::StS;
    const QString stufe1 = stufe.left(2) + QLatin1Char('1');
    const bool zwei = stufe.endsWith(QLatin1Char('2'));

    Transaction tx(*db);
    RecordSet kursZeile =
        db->select(QStringLiteral("SELECT Kursart FROM Kurse WHERE KursNummer = ?"), {kurs.kursNummer});
    if (!kursZeile || kursZeile.eof()) {
        ui().showMessage(QStringLiteral("Den Kurs gibt es nicht mehr in der Datenbank; es wurde nichts gespeichert."));
        return s;
    }
    s.KuA = kursZeile.text(0);
    const bool kMuster = Zensuren::beginntMit(s.KuA, QStringLiteral("K"));
    if (kMuster) {
        if (s.KuA.endsWith(QLatin1Char('1')))
            s.Kursniveau = 1;
        else if (s.KuA.endsWith(QLatin1Char('2')))
            s.Kursniveau = 2;
        else
            s.Kursniveau = 0;
    }
    db->execute(QStringLiteral("UPDATE Kurse SET Gewichtung = ?, GewichtKl = ? WHERE KursNummer = ?"),
                {daten.GewichtLfkKl, zwei ? daten.GewKlaus2 : daten.GewKlaus1, kurs.kursNummer});

    auto niveau = [&](const Zeile &z, int spalte) -> QString {
        if (!sts)
            return QString();
        return (z[spalte].fett || s.Kursniveau == 1) ? QStringLiteral("1") : QStringLiteral("2");
    };
    const QString artLoeschen = kMuster ? QStringLiteral("LOWER(KursArt) LIKE 'k%'") : QStringLiteral("KursArt = ?");
    const QString einfuegen = QStringLiteral(
        "INSERT INTO NotenSch (Stufe, LehrerKuerzel, SchNummer, FachKuerzel, KursArt, Niveau, Note, Mndl, mndl1, "
        "Mndl2, schr1, schr2, Schrftl, NoteHJ2, NoteJahr, Art, Prf, PrfGew, Neu1, Fehlzeit, ueFehlzeit, Versp) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

    for (; !mitglieder.eof(); mitglieder.moveNext()) {
        const qint64 n = mitglieder.integer(0);
        const Zeile *z = nullptr;
        for (const Zeile &kandidat : liste.zeilen) {
            if (kandidat.schNummer == n) {
                z = &kandidat;
                break;
            }
        }
        if (!z) {
            ui().showMessage(QStringLiteral("Den Schülernamen ") + Schuelerdat::SchuelerName3(n)
                             + QStringLiteral(" gibt es nicht in der Notenliste."));
            continue;
        }
        if (daten.halbjahrOption >= 0)
            s.ArtBerechn = daten.halbjahrOption;
        const QStringList stufen = zwei ? QStringList{stufe1, stufe} : QStringList{stufe1};
        for (int i = 0; i < stufen.size(); ++i) {
            const QString &st = stufen.at(i);
            const Behalten alt = alteWerte(*db, n, st, kurs.Fachkrzl, s.KuA, kMuster);
            db->execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ? "
                                       "AND KursArt = ''"),
                        {n, st, kurs.Fachkrzl});
            QVariantList p{n, st, kurs.Fachkrzl};
            if (!kMuster)
                p.append(s.KuA);
            db->execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ? "
                                       "AND ")
                            + artLoeschen,
                        p);
            const Zeile &r = *z;
            const int b = i == 0 ? 0 : Niveau2 - Niveau1; // column offset of the second half-year
            QVariantList w{st, kurs.lehrerkurz, n, kurs.Fachkrzl, s.KuA, niveau(r, Niveau1 + b)};
            if (i == 0) {
                w << gradeCode(r[Hj1].text);
            } else {
                const QString jahr = gradeCode(r[Jahr].text);
                w << (jahr.isEmpty() ? gradeCode(r[Hj2].text) : jahr);
            }
            w << gradeCode(r[Mndl1 + b].text) << gradeCode(r[S3_1 + b].text) << gradeCode(r[S4_1 + b].text)
              << gradeCode(r[S1_1 + b].text) << gradeCode(r[S2_1 + b].text) << gradeCode(r[Schr1 + b].text);
            if (i == 0)
                w << QVariant() << QString() << QVariant();
            else
                w << gradeCode(r[Hj2].text) << gradeCode(r[Jahr].text) << (daten.halbjahrOption >= 0 ? QString::number(daten.halbjahrOption) : QString());
            w << (alt.prf.isNull() ? QVariant(QString()) : alt.prf) << alt.prfGew << alt.neu1;
            w << zellenZahl(r[Fehlz1 + b].text) << zellenZahl(r[Unent1 + b].text) << zellenZahl(r[Versp1 + b].text);
            db->execute(einfuegen, w);
        }
    }
    s.gespeichert = tx.commit();
    return s;
}

} // namespace Kursnoten
