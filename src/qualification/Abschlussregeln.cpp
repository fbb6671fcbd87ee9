#include "qualification/Abschlussregeln.h"

#include "grades/Zensuren.h"

#include <array>

namespace Prognosen {

namespace {

using Zensuren::Notenmatrix;

QString num(qint64 v)
{
    return QString::number(v);
}

bool beginnt(const QString &text, const QString &anfang)
{
    return text.startsWith(anfang, Qt::CaseInsensitive);
}

// Sets rows 0 .. lastRow, columns 0 .. lastColumn to 0 (within the matrix).
void leeren(Bedingmatrix &bed, int lastRow, int lastColumn)
{
    for (int r = 0; r <= lastRow && r < bed.rows(); ++r)
        for (int c = 0; c <= lastColumn; ++c)
            bed.set(r, c, 0);
}

// The value of the first character of a grade text when it is a digit, else 0.
int ziffer(const QString &text, int pos = 0)
{
    if (text.size() <= pos)
        return 0;
    const QChar c = text.at(pos);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.digitValue() : 0;
}

void schreibeZeilen(Meldungsmatrix &meld, int row, const QStringList &zeilen)
{
    for (int i = 0; i < zeilen.size(); ++i)
        meld.set(row, i + 1, zeilen.at(i));
    meld.set(row, 0, num(zeilen.size()));
}

// Subtracts from the category counts of row 0 the subject rows whose grade
// cannot be counted (column 1 of the matrix holds the row's category).
// Returns the counts 0 .. 8 as the rules may use them.
std::array<qint64, 9> zaehlbareKategorien(const Bedingmatrix &bed, const Zaehlbar &zaehlbar)
{
    std::array<qint64, 9> k{};
    for (int c = 0; c <= 8; ++c)
        k[c] = bed.at(0, c);
    for (int j = 1; j < zaehlbar.zeile.size() && j < bed.rows(); ++j) {
        const qint64 kat = bed.at(j, 1);
        if (!zaehlbar.zaehlt(j) && kat >= 1 && kat <= 6)
            --k[kat];
    }
    return k;
}

} // namespace

// ---- Matrices --------------------------------------------------------------

qint64 zahl(const QString &text)
{
    return static_cast<qint64>(Zensuren::zahlWert(text));
}

Meldungsmatrix leereMeldungsmatrix()
{
    return Meldungsmatrix(4, 30);
}

int meldungsanzahl(const Meldungsmatrix &meld, int row)
{
    return static_cast<int>(zahl(meld.at(row, 0)));
}

QStringList meldungszeilen(const Meldungsmatrix &meld, int row)
{
    QStringList out;
    const int n = meldungsanzahl(meld, row);
    for (int c = 1; c <= n; ++c)
        out << meld.at(row, c);
    return out;
}

Zaehlbar zaehlbareZeilen(const Notenmatrix &noten)
{
    Zaehlbar z;
    const int n = static_cast<int>(qBound<qint64>(0, zahl(noten.at(0, 0)), qint64(noten.rows() - 1)));
    z.zeile.fill(true, n + 1);
    for (int j = 1; j <= n; ++j)
        z.zeile[j] = Zensuren::IstNote(noten.at(j, 4).trimmed());
    return z;
}

// ---- Builders --------------------------------------------------------------

void BedingMatrixESA(Bedingmatrix &bed, const Notenmatrix &noten)
{
    leeren(bed, 22, 8);
    const qint64 n = zahl(noten.at(0, 0));
    bed.set(0, 0, n);
    for (int j = 1; j <= n; ++j) {
        const qint64 c = zahl(noten.at(j, 2));
        if (c >= 1 && c <= 6)
            ++bed.cell(0, static_cast<int>(c));
        bed.set(j, 1, c);
        bed.set(j, 0, zahl(noten.at(j, 1)));
    }
}

void BedingMatrixMSA(Bedingmatrix &bed, const Notenmatrix &noten)
{
    leeren(bed, 22, 8);
    const qint64 n = zahl(noten.at(0, 0));
    qint64 gezaehlt = 0;
    for (int k = 1; k <= n; ++k) {
        if (beginnt(noten.at(k, 0), QStringLiteral("prax")))
            continue;
        ++gezaehlt;
        const qint64 c = zahl(noten.at(k, 3));
        if (c >= 1 && c <= 6)
            ++bed.cell(0, static_cast<int>(c));
        bed.set(k, 1, c);
        bed.set(k, 0, zahl(noten.at(k, 1)));
    }
    bed.set(0, 0, gezaehlt);
}

void BedingMatrixSEKII2(Bedingmatrix &bed, const Notenmatrix &noten)
{
    // The region covers every subject row the matrix can hold.
    leeren(bed, bed.rows() - 1, 11);
    const qint64 n = zahl(noten.at(0, 0));
    qint64 gezaehlt = 0;
    for (int k = 1; k <= n; ++k) {
        const QString note = noten.at(k, 4);
        if (note.isEmpty() || beginnt(noten.at(k, 0), QStringLiteral("prax")))
            continue;
        ++gezaehlt;
        const QString niveau = note.left(1).toUpper();
        const int d = ziffer(note, 1);
        int spalte = 0;
        if (niveau == QLatin1String("G")) {
            if (d >= 1 && d <= 6)
                spalte = 8 - d;
        } else if (niveau == QLatin1String("E")) {
            if (d >= 1 && d <= 4)
                spalte = 11 - d;
        } else {
            continue;
        }
        if (spalte > 0) {
            ++bed.cell(k, spalte);
            ++bed.cell(0, spalte);
        }
        bed.set(k, 11, k);
    }
    bed.set(0, 0, gezaehlt);
}

namespace {

// Counts the grade digits 1 .. 6 per subject row and in row 0; a row with an
// empty grade text stays 0.
void zaehleZiffern(Bedingmatrix &bed, const Notenmatrix &noten)
{
    leeren(bed, 22, 11);
    const qint64 n = zahl(noten.at(0, 0));
    bed.set(0, 0, n);
    for (int j = 1; j <= n; ++j) {
        const QString note = noten.at(j, 4);
        if (note.isEmpty())
            continue;
        const int d = ziffer(note);
        if (d >= 1 && d <= 6) {
            ++bed.cell(j, d);
            ++bed.cell(0, d);
        }
        bed.set(j, 11, j);
    }
}

} // namespace

void BedingMatrixSEKIIGy(Bedingmatrix &bed, const Notenmatrix &noten)
{
    zaehleZiffern(bed, noten);
}

void BedingMatrixMSAGyoPr(Bedingmatrix &bed, Notenmatrix &noten, const std::function<QString()> &ersteFremdsprache,
                          const Fremdsprachname &fremdsprachname)
{
    // A grade 5 or 6 of a foreign language other than the first one is left
    // out: its grade text is emptied before counting.
    const qint64 n = zahl(noten.at(0, 0));
    bool ersteGelesen = false;
    QString erste;
    for (int j = 1; j <= n && fremdsprachname; ++j) {
        const int d = ziffer(noten.at(j, 4));
        const QString code = noten.at(j, 6);
        if ((d != 5 && d != 6) || code.isEmpty())
            continue;
        const QString name = fremdsprachname(code);
        if (name.isEmpty())
            continue;
        if (!ersteGelesen) {
            erste = ersteFremdsprache ? ersteFremdsprache() : QString();
            ersteGelesen = true;
        }
        if (name.compare(erste, Qt::CaseInsensitive) != 0)
            noten.set(j, 4, QString());
    }
    zaehleZiffern(bed, noten);
}

// ---- ESA -------------------------------------------------------------------

namespace {

struct EsaWerte {
    qint64 n = 0;                 // subject rows that count in the average
    std::array<qint64, 9> k{};    // rows per category
    qint64 deutsch = 0, mathe = 0, englisch = 0;
    bool kB = false;
    QString g5, g6;
    qint64 c5() const { return k[5]; }
    qint64 c6() const { return k[6]; }
    qint64 summe() const
    {
        qint64 s = 0;
        for (int i = 1; i <= 6; ++i)
            s += i * k[i];
        return s;
    }
};

enum class EsaHinweis { Keiner, Spielraum, Fehlbetrag };

struct EsaRegel {
    bool (*gilt)(const EsaWerte &);
    QString (*urteil)(const EsaWerte &, bool klasse10);
    EsaHinweis hinweis;
    bool ergebnis;
};

const QString kKeinAbschluss = QStringLiteral("Kein Abschluss möglich: ");

const EsaRegel kEsaRegeln[] = {
    {[](const EsaWerte &w) { return w.kB; },
     [](const EsaWerte &, bool) { return QStringLiteral("Kein Abschluss möglich: 'kB' schließt jeden Abschluss aus."); },
     EsaHinweis::Keiner, false},
    {[](const EsaWerte &w) { return w.deutsch == 6; },
     [](const EsaWerte &w, bool) { return kKeinAbschluss + w.g6 + QStringLiteral(" in Deutsch"); }, EsaHinweis::Keiner,
     false},
    {[](const EsaWerte &w) { return w.mathe == 6; },
     [](const EsaWerte &w, bool) { return kKeinAbschluss + w.g6 + QStringLiteral(" in Mathematik"); },
     EsaHinweis::Keiner, false},
    {[](const EsaWerte &w) { return w.englisch == 6; },
     [](const EsaWerte &w, bool) { return kKeinAbschluss + w.g6 + QStringLiteral(" in Englisch"); },
     EsaHinweis::Keiner, false},
    {[](const EsaWerte &w) { return w.deutsch == 5 && w.mathe == 5; },
     [](const EsaWerte &w, bool) { return kKeinAbschluss + w.g5 + QStringLiteral(" in Deutsch und Mathematik"); },
     EsaHinweis::Keiner, false},
    {[](const EsaWerte &w) { return w.c6() > 1; },
     [](const EsaWerte &w, bool) { return kKeinAbschluss + QStringLiteral("2 x ") + w.g6; }, EsaHinweis::Keiner, false},
    {[](const EsaWerte &w) { return w.c5() + w.c6() > 2; },
     [](const EsaWerte &w, bool) { return kKeinAbschluss + QStringLiteral("3 x ") + w.g5 + QStringLiteral(" oder schlechter."); },
     EsaHinweis::Keiner, false},
    {[](const EsaWerte &w) { return w.c5() + w.c6() == 0; },
     [](const EsaWerte &, bool klasse10) {
         return klasse10 ? QStringLiteral("Erweiterter Erster allgemeinbildender Schulabschluss.")
                         : QStringLiteral("Erster allgemeinbildender Schulabschluss.");
     },
     EsaHinweis::Spielraum, true},
    // An average of at most 4.0, compared without division.
    {[](const EsaWerte &w) { return w.summe() <= 4 * w.n; },
     [](const EsaWerte &, bool klasse10) {
         return klasse10 ? QStringLiteral("Erweiterter Erster allgemeinbildender Schulabschluss mit Ausgleich.")
                         : QStringLiteral("Erster allgemeinbildender Schulabschluss mit Ausgleich.");
     },
     EsaHinweis::Spielraum, true},
    {[](const EsaWerte &) { return true; }, [](const EsaWerte &, bool) { return QStringLiteral("Kein Abschluss möglich."); },
     EsaHinweis::Fehlbetrag, false},
};

} // namespace

bool PruefeESA(const Bedingmatrix &bed, Meldungsmatrix &meld, bool kB, const Regelkontext &ktx, const Zaehlbar &zaehlbar)
{
    EsaWerte w;
    w.kB = kB;
    w.k = zaehlbareKategorien(bed, zaehlbar);
    w.n = bed.at(0, 0);
    // Rows without a countable grade, or without a category, are not part of
    // the average.
    const qint64 alleZeilen = w.n;
    for (int j = 1; j <= alleZeilen && j < bed.rows(); ++j) {
        const qint64 kat = bed.at(j, 1);
        if (!zaehlbar.zeile.isEmpty() && (!zaehlbar.zaehlt(j) || kat < 1 || kat > 6))
            --w.n;
    }
    w.deutsch = bed.at(1, 1);
    w.mathe = bed.at(2, 1);
    w.englisch = bed.at(3, 1);
    w.g5 = ktx.sts ? QStringLiteral("G5") : QStringLiteral("5");
    w.g6 = ktx.sts ? QStringLiteral("G6") : QStringLiteral("6");
    const bool klasse10 = ktx.stufe.left(2) == QLatin1String("10");

    for (const EsaRegel &regel : kEsaRegeln) {
        if (!regel.gilt(w))
            continue;
        QStringList zeilen{regel.urteil(w, klasse10)};
        const qint64 s = w.summe();
        if (regel.hinweis == EsaHinweis::Spielraum) {
            // One-step worsenings the average can still take, plus one.
            const qint64 m = 4 * w.n - s + 1;
            if (m == 1)
                zeilen << QStringLiteral("Hinweis: Es darf sich keine Note verschlechtern.");
            else if (m == 2)
                zeilen << QStringLiteral("Hinweis: Es darf sich höchstens eine Note verschlechtern.");
        } else if (regel.hinweis == EsaHinweis::Fehlbetrag) {
            const qint64 d = s - 4 * w.n;
            if (d == 1)
                zeilen << QStringLiteral("Hinweis: Es fehlt ein Ausgleich für 1x ") + w.g5;
            else
                zeilen << QStringLiteral("Hinweis: Es fehlt ein Ausgleich für ") + num(d) + QStringLiteral("x ") + w.g5;
        }
        schreibeZeilen(meld, 1, zeilen);
        return regel.ergebnis;
    }
    return false; // the last rule always applies
}

// ---- MSA -------------------------------------------------------------------

namespace {

struct MsaWorte {
    QString fuenf, sechs, fuenfOderSchlechter, sechsOderSchlechter;
};

MsaWorte msaWorte(bool sts, bool msaPruefung)
{
    if (sts)
        return {QStringLiteral("G3"), QStringLiteral("G4"), QStringLiteral("G3 oder schlechter"),
                QStringLiteral("G4 oder schlechter")};
    if (msaPruefung)
        return {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("6")};
    return {QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("6")};
}

// The working values of one MSA check.
struct MsaLauf {
    MsaLauf(const Bedingmatrix &b, bool s, MsaWorte w) : bed(b), sts(s), worte(std::move(w)) {}
    const Bedingmatrix &bed;
    bool sts;
    MsaWorte worte;
    std::array<qint64, 9> k{}; // counts of the categories that count
    bool sechs[4] = {false, false, false, false}; // core rows 1 .. 3 in category 6
    int kernSechsen = 0;
    int kernFuenfen = 0;
    QStringList zeilen;
    bool moeglich = true;

