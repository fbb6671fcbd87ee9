#include "courses/Stammdatei.h"

#include "core/Zerlege.h"
#include "db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace Stammdatei {

Codierung codierungAusAuswahl(const QString &eintrag)
{
    if (eintrag.startsWith(QLatin1String("Win")))
        return Codierung::Windows1252;
    if (eintrag.startsWith(QLatin1String("Mac")))
        return Codierung::MacRoman;
    return Codierung::Utf8;
}

bool zeilenLesen(const QString &pfad, Codierung codierung, QStringList *zeilen, QString *meldung)
{
    zeilen->clear();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        *meldung = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(QFileInfo(pfad).fileName());
        return false;
    }
    const QByteArray bytes = f.readAll();
    const char *name = codierung == Codierung::Windows1252 ? "windows-1252"
        : codierung == Codierung::MacRoman                 ? "macintosh"
                                                           : "UTF-8";
    QStringDecoder dec(name);
    QString text = dec.decode(bytes);
    if (dec.hasError()) {
        *meldung = QStringLiteral("Die Datei \"%1\" ist keine gültige UTF-8-Datei. Bitte die Codierung der Datei "
                                  "wählen; es wurde nichts importiert.")
                       .arg(QFileInfo(pfad).fileName());
        return false;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    static const QRegularExpression ende(QStringLiteral("\r\n|\r|\n"));
    QStringList z = text.split(ende);
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    *zeilen = z;
    return true;
}

QStringList felder(const QString &zeile, int maxFelder)
{
    QStringList f;
    int n = 0;
    globalsModule::zerlege(zeile, QStringLiteral(";"), f, n);
    QStringList out;
    for (int i = 1; i <= n && i <= maxFelder; ++i)
        out << f.value(i);
    return out;
}

QString feld(const QStringList &felder, int i)
{
    return felder.value(i - 1);
}

QString ohneTrenner(const QString &wert, bool *ersetzt)
{
    if (!wert.contains(QLatin1Char(';')))
        return wert;
    if (ersetzt)
        *ersetzt = true;
    QString w = wert;
    return w.replace(QLatin1Char(';'), QLatin1Char(','));
}

bool schreiben(const QString &pfad, const QStringList &zeilen, QString *meldung)
{
    QSaveFile f(pfad);
    QByteArray bytes;
    for (const QString &z : zeilen)
        bytes += z.toUtf8() + '\n';
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        *meldung = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(QFileInfo(pfad).fileName());
        return false;
    }
    return true;
}

QString trennerMeldung(const QStringList &eintraege)
{
    return QStringLiteral("Das Zeichen ';' trennt die Felder der Datei; es wurde durch ',' ersetzt bei: ")
        + eintraege.join(QStringLiteral(", "));
}

bool abschliessen(Transaction &t, Ergebnis &e)
{
    e.ok = t.commit(false);
    if (!e.ok)
        e.meldungen << t.errorText();
    return e.ok;
}

Ergebnis loeschen(Database &db, Tabelle tabelle, const QList<qint64> &nummern)
{
    const QString sql = tabelle == Tabelle::Lehrer ? QStringLiteral("DELETE FROM Lehrer WHERE LehrerNummer = ?")
        : tabelle == Tabelle::Faecher             ? QStringLiteral("DELETE FROM Faecher WHERE FachNummer = ?")
                                                  : QStringLiteral("DELETE FROM Klassen WHERE KlassNummer = ?");
    Ergebnis e;
    Transaction t(db);
    for (qint64 nr : nummern)
        db.execute(sql, {nr});
    abschliessen(t, e);
    return e;
}

Ergebnis exportieren(const QString &pfad, const QStringList &zeilen, const QStringList &ersetzt)
{
    Ergebnis e;
    QString meldung;
    if (!schreiben(pfad, zeilen, &meldung)) {
        e.meldungen << meldung;
        return e;
    }
    if (!ersetzt.isEmpty())
        e.meldungen << trennerMeldung(ersetzt);
    e.ok = true;
    e.anzahl = zeilen.size();
    return e;
}

bool importLesen(const QString &pfad, Codierung codierung, QStringList *zeilen, Ergebnis &e)
{
    QString meldung;
    if (zeilenLesen(pfad, codierung, zeilen, &meldung))
        return true;
    e.meldungen << meldung;
    return false;
}

} // namespace Stammdatei
