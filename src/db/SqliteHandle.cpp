// The SQLite handle, on the system's SQLite 3 C API.

#include "db/SQLManagement.h"

#include "db/AtomicFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTemporaryFile>

#include <sqlite3.h>

namespace SQLManagement {

namespace {

bool bindAll(sqlite3_stmt *st, const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        const int idx = i + 1;
        int rc;
        if (v.isNull()) {
            rc = sqlite3_bind_null(st, idx);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(st, idx, v.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::Short:
                rc = sqlite3_bind_int64(st, idx, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(st, idx, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate: {
                const QByteArray b = v.toDate().toString(Qt::ISODate).toUtf8();
                rc = sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDateTime: {
                const QByteArray b = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
                rc = sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray b = v.toString().toUtf8();
                rc = sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

} // namespace

SqliteDBHandle::SqliteDBHandle(ConnectIDPtr id, bool createIfMissing)
    : m_hcid(id)
    , m_createIfMissing(createIfMissing)
{
    const QString path = id ? id->getPath() : QString();
    if (!path.trimmed().isEmpty())
        m_file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (id && !id->getPassword().isEmpty())
        m_key = id->getPassword();
    // Unlike the platform's SQLite connection, no file is created here: a
    // mistyped path must not silently become an empty database. A caller
    // that wants a new file passes createIfMissing.
    if (m_createIfMissing && !m_file.isEmpty() && !QFileInfo::exists(m_file)) {
        QFile f(m_file);
        if (f.open(QIODevice::WriteOnly))
            f.close();
    }
}

// A statement is taken out while it runs (so that no two runs share one)
// and put back reset, with its bindings cleared. Statements are compiled
// again by SQLite itself when the schema has changed.
struct SqliteDBHandle::Anweisungen {
    static constexpr int Hoechstzahl = 64;
    QMutex mutex;
    QHash<QByteArray, sqlite3_stmt *> frei;

    sqlite3_stmt *nehmen(const QByteArray &sql)
    {
        QMutexLocker lock(&mutex);
        return frei.take(sql);
    }
    void zurueck(const QByteArray &sql, sqlite3_stmt *st)
    {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        QMutexLocker lock(&mutex);
        if (frei.contains(sql) || frei.size() >= Hoechstzahl) {
            sqlite3_finalize(st);
            return;
        }
        frei.insert(sql, st);
    }
    void leeren()
    {
        QMutexLocker lock(&mutex);
        for (sqlite3_stmt *st : std::as_const(frei))
            sqlite3_finalize(st);
        frei.clear();
    }
};

SqliteDBHandle::~SqliteDBHandle()
{
    close();
}

void SqliteDBHandle::closeConnection()
{
    if (m_anweisungen)
        m_anweisungen->leeren();
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool SqliteDBHandle::openFile(const QString &file)
{
    sqlite3 *db = nullptr;
    const QByteArray f = file.toUtf8();
    const int flags = (m_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_FULLMUTEX;
    const int rc = sqlite3_open_v2(f.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        setError(rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("Die Datenbank konnte nicht geöffnet werden."));
        if (db)
            sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 5000);
    // Reading the schema tells a database from any other file.
    sqlite3_stmt *st = nullptr;
    const int prc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
    const int src = prc == SQLITE_OK ? sqlite3_step(st) : prc;
    if (st)
        sqlite3_finalize(st);
    if (src != SQLITE_ROW) {
        setError(src, QStringLiteral("Die Datei ist keine lesbare Datenbank: ") + QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_openFile = file;
    setOk();
    return true;
}

bool SqliteDBHandle::connect()
{
    if (m_db)
        return true;
    if (m_file.isEmpty()) {
        setError(-1, QStringLiteral("Es ist keine Datenbankdatei angegeben."));
        return false;
    }
    if (!QFileInfo::exists(m_file)) {
        setError(-1, QStringLiteral("Die Datenbankdatei \"%1\" existiert nicht.").arg(QDir::toNativeSeparators(m_file)));
        return false;
    }
    if (m_key.isEmpty() || isPlainSqliteFile(m_file)) {
        m_keyed = false;
        return openFile(m_file);
    }
    // A keyed file: the converter makes a plain working copy beside it.
    QTemporaryFile tmp(m_file + QStringLiteral(".plain-XXXXXX"));
    tmp.setAutoRemove(false);
    if (!tmp.open()) {
        setError(-1, QStringLiteral("Im Ordner der Datenbank kann keine Arbeitskopie angelegt werden."));
        return false;
    }
    const QString work = tmp.fileName();
    tmp.close();
    QFile::remove(work);
    QString err;
    if (!runKeyConverter(QStringLiteral("decrypt"), m_file, work, m_key, &err)) {
        setError(-1, err);
        return false;
    }
    if (!openFile(work)) {
        QFile::remove(work);
        return false;
    }
    m_keyed = true;
    return true;
}

bool SqliteDBHandle::decrypt()
{
    if (!m_db)
        return false;
    if (!m_keyed)
        return true;
    closeConnection();
    // The keyed original is kept under another name until the plain file has
    // replaced it; the replacing is one rename, so at no moment is there no
    // database file under its name.
    const QString keyedCopy = m_file + QStringLiteral(".keyed-old");
    QFile::remove(keyedCopy);
    if (!QFile::copy(m_file, keyedCopy)) {
        openFile(m_openFile);
        setError(-1, QStringLiteral("Die verschlüsselte Datei kann nicht ersetzt werden."));
        return false;
    }
    AtomicFiles::step(QStringLiteral("decrypt-before-replace"));
    if (!AtomicFiles::place(m_openFile, m_file, AtomicFiles::Existing::Replace)) {
        QFile::remove(keyedCopy);
        openFile(m_openFile);
        setError(-1, QStringLiteral("Die entschlüsselte Datei kann nicht an ihren Platz gelegt werden."));
        return false;
    }
    QFile::remove(keyedCopy);
    m_keyed = false;
    m_key.clear();
    return openFile(m_file);
}

bool SqliteDBHandle::replaceWith(const QString &file)
{
    if (!m_db) {
        setError(-1, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    if (inTransaction()) {
        setError(-1, QStringLiteral("Die Datenbank ist gerade in Benutzung."));
        return false;
    }
    closeConnection();
    QString error;
    const bool placed = AtomicFiles::place(file, m_openFile, AtomicFiles::Existing::Replace, &error);
    if (!openFile(m_openFile))
        return false;
    if (!placed) {
        setError(-1, error);
        return false;
    }
    return true;
}

void SqliteDBHandle::close()
{
    if (!m_db)
        return;
    rollbackAll();
    closeConnection();
    if (m_keyed) {
        // Write the working copy back, keyed as it was. One atomic step
        // replaces the keyed file: at no moment is neither the old nor the
        // new one in place.
        const QString tmp = m_file + QStringLiteral(".rekey");
        QString err;
        QFile::remove(tmp);
        bool written = runKeyConverter(QStringLiteral("encrypt"), m_openFile, tmp, m_key, &err)
            && AtomicFiles::place(tmp, m_file, AtomicFiles::Existing::Replace);
        if (!written)
            QFile::remove(tmp);
        if (written)
            QFile::remove(m_openFile);
        else
            qWarning("Arbeitskopie der verschlüsselten Datenbank bleibt erhalten: %s", qPrintable(m_openFile));
        m_keyed = false;
    }
}

bool SqliteDBHandle::rawExecute(const QString &sql, const QVariantList &params)
{
    if (!m_db) {
        setError(-1, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    if (params.isEmpty()) {
        // Plain statements may hold several commands (schema scripts).
        char *err = nullptr;
        const QByteArray s = sql.toUtf8();
        const int rc = sqlite3_exec(m_db, s.constData(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            setError(rc, QString::fromUtf8(err ? err : sqlite3_errmsg(m_db)));
            sqlite3_free(err);
            return false;
        }
        setOk();
        return true;
    }
    RecordSet dummy = rawSelect(sql, params);
    return dummy.isValid();
}

RecordSet SqliteDBHandle::rawSelect(const QString &sql, const QVariantList &params)
{
    RecordSet rs;
    if (!m_db) {
        setError(-1, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return rs;
    }
    if (!m_anweisungen)
        m_anweisungen = std::make_unique<Anweisungen>();
    const QByteArray s = sql.toUtf8();
    sqlite3_stmt *st = m_anweisungen->nehmen(s);
    int rc = SQLITE_OK;
    if (!st)
        rc = sqlite3_prepare_v2(m_db, s.constData(), int(s.size()), &st, nullptr);
    if (rc != SQLITE_OK || !st) {
        setError(rc == SQLITE_OK ? -1 : rc, rc == SQLITE_OK ? QStringLiteral("Leere Anweisung") : QString::fromUtf8(sqlite3_errmsg(m_db)));
        if (st)
            sqlite3_finalize(st);
        return rs;
    }
    if (!bindAll(st, params)) {
        setError(sqlite3_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
        sqlite3_finalize(st);
        return rs;
    }
    // The first step compiles a kept statement again when the schema has
    // changed since its last run, so its columns are read after that step.
    rc = sqlite3_step(st);
    const int n = sqlite3_column_count(st);
    QStringList names;
    QVector<int> kinds;
    for (int i = 0; i < n; ++i) {
        names << QString::fromUtf8(sqlite3_column_name(st, i));
        const char *decl = sqlite3_column_decltype(st, i);
        kinds << (decl ? kindOfDeclaredType(QString::fromUtf8(decl)) : ColumnKind::Unknown);
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        QVector<QVariant> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_NULL:
                row << QVariant();
                break;
            case SQLITE_INTEGER:
                row << QVariant(qint64(sqlite3_column_int64(st, i)));
                break;
            case SQLITE_FLOAT:
                row << QVariant(sqlite3_column_double(st, i));
                break;
            case SQLITE_BLOB:
                row << QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)),
                                           sqlite3_column_bytes(st, i)));
                break;
            default:
                row << QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                                                  sqlite3_column_bytes(st, i)));
                break;
            }
        }
        rs.appendRow(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        setError(rc, QString::fromUtf8(sqlite3_errmsg(m_db)));
        sqlite3_finalize(st);
        return RecordSet();
    }
    m_anweisungen->zurueck(s, st);
    // A column without declared type (rowid, COUNT(*), an expression) takes
    // its kind from its first value, as the servers report it: whole
    // numbers are 19 on every engine.
    for (int i = 0; i < n; ++i) {
        if (kinds.at(i) != ColumnKind::Unknown)
            continue;
        int kind = ColumnKind::VarChar;
        for (const auto &row : rs.rows()) {
            const QVariant &v = row.at(i);
            if (v.isNull())
                continue;
            if (v.typeId() == QMetaType::LongLong)
                kind = ColumnKind::Int64;
            else if (v.typeId() == QMetaType::Double)
                kind = ColumnKind::Double;
            else if (v.typeId() == QMetaType::QByteArray)
                kind = ColumnKind::Blob;
            break;
        }
        kinds[i] = kind;
    }
    rs.setColumns(names, kinds);
    rs.setValid(true);
    setOk();
    return rs;
}

QStringList SqliteDBHandle::tables()
{
    QStringList out;
    RecordSet rs = trySelect(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

QList<ColumnInfo> SqliteDBHandle::columns(const QString &table)
{
    QList<ColumnInfo> out;
    RecordSet rs = trySelect(QStringLiteral("SELECT name, type, pk, \"notnull\" FROM pragma_table_info(?)"), {table});
    for (; !rs.eof(); rs.moveNext()) {
        ColumnInfo c;
        c.name = rs.text(0);
        c.kind = kindOfDeclaredType(rs.text(1), &c.length);
        c.primaryKey = rs.integer(2) > 0;
        c.notNull = rs.integer(3) != 0;
        out << c;
    }
    return out;
}

bool SqliteDBHandle::attach(const QString &file, const QString &alias)
{
    return execute(QStringLiteral("ATTACH DATABASE ? AS ") + alias, {file});
}

bool SqliteDBHandle::detach(const QString &alias)
{
    return execute(QStringLiteral("DETACH DATABASE ") + alias);
}

bool SqliteDBHandle::backupTo(const QString &file)
{
    if (!m_db)
        return false;
    sqlite3 *dest = nullptr;
    const QByteArray f = file.toUtf8();
    if (sqlite3_open_v2(f.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        setError(-1, QString::fromUtf8(dest ? sqlite3_errmsg(dest) : "open failed"));
        if (dest)
            sqlite3_close(dest);
        return false;
    }
    sqlite3_backup *b = sqlite3_backup_init(dest, "main", m_db, "main");
    bool ok = false;
    if (b) {
        const int rc = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        ok = rc == SQLITE_DONE;
    }
    if (!ok)
        setError(sqlite3_errcode(dest), QString::fromUtf8(sqlite3_errmsg(dest)));
    else
        setOk();
    sqlite3_close(dest);
    return ok;
}

bool SqliteDBHandle::quickCheck(QString *problems)
{
    RecordSet rs = trySelect(QStringLiteral("PRAGMA quick_check(5)"));
    QStringList found;
    if (!rs.isValid()) {
        found << errorMessage();
    } else {
        for (; !rs.eof(); rs.moveNext()) {
            const QString line = rs.text(0);
            if (line.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
                found << line;
        }
        if (rs.rowCount() == 0)
            found << QStringLiteral("keine Antwort der Prüfung");
    }
    if (problems)
        *problems = found.join(QLatin1Char('\n'));
    return found.isEmpty();
}

int SqliteDBHandle::maxBoundValues() const
{
    return m_db ? sqlite3_limit(m_db, SQLITE_LIMIT_VARIABLE_NUMBER, -1) : 999;
}

qint64 SqliteDBHandle::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

} // namespace SQLManagement
