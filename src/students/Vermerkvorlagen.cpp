#include "students/Vermerkvorlagen.h"

#include "core/FileNames.h"
#include "core/ProgramHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Vermerkvorlagen {

namespace {
const QString kDatei = QStringLiteral("Vermerke.txt");

QString zeile(const std::array<QString, 4> &r)
{
    return QLatin1Char('(') + r[1] + QLatin1Char(')') + r[2];
}

bool schreibeZeilen(const QStringList &zeilen, QString *fehler)
{
    const QString pfad = QDir(ordner()).filePath(kDatei);
    QSaveFile f(pfad);
    QByteArray daten;
    for (const QString &z : zeilen)
        daten += z.toUtf8() + '\n';
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size() || !f.commit()) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(pfad);
        return false;
    }
    return true;
}

void wachse(Tabelle &t, int zeilen)
{
    t.resize(zeilen);
}
} // namespace

QString ordner()
{
    return ProgramHome::file(QStringLiteral("Bemerkungen_Vorlagen"));
}

bool lesen(const QString &datei, int klStufe, Tabelle &tabelle, std::optional<Auswahl> &auswahl, QString *fehler)
{
    auswahl.reset();
    const QString dir = ordner();
    if (!QDir().mkpath(dir)) {
        if (fehler)
            *fehler = QStringLiteral("Der Ordner \"%1\" konnte nicht angelegt werden.").arg(dir);
        return false;
    }
    if (!QFileInfo::exists(QDir(dir).filePath(kDatei))) {
        if (tabelle.size() < 2)
            wachse(tabelle, 2);
        const QString stufe = QString::number(klStufe);
        tabelle[0][1] = QStringLiteral("1: Rücktritt");
        tabelle[0][2] = QStringLiteral("... tritt zurück in Klasse ") + stufe + QLatin1Char('.');
        tabelle[1][1] = QStringLiteral("2: Wiederholung");
        tabelle[1][2] = QStringLiteral("... wiederholt die Klasse ") + stufe + QLatin1Char('.');
        if (!schreibeZeilen({zeile(tabelle[0]), zeile(tabelle[1])}, fehler))
            return false;
    }
    const QString name = FileNames::sanitize(datei);
    const QString pfad = QDir(dir).filePath(name);
    if (name.isEmpty() || !FileNames::staysInside(dir, pfad) || !QFileInfo::exists(pfad))
        return true;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(pfad);
        return false;
    }
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QStringList zeilen = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    // A line without "(" continues the entry before it.
    for (int i = int(zeilen.size()) - 1; i >= 1; --i) {
        if (!zeilen.at(i).contains(QLatin1Char('('))) {
            zeilen[i - 1] += QLatin1Char('\n') + zeilen.at(i);
            zeilen.removeAt(i);
        }
    }
    Auswahl a;
    const int n = int(zeilen.size());
    for (int j = 0; j < n; ++j) {
        const QString &z = zeilen.at(j);
        const int p = int(z.indexOf(QLatin1Char(')'))) + 1;   // 1-based, 0 for none
        wachse(tabelle, j + 2);
        tabelle[j][1] = p >= 2 ? z.mid(1, p - 2) : QString();
        tabelle[j][2] = z.mid(p);
        a.eintraege << tabelle[j][1];
    }
    wachse(tabelle, n + 4);
    a.anzahl = n + 2;
    for (int k = n + 1; k <= n + 3; ++k)
        a.eintraege << QString::number(k) + QLatin1Char(':');
    a.gewaehlt = n;
    auswahl = a;
    return true;
}

bool schreiben(int zeilen, const Tabelle &tabelle, QString *fehler)
{
    if (!QDir().mkpath(ordner())) {
        if (fehler)
            *fehler = QStringLiteral("Der Ordner \"%1\" konnte nicht angelegt werden.").arg(ordner());
        return false;
    }
    QStringList aus;
    for (int i = 0; i < zeilen && i < tabelle.size(); ++i)
        if (!tabelle.at(i)[2].trimmed().isEmpty())
            aus << zeile(tabelle.at(i));
    return schreibeZeilen(aus, fehler);
}

} // namespace Vermerkvorlagen
