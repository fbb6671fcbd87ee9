// The enciphered ".bin" variant of the exchange files: the text's UTF-8
// bytes, padded and enciphered with Blowfish in electronic-codebook mode, and
// nothing else (no header), so that the course teachers' program reads them.
// The format keeps data from casual view; it is no protection.

#include "core/Blowfish.h"
#include "core/DateiverwaltungUa.h"
#include "core/Druckeinstellungen.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace DateiverwaltungUa {

namespace {
QByteArray &fileKey()
{
    static QByteArray key = standardAustauschschluessel();
    return key;
}

Blowfish keyedCipher()
{
    if (fileKey().isEmpty())
        throw std::invalid_argument("Der Schlüssel der Austauschdateien ist leer.");
    Blowfish cipher;
    cipher.Key(fileKey());
    return cipher;
}
} // namespace

QByteArray standardAustauschschluessel()
{
    return QByteArrayLiteral("K7qd");   // shared with the course teachers' program
}

QByteArray Austauschschluessel()
{
    return fileKey();
}

void setAustauschschluessel(const QByteArray &key)
{
    fileKey() = key;
}

void verschluesseln(const QString &text, const QString &file)
{
    const Blowfish cipher = keyedCipher();
    QByteArray buffer = text.toUtf8();
    cipher.Encrypt(buffer);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(buffer) != buffer.size() || !out.commit())
        throw std::runtime_error(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.")
                                     .arg(QFileInfo(file).fileName())
                                     .toStdString());
}

QString Entschluesseln(const QString &file)
{
    if (!file.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive) || !QFileInfo(file).isFile())
        return QString();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Die Datei %1 konnte nicht gelesen werden.")
                                     .arg(QFileInfo(file).fileName())
                                     .toStdString());
    QByteArray buffer = in.readAll();
    in.close();
    const Blowfish cipher = keyedCipher();
    cipher.Decrypt(buffer);
    QString text = QString::fromUtf8(buffer);
    Druck::reinerText(text);
    return text;
}

} // namespace DateiverwaltungUa
