#include "core/Sicherungskopie.h"

#include "core/Clock.h"
#include "core/DateiverwaltungUa.h"
#include "core/ExceptionHandler.h"
#include "core/UserInteraction.h"
#include "db/SQLManagement.h"
#include "core/globalsModule.h"
#include "core/Jahrgangsarchiv.h"
#include "core/ProgressViewImpl.h"
#include "db/AtomicFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace DateiverwaltungUa {

namespace {

const QString kFolderError = QStringLiteral(
    "Fehler beim Versuch, eine Sicherungskopie anzulegen. Prüfen Sie den Pfad zum Ordner Sicherungskopien in den Schuldaten.");
const QString kFolderErrorServer = QStringLiteral(
    "Fehler beim Versuch, eine Sicherungskopie anzulegen. Prüfen Sie den Pfad zum Ordner Sicherungskopien in den Schuldaten "
    "und die Verbindung zur Wabo-Datenbank.");

// The database file of the main database: from the open handle, else from
// the stored location (the database is closed at program end).
QString sqliteFile(bool *isServer)
{
    *isServer = false;
    if (globalsModule::WaboDb) {
        if (!globalsModule::WaboDb->isSQLite()) {
            *isServer = true;
            return QString();
        }
        if (auto *h = dynamic_cast<SQLManagement::SqliteDBHandle *>(globalsModule::WaboDb.get()))
            return h->databaseFile();
    }
    QString loc = DBPfad;
    const QString type = SQLManagement::ConnectID::typeOf(loc).toLower();
    if (type == QLatin1String("sqlite")) {
        loc = SQLManagement::ConnectID::pathOf(loc);
    } else if (type.size() > 1) {   // a server address (a drive letter is no type)
        *isServer = true;
        return QString();
    }
    return QDir::cleanPath(QDir::fromNativeSeparators(loc));
}

// A consistent copy of the database file into target (a new file). The open
// main database is copied through SQLite's online backup; a closed one is
// opened for the copy; a keyed file is copied as it is, so that the backup
// stays keyed.
bool copyDatabase(const QString &source, const QString &target)
{
    if (!SQLManagement::isPlainSqliteFile(source)) {
        QFile::remove(target);   // the reserved, empty file
        return QFile::copy(source, target);
    }
    auto *open = dynamic_cast<SQLManagement::SqliteDBHandle *>(globalsModule::WaboDb.get());
    if (open && open->isConnected() && !open->isKeyed()
        && QFileInfo(open->databaseFile()) == QFileInfo(source))
        return open->backupTo(target);
    SQLManagement::SqliteDBHandle handle(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + source));
    if (!handle.connect())
        return false;
    const bool ok = handle.backupTo(target);
    handle.close();
    return ok;
}

// SQLite's quick check of the file to be backed up; a keyed file cannot be
// looked into and counts as sound.
bool unbeschaedigt(const QString &source, QString *befund)
{
    if (!SQLManagement::isPlainSqliteFile(source))
        return true;
    auto *open = dynamic_cast<SQLManagement::SqliteDBHandle *>(globalsModule::WaboDb.get());
    if (open && open->isConnected() && !open->isKeyed() && QFileInfo(open->databaseFile()) == QFileInfo(source))
        return open->quickCheck(befund);
    SQLManagement::SqliteDBHandle handle(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + source));
    if (!handle.connect()) {
        *befund = handle.errorMessage();
        return false;
    }
    const bool ok = handle.quickCheck(befund);
    handle.close();
    return ok;
}

