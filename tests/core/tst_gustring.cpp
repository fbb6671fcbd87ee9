#include "core/GUString.h"

#include <QTest>

class TstGUString : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void split_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain") << "Noten.txt" << "Noten" << "txt";
        QTest::newRow("two points") << "Liste.2021.bin" << "Liste.2021" << "bin";
        QTest::newRow("no point") << "Noten" << "Noten" << "";
        QTest::newRow("point first") << ".bin" << "" << "bin";
        QTest::newRow("point last") << "Noten." << "Noten" << "";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("umlaut") << QStringLiteral("Ä.rtf") << QStringLiteral("Ä") << "rtf";
    }
    void split()
    {
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QCOMPARE(GUString::getPrefix(name), prefix);
        QCOMPARE(GUString::getSuffix(name), suffix);
    }
};

QTEST_APPLESS_MAIN(TstGUString)
#include "tst_gustring.moc"
