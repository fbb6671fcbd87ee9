// The grade matrix of the leaving-qualification rules, from the report
// grades of the working stage or from the interim grades of one date.
#include "qualification/Prognosen.h"

#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/Prognosen.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "qualification/PrognosenIntern.h"
#include "qualification/Prognosevorrat.h"
#include "qualification/Pruefungsquelle.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"
#include "schoolyear/Schuelerdat.h"


#include <algorithm>

namespace Prognosen
{

namespace
{

using Zensuren::beginntMit;
using Zensuren::gleich;
using Zensuren::Notenmatrix;

Database &db()
{
    return globalsModule::db();
}

void leeren(Notenmatrix &m, int letzteZeile, int letzteSpalte)
{
    for (int z = 0; z <= letzteZeile; ++z)
        for (int s = 0; s <= letzteSpalte; ++s)
            m.set(z, s, QString());
}

// A grade text: an optional level letter G or E, then 1 .. 5 with an
// optional tendency, or 6 (without regard to case).
bool istNotentext(const QString &t)
{
    qsizetype i = 0;
    if (i < t.size() && (t.at(i).toUpper() == QLatin1Char('G') || t.at(i).toUpper() == QLatin1Char('E')))
        ++i;
    if (i >= t.size())
        return false;
    const QChar z = t.at(i++);
    if (z == QLatin1Char('6'))
        return i == t.size();
    if (z < QLatin1Char('1') || z > QLatin1Char('5'))
        return false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    return i == t.size();
}

// The grade code of a grade text; a text that is no grade and no special
// entry gets none rather than an invented one.
QString codeVon(const QString &note)
{
    const QString t = note.trimmed();
    if (t.startsWith(QLatin1Char('*')) || gleich(t, QStringLiteral("kB")) || gleich(t, QStringLiteral("nb")) ||
        istNotentext(t))
        return Zensuren::Note_NoteNachCodiert(t);
    return QString();
}

void zeileFuellen(Notenmatrix &m, int z, const QString &name, const QString &note, const QString &esa,
                  const QString &msa, const QString &fach)
{
    m.set(z, SpName, name);
    m.set(z, SpCode, codeVon(note));
    m.set(z, SpESA, esa);
    m.set(z, SpMSA, msa);
    m.set(z, SpNote, note);
    m.set(z, SpFach, fach);
}

void zeileFuellen(Notenmatrix &m, int z, const QString &name, const QString &note, const QString &fach)
{
    zeileFuellen(m, z, name, note, NoteESA(note), NoteMSA(note), fach);
}

// Removes the rows 2 .. r without a subject name (row 1 stays), moving the
// rows below up; returns the number of rows left.
int lueckenSchliessen(Notenmatrix &m, int r)
{
    int entfernt = 0;
    for (int k = r; k >= 2; --k) {
        if (!m.at(k, SpName).isEmpty())
            continue;
        ++entfernt;
        for (int j = k; j < r; ++j)
            for (int s = 0; s < m.columns(); ++s)
                m.set(j, s, m.at(j + 1, s));
    }
    return r - entfernt;
}

} // namespace

// --- From the report grades ---------------------------------------------------------

void LeseNotenEMSA(int schNummer, const QString &stufe, Notenmatrix &m, bool &kB, bool &zielDiff, bool &nb)
{
    Q_UNUSED(stufe) // the grades are those of the working stage
    Prognosevorrat v(db(), {schNummer});
    intern::notenEMSA(v, schNummer, m, kB, zielDiff, nb);
}

void intern::notenEMSA(Prognosevorrat &v, int schNummer, Notenmatrix &m, bool &kB, bool &zielDiff, bool &nb)
{
    if (m.rows() <= NotenmatrixLetzteZeile || m.columns() <= NotenmatrixLetzteSpalte)
        m = neueNotenmatrix();
    leeren(m, 19, 7);
    nb = false;
    int nbAnzahl = 0;
    const QString &arbeitsstufe = Jahrgaenge_Klassen::stufe;
    const bool sts = Jahrgaenge_Klassen::StS;
    const bool gNiveau = v.gNoten(schNummer);
    const bool msaGy = !sts && Pruefungen::MSAGyAktiv(v, schNummer);
    kB = false;
    int r = 3;
    const bool abschlussstufe = arbeitsstufe == QLatin1String("102") || (sts && arbeitsstufe == QLatin1String("092"));
    QStringList faecher = v.faecher(schNummer);

    // The scan ends when the further subjects have reached row 25.
    for (int e = 0; e < faecher.size() && r < 25; ++e) {
        const QString code = faecher.at(e);
        if (code.isEmpty() || !v.imZeugnis(code))
            continue;
        QString g = Zensuren::ZusammengefUNotenLesenFach(v, schNummer, arbeitsstufe, code, abschlussstufe);
        // A repeated subject and the subjects assigned to this one are part
        // of its grade.
        for (int i = e + 1; i < faecher.size(); ++i) {
            if (gleich(faecher.at(i), code))
                faecher[i].clear();
            if (!faecher.at(i).isEmpty() && gleich(v.hauptfach(faecher.at(i)), code))
                faecher[i].clear();
        }
        if (gleich(g, QStringLiteral("kB")))
            kB = true;
        if (g.startsWith(QLatin1Char('*')) && g.trimmed().size() >= 2)
            zielDiff = true;
        if (!g.isEmpty()) {
            if (gNiveau && beginntMit(g, QStringLiteral("E4")))
                g = QStringLiteral("G1") + g.mid(2);
            const bool istNB = gleich(g, QStringLiteral("nb"));
            auto kernzeile = [&](int z, const QString &name, const QString &fach) {
                if (istNB) {
                    nb = true;
                    ++nbAnzahl;
                }
                if (msaGy) {
                    const QString zeugnis = v.zeugnisnoteMSAGy(schNummer, fach);
                    zeileFuellen(m, z, name, g, zeugnis, zeugnis, fach);
                } else {
                    zeileFuellen(m, z, name, g, fach);
                }
            };
            if (gleich(code, QStringLiteral("Deu"))) {
                kernzeile(1, QStringLiteral("Deutsch"), QStringLiteral("Deu"));
            } else if (gleich(code, QStringLiteral("Mat"))) {
                kernzeile(2, QStringLiteral("Mathematik"), QStringLiteral("Mat"));
            } else if (gleich(code, QStringLiteral("Eng"))) {
                QString ersatz, sprache;
                spracheErsatz(v, schNummer, ersatz, sprache);
                if (!ersatz.isEmpty())
                    zeileFuellen(m, 3, sprache, ersatz, QStringLiteral("Eng"));
                else
                    kernzeile(3, QStringLiteral("Englisch"), QStringLiteral("Eng"));
            } else {
                ++r;
                zeileFuellen(m, r, v.fachname(code), g, code);
                if (istNB)
                    ++nbAnzahl;
            }
        }
    }

    if (sts && Jahrgaenge_Klassen::KlStufe > 8) {
        // The practice-oriented exam of any half-year of the class level,
        // the company learning task of this half-year. The first record
        // counts (a stage and kind identify one record).
        const auto pop = v.zusatzleistung(schNummer, QStringLiteral("PoP"), arbeitsstufe.left(2), true);
        if (pop && !pop->note.trimmed().isEmpty()) {
            const QString p = pop->note;
            if (gleich(p.trimmed(), QStringLiteral("KB")))
                kB = true;
            zeileFuellen(m, ++r, QStringLiteral("praxisor. Prüfung"), p, QString());
        }
        const auto bla = v.zusatzleistung(schNummer, QStringLiteral("BLA"), arbeitsstufe);
        if (bla) {
            const QString b = bla->note.trimmed();
            if (!b.isEmpty())
                zeileFuellen(m, ++r, QStringLiteral("Betriebl. Lernaufgabe"), b, QString());
        }
    }

    const int n = lueckenSchliessen(m, r);
    if (nbAnzahl > 3)
        nb = true;
    m.set(0, 0, QString::number(n));
}

// --- Language substitute ---------------------------------------------------------------

void HoleSpracheErsatz(qint64 schNummer, QString &note, QString &sprache)
{
    Prognosevorrat v(db(), {schNummer});
    intern::spracheErsatz(v, schNummer, note, sprache);
}

void intern::spracheErsatz(Prognosevorrat &v, qint64 schNummer, QString &note, QString &sprache)
{
    note.clear();
    sprache.clear();
    const QString &stufe = Jahrgaenge_Klassen::stufe;
    if (const auto spr = v.zusatzleistung(schNummer, QStringLiteral("Spr"), stufe)) {
        if (gleich(spr->zusatz, QStringLiteral("Englisch"))) {
            note = spr->note;
            sprache = spr->thema;
        }
        return;
    }
    // The last heritage-language subject in the order of subject code
    // (without regard to case), then course kind, wins.
    QVector<NotenDaten::NotenZeile> herkunft;
    for (const NotenDaten::NotenZeile &z : v.stufenNoten(schNummer, stufe))
        if (v.herkunftssprache(z.fach))
            herkunft.append(z);
    std::stable_sort(herkunft.begin(), herkunft.end(), [](const NotenDaten::NotenZeile &a, const NotenDaten::NotenZeile &b) {
        const int c = a.fach.toLower().compare(b.fach.toLower());
        return c != 0 ? c < 0 : a.kursArt < b.kursArt;
    });
    if (!herkunft.isEmpty()) {
        sprache = v.fachname(herkunft.last().fach);
        note = Zensuren::Note_CodiertNachNote(herkunft.last().note);
    }
}

// --- From the interim grades -----------------------------------------------------------

void NotenzusammenfassZw(Notenmatrix &m, int letzteZeile)
{
    for (int i = 1; i < letzteZeile; ++i) {
        const QString name = m.at(i, SpName);
        if (name.isEmpty())
            continue;
        QList<int> teile{i};
        for (int j = i + 1; j <= letzteZeile; ++j) {
            if (gleich(m.at(j, SpName), name)) {
                teile << j;
                m.set(j, SpName, QString());
            }
        }
        if (teile.size() < 2)
            continue;
        // The first three parts enter the grade, as the plain mean.
        QString noten[4];
        for (int k = 0; k < 3 && k < teile.size(); ++k)
            noten[k] = Zensuren::Note_CodiertNachNote(m.at(teile.at(k), SpCode));
        const QString s = Zensuren::BerechneNotenSumme4(noten[0], noten[1], noten[2], noten[3], 0, 0, 0, 0);
        m.set(i, SpCode, Zensuren::Note_NoteNachCodiert(s));
        m.set(i, SpESA, NoteESA(s));
        m.set(i, SpMSA, NoteMSA(s));
        m.set(i, SpNote, s);
    }
}

void LeseNotenEMSAZw(int schNummer, const QString &datum, Notenmatrix &m, bool &kB)
{
    leeren(m, 19, 5);
    kB = false;
    // Further subjects follow in subject-code order.
    RecordSet rs = selectOrThrow(db(),
                                 QStringLiteral("SELECT FachKuerzel, KursArt, Note FROM ZwNotenSch WHERE Datum = ? "
                                                "AND SchNummer = ? ORDER BY LOWER(FachKuerzel), KursArt"),
                                 {datum, schNummer});
    int r = 3;
    for (; !rs.eof(); rs.moveNext()) {
        const QString fach = rs.text(0);
        if (Faechernamen::ImZeugnis(fach)) {
            const QString kursArt = rs.text(1);
            const QString code = rs.text(2).trimmed();
            if (gleich(code, QStringLiteral("KB")))
                kB = true;
            const QString note = Zensuren::IstNoteKB(code) ? Zensuren::Note_CodiertNachNote(code) : QString();
            QString name;
            int z = 0;
            if (!note.isEmpty() && !fach.isEmpty()) {
                z = intern::kernzeile(fach, &name);
                if (z == 0) {
                    z = ++r;
                    name = Faechernamen::Fachname(fach);
                }
            }
            if (z > 0) {
                m.set(z, SpCode, code);
                m.set(z, SpESA, NoteESA(note));
                m.set(z, SpMSA, NoteMSA(note));
                m.set(z, SpNote, note);
                m.set(z, SpName, name);
                m.set(z, SpStunden, Kurse::HoleWostu(fach, kursArt, Jahrgaenge_Klassen::stufe));
            }
        }
        if (r == 19)
            break;
    }
    NotenzusammenfassZw(m, r);
    m.set(0, 0, QString::number(lueckenSchliessen(m, r)));
}

} // namespace Prognosen
