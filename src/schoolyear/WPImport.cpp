#include "schoolyear/WPImport.h"

#include "core/DateiverwaltungUa.h"
#include "core/ProgramHome.h"
#include "core/Sicherungskopie.h"
#include "core/UserInteraction.h"
#include "core/Zerlege.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "db/SQLManagement.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>


namespace WPImport {

namespace {

struct Namensspalten {
    QString name, vorname;
};

Namensspalten namensspalten(Layout layout)
{
    if (layout == Layout::Torvelin)
        return {QStringLiteral("Name"), QStringLiteral("Vorname")};
    return {QStringLiteral("SchName"), QStringLiteral("SchVorname")};
}

// The area's course kind in the other database and whether it has blocks.
struct Bereich {
    QString kursArt;
    bool mitBloecken = false;
};

bool bereichVon(const QString &area, Bereich *out)
{
    static const QList<std::pair<QString, Bereich>> tabelle = {
        {QStringLiteral("K"), {QStringLiteral("K"), true}},
        {QStringLiteral("WP12"), {QStringLiteral("WP12"), true}},
        {QStringLiteral("WP34"), {QStringLiteral("WP34"), true}},
        {QStringLiteral("WPA1"), {QStringLiteral("WP4"), false}},
        {QStringLiteral("WPA2"), {QStringLiteral("WP5"), false}},
    };
    for (const auto &[code, bereich] : tabelle) {
        if (code.compare(area, Qt::CaseInsensitive) == 0) {
            *out = bereich;
            return true;
        }
    }
    return false;
}

// The course number there stored as its leading whole number: "03" is "3",
// a text without leading digits "0".
QString kursNrText(const QString &kursNr)
{
    return QString::number(globalsModule::leerNull(kursNr));
}

QString nameText(const QString &name, const QString &vorname)
{
    return name + QStringLiteral(", ") + vorname;
}

} // namespace

Layout layoutVon(const QString &file)
{
    return QFileInfo(file).fileName().compare(QLatin1String("Torvelin.rbd"), Qt::CaseInsensitive) == 0
        ? Layout::Torvelin
        : Layout::Pumarek;
}

QString fehlendeTeile(Database &wahl, Layout layout)
{
    const Namensspalten n = namensspalten(layout);
    const QList<std::pair<QString, QStringList>> teile = {
        {QStringLiteral("Schueler"), {QStringLiteral("SchNummer"), n.name, n.vorname, QStringLiteral("Jahrgang")}},
        {QStringLiteral("Kurse"),
         {QStringLiteral("Jahrgang"), QStringLiteral("KursArt"), QStringLiteral("Blocknummer"), QStringLiteral("KursNr"),
          QStringLiteral("Fachkuerzel"), QStringLiteral("Kursnummer"), QStringLiteral("LehrerKuerzel")}},
        {QStringLiteral("SchKurse"), {QStringLiteral("Jahrgang"), QStringLiteral("SchNummer"), QStringLiteral("KursNummer")}},
    };
    for (const auto &[tabelle, spalten] : teile) {
        if (!wahl.hasTable(tabelle))
            return QStringLiteral("In der Datenbank fehlt die Tabelle \"%1\".").arg(tabelle);
        for (const QString &spalte : spalten) {
            if (!wahl.hasColumn(tabelle, spalte))
                return QStringLiteral("In der Datenbank fehlt in der Tabelle \"%1\" die Spalte \"%2\".").arg(tabelle, spalte);
        }
    }
    return QString();
}

bool leseWahlSchueler(Database &wahl, Layout layout, const QString &wahlJahrgang, Database &wabo,
                      const QString &jhrg, Paarung *out)
{
    *out = Paarung{};
    const Namensspalten n = namensspalten(layout);
    // Column names come from the fixed pair above; the year group is bound and
    // compared as text, whatever kind its column has there.
    RecordSet s = wahl.trySelect(QStringLiteral("SELECT SchNummer, %1, %2 FROM Schueler WHERE CAST(Jahrgang AS TEXT) = ?")
                                     .arg(n.name, n.vorname),
                                 {wahlJahrgang});
    if (!s.isValid())
        return false;
    const int anzahl = s.rowCount();
    out->paare = Paartabelle(anzahl + 2, std::array<qint64, 4>{0, 0, 0, 0});
    out->paare[0][0] = anzahl;
    int k = 0;
    for (; !s.eof(); s.moveNext()) {
        ++k;
        out->paare[k][2] = s.integer(0);
        const QString name = s.text(1), vorname = s.text(2);
        RecordSet p = wabo.trySelect(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? AND Name = ? AND Vorname = ?"),
                                     {jhrg, name, vorname});
        if (p.isValid() && !p.eof()) {
            out->paare[k][1] = p.integer(0);
            if (p.rowCount() > 1)
                out->namensgleiche << nameText(name, vorname);
        } else {
            out->ohnePartner << nameText(name, vorname);
        }
    }
    return true;
}

QString zielKursart(const QString &caption)
{
    const QString t = caption.trimmed();
    if (t.startsWith(QLatin1Char('K'), Qt::CaseInsensitive))
        return QStringLiteral("K");
    int i = int(t.size());
    while (i > 0 && t.at(i - 1).isDigit() && t.at(i - 1).unicode() < 128)
        --i;
    // A single elective area is kind "WP" in the rest of the program.
    return QStringLiteral("WP") + t.mid(i);
}

Eintragung Eintrage(Database &wahl, Database &wabo, const QString &area, int block, const QString &kursart,
                    const Paartabelle &paare, const QString &wahlJahrgang, const QString &jhrg,
                    const QString &stufe)
{
    Eintragung e;
    const QString jahrgangDort = wahlJahrgang.isEmpty() ? jhrg : wahlJahrgang;
    Bereich bereich;
    if (!bereichVon(area, &bereich)) {
        e.ok = true;
        return e;
    }
    QString sql = QStringLiteral("SELECT KursNr, Fachkuerzel, Kursnummer, LehrerKuerzel FROM Kurse "
                                 "WHERE CAST(Jahrgang AS TEXT) = ? AND CAST(KursArt AS TEXT) = ?");
    QVariantList werte{jahrgangDort, bereich.kursArt};
    if (bereich.mitBloecken) {
        sql += QStringLiteral(" AND CAST(Blocknummer AS TEXT) = ? AND CAST(KursNr AS TEXT) > '0'");
        werte << QString::number(block);
    }
    Transaction t(wabo);
    // The next numbers after the largest of the whole table, read inside the unit.
    qint64 naechste = wabo.scalar(QStringLiteral("SELECT MAX(KursNummer) FROM Kurse")).toLongLong();
    RecordSet kurse = wahl.trySelect(sql, werte);
    for (; kurse.isValid() && !kurse.eof(); kurse.moveNext()) {
        ++naechste;
        wabo.insertRecord(QStringLiteral("Kurse"),
                          {QStringLiteral("KursNummer"), QStringLiteral("Jahrgang"), QStringLiteral("KursKlassen"),
                           QStringLiteral("Stufe"), QStringLiteral("FachKuerzel"), QStringLiteral("KursArt"),
                           QStringLiteral("KursNr"), QStringLiteral("LehrerKuerzel"), QStringLiteral("KursWochenstdn"),
                           QStringLiteral("KursStundenpl")},
                          {naechste, jhrg, 0, stufe, kurse.text(1), kursart, kursNrText(kurse.text(0)), kurse.text(3), 0,
                           QString()});
        ++e.kurse;
        const QString kursDort = kurse.text(2);
        // Two students there paired with one student here give one membership.
        QSet<qint64> eingetragen;
        for (int j = 1; j < paare.size() && j <= paare.value(0)[0]; ++j) {
            const qint64 hier = paare[j][1];
            if (hier <= 0 || eingetragen.contains(hier))
                continue;
            RecordSet wahlen = wahl.trySelect(QStringLiteral("SELECT SchNummer FROM SchKurse WHERE CAST(Jahrgang AS TEXT) = ? "
                                                             "AND CAST(SchNummer AS TEXT) = ? AND CAST(KursNummer AS TEXT) = ?"),
                                              {jahrgangDort, QString::number(paare[j][2]), kursDort});
            if (!wahlen.isValid() || wahlen.eof())
                continue;
            wabo.insertRecord(QStringLiteral("KurseSch"),
                              {QStringLiteral("Antrag"), QStringLiteral("Jahrgang"), QStringLiteral("Stufe"),
                               QStringLiteral("SchNummer"), QStringLiteral("KursNummer")},
                              {QString(), jhrg, stufe, hier, naechste});
            eingetragen.insert(hier);
            ++e.mitgliedschaften;
        }
    }
    e.ok = t.commit();
    if (!e.ok) {
        e.fehler = t.errorText();
        e.kurse = 0;
        e.mitgliedschaften = 0;
    }
    return e;
}

namespace {

// The other database: "Torvelin/Torvelin.rbd" beside the program home, else
// chosen by the user. Empty when none.
QString findeWahlDatei()
{
    const QString fest = QDir(ProgramHome::beside(QStringLiteral("Torvelin"))).filePath(QStringLiteral("Torvelin.rbd"));
    if (QFileInfo(fest).isFile())
        return fest;
    const QString gewaehlt = ui().openFile(QStringLiteral("Wählen Sie die Datenbank: PumarekNeu.rbd"),
                                           ProgramHome::path(), QStringLiteral("Datenbank (*.rbd)"));
    if (gewaehlt.isEmpty())
        return QString();
    // Links resolved; a link that leads nowhere gives nothing.
    return QFileInfo(gewaehlt).canonicalFilePath();
}

struct Block {
    int nummer;
    QString ziel;
};

} // namespace

void ImportWP(const Auswahl &a, std::shared_ptr<Database> *wahlDb)
{
    if (a.wahlJahrgang.isEmpty()) {
        ui().showMessage(QStringLiteral("Bitte die Jahrgangsbezeichnung im Torvelin-Programm eingeben"));
        return;
    }
    if (!ConfirmImportStufe(QStringLiteral("Sollen die WP-Kurse übernommen werden?")))
        return;
    DateiverwaltungUa::Sicherungskopie();

    const QString datei = findeWahlDatei();
    if (datei.isEmpty()) {
        ui().showMessage(QStringLiteral("Konnte Datenbank PumarekNeu.rbd nicht öffnen."));
        if (wahlDb)
            wahlDb->reset();
        return;
    }
    auto wahl = std::make_shared<SQLManagement::SqliteDBHandle>(
        SQLManagement::makeConnectID(QStringLiteral("sqlite:") + datei));
    wahl->setReadOnly(true);
    if (wahlDb)
        *wahlDb = wahl;
    if (!wahl->connect()) {
        ui().showMessage(QStringLiteral("Keine Verbindung zur Datenbank"), wahl->errorMessage());
        return;
    }
    const Layout layout = layoutVon(datei);
    const QString fehlt = fehlendeTeile(*wahl, layout);
    if (!fehlt.isEmpty()) {
        ui().showMessage(QStringLiteral("Die Datenbank \"%1\" hat nicht den Aufbau von '%2': %3 Es wurde nichts übernommen.")
                             .arg(QFileInfo(datei).fileName(),
                                  layout == Layout::Torvelin ? QStringLiteral("Torvelin") : QStringLiteral("Pumarek"), fehlt));
        return;
    }
    Database *wabo = globalsModule::WaboDb.get();
    Paarung paarung;
    if (!wabo || !leseWahlSchueler(*wahl, layout, a.wahlJahrgang, *wabo, Jahrgaenge_Klassen::Jhrg, &paarung)) {
        ui().showMessage(QStringLiteral("Konnte keinen Jahrgang mit der angegebenen Bezeichnung in 'Torvelin' finden."));
        return;
    }

    // The blocks of the pressed area, checked before any is taken over where
    // the area says so.
    QString bereichCode;
    QList<Block> bloecke;
    QString abbruch;            // message that ends the import after the blocks before it
    int abbruchNach = -1;       // number of blocks taken over before that message
    switch (a.index) {
    case 1:
    case 2: {
        bereichCode = a.index == 1 ? QStringLiteral("WP12") : QStringLiteral("WP34");
        const int erste = a.index == 1 ? 1 : 3;
        for (int b = 1; b <= 2; ++b) {
            if (!a.block[erste + b - 1])
                continue;
            const QString ziel = a.kursart[erste + b - 1];
            if (ziel.isEmpty()) {
                abbruch = (a.index == 2 && b == 2) ? QStringLiteral("Bitte den WP-Bereich festlegen.")
                                                   : QStringLiteral("Bitte den Zielbereich festlegen.");
                abbruchNach = int(bloecke.size());
                break;
            }
            bloecke << Block{b, ziel};
        }
        break;
    }
    case 3: {
        bereichCode = QStringLiteral("K");
        bool zugeordnet = false, unvollstaendig = false;
        for (int j = 1; j <= 6; ++j) {
            if (!a.grossBlock[j])
                continue;
            if (a.grossZiel[j].isEmpty())
                unvollstaendig = true;
            else
                zugeordnet = true;
        }
        if (!zugeordnet) {
            ui().showMessage(QStringLiteral("Bitte die Zuordnungen festlegen."));
            return;
        }
        if (unvollstaendig) {
            ui().showMessage(QStringLiteral("Bitte alle Zuordnungen festlegen."));
            return;
        }
        for (int j = 1; j <= 6; ++j) {
            if (a.grossBlock[j])
                bloecke << Block{j, a.grossZiel[j]};
        }
        break;
    }
    case 4:
    case 5: {
        bereichCode = a.index == 4 ? QStringLiteral("WPA1") : QStringLiteral("WPA2");
        const QString ziel = a.kursart[a.index + 1];
        if (ziel.isEmpty()) {
            ui().showMessage(QStringLiteral("Bitte den Zielbereich festlegen."));
            return;
        }
        bloecke << Block{0, ziel};
        break;
    }
    default:
        break;
    }

    int kurse = 0, mitglieder = 0;
    QStringList fehler;
    for (const Block &b : bloecke) {
        const Eintragung e = Eintrage(*wahl, *wabo, bereichCode, b.nummer, zielKursart(b.ziel), paarung.paare,
                                      a.wahlJahrgang, Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe);
        kurse += e.kurse;
        mitglieder += e.mitgliedschaften;
        if (!e.ok)
            fehler << e.fehler;
    }
    if (!abbruch.isEmpty()) {
        ui().showMessage(abbruch);
        if (abbruchNach == 0)
            return;
    }
    if (a.index < 1 || a.index > 5)
        return;

    // The summary: what was taken over and which students were left out.
    QString text = QStringLiteral("Übernahme aus \"%1\", Jahrgang \"%2\":\n%3 Kurs(e) und %4 Kurszuordnung(en) angelegt.")
                       .arg(QFileInfo(datei).fileName(), a.wahlJahrgang)
                       .arg(kurse)
                       .arg(mitglieder);
    if (paarung.paare.value(0)[0] == 0)
        text += QStringLiteral("\n\nIn der Datenbank gibt es keine Schüler des Jahrgangs \"%1\": es wurde niemand "
                               "zugeordnet.")
                    .arg(a.wahlJahrgang);
    if (kurse == 0)
        text += QStringLiteral("\n\nEs wurden keine Kurse übernommen.");
    if (!paarung.ohnePartner.isEmpty())
        text += QStringLiteral("\n\nOhne passenden Schüler im Jahrgang %1 (nirgends eingetragen):\n")
                    .arg(Jahrgaenge_Klassen::Jhrg)
                + paarung.ohnePartner.join(QLatin1Char('\n'));
    if (!paarung.namensgleiche.isEmpty())
        text += QStringLiteral("\n\nMehrere Schüler gleichen Namens (der erste wurde genommen):\n")
                + paarung.namensgleiche.join(QLatin1Char('\n'));
    if (!fehler.isEmpty())
        text += QStringLiteral("\n\nNicht übernommen:\n") + fehler.join(QLatin1Char('\n'));
    ui().showMessage(text);
}

bool ConfirmImportStufe(const QString &text)
{
    // "Richtig" is the action, "Abbruch" answers Escape and the close box.
    return ui().ask(text, {QStringLiteral("Richtig"), QStringLiteral("Abbruch")}, 0, 1) == 0;
}

QString hilfetextTorvelin()
{
    const QStringList zeilen = {
        QString(),
        QStringLiteral("Kursübernahme aus 'Pumarek' (und 'Zirrel')"),
        QString(),
        QStringLiteral("1. Benutzen Sie bitte das neue Programm 'Pumarek'."),
        QString(),
        QStringLiteral("2. Wenn Sie noch das alte Programm 'Zirrel' benutzt haben, dann beachten Sie, dass bei der Übernahme "
                       "der Kurse mit ihren Schülern die"),
        QStringLiteral("Blöcke im Zirrel-Programm den WP-Bereichen im Wabo-Programm entsprechen."),
        QString(),
        QStringLiteral("Wurden im Programm 'Zirrel' getrennt davon Wahlen für die WP-Bereiche 3 und 4"),
        QStringLiteral("eingegeben, müssen diese über 'WP3-Blockung' bzw. 'WP4-Blockung' importiert werden."),
        QStringLiteral("Die Fachkürzel und -namen der zu übernehmenden Fächer müssen bei der Übernahme aus 'Zirrel' im "
                       "Wabo-Programm "),
        QStringLiteral("bereits definiert und die Kürzel in den Fachkürzellisten der WP-Bereiche eingetragen sein."),
        QStringLiteral("."),
    };
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace WPImport
