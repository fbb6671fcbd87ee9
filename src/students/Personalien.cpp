#include "students/Personalien.h"

#include "core/Datumsroutinen.h"
#include "db/Database.h"
#include "db/Foerdern.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace Personalien {

QString vornameAnzeige(const QString &vorname)
{
    if (vorname.endsWith(QLatin1Char(' ')))
        return vorname.left(vorname.size() - 1) + QLatin1Char('#');
    return vorname;
}

QString verbleibAnzeige(const QString &sekII)
{
    if (sekII.left(3).compare(QLatin1String("SEK"), Qt::CaseInsensitive) == 0
        || sekII.compare(QLatin1String("GyO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("SEK II");
    return sekII;
}

int statusAnzeige(const QString &status)
{
    if (status.compare(QLatin1String("I"), Qt::CaseInsensitive) == 0 || status == QLatin1String("1"))
        return 1;
    if (status == QLatin1String("2"))
        return 2;
    return 0;
}

bool gNoten(const QString &bla)
{
    return bla.compare(QLatin1String("G"), Qt::CaseInsensitive) == 0;
}

QString datumAnzeige(const QString &gespeichert)
{
    const QString t = gespeichert.trimmed();
    if (t.isEmpty())
        return {};
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return {};   // not readable as a date: shown as no date
    return Datumsroutinen::DatumLeer(d.toString(QStringLiteral("dd.MM.yyyy")));
}

int pfbArtZeile(qint64 statusArt)
{
    return statusArt >= 0 && statusArt <= 2 ? int(statusArt) : 0;
}

QString feldDaneben(const QString &feld, bool hoch)
{
    static const QStringList felder{
        QStringLiteral("SchName"),   QStringLiteral("SchVorname"), QStringLiteral("SchGebtag"),
        QStringLiteral("SchGeschl"), QStringLiteral("SchGebort"),  QStringLiteral("SchNation"),
        QStringLiteral("SchTelefon"), QStringLiteral("Schemail"),  QStringLiteral("SchKlasse"),
        QStringLiteral("SchSchule")};
    const qsizetype i = felder.indexOf(feld);
    if (i < 0)
        return {};
    if (hoch)
        return felder.at(std::max<qsizetype>(i - 1, 0));
    return felder.at((i + 1) % felder.size());
}

QString foerderFaecher(Database &db, qint64 schNummer)
{
    return Foerdern::lesen(db, schNummer).join(QStringLiteral(", "));
}

namespace {
QString datumSpalte(const RecordSet &rs, const char *spalte)
{
    const QVariant v = rs.value(QLatin1String(spalte));
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return datumAnzeige(v.toDate().toString(Qt::ISODate));
    return datumAnzeige(v.toString());
}
} // namespace

std::optional<Daten> lesen(Database &db, qint64 schNummer, int klStufe)
{
    RecordSet rs = db.select(QStringLiteral("SELECT * FROM Schueler WHERE SchNummer = ?"), {schNummer});
    if (rs.eof())
        return std::nullopt;
    Daten d;
    d.schNummer = rs.integer("SchNummer");
    d.name = rs.text("Name");
    d.vorname = vornameAnzeige(rs.text("Vorname"));
    d.sprachen = rs.text("SchSprachen");
    d.geschlecht = rs.text("Geschl");
    d.klasse = rs.text("Klasse");
    d.email = rs.text("email");
    d.jahrgang = rs.text("Jahrgang");
    d.gebtag = datumSpalte(rs, "Gebtag");
    d.gebort = rs.text("Gebort");
    d.eintritt = datumSpalte(rs, "Eintritt");
    d.abgang = datumSpalte(rs, "Abgang");
    d.ausland = !rs.text("Ausland").isEmpty();
    d.plz = rs.text("PLZ");
    d.schule = rs.text("Schule");
    d.telefon = rs.text("Telefon");
    d.notiz = rs.text("Notiz");
    d.whl = rs.text("Whl");
    d.nation = rs.text("Nation");
    d.gNoten = gNoten(rs.text("BLA"));
    d.abschlZiel = rs.text("Prognose");
    d.abschlZiel09 = rs.text("AbschlussPr9");
    if (klStufe > 9)
        d.abschluss10 = rs.text("Abschluss");
    if (klStufe > 8)
        d.abschluss9 = rs.text("Abschluss9");
    d.verbleib = verbleibAnzeige(rs.text("SEKII"));
    d.pfbArt = pfbArtZeile(rs.integer("StatusArt"));
    d.status = statusAnzeige(rs.text("Status"));
    d.profilname = rs.text("PF1");
    d.profiltext = rs.text("PF2");
    return d;
}

} // namespace Personalien
