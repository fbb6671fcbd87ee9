#pragma once
// A read session: while one is open, readers may keep what they read of
// tables that nothing writes during the session (the subject catalogue, the
// weekly hours of the courses) and answer later look-ups from memory. One
// print of a document is one session (Druck opens it around the drawing);
// the school report opens one around each report when none is open. Sessions
// nest: an inner one belongs to the outer one. With no session open every
// look-up reads the database.

#include <QtGlobal>

class Lesesitzung {
public:
    Lesesitzung();
    ~Lesesitzung();
    Lesesitzung(const Lesesitzung &) = delete;
    Lesesitzung &operator=(const Lesesitzung &) = delete;

    // The number of the open session, 0 when none is open. A new outermost
    // session gets a new number, so a reader that kept data under an older
    // number reads again.
    static quint64 aktuelle();
};

#include "db/Database.h"

#include <QHash>
#include <QString>

// Values read once per read session and database, by key: `lesen` runs at
// the first use of a key in a session, and at every use with none open. A
// `lesen` that throws keeps nothing; vergessen() drops what was kept (after
// a write to what it was read from).
template <typename T>
class Sitzungsablage {
public:
    void vergessen() { m_werte.clear(); }

    template <typename F>
    T wert(const Database *db, const QString &schluessel, F &&lesen)
    {
        const quint64 sitzung = Lesesitzung::aktuelle();
        if (sitzung == 0)
            return lesen();
        if (sitzung != m_sitzung || db != m_db) {
            m_werte.clear();
            m_sitzung = sitzung;
            m_db = db;
        }
        const auto it = m_werte.constFind(schluessel);
        if (it != m_werte.constEnd())
            return *it;
        T w = lesen();
        m_werte.insert(schluessel, w);
        return w;
    }

private:
    quint64 m_sitzung = 0;
    const Database *m_db = nullptr;
    QHash<QString, T> m_werte;
};

// Texts kept in memory compared as the engine compares them in the look-ups
// they stand for. sqlKlein is the engine's LOWER() (SQLite lowers A-Z only);
// sqlGleich is a plain "a = b" (letter case and trailing blanks ignored on
// MySQL/MariaDB, whose default collation ignores them); two texts are equal
// there exactly when their sqlSchluessel are.
QString sqlKlein(const QString &text, DbKind kind);
QString sqlSchluessel(const QString &text, DbKind kind);
bool sqlGleich(const QString &a, const QString &b, DbKind kind);
