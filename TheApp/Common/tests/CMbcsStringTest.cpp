/*
 * The tests hold a multibyte string class to one rule: a character is one or two bytes by the lead
 * bytes of the runtime's current code page, and no step splits a pair or runs past the end. The
 * fixture sets code page 932 before each test and puts the earlier one back afterwards. Lengths,
 * GetAt, SetAt, Left, Right and Mid count characters, while GetByteLength, Insert, Delete and the
 * searches count bytes. Results are compared as raw bytes, so a pair cut in half shows up as a
 * mismatch.
 */
#include "CMbcsString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mbctype.h>
#include <string>

namespace CMbcsStringTests
{
// Shift-JIS: "\x82\xA0" and "\x82\xA2" are double-byte characters (lead 0x82); 0xB1 is a one-byte
// katakana; 0x82 is a lead-byte value also where it stands as a trail byte.
const char kTwoWideOneAscii[] = "\x82\xA0\x82\xA2"
                                "A";

// The copy ends at the first null byte, so it can't show what lies behind the terminator; the case
// mapping test builds its own string of seven bytes for that.
std::string Bytes(const CString& text)
{
    return std::string(static_cast<LPCSTR>(text));
}

class CMbcsStringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The code page is saved before the assertions, because TearDown runs even when one of
        // them fails and would otherwise restore 0.
        m_previousCodePage = _getmbcp();
        ASSERT_EQ(0, _setmbcp(932));
        ASSERT_TRUE(_ismbblead(0x82));
    }
    void TearDown() override { _setmbcp(m_previousCodePage); }

    int m_previousCodePage = 0;
};

TEST_F(CMbcsStringTest, CountsAndIndexesCharacters)
{
    CMbcsString text(kTwoWideOneAscii);
    EXPECT_EQ(3, text.GetLength());
    EXPECT_EQ(5, text.GetByteLength());
    // A pair comes back as lead byte times 256 plus trail byte, sign-extended from 16 bits: 0x82A0
    // becomes 0xFFFF82A0.
    EXPECT_EQ(static_cast<int>(0xFFFF82A0), text.GetAt(0));
    EXPECT_EQ(static_cast<int>(0xFFFF82A2), text.GetAt(1));
    EXPECT_EQ('A', text.GetAt(2));
    EXPECT_EQ(0, text.GetAt(3));
    EXPECT_EQ(0, text.GetAt(-1));

    // A one-byte character is sign-extended too: 0xB1 is 177, and 177 - 256 = -79.
    EXPECT_EQ(-79, CMbcsString("\xB1").GetAt(0));
    EXPECT_EQ(0xFFFFFFB1u, static_cast<unsigned>(CMbcsString("\xB1").GetAt(0)));
}

TEST_F(CMbcsStringTest, ALeadByteAtTheEndIsOneCharacterAndNothingReadsPastIt)
{
    // Four bytes make three characters: A, the pair 82 A0, and the last 82, which has no trail
    // byte and counts alone.
    CMbcsString cut("A\x82\xA0\x82");
    EXPECT_EQ(3, cut.GetLength());
    EXPECT_EQ(-126, cut.GetAt(2));
    EXPECT_EQ("\x82", Bytes(cut.Mid(2)));
    EXPECT_EQ("\x82", Bytes(cut.Right(1)));
    EXPECT_EQ("A\x82\xA0\x82", Bytes(cut.Left(10)));
}

// The searches and case mappings a CMbcsString inherits step the same way: with a backslash and a
// letter behind the terminator, none is found or changed.
TEST_F(CMbcsStringTest, SearchesAndCaseMappingsStopAtALeadByteAtTheEnd)
{
    const char kText[] = "a\x82\xA0\x82\0\\x";
    CMbcsString cut;
    char* buffer = cut.GetBuffer(sizeof kText);
    memcpy(buffer, kText, sizeof kText);
    // The length becomes 4, but the backslash at byte 5 and the x at byte 6 stay in the buffer. A
    // two-byte step from the lead byte at 3 would jump over the terminator at 4 and find them.
    cut.ReleaseBuffer(4);

    EXPECT_EQ(-1, cut.Find('\\'));
    EXPECT_EQ(-1, cut.ReverseFind('\\'));
    EXPECT_EQ(-1, cut.FindOneOf("x\\"));
    // The answer is a byte offset; counted in characters the last lead byte would be at 2.
    EXPECT_EQ(3, cut.ReverseFind('\x82'));
    cut.MakeUpper();
    EXPECT_EQ(std::string("A\x82\xA0\x82\0\\x", 7), std::string(static_cast<LPCSTR>(cut), 7));
}

