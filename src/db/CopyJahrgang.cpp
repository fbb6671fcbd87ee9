#include "db/CopyJahrgang.h"

#include "db/SQLManagement.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace globalsModule {

namespace {

struct Col {
    QString name;
    bool integer = false;
    bool timeKind = false;
};

// Columns that are never copied: legacy columns of older layouts (text
// columns of these names only) and values that the target must make itself.
bool excluded(const QString &table, const ColumnInfo &c)
{
    static const QHash<QString, QSet<QString>> textOnly = {
        {QStringLiteral("jahrgaenge"),
         {QStringLiteral("jahrgwp4"), QStringLiteral("jahrgwp"), QStringLiteral("jahrgklwp"),
          QStringLiteral("jahrgsprachen"), QStringLiteral("ident")}},
        {QStringLiteral("kurse"), {QStringLiteral("wpnr"), QStringLiteral("gewicht")}},
        {QStringLiteral("schueler"),
         {QStringLiteral("pf3m"), QStringLiteral("pf2m"), QStringLiteral("pf1m"), QStringLiteral("pf3"),
          QStringLiteral("pf4"), QStringLiteral("pf5"), QStringLiteral("pf6"), QStringLiteral("wp1"),
          QStringLiteral("wp2"), QStringLiteral("wp3"), QStringLiteral("wp4")}},
        {QStringLiteral("fremdsprachen"), {QStringLiteral("praxhs")}},
    };
    // Neu1 is a layout marker without value; KurseSch.ID is numbered from
    // the target's own row ids by the schema repair.
    static const QHash<QString, QSet<QString>> always = {
        {QStringLiteral("notensch"), {QStringLiteral("neu1")}},
        {QStringLiteral("kursesch"), {QStringLiteral("id")}},
    };
    const QString t = table.toLower();
    const QString n = c.name.toLower();
    if (always.value(t).contains(n))
        return true;
    return c.kind != ColumnKind::Int64 && textOnly.value(t).contains(n);
}

QList<Col> columnList(Database &schema, const QString &table)
{
    QList<Col> out;
    const QList<ColumnInfo> cols = schema.columns(table);
    for (const ColumnInfo &c : cols) {
        if (excluded(table, c))
            continue;
        Col k;
        k.name = c.name;
        k.integer = c.kind == ColumnKind::Int64;
        k.timeKind = c.kind == ColumnKind::Date || c.kind == ColumnKind::Time || c.kind == ColumnKind::Timestamp;
        out << k;
    }
    return out;
}

// A record to insert: column names and values, names compared without case.
struct Record {
    QStringList names;
    QVariantList values;
    void set(const QString &name, const QVariant &value)
    {
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).compare(name, Qt::CaseInsensitive) == 0) {
                values[i] = value;
                return;
            }
        }
        names << name;
        values << value;
    }
};

// The column rule: every listed column by its kind; NULL stays NULL.
bool buildRecord(const RecordSet &rs, const QList<Col> &cols, Record &rec, QString *missing)
{
    for (const Col &c : cols) {
        const int idx = rs.columnIndex(c.name);
        if (idx < 0) {
            *missing = c.name;
            return false;
        }
        QVariant v;
        if (!rs.isNull(idx)) {
            if (c.integer) {
                v = rs.integer(idx);
            } else {
                const QString t = rs.text(idx);
                if (!(c.timeKind && t.trimmed().isEmpty()))
                    v = t;
            }
        }
        rec.set(c.name, v);
    }
    return true;
}

// The per-student tables in the order they are copied; `required` tables
// must exist in the source, the others are passed over when it lacks them.
struct StudentTable {
    const char *name;
    bool required;
    bool byJahrgang;   // rows of this year group only (plain equality)
};
const StudentTable kStudentTables[] = {
    {"NotenSch", true, false},       {"Fremdsprachen", true, false},    {"ZwNotenSch", false, false},
    {"NiveauSch", false, false},     {"ZBemerkung", false, false},      {"Vermerke", false, false},
    {"FehlzSch", false, false},      {"Kompetenzen", false, false},     {"KompetenzenFach", false, false},
    {"Zusatzleistungen", false, false}, {"Foerdern", false, false},     {"Pruefungen", false, false},
    {"MSAPruefung", false, true},    {"MSAPruefungTeiln", false, true}, {"Prognosen", false, false},
    {"KurseSch", true, false},
};

class Copier {
public:
    Copier(Database &source, Database &target, const QString &jahrgang, Database &schema)
        : src(source), tgt(target), name(jahrgang), schema(schema)
    {
    }

    JahrgangKopie run();

private:
    // The rows of a table go in batches; finish() sends the last one.
    bool insert(BulkInsert &bulk, const Record &rec);
    bool finish(BulkInsert &bulk);
    qint64 maxNumber(const QString &table, const QString &column);
    // Copies the rows of one of the four numbered tables. Returns false on
    // failure (m_message set).
    bool copyNumbered(const QString &table, const QString &numberColumn, bool firstOnly,
                      QHash<qint64, qint64> *map);
    bool copyStudentTable(const StudentTable &t);
    void missingColumn(const QString &table, const QString &column);

    Database &src;
    Database &tgt;
    QString name;
    Database &schema;
    QHash<qint64, qint64> courses;
    QHash<qint64, qint64> students;
    QString m_message;
};

void Copier::missingColumn(const QString &table, const QString &column)
{
    m_message = QStringLiteral("Der Jahrgang konnte nicht kopiert werden: In der Tabelle %1 der Quelldatenbank "
                               "fehlt die Spalte %2.")
                    .arg(table, column);
}

bool Copier::insert(BulkInsert &bulk, const Record &rec)
{
    if (bulk.add(rec.names, rec.values))
        return true;
    m_message = QStringLiteral("Datenbankfehler: ") + tgt.errorMessage();
    return false;
}

