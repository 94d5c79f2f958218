/*
 * Pins down the stored format of the secure store and its answer to damaged data. A key is stored
 * as a salted MD5 digest; a value's text gets its own digest appended, is encrypted and then
 * written as Base64. The tests look at the raw entries through prefs, or plant entries there, and
 * read them back through secure. An entry that cannot be decrypted or does not match its digest
 * counts as absent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/time/Settings.h"
#include "services/data/SecurityPrefs.h"
#include "unit/services/StoreFixture.h"

namespace Korvo::test {
namespace {

using SecureStoreTest = StoreFixture;

// An MD5 digest is 16 bytes, so its hex form has 32 digits; upper-case letters are refused.
bool IsLowerHex32(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

TEST_F(SecureStoreTest, KeyMaterialComesFromTheBuiltInPhrasesAndSalt) {
    // Reference values from an independent PBKDF2-HMAC-SHA1 (Python's hashlib).
    const SecurityKeys& keys = SecurityPrefs::Keys();
    EXPECT_EQ(keys._saltForKey, "QwjfuTokgHB+y/ovR4b06g==");
    EXPECT_EQ(engine::Crypto::ToHex(keys._keys),
              "229c65e9dfb51dc9db5f0fbd8dd167f8c4fe48fb2f0350207edb64c81d3eb3a8");
    EXPECT_EQ(engine::Crypto::ToHex(keys._iv), "0bd791114be608bf91a5119d0034d775");
    // Changes the first phrase alone, so any difference from the built-in result comes from it.
    SecurityKeys other =
        SecurityPrefs::MakeKeys("00000000000000000000000000000000", SecurityPrefs::DEFAULT_PASS_PHRASE2,
                                SecurityPrefs::SaltFromSettings());
    EXPECT_NE(other._saltForKey, keys._saltForKey);
    EXPECT_EQ(other._keys, keys._keys) << "the first phrase only salts the keys";
}

TEST_F(SecureStoreTest, SaltSettingMustBeSixteenHexDigits) {
    struct Case {
        const char* setting;
        const char* expectedHex;
        bool logged;
    };
    // Sixteen hex digits give eight bytes. Any other setting is logged and replaced by the default
    // salt.
    const Case kCases[] = {
        {"0102030405060708", "0102030405060708", false},
        {"A1B2C3D4E5F60718", "a1b2c3d4e5f60718", false},  // upper case is hex too
        {"0102", SecurityPrefs::DEFAULT_SALT, true},      // too short
        {"01020304050607zz", SecurityPrefs::DEFAULT_SALT, true},
        {"010203040506070809", SecurityPrefs::DEFAULT_SALT, true},  // too long
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.setting);
        engine::Settings::Set(SecurityPrefs::SALT_KEY, c.setting);
        // Created anew for each row, so that a message is looked for in the row that caused it.
        engine::Log::Capture log;
        EXPECT_EQ(engine::Crypto::ToHex(SecurityPrefs::SaltFromSettings()), c.expectedHex);
        EXPECT_EQ(log.Contains(std::string("setting secure.salt: '") + c.setting + "'"), c.logged);
    }
    // Settings are shared by the whole process, so the last row's salt would otherwise remain for
    // later tests.
    engine::Settings::Erase(SecurityPrefs::SALT_KEY);
}

TEST_F(SecureStoreTest, StoredKeysAreSaltedDigestsAndValuesAreCipherText) {
    secure->SetString("PlayerData", R"({"gold":300})");
    std::vector<std::string> keys = prefs->Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], "705332a413d158188aea92d1b7c3b712");  // MD5("PlayerData" + key salt)
    EXPECT_TRUE(IsLowerHex32(keys[0]));
    std::string stored = prefs->GetString(keys[0], "");
    EXPECT_EQ(stored.find("gold"), std::string::npos);
    EXPECT_EQ(stored.find("300"), std::string::npos);

    secure->SetInt("n", 7);
    // openssl enc -aes-256-cbc of "7" + MD5("7") with the built-in key and iv.
    EXPECT_EQ(prefs->GetString(SecurityPrefs::HashKey("n"), ""),
              "/0WKWjdZc9QxOV76B2cCg6WJWibg2ovs+9e6FQlcgEI3P5V5qNtCjMloce/S9i2o");
}

TEST_F(SecureStoreTest, TheSameKeyInBothStoresIsTwoEntries) {
    // Both stores write to the same prefs. The names do not collide because the secure one is
    // hashed first.
    normal->SetInt("gold", 1);
    secure->SetInt("gold", 2);
    EXPECT_EQ(normal->GetInt("gold", 0), 1);
    EXPECT_EQ(secure->GetInt("gold", 0), 2);
    EXPECT_EQ(prefs->Keys().size(), 2u);
    EXPECT_TRUE(prefs->HasKey(SecurityPrefs::HashKey("gold")));
}

TEST_F(SecureStoreTest, AValueEditedOutsideTheGameReadsAsTheDefault) {
    // Encrypts properly whatever digest it is given, so a row built with it fails on the digest
    // and not on decryption.
    auto seal = [](const std::string& text, const std::string& digest) {
        return *SecurityPrefs::Encrypt(text + digest);
    };
    struct Case {
        const char* what;
        std::string stored;
    };
    // The rows fail at different depths. The short digest leaves 1 + 31 = 32 characters, just the
    // length of a full digest. Seven bytes are less than one 16-byte AES block, whereas 32 bytes
    // are two whole blocks and get as far as the padding check.
    const Case kCases[] = {
        {"digest of another value", seal("999999", SecurityPrefs::MakeHash("300"))},
        {"digest dropped", *SecurityPrefs::Encrypt("999999")},
        {"digest one character short", seal("9", SecurityPrefs::MakeHash("9").substr(1))},
        {"not Base64", "not base64 at all!"},
        {"Base64 of no whole block", engine::Crypto::Base64Encode(engine::Crypto::ToBytes("1234567"))},
        {"wrong padding", engine::Crypto::Base64Encode(engine::Bytes(32, 0x55))},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Goes around the secure store and writes under the hashed key, where its reads will look.
        prefs->SetString(SecurityPrefs::HashKey("gold"), c.stored);
        EXPECT_EQ(secure->GetInt("gold", 300), 300);
        EXPECT_EQ(secure->GetString("gold", "dflt"), "dflt");
        EXPECT_FALSE(secure->HasKey("gold"));
        EXPECT_EQ(prefs->GetString(SecurityPrefs::HashKey("gold"), ""), c.stored) << "left in place";
    }
}

TEST_F(SecureStoreTest, NumbersAreDecimalTextThatRoundTrips) {
    // Values that too few digits or a narrow range would spoil: 0.1 has no exact binary form,
    // -3.4028235e38 is the lowest finite float, and 16777217 is already rounded to 16777216 as a
    // float.
    const float kFloats[] = {0.1f, 1e-7f, 123456.789f, -3.4028235e38f, 16777217.0f};
    for (float f : kFloats) {
        SCOPED_TRACE(f);
        secure->SetFloat("f", f);
        EXPECT_EQ(secure->GetFloat("f", 0), f);
    }
    secure->SetString("i", "12");
    EXPECT_EQ(secure->GetInt("i", 0), 12) << "a number is its text";
    secure->SetString("i", "12.5");
    EXPECT_EQ(secure->GetInt("i", 0), 0);
    // More than a 32-bit int can hold (2147483647), so the default must come back rather than a
    // wrapped number.
    secure->SetString("i", "99999999999");
    EXPECT_EQ(secure->GetInt("i", 4), 4) << "out of range";
}

TEST_F(SecureStoreTest, AnEmptyStringIsNoValue) {
    secure->SetString("s", "");
    EXPECT_FALSE(secure->HasKey("s"));
    // The default is not empty, which tells a missing value from a stored empty one.
    EXPECT_EQ(secure->GetString("s", "d"), "d");
}

}  // namespace
}  // namespace Korvo::test
