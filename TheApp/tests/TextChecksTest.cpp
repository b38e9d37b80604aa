// The hub's text checks, sent as WM_HUB_VALIDATE_* requests the way dialog pages send them.
#include <mbctype.h>

#include "HubTestFixture.h"
#include "TextChecks.h"

namespace TextChecksTests
{
// One row of the tables below: the request to send, the text it checks and the flag expected back,
// 1 for accepted and 0 for rejected.
struct CheckCase
{
    UINT message;
    std::string text;
    int32_t valid;
};

// Turns one text check into a request. The verdict comes back through the flag, while the return
// value says how the request was answered, so the tests compare the two separately.
class TextChecksTest : public HubTest
{
protected:
    // The answer of the request, and the flag it wrote (-1 when it wrote none).
    LRESULT Check(UINT message, const std::string& text, int32_t& valid)
    {
        // The request carries a pointer to this local string, which is valid only until Check
        // returns.
        CString value(text.c_str());
        // No row expects -1, so a request that is answered without writing its flag fails the
        // comparison instead of passing on a leftover 0 or 1.
        valid = -1;
        return Send(message, &value, &valid);
    }
};

// A shift-JIS double-byte character whose trail byte is the backslash, and one whose trail byte is
// an ASCII letter.
const std::string kTrailBackslash = "\x95\x5c";
const std::string kFullWidthA = "\x82\x60";

// The answer is 1 for accepted and rejected text alike; only the flag differs.
TEST_F(TextChecksTest, EachCheckAcceptsAndRejects)
{
    // Empty text fails the integer check but passes hex, file name and both alphanumeric checks. A
    // minus counts only in front: "-42" and even a lone "-" pass, "4-2" does not.
    const CheckCase cases[] = {
        {WM_HUB_VALIDATE_INTEGER, "", 0},
        {WM_HUB_VALIDATE_INTEGER, "-", 1},
        {WM_HUB_VALIDATE_INTEGER, "-42", 1},
        {WM_HUB_VALIDATE_INTEGER, "0815", 1},
        {WM_HUB_VALIDATE_INTEGER, "4-2", 0},
        {WM_HUB_VALIDATE_INTEGER, "+4", 0},
        {WM_HUB_VALIDATE_INTEGER, "1 ", 0},
        {WM_HUB_VALIDATE_HEX, "", 1},
        {WM_HUB_VALIDATE_HEX, "09afAF", 1},
        {WM_HUB_VALIDATE_HEX, "G1", 0},
        {WM_HUB_VALIDATE_HEX, "0x1", 0},
        {WM_HUB_VALIDATE_HEX, "-1", 0},
        {WM_HUB_VALIDATE_FILE_NAME, "", 1},
        {WM_HUB_VALIDATE_FILE_NAME, "Line 1 (new).prj", 1},
        {WM_HUB_VALIDATE_FILE_NAME, "a\\b", 0},
        {WM_HUB_VALIDATE_FILE_NAME, "a/b", 0},
        {WM_HUB_VALIDATE_FILE_NAME, "a:b", 0},
        {WM_HUB_VALIDATE_FILE_NAME, "a?", 0},
        {WM_HUB_VALIDATE_FILE_NAME, "\"a\"", 0},
        {WM_HUB_VALIDATE_FILE_NAME, "<a>", 0},
        {WM_HUB_VALIDATE_FILE_NAME, "a*", 0},
        {WM_HUB_VALIDATE_FILE_NAME, "a,b", 0},
        {WM_HUB_VALIDATE_FILE_NAME, "a;b", 0},
        {WM_HUB_VALIDATE_FILE_NAME, "a|b", 0},
        {WM_HUB_VALIDATE_FILE_PATH, "Projects", 1},
        {WM_HUB_VALIDATE_FILE_PATH, "Pro*", 0},
        {WM_HUB_VALIDATE_ALNUM, "", 1},
        {WM_HUB_VALIDATE_ALNUM, "Ab9", 1},
        {WM_HUB_VALIDATE_ALNUM, "A_9", 0},
        {WM_HUB_VALIDATE_ALNUM, "A 9", 0},
        {WM_HUB_VALIDATE_ALNUM_TEXT, "", 1},
        {WM_HUB_VALIDATE_ALNUM_TEXT, "Ab9", 1},
        {WM_HUB_VALIDATE_ALNUM_TEXT, "A-9", 0},
        {WM_HUB_VALIDATE_ALNUM_TEXT, "A\xe9", 0},
        {WM_HUB_VALIDATE_SYMBOL_TEXT, "", 1},
        {WM_HUB_VALIDATE_SYMBOL_TEXT, "Tag 1 !#$%&()+,-.=@[]^_`{}~", 1},
        {WM_HUB_VALIDATE_SYMBOL_TEXT, "a:b", 0},
        {WM_HUB_VALIDATE_SYMBOL_TEXT, "a*b", 0},
        {WM_HUB_VALIDATE_SYMBOL_TEXT, "a\"b", 0},
        {WM_HUB_VALIDATE_SYMBOL_TEXT, "a\xe9", 0},
        {WM_HUB_VALIDATE_NAME, "Line1", 1},
        {WM_HUB_VALIDATE_NAME, "Line,1", 0},
    };
    for (const CheckCase& c : cases)
    {
        int32_t valid = -1;
        // EXPECT rather than ASSERT lets the remaining rows run, and the message number and text
        // name the row that failed.
        EXPECT_EQ(1, Check(c.message, c.text, valid)) << c.message << " \"" << c.text << "\"";
        EXPECT_EQ(c.valid, valid) << c.message << " \"" << c.text << "\"";
    }
}

TEST_F(TextChecksTest, PathsAndNamesHaveTheirByteLimits)
{
    // Each limit is pinned from both sides: 83 bytes pass as a path and 84 fail, 116 pass as a
    // name and 117 fail.
    const CheckCase cases[] = {
        {WM_HUB_VALIDATE_FILE_PATH, std::string(83, 'p'), 1},
        {WM_HUB_VALIDATE_FILE_PATH, std::string(84, 'p'), 0},
        {WM_HUB_VALIDATE_NAME, std::string(116, 'n'), 1},
        {WM_HUB_VALIDATE_NAME, std::string(117, 'n'), 0},
    };
    for (const CheckCase& c : cases)
    {
        int32_t valid = -1;
        EXPECT_EQ(1, Check(c.message, c.text, valid)) << c.text.size();
        EXPECT_EQ(c.valid, valid) << c.message << " of " << c.text.size() << " bytes";
    }
}

// "Line,1" and this name both leave the flag at 0; the answer, 1 there and 2 here, is what tells a
// forbidden ASCII character from one outside ASCII.
TEST_F(TextChecksTest, NamesOutsideAsciiAnswerTwo)
{
    int32_t valid = -1;
    EXPECT_EQ(2, Check(WM_HUB_VALIDATE_NAME, "Caf\xe9", valid));
    EXPECT_EQ(0, valid);
}

TEST_F(TextChecksTest, NullPointersAreNoRequest)
{
    CString text("1");
    int32_t valid = -1;
    EXPECT_EQ(0, Send(WM_HUB_VALIDATE_INTEGER, static_cast<CString*>(nullptr), &valid));
    EXPECT_EQ(0, Send(WM_HUB_VALIDATE_INTEGER, &text, static_cast<int32_t*>(nullptr)));
    // Only the first request was given this flag, so the -1 shows that a null text leaves it
    // unwritten.
    EXPECT_EQ(-1, valid);
}

// Under a double-byte code page a character is one unit: its trail byte never counts as the ASCII
// character of the same value, and the character itself is outside 7-bit ASCII.
class DoubleByteTextChecksTest : public TextChecksTest
{
protected:
    void SetUp() override
    {
        // Read before the switch, because TearDown has to put this code page back for the tests
        // that run later in the same process.
        m_previousCodePage = _getmbcp();
        ASSERT_EQ(0, _setmbcp(932));
        // The base fixture starts only after the switch, so its whole setup runs under code page
        // 932.
        TextChecksTest::SetUp();
    }
    void TearDown() override
    {
        // Undone in reverse order: the base fixture ends while 932 is still set.
        TextChecksTest::TearDown();
        _setmbcp(m_previousCodePage);
    }

