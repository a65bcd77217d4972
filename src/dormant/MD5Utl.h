#pragma once

#include <string>
#include <string_view>

namespace dormant {

/// Turns a text into Base64 cipher text and back, by AES in ECB mode with PKCS7 padding; despite its name it computes
/// no digest. Equal blocks give equal cipher text, and nothing shows tampering: it hides a text from a glance only.
class MD5Utl {
public:
    /// Takes the key from the setting "cipherKey".
    MD5Utl();

    /// 32 bytes; 16 or 24 choose the shorter ciphers. With any other length both operations throw `CryptographicError`.
    std::string MD5Key;

    [[nodiscard]] std::string Encrypt(std::string_view context) const;
    /// Throws `FormatError` for a text that is not Base64, and `CryptographicError` when the padding comes out wrong.
    [[nodiscard]] std::string Decrypt(std::string_view context) const;
};

}  // namespace dormant
