/*
 * Passes a text through OpenSSL's EVP ciphers and through Base64. Encrypt runs Transform and then
 * ToBase64; Decrypt undoes the two in reverse, so malformed Base64 is found before the key is
 * tried. The length of the key picks the cipher at each call.
 */
#include "dormant/MD5Utl.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "dormant/Errors.h"
#include "engine/core/Instance.h"
#include "engine/platform/Settings.h"

namespace dormant {

namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// OpenSSL counts in `int`, its longer output too.
int Length(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() / 2) throw CryptographicError("The text is too long.");
    return static_cast<int>(bytes.size());
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: throw CryptographicError("The cipher key must be 16, 24 or 32 bytes long.");
    }
}

// The buffer has a spare block because padding lengthens the text. 20 bytes encrypt to 32: the
// update writes 16, counted in body, and the final call 16, counted in tail.
std::string Transform(std::string_view key, Direction direction, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (!cipher ||
        EVP_CipherInit_ex(cipher.get(), CipherFor(key), nullptr, In(key), nullptr, static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), Length(input)) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail) != 1) {
        throw CryptographicError("The key is the wrong one, or the text is damaged.");
    }
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each group of three bytes begun, and one for the zero that OpenSSL
    // appends: 16 bytes need 24 + 1, and resizing to the returned 24 cuts the zero off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    // OpenSSL reads "=" as zero bits wherever it stands, and leaves those bytes in.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // OpenSSL returns whole groups of three, so the padding is taken off afterwards: "TQ==" gives
    // 3 bytes, less 2, and leaves 1.
    const int padding = Length(text) - Length(digits);
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(text), Length(text));
    // A failed decode returns -1, which is below even a padding of 0.
    if (size < padding || padding > 2 || digits.find('=') != std::string_view::npos) {
        throw FormatError("The cipher text is not Base64.");
    }
    bytes.resize(size - padding);
    return bytes;
}

}  // namespace

MD5Utl::MD5Utl() : MD5Key(engine::Instance<engine::Settings>().Text("cipherKey")) {}

std::string MD5Utl::Encrypt(std::string_view context) const {
    return ToBase64(Transform(MD5Key, Direction::Encrypt, context));
}

std::string MD5Utl::Decrypt(std::string_view context) const {
    return Transform(MD5Key, Direction::Decrypt, FromBase64(context));
}

}  // namespace dormant