TEST_F(CMbcsStringTest, PartsNeverSplitACharacter)
{
    CMbcsString text(kTwoWideOneAscii);
    struct Case
    {
        const char* what;
        CMbcsString part;
        const char* expected;
    };
    // Counts and starts are in characters. Negative ones act as 0, and a negative start doesn't
    // shorten the count: Mid(-2, 1) still gives the first character.
    const Case cases[] = {
        {"Left(1)", text.Left(1), "\x82\xA0"},
        {"Left(0)", text.Left(0), ""},
        {"Left(-1)", text.Left(-1), ""},
        {"Left(10)", text.Left(10), kTwoWideOneAscii},
        {"Right(1)", text.Right(1), "A"},
        {"Right(2)", text.Right(2),
         "\x82\xA2"
         "A"},
        {"Right(3)", text.Right(3), kTwoWideOneAscii},
        {"Right(10)", text.Right(10), kTwoWideOneAscii},
        {"Right(-1)", text.Right(-1), ""},
        {"Mid(1)", text.Mid(1),
         "\x82\xA2"
         "A"},
        {"Mid(3)", text.Mid(3), ""},
        {"Mid(-1)", text.Mid(-1), ""},
        {"Mid(1, 10)", text.Mid(1, 10),
         "\x82\xA2"
         "A"},
        {"Mid(1, 1)", text.Mid(1, 1), "\x82\xA2"},
        {"Mid(-2, 1)", text.Mid(-2, 1), "\x82\xA0"},
        {"Mid(0, 0)", text.Mid(0, 0), ""},
        {"Mid(3, 1)", text.Mid(3, 1), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Bytes(c.part)) << c.what;
}

TEST_F(CMbcsStringTest, SetAtGrowsOrShrinksTheTextByTheKindsOfCharacter)
{
    struct Case
    {
        const char* before;
        int index;
        int character;
        const char* after;
    };
    // Only the low 16 bits of a code matter, so 0x82A4 and the sign-extended form are both
    // accepted. The text changes size when the kinds differ: a B in place of a pair turns five
    // bytes into four.
    const Case cases[] = {
        {kTwoWideOneAscii, 1, 'B',
         "\x82\xA0"
         "BA"},                                                    // double -> single
        {kTwoWideOneAscii, 2, 0x82A4, "\x82\xA0\x82\xA2\x82\xA4"}, // single -> double
        {kTwoWideOneAscii, 0, 0x82A4,
         "\x82\xA4\x82\xA2"
         "A"}, // double -> double
        {kTwoWideOneAscii, 2, 'C',
         "\x82\xA0\x82\xA2"
         "C"}, // single -> single
        {"xy", 0, static_cast<int>(0xFFFF82A2),
         "\x82\xA2"
         "y"},                                        // a code as GetAt gives it
        {kTwoWideOneAscii, 3, 'Z', kTwoWideOneAscii}, // past the end: unchanged
        {kTwoWideOneAscii, -1, 'Z', kTwoWideOneAscii},
    };
    for (const Case& c : cases)
    {
        CMbcsString text(c.before);
        text.SetAt(c.index, c.character);
        EXPECT_EQ(c.after, Bytes(text)) << "index " << c.index << " character " << c.character;
    }
    CMbcsString text(kTwoWideOneAscii);
    text.SetAt(1, 'B');
    EXPECT_EQ(3, text.GetLength());
    EXPECT_EQ(4, text.GetByteLength());
}

TEST_F(CMbcsStringTest, InsertAndDeleteWorkOnBytesWithinTheText)
{
    CMbcsString text("abc");
    EXPECT_EQ(4, text.Insert(-5, 'x'));
    EXPECT_EQ("xabc", Bytes(text));
    EXPECT_EQ(5, text.Insert(100, 'y'));
    EXPECT_EQ("xabcy", Bytes(text));

    // The start is clamped to 0 and the count stays 2, so "xa" goes. Insert and Delete both answer
    // with the new byte length.
    EXPECT_EQ(3, text.Delete(-1, 2));
    EXPECT_EQ("bcy", Bytes(text));
    EXPECT_EQ(3, text.Delete(1, 0));
    EXPECT_EQ(3, text.Delete(3, 1));
    EXPECT_EQ(1, text.Delete(1, 10));
    EXPECT_EQ("b", Bytes(text));
}

TEST_F(CMbcsStringTest, EndsInLeadByteFindsAnUnpairedLeadByte)
{
    // The last byte alone can't decide; pairs must be counted from the start. In 82 82 82 the
    // first two pair up and the third is left over, while in B1 82 82 the first stands alone and
    // the rest pair up.
    struct Case
    {
        const char* text;
        BOOL expected;
    };
    const Case cases[] = {
        {"abc", FALSE},         {"\x82\xA0", FALSE}, // complete, trail byte no lead value
        {"\x82\xA0\x82", TRUE},                      // cut after a lead byte
        {"\x82\x82", FALSE},                         // complete, trail byte of lead value
        {"\x82\x82\x82", TRUE}, {"\x83\x81\x82", TRUE}, {"\xB1\x82\x82", FALSE}, {"\x82", TRUE}, {"", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, EndsInLeadByte(c.text)) << Bytes(c.text).size() << " bytes";
    EXPECT_FALSE(EndsInLeadByte(nullptr));
}

TEST_F(CMbcsStringTest, AssignsFromEveryKindOfText)
{
    CMbcsString text;
    text = CString(kTwoWideOneAscii);
    EXPECT_EQ(3, text.GetLength());
    text = 'q';
    EXPECT_EQ("q", Bytes(text));
    text = reinterpret_cast<const unsigned char*>("\x82\xA0");
    EXPECT_EQ(1, text.GetLength());
    text = L"wide";
    EXPECT_EQ("wide", Bytes(text));
    CMbcsString copy(text);
    text = copy;
    EXPECT_EQ("wide", Bytes(text));
}

TEST_F(CMbcsStringTest, LeadBytesAreThoseOfTheCurrentCodePage)
{
    // This code page has no lead bytes, so the same five bytes are five characters. TearDown
    // undoes the switch.
    ASSERT_EQ(0, _setmbcp(1252));
    EXPECT_EQ(5, CMbcsString(kTwoWideOneAscii).GetLength());
}
} // namespace CMbcsStringTests
