#include "students/Pruefungszusatz.h"

#include "core/Arbeitskontext.h"
#include "core/Jahrgangsart.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "grades/Prognosen.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "qualification/Pruefungen.h"
#include "qualification/Zusatzleistungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"
#include "students/Notenextras.h"

namespace Pruefungsseite {

namespace {

namespace J = Jahrgaenge_Klassen;

Database &db()
{
    return *globalsModule::WaboDb;
}

bool bereit(qint64 nr)
{
    return nr > 0 && globalsModule::WaboDb;
}

QString klasse()
{
    return J::stufe.left(2);
}

bool gefunden(const RecordSet &rs)
{
    return rs.isValid() && !rs.eof();
}

bool frage(const QString &text, const QString &aktion)
{
    return ui().ask(text, {aktion, QStringLiteral("Abbruch")}, 1, 1) == 0;
}

QString ohneTendenz(QString note)
{
    if (note.endsWith('+') || note.endsWith('-'))
        note.chop(1);
    return note;
}

// Points the student's language exam records of the class level (subject
// neither "Deu" nor "Mat") at `code`, each exam kind on its own: of a kind
// with at least `abAnzahl` such records one stays (one with grades before
// one without, then one already in that language, then the first), the
// others go, and the one that stays takes the code. Returns the number of
// kinds that had language records.
int sprachsaetzeAuf(qint64 nr, const QString &code, int abAnzahl)
{
    const RecordSet rs = db().select(QStringLiteral("SELECT Fach, Abschl, sNote, mNote, PFNote, vlJahrNote FROM Pruefungen "
                                                    "WHERE Jahrgang = ? AND SchNummer = ? AND KlStufe = ? "
                                                    "AND Fach <> 'Mat' AND Fach <> 'Deu'"),
                                     {J::Jhrg, nr, klasse()});
    if (!rs.isValid())
        return 0;
    struct Satz {
        QString fach, abschl;
        int rang;
    };
    QList<QString> arten;
    QList<Satz> saetze;
    for (const auto &r : rs.rows()) {
        Satz z{r.value(0).toString(), r.value(1).toString(), 0};
        for (int c = 2; c <= 5; ++c)
            if (!r.value(c).toString().trimmed().isEmpty())
                z.rang = 2;
        if (z.fach == code)
            z.rang += 1;
        saetze << z;
        if (!arten.contains(z.abschl))
            arten << z.abschl;
    }
    const QString wo = QStringLiteral(" WHERE Jahrgang = ? AND SchNummer = ? AND KlStufe = ? AND Fach = ? AND Abschl = ?");
    for (const QString &art : arten) {
        QList<Satz> dieser;
        for (const Satz &z : saetze)
            if (z.abschl == art)
                dieser << z;
        if (dieser.size() < abAnzahl)
            continue;
        int bleibt = 0;
        for (int i = 1; i < dieser.size(); ++i)
            if (dieser[i].rang > dieser[bleibt].rang)
                bleibt = i;
        for (int i = 0; i < dieser.size(); ++i)
            if (i != bleibt)
                db().execute(QStringLiteral("DELETE FROM Pruefungen") + wo,
                             {J::Jhrg, nr, klasse(), dieser[i].fach, art});
        if (dieser[bleibt].fach != code)
            db().execute(QStringLiteral("UPDATE Pruefungen SET Fach = ?") + wo,
                         {code, J::Jhrg, nr, klasse(), dieser[bleibt].fach, art});
    }
    return arten.size();
}

void sprachsatzAnlegen(qint64 nr, const QString &code, const QString &abschl)
{
    db().insertRecord(QStringLiteral("Pruefungen"),
                      {QStringLiteral("SchNummer"), QStringLiteral("KlStufe"), QStringLiteral("Fach"),
                       QStringLiteral("Abschl"), QStringLiteral("Jahrgang")},
                      {nr, klasse(), code, abschl, J::Jhrg});
}

QString sprachCode(const QString &text)
{
    return text.size() == 3 ? text : Faechernamen::holeFachKuerzel(text);
}

// One row of the MSA exam at a Gymnasium: updated when the student has it
// in the year group, else inserted. `zeugnis` null: the report grade is not written.
void msaZeile(qint64 nr, const QString &fach, const Zeile &z, const QString *zeugnis)
{
    const QVariantList schluessel{J::Jhrg, nr, fach};
    const RecordSet rs = db().select(QStringLiteral("SELECT Fach FROM MSAPruefung WHERE Jahrgang = ? AND SchNummer = ? "
                                                    "AND Fach = ?"),
                                     schluessel);
    if (gefunden(rs)) {
        QString sql = QStringLiteral("UPDATE MSAPruefung SET sNote = ?, mNote = ?, PFNote = ?");
        QVariantList par{z.ps, z.pm, z.prg};
        if (zeugnis) {
            sql += QStringLiteral(", ZeugnNote = ?");
            par << *zeugnis;
        }
        db().execute(sql + QStringLiteral(" WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ?"), par + schluessel);
        return;
    }
    QStringList spalten{QStringLiteral("SchNummer"), QStringLiteral("Jahrgang"), QStringLiteral("Fach"),
                        QStringLiteral("sNote"), QStringLiteral("mNote"), QStringLiteral("PFNote")};
    QVariantList werte{nr, J::Jhrg, fach, z.ps, z.pm, z.prg};
    if (zeugnis) {
        spalten << QStringLiteral("ZeugnNote");
        werte << *zeugnis;
    }
    db().insertRecord(QStringLiteral("MSAPruefung"), spalten, werte);
}

// Changes the subject of one exam record of the student; a row left without
// subject ("-") deletes the record instead.
void fachAendern(qint64 nr, const QString &alt, const QString &neu, const QString &abschl)
{
    const QVariantList schluessel{J::Jhrg, nr, klasse(), alt, abschl};
    const QString wo = QStringLiteral(" WHERE Jahrgang = ? AND SchNummer = ? AND KlStufe = ? AND Fach = ? AND Abschl = ?");
    if (neu == QLatin1String("-"))
        db().execute(QStringLiteral("DELETE FROM Pruefungen") + wo, schluessel);
    else if (neu != alt)
        db().execute(QStringLiteral("UPDATE Pruefungen SET Fach = ?") + wo, QVariantList{neu} + schluessel);
}

QString neuesFach(const QString &caption, bool trim)
{
    const QString c = fachCode(caption, trim);
    return c.isEmpty() ? QStringLiteral("-") : c;
}

} // namespace

Sprache spracheAus(const QString &text)
{
    if (text.size() == 3)
        return {Faechernamen::Fachname(text), text};
    return {text, Faechernamen::holeFachKuerzel(text)};
}

void sprachersatzLaden(qint64 nr, Seite &s)
{
    if (!bereit(nr))
        return;
    const RecordSet rs = db().select(QStringLiteral("SELECT Note, Thema FROM ZusatzLeistungen WHERE SchNummer = ? "
                                                    "AND Art = 'Spr' AND Stufe = ?"),
                                     {nr, J::stufe});
    if (!gefunden(rs))
        return;
    s.noteFst = rs.text(0);
    s.spracheFst = rs.text(1);
    const QString code = sprachCode(s.spracheFst);
    if (Notenextras::herkSprOhneKurs(db(), nr, J::stufe, code)) {
        s.oben[2].gnote = s.noteFst;
        s.unten[2].gnote = s.noteFst;
    }
    if (code.isEmpty())
        return;   // no subject to point the records at: they stay as they are
    Transaction t(db());
    sprachsaetzeAuf(nr, code, 2);
    t.commit();
}

void zusatzLaden(qint64 nr, Seite &s)
{
    if (!bereit(nr))
        return;
    const RecordSet bla = db().select(QStringLiteral("SELECT Note, Thema FROM ZusatzLeistungen WHERE SchNummer = ? "
                                                     "AND Art = 'BLA' AND Stufe = ?"),
                                      {nr, J::stufe});
    if (gefunden(bla)) {
        s.blNote = bla.text(0);
        s.blThema = bla.text(1);
    }
    const RecordSet pop = db().select(QStringLiteral("SELECT Note, Thema, Zusatz FROM ZusatzLeistungen WHERE SchNummer = ? "
                                                     "AND Art = 'PoP' AND Stufe LIKE ?"),
                                      {nr, klasse() + QLatin1Char('%')});
    if (gefunden(pop)) {
        s.prxNote = pop.text(0);
        s.prxThema = pop.text(1);
        s.popFach = pop.text(2);
    }
}

void sprachersatzSpeichern(qint64 nr, const Seite &s, const QString &ziel, int leereZeilen)
{
    if (!bereit(nr))
        return;
    const Sprache sp = spracheAus(s.spracheFst);
    const QVariantList spr{nr, J::stufe};
    if (!sp.code.isEmpty())
        db().execute(QStringLiteral("DELETE FROM ZusatzLeistungen WHERE SchNummer = ? AND Art = 'Spr' AND Stufe = ?"), spr);
    const RecordSet rs = db().select(QStringLiteral("SELECT Art FROM ZusatzLeistungen WHERE SchNummer = ? AND Art = 'Spr' "
                                                    "AND Stufe = ?"),
                                     spr);
    if (!gefunden(rs)) {
        if (!sp.code.isEmpty())
            db().insertRecord(QStringLiteral("ZusatzLeistungen"),
                              {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("Thema"),
                               QStringLiteral("Note"), QStringLiteral("Art"), QStringLiteral("Zusatz")},
                              {nr, J::stufe, sp.name, s.noteFst, QStringLiteral("Spr"), QStringLiteral("Englisch")});
    } else {
        db().execute(QStringLiteral("UPDATE ZusatzLeistungen SET Thema = ?, Note = ?, Zusatz = 'Englisch' "
                                    "WHERE SchNummer = ? AND Art = 'Spr' AND Stufe = ?"),
                     QVariantList{sp.name, s.noteFst} + spr);
        // The field emptied: the language records go back to English.
        sprachsaetzeAuf(nr, QStringLiteral("Eng"), 1);
    }
    if (!sp.code.isEmpty()) {
        const RecordSet alle = db().select(QStringLiteral("SELECT Fach FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? "
                                                          "AND KlStufe = ?"),
                                           {J::Jhrg, nr, klasse()});
        if (gefunden(alle)) {
            if (sprachsaetzeAuf(nr, sp.code, 1) == 0)
                sprachsatzAnlegen(nr, sp.code, s.abschl1);
        } else if (!s.abschl1.isEmpty()) {
            sprachsatzAnlegen(nr, sp.code, s.abschl1);
        } else {
            ui().showMessage(QStringLiteral("Bitte das Abschlussziel bei den Prüfungen angeben."));
        }
    } else if (leereZeilen == 3 && ziel == s.abschl1) {
        db().execute(QStringLiteral("UPDATE Schueler SET Prognose = '' WHERE SchNummer = ?"), {nr});
    }
}

void zusatzSpeichern(qint64 nr, const Seite &s)
{
    if (!bereit(nr))
        return;
    Zensuren::ZusatzSpeichern(nr, s.prxThema, s.prxNote, J::stufe, s.popFach, QStringLiteral("PoP"));
    Zensuren::ZusatzSpeichern(nr, s.blThema, s.blNote, J::stufe, QString(), QStringLiteral("BLA"));
}

void msaGySpeichern(qint64 nr, const Seite &s)
{
    if (!bereit(nr) || J::StS || !s.schalter)
        return;
    // Only the student's rows of this year group are replaced.
    db().execute(QStringLiteral("DELETE FROM MSAPruefung WHERE SchNummer = ? AND Jahrgang = ?"), {nr, J::Jhrg});
    for (const Zeile &z : s.unten) {
        const QString c = fachCode(z.fach);
        if (!c.isEmpty())
            msaZeile(nr, c, z, &z.gnote);
    }
}

bool MSASichern(qint64 nr, Seite &s)
{
    if (!bereit(nr))
        return false;
    QString codes[3];
    for (int i = 0; i < 3; ++i)
        codes[i] = fachCode(s.unten[i].fach);
    Transaction t(db());
    db().execute(QStringLiteral("UPDATE Schueler SET Prognose = ?, MSAPruefung = 'MSA' WHERE SchNummer = ?"),
                 {s.schalter ? QStringLiteral("MSAGy") : QStringLiteral("MSA"), nr});
    if (s.schalter)
        s.unteresSichtbar = true;
    const RecordSet alle = db().select(QStringLiteral("SELECT Fach FROM MSAPruefung WHERE Jahrgang = ? AND SchNummer = ?"),
                                       {J::Jhrg, nr});
    if (alle.isValid() && alle.rowCount() > 3) {
        for (const auto &r : alle.rows()) {
            const QString f = r.value(0).toString();
            if (f != codes[0] && f != codes[1] && f != codes[2])
                db().execute(QStringLiteral("DELETE FROM MSAPruefung WHERE Jahrgang = ? AND SchNummer = ? AND Fach = ?"),
                             {J::Jhrg, nr, f});
        }
    }
    const bool abgang = J::stufe == QLatin1String("102");
    for (int i = 0; i < 3; ++i) {
        if (codes[i].isEmpty())
            continue;
        Zeile &z = s.unten[i];
        if (!z.pm.isEmpty() && !z.ps.isEmpty())
            z.prg = Pruefungen::BerechneNotePruefungausMS(z.pm, z.ps, 1);
        z.prg = ohneTendenz(z.prg);
        QString zeugnis;
        if (abgang)
            zeugnis = ohneTendenz(Zensuren::BildeGesamtnote(
                Prognosen::NoteMSAGym(Zensuren::HoleZusgefUNoteFach(int(nr), QStringLiteral("102"), codes[i])), z.prg,
                QStringLiteral("MSAGy")));
        msaZeile(nr, codes[i], z, abgang ? &zeugnis : nullptr);
    }
    return t.commit();
}

bool faecherAendernOben(qint64 nr, const Seite &s)
{
    if (!bereit(nr))
        return false;
    const QString ziel = s.abschl1;
    const bool sts = J::StS;
    Transaction t(db());
    for (int j = 0; j < 3; ++j) {
        QString alt = j == 0 ? QStringLiteral("Deu") : QStringLiteral("Mat");
        if (j == 2) {
            const RecordSet rs = db().select(QStringLiteral("SELECT Fach FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? "
                                                            "AND KlStufe = ? AND Abschl = ? AND Fach <> 'Mat' "
                                                            "AND Fach <> 'Deu'"),
                                             {J::Jhrg, nr, klasse(), ziel});
            if (!gefunden(rs))
                continue;
            alt = rs.text(0);
        }
        const QString neu = neuesFach(s.oben[j].fach, false);
        if (neu == QLatin1String("-") && ziel != QLatin1String("ESA"))
            continue;
        if ((!sts && j == 2) || (sts && ziel == QLatin1String("ESA")))
            fachAendern(nr, alt, neu, ziel);
    }
    return t.commit();
}

bool faecherAendernUnten(qint64 nr, const Seite &s)
{
    if (!bereit(nr) || !J::StS || !s.unteresSichtbar)
        return false;
    const char *alt[] = {"Deu", "Mat", "Eng"};
    Transaction t(db());
    for (int j = 0; j < 3; ++j)
        fachAendern(nr, QLatin1String(alt[j]), neuesFach(s.unten[j].fach, true), QStringLiteral("ESA"));
    return t.commit();
}

bool teilnahmeBestaetigen(const QList<qint64> &schueler)
{
    if (!globalsModule::WaboDb)
        return false;
    Transaction t(db());
    for (qint64 nr : schueler)
        db().execute(QStringLiteral("UPDATE Schueler SET AbschlPr10MSA = 'MSA' WHERE SchNummer = ?"), {nr});
    return t.commit();
}

bool zielLoeschen(qint64 nr, bool msa)
{
    if (!bereit(nr))
        return false;
    const QString name = Schuelerdat::SchuelerName(nr);
    const QVariantList schueler{J::Jhrg, nr, J::stu};
    const QString loeschen = QStringLiteral("DELETE FROM Pruefungen WHERE Jahrgang = ? AND SchNummer = ? AND KlStufe = ? "
                                            "AND Abschl = ?");
    if (msa) {
        if (!frage(QStringLiteral("Sollen bei ") + name +
                       QStringLiteral(" das Abschlussziel MSA und die MSA-Prüfungsfächer wirklich gelöscht werden?\n\n"
                                      "Auch vorhandene Prüfungsnoten werden gelöscht."),
                   QStringLiteral("Löschen")))
            return false;
        Transaction t(db());
        db().execute(loeschen, schueler + QVariantList{QStringLiteral("MSA")});
        db().execute(QStringLiteral("UPDATE Schueler SET Prognose = 'ESA' WHERE SchNummer = ?"), {nr});
        return t.commit();
    }
    const QString gespeichert = Pruefungen::HoleAbschlZiel(nr);
    if (!gespeichert.isEmpty() &&
        !frage(QStringLiteral("Sollen bei ") + name + QStringLiteral(" das Abschlussziel ") + gespeichert +
                   QStringLiteral(" und die Prüfungsdaten wirklich gelöscht werden?\n\nBisher ist als Abschlussziel ") +
                   gespeichert + QStringLiteral(" eingetragen."),
               QStringLiteral("Löschen")))
        return false;
    Transaction t(db());
    db().execute(QStringLiteral("UPDATE Schueler SET Prognose = '' WHERE SchNummer = ?"), {nr});
    db().execute(loeschen, schueler + QVariantList{gespeichert});
    return t.commit();
}

bool vlJahrVomErstenHalbjahr(const QList<qint64> &schueler)
{
    if (!globalsModule::WaboDb)
        return false;
    if (!frage(QStringLiteral("Soll die Note des 1. Halbjahres bei allen Schülern eingetragen werden?"),
               QStringLiteral("Eintragen")))
        return false;
    Transaction t(db());
    for (qint64 nr : schueler) {
        const RecordSet rs = db().select(QStringLiteral("SELECT Fach, Abschl FROM Pruefungen WHERE Jahrgang = ? "
                                                        "AND KlStufe = '10' AND SchNummer = ?"),
                                         {J::Jhrg, nr});
        if (!rs.isValid())
            continue;
        for (const auto &r : rs.rows()) {
            const QString fach = r.value(0).toString();
            const RecordSet note = db().select(QStringLiteral("SELECT Note FROM NotenSch WHERE Stufe = '101' "
                                                              "AND SchNummer = ? AND FachKuerzel = ?"),
                                               {nr, fach});
            if (!gefunden(note))
                continue;
            db().execute(QStringLiteral("UPDATE Pruefungen SET vlJahrNote = ? WHERE Jahrgang = ? AND KlStufe = '10' "
                                        "AND SchNummer = ? AND Fach = ? AND Abschl = ?"),
                         {Zensuren::Note_CodiertNachNote(note.text(0)), J::Jhrg, nr, fach, r.value(1)});
        }
    }
    return t.commit();
}

Seite leereSeite()
{
    Seite s;
    s.abschl1Sichtbar = J::StS && !globalsModule::Basisklasse;
    const bool gy10 = !J::StS && J::KlStufe > 9;
    for (Zeile &z : s.oben)
        z.muendl = !gy10;
    if (J::StS) {
        s.kugel = QStringLiteral("Kugelweiss");
        s.titel = QStringLiteral("Prüfungen");
    } else if (gy10) {
        s.kugel = QStringLiteral("Kugelblau2");
        s.abschl1 = QStringLiteral("MSA");
    }
    return s;
}

QStringList faecherMenue(int element)
{
    QStringList m{QString()};
    switch (element) {
    case 0:
    case 3:
        m << QStringLiteral("Deu: Deutsch");
        break;
    case 1:
    case 4:
        m << QStringLiteral("Mat: Mathematik");
        break;
    case 5:
        m << QStringLiteral("Eng: Englisch");
        break;
    case 2:
        if (J::StS) {
            m << QStringLiteral("Eng: Englisch");
            break;
        }
        {
            const QString reihe = Faechernamen::Fachreihe.join(QLatin1Char(','));
            for (const QString &code : Faechernamen::Sprachen.split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (reihe.contains(code))
                    m << code + QStringLiteral(": ") + Faechernamen::Fachname(code);
        }
        break;
    default:
        break;
    }
    return m;
}

std::array<QString, 3> vorwahl()
{
    return {QStringLiteral("Deu: Deutsch"), QStringLiteral("Mat: Mathematik"), QStringLiteral("Eng: Englisch")};
}

QString feldPruefen(const QString &feld, int index, const QString &text)
{
    if (text.isEmpty())
        return text;
    if (feld.compare(QLatin1String("vlJahr"), Qt::CaseInsensitive) == 0)
        return Zensuren::korrekteZensurSEKI(text);
    const bool niveau = feld.compare(QLatin1String("PrG"), Qt::CaseInsensitive) == 0 ? index > 8 : index > 2;
    if (feld.compare(QLatin1String("Ps"), Qt::CaseInsensitive) != 0 &&
        feld.compare(QLatin1String("Pm"), Qt::CaseInsensitive) != 0 &&
        feld.compare(QLatin1String("PrG"), Qt::CaseInsensitive) != 0)
        return text;   // lesson and final grades are computed, never typed
    return niveau ? Zensuren::korrekteZensurSEKIMSAGy(text) : Zensuren::korrekteZensurSEKI(text);
}

Zielanzeige zielAnzeige(const QString &text, bool sts)
{
    if (text == QLatin1String("ESA"))
        return {QStringLiteral("Kugelgelb2"), 1};
    if (text == QLatin1String("MSA") || !sts)
        return {sts ? QStringLiteral("Kugelgruen2") : QStringLiteral("Kugelblau2"), 2};
    return {QStringLiteral("Kugelweiss"), 0};
}

QString pruefungsHinweis()
{
    return QStringLiteral(
        "Grundsätzlich wird bei einer Eingabe von Prüfungsfächern eine Unterrichtsnote und eine separate Prüfungsnote "
        "erwartet. Aus beiden Noten berechnet das Programm automatisch die Zeugnisnote, wenn diese benötigt wird, "
        "(Zeugnis, Prognoseberechnung).\n\n"
        "Zur einfachen Eingabe der Prüfungsfächer sollten Sie in 'Arbeitsfelder - Schüler <- Prüfungsfächer' gehen. \n\n"
        "Wenn Sie eine Prüfung löschen wollen: \n"
        "1. Abschlussziel löschen bzw. Prüfungsfächer löschen\n"
        "2. 'Sichern' (rechts, ganz unten) wählen.\n"
        ".");
}

QString msaGyHinweis()
{
    return QStringLiteral(
        "Bitte beachten Sie, dass bei der Wertung der MSA-Prüfung die Noten der Überprüfungen nicht mit 30% in die "
        "Unterrichtsnote einfließen, sondern i.d.R. als Note für die schriftlichen Leistungen gewertet werden. Das kann "
        "das Programm natürlich nicht automatisch. \n"
        "Prüfen Sie deshalb in diesem Fall, wie die Unterrichtsnote berechnet wurde, (in „Noteneingabe“ bei den "
        "betroffenen Kursen), und korrigieren Sie dort, wenn nötig.\n"
        ".");
}

} // namespace Pruefungsseite
