#include "TestDatabases.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTest>

namespace TestDatabases {

namespace {
QString env(const char *name, const char *fallback = "")
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? QString::fromUtf8(fallback) : v;
}

QString uniqueName()
{
    return QStringLiteral("wabo_t_%1_%2")
        .arg(QDateTime::currentMSecsSinceEpoch() % 100000000)
        .arg(QRandomGenerator::global()->bounded(1000000));
}

struct Server {
    QString type, host, port, user, password, adminDb;
};

Server server(const QString &engine)
{
    if (engine == QLatin1String("postgre"))
        return {engine, env("WABO_TEST_PG_HOST"), env("WABO_TEST_PG_PORT"), env("WABO_TEST_PG_USER"),
                env("WABO_TEST_PG_PASSWORD"), QStringLiteral("postgres")};
    return {engine, env("WABO_TEST_MYSQL_HOST"), env("WABO_TEST_MYSQL_PORT"), env("WABO_TEST_MYSQL_USER"),
            env("WABO_TEST_MYSQL_PASSWORD"), QStringLiteral("mysql")};
}

std::unique_ptr<Database> connectTo(const Server &s, const QString &dbName, QString *url)
{
    *url = s.type + QStringLiteral("://") + s.host + QLatin1Char(':') + s.port + QLatin1Char('/') + dbName;
    auto id = SQLManagement::makeConnectID(*url, s.user, s.password);
    auto db = SQLManagement::DBFactory().getDatabase(id);
    if (!db || !db->connect())
        return nullptr;
    return db;
}
} // namespace

bool serversRequired()
{
    return qEnvironmentVariable("WABO_REQUIRE_SERVERS") == QLatin1String("1");
}

QStringList engines()
{
    QStringList out{QStringLiteral("sqlite")};
    if (!qEnvironmentVariable("WABO_TEST_PG_PORT").isEmpty() || serversRequired())
        out << QStringLiteral("postgre");
    if (!qEnvironmentVariable("WABO_TEST_MYSQL_PORT").isEmpty() || serversRequired())
        out << QStringLiteral("mysql");
    return out;
}

void addEngineRows()
{
    for (const QString &e : engines())
        QTest::newRow(qPrintable(e)) << e;
}

Fresh::~Fresh()
{
    if (db)
        db->close();
    db.reset();
    if (!cleanupName.isEmpty()) {
        QString u;
        auto admin = connectTo(server(engine), server(engine).adminDb, &u);
        if (admin)
            admin->tryExecute(QStringLiteral("DROP DATABASE IF EXISTS ") + cleanupName);
    }
}

std::unique_ptr<Fresh> make(const QString &engine, const QTemporaryDir &dir)
{
    auto f = std::make_unique<Fresh>();
    f->engine = engine;
    if (engine == QLatin1String("sqlite")) {
        const QString file = dir.filePath(uniqueName() + QStringLiteral(".rbd"));
        f->url = QStringLiteral("sqlite:") + file;
        f->db = SQLManagement::DBFactory().getDatabase(SQLManagement::makeConnectID(f->url), true);
        if (!f->db->connect())
            return nullptr;
        return f;
    }
    const Server s = server(engine);
    QString adminUrl;
    auto admin = connectTo(s, s.adminDb, &adminUrl);
    if (!admin) {
        qWarning("Server %s nicht erreichbar", qPrintable(engine));
        return nullptr;
    }
    const QString name = uniqueName();
    if (!admin->execute(QStringLiteral("CREATE DATABASE ") + name)) {
        qWarning("CREATE DATABASE: %s", qPrintable(admin->errorMessage()));
        return nullptr;
    }
    admin->close();
    f->cleanupName = name;
    f->user = s.user;
    f->password = s.password;
    f->db = connectTo(s, name, &f->url);
    if (!f->db)
        return nullptr;
    return f;
}

std::unique_ptr<Fresh> makeOptional(const QString &engine, const QTemporaryDir &dir, bool *mustFail)
{
    auto f = make(engine, dir);
    if (mustFail)
        *mustFail = !f && (engine == QLatin1String("sqlite") || serversRequired());
    return f;
}

} // namespace TestDatabases
