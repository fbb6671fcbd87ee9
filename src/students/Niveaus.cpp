#include "students/Niveaus.h"

#include "core/UserInteraction.h"
#include "db/Database.h"
#include "grades/Zensuren.h"

#include <QRegularExpression>

namespace Niveaus {

namespace {

const QString kFachtext = QStringLiteral("DeuEngMatBioChePhySpaFrzLatRusPGWNuT");

// The leading number of a text, 0 for an empty or non-numeric one.
double zahlVon(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

// The subjects of "Niveau holen": the grid's twelve and "GWi", compared as
// whole codes without regard to case.
bool holFach(const QString &fach)
{
    if (fach.compare(QStringLiteral("GWi"), Qt::CaseInsensitive) == 0)
        return true;
    return faecher().contains(fach, Qt::CaseInsensitive);
}

bool gefragt(const QString &text, const QString &aktion)
{
    const QStringList knoepfe{aktion, QStringLiteral("Abbruch")};
    const int i = ui().ask(text, knoepfe, 1, 1);
    return i >= 0 && i < knoepfe.size() && knoepfe.at(i) == aktion;
}

} // namespace

const QStringList &faecher()
{
    static const QStringList f{"Deu", "Eng", "Mat", "Bio", "Che", "Phy", "Spa", "Frz", "Lat", "Rus", "PGW", "NuT"};
    return f;
}

const QStringList &stufen()
{
    static const QStringList s{"051", "052", "061", "062", "071", "072", "081", "082", "091", "092", "101", "102"};
    return s;
}

QString fachname(int zeile)
{
    static const QStringList n{"Deutsch",  "Englisch",    "Mathematik", "Biologie", "Chemie",           "Physik",
                               "Spanisch", "Französisch", "Latein",     "Russisch", "Pol-Ges-Wirtsch.", "Naturw./Techn."};
    return n.value(zeile);
}

int zeileVon(const QString &fach)
{
    if (fach.isEmpty())
        return -1;
    const int p = kFachtext.indexOf(fach, 0, Qt::CaseInsensitive);
    return p < 0 ? -1 : p / 3;
}

int spalteVon(const QString &stufe)
{
    return stufen().indexOf(stufe);
}

Marker markerVon(const QString &niveau)
{
    if (niveau.compare(QStringLiteral("1"), Qt::CaseInsensitive) == 0)
        return Marker::Blau;
    if (niveau.compare(QStringLiteral("1A"), Qt::CaseInsensitive) == 0)
        return Marker::Rot;
    if (niveau.compare(QStringLiteral("2"), Qt::CaseInsensitive) == 0)
        return Marker::Gelb;
    return Marker::Keins;
}

QString code(Marker m)
{
    switch (m) {
    case Marker::Blau: return QStringLiteral("1");
    case Marker::Gelb: return QStringLiteral("2");
    case Marker::Rot: return QStringLiteral("1A");
    default: return {};
    }
}

Marker naechster(Marker m)
{
    switch (m) {
    case Marker::Weiss: return Marker::Blau;
    case Marker::Blau: return Marker::Gelb;
    case Marker::Gelb: return Marker::Rot;
    case Marker::Rot: return Marker::Weiss;
    default: return m;
    }
}

Niveauraster leer()
{
    Niveauraster r;
    for (auto &zeile : r)
        zeile.fill(Marker::Weiss);
    return r;
}

void lade(Database &db, qint64 nr, Niveauraster &raster)
{
    if (nr <= 0)
        return;
    for (int c = 0; c < Spalten; ++c) {
        RecordSet rs = db.select(QStringLiteral("SELECT FachKuerzel, Niveau FROM NiveauSch WHERE SchNummer = ? AND "
                                                "Stufe = ?"),
                                 {nr, stufen().at(c)});
        for (; !rs.eof(); rs.moveNext()) {
            const int r = zeileVon(rs.text(0));
            const Marker m = markerVon(rs.text(1));
            if (r >= 0 && m != Marker::Keins)
                raster[r][c] = m;
        }
    }
}

bool speichere(Database &db, qint64 nr, bool sts, const Niveauraster &raster)
{
    if (!sts) {
        ui().showMessage(QStringLiteral("Nur für Stadtteilschulen."));
        return false;
    }
    if (nr <= 0)
        return false;
    Transaction t(db);
    // Only the keys the grid shows: levels of other subjects ("GWi") and
    // stages stay.
    QString platz;
    QVariantList faecherKlein;
    for (const QString &f : faecher()) {
        platz += platz.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        faecherKlein << f.toLower();
    }
    for (int c = 0; c < Spalten; ++c)
        db.execute(QStringLiteral("DELETE FROM NiveauSch WHERE SchNummer = ? AND Stufe = ? AND LOWER(FachKuerzel) IN (")
                       + platz + QLatin1Char(')'),
                   QVariantList{nr, stufen().at(c)} + faecherKlein);
    for (int c = 0; c < Spalten; ++c)
        for (int r = 0; r < Zeilen; ++r) {
            const QString niveau = code(raster[r][c]);
            if (!niveau.isEmpty())
                db.insertRecord(QStringLiteral("NiveauSch"), {"FachKuerzel", "SchNummer", "Niveau", "Stufe"},
                                {faecher().at(r), nr, niveau, stufen().at(c)});
        }
    return t.commit();
}

bool uebertrage(Database &db, const QList<qint64> &nummern, const QString &von, const QString &nach)
{
    if (von.isEmpty() || nach.isEmpty() || von == nach)
        return false;
    if (!gefragt(QStringLiteral("Sollen die Niveaus der Fächer wirklich von ") + von + QStringLiteral(" in ") + nach
                     + QStringLiteral(" übertragen werden?\n\nVorhandene Daten werden überschrieben."),
                 QStringLiteral("Übertragen")))
        return true;
    Transaction t(db);
    for (qint64 nr : nummern) {
        db.execute(QStringLiteral("DELETE FROM NiveauSch WHERE SchNummer = ? AND Stufe = ?"), {nr, nach});
        RecordSet rs = db.select(QStringLiteral("SELECT FachKuerzel, Niveau FROM NiveauSch WHERE SchNummer = ? AND "
                                                "Stufe = ?"),
                                 {nr, von});
        for (; !rs.eof(); rs.moveNext())
            db.insertRecord(QStringLiteral("NiveauSch"), {"SchNummer", "FachKuerzel", "Niveau", "Stufe"},
                            {nr, rs.text(0), rs.text(1), nach});
    }
    t.commit();
    return true;
}

QString niveauAusNote(const QString &niveau, const QString &note)
{
    if (zahlVon(niveau) > 0)
        return niveau;
    const QString zensur = Zensuren::Note_CodiertNachNote(note);
    if (zensur.startsWith(QLatin1Char('E'), Qt::CaseInsensitive))
        return QStringLiteral("1");
    if (Zensuren::IstNote(zensur))
        return QStringLiteral("2");
    return {};
}

void holeAusNoten(Database &db, const QList<qint64> &nummern, const QString &stufe)
{
    if (!gefragt(QStringLiteral("Sollen die Niveaus der Fächer wirklich aus der Notendatei gelesen werden?"),
                 QStringLiteral("Lesen")))
        return;
    Transaction t(db);
    for (qint64 nr : nummern) {
        RecordSet rs = db.select(QStringLiteral("SELECT FachKuerzel, Niveau, Note FROM NotenSch WHERE Stufe = ? AND "
                                                "SchNummer = ?"),
                                 {stufe, nr});
        for (; !rs.eof(); rs.moveNext()) {
            const QString fach = rs.text(0);
            const QString niveau = niveauAusNote(rs.text(1), rs.text(2));
            if (niveau.isEmpty() || !holFach(fach))
                continue;
            const QVariantList schluessel{nr, fach, stufe};
            const int vorhanden = db.scalar(QStringLiteral("SELECT COUNT(*) FROM NiveauSch WHERE SchNummer = ? AND "
                                                           "LOWER(FachKuerzel) = LOWER(?) AND Stufe = ?"),
                                            schluessel)
                                      .toInt();
            if (vorhanden > 0)
                db.execute(QStringLiteral("UPDATE NiveauSch SET Niveau = ? WHERE SchNummer = ? AND "
                                          "LOWER(FachKuerzel) = LOWER(?) AND Stufe = ?"),
                           QVariantList{niveau} + schluessel);
            else
                db.insertRecord(QStringLiteral("NiveauSch"), {"FachKuerzel", "SchNummer", "Niveau", "Stufe"},
                                {fach, nr, niveau, stufe});
        }
    }
    t.commit();
}

bool antragLoeschen(Database &db, const QString &jahrgang, const QString &stufe)
{
    if (!gefragt(QStringLiteral("Soll 'A' = 'Antrag' wirklich bei allen Schülern gelöscht werden?\n\n"
                                "Dieser Vorgang kann nicht rückgängig gemacht werden."),
                 QStringLiteral("Löschen")))
        return false;
    RecordSet rs = db.select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ?"), {jahrgang});
    if (rs.eof())
        return true;
    Transaction t(db);
    for (; !rs.eof(); rs.moveNext())
        db.execute(QStringLiteral("UPDATE NiveauSch SET Niveau = '1' WHERE SchNummer = ? AND Stufe = ? AND "
                                  "LOWER(Niveau) = '1a'"),
                   {rs.integer(0), stufe});
    t.commit();
    return true;
}

} // namespace Niveaus
