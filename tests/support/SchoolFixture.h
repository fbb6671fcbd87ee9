#pragma once
// A small school database for tests of the list helpers: a fresh SQLite
// file in a temporary folder, installed as the main database, with the
// tables Schueler, Klassen, Kurse, Faecher, Prognosen and Foerdern (the
// columns those helpers read, named as in the program's schema).

#include "db/Database.h"

#include <QTemporaryDir>
#include <QVariantList>

class SchoolFixture {
public:
    SchoolFixture();
    ~SchoolFixture();
    Database &db() { return *m_db; }
    bool ok() const { return m_ok; }

    void schueler(qint64 nr, const QString &name, const QString &vorname, const QString &klasse,
                  const QString &jahrgang, const QString &status = {}, const QString &msa = {});
    void klasse(const QString &kurz, const QString &id, const QString &jahrgang);
    void kurs(qint64 nr, const QString &jahrgang, const QString &stufe, const QString &art, const QString &fach,
              const QString &kursNr, const QString &lehrer = {}, const QVariant &block = {},
              const QString &epoche = {});
    void fach(const QString &kuerzel, const QString &name);
    void prognose(qint64 nr, const QString &stufe, const QString &prognose);
    void foerdern(qint64 nr, const QString &stufe);

private:
    QTemporaryDir m_dir;
    Database *m_db = nullptr;
    bool m_ok = false;
};
