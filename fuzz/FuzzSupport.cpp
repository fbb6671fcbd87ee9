#include "FuzzSupport.h"

#include "core/ProgramHome.h"
#include "core/globalsModule.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace Fuzz {

void start()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    static int argc = 1;
    static char name[] = "wabo-fuzz";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    static QTemporaryDir dir;
    // The home lies inside the temporary folder, so what lies beside it does too.
    ProgramHome::setPath(dir.filePath(QStringLiteral("Wabo")));
    QDir().mkpath(ProgramHome::path());
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString writeHomeFile(const QString &name, const QByteArray &content)
{
    const QString path = ProgramHome::file(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
    return path;
}

QStringList parts(const uint8_t *data, size_t size, int n)
{
    const QByteArray b = bytes(data, size);
    QStringList out;
    qsizetype from = 0;
    while (out.size() < n - 1) {
        const qsizetype nul = b.indexOf('\0', from);
        if (nul < 0)
            break;
        out << QString::fromUtf8(b.mid(from, nul - from));
        from = nul + 1;
    }
    out << QString::fromUtf8(b.mid(from));
    return out;
}

Database &database()
{
    start();
    if (!globalsModule::WaboDb) {
        auto id = SQLManagement::makeConnectID(QStringLiteral("sqlite:") + ProgramHome::file(QStringLiteral("Wabo.rbd")));
        auto db = std::make_shared<SQLManagement::SqliteDBHandle>(id, true);
        if (!db->connect() || !Schema::createCurrent(*db))
            std::abort();
        db->execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) VALUES (1, 'Ahrens', 'Mia', '2016')"));
        db->execute(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang) VALUES (12, '2016')"));
        globalsModule::WaboDb = db;
    }
    return *globalsModule::WaboDb;
}

} // namespace Fuzz
