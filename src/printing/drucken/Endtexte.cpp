#include "printing/drucken/Endtexte.h"

#include "core/Druckeinstellungen.h"
#include "core/GUString.h"
#include "core/ProgramHome.h"
#include "core/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace Drucken {

namespace {

#ifdef Q_OS_WIN
const QString zeilenende = QStringLiteral("\r\n");
#else
const QString zeilenende = QStringLiteral("\n");
#endif

} // namespace

Endtexte::Endtexte()
    : m_zeilen(5)
{
}

QString Endtexte::datei()
{
    const QString ordner = ProgramHome::file(QStringLiteral("Listen_Vorlagen"));
    QDir().mkpath(ordner);
    return ordner + QStringLiteral("/Zusatztexte.txt");
}

void Endtexte::laden()
{
    const QString file = datei();
    if (QFileInfo::exists(file))
        lesen(file);
}

bool Endtexte::lesen(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        ui().showMessage(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(QFileInfo(file).fileName()));
        return false;
    }
    const QString inhalt = QString::fromUtf8(in.readAll());
    QStringList zeilen = inhalt.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A line end after the last line gives no line of its own.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (int i = zeilen.size() - 1; i >= 1; --i) {
        if (!zeilen[i].contains(QLatin1Char('('))) {
            zeilen[i - 1] += zeilenende + zeilen[i];
            zeilen.removeAt(i);
        }
    }
    m_zeilen.clear();
    m_uebersicht.clear();
    for (const QString &eintrag : std::as_const(zeilen)) {
        Zeile z;
        const int p = eintrag.indexOf(QLatin1Char(')'));
        if (p < 0) {
            z.text = eintrag;
        } else {
            z.stichwort = eintrag.mid(1, p - 1);
            z.text = eintrag.mid(p + 1);
        }
        m_zeilen.append(z);
        m_uebersicht += zeilenende + zeilenende + z.stichwort + QStringLiteral(" : ") + z.text;
    }
    const int n = m_zeilen.size();
    m_liste.clear();
    for (const Zeile &z : std::as_const(m_zeilen))
        m_liste.append(z.stichwort);
    for (int i = 0; i < 3; ++i) {
        m_zeilen.append(Zeile());
        m_liste.append(QString::number(n + i + 1) + QLatin1Char(':'));
    }
    m_auswahl = n;
    return true;
}

bool Endtexte::ladenAus(const QString &file)
{
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    const QString suffix = GUString::getSuffix(QFileInfo(file).fileName()).toLower();
    if (suffix == QLatin1String("doc") || suffix == QLatin1String("rtf")) {
        ui().showMessage(QStringLiteral("Die Datei hat das falsche Format. Es muss ein reines Text-Format sein."));
        return false;
    }
    return lesen(file);
}

QString Endtexte::textZu(int row) const
{
    return row >= 0 && row < m_zeilen.size() ? m_zeilen[row].text : QString();
}

bool Endtexte::sichern(const QString &auswahl, QString text)
{
    if (auswahl.isEmpty())
        return false;
    static const QRegularExpression nummer(QStringLiteral("^\\s*(\\d+)(\\.\\d*)?\\s*:"));
    const auto m = nummer.match(auswahl);
    const int row = m.hasMatch() ? m.captured(1).toInt() - 1 : -1;
    if (row < 0 || row >= m_zeilen.size()) {
        ui().showMessage(QStringLiteral("Bitte vor dem Stichwort eine Nummer von 1 bis %1 und \":\" angeben.")
                             .arg(m_zeilen.size()));
        return false;
    }
    if (auswahl.contains(QLatin1Char(')'))) {
        ui().showMessage(QStringLiteral("Das Stichwort darf keine Klammer \")\" enthalten."));
        return false;
    }
    Druck::reinerText(text);
    const QStringList textzeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 1; i < textzeilen.size(); ++i) {
        if (textzeilen[i].contains(QLatin1Char('('))) {
            ui().showMessage(QStringLiteral("Nur die erste Zeile des Textes darf eine Klammer \"(\" enthalten."));
            return false;
        }
    }
    QList<Zeile> neu = m_zeilen;
    neu[row].stichwort = auswahl;
    neu[row].text = textzeilen.join(zeilenende);
    std::swap(m_zeilen, neu);
    QString fehler;
    const bool ok = schreiben(datei(), &fehler);
    if (!ok) {
        std::swap(m_zeilen, neu);
        ui().showMessage(QStringLiteral("Die Zusatztexte konnten nicht gespeichert werden (%1). "
                                        "Die bisherige Datei bleibt unverändert.")
                             .arg(fehler),
                         QString(), UserInteraction::Icon::Warning);
        return false;
    }
    laden();
    return true;
}

bool Endtexte::schreiben(const QString &file, QString *fehler) const
{
    QString inhalt;
    for (const Zeile &z : m_zeilen)
        if (!z.text.trimmed().isEmpty())
            inhalt += QLatin1Char('(') + z.stichwort + QLatin1Char(')') + z.text + zeilenende;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(inhalt.toUtf8()) < 0 || !out.commit()) {
        if (fehler)
            *fehler = out.errorString();
        return false;
    }
    return true;
}

} // namespace Drucken
