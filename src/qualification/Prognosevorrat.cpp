#include "qualification/Prognosevorrat.h"

#include "db/QueryError.h"
#include "grades/Zensuren.h"
#include "qualification/PrognosenIntern.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Faecherfolge.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"
#include "schoolyear/Kursstunden.h"

#include <algorithm>
#include <stdexcept>

namespace Prognosen
{

namespace
{

using Zensuren::gleich;

// Runs the query once for each group of students: `sql` holds "%1" where
// the list of placeholders goes; `vorher` are bound before the students.
template<typename Zeile>
void jeGruppe(Database &db, const QList<qint64> &schueler, const QString &sql, const QVariantList &vorher,
              const Zeile &zeile)
{
    const int gruppe = qMax(1, db.maxBoundValues() - int(vorher.size()));
    for (qsizetype start = 0; start < schueler.size(); start += gruppe) {
        const qsizetype n = qMin<qsizetype>(gruppe, schueler.size() - start);
        QVariantList werte = vorher;
        for (qsizetype i = 0; i < n; ++i)
            werte << schueler.at(start + i);
        QStringList platz(n, QStringLiteral("?"));
        for (RecordSet rs = selectOrThrow(db, sql.arg(platz.join(QLatin1Char(','))), werte); !rs.eof();
             rs.moveNext())
            zeile(rs);
    }
}

} // namespace

template<typename T, typename F>
T Prognosevorrat::gemerkt(Merker<T> &merker, const QString &code, const F &frage)
{
    for (const auto &[text, wert] : std::as_const(merker.zuletzt))
        if (text.constData() == code.constData() && text.size() == code.size())
            return wert;
    auto it = merker.alle.constFind(code);
    if (it != merker.alle.constEnd()) {
        if (merker.zuletzt.size() < 64)
            merker.zuletzt.append({code, *it});
        return *it;
    }
    const T wert = frage();
    merker.alle.insert(code, wert);
    if (merker.zuletzt.size() < 64)
        merker.zuletzt.append({code, wert});
    return wert;
}

Prognosevorrat::Prognosevorrat(Database &db, const QList<qint64> &schueler)
    : m_db(db)
{
    const QString &stufe = Jahrgaenge_Klassen::stufe;
    m_stufen << stufe;
    const QString erstes = stufe.left(2) + QLatin1Char('1');
    if (erstes != stufe)
        m_stufen << erstes;
    for (const qint64 nr : schueler)
        m_schueler.insert(nr, Schueler());
    const QList<qint64> nummern = m_schueler.keys();

    jeGruppe(db, nummern,
             QStringLiteral("SELECT SchNummer, Jahrgang, Status, BLA, AbschlussPr9, Prognose, AbschlPr10MSA, Abschluss, "
                            "Abschluss9 FROM Schueler WHERE SchNummer IN (%1)"),
             {}, [this](const RecordSet &rs) {
                 Schueler &x = m_schueler[rs.integer(0)];
                 if (x.gefunden)
                     return; // the first row counts
                 x.gefunden = true;
                 x.zeile = {rs.text(1), rs.text(4), rs.text(5), rs.text(6), rs.text(8)};
                 x.status = rs.text(2);
                 x.bla = rs.text(3);
                 x.abschluss = rs.text(7);
             });
    // Codes and grades repeat from row to row: each text is kept once.
    QHash<QString, QString> texte;
    auto einmal = [&texte](const QString &t) {
        auto it = texte.constFind(t);
        if (it != texte.constEnd())
            return *it;
        texte.insert(t, t);
        return t;
    };
    QVariantList stufen;
    for (const QString &st : std::as_const(m_stufen))
        stufen << st;
    jeGruppe(db, nummern,
             QStringLiteral("SELECT SchNummer, Stufe, FachKuerzel, KursArt, Note, NoteJahr, Niveau FROM NotenSch "
                            "WHERE Stufe IN (STUFEN) AND SchNummer IN (%1) ORDER BY SchNummer, Stufe, KursArt, "
                            "FachKuerzel")
                 .replace(QStringLiteral("STUFEN"), QStringList(stufen.size(), QStringLiteral("?")).join(QLatin1Char(','))),
             stufen, [this, &einmal](const RecordSet &rs) {
                 Schueler &x = m_schueler[rs.integer(0)];
                 const NotenDaten::NotenZeile z{einmal(rs.text(2)), einmal(rs.text(3)), einmal(rs.text(4)),
                                                einmal(rs.text(5)), einmal(rs.text(6))};
                 x.notenJeFach[stufenNr(rs.text(1))][{z.fach}].append(z);
             });
    {
        // The courses of the working year group at the stages: the first of
        // each subject and kind counts, as for a single look-up.
        QVariantList werte{Jahrgaenge_Klassen::Jhrg};
        werte << stufen;
        RecordSet rs = selectOrThrow(
            db,
            QStringLiteral("SELECT Stufe, FachKuerzel, KursArt, KursWochenstdn FROM Kurse WHERE LOWER(Jahrgang) = LOWER(?) "
                           "AND Stufe IN (STUFEN)")
                .replace(QStringLiteral("STUFEN"), QStringList(stufen.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            werte);
        for (; !rs.eof(); rs.moveNext()) {
            QHash<Kuerzel, qint64> &arten = m_kursstunden[stufenNr(rs.text(0))][{rs.text(1)}];
            if (!arten.contains({rs.text(2)}))
                arten.insert({rs.text(2)}, rs.integer(3));
        }
    }
    jeGruppe(db, nummern,
             QStringLiteral("SELECT SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote FROM Pruefungen "
                            "WHERE SchNummer IN (%1)"),
             {}, [this](const RecordSet &rs) {
                 m_schueler[rs.integer(0)].pruefungen.append(
                     {rs.text(1), rs.text(2), rs.text(3), rs.text(4), rs.text(5)});
             });
    jeGruppe(db, nummern,
             QStringLiteral("SELECT SchNummer, Jahrgang, Fach, PFNote, ZeugnNote FROM MSAPruefung "
                            "WHERE SchNummer IN (%1)"),
             {}, [this](const RecordSet &rs) {
                 m_schueler[rs.integer(0)].msaPruefungen.append({rs.text(1), rs.text(2), rs.text(3), rs.text(4)});
             });
    jeGruppe(db, nummern,
             QStringLiteral("SELECT SchNummer, Stufe, Art, Note, Zusatz, Thema FROM ZusatzLeistungen "
                            "WHERE SchNummer IN (%1) ORDER BY SchNummer, Stufe"),
             {}, [this](const RecordSet &rs) {
                 m_schueler[rs.integer(0)].zusatz.append({rs.text(1), rs.text(2), {rs.text(3), rs.text(4), rs.text(5)}});
             });
    jeGruppe(db, nummern, QStringLiteral("SELECT SchNummer, Sprache1 FROM Fremdsprachen WHERE SchNummer IN (%1)"), {},
             [this](const RecordSet &rs) {
                 Schueler &x = m_schueler[rs.integer(0)];
                 if (x.sprache1.isNull())
                     x.sprache1 = rs.text(1).isNull() ? QStringLiteral("") : rs.text(1);
             });
    jeGruppe(db, nummern,
             QStringLiteral("SELECT SchNummer, Stufe, Prognose FROM Prognosen WHERE SchNummer IN (%1)"), {},
             [this](const RecordSet &rs) {
                 Schueler &x = m_schueler[rs.integer(0)];
                 if (!x.prognosen.contains(rs.text(1)))
                     x.prognosen.insert(rs.text(1), rs.text(2));
             });
}

Prognosevorrat::Schueler &Prognosevorrat::s(qint64 schNummer)
{
    auto it = m_schueler.find(schNummer);
    if (it == m_schueler.end())
        throw std::out_of_range("Prognosevorrat: Schüler nicht geladen");
    return *it;
}

const Prognosevorrat::Schueler &Prognosevorrat::s(qint64 schNummer) const
{
    auto it = m_schueler.constFind(schNummer);
    if (it == m_schueler.constEnd())
        throw std::out_of_range("Prognosevorrat: Schüler nicht geladen");
    return *it;
}

// --- The grade reading ---------------------------------------------------------------

const QVector<NotenDaten::NotenZeile> &Prognosevorrat::notenVon(int schNummer, const QString &stufe,
                                                                 const QString &fach) const
{
    static const QVector<NotenDaten::NotenZeile> keine;
    const QHash<Kuerzel, QVector<NotenDaten::NotenZeile>> &jeFach = s(schNummer).notenJeFach[stufenNr(stufe)];
    auto it = jeFach.constFind({fach});
    return it == jeFach.constEnd() ? keine : *it;
}

QVector<NotenDaten::NotenZeile> Prognosevorrat::fachNoten(int schNummer, const QString &stufe, const QString &fach,
                                                          bool nachKursart)
{
    if (!geladen(stufe))
        return Zensuren::datenbankquelle().fachNoten(schNummer, stufe, fach, nachKursart);
    return notenVon(schNummer, stufe, fach);
}

std::optional<QString> Prognosevorrat::noteFachKursart(int schNummer, const QString &stufe, const QString &fach,
                                                       const QString &kursArt)
{
    if (!geladen(stufe))
        return Zensuren::datenbankquelle().noteFachKursart(schNummer, stufe, fach, kursArt);
    for (const NotenDaten::NotenZeile &z : notenVon(schNummer, stufe, fach))
        if (gleich(z.kursArt, kursArt))
            return z.note;
    return std::nullopt;
}

QString Prognosevorrat::wochenstunden(const QString &fach, const QString &kursArt, const QString &stufe)
{
    if (!geladen(stufe))
        return Kurse::HoleWostu(fach, kursArt, stufe);
    const QHash<Kuerzel, QHash<Kuerzel, qint64>> &faecher = m_kursstunden[stufenNr(stufe)];
    const auto arten = faecher.constFind({fach});
    return Kurse::Wochenstunden(kursArt, [&](const QString &art) -> std::optional<qint64> {
        if (arten == faecher.constEnd())
            return std::nullopt;
        const auto it = arten->constFind({art});
        if (it == arten->constEnd())
            return std::nullopt;
        return *it;
    });
}

QString Prognosevorrat::hauptfach(const QString &fach)
{
    return gemerkt(m_hauptfach, fach, [&] { return Faechernamen::HoleHauptfach(fach); });
}

bool Prognosevorrat::imZeugnis(const QString &fach)
{
    return gemerkt(m_imZeugnis, fach, [&] { return Faechernamen::ImZeugnis(fach); });
}

bool Prognosevorrat::bilingual(const QString &fach)
{
    return gemerkt(m_bilingual, fach, [&] { return Faechernamen::FachBilingual(fach); });
}

QString Prognosevorrat::fachname(const QString &code)
{
    return gemerkt(m_fachname, code, [&] { return Faechernamen::Fachname(code); });
}

bool Prognosevorrat::istSprache(const QString &code)
{
    return gemerkt(m_sprache, code, [&] { return Faechernamen::IstSprache(code); });
}

bool Prognosevorrat::herkunftssprache(const QString &code)
{
    return gemerkt(m_herkunft, code, [&] { return Faechernamen::Herkunftssprache(code); });
}

QStringList Prognosevorrat::faecher(int schNummer)
{
    Schueler &x = s(schNummer);
    if (!x.faecher) {
        // The codes of the working stage and, for a year report in the
        // second half-year, those of the first.
        const bool mitErstem = m_stufen.size() > 1 && m_stufen.at(0).endsWith(QLatin1Char('2')) && Zensuren::Jahresnoten;
        QStringList codes[2];
        for (int i = 0; i < (mitErstem ? 2 : 1); ++i)
            for (const QVector<NotenDaten::NotenZeile> &zeilen : std::as_const(x.notenJeFach[i]))
                for (const NotenDaten::NotenZeile &z : zeilen)
                    codes[i] << z.fach;
        x.faecher = Schuelerdat::Faecherfolge(codes[0], codes[1], [this](const QString &c) { return hauptfach(c); });
    }
    return *x.faecher;
}

bool Prognosevorrat::gNoten(int schNummer)
{
    const Schueler &x = s(schNummer);
    return x.gefunden && gleich(x.zeile.jahrgang, Jahrgaenge_Klassen::Jhrg) && gleich(x.bla, QStringLiteral("G"));
}

QString Prognosevorrat::abschlussZiel(int schNummer)
{
    return Pruefungen::HoleAbschlZiel(*this, schNummer);
}

QString Prognosevorrat::pruefungsnote(int schNummer, const QString &stufe, const QString &fach, const QString &ziel)
{
    const QString &jahrgang = Jahrgaenge_Klassen::Jhrg;
    const Schueler &x = s(schNummer);
    if (gleich(ziel, QStringLiteral("MSAGy"))) {
        for (const MSAPruefung &p : x.msaPruefungen)
            if (gleich(p.jahrgang, jahrgang) && gleich(p.fach, fach))
                return p.pfNote;
        return QString();
    }
    const QString klStufe = stufe.left(2);
    for (const Pruefung &p : x.pruefungen)
        if (gleich(p.jahrgang, jahrgang) && gleich(p.fach, fach) && p.klStufe == klStufe && gleich(p.abschl, ziel))
            return p.pfNote;
    return QString();
}

// --- The exam look-ups -----------------------------------------------------------------

Pruefungen::Zaehlung Prognosevorrat::pruefung(qint64 schNummer, const QString &klStufe, const QString &abschl)
{
    Pruefungen::Zaehlung z;
    for (const Pruefung &p : std::as_const(s(schNummer).pruefungen)) {
        if (p.jahrgang == Jahrgaenge_Klassen::Jhrg && p.klStufe == klStufe && p.abschl == abschl) {
            ++z.zeilen;
            if (Pruefungen::genommen(p.pfNote))
                ++z.genommen;
        }
    }
    return z;
}

Pruefungen::Zaehlung Prognosevorrat::pruefungMSAGy(qint64 schNummer)
{
    Pruefungen::Zaehlung z;
    for (const MSAPruefung &p : std::as_const(s(schNummer).msaPruefungen)) {
        if (p.jahrgang == Jahrgaenge_Klassen::Jhrg) {
            ++z.zeilen;
            if (Pruefungen::genommen(p.pfNote))
                ++z.genommen;
        }
    }
    return z;
}

QString Prognosevorrat::spracheErsatzNote(qint64 schNummer)
{
    QString note, sprache;
    intern::spracheErsatz(*this, schNummer, note, sprache);
    return note;
}

std::optional<Pruefungen::Pruefungsquelle::Schuelerzeile> Prognosevorrat::schueler(qint64 schNummer)
{
    const Schueler &x = s(schNummer);
    if (!x.gefunden)
        return std::nullopt;
    return x.zeile;
}

QString Prognosevorrat::prognose(qint64 schNummer, const QString &stufe)
{
    return s(schNummer).prognosen.value(stufe);
}

void Prognosevorrat::abschlussPr9ESA(qint64 schNummer)
{
    Transaction t(m_db);
    m_db.execute(QStringLiteral("UPDATE Schueler SET AbschlussPr9 = ? WHERE SchNummer = ?"),
                 {QStringLiteral("ESA"), schNummer});
    if (t.commit())
        s(schNummer).zeile.abschlussPr9 = QStringLiteral("ESA");
}

// --- Further rows ------------------------------------------------------------------------

std::optional<QString> Prognosevorrat::status(qint64 schNummer) const
{
    const Schueler &x = s(schNummer);
    if (!x.gefunden)
        return std::nullopt;
    return x.status;
}

QString Prognosevorrat::abschluss(qint64 schNummer) const
{
    return s(schNummer).abschluss;
}

QVector<NotenDaten::NotenZeile> Prognosevorrat::stufenNoten(qint64 schNummer, const QString &stufe)
{
    if (!geladen(stufe))
        return NotenDaten::stufenNoten(m_db, int(schNummer), stufe);
    QVector<NotenDaten::NotenZeile> out;
    for (const QVector<NotenDaten::NotenZeile> &zeilen : std::as_const(s(schNummer).notenJeFach[stufenNr(stufe)]))
        out << zeilen;
    return out;
}

std::optional<Prognosevorrat::Zusatzleistung> Prognosevorrat::zusatzleistung(qint64 schNummer, const QString &art,
                                                                              const QString &stufe,
                                                                              bool stufenAnfang) const
{
    for (const Zusatz &z : s(schNummer).zusatz) {
        if (z.art != art)
            continue;
        if (stufenAnfang ? z.stufe.startsWith(stufe, Qt::CaseInsensitive) : z.stufe == stufe)
            return z.werte;
    }
    return std::nullopt;
}

QString Prognosevorrat::ersteFremdsprache(qint64 schNummer) const
{
    return s(schNummer).sprache1;
}

QString Prognosevorrat::zeugnisnoteMSAGy(qint64 schNummer, const QString &fach) const
{
    for (const MSAPruefung &p : s(schNummer).msaPruefungen)
        if (gleich(p.jahrgang, Jahrgaenge_Klassen::Jhrg) && gleich(p.fach, fach))
            return p.zeugnNote;
    return QString();
}

// --- Writes ------------------------------------------------------------------------------

void Prognosevorrat::schuelerSchreiben(qint64 schNummer, Spalte spalte, const QString &wert)
{
    Schueler &x = s(schNummer);
    // The column names come from this fixed list only.
    QString sql;
    QString *spiegel = nullptr;
    switch (spalte) {
    case Spalte::AbschlPr10ESA:
        sql = QStringLiteral("UPDATE Schueler SET AbschlPr10ESA = ? WHERE SchNummer = ?");
        break;
    case Spalte::AbschlPr10MSA:
        sql = QStringLiteral("UPDATE Schueler SET AbschlPr10MSA = ? WHERE SchNummer = ?");
        spiegel = &x.zeile.abschlPr10MSA;
        break;
    case Spalte::Abschluss:
        sql = QStringLiteral("UPDATE Schueler SET Abschluss = ? WHERE SchNummer = ?");
        spiegel = &x.abschluss;
        break;
    case Spalte::Abschluss9:
        sql = QStringLiteral("UPDATE Schueler SET Abschluss9 = ? WHERE SchNummer = ?");
        spiegel = &x.zeile.abschluss9;
        break;
    }
    if (m_db.execute(sql, {wert, schNummer}) && spiegel && x.gefunden)
        *spiegel = wert;
}

void Prognosevorrat::prognoseSchreiben(qint64 schNummer, const QString &stufe, const QString &prognose,
                                       const QString &erlaeuterung)
{
    Schueler &x = s(schNummer);
    intern::prognoseZeileSchreiben(m_db, schNummer, stufe, prognose, erlaeuterung, x.prognosen.contains(stufe));
    if (!m_db.error())
        x.prognosen.insert(stufe, prognose);
}

} // namespace Prognosen
