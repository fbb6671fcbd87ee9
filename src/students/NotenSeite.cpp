#include "students/NotenSeite.h"

#include "core/Jahrgangsart.h"
#include "core/Lehrername.h"
#include "core/Lesesitzung.h"
#include "db/QueryError.h"
#include "grades/Prognosen.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "qualification/Prognosen.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"
#include "students/Abschlusshinweis.h"
#include "students/Notenextras.h"
#include "students/Personalien.h"

#include <QHash>

using Zensuren::beginntMit;
using Zensuren::gleich;

namespace {

bool istWahlpflicht(const QString &kursArt)
{
    return beginntMit(kursArt, QStringLiteral("W"));
}

} // namespace

NotenKontext NotenKontext::aktuell()
{
    NotenKontext k;
    k.stufe = Jahrgaenge_Klassen::stufe;
    k.hj = Jahrgaenge_Klassen::Hj;
    k.klStufe = Jahrgaenge_Klassen::KlStufe;
    k.sts = Jahrgaenge_Klassen::StS;
    k.ivkEsa = globalsModule::IVKESA;
    k.jahrgang = Jahrgaenge_Klassen::Jhrg;
    for (int c = 1; c <= 4; ++c)
        k.kls[c - 1] = Jahrgaenge_Klassen::Kls[c];
    k.fachreihe = Faechernamen::Fachreihe;
    k.pflichtfaecher = Faechernamen::WPBeginn[1];
    k.wP = Faechernamen::W_P;
    k.sprachen = Faechernamen::Sprachen;
    return k;
}

