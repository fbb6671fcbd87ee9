#include "grades/Notenquelle.h"

#include "core/globalsModule.h"
#include "grades/ZensurenFach.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Kurse.h"
#include "schoolyear/Schuelerdat.h"

namespace Zensuren {

namespace {

class Datenbankquelle : public Notenquelle {
public:
    QVector<NotenDaten::NotenZeile> fachNoten(int schNummer, const QString &stufe, const QString &fach,
                                              bool nachKursart) override
    {
        return NotenDaten::fachNoten(globalsModule::db(), schNummer, stufe, fach, nachKursart);
    }
    std::optional<QString> noteFachKursart(int schNummer, const QString &stufe, const QString &fach,
                                           const QString &kursArt) override
    {
        return NotenDaten::noteFachKursart(globalsModule::db(), schNummer, stufe, fach, kursArt);
    }
    QString wochenstunden(const QString &fach, const QString &kursArt, const QString &stufe) override
    {
        return Kurse::HoleWostu(fach, kursArt, stufe);
    }
    QString hauptfach(const QString &fach) override { return Faechernamen::HoleHauptfach(fach); }
    bool imZeugnis(const QString &fach) override { return Faechernamen::ImZeugnis(fach); }
    bool bilingual(const QString &fach) override { return Faechernamen::FachBilingual(fach); }
    QStringList faecher(int schNummer) override
    {
        QStringList out;
        Schuelerdat::SchFaecher(schNummer, out);
        return out;
    }
    bool gNoten(int schNummer) override { return GNoten(schNummer); }
    QString abschlussZiel(int schNummer) override { return Pruefungen::HoleAbschlZiel(schNummer); }
    QString pruefungsnote(int schNummer, const QString &stufe, const QString &fach, const QString &ziel) override
    {
        return HolePrfNOte(schNummer, stufe, fach, ziel);
    }
};

} // namespace

Notenquelle &datenbankquelle()
{
    static Datenbankquelle quelle;
    return quelle;
}

} // namespace Zensuren
