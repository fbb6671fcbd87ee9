// Files that appear complete or not at all: temporary names, placing, and
// the removal of what a killed run left behind.

#include "db/AtomicFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

class TestAtomicFiles : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        return path;
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void placeKeepsOrReplaces()
    {
        const QString final = write(QStringLiteral("A.rbd"), "alt");
        const QString temp = AtomicFiles::reserve(final);
        QVERIFY(!temp.isEmpty());
        QVERIFY(QFileInfo(temp).fileName().startsWith(QStringLiteral("A.rbd.")));
        QVERIFY(temp.endsWith(QStringLiteral(".wabo-tmp")));
        write(QFileInfo(temp).fileName(), "neu");

        // An existing file is never replaced where it must be kept; the
        // temporary file stays for another try.
        QString error;
        QVERIFY(!AtomicFiles::place(temp, final, AtomicFiles::Existing::Keep, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(read(final), QByteArray("alt"));
        QVERIFY(QFileInfo::exists(temp));

        QVERIFY(AtomicFiles::place(temp, final, AtomicFiles::Existing::Replace));
        QCOMPARE(read(final), QByteArray("neu"));
        QVERIFY(!QFileInfo::exists(temp));
    }

    // Only names of the temporary pattern go, never one still being written.
    void leftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("temporary") << "Schule-2024.rbd.Ab12Cd.wabo-tmp" << true;
        QTest::newRow("its journal") << "Schule-2024.rbd.Ab12Cd.wabo-tmp-journal" << true;
        QTest::newRow("earlier naming") << "Schule-2024.rbd.x9Y8z7.part" << true;
        QTest::newRow("finished file") << "Schule-2024.rbd" << false;
        QTest::newRow("another program's part") << "Schule-2024.rbd.part" << false;
        QTest::newRow("other final name") << "Notizen.txt.Ab12Cd.wabo-tmp" << false;
        QTest::newRow("five characters") << "Schule-2024.rbd.Ab12C.wabo-tmp" << false;
    }
    void leftovers()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        const QString path = write(name, "x");
        const int count = AtomicFiles::removeLeftovers(m_dir.path(), AtomicFiles::temporaryNames(QStringLiteral(".+\\.rbd")));
        QCOMPARE(count, removed ? 1 : 0);
        QCOMPARE(QFileInfo::exists(path), !removed);
        QFile::remove(path);
    }

    void fileInUseStays()
    {
        const QString temp = AtomicFiles::reserve(m_dir.filePath(QStringLiteral("B.rbd")));
        const QRegularExpression pattern = AtomicFiles::temporaryNames(QStringLiteral("B\\.rbd"));
        QCOMPARE(AtomicFiles::removeLeftovers(m_dir.path(), pattern), 0);
        QVERIFY(QFileInfo::exists(temp));
        AtomicFiles::discard(temp);
        QVERIFY(!QFileInfo::exists(temp));
        // Once discarded, the same name would count as a leftover.
        write(QFileInfo(temp).fileName(), "x");
        QCOMPARE(AtomicFiles::removeLeftovers(m_dir.path(), pattern), 1);
    }

    void guardRemovesUnplacedFile()
    {
        QString temp;
        try {
            temp = AtomicFiles::reserve(m_dir.filePath(QStringLiteral("C.rbd")));
            AtomicFiles::TemporaryGuard guard(temp);
            throw std::runtime_error("abgebrochen");
        } catch (const std::runtime_error &) {
        }
        QVERIFY(!temp.isEmpty());
        QVERIFY(!QFileInfo::exists(temp));
    }
};

QTEST_GUILESS_MAIN(TestAtomicFiles)
#include "tst_atomicfiles.moc"
