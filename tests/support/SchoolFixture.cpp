#include "SchoolFixture.h"

#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "core/globalsModule.h"

SchoolFixture::SchoolFixture()
{
    auto id = SQLManagement::makeConnectID(QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("Wabo.rbd")));
    std::shared_ptr<Database> db(SQLManagement::DBFactory().getDatabase(id, true).release());
    if (!db || !db->connect())
        return;
    // The program's own schema, as the real database has it.
    m_ok = Schema::createCurrent(*db);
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
