#pragma once
// Helpers of the report row tests: a report grade matrix from short row
// texts and the drawn primitives as short text lines.

#include "../grades/NotenFixture.h"
#include "ScriptedUserInteraction.h"

#include "core/Druckeinstellungen.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"
#include "printing/zeugnis/Zeugnisnoten.h"
#include "schoolyear/Faechernamen.h"

#include <QRegularExpression>
#include <QStringList>

// Texts as `"text"@x,y` (" i" when italic, " b" when bold), lines as
// `line x1-x2@y`, with x relative to the left margin.
inline QStringList gezeichnet(const Druck::RecordingGraphics &g)
{
    QStringList out;
    for (const Druck::Primitive &p : g.primitives()) {
        if (p.op == "text")
            out << QStringLiteral("\"%1\"@%2,%3%4%5")
                       .arg(p.text)
                       .arg(p.x - Druck::RaLi)
                       .arg(p.y)
                       .arg(p.italic ? " i" : "")
                       .arg(p.bold ? " b" : "");
        else if (p.op == "line")
            out << QStringLiteral("line %1-%2@%3").arg(p.x - Druck::RaLi).arg(p.x2 - Druck::RaLi).arg(p.y);
    }
    return out;
}

// One report row per "subject|grade|kind|from|exam grade" entry.
inline Drucken::ReportGradeMatrix matrix(const QStringList &rows)
{
    Drucken::ReportGradeMatrix m = Drucken::neueZeugnismatrix();
    m.set(0, Drucken::HdrZeilen, QString::number(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList c = rows[r].split('|');
        m.set(r + 1, Drucken::ColSubject, c[0]);
        m.set(r + 1, Drucken::ColGrade, c.value(1));
        m.set(r + 1, Drucken::ColCourseType, c.value(2, "K"));
        m.set(r + 1, Drucken::ColLanguageFrom, c.value(3));
        m.set(r + 1, Drucken::ColExamGrade, c.value(4));
    }
    return m;
}

// Compares drawn lines with expected ones; an expected x written "c" (a
// centred text) matches any x.
inline bool gleicheZeichnung(QStringList ist, const QStringList &soll)
{
    if (ist.size() != soll.size())
        return false;
    for (int i = 0; i < ist.size(); ++i) {
        if (soll[i].contains("\"@c,"))
            ist[i].replace(QRegularExpression("\"@-?[0-9.]+,"), "\"@c,");
    }
    return ist == soll;
}

// The subjects of the report row tests, all printed on reports.
inline bool zeugnisFaecher(NotenFixture &f)
{
    Druck::RaLi = 10;
    Druck::factor = 1;
    Faechernamen::PflichtFaecher = QStringLiteral("Deu,GWi,Mus,Spo,Mat");
    Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Spa,Tur");
    bool ok = true;
    for (auto [code, name] : {std::pair{"Deu", "Deutsch"},
                              {"Eng", "Englisch"},
                              {"Frz", "Französisch"},
                              {"Spa", "Spanisch"},
                              {"Spo", "Sport"},
                              {"Mus", "Musik"},
                              {"GWi", "Gesellschaft"},
                              {"Mat", "Mathematik"}})
        ok = ok && f.fach(code, name);
    for (int i = 1; i <= 20; ++i) {
        ok = ok && f.fach(QStringLiteral("F%1").arg(i), QStringLiteral("Fach %1").arg(i));
        Faechernamen::PflichtFaecher += QStringLiteral(",F%1").arg(i);
    }
    return ok;
}
