/*
 * Runs the rules for names, scores, codes, percent-escapes and counts directly, without a service
 * or a database. NameProblem answers with a message that is empty for a good name, while
 * ParseScore, PercentDecode and ParseBounded answer with an optional that is empty for bad input.
 * The tables pair each input with its exact expected result, mostly on both sides of a limit. The
 * functions share no state here, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "server/EntryRules.h"

namespace {

TEST(ServerEntryRules, Names) {
    const struct {
        // A std::string, not a char pointer, so that the row with a NUL byte keeps all 6 of its
        // bytes. The limit counts the whole name: 57 letters, "|" and 6 digits make 64. With "é"
        // and 56 letters it is again 64 characters, though 65 bytes.
        std::string name;
        std::string problem;
    } cases[] = {
        {"Valiant04567|123456", ""},
        {"Ann Lee|000001", ""},
        {"Zoë 🎲|42", ""},
        {std::string(57, 'a') + "|123456", ""},  // 64 characters
        {std::string(58, 'a') + "|123456", "name is longer than 64 characters"},
        {"é" + std::string(56, 'a') + "|123456", ""},  // characters, not bytes
        {"", "name is empty"},
        {"NoTag", "name must be typed name|tag with one \"|\""},
        {"a|b|c", "name must be typed name|tag with one \"|\""},
        {"|123456", "name must be typed name|tag with both parts"},
        {"Ann|", "name must be typed name|tag with both parts"},
        {"An\nn|1", "name holds a control character"},
        {std::string("An\0n|1", 6), "name holds a control character"},
        {"Ann\x7F|1", "name holds a control character"},
        {"Ann\xC2\x85|1", "name holds a control character"},           // NEL, a C1 control
        {"Ann\xE2\x80\xAE|1", "name holds a bidi control character"},  // RIGHT-TO-LEFT OVERRIDE
        {"Ann\xE2\x81\xA6|1", "name holds a bidi control character"},  // LEFT-TO-RIGHT ISOLATE
        {"Ann\xFF|1", "name is not valid UTF-8"},
        {"Ann\xC3|1", "name is not valid UTF-8"},              // cut short
        {"Ann\xC0\xBC|1", "name is not valid UTF-8"},          // overlong "|"... of "<"
        {"Ann\xED\xA0\x80|1", "name is not valid UTF-8"},      // a surrogate
        {"Ann\xF4\x90\x80\x80|1", "name is not valid UTF-8"},  // past U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(lb::NameProblem(c.name), c.problem) << c.name;
}

// The range is 0 to 2147483647 without a sign. Leading zeros are fine, so the 11 digits of
// "00000000042" give 42, while longer and larger numbers must be refused and not wrap round.
TEST(ServerEntryRules, Scores) {
    const struct {
        std::string text;
        std::optional<std::int32_t> score;
    } cases[] = {
        {"0", 0},
        {"420", 420},
        {"2147483647", 2147483647},
        {"00000000042", 42},
        {"2147483648", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {" 1", std::nullopt},
        {"1000000000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(lb::ParseScore(c.text, &problem), c.score) << c.text;
        // A problem text is given exactly when there is no score, so a caller can rely on either.
        EXPECT_EQ(problem.empty(), c.score.has_value()) << c.text;
    }
}

TEST(ServerEntryRules, Codes) {
    // Write codes: 44 characters pass, 43 do not, and "%" is outside the alphabet. Read codes: 24
    // hex digits, lower case, and not 23.
    EXPECT_TRUE(lb::IsWriteCode("Wq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp-Gf5Ru1Ea0Oi2Uw7Q"));
    EXPECT_FALSE(lb::IsWriteCode("Wq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp-Gf5Ru1Ea0Oi2Uw7"));
    EXPECT_FALSE(lb::IsWriteCode("Wq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp-Gf5Ru1Ea0Oi2Uw7%"));
    EXPECT_TRUE(lb::IsReadCode("a3e9c7b15d2f804e6c9b3a71"));
    EXPECT_FALSE(lb::IsReadCode("A3E9C7B15D2F804E6C9B3A71"));
    EXPECT_FALSE(lb::IsReadCode("a3e9c7b15d2f804e6c9b3a7"));
}

TEST(ServerEntryRules, PercentDecodingIsDoneOnce) {
    EXPECT_EQ(lb::PercentDecode("Ann%20Lee%7C000001"), "Ann Lee|000001");
    // "%25" becomes "%" and the "41" after it stays as it is; a second pass would turn the result
    // into "A". A "+" is kept too, since it means a space in form data but not in a path.
    EXPECT_EQ(lb::PercentDecode("%2541"), "%41");
    EXPECT_EQ(lb::PercentDecode("a%2Fb"), "a/b");
    EXPECT_EQ(lb::PercentDecode("a+b"), "a+b");
    EXPECT_EQ(lb::PercentDecode("%"), std::nullopt);
    EXPECT_EQ(lb::PercentDecode("%4"), std::nullopt);
    EXPECT_EQ(lb::PercentDecode("%zz"), std::nullopt);
}

// The limit itself is allowed. A number too large for 64 bits must come back empty, not wrapped
// into the range.
TEST(ServerEntryRules, BoundedCounts) {
    EXPECT_EQ(lb::ParseBounded("10", 1000), 10u);
    EXPECT_EQ(lb::ParseBounded("1000", 1000), 1000u);
    EXPECT_EQ(lb::ParseBounded("1001", 1000), std::nullopt);
    EXPECT_EQ(lb::ParseBounded("99999999999999999999999", 1000), std::nullopt);
    EXPECT_EQ(lb::ParseBounded("-1", 1000), std::nullopt);
}

}  // namespace
