#include "schoolyear/Faechernamen.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "core/globalsModule_Jahrgang.h"
#include "core/Lesesitzung.h"
#include "core/Sicherungskopie.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QSet>

#include <optional>

namespace Faechernamen {

int W_P = 0;
QString PflichtFaecher;
QStringList Pflichtfach;
QString JhrgFaecherNam;
QString Fachfolge[7];
QStringList Fachreihe;
int FachreiheAnz = -1;
int WPBeginn[7] = {0, 0, 0, 0, 0, 0, 0};

namespace {

constexpr auto CI = Qt::CaseInsensitive;

Database *db()
{
    return globalsModule::WaboDb.get();
}

bool eq(const QString &a, const QString &b)
{
    return a.compare(b, CI) == 0;
}

bool has(const QString &text, const QString &piece)
{
    return text.contains(piece, CI);
}

// The catalogue as read once in the open read session (core/Lesesitzung.h):
// the report run asks for the same few subjects dozens of times per student.
Sitzungsablage<RecordSet> &katalog()
{
    static Sitzungsablage<RecordSet> k;
    return k;
}

// Every write to the catalogue through this module drops the copy.
void katalogVergessen()
{
    katalog().vergessen();
}

// The catalogue of the open read session, read at its first look-up;
// nullopt with no session open or when the read failed: the caller asks
// the database itself.
std::optional<RecordSet> katalogImSpeicher()
{
    if (Lesesitzung::aktuelle() == 0 || !db())
        return std::nullopt;
    RecordSet rs = katalog().wert(db(), QString(), [] { return db()->select(QStringLiteral("SELECT * FROM Faecher")); });
    if (!rs.isValid() || rs.columnIndex(QStringLiteral("FachKuerzel")) < 0)
        return std::nullopt;
    return rs;
}

// The first catalogue row whose code matches: "FachKuerzel = ?" or, with
// `lower`, "LOWER(FachKuerzel) = LOWER(?)" as the engine compares. The set
// stands on that row; past the last row (eof) when none matches.
RecordSet katalogZeile(const RecordSet &kat, const QString &code, bool lower)
{
    RecordSet rs = kat;
    const int spalte = rs.columnIndex(QStringLiteral("FachKuerzel"));
    const DbKind kind = db()->kind();
    const QString gesucht = lower ? sqlKlein(code, kind) : code;
    int i = 0;
    for (; i < rs.rowCount(); ++i) {
        const QVariant &v = rs.rows().at(i).at(spalte);
        if (v.isNull())
            continue;
        const QString c = v.toString();
        if (lower ? sqlKlein(c, kind) == gesucht : sqlGleich(c, code, kind))
            break;
    }
    rs.setPosition(i);
    return rs;
}

// The subject's row: the first catalogue row with exactly this code.
RecordSet subjectRow(const QString &code)
{
    if (!db())
        return RecordSet();
    if (const auto kat = katalogImSpeicher())
        return katalogZeile(*kat, code, false);
    return db()->select(QStringLiteral("SELECT * FROM Faecher WHERE FachKuerzel = ?"), {code});
}

bool found(const RecordSet &rs)
{
    return rs.isValid() && !rs.eof();
}

QString replaceFirstEK(QString name)
{
    const int at = name.indexOf(QStringLiteral("Ergänzungskurs"), 0, CI);
    if (at >= 0)
        name.replace(at, 14, QStringLiteral("EK"));
    return name;
}

QString fachnameIntern(const QString &code, bool *fromCatalogue)
{
    *fromCatalogue = false;
    if (eq(code, QStringLiteral("BLA")))
        return QStringLiteral("Betriebliche Lernaufgabe");
    if (eq(code, QStringLiteral("NuT")) && globalsModule::LbNoteNW)
        return QStringLiteral("Lernbereich Naturwissenschaft und Technik");
    RecordSet rs = subjectRow(code);
    if (found(rs)) {
        *fromCatalogue = true;
        return rs.text("FachName");
    }
    ui().showMessage(QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu '") + code
                     + QStringLiteral("' nicht finden."));
    return code;
}

qint64 countRows(const QString &sql, const QVariantList &params)
{
    const QVariant v = db()->scalar(sql, params);
    return v.isValid() ? v.toLongLong() : -1;
}

} // namespace

// A comma list holds the code as one of its entries (blanks around entries
// ignored, letter case ignored).
bool listeEnthaelt(const QString &list, const QString &code)
{
    if (code.trimmed().isEmpty())
        return false;
    const QStringList parts = list.split(QLatin1Char(','));
    for (const QString &p : parts)
        if (eq(p.trimmed(), code.trimmed()))
            return true;
    return false;
}

// ---- Look-ups -------------------------------------------------------------

QString Fachname(const QString &code)
{
    bool fromCatalogue;
    return fachnameIntern(code, &fromCatalogue);
}

QString Fachname1(const QString &code)
{
    bool fromCatalogue;
    const QString name = fachnameIntern(code, &fromCatalogue);
    if (fromCatalogue && eq(name, QStringLiteral("Bildende Kunst")))
        return QStringLiteral("Bildender Kunst");
    return name;
}

QString FachKurz(const QString &name)
{
    const QString n = replaceFirstEK(name);
    static const QList<QPair<QString, QString>> table{
        {QStringLiteral("Dar"), QStringLiteral("Darst.Spiel")},
        {QStringLiteral("Bilden"), QStringLiteral("Kunst")},
        {QStringLiteral("Betriebl"), QStringLiteral("Betr. Lernaufg.")},
        {QStringLiteral("Gesellschaftswissen"), QStringLiteral("Gesellschaftsw.")},
        {QStringLiteral("Naturwissenschaften"), QStringLiteral("Naturwissensch.")},
    };
    for (const auto &row : table)
        if (n.startsWith(row.first, CI))
            return row.second;
    return n;
}

QString FachKurz1(const QString &code)
{
    static const QList<QPair<QString, QString>> table{
        {QStringLiteral("Kun"), QStringLiteral("Kunst")},
        {QStringLiteral("PGW"), QStringLiteral("Pol.-Ges.-Wirt.")},
        {QStringLiteral("NWP"), QStringLiteral("Naturw. Praktikum")},
        {QStringLiteral("NuT"), QStringLiteral("Naturw./Techn.")},
        {QStringLiteral("BLA"), QStringLiteral("Betriebl. Lernaufg.")},
    };
    for (const auto &row : table)
        if (eq(code, row.first))
            return row.second;
    return replaceFirstEK(Fachname(code));
}

QString holeFachKuerzel(const QString &name)
{
    if (!db())
        return QString();
    if (auto kat = katalogImSpeicher()) {
        RecordSet &rs = *kat;
        for (; !rs.eof(); rs.moveNext())
            if (eq(rs.text(QStringLiteral("FachName")), name))
                return rs.text(QStringLiteral("FachKuerzel"));
        return QString();
    }
    RecordSet rs = db()->select(QStringLiteral("SELECT FachKuerzel, FachName FROM Faecher"));
    for (; rs.isValid() && !rs.eof(); rs.moveNext())
        if (eq(rs.text(1), name))
            return rs.text(0);
    return QString();
}

bool FachkuerzelKorrekt(const QString &code)
{
    return found(subjectRow(code));
}

bool ImZeugnis(const QString &code)
{
    RecordSet rs = subjectRow(code);
    if (!found(rs))
        return true;
    const QString hf = rs.text("Hauptfach");
    if (eq(hf, QStringLiteral("SFx")))
        return true;
    if (rs.text("FachZusatz").startsWith(QLatin1String("--")))
        return false;
    if (listeEnthaelt(PflichtFaecher, code) || listeEnthaelt(Sprachen, code))
        return true;
    return !hf.isEmpty();
}

bool IstSprache(const QString &code)
{
    RecordSet rs = subjectRow(code);
    return found(rs) && rs.integer("FachKennung") == 1;
}

bool Herkunftssprache(const QString &codeOrName)
{
    const QString code = codeOrName.size() > 3 ? holeFachKuerzel(codeOrName) : codeOrName;
    RecordSet rs = subjectRow(code);
    return found(rs) && rs.text("FachZusatz").startsWith(QLatin1String("Herkunfts"), CI);
}

bool FachBilingual(const QString &code)
{
    RecordSet rs = subjectRow(code);
    return found(rs) && has(rs.text("FachZusatz"), QStringLiteral("lingual"));
}

QString HoleHauptfach(const QString &code)
{
    // The report subjects and the grade reading depend on this answer: a
    // failed query must not pass for "assigned to none".
    if (!db())
        return code;
    const auto kat = katalogImSpeicher();
    RecordSet rs = kat ? katalogZeile(*kat, code, true)
                       : selectOrThrow(*db(), QStringLiteral("SELECT Hauptfach FROM Faecher WHERE LOWER(FachKuerzel) = LOWER(?)"), {code});
    if (rs.eof())
        return code;
    const QString hf = rs.text("Hauptfach");
    if (hf.isEmpty() || eq(hf, QStringLiteral("SFx")))
        return code;
    return hf;
}

void Fachzuordnung(const QString &code, const QString &hauptfach)
{
    RecordSet rs = subjectRow(code);
    if (!found(rs))
        return;
    Transaction t(*db());
    katalogVergessen();
    db()->execute(QStringLiteral("UPDATE Faecher SET Hauptfach = ? WHERE FachNummer = ?"),
                  {hauptfach, rs.integer("FachNummer")});
    t.commit();
}

bool IstNebenfach(const QString &code, qint64 schNummer)
{
    RecordSet rs = subjectRow(code);
    if (!found(rs))
        return false;
    const QString hf = rs.text("Hauptfach");
    if (hf.isEmpty() || eq(hf, QStringLiteral("SFx")))
        return false;
    return countRows(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ?"),
                     {schNummer, Jahrgaenge_Klassen::stufe, hf})
        > 0;
}

bool IstDoppelfach(const QString &code, qint64 schNummer)
{
    if (!db())
        return false;
    return countRows(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE SchNummer = ? AND Stufe = ? AND FachKuerzel = ?"),
                     {schNummer, Jahrgaenge_Klassen::stufe, code})
        >= 2;
}

QString korrektesFach(const QString &typed)
{
    const int n = typed.size();
    if (n == 0 || n > 3)
        return typed;
    const QChar c = typed.at(n - 1);
    const ushort u = c.unicode();
    const bool upper = (u >= 'A' && u <= 'Z') || c == QChar(0xC4) || c == QChar(0xD6) || c == QChar(0xDC);
    if (n == 1)
        return (upper || c == QLatin1Char('_')) ? typed : QString();
    const bool lower = (u >= 'a' && u <= 'z') || c == QChar(0xE4) || c == QChar(0xF6) || c == QChar(0xFC);
    const bool ok = upper || lower || (u >= '0' && u <= '9') || c == QLatin1Char('-') || c == QLatin1Char('_');
    return ok ? typed : typed.left(n - 1);
}

// ---- Report subject order -------------------------------------------------

QString pflichtFaecherListe()
{
    QString list = Jahrgaenge_Klassen::StS
        ? QStringLiteral("Deu,Eng,Mat,NuT,Bio,Che,Phy,GWi,Geo,Ges,PGW,Wir,AuB,Spo,Kun,Mus,The,MoD,Rel,Phi,Päd,Psy,Rec,Inf")
        : QStringLiteral("Deu,Eng,Mat,NuT,Bio,Che,Phy,Geo,Ges,PGW,Wir,Spo,Kun,Mus,The,MoD,Rel,Phi,Psy,Päd,Rec,Inf,NwP,CTA");
    if (!Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::KlStufe == 10)
        list += QStringLiteral(",Sem");
    if (eq(globalsModule::SchuleKurz1, QStringLiteral("Ulvo")))
        list += QStringLiteral(",BUn,NWE,Tec");
    else if (eq(globalsModule::SchuleKurz1, QStringLiteral("KESTA")))
        list += QStringLiteral(",Ndt");
    return list;
}

QStringList GruppeZerlegen(const QString &text, int group)
{
    QStringList dropped;
    if (group < 0 || group > 6)
        return dropped;
    if (text.isEmpty()) {
        fachanzahl[group] = 0;
        return dropped;
    }
    const QStringList parts = text.split(QLatin1Char(','));
    int n = parts.size();
    if (parts.last().trimmed().isEmpty())
        --n;
    for (int i = 0; i < n; ++i) {
        if (i < MaxFaecherJeGruppe)
            Faechernam[group][i + 1] = parts.at(i).trimmed();
        else
            dropped << parts.at(i).trimmed();
    }
    fachanzahl[group] = std::min(n, MaxFaecherJeGruppe);
    return dropped;
}

void Fachfolgen(const RecordSet *row)
{
    const bool checks = !globalsModule::IVKI && !globalsModule::Basisklasse;
    if (row && checks)
        PruefeNamenpflichtfaecher();
    JhrgFaecherNam = Jahrgaenge_Klassen::HoleJahrgFaecher(Jahrgaenge_Klassen::KlStufe);
    PflichtFaecher = pflichtFaecherListe();
    // Beyond class 10 the level-10 lists apply; the context keeps "10".
    if (Jahrgaenge_Klassen::stu.toInt() > 10)
        Jahrgaenge_Klassen::stu = QStringLiteral("10");

    if (!row || !db()) {
        for (int g = 0; g <= 6; ++g) {
            Fachfolge[g].clear();
            fachanzahl[g] = 0;
        }
        SucheFachreihe();
        return;
    }

    const qint64 key = row->integer("JahrgNummer");
    auto store = [key](const QString &column, const QString &value) {
        // column comes from the fixed per-level column names only
        db()->execute(QStringLiteral("UPDATE Jahrgaenge SET ") + column + QStringLiteral(" = ? WHERE JahrgNummer = ?"),
                      {value, key});
    };
    QStringList tooMany;

    Transaction t(*db());
    QString f0 = row->text(JhrgFaecherNam).trimmed();
    if (f0.isEmpty()) {
        f0 = row->text(QStringLiteral("JahrgFaecher")).trimmed();
        if (!f0.isEmpty())
            store(JhrgFaecherNam, f0);
    }
    if (f0.endsWith(QLatin1Char(','))) {
        f0.chop(1);
        store(JhrgFaecherNam, f0);
    }
    Fachfolge[0] = f0;
    tooMany += GruppeZerlegen(f0, 0);

    for (int n = 1; n <= 5; ++n) {
        const QString column = Jahrgaenge_Klassen::wpColumn(n, Jahrgaenge_Klassen::stu);
        if (column.isEmpty()) {
            Fachfolge[n].clear();
            fachanzahl[n] = 0;
            continue;
        }
        const QString stored = row->text(column);
        QString f = stored.trimmed();
        if (f.endsWith(QLatin1Char(',')))
            f.chop(1);
        Fachfolge[n] = f;
        tooMany += GruppeZerlegen(f, n);
        if ((fachanzahl[n] > 0 || f != stored.trimmed()) && f != stored)
            store(column, f);
    }
    t.commit();

    if (!tooMany.isEmpty())
        ui().showMessage(QStringLiteral("Eine Fächerliste des Jahrgangs hat mehr als %1 Fächer. Nicht berücksichtigt "
                                        "werden: ")
                             .arg(MaxFaecherJeGruppe)
                         + tooMany.join(QStringLiteral(", ")));
    if (checks) {
        PruefeFaecherStufe();
        Pruefefachnamen();
    }
    SucheFachreihe();
}

void SucheFachreihe()
{
    Fachreihe.clear();
    int k = -1;
    auto append = [&k](int g) {
        for (int i = 1; i <= fachanzahl[g] && i <= MaxFaecherJeGruppe; ++i) {
            Fachreihe.append(Faechernam[g][i]);
            ++k;
        }
    };
    append(0);
    WPBeginn[1] = k + 1;
    append(1);
    if (W_P != 0) {
        for (int g = 2; g <= 5; ++g)
            fachanzahl[g] = 0;
    } else {
        for (int g = 2; g <= 5; ++g) {
            WPBeginn[g] = k + 1;
            append(g);
        }
    }
    FachreiheAnz = k;
}

// ---- Subject name check ---------------------------------------------------

void Pruefefachnamen()
{
    Pflichtfach = PflichtFaecher.split(QLatin1Char(','));
    if (!db())
        return;

    // First walk: repairs by fixed rules, and warnings.
    {
        Transaction t(*db());
        RecordSet rs = db()->select(QStringLiteral("SELECT * FROM Faecher"));
        for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
            const QString code = rs.text("FachKuerzel");
            const QString name = rs.text("FachName");
            // The rules test the values as read; only the work-related rule
            // looks at the main subject after a self-assignment was cleared.
            const QString readHf = rs.text("Hauptfach");
            QString hf = readHf;
            QString zus = rs.text("FachZusatz");
            const qint64 kennung = rs.integer("FachKennung");
            qint64 newKennung = kennung;
            if (eq(hf, QStringLiteral("SFx")))
                continue;
            if (!hf.isEmpty() && eq(hf, code))
                hf.clear();
            auto is = [&code](const char *c) { return eq(code, QLatin1String(c)); };
            auto msgName = [&name](const QString &tail) {
                ui().showMessage(QStringLiteral("Das Fach ") + name + tail);
            };
            const QString englisch = QStringLiteral(" hat einen unzulässigen englischen Fachnamen. Bitte die "
                                                    "Regelungen für bilinguale Fächer beachten.");
            const bool notMus = !eq(readHf, QStringLiteral("Mus"));
            if ((is("Orc") || is("Chr")) && notMus) {
                hf = QStringLiteral("Mus");
            } else if (zus.startsWith(QLatin1String("Lb"), CI)) {
                zus.clear();
            } else if (eq(zus, QStringLiteral("Musikpraxis"))) {
                hf = QStringLiteral("Mus");
                zus.clear();
            } else if (is("Spa") || is("Frz") || is("Lat") || is("Rus")) {
                newKennung = 1;
            } else if (is("Spn") && has(name, QStringLiteral("aufgenommen"))) {
                ui().showMessage(QStringLiteral("Die Bezeichnung 'Spanisch (neu aufgenommen)' gibt es nicht in der SEK I. "
                                                "Benutzen Sie bitte 'Spa = Spanisch'"));
            } else if (is("Frn") && has(name, QStringLiteral("aufgenommen"))) {
                ui().showMessage(QStringLiteral("Die Bezeichnung 'Französisch (neu aufgenommen)' gibt es nicht in der "
                                                "SEK I. Benutzen Sie bitte 'Frz = Französisch'"));
            } else if (is("Ltn") && has(name, QStringLiteral("aufgenommen"))) {
                ui().showMessage(QStringLiteral("Das Fachkürzel 'Ltn' für 'Latein (neuaufgenommen)' gibt es nicht in der "
                                                "SEK I. Benutzen Sie bitte 'Lat = Latein'"));
            } else if (is("Run") && has(name, QStringLiteral("aufgenommen"))) {
                ui().showMessage(QStringLiteral("Die Bezeichnung 'Russisch (neuaufgenommen)' gibt es nicht in der SEK I. "
                                                "Benutzen Sie bitte 'Rus = Russisch'"));
            } else if (has(name, QStringLiteral("History"))) {
                msgName(englisch);
            } else if (eq(name, QStringLiteral("Art")) || eq(name, QStringLiteral("Arts"))) {
                msgName(englisch);
            } else if (has(name, QStringLiteral(" auf "))) {
                msgName(QStringLiteral(" hat vermutlich einen unzulässigen Fachnamen: Zusatz 'auf ... '. Bitte die "
                                       "Regelungen für bilinguale Fächer beachten."));
            } else if (name.contains(QLatin1Char('.')) && !has(name, QStringLiteral("www."))) {
                msgName(QStringLiteral(" enthält vermutlich eine unzulässige Abkürzung (Zeugnis!)."));
            } else if (name.size() < 4) {
                msgName(QStringLiteral(" hat einen unzulässigen Fachnamen: Abkürzung?"));
            } else if ((has(name, QStringLiteral("Chor"))
                        || (has(name, QStringLiteral("Orchester")) && !eq(globalsModule::SchuleKurz1, QStringLiteral("Omb")))
                        || has(name, QStringLiteral("Big Band")))
                       && notMus) {
                zus.clear();
                hf = QStringLiteral("Mus");
            } else if ((is("PoP") || is("BLA")) && zus != QLatin1String("---")) {
                zus = QStringLiteral("---");
                hf.clear();
            } else if ((has(name, QStringLiteral("Arbeit und Beruf")) || has(name, QStringLiteral("Arbeitslehre"))
                        || has(name, QStringLiteral("Hauswirtsch")))
                       && !is("AuB") && !is("BLa")) {
                if (!eq(hf, QStringLiteral("AuB"))) {
                    zus.clear();
                    hf = QStringLiteral("AuB");
                }
            } else if (eq(name, QStringLiteral("Erdkunde")) && !eq(readHf, QStringLiteral("Geo"))) {
                zus.clear();
                hf = QStringLiteral("Geo");
            }
            katalogVergessen();
            if (hf != rs.text("Hauptfach") || zus != rs.text("FachZusatz") || newKennung != kennung)
                db()->execute(QStringLiteral("UPDATE Faecher SET Hauptfach = ?, FachZusatz = ?, FachKennung = ? "
                                             "WHERE FachNummer = ?"),
                              {hf, zus, newKennung, rs.integer("FachNummer")});
        }
        t.commit();
    }

