// Runs a fuzz target once over every file of its seed folders: the plain
// regression test of the target under ctest (no fuzzing engine needed).

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    int read = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo start(QString::fromLocal8Bit(argv[i]));
        QStringList files;
        if (start.isDir()) {
            for (const QFileInfo &f : QDir(start.filePath()).entryInfoList(QDir::Files, QDir::Name))
                files << f.filePath();
        } else {
            files << start.filePath();
        }
        for (const QString &name : files) {
            QFile f(name);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Kann %s nicht lesen\n", qPrintable(name));
                return 1;
            }
            const QByteArray b = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
            ++read;
        }
    }
    if (read == 0) {
        std::fprintf(stderr, "Keine Eingaben gefunden\n");
        return 1;
    }
    std::printf("%d Eingaben ohne Fehler gelesen\n", read);
    return 0;
}
