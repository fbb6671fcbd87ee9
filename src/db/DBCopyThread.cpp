#include "db/DBCopyThread.h"

#include "db/SQLManagement.h"
#include "db/SqlNames.h"

#include <QCoreApplication>

#include <exception>

namespace SQLManagement {

namespace {

bool isTimeKind(int kind)
{
    return kind == ColumnKind::Date || kind == ColumnKind::Time || kind == ColumnKind::Timestamp;
}

QDate parseDate(const QString &text)
{
    const QString s = text.trimmed();
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
    return d;
}

// The value of one column as it goes into the target: NULL stays NULL, an
// empty date becomes NULL, numbers keep their type, everything else is text.
QVariant valueForCopy(const RecordSet &rs, int col)
{
    const QVariant v = rs.value(col);
    if (v.isNull())
        return QVariant();
    const int kind = rs.columnKind(col);
    if (isTimeKind(kind)) {
        const QString t = rs.text(col);
        if (t.trimmed().isEmpty())
            return QVariant();
        if (kind == ColumnKind::Date) {
            const QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : parseDate(t);
            if (d.isValid())
                return d;
        }
        return t;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return QVariant(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant(v.toDouble());
    case QMetaType::QByteArray:
        return v;
    default:
        return QVariant(rs.text(col));
    }
}

} // namespace

std::unique_ptr<Database> openOwnConnection(Database &db, QString *error)
{
    const DBFactory factory;
    const ConnectIDPtr id = factory.getConnectID(&db);
    if (!id) {
        if (error)
            *error = QStringLiteral("Die Datenbankverbindung kann nicht ein zweites Mal geöffnet werden.");
        return nullptr;
    }
    // A keyed file is worked on in a plain copy of its handle; a second
    // handle would make a copy of its own, and whichever closes last would
    // write its copy back over the other's changes.
    if (const auto *sqlite = dynamic_cast<const SqliteDBHandle *>(&db); sqlite && sqlite->isKeyed()) {
        if (error)
            *error = QStringLiteral("Eine verschlüsselte Datenbankdatei kann nicht im Hintergrund kopiert werden.");
        return nullptr;
    }
    std::unique_ptr<Database> own = factory.getDatabase(id, false);
    if (!own) {
        if (error)
            *error = QStringLiteral("Unbekannte Art der Datenbank: ") + id->getType();
        return nullptr;
    }
    if (!own->connect()) {
        if (error)
            *error = own->errorMessage();
        return nullptr;
    }
    return own;
}

// ---------------------------------------------------------------------------

std::shared_ptr<DBCopyThread> DBCopyThread::create(std::shared_ptr<Database> from, std::shared_ptr<Database> to,
                                                   ProgressViewPtr view)
{
    // The object is released through the event loop of its own thread, so
    // the last reference may go anywhere (also on the worker).
    std::shared_ptr<DBCopyThread> t(new DBCopyThread(std::move(from), std::move(to), std::move(view)),
                                    [](DBCopyThread *p) {
                                        if (QCoreApplication::instance())
                                            p->deleteLater();
                                        else
                                            delete p;
                                    });
    t->m_weak = t;
    return t;
}

DBCopyThread::DBCopyThread(std::shared_ptr<Database> from, std::shared_ptr<Database> to, ProgressViewPtr view)
    : m_from(std::move(from))
    , m_to(std::move(to))
{
    setProgressView(std::move(view));
    // When a run has ended, let go of the object's own reference on the
    // thread it belongs to.
    connect(this, &QThread::finished, this, [this] { auto keep = std::move(m_self); }, Qt::QueuedConnection);
}

DBCopyThread::~DBCopyThread()
{
    if (isRunning())
        wait();
}

void DBCopyThread::setProgressView(ProgressViewPtr view)
{
    m_pv = view ? std::move(view) : std::make_shared<ProgressViewMock>();
}

void DBCopyThread::report(qint64 code, const QString &text)
{
    ++m_errors;
    pv().addMsg(code, text);
}

bool DBCopyThread::checkAndDoSQLError(Database &db)
{
    if (!db.error())
        return false;
    report(db.errorCode(), db.errorMessage());
    return true;
}

QStringList DBCopyThread::tableList(Database &db)
{
    const QStringList names = db.tables();
    if (m_only.isEmpty())
        return names;
    QStringList out;
    for (const QString &n : names) {
        if (m_only.contains(n, Qt::CaseInsensitive))
            out << n;
    }
    return out;
}

int DBCopyThread::getTableCount(Database &db)
{
    const QStringList names = tableList(db);
    checkAndDoSQLError(db);
    return names.size();
}

QString DBCopyThread::getANSISQLType(qint64 code, qint64 length)
{
    const QString lengthSuffix = length > 0 ? QStringLiteral("(%1)").arg(length) : QStringLiteral("(1000)");
    const QString precisionSuffix =
        length > 0 ? QStringLiteral("(%1,%2)").arg(length / 65536).arg(length % 65536) : QString();
    switch (code) {
    case 1: return QStringLiteral("VARCHAR") + lengthSuffix;
    case 2: return QStringLiteral("SMALLINT");
    case 3: return QStringLiteral("INTEGER");
    case 4: return length > 0 ? QStringLiteral("CHAR(%1)").arg(length) : QStringLiteral("CHAR(255)");
    case 5: return QStringLiteral("VARCHAR") + lengthSuffix;
    case 6: return QStringLiteral("FLOAT");
    case 7: return QStringLiteral("DOUBLE PRECISION") + precisionSuffix;
    case 8: return QStringLiteral("DATE");
    case 9: return QStringLiteral("TIME");
    case 10: return QStringLiteral("TIMESTAMP");
    case 11: return QStringLiteral("DECIMAL(19,4)");
    case 12: return QStringLiteral("BIT(1)");
    case 13: return QStringLiteral("DECIMAL") + (length > 0 ? precisionSuffix : QStringLiteral("(10,0)"));
    case 18: return QStringLiteral("VARCHAR") + lengthSuffix;
    case 19: return QStringLiteral("DECIMAL(20,0)");
    default: return QStringLiteral("NOTSUPPORTED");
    }
}

QString DBCopyThread::fallbackCreateStatement(const QString &table, const QList<ColumnInfo> &columns)
{
    QString sql = QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (");
    QStringList keys;
    for (int i = 0; i < columns.size(); ++i) {
        const ColumnInfo &c = columns.at(i);
        sql += c.name + QLatin1Char(' ') + getANSISQLType(c.kind, c.length)
            + (c.notNull ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL"));
        if (c.primaryKey)
            keys << c.name;
        if (i + 1 < columns.size())
            sql += QStringLiteral(", ");
    }
    if (!keys.isEmpty())
        sql += QStringLiteral(", PRIMARY KEY (") + keys.join(QStringLiteral(", ")) + QStringLiteral("))");
    else
        sql += QLatin1Char(')');
    return sql;
}

QString DBCopyThread::getOrigCreateStmt(Database &db, const QString &table)
{
    if (db.kind() == DbKind::SQLite) {
        RecordSet rs = db.trySelect(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {table});
        return rs.eof() ? QString() : rs.text(0);
    }
    if (db.kind() == DbKind::MySQL) {
        // The name has passed the identifier check of the caller.
        RecordSet rs = db.trySelect(QStringLiteral("SHOW CREATE TABLE ") + table);
        return rs.eof() ? QString() : rs.text(1);
    }
    return QString();
}

// ---------------------------------------------------------------------------

void DBCopyThread::copyTableStructure(Database &from, Database &to, const QString &table)
{
    if (!SqlNames::isSafeIdentifier(table)) {
        report(-1, QStringLiteral("Ungültiger Tabellenname: ") + table);
        return;
    }
    const QList<ColumnInfo> cols = from.columns(table);
    checkAndDoSQLError(from);
    for (const ColumnInfo &c : cols) {
        if (!SqlNames::isSafeIdentifier(c.name)) {
            report(-1, QStringLiteral("Ungültiger Spaltenname in %1: %2").arg(table, c.name));
            return;
        }
    }
    const QString fallback = fallbackCreateStatement(table, cols);
    const QString orig = getOrigCreateStmt(from, table);
    // A stored CREATE text is used only when it is exactly one CREATE TABLE.
    if (!orig.isEmpty() && SqlNames::isSingleCreateTable(orig)) {
        if (!to.tryExecute(orig))
            to.tryExecute(fallback);
    } else {
        to.tryExecute(fallback);
    }
    checkAndDoSQLError(to);
}

void DBCopyThread::copyTableData(Database &from, Database &to, const QString &table)
{
    if (!SqlNames::isSafeIdentifier(table)) {
        report(-1, QStringLiteral("Ungültiger Tabellenname: ") + table);
        return;
    }
    RecordSet rs = from.trySelect(QStringLiteral("SELECT * FROM ") + table + QLatin1Char(';'));
    if (checkAndDoSQLError(from) || !rs.isValid())
        return;
    QStringList cols;
    for (int c = 0; c < rs.columnCount(); ++c) {
        const QString name = rs.columnName(c);
        if (!SqlNames::isSafeIdentifier(name)) {
            report(-1, QStringLiteral("Ungültiger Spaltenname in %1: %2").arg(table, name));
            return;
        }
        cols << name;
    }
    if (rs.rowCount() == 0)
        return;
    // One transaction per table: a table arrives whole or not at all.
    if (!to.beginTransaction()) {
        report(to.errorCode(), QStringLiteral("%1: %2").arg(table, to.errorMessage()));
        return;
    }
    // The rows go in batches of multi-row inserts, not one statement each.
    BulkInsert bulk(to, table);
    bool ok = true;
    for (rs.moveFirst(); ok && !rs.eof(); rs.moveNext()) {
        QVariantList values;
        values.reserve(cols.size());
        for (int c = 0; c < cols.size(); ++c)
            values << valueForCopy(rs, c);
        ok = bulk.add(cols, values);
    }
    if (!ok || !bulk.finish()) {
        const int code = to.errorCode();
        const QString msg = to.errorMessage();
        to.rollbackTransaction();
        report(code, QStringLiteral("%1: %2").arg(table, msg));
        return;
    }
    if (!to.commitTransaction())
        report(to.errorCode(), QStringLiteral("%1: %2").arg(table, to.errorMessage()));
}

void DBCopyThread::copyStructureOf(Database &from, Database &to)
{
    const QStringList names = tableList(from);
    if (checkAndDoSQLError(from))
        return;
    for (const QString &t : names) {
        copyTableStructure(from, to, t);
        pv().doStep();
    }
}

void DBCopyThread::copyDataOf(Database &from, Database &to)
{
    const QStringList names = tableList(from);
    if (checkAndDoSQLError(from))
        return;
    for (const QString &t : names) {
        copyTableData(from, to, t);
        pv().doStep();
    }
}

void DBCopyThread::copyAll()
{
    copyStructure();
    copyData();
}

void DBCopyThread::copyStructure()
{
    copyStructureOf(*m_from, *m_to);
}

void DBCopyThread::copyData()
{
    copyDataOf(*m_from, *m_to);
}

void DBCopyThread::copyStructure(const QString &table)
{
    copyTableStructure(*m_from, *m_to, table);
}

void DBCopyThread::copyData(const QString &table)
{
    copyTableData(*m_from, *m_to, table);
}

// ---------------------------------------------------------------------------

void DBCopyThread::Run()
{
    if (isRunning())
        return;   // one run at a time
    m_self = m_weak.lock();
    start();
}

void DBCopyThread::run()
{
    m_errors = 0;
    try {
        pv().runs();
        std::unique_ptr<Database> from, to;
        QString err;
        if (!m_from || !m_to) {
            report(-1, QStringLiteral("Es fehlt eine Datenbankverbindung für die Kopie."));
        } else if (!(from = openOwnConnection(*m_from, &err))) {
            report(-1, err);
        } else if (!(to = openOwnConnection(*m_to, &err))) {
            report(-1, err);
        } else {
            const int n = getTableCount(*from);
            switch (m_mode) {
            case CopyAll:
                pv().setMaxSteps(2 * qint64(n));
                copyStructureOf(*from, *to);
                copyDataOf(*from, *to);
                break;
            case CopyStructure:
                pv().setMaxSteps(n);
                copyStructureOf(*from, *to);
                break;
            case CopyData:
                pv().setMaxSteps(n);
                copyDataOf(*from, *to);
                break;
            default:
                report(-1, QStringLiteral("Nicht unterstützte Kopierart: %1").arg(m_mode));
                break;
            }
        }
        // The own connections end here, on the thread that made them.
        if (to)
            to->close();
        if (from)
            from->close();
    } catch (const std::exception &e) {
        report(-1, QStringLiteral("Fehler beim Kopieren: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        report(-1, QStringLiteral("Unbekannter Fehler beim Kopieren."));
    }
    if (m_completion) {
        try {
            m_completion(m_errors, pv());
        } catch (...) {
            report(-1, QStringLiteral("Unbekannter Fehler beim Abschluss der Kopie."));
        }
    }
    pv().finished();
}

} // namespace SQLManagement