bool sqliteBackup(const QString &dbFile, const QString &folder, const QDateTime &moment)
{
    const QString fileName = QFileInfo(dbFile).fileName();
    if (fileName.compare(QLatin1String("Wabo.rbd"), Qt::CaseInsensitive) != 0) {
        ui().showMessage(QStringLiteral("Die Datenbank hat eine falsche Bezeichnung (") + fileName
                         + QStringLiteral("), es wird keine Sicherungskopie gespeichert. Bitte die Datenbank in "
                                          "'Wabo.rbd' umbenennen"));
        return false;
    }
    if (!QFileInfo(dbFile).isFile() || folder.isEmpty() || !QFileInfo(folder).isDir()) {
        ui().showMessage(kFolderError);
        return false;
    }
    if (!QFileInfo(folder).isWritable()) {
        ui().showMessage(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return false;
    }
    // A damaged file never becomes a backup: the older backups of the last
    // sound state are what the user needs to get back.
    QString befund;
    if (!unbeschaedigt(dbFile, &befund)) {
        ui().showMessage(QStringLiteral("Die Datenbank %1 ist beschädigt; es wird keine Sicherungskopie angelegt, "
                                        "damit die älteren Sicherungskopien im Ordner %2 erhalten bleiben.\n\n"
                                        "Die Prüfung der Datei meldet:\n%3")
                             .arg(QDir::toNativeSeparators(dbFile), QDir::toNativeSeparators(folder), befund),
                         QString(), UserInteraction::Icon::Critical);
        return false;
    }

    const QString written = writeBackup(
        folder, [&] { return freierSicherungsname(folder, moment); },
        [&](const QString &temp) { return copyDatabase(dbFile, temp); });
    if (written.isEmpty()) {
        ui().showMessage(QStringLiteral("Fehler bei der Sicherungskopie."));
        return false;
    }
    ui().showMessage(QStringLiteral("Eine Sicherungskopie von Wabo.rbd wurde gespeichert."));
    return true;
}

bool serverBackup(const QString &folder, const QDateTime &moment)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !globalsModule::WaboDb) {
        ui().showMessage(kFolderErrorServer);
        return false;
    }
    // The rows go into a new SQLite file on the copy thread; the program
    // waits for it (with the progress window) before it goes on or quits.
    removeBackupLeftovers(folder);
    const QString file = QDir(folder).filePath(freierSicherungsname(folder, moment));
    auto *window = new ProgressViewImpl(QStringLiteral("Sicherungskopie der Wabo-Datenbank"));
    window->show();
    const std::shared_ptr<ProgressViewState> state = window->view();
    if (!globalsModule::startServerBackup(globalsModule::WaboDb, file, state)) {
        window->close();
        return false;
    }
    waitUntilFinished(*state);
    // The file is put in place only when every row was copied; a failure has
    // been shown in the progress window. Success closes the window silently.
    return QFileInfo::exists(file);
}

} // namespace

void removeBackupLeftovers(const QString &folder)
{
    static const QRegularExpression backups = AtomicFiles::temporaryNames(
        QStringLiteral("Wabo\\(.*\\)(?:_\\d+)?\\.rbd|Wabo-vor-Bereinigung-.*\\.rbd"));
    // The hidden temporary name of earlier versions.
    static const QRegularExpression earlier(QStringLiteral("^\\.Wabo-Sicherung-[A-Za-z0-9]{6}$"));
    AtomicFiles::removeLeftovers(folder, backups);
    AtomicFiles::removeLeftovers(folder, earlier);
}

QString writeBackup(const QString &folder, const std::function<QString()> &name,
                    const std::function<bool(const QString &temp)> &write)
{
    removeBackupLeftovers(folder);
    const QString temp = AtomicFiles::reserve(QDir(folder).filePath(name()));
    if (temp.isEmpty())
        return QString();
    AtomicFiles::TemporaryGuard guard(temp);
    if (!write(temp))
        return QString();
    AtomicFiles::step(QStringLiteral("backup-written"));
    // A rename never replaces a backup: another file that took the name
    // meanwhile makes the name be asked again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString file = QDir(folder).filePath(name());
        if (AtomicFiles::place(temp, file, AtomicFiles::Existing::Keep)) {
            guard.release();
            return file;
        }
    }
    return QString();
}

QString Sicherungsname(const QDateTime &moment)
{
    return QStringLiteral("Wabo(") + moment.toString(QStringLiteral("yyyy-MM-dd HH.mm")) + QStringLiteral(").rbd");
}

QString freierSicherungsname(const QString &folder, const QDateTime &moment)
{
    const QString plain = Sicherungsname(moment);
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(plain)))
        return plain;
    const QString stem = plain.chopped(4);
    for (int n = 2;; ++n) {
        const QString name = stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".rbd");
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
    }
}

bool Sicherungskopie()
{
    try {
        const QDateTime moment = Clock::now();
        QString folder;
        if (!SicherungsPfad.isEmpty()) {
            folder = SicherungsPfad;
        } else if (!OrdnerSicherungskopien().isEmpty()) {
            folder = SicherungsPfad;
        }
        folder = QDir::fromNativeSeparators(folder);
        bool isServer = false;
        const QString dbFile = sqliteFile(&isServer);
        if (isServer)
            return serverBackup(folder, moment);
        return sqliteBackup(dbFile, folder, moment);
    } catch (const std::exception &e) {
        HandleException(e, QStringLiteral("Sicherungskopie"));
    } catch (...) {
        HandleUnknownException(QStringLiteral("Sicherungskopie"));
    }
    return false;
}

} // namespace DateiverwaltungUa
