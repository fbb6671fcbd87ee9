#pragma once

#include <memory>
// Connection ids, the handle factory and the three database handles.

#include "db/Database.h"

#include <QSharedPointer>

struct sqlite3;
struct pg_conn;
struct pg_result;
struct st_mysql;

namespace SQLManagement {

// A connection URL "type:path" with user name and password beside it. The
// password of an SQLite id is the file's encryption key. Shared by reference:
// a handle keeps the very id it was made from.
class ConnectID {
public:
    QString getURL() const { return m_url; }
    QString getPath() const { return m_path; }
    QString getType() const { return m_type; }
    QString getUsername() const { return m_username; }
    QString getPassword() const { return m_password; }
    void setPath(const QString &path);
    void setType(const QString &type);
    void setURL(const QString &url);
    void setUsername(const QString &name) { m_username = name; }
    void setPassword(const QString &password) { m_password = password; }
    static QString typeOf(const QString &url);
    static QString pathOf(const QString &url);

private:
    void doUrl();
    QString m_url, m_path, m_type, m_username, m_password;
};

using ConnectIDPtr = QSharedPointer<ConnectID>;
ConnectIDPtr makeConnectID(const QString &url, const QString &user = {}, const QString &password = {});

class HasConnectID {
public:
    virtual ~HasConnectID() = default;
    virtual ConnectIDPtr getConnectID() const = 0;
};

class HasConnectIDImpl : public HasConnectID {
public:
    explicit HasConnectIDImpl(ConnectIDPtr id) : m_cid(std::move(id)) {}
    ConnectIDPtr getConnectID() const override { return m_cid; }

private:
    ConnectIDPtr m_cid;
};

// Server URL path "//host:port/database".
struct ServerAddress {
    QString host;
    int port = 0;
    QString database;
};
ServerAddress parseServerPath(const QString &path);

// ---------------------------------------------------------------------------
class SqliteDBHandle : public Database, public HasConnectID {
public:
    // Options: by default a missing file is NOT created (a mistyped path must
    // not silently become an empty database). Callers that want a new file
    // say so with createIfMissing.
    explicit SqliteDBHandle(ConnectIDPtr id, bool createIfMissing = false);
    ~SqliteDBHandle() override;

    DbKind kind() const override { return DbKind::SQLite; }
    bool connect() override;
    void close() override;
    bool isConnected() const override { return m_db != nullptr; }
    QStringList tables() override;
    QList<ColumnInfo> columns(const QString &table) override;
    ConnectIDPtr getConnectID() const override { return m_hcid.getConnectID(); }

    QString databaseFile() const { return m_file; }
    // The file actually open: the database file, or its plain working copy.
    QString workingFile() const { return m_openFile; }
    void setDatabaseFile(const QString &file) { m_file = file; }
    // A file of another program is opened for reading only: nothing of it can
    // be changed or locked for writing. Set before connect().
    void setReadOnly(bool on) { m_readOnly = on; }
    bool isReadOnly() const { return m_readOnly; }
    QString encryptionKey() const { return m_key; }
    void setEncryptionKey(const QString &key) { m_key = key; }

    // A file opened with a key is read through the keyed-file converter into a
    // plain working copy. decrypt() makes the file itself plain from now on;
    // without it, close() writes the working copy back keyed.
    bool isKeyed() const { return m_keyed; }
    bool decrypt();

    // Puts the finished database file `file` in place of the open file (the
    // working copy when keyed) in one atomic rename, and opens it. No
    // transaction may be open. On failure the old file stays open.
    bool replaceWith(const QString &file);

    // Attaches another SQLite file under an alias (alias from code only).
    bool attach(const QString &file, const QString &alias);
    bool detach(const QString &alias);

    // Consistent copy of the open database into a new file (online backup).
    bool backupTo(const QString &file);

    // SQLite's quick check of the file's pages and indexes. True when the
    // file is sound; otherwise false and, in `problems`, the first findings.
    bool quickCheck(QString *problems = nullptr);

    int maxBoundValues() const override;

