#include "remarks/AnmerkungLesen.h"
#include "core/DateiverwaltungUa.h"

#include "core/UserInteraction.h"
#include "core/Zerlege.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace DateiverwaltungUa {

namespace {
// A name built from data may only name an entry of its folder.
bool plainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}
} // namespace

QStringList AnmerkungKandidaten(const QString &anmOrdner, const QString &klarName, const QString &klasse)
{
    const QDir root(anmOrdner);
    const QString stufe = Jahrgaenge_Klassen::stufe;
    QStringList folders;
    folders << QString();   // the remarks folder itself
    folders << QStringLiteral("Anm ") + Jahrgaenge_Klassen::Jhrg + QLatin1Char('-') + stufe;
    folders << QStringLiteral("Anm ") + klasse + QLatin1Char('-') + stufe.right(1);
    const QString binName = klarName.chopped(qMin<qsizetype>(3, klarName.size())) + QStringLiteral("bin");
    QStringList result;
    for (const QString &name : {klarName, binName}) {
        if (!plainName(name))
            continue;
        for (const QString &sub : std::as_const(folders)) {
            if (sub.isEmpty())
                result << root.filePath(name);
            else if (plainName(sub))
                result << root.filePath(sub + QLatin1Char('/') + name);
        }
    }
    return result;
}

QString AnmerkungLesen(qint64 schNummer, bool &verschluesselt)
{
    RecordSet rs = globalsModule::db().select(
        QStringLiteral("SELECT rowid, Klasse, Name, Vorname FROM Schueler WHERE SchNummer = ?"), {schNummer});
    const QString klasse = rs.eof() ? QString() : rs.text(QStringLiteral("Klasse"));
    const QString klarName = globalsModule::NameFuerSchTextdatei(schNummer);

    if (AnmOrdner.isEmpty() || !QFileInfo(AnmOrdner).isDir()) {
        ui().showMessage(QStringLiteral("Anmerkungsordner existiert nicht"));
        return QString();
    }

    QString found;
    for (const QString &candidate : AnmerkungKandidaten(AnmOrdner, klarName, klasse)) {
        if (QFileInfo(candidate).isFile()) {
            found = candidate;
            break;
        }
    }
    if (found.isEmpty())
        return QString();

    const QString suffix = QFileInfo(found).fileName().section(QLatin1Char('.'), -1);
    if (suffix.compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0) {
        const QString text = Entschluesseln(found);
        verschluesselt = true;
        return text;
    }
    QFile f(found);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Die Datei %1 konnte nicht gelesen werden.")
                                     .arg(QFileInfo(found).fileName())
                                     .toStdString());
    verschluesselt = false;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = QString::fromUtf8(f.readAll()).split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // the end of the last line, or an empty file
    QString text;
    for (const QString &line : std::as_const(lines))
        text += QLatin1Char('\n') + line;
    return text;
}

} // namespace DateiverwaltungUa

namespace globalsModule {

QString NameFuerSchTextdatei(qint64 schNummer)
{
    QString n = Schuelerdat::SchuelerName3(schNummer);
    n.remove(QLatin1Char(','));
    return NameFuerSchDat1(n, QString()) + QStringLiteral(".txt");
}

} // namespace globalsModule
