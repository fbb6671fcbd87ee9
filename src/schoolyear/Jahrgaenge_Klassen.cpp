#include "schoolyear/Jahrgaenge_Klassen.h"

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

} // namespace Jahrgaenge_Klassen