    // Second walk: a subject named like its target moves to the target's code.
    RecordSet rs = db()->select(QStringLiteral("SELECT * FROM Faecher"));
    for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
        const QString code = rs.text("FachKuerzel");
        QString name = rs.text("FachName");
        const QString zus = rs.text("FachZusatz");
        if (name.startsWith(QLatin1String("WP "), CI))
            name.remove(0, 3);
        QString target;
        if (eq(name, QStringLiteral("Spanisch")) && !eq(code, QStringLiteral("Spa")))
            target = QStringLiteral("Spa");
        else if (eq(name, QStringLiteral("Französisch")) && !eq(code, QStringLiteral("Frz")))
            target = QStringLiteral("Frz");
        else if (eq(name, QStringLiteral("MODEDESIGN")) && !eq(code, QStringLiteral("MoD")))
            target = QStringLiteral("MoD");
        else
            target = rs.text("Hauptfach");
        if (target.isEmpty() || eq(target, QStringLiteral("SFx")) || target == code)
            continue;
        // The target's name is looked up first: a target missing from the
        // catalogue is reported even for a subject that is kept apart.
        if (!eq(name, Fachname(target)))
            continue;
        if (zus.startsWith(QLatin1String("bil"), CI) || zus.startsWith(QLatin1String("mon"), CI)
            || eq(zus, QStringLiteral("Musikpraxis")))
            continue;
        FachGlobalAendern(code, target);
    }

    // Third walk: subjects that need a main subject.
    rs = db()->select(QStringLiteral("SELECT * FROM Faecher WHERE Hauptfach = ?"), {QString(QLatin1String(""))});
    for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
        const QString code = rs.text("FachKuerzel");
        if (eq(code, QStringLiteral("AuB")) || eq(code, QStringLiteral("NwP")) || eq(code, QStringLiteral("GWi")))
            continue;
        if (listeEnthaelt(PflichtFaecher, code) || listeEnthaelt(Sprachen, code))
            continue;
        if (rs.text("FachZusatz") == QLatin1String("---"))
            continue;
        ui().showMessage(QStringLiteral("Bitte in der Fächerdatei beim Fach ") + code
                         + QStringLiteral(" angeben, welchem Hauptfach es zugerechnet wird. Fächer ohne Kennzeichnung "
                                          "werden nicht im Zeugnis berücksichtigt."));
    }
}

