#include "students/Sprachenfolge.h"

#include "db/Database.h"

#include <QStringList>

namespace Sprachenfolge {

QString frage(const QString &sprache)
{
    return sprache.isEmpty() ? QStringLiteral("Soll die Sprache wirklich bei allen ausgewählten Schülern gelöscht werden?")
                             : QStringLiteral("Soll die Sprache wirklich bei allen ausgewählten Schülern eingetragen werden?");
}

bool eintragen(Database &db, const QList<qint64> &nummern, int reihe, const QString &sprache, const QString &von,
               const QString &bis)
{
    if (reihe < 1 || reihe > 4)
        return false;
    // Column names only from the row number 1..4.
    const QString spSprache = QStringLiteral("Sprache%1").arg(reihe);
    const QString spVon = QStringLiteral("Spr%1Von").arg(reihe);
    const QString spBis = QStringLiteral("Spr%1Bis").arg(reihe);
    const QString getrimmt = sprache.trimmed();
    Transaction t(db);
    for (qint64 nr : nummern) {
        RecordSet rs = db.select(QStringLiteral("SELECT SchNummer FROM Fremdsprachen WHERE SchNummer = ?"), {nr});
        if (rs.eof()) {
            db.insertRecord(QStringLiteral("Fremdsprachen"), {spSprache, spVon, spBis, QStringLiteral("SchNummer")},
                            {sprache, von, bis, nr});
            continue;
        }
        QStringList setze{spSprache + QStringLiteral(" = ?")};
        QVariantList werte{getrimmt};
        if (getrimmt.isEmpty()) {
            setze << spVon + QStringLiteral(" = ?") << spBis + QStringLiteral(" = ?");
            werte << QStringLiteral("") << QStringLiteral("");
        } else {
            if (!von.isEmpty()) {
                setze << spVon + QStringLiteral(" = ?");
                werte << von;
            }
            if (!bis.isEmpty()) {
                setze << spBis + QStringLiteral(" = ?");
                werte << bis;
            }
        }
        werte << nr;
        db.execute(QStringLiteral("UPDATE Fremdsprachen SET %1 WHERE SchNummer = ?").arg(setze.join(QStringLiteral(", "))),
                   werte);
    }
    return t.commit();
}

bool Folge::latinumSichtbar() const
{
    for (const QString &s : sprache)
        if (s == QLatin1String("Latein"))
            return true;
    return false;
}

bool Folge::graecumSichtbar() const
{
    for (const QString &s : sprache)
        if (s.contains(QLatin1String("iech")))
            return true;
    return false;
}

namespace {
// The columns of the sequence, only from the row numbers 1..4.
QStringList spalten()
{
    QStringList s;
    for (int n = 1; n <= 4; ++n)
        s << QStringLiteral("Sprache%1").arg(n) << QStringLiteral("Spr%1Von").arg(n) << QStringLiteral("Spr%1Bis").arg(n);
    return s << QStringLiteral("Latinum");
}
} // namespace

std::optional<Folge> lesen(Database &db, qint64 schNummer)
{
    RecordSet rs = db.select(QStringLiteral("SELECT %1 FROM Fremdsprachen WHERE SchNummer = ?")
                                 .arg(spalten().join(QStringLiteral(", "))),
                             {schNummer});
    if (rs.eof())
        return std::nullopt;
    Folge f;
    for (int i = 0; i < 4; ++i) {
        f.sprache[i] = rs.text(3 * i);
        f.von[i] = rs.text(3 * i + 1);
        f.bis[i] = rs.text(3 * i + 2);
    }
    f.latinum = rs.text(12);
    return f;
}

bool speichern(Database &db, qint64 schNummer, const Folge &folge)
{
    QVariantList werte;
    for (int i = 0; i < 4; ++i)
        werte << folge.sprache[i] << folge.von[i] << folge.bis[i];
    werte << folge.latinum;
    Transaction t(db);
    const QVariant da = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Fremdsprachen WHERE SchNummer = ?"), {schNummer});
    if (da.toLongLong() == 0) {
        db.insertRecord(QStringLiteral("Fremdsprachen"), QStringList(spalten()) << QStringLiteral("SchNummer"),
                        QVariantList(werte) << schNummer);
    } else {
        QStringList setze;
        for (const QString &s : spalten())
            setze << s + QStringLiteral(" = ?");
        db.execute(QStringLiteral("UPDATE Fremdsprachen SET %1 WHERE SchNummer = ?").arg(setze.join(QStringLiteral(", "))),
                   QVariantList(werte) << schNummer);
    }
    return t.commit();
}

QList<Sprachkurs> sprachkurse(Database &db, const QString &jahrgang, const QString &stufe, const QString &sprachen)
{
    QStringList codes;
    for (const QString &c : sprachen.split(QLatin1Char(',')))
        if (!c.trimmed().isEmpty())
            codes << c.trimmed().toLower();
    QList<Sprachkurs> kurse;
    RecordSet rs = db.select(QStringLiteral("SELECT KursNummer, KursArt, FachKuerzel, KursNr, LehrerKuerzel FROM Kurse "
                                            "WHERE Jahrgang = ? AND Stufe = ?"),
                             {jahrgang, stufe});
    for (; !rs.eof(); rs.moveNext()) {
        if (!codes.contains(rs.text(2).trimmed().toLower()))
            continue;
        kurse << Sprachkurs{QStringLiteral("%1 %2%3(%4)").arg(rs.text(1), rs.text(2), rs.text(3), rs.text(4)),
                            rs.integer(0)};
    }
    return kurse;
}

QList<qint64> kursMitglieder(Database &db, qint64 kursNummer)
{
    QList<qint64> nummern;
    RecordSet rs = db.select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"), {kursNummer});
    for (; !rs.eof(); rs.moveNext())
        nummern << rs.integer(0);
    return nummern;
}

} // namespace Sprachenfolge
