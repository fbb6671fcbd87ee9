#include "printing/drucken/Hilfetexte.h"

#include <QHash>

namespace Drucken {

namespace {

const QHash<QString, QStringList> &texte()
{
    static const QHash<QString, QStringList> t = {
        {QStringLiteral("InfoKomp11"),
         {QString(), QStringLiteral("Zusatztexte speichern:"), QString(),
          QStringLiteral("Geben Sie den Text ein und wählen Sie rechts eine freie Nummer."),
          QStringLiteral("Geben Sie ein Stichwort für den Text ein und klicken Sie dann auf 'Text sichern'."),
          QStringLiteral("Alle Texte werden im Ordner 'Listen_Vorlagen' unter dem Namen 'Zusatztexte' gespeichert."),
          QStringLiteral(".")}},
        {QStringLiteral("InfoKomp151"),
         {QString(), QStringLiteral("Info Notenübersicht:"), QString(),
          QStringLiteral("Der Ausdruck ist von der Zeichengröße abhängig."), QString(),
          QStringLiteral("Lassen Sie vor dem Druck die Notendaten prüfen (Button links unten)."), QStringLiteral(".")}},
        {QStringLiteral("InfoKomp131"),
         {QString(),
          QStringLiteral("Gedruckt wird eine Notenübersicht (einseitig) mit den Versäumnissen, in die wahlweise - wie im Zeugnis - "
                         "auch das kurze Kompetenzraster mit den übergreifenden Kompetenzen "
                         "gedruckt werden kann."),
          QStringLiteral("Ebenso können Bemerkungen zu den Noten in 'Zeugnisbemerkungen' eingegeben "
                         "und dann gedruckt werden."),
          QString(),
          QStringLiteral("Bitte beachten: diese Form des Zeugnisersatzes ist in der Regel nur für Klasse 5 - 8 zulässig."),
          QStringLiteral(".")}},
        {QStringLiteral("InfoKomp1311"),
         {QString(),
          QStringLiteral("Info Zeugnisdaten: Gespeichert werden nur: Die Ränder, die Unterschrift (SL) "
                         "sowie die Angabe 'Fehlzeiten ab ...'.  "),
          QStringLiteral("Das Zeugnisdatum kann in den Jahrgangsdaten für jeden Jahrgang und jedes Halbjahr gespeichert werden."),
          QStringLiteral("Die Angabe zur Notentendenz und zur Anzahl der Spalten wird nicht gespeichert, da sie von "
                         "Jahrgang zu Jahrgang unterschiedlich sein kann."),
          QStringLiteral(".")}},
        {QStringLiteral("InfoKomp16"),
         {QString(),
          QStringLiteral("Die Fehlzeiten es 1. Halbjahres werden zu den Fehlzeiten des 2. Halbjahres addiert, "
                         "für den Fall, dass bei einem Jahreszeugnis im 2. Halbjahr wurde nur die Fehlzeiten des 2. Halbjahres "
                         "eingegeben wurden und keine Jahresfehlzeiten."),
          QStringLiteral(".")}},
        {QStringLiteral("InfoKomp"),
         {QString(), QStringLiteral("Kopie und Original:"), QString(),
          QStringLiteral("Im Original wird die Zeile für den Sichtvermerk der Eltern nicht gedruckt."), QString(),
          QStringLiteral("In der Kopie erscheint diese Zeile und man kann die Namen der Klassenleitung und Schulleitung"),
          QStringLiteral("drucken, so dass das Blatt nur noch gesiegelt aber nicht unterschrieben werden muss."),
          QStringLiteral(".")}},
        {QStringLiteral("InfoKomp1312"),
         {QString(), QStringLiteral("Info Elternbrief Klasse 6/1 - Voraussetzungen:"),
          QStringLiteral("1. Die Prognose 'STS' ist in der Notenübersicht berechnet/eingetragen. "),
          QStringLiteral("2. In 'Arbeitsfelder - Empfehlung zur Schullaufbahn (Gy)' wurde für die betroffenen Schüler ein Hinweis gespeichert, (möglichst mir Termin, Zeit und Ort)."),
          QStringLiteral("Dann kann gedruckt werden."),
          QStringLiteral("Wenn nichts anderes ausgewählt wurde, unterschreibt die Klassenleitung und nimmt auch Rückmeldungen entgegen."),
          QStringLiteral(".")}},
        {QStringLiteral("InfoKomp15"),
         {QString(), QStringLiteral("Erläuterung:"), QString(),
          QStringLiteral("'Notendaten prüfen': Geprüft wird, ob beim Schüler zu jedem Kurs ein Notendatensatz vorhanden ist bzw. ob es überflüssige Notendatensätze gibt."),
          QStringLiteral("Außerdem werden noch einmal die Klassenzuordnungen bei den Kursen geprüft; diese sind für den Druck der Zensurenübersichten und Zeugnisse erforderlich."),
          QStringLiteral(".")}},
        {QStringLiteral("InfoKomp1511"),
         {QString(), QStringLiteral("Info Zeugnisdruck:"), QString(),
          QStringLiteral("Es können keine Leerformulare gedruckt werden und damit überhaupt etwas gedruckt wird, müssen Notendatensätze "
                         "existieren, (diese werden z.B. bei der Kontrolle der Notendatei eingerichtet (Button links unten))."),
          QStringLiteral(".")}},
        {QStringLiteral("InfoKomp14"),
         {QString(), QStringLiteral("Seitenumbrüche u.ä."), QString(),
          QStringLiteral("Bitte beachten Sie, dass bei vielen Ausdrucken der Seitenumbruch und damit oft die Anzahl der "
                         "benötigten Seiten von der Zeichensatzgröße und von den Einstellungen des oberen Randes abhängig ist."),
          QStringLiteral(".")}},
        {QStringLiteral("InfoKomp13"),
         {QStringLiteral("1. Linien fehlen beim Druck: Setzen Sie im Hauptmenü in 'Einstellungen' die Linienbreite auf 1."),
          QStringLiteral("2. Die Abstände der Buchstaben in den Texten sind nicht korrekt."),
          QStringLiteral("      Wählen Sie einen anderen Zeichensatz, z.B. 'Tahoma' anstelle von 'Arial'."),
          QStringLiteral("3. Es erscheinen Fächer, die der Schüler nicht (mehr) belegt hat."),
          QStringLiteral("   Ursache: Es gibt noch einen Notendatensatz beim Schüler für das Fach, (der bei einem Fachwechsel nicht automatisch gelöscht wird). "
                         "Gehen Sie in entweder in 'Kontrolle' und lassen Sie dort die Notendatei prüfen oder rufen Sie die Notenübersicht des Schülers auf und löschen Sie dort den Notendatensatz; "
                         "unten Rädchen im grünen Feld anklicken."),
          QStringLiteral("4. Die Versäumnisse sind nicht korrekt."),
          QStringLiteral(" - Die Versäumnisse der Kurse wurden nicht addiert, (in 'Versäumnisse')."),
          QStringLiteral(" - Die Versäumnisse eines Schülers wurden nachträglich in 'Versäumnisse' geändert, aber die "
                         "Summe nicht neu berechnet. Addieren Sie die Veräumnisse noch einmal oder ändern Sie die "
                         "Summen der Versäumnisse direkt beim Schüler in 'Versäumnisse'."),
          QStringLiteral("5. StS: Fächer auf erhöhtem Niveau (Kurs I) sind nicht korrekt gekennzeichnet."),
          QStringLiteral(" - Die zugehörigen Kurse des Faches sind in der Kursedatei nicht mit der richtigen Kursart gekennzeichnet.  Alle Kurse des Faches müssen entweder als K1 oder K2 "
                         "gekennzeichnet sein. Lassen Sie nach Korrektur in 'Kurse' dort das Niveau in die Notendaten eintragen."),
          QStringLiteral(".")}},
    };
    return t;
}

} // namespace

QString hilfetext(const QString &icon)
{
    return texte().value(icon).join(QLatin1Char('\n'));
}

QStringList hilfeIcons()
{
    return texte().keys();
}

} // namespace Drucken
