// The rules of the script editor and browser that need no window, as tables: the syntax scan of the
// coloured text, the address under the mouse, the find candidates and match positions, and the
// browser's used-in column.
#include <gtest/gtest.h>

#include <mbctype.h>

#include <string>
#include <vector>

#include "Scripts/CScriptTextCtrl.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Scripts/ScriptScanner.h"
#include "Scripts/ScriptTextSearch.h"
#include "Scripts/ScriptUsedInText.h"

namespace
{
// Double-byte characters as the Japanese code page reads them, for the cases that name one.
struct JapaneseCodePage
{
    JapaneseCodePage() { _setmbcp(932); }
    ~JapaneseCodePage() { _setmbcp(_MB_CP_ANSI); }
};

// The editor's own configuration of the scan.
ScriptSyntax EditorSyntax()
{
    ScriptSyntax syntax;
    syntax.SetCaseSensitive(false);
    syntax.m_CaseCorrection = false;
    syntax.m_CommentFirst = '/';
    syntax.m_CommentSecond = '/';
    syntax.m_CommentWord = "//";
    syntax.AddKeywords(" if else while break return switch case default TRUEFLAG ");
    syntax.m_StringQuotes = "\"";
    return syntax;
}

// Tokens as "C0-5" (style letter, start, end) joined by blanks.
std::string Tokens(const ScriptSyntax& syntax, const char* text)
{
    static const char kLetters[] = "CASNKc";
    std::string out;
    for (const ScriptToken& token : syntax.Scan(text))
    {
        if (!out.empty())
            out += ' ';
        out += kLetters[static_cast<int>(token.style)];
        out += std::to_string(token.start) + "-" + std::to_string(token.end);
        if (!token.spelling.IsEmpty())
            out += std::string("=") + static_cast<LPCSTR>(token.spelling);
    }
    return out;
}
} // namespace

TEST(ScriptTextRules, TheScanFindsCommentsAddressesStringsNumbersAndKeywords)
{
    const struct
    {
        const char* text;
        const char* tokens;
    } cases[] = {
        {"if IF iF", "K0-2 K3-5 K6-8"},                       // keywords match in any case
        {"iff ifx if_1", ""},                                  // longer words that start with one are none
        {"x = 1 // note", "N4-5 C6-13"},
        {"\"a // b\" // c", "S0-8 C9-13"},                     // an opener in a string is no comment
        {"\"open\r\nif", "S0-5 K7-9"},                         // an unterminated string ends at the line
        {"[D100] = [D1\r\n01]", "A0-6 A9-17"},                 // an address may run over lines
        {"x [D100", "A2-7"},                                   // no closing bracket: to the end
        {"1.5e+3 2e 12ab .5", "N0-6 N7-8 N10-12 N16-17"},      // exponents; digits then a word
        {"a / b / c", ""},                                     // one slash is no comment
        {"return TRUEFLAG;\r\nelse", "K0-6 K7-15 K18-22"},
        {"\x82\xA0if", "K2-4"},                                 // a double-byte character is skipped whole
    };
    const JapaneseCodePage codePage;
    const ScriptSyntax syntax = EditorSyntax();
    for (const auto& c : cases)
        EXPECT_EQ(Tokens(syntax, c.text), c.tokens) << c.text;
}

TEST(ScriptTextRules, CaseCorrectionAndTheCommentWordFollowTheLists)
{
    ScriptSyntax syntax;
    syntax.AddKeywords(" If REM ");
    syntax.AddConstants(" ON OFF ");
    syntax.m_CommentWord = "rem";
    EXPECT_EQ(Tokens(syntax, "if on rem x = 1\r\nOff"), "K0-2=If c3-5=ON C6-15 c17-20=OFF");
    syntax.SetCaseSensitive(true);
    EXPECT_EQ(Tokens(syntax, "If if ON on"), "K0-2 c6-8");
    syntax.AddKeywords(nullptr);
    EXPECT_EQ(syntax.FindKeyword("REM"), 3);
    EXPECT_EQ(syntax.FindKeyword("RE"), -1);
}

TEST(ScriptTextRules, TheAddressUnderTheMouseLiesAtMostTenCharactersAfterItsBracket)
{
    const struct
    {
        const char* line;
        int column;
        const char* address;
    } cases[] = {
        {"x = [D100] + 1", 4, "[D100]"},
        {"x = [D100] + 1", 9, "[D100]"},     // on the closing bracket
        {"x = [D100] + 1", 10, ""},          // after it
        {"x = [D100] + 1", 2, ""},           // before it
        {"[ABCDEFGHIJKLMN]", 10, "[ABCDEFGHIJKLMN]"},
        {"[ABCDEFGHIJKLMN]", 11, ""},        // eleven characters back to the bracket
        {"x // [D100]", 6, ""},              // after a comment opener
        {"[D1] [D2]", 6, "[D2]"},
        {"y = 3", 2, ""},
        {"[D5", 2, ""},                       // no closing bracket on the line
    };
    for (const auto& c : cases)
        EXPECT_STREQ(CScriptTextCtrl::AddressInLine(c.line, c.column), c.address) << c.line << " at " << c.column;
}

