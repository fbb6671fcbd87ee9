#include "grades/NotenDaten.h"

#include "core/Lesesitzung.h"
#include "db/QueryError.h"

namespace NotenDaten {

namespace {

QVector<NotenZeile> zeilen(RecordSet rs)
{
    QVector<NotenZeile> out;
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4)});
    return out;
}

const QString kNotenSpalten = QStringLiteral("SELECT FachKuerzel, KursArt, Note, NoteJahr, Niveau FROM NotenSch ");

} // namespace

QVector<NotenZeile> fachNoten(Database &db, int schNummer, const QString &stufe, const QString &fach, bool nachKursart)
{
    QString sql = kNotenSpalten + QStringLiteral("WHERE SchNummer = ? AND Stufe = ? AND LOWER(FachKuerzel) = LOWER(?)");
    if (nachKursart)
        sql += QStringLiteral(" ORDER BY KursArt, FachKuerzel");
    return zeilen(selectOrThrow(db, sql, {schNummer, stufe, fach}));
}

QVector<NotenZeile> stufenNoten(Database &db, int schNummer, const QString &stufe)
{
    return zeilen(
        selectOrThrow(db, kNotenSpalten + QStringLiteral("WHERE SchNummer = ? AND Stufe = ?"), {schNummer, stufe}));
}

Notenvorrat::Notenvorrat(Database &db, int schNummer, const QStringList &stufen) : m_kind(db.kind())
{
    QString sql = QStringLiteral("SELECT FachKuerzel, KursArt, Note, NoteJahr, Niveau, Stufe FROM NotenSch "
                                 "WHERE SchNummer = ? AND Stufe IN (");
    QVariantList werte{schNummer};
    for (const QString &stufe : stufen) {
        sql += werte.size() > 1 ? QStringLiteral(", ?") : QStringLiteral("?");
        werte << stufe;
        m_stufen.insert(sqlSchluessel(stufe, m_kind), {});
    }
    sql += QStringLiteral(") ORDER BY KursArt, FachKuerzel");
    if (stufen.isEmpty())
        return;
    RecordSet rs = selectOrThrow(db, sql, werte);
    for (; !rs.eof(); rs.moveNext())
        m_stufen[sqlSchluessel(rs.text(5), m_kind)].append(
            {rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4)});
}

bool Notenvorrat::umfasst(const QString &stufe) const
{
    return m_stufen.contains(sqlSchluessel(stufe, m_kind));
}

QVector<NotenZeile> Notenvorrat::fachNoten(const QString &stufe, const QString &fach) const
{
    QVector<NotenZeile> out;
    const QString gesucht = sqlKlein(fach, m_kind);
    for (const NotenZeile &z : m_stufen.value(sqlSchluessel(stufe, m_kind)))
        if (sqlKlein(z.fach, m_kind) == gesucht)
            out.append(z);
    return out;
}

std::optional<QString> Notenvorrat::noteFachKursart(const QString &stufe, const QString &fach,
                                                    const QString &kursArt) const
{
    const QString f = sqlKlein(fach, m_kind), a = sqlKlein(kursArt, m_kind);
    for (const NotenZeile &z : m_stufen.value(sqlSchluessel(stufe, m_kind)))
        if (sqlKlein(z.fach, m_kind) == f && sqlKlein(z.kursArt, m_kind) == a)
            return z.note;
    return std::nullopt;
}

std::optional<QString> noteFachKursart(Database &db, int schNummer, const QString &stufe, const QString &fach,
                                       const QString &kursArt)
{
    RecordSet rs = selectOrThrow(db,
                                 QStringLiteral("SELECT Note FROM NotenSch WHERE SchNummer = ? AND Stufe = ? "
                                                "AND LOWER(KursArt) = LOWER(?) AND LOWER(FachKuerzel) = LOWER(?)"),
                                 {schNummer, stufe, kursArt, fach});
    if (rs.eof())
        return std::nullopt;
    return rs.text(0);
}

std::optional<QString> bla(Database &db, const QString &jahrgang, int schNummer)
{
    RecordSet rs =
        selectOrThrow(db, QStringLiteral("SELECT BLA FROM Schueler WHERE LOWER(Jahrgang) = LOWER(?) AND SchNummer = ?"),
                      {jahrgang, schNummer});
    if (rs.eof())
        return std::nullopt;
    return rs.text(0);
}

QString pruefungsnote(Database &db, const QString &jahrgang, int schNummer, const QString &fach, const QString &klStufe,
                      const QString &abschluss, bool msaGy)
{
    RecordSet rs;
    if (msaGy) {
        rs = selectOrThrow(db,
                           QStringLiteral("SELECT PFNote FROM MSAPruefung WHERE LOWER(Jahrgang) = LOWER(?) "
                                          "AND SchNummer = ? AND LOWER(Fach) = LOWER(?)"),
                           {jahrgang, schNummer, fach});
    } else {
        rs = selectOrThrow(db,
                           QStringLiteral("SELECT PFNote FROM Pruefungen WHERE LOWER(Jahrgang) = LOWER(?) "
                                          "AND SchNummer = ? AND LOWER(Fach) = LOWER(?) AND KlStufe = ? "
                                          "AND LOWER(Abschl) = LOWER(?)"),
                           {jahrgang, schNummer, fach, klStufe, abschluss});
    }
    return rs.eof() ? QString() : rs.text(0);
}

