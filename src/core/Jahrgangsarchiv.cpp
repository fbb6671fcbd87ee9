#include "core/Jahrgangsarchiv.h"

#include "core/DBDataAssistant.h"
#include "core/FileNames.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/CopyJahrgang.h"
#include "db/CopyToDisk.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace globalsModule {

namespace {

// A new, empty file beside `file` to build into; empty text on failure.
QString temporaryBeside(const QString &file)
{
    const QFileInfo fi(file);
    QTemporaryFile tmp(fi.absoluteDir().filePath(fi.fileName() + QStringLiteral(".XXXXXX.part")));
    tmp.setAutoRemove(false);
    if (!tmp.open())
        return QString();
    const QString name = tmp.fileName();
    tmp.close();
    return name;
}

bool putInPlace(const QString &tmp, const QString &file)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(tmp).toStdString(), QFile::encodeName(file).toStdString(), ec);
    if (ec)
        QFile::remove(tmp);
    return !ec;
}

std::shared_ptr<SQLManagement::SqliteDBHandle> openSqlite(const QString &file, bool create)
{
    auto db = std::make_shared<SQLManagement::SqliteDBHandle>(
        SQLManagement::makeConnectID(QStringLiteral("sqlite:") + QDir::toNativeSeparators(file)), create);
    if (!db->connect())
        return nullptr;
    return db;
}

void startCopy(const std::shared_ptr<Database> &from, const std::shared_ptr<Database> &to, ProgressViewPtr view,
               std::function<void(int, ProgressView &)> completion)
{
    auto assistant = view ? std::make_unique<SQLManagement::DBDataAssistant>(from, to, std::move(view))
                          : std::make_unique<SQLManagement::DBDataAssistant>(from, to);
    if (completion)
        assistant->setCompletion(std::move(completion));
    // Only the program's own tables; others in the same database are none
    // of the backup's business.
    QStringList tables;
    for (const Schema::Table &t : Schema::createdTables())
        tables << t.name;
    assistant->setTables(tables);
    assistant->copyData();
    // The assistant goes here; the running copy keeps what it needs.
}

} // namespace

bool CopyJahrgang(Database &source, Database &target, const QString &jahrgang)
{
    Database &schema = WaboDb ? *WaboDb : target;
    const JahrgangKopie r = CopyJahrgang(source, target, jahrgang, schema);
    if (!r.ok && !r.message.isEmpty())
        ui().showMessage(r.message);
    return r.ok;
}

QString archiveFileName(const QString &schuleKurz, const QString &jahrgang)
{
    QString name = FileNames::sanitize(schuleKurz + QLatin1Char('-') + jahrgang);
    // No hidden file: the user would not find it in the folder.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("Jahrgang");
    return name + QStringLiteral(".rbd");
}

bool createCurrentSchema(Database &db)
{
    return Schema::createCurrent(db);
}

QString JahrgangArchivieren(Database &main, const QString &jahrgang, const QString &schuleKurz, const QString &folder)
{
    if (jahrgang.isEmpty() || folder.isEmpty())
        return QString();
    const QDir dir(folder);
    const QString file = dir.absoluteFilePath(archiveFileName(schuleKurz, jahrgang));
    if (!FileNames::staysInside(dir.absolutePath(), file)) {
        ui().showMessage(QStringLiteral("Fehler"));
        return QString();
    }
    if (auto *sqlite = dynamic_cast<SQLManagement::SqliteDBHandle *>(&main)) {
        QString error;
        if (!CopyToDisk(*sqlite, jahrgang, file, true, &error)) {
            ui().showMessage(QStringLiteral("Fehler") + (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error));
            return QString();
        }
        return file;
    }
    // A server database: a new file with the current schema, then the copy.
    const QString tmp = temporaryBeside(file);
    bool ok = false;
    bool copyFailed = false;   // the copy has told the user itself
    if (!tmp.isEmpty()) {
        auto archive = openSqlite(tmp, true);
        if (archive && createCurrentSchema(*archive)) {
            ok = CopyJahrgang(main, *archive, jahrgang);
            copyFailed = !ok;
        }
        if (archive)
            archive->close();
        ok = ok && putInPlace(tmp, file);
        if (!ok)
            QFile::remove(tmp);
    }
    if (!ok) {
        if (!copyFailed)
            ui().showMessage(QStringLiteral("Fehler"));
        return QString();
    }
    return file;
}

bool JahrgangEinfuegen(Database &main, const QString &file)
{
    auto source = QFileInfo::exists(file) ? openSqlite(file, false) : nullptr;
    if (!source) {
        ui().showMessage(QStringLiteral("Konnte Datenbank nicht öffnen."));
        return false;
    }
    RecordSet rs = source->trySelect(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge"));
    const QString name = rs.eof() ? QString() : rs.text(0);
    const bool ok = CopyJahrgang(*source, main, name);
    source->close();
    return ok;
}

bool startServerBackup(const std::shared_ptr<Database> &main, const QString &file, ProgressViewPtr view)
{
    const QString tmp = temporaryBeside(file);
    auto target = tmp.isEmpty() ? nullptr : openSqlite(tmp, true);
    if (!main || !target || !createCurrentSchema(*target)) {
        if (target)
            target->close();
        if (!tmp.isEmpty())
            QFile::remove(tmp);
        ui().showMessage(QStringLiteral("Fehler bei der Sicherungskopie."));
        return false;
    }
    target->close();   // the worker opens its own connection to the file
    startCopy(main, target, std::move(view), [tmp, file](int errors, ProgressView &pv) {
        if (errors == 0 && putInPlace(tmp, file))
            return;
        QFile::remove(tmp);
        pv.addMsg(-1, QStringLiteral("Die Sicherungskopie ist unvollständig und wurde nicht gespeichert."));
    });
    return true;
}

bool startServerRestore(const std::shared_ptr<Database> &main, const QString &file, ProgressViewPtr view)
{
    auto source = QFileInfo::exists(file) ? openSqlite(file, false) : nullptr;
    if (!main || !source) {
        ui().showMessage(QStringLiteral("Konnte Datenbank nicht öffnen."));
        return false;
    }
    // Only a complete backup replaces the data.
    const QStringList present = source->tables();
    for (const Schema::Table &t : Schema::createdTables()) {
        bool found = false;
        for (const QString &p : present)
            found = found || p.compare(t.name, Qt::CaseInsensitive) == 0;
        if (!found) {
            ui().showMessage(QStringLiteral("Die Datei ist keine vollständige Sicherung (es fehlt die Tabelle %1). "
                                            "Die Datenbank bleibt unverändert.")
                                 .arg(t.name));
            return false;
        }
    }
    // Only the program's own tables are dropped.
    const QStringList existing = main->tables();
    for (const Schema::Table &t : Schema::createdTables()) {
        for (const QString &e : existing) {
            if (e.compare(t.name, Qt::CaseInsensitive) == 0 && !main->execute(QStringLiteral("DROP TABLE ") + e)) {
                ui().showMessage(QStringLiteral("Datenbankfehler: ") + main->errorMessage());
                return false;
            }
        }
    }
    if (!createCurrentSchema(*main))
        return false;
    source->close();   // the worker opens its own connection to the file
    startCopy(source, main, std::move(view), {});
    return true;
}

} // namespace globalsModule
