#include "courses/Kursdaten.h"

#include "control/Kontrollen.h"
#include "core/Lehrername.h"
#include "core/Zerlege.h"
#include "db/Database.h"
#include "printing/Druck.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"

#include <cmath>

namespace Kursdaten {

namespace F = Faechernamen;

namespace {

const QString kKlasse = QStringLiteral("Klassenunterricht");
const QString kKursI = QStringLiteral("Klassenunterricht Kurs I");
const QString kKursII = QStringLiteral("Klassenunterricht Kurs II");
const QString kWahl = QStringLiteral("Wahlpflichtbereich");

QStringList wahlbereiche()
{
    QStringList l;
    for (int i = 1; i <= 5; ++i)
        l << kWahl + QLatin1Char(' ') + QString::number(i);
    return l;
}

bool beginntMitK(const QString &s)
{
    return s.startsWith(QLatin1Char('K'), Qt::CaseInsensitive);
}

// The subjects whose level records the level run writes.
const QString kNiveaufaecher = QStringLiteral("Deu,Eng,Mat,Bio,Che,Phy,Spa,Frz,Lat,Rus,Ges,PGW,INw");

} // namespace

QString artCaption(const QString &code)
{
    QString l = Kurse::KursArtKurz2(code);
    if (l.endsWith(QLatin1Char('P')))
        l.chop(2);
    return l;
}

QStringList artMenueOeffnen()
{
    QStringList l{kKlasse};
    if (F::W_P == 1)
        l << kWahl;
    else
        l << wahlbereiche();
    if (Jahrgaenge_Klassen::StS)
        l << kKursI << kKursII;
    return l;
}

QStringList artMenueLeer()
{
    QStringList l{kKlasse};
    if (F::W_P == 1)
        l << kWahl;
    else
        l << wahlbereiche() << kWahl;
    return l << kKursI << kKursII;
}

QStringList fachEintrag(int gruppe)
{
    QStringList l;
    if (gruppe < 0 || gruppe > 5)
        return l;
    for (int i = 1; i <= F::fachanzahl[gruppe] && i <= F::MaxFaecherJeGruppe; ++i)
        l << F::Faechernam[gruppe][i];
    return l;
}

QStringList fachMenueLeer()
{
    QStringList l = fachEintrag(0) + fachEintrag(1);
    if (F::W_P == 0) {
        for (int g = 2; g <= 5; ++g)
            l << fachEintrag(g);
    }
    return l;
}

QStringList bereichsEintrag(const QString &fach)
{
    QStringList l;
    const bool pflicht = F::listeEnthaelt(F::Fachfolge[0], fach);
    if (pflicht)
        l << kKlasse;
    if (F::listeEnthaelt(F::Fachfolge[1], fach))
        l << (F::W_P == 1 ? kWahl : kWahl + QStringLiteral(" 1"));
    if (F::W_P == 0) {
        for (int g = 2; g <= 5; ++g)
            if (F::listeEnthaelt(F::Fachfolge[g], fach))
                l << kWahl + QLatin1Char(' ') + QString::number(g);
    }
    if (pflicht)
        l << kKursI << kKursII;
    return l;
}

bool pruefeKrsArt(const QString &fach, const QString &art)
{
    int gruppe = 0;
    if (!beginntMitK(art)) {
        const int n = art.isEmpty() ? 0 : int(globalsModule::numericValue(art.right(1)));
        if (n == 0 || n == 1)
            gruppe = 1;
        else if (n >= 2 && n <= 5)
            gruppe = n;
        else
            return false;
    }
    for (const QString &c : fachEintrag(gruppe))
        if (c.compare(fach, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int gruppeFuerCaption(const QString &caption)
{
    if (caption.isEmpty())
        return -1;
    if (beginntMitK(caption))
        return 0;
    const QChar last = caption.back();
    if (last == QLatin1Char('1') || F::W_P == 1)
        return 1;
    if (last >= QLatin1Char('2') && last <= QLatin1Char('5'))
        return last.digitValue();
    return -1;
}

int ladeGruppe(const QString &caption)
{
    if (beginntMitK(caption))
        return 0;
    if (F::W_P == 1)
        return 1;
    if (!caption.isEmpty() && caption.back() >= QLatin1Char('1') && caption.back() <= QLatin1Char('5'))
        return caption.back().digitValue();
    return -1;
}

QString bereichsWort(const QString &art)
{
    if (beginntMitK(art))
        return QStringLiteral("K");
    if (F::W_P == 1)
        return QStringLiteral("WP");
    return art;
}

qint64 klassenMaske(const QList<bool> &toggles)
{
    qint64 m = 0;
    for (int i = 0; i < toggles.size() && i < 12; ++i)
        if (toggles.at(i))
            m += qint64(1) << i;
    return m;
}

QList<bool> maskeZuToggles(qint64 maske)
{
    QList<bool> t;
    for (int i = 0; i < 12; ++i)
        t << (maske > 0 && (maske >> i) & 1);
    return t;
}

QString epoche(bool erstesHj, bool zweitesHj)
{
    if (zweitesHj)
        return QStringLiteral("2");
    return erstesHj ? QStringLiteral("1") : QString(QLatin1String(""));
}

QVariant niveauRegel(const QString &art, int radio, bool neu)
{
    if (beginntMitK(art)) {
        if (art.compare(QLatin1String("K1"), Qt::CaseInsensitive) == 0)
            return 1;
        if (art.compare(QLatin1String("K2"), Qt::CaseInsensitive) == 0)
            return 2;
        return 3;
    }
    if (radio >= 1 && radio <= 3)
        return radio;
    return neu ? QVariant() : QVariant(0);
}

QString kursnrSaeubern(const QString &nr)
{
    QString s = nr;
    s.remove(QLatin1Char(' '));
    s.replace(QLatin1Char('/'), QLatin1Char('-'));
    s.replace(QLatin1Char(':'), QLatin1Char('-'));
    s.replace(QLatin1Char('.'), QLatin1Char('-'));
    s.remove(QLatin1Char('('));
    s.remove(QLatin1Char(')'));
    return s;
}

QString jgUebergrBereinigen(const QString &text, const QString &jahrgang)
{
    QStringList teile = text.split(QLatin1Char(','));
    bool gefunden = false;
    for (int i = teile.size() - 1; i >= 0; --i) {
        if (teile.at(i).trimmed().compare(jahrgang, Qt::CaseInsensitive) == 0) {
            teile.removeAt(i);
            gefunden = true;
        }
    }
    if (!gefunden)
        return text;
    QString s = teile.join(QLatin1Char(',')).trimmed();
    if (s.startsWith(QLatin1Char(',')))
        s = s.mid(1).trimmed();
    if (s.endsWith(QLatin1Char(',')))
        s = s.left(s.size() - 1).trimmed();
    const int doppelt = s.indexOf(QLatin1String(",,"));
    if (doppelt >= 0)
        s.replace(doppelt, 2, QStringLiteral(","));
    const int leer = s.indexOf(QLatin1String(", ,"));
    if (leer >= 0)
        s.replace(leer, 3, QStringLiteral(","));
    return s;
}

QString naechsteStufe(const QString &stufe)
{
    if (stufe.size() != 3 || stufe == QLatin1String("102"))
        return {};
    if (stufe.endsWith(QLatin1Char('1')))
        return stufe.left(2) + QLatin1Char('2');
    const int n = stufe.left(2).toInt() + 1;
    if (n < 10)
        return QStringLiteral("0") + QString::number(n) + QLatin1Char('1');
    return QStringLiteral("101");
}

QString kursnrFuerKopie(const QString &nr, int klStufe)
{
    QString s = nr;
    const int auf = s.indexOf(QLatin1Char('('));
    if (auf >= 0)
        s.remove(auf, 1);
    const int zu = s.indexOf(QLatin1Char(')'));
    if (zu >= 0)
        s.remove(zu, 1);
    const QString l = QString::number(klStufe);
    if (s.size() > l.size()) {
        const int p = s.indexOf(l);
        if (p >= 0)
            s.remove(p, l.size());
    }
    return s;
}

// ---- Saving and deleting -------------------------------------------------------

Ergebnis speichern(Database &db, const Form &form, const QString &jahrgang, const QString &stufe, int klStufe,
                   qint64 *nummer)
{
    Ergebnis e;
    bool alleDa = true;
    if (!form.jgueb.isEmpty()) {
        for (const QString &eintrag : form.jgueb.split(QLatin1Char(','))) {
            RecordSet rs = db.select(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge WHERE Jahrgang = ?"),
                                     {eintrag.trimmed()});
            if (rs.eof()) {
                e.meldungen << QStringLiteral("Jahrgang ") + eintrag + QStringLiteral(" existiert nicht.");
                alleDa = false;
            }
        }
    }
    if (form.kursNr.contains(QString::number(klStufe)))
        e.meldungen << QStringLiteral("KuNr. enthält die Klassenstufe. Das führt zu Problemen! Bitte ändern.");
    const QString kursNr = kursnrSaeubern(form.kursNr);
    const QString jgueb = alleDa ? jgUebergrBereinigen(form.jgueb, jahrgang) : form.jgueb;
    const QString art = Kurse::KurArt(form.artCaption);
    const QString name = form.name.isEmpty() ? F::Fachname(form.fach) : form.name;
    const qint64 maske = klassenMaske(form.klassen);
    const QString ep = epoche(form.epoche1, form.epoche2);
    const qint64 stunden = qint64(globalsModule::numericValue(form.wochenstdn));
    const qint64 block = qint64(globalsModule::numericValue(form.block));

    Transaction t(db);
    qint64 nr = 0;
    if (form.nummer.isEmpty()) {
        nr = db.scalar(QStringLiteral("SELECT MAX(KursNummer) FROM Kurse")).toLongLong() + 1;
        db.insertRecord(QStringLiteral("Kurse"),
                        {QStringLiteral("KursNummer"), QStringLiteral("Jahrgang"), QStringLiteral("FachKuerzel"),
                         QStringLiteral("Kursname"), QStringLiteral("KursNr"), QStringLiteral("KursKlassen"),
                         QStringLiteral("Niveau"), QStringLiteral("Epoche"), QStringLiteral("KursArt"),
                         QStringLiteral("KursJgUebergr"), QStringLiteral("LehrerKuerzel"), QStringLiteral("KursWochenstdn"),
                         QStringLiteral("KursBlock"), QStringLiteral("KursStundenpl"), QStringLiteral("Stufe"),
                         QStringLiteral("Schule")},
                        {nr, jahrgang, form.fach, name, kursNr, maske, niveauRegel(art, form.radio, true), ep, art, jgueb,
                         form.lehrer, stunden, block, form.stundenpl, stufe, form.schule});
    } else {
        nr = qint64(globalsModule::numericValue(form.nummer));
        RecordSet rs = db.select(QStringLiteral("SELECT KursNummer FROM Kurse WHERE KursNummer = ?"), {nr});
        if (rs.eof()) {
            t.rollback();
            e.meldungen << QStringLiteral("Der Kurs ist nicht mehr gespeichert (er wurde gelöscht); es wurde nichts "
                                          "geändert.");
            return e;
        }
        db.execute(QStringLiteral("UPDATE Kurse SET Jahrgang = ?, KursKlassen = ?, Epoche = ?, Schule = ?, Niveau = ?, "
                                  "KursArt = ?, FachKuerzel = ?, Kursname = ?, KursNr = ?, LehrerKuerzel = ?, "
                                  "KursWochenstdn = ?, KursBlock = ?, KursStundenpl = ?, Stufe = ?, KursJgUebergr = ? "
                                  "WHERE KursNummer = ?"),
                   {jahrgang, maske, ep, form.schule, niveauRegel(art, form.radio, false), art, form.fach, name, kursNr,
                    form.lehrer, stunden, block, form.stundenpl, stufe, jgueb, nr});
    }
    if (Stammdatei::abschliessen(t, e) && nummer)
        *nummer = nr;
    return e;
}

Ergebnis loeschen(Database &db, const QList<qint64> &nummern)
{
    Ergebnis e;
    Transaction t(db);
    for (qint64 nr : nummern) {
        db.execute(QStringLiteral("DELETE FROM KurseSch WHERE KursNummer = ?"), {nr});
        db.execute(QStringLiteral("DELETE FROM Kurse WHERE KursNummer = ?"), {nr});
    }
    if (Stammdatei::abschliessen(t, e)) {
        Kontrollen::NotendateiPruefen(false);
        Kontrollen::PruefeEpoche(Jahrgaenge_Klassen::stufe);
    }
    return e;
}

QString gespeicherteArt(Database &db, qint64 kursNummer)
{
    return db.scalar(QStringLiteral("SELECT KursArt FROM Kurse WHERE KursNummer = ?"), {kursNummer}).toString();
}

Ergebnis artAendern(Database &db, qint64 kursNummer, const QString &neueArt, const QString &jahrgang,
                    const QString &stufe)
{
    Ergebnis e;
    Transaction t(db);
    RecordSet kurs = db.select(QStringLiteral("SELECT KursArt, FachKuerzel FROM Kurse WHERE KursNummer = ?"), {kursNummer});
    if (kurs.eof()) {
        t.rollback();
        return e;
    }
    const QString alt = kurs.text(0), fach = kurs.text(1);
    const QString mitglieder = QStringLiteral("SELECT SchNummer FROM KurseSch WHERE Jahrgang = ? AND KursNummer = ?");
    // A member who holds a grade record of the new kind already would lose
    // one of the two records; nothing is changed then.
    RecordSet belegt = db.select(
        QStringLiteral("SELECT DISTINCT s.Name, s.Vorname FROM NotenSch n LEFT JOIN Schueler s ON s.SchNummer = n.SchNummer "
                       "WHERE n.Stufe = ? AND n.FachKuerzel = ? AND n.KursArt = ? AND n.SchNummer IN (")
            + mitglieder + QLatin1Char(')'),
        {stufe, fach, neueArt, jahrgang, kursNummer});
    if (belegt.isValid() && !belegt.eof()) {
        QStringList namen;
        for (; !belegt.eof(); belegt.moveNext())
            namen << belegt.text(0) + QStringLiteral(", ") + belegt.text(1);
        t.rollback();
        e.meldungen << QStringLiteral("Die Kursart wurde nicht geändert: Notendaten der Kursart ") + neueArt
                + QStringLiteral(" gibt es schon bei: ") + namen.join(QStringLiteral("; "));
        return e;
    }
    db.execute(QStringLiteral("UPDATE Kurse SET KursArt = ? WHERE KursNummer = ?"), {neueArt, kursNummer});
    for (const char *tabelle : {"NotenSch", "ZwNotenSch"}) {
        db.execute(QStringLiteral("UPDATE %1 SET KursArt = ? WHERE Stufe = ? AND FachKuerzel = ? AND KursArt = ? AND "
                                  "SchNummer IN (")
                           .arg(QLatin1String(tabelle))
                       + mitglieder + QLatin1Char(')'),
                   {neueArt, stufe, fach, alt, jahrgang, kursNummer});
    }
    Stammdatei::abschliessen(t, e);
    return e;
}

// ---- Transfer -------------------------------------------------------------------

Ergebnis uebertragen(Database &db, const QString &jahrgang, const QString &stufe, const QList<qint64> *auswahl,
                     bool mitListen)
{
    Ergebnis e;
    const QString ziel = naechsteStufe(stufe);
    if (ziel.isEmpty()) {
        e.meldungen << QStringLiteral("Nach diesem Halbjahr gibt es kein weiteres Halbjahr der Sekundarstufe I; es "
                                      "wurde nichts übertragen.");
        return e;
    }
    const int klStufe = stufe.left(2).toInt();
    Transaction t(db);
    QList<RecordSet> quellen;
    if (!auswahl) {
        // The year group's courses at the target stage go, with every
        // membership of them.
        db.execute(QStringLiteral("DELETE FROM KurseSch WHERE KursNummer IN (SELECT KursNummer FROM Kurse WHERE "
                                  "Jahrgang = ? AND Stufe = ?)"),
                   {jahrgang, ziel});
        db.execute(QStringLiteral("DELETE FROM Kurse WHERE Jahrgang = ? AND Stufe = ?"), {jahrgang, ziel});
        quellen << db.select(QStringLiteral("SELECT * FROM Kurse WHERE Jahrgang = ? AND Stufe = ? ORDER BY KursNummer"),
                             {jahrgang, stufe});
    } else {
        for (qint64 nr : *auswahl)
            quellen << db.select(QStringLiteral("SELECT * FROM Kurse WHERE Jahrgang = ? AND KursNummer = ?"),
                                 {jahrgang, nr});
    }
    for (RecordSet &rs : quellen) {
        for (; !rs.eof(); rs.moveNext()) {
            const qint64 alt = rs.integer(QStringLiteral("KursNummer"));
            const qint64 neu = db.scalar(QStringLiteral("SELECT MAX(KursNummer) FROM Kurse")).toLongLong() + 1;
            db.insertRecord(
                QStringLiteral("Kurse"),
                {QStringLiteral("KursNummer"), QStringLiteral("KursArt"), QStringLiteral("Epoche"), QStringLiteral("Jahrgang"),
                 QStringLiteral("KursKlassen"), QStringLiteral("FachKuerzel"), QStringLiteral("KursNr"),
                 QStringLiteral("LehrerKuerzel"), QStringLiteral("KursWochenstdn"), QStringLiteral("KursBlock"),
                 QStringLiteral("Niveau"), QStringLiteral("KursStundenpl"), QStringLiteral("Stufe")},
                {neu, rs.text(QStringLiteral("KursArt")), rs.text(QStringLiteral("Epoche")), rs.text(QStringLiteral("Jahrgang")),
                 rs.integer(QStringLiteral("KursKlassen")), rs.text(QStringLiteral("FachKuerzel")),
                 kursnrFuerKopie(rs.text(QStringLiteral("KursNr")), klStufe), rs.text(QStringLiteral("LehrerKuerzel")),
                 rs.integer(QStringLiteral("KursWochenstdn")), rs.integer(QStringLiteral("KursBlock")),
                 rs.integer(QStringLiteral("Niveau")), rs.text(QStringLiteral("KursStundenpl")), ziel});
            RecordSet mitglieder = db.select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE Stufe = ? AND "
                                                            "KursNummer = ? ORDER BY SchNummer"),
                                             {stufe, alt});
            for (; !mitglieder.eof(); mitglieder.moveNext())
                db.insertRecord(QStringLiteral("KurseSch"),
                                {QStringLiteral("Jahrgang"), QStringLiteral("KursNummer"), QStringLiteral("SchNummer"),
                                 QStringLiteral("Stufe")},
                                {jahrgang, neu, mitglieder.integer(0), ziel});
            ++e.anzahl;
        }
    }
    if (mitListen && stufe.endsWith(QLatin1Char('2'))) {
        const QString vonSpalte = Jahrgaenge_Klassen::HoleJahrgFaecher(klStufe);
        const QString nachSpalte = Jahrgaenge_Klassen::HoleJahrgFaecher(klStufe + 1);
        QStringList von{vonSpalte}, nach{nachSpalte};
        for (int area = 1; area <= 5; ++area) {
            von << Jahrgaenge_Klassen::wpColumn(area, vonSpalte.right(2));
            nach << Jahrgaenge_Klassen::wpColumn(area, nachSpalte.right(2));
        }
        RecordSet jg = db.select(QStringLiteral("SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"), {jahrgang});
        if (!jg.eof() && !von.contains(QString()) && !nach.contains(QString())) {
            // Column names from the fixed lists of the year-group table only.
            for (int i = 0; i < von.size(); ++i)
                db.execute(QStringLiteral("UPDATE Jahrgaenge SET %1 = ? WHERE Jahrgang = ?").arg(nach.at(i)),
                           {jg.text(von.at(i)), jahrgang});
        }
        if (auswahl)
            e.meldungen << QStringLiteral("Wichtig! Bitte rufen Sie in  'Jahrgangsdaten' den Jahrgang als neue "
                                          "Klassenstufe auf und korrigieren Sie die Fachkürzel.");
    }
    if (Stammdatei::abschliessen(t, e))
        e.meldungen << QStringLiteral("Die Kurse wurden übertragen.");
    else
        e.anzahl = 0;
    return e;
}

// ---- Levels ---------------------------------------------------------------------

Ergebnis niveauEintragen(Database &db, qint64 kursNummer, const QString &stufe)
{
    Ergebnis e;
    RecordSet kurs = db.select(QStringLiteral("SELECT KursArt, FachKuerzel, Niveau FROM Kurse WHERE KursNummer = ?"),
                               {kursNummer});
    if (kurs.eof())
        return e;
    const QString art = kurs.text(0), fach = kurs.text(1);
    int c = 3;
    if (art.compare(QLatin1String("K1"), Qt::CaseInsensitive) == 0)
        c = 1;
    else if (art.compare(QLatin1String("K2"), Qt::CaseInsensitive) == 0)
        c = 2;
    else if (F::listeEnthaelt(F::Sprachen, fach))
        c = int(kurs.integer(2)) == 0 ? 3 : int(kurs.integer(2));
    Transaction t(db);
    db.execute(QStringLiteral("UPDATE Kurse SET Niveau = ? WHERE KursNummer = ?"), {c, kursNummer});
    if (c == 1 || c == 2) {
        const QString niveau = QString::number(c);
        RecordSet mitglieder = db.select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"), {kursNummer});
        const bool niveaufach = F::listeEnthaelt(kNiveaufaecher, fach);
        for (; !mitglieder.eof(); mitglieder.moveNext()) {
            const qint64 sch = mitglieder.integer(0);
            RecordSet note = db.select(QStringLiteral("SELECT KursArt FROM NotenSch WHERE Stufe = ? AND FachKuerzel = ? "
                                                      "AND SchNummer = ?"),
                                       {stufe, fach, sch});
            if (!note.eof())
                db.execute(QStringLiteral("UPDATE NotenSch SET Niveau = ? WHERE Stufe = ? AND FachKuerzel = ? AND "
                                          "SchNummer = ? AND KursArt = ?"),
                           {niveau, stufe, fach, sch, note.text(0)});
            if (niveaufach)
                db.execute(QStringLiteral("UPDATE NiveauSch SET Niveau = ? WHERE SchNummer = ? AND Stufe = ? AND "
                                          "FachKuerzel = ?"),
                           {niveau, sch, stufe, fach});
        }
    }
    Stammdatei::abschliessen(t, e);
    return e;
}

// ---- Classes of courses ---------------------------------------------------------

QList<KursEintrag> kursEintraege(Database &db, const QString &jahrgang, const QString &stufe)
{
    QList<KursEintrag> out;
    RecordSet rs = db.select(QStringLiteral("SELECT KursNummer, KursArt, FachKuerzel, KursNr, LehrerKuerzel FROM Kurse "
                                            "WHERE Jahrgang = ? AND Stufe = ? ORDER BY KursArt"),
                             {jahrgang, stufe});
    for (; !rs.eof(); rs.moveNext())
        out << KursEintrag{rs.integer(0), rs.text(1) + QLatin1Char(' ') + rs.text(2) + rs.text(3) + QLatin1Char('(')
                                              + rs.text(4) + QLatin1Char(')')};
    return out;
}

Ergebnis klasseEintragen(Database &db, qint64 kursNummer, const QString &klasse)
{
    Ergebnis e;
    RecordSet mitglieder = db.select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"), {kursNummer});
    if (mitglieder.eof()) {
        e.ok = true;
        return e;
    }
    Transaction t(db);
    for (; !mitglieder.eof(); mitglieder.moveNext()) {
        db.execute(QStringLiteral("UPDATE Schueler SET Klasse = ? WHERE SchNummer = ?"), {klasse, mitglieder.integer(0)});
        ++e.anzahl;
    }
    Stammdatei::abschliessen(t, e);
    return e;
}

// ---- Short overview ------------------------------------------------------------

int zeilenJeSeiteK2(int pageHeight)
{
    const double p = Druck::FontSize + 2;
    return int(std::trunc((pageHeight - 80) / p - 6)) + 1;
}

void drawK2(Druck::GraphicsRef &g, int pageWidth, int pageHeight, const QList<QStringList> &zeilen,
            const QString &jahrgang)
{
    Druck::Texteigenschaft(*g);
    const int p = int(Druck::FontSize) + 2;
    const int m = zeilenJeSeiteK2(pageHeight) - 1;
    int c = 0;
    auto kopf = [&] {
        g->bold = true;
        Druck::drawstring1(*g, QStringLiteral("Kurse - Jahrgang ") + jahrgang, 50, c * p + 40);
        g->bold = false;
        g->underline = true;
        Druck::drawstring1(*g, QStringLiteral("Art"), 50, c * p + 60);
        Druck::drawstring1(*g, QStringLiteral("Kursname"), 130, c * p + 60);
        g->underline = false;
    };
    kopf();
    for (const QStringList &z : zeilen) {
        Druck::drawstring1(*g, z.value(0), 50, c * p + 80);
        Druck::drawstring1(*g, z.value(1), 130, c * p + 80);
        Druck::drawstring1(*g, globalsModule::lehrername(z.value(2)), 300, c * p + 80);
        if (++c > m) {
            Druck::neueSeite(g, pageWidth, pageHeight);
            c = 0;
            kopf();
        }
    }
}

} // namespace Kursdaten
