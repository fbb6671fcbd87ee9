#include "shell/UpdateCheck.h"

#include "shell/App.h"
#include "core/ProgramHome.h"
#include "shell/ShellServices.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "controls/WindowRegistry.h"

#include <QDate>
#include <QEventLoop>
#include <QFileInfo>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

const char *const kKeinZugriffUpdates = "Kein Zugriff auf Information über Updates.";

std::function<void(const QByteArray &)> &notizenAnzeige()
{
    static std::function<void(const QByteArray &)> f;
    return f;
}

std::function<bool(const QString &)> &installerStart()
{
    static std::function<bool(const QString &)> f;
    return f;
}

void zeigeImTextfenster(const QByteArray &rtf)
{
    QWidget *w = WindowRegistry::instance().window(QStringLiteral("TextWindow"));
    if (!w)
        return;
    for (const char *panel : {"Rectangle2", "Rectangle3", "Rectangle4"})
        if (QWidget *p = w->findChild<QWidget *>(QLatin1String(panel)))
            p->setVisible(false);
    if (QObject *anzeige = w->findChild<QObject *>(QStringLiteral("TestDisplay")))
        QMetaObject::invokeMethod(anzeige, "setRTF", Q_ARG(QString, QString::fromLatin1(rtf)));
    w->setWindowTitle(QStringLiteral("Letzte Änderungen"));
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

QString cAutoUpdate::Baudatum()
{
    return QStringLiteral("13.09.2021");
}

cAutoUpdate::cAutoUpdate(const QString &server, int timeoutMs)
    : m_server(server.isEmpty() ? globalsModule::UpdateServer : server)
    , m_timeoutMs(timeoutMs)
{
}

QString cAutoUpdate::ParseKey(const QString &key, const QString &text)
{
    const QString auf = QLatin1Char('<') + key + QLatin1Char('>');
    const QString zu = QStringLiteral("</") + key + QLatin1Char('>');
    const int a = text.indexOf(auf, 0, Qt::CaseInsensitive);
    const int z = text.indexOf(zu, 0, Qt::CaseInsensitive);
    if (a < 0 || z < 0 || z < a + auf.size())
        return {};
    return text.mid(a + auf.size(), z - a - auf.size());
}

qint64 cAutoUpdate::Vergleichszahl(const QString &datum)
{
    const QString t = datum.trimmed();
    const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid() || t.size() != 10)
        return -1;
    return (t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2)).toLongLong();
}

QByteArray cAutoUpdate::holen(const QString &pfad, qint64 maxBytes)
{
    QUrl basis(m_server);
    if (!basis.isValid() || basis.host().isEmpty()
        || (basis.scheme() != QLatin1String("http") && basis.scheme() != QLatin1String("https")))
        return {};
    basis.setPath(pfad);
    QNetworkAccessManager nam;
    QNetworkRequest req(basis);
    req.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = nam.get(req);
    QEventLoop loop;
    QTimer zeit;
    zeit.setSingleShot(true);
    bool zuGross = false;
    QObject::connect(&zeit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes) {
            zuGross = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    zeit.start(m_timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QByteArray body;
    if (!zuGross && reply->error() == QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0 || (status >= 200 && status < 300))
            body = reply->readAll();
        if (body.size() > maxBytes)
            body.clear();
    }
    reply->deleteLater();
    return body;
}

void cAutoUpdate::CheckVersion()
{
    const qint64 eigen = Vergleichszahl(Baudatum());
    if (eigen < 0)
        return;
    const QByteArray antwort = holen(QStringLiteral("/autoupdate/index.txt"), kIndexMax);
    if (antwort.isEmpty()) {
        ui().showMessage(QString::fromUtf8(kKeinZugriffUpdates));
        return;
    }
    const qint64 server = Vergleichszahl(ParseKey(QStringLiteral("version15"), QString::fromUtf8(antwort)));
    if (server < 0) {
        ui().showMessage(QString::fromUtf8(kKeinZugriffUpdates));
        return;
    }
    if (server > eigen)
        zeigeNotizen(holen(QStringLiteral("/updates/AenderungenWabo.rtf"), kNotizenMax));
    else
        ui().showMessage(QStringLiteral("Sie benutzen die aktuelle Version."));
}

void cAutoUpdate::CheckVersion1()
{
    const QByteArray antwort = holen(QStringLiteral("/updates/AenderungenWabo.rtf"), kNotizenMax);
    if (antwort.isEmpty()) {
        ui().showMessage(QStringLiteral("Kein Zugriff auf das Internet"));
        return;
    }
    zeigeNotizen(antwort);
}

void cAutoUpdate::setNotizenAnzeige(std::function<void(const QByteArray &)> anzeige)
{
    notizenAnzeige() = std::move(anzeige);
}

void cAutoUpdate::zeigeNotizen(const QByteArray &rtf)
{
    if (notizenAnzeige())
        notizenAnzeige()(rtf);
    else
        zeigeImTextfenster(rtf);
}

namespace DateiverwaltungUa {

void SucheUpdate()
{
    cAutoUpdate().CheckVersion();
}

QStringList Installerorte()
{
    // One level up from the program home, directly or in a folder of its own.
#if defined(Q_OS_MACOS)
    const QString name = QStringLiteral("Wabo-InstallMac.App");
    const QString ordner = QStringLiteral("Wabo-InstallMac");
#elif defined(Q_OS_WIN)
    const QString name = QStringLiteral("Wabo-Install.Exe");
    const QString ordner = QStringLiteral("Wabo-Install");
#else
    const QString name = QStringLiteral("Wabo-Install");
    const QString ordner = QStringLiteral("Wabo-Install");
#endif
    return {ProgramHome::beside(name), ProgramHome::beside(ordner + QLatin1Char('/') + name)};
}

void setInstallerStart(std::function<bool(const QString &)> start)
{
    installerStart() = std::move(start);
}

bool Updateladen()
{
    QString gefunden;
    for (const QString &ort : Installerorte()) {
        const QFileInfo fi(ort);
        // An application bundle is a folder; any other folder is no installer.
        if (fi.exists() && (!fi.isDir() || fi.isBundle())) {
            gefunden = fi.absoluteFilePath();
            break;
        }
    }
    if (gefunden.isEmpty()) {
        ui().showMessage(QStringLiteral("Das Installationsprogramm konnte nicht gefunden werden.\n"
                                        "'Der Ordner mit dem Installationsprogramm und der Ordner mit dem "
                                        "Programm 'Wabo' müssen in der selben Ebene liegen."));
        return false;
    }
    const int antwort = ui().ask(QStringLiteral("Soll das Installationsprogramm\n") + gefunden
                                     + QStringLiteral("\ngestartet werden? 'Wabo' wird dabei beendet."),
                                 {QStringLiteral("Starten"), QStringLiteral("Abbrechen")}, 0, 1);
    if (antwort != 0)
        return false;
    // Windows close (and may save) while the database is still open.
    if (!App::schliesseDokumentfenster(false))
        return false;
    const bool gestartet = installerStart() ? installerStart()(gefunden) : QProcess::startDetached(gefunden, {});
    if (!gestartet) {
        ui().showMessage(QStringLiteral("Das Installationsprogramm konnte nicht gestartet werden."));
        return false;
    }
    if (globalsModule::WaboDb)
        globalsModule::WaboDb->close();
    globalsModule::ok_ende = true;
    App::services().beenden();
    return true;
}

} // namespace DateiverwaltungUa
