#include "students/NotenSeiteBearbeiten.h"

#include "db/Database.h"
#include "grades/Zensuren.h"

namespace NotenSeiteBearbeiten {

std::optional<Feld> pfeilZiel(int spalte, int zeile, Pfeil pfeil)
{
    if (spalte < 1 || spalte > 4 || zeile < 0 || zeile >= NotenSeite::Zeilen)
        return std::nullopt;
    switch (pfeil) {
    case Pfeil::Links:
        if (spalte == 1)
            return std::nullopt;
        return Feld{spalte - 1, zeile};
    case Pfeil::Rechts:
        if (spalte == 4)
            return std::nullopt;
        return Feld{spalte + 1, zeile};
    case Pfeil::Runter:
        if (zeile == 17)
            return Feld{spalte, 21};
        if (zeile >= 24)
            return Feld{spalte, 0};
        return Feld{spalte, zeile + 1};
    case Pfeil::Hoch:
        if (zeile == 21)
            return Feld{spalte, 17};
        if (zeile == 0 || (zeile >= 18 && zeile <= 20))
            return std::nullopt;
        return Feld{spalte, zeile - 1};
    }
    return std::nullopt;
}

bool stufenSchalter(const NotenKontext &k)
{
    return k.sts && !k.ivkEsa && k.klStufe > 7;
}

QString pruefeNote(const NotenKontext &k, int spalte, const QString &eingabe)
{
    if (spalte <= 2)
        return Zensuren::korrekteZensurSEKI1(eingabe, stufenSchalter(k));
    return Zensuren::korrekteZensurSEKI(eingabe);
}

QStringList stufenMenue()
{
    return {QString(),           QStringLiteral("051"), QStringLiteral("052"), QStringLiteral("061"),
            QStringLiteral("062"), QStringLiteral("071"), QStringLiteral("072"), QStringLiteral("081"),
            QStringLiteral("082"), QStringLiteral("091"), QStringLiteral("092"), QStringLiteral("101"),
            QStringLiteral("102")};
}

QStringList bereichMenue()
{
    return {QStringLiteral("alle"), QStringLiteral("Pflichtbereich"), QStringLiteral("WP-Bereiche"),
            QStringLiteral("WP1"),  QStringLiteral("WP2"),            QStringLiteral("WP3"),
            QStringLiteral("WP4"),  QStringLiteral("WP5")};
}

QString loeschObjekt(const QString &fach, const QString &stufe)
{
    if (fach == QLatin1String("*"))
        return QStringLiteral(" die Note aller Fächer (") + stufe + QLatin1Char(')');
    return QStringLiteral(" die Note in ") + fach + QStringLiteral(" (") + stufe + QLatin1Char(')');
}

bool loeschen(Database &db, const QList<qint64> &nummern, const QString &fach, const QString &stufe,
              const QString &bereich)
{
    QString sql = QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ? AND Stufe = ?");
    QVariantList werte{0, stufe};
    if (fach != QLatin1String("*")) {
        sql += QStringLiteral(" AND FachKuerzel = ?");
        werte.append(fach);
    }
    // The kind compared in capitals, so that every engine matches alike.
    if (Zensuren::beginntMit(bereich, QStringLiteral("WP-B"))) {
        sql += QStringLiteral(" AND UPPER(KursArt) LIKE ?");
        werte.append(QStringLiteral("WP%"));
    } else if (Zensuren::beginntMit(bereich, QStringLiteral("Pfl"))) {
        sql += QStringLiteral(" AND UPPER(KursArt) NOT LIKE ?");
        werte.append(QStringLiteral("WP%"));
    } else if (Zensuren::beginntMit(bereich, QStringLiteral("WP"))) {
        sql += QStringLiteral(" AND KursArt = ?");
        werte.append(bereich);
    }
    Transaction t(db);
    for (qint64 nr : nummern) {
        werte[0] = nr;
        db.execute(sql, werte);
    }
    return t.commit();
}

QString infoNotenkontrolle(const QString &stufe)
{
    if (stufe == QLatin1String("102"))
        return QStringLiteral("Info Notenkontrolle / Prüfungsteilnahme:\n"
                              "In Klasse 10, 2. Halbjahr, wird hier auch geprüft, ob der Schüler an den Prüfungen "
                              "teilgenommen hat. \n"
                              "Gesichert wird, wenn die Prüfungsnoten in allen Prüfungsfächern vorhanden sind.\n"
                              ".");
    return QStringLiteral("Info Notenkontrolle:\n"
                          "Es werden Notendatensätze gelöscht, zu denen es keinen Kurs mehr gibt. Notendatensätze mit "
                          "bereits eingegebenen Noten bleiben unberührt. Diese können aber unten im grünen Feld gezielt "
                          "gelöscht werden, (Rädchen anklicken) .\n"
                          ".");
}

QString infoNoten()
{
    return QStringLiteral(
        "Bei den Fächern sind die Unterrichtsnoten zu sehen. Zusammenfassungen von Noten und Prüfungsnoten sind dort "
        "noch nicht einbezogen. \n"
        "Müssen Prüfungsnoten berücksichtigt werden, ist die Zeugnisnote im Extrakasten zu sehen.\n"
        "Ist ein Fachname in grauer Schrift angezeigt, dann bedeutet das, dass die Note entweder nicht im Zeugnis "
        "erscheinen soll oder dass die Note im Zeugnis mit der eines Hauptfaches zusammengefasst wird. Das Ergebnis "
        "ist in 'Zusammengefasste Noten' zu sehen.\n"
        "\n"
        "Lassen Sie eine 'Notenkontrolle' durchführen, um zu sehen, ob noch Noten fehlen oder Notendatensätze "
        "bestehen, die nicht mehr gültig sind, (unten rechts das Rädchen im roten Feld anklicken). Das Programm püft, "
        "ob es Kurszuordnungen  und damit Notendatensätze gibt, bei denen das Programm eine Note erwartet. Die "
        "Notenfelder dieser Fächer sind dann grau unterlegt.\n"
        "Falsche Notendatensätze, die bereits eine Note enthalten, lassen sich löschen, indem man unten das Rädchen "
        "im grünen Feld anklickt. Dort können vorhandene Noten gezielt gelöscht werden.\n"
        ".");
}

} // namespace NotenSeiteBearbeiten
