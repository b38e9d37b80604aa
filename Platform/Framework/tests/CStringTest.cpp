/*
 * Pins down how CString builds, edits, searches, formats and lends out its text, mostly through
 * tables of inputs and expected results that include null, negative and oversized arguments. The
 * double-byte tests run under code page 932, which their fixture sets for the whole process and
 * puts back afterwards. Two helpers there plant bytes behind a string's terminator and read them
 * back, so that a search or case mapping that runs past the end shows up. The last tests look at
 * the memory behind the text: growth, reuse after a string is freed, and four threads working at
 * once.
 */
#include "CString.h"
#include "Module.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <mbctype.h>

TEST(CStringConstruction, FromNullCharRepeatAndWide)
{
    // The cast picks the overload, since a bare nullptr would fit the narrow and the wide
    // constructor equally well.
    EXPECT_STREQ("", CString(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_STREQ("xxx", CString('x', 3));
    EXPECT_STREQ("", CString('x', 0));
    // A negative repeat count or length gives an empty string, just as zero does.
    EXPECT_STREQ("", CString('x', -2));
    EXPECT_STREQ("ab", CString("abcdef", 2));
    EXPECT_STREQ("", CString("abc", -1));
    EXPECT_STREQ("Wide text", CString(L"Wide text"));
    EXPECT_STREQ("", CString(static_cast<const wchar_t*>(nullptr)));

    CString assigned;
    assigned = L"again";
    EXPECT_EQ(5, assigned.GetLength());
    assigned = 'q';
    EXPECT_STREQ("q", assigned);
}

TEST(CStringConstruction, CopiesAreIndependent)
{
    CString original("shared");
    CString copy(original);
    copy.SetAt(0, 'S');
    copy += "!";
    EXPECT_STREQ("shared", original);
    EXPECT_STREQ("Shared!", copy);

    CString moved(std::move(copy));
    EXPECT_STREQ("Shared!", moved);
    // A moved-from string is not merely valid but empty, so callers may go on using it.
    EXPECT_TRUE(copy.IsEmpty());

    original = original; // self-assignment keeps the text
    EXPECT_STREQ("shared", original);
    // The source points into the buffer being replaced, so the assignment must not free or
    // overwrite it before the characters are taken. Skipping two of "shared" leaves "ared".
    original = static_cast<LPCSTR>(original) + 2; // a piece of its own buffer
    EXPECT_STREQ("ared", original);
    original.Empty();
    EXPECT_TRUE(original.IsEmpty());
    EXPECT_STREQ("", original);
}

TEST(CStringConcatenation, AllOperandKinds)
{
    CString a("ab");
    EXPECT_STREQ("abcd", a + CString("cd"));
    EXPECT_STREQ("abcd", a + "cd");
    EXPECT_STREQ("cdab", "cd" + a);
    EXPECT_STREQ("abc", a + 'c');
    EXPECT_STREQ("cab", 'c' + a);
    // A null operand counts as empty text.
    EXPECT_STREQ("ab", a + static_cast<LPCSTR>(nullptr));

    CString grown;
    for (int i = 0; i < 1000; ++i)
        grown += static_cast<char>('a' + i % 26);
    EXPECT_EQ(1000, grown.GetLength());
    // The last index is 999, and 999 % 26 is 11, which is 'l' counted from 'a'.
    EXPECT_EQ('l', grown[999]);

    a += a; // appending itself must survive the reallocation
    EXPECT_STREQ("abab", a);
    // Appending a zero character changes nothing, so the length stays 4 and no terminator is
    // counted as text.
    a += '\0';
    EXPECT_EQ(4, a.GetLength());
}

TEST(CStringComparison, OperatorsWithEitherSide)
{
    CString abc("abc");
    EXPECT_TRUE(abc == "abc");
    EXPECT_TRUE("abc" == abc);
    EXPECT_TRUE(abc == CString("abc"));
    EXPECT_TRUE(abc != "abd");
    EXPECT_TRUE("abd" != abc);
    EXPECT_TRUE(abc < "abd");
    EXPECT_TRUE("abb" < abc);
    EXPECT_TRUE(abc > "ab");
    EXPECT_TRUE("b" > abc);
    EXPECT_TRUE(abc <= "abc");
    EXPECT_TRUE("abc" >= abc);
    EXPECT_FALSE(abc < "abc");
    // bytes compare unsigned: a high byte sorts after ASCII
    EXPECT_LT(0, CString("\xe9").Compare("z"));
    EXPECT_EQ(0, CString("MiXeD").CompareNoCase("mixed"));
    // Reads as 0 > result, so "apple" sorts first. By plain bytes it would sort last, because 'a'
    // (0x61) is above 'B' (0x42).
    EXPECT_GT(0, CString("apple").CompareNoCase("BANANA"));
    // Null compares like empty text, so a non-empty string is greater.
    EXPECT_LT(0, abc.Compare(nullptr));
}

TEST(CStringAccess, GetAtAndSetAtStayInRange)
{
    CString text("abc");
    EXPECT_EQ('b', text.GetAt(1));
    EXPECT_EQ('c', text[2]);
    // Index 3 is the terminator's place. Reading there or at -1 answers zero, while SetAt at those
    // indexes is ignored, so the terminator cannot be overwritten.
    EXPECT_EQ('\0', text.GetAt(3));
    EXPECT_EQ('\0', text.GetAt(-1));
    text.SetAt(1, 'X');
    text.SetAt(3, 'Y');
    text.SetAt(-1, 'Y');
    EXPECT_STREQ("aXc", text);
    EXPECT_EQ(3, text.GetLength());
}

TEST(CStringExtraction, MidLeftRightClamp)
{
    const CString text("abcdef");
    struct Case
    {
        // A negative first becomes 0 with the count left whole: (-3, 2) gives "ab", not an empty
        // string. A count past the end is cut to what remains, so (4, 10) gives "ef".
        int first, count;
        const char* mid;
    } cases[] = {
        {0, 3, "abc"}, {2, 2, "cd"}, {4, 10, "ef"}, {-3, 2, "ab"},
        {6, 1, ""},    {9, 1, ""},   {2, -1, ""},   {0, 6, "abcdef"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.mid, text.Mid(c.first, c.count)) << c.first << "," << c.count;

    EXPECT_STREQ("def", text.Mid(3));
    EXPECT_STREQ("", text.Mid(7));
    EXPECT_STREQ("abcdef", text.Mid(-1));
    EXPECT_STREQ("ab", text.Left(2));
    EXPECT_STREQ("abcdef", text.Left(99));
    EXPECT_STREQ("", text.Left(-1));
    EXPECT_STREQ("ef", text.Right(2));
    EXPECT_STREQ("abcdef", text.Right(99));
    EXPECT_STREQ("", text.Right(-5));
}

TEST(CStringExtraction, SpanIncludingAndExcluding)
{
    EXPECT_STREQ("123", CString("123abc").SpanIncluding("0123456789"));
    EXPECT_STREQ("", CString("abc").SpanIncluding("0123456789"));
    EXPECT_STREQ("key", CString("key=value").SpanExcluding("=;"));
    // With no stop character in the text the whole string comes back, so the result alone does not
    // tell whether a separator was there.
    EXPECT_STREQ("novalue", CString("novalue").SpanExcluding("=;"));
}

TEST(CStringSearch, FindReverseFindFindOneOf)
{
    const CString text("a.b.c\\d");
    struct Case
    {
        const char* what;
        int start;
        // Index of the match from the start of the text, not from the search start: "." from 2 is
        // found at 3. A negative start counts as 0, a start past the end finds nothing, and empty
        // text is never found, unlike with strstr.
        int found;
    } cases[] = {
        {".", 0, 1},  {".", 2, 3},  {".", 4, -1},  {"b.c", 0, 2}, {"b.c", 3, -1},
        {"x", 0, -1}, {".", -5, 1}, {".", 99, -1}, {"", 0, -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.found, text.Find(c.what, c.start)) << c.what << " from " << c.start;
        // One-character cases run a second time through the char overload, so that both forms of
        // Find must agree.
        if (strlen(c.what) == 1)
        {
            EXPECT_EQ(c.found, text.Find(c.what[0], c.start)) << c.what[0] << " from " << c.start;
        }
    }
    EXPECT_EQ(3, text.ReverseFind('.'));
    EXPECT_EQ(5, text.ReverseFind('\\'));
    EXPECT_EQ(-1, text.ReverseFind('z'));
    EXPECT_EQ(1, text.FindOneOf("\\."));
    EXPECT_EQ(-1, text.FindOneOf("xyz"));
}

TEST(CStringChange, ReplaceAnswersTheCount)
{
    struct Case
    {
        const char* text;
        const char* oldText;
        const char* newText;
        // Matches do not overlap and inserted text is not searched again. In "aaa", replacing "aa"
        // by "aaaa" counts one match and leaves the third 'a', five in all. An empty search text
        // counts 0, and a null replacement deletes the match.
        int count;
        const char* result;
    } cases[] = {
        {"a-b-c", "-", "--", 2, "a--b--c"}, {"a--b--c", "--", "", 2, "abc"}, {"aaaa", "aa", "b", 2, "bb"},
        {"aaa", "aa", "aaaa", 1, "aaaaa"},  {"abc", "x", "y", 0, "abc"},     {"abc", "", "y", 0, "abc"},
        {"abc", "abc", nullptr, 1, ""},
    };
    for (const Case& c : cases)
    {
        CString text(c.text);
        EXPECT_EQ(c.count, text.Replace(c.oldText, c.newText)) << c.text;
        EXPECT_STREQ(c.result, text) << c.text;
    }

    CString path("C:/x/y");
    EXPECT_EQ(2, path.Replace('/', '\\'));
    EXPECT_STREQ("C:\\x\\y", path);
    // The path holds two backslashes, yet the count is 0: a zero character is refused as a
    // replacement, since it would end the text early.
    EXPECT_EQ(0, path.Replace('\\', '\0'));
}

TEST(CStringChange, RemoveInsertDelete)
{
    CString text("a,b,,c");
    EXPECT_EQ(3, text.Remove(','));
    EXPECT_STREQ("abc", text);
    EXPECT_EQ(0, text.Remove('z'));

    // Insert answers the new length. An index past the end appends and a negative one inserts at
    // the front.
    EXPECT_EQ(4, text.Insert(1, 'X'));
    EXPECT_STREQ("aXbc", text);
    EXPECT_EQ(6, text.Insert(99, "!!"));
    EXPECT_STREQ("aXbc!!", text);
    EXPECT_EQ(7, text.Insert(-3, "<"));
    EXPECT_STREQ("<aXbc!!", text);
    // The argument points into the string being shifted, so it must be read as it was before the
    // change: "<aX", then the old seven characters, then "bc!!".
    text.Insert(3, static_cast<LPCSTR>(text)); // its own text
    EXPECT_STREQ("<aX<aXbc!!bc!!", text);

    text = "abcdef";
    // Delete answers the length that is left.
    EXPECT_EQ(4, text.Delete(1, 2));
    EXPECT_STREQ("adef", text);
    EXPECT_EQ(2, text.Delete(2, 99));
    EXPECT_STREQ("ad", text);
    // An index past the end removes nothing and still answers the length, here 2.
    EXPECT_EQ(2, text.Delete(5));
    // A negative index counts as 0, and the default count is one character, so 'a' goes and "d"
    // stays.
    EXPECT_EQ(1, text.Delete(-1));
    EXPECT_STREQ("d", text);
}

TEST(CStringChange, CaseAndReverse)
{
    CString text("Mixed Case 123");
    text.MakeUpper();
    EXPECT_STREQ("MIXED CASE 123", text);
    text.MakeLower();
    EXPECT_STREQ("mixed case 123", text);
    text.MakeReverse();
    EXPECT_STREQ("321 esac dexim", text);
    CString empty;
    empty.MakeUpper();
    empty.MakeReverse();
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(CStringChange, Trim)
{
    struct Case
    {
        const char* text;
        const char* targets; // null trims whitespace
        // The expected result of trimming this side alone; each case trims three separate copies.
        const char* left;
        const char* right;
        const char* both;
    } cases[] = {
        {" \t a b \r\n", nullptr, "a b \r\n", " \t a b", "a b"},
        {"   ", nullptr, "", "", ""},
        {"", nullptr, "", "", ""},
        {"xxaxbxx", "x", "axbxx", "xxaxb", "axb"},
        {"-=a=-", "=-", "a=-", "-=a", "a"},
        {"abc", "", "abc", "abc", "abc"},
    };
    for (const Case& c : cases)
    {
        CString left(c.text), right(c.text), both(c.text);
        // The targets form a set of characters, not a prefix, so "=-" trims "-=a=-" down to "a".
        // Empty targets trim nothing, which differs from null, where the overload without
        // arguments is called.
        if (c.targets)
        {
            left.TrimLeft(c.targets);
            right.TrimRight(c.targets);
            both.Trim(c.targets);
        }
        else
        {
            left.TrimLeft();
            right.TrimRight();
            both.Trim();
        }
        EXPECT_STREQ(c.left, left) << c.text;
        EXPECT_STREQ(c.right, right) << c.text;
        EXPECT_STREQ(c.both, both) << c.text;
    }
    CString single("..x..");
    single.Trim('.');
    EXPECT_STREQ("x", single);
    single = "..x..";
    single.TrimLeft('.');
    // The last character is '.', not 'x', so nothing is trimmed on the right and the 'x' at the
    // front is not touched.
    single.TrimRight('x');
    EXPECT_STREQ("x..", single);
}

TEST(CStringFormat, UsesMsvcrtNumberForms)
{
    struct Case
    {
        const char* expected;
        CString actual;
    };
    CString e, i64, mixed;
    // The Microsoft run time writes at least three exponent digits here, e+005, where standard C
    // writes e+05. I64 is likewise its own size prefix for 64-bit integers.
    e.Format("%e", 123456.0);
    i64.Format("%I64d|%I64u", -9000000000LL, 18000000000ULL);
    mixed.Format("%s=%05.1f [%-4d] %c%%", "x", 3.14159, 7, 'z');
    Case cases[] = {
        {"1.234560e+005", e},
        {"-9000000000|18000000000", i64},
        {"x=003.1 [7   ] z%", mixed},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, c.actual);
}

TEST(CStringFormat, GrowsUntilTheResultFits)
{
    for (int length : {255, 256, 257, 5000, 100000})
    {
        CString big('a', length);
        CString formatted;
        // The cast is needed because a variadic call converts nothing: %s has to receive a plain
        // character pointer. The two brackets make the result length + 2, so 255 gives 257.
        formatted.Format("<%s>", static_cast<LPCSTR>(big));
        ASSERT_EQ(length + 2, formatted.GetLength()) << length;
        EXPECT_EQ('>', formatted[length + 1]);
    }
    CString self("abc");
    // Both arguments point at the buffer that will be replaced, so the result must be complete
    // before the old text is given up.
    self.Format("%s%s", static_cast<LPCSTR>(self), static_cast<LPCSTR>(self));
    EXPECT_STREQ("abcabc", self);

    self.AppendFormat("-%d", 42);
    EXPECT_STREQ("abcabc-42", self);
    // A null format empties the string instead of leaving the old text.
    self.Format(nullptr);
    EXPECT_TRUE(self.IsEmpty());
}

// Wraps FormatV in a variadic function, since a va_list can only be made from such arguments. The
// text is built before va_end, after which the list may not be used.
static CString FormatThroughV(LPCSTR format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    return text;
}

TEST(CStringFormat, FormatVTakesAnArgumentList)
{
    EXPECT_STREQ("7-eight-9.00", FormatThroughV("%d-%s-%.2f", 7, "eight", 9.0));
    CString big('b', 1000);
    // A va_list that has been read through cannot be read again, so every further pass over the
    // arguments inside FormatV needs its own copy. A result of 1001 characters checks the long
    // case.
    EXPECT_EQ(1001, FormatThroughV("%s!", static_cast<LPCSTR>(big)).GetLength());
}

TEST(CStringBuffer, GetBufferAndReleaseBuffer)
{
    CString text("keep");
    char* buffer = text.GetBuffer(100);
    EXPECT_STREQ("keep", buffer); // the old text stays in the buffer
    strcpy(buffer, "written through the buffer");
    // Without a length, ReleaseBuffer finds the end by the first zero byte. It must be called
    // after writing, because until then the string does not know its new length.
    text.ReleaseBuffer();
    EXPECT_EQ(26, text.GetLength());
    EXPECT_STREQ("written through the buffer", text);

    text.GetBuffer(10);
    // An explicit length cuts the text there: the first seven characters are "written".
    text.ReleaseBuffer(7);
    EXPECT_STREQ("written", text);

    CString fixed;
    char* raw = fixed.GetBufferSetLength(3);
    EXPECT_EQ(3, fixed.GetLength());
    // The three bytes bring no terminator, so ReleaseBuffer finds length 3 only if a zero already
    // stands behind them.
    memcpy(raw, "xyz", 3);
    fixed.ReleaseBuffer();
    EXPECT_STREQ("xyz", fixed);

    // a buffer filled without a terminator ends at its capacity, not beyond
    CString unterminated;
    char* full = unterminated.GetBuffer(8);
    memset(full, 'q', 8);
    unterminated.ReleaseBuffer();
    EXPECT_EQ(8, unterminated.GetLength());
    EXPECT_STREQ("qqqqqqqq", unterminated);
}

TEST(CStringResource, LoadStringSearchesTheResourceChain)
{
    const UINT fixtureTextId = 40001; // held only by the module fixture libraries
    CString text("before");
    // A failed load also clears the string, so "before" does not survive as if it were the
    // resource's text.
    EXPECT_FALSE(text.LoadString(fixtureTextId));
    EXPECT_TRUE(text.IsEmpty());

    // Loading through this function adds the library to the chain that LoadString searches, and
    // AfxFreeLibrary takes it out again, which the last check relies on.
    HINSTANCE library = AfxLoadLibrary("ModuleFixtureA.dll");
    ASSERT_NE(nullptr, library);
    EXPECT_TRUE(text.LoadString(fixtureTextId));
    EXPECT_STREQ("Fixture text", text);
    // String resources are stored in blocks of 16 ids. 40001 and 40002 both lie in the block from
    // 40000 to 40015, so the block is found but its empty entry must count as a failure.
    EXPECT_FALSE(text.LoadString(fixtureTextId + 1)); // same block, no entry
    EXPECT_TRUE(text.IsEmpty());
    AfxFreeLibrary(library);

    EXPECT_FALSE(text.LoadString(fixtureTextId));
}

// Shift-JIS: 0x82 0x61 is a full-width letter whose trail byte is 'a'; 0x95 0x5C ends in '\'.
class CStringDoubleByte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old page has to be read before the switch, or TearDown would have nothing to restore
        // and later tests would run under 932.
        m_savedCodePage = _getmbcp();
        ASSERT_EQ(0, _setmbcp(932));
    }
    void TearDown() override { _setmbcp(m_savedCodePage); }

private:
    int m_savedCodePage = 0;
};

TEST_F(CStringDoubleByte, CaseMappingLeavesDoubleByteCharactersAlone)
{
    CString text("a\x82\x61z");
    // 0x61 on its own is 'a', but here it is the second half of a character. Mapping it would turn
    // the letter into another one, while the 'z' after it must still change.
    text.MakeUpper();
    EXPECT_STREQ("A\x82\x61Z", text);
    text = "A\x82\x41Z";
    text.MakeLower();
    EXPECT_STREQ("a\x82\x41z", text);
    // The literal is split because a hex escape takes in every hex digit that follows: "\x60b"
    // would be read as one oversized escape.
    text = "a\x82\x60"
           "b";
    // Only whole characters change places. Reversing byte by byte would put 0x60 before 0x82 and
    // destroy the pair.
    text.MakeReverse();
    EXPECT_STREQ("b\x82\x60"
                 "a",
                 text);
}

TEST_F(CStringDoubleByte, CompareNoCaseTellsTrailBytesApart)
{
    EXPECT_EQ(0, CString("ABC\x82\x61").CompareNoCase("abc\x82\x61"));
    // The trail bytes differ only as 'a' and 'A' do, so folding single bytes would wrongly make
    // the two letters equal.
    EXPECT_NE(0, CString("\x82\x61").CompareNoCase("\x82\x41"));
}

TEST_F(CStringDoubleByte, SearchAndEditSkipTrailBytes)
{
    CString path("\x95\x5C\\x\x95\x5C");
    // Positions are byte offsets. The bytes at 1 and 5 are trail bytes equal to a backslash, so
    // only the one at 2 counts, for both directions and for Replace.
    EXPECT_EQ(2, path.Find('\\'));
    EXPECT_EQ(2, path.ReverseFind('\\'));
    EXPECT_EQ(2, path.FindOneOf("\\/"));
    EXPECT_EQ(1, path.Replace('\\', '/'));
    EXPECT_STREQ("\x95\x5C/x\x95\x5C", path);

    CString removed("\x95\x5C\\");
    EXPECT_EQ(1, removed.Remove('\\'));
    EXPECT_STREQ("\x95\x5C", removed);

    CString trimmed("\\\x95\x5C\\");
    // The end reads 0x95 0x5C 0x5C. Trimming must stop after the last byte, as the one before it
    // belongs to a character, and that cannot be told by looking backwards at single bytes.
    trimmed.Trim('\\');
    EXPECT_STREQ("\x95\x5C", trimmed);
}

namespace
{
// A text that ends in a lone lead byte, with bytes behind its terminator that a search could wrongly
// find or a case mapping wrongly change.
CString TextEndingInLeadByte(const char* text)
{
    // Starts with a zero byte that serves as the text's terminator; with the literal's own final
    // zero the array has eight bytes.
    const char kBehind[] = "\0x\\X.\x82\x61";
    CString result;
    int length = static_cast<int>(strlen(text));
    char* buffer = result.GetBuffer(length + static_cast<int>(sizeof kBehind));
    memcpy(buffer, text, length);
    memcpy(buffer + length, kBehind, sizeof kBehind);
    // The explicit length ends the text at the planted zero, so the bytes after it stay in the
    // buffer.
    result.ReleaseBuffer(length);
    return result;
}

std::string BytesBehind(const CString& text)
{
    // Reads past the terminator, so it may only be given strings made by the helper above, which
    // have eight bytes there. The count of 6 keeps the leading zero from ending the copy.
    return std::string(static_cast<LPCSTR>(text) + text.GetLength(), 6);
}
} // namespace

TEST_F(CStringDoubleByte, ALoneLeadByteAtTheEndIsOneCharacterAndNothingBehindItIsReadOrWritten)
{
    const std::string behind("\0x\\X.\x82", 6);
    CString text = TextEndingInLeadByte("ab\x82");
    // Checked first: had returning the string copied only its text, the planted bytes would be
    // lost and the searches below would prove nothing.
    ASSERT_EQ(behind, BytesBehind(text));
    // The lone 0x82 is at 2, the terminator at 3 and the planted 'x' at 4. A search that took 0x82
    // and the terminator as a pair would step from 2 to 4 and find it.
    EXPECT_EQ(-1, text.Find('x'));
    EXPECT_EQ(-1, text.Find('\\', 1));
    EXPECT_EQ(-1, text.Find("x"));
    EXPECT_EQ(-1, text.Find("\x82x"));
    EXPECT_EQ(-1, text.ReverseFind('\\'));
    EXPECT_EQ(-1, text.FindOneOf("x\\."));
    // Without a trail byte the lead byte is a character of its own and can be searched for.
    EXPECT_EQ(2, text.Find('\x82'));
    EXPECT_EQ(2, text.ReverseFind('\x82'));
    EXPECT_EQ(2, text.FindOneOf("\x82"));
    EXPECT_EQ(3, text.SpanExcluding("x\\").GetLength());
    EXPECT_EQ(0, text.CompareNoCase("AB\x82"));

    text.MakeUpper();
    EXPECT_STREQ("AB\x82", text);
    EXPECT_EQ(behind, BytesBehind(text));
    text.MakeLower();
    EXPECT_STREQ("ab\x82", text);
    EXPECT_EQ(behind, BytesBehind(text));
    // Treated as a pair, 0x82 would pull the terminator into the text and move it to the front.
    text.MakeReverse();
    EXPECT_STREQ("\x82"
                 "ba",
                 text);
    EXPECT_EQ(behind, BytesBehind(text));
}

// A search stops at the first zero byte, as the C run time sees the text: nothing behind it is found.
TEST_F(CStringDoubleByte, SearchesStopAtTheTerminator)
{
    CString text("a\\\x82\x61");
    char* buffer = text.GetBuffer(8);
    buffer[1] = '\0';
    // Keeps the length at 4 although a zero stands at index 1. The pair 0x82 0x61 at index 2 is
    // then inside the length but behind the zero, and must not be found.
    text.ReleaseBuffer(4);
    EXPECT_EQ(-1, text.Find('\\'));
    EXPECT_EQ(-1, text.Find("\x82\x61"));
    EXPECT_EQ(-1, text.ReverseFind('\\'));
    EXPECT_EQ(-1, text.FindOneOf("\\"));
}

// The text blocks of short strings are kept for reuse: growth within and across block sizes keeps
// the text, a block taken again shows nothing of the string that held it before, and strings of
// several threads never share a block.
namespace
{
// Builds a run of 26 successive characters that repeats, so a text that is shifted or mixed up
// seldom compares equal.
std::string Letters(size_t length, char first)
{
    std::string letters(length, ' ');
    for (size_t i = 0; i < length; ++i)
        letters[i] = static_cast<char>(first + i % 26);
    return letters;
}
} // namespace

TEST(CStringBlocks, TextSurvivesGrowthThroughEveryBlockSize)
{
    const std::string expected = Letters(3000, 'a');
    CString grown;
    for (size_t length = 1; length <= expected.size(); ++length)
    {
        grown += expected[length - 1];
        ASSERT_EQ(0, memcmp(expected.data(), static_cast<LPCSTR>(grown), length))
            << "after " << length << " chars";
        ASSERT_EQ('\0', static_cast<LPCSTR>(grown)[length]) << "after " << length << " chars";
    }
    EXPECT_EQ(3000, grown.GetLength());

    // a buffer asked for far past the text, in one step and then back into a short block
    CString buffered("start");
    // "start" has five characters, so the copy begins on its terminator. It only works if the
    // larger buffer still holds the old text.
    strcpy(buffered.GetBuffer(2000) + 5, " and more");
    buffered.ReleaseBuffer();
    EXPECT_STREQ("start and more", buffered);
    buffered = CString(buffered.Left(5));
    EXPECT_STREQ("start", buffered);
}

TEST(CStringBlocks, AReusedBlockHoldsNoOldText)
{
    for (size_t length : {1u, 7u, 8u, 40u, 100u, 250u, 600u, 1000u})
    {
        {
            // Both strings end with this inner block, before the loop below asks for memory of the
            // same length.
            CString secret(Letters(length, 'A').c_str());
            CString grownSecret(secret); // a block grown in place is cleared to its new end too
            grownSecret += "!";
        }
        for (int i = 0; i < 4; ++i)
        {
            CString reused;
            const char* buffer = reused.GetBuffer(static_cast<int>(length));
            // Runs up to and including length, since the terminator's place must be zero too.
            // Nothing was written here, so any other byte is left over from an earlier string.
            for (size_t at = 0; at <= length; ++at)
                ASSERT_EQ('\0', buffer[at]) << "length " << length << ", byte " << at;
        }
    }
}

namespace
{
struct StringWorker
{
    // Differs for each worker, so text from another thread's string shows up as a mismatch.
    char first;
    // Written only by its own thread and read by the test after the wait, so it needs no lock.
    bool intact = true;
};

// Keeps a ring of strings of many lengths, checking each before it is replaced.
DWORD WINAPI MakeAndFreeStrings(LPVOID parameter)
{
    auto* worker = static_cast<StringWorker*>(parameter);
    CString ring[16];
    std::string expected[16];
    for (int round = 0; round < 6000 && worker->intact; ++round)
    {
        int slot = round % 16;
        // Checks what was stored 16 rounds earlier, after many other strings came and went; in the
        // first 16 rounds both sides are still empty.
        if (strcmp(ring[slot], expected[slot].c_str()) != 0)
            worker->intact = false;
        // Lengths jump about between 0 and 699: round 1 gives 37, round 19 gives 703 % 700 = 3.
        expected[slot] = Letters(static_cast<size_t>(round * 37 % 700), worker->first);
        ring[slot] = expected[slot].c_str();
        ring[slot] += "+";
        expected[slot] += "+";
    }
    return 0;
}
} // namespace

TEST(CStringBlocks, ThreadsMakeAndFreeStringsSideBySide)
{
    // The threads work on pointers into this array, so it must outlive them, and the results are
    // read only after the waits.
    StringWorker workers[4] = {{'A'}, {'a'}, {'!'}, {'0'}};
    HANDLE threads[4];
    for (int i = 0; i < 4; ++i)
        threads[i] = ::CreateThread(nullptr, 0, MakeAndFreeStrings, &workers[i], 0, nullptr);
    for (HANDLE thread : threads)
    {
        ASSERT_NE(nullptr, thread);
        EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(thread, 60000));
        ::CloseHandle(thread);
    }
    for (const StringWorker& worker : workers)
        EXPECT_TRUE(worker.intact) << "the strings of the thread starting at '" << worker.first << "'";
}
