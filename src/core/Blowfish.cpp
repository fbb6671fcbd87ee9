#include "core/Blowfish.h"

#include "core/BlowfishTables.h"

#include <mutex>

namespace BlowfishHelper {

std::array<std::uint32_t, 18> ORIG_P{};
std::array<std::array<std::uint32_t, 256>, 4> ORIG_S{};
bool isBlowfishInitialized = false;

void InitializeIfNeeded()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int i = 0; i < 18; ++i)
            ORIG_P[i] = kPiP[i];
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 256; ++i)
                ORIG_S[b][i] = kPiS[b][i];
        isBlowfishInitialized = true;
    });
}

} // namespace BlowfishHelper

namespace {

std::uint32_t readWord(const QByteArray &buf, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(buf.constData()) + at;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

void writeWord(QByteArray &buf, qsizetype at, std::uint32_t w)
{
    char *p = buf.data() + at;
    p[0] = char(w >> 24);
    p[1] = char(w >> 16);
    p[2] = char(w >> 8);
    p[3] = char(w);
}

} // namespace

Blowfish::Blowfish()
{
    BlowfishHelper::InitializeIfNeeded();
}

std::uint32_t Blowfish::F(std::uint32_t x) const
{
    return ((S[0][x >> 24] + S[1][(x >> 16) & 0xFF]) ^ S[2][(x >> 8) & 0xFF]) + S[3][x & 0xFF];
}

void Blowfish::EncryptLong(std::uint32_t &left, std::uint32_t &right) const
{
    std::uint32_t l = left, r = right;
    for (int i = 0; i < 16; ++i) {
        l ^= P[i];
        r ^= F(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= P[16];
    l ^= P[17];
    left = l;
    right = r;
}

void Blowfish::DecryptLong(std::uint32_t &left, std::uint32_t &right) const
{
    std::uint32_t l = left, r = right;
    for (int i = 17; i > 1; --i) {
        l ^= P[i];
        r ^= F(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= P[1];
    l ^= P[0];
    left = l;
    right = r;
}

void Blowfish::Key(const QByteArray &key)
{
    if (key.isEmpty())
        throw std::invalid_argument("Blowfish: leerer Schlüssel");
    S = BlowfishHelper::ORIG_S;
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const qsizetype n = key.size();
    qsizetype j = 0;
    for (int i = 0; i < 18; ++i) {
        std::uint32_t d = 0;
        for (int m = 0; m < 4; ++m) {
            d = (d << 8) | k[j];
            if (++j >= n)
                j = 0;
        }
        P[i] = BlowfishHelper::ORIG_P[i] ^ d;
    }
    std::uint32_t l = 0, r = 0;
    for (int i = 0; i < 18; i += 2) {
        EncryptLong(l, r);
        P[i] = l;
        P[i + 1] = r;
    }
    for (auto &box : S) {
        for (int m = 0; m < 256; m += 2) {
            EncryptLong(l, r);
            box[m] = l;
            box[m + 1] = r;
        }
    }
}

void Blowfish::Encrypt(QByteArray &buffer) const
{
    const qsizetype rest = buffer.size() % 8;
    if (rest != 0) {
        const int pad = int(8 - rest);
        buffer.append(QByteArray(pad, char(pad)));
    }
    for (qsizetype o = 0; o < buffer.size(); o += 8) {
        std::uint32_t l = readWord(buffer, o), r = readWord(buffer, o + 4);
        EncryptLong(l, r);
        writeWord(buffer, o, l);
        writeWord(buffer, o + 4, r);
    }
}

void Blowfish::Decrypt(QByteArray &buffer) const
{
    if (buffer.size() % 8 != 0)
        throw BlowfishError("The input should be a multiple of 8 bytes. The data has been corrupted!");
    for (qsizetype o = 0; o < buffer.size(); o += 8) {
        std::uint32_t l = readWord(buffer, o), r = readWord(buffer, o + 4);
        DecryptLong(l, r);
        writeWord(buffer, o, l);
        writeWord(buffer, o + 4, r);
    }
    if (!buffer.isEmpty()) {
        const int v = static_cast<unsigned char>(buffer.back());
        if (v >= 1 && v <= 7)
            buffer.chop(v);
    }
}

bool Blowfish::UnitTest()
{
    // Reference test of the algorithm's author.
    Key(QByteArrayLiteral("TESTKEY"));
    std::uint32_t l = 1, r = 2;
    EncryptLong(l, r);
    if (l != 0xDF333FD2u || r != 0x30A71BB4u)
        return false;
    DecryptLong(l, r);
    if (l != 1 || r != 2)
        return false;

    // Four equal blocks encipher to four equal blocks (no chaining, no pad).
    const QByteArray testing = QByteArrayLiteral("Testing Testing Testing Testing ");
    QByteArray buf = testing;
    Encrypt(buf);
    if (buf.size() != 32)
        return false;
    for (int o = 0; o < 32; o += 8)
        if (readWord(buf, o) != 0xBC11363Du || readWord(buf, o + 4) != 0x7B7A5033u)
            return false;
    Decrypt(buf);
    if (buf != testing)
        return false;

    // Published test vectors.
    Key(QByteArrayLiteral("abcdefghijklmnopqrstuvwxyz"));
    buf = QByteArrayLiteral("BLOWFISH");
    Encrypt(buf);
    if (readWord(buf, 0) != 0x324ED0FEu || readWord(buf, 4) != 0xF413A203u)
        return false;
    Decrypt(buf);
    if (buf != QByteArrayLiteral("BLOWFISH"))
        return false;

    Key(QByteArrayLiteral("Who is John Galt?"));
    buf = QByteArray::fromHex("FEDCBA9876543210");
    Encrypt(buf);
    return readWord(buf, 0) == 0xCC91732Bu && readWord(buf, 4) == 0x8022F684u;
}
