#include "core/Passwortregeln.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/Database.h"

#include <openssl/evp.h>

namespace DateiverwaltungUa {

QString Passwortdigest(const QString &passwort)
{
    const QByteArray daten = passwort.toUtf8();
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    if (EVP_Digest(daten.constData(), size_t(daten.size()), md, &laenge, EVP_md5(), nullptr) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(md), int(laenge)).toBase64());
}

bool PruefePasswort(const QString &passwort)
{
    if (passwort.size() < 8) {
        ui().showMessage(QStringLiteral("Das Passwort muss mindestens aus 8 Zeichen bestehen."));
        return false;
    }
    bool ziffer = false, gross = false, klein = false;
    for (const QChar c : passwort) {
        const ushort u = c.unicode();
        if (u >= '0' && u <= '9')
            ziffer = true;
        else if (u >= 'A' && u <= 'Z')
            gross = true;
        else if (u >= 'a' && u <= 'z')
            klein = true;
    }
    if (!ziffer) {
        ui().showMessage(QStringLiteral("Das Passwort muss Zahlen enthalten."));
        return false;
    }
    if (!gross) {
        ui().showMessage(QStringLiteral("Das Passwort muss Großbuchstaben enthalten."));
        return false;
    }
    if (!klein) {
        ui().showMessage(QStringLiteral("Das Passwort muss Kleinbuchstaben enthalten."));
        return false;
    }
    return true;
}

bool PasswortSpeichern(const QString &passwort)
{
    Database &db = globalsModule::db();
    Transaction t(db);
    db.execute(QStringLiteral("UPDATE Schule SET AMP = ?"), {Passwortdigest(passwort)});
    return t.commit(); // "Datenbankfehler: ..." and roll-back on failure
}

} // namespace DateiverwaltungUa
