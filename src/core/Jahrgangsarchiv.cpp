#include "core/Jahrgangsarchiv.h"

#include "core/Clock.h"
#include "core/DBDataAssistant.h"
#include "core/FileNames.h"
#include "core/UserInteraction.h"
#include "core/ProgressViewImpl.h"
#include "core/globalsModule.h"
#include "db/AtomicFiles.h"
#include "db/CopyJahrgang.h"
#include "db/CopyToDisk.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace globalsModule {

namespace {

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
    // What an archive run that was killed left behind in the folder.
    AtomicFiles::removeLeftovers(dir.absolutePath(), AtomicFiles::temporaryNames(QStringLiteral(".+\\.rbd")));
    if (auto *sqlite = dynamic_cast<SQLManagement::SqliteDBHandle *>(&main)) {
        QString error;
        if (!CopyToDisk(*sqlite, jahrgang, file, true, &error)) {
            ui().showMessage(QStringLiteral("Fehler") + (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error));
            return QString();
        }
        return file;
    }
    // A server database: a new file with the current schema, then the copy.
    const QString tmp = AtomicFiles::reserve(file);
    AtomicFiles::TemporaryGuard guard(tmp);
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
        AtomicFiles::step(QStringLiteral("archive-written"));
        ok = ok && AtomicFiles::place(tmp, file, AtomicFiles::Existing::Replace);
    }
    if (!ok) {
        if (!copyFailed)
            ui().showMessage(QStringLiteral("Fehler"));
        return QString();
    }
    guard.release();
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
    const QString tmp = AtomicFiles::reserve(file);
    AtomicFiles::TemporaryGuard guard(tmp);
    auto target = tmp.isEmpty() ? nullptr : openSqlite(tmp, true);
    if (!main || !target || !createCurrentSchema(*target)) {
        if (target)
            target->close();
        ui().showMessage(QStringLiteral("Fehler bei der Sicherungskopie."));
        return false;
    }
    target->close();   // the worker opens its own connection to the file
    guard.release();   // from here on the completion owns the file
    startCopy(main, target, std::move(view), [tmp, file](int errors, ProgressView &pv) {
        AtomicFiles::TemporaryGuard guard(tmp);
        if (errors == 0) {
            AtomicFiles::step(QStringLiteral("backup-written"));
            if (AtomicFiles::place(tmp, file, AtomicFiles::Existing::Keep)) {
                guard.release();
                return;
            }
        }
        pv.addMsg(-1, QStringLiteral("Die Sicherungskopie ist unvollständig und wurde nicht gespeichert."));
    });
    return true;
}

namespace {

// Marks a server database as being restored: the table holds the backup
// file and the start of the restore until every row has arrived. The name
// is none of the program's tables, so neither the restore nor a backup
// touches it.
const QString kRestoreMark = QStringLiteral("Wiederherstellung");

bool markRestore(Database &db, const QString &file)
{
    Transaction tx(db);
    if (!db.hasTable(kRestoreMark))
        db.execute(QStringLiteral("CREATE TABLE %1 (Datei %2, Beginn %2)")
                       .arg(kRestoreMark, SQLManagement::engineColumnType(db.kind(), QStringLiteral("VarChar"))));
    db.execute(QStringLiteral("DELETE FROM ") + kRestoreMark);
    db.execute(QStringLiteral("INSERT INTO %1 (Datei, Beginn) VALUES (?, ?)").arg(kRestoreMark),
               {QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()),
                Clock::now().toString(QStringLiteral("dd.MM.yyyy HH:mm"))});
    return tx.commit();
}

