#include "schoolyear/Schuelerdat.h"

#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Schuelerdat {

namespace {
RecordSet student(int nr)
{
    return globalsModule::db().select(
        QStringLiteral("SELECT Name, Vorname, Klasse, Ausland, Status FROM Schueler WHERE SchNummer = ?"), {nr});
}
} // namespace

QString SchuelerName4(int schNummer, bool *found)
{
    RecordSet rs = student(schNummer);
    const bool has = rs.isValid() && !rs.eof();
    if (found)
        *found = has;
    if (!has)
        return QString();
    QString name = rs.text(QStringLiteral("Name")).trimmed();
    if (name.left(7) == QLatin1String("von der"))
        name = name.mid(8) + QStringLiteral(", v.d.");
    else if (name.startsWith(QLatin1String("von ")))
        name = name.mid(4) + QStringLiteral(", v.");
    return name + QStringLiteral(", ") + rs.text(QStringLiteral("Vorname")).trimmed();
}

QString Schuelername2(int schNummer)
{
    RecordSet rs = student(schNummer);
    if (!rs.isValid() || rs.eof())
        return QString();
    QString name = rs.text(QStringLiteral("Name")).trimmed();
    if (name.startsWith(QLatin1String("von der ")))
        name = QStringLiteral("v.d.") + name.mid(8);
    else if (name.startsWith(QLatin1String("von ")))
        name = QStringLiteral("v.") + name.mid(4);
    QString s = name + QStringLiteral(", ") + rs.text(QStringLiteral("Vorname")).trimmed() + QStringLiteral(" (");
    if (!rs.text(QStringLiteral("Ausland")).trimmed().isEmpty())
        s += QStringLiteral("Ausl)");
    else
        s += rs.text(QStringLiteral("Klasse")).trimmed() + QLatin1Char(')');
    return s;
}

QString HoleAusland(int schNummer)
{
    RecordSet rs = student(schNummer);
    return (rs.isValid() && !rs.eof()) ? rs.text(QStringLiteral("Ausland")) : QString();
}

bool InklusionsSchueler(int schNummer)
{
    RecordSet rs = student(schNummer);
    return rs.isValid() && !rs.eof() && !rs.text(QStringLiteral("Status")).isEmpty();
}

QString holeNiveau(const QString &fach, int schNummer)
{
    RecordSet rs = globalsModule::db().select(
        QStringLiteral("SELECT Niveau FROM NiveauSch WHERE SchNummer = ? AND FachKuerzel = ? AND Stufe = ?"),
        {schNummer, fach, Jahrgaenge_Klassen::stufe});
    if (!rs.isValid() || rs.eof())
        return QStringLiteral("0");
    return rs.text(0).left(1);
}

} // namespace Schuelerdat