    qint64 lastInsertRowId() const;
    sqlite3 *raw() const { return m_db; }

protected:
    bool rawExecute(const QString &sql, const QVariantList &params) override;
    RecordSet rawSelect(const QString &sql, const QVariantList &params) override;
    QString beginStatement() const override { return QStringLiteral("BEGIN"); }

private:
    bool openFile(const QString &file);
    // Closes the connection; the kept statements are finalized first.
    void closeConnection();
    HasConnectIDImpl m_hcid;
    sqlite3 *m_db = nullptr;
    // Prepared statements with bound values, kept for their next run.
    struct Anweisungen;
    std::unique_ptr<Anweisungen> m_anweisungen;
    QString m_file;          // the database file as the user named it
    QString m_openFile;      // the file actually open (working copy when keyed)
    QString m_key;
    bool m_keyed = false;
    bool m_createIfMissing = false;
    bool m_readOnly = false;
};

// What the two server handles share: the connection id and the address
// taken from its path "//host:port/database".
class ServerDBHandle : public Database, public HasConnectID {
public:
    explicit ServerDBHandle(ConnectIDPtr id);
    ConnectIDPtr getConnectID() const override { return m_hcid.getConnectID(); }

    QString host, databaseName, userName, password;
    int port = 0;

private:
    HasConnectIDImpl m_hcid;
};

class PostgreDBHandle : public ServerDBHandle {
public:
    explicit PostgreDBHandle(ConnectIDPtr id);
    ~PostgreDBHandle() override;

    DbKind kind() const override { return DbKind::PostgreSQL; }
    bool connect() override;
    void close() override;
    bool isConnected() const override { return m_conn != nullptr; }
    QStringList tables() override;
    QList<ColumnInfo> columns(const QString &table) override;

    QString adaptSelect(const QString &sql) const override;
    QString adaptExecute(const QString &sql) const override;
    static QString rewriteSelect(const QString &sql);
    static QString rewriteExecute(const QString &sql);
    int maxBoundValues() const override { return 65535; }

protected:
    bool rawExecute(const QString &sql, const QVariantList &params) override;
    RecordSet rawSelect(const QString &sql, const QVariantList &params) override;
    // Rows go through COPY ... FROM STDIN, PostgreSQL's own bulk path.
    bool rawInsertRows(const QString &table, const QStringList &columns, const QVector<QVariantList> &rows) override;

private:
    bool run(const QString &sql, const QVariantList &params, RecordSet *out);
    void setErrorOf(pg_result *res);
    bool runOnce(const QString &sql, const QVariantList &params, RecordSet *out);
    pg_conn *m_conn = nullptr;
};

class MysqlDBHandle : public ServerDBHandle {
public:
    explicit MysqlDBHandle(ConnectIDPtr id);
    ~MysqlDBHandle() override;

    DbKind kind() const override { return DbKind::MySQL; }
    bool connect() override;
    void close() override;
    bool isConnected() const override { return m_conn != nullptr; }
    QStringList tables() override;
    QList<ColumnInfo> columns(const QString &table) override;

    QString adaptSelect(const QString &sql) const override;
    QString adaptExecute(const QString &sql) const override;
    static QString rewriteSelect(const QString &sql);
    static QString rewriteExecute(const QString &sql);

    QString unixSocket;   // optional, from the environment of the tests
    // The server takes 65535 values a statement, but prepares a statement of
    // a few thousand values faster than one of the maximum.
    int maxBoundValues() const override { return 8000; }

protected:
    bool rawExecute(const QString &sql, const QVariantList &params) override;
    RecordSet rawSelect(const QString &sql, const QVariantList &params) override;

private:
    bool run(const QString &sql, const QVariantList &params, RecordSet *out);
    st_mysql *m_conn = nullptr;
};

// Turns a connection id into an unconnected handle of its kind, or nullptr
// for a type without handle. Type compared without regard to case.
class DBFactory {
public:
    std::unique_ptr<Database> getDatabase(const ConnectIDPtr &id, bool createIfMissing = false) const;
    ConnectIDPtr getConnectID(const Database *db) const;
};

// Maps a declared column type of the program's schema ("Integer",
// "VarChar(100)", "Date", "Integer (10,0)", "VarChar") to the engine's SQL.
QString engineColumnType(DbKind kind, const QString &declared);
// Kind code of a declared type ("Integer" -> 19, "VarChar(10)" -> 5, ...).
int kindOfDeclaredType(const QString &declared, int *length = nullptr);

// Path of the keyed-file converter program (beside the program, or from
// WABO_KEYCONV). Empty when it is not found.
QString keyConverterPath();
// Runs the converter: mode "decrypt" (keyed in -> plain out) or "encrypt"
// (plain in -> keyed out). The key goes through standard input only.
bool runKeyConverter(const QString &mode, const QString &in, const QString &out,
                     const QString &key, QString *error);
// True when the file starts with the plain SQLite header.
bool isPlainSqliteFile(const QString &file);

} // namespace SQLManagement
