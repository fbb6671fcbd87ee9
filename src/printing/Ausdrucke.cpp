#include "printing/Ausdrucke.h"

#include "schoolyear/MenueListboxPopup.h"
#include "core/Clock.h"
#include "core/Lehrername.h"
#include "core/ShortDate.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMenu>

#include <algorithm>

using namespace Druck;

namespace Ausdrucke {

namespace {

int fs()
{
    return int(Druck::FontSize);
}

QString today(const QDate &d)
{
    return ShortDate::format(d);
}

// Short date, blank for the empty date and for no date.
QString dateText(const QDate &d)
{
    return ShortDate::isEmptyDate(d) ? QString() : ShortDate::format(d);
}

const QStringList &stageCodes()
{
    static const QStringList codes = {QStringLiteral("051"), QStringLiteral("052"), QStringLiteral("061"),
                                      QStringLiteral("062"), QStringLiteral("071"), QStringLiteral("072"),
                                      QStringLiteral("081"), QStringLiteral("082"), QStringLiteral("091"),
                                      QStringLiteral("092"), QStringLiteral("101"), QStringLiteral("102")};
    return codes;
}

// Columns of Kurse by which the course overview may be ordered.
const QStringList &kurseColumns()
{
    static const QStringList cols = {
        QStringLiteral("KursNummer"),   QStringLiteral("Jahrgang"),      QStringLiteral("Stufe"),
        QStringLiteral("Schule"),       QStringLiteral("KursKlassen"),   QStringLiteral("KursArt"),
        QStringLiteral("Kursname"),     QStringLiteral("FachKuerzel"),   QStringLiteral("KursNr"),
        QStringLiteral("LehrerKuerzel"), QStringLiteral("KursWochenstdn"), QStringLiteral("KursStundenpl"),
        QStringLiteral("KursBlock"),    QStringLiteral("Niveau"),        QStringLiteral("Epoche"),
        QStringLiteral("KursJgUebergr"), QStringLiteral("Gewichtung"),   QStringLiteral("GewichtKl")};
    return cols;
}

Database &db()
{
    return globalsModule::db();
}

} // namespace

// ===================================================================================
// Participant list rows
// ===================================================================================

QVector<TeilnehmerZeile> teilnehmerZeilen(int kursNummer, const QString &fach)
{
    QVector<TeilnehmerZeile> out;
    RecordSet rs = db().select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"), {kursNummer});
    if (!rs.isValid() || rs.eof())
        return out;
    QStringList names;
    QList<qint64> numbers;
    MenueListboxPopup::SortiereSchueler1(rs, names, numbers);

    const QString stufe = Jahrgaenge_Klassen::stufe;
    // The certificate column of the stage; only a known stage names a column.
    const QString attColumn = stageCodes().contains(stufe) ? QStringLiteral("Att") + stufe : QString();

    for (const qint64 nr : numbers) {
        TeilnehmerZeile z;
        z.schNummer = nr;
        const QString display = Schuelerdat::Schuelername2(nr);
        const int open = display.indexOf(QLatin1Char('('));
        const int close = display.indexOf(QLatin1Char(')'));
        z.name = open >= 0 ? display.left(open) : display;
        z.klasse = (open >= 0 && close > open) ? display.mid(open + 1, close - open - 1) : QString();
        z.ausland = !Schuelerdat::HoleAusland(nr).isEmpty();
        z.inklusion = Schuelerdat::InklusionsSchueler(nr);

        RecordSet niv = db().select(
            QStringLiteral("SELECT Niveau FROM NiveauSch WHERE SchNummer = ? AND FachKuerzel = ? AND Stufe = ?"),
            {nr, fach, stufe});
        if (niv.isValid() && !niv.eof()) {
            z.hatNiveau = true;
            z.niveau = niv.text(0);
        }
        if (!attColumn.isEmpty()) {
            RecordSet att = db().select(QStringLiteral("SELECT ") + attColumn
                                            + QStringLiteral(" FROM Schueler WHERE SchNummer = ?"),
                                        {nr});
            z.attest = att.isValid() && !att.eof() && att.text(0) == QLatin1String("AA");
        }
        if (Jahrgaenge_Klassen::Hj == 2) {
            RecordSet note = db().select(
                QStringLiteral("SELECT Note FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ?"),
                {nr, stufe, fach});
            if (note.isValid() && !note.eof()) {
                z.hatNote = true;
                z.note = Zensuren::Note_CodiertNachNote(note.text(0));
            }
        }
        out << z;
    }
    return out;
}

void zeichneTeilnehmerZeilen(Graphics &g, int &n, int notenVersatz, const QVector<TeilnehmerZeile> &zeilen,
                             int zeilenhoehe)
{
    const int h = zeilenhoehe != 0 ? zeilenhoehe : fs() + 5;
    setTextSize(g, fs());
    for (int i = 0; i < zeilen.size(); ++i) {
        const TeilnehmerZeile &z = zeilen.at(i);
        n += 1;
        const int y = RaOb + 135 + n * h;
        setTextSize(g, fs() - 2);
        RightPrinting1(g, RaLi + 60, y, QString::number(i + 1) + QLatin1Char('.'));
        if (z.hatNiveau) {
            if (z.niveau == QLatin1String("1")) {
                setTextSize(g, 5);
                drawstring1(g, QStringLiteral("*"), RaLi + 59, y);
            } else if (z.niveau == QLatin1String("1A")) {
                setTextSize(g, 5);
                g.bold = true;
                drawstring1(g, QStringLiteral("+"), RaLi + 59, y - 3);
                g.bold = false;
            }
            setTextSize(g, fs() - 2);
        }
        SpacePrinting1(g, RaLi + 62, y, 123, z.name);
        setTextSize(g, fs() - 2);
        if (z.ausland)
            RightPrinting1(g, RaLi + 180, y, QStringLiteral("(A)"));
        else
            RightPrinting1(g, RaLi + 193, y, z.klasse);
        if (z.inklusion)
            RightPrinting1(g, RaLi + 180, y, QStringLiteral("(F)"));
        if (z.attest)
            RightPrinting1(g, RaLi + 180, y, QStringLiteral("(Att)"));
        if (z.hatNote)
            drawstring1(g, z.note, RaLi + 440 - 5 * notenVersatz, y);
        drawline1(g, RaLi + 45, y + 2, RaLi + 550, y + 2);
    }
}

void TeilnSchDruck(GraphicsRef &g, int &n, int notenVersatz, const QString &fach, int kursNummer, int zeilenhoehe)
{
    zeichneTeilnehmerZeilen(*g, n, notenVersatz, teilnehmerZeilen(kursNummer, fach), zeilenhoehe);
}

// ===================================================================================
// Course participant list
// ===================================================================================

QStringList jahrgangsMenueEintraege()
{
    const QString wanted = Jahrgaenge_Klassen::neuesSchuljahr ? QStringLiteral("SchJneu")
                                                                : QStringLiteral("DateienJhrg");
    QStringList out;
    const auto widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        auto *menu = qobject_cast<QMenu *>(w);
        if (!menu || menu->objectName().compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        const auto actions = menu->actions();
        for (QAction *a : actions) {
            if (!a->isSeparator())
                out << a->text();
        }
        break;
    }
    return out;
}

QString stufeAusMenue(const QString &jahrgang, const QStringList &menuEntries)
{
    for (const QString &entry : menuEntries) {
        const QString t = entry.trimmed();
        const int open = t.indexOf(QLatin1Char('('));
        const QString name = (open >= 0 ? t.left(open) : t).trimmed();
        if (!name.contains(jahrgang) || open < 0)
            continue;
        QString rest = t.mid(open + 1);
        rest.chop(1);
        const int slash = rest.indexOf(QLatin1Char('/'));
        if (slash >= 0)
            rest.remove(slash, 1);
        if (rest.size() == 2)
            rest.prepend(QLatin1Char('0'));
        return rest;
    }
    return QString();
}

TeilnehmerKopf teilnehmerKopf(int kursNummer, const QStringList &menuEntries)
{
    TeilnehmerKopf k;
    RecordSet rs = db().select(QStringLiteral("SELECT * FROM Kurse WHERE KursNummer = ?"), {kursNummer});
    if (!rs.isValid() || rs.eof())
        return k;
    k.gefunden = true;
    const QString uebergr = rs.text(QStringLiteral("KursJgUebergr"));
    const QString kursNr = rs.text(QStringLiteral("KursNr"));
    const QString fach = rs.text(QStringLiteral("FachKuerzel"));
    const QString lehrerKuerzel = rs.text(QStringLiteral("LehrerKuerzel"));
    const QString art = rs.text(QStringLiteral("KursArt"));
    k.fach = fach;
    k.uebergreifend = !uebergr.trimmed().isEmpty();

    k.titel = QStringLiteral("Kursteilnehmerliste ");
    if (k.uebergreifend)
        k.titel += QStringLiteral("- jahrgangsübergr. Kurs");
    k.schuljahr = QStringLiteral("Schuljahr ") + Jahrgaenge_Klassen::schuljahr;
    if (k.uebergreifend)
        k.jahrgang = QStringLiteral("Jahrgang ") + Jahrgaenge_Klassen::Jhrg + QStringLiteral(", ") + uebergr;
    else
        k.jahrgang = QStringLiteral("Jahrgang ") + Jahrgaenge_Klassen::Jhrg + QLatin1Char('/')
                     + Jahrgaenge_Klassen::stufe.right(1);

    QString name = rs.text(QStringLiteral("Kursname"));
    if (name.isEmpty())
        name = Faechernamen::Fachname(fach);
    QString label;
    if (art.startsWith(QLatin1Char('W')))
        label = art + QLatin1Char('-');
    label += QStringLiteral("Kurs: ") + name + QLatin1Char(' ') + kursNr;
    if (Jahrgaenge_Klassen::StS) {
        switch (rs.integer(QStringLiteral("Niveau"))) {
        case 1: label += QStringLiteral(" (I)"); break;
        case 2: label += QStringLiteral(" (II)"); break;
        case 3: label += QStringLiteral(" (I/II)"); break;
        default: break;
        }
    }
    k.kurs = label;
    k.lehrer = globalsModule::lehrername(lehrerKuerzel);
    QString plan = rs.text(QStringLiteral("KursStundenpl"));
    if (!plan.isEmpty())
        korrigiereStuplan(plan, true);
    k.stundenplan = plan;

    if (k.uebergreifend) {
        QStringList names = uebergr.split(QLatin1Char(','));
        for (QString &n : names)
            n = n.trimmed();
        if (!names.isEmpty() && names.last().isEmpty())
            names.removeLast();
        for (const QString &jg : names) {
            if (jg.isEmpty())
                continue;
            AndererJahrgang a;
            a.jahrgang = jg;
            a.stufe = stufeAusMenue(jg, menuEntries);
            if (!a.stufe.isEmpty()) {
                RecordSet other = db().select(
                    QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? AND "
                                   "LehrerKuerzel = ? AND KursNr = ? AND Stufe = ?"),
                    {jg, fach, lehrerKuerzel, kursNr, a.stufe});
                if (other.isValid() && !other.eof())
                    a.kursNummer = int(other.integer(0));
            }
            k.andere << a;
        }
    }
    return k;
}

