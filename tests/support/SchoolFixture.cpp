#include "SchoolFixture.h"

#include "core/db/SQLManagement.h"
#include "core/globalsModule.h"

SchoolFixture::SchoolFixture()
{
    auto id = SQLManagement::makeConnectID(QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("Wabo.rbd")));
    std::shared_ptr<Database> db(SQLManagement::DBFactory().getDatabase(id, true).release());
    if (!db || !db->connect())
        return;
    const char *tables[] = {
        "CREATE TABLE Schueler (SchNummer INTEGER PRIMARY KEY, Name VARCHAR(100), Vorname VARCHAR(100), "
        "Klasse VARCHAR(100), Jahrgang VARCHAR(100), Status VARCHAR(100), MSAPruefung VARCHAR(100))",
        "CREATE TABLE Klassen (KlasseKurz VARCHAR(100), KlasseID VARCHAR(10), Jahrgang VARCHAR(100), "
        "Tutor1 VARCHAR(100), Tutor2 VARCHAR(100))",
        "CREATE TABLE Kurse (KursNummer INTEGER PRIMARY KEY, Jahrgang VARCHAR(100), Stufe VARCHAR(10), "
        "KursArt VARCHAR(10), FachKuerzel VARCHAR(10), KursNr VARCHAR(10), LehrerKuerzel VARCHAR(100), "
        "KursBlock INTEGER, Epoche VARCHAR(10))",
        "CREATE TABLE Faecher (FachNummer INTEGER PRIMARY KEY, FachKuerzel VARCHAR(10), FachName VARCHAR(100))",
        "CREATE TABLE Prognosen (SchNummer INTEGER, Stufe VARCHAR(10), Prognose VARCHAR(100), "
        "PRIMARY KEY (SchNummer, Stufe))",
        "CREATE TABLE Foerdern (SchNummer INTEGER, Stufe VARCHAR(10), Fach VARCHAR(100), "
        "PRIMARY KEY (SchNummer, Stufe))",
    };
    m_ok = true;
    for (const char *sql : tables)
        m_ok = db->execute(QString::fromLatin1(sql)) && m_ok;
    globalsModule::WaboDb = db;
    m_db = db.get();
}

SchoolFixture::~SchoolFixture()
{
    if (globalsModule::WaboDb.get() == m_db) {
        globalsModule::WaboDb->close();
        globalsModule::WaboDb.reset();
    }
}

void SchoolFixture::schueler(qint64 nr, const QString &name, const QString &vorname, const QString &klasse,
                             const QString &jahrgang, const QString &status, const QString &msa)
{
    m_db->insertRecord(QStringLiteral("Schueler"),
                       {"SchNummer", "Name", "Vorname", "Klasse", "Jahrgang", "Status", "MSAPruefung"},
                       {nr, name, vorname, klasse, jahrgang, status, msa});
}

void SchoolFixture::klasse(const QString &kurz, const QString &id, const QString &jahrgang)
{
    m_db->insertRecord(QStringLiteral("Klassen"), {"KlasseKurz", "KlasseID", "Jahrgang"}, {kurz, id, jahrgang});
}

void SchoolFixture::kurs(qint64 nr, const QString &jahrgang, const QString &stufe, const QString &art,
                         const QString &fach, const QString &kursNr, const QString &lehrer, const QVariant &block,
                         const QString &epoche)
{
    m_db->insertRecord(QStringLiteral("Kurse"),
                       {"KursNummer", "Jahrgang", "Stufe", "KursArt", "FachKuerzel", "KursNr", "LehrerKuerzel",
                        "KursBlock", "Epoche"},
                       {nr, jahrgang, stufe, art, fach, kursNr, lehrer, block, epoche});
}

void SchoolFixture::fach(const QString &kuerzel, const QString &name)
{
    m_db->insertRecord(QStringLiteral("Faecher"), {"FachKuerzel", "FachName"}, {kuerzel, name});
}

void SchoolFixture::prognose(qint64 nr, const QString &stufe, const QString &prognose)
{
    m_db->insertRecord(QStringLiteral("Prognosen"), {"SchNummer", "Stufe", "Prognose"}, {nr, stufe, prognose});
}

void SchoolFixture::foerdern(qint64 nr, const QString &stufe)
{
    m_db->insertRecord(QStringLiteral("Foerdern"), {"SchNummer", "Stufe", "Fach"}, {nr, stufe, QStringLiteral("Deu")});
}
