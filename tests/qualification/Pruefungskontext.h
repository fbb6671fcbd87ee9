#pragma once
// The working context of the exam tests: stage and school type.

#include "schoolyear/Jahrgaenge_Klassen.h"

inline void pruefungsKontext(const QString &stufe, bool sts)
{
    Jahrgaenge_Klassen::stufe = stufe;
    Jahrgaenge_Klassen::stu = stufe.left(2);
    Jahrgaenge_Klassen::KlStufe = stufe.left(2).toInt();
    Jahrgaenge_Klassen::Hj = stufe.right(1).toInt();
    Jahrgaenge_Klassen::StS = sts;
}
