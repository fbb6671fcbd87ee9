// Search of folders and files whose names are written in UTF-8, Windows
// Latin-1 or Mac Roman bytes.
#include "core/Dateisuche.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace DateiverwaltungUa;

namespace {

// A temporary folder that is removed byte by byte (Qt cannot list names that
// are not UTF-8, so QTemporaryDir alone would leave them behind).
class ByteDir {
public:
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    ~ByteDir()
    {
        const QByteArray p = QFile::encodeName(m_dir.path());
        ::nftw(p.constData(), [](const char *f, const struct stat *, int, struct FTW *) { return ::remove(f); }, 16,
               FTW_DEPTH | FTW_PHYS);
    }

private:
    QTemporaryDir m_dir;
};

// Creates a file or folder under root whose relative name is given as bytes.
void makeFile(const QString &root, const QByteArray &rel, const QByteArray &body = "x")
{
    const QByteArray path = QFile::encodeName(root) + '/' + rel;
    const int slash = int(path.lastIndexOf('/'));
    // parents first
    QByteArray parent = path.left(slash);
    QByteArray acc;
    for (const QByteArray &part : parent.split('/')) {
        acc += part + '/';
        ::mkdir(acc.constData(), 0755);
    }
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, body.constData(), size_t(body.size())), ssize_t(body.size()));
    ::close(fd);
}

void makeFolder(const QString &root, const QByteArray &rel)
{
    QByteArray acc = QFile::encodeName(root);
    for (const QByteArray &part : rel.split('/')) {
        acc += '/' + part;
        ::mkdir(acc.constData(), 0755);
    }
}

} // namespace

