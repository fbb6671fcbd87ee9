#include "schoolyear/Jahrgaenge_Klassen.h"

#include "core/globalsModule.h"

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

QString Klassen_Kurs(int kursNummer)
{
    RecordSet rs = globalsModule::db().select(QStringLiteral("SELECT KursKlassen FROM Kurse WHERE KursNummer = ?"),
                                              {kursNummer});
    if (!rs.isValid() || rs.eof())
        return QString();
    const qint64 bits = rs.integer(0);
    QString s = QStringLiteral("Klasse ");
    if (!stufe.startsWith(QLatin1Char('0')))
        s += stufe.left(2);
    else
        s += stufe.mid(1, 1) + QLatin1Char(' ');
    for (int b = 0; b < 26; ++b) {
        if (bits & (qint64(1) << b))
            s += QChar(char16_t(97 + b));
    }
    return s;
}

} // namespace Jahrgaenge_Klassen
