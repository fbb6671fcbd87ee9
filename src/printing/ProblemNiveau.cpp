#include "printing/ProblemNiveau.h"

#include "printing/Druck.h"
#include "printing/Graphics.h"

namespace DateiverwaltungUa {

QList<ProblemNiveauZeile> ProblemNiveauLayout(const QStringList &entries, int raOb, int pageHeight)
{
    constexpr int lineHeight = 16;
    const int top = raOb + 20;
    QList<ProblemNiveauZeile> out;
    out.append({0, top, QStringLiteral("Note mit abweichendem Kursniveau wurde gespeichert bei:")});
    out.append({0, top + lineHeight, QStringLiteral("(Bitte das Niveau auch in den Schülerdaten korrigieren)")});
    int page = 0;
    int line = 2;
    int onPage = 0;
    for (const QString &entry : entries) {
        const int limit = page == 0 ? 61 : 60;
        const int nextY = top + lineHeight * (line + 1);
        const bool full = onPage >= limit || (pageHeight > 0 && nextY > pageHeight - lineHeight);
        if (full && onPage > 0) {
            ++page;
            line = 1;
            onPage = 0;
        }
        ++line;
        ++onPage;
        out.append({page, top + lineHeight * line, entry});
    }
    return out;
}

void ProblemNiveauListe(std::shared_ptr<Druck::Graphics> &g, int pageWidth, int pageHeight, const QStringList &entries)
{
    if (!Druck::SeiteEinrichten(g, pageWidth, pageHeight) || !g)
        return;
    Druck::Texteigenschaft(*g);
    Druck::setTextSize(*g, 12);
    int page = 0;
    for (const ProblemNiveauZeile &z : ProblemNiveauLayout(entries, Druck::RaOb, pageHeight)) {
        if (z.seite != page) {
            Druck::neueSeite(g, pageWidth, pageHeight);
            Druck::setTextSize(*g, 12);
            page = z.seite;
        }
        Druck::drawstring1(*g, z.text, 50, z.y);
    }
}

void ProblemNiveau(const QStringList &entries)
{
    Druck::runPrintJob([entries](Druck::GraphicsRef &g, int pageWidth, int pageHeight) {
        ProblemNiveauListe(g, pageWidth, pageHeight, entries);
    });
}

} // namespace DateiverwaltungUa
