#include "schoolyear/Jahrgaenge_Klassen.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"

#include <QSet>

namespace Jahrgaenge_Klassen {

QString Jhrg;
QString stufe;
int Hj = 0;
QString stu;
int KlStufe = 0;
bool StS = false;
QString Kls[6];
int StufNr = 0;
QStringList stufen;
QString schuljahr;
bool neuesSchuljahr = false;
int JgBeginn = 0;
QString Klassen[14];
int AnzKlass = 0;
QString jg[11][4];

QString StufeKl(const QString &stage)
{
    return QString::number(stage.left(2).toInt());
}

QString StufeHj(const QString &stage)
{
    return StufeKl(stage) + QLatin1Char('/') + stage.mid(2, 1);
}


void SuchKlassen(QString &text)
{
    AnzKlass = 0;
    if (!globalsModule::WaboDb)
        return;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseID"), {Jhrg});
    if (!rs.isValid())
        return;
    QSet<QString> seen;
    for (; !rs.eof(); rs.moveNext()) {
        const QString name = rs.text(0);
        if (name.trimmed().isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        if (rs.text(1).trimmed().isEmpty())
            ui().showMessage(QStringLiteral("Der Klasse ") + name
                             + QStringLiteral(" muss noch ein Klassen-Ordnungsbuchstabe zugeordnet werden."));
        if (AnzKlass < 12) {
            Klassen[AnzKlass + 1] = name;
            text += QLatin1Char(',') + name;
            ++AnzKlass;
        }
    }
}

} // namespace Jahrgaenge_Klassen
