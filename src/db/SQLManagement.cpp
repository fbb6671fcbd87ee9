#include "db/SQLManagement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace SQLManagement {

// ---------------------------------------------------------------------------
// ConnectID

QString ConnectID::typeOf(const QString &url)
{
    const int i = url.indexOf(QLatin1Char(':'));
    if (i <= 0)
        return QString();
    return url.left(i);
}

QString ConnectID::pathOf(const QString &url)
{
    const int i = url.indexOf(QLatin1Char(':'));
    if (i < 0)
        return url;
    return url.mid(i + 1);
}

void ConnectID::setURL(const QString &url)
{
    m_url = url;
    m_type = typeOf(url);
    m_path = pathOf(url);
}

void ConnectID::setType(const QString &type)
{
    m_type = type;
    doUrl();
}

void ConnectID::setPath(const QString &path)
{
    m_path = path;
    doUrl();
}

void ConnectID::doUrl()
{
    m_url = m_type + QLatin1Char(':') + m_path;
}

ConnectIDPtr makeConnectID(const QString &url, const QString &user, const QString &password)
{
    auto id = ConnectIDPtr::create();
    id->setURL(url);
    id->setUsername(user);
    id->setPassword(password);
    return id;
}

ServerAddress parseServerPath(const QString &path)
{
    ServerAddress a;
    const QString s = path.mid(2);
    const int colon = s.indexOf(QLatin1Char(':'));
    a.host = colon >= 0 ? s.left(colon) : s.section(QLatin1Char('/'), 0, 0);
    const int slash = s.indexOf(QLatin1Char('/'));
    a.database = slash >= 0 ? s.mid(slash + 1) : QString();
    if (colon >= 0) {
        const QString rest = s.mid(colon + 1);
        int n = 0;
        while (n < rest.size() && rest.at(n).isDigit())
            ++n;
        a.port = rest.left(n).toInt();
    }
    return a;
}

ServerDBHandle::ServerDBHandle(ConnectIDPtr id)
    : m_hcid(id)
{
    const ServerAddress a = parseServerPath(id ? id->getPath() : QString());
    host = a.host;
    port = a.port;
    databaseName = a.database;
    userName = id ? id->getUsername() : QString();
    password = id ? id->getPassword() : QString();
}

// ---------------------------------------------------------------------------
// DBFactory

std::unique_ptr<Database> DBFactory::getDatabase(const ConnectIDPtr &id, bool createIfMissing) const
{
    if (!id)
        return nullptr;
    const QString t = id->getType();
    if (t.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0)
        return std::make_unique<SqliteDBHandle>(id, createIfMissing);
    if (t.compare(QLatin1String("mysql"), Qt::CaseInsensitive) == 0)
        return std::make_unique<MysqlDBHandle>(id);
    if (t.compare(QLatin1String("postgre"), Qt::CaseInsensitive) == 0)
        return std::make_unique<PostgreDBHandle>(id);
    return nullptr;
}

ConnectIDPtr DBFactory::getConnectID(const Database *db) const
{
    if (const auto *h = dynamic_cast<const HasConnectID *>(db))
        return h->getConnectID();
    return nullptr;
}

// ---------------------------------------------------------------------------
// Declared column types

int kindOfDeclaredType(const QString &declared, int *length)
{
    const QString t = declared.trimmed().toLower();
    if (length)
        *length = 0;
    static const QRegularExpression width(QStringLiteral("\\(\\s*(\\d+)"));
    const auto m = width.match(t);
    if (t.startsWith(QLatin1String("int")) || t.startsWith(QLatin1String("bigint"))
        || t.startsWith(QLatin1String("smallint")) || t.startsWith(QLatin1String("tinyint"))
        || t.startsWith(QLatin1String("mediumint")))
        return ColumnKind::Int64;
    if (t.startsWith(QLatin1String("date")) && !t.startsWith(QLatin1String("datetime")))
        return ColumnKind::Date;
    if (t.startsWith(QLatin1String("timestamp")) || t.startsWith(QLatin1String("datetime")))
        return ColumnKind::Timestamp;
    if (t.startsWith(QLatin1String("time")))
        return ColumnKind::Time;
    if (t.startsWith(QLatin1String("double")) || t.startsWith(QLatin1String("real"))
        || t.startsWith(QLatin1String("float")))
        return ColumnKind::Double;
    if (t.startsWith(QLatin1String("bool")) || t.startsWith(QLatin1String("bit")))
        return ColumnKind::Boolean;
    if (t.startsWith(QLatin1String("blob")) || t.startsWith(QLatin1String("bytea")))
        return ColumnKind::Blob;
    if (t.startsWith(QLatin1String("decimal")) || t.startsWith(QLatin1String("numeric"))) {
        // DECIMAL(n,0) is how servers keep integers copied from elsewhere.
        if (t.contains(QRegularExpression(QStringLiteral(",\\s*0\\s*\\)"))))
            return ColumnKind::Int64;
        return ColumnKind::Decimal;
    }
    if (t.startsWith(QLatin1String("char")) || t.startsWith(QLatin1String("bpchar"))) {
        if (length && m.hasMatch())
            *length = m.captured(1).toInt();
        return ColumnKind::Char;
    }
    if (m.hasMatch() && length)
        *length = m.captured(1).toInt();
    return ColumnKind::VarChar;
}

