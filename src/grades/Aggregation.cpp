#include "grades/Aggregation.h"

#include "core/globalsModule.h"
#include "grades/NotenDaten.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Schuelerdat.h"

#include <QRegularExpression>

namespace Zensuren {

namespace {

// Columns of a grade row that move when merged rows leave the matrix.
constexpr int kLetzteSpalte = 10;

void zaehleHoch(Notenmatrix &m, int row, int col)
{
    m.set(row, col, QString::number(ganzzahl(m.at(row, col)) + 1));
}

// A foreign-language subject of the report: a whole entry of the language
// list, English excepted.
bool istFremdsprache(const QString &fach)
{
    return Faechernamen::listeEnthaelt(Faechernamen::Sprachen, fach) && !gleich(fach, QStringLiteral("Eng"));
}

// The stages whose reports can carry a language-substitute exam.
bool mitSprachersatz(const QString &stufe, bool sts)
{
    return stufe == QLatin1String("102") || (stufe == QLatin1String("092") && sts);
}

// The stored code of a typed grade. A text that is no grade ("x", "7") gives
// the empty text, never a code made up from it.
QString gueltigerNotencode(const QString &eingabe)
{
    static const QRegularExpression form(QStringLiteral("^[GE]?[1-6][+-]?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString t = eingabe.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char('*')) || gleich(t, QStringLiteral("nb")) ||
        gleich(t, QStringLiteral("kB")) || form.match(t).hasMatch())
        return Note_NoteNachCodiert(t);
    return QString();
}

// Level course of the language: every course of the subject at the stage
// with level 1 or 2 becomes the course last looked up; true when the student
// belongs to one of them.
bool sprachNiveaukurs(Database &db, int schNummer, const QString &stufe, const QString &fach)
{
    bool mitglied = false;
    for (const NotenDaten::KursNiveau &kurs : NotenDaten::kursNiveaus(db, stufe, fach)) {
        if (kurs.niveau != 1 && kurs.niveau != 2)
            continue;
        globalsModule::KursNumber = kurs.kursNummer;
        if (NotenDaten::imKurs(db, schNummer, kurs.kursNummer))
            mitglied = true;
    }
    return mitglied;
}

void kopiereKomponente(const Notenmatrix &z, int zeile, Notenmatrix &komb, int row)
{
    komb.set(row, 0, z.at(zeile, 0));
    komb.set(row, 1, z.at(zeile, 1));
    komb.set(row, 2, z.at(zeile, 4));
    komb.set(row, 3, Note_CodiertNachNote(z.at(zeile, 2)));
    if (!z.at(zeile, 8).isEmpty())
        komb.set(row, 6, z.at(zeile, 8));
    komb.set(row, 7, z.at(zeile, 3));
}

} // namespace

void ZNotenLesen(int schNummer, const QString &stufe, Notenmatrix &m)
{
    ZNotenLesen(schNummer, stufe, m, Lesekontext::aktuell());
}

void ZNotenLesen(int schNummer, const QString &stufe, Notenmatrix &m, const Lesekontext &gegeben)
{
    Database &db = globalsModule::db();
    QStringList faecher;
    Schuelerdat::SchFaecher(schNummer, faecher);

    // The student's records of the stage (and of its first half-year, which
    // the second half-year compares with) in one select instead of one per
    // subject.
    QStringList stufen{stufe};
    const QString stufe1 = stufe.left(2) + QLatin1Char('1');
    if (gegeben.hj == 2 && stufe1 != stufe)
        stufen << stufe1;
    const NotenDaten::Notenvorrat vorrat(db, schNummer, stufen);
    Lesekontext kontext = gegeben;
    kontext.vorrat = &vorrat;

    int k = 0;
    bool sportBefreit = false;
    bool niveauKurs = false; // once set, every later language row takes its level
    QString ziel;
    bool zielGelesen = false;

    for (const QString &s : std::as_const(faecher)) {
        if (!Faechernamen::ImZeugnis(s))
            continue;
        const bool sport = gleich(s, QStringLiteral("Spo"));
        if (sport) {
            const auto att = NotenDaten::sportbefreiung(db, schNummer, stufe);
            if (att && gleich(*att, QStringLiteral("A"))) {
                neueZeile(m, ++k);
                m.set(k, 0, QStringLiteral("Spo"));
                m.set(k, 1, QStringLiteral("Spo"));
                m.set(k, 2, QStringLiteral("befreit"));
                sportBefreit = true;
            }
        }

        if (!(sport && sportBefreit)) {
            const bool sprache = istFremdsprache(s);
            const bool bilingual = Faechernamen::FachBilingual(s);
            for (const NotenDaten::NotenZeile &z : vorrat.fachNoten(stufe, s)) {
                Notenzeile(m, ++k, schNummer, stufe, s, z, kontext);
                if (gleich(z.kursArt, QStringLiteral("K1")) || gleich(z.kursArt, QStringLiteral("K2"))) {
                    m.set(0, 6, QStringLiteral("1"));
                    m.set(k, 6, z.niveau);
                }
                if (sprache) {
                    if (sprachNiveaukurs(db, schNummer, stufe, s))
                        niveauKurs = true;
                    SucheSpracheVon(s, schNummer, k, m);
                    if (niveauKurs)
                        m.set(k, 6, z.niveau);
                    zaehleHoch(m, 0, 7);
                }
                if (kontext.hj == 2) {
                    if (!zielGelesen) {
                        ziel = Pruefungen::HoleAbschlZiel(schNummer);
                        zielGelesen = true;
                    }
                    // The exam is recorded under the report subject.
                    if (!ziel.isEmpty())
                        m.set(k, 8, HolePrfNOte(schNummer, stufe, m.at(k, 0), ziel));
                }
                if (bilingual)
                    m.set(k, 9, QStringLiteral("bilingual"));
            }
        }

        ErsteHalbjahrZeilen(m, k, schNummer, stufe, s, true, kontext);
    }

    if (mitSprachersatz(stufe, kontext.sts)) {
        const auto ersatz = NotenDaten::sprachersatz(db, schNummer, stufe);
        if (ersatz) {
            const QString code = Faechernamen::holeFachKuerzel(ersatz->thema);
            neueZeile(m, ++k);
            m.set(k, 0, code);
            m.set(k, 1, code);
            m.set(k, 2, gueltigerNotencode(ersatz->note));
            m.set(k, 3, QStringLiteral("Krs"));
            m.set(k, 4, QStringLiteral("S"));
            m.set(k, 5, QStringLiteral("1"));
            m.set(k, 7, QStringLiteral("100"));
            zaehleHoch(m, 0, 7);
        }
    }
    m.set(0, 0, QString::number(k));
}

void ZeilenZusammenfassen(Notenmatrix &komb, Notenmatrix &z, bool gNiveau, bool pruefung, bool sts)
{
    const int n = ganzzahl(z.at(0, 0));
    int gruppen = 0;
    QString text;

    for (int i = 1; i < n; ++i) {
        if (z.at(i, 0).isEmpty() || !IstNote(z.at(i, 2)))
            continue;

        QVector<Komponente> komponenten{komponenteAus(z, i)};
        int anzahl = 1;
        int erste = 0;
        for (int j = i + 1; j <= n; ++j) {
            if (z.at(j, 0).isEmpty() || !gleich(z.at(j, 0), z.at(i, 0)) || !IstNote(z.at(j, 2)))
                continue;
            if (anzahl == 1) {
                ++gruppen;
                erste = 3 * gruppen - 2;
                // The group's rows are emptied: cells an earlier student left
                // in a reused matrix must not enter this group.
                for (int r = erste; r <= erste + 2; ++r)
                    neueZeile(komb, r);
                text += QLatin1Char('/');
            }
            ++anzahl;
            if (anzahl == 2) {
                if (gleich(z.at(i, 1), z.at(i, 0)))
                    text += z.at(i, 1) + QLatin1Char('+') + z.at(j, 1);
                else
                    text += z.at(j, 1) + QLatin1Char('+') + z.at(i, 1);
                kopiereKomponente(z, i, komb, erste);
                kopiereKomponente(z, j, komb, erste + 1);
                komponenten.append(komponenteAus(z, j));
            } else if (anzahl == 3) {
                text += QLatin1Char('+') + z.at(j, 1);
                kopiereKomponente(z, j, komb, erste + 2);
                komponenten.append(komponenteAus(z, j));
            }
            // A fourth and later component is merged without counting.
            z.set(j, 0, QString());
        }

        // The main row's own exam grade, straight from its grade row.
        const QString pruef = z.at(i, 8);
        if (anzahl == 1) {
            if (pruef.isEmpty() || !pruefung)
                continue;
            const QString gesamt =
                GUmschreiben(BildeGesamtnote(komponenten.first().note, pruef, QString(), sts), gNiveau);
            z.set(i, 2, Note_NoteNachCodiert(gesamt));
            continue;
        }

        const QVector<int> gewichte = Komponentengewichte(komponenten);
        for (int m = 0; m < 3; ++m)
            komb.set(erste + m, 2, QString::number(gewichte.value(m)));
        const QString kombiniert = Komponentennote(komponenten, gewichte);
        komb.set(erste, 4, kombiniert);
        QString ergebnis;
        if (!pruef.isEmpty() && pruefung) {
            ergebnis = GUmschreiben(BildeGesamtnote(kombiniert, pruef, QString(), sts), gNiveau);
            text += QStringLiteral("+Prf=") + ergebnis;
        } else {
            ergebnis = GUmschreiben(kombiniert, gNiveau);
            text += QLatin1Char('=') + ergebnis;
        }
        z.set(i, 2, Note_NoteNachCodiert(ergebnis));
        z.set(i, 10, QStringLiteral("ja"));
    }

    komb.set(0, 0, QString::number(gruppen));
    if (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    komb.set(0, 1, text);

    // Merged rows (and rows without a main subject) leave the matrix; the
    // others move up in their order.
    int m = 0;
    for (int r = 1; r <= n; ++r) {
        if (z.at(r, 0).isEmpty())
            continue;
        ++m;
        if (m != r) {
            for (int c = 0; c <= kLetzteSpalte; ++c)
                z.set(m, c, z.at(r, c));
        }
    }
    z.set(0, 0, QString::number(m));
}

void ZusammengefUNotenLesen(int schNummer, const QString &stufe, Notenmatrix &kombination, Notenmatrix &zeilen,
                            bool pruefung)
{
    const Lesekontext kontext = Lesekontext::aktuell();
    const bool gNiveau = GNoten(schNummer);
    ZNotenLesen(schNummer, stufe, zeilen, kontext);
    ZeilenZusammenfassen(kombination, zeilen, gNiveau, pruefung, kontext.sts);
}

void SucheSpracheVon(const QString &fach, int schNummer, int row, Notenmatrix &zeilen)
{
    zeilen.ensureRow(row);
    zeilen.set(row, 7, QString());
    if (!istFremdsprache(fach))
        return;
    zeilen.set(row, 7, QStringLiteral("200"));
    if (Faechernamen::Herkunftssprache(fach)) {
        zeilen.set(row, 7, QStringLiteral("100"));
        return;
    }
    const QString name = Faechernamen::Fachname(fach);
    const auto folge = NotenDaten::sprachenfolge(globalsModule::db(), schNummer);
    if (!folge)
        return;
    for (int i = 0; i < 4; ++i) {
        if (gleich(folge->sprache[i], name)) {
            zeilen.set(row, 7, folge->von[i]);
            return;
        }
    }
}

} // namespace Zensuren