void Teilnehmer(GraphicsRef &g, int pageWidth, int pageHeight, int kursNummer, int zeilenabstand,
                const QString &zusatz)
{
    const QDate heute = Clock::today();
    if (!SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Graphics &gr0 = *g;
    Texteigenschaft(gr0);
    const TeilnehmerKopf k = teilnehmerKopf(kursNummer, jahrgangsMenueEintraege());
    if (!k.gefunden)
        return;
    Graphics &gr = *g;
    const int L = RaLi, T = RaOb, F = fs();

    drawstring1(gr, k.titel, L + 50, T + 25);
    CntrPrinting1(gr, L + 50, L + 550, T + 25, k.schuljahr);
    RightPrinting1(gr, L + 550, T + 25, k.jahrgang);
    gr.penWidth = PenW;
    gr.bold = true;
    setTextSize(gr, F + 4);
    drawstring1(gr, k.kurs, L + 50, T + 50);
    drawstring1(gr, k.lehrer, L + 50, T + 70);
    gr.bold = false;
    setTextSize(gr, F);
    if (!k.stundenplan.isEmpty())
        RightPrinting1(gr, L + 550, T + 50, k.stundenplan);
    RightPrinting1(gr, L + 550, T + 70, QStringLiteral("Stand: ") + today(heute));
    drawline1(gr, L + 45, T + 75, L + 550, T + 75);

    // Column headings.
    const int s = Jahrgaenge_Klassen::Hj == 2 ? 3 : 0;
    auto c = [&](int left, int right, int y, const QString &t) { CntrPrinting1(gr, L + left, L + right, T + y, t); };
    setTextSize(gr, F + 2);
    c(195, 300, 95, QStringLiteral("Versäumnisse"));
    c(300, 472, 95, QStringLiteral("N o t e n"));
    setTextSize(gr, F - 3);
    c(195, 230, 108, QStringLiteral("Stunden"));
    c(195, 230, 116, QStringLiteral("insge-"));
    c(195, 230, 124, QStringLiteral("samt "));
    c(230, 265, 108, QStringLiteral("davon"));
    c(230, 265, 116, QStringLiteral("unent-"));
    c(230, 265, 124, QStringLiteral("schul-"));
    c(230, 265, 132, QStringLiteral("digt"));
    c(265, 300, 108, QStringLiteral("Anzahl"));
    c(265, 300, 116, QStringLiteral("der"));
    c(265, 300, 124, QStringLiteral("Verspä-"));
    c(265, 300, 132, QStringLiteral("tungen"));
    c(300 - s, 322 - s, 132, QStringLiteral("1."));
    c(322 - 2 * s, 344 - 2 * s, 132, QStringLiteral("2."));
    c(344 - 3 * s, 366 - 3 * s, 132, QStringLiteral("3."));
    c(366 - 4 * s, 400 - 4 * s, 132, QStringLiteral("schrftl."));
    c(400 - 5 * s, 436 - 5 * s, 116, QStringLiteral("münd-"));
    c(400 - 5 * s, 436 - 5 * s, 124, QStringLiteral("lich"));
    if (s == 0) {
        c(436, 472, 116, QStringLiteral("Halb-"));
        c(436, 472, 124, QStringLiteral("jahres"));
        c(436, 472, 132, QStringLiteral("note"));
    } else {
        c(436 - 5 * s, 472 - 5 * s, 116, QStringLiteral("Halb-"));
        c(436 - 5 * s, 472 - 5 * s, 124, QStringLiteral("jahre"));
        c(436 - 5 * s, 454 - 5 * s, 132, QStringLiteral("1."));
        c(454 - 5 * s, 472 - 5 * s, 132, QStringLiteral("2."));
        c(472 - 5 * s, 494 - 5 * s, 116, QStringLiteral("Jahr.-"));
        c(472 - 5 * s, 494 - 5 * s, 124, QStringLiteral("note"));
    }
    setTextSize(gr, F);
    c(300, 400, 116, QStringLiteral("Arbeiten"));
    if (s == 0)
        c(472, 550, 116, QStringLiteral("Bemerkungen"));
    else
        c(494 - 5 * s, 550, 116, QStringLiteral("Bemerkungen"));
    drawline1(gr, L + 45, T + 135, L + 550, T + 135);

    // Rows of the course, then of the matching courses of the other year groups.
    int n = 0;
    TeilnSchDruck(g, n, s, k.fach, kursNummer, zeilenabstand);
    setTextSize(gr, F);
    const int h = zeilenabstand != 0 ? zeilenabstand : F + 5;
    for (const AndererJahrgang &a : k.andere) {
        drawline1(gr, L + 45, T + 137 + n * h, L + 550, T + 137 + n * h);
        if (a.kursNummer > 0)
            TeilnSchDruck(g, n, s, k.fach, a.kursNummer, zeilenabstand);
    }

    // Column lines.
    const int yEnd = 160 + n * h;
    auto v = [&](int x, int top) { drawline1(gr, L + x, T + top, L + x, T + yEnd); };
    v(195, 75);
    v(230, 102);
    v(265, 102);
    v(300, 75);
    v(322 - s, 120);
    v(344 - 2 * s, 120);
    v(366 - 3 * s, 120);
    v(400 - 4 * s, 102);
    v(436 - 5 * s, 102);
    if (s == 0) {
        v(472, 75);
    } else {
        v(454 - 5 * s, 125);
        v(472 - 5 * s, 102);
        v(494 - 5 * s, 75);
    }
    if (!zusatz.isEmpty())
        druckeZusatz(gr, zusatz, T + yEnd, 450);
}

bool KursVorwahl(const QAbstractItemView *kursListe)
{
    if (kursListe && kursListe->selectionModel() && kursListe->selectionModel()->hasSelection())
        return true;
    ui().showMessage(QStringLiteral("Es sind keine Kurse ausgewählt"));
    return false;
}

// ===================================================================================
// Student data sheet
// ===================================================================================

Datenblatt datenblatt(int schNummer)
{
    Datenblatt d;
    RecordSet rs = db().select(QStringLiteral("SELECT * FROM Schueler WHERE SchNummer = ?"), {schNummer});
    if (!rs.isValid() || rs.eof())
        return d;
    d.gefunden = true;
    d.klasse = rs.text(QStringLiteral("Klasse"));
    d.jahrgang = rs.text(QStringLiteral("Jahrgang"));
    d.name = rs.text(QStringLiteral("Name"));
    d.vorname = rs.text(QStringLiteral("Vorname"));
    d.gebort = rs.text(QStringLiteral("Gebort"));
    d.schule = rs.text(QStringLiteral("Schule"));
    d.telefon = rs.text(QStringLiteral("Telefon"));
    d.whl = rs.text(QStringLiteral("Whl"));
    d.notiz = rs.text(QStringLiteral("Notiz"));
    d.sprachfoerderung = !rs.text(QStringLiteral("SprFoerdern")).isEmpty();
    d.status = !rs.text(QStringLiteral("Status")).isEmpty();
    d.gebtag = dateText(rs.date(QStringLiteral("Gebtag")));
    d.eintritt = dateText(rs.date(QStringLiteral("Eintritt")));
    d.abgang = dateText(rs.date(QStringLiteral("Abgang")));

    d.tutoren = QStringLiteral("Tutor(en): ");
    RecordSet kl = db().select(QStringLiteral("SELECT Tutor1, Tutor2, Tutor3 FROM Klassen WHERE KlasseKurz = ?"),
                               {d.klasse});
    if (kl.isValid() && !kl.eof()) {
        d.tutoren += kl.text(0);
        if (!kl.text(1).isEmpty())
            d.tutoren += QStringLiteral(", ") + kl.text(1);
        if (!kl.text(2).isEmpty())
            d.tutoren += QStringLiteral(", ") + kl.text(2);
    }

    RecordSet ks = db().select(QStringLiteral("SELECT KursNummer FROM KurseSch WHERE Stufe = ? AND SchNummer = ?"),
                               {Jahrgaenge_Klassen::stufe, schNummer});
    if (!ks.isValid() || ks.eof())
        return d;
    d.kurseGelesen = true;
    for (; !ks.eof(); ks.moveNext()) {
        RecordSet k = db().select(QStringLiteral("SELECT KursArt, FachKuerzel, KursNr, LehrerKuerzel, Niveau, "
                                                 "KursWochenstdn FROM Kurse WHERE KursNummer = ?"),
                                  {ks.integer(0)});
        if (!k.isValid() || k.eof())
            continue;   // a membership of a course that no longer exists
        DatenblattKurs c;
        c.kursArt = k.text(QStringLiteral("KursArt"));
        const QString fach = k.text(QStringLiteral("FachKuerzel"));
        const qint64 niveau = k.integer(QStringLiteral("Niveau"));
        if (niveau == 1 || niveau == 2) {
            c.niveau = QStringLiteral("( ") + QString::number(niveau) + QStringLiteral(" )");
        } else if (niveau == 3) {
            const QString s = Schuelerdat::holeNiveau(fach, schNummer);
            if (s.toInt() > 0)
                c.niveau = QStringLiteral("( ") + s + QStringLiteral(" )");
        }
        c.fach = Faechernamen::Fachname(fach) + QLatin1Char(' ') + k.text(QStringLiteral("KursNr"));
        c.lehrerKuerzel = k.text(QStringLiteral("LehrerKuerzel"));
        c.lehrerName = globalsModule::lehrername(c.lehrerKuerzel);
        d.wochenstunden += int(k.integer(QStringLiteral("KursWochenstdn")));
        d.kurse << c;
    }
    return d;
}

void zeichneDatenblatt(GraphicsRef &g, int pageWidth, int pageHeight, const Datenblatt &d, const QString &zusatz,
                       const QDate &heute)
{
    if (!SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Graphics &gr = *g;
    Texteigenschaft(gr);
    gr.bold = false;
    const int F = fs();
    const int lh = F + 4;
    drawstring1(gr, QStringLiteral("Schülerdatei"), 30, 40);
    CntrPrinting1(gr, 30, 550, 40, QStringLiteral("Klasse ") + d.klasse + QStringLiteral(" - Jahrgang ") + d.jahrgang);
    RightPrinting1(gr, 550, 40, QStringLiteral("Stand: ") + today(heute));
    setTextSize(gr, F + 2);
    gr.bold = true;
    drawstring1(gr, d.name + QStringLiteral(", ") + d.vorname, 38, 75);
    gr.bold = false;
    setTextSize(gr, F);
    RightPrinting1(gr, 550, 75, d.tutoren);
    gr.penWidth = PenW;
    drawline1(gr, 29, 105, 550, 105);

    int base = 105;
    int n = 1;
    drawstring1(gr, QStringLiteral("Geburtstag:"), 38, base + n * lh);
    drawstring1(gr, d.gebtag, 110, base + n * lh);
    drawstring1(gr, QStringLiteral("Eintritt in die ") + globalsModule::SchuleKurz1 + QStringLiteral(": "), 268,
                base + n * lh);
    drawstring1(gr, d.eintritt, 410, base + n * lh);
    n = 2;
    drawstring1(gr, QStringLiteral("Abgang am: "), 268, base + n * lh);
    drawstring1(gr, d.abgang, 410, base + n * lh);
    n = 3;
    drawstring1(gr, QStringLiteral("Geburtsort:"), 38, base + n * lh);
    drawstring1(gr, d.gebort, 110, base + n * lh);
    drawstring1(gr, QStringLiteral("Herkunftsschule:"), 268, base + n * lh);
    drawstring1(gr, d.schule, 410, base + n * lh);
    n = 4;
    drawstring1(gr, QStringLiteral("Telefon:"), 38, base + n * lh);
    drawstring1(gr, d.telefon, 110, base + n * lh);
    drawstring1(gr, QStringLiteral("wiederholte Klassen: "), 268, base + n * lh);
    drawstring1(gr, d.whl, 410, base + n * lh);

    base = 113;
    drawline1(gr, 29, base + 4 * lh, 550, base + 4 * lh);
    n = 5;
    gr.bold = true;
    drawstring1(gr, QStringLiteral("Notizen:"), 38, base + n * lh);
    gr.bold = false;
    n = 6;
    if (d.sprachfoerderung) {
        drawstring1(gr, QStringLiteral("Sprachförderung"), 38, base + n * lh);
        ++n;
    }
    if (d.status) {
        drawstring1(gr, QStringLiteral("I-Status"), 38, base + n * lh);
        ++n;
    }
    drawstring1(gr, d.notiz, 38, base + n * lh);
    n += 3;
    drawline1(gr, 29, base + n * lh, 550, base + n * lh);
    drawline1(gr, 29, 105, 29, base + n * lh);
    drawline1(gr, 550, 105, 550, base + n * lh);

    n += 2;
    drawstring1(gr, QStringLiteral("Kurse: "), 30, base + n * lh);
    if (d.kurseGelesen) {
        for (const DatenblattKurs &c : d.kurse) {
            ++n;
            const int y = base + n * lh;
            drawstring1(gr, c.kursArt, 80, y);
            drawstring1(gr, c.fach, 110, y);
            drawstring1(gr, c.niveau, 230, y);
            drawstring1(gr, c.lehrerKuerzel, 300, y);
            drawstring1(gr, c.lehrerName, 320, y);
        }
        n += 2;
        if (d.wochenstunden > 0)
            drawstring1(gr, QString::number(d.wochenstunden) + QStringLiteral(" Wochenstunden"), 30, base + n * lh);
    }
    if (!zusatz.isEmpty()) {
        n += 2;
        druckeZusatz(gr, zusatz, base + n * lh, 450);
    }
}

void SchuelerDatendruck(GraphicsRef &g, int pageWidth, int pageHeight, int schNummer, const QString &zusatz)
{
    const QDate heute = Clock::today();
    const Datenblatt d = datenblatt(schNummer);
    if (!d.gefunden)
        return;
    // The sheet keeps its own reference to the page.
    GraphicsRef own = g;
    zeichneDatenblatt(own, pageWidth, pageHeight, d, zusatz, heute);
}

// ===================================================================================
// Course overview of a class level
// ===================================================================================

namespace {

KursEintrag eintragAusKurs(const RecordSet &rs)
{
    KursEintrag e;
    e.nummer = QString::number(rs.integer(QStringLiteral("KursNummer")));
    e.art = rs.text(QStringLiteral("KursArt"));
    e.label = Faechernamen::Fachname(rs.text(QStringLiteral("FachKuerzel"))) + QLatin1Char(' ')
              + rs.text(QStringLiteral("KursNr"));
    e.lehrer = rs.text(QStringLiteral("LehrerKuerzel"));
    e.block = rs.text(QStringLiteral("KursBlock"));
    return e;
}

const QString kKurseSelect = QStringLiteral(
    "SELECT KursNummer, KursArt, FachKuerzel, KursNr, LehrerKuerzel, KursBlock, KursKlassen FROM Kurse "
    "WHERE Jahrgang = ? AND Stufe = ?");

} // namespace

QVector<KursEintrag> kursUebersicht(const QString &ordnung, bool mitStundenplan)
{
    QVector<KursEintrag> out;
    const QVariantList jg = {Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe};
    if (ordnung == QLatin1String("KursArt") || ordnung == QLatin1String("KursArtWP")) {
        QStringList nums, kinds, labels, teachers, blocks;
        for (int k = ordnung == QLatin1String("KursArt") ? 1 : 2; k <= 6; ++k)
            MenueListboxPopup::OrdneKurse2(5, k, nums, kinds, labels, teachers, blocks, true);
        for (int i = 0; i < nums.size(); ++i) {
            KursEintrag e;
            e.nummer = nums.at(i);
            e.art = kinds.value(i);
            e.label = labels.value(i);
            e.lehrer = teachers.value(i);
            e.block = blocks.value(i);
            out << e;
        }
    } else if (ordnung == QLatin1String("Klassen")) {
        const QString level = Jahrgaenge_Klassen::StufeKl(Jahrgaenge_Klassen::stufe);
        for (int k = 1; k <= std::min(Jahrgaenge_Klassen::AnzKlass, 26); ++k) {
            KursEintrag head;
            head.ueberschrift = true;
            head.art = level + QChar(char16_t(96 + k));
            out << head;
            RecordSet rs = db().select(kKurseSelect + QStringLiteral(" ORDER BY KursArt"), jg);
            if (!rs.isValid())
                continue;
            for (; !rs.eof(); rs.moveNext()) {
                if (rs.integer(QStringLiteral("KursKlassen")) & (qint64(1) << (k - 1)))
                    out << eintragAusKurs(rs);
            }
        }
    } else if (ordnung == QLatin1String("ohne")) {
        RecordSet rs = db().select(kKurseSelect, jg);
        if (rs.isValid()) {
            for (; !rs.eof(); rs.moveNext()) {
                RecordSet m = db().select(
                    QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ? AND Stufe = ?"),
                    {rs.integer(QStringLiteral("KursNummer")), Jahrgaenge_Klassen::stufe});
                if (m.isValid() && m.eof())
                    out << eintragAusKurs(rs);
            }
        }
    } else {
        // Any other key names the column to order by; only real columns of
        // Kurse are accepted, anything else gives no rows.
        const auto it = std::find_if(kurseColumns().begin(), kurseColumns().end(), [&ordnung](const QString &c) {
            return c.compare(ordnung, Qt::CaseInsensitive) == 0;
        });
        if (it != kurseColumns().end()) {
            RecordSet rs = db().select(kKurseSelect + QStringLiteral(" ORDER BY ") + *it, jg);
            if (rs.isValid()) {
                for (; !rs.eof(); rs.moveNext())
                    out << eintragAusKurs(rs);
            }
        }
    }

    // The cells that each course row reads by its number.
    for (KursEintrag &e : out) {
        if (e.ueberschrift)
            continue;
        const int nr = e.nummer.toInt();
        RecordSet k = db().select(QStringLiteral("SELECT Niveau, KursStundenpl FROM Kurse WHERE KursNummer = ?"), {nr});
        if (k.isValid() && !k.eof()) {
            e.kursGefunden = true;
            switch (k.integer(0)) {
            case 1: e.niveau = QStringLiteral("E"); break;
            case 2: e.niveau = QStringLiteral("G"); break;
            case 3: e.niveau = QStringLiteral("E/G"); break;
            default: break;
            }
            if (mitStundenplan)
                e.stundenplan = k.text(1);
        }
        RecordSet c = db().select(QStringLiteral("SELECT COUNT(*) FROM KurseSch WHERE KursNummer = ?"), {nr});
        if (c.isValid() && !c.eof())
            e.schueler = int(c.integer(0));
        e.klassen = Jahrgaenge_Klassen::Klassen_Kurs(nr).mid(7);
    }
    return out;
}

namespace {

void kursKopf(Graphics &g, int seite, const QDate &datum)
{
    g.bold = true;
    drawstring1(g,
                QStringLiteral("Kurse in Klassenstufe ") + Jahrgaenge_Klassen::StufeKl(Jahrgaenge_Klassen::stufe)
                    + QStringLiteral(" - Schuljahr ") + Jahrgaenge_Klassen::schuljahr,
                50, 35);
    g.bold = false;
    drawstring1(g, QStringLiteral("(Stand: ") + today(datum) + QLatin1Char(')'), 400, 35);
    if (seite > 1)
        drawstring1(g, QStringLiteral("Seite ") + QString::number(seite), 475, 20);
    drawstring1(g, QStringLiteral("Kursname"), 55, 60);
    CntrPrinting1(g, 180, 200, 60, QStringLiteral("Niv."));
    CntrPrinting1(g, 200, 240, 60, QStringLiteral("Lhr."));
    CntrPrinting1(g, 240, 267, 60, QStringLiteral("Sch."));
    CntrPrinting1(g, 267, 285, 60, QStringLiteral("Bl."));
    drawstring1(g, QStringLiteral("Klassen"), 295, 60);
    drawstring1(g, QStringLiteral("Stundenplan"), 370, 60);
    drawline1(g, 25, 62, 550, 62);
}

void kursSpalten(Graphics &g, int bis)
{
    for (int x : {180, 200, 240, 267, 285, 365, 498})
        drawline1(g, x, 50, x, bis);
}

} // namespace

void drawKSeiteNeu(GraphicsRef &g, int &slot, int &seite, int pageWidth, int pageHeight, const QDate &datum)
{
    const int h = fs() + 2;
    kursSpalten(*g, 84 + slot * h);
    neueSeite(g, pageWidth, pageHeight);
    slot = 0;
    seite += 1;
    kursKopf(*g, seite, datum);
}

void zeichneKurse(GraphicsRef &g, int pageWidth, int pageHeight, const QVector<KursEintrag> &eintraege,
                  const QDate &datum)
{
    Texteigenschaft(*g);
    const int h = fs() + 2;
    const int maxSlot = int(std::trunc((pageHeight - 90) / double(h) - 6));
    int slot = -1;
    int seite = 1;
    kursKopf(*g, seite, datum);
    for (int i = 0; i < eintraege.size(); ++i) {
        const KursEintrag &e = eintraege.at(i);
        slot += 1;
        if (slot > maxSlot)
            drawKSeiteNeu(g, slot, seite, pageWidth, pageHeight, datum);
        Graphics &gr = *g;
        if (e.ueberschrift) {
            if (slot + 10 > maxSlot)
                drawKSeiteNeu(g, slot, seite, pageWidth, pageHeight, datum);
            else if (i > 0)
                slot += 1;
            Graphics &gh = *g;
            drawstring1(gh, e.art, 30, 80 + slot * h);
            drawline1(gh, 25, 82 + slot * h, 550, 82 + slot * h);
            continue;
        }
        const int y = 80 + slot * h;
        drawstring1(gr, e.art, 30, y);
        SpacePrinting1(gr, 55, y, 122, e.label);
        if (e.kursGefunden)
            CntrPrinting1(gr, 180, 200, y, e.niveau);
        CntrPrinting1(gr, 200, 246, y, e.lehrer);
        if (e.schueler >= 1)
            RightPrinting1(gr, 260, y, QString::number(e.schueler));
        if (e.block != QLatin1String("0"))
            CntrPrinting1(gr, 267, 285, y, e.block);
        drawstring1(gr, e.klassen, 295, y);
        if (!e.stundenplan.isEmpty())
            drawstring1(gr, e.stundenplan, 370, y);
    }
    kursSpalten(*g, 84 + slot * h);
}

void drawKurse(GraphicsRef &g, int pageWidth, int pageHeight, const QString &ordnung, bool mitStundenplan)
{
    const QDate datum = Clock::today();
    const QVector<KursEintrag> e = kursUebersicht(ordnung, mitStundenplan);
    // The overview keeps the current page in its own variable; the caller's
    // context is left as it was.
    GraphicsRef own = g;
    zeichneKurse(own, pageWidth, pageHeight, e, datum);
}

// ===================================================================================
// Student absence overview
// ===================================================================================

namespace {

// The course-kind condition of a subject group; the value is bound.
struct KindFilter {
    QString sql;
    QString value;
};

// The course-kind filter of a subject group: empty for the compulsory
// subjects (a kind that does not begin with W), else the kind itself.
KindFilter kindFilter(const QString &kursArt)
{
    if (kursArt.isEmpty())
        return {QStringLiteral("UPPER(KursArt) NOT LIKE ?"), QStringLiteral("W%")};
    return {QStringLiteral("KursArt = ?"), kursArt};
}

QVector<FehlzZeile> fehlzGruppe(int schNummer, int gruppe, int anzahl, const KindFilter &filter,
                                const QString stufen[4])
{
    QVector<FehlzZeile> rows;
    if (gruppe < 0 || gruppe > 6)
        return rows;
    const int count = std::clamp(anzahl, 0, 50);
    for (int i = 1; i <= count; ++i) {
        const QString fach = Faechernamen::Faechernam[gruppe][i];
        const QString where = QStringLiteral(" FROM NotenSch WHERE SchNummer = ? AND FachKuerzel = ? AND ") + filter.sql;
        RecordSet any = db().select(QStringLiteral("SELECT Stufe") + where, {schNummer, fach, filter.value});
        if (!any.isValid() || any.eof())
            continue;
        FehlzZeile z;
        z.fach = fach;
        z.fachname = Faechernamen::Fachname(fach);
        for (int j = 0; j < 4; ++j) {
            RecordSet rs = db().select(QStringLiteral("SELECT Fehlzeit, ueFehlzeit, Versp, LehrerKuerzel") + where
                                           + QStringLiteral(" AND Stufe = ?"),
                                       {schNummer, fach, filter.value, stufen[j]});
            if (!rs.isValid() || rs.eof())
                continue;
            FehlzZelle &c = z.stufen[j];
            c.vorhanden = true;
            c.fehlzeit = int(rs.integer(0));
            c.unentschuldigt = int(rs.integer(1));
            c.verspaetet = int(rs.integer(2));
            c.lehrer = rs.text(3);
        }
        rows << z;
    }
    return rows;
}

} // namespace

Versaeumnisse versaeumnisse(int schNummer)
{
    Versaeumnisse v;
    RecordSet rs = db().select(QStringLiteral("SELECT Jahrgang, Name, Vorname, Klasse FROM Schueler WHERE SchNummer = ?"),
                               {schNummer});
    if (!rs.isValid() || rs.eof())
        return v;
    v.gefunden = true;
    v.jahrgang = rs.text(0);
    v.name = rs.text(1);
    v.vorname = rs.text(2);
    v.klasse = rs.text(3);
    for (int j = 0; j < 4; ++j)
        v.stufen[j] = Jahrgaenge_Klassen::Kls[j + 1];

    v.pflicht = fehlzGruppe(schNummer, 0, Faechernamen::fachanzahl[0], kindFilter(QString()), v.stufen);
    if (Faechernamen::W_P == 1) {
        v.wahl << fehlzGruppe(schNummer, 1, Faechernamen::fachanzahl[1], kindFilter(QStringLiteral("WP")),
                              v.stufen);
    } else {
        for (int g = 1; g <= 5; ++g)
            v.wahl << fehlzGruppe(schNummer, g, Faechernamen::fachanzahl[g],
                                  kindFilter(QStringLiteral("WP%1").arg(g)), v.stufen);
    }
    auto add = [&v](const QVector<FehlzZeile> &rows) {
        for (const FehlzZeile &z : rows) {
            for (int j = 0; j < 4; ++j) {
                v.summen[0][j] += z.stufen[j].fehlzeit;
                v.summen[1][j] += z.stufen[j].unentschuldigt;
                v.summen[2][j] += z.stufen[j].verspaetet;
            }
        }
    };
    add(v.pflicht);
    for (const auto &w : v.wahl)
        add(w);
    return v;
}

namespace {

void fehlzZeilen(Graphics &g, const QVector<FehlzZeile> &rows, int &n, int y0, int rowHeight)
{
    const int L = RaLi;
    for (const FehlzZeile &z : rows) {
        const int y = y0 + rowHeight * n - 2;
        SpacePrinting1(g, L + 35, y, 120, z.fachname);
        for (int j = 0; j < 4; ++j) {
            const FehlzZelle &c = z.stufen[j];
            if (!c.vorhanden)
                continue;
            const int dx = 79 * j;
            if (c.fehlzeit != 0)
                RightPrinting1(g, L + 174 + dx, y, QString::number(c.fehlzeit));
            if (c.unentschuldigt != 0)
                RightPrinting1(g, L + 192 + dx, y, QString::number(c.unentschuldigt));
            if (c.verspaetet != 0)
                RightPrinting1(g, L + 210 + dx, y, QString::number(c.verspaetet));
            CntrPrinting1(g, L + 214 + dx, L + 239 + dx, y, c.lehrer);
        }
        drawline1(g, L + 29, y0 + rowHeight * n, L + 550, y0 + rowHeight * n);
        n += 1;
    }
}

} // namespace

void Fehlz(Graphics &g, int schNummer, int anzahl, const QString &kursArt, int gruppe, int &n, int y0,
           int zeilenhoehe, int fehlzeit[], int unentschuldigt[], int verspaetet[])
{
    QString stufen[4];
    for (int j = 0; j < 4; ++j)
        stufen[j] = Jahrgaenge_Klassen::Kls[j + 1];
    const QVector<FehlzZeile> rows = fehlzGruppe(schNummer, gruppe, anzahl, kindFilter(kursArt), stufen);
    for (const FehlzZeile &z : rows) {
        for (int j = 0; j < 4; ++j) {
            fehlzeit[j + 1] += z.stufen[j].fehlzeit;
            unentschuldigt[j + 1] += z.stufen[j].unentschuldigt;
            verspaetet[j + 1] += z.stufen[j].verspaetet;
        }
    }
    fehlzZeilen(g, rows, n, y0, zeilenhoehe);
}

void zeichneVersaeumnisse(GraphicsRef &g, int pageWidth, int pageHeight, const Versaeumnisse &v,
                          const QString &zusatz, const QDate &heute)
{
    if (!SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Graphics &gr = *g;
    Texteigenschaft(gr);
    const int L = RaLi, T = RaOb, F = fs();
    drawstring1(gr, QStringLiteral("Versäumnisübersicht"), L + 30, T + 15);
    CntrPrinting1(gr, L + 30, L + 550, T + 15, QStringLiteral("Jahrgang: ") + v.jahrgang);
    RightPrinting1(gr, L + 550, T + 15, QStringLiteral("Stand: ") + today(heute));
    setTextSize(gr, F + 2);
    gr.bold = true;
    drawstring1(gr, v.name + QStringLiteral(", ") + v.vorname, L + 30, T + 40);
    gr.bold = false;
    setTextSize(gr, F);
    RightPrinting1(gr, L + 550, T + 40, QStringLiteral("Klasse: ") + v.klasse);
    drawline1(gr, L + 29, T + 68, L + 550, T + 68);
    drawstring1(gr, QStringLiteral("Fächer"), L + 33, T + 85);
    setTextSize(gr, F - 2);
    for (int i = 0; i < 4; ++i) {
        const QString &s = v.stufen[i];
        CntrPrinting1(gr, L + 160 + 79 * i, L + 239 + 79 * i, T + 85, s.left(2) + QLatin1Char('/') + s.right(1));
    }
    drawline1(gr, L + 160, T + 88, L + 550, T + 88);
    setTextSize(gr, F - 4);
    for (int i = 0; i < 4; ++i) {
        const int dx = L + 79 * i;
        CntrPrinting1(gr, dx + 160, dx + 178, T + 99, QStringLiteral("Fehl"));
        CntrPrinting1(gr, dx + 160, dx + 178, T + 104, QStringLiteral("zeit."));
        CntrPrinting1(gr, dx + 178, dx + 196, T + 99, QStringLiteral("un-"));
        CntrPrinting1(gr, dx + 178, dx + 196, T + 104, QStringLiteral("ent."));
        CntrPrinting1(gr, dx + 196, dx + 214, T + 99, QStringLiteral("Ver-"));
        CntrPrinting1(gr, dx + 196, dx + 214, T + 104, QStringLiteral("spät."));
        CntrPrinting1(gr, dx + 214, dx + 237, T + 103, QStringLiteral("Lehrer"));
    }
    drawline1(gr, L + 29, T + 106, L + 550, T + 106);

    setTextSize(gr, F);
    int n = 1;
    const int y0 = T + 106;
    const int rh = 18;
    fehlzZeilen(gr, v.pflicht, n, y0, rh);
    gr.penWidth = PenW;
    drawline1(gr, L + 29, y0 + rh * n, L + 550, y0 + rh * n);
    n += 1;
    for (const auto &w : v.wahl)
        fehlzZeilen(gr, w, n, y0, rh);
    drawline1(gr, L + 29, y0 + rh * (n - 1) + 2, L + 550, y0 + rh * (n - 1) + 2);
    const int yt = y0 + rh * n - 2;
    for (int j = 0; j < 4; ++j) {
        const int dx = 79 * j;
        if (v.summen[0][j] != 0)
            RightPrinting1(gr, L + 176 + dx, yt, QString::number(v.summen[0][j]));
        if (v.summen[1][j] != 0)
            RightPrinting1(gr, L + 194 + dx, yt, QString::number(v.summen[1][j]));
        if (v.summen[2][j] != 0)
            RightPrinting1(gr, L + 212 + dx, yt, QString::number(v.summen[2][j]));
    }
    drawline1(gr, L + 29, y0 + rh * n, L + 550, y0 + rh * n);
    n += 1;
    const int B = T + 88 + rh * n;
    gr.penWidth = PenW;
    for (int x : {29, 160, 239, 318, 397, 474, 550})
        drawline1(gr, L + x, T + 68, L + x, B);
    for (int i = 0; i < 4; ++i) {
        for (int x : {178, 196, 214})
            drawline1(gr, L + x + 79 * i, T + 88, L + x + 79 * i, B);
    }
    if (!zusatz.isEmpty())
        druckeZusatz(gr, zusatz, B + 2, 450);
}

void SchVersaumnisse(GraphicsRef &g, int pageWidth, int pageHeight, int schNummer, const QString &zusatz)
{
    const QDate heute = Clock::today();
    const Versaeumnisse v = versaeumnisse(schNummer);
    if (!v.gefunden)
        return;
    zeichneVersaeumnisse(g, pageWidth, pageHeight, v, zusatz, heute);
}

} // namespace Ausdrucke
