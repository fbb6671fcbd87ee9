#include "core/DateiverwaltungUa.h"
#include "core/ProgramHome.h"
#include "core/globalsModule.h"
#include "printing/Druck.h"

#include "ScriptedUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace DateiverwaltungUa;

class TestPrefs : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_home;
    QMap<QString, QString> m_captions;

    void writePref(const QByteArray &content)
    {
        QFile f(m_home + QStringLiteral("/Wabo.pref"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray readPref() const
    {
        QFile f(m_home + QStringLiteral("/Wabo.pref"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString setting(const QString &name)
    {
        if (name == QLatin1String("Font")) return Druck::FontName;
        if (name == QLatin1String("Size")) return QString::number(Druck::FontSize);
        if (name == QLatin1String("PenW")) return QString::number(Druck::PenW);
        if (name == QLatin1String("RandOben")) return QString::number(Druck::RaOb);
        if (name == QLatin1String("Unterschr")) return QString::number(Druck::Unterschr);
        if (name == QLatin1String("FehlAb")) return QString::number(Druck::FehlAb);
        if (name == QLatin1String("Update")) return globalsModule::UpdateSuchen ? "true" : "false";
        if (name == QLatin1String("Zeiten")) return globalsModule::zeiten;
        if (name == QLatin1String("DB")) return DBPfad;
        if (name == QLatin1String("Code")) return Codierung;
        return QStringLiteral("?");
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        m_home = m_root->filePath(QStringLiteral("home"));
        ProgramHome::setPath(m_home);
        m_captions.clear();
        setMenuCaptionSetter([this](const QString &item, const QString &caption) { m_captions[item] = caption; });
        Druck::gThePrintSettings.clear();
    }

    void parsing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("key any case") << QByteArray("#font Courier\n") << "Font" << "Courier";
        QTest::newRow("two blanks") << QByteArray("#Font  Courier\n") << "Font" << " Courier";
        QTest::newRow("later wins") << QByteArray("#Font A\n#Font B\n") << "Font" << "B";
        QTest::newRow("update JA") << QByteArray("#Update JA \n") << "Update" << "true";
        QTest::newRow("update yes") << QByteArray("#Update yes\n") << "Update" << "false";
        QTest::newRow("size fraction") << QByteArray("#Size 10.9\n") << "Size" << "10";
        QTest::newRow("size text") << QByteArray("#Size abc\n") << "Size" << "0";
        QTest::newRow("negative margin") << QByteArray("#RandOben -3.5\n") << "RandOben" << "-3";
        QTest::newRow("pen") << QByteArray("#PenW 0.5mm\n") << "PenW" << "0.5";
        QTest::newRow("zeugnis 4") << QByteArray("#Zeugnis 4\n") << "FehlAb" << "0";
        QTest::newRow("zeugnis 4 signer") << QByteArray("#Zeugnis 4\n") << "Unterschr" << "4";
        QTest::newRow("zeugnis 23") << QByteArray("#Zeugnis 23\n") << "FehlAb" << "3";
        QTest::newRow("zeugnis 012") << QByteArray("#Zeugnis 012\n") << "FehlAb" << "1";
        QTest::newRow("zeugnis 012 signer") << QByteArray("#Zeugnis 012\n") << "Unterschr" << "0";
        QTest::newRow("zeugnis 23 signer") << QByteArray("#Zeugnis 23\n") << "Unterschr" << "2";
        QTest::newRow("zeugnis blanks") << QByteArray("#Zeugnis  57 \n") << "FehlAb" << "7";
        QTest::newRow("size leading blanks") << QByteArray("#Size   12pt\n") << "Size" << "12";
        QTest::newRow("size trailing point") << QByteArray("#Size 12.\n") << "Size" << "12";
        QTest::newRow("update padded") << QByteArray("#UPDATE  ja \n") << "Update" << "true";
        QTest::newRow("zeugnis new form") << QByteArray("#Zeugnis 2;12\n") << "FehlAb" << "12";
        QTest::newRow("continuation") << QByteArray("#Zeiten 8.00,9.00\r\n,10.00\r\n\r\n") << "Zeiten"
                                      << "8.00,9.00,10.00";
        QTest::newRow("cr only") << QByteArray("#Code Win\r#Font X\r") << "Code" << "Win";
        QTest::newRow("db no blank") << QByteArray("#DB\n") << "DB" << "";
        QTest::newRow("db empty") << QByteArray("#DB \n") << "DB" << "";
        QTest::newRow("leading continuation") << QByteArray("\nirgendwas\n#Code Mac\n") << "Code" << "Mac";
    }
    void parsing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        ScriptedUserInteraction ui;
        writePref(content);
        loadPrefs();
        if (name == QLatin1String("DB") && expected.isEmpty())
            expected = QDir::toNativeSeparators(m_home + QStringLiteral("/Wabo.rbd"));
        QCOMPARE(setting(name), expected);
    }

    void defaultFileExactly_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no file") << false << QByteArray();
        QTest::newRow("empty file") << true << QByteArray();
        QTest::newRow("only other keys") << true << QByteArray("#Farbe rot\n\n#Leer\n");
    }
    void defaultFileExactly()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        ScriptedUserInteraction ui;
        if (present)
            writePref(content);
        loadPrefs();
        const QString backup = m_root->filePath(QStringLiteral("Sicherungskopien"));
        const QString expected = QStringLiteral(
            "#Download \n#Update nein\n#Beginn \n#Zeiten \n#Code \n#AnmOrdner \n#DB %1\n#Sichern %2\n"
            "#Font Arial\n#Size 10\n#PenW 0\n#RandOben 0\n#RandLinks 0\n#RandOben2 0\n#RandLinks2 0\n#Zeugnis 00\n")
                                     .arg(QDir::toNativeSeparators(m_home + QStringLiteral("/Wabo.rbd")),
                                          QDir::toNativeSeparators(backup));
        QCOMPARE(QString::fromUtf8(readPref()), expected);
        QVERIFY(QFileInfo(backup).isDir());
        QVERIFY(QFileInfo::exists(m_home + QStringLiteral("/PrinterMac.dat")));
        QCOMPARE(m_captions.value(QStringLiteral("DruckPageSetup")), QStringLiteral("Seitenformat"));
        QCOMPARE(ui.messages(), QStringList{QStringLiteral("Bitte für die Druckvorschau Seitenformat und Zeichensatz wählen.")});
    }

    void roundTripDropsUnknownKeysAndSetsCaptions()
    {
        ScriptedUserInteraction ui;
        writePref("#Farbe rot\n#Font Courier\n#Size 12\n#PenW 0.5\n#Update ja\n#Zeiten a,b\n");
        loadPrefs();
        QCOMPARE(m_captions.value(QStringLiteral("SchriftFonts")), QStringLiteral("Courier"));
        QCOMPARE(m_captions.value(QStringLiteral("Fontgroesse")), QStringLiteral("Größe 12"));
        QCOMPARE(m_captions.value(QStringLiteral("Linienbreite")), QStringLiteral("Linienbreite 0.5"));
        const QString file = QString::fromUtf8(readPref());
        QVERIFY(!file.contains(QStringLiteral("Farbe")));
        QVERIFY(file.contains(QStringLiteral("\n#Update ja\n#Beginn \n#Zeiten a,b\n")));
        QVERIFY(file.contains(QStringLiteral("\n#Font Courier\n#Size 12\n#PenW 0.5\n")));
    }

    // The file keys are settings with their defaults; a changed key is kept
    // in the file, a default one is not written.
    void fileKeys()
    {
        ScriptedUserInteraction ui;
        writePref("#Font Arial\n");
        loadPrefs();
        QCOMPARE(globalsModule::AltDateiSchluessel, QStringLiteral("mekla"));
        QCOMPARE(Austauschschluessel(), QByteArray("K7qd"));
        QVERIFY(!readPref().contains("Schluessel"));
        writePref("#AltDateiSchluessel abcde\n#Austauschschluessel Xy12\n");
        loadPrefs();
        QCOMPARE(globalsModule::AltDateiSchluessel, QStringLiteral("abcde"));
        QCOMPARE(Austauschschluessel(), QByteArray("Xy12"));
        QVERIFY(readPref().contains("#AltDateiSchluessel abcde\n"));
        QVERIFY(readPref().contains("#Austauschschluessel Xy12\n"));
        QVERIFY(ui.messages().filter(QStringLiteral("abcde")).isEmpty());
        writePref("");
        loadPrefs();
        QCOMPARE(Austauschschluessel(), QByteArray("K7qd"));
    }

    // The fixed texts of the report notes are settings with their defaults;
    // only changed ones are written.
    void reportTexts()
    {
        ScriptedUserInteraction ui;
        writePref("#Font Arial\n");
        loadPrefs();
        QCOMPARE(Druck::Schulrecht, QStringLiteral("www.landesrecht-hamburg.de"));
        QCOMPARE(Druck::UlvoZitat1, Druck::standardUlvoZitat(1));
        QVERIFY(!readPref().contains("Ulvo") && !readPref().contains("Schulrecht"));
        writePref("#Schulrecht https://recht.example\n#UlvoTraeger Verein  Weg 1  20000  Hamburg\n"
                  "#UlvoQuelle   Psalm 1,1\n");
        loadPrefs();
        QCOMPARE(Druck::Schulrecht, QStringLiteral("https://recht.example"));
        QCOMPARE(Druck::UlvoTraeger, QStringLiteral("Verein  Weg 1  20000  Hamburg"));
        QCOMPARE(Druck::UlvoQuelle, QStringLiteral("  Psalm 1,1"));
        QCOMPARE(Druck::UlvoZitat2, Druck::standardUlvoZitat(2));
        QVERIFY(readPref().contains("#UlvoTraeger Verein  Weg 1  20000  Hamburg\n"));
        QVERIFY(!readPref().contains("UlvoZitat"));
        writePref("");
        loadPrefs();
        QCOMPARE(Druck::Schulrecht, QStringLiteral("www.landesrecht-hamburg.de"));
        QCOMPARE(Druck::UlvoQuelle, QStringLiteral("  Psalm 32,8"));
    }

    // The later of two lines wins, in the setting and in the menu caption.
    void laterLineSetsTheCaption()
    {
        ScriptedUserInteraction ui;
        writePref("#Font Courier\n#Size 9\n#font Times\n#Size 10.9\n");
        loadPrefs();
        QCOMPARE(Druck::FontName, QStringLiteral("Times"));
        QCOMPARE(m_captions.value(QStringLiteral("SchriftFonts")), QStringLiteral("Times"));
        QCOMPARE(m_captions.value(QStringLiteral("Fontgroesse")), QStringLiteral("Größe 10"));
        QVERIFY(!m_captions.contains(QStringLiteral("Linienbreite")));   // no PenW line: caption untouched
    }

    // A value holding a line end cannot become a key line of its own.
    void lineBreakCannotInjectAKey()
    {
        ScriptedUserInteraction ui;
        loadPrefs();
        const QString backup = SicherungsPfad;
        DBPfad = QStringLiteral("/daten/Wabo.rbd\n#Sichern /anderswo");
        QVERIFY(prefspeichern());
        loadPrefs();
        QCOMPARE(DBPfad, QStringLiteral("/daten/Wabo.rbd#Sichern /anderswo"));
        QCOMPARE(SicherungsPfad, backup);
    }

    void zeugnisValuesSurviveASave_data()
    {
        QTest::addColumn<int>("signer");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("line");
        QTest::newRow("digits") << 2 << 3 << "#Zeugnis 23";
        QTest::newRow("threshold 10") << 2 << 10 << "#Zeugnis 2;10";
        QTest::newRow("signer 11") << 11 << 0 << "#Zeugnis 11;0";
    }
    void zeugnisValuesSurviveASave()
    {
        QFETCH(int, signer);
        QFETCH(int, threshold);
        QFETCH(QString, line);
        ScriptedUserInteraction ui;
        loadPrefs();
        Druck::Unterschr = signer;
        Druck::FehlAb = threshold;
        QVERIFY(prefspeichern());
        QVERIFY(QString::fromUtf8(readPref()).contains(QLatin1Char('\n') + line + QLatin1Char('\n')));
        loadPrefs();
        QCOMPARE(Druck::Unterschr, signer);
        QCOMPARE(Druck::FehlAb, threshold);
    }

    void folders()
    {
        ScriptedUserInteraction ui;
        const QString blocks = m_root->filePath(QStringLiteral("Bausteine"));
        QDir().mkpath(blocks);
        writePref(QStringLiteral("#PfadBau %1\n#Sichern %2\n")
                      .arg(blocks, m_root->filePath(QStringLiteral("weg")))
                      .toUtf8());
        loadPrefs();
        QCOMPARE(OrdnBausteinePfad, blocks);
        QVERIFY(readPref().contains("\n#PfadBau " + QDir::toNativeSeparators(blocks).toUtf8() + "\n"));
        QCOMPARE(SicherungsPfad, QDir::toNativeSeparators(m_root->filePath(QStringLiteral("Sicherungskopien"))));

        QDir(blocks).removeRecursively();
        loadPrefs();
        QVERIFY(OrdnBausteinePfad.isEmpty());
        QVERIFY(!readPref().contains("PfadBau"));
    }

    void pageFormatCaption_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("caption");
        QTest::newRow("A3") << QSizeF(842, 1191) << false << "DIN A3";
        QTest::newRow("A4 quer") << QSizeF(595, 842) << true << "DIN A4, quer";
        QTest::newRow("A4") << QSizeF(595, 842) << false << "DIN A4";
    }
    void pageFormatCaption()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, landscape);
        QFETCH(QString, caption);
        ScriptedUserInteraction ui;
        const QPageLayout layout(QPageSize(size, QPageSize::Point), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                 QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        Druck::gThePrintSettings = Druck::pageLayoutToString(layout);
        QVERIFY(Druck::PrinterWrite());
        Druck::gThePrintSettings.clear();
        loadPrefs();
        QCOMPARE(m_captions.value(QStringLiteral("DruckPageSetup")), caption);
        QVERIFY(ui.messages().isEmpty());
        QPageLayout back;
        QVERIFY(Druck::pageLayoutFromString(Druck::gThePrintSettings, &back));
        QCOMPARE(back.fullRectPoints(), layout.fullRectPoints());
        QCOMPARE(papierformatText(842, 1191), QStringLiteral("DIN A3"));
    }

    void foreignPrinterFileCountsAsAbsent()
    {
        ScriptedUserInteraction ui;
        QDir().mkpath(m_home);
        QFile f(m_home + QStringLiteral("/PrinterMac.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x00\x01binary set-up of another platform", 35);
        f.close();
        loadPrefs();
        QVERIFY(Druck::gThePrintSettings.isEmpty());
        QCOMPARE(m_captions.value(QStringLiteral("DruckPageSetup")), QStringLiteral("Seitenformat"));
    }

    void writeProtectedFile()
    {
        if (geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        ScriptedUserInteraction ui;
        writePref("#Font Courier\n");
        QFile::setPermissions(m_home + QStringLiteral("/Wabo.pref"), QFile::ReadOwner);
        loadPrefs();
        QCOMPARE(Druck::FontName, QStringLiteral("Courier"));
        QVERIFY(ui.saw(QStringLiteral("Die Datei Wabo.pref ist schreibgeschützt.")));
        QVERIFY(ui.saw(QStringLiteral("Die Datei Wabo.pref oder der Programmordner sind schreibgeschützt!")));
        QCOMPARE(readPref(), QByteArray("#Font Courier\n"));
    }

    // A preference file that cannot be read is reported and not replaced.
    void unreadableFileIsKept()
    {
        ScriptedUserInteraction ui;
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Wabo.pref")));   // not a readable file
        loadPrefs();
        QVERIFY(ui.saw(QStringLiteral("Die Datei Wabo.pref kann nicht gelesen werden.")));
        QVERIFY(!ui.saw(QStringLiteral("Die Datei Wabo.pref oder der Programmordner sind schreibgeschützt!")));
        QVERIFY(QFileInfo(m_home + QStringLiteral("/Wabo.pref")).isDir());
        QCOMPARE(Druck::FontName, QStringLiteral("Arial"));
        QCOMPARE(DBPfad, QDir::toNativeSeparators(m_home + QStringLiteral("/Wabo.rbd")));
    }

    void extractDirectivesWithoutFile()
    {
        QVERIFY(!extractDirectives(QString()));
    }
};

QTEST_GUILESS_MAIN(TestPrefs)
#include "tst_prefs.moc"
