#include "grades/NotenDaten.h"

#include "db/QueryError.h"

namespace NotenDaten {

namespace {

QVector<NotenZeile> zeilen(RecordSet rs)
{
    QVector<NotenZeile> out;
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1), rs.text(2), rs.text(3)});
    return out;
}

const QString kNotenSpalten = QStringLiteral("SELECT FachKuerzel, KursArt, Note, NoteJahr FROM NotenSch ");

} // namespace

QVector<NotenZeile> fachNoten(Database &db, int schNummer, const QString &stufe, const QString &fach, bool nachKursart)
{
    QString sql = kNotenSpalten + QStringLiteral("WHERE SchNummer = ? AND Stufe = ? AND LOWER(FachKuerzel) = LOWER(?)");
    if (nachKursart)
        sql += QStringLiteral(" ORDER BY KursArt");
    return zeilen(selectOrThrow(db, sql, {schNummer, stufe, fach}));
}

QVector<NotenZeile> stufenNoten(Database &db, int schNummer, const QString &stufe)
{
    return zeilen(
        selectOrThrow(db, kNotenSpalten + QStringLiteral("WHERE SchNummer = ? AND Stufe = ?"), {schNummer, stufe}));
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

} // namespace NotenDaten
