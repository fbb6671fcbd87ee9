#include "shell/DBOeffne.h"

#include "core/Clock.h"
#include "shell/DBConnectAssistant.h"
#include "shell/DBDialog.h"
#include "core/DateiverwaltungUa.h"
#include "core/Jahrgangsarchiv.h"
#include "core/ProgramHome.h"
#include "core/Sicherungskopie.h"
#include "core/UserInteraction.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "db/SchemaRepair.h"
#include "core/globalsModule.h"
#include "schoolyear/Faechernamen.h"

#include <QDir>
#include <QFileInfo>

namespace globalsModule {

namespace {

using SQLManagement::SqliteDBHandle;

void decipher(Database *db)
{
    if (auto *s = dynamic_cast<SqliteDBHandle *>(db)) {
        s->setEncryptionKey(AltDateiSchluessel);
        if (!s->decrypt())
            ui().showMessage(s->errorMessage(), QString(), UserInteraction::Icon::Warning);
    }
}

// A copy of every table of a server database in a new SQLite file.
bool copyServerToFile(Database &src, const QString &file)
{
    auto dst = SQLManagement::DBFactory().getDatabase(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + file), true);
    if (!dst || !dst->connect())
        return false;
    Transaction tx(*dst);
    for (const QString &t : src.tables()) {
        const QList<ColumnInfo> cols = src.columns(t);
        QStringList defs, names;
        for (const ColumnInfo &c : cols) {
            const QString type = c.kind == ColumnKind::Int64 ? QStringLiteral("Integer")
                : c.kind == ColumnKind::Date                  ? QStringLiteral("Date")
                                                             : QStringLiteral("VarChar");
            defs << c.name + QLatin1Char(' ') + type;
            names << c.name;
        }
        dst->execute(QStringLiteral("CREATE TABLE ") + t + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) + QLatin1Char(')'));
        RecordSet rs = src.select(QStringLiteral("SELECT * FROM ") + t);
        if (!rs.isValid())
            return false;
        QVector<QVariantList> rows;
        rows.reserve(rs.rowCount());
        for (const auto &row : rs.rows())
            rows.append(QVariantList(row.begin(), row.end()));
        dst->insertRows(t, names, rows);
    }
    return tx.commit(false);
}

// The copy taken before the clean-up deletes of the repair, written like
// every backup: complete under its name, or not there at all.
QString backupBeforeCleanup(Database &db)
{
    const QString folder = SicherungsOrdner();
    QDir().mkpath(folder);
    const QString name = QStringLiteral("Wabo-vor-Bereinigung-") + Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"))
        + QStringLiteral(".rbd");
    const QString file = DateiverwaltungUa::writeBackup(
        folder, [&name] { return name; },
        [&db](const QString &temp) {
            if (auto *s = dynamic_cast<SqliteDBHandle *>(&db))
                return s->backupTo(temp);
            return copyServerToFile(db, temp);
        });
    return file.isEmpty() ? QString() : QDir::toNativeSeparators(file);
}

} // namespace

void DBKorrektur()
{
    if (!WaboDb)
        return;
    SchemaRepair::Hooks h;
    h.fachname = [](const QString &code) { return Faechernamen::Fachname(code); };
    h.backup = backupBeforeCleanup;
    h.inform = [](const QString &text) { ui().showMessage(text); };
    SchemaRepair::run(*WaboDb, h);
}

void NotenschKorrektur()
{
    if (WaboDb)
        NotenschKorrektur(*WaboDb);
}

void PruefungKorrektur()
{
    if (WaboDb)
        PruefungKorrektur(*WaboDb);
}

std::unique_ptr<Database> DBOeffneDialog(const QString &reason)
{
    SQLManagement::DBConnectAssistant a;
    a.setFileOnlyKey(AltDateiSchluessel);
    const int choice = DBDialog::openDialog(reason + QStringLiteral(" Folgende Aktionen sind möglich:"));
    if (choice == 1) {
        const QString home = ProgramHome::path();
        if (home.isEmpty())
            return nullptr;
        const QString file = QDir::toNativeSeparators(QDir(home).filePath(QStringLiteral("Wabo.rbd")));
        const QString url = QStringLiteral("sqlite:") + file;
        auto db = a.connect(url, QString(), QString(), true, true);
        if (db)
            return db;
        db = a.connect(url, QString(), AltDateiSchluessel, true, false);
        if (!db)
            return nullptr;
        ui().showMessage(QStringLiteral("Die Datenbank ") + file + QStringLiteral(" wurde geöffnet."));
        decipher(db.get());
        return db;
    }
    if (choice == 2) {
        auto db = a.connect(QString(), QString(), QString());
        if (db)
            return db;
        db = a.connect(QString(), QString(), AltDateiSchluessel);
        if (db)
            decipher(db.get());
        return db;
    }
    return nullptr;
}

