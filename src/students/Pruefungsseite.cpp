#include "students/Pruefungsseite.h"

#include "core/Jahrgangsart.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "grades/Prognosen.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "qualification/Prognosen.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"
#include "students/Pruefungszusatz.h"

#include <QStringList>

namespace Pruefungsseite {

namespace {

namespace J = Jahrgaenge_Klassen;

Database &db()
{
    return *globalsModule::WaboDb;
}

QString klasse()
{
    return J::stufe.left(2);
}

bool pruefungsstufe()
{
    return J::KlStufe == 10 || (J::KlStufe == 9 && J::StS);
}

struct Niveaufeld {
    const char *fach;
    QString Seite::*feld;
};
// Order of writing: German, Mathematics, English.
const Niveaufeld kNiveaus[] = {
    {"Deu", &Seite::deuNiveau}, {"Mat", &Seite::matheNiveau}, {"Eng", &Seite::englNiveau}};

QString caption(const QString &code)
{
    return code + QStringLiteral(": ") + Faechernamen::Fachname(code);
}

// First exam record of the student for subject and kind in the working year
// group and class level; an invalid set counts as none.
RecordSet pruefung(qint64 nr, const QString &fach, const QString &abschl)
{
    return db().select(QStringLiteral("SELECT Fach, muendl, sNote, mNote, PFNote, vlJahrNote FROM Pruefungen "
                                      "WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ? AND KlStufe = ? AND Abschl = ?"),
                       {J::Jhrg, nr, fach, klasse(), abschl});
}

bool gefunden(const RecordSet &rs)
{
    return rs.isValid() && !rs.eof();
}

void zeileLaden(Zeile &z, const RecordSet &rs, bool mitVlJahr)
{
    z.ps = rs.text(QStringLiteral("sNote"));
    z.pm = rs.text(QStringLiteral("mNote"));
    z.prg = rs.text(QStringLiteral("PFNote"));
    if (mitVlJahr)
        z.vlJahr = rs.text(QStringLiteral("vlJahrNote"));
}

void zeilenEinZiel(qint64 nr, Seite &s, const QString &ziel, bool gFlag)
{
    QStringList faecher, muendl;
    Pruefungen::SuchePfKuerzelAbschl(nr, ziel, faecher, muendl);
    const bool sts = J::StS;
    for (int j = 0; j < 3; ++j) {
        Zeile &z = s.oben[j];
        const QString code = faecher.value(j + 1);
        const RecordSet rs = pruefung(nr, code, ziel);
        if (gefunden(rs)) {
            z.muendl = sts || rs.integer(QStringLiteral("muendl")) == 1;
            z.fach = caption(code);
            zeileLaden(z, rs, true);
        } else {
            z.fach.clear();
        }
        if (J::stufe != QLatin1String("092") && J::stufe != QLatin1String("102"))
            continue;
        z.unote = Zensuren::HoleZusgefUNoteFach(int(nr), J::stufe, code);
        if (z.prg.isEmpty()) {
            z.gnote.clear();
            continue;
        }
        z.gnote = sts ? gNiveau(Zensuren::HoleGNote(int(nr), J::stufe, code), gFlag)
                      : Zensuren::HoleGNote1(int(nr), J::stufe, code, QStringLiteral("MSA"));
        if (ziel == QLatin1String("MSA") && Prognosen::HoleAbschluss10(nr) == QLatin1String("ESA"))
            s.keinAbschl = true;
    }
}

void zeilenDoppel(qint64 nr, Seite &s, bool gFlag)
{
    s.label38 = true;
    s.gnoteUnten = true;
    QStringList msa, esa, muendl;
    Pruefungen::SuchePfKuerzelAbschl(nr, QStringLiteral("MSA"), msa, muendl);
    Pruefungen::SuchePfKuerzelAbschl(nr, QStringLiteral("ESA"), esa, muendl);
    const bool abgang = J::stufe == QLatin1String("102");
    for (int j = 0; j < 3; ++j) {
        const struct {
            const QStringList &liste;
            Zeile &z;
            const char *art;
            bool oben;
        } teile[] = {{msa, s.oben[j], "MSA", true}, {esa, s.unten[j], "ESA", false}};
        for (const auto &t : teile) {
            const QString code = t.liste.value(j + 1);
            if (code.isEmpty()) {
                // A skipped row shows no subject, so it cannot become a record of the student shown.
                t.z.fach.clear();
                continue;
            }
            if (t.oben)
                s.unteresSichtbar = true;
            const RecordSet rs = pruefung(nr, code, QLatin1String(t.art));
            if (gefunden(rs)) {
                if (t.oben)
                    t.z.muendl = true;
                if (!fachCode(code, true).isEmpty())
                    t.z.fach = caption(code);
                zeileLaden(t.z, rs, t.oben);
            } else {
                t.z.fach.clear();
            }
            if (!abgang)
                continue;
            if (t.oben && Prognosen::HoleAbschluss10(nr) == QLatin1String("ESA"))
                s.keinAbschl = true;
            t.z.unote = Zensuren::HoleZusgefUNoteFach(int(nr), J::stufe, code);
            t.z.gnote = t.z.prg.isEmpty()
                            ? QString()
                            : gNiveau(Zensuren::HoleGNote1(int(nr), J::stufe, code, QLatin1String(t.art)), gFlag);
        }
    }
}

// The MSA exam at a Gymnasium (class 10) in the lower block, from MSAPruefung.
void msaGyLaden(qint64 nr, Seite &s)
{
    if (J::StS || J::KlStufe != 10)
        return;
    const char *faecher[] = {"Deu", "Mat", "Eng"};
    const RecordSet alle = db().select(QStringLiteral("SELECT Fach FROM MSAPruefung WHERE SchNummer = ? AND Jahrgang = ?"),
                                       {nr, J::Jhrg});
    if (!gefunden(alle)) {
        for (int j = 0; j < 3; ++j)
            s.unten[j].fach = caption(QLatin1String(faecher[j]));
        return;
    }
    for (int j = 0; j < 3; ++j) {
        const QString code = QLatin1String(faecher[j]);
        Zeile &z = s.unten[j];
        const RecordSet rs = db().select(QStringLiteral("SELECT sNote, mNote, PFNote FROM MSAPruefung WHERE "
                                                        "SchNummer = ? AND Jahrgang = ? AND Fach = ?"),
                                         {nr, J::Jhrg, code});
        const bool da = gefunden(rs);
        if (da) {
            z.fach = caption(code);
            z.ps = rs.text(0);
            z.pm = rs.text(1);
            z.prg = rs.text(2);
        }
        if (J::stufe != QLatin1String("102"))
            continue;
        z.unote = Prognosen::NoteMSAGym(Zensuren::HoleZusgefUNoteFach(int(nr), QStringLiteral("102"), code));
        // The final grade rests on the stored exam grade, not on the field.
        QString g = Zensuren::BildeGesamtnote(z.unote, da ? rs.text(2) : QString(), QStringLiteral("MSAGy"));
        if (g.endsWith('+') || g.endsWith('-'))
            g.chop(1);
        z.gnote = g;
    }
}

// Exam grade of an upper row (see speichern): computed from written and
// oral grade, else the written grade at a Gymnasium without oral exam,
// else as typed; the shown text keeps its tendency.
QString pruefungsnote(Zeile &z, bool sts)
{
    QString g;
    if (!z.pm.isEmpty() && !z.ps.isEmpty()) {
        g = Pruefungen::BerechneNotePruefungausMS(z.pm, z.ps, 0);
        z.prg = g;
    } else if (!sts && !z.muendl && !z.ps.isEmpty()) {
        g = z.ps;
        z.prg = g;
    } else {
        g = z.prg;
    }
    if ((sts || z.muendl) && (g.endsWith('+') || g.endsWith('-')))
        g.chop(1);
    return g;
}

// The exam grade as grade code into the first grade record of the subject.
void notensatz(qint64 nr, const QString &fach, const QString &prg)
{
    const RecordSet rs = db().select(QStringLiteral("SELECT Kursart FROM NotenSch WHERE SchNummer = ? AND Stufe = ? "
                                                    "AND FachKuerzel = ?"),
                                     {nr, J::stufe, fach});
    if (!gefunden(rs))
        return;
    db().execute(QStringLiteral("UPDATE NotenSch SET Prf = ? WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ? "
                                "AND Kursart = ?"),
                 {Zensuren::Note_NoteNachCodiert(prg), nr, J::stufe, fach, rs.value(0)});
}

void obereZeileSchreiben(qint64 nr, int j, Zeile &z, const QString &ziel, const QString &filter,
                         const QString &abschl1)
{
    const bool sts = J::StS;
    const QString c = fachCode(z.fach);
    QString wo = QStringLiteral("Jahrgang = ? AND SchNummer = ? AND KlStufe = ?");
    QVariantList par{J::Jhrg, nr, klasse()};
    if (!filter.isEmpty()) {
        wo += QStringLiteral(" AND Abschl = ?");
        par << filter;
    }
    if (j == 2) {
        wo += QStringLiteral(" AND Fach <> 'Mat' AND Fach <> 'Deu'");
    } else {
        wo += QStringLiteral(" AND Fach = ?");
        par << c;
    }
    const int muendl = (z.muendl || sts) ? 1 : 0;
    const QString g = pruefungsnote(z, sts);
    const QString art = !sts ? QStringLiteral("MSA") : filter.isEmpty() ? ziel : filter;
    const RecordSet rs = db().select(QStringLiteral("SELECT Fach, Abschl FROM Pruefungen WHERE ") + wo, par);
    if (!gefunden(rs)) {
        db().execute(QStringLiteral("DELETE FROM Pruefungen WHERE ") + wo, par);
        db().insertRecord(QStringLiteral("Pruefungen"),
                          {QStringLiteral("SchNummer"), QStringLiteral("muendl"), QStringLiteral("Jahrgang"),
                           QStringLiteral("KlStufe"), QStringLiteral("Fach"), QStringLiteral("sNote"),
                           QStringLiteral("mNote"), QStringLiteral("PFNote"), QStringLiteral("vlJahrNote"),
                           QStringLiteral("Abschl")},
                          {nr, muendl, J::Jhrg, klasse(), c, z.ps, z.pm, g, z.vlJahr, art});
    } else {
        db().execute(QStringLiteral("UPDATE Pruefungen SET muendl = ?, sNote = ?, mNote = ?, PFNote = ?, "
                                    "vlJahrNote = ?, Abschl = ? WHERE Jahrgang = ? AND SchNummer = ? AND KlStufe = ? "
                                    "AND Fach = ? AND Abschl = ?"),
                     {muendl, z.ps, z.pm, g, z.vlJahr, art, J::Jhrg, nr, klasse(), rs.text(0), rs.text(1)});
    }
    if (abschl1 == ziel)
        notensatz(nr, c, z.prg);
}

// The exam grade of a row of the lower block, as both its "sichern" and the
// page save store it: worked out when both grades are given (and shown),
// stored without tendency.
QString untereNote(Zeile &z)
{
    if (!z.ps.isEmpty() && !z.pm.isEmpty())
        z.prg = Pruefungen::BerechneNotePruefungausMS(z.pm, z.ps, 0);
    QString g = z.prg;
    if (g.endsWith('+') || g.endsWith('-'))
        g.chop(1);
    return g;
}

void untereZeilenSchreiben(qint64 nr, Seite &s)
{
    db().execute(QStringLiteral("DELETE FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND KlStufe = ? "
                                "AND Abschl = 'ESA'"),
                 {J::Jhrg, nr, klasse()});
    for (Zeile &z : s.unten) {
        const QString c = fachCode(z.fach, true);
        if (c.isEmpty())
            continue;
        db().insertRecord(QStringLiteral("Pruefungen"),
                          {QStringLiteral("SchNummer"), QStringLiteral("Jahrgang"), QStringLiteral("KlStufe"),
                           QStringLiteral("Fach"), QStringLiteral("sNote"), QStringLiteral("mNote"),
                           QStringLiteral("PFNote"), QStringLiteral("Abschl")},
                          {nr, J::Jhrg, klasse(), c, z.ps, z.pm, untereNote(z), QStringLiteral("ESA")});
        if (Pruefungen::HoleAbschlZiel(nr) == QLatin1String("ESA"))
            notensatz(nr, c, z.prg);
    }
}

bool frage(const QString &text, const QString &aktion)
{
    return ui().ask(text, {aktion, QStringLiteral("Abbruch")}, 1) == 0;
}

void zielUndZeilenLaden(qint64 nr, Seite &s, const QString &gespeichert, bool gFlag);
Ausgang ersteEinheit(qint64 nr, Seite &s);

} // namespace

QString gNiveau(const QString &note, bool gNiveauFlag)
{
    if (gNiveauFlag && note.left(2) == QLatin1String("E4"))
        return QStringLiteral("G1") + note.mid(2);
    return note;
}

QString fachCode(const QString &caption, bool trim)
{
    QString c = caption.left(3);
    if (trim)
        c = c.trimmed();
    if (c.startsWith(':'))
        return {};
    return c.trimmed().isEmpty() ? QString() : c;
}

void laden(qint64 nr, Seite &s)
{
    if (nr <= 0 || !globalsModule::WaboDb)
        return;
    const bool sts = J::StS;
    const QString kl = klasse();
    const bool gFlag = sts && Zensuren::GNoten(int(nr));

    if (globalsModule::IVKI || globalsModule::Basisklasse) {
        for (const Niveaufeld &n : kNiveaus) {
            const RecordSet rs = db().select(QStringLiteral("SELECT Niveau FROM NiveauSch WHERE SchNummer = ? "
                                                            "AND Stufe = ? AND FachKuerzel = ?"),
                                             {nr, J::stufe, QLatin1String(n.fach)});
            if (gefunden(rs))
                s.*(n.feld) = rs.text(0);
        }
    }

    s.doppelPruef = false;
    QString gespeichert;
    if (sts) {
        gespeichert = Pruefungen::HoleAbschlZiel(nr);
        s.doppelPruef = J::KlStufe == 10 && Pruefungen::pruefung_fuerESA10(nr) && Pruefungen::pruefung_fuerMSA10(nr);
        s.schalterSichtbar = s.doppelPruef;
        s.zusaetzlSichtbar = kl == QLatin1String("10") && !s.doppelPruef;
        s.abschl1Sichtbar = !s.doppelPruef && !globalsModule::Basisklasse;
    } else {
        s.abschl1Sichtbar = false;   // a Gymnasium's target is "MSA": the popup stays hidden
        const bool msaGy = Pruefungen::MSAGyAktiv(nr);
        s.unteresSichtbar = Pruefungen::MSAGyTG(nr);
        if (msaGy)
            s.schalter = true;
        s.gnoteOben = !msaGy;
        s.gnoteUnten = msaGy;
        s.label35 = !msaGy;
        s.label38 = msaGy;
    }
    s.kugel.clear();

    if (kl == QLatin1String("10") || (kl == QLatin1String("09") && sts))
        zielUndZeilenLaden(nr, s, gespeichert, gFlag);
    sprachersatzLaden(nr, s);
    msaGyLaden(nr, s);
    zusatzLaden(nr, s);
}

namespace {

void zielUndZeilenLaden(qint64 nr, Seite &s, const QString &gespeichert, bool gFlag)
{
    const bool sts = J::StS;
    const QString kl = klasse();
    if (sts && s.doppelPruef && gespeichert == QLatin1String("ESA"))
        s.schalter = true;
    const QString ziel = (s.doppelPruef || !sts) ? QStringLiteral("MSA") : gespeichert;
    if (ziel == QLatin1String("ESA")) {
        QStringList faecher, muendl;
        Pruefungen::SuchePfKuerzelAbschl(nr, ziel, faecher, muendl);
        if (kl == QLatin1String("10") || !faecher.value(1).isEmpty()) {
            s.kugel = QStringLiteral("Kugelgelb2");
            s.abschl1 = ziel;
        }
    } else if (ziel == QLatin1String("MSA")) {
        s.kugel = sts ? QStringLiteral("Kugelgruen2") : QStringLiteral("Kugelblau2");
        s.abschl1 = ziel;
    } else {
        s.abschl1.clear();
        s.kugel = QStringLiteral("Kugelweiss");
    }
    s.titel = (J::KlStufe == 10 && s.doppelPruef) ? QStringLiteral("MSA-Prüfung")
              : sts                               ? QStringLiteral("Prüfungen")
                                                  : QStringLiteral("Überprüfungen");
    if (s.doppelPruef)
        zeilenDoppel(nr, s, gFlag);
    else
        zeilenEinZiel(nr, s, ziel, gFlag);
}

} // namespace

bool speichern(qint64 nr, Seite &s)
{
    return speichereSeite(nr, s) == Ausgang::Gespeichert;
}

Ausgang speichereSeite(qint64 nr, Seite &s)
{
    if (nr <= 0 || !globalsModule::WaboDb)
        return Ausgang::Abbruch;
    const Ausgang a = ersteEinheit(nr, s);
    // The practice-oriented exam and the company learning task are stored
    // after the first unit, each in a unit of its own, also when it failed.
    if (a != Ausgang::Abbruch)
        zusatzSpeichern(nr, s);
    return a;
}

namespace {

Ausgang ersteEinheit(qint64 nr, Seite &s)
{
    const bool sts = J::StS;
    const QString kl = klasse();
    // One unit: an early end (cancelled question) or any failing statement
    // leaves the database as it was.
    Transaction t(db());

    if (globalsModule::IVKI || globalsModule::Basisklasse) {
        for (const Niveaufeld &n : kNiveaus) {
            const QVariantList schluessel{nr, J::stufe, QLatin1String(n.fach)};
            const RecordSet rs = db().select(QStringLiteral("SELECT Niveau FROM NiveauSch WHERE SchNummer = ? "
                                                            "AND Stufe = ? AND FachKuerzel = ?"),
                                             schluessel);
            if (gefunden(rs))
                db().execute(QStringLiteral("UPDATE NiveauSch SET Niveau = ? WHERE SchNummer = ? AND Stufe = ? "
                                            "AND FachKuerzel = ?"),
                             QVariantList{s.*(n.feld)} + schluessel);
            else
                db().insertRecord(QStringLiteral("NiveauSch"),
                                  {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("Niveau"),
                                   QStringLiteral("FachKuerzel")},
                                  {nr, J::stufe, s.*(n.feld), QLatin1String(n.fach)});
        }
    }

    if (pruefungsstufe()) {
        const QString gespeichert = Pruefungen::HoleAbschlZiel(nr);
        QString ziel = s.abschl1;
        if (s.schalter)
            ziel = sts ? QStringLiteral("ESA") : QStringLiteral("MSAGy");
        s.doppelPruef = sts && s.unteresSichtbar;
        const QString name = Schuelerdat::SchuelerName(nr);
        QString filter;
        bool obenSchreiben = true;
        const QVariantList schueler{J::Jhrg, nr, kl};
        if (!s.doppelPruef) {
            if (ziel.isEmpty()) {
                if (!frage(QStringLiteral("Sollen bei ") + name + QStringLiteral(" das Abschlussziel ") + gespeichert +
                               QStringLiteral(" und die Prüfungsdaten wirklich gelöscht werden?"),
                           QStringLiteral("Löschen")))
                    return Ausgang::Abbruch;
                db().execute(QStringLiteral("UPDATE Schueler SET Prognose = '' WHERE SchNummer = ?"), {nr});
                db().execute(QStringLiteral("DELETE FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? "
                                            "AND KlStufe = ?"),
                             schueler);
                obenSchreiben = false;
            } else {
                if (!sts && ziel != QLatin1String("MSAGy"))
                    ziel = QStringLiteral("MSA");
                if (gespeichert != ziel &&
                    !frage(QStringLiteral("Soll bei ") + name + QStringLiteral(" das Abschlussziel ") + ziel +
                               QStringLiteral(" eingetragen werden?"),
                           QStringLiteral("Ändern")))
                    return Ausgang::Abbruch;
                if (kl == QLatin1String("09"))
                    db().execute(QStringLiteral("UPDATE Schueler SET AbschlussPr9 = 'ESA' WHERE SchNummer = ?"), {nr});
                else
                    db().execute(QStringLiteral("UPDATE Schueler SET Prognose = ? WHERE SchNummer = ?"), {ziel, nr});
                // At a Gymnasium the records keep the exam kind "MSA" that the rows look up and write.
                db().execute(QStringLiteral("UPDATE Pruefungen SET Abschl = ? WHERE Jahrgang = ? AND SchNummer = ? "
                                            "AND KlStufe = ?"),
                             QVariantList{sts ? ziel : QStringLiteral("MSA")} + schueler);
                if (sts && s.abschl1 == QLatin1String("ESA"))
                    filter = QStringLiteral("ESA");
                else if (s.abschl1 == QLatin1String("MSA") || !sts)
                    filter = QStringLiteral("MSA");
            }
        } else {
            const QString prognose = s.schalter ? QStringLiteral("ESA") : QStringLiteral("MSA");
            db().execute(QStringLiteral("UPDATE Schueler SET Prognose = ? WHERE SchNummer = ?"), {prognose, nr});
            if (s.schalter)
                filter = QStringLiteral("MSA");
            else if (s.abschl1 == QLatin1String("ESA") || s.abschl1 == QLatin1String("MSA"))
                filter = s.abschl1;
        }
        int leereZeilen = 0;
        for (int j = 0; j < 3 && obenSchreiben; ++j) {
            Zeile &z = s.oben[j];
            if (fachCode(z.fach).isEmpty())
                ++leereZeilen;
            if (s.doppelPruef && ziel == QLatin1String("ESA") && fachCode(z.fach).isEmpty()) {
                if (frage(QStringLiteral("Soll bei ") + name + QStringLiteral(" die MSA-Prüfung gelöscht werden?"),
                          QStringLiteral("Löschen"))) {
                    db().execute(QStringLiteral("DELETE FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? "
                                                "AND KlStufe = ? AND Abschl = 'MSA'"),
                                 schueler);
                    db().execute(QStringLiteral("UPDATE Schueler SET AbschlPr10MSA = '' WHERE SchNummer = ?"), {nr});
                    obenSchreiben = false;
                }
                continue;
            }
            obereZeileSchreiben(nr, j, z, ziel, filter, s.abschl1);
        }
        if (s.doppelPruef)
            untereZeilenSchreiben(nr, s);
        // Rows written without a subject are removed again: only this student's, of this year group and level.
        db().execute(QStringLiteral("DELETE FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND KlStufe = ? "
                                    "AND (Fach = '' OR Fach IS NULL)"),
                     schueler);
        sprachersatzSpeichern(nr, s, ziel, leereZeilen);
    }
    msaGySpeichern(nr, s);
    return t.commit() ? Ausgang::Gespeichert : Ausgang::Fehler;
}

} // namespace


bool speichereESA2(qint64 nr, Seite &s)
{
    if (nr <= 0 || !globalsModule::WaboDb)
        return false;
    Transaction t(db());
    for (Zeile &z : s.unten) {
        const QString c = fachCode(z.fach);
        if (c.isEmpty())
            continue;
        z.prg = untereNote(z);
        const QVariantList schluessel{nr, J::Jhrg, klasse(), c};
        const RecordSet rs = db().select(QStringLiteral("SELECT Fach FROM Pruefungen WHERE SchNummer = ? AND "
                                                        "Jahrgang = ? AND KlStufe = ? AND Fach = ? AND Abschl = 'ESA'"),
                                         schluessel);
        if (gefunden(rs))
            db().execute(QStringLiteral("UPDATE Pruefungen SET sNote = ?, mNote = ?, PFNote = ? WHERE SchNummer = ? "
                                        "AND Jahrgang = ? AND KlStufe = ? AND Fach = ? AND Abschl = 'ESA'"),
                         QVariantList{z.ps, z.pm, z.prg} + schluessel);
        else
            db().insertRecord(QStringLiteral("Pruefungen"),
                              {QStringLiteral("SchNummer"), QStringLiteral("Jahrgang"), QStringLiteral("KlStufe"),
                               QStringLiteral("Fach"), QStringLiteral("Abschl"), QStringLiteral("sNote"),
                               QStringLiteral("mNote"), QStringLiteral("PFNote")},
                              {nr, J::Jhrg, klasse(), c, QStringLiteral("ESA"), z.ps, z.pm, z.prg});
    }
    return t.commit();
}

bool speichereOberenBlock(qint64 nr, Seite &s)
{
    if (nr <= 0 || !globalsModule::WaboDb)
        return false;
    const bool sts = J::StS;
    const QString ziel = sts ? s.abschl1 : QStringLiteral("MSA");
    if (ziel.isEmpty()) {
        ui().showMessage(QStringLiteral("Das Abschlussziel fehlt."));
        return false;
    }
    const QString filter = (ziel == QLatin1String("ESA") || ziel == QLatin1String("MSA")) ? ziel : QString();
    Transaction t(db());
    if (sts)
        db().execute(QStringLiteral("UPDATE Schueler SET Prognose = ? WHERE SchNummer = ?"), {ziel, nr});
    else
        db().execute(QStringLiteral("UPDATE Schueler SET MSAPruefung = '', Prognose = 'MSA' WHERE SchNummer = ?"), {nr});
    for (int j = 0; j < 3; ++j) {
        if (fachCode(s.oben[j].fach).isEmpty())
            continue;
        obereZeileSchreiben(nr, j, s.oben[j], ziel, filter, ziel);
    }
    db().execute(QStringLiteral("DELETE FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND KlStufe = ? "
                                "AND (Fach = '' OR Fach IS NULL)"),
                 {J::Jhrg, nr, klasse()});
    return t.commit();
}

bool zusaetzlichePruefung(qint64 nr, const QString &abschl1)
{
    if (nr <= 0 || !globalsModule::WaboDb)
        return false;
    QString y;
    if (abschl1 == QLatin1String("ESA"))
        y = QStringLiteral("MSA");
    else if (abschl1 == QLatin1String("MSA"))
        y = QStringLiteral("ESA");
    else
        return false;
    // A second click would meet the rows of the first on the table's key.
    const QVariant vorhanden = db().scalar(QStringLiteral("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = ? AND "
                                                          "Jahrgang = ? AND KlStufe = ? AND Abschl = ?"),
                                           {nr, J::Jhrg, klasse(), y});
    if (vorhanden.toLongLong() > 0) {
        ui().showMessage(QStringLiteral("Die ") + y + QStringLiteral("-Prüfung ist bei ") + Schuelerdat::SchuelerName(nr) +
                         QStringLiteral(" bereits angelegt."));
        return false;
    }
    if (!frage(QStringLiteral("Soll bei ") + Schuelerdat::SchuelerName(nr) + QStringLiteral(" neben der ") + abschl1 +
                   QStringLiteral("-Prüfung auch eine ") + y + QStringLiteral("-Prüfung angelegt werden?"),
               QStringLiteral("Anlegen")))
        return false;
    Transaction t(db());
    for (const char *fach : {"Deu", "Mat", "Eng"})
        db().insertRecord(QStringLiteral("Pruefungen"),
                          {QStringLiteral("SchNummer"), QStringLiteral("muendl"), QStringLiteral("Jahrgang"),
                           QStringLiteral("KlStufe"), QStringLiteral("Fach"), QStringLiteral("sNote"),
                           QStringLiteral("mNote"), QStringLiteral("PFNote"), QStringLiteral("vlJahrNote"),
                           QStringLiteral("Abschl")},
                          {nr, 1, J::Jhrg, klasse(), QLatin1String(fach), QString(), QString(), QString(), QString(),
                           y});
    return t.commit();
}

} // namespace Pruefungsseite
