// File names as other programs write them (UTF-8, Windows Latin-1, MacRoman):
// the input is the raw name of a file that the search must find again.
#include "FuzzSupport.h"
#include "core/Dateisuche.h"
#include "core/ProgramHome.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    const QByteArray raw = Fuzz::bytes(data, size);
    if (raw.isEmpty() || raw.size() > 200 || raw.contains('/') || raw.contains('\0') || raw == "." || raw == "..")
        return 0;
    const QString folder = ProgramHome::file(QStringLiteral("Suche"));
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder) + '/' + raw;
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0)
        return 0;
    ::close(fd);
    // Asked for in each of the names the search tries.
    for (const QString &name : {QString::fromUtf8(raw), QString::fromLatin1(raw)}) {
        if (const auto e = DateiverwaltungUa::PruefeFile(folder, name))
            DateiverwaltungUa::existiert(e->path);
        QString found;
        DateiverwaltungUa::RecurseFiles1(folder, name, found);
        DateiverwaltungUa::nativerPfad(folder + QLatin1Char('/') + name);
    }
    ::unlink(path.constData());
    return 0;
}
