#include "db/Schema.h"

#include "db/SQLManagement.h"

#include <stdexcept>

namespace Schema {

namespace {

const QString kInt = QStringLiteral("Integer");
const QString kDate = QStringLiteral("Date");

QString vc(int width)
{
    return QStringLiteral("VarChar(%1)").arg(width);
}

// Columns of one declared type, in order.
void add(QList<Column> &cols, const QStringList &names, const QString &type, bool wide = false)
{
    for (const QString &n : names)
        cols.append(Column{n, type, wide});
}

QStringList stageCodes(const QString &prefix)
{
    QStringList out;
    for (int level = 5; level <= 10; ++level) {
        for (int half = 1; half <= 2; ++half)
            out << prefix + QStringLiteral("%1%2").arg(level, 2, 10, QLatin1Char('0')).arg(half);
    }
    return out;
}

QStringList levels(const QString &prefix, const QString &suffix = QString())
{
    QStringList out;
    for (int level = 5; level <= 10; ++level)
        out << prefix + QStringLiteral("%1").arg(level, 2, 10, QLatin1Char('0')) + suffix;
    return out;
}

const QStringList kPartScores{QStringLiteral("D1"), QStringLiteral("D1E"), QStringLiteral("D2"),
                              QStringLiteral("D3"), QStringLiteral("M1"), QStringLiteral("M1a"),
                              QStringLiteral("M1b"), QStringLiteral("M1c"), QStringLiteral("M2"),
                              QStringLiteral("M3"), QStringLiteral("M4")};

// Builds both lists. "repair" marks the columns that only the schema repair
// adds; they belong to the current schema, not to the created one.
struct Built {
    QList<Table> created;
    QList<Table> current;
    QList<Index> indexes;
};

Built build()
{
    Built b;
    auto both = [&b](const Table &t) {
        b.created.append(t);
        b.current.append(t);
    };

    {
        Table t{QStringLiteral("Schule"), {}, {QStringLiteral("SchuleNummer")}};
        add(t.columns, {QStringLiteral("SchuleNummer")}, kInt);
        add(t.columns, {QStringLiteral("Schule"), QStringLiteral("SchuleKurz")}, vc(100));
        add(t.columns, {QStringLiteral("SchulForm")}, vc(10));
        add(t.columns,
            {QStringLiteral("AMP"), QStringLiteral("SchuleStrasse"), QStringLiteral("SchuleOrt"),
             QStringLiteral("SchuleTelefon"), QStringLiteral("Kennzahl"), QStringLiteral("Schule2"),
             QStringLiteral("SchuleKurz2"), QStringLiteral("SchulForm2"), QStringLiteral("SchuleStrasse2"),
             QStringLiteral("SchuleOrt2"), QStringLiteral("SchuleTelefon2"), QStringLiteral("Kennzahl2"),
             QStringLiteral("SchuleLtng1"), QStringLiteral("SchuleLtngGeschl1"), QStringLiteral("LtngVon1"),
             QStringLiteral("LtngBis1"), QStringLiteral("LtngVon2"), QStringLiteral("LtngBis2"),
             QStringLiteral("SchuleLtng2"), QStringLiteral("SchuleLtngGeschl2")},
            vc(100));
        both(t);
    }
    {
        Table t{QStringLiteral("Schueler"), {}, {QStringLiteral("SchNummer")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Vorname"), QStringLiteral("Name"), QStringLiteral("Geschl")}, vc(100));
        add(t.columns, {QStringLiteral("Gebtag")}, kDate);
        add(t.columns,
            {QStringLiteral("Gebort"), QStringLiteral("Jahrgang"), QStringLiteral("Klasse"), QStringLiteral("Telefon")},
            vc(100));
        add(t.columns, {QStringLiteral("Eintritt"), QStringLiteral("Abgang")}, kDate);
        add(t.columns, {QStringLiteral("Schule"), QStringLiteral("Nation"), QStringLiteral("Prognose")}, vc(100));
        add(t.columns, {QStringLiteral("Notiz")}, vc(100), true);
        add(t.columns,
            {QStringLiteral("Whl"), QStringLiteral("SprFoerdern"), QStringLiteral("Status")}, vc(100));
        add(t.columns, {QStringLiteral("StatusArt")}, kInt);
        add(t.columns,
            {QStringLiteral("SEKII"), QStringLiteral("email"), QStringLiteral("PLZ"), QStringLiteral("SchSprachen")},
            vc(100));
        add(t.columns, stageCodes(QStringLiteral("Att")), vc(100));
        add(t.columns,
            {QStringLiteral("Ausland"), QStringLiteral("BLA"), QStringLiteral("Abschluss"),
             QStringLiteral("Abschluss9"), QStringLiteral("AbschlussPr9")},
            vc(100));
        add(t.columns, {QStringLiteral("AbschlussBem")}, vc(100), true);
        add(t.columns, {QStringLiteral("MSAPruefung")}, vc(100));
        add(t.columns, {QStringLiteral("AbschlPr10ESA"), QStringLiteral("AbschlPr10MSA")}, vc(10));
        add(t.columns, {QStringLiteral("PF1"), QStringLiteral("PF2")}, vc(100));
        both(t);
    }
    {
        Table t{QStringLiteral("Faecher"), {}, {QStringLiteral("FachNummer")}};
        add(t.columns, {QStringLiteral("FachNummer")}, kInt);
        add(t.columns, {QStringLiteral("FachName")}, vc(100));
        add(t.columns, {QStringLiteral("FachKuerzel")}, vc(10));
        add(t.columns, {QStringLiteral("FachZusatz")}, vc(100));
        add(t.columns, {QStringLiteral("FachKennung")}, kInt);
        add(t.columns, {QStringLiteral("Hauptfach")}, vc(100));
        both(t);
    }
    {
        Table t{QStringLiteral("Lehrer"), {}, {QStringLiteral("LehrerNummer")}};
        add(t.columns, {QStringLiteral("LehrerNummer")}, kInt);
        add(t.columns,
            {QStringLiteral("LehrerKuerzel"), QStringLiteral("LehrerAnrede"), QStringLiteral("LehrerTitel"),
             QStringLiteral("LehrerName"), QStringLiteral("LehrerVorname")},
            vc(100));
        both(t);
    }
    {
        Table t{QStringLiteral("Jahrgaenge"), {}, {QStringLiteral("JahrgNummer")}};
        add(t.columns, {QStringLiteral("JahrgNummer")}, kInt);
        add(t.columns, {QStringLiteral("Jahrgang")}, vc(100));
        add(t.columns, {QStringLiteral("JahrgSchulForm")}, vc(10));
        add(t.columns, {QStringLiteral("JahrgBeginn")}, kInt);
        add(t.columns, {QStringLiteral("JahrgFaecher")}, vc(100));
        add(t.columns, levels(QStringLiteral("JahrgFaecher")), vc(100));
        add(t.columns,
            {QStringLiteral("JgWP1"), QStringLiteral("JgWP2"), QStringLiteral("JgWP3"), QStringLiteral("JgWP4"),
             QStringLiteral("JgWP5"), QStringLiteral("HjVersetzt"), QStringLiteral("WP_1")},
            vc(100));
        for (int level = 5; level <= 10; ++level) {
            for (int area = 1; area <= 5; ++area)
                add(t.columns, {QStringLiteral("JgWP%1_%2").arg(area).arg(level, 2, 10, QLatin1Char('0'))}, vc(100));
        }
        add(t.columns, stageCodes(QStringLiteral("ZA")), vc(100));
        add(t.columns, levels(QStringLiteral("Lb")), vc(100));
        b.created.append(t);
        add(t.columns, {QStringLiteral("Jahresnoten5"), QStringLiteral("Jahresnoten7"), QStringLiteral("Jahresnoten8")},
            kInt);
        b.current.append(t);
    }
    {
        Table t{QStringLiteral("Klassen"), {}, {QStringLiteral("KlassNummer")}};
        add(t.columns, {QStringLiteral("KlassNummer")}, kInt);
        add(t.columns,
            {QStringLiteral("KlasseKurz"), QStringLiteral("KlasseLang"), QStringLiteral("KlasseID"),
             QStringLiteral("Jahrgang"), QStringLiteral("KlassRaum"), QStringLiteral("Tutor1"),
             QStringLiteral("Tutor2"), QStringLiteral("Tutor3")},
            vc(100));
        both(t);
    }
    {
        Table t{QStringLiteral("Kurse"), {}, {QStringLiteral("KursNummer")}};
        add(t.columns, {QStringLiteral("KursNummer")}, kInt);
        add(t.columns, {QStringLiteral("Jahrgang")}, vc(100));
        add(t.columns, {QStringLiteral("Stufe"), QStringLiteral("Schule")}, vc(10));
        add(t.columns, {QStringLiteral("KursKlassen")}, kInt);
        add(t.columns, {QStringLiteral("KursArt"), QStringLiteral("Kursname")}, vc(100));
        add(t.columns, {QStringLiteral("FachKuerzel"), QStringLiteral("KursNr")}, vc(10));
        add(t.columns, {QStringLiteral("LehrerKuerzel")}, vc(100));
        add(t.columns, {QStringLiteral("KursWochenstdn")}, kInt);
        add(t.columns, {QStringLiteral("KursStundenpl")}, vc(100));
        add(t.columns, {QStringLiteral("KursBlock"), QStringLiteral("Niveau")}, kInt);
        add(t.columns, {QStringLiteral("Epoche"), QStringLiteral("KursJgUebergr")}, vc(100));
        add(t.columns, {QStringLiteral("Gewichtung")}, vc(10));
        add(t.columns, {QStringLiteral("GewichtKl")}, vc(15));
        both(t);
    }
    {
        Table t{QStringLiteral("NotenSch"),
                {},
                {QStringLiteral("SchNummer"), QStringLiteral("FachKuerzel"), QStringLiteral("Stufe"),
                 QStringLiteral("Kursart")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("FachKuerzel"), QStringLiteral("Stufe")}, vc(10));
        add(t.columns,
            {QStringLiteral("KursArt"), QStringLiteral("Niveau"), QStringLiteral("schr1"), QStringLiteral("schr2"),
             QStringLiteral("Schrftl"), QStringLiteral("mndl1"), QStringLiteral("Mndl2"), QStringLiteral("Mndl"),
             QStringLiteral("Note"), QStringLiteral("NoteHJ2"), QStringLiteral("Art"), QStringLiteral("Prf")},
            vc(100));
        add(t.columns, {QStringLiteral("PrfGew")}, kInt);
        add(t.columns, {QStringLiteral("NoteJahr")}, vc(100));
        add(t.columns, {QStringLiteral("Fehlzeit"), QStringLiteral("ueFehlzeit"), QStringLiteral("Versp")}, kInt);
        add(t.columns, {QStringLiteral("LehrerKuerzel")}, vc(100));
        add(t.columns, {QStringLiteral("Neu1")}, vc(10));
        both(t);
    }
    {
        Table t{QStringLiteral("KurseSch"), {}, {QStringLiteral("SchNummer"), QStringLiteral("KursNummer")}};
        add(t.columns, {QStringLiteral("Jahrgang")}, vc(100));
        add(t.columns, {QStringLiteral("Stufe")}, vc(10));
        add(t.columns, {QStringLiteral("SchNummer"), QStringLiteral("KursNummer")}, kInt);
        add(t.columns, {QStringLiteral("Antrag")}, vc(100));
        b.created.append(t);
        add(t.columns, {QStringLiteral("ID")}, QStringLiteral("Integer (10,0)"));
        b.current.append(t);
    }
    {
        Table t{QStringLiteral("NiveauSch"),
                {},
                {QStringLiteral("SchNummer"), QStringLiteral("FachKuerzel"), QStringLiteral("Stufe")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("FachKuerzel")}, vc(10));
        add(t.columns, {QStringLiteral("Niveau")}, vc(100));
        add(t.columns, {QStringLiteral("Stufe")}, vc(10));
        both(t);
    }
    {
        Table t{QStringLiteral("Fremdsprachen"), {}, {QStringLiteral("SchNummer")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Latinum")}, vc(100));
        for (int i = 1; i <= 4; ++i)
            add(t.columns,
                {QStringLiteral("Sprache%1").arg(i), QStringLiteral("Spr%1Von").arg(i), QStringLiteral("Spr%1Bis").arg(i)},
                vc(100));
        b.created.append(t);
        add(t.columns, {QStringLiteral("PraxThema")}, vc(500), true);
        add(t.columns, {QStringLiteral("PraxNote")}, vc(100));
        b.current.append(t);
    }
    {
        Table t{QStringLiteral("FehlzSch"), {}, {QStringLiteral("SchNummer"), QStringLiteral("Stufe")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Stufe")}, vc(10));
        add(t.columns,
            {QStringLiteral("Tage"), QStringLiteral("TageU"), QStringLiteral("Stunden"), QStringLiteral("StundenU"),
             QStringLiteral("Versp")},
            kInt);
        both(t);
    }
    {
        const QStringList key{QStringLiteral("SchNummer"), QStringLiteral("Jahrgang"), QStringLiteral("KlStufe"),
                              QStringLiteral("Fach"), QStringLiteral("Abschl")};
        Table t{QStringLiteral("Pruefungen"), {}, key};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Jahrgang")}, vc(20));
        add(t.columns, {QStringLiteral("KlStufe")}, vc(10));
        add(t.columns,
            {QStringLiteral("Fach"), QStringLiteral("sNote"), QStringLiteral("mNote"), QStringLiteral("PFNote"),
             QStringLiteral("Abschl"), QStringLiteral("vlJahrNote")},
            vc(100));
        add(t.columns, {QStringLiteral("muendl")}, kInt);
        Table current = t;
        add(t.columns, {QStringLiteral("Neu")}, kInt);
        add(t.columns, kPartScores, kInt);
        add(current.columns, {QStringLiteral("Neu1")}, kInt);
        b.created.append(t);
        b.current.append(current);
    }
    {
        Table t{QStringLiteral("MSAPruefung"),
                {},
                {QStringLiteral("SchNummer"), QStringLiteral("Jahrgang"), QStringLiteral("Fach")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Jahrgang")}, vc(20));
        add(t.columns, {QStringLiteral("Fach")}, vc(100));
        add(t.columns,
            {QStringLiteral("sNote"), QStringLiteral("mNote"), QStringLiteral("PFNote"), QStringLiteral("ZeugnNote")},
            vc(10));
        add(t.columns, kPartScores, kInt);
        both(t);
    }
    {
        Table t{QStringLiteral("MSAPruefungTeiln"),
                {},
                {QStringLiteral("SchNummer"), QStringLiteral("Jahrgang"), QStringLiteral("Fach")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Jahrgang")}, vc(20));
        add(t.columns, {QStringLiteral("Fach")}, vc(100));
        add(t.columns, {QStringLiteral("sNote")}, vc(10));
        add(t.columns, kPartScores, vc(10));
        both(t);
    }
    {
        Table t{QStringLiteral("Kompetenzen"),
                {},
                {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("KompArt")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Stufe")}, vc(10));
        add(t.columns,
            {QStringLiteral("KompArt"), QStringLiteral("Komp1"), QStringLiteral("Komp2"), QStringLiteral("Komp3"),
             QStringLiteral("Komp4"), QStringLiteral("Zusatz")},
            vc(100));
        both(t);
        t.name = QStringLiteral("KompetenzenFach");
        t.key << QStringLiteral("Fach");
        add(t.columns, {QStringLiteral("Fach")}, vc(10));
        both(t);
    }
    {
        Table t{QStringLiteral("Prognosen"), {}, {QStringLiteral("SchNummer"), QStringLiteral("Stufe")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Stufe")}, vc(10));
        add(t.columns, {QStringLiteral("Prognose")}, vc(100));
        add(t.columns, {QStringLiteral("Erlaeuterung")}, vc(100), true);
        add(t.columns, {QStringLiteral("Prognose10")}, vc(10));
        both(t);
    }
    {
        Table t{QStringLiteral("Foerdern"), {}, {QStringLiteral("SchNummer"), QStringLiteral("Stufe")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Stufe")}, vc(10));
        add(t.columns, {QStringLiteral("Fach")}, vc(100));
        both(t);
    }
    {
        Table t{QStringLiteral("ZwNotenSch"),
                {},
                {QStringLiteral("SchNummer"), QStringLiteral("FachKuerzel"), QStringLiteral("Datum")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("FachKuerzel")}, vc(10));
        add(t.columns, {QStringLiteral("Jahrgang")}, vc(100));
        add(t.columns, {QStringLiteral("Stufe")}, vc(10));
        add(t.columns,
            {QStringLiteral("KursArt"), QStringLiteral("schr1"), QStringLiteral("schr2"), QStringLiteral("Schrftl"),
             QStringLiteral("mndl1"), QStringLiteral("Mndl2"), QStringLiteral("Mndl"), QStringLiteral("Note"),
             QStringLiteral("LehrerKuerzel"), QStringLiteral("Datum")},
            vc(100));
        both(t);
    }
    {
        Table t{QStringLiteral("ZusatzLeistungen"),
                {},
                {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("Art")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Stufe")}, vc(10));
        add(t.columns, {QStringLiteral("Note"), QStringLiteral("Art")}, vc(100));
        add(t.columns, {QStringLiteral("Thema"), QStringLiteral("Zusatz")}, vc(100), true);
        both(t);
    }
    {
        Table t{QStringLiteral("Vermerke"), {}, {QStringLiteral("SchNummer"), QStringLiteral("Stufe")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Stufe")}, vc(10));
        add(t.columns, {QStringLiteral("Vermerk")}, vc(100), true);
        both(t);
    }
    {
        Table t{QStringLiteral("ZBemerkung"), {}, {QStringLiteral("SchNummer"), QStringLiteral("Stufe")}};
        add(t.columns, {QStringLiteral("SchNummer")}, kInt);
        add(t.columns, {QStringLiteral("Stufe")}, vc(10));
        add(t.columns, {QStringLiteral("BemNeig"), QStringLiteral("BemNoten"), QStringLiteral("BemEntw")}, vc(100), true);
        both(t);
    }

    b.indexes = {
        {QStringLiteral("Schuelerindex"), QStringLiteral("Schueler"), {QStringLiteral("SchNummer")}},
        {QStringLiteral("Lehrerindex"), QStringLiteral("Lehrer"), {QStringLiteral("LehrerKuerzel")}},
        {QStringLiteral("Kurseindex"), QStringLiteral("Kurse"), {QStringLiteral("KursNummer"), QStringLiteral("Jahrgang")}},
        {QStringLiteral("Notenindex"),
         QStringLiteral("NotenSch"),
         {QStringLiteral("SchNummer"), QStringLiteral("FachKuerzel"), QStringLiteral("Stufe")}},
        {QStringLiteral("KurseSchindex"), QStringLiteral("KurseSch"), {QStringLiteral("Stufe"), QStringLiteral("SchNummer")}},
    };
    return b;
}

const Built &built()
{
    static const Built b = build();
    return b;
}

bool containsCi(const QStringList &list, const QString &name)
{
    for (const QString &s : list) {
        if (s.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A text column that is part of a key or an index needs a bounded width on
// a server (MySQL indexes only bounded text).
bool isKeyOrIndexed(const QString &table, const QString &column)
{
    if (const Table *t = findTable(built().current, table)) {
        if (containsCi(t->key, column))
            return true;
    }
    for (const Index &i : built().indexes) {
        if (i.table.compare(table, Qt::CaseInsensitive) == 0 && containsCi(i.columns, column))
            return true;
    }
    return false;
}

} // namespace

int Table::indexOf(const QString &column) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const QList<Table> &createdTables()
{
    return built().created;
}

const QList<Table> &currentTables()
{
    return built().current;
}

const QList<Index> &currentIndexes()
{
    return built().indexes;
}

const Table *findTable(const QList<Table> &tables, const QString &name)
{
    for (const Table &t : tables) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

const Table &createdTable(const QString &name)
{
    const Table *t = findTable(createdTables(), name);
    if (!t)
        throw std::logic_error("unknown table");
    return *t;
}

const Table &currentTable(const QString &name)
{
    const Table *t = findTable(currentTables(), name);
    if (!t)
        throw std::logic_error("unknown table");
    return *t;
}

QString columnSql(DbKind kind, const QString &table, const Column &column)
{
    if (kind == DbKind::SQLite)
        return column.type;
    // SQLite keeps any text whatever the declared width; a server enforces
    // it. Text outside keys and indexes therefore becomes unbounded text on
    // a server, so that nothing that fits into SQLite is refused there.
    const int k = SQLManagement::kindOfDeclaredType(column.type);
    if (k == ColumnKind::VarChar && (column.wideText || !isKeyOrIndexed(table, column.name)))
        return SQLManagement::engineColumnType(kind, QStringLiteral("VarChar"));
    return SQLManagement::engineColumnType(kind, column.type);
}

QString createStatement(DbKind kind, const Table &table, const QString &asName)
{
    QStringList parts;
    for (const Column &c : table.columns)
        parts << c.name + QLatin1Char(' ') + columnSql(kind, table.name, c);
    parts << QStringLiteral("primary key (") + table.key.join(QStringLiteral(", ")) + QLatin1Char(')');
    return QStringLiteral("CREATE TABLE ") + (asName.isEmpty() ? table.name : asName) + QStringLiteral(" (")
        + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString createIndexStatement(const Index &index)
{
    return QStringLiteral("CREATE INDEX ") + index.name + QStringLiteral(" ON ") + index.table + QLatin1Char('(')
        + index.columns.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Shared by DBNeu and createCurrent: creates the missing tables of the list
// (and, when asked, the indexes of the tables created now) in one unit.
static bool createTables(Database &db, const QList<Table> &tables, bool withIndexes)
{
    QStringList made;
    Transaction tx(db);
    for (const Table &t : tables) {
        if (db.hasTable(t.name))
            continue;
        if (db.execute(createStatement(db.kind(), t)))
            made << t.name;
    }
    if (withIndexes) {
        for (const Index &i : currentIndexes()) {
            if (containsCi(made, i.table))
                db.execute(createIndexStatement(i));
        }
    }
    if (tx.commit())
        return true;
    // MySQL commits every CREATE TABLE at once; take back what this call made.
    if (db.kind() == DbKind::MySQL) {
        for (const QString &name : made)
            db.tryExecute(QStringLiteral("DROP TABLE ") + name);
    }
    return false;
}

bool createCurrent(Database &db)
{
    return createTables(db, currentTables(), true);
}

} // namespace Schema

namespace globalsModule {

bool DBNeu(Database &db)
{
    return Schema::createTables(db, Schema::createdTables(), false);
}

bool DBleeren(Database &db)
{
    bool ok = true;
    const QStringList names = db.tables();
    for (const QString &name : names) {
        // Names come from the database's own catalogue; quoting keeps any
        // odd name a single identifier.
        QString quoted = name;
        const QChar q = db.kind() == DbKind::MySQL ? QLatin1Char('`') : QLatin1Char('"');
        quoted.replace(q, QString(q) + q);
        if (!db.tryExecute(QStringLiteral("DROP TABLE ") + q + quoted + q))
            ok = false;
    }
    return ok;
}

} // namespace globalsModule
