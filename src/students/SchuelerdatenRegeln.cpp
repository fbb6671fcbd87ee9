#include "students/SchuelerdatenRegeln.h"

#include "core/Arbeitskontext.h"
#include "core/Jahrgangsart.h"
#include "printing/Ausdrucke.h"
#include "printing/AusdruckeSchuelerNoten.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "students/Abschlusshinweis.h"

#include <QItemSelectionModel>
#include <QTableWidget>

namespace SchuelerdatenRegeln {

Kontext Kontext::aktuell()
{
    Kontext k;
    k.StS = Jahrgaenge_Klassen::StS;
    k.KlStufe = Jahrgaenge_Klassen::KlStufe;
    k.stufe = Jahrgaenge_Klassen::stufe;
    k.IVK = globalsModule::IVK;
    k.IVKI = globalsModule::IVKI;
    k.Basis = globalsModule::Basisklasse;
    return k;
}

int Kontext::stufenKlasse() const
{
    return stufe.left(2).toInt();
}

bool Kontext::pruefungsjahre() const
{
    return StS && stufenKlasse() >= 9 && !Basis;
}

namespace {

struct Liste {
    QList<Einstellung> e;
    void sichtbar(const char *name, bool an, int index = -1)
    {
        e.append({QString::fromLatin1(name), index, Einstellung::Sichtbar, an});
    }
    void text(const char *name, const QString &t, int index = -1)
    {
        e.append({QString::fromLatin1(name), index, Einstellung::Text, t});
    }
    void breite(const char *name, int b) { e.append({QString::fromLatin1(name), -1, Einstellung::Breite, b}); }
    void bild(const char *name, const QString &b) { e.append({QString::fromLatin1(name), -1, Einstellung::Bild, b}); }
};

QString zeilen(std::initializer_list<const char *> teile)
{
    QStringList l;
    for (const char *t : teile)
        l.append(QString::fromUtf8(t));
    return l.join(QLatin1Char('\n'));
}

} // namespace

QList<Einstellung> seitenEinstellung(const Kontext &k)
{
    Liste l;
    const bool ivkOderBasis = k.IVK || k.Basis;
    const bool gy = !k.StS;
    const int stufe = k.KlStufe;
    const bool prognoseBlock = stufe > 7 || (gy && stufe == 6);
    const bool pj = k.pruefungsjahre();

    // Page "Schülerdaten".
    l.sichtbar("SchSprachen", ivkOderBasis);
    l.sichtbar("st", ivkOderBasis, 98);
    l.text("st", ivkOderBasis ? QStringLiteral("Erste Einschulung in D") : QStringLiteral("wiederholte Klassenstufe"),
           12);
    l.text("st", ivkOderBasis ? QStringLiteral("Herkunftsland") : QStringLiteral("Herkunftsschule"), 10);
    for (const char *n : {"TextAbschlZiel", "AbschlZiel09", "TextPrognose1", "Prognose1", "PushButton4"})
        l.sichtbar(n, k.StS);
    l.sichtbar("TextPrognose", prognoseBlock);
    l.sichtbar("Prognose", prognoseBlock);

    // Page "Noten des Schülers".
    l.text("TextAbschluss", Abschlusshinweis::fuer(Abschlusshinweis::text(), k.StS));
    for (int i = 0; i <= 3; ++i) {
        l.sichtbar("erl", false, i);
        l.sichtbar("prgn", false, i);
    }
    l.sichtbar("st", k.stufe == QLatin1String("102"), 97);
    l.text("st", QStringLiteral("Wertung in Klasse 10:"), 97);
    if (pj) {
        const bool an = k.stufe == QLatin1String("092") || stufe == 10;
        l.sichtbar("ESAPr9", an);
        l.sichtbar("ESA9OK", an);
    }
    l.sichtbar("Rectangle11", false);
    const bool pop = pj && (k.stufe == QLatin1String("092") || k.stufe == QLatin1String("102"));
    l.sichtbar("PoPText", pop);
    l.sichtbar("PoPNote10", pop);
    const bool bla = pj && (k.stufe == QLatin1String("092") || stufe == 10);
    l.sichtbar("BLAText", bla);
    l.sichtbar("BLANote10", bla);
    l.sichtbar("PoPNote09", false);
    const bool kompetenzen = stufe < 9 && !k.IVK && !k.Basis;
    for (int i : {68, 49, 66, 67})
        l.sichtbar("st", kompetenzen, i);
    for (const char *n : {"K1", "K2", "K3"})
        for (int i = 0; i <= 4; ++i)
            l.sichtbar(n, kompetenzen, i);
    l.sichtbar("FoerderFaecher1", !k.IVK && !k.Basis);
    l.sichtbar("st", !k.IVK && !k.Basis, 73);
    l.sichtbar("Rectangle10", prognoseBlock && !k.Basis);
    l.sichtbar("kommentar", prognoseBlock);
    l.sichtbar("Progno", prognoseBlock);
    l.sichtbar("AutoButton8", stufe > 7);
    l.sichtbar("Label9", stufe > 7);
    for (int i = 0; i <= 2; ++i)
        l.sichtbar("prgns", stufe > 7, i);
    for (int i = 0; i <= 5; ++i)
        l.sichtbar("Progn", stufe > 7, i);
    l.text("PushButton1", gy && k.stufe == QLatin1String("062") ? QStringLiteral("Verbleib")
                          : k.stufe == QLatin1String("102")      ? QStringLiteral("Abschluss")
                                                                 : QStringLiteral("Prognose"));

    // Page "Fremdspr./Prüfungen".
    l.breite("Rectangle7", k.IVKI || k.Basis ? 630 : 819);
    if (k.stufenKlasse() < 9) {
        l.sichtbar("Latinum", false);
        l.sichtbar("Graec", false);
    }
    const bool pruefBlock = ((k.StS && stufe == 9) || stufe == 10) && !k.Basis;
    l.sichtbar("Rectangle12", pruefBlock);
    l.sichtbar("Rectangle15", pruefBlock);
    l.sichtbar("zusaetzlPruefung", k.StS && stufe == 10);
    l.sichtbar("class_iOS_Button1", stufe == 10);
    const bool praxis = pj && stufe > 8;
    for (int i : {79, 78, 102, 80, 85})
        l.sichtbar("st", praxis, i);
    for (const char *n : {"PrxNote", "PopFach", "PrxThema", "Label7", "Label8", "BLNote", "BLThema"})
        l.sichtbar(n, praxis);
    if (pj) {
        l.text("st", QStringLiteral("ESA-Prüfung"), 89);
        l.bild("Canvas3", QStringLiteral("Kugelgelb2.png"));
        l.text("Label43", zeilen({"ESA-", "Prüfungsnoten berechnen und"}));
    } else {
        l.bild("Canvas3", QStringLiteral("Kugelgruen2.png"));
    }
    l.sichtbar("Label47", !pj && k.stufe == QLatin1String("102"));
    if ((k.StS && stufe > 8) || (gy && stufe == 10)) {
        if (k.StS) {
            l.text("st", QStringLiteral("Prüfungen"), 33);
        } else {
            l.bild("Canvas2", QStringLiteral("Kugelblau2.png"));
            l.text("st", QStringLiteral("Überprüfungen"), 33);
        }
        l.sichtbar("Abschl1", k.StS && !k.Basis);
    }

    // Column captions of the lower exam block.
    if (gy) {
        l.text("Label41", zeilen({"E/G-", "Note", "schriftl."}));
        l.text("Label40", zeilen({"E/G-", "Note", "mündl."}));
        l.text("Label39", zeilen({"E/G-", "Unterr.", "note"}));
        l.text("Label4", zeilen({"E/G-", "Prüfungs", "note"}));
        l.text("Label38", zeilen({"MSA-", "Zeugnis", "note"}));
    } else if (pj) {
        l.text("Label39", zeilen({"", "Unterr.", "note"}));
    }
    return l.e;
}

QList<Einstellung> tabEinstellung(const Kontext &k, int tab)
{
    Liste l;
    for (const char *n : {"InfoNoten", "TextNoten", "AutoButton1", "AutoButton2"})
        l.sichtbar(n, tab == 1);
    const bool gy = !k.StS;
    switch (tab) {
    case 0:
        l.sichtbar("GSchuel", k.StS);
        l.sichtbar("InfoGSchueler", k.StS);
        break;
    case 1: {
        const bool an = k.stufe != QLatin1String("102") && !k.IVK && !k.Basis;
        l.sichtbar("FoerderFaecher1", an);
        l.sichtbar("st", an, 73);
        break;
    }
    case 2: {
        const bool an = k.IVKI || k.Basis;
        for (int i : {99, 100, 101})
            l.sichtbar("st", an, i);
        for (const char *n : {"DeuNiveau", "EnglNiveau", "MatheNiveau"})
            l.sichtbar(n, an);
        if (gy && k.KlStufe == 10)
            l.bild("Canvas2", QStringLiteral("Kugelblau2.png"));
        l.sichtbar("Label14", gy);
        l.sichtbar("GleichHj1", gy && k.KlStufe == 10);
        for (int i = 0; i <= 2; ++i) {
            l.sichtbar("vlJahr", gy, i);
            l.sichtbar("muendlPr", gy, i);
        }
        break;
    }
    default:
        break;
    }
    return l.e;
}

QStringList abschlussziele(const Kontext &k, int *gewaehlt)
{
    QStringList rows{QString(), QStringLiteral("ESA")};
    if (k.KlStufe == 10)
        rows.append(QStringLiteral("MSA"));
    if (gewaehlt)
        *gewaehlt = !k.StS && k.KlStufe == 10 ? 2 : -1;
    return rows;
}

QVariant wert(const QList<Einstellung> &liste, const QString &name, int index, Einstellung::Art art)
{
    QVariant v;
    for (const Einstellung &e : liste) {
        if (e.art == art && e.index == index && e.name.compare(name, Qt::CaseInsensitive) == 0)
            v = e.wert;
    }
    return v;
}

QStringList spaltenkoepfe()
{
    QStringList out;
    for (int i = 1; i <= 4; ++i)
        out.append(Jahrgaenge_Klassen::StufeHj(Jahrgaenge_Klassen::Kls[i]));
    return out;
}

int kompetenzKlick(int bewertung, int gedrueckt)
{
    if (bewertung < 0 || gedrueckt < 0 || gedrueckt > 4)
        return bewertung;
    return bewertung == gedrueckt + 1 ? 0 : gedrueckt + 1;
}

QStringList rasterEntwurf()
{
    QStringList t;
    for (int r = 0; r < Rasterzeilen; ++r)
        t.append(r == 14 || r == 15 || r >= 24 ? QString() : QStringLiteral(" "));
    return t;
}

Notenraster notenraster(const QStringList &entwurf, const QStringList &fachreihe, int pflichtfaecher,
                        int wahlfaecher, const std::function<QString(const QString &)> &fachname,
                        const std::function<bool(const QString &)> &bilingual)
{
    Notenraster r;
    r.faecher = entwurf;
    while (r.faecher.size() < Rasterzeilen)
        r.faecher.append(QString());
    for (int i = 0; i < Rasterzeilen; ++i)
        r.bilingual.append(false);
    const int n = pflichtfaecher;
    for (int row = 0; row <= std::min(n - 1, 19); ++row) {
        const QString code = fachreihe.value(row);
        r.faecher[row] = fachname(code);
        r.bilingual[row] = bilingual(code);
    }
    const bool e = wahlfaecher > 0;
    r.textWP = e;
    r.koepfeRechts = e && n >= 12;
    r.koepfeMitte = e;
    for (int row = std::max(n, 0); row <= 19; ++row)
        r.faecher[row].clear();
    return r;
}

Notenraster notenrasterAktuell(const QStringList &entwurf)
{
    int wahl = 0;
    for (int g = 1; g <= 5; ++g)
        wahl += Faechernamen::fachanzahl[g];
    return notenraster(entwurf, Faechernamen::Fachreihe, Faechernamen::WPBeginn[1], wahl,
                       [](const QString &c) { return Faechernamen::Fachname(c); },
                       [](const QString &c) { return Faechernamen::FachBilingual(c); });
}

QPoint fensterMitte(QSize bildschirm, QSize fenster)
{
    // Integer division cuts towards zero, as the placement asks.
    return {(bildschirm.width() - fenster.width()) / 2, (bildschirm.height() - fenster.height()) / 2};
}

bool buchstabenZeigen(int zeilen)
{
    return zeilen > 60;
}

int ersteGewaehlteZeile(const QTableWidget *liste)
{
    // From the selection itself rather than by asking every cell of a long
    // list: the lowest row with a selected cell that holds an item.
    int erste = -1;
    if (const QItemSelectionModel *auswahl = liste->selectionModel())
        for (const QModelIndex &i : auswahl->selectedIndexes())
            if ((erste < 0 || i.row() < erste) && liste->item(i.row(), i.column()))
                erste = i.row();
    return erste;
}

qint64 nummerDerZeile(const QTableWidget *liste, int zeile)
{
    const QTableWidgetItem *item = liste->item(zeile, 0);
    return item ? static_cast<qint64>(item->text().toDouble()) : 0;
}

QList<qint64> gewaehlteNummern(const QTableWidget *liste)
{
    QList<qint64> out;
    for (int row = 0; row < liste->rowCount(); ++row) {
        for (int c = 0; c < liste->columnCount(); ++c) {
            const QTableWidgetItem *item = liste->item(row, c);
            if (item && item->isSelected()) {
                out.append(nummerDerZeile(liste, row));
                break;
            }
        }
    }
    return out;
}

Blatt blattFuerTab(int tab)
{
    if (tab == 0)
        return [](Druck::GraphicsRef &g, int b, int h, int nr) { Ausdrucke::SchuelerDatendruck(g, b, h, nr, QString()); };
    if (tab == 1)
        return [](Druck::GraphicsRef &g, int b, int h, int nr) {
            Ausdrucke::SchuelerNoten(g, b, h, nr, QString(), false, false);
        };
    return {};
}

void druckeBlaetter(Druck::GraphicsRef &g, int breite, int hoehe, const QList<qint64> &nummern, const Blatt &blatt)
{
    bool erstes = true;
    for (qint64 nr : nummern) {
        if (!erstes && g)
            g->nextPage();
        erstes = false;
        blatt(g, breite, hoehe, static_cast<int>(nr));
    }
}

} // namespace SchuelerdatenRegeln
