// Importing all course grade lists of a folder: good lists are stored, lists
// of another course, damaged or foreign-key enciphered lists and lists with a
// field that is no grade are skipped whole; names that are not found or not
// unique are reported.

#include "NotenFixture.h"
#include "ScriptedUserInteraction.h"

#include "core/DateiverwaltungUa.h"
#include "grades/Kursnotenimport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Kursnoten;

namespace {

QString zeile(const QString &name, const QMap<int, QString> &felder)
{
    QStringList f(28);
    f[0] = name;
    for (auto it = felder.begin(); it != felder.end(); ++it)
        f[it.key() - 1] = it.value();
    return f.join(QLatin1Char(';'));
}

QString kopf(const QString &fach)
{
    return QStringLiteral("Gy;2;082;K;0;") + fach + QStringLiteral(" 1;Frau A;4;;;;50:50;30:70;0;;;;21;S");
}

QString dump()
{
    QStringList z;
    RecordSet rs = globalsModule::WaboDb->select(QStringLiteral(
        "SELECT SchNummer, FachKuerzel, Stufe, Note, NoteHJ2, Fehlzeit, Prf, PrfGew FROM NotenSch "
        "ORDER BY SchNummer, FachKuerzel, Stufe"));
    for (; rs && !rs.eof(); rs.moveNext()) {
        QStringList f;
        for (int c = 0; c < rs.columnCount(); ++c)
            f << rs.text(c);
        z << f.join(QLatin1Char('|'));
    }
    RecordSet k = globalsModule::WaboDb->select(
        QStringLiteral("SELECT FachKuerzel, Gewichtung, GewichtKl FROM Kurse ORDER BY FachKuerzel"));
    for (; k && !k.eof(); k.moveNext())
        z << k.text(0) + QLatin1Char('|') + k.text(1) + QLatin1Char('|') + k.text(2);
    return z.join(QLatin1Char('\n'));
}

} // namespace

class TestKursnotenimport : public QObject {
    Q_OBJECT
private slots:
    void ordnerImport();
};

void TestKursnotenimport::ordnerImport()
{
    NotenFixture f;
    QVERIFY(f.ok());
    NotenFixture::kontext(QStringLiteral("082"), false);
    ScriptedUserInteraction ui;
    DateiverwaltungUa::setAustauschschluessel(DateiverwaltungUa::standardAustauschschluessel());
    QVERIFY(f.exec("INSERT INTO Lehrer (LehrerKuerzel) VALUES ('Ab')"));
    const QStringList faecher = {"Mat", "Deu", "Eng", "Bio", "Ges"};
    const QStringList namen = {"Mathematik", "Deutsch", "Englisch", "Biologie", "Geschichte"};
    for (int i = 0; i < faecher.size(); ++i) {
        QVERIFY(f.fach(faecher[i], namen[i]));
        QVERIFY(f.exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, LehrerKuerzel, "
                       "Gewichtung) VALUES (?, ?, '082', 'K', ?, '1', 'Ab', '40:60')",
                       {i + 1, NotenFixture::kJg, faecher[i]}));
    }
    QVERIFY(f.exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) VALUES (1, 'Abel', 'Anna', ?), "
                   "(2, 'Kaya', 'Ali', ?), (3, 'Kaya', 'Ali', ?)",
                   {NotenFixture::kJg, NotenFixture::kJg, NotenFixture::kJg}));
    QVERIFY(f.exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (1, 1), (2, 1)"));
    // Stored rows: Abel's maths row carries an exam entry that must stay.
    QVERIFY(f.exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, NoteHJ2, Fehlzeit, Prf, "
                   "PrfGew) VALUES (1, 'Mat', '082', 'K', '5', '5', 1, 'M', 3), "
                   "(1, 'Deu', '082', 'K', '8', '8', 2, '', NULL), (1, 'Ges', '082', 'K', '8', '8', 0, '', NULL)"));

    QTemporaryDir dir;
    auto schreibe = [&dir](const QString &name, const QByteArray &bytes) {
        QFile d(dir.filePath(name));
        QVERIFY(d.open(QIODevice::WriteOnly));
        d.write(bytes);
    };
    const QString abel = zeile(QStringLiteral("Abel, Anna"), {{15, "3"}, {24, "2+"}, {26, "2"}});
    schreibe(QStringLiteral("082-K Mat 1 (Ab).txt"),
             (kopf("Mathematik") + "\r" + abel + "\r" + zeile("Weg, Willi", {{24, "3"}}) + "\r"
              + zeile("Kaya, Ali", {{24, "4"}}) + "\r")
                 .toUtf8());
    schreibe(QStringLiteral("082-K Deu 1 (Ab).txt"), (kopf("Mathematik") + "\r" + abel + "\r").toUtf8());
    schreibe(QStringLiteral("082-K Eng 1 (Ab).bin"), QByteArray("0123456789abc"));
    DateiverwaltungUa::setAustauschschluessel("fremd");
    DateiverwaltungUa::verschluesseln(kopf("Biologie") + "\r" + abel + "\r", dir.filePath("082-K Bio 1 (Ab).bin"));
    DateiverwaltungUa::setAustauschschluessel(DateiverwaltungUa::standardAustauschschluessel());
    schreibe(QStringLiteral("082-K Ges 1 (Ab).txt"),
             (kopf("Geschichte") + "\r" + zeile(QStringLiteral("Abel, Anna"), {{24, "7"}}) + "\r").toUtf8());

    const QString vorher = dump();
    const ImportBericht b = NotenimpNeu(dir.path());
    const QString nachher = dump();
    // Only the maths list changed anything: Abel's row (exam entry kept) and
    // the maths weights.
    QStringList erwartet = vorher.split(QLatin1Char('\n'));
    erwartet.replaceInStrings(QStringLiteral("1|Mat|082|5|5|1|M|3"), QStringLiteral("1|Mat|082|11|12|3|M|3"));
    erwartet.replaceInStrings(QStringLiteral("Mat|40:60|"), QStringLiteral("Mat|30:70|50:50"));
    QCOMPARE(nachher, erwartet.join(QLatin1Char('\n')));
    QCOMPARE(b.listen, 1);
    QCOMPARE(b.schueler, 1);
    const QString bericht = Berichtstext(b);
    QVERIFY2(bericht.contains(QStringLiteral("082-K Deu 1 (Ab).txt: Die Liste gehört zu einem anderen Kurs")),
             qPrintable(bericht));
    QVERIFY(bericht.contains(QStringLiteral(
        "Die Datei 082-K Eng 1 (Ab).bin ist beschädigt oder nicht mit dem Austauschschlüssel verschlüsselt.")));
    QVERIFY(bericht.contains(QStringLiteral(
        "Die Datei 082-K Bio 1 (Ab).bin ist beschädigt oder nicht mit dem Austauschschlüssel verschlüsselt.")));
    QVERIFY(bericht.contains(QStringLiteral("082-K Ges 1 (Ab).txt: Zeile 2, Feld 24: \"7\" ist keine Note")));
    QVERIFY(bericht.contains(QStringLiteral("082-K Mat 1 (Ab).txt: Weg, Willi")));
    QVERIFY(bericht.contains(QStringLiteral("082-K Mat 1 (Ab).txt: Kaya, Ali")));
    QVERIFY(bericht.startsWith(QStringLiteral("Importiert: 1 Listen mit 1 Schülerzeilen.")));

    // The same folder again gives the same tables.
    NotenimpNeu(dir.path());
    QCOMPARE(dump(), nachher);
}

QTEST_MAIN(TestKursnotenimport)
#include "tst_kursnotenimport.moc"
