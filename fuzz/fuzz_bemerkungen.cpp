// Teacher remark files and the remark texts taken apart from them.
#include "FuzzSupport.h"
#include "core/ZerlegeBemerkung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::start();
    QString neig, noten, entw;
    globalsModule::ZerlegeBem1(Fuzz::text(data, size), neig, noten, entw);
    const QString file = Fuzz::writeHomeFile(QStringLiteral("Bemerkung.txt"), Fuzz::bytes(data, size));
    for (const QString &kind : {QString(), QStringLiteral("Noten"), QStringLiteral("Entw")})
        globalsModule::ZerlegeBemerkung(file, neig, noten, entw, kind);
    return 0;
}
