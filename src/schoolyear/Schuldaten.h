#pragma once
// The school record window: the one row of table Schule, the database file
// and the backup folder.

#include <QWidget>

#include <functional>
#include <memory>

class Database;

namespace Ui {
class Schuldaten;
}

class Schuldaten : public QWidget {
    Q_OBJECT
public:
    // The values of the school record as the window shows them.
    struct Record {
        QString nummer;   // empty: no row yet (the save inserts row 1)
        QString schule, schuleKurz, schuleStrasse, schuleOrt, schuleTelefon, schulForm, kennzahl;
        QString ltng1, geschl1, von1, bis1, ltng2, geschl2, von2, bis2;
        bool passwordStored = false;
    };

    // Reads the record; false when the table cannot be read.
    static bool loadRecord(Database &db, Record *out);
    // Writes the record in one transaction. An empty password keeps a stored
    // one (a new row gets none). False and the message text on failure.
    static bool saveRecord(Database &db, const Record &rec, const QString &password, QString *error);
    // The stored form of the administrator password: Base64 of its MD5 digest.
    static QString passwordDigest(const QString &password);
    // A file is a database of this program when it holds Schule and Jahrgaenge.
    static bool isWaboDatabase(const QString &file);
    // The text of the password rules.
    static QString passwordRules();

    // Called after a successful save (the application enables its menus,
    // refreshes the year-group menus and the language list).
    static void setAfterSaveHook(std::function<void()> hook);

    // The one instance (created on first use).
    static Schuldaten *instance();

    explicit Schuldaten(QWidget *parent = nullptr);
    ~Schuldaten() override;

    Record record() const;
    void setRecord(const Record &rec);

    void Event_Open();
    bool SchuleSichern_Action();        // true when saved and closed
    void Sichernsichern_Action();
    void Sichernsichern1_Action();
    bool InfoKomp_MouseDown(int x, int y);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::Schuldaten> ui;
};
