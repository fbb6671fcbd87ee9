#include "printing/AusdruckeSprachniveau.h"

#include "core/Druckeinstellungen.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/Druck.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

namespace Ausdrucke
{

namespace
{

struct Anrede {
    QString nomen, pron, Pron, ihren, ihre, ihrem;
};

Anrede anrede(qint64 schueler)
{
    if (Schuelerdat::SchGeschlecht(schueler).compare(QLatin1String("er"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Der Schüler "), QStringLiteral("er"), QStringLiteral("Er"), QStringLiteral("seinen"),
                QStringLiteral("seine"), QStringLiteral("seinem")};
    return {QStringLiteral("Die Schülerin "), QStringLiteral("sie"), QStringLiteral("Sie"), QStringLiteral("ihren"),
            QStringLiteral("ihre"), QStringLiteral("ihrem")};
}

// The descriptor texts of competence k (0..3), levels A 1, A 2, B 1.
QStringList beschreibungen(int k, const Anrede &a)
{
    const QString &n = a.nomen;
    switch (k) {
    case 0:
        return {n + QStringLiteral("versteht alltägliche Äußerungen anhand von vertrauten Wörtern und Sätzen, wenn sehr "
                                   "langsam, deutlich und mit Pausen sowie Wiederholungen gesprochen wird."),
                n + QStringLiteral("versteht kurze Sätze und Gespräche, wenn in deutlich artikulierter Standardsprache "
                                   "und lagsamen Sprechtempo gesprochen wird."),
                n + QStringLiteral("versteht Informa-tionen und Gespräche zu vertrauten Inhalten, auch wenn unbekannte, "
                                   "aber aus dem Kontext erschließbare Wörter darin vorkommen, vorausgesetzt, es wird "
                                   "deutlich und im moderaten Sprechtempo gesprochen.")};
    case 1:
        return {n + QStringLiteral("liest und versteht kurze, einfache Sätze mit bekannten Namen, Wörtern und ganz "
                                   "einfachen Sätzen, wenn es möglich ist, Teile des Textes mehr als einmal zu lesen "
                                   "oder wenn Bilder den Text erklären."),
                n + QStringLiteral("versteht kurze, einfache Texte zu vertrauten Themen mit überwiegend bekanntem "
                                   "Wortschatz."),
                n + QStringLiteral("versteht zunehmend selbständig didaktisierte und unkomplizierte authentische Texte "
                                   "über Themen, die mit ")
                    + a.ihren + QStringLiteral(" Alltagsinteressen und vertrauten Sachgebieten zusammenhängen.")};
    case 2:
        return {n + QStringLiteral("äußert sich zu vertrauten Themen in routinemäßigen Situationen. Im Gespräch "
                                   "verwendet ")
                    + a.pron
                    + QStringLiteral(" einfache Sätze oder kurze Wendungen, stellt und beantwortet einfache Fragen. "
                                     "Wenn nötig wiederholen die Gesprächspartner/innen Redebeiträge und sprechen etwas "
                                     "langsamer oder formulieren das Gesagte um."),
                n + QStringLiteral("verständigt sich in alltäglichen Situationen, beginnt kurze Gespräche und versteht "
                                   "genug, um diese für einen sehr kurzen Zeitraum aufrechtzuerhalten. ")
                    + n
                    + QStringLiteral("spricht über vertraute Themen und verwendet dabei einfache sprachliche Mittel. "
                                     "Dabei stockt ")
                    + a.pron + QStringLiteral(" gelegentlich, muss neu ansetzen oder umformulieren."),
                n + QStringLiteral("verständigt sich zusammenhängend ohne besondere Vorbereitung über vertraute Themen. ")
                    + a.Pron + QStringLiteral(" hält das Gespräch trotz gelegentlicher Formulierungsprobleme in Gang "
                                              "und äußert ")
                    + a.ihre + QStringLiteral(" Meinung.")};
    default:
        return {n + QStringLiteral("schreibt sehr kurze, einfache Texte und Mitteilungen über sich und Dinge von "
                                   "persönlichem Interesse, häufig auch mithilfe von Textvorlagen."),
                n + QStringLiteral("schreibt kurze einfache Texte zu vertrauten Themen der Alltagskommunikation."),
                n + QStringLiteral("schreibt einfache zusammen-hängende Texte zu Themen aus ") + a.ihrem
                    + QStringLiteral(" Interessen- und Erfahrungsbereich.")};
    }
}

struct Geometrie {
    QStringList koepfe;
    QList<std::pair<int, int>> kopfSpalten;
    QList<QStringList> zeilen; // row labels, one or two lines
    QList<int> textX;
    QList<int> breiten; // per row
    QList<int> kastenX;
    int kreuzBasis, kreuzSchritt;
    int bodenAbstand;
    QList<int> senkrechte;
};

void tabelle(Druck::Graphics &g, int y, qint64 schueler, const Geometrie &geo)
{
    const int l = Druck::RaLi;
    int stufen[4] = {0, 0, 0, 0};
    if (y == 0)
        y = 35;
    Druck::setTextSize(g, 12);
    g.bold = true;
    const Anrede a = anrede(schueler);
    // A report must not pass a failed read for "no level reached".
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT Komp1, Komp2, Komp3, Komp4 FROM Kompetenzen WHERE SchNummer = ? "
                                                "AND Stufe = ? AND KompArt = 'zIVK'"),
                                 {schueler, Jahrgaenge_Klassen::stufe});
    if (!rs.eof())
        for (int k = 0; k < 4; ++k)
            stufen[k] = erreichteNiveaustufe(rs.text(k));
    Druck::drawstring1(g, QStringLiteral("Angaben zur erreichten Niveaustufe je kommunikativer Kompetenz:"), l + 47, y);
    g.bold = false;
    const int T = y + 8;
    Druck::drawline1(g, l + 47, T, l + 533, T);
    y = T + 12;
    for (int i = 0; i < geo.koepfe.size(); ++i)
        Druck::CntrPrinting1(g, l + geo.kopfSpalten[i].first, l + geo.kopfSpalten[i].second, y, geo.koepfe[i]);
    y += 4;
    Druck::drawline1(g, l + 47, y, l + 533, y);
    y += 12;
    int E = y;
    for (int k = 0; k < 4; ++k) {
        Druck::setTextSize(g, 10);
        const QStringList &label = geo.zeilen[k];
        Druck::drawstring1(g, label[0], l + 49, y);
        if (label.size() > 1)
            Druck::drawstring1(g, label[1], l + 49, y + 10);
        for (int kx : geo.kastenX)
            Druck::DrawRoundRect1(g, l + kx, y - 8, 12, 12, 2, 2);
        if (stufen[k] != 0)
            Druck::drawstring1(g, QStringLiteral("X"), l + geo.kreuzBasis + geo.kreuzSchritt * stufen[k], y + 2);
        Druck::setTextSize(g, 10);
        const QStringList texte = beschreibungen(k, a);
        E = y;
        for (int s = 0; s < geo.textX.size(); ++s) {
            int ys = y;
            Druck::Wraptext1(g, texte[s], l + geo.textX[s], ys, geo.breiten[k]);
            E = qMax(E, ys);
        }
        if (k < 3) {
            Druck::drawline1(g, l + 47, E - 2, l + 533, E - 2);
            y = E + 10;
        }
    }
    const int B = E + geo.bodenAbstand;
    for (int x : geo.senkrechte)
        Druck::drawline1(g, l + x, T, l + x, B);
    Druck::drawline1(g, l + 47, B, l + 533, B);
}

} // namespace

int erreichteNiveaustufe(const QString &komp)
{
    int stufe = 0;
    for (int p = 1; p <= 4; ++p)
        if (komp.mid(p - 1, 1) != QLatin1String("0"))
            stufe = p;
    return stufe;
}

void IVKTabelle(Druck::Graphics &g, int y, qint64 schueler)
{
    tabelle(g, y, schueler,
            {{QStringLiteral("A 1"), QStringLiteral("A 2"), QStringLiteral("B 1")},
             {{104, 227}, {247, 370}, {390, 513}},
             {{QStringLiteral("Hör- / Seh-"), QStringLiteral("verstehen")},
              {QStringLiteral("Lese-"), QStringLiteral("verstehen")},
              {QStringLiteral("Sprechen")},
              {QStringLiteral("Schreiben")}},
             {106, 249, 392},
             {120, 121, 121, 121},
             {231, 374, 517},
             91,
             143,
             -2,
             {47, 104, 227, 247, 370, 390, 513, 533}});
}

void BasisTabelle(Druck::Graphics &g, int y, qint64 schueler)
{
    tabelle(g, y, schueler,
            {{QStringLiteral("A 1"), QStringLiteral("A 2")},
             {{153, 323}, {343, 513}},
             {{QStringLiteral("Hör- / Sehverstehen")},
              {QStringLiteral("Leseverstehen")},
              {QStringLiteral("Sprechen")},
              {QStringLiteral("Schreiben")}},
             {155, 345},
             {165, 165, 165, 165},
             {327, 517},
             140,
             190,
             2,
             {47, 153, 323, 343, 513, 533}});
}

} // namespace Ausdrucke
