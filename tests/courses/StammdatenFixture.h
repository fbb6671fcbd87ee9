#pragma once
// A fresh program home with a main database in the program's schema, a
// scripted user interface and the working year group "2016" at stage 071.

#include "SchoolFixture.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/Jahrgangsart.h"
#include "core/globalsModule.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QFile>
#include <QTest>

class StammdatenFixture {
public:
    StammdatenFixture()
    {
        namespace J = Jahrgaenge_Klassen;
        J::Jhrg = QStringLiteral("2016");
        J::stufe = QStringLiteral("071");
        J::Hj = 1;
        J::KlStufe = 7;
        J::StS = true;
        J::AnzKlass = 0;
        globalsModule::IVKI = globalsModule::Basisklasse = false;
        globalsModule::Schulform2 = QStringLiteral("StS");
        Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Spa,Rus,Lat");
        Faechernamen::PflichtFaecher = QStringLiteral("Deu,Mat,Eng,Ges,Bio");
        Faechernamen::Pflichtfach = Faechernamen::PflichtFaecher.split(QLatin1Char(','));
    }

    Database &db() { return school.db(); }
    bool exec(const QString &sql, const QVariantList &params = {}) { return db().execute(sql, params); }
    QString value(const QString &sql, const QVariantList &params = {})
    {
        return db().scalar(sql, params).toString();
    }
    QStringList column(const QString &sql, const QVariantList &params = {})
    {
        QStringList out;
        for (RecordSet rs = db().select(sql, params); !rs.eof(); rs.moveNext())
            out << rs.text(0);
        return out;
    }
    // A file in the temporary home with exactly these bytes.
    QString datei(const QString &name, const QByteArray &bytes)
    {
        const QString path = home.beside(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    void lehrer(qint64 nr, const QString &kuerzel, const QString &name, const QString &vorname = {},
                const QString &anrede = QStringLiteral("Frau"))
    {
        db().insertRecord(QStringLiteral("Lehrer"),
                          {"LehrerNummer", "LehrerKuerzel", "LehrerAnrede", "LehrerTitel", "LehrerName",
                           "LehrerVorname"},
                          {nr, kuerzel, anrede, QString(), name, vorname});
    }

    TestHome home;
    ScriptedUserInteraction ui;
    SchoolFixture school;
};