class TestDateisuche : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setAbbruchPruefung({}); }

    void folderEncodings_data()
    {
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QString>("sought");
        QTest::addColumn<QString>("foundName");
        QTest::newRow("utf8") << QByteArray("a/Bem 7\xc3\xbc-1") << "Bem 7ü-1" << "Bem 7ü-1";
        QTest::newRow("latin1") << QByteArray("a/Bem 7\xfc-1") << "Bem 7ü-1" << "Bem 7ü-1";
        QTest::newRow("macroman") << QByteArray("a/Bem 7\x9f-1") << "Bem 7ü-1" << "Bem 7ü-1";
        QTest::newRow("nfd") << QByteArray("a/Bem 7u\xcc\x88-1") << "Bem 7ü-1" << "Bem 7ü-1";
        QTest::newRow("case") << QByteArray("vers 7a-1") << "Vers 7a-1" << "vers 7a-1";
    }
    void folderEncodings()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(QString, sought);
        QFETCH(QString, foundName);
        ByteDir dir;
        makeFolder(dir.path(), onDisk);
        QString name = sought;
        bool found = false;
        RecurseFolder(dir.path(), name, found);
        QVERIFY(found);
        QVERIFY2(name.endsWith("/" + foundName), qPrintable(name));
        QVERIFY(existiert(name));
        QVERIFY(!nativerPfad(name).isEmpty());
        // The folder found can be searched again, whatever its encoding.
        makeFile(dir.path(), onDisk + "/M\xfcller.txt");
        const auto item = PruefeFile(name, "Müller.txt");
        QVERIFY(item && item->exists);
    }

    void folderRules()
    {
        ByteDir dir;
        // The start folder itself and a file of the name do not count.
        const QString start = dir.filePath("Vers 7a-1");
        QDir().mkpath(start);
        makeFile(start, "Vers 7a-1");
        QString name = "Vers 7a-1";
        bool found = false;
        RecurseFolder(start, name, found);
        QVERIFY(!found);
        QCOMPARE(name, QStringLiteral("Vers 7a-1"));
        // Below an earlier entry before a later direct one: depth first.
        ByteDir tree;
        makeFolder(tree.path(), "b/deep/Vers 7a-1");
        makeFolder(tree.path(), "c/Vers 7a-1");
        makeFolder(tree.path(), "Vers 7a-1x");
        name = "Vers 7a-1";
        RecurseFolder(tree.path() + "/b/..", name, found);   // path with "..", still fine
        QVERIFY(found);
        QVERIFY2(name.endsWith("b/deep/Vers 7a-1"), qPrintable(name));
        // Links are not followed.
        ByteDir other;
        makeFolder(other.path(), "Ziel");
        QVERIFY(QFile::link(other.path(), dir.filePath("link")));
        name = "Ziel";
        found = false;
        RecurseFolder(dir.path(), name, found);
        QVERIFY(!found);
    }

    void cancelStopsSearch()
    {
        ByteDir dir;
        makeFolder(dir.path(), "x/Gesucht");
        int asked = 0;
        setAbbruchPruefung([&asked] { return ++asked > 0; });
        QString name = "Gesucht";
        bool found = false;
        RecurseFolder(dir.path(), name, found);
        QVERIFY(!found);
        QCOMPARE(asked, 1);
    }

    void files()
    {
        ByteDir dir;
        const QString d = dir.path();
        makeFile(d, "a/Liste 8a.rtf");
        makeFolder(d, "a/Liste 8a.txt");          // a folder of that name
        QString path = "vorher";
        RecurseFiles1(d, "Liste 8a.txt", path);
        QCOMPARE(path, QStringLiteral("vorher"));

        makeFile(d, "b/Alte Liste 8a.txt");
        makeFile(d, "c/LISTE 8A.TXT");
        path.clear();
        RecurseFiles1(d, "Liste 8a.txt", path);
        // The later sibling's match stands.
        QVERIFY2(path.endsWith("/c/LISTE 8A.TXT"), qPrintable(path));

        // A match directly in a folder stops that folder's walk: "z" after it
        // is not searched.
        ByteDir dir2;
        makeFile(dir2.path(), "Liste 8a.bin");
        makeFile(dir2.path(), "z/Liste 8a.txt");
        path.clear();
        RecurseFiles1(dir2.path(), "Liste 8a.txt", path);
        QVERIFY2(path.endsWith("/Liste 8a.bin"), qPrintable(path));

        // Too short a name matches nothing.
        path.clear();
        RecurseFiles1(dir2.path(), ".txt", path);
        QVERIFY(path.isEmpty());
    }

    void fileEncodings_data()
    {
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("utf8") << QByteArray("k/Pr-081 Fr\xc3\xa4nk.txt");
        QTest::newRow("latin1") << QByteArray("k/Pr-081 Fr\xe4nk.txt");
        QTest::newRow("macroman") << QByteArray("k/Pr-081 Fr\x8ank.bin");
    }
    void fileEncodings()
    {
        QFETCH(QByteArray, onDisk);
        ByteDir dir;
        makeFile(dir.path(), onDisk, "Inhalt");
        QString path;
        RecurseFiles1(dir.path(), "Pr-081 Fränk.txt", path);
        QVERIFY(!path.isEmpty());
        QFile f;
        QVERIFY(oeffneDatei(f, path, QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Inhalt"));
    }

    void pruefeFile()
    {
        QCOMPARE(PruefeFile(QString(), "x.txt").has_value(), false);
        ByteDir dir;
        const QString d = dir.path();
        // In none of the three: an item that does not exist.
        auto item = PruefeFile(d, "Jörg.txt");
        QVERIFY(item.has_value());
        QVERIFY(!item->exists);
        // Mac Roman only.
        makeFile(d, "J\x9arg.txt", "mac");
        item = PruefeFile(d, "Jörg.txt");
        QVERIFY(item && item->exists);
        QCOMPARE(item->nativePath, QFile::encodeName(d) + "/J\x9arg.txt");
        // Windows Latin-1 comes before Mac Roman.
        makeFile(d, "J\xf6rg.txt", "win");
        item = PruefeFile(d, "Jörg.txt");
        QVERIFY(item && item->exists);
        QCOMPARE(item->nativePath, QFile::encodeName(d) + "/J\xf6rg.txt");
        // UTF-8 comes first.
        makeFile(d, "J\xc3\xb6rg.txt", "utf");
        item = PruefeFile(d, "Jörg.txt");
        QVERIFY(item && item->exists);
        QFile f;
        QVERIFY(oeffneDatei(f, item->path, QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("utf"));
        // Names from data cannot leave the folder.
        makeFile(d, "sub/geheim.txt");
        for (const QString &bad : {QString("../x"), QString("sub/geheim.txt"), QString(".."), QString()}) {
            item = PruefeFile(d + "/sub", bad);
            QVERIFY(item.has_value());
            QVERIFY2(!item->exists, qPrintable(bad));
        }
    }

    void suffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("txt") << "a.b.TXT" << "TXT";
        QTest::newRow("none") << "abc" << "";
        QTest::newRow("trailing dot") << "abc." << "";
    }
    void suffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QCOMPARE(dateiSuffix(name), suffix);
    }
};

QTEST_GUILESS_MAIN(TestDateisuche)
#include "tst_dateisuche.moc"