// ---- Stage subject checks -------------------------------------------------

bool HolelbN(const QString &level)
{
    if (globalsModule::IVKI || globalsModule::Basisklasse || !db())
        return false;
    const QString column = Jahrgaenge_Klassen::lbColumn(level);
    if (column.isEmpty())
        return false;
    RecordSet rs = db()->select(QStringLiteral("SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"), {Jahrgaenge_Klassen::Jhrg});
    return found(rs) && eq(rs.text(column).trimmed(), QStringLiteral("ja"));
}

namespace {
bool hasSingleScience(const QString &list)
{
    return listeEnthaelt(list, QStringLiteral("Bio")) || listeEnthaelt(list, QStringLiteral("Che"))
        || listeEnthaelt(list, QStringLiteral("Phy"));
}
} // namespace

bool pruefeLbN()
{
    if (!globalsModule::LbNoteNW)
        return true;
    const QString f0 = Fachfolge[0];
    if (hasSingleScience(f0)) {
        ui().showMessage(QStringLiteral("Es ist ein integrierter Lernbereich Naturwissenschaften vorgesehen, aber es gibt "
                                        "naturwissenschaftliche Einzelfächer. Das ist so nicht möglich."));
        return false;
    }
    if (listeEnthaelt(f0, QStringLiteral("NuT")))
        return true;
    ui().showMessage(QStringLiteral("Es ist ein integrierter Lernbereich Naturwissenschaften vorgesehen, aber das Fach "
                                    "NuT = 'Naturwissenschaften/Technik' fehlt im Pflichtbereich."));
    return false;
}