TEST(ScriptTextRules, FindCandidatesFollowTheSearchMode)
{
    using ScriptTextSearch::NextCandidate;
    const struct
    {
        const char* text;
        int from;
        const char* find;
        int mode;
        int position;
        bool match;
    } cases[] = {
        {"Value value", 0, "value", 0, 0, true},
        {"Value value", 0, "value", 1, 0, false},     // exact case: a candidate that is no match
        {"Value value", 1, "value", 1, 6, true},
        {"values value", 0, "value", 2, 0, false},    // whole word: not inside a longer word
        {"values value", 1, "value", 2, 7, true},
        {"value", 0, "value", 2, 0, true},            // at both ends only the other side counts
        {"a\tVALUE\r\n", 0, "value", 3, 2, false},    // exact case: the upper-case word is no match
        {"a\tVALUE\r\n", 0, "VALUE", 3, 2, true},
        {"\x82\xA0value", 0, "value", 2, 2, false},   // a double-byte letter before is no white space
        {"\x81\x40value", 0, "value", 2, 2, true},    // the double-byte space is
        {"abc", 0, "abcd", 0, -1, false},             // longer than the text
        {"abc", 0, "", 0, -1, false},                 // an empty find text finds nothing
    };
    const JapaneseCodePage codePage;
    for (const auto& c : cases)
    {
        const ScriptTextSearch::Candidate found = NextCandidate(c.text, c.from, c.find, c.mode);
        EXPECT_EQ(found.position, c.position) << c.text << " / " << c.find << " mode " << c.mode;
        EXPECT_EQ(found.match, c.match) << c.text << " / " << c.find << " mode " << c.mode;
    }
}

// Whole lines are followed by "\r\n"; selection pieces keep their carriage return and were cut at the
// line feed, so each counts one more.
TEST(ScriptTextRules, MatchPositionsCountTheLineBreaks)
{
    const std::vector<CString> lines = {"ab", "", "x = ab"};
    EXPECT_EQ(ScriptTextSearch::WholeTextPosition(lines, 0, 1), 1);
    EXPECT_EQ(ScriptTextSearch::WholeTextPosition(lines, 2, 4), 2 + 2 + 0 + 2 + 4);
    const std::vector<CString> pieces = ScriptTextSearch::SelectionPieces("b c\r\nab\r\nabc");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_STREQ(pieces[0], "b c\r");
    EXPECT_STREQ(pieces[2], "abc");
    EXPECT_EQ(ScriptTextSearch::SelectionPosition(10, pieces, 0, 2), 12);
    EXPECT_EQ(ScriptTextSearch::SelectionPosition(10, pieces, 2, 0), 10 + 5 + 4);
}

TEST(ScriptTextRules, TheUsedInTextNamesTheScreensAndTheTwoOwners)
{
    struct Use
    {
        int32_t kind;
        uint32_t number;
        uint32_t owner;
    };
    const struct
    {
        std::vector<Use> uses;
        int text;
        int lists;
        const char* first;
        const char* second;
    } cases[] = {
        {{}, TXT_MSG_SCRIPT_USED_NOWHERE, 0, "", ""},
        {{{0, 3, 0}, {0, 1, 0}, {1, 2, 0}, {-1, 0, 6}}, TXT_MSG_SCRIPT_USED_BASE_POPUP_6, 2, " 1,3", " 2"},
        {{{0, 3, 0}, {0, 3, 1}, {0, 10, 2}}, TXT_MSG_SCRIPT_USED_BASE, 1, " 3,10", ""},
        {{{1, 4, 0}, {-1, 0, 8}}, TXT_MSG_SCRIPT_USED_POPUP_8, 1, " 4", ""},
        {{{-1, 0, 8}, {-1, 0, 6}}, TXT_MSG_SCRIPT_USED_6_8, 0, "", ""},
        {{{0, 1, 0}, {1, 1, 0}, {-1, 0, 6}, {-1, 0, 8}}, TXT_MSG_SCRIPT_USED_BASE_POPUP_6_8, 2, " 1", " 1"},
        {{{-1, 0, 7}}, 0, 0, "", ""}, // an owner the table does not name leaves the column empty
    };
    for (const auto& c : cases)
    {
        ScriptItemRecord script;
        for (const Use& use : c.uses)
            script.AddUse(use.kind, use.number, use.owner, "");
        const ScriptUsedInText::Description description = ScriptUsedInText::Describe(script.m_Uses);
        EXPECT_EQ(description.text, c.text) << c.uses.size() << " uses";
        EXPECT_EQ(description.lists, c.lists) << c.text;
        EXPECT_STREQ(description.first, c.first) << c.text;
        EXPECT_STREQ(description.second, c.second) << c.text;
    }
}