namespace NotenSeiteLaden {

void leeren(NotenSeite &s, bool sts)
{
    s.esaPr10 = false;
    s.msaPr10 = false;
    s.soPaed.clear();
    s.soPaedSichtbar = false;
    s.kompetenz = {0, 0, 0};
    for (NotenSeite::Zeile &z : s.zeilen) {
        z.fachGrau = false;
        for (NotenSeite::Zelle &c : z.n)
            c = NotenSeite::Zelle{};
    }
    // The elective rows, the sixth (row 25) included, so that no elective
    // of the student before stays behind.
    for (int row = NotenSeite::ErsteWahlzeile; row <= NotenSeite::LetzteWahlzeile; ++row) {
        NotenSeite::Zeile &z = s.zeilen[row];
        z.bilingual = false;
        z.fach.clear();
        z.sichtbar = false;
        z.wpFach.clear();
        z.wp.clear();
    }
    if (sts) {
        for (int row : {19, 25}) {
            s.zeilen[row].fachSichtbar = false;
            s.zeilen[row].sichtbar = false;
        }
    }
    s.prognKugel = {};
    s.pruefung = {};
    s.popNote09.clear();
    s.popNote10.clear();
    s.kommentar.clear();
    s.prognose.clear();
    s.foerderFaecher.clear();
    s.pruefRahmen = false;
}

Pruefstand seitenbloecke(Database &db, const NotenKontext &k, qint64 nr, NotenSeite &s,
                         const std::function<bool(qint64, const QString &)> &ohneKurs)
{
    Pruefstand p;
    if (nr <= 0)
        return p;
    const QString stufe = k.stufe;
    const QString klasse = stufe.left(2);

    // Support subjects and support need.
    s.foerderFaecher = Personalien::foerderFaecher(db, nr);
    RecordSet sch = selectOrThrow(db, QStringLiteral("SELECT * FROM Schueler WHERE SchNummer = ?"), {nr});
    if (sch.eof())
        return p;   // a student deleted meanwhile: the blocks stay cleared
    const bool gSchueler = gleich(sch.text("BLA").trimmed(), QStringLiteral("G"));
    const QString status = sch.text("Status").trimmed();
    if (status == QLatin1String("1")) {
        s.soPaed = QStringLiteral("Förderbedarf: zielgleich");
        s.soPaedSichtbar = true;
    } else if (status == QLatin1String("2")) {
        s.soPaed = QStringLiteral("Förderbedarf: zieldiffer.");
        s.soPaedSichtbar = true;
    }

    // Competences: the ninth character of Komp1..Komp3 is the area's rating.
    const std::array<int, 3> komp = Notenextras::kompetenzenLesen(db, nr, stufe);
    for (int n = 0; n < 3; ++n)
        if (komp[n] > 0)
            s.kompetenz[n] = komp[n];

    // Class-10 exam switches.
    const QString prognose = sch.text("Prognose").trimmed();
    if (stufe == QLatin1String("102")) {
        if (k.sts) {
            if (gleich(prognose, QStringLiteral("MSA")))
                s.msaPr10 = true;
            else if (gleich(prognose, QStringLiteral("ESA")))
                s.esaPr10 = true;
        } else if (gleich(prognose, QStringLiteral("MSAGy"))) {
            s.msaPr10 = true;
            p.msaGyPruefung = true;
        } else if (gleich(sch.text("AbschlPr10MSA").trimmed(), QStringLiteral("MSA")) || Pruefungen::pruefung_tgMSA10(nr)) {
            s.esaPr10 = true;
        }
    }

    // Classes 9 and 10: ESA switches, exam subjects, exam summary, language exam.
    if (k.klStufe == 10 || (k.sts && stufe == QLatin1String("092"))) {
        s.esa9ok = Prognosen::AbschlussESA9(nr);
        s.esaPr9 = Prognosen::abschlussPrESA9(nr);
        QStringList kuerzel, muendl;
        Pruefungen::suchePfKuerzel(nr, kuerzel, muendl);
        while (kuerzel.size() < 4)
            kuerzel.append(QString());
        if (stufe == QLatin1String("102") || (k.sts && stufe == QLatin1String("092"))) {
            if (k.sts) {
                s.pruefKopf = QStringLiteral("Prüfungen:");
                s.pruefKopfAbschluss = QStringLiteral("Abschl.");
            } else if (p.msaGyPruefung) {
                s.pruefKopf = QStringLiteral("MSA-Prüfungen:");
                s.pruefKopfAbschluss = QStringLiteral("MSA");
                s.pruefRahmen = true;
                s.pruefKugel = QStringLiteral("Kugelgruen2");
                kuerzel[1] = QStringLiteral("Deu");
                kuerzel[2] = QStringLiteral("Mat");
                kuerzel[3] = QStringLiteral("Eng");
            } else {
                s.pruefKopf = QStringLiteral("Überprüfungen:");
                s.pruefKopfAbschluss = QStringLiteral("Abschl.");
            }
            p.pruefziel = Pruefungen::HoleAbschlZiel(nr);
            for (int j = 1; j <= 3; ++j) {
                const QString fach = kuerzel.at(j);
                if (fach.isEmpty() || fach == QLatin1String(":"))
                    continue;
                const RecordSet pr = p.msaGyPruefung
                    ? db.select(QStringLiteral("SELECT PFNote FROM MSAPruefung WHERE Jahrgang = ? AND SchNummer = ? "
                                               "AND Fach = ?"),
                                {k.jahrgang, nr, fach})
                    : db.select(QStringLiteral("SELECT PFNote FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? "
                                               "AND Fach = ? AND KlStufe = ? AND Abschl = ?"),
                                {k.jahrgang, nr, fach, klasse, p.pruefziel});
                if (!pr.isValid() || pr.eof())
                    continue;
                s.pruefRahmen = true;
                NotenSeite::Pruefzeile &z = s.pruefung[j - 1];
                z.fach = Faechernamen::Fachname(fach);
                z.pruefNote = pr.text("PFNote");
                if (p.msaGyPruefung) {
                    z.noteUnt = Prognosen::NoteMSAGym(Zensuren::HoleZusgefUNoteFach(int(nr), QStringLiteral("102"), fach));
                    QString g = Zensuren::BildeGesamtnote(z.noteUnt, z.pruefNote, QStringLiteral("MSAGy"), k.sts);
                    if (g.endsWith(QLatin1Char('+')) || g.endsWith(QLatin1Char('-')))
                        g.chop(1);
                    z.noteGes = g;
                } else {
                    z.noteUnt = Zensuren::HoleZusgefUNoteFach(int(nr), stufe, fach);
                    QString g = Zensuren::BildeGesamtnote(z.noteUnt, z.pruefNote, QString(), k.sts);
                    if (gSchueler && beginntMit(g, QStringLiteral("E4")))
                        g = QStringLiteral("G1") + g.mid(2);
                    z.noteGes = g;
                }
                if (k.sts) {
                    if (gleich(p.pruefziel, QStringLiteral("ESA")))
                        s.pruefKugel = QStringLiteral("Kugelgelb2");
                    else if (gleich(p.pruefziel, QStringLiteral("MSA")))
                        s.pruefKugel = QStringLiteral("Kugelgruen2");
                } else {
                    s.pruefKugel = p.msaGyPruefung ? QStringLiteral("Kugelgruen2") : QStringLiteral("Kugelblau2");
                }
            }

            // The language exam gives the third row's overall grade when the
            // language has no grade row at the stage.
            const RecordSet spr = db.select(
                QStringLiteral("SELECT Thema, Note FROM ZusatzLeistungen WHERE SchNummer = ? AND Art = ? AND Stufe = ?"),
                {nr, QStringLiteral("Spr"), stufe});
            if (spr.isValid() && !spr.eof()) {
                const QString fach = Faechernamen::holeFachKuerzel(spr.text("Thema"));
                const bool ohne = ohneKurs ? ohneKurs(nr, fach) : Notenextras::herkSprOhneKurs(db, nr, stufe, fach);
                if (ohne)
                    s.pruefung[2].noteGes = spr.text("Note");
            }
        }
    }

    // Company learning task and practice-oriented exam.
    if (k.sts && (k.klStufe == 9 || k.klStufe == 10)) {
        auto zusatz = [&](const QString &stufeBla) {
            return db.select(
                QStringLiteral("SELECT Note FROM ZusatzLeistungen WHERE SchNummer = ? AND Art = ? AND Stufe = ?"),
                {nr, QStringLiteral("BLA"), stufeBla});
        };
        RecordSet bla = zusatz(stufe);
        if ((!bla.isValid() || bla.eof()) && stufe.endsWith(QLatin1Char('2')))
            bla = zusatz(klasse + QLatin1Char('1'));
        s.blaNote10 = bla.isValid() && !bla.eof() ? bla.text("Note") : QString();
        const RecordSet pop = db.select(
            QStringLiteral("SELECT Note FROM ZusatzLeistungen WHERE SchNummer = ? AND Art = ? AND Stufe LIKE ?"),
            {nr, QStringLiteral("PoP"), klasse + QLatin1Char('%')});
        if (pop.isValid() && !pop.eof())
            s.popNote10 = pop.text("Note");
    }
    return p;
}

void prognosen(Database &db, const NotenKontext &k, qint64 nr, const Pruefstand &p, NotenSeite &s)
{
    s.hinweisSichtbar = false;
    if (!(k.klStufe >= 8 || (!k.sts && k.klStufe == 6)))
        return;
    RecordSet rs = selectOrThrow(db, QStringLiteral("SELECT * FROM Prognosen WHERE SchNummer = ?"), {nr});
    for (; !rs.eof(); rs.moveNext()) {
        const QString prognose = rs.text("Prognose");
        const QString code = prognose.left(1).toUpper();
        const QString stufe = rs.text("Stufe").trimmed();
        if (stufe == k.stufe) {
            s.kommentar = rs.text("Erlaeuterung");
            s.prognose = prognose;
            const bool ms = code == QLatin1String("M") || code == QLatin1String("S");
            const QString &ziel = p.pruefziel;
            if (k.sts && k.klStufe == 9 && code != QLatin1String("S")) {
                if ((code == QLatin1String("E") || code == QLatin1String("M") || !gleich(ziel, QStringLiteral("ESA")))
                    && !Pruefungen::pruefung_tgESA9(nr))
                    s.hinweisSichtbar = true;
            } else if (k.sts && k.klStufe == 10 && ms) {
                if (!gleich(ziel, QStringLiteral("MSA")) || !Pruefungen::pruefung_tgMSA10(nr)) {
                    s.hinweis = Abschlusshinweis::fuer(s.hinweis, true);
                    s.hinweisSichtbar = true;
                }
            } else if (!k.sts && k.klStufe == 10 && ms) {
                if (!gleich(ziel.left(3), QStringLiteral("MSA"))
                    || (gleich(ziel, QStringLiteral("MSA")) && !Pruefungen::pruefung_tgMSA10(nr))
                    || (p.msaGyPruefung && !Pruefungen::Pruefung_tgMSAGy(nr))) {
                    s.hinweis = Abschlusshinweis::fuer(s.hinweis, false);
                    s.hinweisSichtbar = true;
                }
            } else if (k.klStufe == 10 && code == QLatin1String("E")) {
                if (!gleich(ziel, QStringLiteral("ESA")) || !Pruefungen::pruefung_tgESA10(nr))
                    s.hinweisSichtbar = true;
            }
        }
        if (k.klStufe >= 8) {
            for (int i = 0; i < 6; ++i)
                if (stufe == Notenextras::prognoseStufe(i))
                    s.prognKugel[i] = code;
        }
    }
}

void wahlzeilen(Database &db, const NotenKontext &k, qint64 nr, NotenSeite &s)
{
    const QString stufe = k.stufe;
    const QString erstesHj = k.hj == 2 ? stufe.left(2) + QLatin1Char('1') : QString();
    int r = NotenSeite::ErsteWahlzeile - 1;
    const QString sql = QStringLiteral("SELECT KursNummer FROM KurseSch WHERE SchNummer = ? AND Stufe = ?");

    RecordSet kurse = db.select(sql, {nr, stufe});
    if (!kurse.isValid())
        return;
    s.kurse.clear();
    QHash<QString, QString> lehrerNamen;
    for (; !kurse.eof(); kurse.moveNext()) {
        // The course's row is read once for its name and its kind.
        const RecordSet kurs = Kurse::kursZeile(kurse.integer("KursNummer"));
        QString name = Kurse::Kursname3(kurs);
        QString lehrer;
        const int klammer = name.indexOf(QLatin1Char('('));
        if (klammer >= 0) {
            // A teacher of several courses is read once.
            const QString kuerzel = name.mid(klammer + 1).chopped(1);
            auto it = lehrerNamen.constFind(kuerzel);
            if (it == lehrerNamen.constEnd())
                it = lehrerNamen.insert(kuerzel, globalsModule::lehrername(kuerzel));
            lehrer = *it;
            name = name.left(klammer);
        }
        const QString fach = name.left(3);
        const QString nummer = name.mid(3);
        const QString art = kurs.eof() ? QString() : kurs.text(QStringLiteral("KursArt"));
        if (istWahlpflicht(art)) {
            ++r;
            if (r <= NotenSeite::LetzteWahlzeile) {
                NotenSeite::Zeile &z = s.zeilen[r];
                z.fach = Faechernamen::FachKurz1(fach);
                if (art.size() == 3)
                    z.fach = art.right(1) + QLatin1Char(':') + z.fach;
                z.fachSichtbar = true;
                z.wp = art;
                z.wpFach = fach;
                if (Faechernamen::FachBilingual(fach))
                    z.bilingual = true;
                if (!Faechernamen::ImZeugnis(fach))
                    z.fachGrau = true;
            }
        }
        s.kurse += QLatin1Char('\n') + art + (istWahlpflicht(art) ? QString() : QStringLiteral("    ")) + QLatin1Char(' ')
            + Faechernamen::Fachname(fach) + QLatin1Char(' ') + nummer + QStringLiteral(" (") + lehrer
            + QLatin1Char(')');
    }

    // Electives of the first half-year that the student has dropped since.
    RecordSet frueher = db.select(sql, {nr, erstesHj});
    if (frueher.isValid()) {
        for (; !frueher.eof(); frueher.moveNext()) {
            const RecordSet kurs = Kurse::kursZeile(frueher.integer("KursNummer"));
            const QString art = kurs.eof() ? QString() : kurs.text(QStringLiteral("KursArt"));
            if (!istWahlpflicht(art))
                continue;
            const QString fach = Kurse::Kursname3(kurs).left(3);
            bool vorhanden = false;
            for (int row = NotenSeite::ErsteWahlzeile; row <= NotenSeite::LetzteWahlzeile; ++row)
                vorhanden = vorhanden || gleich(s.zeilen[row].wpFach, fach);
            if (vorhanden)
                continue;
            ++r;
            if (r <= NotenSeite::LetzteWahlzeile) {
                NotenSeite::Zeile &z = s.zeilen[r];
                z.fach = Faechernamen::FachKurz1(fach);
                z.fachSichtbar = true;
                z.wp = art;
                z.wpFach = fach;
            }
        }
    }

    for (int row = NotenSeite::ErsteWahlzeile; row <= NotenSeite::LetzteWahlzeile; ++row)
        s.zeilen[row].sichtbar = !s.zeilen[row].fach.isEmpty();
}

void noten(Database &db, const NotenKontext &k, qint64 nr, NotenSeite &s)
{
    const int pflicht = k.pflichtzeilen();
    for (int c = 1; c <= NotenSeite::Spalten; ++c) {
        const QString spalte = k.kls[c - 1];
        const bool aktuell = spalte == k.stufe;
        RecordSet rs = db.select(QStringLiteral("SELECT FachKuerzel, KursArt, NoteJahr, Note, Niveau FROM NotenSch "
                                                "WHERE Stufe = ? AND SchNummer = ?"),
                                 {spalte, nr});
        if (!rs.isValid())
            continue;
        // A subject with two or more rows in the working stage is a double
        // subject; the rows are at hand, so they are counted here.
        QHash<QString, int> zeilenJeFach;
        if (aktuell) {
            for (; !rs.eof(); rs.moveNext())
                ++zeilenJeFach[rs.text("FachKuerzel")];
            rs.moveFirst();
        }
        for (; !rs.eof(); rs.moveNext()) {
            const QString fach = rs.text("FachKuerzel");
            const QString art = rs.text("KursArt");
            const QString jahr = rs.text("NoteJahr").trimmed();
            const QString note = jahr.isEmpty() ? rs.text("Note").trimmed() : jahr;
            int row = -1;
            if (istWahlpflicht(art)) {
                for (int j = NotenSeite::ErsteWahlzeile; j <= NotenSeite::LetzteWahlzeile; ++j)
                    if (gleich(s.zeilen[j].wpFach, fach) && gleich(s.zeilen[j].wp, art))
                        row = j;
            } else {
                for (int j = 0; j < pflicht && row < 0; ++j)
                    if (k.fachreihe.value(j) == fach)
                        row = j;
            }
            if (row < 0)
                continue;
            auto etiketten = [&] {
                if (aktuell && (zeilenJeFach.value(fach) >= 2 || Faechernamen::IstNebenfach(fach, nr)))
                    s.zeilen[row].fachGrau = true;
            };
            if (istWahlpflicht(art))
                etiketten();
            NotenSeite::Zelle &zelle = s.zelle(row, c);
            if (!note.isEmpty()) {
                if (Zensuren::zahlWert(note) < 0)
                    zelle.grund = NotenSeite::Grund::Gruen;
                if (rs.text("Niveau").trimmed() == QLatin1String("1"))
                    zelle.niveau1 = true;
                zelle.text = Zensuren::Note_CodiertNachNote(note);
            } else if (aktuell) {
                zelle.grund = NotenSeite::Grund::Grau;
            }
            if (!istWahlpflicht(art))
                etiketten();
        }
    }
}

void laden(Database &db, const NotenKontext &k, qint64 nr, NotenSeite &s,
           const std::function<bool(qint64, const QString &)> &ohneKurs)
{
    // The subject catalogue is read once for the load's many look-ups.
    const Lesesitzung sitzung;
    const Pruefstand p = seitenbloecke(db, k, nr, s, ohneKurs);
    prognosen(db, k, nr, p, s);
    wahlzeilen(db, k, nr, s);
    noten(db, k, nr, s);
}

} // namespace NotenSeiteLaden
