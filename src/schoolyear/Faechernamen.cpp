#include "schoolyear/Faechernamen.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "core/db/QueryError.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Faechernamen {

QStringList Fachreihe;
int W_P = 0;
QString Faechernam[7][51];
int fachanzahl[7] = {0, 0, 0, 0, 0, 0, 0};
QString Sprachen;

QString Fachname(const QString &code)
{
    if (code == QLatin1String("BLA"))
        return QStringLiteral("Betriebliche Lernaufgabe");
    if (globalsModule::WaboDb) {
        RecordSet rs = globalsModule::WaboDb->select(
            QStringLiteral("SELECT FachName FROM Faecher WHERE FachKuerzel = ?"), {code});
        if (rs.isValid() && !rs.eof())
            return rs.text(0);
    }
    ui().showMessage(QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu '") + code
                     + QStringLiteral("' nicht finden."));
    return code;
}

} // namespace Faechernamen

// ---------------------------------------------------------------------------
// Main subjects and report places

namespace Faechernamen {

QString PflichtFaecher;

namespace {

bool istSFx(const QString &text)
{
    return text.compare(QLatin1String("SFx"), Qt::CaseInsensitive) == 0;
}

// Whole entries of a comma list, case ignored.
bool inListe(const QString &liste, const QString &code)
{
    const QStringList teile = liste.split(QLatin1Char(','));
    for (const QString &t : teile) {
        if (t.trimmed().compare(code, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QString HoleHauptfach(const QString &code)
{
    if (!globalsModule::WaboDb)
        return code;
    RecordSet rs = selectOrThrow(globalsModule::db(),
                                 QStringLiteral("SELECT Hauptfach FROM Faecher WHERE LOWER(FachKuerzel) = LOWER(?)"),
                                 {code});
    if (rs.eof())
        return code;
    const QString haupt = rs.text(0).trimmed();
    if (haupt.isEmpty() || istSFx(haupt))
        return code;
    return haupt;
}

QString holeFachKuerzel(const QString &name)
{
    // Compared here rather than in SQL, so that umlauts match without regard
    // to case on every engine.
    RecordSet rs = selectOrThrow(globalsModule::db(),
                                 QStringLiteral("SELECT FachKuerzel, FachName FROM Faecher"));
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.text(1).compare(name, Qt::CaseInsensitive) == 0)
            return rs.text(0);
    }
    return QString();
}

bool IstNebenfach(const QString &code, int schNummer)
{
    Database &db = globalsModule::db();
    RecordSet rs = selectOrThrow(db,
                                 QStringLiteral("SELECT Hauptfach FROM Faecher WHERE LOWER(FachKuerzel) = LOWER(?)"),
                                 {code});
    if (rs.eof())
        return false;
    const QString haupt = rs.text(0).trimmed();
    if (haupt.isEmpty() || istSFx(haupt))
        return false;
    RecordSet noten = selectOrThrow(
        db,
        QStringLiteral("SELECT FachKuerzel FROM NotenSch WHERE SchNummer = ? AND Stufe = ? "
                       "AND LOWER(FachKuerzel) = LOWER(?)"),
        {schNummer, Jahrgaenge_Klassen::stufe, haupt});
    return !noten.eof();
}

bool ImZeugnis(const QString &code)
{
    RecordSet rs = selectOrThrow(
        globalsModule::db(),
        QStringLiteral("SELECT FachZusatz, Hauptfach FROM Faecher WHERE LOWER(FachKuerzel) = LOWER(?)"), {code});
    if (rs.eof())
        return true;
    const QString zusatz = rs.text(0);
    const QString haupt = rs.text(1).trimmed();
    if (istSFx(haupt))
        return true;
    if (zusatz.startsWith(QLatin1String("--")))
        return false;
    if (haupt.isEmpty() && !inListe(PflichtFaecher, code) && !inListe(Sprachen, code))
        return false;
    return true;
}

} // namespace Faechernamen