bool DBOeffne()
{
    SQLManagement::DBConnectAssistant a;
    a.setFileOnlyKey(AltDateiSchluessel);
    QString location = DateiverwaltungUa::DBPfad;
    std::unique_ptr<Database> db;
    if (location.isEmpty()) {
        db = DBOeffneDialog(QStringLiteral("Es ist keine Datenbank gesetzt."));
    } else {
        QString filePath;
        if (location.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
            filePath = SQLManagement::ConnectID::pathOf(location);
        } else if (QFileInfo(location).isFile()) {
            filePath = location;
            location = QStringLiteral("sqlite:") + location;
        }
        if (!filePath.isEmpty()) {
            if (QFileInfo(filePath).isFile()) {
                db = a.connect(location, QString(), QString());
                if (!db) {
                    db = a.connect(location, QString(), AltDateiSchluessel);
                    if (db)
                        decipher(db.get());
                }
            } else {
                db = DBOeffneDialog(QStringLiteral("Die Datenbank '") + filePath
                                    + QStringLiteral("' konnte nicht geöffnet werden."));
            }
        } else {
            // A server URL, or a plain path without a file: the login window
            // follows; a missing file is never created without the user's word.
            db = a.connect(location, QString(), QString());
        }
    }

    if (!db) {
        WaboDb.reset();
        ok_ende = true;
        abbruchende = true;
        return false;
    }
    // A damaged file is neither repaired nor written to: the backups of its
    // last sound state must stay what they are.
    if (auto *file = dynamic_cast<SqliteDBHandle *>(db.get())) {
        QString befund;
        if (!file->quickCheck(&befund)) {
            const QString name = file->databaseFile();
            db->close();
            ui().showMessage(beschaedigtMeldung(name, befund), QStringLiteral("Datenbank beschädigt"),
                             UserInteraction::Icon::Critical);
            WaboDb.reset();
            ok_ende = true;
            abbruchende = true;
            return false;
        }
    }
    ok_ende = false;
    abbruchende = false;
    if (const auto id = a.getConnectID(db.get()))
        DateiverwaltungUa::DBPfad = id->getURL();   // never the password
    DateiverwaltungUa::prefspeichern();
    WaboDb = std::shared_ptr<Database>(db.release());

    // Only a table list that was read and is empty means a new database; a
    // list that could not be read counts as a database with tables.
    const QStringList tables = WaboDb->tables();
    if (tables.isEmpty() && !WaboDb->error()) {
        DBNeu(*WaboDb);
    } else {
        checkInterruptedRestore(WaboDb);
        DBKorrektur();
    }
    WaboDb->tryExecute(QStringLiteral("SET NAMES 'utf8'"));
    WaboDb->clearError();
    return true;
}

QString SicherungsOrdner()
{
    if (const auto *s = dynamic_cast<const SqliteDBHandle *>(WaboDb.get()))
        return SicherungsOrdner(s->databaseFile());
    return SicherungsOrdner(QString());
}

QString SicherungsOrdner(const QString &dbFile)
{
    if (!DateiverwaltungUa::SicherungsPfad.isEmpty())
        return QDir::fromNativeSeparators(DateiverwaltungUa::SicherungsPfad);
    if (!dbFile.isEmpty())
        return QFileInfo(QDir::fromNativeSeparators(dbFile)).absoluteDir().filePath(QStringLiteral("Sicherungskopien"));
    return ProgramHome::file(QStringLiteral("Sicherungskopien"));
}

QString beschaedigtMeldung(const QString &dbFile, const QString &befund)
{
    return QStringLiteral("Die Datenbank %1 ist beschädigt und wird nicht geöffnet.\n\n"
                          "Die Prüfung der Datei meldet:\n%2\n\n"
                          "Bitte ersetzen Sie die Datei durch die letzte fehlerfreie Sicherungskopie. "
                          "Die Sicherungskopien liegen im Ordner %3.")
        .arg(QDir::toNativeSeparators(dbFile), befund, QDir::toNativeSeparators(SicherungsOrdner(dbFile)));
}

void OrdnerSetzen()
{
    const QString backup = QDir::cleanPath(SicherungsOrdner());
    if (!QFileInfo(backup).isDir()) {
        QDir().mkpath(backup);
        DateiverwaltungUa::SicherungsPfad = QDir::toNativeSeparators(backup);
        DateiverwaltungUa::prefspeichern();
    }
    const QString remarks = QFileInfo(backup).absoluteDir().filePath(QStringLiteral("Anmerkungen"));
    DateiverwaltungUa::AnmOrdner = QDir::toNativeSeparators(remarks);
    if (!QFileInfo(remarks).isDir()) {
        QDir().mkpath(remarks);
        DateiverwaltungUa::AnmOrdnerPfad = QDir::toNativeSeparators(remarks);
        DateiverwaltungUa::prefspeichern();
    }
}

} // namespace globalsModule
