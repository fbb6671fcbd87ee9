#pragma once
// Blowfish, the 64-bit block cipher with a variable-length key, as used for
// the enciphered exchange files: electronic-codebook mode over big-endian
// 32-bit words, padded with p bytes of value p to a multiple of 8 bytes.

#include <QByteArray>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace BlowfishHelper {
// The initial tables shared by every cipher object, filled on first use.
extern std::array<std::uint32_t, 18> ORIG_P;
extern std::array<std::array<std::uint32_t, 256>, 4> ORIG_S;
extern bool isBlowfishInitialized;
void InitializeIfNeeded();
} // namespace BlowfishHelper

// Raised by Decrypt for a buffer whose size is not a multiple of 8.
class BlowfishError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Blowfish {
public:
    Blowfish();
    virtual ~Blowfish() = default;

    // Runs the key schedule afresh from the initial tables. Only the first
    // 72 bytes take part; the bytes are used cyclically. An empty key is
    // refused (std::invalid_argument).
    virtual void Key(const QByteArray &key);
    // Pads to a multiple of 8 bytes and enciphers in place.
    virtual void Encrypt(QByteArray &buffer) const;
    // Deciphers in place and removes the pad; BlowfishError when the size is
    // not a multiple of 8 (the buffer is left untouched then).
    virtual void Decrypt(QByteArray &buffer) const;

    void EncryptLong(std::uint32_t &left, std::uint32_t &right) const;
    void DecryptLong(std::uint32_t &left, std::uint32_t &right) const;

    // Self-test with the published test vectors.
    bool UnitTest();

    // The keyed tables (for the tests).
    const std::array<std::uint32_t, 18> &pArray() const { return P; }
    const std::array<std::array<std::uint32_t, 256>, 4> &sBoxes() const { return S; }

private:
    std::uint32_t F(std::uint32_t x) const;
    std::array<std::uint32_t, 18> P{};
    std::array<std::array<std::uint32_t, 256>, 4> S{};
};