// The restore into an SQLite main database, all or nothing: the program's
// tables are rebuilt in a copy of the database file, which then replaces
// the file in one rename. A failure or a kill before the rename leaves the
// database as it was.
bool restoreSqlite(SQLManagement::SqliteDBHandle &main, SQLManagement::SqliteDBHandle &source, const QString &file,
                   ProgressView &pv)
{
    const QString alias = QStringLiteral("sicherung");
    if (!main.isConnected() || main.inTransaction()) {
        ui().showMessage(QStringLiteral("Die Datenbank ist gerade in Benutzung."));
        return false;
    }
    const QFileInfo target(main.workingFile());
    AtomicFiles::removeLeftovers(target.absolutePath(),
                                 AtomicFiles::temporaryNames(QRegularExpression::escape(target.fileName())));
    const QString tmp = AtomicFiles::reserve(target.absoluteFilePath());
    AtomicFiles::TemporaryGuard guard(tmp);
    bool running = false;
    auto failed = [&pv, &running](const QString &why) {
        if (running)
            pv.finished();
        ui().showMessage(QStringLiteral("Die Datenbank konnte nicht wiederhergestellt werden und bleibt unverändert.")
                         + (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
        return false;
    };
    // The copy keeps whatever else the database holds beside the program's tables.
    if (tmp.isEmpty() || !main.backupTo(tmp))
        return failed(main.errorMessage());

    const QList<Schema::Table> tables = Schema::currentTables();
    pv.runs();
    running = true;
    pv.setMaxSteps(tables.size());
    {
        auto work = openSqlite(tmp, false);
        if (!work || !work->attach(QDir::toNativeSeparators(file), alias))
            return failed(work ? work->errorMessage() : QString());
        Transaction tx(*work);
        const QStringList existing = work->tables();
        for (const Schema::Table &t : Schema::createdTables()) {
            if (existing.contains(t.name, Qt::CaseInsensitive))
                work->execute(QStringLiteral("DROP TABLE ") + t.name);
        }
        Schema::createCurrent(*work);
        for (const Schema::Table &t : tables) {
            // The columns the backup has of the program's table; an older
            // backup lacks some of the current ones.
            QStringList names;
            for (const ColumnInfo &c : source.columns(t.name)) {
                const int i = t.indexOf(c.name);
                if (i >= 0)
                    names << t.columns.at(i).name;
            }
            if (!names.isEmpty()) {
                const QString cols = names.join(QStringLiteral(", "));
                work->execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1").arg(t.name, cols, alias));
            }
            pv.doStep();
            if (work->currentUnitFailed())
                break;
        }
        if (!tx.commit(false)) {
            work->detach(alias);
            return failed(tx.errorText());
        }
        work->detach(alias);
        work->close();
    }
    AtomicFiles::step(QStringLiteral("restore-before-swap"));
    if (!main.replaceWith(tmp))
        return failed(main.errorMessage());
    guard.release();
    pv.finished();
    return true;
}

} // namespace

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
    if (auto *sqlite = dynamic_cast<SQLManagement::SqliteDBHandle *>(main.get())) {
        ProgressViewMock none;
        return restoreSqlite(*sqlite, *source, file, view ? *view : none);
    }
    // A server database cannot take its tables back in one unit (MySQL
    // commits every DROP and CREATE): the mark tells the next start that a
    // restore was under way until the last row has arrived.
    if (!markRestore(*main, file))
        return false;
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
    AtomicFiles::step(QStringLiteral("restore-emptied"));
    source->close();   // the worker opens its own connection to the file
    startCopy(source, main, std::move(view), [main](int errors, ProgressView &pv) {
        if (errors == 0) {
            AtomicFiles::step(QStringLiteral("restore-copied"));
            QString error;
            auto own = SQLManagement::openOwnConnection(*main, &error);
            if (own && own->execute(QStringLiteral("DROP TABLE ") + kRestoreMark)) {
                own->close();
                return;
            }
            pv.addMsg(-1, own ? own->errorMessage() : error);
        }
        pv.addMsg(-1, QStringLiteral("Die Wiederherstellung ist unvollständig. Beim nächsten Start kann sie "
                                     "wiederholt werden."));
    });
    return true;
}

bool checkInterruptedRestore(const std::shared_ptr<Database> &main)
{
    if (!main || !main->hasTable(kRestoreMark))
        return false;
    RecordSet rs = main->trySelect(QStringLiteral("SELECT Datei, Beginn FROM ") + kRestoreMark);
    const QString file = rs.isValid() && !rs.eof() ? rs.text(0) : QString();
    const QString begun = rs.isValid() && !rs.eof() ? rs.text(1) : QString();
    const QString text = QStringLiteral("Die Wiederherstellung der Datenbank aus der Sicherung „%1“ "
                                        "(begonnen am %2) wurde unterbrochen. Die Datenbank ist unvollständig.")
                             .arg(file, begun);
    if (file.isEmpty() || !QFileInfo::exists(QDir::fromNativeSeparators(file))) {
        ui().showMessage(text + QStringLiteral("\n\nDie Sicherung ist nicht mehr vorhanden. Bitte die Datenbank "
                                               "aus einer vollständigen Sicherung wiederherstellen."),
                         QString(), UserInteraction::Icon::Warning);
        return true;
    }
    const int answer = ui().ask(text + QStringLiteral("\n\nSoll die Wiederherstellung jetzt aus dieser Sicherung "
                                                      "wiederholt werden?"),
                                {QStringLiteral("Wiederholen"), QStringLiteral("Später")}, 0, 1);
    if (answer != 0)
        return true;
    auto window = new ProgressViewImpl(QStringLiteral("Wiederherstellung der Wabo-Datenbank"));
    window->show();
    const std::shared_ptr<ProgressViewState> state = window->view();
    if (startServerRestore(main, QDir::fromNativeSeparators(file), state))
        waitUntilFinished(*state);
    else
        window->close();
    return true;
}

} // namespace globalsModule