void PruefeFaecherStufe()
{
    if (Jahrgaenge_Klassen::KlStufe < 7)
        return;
    if (globalsModule::LbNoteNW) {
        static const QStringList science{QStringLiteral("NuT"), QStringLiteral("Bio"), QStringLiteral("Che"),
                                         QStringLiteral("Phy"), QStringLiteral("NWi"), QStringLiteral("Nat"),
                                         QStringLiteral("Naw")};
        for (int i = 1; i <= fachanzahl[0] && i <= MaxFaecherJeGruppe; ++i) {
            const QString c = Faechernam[0][i];
            const QString m = HoleHauptfach(c);
            if (eq(m, c) || !science.contains(m, CI) || FachBilingual(c))
                continue;
            ui().showMessage(QStringLiteral("Das Fach '") + c + QStringLiteral("' hat als zugeordnetes Fach '") + m
                             + QStringLiteral("'. Das ist im Pflichtbereich nicht möglich. Benutzen Sie bitte 'Bio', "
                                              "'Che, 'Phy'. Die Zuordnung wird gelöscht."));
            Fachzuordnung(c, QString());
        }
        return;
    }
    const QString f0 = Fachfolge[0];
    bool nutElective = false;
    for (int g = 1; g <= 5; ++g)
        nutElective = nutElective || listeEnthaelt(Fachfolge[g], QStringLiteral("NuT"));
    if (listeEnthaelt(f0, QStringLiteral("NuT")))
        ui().showMessage(QStringLiteral("NuT ist als integrierendes Fach nur in Klasse 5 und 6 vorgesehen. Verwenden Sie "
                                        "bitte die Fachkürzel 'Bio', 'Che' und 'Phy'."));
    else if (nutElective)
        ui().showMessage(QStringLiteral("NuT ist als integrierendes Fach nur in Klasse 5 und 6 für den Pflichtbereich "
                                        "vorgesehen. Verwenden Sie bitte im WP-Bereich ein anderes Fachkürzel."));
    else if (!hasSingleScience(f0))
        ui().showMessage(QStringLiteral("Es fehlt ein naturwissenschaftliches Fach (Bio, Che, Phy)."));
    if (!hasSingleScience(f0))
        return;
    for (int g = 1; g <= 5; ++g) {
        for (int i = 1; i <= fachanzahl[g] && i <= MaxFaecherJeGruppe; ++i) {
            const QString c = Faechernam[g][i];
            if (eq(c, QStringLiteral("NuT")))
                continue;   // NuT itself is reported above, not as assigned to itself
            if (!eq(HoleHauptfach(c), QStringLiteral("NuT")))
                continue;
            ui().showMessage(QStringLiteral("NuT ist als integrierendes Fach nur in Klasse 5 und 6 für den Pflichtbereich "
                                            "vorgesehen, es kann darüber hinaus keinem Fach zugeordnet werden. Die "
                                            "Zuordnung wird gelöscht."));
            Fachzuordnung(c, QString());
        }
    }
}

