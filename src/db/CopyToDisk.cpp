#include "db/CopyToDisk.h"

#include "db/AtomicFiles.h"
#include "db/SQLManagement.h"
#include "db/SqlNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace globalsModule {

namespace {

const QString kAlias = QStringLiteral("diskdb");

enum class Rows { None, All, ByJahrgang, Students, PerStudent };

Rows rowsOf(const QString &table)
{
    static const QSet<QString> all = {QStringLiteral("schule"), QStringLiteral("faecher"), QStringLiteral("lehrer")};
    static const QSet<QString> byJahrgang = {QStringLiteral("jahrgaenge"), QStringLiteral("klassen"),
                                             QStringLiteral("kurse"), QStringLiteral("kursesch")};
    static const QSet<QString> perStudent = {
        QStringLiteral("notensch"),    QStringLiteral("msapruefung"),     QStringLiteral("msapruefungteiln"),
        QStringLiteral("zwnotensch"),  QStringLiteral("zbemerkung"),      QStringLiteral("niveausch"),
        QStringLiteral("foerdern"),    QStringLiteral("fremdsprachen"),   QStringLiteral("vermerke"),
        QStringLiteral("fehlzsch"),    QStringLiteral("prognosen"),       QStringLiteral("kompetenzen"),
        QStringLiteral("kompetenzenfach"), QStringLiteral("zusatzleistungen"), QStringLiteral("pruefungen")};
    const QString t = table.toLower();
    if (all.contains(t))
        return Rows::All;
    if (byJahrgang.contains(t))
        return Rows::ByJahrgang;
    if (t == QLatin1String("schueler"))
        return Rows::Students;
    if (perStudent.contains(t))
        return Rows::PerStudent;
    return Rows::None;
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// Detaches the archive on every way out once it is attached.
struct AttachGuard {
    SQLManagement::SqliteDBHandle &db;
    bool attached = false;
    ~AttachGuard()
    {
        if (attached) {
            db.rollbackAll();
            db.tryExecute(QStringLiteral("DETACH DATABASE ") + kAlias);
        }
    }
};

} // namespace

bool CopyToDisk(SQLManagement::SqliteDBHandle &source, const QString &jahrgang, const QString &file, bool selected,
                QString *error)
{
    if (!source.isConnected())
        return fail(error, QStringLiteral("Die Datenbank ist nicht geöffnet."));
    if (source.inTransaction())
        return fail(error, QStringLiteral("Die Datenbank ist gerade in Benutzung."));

    // The selection: the year group and its archived form, by equality.
    const QString where = selected ? QStringLiteral("Jahrgang IN (?, ?)")
                                   : QStringLiteral("(Jahrgang IS NULL OR Jahrgang NOT IN (?, ?))");
    const QVariantList names{jahrgang, jahrgang + QStringLiteral("(A)")};

    RecordSet students = source.trySelect(QStringLiteral("SELECT SchNummer FROM Schueler WHERE ") + where, names);
    if (!students.isValid())
        return fail(error, QStringLiteral("Datenbankfehler: ") + source.errorMessage());
    const bool anyStudent = students.rowCount() > 0;

    // The tables of the main database with their own CREATE statements.
    RecordSet master = source.trySelect(QStringLiteral(
        "SELECT tbl_name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    if (!master.isValid())
        return fail(error, QStringLiteral("Datenbankfehler: ") + source.errorMessage());
    QStringList tables, creates;
    for (; !master.eof(); master.moveNext()) {
        const QString name = master.text(0);
        const QString sql = master.text(1);
        if (!SqlNames::isSafeIdentifier(name) || !SqlNames::isSingleCreateTable(sql))
            return fail(error, QStringLiteral("Die Tabelle %1 kann nicht archiviert werden.").arg(name));
        tables << name;
        creates << sql;
    }

    // The archive is built under a temporary name in the target folder.
    const QFileInfo target(file);
    const QString tmpName = AtomicFiles::reserve(target.absoluteFilePath());
    if (tmpName.isEmpty())
        return fail(error, QStringLiteral("Die Archivdatei kann in diesem Ordner nicht angelegt werden."));
    AtomicFiles::TemporaryGuard tmp(tmpName);   // removed unless put in place

    {
        SQLManagement::SqliteDBHandle archive(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + tmpName), true);
        if (!archive.connect())
            return fail(error, archive.errorMessage());
        Transaction tx(archive);
        for (const QString &sql : creates)
            archive.execute(sql);
        if (!tx.commit(false))
            return fail(error, tx.errorText());
        archive.close();
    }

    AttachGuard guard{source};
    if (!source.attach(tmpName, kAlias))
        return fail(error, QStringLiteral("Datenbankfehler: ") + source.errorMessage());
    guard.attached = true;

    Transaction tx(source);
    for (const QString &t : tables) {
        const QString insert = QStringLiteral("INSERT INTO %1.%2 SELECT * FROM main.%2").arg(kAlias, t);
        switch (rowsOf(t)) {
        case Rows::None:
            break;
        case Rows::All:
            source.execute(insert);
            break;
        case Rows::ByJahrgang:
            source.execute(insert + QStringLiteral(" WHERE ") + where, names);
            break;
        case Rows::Students:
            if (anyStudent)
                source.execute(insert + QStringLiteral(" WHERE ") + where, names);
            break;
        case Rows::PerStudent:
            if (anyStudent)
                source.execute(insert + QStringLiteral(" WHERE SchNummer IN (SELECT SchNummer FROM main.Schueler WHERE ")
                                   + where + QLatin1Char(')'),
                               names);
            break;
        }
        if (source.currentUnitFailed())
            break;   // every statement is checked; the first failure ends the copy
    }
    if (!tx.commit(false))
        return fail(error, tx.errorText());
    if (!source.detach(kAlias))
        return fail(error, QStringLiteral("Datenbankfehler: ") + source.errorMessage());
    guard.attached = false;

    // Put the complete archive in place (replacing an older one at once).
    AtomicFiles::step(QStringLiteral("archive-written"));
    QString placeError;
    if (!AtomicFiles::place(tmpName, target.absoluteFilePath(), AtomicFiles::Existing::Replace, &placeError))
        return fail(error, placeError);
    tmp.release();
    return true;
}

} // namespace globalsModule
