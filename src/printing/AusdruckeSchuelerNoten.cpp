#include "printing/AusdruckeSchuelerNoten.h"

#include "core/Arbeitskontext.h"
#include "core/Clock.h"
#include "core/Druckeinstellungen.h"
#include "core/ShortDate.h"
#include "core/globalsModule.h"
#include "printing/Druck.h"

namespace Ausdrucke {

namespace {
// The stage codes of the two-year band that ends with the working level.
QStringList baender()
{
    const int level = Jahrgaenge_Klassen::KlStufe;
    const int low = level <= 6 ? 5 : level - 1;
    QStringList out;
    for (int l = low; l <= low + 1; ++l)
        for (int hj = 1; hj <= 2; ++hj)
            out.append(QStringLiteral("%1%2").arg(l, 2, 10, QLatin1Char('0')).arg(hj));
    return out;
}
} // namespace

Notenuebersicht notenuebersicht(int schNummer)
{
    Notenuebersicht u;
    if (!globalsModule::WaboDb)
        return u;
    Database &db = *globalsModule::WaboDb;
    RecordSet s = db.select(QStringLiteral("SELECT Name, Vorname, Klasse FROM Schueler WHERE SchNummer = ?"),
                            {schNummer});
    if (!s.isValid() || s.eof())
        return u;
    u.gefunden = true;
    u.name = s.text(QStringLiteral("Name"));
    u.vorname = s.text(QStringLiteral("Vorname"));
    u.klasse = s.text(QStringLiteral("Klasse"));
    for (const QString &stufe : baender()) {
        RecordSet n = db.select(QStringLiteral("SELECT FachKuerzel, KursArt, Schrftl, Mndl, Note FROM NotenSch "
                                               "WHERE SchNummer = ? AND Stufe = ? ORDER BY FachKuerzel, KursArt"),
                                {schNummer, stufe});
        for (; n.isValid() && !n.eof(); n.moveNext())
            u.zeilen.append({stufe, n.text(QStringLiteral("FachKuerzel")), n.text(QStringLiteral("KursArt")),
                             n.text(QStringLiteral("Schrftl")), n.text(QStringLiteral("Mndl")),
                             n.text(QStringLiteral("Note"))});
    }
    return u;
}

void SchuelerNoten(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schNummer, const QString &zusatz, bool briefkopf,
                   bool /*variante*/)
{
    const Notenuebersicht u = notenuebersicht(schNummer);
    if (!u.gefunden)
        return;
    if (!Druck::SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Druck::Graphics &gr = *g;
    Druck::Texteigenschaft(gr);
    const int F = int(Druck::FontSize);
    const int lh = F + 4;
    int y = 40;
    if (briefkopf && globalsModule::WaboDb) {
        RecordSet s = globalsModule::WaboDb->select(
            QStringLiteral("SELECT Schule, SchuleStrasse, SchuleOrt, SchuleTelefon FROM Schule"));
        if (s.isValid() && !s.eof()) {
            for (const char *c : {"Schule", "SchuleStrasse", "SchuleOrt", "SchuleTelefon"}) {
                Druck::drawstring1(gr, s.text(QString::fromLatin1(c)), 30, y);
                y += lh;
            }
            y += lh;
        }
    }
    gr.bold = true;
    Druck::drawstring1(gr, QStringLiteral("Notenübersicht"), 30, y);
    gr.bold = false;
    Druck::RightPrinting1(gr, 550, y, QStringLiteral("Stand: ") + ShortDate::format(Clock::today()));
    y += 2 * lh;
    Druck::drawstring1(gr, u.name + QStringLiteral(", ") + u.vorname + QStringLiteral(" (") + u.klasse
                               + QLatin1Char(')'),
                       38, y);
    y += lh;
    gr.penWidth = Druck::PenW;
    Druck::drawline1(gr, 29, y, 550, y);
    QString stufe;
    for (const NotenZeile &z : u.zeilen) {
        y += lh;
        if (z.stufe != stufe) {
            stufe = z.stufe;
            y += lh / 2;
            gr.bold = true;
            Druck::drawstring1(gr, stufe.left(2).toInt() > 0
                                       ? QString::number(stufe.left(2).toInt()) + QLatin1Char('/') + stufe.mid(2)
                                       : stufe,
                               38, y);
            gr.bold = false;
        }
        Druck::drawstring1(gr, z.fach, 90, y);
        Druck::drawstring1(gr, z.kursart, 170, y);
        Druck::drawstring1(gr, z.schriftlich, 250, y);
        Druck::drawstring1(gr, z.muendlich, 330, y);
        Druck::drawstring1(gr, z.note, 410, y);
    }
    if (!zusatz.isEmpty())
        Druck::druckeZusatz(gr, zusatz, y, 500);
}

} // namespace Ausdrucke