    qint64 kat(int row) const { return bed.at(row, 1); }
    bool fuenf(int row) const { return kat(row) == 5; }
    void befund(const QString &text)
    {
        zeilen << (zeilen.isEmpty() ? QStringLiteral("Kein Mittlerer Schulabschluss möglich: ... ")
                                    : QStringLiteral("... und ")) +
                      text;
        moeglich = false;
    }
};

const QString kFaecher = QStringLiteral(" in Deutsch, Mathematik, Englisch erlaubt)");

// Exclusion rules: every one is tested; each that applies adds a line.
struct MsaAusschluss {
    bool (*gilt)(MsaLauf &);
    QString (*text)(const MsaLauf &);
};

QString sechsRegelText(const MsaLauf &l)
{
    static const struct {
        bool d, m, e;
        const char16_t *faecher;
        int zeigt; // core row whose grade is shown
    } kFaelle[] = {
        {true, true, true, u" in Deutsch, Mathematik und Englisch; (es ist keine ", 1},
        {true, true, false, u" in Deutsch und Mathematik; (es ist keine ", 1},
        {true, false, true, u" in Deutsch und Englisch; (es ist keine ", 1},
        {false, true, true, u" in Mathematik und Englisch; (es ist keine ", 2},
        {true, false, false, u" in Deutsch; (es ist keine ", 1},
        {false, true, false, u" in Mathematik; (es ist keine ", 2},
        {false, false, true, u" in Englisch; (es ist keine ", 3},
    };
    for (const auto &f : kFaelle) {
        if (f.d == l.sechs[1] && f.m == l.sechs[2] && f.e == l.sechs[3]) {
            const QString g = Zensuren::Note_CodiertNachNote(num(l.bed.at(f.zeigt, 0)));
            return g + QString::fromUtf16(f.faecher) + g + kFaecher;
        }
    }
    return QString();
}

QString paarText(const MsaLauf &l)
{
    static const struct {
        int a, b, dritte;
        const char16_t *faecher;
    } kPaare[] = {
        {1, 2, 3, u" in Deutsch und Mathematik; ("},
        {1, 3, 2, u" in Deutsch und Englisch; ("},
        {2, 3, 1, u" in Mathematik und Englisch; ("},
    };
    for (const auto &p : kPaare) {
        if (l.fuenf(p.a) && l.fuenf(p.b)) {
            const QString ist = l.kat(p.dritte) == 6 ? QStringLiteral("ist ") : QString();
            return QStringLiteral("2x ") + l.worte.fuenf + QString::fromUtf16(p.faecher) + ist +
                   QStringLiteral("höchstens 1x in Deutsch, Mathematik, Englisch zulässig)");
        }
    }
    return QString();
}

const MsaAusschluss kMsaAusschluesse[] = {
    // A six in German, Mathematics or English.
    {[](MsaLauf &l) {
         for (int r = 1; r <= 3; ++r) {
             l.sechs[r] = l.kat(r) == 6;
             l.kernSechsen += l.sechs[r] ? 1 : 0;
         }
         return l.kernSechsen > 0;
     },
     sechsRegelText},
    // Three fives in German, Mathematics and English.
    {[](MsaLauf &l) {
         if (!(l.fuenf(1) && l.fuenf(2) && l.fuenf(3)))
             return false;
         l.kernFuenfen = 3;
         return true;
     },
     [](const MsaLauf &l) {
         return QStringLiteral("3x ") + l.worte.fuenf +
                QStringLiteral(" in Deutsch, Mathematik, Englisch; (ist höchstens 1x in diesen Fächern zulässig)");
     }},
    // Otherwise two fives among them.
    {[](MsaLauf &l) {
         if (l.kernFuenfen == 3 || (l.fuenf(1) ? 1 : 0) + (l.fuenf(2) ? 1 : 0) + (l.fuenf(3) ? 1 : 0) != 2)
             return false;
         l.kernFuenfen = 2;
         return true;
     },
     paarText},
    // Two sixes outside the core.
    {[](MsaLauf &l) { return l.k[6] - l.kernSechsen >= 2; },
     [](const MsaLauf &l) {
         return QStringLiteral("2 x ") + l.worte.sechsOderSchlechter +
                QStringLiteral("; (kann höchstens einmal ausgeglichen werden).");
     }},
    // Three fives in all.
    {[](MsaLauf &l) { return l.k[5] >= 3; },
     [](const MsaLauf &l) {
         return num(l.k[5]) + QStringLiteral(" x ") + l.worte.fuenfOderSchlechter +
                QStringLiteral("; (kann höchstens 2x ausgeglichen werden).");
     }},
    // One six outside the core together with a five.
    {[](MsaLauf &l) { return l.k[6] == 1 && l.kernSechsen == 0 && l.k[5] >= 1; },
     [](const MsaLauf &l) {
         if (!l.sts && l.kernFuenfen == 0)
             return QStringLiteral("mehr als 1 x 6; (nur eine 6 kann ausgeglichen werden).");
         return l.worte.sechs + QStringLiteral(" und ") + num(l.k[5]) + QStringLiteral(" x ") + l.worte.fuenf +
                QStringLiteral("; (kann nur einmal ausgeglichen werden)");
     }},
};

// The cases of the compensation, after no exclusion applied: the first that
// applies decides (nothing to compensate, one six, one or two fives).
enum class MsaForm { Schlicht, Sechs, Fuenf };
struct MsaFall {
    bool (*gilt)(const MsaLauf &);
    MsaForm form;
};

const MsaFall kMsaFaelle[] = {
    {[](const MsaLauf &l) { return l.k[5] + l.k[6] == 0; }, MsaForm::Schlicht},
    {[](const MsaLauf &l) { return l.k[6] == 1; }, MsaForm::Sechs},
    {[](const MsaLauf &l) { return l.k[5] == 1 || l.k[5] == 2; }, MsaForm::Fuenf},
};

} // namespace

bool PruefeMSA(Bedingmatrix &bed, Meldungsmatrix &meld, bool msaPruefung, const Regelkontext &ktx,
               const std::function<bool()> &teilnahmeMSA10, const Zaehlbar &zaehlbar)
{
    MsaLauf l(bed, ktx.sts, msaWorte(ktx.sts, msaPruefung));
    l.k = zaehlbareKategorien(bed, zaehlbar);
    for (const MsaAusschluss &regel : kMsaAusschluesse) {
        if (regel.gilt(l))
            l.befund(regel.text(l));
    }

    if (l.moeglich) {
        const auto ergebnisText = [&](const QString &zusatz) {
            bool msa = true;
            if (ktx.stufe == QLatin1String("102"))
                msa = teilnahmeMSA10 ? teilnahmeMSA10() : false;
            return (msa ? QStringLiteral("Mittlerer Schulabschluss") : QStringLiteral("Erweiterter Erster Schulabschluss")) +
                   zusatz + QStringLiteral(".");
        };
        // Consumed counts go back into row 0 of the caller's matrix.
        const auto verbrauche = [&](int kat, qint64 anzahl) {
            l.k[kat] -= anzahl;
            bed.cell(0, kat) -= anzahl;
        };
        for (const MsaFall &fall : kMsaFaelle) {
            if (!fall.gilt(l))
                continue;
            if (fall.form == MsaForm::Schlicht) {
                l.zeilen << ergebnisText(QString());
            } else if (fall.form == MsaForm::Sechs) {
                if (l.k[1] >= 1) {
                    verbrauche(1, 1);
                    verbrauche(6, 1);
                } else if (l.k[2] >= 2) {
                    verbrauche(2, 2);
                    verbrauche(6, 1);
                }
                if (l.k[6] == 1)
                    l.befund(QStringLiteral("Ausgleich für ") + l.worte.sechsOderSchlechter + QStringLiteral(" fehlt."));
                else
                    l.zeilen << ergebnisText(QStringLiteral(" mit Ausgleich für 1x ") + l.worte.sechsOderSchlechter);
            } else {
                const qint64 fuenfen = l.k[5];
                const qint64 gute = l.k[1] + l.k[2];
                qint64 offen = fuenfen;
                if (gute >= fuenfen)
                    offen = 0;
                else if (gute == 1)
                    offen = l.k[3] >= 2 ? 0 : fuenfen - 1;
                else if (l.k[3] >= 2 * fuenfen)
                    offen = 0;
                verbrauche(5, fuenfen - offen);
                if (offen != 0)
                    l.befund(QStringLiteral("Ausgleich für ") + num(offen) + QStringLiteral("x ") +
                             l.worte.fuenfOderSchlechter + QStringLiteral(" fehlt."));
                else
                    l.zeilen << ergebnisText(QStringLiteral(" mit Ausgleich für ") + num(fuenfen) + QStringLiteral("x ") +
                                             l.worte.fuenfOderSchlechter);
            }
            break;
        }
    }
    schreibeZeilen(meld, 2, l.zeilen);
    return l.moeglich;
}

// ---- SEK II at a Stadtteilschule -------------------------------------------

namespace {

struct SekWerte {
    qint64 a = 0, b = 0;                 // core subjects with G2 / with G3 or worse
    qint64 g2 = 0, g3 = 0, e1 = 0, e2 = 0, e3 = 0;
};

struct SekRegel {
    bool (*gilt)(const SekWerte &);
    const char16_t *befund;
    bool ergebnis;
};

const SekRegel kSekIIRegeln[] = {
    {[](const SekWerte &w) { return w.a + w.b > 1; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: 2x G2 oder schlechter in Deutsch, Mathematik, Englisch", false},
    {[](const SekWerte &w) { return w.b > 0; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: 1x G3 oder schlechter in Deutsch, Mathematik, Englisch", false},
    {[](const SekWerte &w) { return w.g2 + w.g3 > 2; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: Mehr als 2x G2 oder schlechter", false},
    {[](const SekWerte &w) { return w.g3 == 2 || (w.g2 == 1 && w.g3 >= 1); },
     u"Zugangsberechtigung für die SEK II nicht erreicht: 1x G2 oder schlechter und 1x G3 oder schlechter in zwei Fächern",
     false},
    {[](const SekWerte &w) { return w.g2 + w.g3 == 0; }, u"SEK II", true},
    {[](const SekWerte &w) {
         return w.g2 == 2 && (w.e1 + w.e2 > 1 || w.e3 > 3 || (w.e1 + w.e2 == 1 && w.e3 > 1));
     },
     u"SEK II erreicht: Ausgleich für 2x G2 vorhanden.", true},
    {[](const SekWerte &w) { return w.g2 == 2; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 2x G2", false},
    {[](const SekWerte &w) { return w.g2 == 1 && (w.e1 + w.e2 > 0 || w.e3 > 1); },
     u"SEK II erreicht: Ausgleich für 1x G2 vorhanden.", true},
    {[](const SekWerte &w) { return w.g2 == 1; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 1x G2", false},
    {[](const SekWerte &w) { return w.e1 > 0; }, u"SEK II erreicht: Ausgleich für 1x G3 oder schlechter vorhanden.", true},
    // Two blanks: the compensation by two E2 grades.
    {[](const SekWerte &w) { return w.e2 > 1; }, u"SEK II  erreicht: Ausgleich für 1x G3 oder schlechter vorhanden.", true},
    {[](const SekWerte &) { return true; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 1x G3 oder schlechter", false},
};

struct GyWerte {
    qint64 a = 0, b = 0; // core subjects with grade 5 / with grade 6
    qint64 c1 = 0, c2 = 0, c3 = 0, c5 = 0, c6 = 0;
};

struct GyRegel {
    bool (*gilt)(const GyWerte &);
    const char16_t *befund; // nullptr: no finding
    bool ergebnis;
};

const GyRegel kSekIIGyRegeln[] = {
    {[](const GyWerte &w) { return w.a + w.b >= 2; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: 2x 5 oder schlechter in Deutsch, Mathematik, Englisch", false},
    {[](const GyWerte &w) { return w.b >= 1; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: 1x 6 oder schlechter in Deutsch, Mathematik, Englisch", false},
    {[](const GyWerte &w) { return w.c5 + w.c6 > 2; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: Mehr als 2x 5 oder schlechter", false},
    {[](const GyWerte &w) { return w.c6 >= 2 || (w.c6 == 1 && w.c5 >= 1); },
     u"Zugangsberechtigung für die SEK II nicht erreicht: 1x 6 und 1x 5 oder schlechter in zwei Fächern", false},
    {[](const GyWerte &w) { return w.c5 + w.c6 == 0; }, nullptr, true},
    {[](const GyWerte &w) {
         return w.c5 == 2 && (w.c1 + w.c2 >= 2 || (w.c1 + w.c2 == 1 && w.c3 >= 2) || w.c3 >= 4);
     },
     u"SEK II erreicht: Ausgleich für 2x 5 vorhanden.", true},
    {[](const GyWerte &w) { return w.c5 == 2; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 2x 5", false},
    {[](const GyWerte &w) { return w.c5 == 1 && (w.c1 + w.c2 >= 1 || w.c3 >= 2); },
     u"SEK II erreicht: Ausgleich für 1x 5 vorhanden.", true},
    {[](const GyWerte &w) { return w.c5 == 1; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 1x 5", false},
    {[](const GyWerte &w) { return w.c6 == 1 && (w.c1 >= 1 || w.c2 >= 2); },
     u"SEK II erreicht: Ausgleich für 1x 6 vorhanden.", true},
    {[](const GyWerte &w) { return w.c6 == 1; },
     u"Zugangsberechtigung für die SEK II nicht erreicht: Kein Ausgleich für 1x 6", false},
};

} // namespace

bool PruefeSEKII(const Bedingmatrix &bed, Meldungsmatrix &meld)
{
    SekWerte w;
    for (int j = 1; j <= 3; ++j) {
        if (bed.at(j, 6) == 1)
            ++w.a;
        else if (bed.at(j, 5) + bed.at(j, 4) + bed.at(j, 3) + bed.at(j, 2) == 1)
            ++w.b;
    }
    w.g2 = bed.at(0, 6);
    w.g3 = bed.at(0, 5) + bed.at(0, 4) + bed.at(0, 3) + bed.at(0, 2);
    w.e1 = bed.at(0, 10);
    w.e2 = bed.at(0, 9);
    w.e3 = bed.at(0, 8);
    for (const SekRegel &regel : kSekIIRegeln) {
        if (!regel.gilt(w))
            continue;
        schreibeZeilen(meld, 3, {QString::fromUtf16(regel.befund)});
        return regel.ergebnis;
    }
    return false;
}

bool PruefeSEKIIGy(const Bedingmatrix &bed, Meldungsmatrix &meld)
{
    GyWerte w;
    for (int j = 1; j <= 3; ++j) {
        if (bed.at(j, 5) == 1)
            ++w.a;
        else if (bed.at(j, 6) == 1)
            ++w.b;
    }
    w.c1 = bed.at(0, 1);
    w.c2 = bed.at(0, 2);
    w.c3 = bed.at(0, 3);
    w.c5 = bed.at(0, 5);
    w.c6 = bed.at(0, 6);
    for (const GyRegel &regel : kSekIIGyRegeln) {
        if (!regel.gilt(w))
            continue;
        // Only the count is written when there is no finding: the older
        // line in (3, 1) is then not read.
        if (regel.befund)
            schreibeZeilen(meld, 3, {QString::fromUtf16(regel.befund)});
        else
            meld.set(3, 0, QStringLiteral("0"));
        return regel.ergebnis;
    }
    meld.set(3, 0, QStringLiteral("0"));
    return false;
}

// ---- The prognosis ---------------------------------------------------------

int ZielBeachten(int code, const QString &stufe, const QString &ziel, Meldungsmatrix &meld)
{
    if (stufe != QLatin1String("102") || ziel.compare(QLatin1String("ESA"), Qt::CaseInsensitive) != 0)
        return code;
    if (code != ErgMSA && code != ErgSEKII)
        return code;
    meld.set(1, 0, QStringLiteral("1"));
    meld.set(1, 1, QStringLiteral("eESA, da ESA-Abschlussprüfung\n"));
    return ErgESA;
}

namespace {

int regelsaetze(Notenmatrix &noten, const Prognoseeingabe &e, Meldungsmatrix &meld)
{
    const Regelkontext &ktx = e.kontext;
    const Zaehlbar zaehlbar = zaehlbareZeilen(noten);
    Bedingmatrix bed;
    BedingMatrixESA(bed, noten);
    if (!PruefeESA(bed, meld, e.kB, ktx, zaehlbar))
        return ErgOhneAbschluss;

    if (ktx.sts) {
        BedingMatrixMSA(bed, noten);
        if (!PruefeMSA(bed, meld, false, ktx, e.teilnahmeMSA10, zaehlbar))
            return ErgESA;
        int code = ErgMSA;
        if (beginnt(meld.at(2, 1), QStringLiteral("Erweiterter")))
            code = ErgErweiterterESA;
        BedingMatrixSEKII2(bed, noten);
        if (PruefeSEKII(bed, meld))
            code = ErgSEKII;
        return code;
    }

    // Gymnasium: the MSA check reads the ESA matrix.
    if (!PruefeMSA(bed, meld, e.msaPruefung, ktx, e.teilnahmeMSA10, zaehlbar))
        return ErgESA;
    if (e.msaPruefung)
        return ErgMSA;
    BedingMatrixSEKIIGy(bed, noten);
    if (PruefeSEKIIGy(bed, meld))
        return ErgSEKII;
    BedingMatrixMSAGyoPr(bed, noten, e.ersteFremdsprache, e.fremdsprachname);
    return PruefeSEKIIGy(bed, meld) ? ErgMSAohnePruefung : ErgMSA;
}

} // namespace

int Prognose(const Notenmatrix &noten, const Prognoseeingabe &e, Meldungsmatrix &meld)
{
    Notenmatrix arbeit = noten;
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 19; ++c)
            meld.set(r, c, QString());

    const QString ablehnung = e.kB              ? QStringLiteral("Kein Abschluss bei 'kB'")
                              : e.zieldifferent ? QStringLiteral("Kein Abschluss bei zieldifferentem Förderbedarf (*-Noten)")
                              : e.nb            ? QStringLiteral("Kein Abschluss, da keine Bewertung (nb-Noten).")
                                                : QString();
    if (!ablehnung.isEmpty()) {
        meld.set(1, 1, ablehnung);
        meld.set(1, 0, QStringLiteral("1"));
    }
    if (zahl(arbeit.at(0, 0)) < 7 || e.kB)
        return KeinePrognose;
    if (!ablehnung.isEmpty())
        return ErgOhneAbschluss;

    const int code = regelsaetze(arbeit, e, meld);
    return ZielBeachten(code, e.kontext.stufe, e.ziel, meld);
}

} // namespace Prognosen