QString zeugnisnoteMSAGy(Database &db, const QString &jahrgang, int schNummer, const QString &fach)
{
    RecordSet rs = selectOrThrow(db,
                                 QStringLiteral("SELECT ZeugnNote FROM MSAPruefung WHERE LOWER(Jahrgang) = LOWER(?) "
                                                "AND SchNummer = ? AND LOWER(Fach) = LOWER(?)"),
                                 {jahrgang, schNummer, fach});
    return rs.eof() ? QString() : rs.text(0);
}

bool abschlussPr9ESA(Database &db, const QString &jahrgang, int schNummer)
{
    RecordSet rs = selectOrThrow(db,
                                 QStringLiteral("SELECT AbschlussPr9 FROM Schueler WHERE LOWER(Jahrgang) = LOWER(?) "
                                                "AND SchNummer = ? AND LOWER(AbschlussPr9) = LOWER(?)"),
                                 {jahrgang, schNummer, QStringLiteral("ESA")});
    return !rs.eof();
}

bool pruefungESA10(Database &db, const QString &jahrgang, int schNummer, const QString &fach)
{
    RecordSet rs = selectOrThrow(db,
                                 QStringLiteral("SELECT Fach FROM Pruefungen WHERE LOWER(Jahrgang) = LOWER(?) "
                                                "AND SchNummer = ? AND LOWER(Fach) = LOWER(?) AND KlStufe = ? "
                                                "AND LOWER(Abschl) = LOWER(?)"),
                                 {jahrgang, schNummer, fach, QStringLiteral("10"), QStringLiteral("ESA")});
    return !rs.eof();
}

std::optional<QString> sportbefreiung(Database &db, int schNummer, const QString &stufe)
{
    // The column name comes from the fixed list of stage codes only.
    static const QStringList stufen = [] {
        QStringList out;
        for (int kl = 5; kl <= 10; ++kl) {
            for (int hj = 1; hj <= 2; ++hj)
                out << QStringLiteral("%1%2").arg(kl, 2, 10, QLatin1Char('0')).arg(hj);
        }
        return out;
    }();
    if (!stufen.contains(stufe))
        return std::nullopt;
    RecordSet rs = selectOrThrow(
        db, QStringLiteral("SELECT Att%1 FROM Schueler WHERE SchNummer = ?").arg(stufe), {schNummer});
    if (rs.eof())
        return std::nullopt;
    return rs.text(0);
}

QVector<KursNiveau> kursNiveaus(Database &db, const QString &stufe, const QString &fach)
{
    RecordSet rs = selectOrThrow(db,
                                 QStringLiteral("SELECT KursNummer, Niveau FROM Kurse WHERE Stufe = ? "
                                                "AND LOWER(FachKuerzel) = LOWER(?) ORDER BY KursNummer"),
                                 {stufe, fach});
    QVector<KursNiveau> out;
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.integer(0), rs.integer(1)});
    return out;
}

bool imKurs(Database &db, int schNummer, qint64 kursNummer)
{
    RecordSet rs = selectOrThrow(db,
                                 QStringLiteral("SELECT SchNummer FROM KurseSch WHERE SchNummer = ? "
                                                "AND KursNummer = ?"),
                                 {schNummer, kursNummer});
    return !rs.eof();
}

std::optional<Sprachersatz> sprachersatz(Database &db, int schNummer, const QString &stufe)
{
    RecordSet rs = selectOrThrow(db,
                                 QStringLiteral("SELECT Thema, Note FROM ZusatzLeistungen WHERE SchNummer = ? "
                                                "AND LOWER(Art) = LOWER(?) AND Stufe = ?"),
                                 {schNummer, QStringLiteral("Spr"), stufe});
    if (rs.eof())
        return std::nullopt;
    return Sprachersatz{rs.text(0), rs.text(1)};
}

std::optional<Sprachenfolge> sprachenfolge(Database &db, int schNummer)
{
    RecordSet rs = selectOrThrow(db,
                                 QStringLiteral("SELECT Sprache1, Spr1Von, Sprache2, Spr2Von, Sprache3, Spr3Von, "
                                                "Sprache4, Spr4Von FROM Fremdsprachen WHERE SchNummer = ?"),
                                 {schNummer});
    if (rs.eof())
        return std::nullopt;
    Sprachenfolge f;
    for (int i = 0; i < 4; ++i) {
        f.sprache[i] = rs.text(2 * i);
        f.von[i] = rs.text(2 * i + 1);
    }
    return f;
}

} // namespace NotenDaten
