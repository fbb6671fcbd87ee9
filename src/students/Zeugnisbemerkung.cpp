#include "students/Zeugnisbemerkung.h"

#include "core/Druckeinstellungen.h"
#include "core/ZerlegeBemerkung.h"
#include "db/Database.h"

namespace Zeugnisbemerkung {

namespace {
const QChar kMarke(0x00B6);   // "¶"
const QChar kZeilenende = Druck::kLineEnd;

QString gereinigt(QString t)
{
    Druck::reinerText(t);
    return t;
}
} // namespace

QString ueberschrift(int teil)
{
    switch (teil) {
    case 0: return QStringLiteral("Bemerkungen (z.B. Neigungskurse):");
    case 1: return QStringLiteral("Bemerkungen zu den Noten:");
    case 2: return QStringLiteral("Bericht zur individuellen Lernentwicklung:");
    default: return {};
    }
}

Teile lesen(Database &db, qint64 schNummer, const QString &stufe)
{
    Teile t;
    const RecordSet rs = db.select(QStringLiteral("SELECT BemNeig, BemNoten, BemEntw FROM ZBemerkung "
                                                  "WHERE Stufe = ? AND SchNummer = ?"),
                                   {stufe, schNummer});
    if (!rs.eof()) {
        t.neig = rs.text(0);
        t.noten = rs.text(1);
        t.entw = rs.text(2);
    }
    return t;
}

QString text(const QString &name, qint64 schNummer, const Teile &teile)
{
    QString s = QStringLiteral("Zeugnisbemerkung für ") + name + QStringLiteral(" (") + QString::number(schNummer)
        + QLatin1Char(')') + kZeilenende;
    const QString *teil[3] = {&teile.neig, &teile.noten, &teile.entw};
    for (int i = 0; i < 3; ++i)
        s += kZeilenende + ueberschrift(i) + kZeilenende + gereinigt(*teil[i]) + kZeilenende;
    return s;
}

QString mitMarken(const QString &text)
{
    QString s = text;
    s.replace(kZeilenende, QString(kMarke) + kZeilenende);
    return s;
}

QString ohneMarken(const QString &text)
{
    QString s = text;
    s.replace(QString(kMarke) + kZeilenende, QString(kZeilenende));
    return s;
}

std::optional<Teile> zerlegen(const QString &text)
{
    // No mark is stored: also one typed before a shown mark, or left at the end.
    QString rest = Druck::unifyLineEnds(text);
    while (rest.contains(QString(kMarke) + kZeilenende))
        rest = ohneMarken(rest);
    while (rest.endsWith(kMarke))
        rest.chop(1);
    for (int i = 0; i < 3; ++i)
        if (!rest.contains(ueberschrift(i), Qt::CaseInsensitive))
            return std::nullopt;
    const int zeilenende = int(rest.indexOf(kZeilenende));
    rest = zeilenende < 0 ? rest : rest.mid(zeilenende + 1);
    Druck::reinerText(rest);
    Teile t;
    globalsModule::ZerlegeBem1(rest, t.neig, t.noten, t.entw);
    return t;
}

bool speichern(Database &db, qint64 schNummer, const QString &stufe, const Teile &teile)
{
    Transaction tr(db);
    const RecordSet rs = db.select(QStringLiteral("SELECT COUNT(*) FROM ZBemerkung WHERE Stufe = ? AND SchNummer = ?"),
                                   {stufe, schNummer});
    if (!rs.eof() && rs.integer(0) > 0)
        db.execute(QStringLiteral("UPDATE ZBemerkung SET BemNeig = ?, BemNoten = ?, BemEntw = ? "
                                  "WHERE Stufe = ? AND SchNummer = ?"),
                   {teile.neig, teile.noten, teile.entw, stufe, schNummer});
    else
        db.insertRecord(QStringLiteral("ZBemerkung"),
                        {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("BemNeig"),
                         QStringLiteral("BemNoten"), QStringLiteral("BemEntw")},
                        {schNummer, stufe, teile.neig, teile.noten, teile.entw});
    return tr.commit();
}

} // namespace Zeugnisbemerkung
