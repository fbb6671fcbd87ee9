// The collector of the report grades: from the report grade aggregation to
// the report grade matrix, with the overall grades of the exam subjects at
// the leaving stages, the further-languages block, merged duplicates, German,
// English and Mathematics first, and the company learning task and
// practice-oriented exam.

#include "printing/zeugnis/Zeugnisnoten.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/Aggregation.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "qualification/Prognosen.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken
{

namespace
{

using Zensuren::gleich;

int zahl(const QString &text)
{
    return int(Zensuren::zahlWert(text));
}

// Columns of the aggregation's grade row matrix.
constexpr int AggFach = 0, AggKuerzel = 1, AggNote = 2, AggKursart = 3, AggStunden = 4, AggHalbjahre = 5, AggNiveau = 6,
              AggSpracheVon = 7, AggPruefung = 8;

// Matrix column <- aggregated column.
constexpr int kAusAggregat[9] = {AggFach,    AggNote,    AggNiveau,    AggKursart, AggSpracheVon,
                                 AggStunden, AggKuerzel, AggHalbjahre, AggPruefung};

void zeileKopieren(const ReportGradeMatrix &von, int rv, ReportGradeMatrix &nach, int rn)
{
    for (int c = ColSubject; c <= ColExamGrade; ++c)
        nach.set(rn, c, von.at(rv, c));
}

QString ohneTendenz(QString note)
{
    if (note.endsWith(QLatin1Char('+')) || note.endsWith(QLatin1Char('-')))
        note.chop(1);
    return note;
}

QString schuelername(int schNummer)
{
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT Vorname, Name FROM Schueler WHERE SchNummer = ?"), {schNummer});
    if (!rs.eof()) {
        const QString name = (rs.text(0) + QLatin1Char(' ') + rs.text(1)).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("Nr. %1").arg(schNummer);
}

// The overall grades of the exam subjects at the leaving stages "092"/"102".
void pruefungsfaecher(int schNummer, Zensuren::Notenmatrix &agg, int l, bool esa)
{
    const QString &stufe = Jahrgaenge_Klassen::stufe;
    if (stufe != QLatin1String("092") && stufe != QLatin1String("102"))
        return;
    for (int j = 1; j <= l; ++j) {
        const QString s = agg.at(j, AggFach);
        if (!gleich(s, QStringLiteral("Deu")) && !gleich(s, QStringLiteral("Mat")) &&
            !Faechernamen::listeEnthaelt(Faechernamen::Sprachen, s))
            continue;
        const QString t = Pruefungen::HoleAbschlZiel(schNummer);
        QString q = stufe == QLatin1String("092") ? Prognosen::HoleAbschluss09(schNummer)
                                                  : Prognosen::HoleAbschluss10(schNummer);
        if (Zensuren::beginntMit(q, QStringLiteral("SEK")))
            q = QStringLiteral("MSA");
        else if (q.endsWith(QLatin1String("ESA"), Qt::CaseInsensitive))
            q = QStringLiteral("ESA");
        const bool qEsa = q.endsWith(QLatin1String("ESA"), Qt::CaseInsensitive);
        if (qEsa && gleich(t, QStringLiteral("MSA")))
            agg.set(j, AggPruefung, QString());
        QString g = Zensuren::Note_CodiertNachNote(agg.at(j, AggNote));
        bool zaehlt = false;
        if (!gleich(t, QStringLiteral("MSAGy"))) {
            if (stufe == QLatin1String("102"))
                zaehlt = gleich(t, q) || (gleich(t, QStringLiteral("MSA")) && gleich(q, QStringLiteral("ESA"))) ||
                         gleich(q, QStringLiteral("oA"));
            else
                zaehlt = Pruefungen::pruefung_tgESA9(schNummer);
        }
        if (zaehlt) {
            const QString p = Zensuren::HolePrfNOte(schNummer, stufe, s, t);
            if (!p.isEmpty())
                g = Zensuren::BildeGesamtnote(g, p, q);
            if (esa && Jahrgaenge_Klassen::StS && gleich(q, QStringLiteral("ESA")) &&
                gleich(t, QStringLiteral("ESA")) && stufe == QLatin1String("102") &&
                (gleich(s, QStringLiteral("Deu")) || gleich(s, QStringLiteral("Mat")) ||
                 gleich(s, QStringLiteral("Eng")))) {
                bool klasse9 = false;
                const QString x = Zensuren::Note_CodiertNachNote(Zensuren::ZeugnisnoteESA9_10(schNummer, s, klasse9));
                if (!x.isEmpty() && x.trimmed() != QLatin1String("*"))
                    agg.set(j, AggPruefung, Zensuren::Note_NoteNachCodiert(x));
            }
        }
        if (!g.isEmpty() && g.trimmed() != QLatin1String("*") && !gleich(g, QStringLiteral("befreit")))
            agg.set(j, AggNote, Zensuren::Note_NoteNachCodiert(g));
    }
}

// First row of an additional achievement, or false.
bool zusatzleistung(int schNummer, const QString &art, const QString &stufeBedingung, const QString &stufe,
                    QString &note, QString &thema)
{
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT Note, Thema FROM ZusatzLeistungen WHERE SchNummer = ? AND "
                                                "Art = ? AND ") +
                                     stufeBedingung + QStringLiteral(" ORDER BY Stufe"),
                                 {schNummer, art, stufe});
    if (rs.eof())
        return false;
    note = ohneTendenz(rs.text(0));
    thema = rs.text(1);
    return true;
}

void zusatzZuruecksetzen(ZeugnisKontext &k)
{
    k.PNote.clear();
    k.PThema.clear();
    k.PHS = false;
    k.BLA = false;
    k.BLANote.clear();
    k.BLAThema.clear();
}

void zusatzleistungen(int schNummer, ZeugnisKontext &k)
{
    zusatzZuruecksetzen(k);
    if (Jahrgaenge_Klassen::KlStufe <= 8 || !Jahrgaenge_Klassen::StS)
        return;
    const QString &stufe = Jahrgaenge_Klassen::stufe;
    const QString gleicheStufe = QStringLiteral("Stufe = ?");
    k.BLA = zusatzleistung(schNummer, QStringLiteral("BLA"), gleicheStufe, stufe, k.BLANote, k.BLAThema);
    if (!k.BLA && stufe.endsWith(QLatin1Char('2')))
        k.BLA = zusatzleistung(schNummer, QStringLiteral("BLA"), gleicheStufe, stufe.left(2) + QLatin1Char('1'),
                               k.BLANote, k.BLAThema);
    k.PHS = zusatzleistung(schNummer, QStringLiteral("PoP"), QStringLiteral("Stufe LIKE ?"),
                           stufe.left(2) + QLatin1Char('%'), k.PNote, k.PThema);
}

} // namespace

