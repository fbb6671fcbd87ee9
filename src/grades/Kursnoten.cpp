#include "grades/Kursnoten.h"

#include "core/Clock.h"
#include "core/Lehrername.h"
#include "core/UserInteraction.h"
#include "core/Zerlege.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "grades/Zensuren.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"
#include "schoolyear/Schuelerdat.h"

#include <QStringList>

namespace Kursnoten {

namespace {

const QString kKB = QStringLiteral("kB");
const QString kNB = QStringLiteral("nb");

void meldung(const QString &text)
{
    ui().showMessage(text);
}

bool gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The leading whole number of a text; `imBereich` is false when it lies
// outside 0 .. 100.
int ganzeZahl(const QString &text, bool *imBereich)
{
    const qint64 wert = fuehrendeZahl(text);
    if (imBereich)
        *imBereich = wert >= 0 && wert <= kHoechstesGewicht;
    return int(qBound(qint64(-1000), wert, qint64(1000)));
}

const QString kGewichtBereich = QStringLiteral("Fehler! Jede Gewichtung muss eine ganze Zahl von 0 bis 100 sein.");

// Shares for the half-year and year calculations: parsed, equal shares
// shifted to 48:52, checked. False when the calculation must not run.
bool anteile(const Einstellungen &e, int &w, int &o)
{
    if (!leseVerhaeltnis(e.gewicht, w, o))
        return false;
    if (w == o) {
        w -= 2;
        o += 2;
    }
    return pruefegewichtung(w, o);
}

// Test weights of a half-year as whole numbers; empty text: 1, 1, 1, 1.
bool klausurgewichte(const QString &text, std::array<int, 4> &g)
{
    if (text.isEmpty()) {
        g = {1, 1, 1, 1};
        return true;
    }
    if (!leseKlausurgewichte(text, g))
        return false;
    return pruefegewichtung4(g[0], g[1], g[2], g[3]);
}

// The weight list positions of one half-year for BerechneNotenSumme8.
bool gewichtsliste(const QString &text, QStringList &liste, int ab)
{
    if (text.isEmpty()) {
        for (int i = 0; i < 4; ++i)
            liste[ab + i] = QStringLiteral("25");
        return true;
    }
    std::array<int, 4> g{};
    if (!leseKlausurgewichte(text, g) || !pruefegewichtung4(g[0], g[1], g[2], g[3]))
        return false;
    const QStringList teile = text.split(QLatin1Char(':'));
    for (int i = 0; i < 4 && i < teile.size(); ++i)
        liste[ab + i] = QString::number(g[size_t(i)]);
    return true;
}

void halbjahrAlles(Liste &l, const Einstellungen &e, bool modus, int hj)
{
    int w = 0, o = 0;
    if (!anteile(e, w, o))
        return;
    std::array<int, 4> g{};
    if (!klausurgewichte(hj == 1 ? e.gewichtS : e.gewichtS2, g))
        return;
    const int s1 = hj == 1 ? S1_1 : S1_2;
    const int sp = hj == 1 ? Schr1 : Schr2;
    const int mp = hj == 1 ? Mndl1 : Mndl2;
    const int hp = hj == 1 ? Hj1 : Hj2;
    for (int r = 0; r < l.anzahl(); ++r) {
        const QString s = Zensuren::BerechneNotenSumme4(l.text(r, s1), l.text(r, s1 + 1), l.text(r, s1 + 2),
                                                        l.text(r, s1 + 3), g[0], g[1], g[2], g[3]);
        if (!s.isEmpty())
            l.setText(r, sp, s);
        const QString h = Zensuren::BerechneNotenSumme2(l.text(r, mp), s, o, w, true);
        EintrKontrolleErg(h, l, r, hp, modus);
    }
}

void halbjahrTeilnoten(Liste &l, const Einstellungen &e, bool modus, int hj)
{
    int w = 0, o = 0;
    if (!anteile(e, w, o))
        return;
    const int sp = hj == 1 ? Schr1 : Schr2;
    const int mp = hj == 1 ? Mndl1 : Mndl2;
    const int hp = hj == 1 ? Hj1 : Hj2;
    for (int r = 0; r < l.anzahl(); ++r) {
        const QString s = l.text(r, sp);
        const QString m = l.text(r, mp);
        const bool rechnen = hj == 1 ? (!s.isEmpty() || !m.isEmpty()) : (!s.isEmpty() && !m.isEmpty());
        if (!rechnen)
            continue;
        EintrKontrolleErg(Zensuren::BerechneNotenSumme2(m, s, o, w, true), l, r, hp, modus);
    }
}

void halbjahresGewichte(const Einstellungen &e, int &h2, int &h1)
{
    h2 = e.gewauf2 ? 52 : 50;
    h1 = e.gewauf2 ? 48 : 50;
}

void alleKlausuren(Liste &l, const Einstellungen &e, bool modus, bool beideMuendlich)
{
    int w = 0, o = 0;
    if (!anteile(e, w, o))
        return;
    QStringList gewichte(9);
    if (!gewichtsliste(e.gewichtS, gewichte, 1) || !gewichtsliste(e.gewichtS2, gewichte, 5))
        return;
    int h2 = 50, h1 = 50;
    halbjahresGewichte(e, h2, h1);
    for (int r = 0; r < l.anzahl(); ++r) {
        QStringList tests(9);
        for (int i = 0; i < 4; ++i) {
            tests[1 + i] = l.text(r, S1_1 + i);
            tests[5 + i] = l.text(r, S1_2 + i);
        }
        const QString schriftlich = Zensuren::BerechneNotenSumme8(tests, gewichte);
        QString jahr;
        if (beideMuendlich) {
            const QString muendlich = Zensuren::BerechneNotenSumme2(l.text(r, Mndl2), l.text(r, Mndl1), h2, h1, true);
            jahr = Zensuren::BerechneNotenSumme2(muendlich, schriftlich, o, w, true);
        } else {
            jahr = Zensuren::BerechneNotenSumme2(l.text(r, Mndl2), schriftlich, o, w, true).trimmed();
            if (jahr.isEmpty())
                continue;
        }
        EintrKontrolleErg(jahr, l, r, Jahr, modus);
    }
}

} // namespace

const QStringList &Ueberschriften()
{
    static const QStringList k = {
        QStringLiteral("Name"),  QStringLiteral("Hj 1:"),  QStringLiteral("Fehlz."), QStringLiteral("unent."),
        QStringLiteral("Versp."), QStringLiteral("s1"),    QStringLiteral("s2"),     QStringLiteral("s3"),
        QStringLiteral("s4"),    QStringLiteral("S1"),     QStringLiteral("M1"),     QStringLiteral("Hj1"),
        QStringLiteral("Hj 2:"), QStringLiteral("Fehlz."), QStringLiteral("unent."), QStringLiteral("Versp."),
        QStringLiteral("s1"),    QStringLiteral("s2"),     QStringLiteral("s3"),     QStringLiteral("s4"),
        QStringLiteral("S2"),    QStringLiteral("M2"),     QStringLiteral("Hj2"),    QStringLiteral("Jahr"),
        QStringLiteral("Prüf."), QStringLiteral("Ges."),
    };
    return k;
}

qint64 fuehrendeZahl(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    const bool negativ = t.startsWith(QLatin1Char('-'));
    if (negativ || t.startsWith(QLatin1Char('+')))
        i = 1;
    qint64 wert = 0;
    for (; i < t.size() && t.at(i).isDigit(); ++i)
        wert = qMin<qint64>(wert * 10 + t.at(i).digitValue(), 1000000000);
    return negativ ? -wert : wert;
}

// --- Loading ---------------------------------------------------------------

bool istPruefungskurs(const QString &fach, const QString &stufe, bool sts, const QString &sprachen)
{
    const bool kern = gleich(fach, QStringLiteral("Deu")) || gleich(fach, QStringLiteral("Mat"))
                      || gleich(fach, QStringLiteral("Eng"));
    if (sts && stufe == QLatin1String("092") && kern)
        return true;
    if (stufe == QLatin1String("102"))
        return kern || (!fach.isEmpty() && sprachen.contains(fach, Qt::CaseInsensitive));
    return false;
}

Ladung SchEintrag(qint64 kursNummer, int bisherigesNiveau)
{
    Ladung ld;
    Kurs &k = ld.kurs;
    k.kursNummer = kursNummer;
    k.Kursniveau = bisherigesNiveau;
    Database *db = globalsModule::WaboDb.get();
    if (!db)
        return ld;
    RecordSet kurs = db->select(QStringLiteral("SELECT Kursart, Gewichtung, GewichtKl, Niveau, LehrerKuerzel, "
                                               "FachKuerzel, KursNr, Kursname FROM Kurse WHERE KursNummer = ?"),
                                {kursNummer});
    if (!kurs || kurs.eof())
        return ld;
    const bool sts = Jahrgaenge_Klassen::StS;
    const QString stufe = Jahrgaenge_Klassen::stufe;
    k.KuA = kurs.text(QStringLiteral("Kursart"));
    k.Gewichtung = kurs.text(QStringLiteral("Gewichtung"));
    k.GewichtKl = kurs.text(QStringLiteral("GewichtKl"));
    if (sts) {
        k.Kursniveau = int(kurs.integer(QStringLiteral("Niveau")));
        if (Zensuren::beginntMit(k.KuA, QStringLiteral("K"))) {
            if (k.KuA.endsWith(QLatin1Char('1')))
                k.Kursniveau = 1;
            else if (k.KuA.endsWith(QLatin1Char('2')))
                k.Kursniveau = 2;
        }
    }
    k.differenz = sts && k.Kursniveau != 0;
    k.lehrerkurz = kurs.text(QStringLiteral("LehrerKuerzel"));
    k.Lehrernam = globalsModule::lehrername(k.lehrerkurz);
    k.Fachkrzl = kurs.text(QStringLiteral("FachKuerzel"));
    k.Fachnam = Faechernamen::Fachname(k.Fachkrzl);
    k.Kursnr = kurs.text(QStringLiteral("KursNr"));
    k.Kursname = kurs.text(QStringLiteral("Kursname"));
    k.KursNam = k.Fachnam + QLatin1Char(' ') + k.Kursnr;
    k.NotenlisteName = stufe + QLatin1Char('-') + k.KuA + QLatin1Char(' ') + k.Fachkrzl + QLatin1Char(' ') + k.Kursnr
                       + QStringLiteral(" (") + k.lehrerkurz + QStringLiteral(").txt");
    k.pruefung = istPruefungskurs(k.Fachkrzl, stufe, sts, Faechernamen::Sprachen);
    ld.liste.spalten = k.pruefung ? 25 : 24;

    RecordSet mitglieder =
        db->select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"), {kursNummer});
    if (!mitglieder)
        return ld;
    k.KGroesse = mitglieder.rowCount();
    QStringList namen;
    QList<qint64> nummern;
    MenueListboxPopup::SortiereSchueler1(mitglieder, namen, nummern);

    const QString stufe1 = stufe.left(2) + QLatin1Char('1');
    const QString praefix = Zensuren::beginntMit(k.KuA, QStringLiteral("K")) ? QStringLiteral("K") : k.KuA;
    const bool hj2 = stufe.endsWith(QLatin1Char('2'));
    auto dekodiert = [](const RecordSet &rs, const char *spalte) {
        return Zensuren::Note_CodiertNachNote(rs.text(QString::fromLatin1(spalte)));
    };
    auto zahl = [](const RecordSet &rs, const char *spalte) {
        return globalsModule::leerNull1(int(rs.integer(QString::fromLatin1(spalte))));
    };
    const char *const notenSpalten[] = {"schr1", "schr2", "Mndl1", "Mndl2", "Schrftl", "Mndl"};
    const QString felder = QStringLiteral("SELECT Fehlzeit, ueFehlzeit, Versp, schr1, schr2, Mndl1, Mndl2, Schrftl, "
                                          "Mndl, Note, NoteHj2, NoteJahr, Niveau FROM NotenSch WHERE SchNummer = ? "
                                          "AND Stufe = ? AND FachKuerzel = ? ");
    for (const qint64 n : nummern) {
        Zeile z;
        z.schNummer = n;
        z[Name].text = Schuelerdat::SchuelerName3(n);
        if (sts) {
            if (k.Kursniveau == 1) {
                z[Niveau1].fett = z[Niveau2].fett = true;
            } else if (k.Kursniveau == 2) {
                z[Niveau1].fett = z[Niveau2].fett = false;
            } else if (k.Kursniveau == 3 && Schuelerdat::holeNiveau(k.Fachkrzl, n).startsWith(QLatin1Char('1'))) {
                z[Niveau1].fett = z[Niveau2].fett = true;
            }
        }
        // The pattern's wildcard characters in the kind are escaped.
        QString muster = praefix;
        muster.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        RecordSet r1 = db->select(felder + QStringLiteral("AND KursArt LIKE ? ESCAPE '\\'"),
                                  {n, stufe1, k.Fachkrzl, muster + QLatin1Char('%')});
        if (r1 && !r1.eof()) {
            z[Fehlz1].text = zahl(r1, "Fehlzeit");
            z[Unent1].text = zahl(r1, "ueFehlzeit");
            z[Versp1].text = zahl(r1, "Versp");
            for (int i = 0; i < 6; ++i)
                z[S1_1 + i].text = dekodiert(r1, notenSpalten[i]);
            z[Hj1].text = dekodiert(r1, "Note");
            if (sts)
                z[Niveau1].fett = r1.text(QStringLiteral("Niveau")) == QLatin1String("1") || k.Kursniveau == 1;
        }
        if (hj2) {
            RecordSet r2 = db->select(felder + QStringLiteral("AND KursArt = ?"), {n, stufe, k.Fachkrzl, k.KuA});
            if (r2 && !r2.eof()) {
                z[Fehlz2].text = zahl(r2, "Fehlzeit");
                z[Unent2].text = zahl(r2, "ueFehlzeit");
                z[Versp2].text = zahl(r2, "Versp");
                for (int i = 0; i < 6; ++i)
                    z[S1_2 + i].text = dekodiert(r2, notenSpalten[i]);
                z[Hj2].text = dekodiert(r2, "NoteHj2");
                z[Jahr].text = dekodiert(r2, "NoteJahr");
                if (sts)
                    z[Niveau2].fett = r2.text(QStringLiteral("Niveau")) == QLatin1String("1") || k.Kursniveau == 1;
                if (!k.pruefung && z[Jahr].text.isEmpty())
                    z[Jahr].text = dekodiert(r2, "Note");
            }
        }
        if (k.pruefung)
            z[Pruef].text = Pruefungen::HolePruefungsnote(k.Fachkrzl, n);
        ld.liste.zeilen.append(z);
    }
    ld.ok = true;
    return ld;
}

// --- Settings --------------------------------------------------------------

int ArtderBerechnung(const Einstellungen &e, int bisher)
{
    switch (e.wahl) {
    case 0: return e.ausTeilnoten ? 12 : 11;
    case 1: return e.ausTeilnoten ? 22 : 21;
    case 2:
        if (e.gleichHj2)
            return 30;
        if (e.ausHj)
            return 31;
        if (e.ausHj12)
            return 32;
        return 33;
    default: return bisher;
    }
}

int KlausurAnzahl(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 4;
    return int(text.split(QLatin1Char(':')).size());
}

QString KlausurMuster(int anzahl)
{
    switch (anzahl) {
    case 2: return QStringLiteral("s1 : s2");
    case 3: return QStringLiteral("s1:s2:s3");
    case 4: return QStringLiteral("s1:s2:s3:s4");
    default: return QString();
    }
}

bool leseVerhaeltnis(const QString &text, int &schriftlich, int &muendlich)
{
    const int p = int(text.indexOf(QLatin1Char(':')));
    bool ok1 = true, ok2 = true;
    schriftlich = ganzeZahl(p < 0 ? text : text.left(p), &ok1);
    muendlich = p < 0 ? 0 : ganzeZahl(text.mid(p + 1), &ok2);
    if (!ok1 || !ok2) {
        meldung(kGewichtBereich);
        return false;
    }
    return true;
}

bool leseKlausurgewichte(const QString &text, std::array<int, 4> &gewichte)
{
    gewichte = {0, 0, 0, 0};
    const QStringList teile = text.split(QLatin1Char(':'));
    for (int i = 0; i < 4 && i < teile.size(); ++i) {
        bool ok = true;
        gewichte[size_t(i)] = ganzeZahl(teile.at(i), &ok);
        if (!ok) {
            meldung(kGewichtBereich);
            return false;
        }
    }
    return true;
}

bool pruefegewichtung(int schriftlich, int muendlich)
{
    if (schriftlich + muendlich != 100) {
        meldung(QStringLiteral("Fehler! Gewichtung mündl. bzw. schriftl. <> 100%."));
        return false;
    }
    if (muendlich < schriftlich)
        meldung(QStringLiteral("Fehler? Soll die schriftliche Leistung überwiegen?"));
    return true;
}

bool pruefegewichtung4(int g1, int g2, int g3, int g4)
{
    if (g1 + g2 + g3 + g4 != 100) {
        meldung(QStringLiteral("Fehler! Gewichtung schriftl. <> 100%."));
        return false;
    }
    return true;
}

int vergleichswert(const QString &note)
{
    const QString t = note.trimmed();
    if (t.isEmpty() || gleich(t, kKB) || !Zensuren::IstNote(t))
        return 0;
    const int c = Zensuren::Note_NoteNachCodiert(t).toInt();
    if (c < 0)
        return -c + 9;
    if (c > 99)
        return c - 100;
    return c;
}

int wert(const QString &note)
{
    const QString t = note.trimmed();
    if (gleich(t, kKB) || !Zensuren::IstNote(t))
        return 0;
    bool niveau = false;
    const int c = Zensuren::Note_NoteNachCodiert(t, &niveau).toInt();
    if (niveau)
        Zensuren::e_g = true;
    if (c < 0)
        return c - 9;
    if (c > 99)
        return 100 - c;
    return c;
}

void EintrKontrolleErg(const QString &note, Liste &liste, int zeile, int spalte, bool modus)
{
    Zelle &z = liste.zeilen[zeile][spalte];
    if (note.isEmpty())
        return;
    if (modus || z.text.isEmpty()) {
        z.text = note;
        return;
    }
    if (z.text == note)
        return;
    const int berechnet = vergleichswert(note);
    const int eingetragen = vergleichswert(z.text);
    if (berechnet < eingetragen)
        z.fett = true;
    else if (berechnet > eingetragen)
        z.kursiv = true;
}

void Berechnung1alles(Liste &l, const Einstellungen &e, bool modus) { halbjahrAlles(l, e, modus, 1); }
void Berechnung2alles(Liste &l, const Einstellungen &e, bool modus) { halbjahrAlles(l, e, modus, 2); }
void Berechnung1Teiln(Liste &l, const Einstellungen &e, bool modus) { halbjahrTeilnoten(l, e, modus, 1); }
void Berechnung2Teiln(Liste &l, const Einstellungen &e, bool modus) { halbjahrTeilnoten(l, e, modus, 2); }

void Berechnung1_2(Liste &l, const Einstellungen &e, bool modus)
{
    int h2 = 50, h1 = 50;
    halbjahresGewichte(e, h2, h1);
    for (int r = 0; r < l.anzahl(); ++r) {
        if (l.text(r, Hj2).isEmpty())
            continue;
        EintrKontrolleErg(Zensuren::BerechneNotenSumme2(l.text(r, Hj2), l.text(r, Hj1), h2, h1, true), l, r, Jahr,
                          modus);
    }
}

void Berechnung12(Liste &l, const Einstellungen &e, bool modus)
{
    int w = 0, o = 0;
    if (!anteile(e, w, o))
        return;
    int h2 = 50, h1 = 50;
    halbjahresGewichte(e, h2, h1);
    for (int r = 0; r < l.anzahl(); ++r) {
        if (l.text(r, Schr2).isEmpty() || l.text(r, Mndl2).isEmpty())
            continue;
        const QString schriftlich = Zensuren::BerechneNotenSumme2(l.text(r, Schr2), l.text(r, Schr1), h2, h1, true);
        const QString muendlich = Zensuren::BerechneNotenSumme2(l.text(r, Mndl2), l.text(r, Mndl1), h2, h1, true);
        EintrKontrolleErg(Zensuren::BerechneNotenSumme2(muendlich, schriftlich, o, w, true), l, r, Jahr, modus);
    }
}

void Berechne12alles(Liste &l, const Einstellungen &e, bool modus) { alleKlausuren(l, e, modus, true); }
void Berechne12allesM2(Liste &l, const Einstellungen &e, bool modus) { alleKlausuren(l, e, modus, false); }

void Uebertrag2_gesamt(Liste &l)
{
    for (int r = 0; r < l.anzahl(); ++r) {
        if (!l.text(r, Hj2).trimmed().isEmpty())
            l.setText(r, Jahr, l.text(r, Hj2));
    }
}

// --- Checks ----------------------------------------------------------------

void PruefeNoten(Liste &l)
{
    for (int c = S1_1; c <= Jahr; ++c) {
        if (c >= Niveau2 && c <= Versp2)
            continue;
        for (int r = 0; r < l.anzahl(); ++r) {
            Zelle &z = l.zeilen[r][c];
            if (!z.text.isEmpty()) {
                const QString n = Zensuren::korrekteZensurSEKI(z.text);
                if (!n.isEmpty())
                    z.text = n;
                else
                    meldung(QStringLiteral("Fehlerhafte Note bei ") + l.text(r, Name));
            }
            z.fett = z.kursiv = false;
        }
    }
}

void Notenkontrolle(Liste &l, const Einstellungen &e)
{
    PruefeNoten(l);
    auto pruefe = [&l](const QString &gewichte, int erste, int hj) {
        if (gewichte.isEmpty())
            return false;
        const int k = KlausurAnzahl(gewichte);
        for (int r = 0; r < l.anzahl(); ++r) {
            for (int c = erste + k; c <= erste + 3; ++c) {
                if (!l.text(r, c).isEmpty()) {
                    meldung(QStringLiteral("Im %1. Hj sind in der Spalte s%2 Noten eingetragen, aber die "
                                           "Gewichtung fehlt.")
                                .arg(hj)
                                .arg(c - erste + 1));
                    return true;
                }
            }
        }
        return false;
    };
    if (pruefe(e.gewichtS, S1_1, 1))
        return;
    if (e.gewichtS2Sichtbar)
        pruefe(e.gewichtS2, S1_2, 2);
}

void RechneNach(Liste &l, const Einstellungen &e, bool modus)
{
    switch (e.wahl) {
    case 0:
        if (e.ausTeilnoten)
            Berechnung1Teiln(l, e, modus);
        else
            Berechnung1alles(l, e, modus);
        return;
    case 1:
        if (e.ausTeilnoten)
            Berechnung2Teiln(l, e, modus);
        else
            Berechnung2alles(l, e, modus);
        return;
    case 2:
        if (e.gleichHj2 && modus)
            Uebertrag2_gesamt(l);
        else if (e.ausHj)
            Berechnung1_2(l, e, modus);
        else if (e.ausHj12)
            Berechnung12(l, e, modus);
        else if (e.ausallem)
            Berechne12alles(l, e, modus);
        else if (e.ausallem1)
            Berechne12allesM2(l, e, modus);
        else
            meldung(QStringLiteral("Bitte die Art der Berechnung wählen."));
        return;
    default: return;
    }
}

bool DatumsfrageNoetig(const QDate &heute)
{
    return heute.month() >= 2 && heute.month() <= 7;
}

bool Datumsfrage()
{
    const QStringList knoepfe = {QStringLiteral("Berechnen"), QStringLiteral("Abbruch")};
    const int a = ui().ask(QStringLiteral("Wollen Sie die Noten des 1. Halbjahres wirklich berechnen?\n\n"
                                          "Das 2. Halbjahr hat schon begonnen."),
                           knoepfe, 0, 1);
    return a != 1;
}

bool FuelleNb(Liste &l, const Einstellungen &e)
{
    const QStringList knoepfe = {QStringLiteral("Eintragen"), QStringLiteral("Abbruch")};
    const int a = ui().ask(QStringLiteral("Soll 'nb' = 'nicht bewertbar' (vom Schüler unverschuldet) wirklich bei "
                                          "allen Schülern als Note eingetragen werden?\n\n"
                                          "(Vorhandene Noten werdenüberschrieben, Halbjahr richtet sich nach der "
                                          "Einstellung 'Art der Eingabe')"),
                           knoepfe, 0, 1);
    if (a != 0)
        return false;
    int spalte = -1;
    if (e.wahl == 0)
        spalte = Hj1;
    else if (e.wahl == 1)
        spalte = Hj2;
    if (spalte < 0)
        return false;
    for (int r = 0; r < l.anzahl(); ++r)
        l.setText(r, spalte, kNB);
    return l.anzahl() > 0;
}

// --- Editing ---------------------------------------------------------------

void Block(int spalte, int &erste, int &letzte)
{
    static const int bloecke[4][2] = {{Fehlz1, Versp1}, {S1_1, Hj1}, {Fehlz2, Versp2}, {S1_2, Hj2}};
    for (const auto &b : bloecke) {
        if (spalte >= b[0] && spalte <= b[1]) {
            erste = b[0];
            letzte = b[1];
            return;
        }
    }
    erste = letzte = -1;
}

bool Zielzelle(int key, int zeile, int spalte, int zeilen, int &zielZeile, int &zielSpalte)
{
    if (zeilen <= 0)
        return false;
    const int naechste = zeile + 1 >= zeilen ? 0 : zeile + 1;
    int erste = -1, letzte = -1;
    Block(spalte, erste, letzte);
    switch (key) {
    case Qt::Key_Down:
        zielZeile = naechste;
        zielSpalte = spalte;
        return true;
    case Qt::Key_Up:
        zielZeile = qMax(0, zeile - 1);
        zielSpalte = spalte;
        return true;
    case Qt::Key_Left:
        if (erste < 0)
            return false;
        if (spalte == erste) {
            zielZeile = naechste;
            zielSpalte = spalte;
        } else {
            zielZeile = zeile;
            zielSpalte = spalte - 1;
        }
        return true;
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (erste < 0)
            return false;
        if (spalte == letzte) {
            zielZeile = naechste;
            zielSpalte = erste;
        } else {
            zielZeile = zeile;
            zielSpalte = spalte + 1;
        }
        return true;
    default: return false;
    }
}

void ZelleVerlassen(Liste &l, int zeile, int spalte)
{
    if (zeile < 0 || zeile >= l.anzahl() || spalte < 0 || spalte >= kSpaltenMax)
        return;
    Zelle &z = l.zeilen[zeile][spalte];
    if (z.text.isEmpty())
        return;
    if (spalte == Ges) {
        if (l.text(zeile, Pruef).isEmpty() || l.text(zeile, Jahr).isEmpty()) {
            z.text.clear();
            meldung(QStringLiteral("Eine Gesamtnote gibt es nur, wenn Unterrichtsnote und Prüfungsnote vorhanden "
                                   "sind. Wenn die Note einer Überprüfung nicht separat erfasst wird, geben Sie "
                                   "bitte nur eine zusammengefasste Jahrensote ein."));
        } else {
            z.text = Zensuren::korrekteZensurSEKI(z.text);
        }
        return;
    }
    if ((spalte >= S1_1 && spalte <= Hj1) || (spalte >= S1_2 && spalte <= Pruef)) {
        z.text = Zensuren::korrekteZensurSEKI(z.text);
        if (z.text.isEmpty())
            meldung(QStringLiteral("Ungültige Eingabe"));
        return;
    }
    if ((spalte >= Fehlz1 && spalte <= Versp1) || (spalte >= Fehlz2 && spalte <= Versp2)) {
        QString t = z.text;
        if (!Zensuren::korrekteZahlBoolean(t))
            meldung(QStringLiteral("Ungültige Eingabe"));
        z.text = t;
        const int gesamt = spalte <= Versp1 ? Fehlz1 : Fehlz2;
        if (spalte == gesamt || spalte == gesamt + 1) {
            if (ganzeZahl(l.text(zeile, gesamt + 1), nullptr) > ganzeZahl(l.text(zeile, gesamt), nullptr))
                meldung(QStringLiteral("Die unentschuldigten Fehlzeiten dürfen die Gesamtfehlzeiten nicht "
                                       "überschreiten! Zeile ")
                        + QString::number(zeile + 1));
        }
    }
}

// --- Painting --------------------------------------------------------------

QRgb Hintergrundfarbe(int zeile, int spalte, bool ausgewaehlt, bool *fuellen)
{
    if (fuellen)
        *fuellen = true;
    switch (spalte) {
    case Name:
        if (ausgewaehlt) {
            if (fuellen)
                *fuellen = false;
            return 0;
        }
        return zeile % 2 == 0 ? 0xE5FCFF : 0xFFFFFF;
    case Niveau1:
    case Niveau2: return 0xFFFFFF;
    case Ges: return 0xFFF8CF;
    case Pruef: return 0xE9FFD9;
    case Jahr: return 0xFFB3A7;
    default: break;
    }
    if ((spalte >= Fehlz1 && spalte <= Versp1) || (spalte >= Fehlz2 && spalte <= Versp2))
        return 0xEEEEEE;
    if ((spalte >= S1_1 && spalte <= S4_1) || (spalte >= S1_2 && spalte <= S4_2))
        return 0xFFFAEA;
    if (spalte == Schr1 || spalte == Schr2)
        return 0xFFFFDC;
    if (spalte == Mndl1 || spalte == Mndl2)
        return 0xBEFCE5;
    return 0xFFE5E2; // Hj1, Hj2
}

QRgb Textfarbe(bool fett, bool kursiv)
{
    if (fett)
        return 0xFF0000;
    if (kursiv)
        return 0x00753A;
    return 0x000000;
}

// --- Information texts -----------------------------------------------------

QString InfoSonderNoten()
{
    return QStringList{QString(), QStringLiteral("Besondere Noteneingaben:"), QString(),
                       QStringLiteral("kB = keine Bewertung wegen schuldhaft versäumter Leistungsnachweise,"),
                       QStringLiteral("nb = nicht bewertbar (kein Verschulden des Schülers),"),
                       QStringLiteral(" * = Note konnte aus anderen Gründen nicht gegeben werden, z.B. weil befreit o.ä."),
                       QString(),
                       QStringLiteral("Eine Besonderheit: Schüler, für die zieldifferenter Förderbedarf vorgesehen ist, "
                                      "erhalten entweder eine 'normale' Note, wenn sie im Fach keinen Förderbedarf "
                                      "haben, oder eine Note, die mit '*' beginnt (*G3+ o.ä.), wenn zieldifferent."),
                       QString(),
                       QStringLiteral("Sonst werden nur Noten akzeptiert, die für die Schulform und die Klassenstufe "
                                      "vorgesehen sind."),
                       QStringLiteral(".")}
        .join(QLatin1Char('\n'));
}

QString InfoVorschlag()
{
    return QStringList{QStringLiteral("'Notenvorschlag' berechnet die Noten aufgrund der Voreinstellung neu, während "
                                      "'Kontrolle' nur prüft, ob die Noten aufgrund der Voreinstellung korrekt sind. "
                                      "Kommt das Programm zu einem anderen Ergebnis, wird die Note rot bzw. grün "
                                      "angezeigt, falls das Programm zu einem schlechteren bzw. besseren Ergebnis "
                                      "kommt."),
                       QString(), QStringLiteral("Wichtig: Noten am Schuljahresende:"),
                       QStringLiteral("In den Klassenstufen 5, 7, 8 müssen zum Schuljahresende Halbjahresnoten "
                                      "eingetragen werden, es sei denn, im 1. Halbjahr wurden die Zeugnisse durch "
                                      "Lernentwicklungsgespräche ersetzt. "),
                       QStringLiteral("In den Klassenstufen 6, 9, 10 müssen Jahresnoten gegeben werden. "),
                       QStringLiteral(".")}
        .join(QLatin1Char('\n'));
}

QString InfoNotenliste()
{
    return QStringList{QString(),
                       QStringLiteral("Die Art der Notenliste richtet sich nach der Einstellung beim Notenvorschlag "
                                      "(Halbjahresliste / Jahresliste) ."),
                       QStringLiteral(".")}
        .join(QLatin1Char('\n'));
}

QString InfoNiveau()
{
    return QStringList{QString(), QStringLiteral("Niveauangaben:"), QString(),
                       QStringLiteral("Ein blauer Punkt im Feld hinter dem Schülernamen bedeutet, dass der Schüler auf "
                                      "erhöhtem Anforderungsniveau bewertet wird. Im Zeugnis erscheint das Kursniveau "
                                      "nur, wenn der Kurs eindeutig als Kurs I (K1) bzw. Kurs II (K2) definiert ist. "
                                      "Bei diesen Kursen kann das Schülerniveau nicht verändert werden."),
                       QStringLiteral("Bei anderen Kursen hat das Anforderungsniveau nur eine interne Bedeutung."),
                       QStringLiteral("Der Eintrag / eine Änderung erfolgt durch Klick in das Feld."),
                       QStringLiteral(".")}
        .join(QLatin1Char('\n'));
}

QString InfoPruefung()
{
    return QStringList{QStringLiteral("Stadtteilschule: Es werden keine Prüfungsnoten aus den Kurslisten übernommen. "
                                      "Diese müssen separat über die Prüfungslisten importiert werden. "),
                       QString(),
                       QStringLiteral("Gymnasium: Die Noten von Überprüfungen werden nur importiert, wenn"),
                       QStringLiteral("1. bereits Prüfungsfächer bei den Schülern eingetragen sind,"),
                       QStringLiteral("2. noch keine Note vorhanden ist und"),
                       QStringLiteral("3. 'alle Listen' gewählt wird. Bei einem Import über Einzellisten können die "
                                      "Noten der Überprüfung nicht gesichert werden."),
                       QStringLiteral(".")}
        .join(QLatin1Char('\n'));
}

} // namespace Kursnoten
