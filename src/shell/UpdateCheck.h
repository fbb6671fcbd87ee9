#pragma once
// The update check: compares the build date with the date the update server
// publishes, shows the change notes, and starts an installer placed beside
// the program folder. Only the index and the change notes are downloaded
// (each capped in size); nothing downloaded is run.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class cAutoUpdate {
public:
    // The program's build date, shown in the About window too.
    static QString Baudatum();
    static constexpr int kTimeoutMs = 5000;
    static constexpr qint64 kIndexMax = 64 * 1024;
    static constexpr qint64 kNotizenMax = 4 * 1024 * 1024;

    // server: base address (scheme and host); default the setting.
    explicit cAutoUpdate(const QString &server = QString(), int timeoutMs = kTimeoutMs);

    // The full check: index, comparison, notes or "current version".
    void CheckVersion();
    // The change notes alone.
    void CheckVersion1();
    // The text between the first "<key>" and the first "</key>"; empty when
    // a tag is missing or the closing one comes first.
    static QString ParseKey(const QString &key, const QString &text);
    // yyyymmdd of a date "dd.MM.yyyy"; -1 when it is no such date.
    static qint64 Vergleichszahl(const QString &datum);

    // GET of a path on the server; empty after a time-out, an error, an
    // empty body or a body larger than maxBytes.
    QByteArray holen(const QString &pfad, qint64 maxBytes);

    // How the change notes are shown (the text window); tests replace it.
    static void setNotizenAnzeige(std::function<void(const QByteArray &rtf)> anzeige);
    static void zeigeNotizen(const QByteArray &rtf);

private:
    QString m_server;
    int m_timeoutMs;
};

namespace DateiverwaltungUa {
// The check at start.
void SucheUpdate();
// Places where the installer is looked for, in order.
QStringList Installerorte();
// Asks, then starts the installer and ends the program; reports a missing
// installer. True when the installer was started.
bool Updateladen();
// How the installer is launched (tests replace it); true when started.
void setInstallerStart(std::function<bool(const QString &pfad)> start);
} // namespace DateiverwaltungUa