bool ZeugnisNotenerfassen(int schNummer, ReportGradeMatrix &m, bool esa, ZeugnisKontext &k)
{
    Zensuren::Notenmatrix kombination(MaxZeugniszeile, 11);
    Zensuren::Notenmatrix agg(MaxZeugniszeile, 11);
    Zensuren::ZusammengefUNotenLesen(schNummer, Jahrgaenge_Klassen::stufe, kombination, agg, false);
    const int n = zahl(agg.at(0, 0));
    int l = n;
    if (!Jahrgaenge_Klassen::StS)
        agg.set(0, 6, QString());

    // Room: the rows, the further-languages header and the moved languages.
    const int f = zahl(agg.at(0, 7));
    int benoetigt = n;
    if (f > 0) {
        benoetigt += 1;
        for (int j = 1; j <= n; ++j)
            benoetigt += agg.at(j, AggSpracheVon).isEmpty() ? 0 : 1;
    }
    if (benoetigt > MaxZeugniszeile || benoetigt >= m.rows()) {
        m.set(HeaderRow, HdrZeilen, QStringLiteral("0"));
        zusatzZuruecksetzen(k);
        ui().showMessage(QStringLiteral("Die Zeugnisnoten von %1 brauchen %2 Zeilen; ein Zeugnis hat Platz für "
                                        "höchstens %3. Das Zeugnis wird nicht gedruckt.")
                             .arg(schuelername(schNummer))
                             .arg(benoetigt)
                             .arg(MaxZeugniszeile));
        return false;
    }

    pruefungsfaecher(schNummer, agg, l, esa);

    m.set(HeaderRow, HdrAggregiert, agg.at(0, 0));
    m.set(HeaderRow, HdrZeilen, agg.at(0, 0));
    m.set(HeaderRow, HdrWeitereSprachen, agg.at(0, 7));
    m.set(HeaderRow, HdrNiveaukurse, agg.at(0, 6));
    for (int j = 1; j <= l; ++j)
        for (int c = ColSubject; c <= ColExamGrade; ++c)
            m.set(j, c, agg.at(j, kAusAggregat[c]));

    // Further-languages block at the end.
    int h = 0;
    if (f > 0) {
        h = ++l;
        for (int c = ColSubject; c <= ColExamGrade; ++c)
            m.set(h, c, QString());
        m.set(h, ColSubject, f == 1 ? QStringLiteral("weitere Sprache:") : QStringLiteral("weitere Sprachen:"));
        for (int r = 1; r < h; ++r) {
            if (m.at(r, ColLanguageFrom).isEmpty())
                continue;
            if (m.at(r, ColLevel) == QLatin1String("1") || m.at(r, ColLevel) == QLatin1String("2"))
                m.set(h, ColLevel, QStringLiteral("1"));
            zeileKopieren(m, r, m, ++l);
            m.set(r, ColSubject, QString());
        }
    }

    // Duplicates: the earlier row stays with its own grade.
    for (int r = 1; r < l; ++r) {
        if (m.at(r, ColSubject).isEmpty())
            continue;
        for (int c = r + 1; c <= l; ++c) {
            if ((gleich(m.at(r, ColSubject), m.at(c, ColSubject)) ||
                 gleich(m.at(r, ColSubjectCode), m.at(c, ColSubjectCode))) &&
                !gleich(m.at(r, ColGrade), QStringLiteral("befreit"))) {
                m.set(c, ColSubject, QString());
                m.set(c, ColGrade, QString());
                m.set(r, ColSubject, Faechernamen::HoleHauptfach(m.at(r, ColSubjectCode)));
            }
        }
    }

    // Order: with a further-languages block German, English and Mathematics
    // first; without one the subjects keep the aggregation's order.
    ReportGradeMatrix puffer(MaxZeugniszeile, ColExamGrade);
    int kz = 0;
    for (const char *fach : {"Deu", "Eng", "Mat"}) {
        for (int r = 1; r <= h; ++r) {
            if (gleich(m.at(r, ColSubject), QLatin1String(fach))) {
                zeileKopieren(m, r, puffer, ++kz);
                m.set(r, ColSubject, QString());
                break;
            }
        }
    }
    for (int r = 1; r <= l; ++r) {
        if (m.at(r, ColSubject).isEmpty())
            continue;
        zeileKopieren(m, r, puffer, ++kz);
        m.set(r, ColSubject, QString());
    }
    for (int r = 1; r <= kz; ++r)
        zeileKopieren(puffer, r, m, r);

    zusatzleistungen(schNummer, k);
    m.set(HeaderRow, HdrZeilen, QString::number(kz));
    return true;
}

} // namespace Drucken
