#include "grades/Zensuren.h"

#include "core/Jahrgangsart.h"
#include "core/globalsModule.h"
#include "grades/Prognosen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"


#include <cmath>

namespace Zensuren {

bool e_g = false;
bool Jahresnoten = false;

// ---------------------------------------------------------------------------
// Small helpers

bool gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool beginntMit(const QString &text, const QString &anfang)
{
    return text.startsWith(anfang, Qt::CaseInsensitive);
}

double zahlWert(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    const int start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    const int digitsStart = i;
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    bool anyDigit = i > digitsStart;
    if (anyDigit && i - digitsStart <= 15 && !(i < n && text.at(i) == QLatin1Char('.'))) {
        // A whole number: exact in a double, no text conversion needed.
        qint64 v = 0;
        for (int k = digitsStart; k < i; ++k)
            v = v * 10 + (text.at(k).unicode() - '0');
        return text.at(start) == QLatin1Char('-') ? -double(v) : double(v);
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        int j = i + 1;
        while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128)
            ++j;
        if (j > i + 1) {
            anyDigit = true;
            i = j;
        }
    }
    if (!anyDigit)
        return 0.0;
    return text.mid(start, i - start).toDouble();
}

namespace {

const QString kKB = QStringLiteral("kB");
const QString kNB = QStringLiteral("nb");
const QString kBefreit = QStringLiteral("befreit");

// Texts that are no grade and pass the code conversion both ways unchanged.
bool istSondertext(const QString &t)
{
    return t.startsWith(QLatin1Char('*')) || gleich(t, kNB) || gleich(t, kKB) || gleich(t, kBefreit);
}

bool istTendenz(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

bool istNotenziffer(QChar c)
{
    return c >= QLatin1Char('1') && c <= QLatin1Char('6');
}

bool istAsciiZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool istNiveaubuchstabe(QChar c)
{
    const QChar u = c.toUpper();
    return u == QLatin1Char('E') || u == QLatin1Char('G');
}

// Rounds summe / teiler (teiler > 0) to the nearest whole number, a quotient
// exactly halfway rounding up. Integer arithmetic, so 9.5 is never 9.4999.
qint64 rundeHalbAuf(qint64 summe, qint64 teiler)
{
    if (teiler == 0)
        return 0;
    // Doubled in 128 bits, so that no sum can overflow on the way.
    const __int128 zaehler = __int128(2) * summe + teiler;
    const __int128 nenner = __int128(2) * teiler;
    __int128 q = zaehler / nenner;
    if ((zaehler % nenner != 0) && ((zaehler < 0) != (nenner < 0)))
        --q; // floor for negative quotients
    return qint64(q);
}

// Writes a rounded average back as a grade text. The value is kept on the
// scale of its notation (0 .. 24 with levels, 0 .. 15 without), so no weight
// can produce a code outside the notation.
QString schreibeZurueck(qint64 summe, qint64 teiler, bool niveau)
{
    qint64 wert = rundeHalbAuf(summe, teiler);
    const qint64 hoechster = niveau ? 24 : 15;
    wert = qBound<qint64>(0, wert, hoechster);
    return Note_CodiertNachNote(Note_WertNachCodiert(int(wert), niveau));
}

// Replaces the first occurrence of `was` (case ignored) by `durch`.
void ersetzeErstes(QString &text, const QString &was, const QString &durch)
{
    const int pos = text.indexOf(was, 0, Qt::CaseInsensitive);
    if (pos >= 0)
        text.replace(pos, was.size(), durch);
}

} // namespace

// ---------------------------------------------------------------------------
// Codes and values

QString Note_NoteNachCodiert(const QString &note, bool *niveau)
{
    QString t = note.trimmed();
    if (t.isEmpty())
        return QString();
    if (istSondertext(t))
        return t;

    int stufe = 0; // 0 plain, 1 basic (G), 2 extended (E)
    const QChar erster = t.at(0).toUpper();
    if (erster == QLatin1Char('G') || erster == QLatin1Char('E')) {
        stufe = erster == QLatin1Char('G') ? 1 : 2;
        if (niveau)
            *niveau = true;
        t.remove(0, 1);
    }
    if (t.size() == 1)
        t += QLatin1Char(' ');

    int ziffer = 0;
    if (!t.isEmpty() && istAsciiZiffer(t.at(0)))
        ziffer = t.at(0).digitValue();
    int bonus = 0;
    if (ziffer != 6 && !t.isEmpty()) {
        const QChar letzter = t.at(t.size() - 1);
        if (letzter == QLatin1Char(' '))
            bonus = 1;
        else if (letzter == QLatin1Char('+'))
            bonus = 2;
    }
    const int punkte = qMax(16 - 3 * ziffer, 0) + bonus;
    int code = punkte;
    if (stufe == 1)
        code = 100 + punkte;
    else if (stufe == 2)
        code = -punkte;
    return QString::number(code);
}

QString Note_CodiertNachNote(const QString &code)
{
    const QString t = code.trimmed();
    if (t.isEmpty())
        return QString();
    if (istSondertext(t))
        return t;
    bool ok = false;
    int v = t.toInt(&ok);
    // Only the codes of the notation are translated; anything else is shown
    // as it is stored rather than as an invented grade.
    if (!ok || !((v >= 0 && v <= 15) || (v >= 100 && v <= 115) || (v >= -15 && v <= -1)))
        return t;
    if (v == 0)
        return QStringLiteral("6");
    if (v == 100)
        return QStringLiteral("G6");
    QString praefix;
    if (v > 99) {
        praefix = QStringLiteral("G");
        v -= 100;
    } else if (v < 0) {
        praefix = QStringLiteral("E");
        v = -v;
    }
    const int c = 16 - v;
    switch (c % 3) {
    case 1:
        return praefix + QString::number((c + 2) / 3) + QLatin1Char('+');
    case 2:
        return praefix + QString::number((c + 1) / 3) + QLatin1Char(' ');
    default:
        return praefix + QString::number(c / 3) + QLatin1Char('-');
    }
}

int Note_NoteNachWert(const QString &note, bool *niveau)
{
    if (gleich(note, kKB))
        return 0;
    const QString code = Note_NoteNachCodiert(note);
    const int n = int(qBound(-1000.0, std::trunc(zahlWert(code)), 1000.0));
    if (n < 0) {
        if (niveau)
            *niveau = true;
        return 9 - n;
    }
    if (n > 99) {
        if (niveau)
            *niveau = true;
        return n - 100;
    }
    if (niveau)
        *niveau = false;
    return n;
}

int Note_CodiertNachWert(int code)
{
    if (code < 0)
        return -code + 9;
    if (code > 99)
        return code - 100;
    return code;
}

QString Note_WertNachCodiert(int wert, bool niveau)
{
    if (niveau && wert > 12)
        return QStringLiteral("-") + QString::number(wert - 9);
    if (niveau)
        return QString::number(100 + wert);
    return QString::number(wert);
}

QString Note_WertNachCodiert(int wert)
{
    return Note_WertNachCodiert(wert, e_g);
}

// ---------------------------------------------------------------------------
// Validation

bool NiveauNoten(bool sts, int klStufe, bool ivki, bool basisklasse, bool ivkesa)
{
    return sts && ((klStufe >= 7 && !ivki && !basisklasse) || ivkesa);
}

bool NiveauNoten()
{
    return NiveauNoten(Jahrgaenge_Klassen::StS, Jahrgaenge_Klassen::KlStufe, globalsModule::IVKI,
                       globalsModule::Basisklasse, globalsModule::IVKESA);
}

namespace {

// Shared preparation of every grade check. Returns true when the result is
// decided already (empty, "*", "kB", "nb").
bool vorbereiten(QString &t)
{
    QString s;
    s.reserve(t.size());
    for (const QChar c : std::as_const(t)) {
        if (!c.isSpace() && c != QLatin1Char('.'))
            s += c;
    }
    t = s;
    if (t.isEmpty() || t == QLatin1String("*"))
        return true;
    const QString anfang = t.left(2).toUpper();
    if (anfang == QLatin1String("KB")) {
        t = kKB;
        return true;
    }
    if (anfang == QLatin1String("NB")) {
        t = kNB;
        return true;
    }
    // Doubled characters: the position advances after every comparison.
    for (int i = 1; i < t.size(); ++i) {
        if (t.at(i - 1).toUpper() == t.at(i).toUpper())
            t.remove(i, 1);
    }
    ersetzeErstes(t, QStringLiteral("+-"), QString());
    ersetzeErstes(t, QStringLiteral("-+"), QString());
    if (!t.isEmpty() && istTendenz(t.at(0)))
        t.remove(0, 1);
    return false;
}

// Plain notation (no level letters).
QString ohneNiveau(QString t)
{
    t.truncate(3);
    if (!t.startsWith(QLatin1Char('*'))) {
        if (t.size() == 2 && !istTendenz(t.at(1)))
            t.truncate(1);
        if (!t.isEmpty() && !istAsciiZiffer(t.at(0)))
            t.remove(0, 1);
        t.truncate(2);
        if (t.isEmpty() || !istNotenziffer(t.at(0)))
            return QString();
        // Only "+" and "-" are tendencies: "1,5" or "2x" is no grade.
        if (t.size() == 2 && !istTendenz(t.at(1)))
            return QString();
        if (t == QLatin1String("6+") || t == QLatin1String("6-"))
            t = QStringLiteral("6");
        return t;
    }
    if (t.size() == 3 && !istTendenz(t.at(2)))
        t.truncate(2);
    if (t.size() < 2 || !istNotenziffer(t.at(1)))
        return QString();
    if (t == QLatin1String("*6+") || t == QLatin1String("*6-"))
        t = QStringLiteral("*6");
    return t;
}

void g6OhneTendenz(QString &t)
{
    ersetzeErstes(t, QStringLiteral("G6+"), QStringLiteral("G6"));
    ersetzeErstes(t, QStringLiteral("G6-"), QStringLiteral("G6"));
}

// Level check of a text without "*": a level letter E or G, a digit 1..6, an
// optional tendency. With `sternStattBuchstabe` the target-different mark may
// stand in the letter's place ("*3+"), as the MSA exam check at a Gymnasium
// takes such grades unchanged.
QString niveauPruefung(QString t, bool sternStattBuchstabe = false)
{
    if (t.isEmpty() || t.size() == 1)
        return QString();
    const bool stern = sternStattBuchstabe && t.at(0) == QLatin1Char('*');
    if (!stern && !istNiveaubuchstabe(t.at(0)))
        return QString();
    t.truncate(3);
    if (t.size() == 3 && !istTendenz(t.at(2)))
        t.truncate(2);
    if (!istNotenziffer(t.at(1)))
        return QString();
    g6OhneTendenz(t);
    return t;
}

// Level check of a target-different grade ("*" first).
QString niveauPruefungMitStern(QString t)
{
    if (t.size() < 3 || !istNiveaubuchstabe(t.at(1)))
        return QString();
    t.truncate(4);
    if (t.size() == 4 && !istTendenz(t.at(3)))
        t.truncate(3);
    if (!istNotenziffer(t.at(2)))
        return QString();
    g6OhneTendenz(t);
    return t;
}

void niveauGross(QString &t)
{
    if (t.size() >= 2 && t.at(0) == QLatin1Char('*') && istNiveaubuchstabe(t.at(1)))
        t[1] = t.at(1).toUpper();
    if (!t.isEmpty() && istNiveaubuchstabe(t.at(0)))
        t[0] = t.at(0).toUpper();
}

// Level notation.
QString mitNiveau(QString t)
{
    niveauGross(t);
    if (t == QLatin1String("G6"))
        return t;
    ersetzeErstes(t, QStringLiteral("E5"), QStringLiteral("G2"));
    ersetzeErstes(t, QStringLiteral("E6"), QStringLiteral("G3"));
    if (t.startsWith(QLatin1Char('*')))
        return niveauPruefungMitStern(t);
    return niveauPruefung(t);
}

} // namespace

QString korrekteZensurSEKI(const QString &eingabe, bool mitNiveauNoten)
{
    QString t = eingabe;
    if (vorbereiten(t))
        return t;
    return mitNiveauNoten ? mitNiveau(t) : ohneNiveau(t);
}

QString korrekteZensurSEKI(const QString &eingabe)
{
    return korrekteZensurSEKI(eingabe, NiveauNoten());
}

QString korrekteZensurSEKI1(const QString &eingabe, bool stufenSchalter)
{
    const bool niveau = stufenSchalter && NiveauNoten(Jahrgaenge_Klassen::StS, Jahrgaenge_Klassen::KlStufe,
                                                      globalsModule::IVKI, globalsModule::Basisklasse, false);
    return korrekteZensurSEKI(eingabe, niveau);
}

QString korrekteZensurSEKIMSAGy(const QString &eingabe)
{
    QString t = eingabe;
    if (vorbereiten(t))
        return t;
    if (!t.isEmpty() && istNiveaubuchstabe(t.at(0)))
        t[0] = t.at(0).toUpper();
    if (t == QLatin1String("G6"))
        return t;
    ersetzeErstes(t, QStringLiteral("E5"), QStringLiteral("G2"));
    ersetzeErstes(t, QStringLiteral("E6"), QStringLiteral("G3"));
    return niveauPruefung(t, true);
}

void PruefeNoteUndCodiere(QString &note, bool mitNiveauNoten)
{
    note = korrekteZensurSEKI(note, mitNiveauNoten);
    if (!note.isEmpty() && !note.startsWith(QLatin1Char('*')) && !gleich(note, kKB))
        note = Note_NoteNachCodiert(note);
}

void PruefeNoteUndCodiere(QString &note)
{
    PruefeNoteUndCodiere(note, NiveauNoten());
}

bool IstNote(const QString &note)
{
    return !note.isEmpty() && !note.startsWith(QLatin1Char('*')) && !gleich(note, kNB) &&
           !gleich(note, QStringLiteral("befreit"));
}

bool IstNoteKB(const QString &note)
{
    return IstNote(note) && !gleich(note, kKB);
}

QString NoteGross(const QString &note)
{
    if (note.isEmpty() || gleich(note, kNB) || gleich(note, kKB) || note.startsWith(QLatin1Char('*')) ||
        note.at(0).isDigit())
        return note;
    return note.at(0).toUpper() + note.mid(1);
}

bool korrekteZahlBoolean(QString &zahl)
{
    bool ok = true;
    QString s;
    for (const QChar c : std::as_const(zahl)) {
        if (istAsciiZiffer(c))
            s += c;
        else
            ok = false;
    }
    if (s == QLatin1String("0"))
        s.clear();
    zahl = s;
    return ok;
}

QString PunktnachKomma(const QString &text)
{
    QString t = text;
    const int pos = t.indexOf(QLatin1Char('.'));
    if (pos >= 0)
        t[pos] = QLatin1Char(',');
    return t;
}

// ---------------------------------------------------------------------------
// Averages

QString BerechneNotenSumme2(const QString &note1, const QString &note2, int gewicht1, int gewicht2, bool gewichtet)
{
    const QString n1 = note1.trimmed();
    const QString n2 = note2.trimmed();
    if (gleich(n1, kKB) || gleich(n2, kKB))
        return kKB;
    bool niveau = false;
    const bool zaehlt1 = IstNote(n1);
    const bool zaehlt2 = IstNote(n2);
    const int w1 = zaehlt1 ? Note_NoteNachWert(n1, &niveau) : 0;
    const int w2 = zaehlt2 ? Note_NoteNachWert(n2, &niveau) : 0;
    if (!(zaehlt1 && zaehlt2))
        return n1.isEmpty() ? n2 : n1;

    qint64 g1 = gewichtet ? gewicht1 : 52;
    qint64 g2 = gewichtet ? gewicht2 : 48;
    g1 = qMax<qint64>(g1, 0);
    g2 = qMax<qint64>(g2, 0);
    // Weights are shares: divided by their own sum, so weights that do not
    // add up to 100 still give a grade of the scale.
    if (g1 + g2 <= 0)
        g1 = g2 = 1;
    return schreibeZurueck(g1 * w1 + g2 * w2, g1 + g2, niveau);
}

QString BerechneNotenSumme4(const QString &note1, const QString &note2, const QString &note3, const QString &note4,
                            int gewicht1, int gewicht2, int gewicht3, int gewicht4)
{
    const QString noten[4] = {note1.trimmed(), note2.trimmed(), note3.trimmed(), note4.trimmed()};
    const int gewichte[4] = {gewicht1, gewicht2, gewicht3, gewicht4};
    for (const QString &n : noten) {
        if (gleich(n, kKB))
            return kKB;
    }
    qint64 summe = 0;
    qint64 werteSumme = 0;
    qint64 gewichtSumme = 0;
    int anzahl = 0;
    bool niveau = false;
    for (int i = 0; i < 4; ++i) {
        if (!IstNote(noten[i]))
            continue;
        const int wert = Note_NoteNachWert(noten[i], &niveau);
        const qint64 g = qMax(gewichte[i], 0);
        summe += g * wert;
        werteSumme += wert;
        gewichtSumme += g;
        ++anzahl;
    }
    if (anzahl < 2) {
        for (const QString &n : noten) {
            if (!n.isEmpty())
                return n;
        }
        return QString();
    }
    // Without usable weights every counting grade weighs the same.
    if (gewichtSumme <= 0)
        return schreibeZurueck(werteSumme, anzahl, niveau);
    return schreibeZurueck(summe, gewichtSumme, niveau);
}

QString BerechneNotenSumme8(const QStringList &noten, const QStringList &gewichte)
{
    qint64 summe = 0;
    qint64 gewichtSumme = 0;
    bool niveau = false;
    for (int i = 1; i <= 8; ++i) {
        // Trimmed, so that a cell holding only a blank is no grade 6.
        const QString note = noten.value(i).trimmed();
        if (gleich(note, kKB))
            return kKB;
        if (!IstNote(note))
            continue;
        const int wert = Note_NoteNachWert(note, &niveau);
        // A weight is a number from 0 to 100; anything beyond is held there,
        // so that no weight can overflow the sums.
        const double g = qBound(0.0, zahlWert(gewichte.value(i)), double(kHoechstesGewicht));
        summe = qint64(std::trunc(double(summe) + g * wert));
        gewichtSumme = qint64(std::trunc(double(gewichtSumme) + g));
    }
    if (gewichtSumme < 1)
        return QString();
    return schreibeZurueck(summe, gewichtSumme, niveau);
}

QString BildeGesamtnote(const QString &jahresnote, const QString &pruefungsnote, const QString &abschlussziel, bool sts)
{
    const QString jahr = jahresnote.trimmed();
    QString pruef = pruefungsnote.trimmed();
    if (gleich(pruef, kKB) || gleich(pruef, kNB) || gleich(jahr, kKB))
        return jahresnote;
    if (jahr.isEmpty())
        return QString();
    // A year grade that cannot be counted ("nb", "*...", "befreit") stands as
    // it is; it is never averaged as a 6.
    if (!IstNote(jahr))
        return jahresnote;
    const bool msaGy = gleich(abschlussziel.trimmed(), QStringLiteral("MSAGy"));
    // An exam entry that is no grade counts as no exam grade.
    if (!IstNote(pruef)) {
        return msaGy ? Prognosen::NoteMSAGym1(jahresnote) : jahresnote;
    }
    const bool niveau = sts || msaGy;
    if (niveau && !pruef.isEmpty() && istTendenz(pruef.at(pruef.size() - 1)))
        pruef.chop(1);
    const int wertPruef = Note_NoteNachWert(pruef);
    const int wertJahr = Note_NoteNachWert(jahr);
    const qint64 gJahr = niveau ? 60 : 70;
    const qint64 gPruef = niveau ? 40 : 30;
    const QString ergebnis = schreibeZurueck(gJahr * wertJahr + gPruef * wertPruef, 100, niveau);
    return msaGy ? Prognosen::NoteMSAGym1(ergebnis) : ergebnis;
}

QString BildeGesamtnote(const QString &jahresnote, const QString &pruefungsnote, const QString &abschlussziel)
{
    return BildeGesamtnote(jahresnote, pruefungsnote, abschlussziel, Jahrgaenge_Klassen::StS);
}

} // namespace Zensuren