bool Copier::finish(BulkInsert &bulk)
{
    if (bulk.finish())
        return true;
    m_message = QStringLiteral("Datenbankfehler: ") + tgt.errorMessage();
    return false;
}

qint64 Copier::maxNumber(const QString &table, const QString &column)
{
    RecordSet rs = tgt.select(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table));
    return rs.eof() ? 0 : rs.integer(0);
}

bool Copier::copyNumbered(const QString &table, const QString &numberColumn, bool firstOnly,
                          QHash<qint64, qint64> *map)
{
    const QList<Col> cols = columnList(schema, table);
    RecordSet rs = src.trySelect(
        QStringLiteral("SELECT * FROM %1 WHERE Jahrgang = ? ORDER BY %2").arg(table, numberColumn), {name});
    if (!rs.isValid() || rs.eof())
        return true;   // the source lacks the table, or the year group has no rows there
    const qint64 highest = maxNumber(table, numberColumn);
    if (tgt.error()) {
        m_message = QStringLiteral("Datenbankfehler: ") + tgt.errorMessage();
        return false;
    }
    qint64 k = 0;
    BulkInsert bulk(tgt, table);
    for (; !rs.eof(); rs.moveNext()) {
        ++k;
        const qint64 newNumber = highest + k;
        if (map)
            map->insert(rs.integer(numberColumn), newNumber);
        Record rec;
        QString missing;
        if (!buildRecord(rs, cols, rec, &missing)) {
            missingColumn(table, missing);
            return false;
        }
        rec.set(numberColumn, newNumber);
        if (!insert(bulk, rec))
            return false;
        if (firstOnly)
            break;
    }
    return finish(bulk);
}

bool Copier::copyStudentTable(const StudentTable &t)
{
    const QString table = QString::fromLatin1(t.name);
    const QList<Col> cols = columnList(schema, table);
    if (cols.isEmpty())
        return true;   // the main database has no such table
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE SchNummer IN "
                                 "(SELECT SchNummer FROM Schueler WHERE Jahrgang = ?)")
                      .arg(table);
    QVariantList params{name};
    if (t.byJahrgang) {
        sql += QStringLiteral(" AND Jahrgang = ?");
        params << name;
    }
    sql += QStringLiteral(" ORDER BY SchNummer");
    RecordSet rs = src.trySelect(sql, params);
    if (!rs.isValid()) {
        if (!t.required)
            return true;
        m_message = QStringLiteral("Der Jahrgang konnte nicht kopiert werden: Der Quelldatenbank fehlt die "
                                   "Tabelle %1.")
                        .arg(table);
        return false;
    }
    const bool memberships = table == QLatin1String("KurseSch");
    BulkInsert bulk(tgt, table);
    for (; !rs.eof(); rs.moveNext()) {
        const auto found = students.constFind(rs.integer("SchNummer"));
        if (found == students.constEnd())
            continue;
        Record rec;
        QString missing;
        if (!buildRecord(rs, cols, rec, &missing)) {
            missingColumn(table, missing);
            return false;
        }
        rec.set(QStringLiteral("SchNummer"), found.value());
        if (memberships) {
            // A course of another year group is not copied: its membership
            // row keeps the course number 0.
            rec.set(QStringLiteral("Jahrgang"), name);
            rec.set(QStringLiteral("KursNummer"), courses.value(rs.integer("KursNummer"), 0));
        }
        if (!insert(bulk, rec))
            return false;
    }
    return finish(bulk);
}

JahrgangKopie Copier::run()
{
    JahrgangKopie out;
    Transaction tx(tgt);
    if (!tx.ok()) {
        out.message = QStringLiteral("Datenbankfehler: ") + tgt.errorMessage();
        return out;
    }
    RecordSet exists = tgt.trySelect(QStringLiteral("SELECT JahrgNummer FROM Jahrgaenge WHERE Jahrgang = ?"), {name});
    if (exists.isValid() && !exists.eof()) {
        tx.rollback();
        out.message = QStringLiteral("Den Jahrgang gibt es in ") + databaseName(tgt)
            + QStringLiteral(" schon; er muss zuvor gelöscht werden!");
        return out;
    }
    bool ok = copyNumbered(QStringLiteral("Jahrgaenge"), QStringLiteral("JahrgNummer"), true, nullptr)
        && copyNumbered(QStringLiteral("Klassen"), QStringLiteral("KlassNummer"), false, nullptr)
        && copyNumbered(QStringLiteral("Kurse"), QStringLiteral("KursNummer"), false, &courses)
        && copyNumbered(QStringLiteral("Schueler"), QStringLiteral("SchNummer"), false, &students);
    if (ok && !students.isEmpty()) {
        for (const StudentTable &t : kStudentTables) {
            if (!(ok = copyStudentTable(t)))
                break;
        }
    }
    if (!ok) {
        tx.rollback();
        out.message = m_message;
        return out;
    }
    if (!tx.commit(false)) {
        out.message = tx.errorText();
        return out;
    }
    out.ok = true;
    return out;
}

} // namespace

JahrgangKopie CopyJahrgang(Database &source, Database &target, const QString &jahrgang, Database &schema)
{
    return Copier(source, target, jahrgang, schema).run();
}

QString databaseName(Database &db)
{
    if (auto *s = dynamic_cast<SQLManagement::SqliteDBHandle *>(&db))
        return QFileInfo(s->databaseFile()).fileName();
    if (auto *p = dynamic_cast<SQLManagement::PostgreDBHandle *>(&db))
        return p->databaseName;
    if (auto *m = dynamic_cast<SQLManagement::MysqlDBHandle *>(&db))
        return m->databaseName;
    return QString();
}

} // namespace globalsModule
