#include "core/Arbeitskontext.h"

namespace Jahrgaenge_Klassen {

QString Jhrg;
QString stufe;
int Hj = 0;
QString stu;
int KlStufe = 0;

} // namespace Jahrgaenge_Klassen

namespace Faechernamen {

QString Faechernam[7][51];
int fachanzahl[7] = {0, 0, 0, 0, 0, 0, 0};
QString Sprachen;

} // namespace Faechernamen
