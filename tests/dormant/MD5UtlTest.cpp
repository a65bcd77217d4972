/*
 * Compares the cipher with the openssl command line in both directions, then checks which kind of
 * error a damaged text and an unfit key each give. The fixture puts the key into the settings
 * before a cipher is made.
 */
#include "dormant/MD5Utl.h"

#include "DormantTest.h"
#include "dormant/Errors.h"
#include "engine/platform/Settings.h"

namespace dormant {
namespace {

constexpr std::string_view kKey = "0123456789abcdefFEDCBA9876543210";

class MD5UtlTest : public test::DormantTest {
protected:
    MD5UtlTest() { engine::Instance<engine::Settings>().Set("cipherKey", std::string(kKey)); }
};

TEST_F(MD5UtlTest, AgreesWithTheOpensslCommandBothWays) {
    // The command wants its key in hex, so the 32 key bytes become 64 digits, and -A keeps the
    // Base64 on one line.
    const std::string command = fmt::format("'{}' enc -aes-256-ecb -a -A -K {:02x}", OPENSSL,
                                            fmt::join(std::vector<unsigned char>(kKey.begin(), kKey.end()), ""));
    // One, two and three blocks end in each length of Base64 padding.
    for (const std::string text : {"", "exactly 16 bytes", "天下大势，分久必合，合久必分"}) {
        // The texts have 0, 16 and 42 bytes and are padded to 16, 32 and 48, which gives "==", "="
        // and no Base64 padding.
        const std::string theirs = Pipe(text, command);
        EXPECT_EQ(MD5Utl().Encrypt(text), theirs);
        EXPECT_EQ(MD5Utl().Decrypt(theirs), text);
    }
}

TEST_F(MD5UtlTest, TellsABadTextFromABadKey) {
    MD5Utl cipher;
    for (const char* notBase64 : {"abc", "ab!d", "a=bc", "a===", "="}) {
        EXPECT_THROW(std::ignore = cipher.Decrypt(notBase64), FormatError) << notBase64;
    }
    // This is valid Base64, but its 3 bytes are no whole 16-byte block, so the error is the
    // cipher's.
    EXPECT_THROW(std::ignore = cipher.Decrypt("abcd"), CryptographicError);

    const std::string secret = cipher.Encrypt("secret");
    // Sixteen bytes are again a valid AES key, so a new round trip works, but the old secret no
    // longer opens. Fifteen bytes fit no AES key size.
    cipher.MD5Key.resize(16);
    EXPECT_THROW(std::ignore = cipher.Decrypt(secret), CryptographicError);
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("secret")), "secret");
    cipher.MD5Key.resize(15);
    EXPECT_THROW(std::ignore = cipher.Encrypt("secret"), CryptographicError);
}

}  // namespace
}  // namespace dormant
