#include "core/Dateisuche.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace DateiverwaltungUa {

namespace {

std::function<bool()> g_abbruch;

enum class Enc { Utf8, MacRoman, Latin1 };

const char *encName(Enc e)
{
    switch (e) {
    case Enc::MacRoman: return "macintosh";
    case Enc::Latin1: return "windows-1252";
    default: return "UTF-8";
    }
}

// The bytes read in one encoding; nothing when they are not valid there.
std::optional<QString> decode(const QByteArray &bytes, Enc e)
{
    QStringDecoder d(encName(e));
    QString s = d.decode(bytes);
    if (d.hasError())
        return std::nullopt;
    return s.normalized(QString::NormalizationForm_C);
}

// The text written in one encoding; nothing when it cannot hold it.
std::optional<QByteArray> encode(const QString &text, Enc e)
{
    QStringEncoder enc(encName(e));
    const QByteArray b = enc.encode(text);
    if (enc.hasError())
        return std::nullopt;
    QStringDecoder dec(encName(e));
    if (QString(dec.decode(b)) != text)
        return std::nullopt;
    return b;
}

bool cancelled()
{
    return g_abbruch && g_abbruch();
}

struct Entry {
    QByteArray name;
    bool dir = false;   // a real folder, not a link to one
};

QByteArray join(const QByteArray &folder, const QByteArray &name)
{
    if (folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

QString joinText(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

#ifdef Q_OS_UNIX
QList<Entry> listFolder(const QByteArray &folder)
{
    QList<Entry> out;
    DIR *d = ::opendir(folder.constData());
    if (!d)
        return out;
    while (dirent *e = ::readdir(d)) {
        const QByteArray n(e->d_name);
        if (n == "." || n == "..")
            continue;
        struct stat st;
        Entry en;
        en.name = n;
        if (::lstat(join(folder, n).constData(), &st) == 0)
            en.dir = S_ISDIR(st.st_mode);
        out << en;
    }
    ::closedir(d);
    std::sort(out.begin(), out.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return out;
}

bool statPath(const QByteArray &path, bool *isDir, bool followLinks)
{
    struct stat st;
    const int rc = followLinks ? ::stat(path.constData(), &st) : ::lstat(path.constData(), &st);
    if (rc != 0)
        return false;
    if (isDir)
        *isDir = S_ISDIR(st.st_mode);
    return true;
}
#else
QList<Entry> listFolder(const QByteArray &folder)
{
    QList<Entry> out;
    const QDir dir(QFile::decodeName(folder));
    for (const QFileInfo &fi : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                 QDir::Name)) {
        Entry en;
        en.name = QFile::encodeName(fi.fileName());
        en.dir = fi.isDir() && !fi.isSymLink();
        out << en;
    }
    return out;
}

bool statPath(const QByteArray &path, bool *isDir, bool followLinks)
{
    const QFileInfo fi(QFile::decodeName(path));
    if (!fi.exists() && !(fi.isSymLink() && !followLinks))
        return false;
    if (isDir)
        *isDir = fi.isDir() && (followLinks || !fi.isSymLink());
    return true;
}
#endif

// The name as text for building paths: UTF-8 when valid, else Windows
// Latin-1 (which reads every byte).
QString displayName(const QByteArray &raw)
{
    if (auto s = decode(raw, Enc::Utf8))
        return *s;
    return *decode(raw, Enc::Latin1);
}

const Enc kTreeOrder[] = {Enc::Utf8, Enc::MacRoman, Enc::Latin1};

// The first decoding (in the searches' order) that satisfies test.
template <typename Test>
std::optional<QString> matchName(const QByteArray &raw, Test test)
{
    for (Enc e : kTreeOrder) {
        if (auto s = decode(raw, e); s && test(*s))
            return s;
    }
    return std::nullopt;
}

struct FolderWalk {
    QString sought;
    bool found = false;
    bool stop = false;
    QString result;

    void walk(const QByteArray &raw, const QString &text)
    {
        for (const Entry &e : listFolder(raw)) {
            if (stop || cancelled()) {
                stop = true;
                return;
            }
            if (!e.dir)
                continue;
            if (auto m = matchName(e.name, [this](const QString &n) {
                    return n.compare(sought, Qt::CaseInsensitive) == 0;
                })) {
                result = joinText(text, *m);
                found = true;
                stop = true;
                return;
            }
            walk(join(raw, e.name), joinText(text, displayName(e.name)));
            if (found || stop)
                return;
        }
    }
};

struct FilesWalk {
    QString stem;
    bool stop = false;
    bool found = false;
    QString result;

    void walk(const QByteArray &raw, const QString &text)
    {
        for (const Entry &e : listFolder(raw)) {
            if (stop || cancelled()) {
                stop = true;
                return;
            }
            if (e.dir) {
                walk(join(raw, e.name), joinText(text, displayName(e.name)));
                continue;
            }
            const QString suffix = dateiSuffix(displayName(e.name));
            if (suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0
                && suffix.compare(QLatin1String("bin"), Qt::CaseInsensitive) != 0)
                continue;
            if (auto m = matchName(e.name, [this](const QString &n) {
                    return n.contains(stem, Qt::CaseInsensitive);
                })) {
                result = joinText(text, *m);
                found = true;
                return;   // this folder ends here; the enclosing ones go on
            }
        }
    }
};

QString nfc(const QString &s)
{
    return s.normalized(QString::NormalizationForm_C);
}

bool isSingleName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

} // namespace

void setAbbruchPruefung(std::function<bool()> check)
{
    g_abbruch = std::move(check);
}

QString dateiSuffix(const QString &fileName)
{
    const int dot = int(fileName.lastIndexOf(QLatin1Char('.')));
    if (dot < 0)
        return {};
    return fileName.mid(dot + 1);
}

QByteArray nativerPfad(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
    const QByteArray direct = QFile::encodeName(clean);
    if (statPath(direct, nullptr, false))
        return direct;
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QByteArray current = clean.startsWith(QLatin1Char('/')) ? QByteArray("/") : QByteArray();
    for (const QString &part : parts) {
        const QByteArray utf = QFile::encodeName(part);
        const QByteArray candidate = current.isEmpty() ? utf : join(current, utf);
        if (statPath(candidate, nullptr, false)) {
            current = candidate;
            continue;
        }
        const QString want = nfc(part);
        const QList<Entry> entries = listFolder(current.isEmpty() ? QByteArray(".") : current);
        QByteArray hit;
        for (Enc e : {Enc::Utf8, Enc::Latin1, Enc::MacRoman}) {
            for (const Entry &en : entries) {
                if (auto s = decode(en.name, e); s && *s == want) {
                    hit = en.name;
                    break;
                }
            }
            if (!hit.isEmpty())
                break;
        }
        if (hit.isEmpty())
            return {};
        current = current.isEmpty() ? hit : join(current, hit);
    }
    return current;
}

bool existiert(const QString &path)
{
    const QByteArray raw = nativerPfad(path);
    return !raw.isEmpty() && statPath(raw, nullptr, true);
}

bool oeffneDatei(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    const QByteArray raw = nativerPfad(path);
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
    if (raw.isEmpty() || raw == QFile::encodeName(clean)) {
        file.setFileName(path);
        return file.open(mode);
    }
#ifdef Q_OS_UNIX
    if (mode & QIODevice::WriteOnly)
        return false;
    const int fd = ::open(raw.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    file.setFileName(QFile::decodeName(raw));
    return file.open(mode);
#endif
}

void RecurseFolder(const QString &folder, QString &name, bool &found)
{
    const QByteArray raw = nativerPfad(folder);
    if (raw.isEmpty())
        return;
    FolderWalk w;
    w.sought = nfc(name);
    w.walk(raw, QDir::cleanPath(QDir::fromNativeSeparators(folder)));
    if (w.found) {
        name = QDir::toNativeSeparators(w.result);
        found = true;
    }
}

void RecurseFiles1(const QString &folder, const QString &name, QString &path)
{
    if (name.size() <= 4)
        return;
    const QByteArray raw = nativerPfad(folder);
    if (raw.isEmpty())
        return;
    FilesWalk w;
    w.stem = nfc(name.left(name.size() - 4));
    w.walk(raw, QDir::cleanPath(QDir::fromNativeSeparators(folder)));
    if (w.found)
        path = QDir::toNativeSeparators(w.result);
}

std::optional<Ordnereintrag> PruefeFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return std::nullopt;
    Ordnereintrag item;
    item.name = name;
    const QString textFolder = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    item.path = QDir::toNativeSeparators(joinText(textFolder, name));
    const QByteArray rawFolder = nativerPfad(folder);
    if (!isSingleName(name) || rawFolder.isEmpty())
        return item;
    auto probe = [&](const QByteArray &bytes) {
        const QByteArray p = join(rawFolder, bytes);
        bool dir = false;
        item.nativePath = p;
        item.exists = statPath(p, &dir, true);
        item.isFolder = item.exists && dir;
        return item.exists;
    };
    if (auto b = encode(name, Enc::Utf8); b && probe(*b))
        return item;
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    if (decomposed != name) {
        if (auto b = encode(decomposed, Enc::Utf8); b && probe(*b))
            return item;
    }
    if (auto b = encode(name, Enc::Latin1); b && probe(*b))
        return item;
    if (auto b = encode(name, Enc::MacRoman))
        probe(*b);
    else {
        item.exists = false;
        item.isFolder = false;
        item.nativePath.clear();
    }
    return item;
}

} // namespace DateiverwaltungUa