QString engineColumnType(DbKind kind, const QString &declared)
{
    const QString d = declared.trimmed();
    int len = 0;
    const int k = kindOfDeclaredType(d, &len);
    if (kind == DbKind::SQLite)
        return d;
    switch (k) {
    case ColumnKind::Int64:
        return kind == DbKind::PostgreSQL ? QStringLiteral("BIGINT") : QStringLiteral("BIGINT");
    case ColumnKind::Date:
        return QStringLiteral("DATE");
    case ColumnKind::Timestamp:
        return QStringLiteral("TIMESTAMP");
    case ColumnKind::Time:
        return QStringLiteral("TIME");
    case ColumnKind::Double:
        return QStringLiteral("DOUBLE PRECISION");
    case ColumnKind::Boolean:
        return kind == DbKind::PostgreSQL ? QStringLiteral("BOOLEAN") : QStringLiteral("BIT(1)");
    case ColumnKind::Blob:
        return kind == DbKind::PostgreSQL ? QStringLiteral("BYTEA") : QStringLiteral("LONGBLOB");
    case ColumnKind::Decimal:
        return d.toUpper();
    default:
        break;
    }
    // Text: a declared width is kept; a bare "VarChar" or a width beyond
    // what a server keeps in a row becomes TEXT.
    if (len <= 0 || len > 4000)
        return QStringLiteral("TEXT");
    return QStringLiteral("VARCHAR(%1)").arg(len);
}

// ---------------------------------------------------------------------------
// Keyed-file converter

QString keyConverterPath()
{
    const QString env = qEnvironmentVariable("WABO_KEYCONV");
    if (!env.isEmpty() && QFileInfo(env).isExecutable())
        return env;
    QStringList dirs;
    if (QCoreApplication::instance())
        dirs << QCoreApplication::applicationDirPath();
    const QString build = qEnvironmentVariable("WABO_BUILD_DIR");
    if (!build.isEmpty())
        dirs << build;
    for (const QString &d : dirs) {
        const QString p = QDir(d).filePath(QStringLiteral("wabo-keyconv"));
        if (QFileInfo(p).isExecutable())
            return p;
    }
    return QString();
}

bool runKeyConverter(const QString &mode, const QString &in, const QString &out, const QString &key,
                     QString *error)
{
    const QString prog = keyConverterPath();
    if (prog.isEmpty()) {
        if (error)
            *error = QStringLiteral("Das Hilfsprogramm für verschlüsselte Datenbanken (wabo-keyconv) wurde nicht gefunden.");
        return false;
    }
    // The key travels as one line; a key with a line break would arrive cut
    // short, and the file would be keyed with a key nobody knows.
    if (key.isEmpty() || key.contains(QLatin1Char('\n')) || key.contains(QLatin1Char('\r'))) {
        if (error)
            *error = QStringLiteral("Der Schlüssel darf nicht leer sein und keinen Zeilenumbruch enthalten.");
        return false;
    }
    // The converter never writes over a file; one that is there already is
    // left alone also when the conversion fails.
    if (QFileInfo::exists(out) || QFileInfo(out).isSymLink()) {
        if (error)
            *error = QStringLiteral("Die Zieldatei \"%1\" existiert schon.").arg(QDir::toNativeSeparators(out));
        return false;
    }
    QProcess p;
    p.start(prog, {mode, in, out});
    if (!p.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("Das Hilfsprogramm wabo-keyconv konnte nicht gestartet werden.");
        return false;
    }
    p.write(key.toUtf8());
    p.write("\n");
    p.closeWriteChannel();
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) {
            const QString msg = QString::fromUtf8(p.readAllStandardError()).trimmed();
            *error = msg.isEmpty() ? QStringLiteral("Die Datei konnte nicht umgewandelt werden.") : msg;
        }
        QFile::remove(out);
        return false;
    }
    return true;
}

bool isPlainSqliteFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (f.size() == 0)
        return true;   // SQLite opens an empty file as an empty database
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

} // namespace SQLManagement