void PruefeNamenpflichtfaecher()
{
    if (!db())
        return;
    struct Fixed {
        const char *code;
        QString name;
        int kind;   // 0 both, 1 Stadtteilschule, 2 Gymnasium
    };
    static const QList<Fixed> table{
        {"GWi", QStringLiteral("Gesellschaftswissenschaften"), 1},
        {"AuB", QStringLiteral("Lernbereich Arbeit und Beruf"), 1},
        {"MoD", QStringLiteral("Modedesign"), 1},
        {"Che", QStringLiteral("Chemie"), 0},
        {"Phy", QStringLiteral("Physik"), 0},
        {"Geo", QStringLiteral("Geographie"), 0},
        {"Ges", QStringLiteral("Geschichte"), 0},
        {"PGW", QStringLiteral("Politik-Gesellschaft-Wirtschaft"), 0},
        {"Kun", QStringLiteral("Bildende Kunst"), 0},
        {"Mus", QStringLiteral("Musik"), 0},
        {"The", QStringLiteral("Theater"), 0},
        {"Rel", QStringLiteral("Religion"), 0},
        {"Phi", QStringLiteral("Philosophie"), 0},
        {"Inf", QStringLiteral("Informatik"), 0},
        {"NuT", QStringLiteral("Naturwissenschaften/Technik"), 0},
        {"Bio", QStringLiteral("Biologie"), 0},
        {"Wir", QStringLiteral("Wirtschaft"), 0},
        {"Päd", QStringLiteral("Pädagogik"), 0},
        {"Rec", QStringLiteral("Recht"), 0},
        {"Psy", QStringLiteral("Psychologie"), 0},
        {"NwP", QStringLiteral("Naturwissenschaftliches Praktikum"), 2},
    };
    const int kind = Jahrgaenge_Klassen::StS ? 1 : 2;
    Transaction t(*db());
    for (const Fixed &f : table) {
        if (f.kind != 0 && f.kind != kind)
            continue;
        const QString code = QString::fromUtf8(f.code);
        RecordSet rs = db()->select(QStringLiteral("SELECT FachNummer, FachName FROM Faecher WHERE FachKuerzel = ?"), {code});
        if (found(rs)) {
            katalogVergessen();
            if (!eq(rs.text(1), f.name))
                db()->execute(QStringLiteral("UPDATE Faecher SET FachName = ? WHERE FachNummer = ?"),
                              {f.name, rs.integer(0)});
            continue;
        }
        RecordSet mx = db()->select(QStringLiteral("SELECT MAX(FachNummer) FROM Faecher"));
        if (!mx.isValid())
            continue;
        const qint64 next = (mx.eof() ? 0 : mx.integer(0)) + 1;
        katalogVergessen();
        db()->execute(QStringLiteral("INSERT INTO Faecher (FachNummer, FachKuerzel, FachName, FachZusatz, Hauptfach) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {next, code, f.name, QString(QLatin1String("")), QString(QLatin1String(""))});
    }
    t.commit();
}

// ---- Global subject change ------------------------------------------------

QString listeErsetzen(const QString &list, const QString &alt, const QString &neu)
{
    if (alt.isEmpty())
        return list;
    QStringList parts = list.split(QLatin1Char(','));
    for (QString &p : parts) {
        const QString core = p.trimmed();
        if (core != alt)
            continue;
        const int lead = p.indexOf(core);
        p = p.left(lead) + neu + p.mid(lead + core.size());
    }
    return parts.join(QLatin1Char(','));
}

QString doppelEntfernen(const QString &list, const QString &code)
{
    if (code.trimmed().isEmpty())
        return list;
    const QStringList parts = list.split(QLatin1Char(','));
    QStringList kept;
    bool seen = false;
    for (const QString &p : parts) {
        if (eq(p.trimmed(), code.trimmed())) {
            if (seen)
                continue;
            seen = true;
        }
        kept << p;
    }
    return kept.join(QLatin1Char(','));
}

namespace {

const QStringList &compulsoryColumns()
{
    static const QStringList cols{QStringLiteral("JahrgFaecher"),   QStringLiteral("JahrgFaecher05"),
                                  QStringLiteral("JahrgFaecher06"), QStringLiteral("JahrgFaecher07"),
                                  QStringLiteral("JahrgFaecher08"), QStringLiteral("JahrgFaecher09"),
                                  QStringLiteral("JahrgFaecher10")};
    return cols;
}

QStringList electiveColumns()
{
    QStringList cols;
    for (int n = 1; n <= 5; ++n) {
        cols << QStringLiteral("JgWP%1").arg(n);
        for (int level = 5; level <= 10; ++level)
            cols << Jahrgaenge_Klassen::wpColumn(n, Jahrgaenge_Klassen::levelText(level));
    }
    return cols;
}

struct Write {
    QString sql;
    QVariantList params;
};

// The changes of the subject lists of table Jahrgaenge, computed in advance.
QList<Write> listWrites(const QString &jahrgang, const QStringList &compulsory, const QStringList &elective,
                        const QString &alt, const QString &neu)
{
    QList<Write> writes;
    RecordSet rs = jahrgang.isNull()
        ? db()->select(QStringLiteral("SELECT * FROM Jahrgaenge"))
        : db()->select(QStringLiteral("SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"), {jahrgang});
    for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
        const qint64 key = rs.integer("JahrgNummer");
        auto check = [&](const QString &column, bool dedupe) {
            if (!rs.hasColumn(column))
                return;
            const QString before = rs.text(column);
            QString after = listeErsetzen(before, alt, neu);
            if (dedupe)
                after = doppelEntfernen(after, neu);
            if (after != before)
                writes.append({QStringLiteral("UPDATE Jahrgaenge SET ") + column
                                   + QStringLiteral(" = ? WHERE JahrgNummer = ?"),
                               {after, key}});
        };
        for (const QString &c : compulsory)
            check(c, true);
        for (const QString &c : elective)
            check(c, false);
    }
    return writes;
}

} // namespace

void JahrgFaecherKorrigieren(const QString &column, const QString &jahrgang, const QString &alt, const QString &neu)
{
    if (!db())
        return;
    QString fixed;
    for (const QString &c : compulsoryColumns())
        if (eq(c, column))
            fixed = c;
    if (fixed.isEmpty())
        return;   // only the compulsory-list columns
    const QString which = jahrgang.isEmpty() ? QString() : jahrgang;
    for (const Write &w : listWrites(which, {fixed}, {}, alt, neu))
        db()->execute(w.sql, w.params);
}

bool FachGlobalAendern(const QString &alt, const QString &neu)
{
    if (alt.isEmpty() || neu.isEmpty() || alt == neu || !db())
        return false;

    // Tables that name a subject by its code, with the column that holds it.
    static const QList<QPair<QString, QString>> tables{
        {QStringLiteral("Kurse"), QStringLiteral("FachKuerzel")},
        {QStringLiteral("NotenSch"), QStringLiteral("FachKuerzel")},
        {QStringLiteral("NiveauSch"), QStringLiteral("FachKuerzel")},
        {QStringLiteral("ZwNotenSch"), QStringLiteral("FachKuerzel")},
        {QStringLiteral("KompetenzenFach"), QStringLiteral("Fach")},
        {QStringLiteral("Pruefungen"), QStringLiteral("Fach")},
        {QStringLiteral("MSAPruefung"), QStringLiteral("Fach")},
        {QStringLiteral("MSAPruefungTeiln"), QStringLiteral("Fach")},
    };

    QList<Write> writes = listWrites(QString(), compulsoryColumns(), electiveColumns(), alt, neu);
    // Support needs: a list of subjects per student and stage.
    RecordSet fo = db()->select(QStringLiteral("SELECT SchNummer, Stufe, Fach FROM Foerdern"));
    for (; fo.isValid() && !fo.eof(); fo.moveNext()) {
        const QString before = fo.text(2);
        const QString after = doppelEntfernen(listeErsetzen(before, alt, neu), neu);
        if (after != before)
            writes.append({QStringLiteral("UPDATE Foerdern SET Fach = ? WHERE SchNummer = ? AND Stufe = ?"),
                           {after, fo.integer(0), fo.text(1)}});
    }
    qint64 uses = writes.size();
    for (const auto &t : tables) {
        const qint64 n = countRows(QStringLiteral("SELECT COUNT(*) FROM ") + t.first + QStringLiteral(" WHERE ")
                                       + t.second + QStringLiteral(" = ?"),
                                   {alt});
        uses += std::max<qint64>(n, 0);
    }
    if (uses == 0)
        return true;   // nothing uses the old code: no backup, no transaction

    // A backup first, on every engine (a server database is copied into a
    // backup file, too); without a complete one nothing is changed.
    if (!DateiverwaltungUa::Sicherungskopie()) {
        ui().showMessage(QStringLiteral("Ohne Sicherungskopie wird das Fachkürzel ") + alt
                         + QStringLiteral(" nicht in ") + neu + QStringLiteral(" geändert."));
        return false;
    }

    Transaction tr(*db());
    katalogVergessen();
    for (const auto &t : tables)
        db()->execute(QStringLiteral("UPDATE ") + t.first + QStringLiteral(" SET ") + t.second
                          + QStringLiteral(" = ? WHERE ") + t.second + QStringLiteral(" = ?"),
                      {neu, alt});
    for (const Write &w : writes)
        db()->execute(w.sql, w.params);
    return tr.commit();
}

} // namespace Faechernamen