    int m_previousCodePage = 0;
};

TEST_F(DoubleByteTextChecksTest, CharactersAreTakenWhole)
{
    // The first two rows differ by one real backslash: the trail byte 0x5c passes, the separate
    // character after it is still caught. The full-width A (0x82 0x60) passes ALNUM but not
    // ALNUM_TEXT, and the comma's trail byte 0x41, an ASCII "A", does not make it alphanumeric.
    const CheckCase cases[] = {
        {WM_HUB_VALIDATE_FILE_NAME, "Line" + kTrailBackslash, 1},
        {WM_HUB_VALIDATE_FILE_NAME, "Line" + kTrailBackslash + "\\", 0},
        {WM_HUB_VALIDATE_FILE_PATH, kTrailBackslash + "x", 1},
        {WM_HUB_VALIDATE_ALNUM, "Ab" + kFullWidthA, 1},
        {WM_HUB_VALIDATE_ALNUM, "Ab" + std::string("\x81\x41"), 0}, // the ideographic comma
        {WM_HUB_VALIDATE_ALNUM_TEXT, "Ab" + kFullWidthA, 0},
        {WM_HUB_VALIDATE_SYMBOL_TEXT, "Ab" + kFullWidthA, 0},
        {WM_HUB_VALIDATE_SYMBOL_TEXT, "Ab" + kTrailBackslash, 0},
    };
    for (const CheckCase& c : cases)
    {
        int32_t valid = -1;
        EXPECT_EQ(1, Check(c.message, c.text, valid)) << c.message;
        EXPECT_EQ(c.valid, valid) << c.message << " \"" << c.text << "\"";
    }
}

TEST_F(DoubleByteTextChecksTest, ANameWithOneDoubleByteCharacterAnswersTwo)
{
    int32_t valid = -1;
    EXPECT_EQ(2, Check(WM_HUB_VALIDATE_NAME, "Line" + kFullWidthA, valid));
    EXPECT_EQ(0, valid);
    // A plain ASCII name still answers 1 here, so the 2 above comes from the character and not
    // from the code page.
    EXPECT_EQ(1, Check(WM_HUB_VALIDATE_NAME, "Line1", valid));
    EXPECT_EQ(1, valid);
}
} // namespace TextChecksTests
