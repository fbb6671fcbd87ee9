#pragma once
// The current layout of the program's 23 tables for the tests of the
// year-group copy, written out as plain statements so that the tests do not
// depend on the schema code.

#include <QStringList>

inline QStringList currentSchemaStatements()
{
    const QString v = QStringLiteral("VarChar(100)");
    auto cols = [&](const QStringList &names, const QString &type) {
        QStringList out;
        for (const QString &n : names)
            out << n + QLatin1Char(' ') + type;
        return out.join(QStringLiteral(", "));
    };
    QStringList jg;
    for (int lv = 5; lv <= 10; ++lv)
        for (int a = 1; a <= 5; ++a)
            jg << QStringLiteral("JgWP%1_%2").arg(a).arg(lv, 2, 10, QLatin1Char('0'));
    const QStringList stages{"051", "052", "061", "062", "071", "072", "081", "082", "091", "092", "101", "102"};
    QStringList att, za;
    for (const QString &s : stages) {
        att << QStringLiteral("Att") + s;
        za << QStringLiteral("ZA") + s;
    }
    const QString parts = QStringLiteral("D1, D1E, D2, D3, M1, M1a, M1b, M1c, M2, M3, M4");
    return {
        QStringLiteral("CREATE TABLE Schule (SchuleNummer Integer, %1, SchulForm VarChar(10), %2, primary key (SchuleNummer))")
            .arg(cols({"Schule", "SchuleKurz"}, v),
                 cols({"AMP", "SchuleStrasse", "SchuleOrt", "SchuleTelefon", "Kennzahl", "Schule2", "SchuleKurz2",
                       "SchulForm2", "SchuleStrasse2", "SchuleOrt2", "SchuleTelefon2", "Kennzahl2", "SchuleLtng1",
                       "SchuleLtngGeschl1", "LtngVon1", "LtngBis1", "LtngVon2", "LtngBis2", "SchuleLtng2",
                       "SchuleLtngGeschl2"},
                      v)),
        QStringLiteral("CREATE TABLE Schueler (SchNummer Integer, %1, Gebtag Date, %2, Eintritt Date, Abgang Date, %3, "
                       "StatusArt Integer, %4, AbschlPr10ESA VarChar(10), AbschlPr10MSA VarChar(10), PF1 %5, PF2 %5, "
                       "primary key (SchNummer))")
            .arg(cols({"Vorname", "Name", "Geschl"}, v), cols({"Gebort", "Jahrgang", "Klasse", "Telefon"}, v),
                 cols({"Schule", "Nation", "Prognose", "Notiz", "Whl", "SprFoerdern", "Status"}, v),
                 cols(QStringList{"SEKII", "email", "PLZ", "SchSprachen"} + att
                          + QStringList{"Ausland", "BLA", "Abschluss", "Abschluss9", "AbschlussPr9", "AbschlussBem",
                                        "MSAPruefung"},
                      v),
                 v),
        QStringLiteral("CREATE TABLE Faecher (FachNummer Integer, FachName VarChar(100), FachKuerzel VarChar(10), "
                       "FachZusatz VarChar(100), FachKennung Integer, Hauptfach VarChar(100), primary key (FachNummer))"),
        QStringLiteral("CREATE TABLE Lehrer (LehrerNummer Integer, %1, primary key (LehrerNummer))")
            .arg(cols({"LehrerKuerzel", "LehrerAnrede", "LehrerTitel", "LehrerName", "LehrerVorname"}, v)),
        QStringLiteral("CREATE TABLE Jahrgaenge (JahrgNummer Integer, Jahrgang %1, JahrgSchulForm VarChar(10), "
                       "JahrgBeginn Integer, %2, Jahresnoten5 Integer, Jahresnoten7 Integer, Jahresnoten8 Integer, "
                       "primary key (JahrgNummer))")
            .arg(v, cols(QStringList{"JahrgFaecher", "JahrgFaecher05", "JahrgFaecher06", "JahrgFaecher07",
                                     "JahrgFaecher08", "JahrgFaecher09", "JahrgFaecher10", "JgWP1", "JgWP2", "JgWP3",
                                     "JgWP4", "JgWP5", "HjVersetzt", "WP_1"}
                             + jg + za + QStringList{"Lb05", "Lb06", "Lb07", "Lb08", "Lb09", "Lb10"},
                         v)),
        QStringLiteral("CREATE TABLE Klassen (KlassNummer Integer, %1, primary key (KlassNummer))")
            .arg(cols({"KlasseKurz", "KlasseLang", "KlasseID", "Jahrgang", "KlassRaum", "Tutor1", "Tutor2", "Tutor3"}, v)),
        QStringLiteral("CREATE TABLE Kurse (KursNummer Integer, Jahrgang VarChar(100), Stufe VarChar(10), Schule VarChar(10), "
                       "KursKlassen Integer, KursArt VarChar(100), Kursname VarChar(100), FachKuerzel VarChar(10), "
                       "KursNr VarChar(10), LehrerKuerzel VarChar(100), KursWochenstdn Integer, KursStundenpl VarChar(100), "
                       "KursBlock Integer, Niveau Integer, Epoche VarChar(100), KursJgUebergr VarChar(100), "
                       "Gewichtung VarChar(10), GewichtKl VarChar(15), primary key (KursNummer))"),
        QStringLiteral("CREATE TABLE NotenSch (SchNummer Integer, FachKuerzel VarChar(10), Stufe VarChar(10), %1, "
                       "PrfGew Integer, NoteJahr %2, Fehlzeit Integer, ueFehlzeit Integer, Versp Integer, "
                       "LehrerKuerzel %2, Neu1 VarChar(10), primary key (SchNummer, FachKuerzel, Stufe, Kursart))")
            .arg(cols({"KursArt", "Niveau", "schr1", "schr2", "Schrftl", "mndl1", "Mndl2", "Mndl", "Note", "NoteHJ2",
                       "Art", "Prf"},
                      v),
                 v),
        QStringLiteral("CREATE TABLE KurseSch (Jahrgang VarChar(100), Stufe VarChar(10), SchNummer Integer, "
                       "KursNummer Integer, Antrag VarChar(100), ID Integer (10,0), primary key (SchNummer, KursNummer))"),
        QStringLiteral("CREATE TABLE NiveauSch (SchNummer Integer, FachKuerzel VarChar(10), Niveau VarChar(100), "
                       "Stufe VarChar(10), primary key (SchNummer, FachKuerzel, Stufe))"),
        QStringLiteral("CREATE TABLE Fremdsprachen (SchNummer Integer, %1, PraxThema VarChar(500), PraxNote VarChar(100), "
                       "primary key (SchNummer))")
            .arg(cols({"Latinum", "Sprache1", "Spr1Von", "Spr1Bis", "Sprache2", "Spr2Von", "Spr2Bis", "Sprache3",
                       "Spr3Von", "Spr3Bis", "Sprache4", "Spr4Von", "Spr4Bis"},
                      v)),
        QStringLiteral("CREATE TABLE FehlzSch (SchNummer Integer, Stufe VarChar(10), Tage Integer, TageU Integer, "
                       "Stunden Integer, StundenU Integer, Versp Integer, primary key (SchNummer, Stufe))"),
        QStringLiteral("CREATE TABLE Pruefungen (SchNummer Integer, Jahrgang VarChar(20), KlStufe VarChar(10), "
                       "Fach VarChar(100), sNote %1, mNote %1, PFNote %1, Abschl %1, vlJahrNote %1, muendl Integer, "
                       "Neu1 Integer, primary key (SchNummer, Jahrgang, KlStufe, Fach, Abschl))")
            .arg(v),
        QStringLiteral("CREATE TABLE MSAPruefung (SchNummer Integer, Jahrgang VarChar(20), Fach VarChar(100), "
                       "sNote VarChar(10), mNote VarChar(10), PFNote VarChar(10), ZeugnNote VarChar(10), %1, "
                       "primary key (SchNummer, Jahrgang, Fach))")
            .arg(cols(parts.split(QStringLiteral(", ")), QStringLiteral("Integer"))),
        QStringLiteral("CREATE TABLE MSAPruefungTeiln (SchNummer Integer, Jahrgang VarChar(20), Fach VarChar(100), "
                       "sNote VarChar(10), %1, primary key (SchNummer, Jahrgang, Fach))")
            .arg(cols(parts.split(QStringLiteral(", ")), QStringLiteral("VarChar(10)"))),
        QStringLiteral("CREATE TABLE Kompetenzen (SchNummer Integer, Stufe VarChar(10), KompArt VarChar(100), %1, "
                       "primary key (SchNummer, Stufe, KompArt))")
            .arg(cols({"Komp1", "Komp2", "Komp3", "Komp4", "Zusatz"}, v)),
        QStringLiteral("CREATE TABLE KompetenzenFach (SchNummer Integer, Stufe VarChar(10), KompArt VarChar(100), %1, "
                       "Fach VarChar(10), primary key (SchNummer, Stufe, KompArt, Fach))")
            .arg(cols({"Komp1", "Komp2", "Komp3", "Komp4", "Zusatz"}, v)),
        QStringLiteral("CREATE TABLE Prognosen (SchNummer Integer, Stufe VarChar(10), Prognose VarChar(100), "
                       "Erlaeuterung VarChar(100), Prognose10 VarChar(10), primary key (SchNummer, Stufe))"),
        QStringLiteral("CREATE TABLE Foerdern (SchNummer Integer, Stufe VarChar(10), Fach VarChar(100), "
                       "primary key (SchNummer, Stufe))"),
        QStringLiteral("CREATE TABLE ZwNotenSch (SchNummer Integer, FachKuerzel VarChar(10), Jahrgang VarChar(100), "
                       "Stufe VarChar(10), %1, primary key (SchNummer, FachKuerzel, Datum))")
            .arg(cols({"KursArt", "schr1", "schr2", "Schrftl", "mndl1", "Mndl2", "Mndl", "Note", "LehrerKuerzel", "Datum"},
                      v)),
        QStringLiteral("CREATE TABLE ZusatzLeistungen (SchNummer Integer, Stufe VarChar(10), Note %1, Art %1, Thema %1, "
                       "Zusatz %1, primary key (SchNummer, Stufe, Art))")
            .arg(v),
        QStringLiteral("CREATE TABLE Vermerke (SchNummer Integer, Stufe VarChar(10), Vermerk VarChar(100), "
                       "primary key (SchNummer, Stufe))"),
        QStringLiteral("CREATE TABLE ZBemerkung (SchNummer Integer, Stufe VarChar(10), BemNeig %1, BemNoten %1, "
                       "BemEntw %1, primary key (SchNummer, Stufe))")
            .arg(v),
    };
}
