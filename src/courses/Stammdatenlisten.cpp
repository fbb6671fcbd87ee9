#include "courses/Stammdatenlisten.h"

#include "core/Clock.h"
#include "core/Lehrername.h"
#include "core/ShortDate.h"
#include "db/Database.h"
#include "printing/Druck.h"
#include "schoolyear/Faechernamen.h"

#include <cmath>
#include <functional>

namespace Stammdatenlisten {

using Druck::Graphics;
using Druck::GraphicsRef;

namespace {

void fett(Graphics &g, const QString &text, int x, int y)
{
    g.bold = true;
    Druck::drawstring1(g, text, x, y);
    g.bold = false;
}

void senkrechte(Graphics &g, const QList<int> &xs, int bis)
{
    for (int x : xs)
        Druck::drawline1(g, x, 50, x, bis);
}

// The page scheme of the teacher list and the subject lists: a line counter
// from -1, lines at i * lh + 80, column rules at the end of each page.
struct Seitenschema {
    int lh;
    QList<int> regeln;
    int fortsetzungsStart;   // counter of the first line of a further page
    std::function<void(Graphics &, int seite)> kopf;
};

void seitenweise(GraphicsRef &g, int pageWidth, int pageHeight, int zeilen, const Seitenschema &s,
                 const std::function<void(Graphics &, int zeile, int y)> &zeichne)
{
    const int m = zeilenJeSeite(pageHeight, s.lh);
    int i = -1;
    int seite = 1;
    s.kopf(*g, seite);
    for (int z = 0; z < zeilen; ++z) {
        ++i;
        if (i > m) {
            senkrechte(*g, s.regeln, i * s.lh + 84);
            Druck::neueSeite(g, pageWidth, pageHeight);
            i = s.fortsetzungsStart;
            ++seite;
            s.kopf(*g, seite);
        }
        zeichne(*g, z, i * s.lh + 80);
    }
    senkrechte(*g, s.regeln, i * s.lh + 84);
}

void kopfzeile(Graphics &g, const QString &titel, int seite)
{
    fett(g, titel, 50, 35);
    if (seite == 1)
        Druck::drawstring1(g, QStringLiteral("(Stand: ") + ShortDate::format(Clock::today()) + QLatin1Char(')'), 400, 35);
    else
        Druck::drawstring1(g, QStringLiteral("(Seite %1)").arg(seite), 450, 35);
}

void fachKopf(Graphics &g, const QString &entspricht)
{
    Druck::drawstring1(g, QStringLiteral("Kürzel"), 50, 60);
    Druck::drawstring1(g, QStringLiteral("Fachname"), 100, 60);
    Druck::drawstring1(g, QStringLiteral("Zusatz"), 250, 60);
    Druck::drawstring1(g, entspricht, 400, 60);
    Druck::drawline1(g, 50, 62, 500, 62);
}

Zeile fachZeile(const RecordSet &rs)
{
    return {rs.text(QStringLiteral("FachKuerzel")), rs.text(QStringLiteral("FachName")),
            rs.text(QStringLiteral("FachZusatz")), rs.text(QStringLiteral("Hauptfach"))};
}

void fachzeilenZeichnen(GraphicsRef &g, int pageWidth, int pageHeight, const QList<Zeile> &zeilen, int lh,
                        const std::function<void(Graphics &, int)> &kopf)
{
    Seitenschema s{lh, {95, 245, 395}, 0, kopf};
    seitenweise(g, pageWidth, pageHeight, zeilen.size(), s, [&zeilen](Graphics &gr, int z, int y) {
        const Zeile &r = zeilen.at(z);
        Druck::drawstring1(gr, r.value(0), 50, y);
        Druck::drawstring1(gr, r.value(1), 100, y);
        Druck::drawstring1(gr, r.value(2), 250, y);
        Druck::drawstring1(gr, r.value(3), 400, y);
    });
}

} // namespace

int zeilenJeSeite(int pageHeight, int lineHeight)
{
    return int(std::trunc(double(pageHeight - 80) / double(lineHeight)));
}

QList<Zeile> lehrerZeilen(Database &db, const QString &ordnung, const QString &jahrgang)
{
    QList<Zeile> out;
    if (ordnung == QLatin1String("Namen") || ordnung == QLatin1String("Lehrerkürzel")) {
        const QString sql = ordnung == QLatin1String("Namen")
            ? QStringLiteral("SELECT * FROM Lehrer ORDER BY LehrerName")
            : QStringLiteral("SELECT * FROM Lehrer ORDER BY LehrerKuerzel");
        for (RecordSet rs = db.select(sql); !rs.eof(); rs.moveNext())
            out << Zeile{rs.text(QStringLiteral("LehrerKuerzel")),
                         rs.text(QStringLiteral("LehrerAnrede")) + QLatin1Char(' ') + rs.text(QStringLiteral("LehrerTitel"))
                             + rs.text(QStringLiteral("LehrerName")),
                         rs.text(QStringLiteral("LehrerVorname"))};
        return out;
    }
    RecordSet rs = db.select(
        QStringLiteral("SELECT DISTINCT LehrerKuerzel FROM Kurse WHERE Jahrgang = ? ORDER BY LehrerKuerzel"), {jahrgang});
    for (; !rs.eof(); rs.moveNext()) {
        const QString k = rs.text(0);
        if (globalsModule::lehrername(k) == k)
            out << Zeile{k, QString(), QString()};
    }
    return out;
}

QList<Zeile> faecherZeilen(Database &db, const QString &ordnung)
{
    QString order;
    if (ordnung == QLatin1String("Fachname"))
        order = QStringLiteral("FachName");
    else if (ordnung == QLatin1String("Fachkürzel"))
        order = QStringLiteral("FachKuerzel");
    else
        order = QStringLiteral("FachKennung, FachKuerzel");
    QList<Zeile> out;
    for (RecordSet rs = db.select(QStringLiteral("SELECT * FROM Faecher ORDER BY ") + order); !rs.eof(); rs.moveNext())
        out << fachZeile(rs);
    return out;
}

QList<Zeile> jahrgangsfaecherZeilen(Database &db)
{
    QList<Zeile> out;
    for (int liste = 0; liste <= 5; ++liste) {
        for (int i = 1; i <= Faechernamen::fachanzahl[liste] && i <= Faechernamen::MaxFaecherJeGruppe; ++i) {
            RecordSet rs = db.select(QStringLiteral("SELECT * FROM Faecher WHERE FachKuerzel = ?"),
                                     {Faechernamen::Faechernam[liste][i]});
            for (; !rs.eof(); rs.moveNext())
                out << fachZeile(rs);
        }
    }
    return out;
}

QList<Zeile> klassenZeilen(Database &db, const QString &jahrgang)
{
    QList<Zeile> out;
    RecordSet rs = db.select(QStringLiteral("SELECT * FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseKurz"), {jahrgang});
    for (; !rs.eof(); rs.moveNext()) {
        QString t = rs.text(QStringLiteral("Tutor1"));
        if (!rs.text(QStringLiteral("Tutor2")).isEmpty())
            t += QStringLiteral(", ") + rs.text(QStringLiteral("Tutor2"));
        if (!rs.text(QStringLiteral("Tutor3")).isEmpty())
            t += QStringLiteral(", ") + rs.text(QStringLiteral("Tutor3"));
        out << Zeile{rs.text(QStringLiteral("KlasseKurz")), t, rs.text(QStringLiteral("KlasseLang")),
                     rs.text(QStringLiteral("KlassRaum"))};
    }
    return out;
}

void drawL(GraphicsRef &g, int pageWidth, int pageHeight, const QList<Zeile> &zeilenIn)
{
    if (!Druck::SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Druck::Texteigenschaft(*g);
    QList<Zeile> zeilen = zeilenIn;
    if (zeilen.size() % 2)
        zeilen << Zeile{QString(), QString(), QString()};
    const int h = zeilen.size() / 2;
    const int lh = int(Druck::FontSize) + 2;
    Seitenschema s{lh, {65, 185, 255, 285, 405}, 1, [](Graphics &gr, int seite) {
                       kopfzeile(gr, QStringLiteral("Lehrerkürzel"), seite);
                       const QString krzl = seite == 1 ? QStringLiteral("Krzl") : QStringLiteral("Kürzel");
                       for (int x : {40, 260}) {
                           Druck::drawstring1(gr, krzl, x, 60);
                           Druck::drawstring1(gr, QStringLiteral("Name"), x + 30, 60);
                           Druck::drawstring1(gr, QStringLiteral("Vorname"), x + 150, 60);
                       }
                       Druck::drawline1(gr, 40, 62, 530, 62);
                   }};
    seitenweise(g, pageWidth, pageHeight, h, s, [&zeilen, h](Graphics &gr, int j, int y) {
        for (int block = 0; block < 2; ++block) {
            const Zeile &r = zeilen.at(j + block * h);
            const int x = block ? 260 : 40;
            Druck::drawstring1(gr, r.value(0), x, y);
            Druck::drawstring1(gr, r.value(1), x + 30, y);
            Druck::drawstring1(gr, r.value(2), x + 150, y);
        }
    });
}

void drawF(GraphicsRef &g, int pageWidth, int pageHeight, const QList<Zeile> &zeilen)
{
    Druck::Texteigenschaft(*g);
    fachzeilenZeichnen(g, pageWidth, pageHeight, zeilen, int(Druck::FontSize) + 2, [](Graphics &gr, int seite) {
        kopfzeile(gr, QStringLiteral("Fächerbezeichnungen"), seite);
        fachKopf(gr, QStringLiteral("entspricht"));
    });
}

void drawF3(GraphicsRef &g, int pageWidth, int pageHeight, const QList<Zeile> &zeilen, const QString &jahrgang)
{
    Druck::Texteigenschaft(*g);
    fachzeilenZeichnen(g, pageWidth, pageHeight, zeilen, int(Druck::FontSize) + 4, [jahrgang](Graphics &gr, int seite) {
        kopfzeile(gr, seite == 1 ? QStringLiteral("Fächer im Jahrgang ") + jahrgang : QStringLiteral("Fächerbezeichnungen"),
                  seite);
        fachKopf(gr, QStringLiteral("entspricht dem Fach"));
    });
}

void DrawF2(GraphicsRef &g, int pageWidth, int pageHeight, const QList<Zeile> &zeilen)
{
    if (!Druck::SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Druck::Texteigenschaft(*g);
    const int lh = int(Druck::FontSize) + 2;
    const int m = zeilenJeSeite(pageHeight, lh);
    auto ueberschriften = [](Graphics &gr) {
        gr.underline = true;
        Druck::drawstring1(gr, QStringLiteral("Kürzel"), 50, 60);
        Druck::drawstring1(gr, QStringLiteral("Fachname"), 100, 60);
        gr.underline = false;
    };
    fett(*g, QStringLiteral("Fächerbezeichnungen"), 50, 40);
    ueberschriften(*g);
    int i = 0;
    for (const Zeile &r : zeilen) {
        Druck::drawstring1(*g, r.value(0), 50, i * lh + 80);
        Druck::drawstring1(*g, r.value(1), 100, i * lh + 80);
        if (++i > m) {
            Druck::neueSeite(g, pageWidth, pageHeight);
            i = 0;
            ueberschriften(*g);
        }
    }
}

void drawKl(GraphicsRef &g, const QList<Zeile> &zeilen, const QString &jahrgang)
{
    Druck::Texteigenschaft(*g);
    const int lh = int(Druck::FontSize) + 2;
    int r = 1;
    fett(*g, QStringLiteral("Klassen - Jahrgang ") + jahrgang, 50, 40);
    Druck::drawstring1(*g, QStringLiteral("Klasse"), 50, lh + 60);
    Druck::drawstring1(*g, QStringLiteral("Tutor(en)"), 110, lh + 60);
    Druck::drawstring1(*g, QStringLiteral("Raum"), 400, lh + 60);
    Druck::drawline1(*g, 40, lh + 62, 505, lh + 62);
    if (zeilen.isEmpty())
        return;
    for (const Zeile &k : zeilen) {
        r += 2;
        const int y = r * lh + 60;
        Druck::drawstring1(*g, k.value(0), 50, y);
        Druck::drawstring1(*g, k.value(1), 110, y);
        Druck::drawstring1(*g, k.value(2), 200, y);
        Druck::drawstring1(*g, k.value(3), 400, y);
        Druck::drawline1(*g, 40, r * lh + 62, 505, r * lh + 62);
    }
    senkrechte(*g, {100, 190, 390}, r * lh + 84);
}

} // namespace Stammdatenlisten
