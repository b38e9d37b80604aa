// The message text's layout: pieces between placeholders, the widest line with embedded values, the
// lines that count, and the text's place in the text area by each alignment.
#include "Records/InputsAndDisplays/MessageTextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Records/InputsAndDisplays/MessageDisplayBlocks.h"

namespace
{
std::vector<std::string> Pieces(const char* text, int codePage = 0)
{
    CStringArray pieces;
    MessageTextLayout::CutAtPlaceholders(text, codePage, pieces);
    std::vector<std::string> result;
    for (int i = 0; i < pieces.GetSize(); ++i)
        result.emplace_back(pieces[i]);
    return result;
}

CStringArray Lines(std::initializer_list<const char*> texts)
{
    CStringArray lines;
    for (const char* text : texts)
        lines.Add(text);
    return lines;
}
} // namespace

TEST(MessageTextLayout, TheTextIsCutAtEachPlaceholder)
{
    const struct
    {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"ab\\@cd\\@", {"ab", "cd"}},
        {"\\@", {""}},
        {"ab\\", {"ab\\"}},
        {"a\\\\@b", {"a\\\\@b"}}, // an escaped backslash starts no placeholder
        {"Temp \\@ C", {"Temp ", " C"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pieces, Pieces(c.text)) << c.text;
}

TEST(MessageTextLayout, ALeadByteOfTheFontsCodePageIsNeverABackslash)
{
    // 0x95 0x5C is one character of code page 932 whose second byte is a backslash.
    const char text[] = {'\x95', '\\', '@', 'x', '\\', '@', 0};
    EXPECT_EQ((std::vector<std::string>{std::string("\x95\\@x")}), Pieces(text, 932));
    EXPECT_EQ((std::vector<std::string>{"\x95", "x"}), Pieces(text, 0)) << "no code page, no lead bytes";
}

TEST(MessageTextLayout, PlaceholdersCountTheirValuesWordsAcrossLines)
{
    const struct
    {
        CStringArray lines;
        std::vector<uint8_t> words;
        int32_t widest;
    } cases[] = {
        {Lines({"abc\\@", "\\@\\@"}), {2, 1, 3}, 8},  // 3 + 4, then 0 + 2 + 6
        {Lines({"abc\\@", "\\@\\@"}), {}, 3},         // no values: placeholders count nothing
        {Lines({"x\\@\\@\\@"}), {1}, 3},              // more placeholders than values
        {Lines({"a\\\\b"}), {}, 3},                   // a doubled backslash counts once
        {Lines({}), {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.widest, MessageTextLayout::WidestLine(c.lines, c.words, 0)) << c.widest;
    EXPECT_EQ(2, MessageTextLayout::LineCount(Lines({"a", "", "b"}))) << "empty lines do not count";
}

TEST(MessageTextLayout, EachAlignmentPlacesStartEndAndAnchor)
{
    const RECT area = {10, 20, 110, 80};
    const struct
    {
        int32_t horizontal, vertical;
        int16_t anchorX, startX, endX, anchorY, startY, endY;
    } cases[] = {
        {0, 3, 11, 11, 40, 21, 21, 30},
        {1, 1, 60, 45, 75, 50, 45, 55},
        {2, 4, 109, 81, 109, 79, 70, 79},
        {5, 8, 45, 45, 75, 45, 45, 55},
        {5, 1, 45, 45, 75, 45, 45, 55}, // centred as a block with a block-anchored horizontal
        {7, 3, 80, 80, 109, 21, 21, 30},
    };
    for (const auto& c : cases)
    {
        MessageDisplayBody body;
        MessageTextLayout::PlaceText(c.horizontal, c.vertical, area, 30, 10, body);
        EXPECT_EQ(c.anchorX, body.m_AnchorX) << c.horizontal;
        EXPECT_EQ(c.startX, body.m_StartX) << c.horizontal;
        EXPECT_EQ(c.endX, body.m_EndX) << c.horizontal;
        EXPECT_EQ(c.anchorY, body.m_AnchorY) << c.vertical;
        EXPECT_EQ(c.startY, body.m_StartY) << c.vertical;
        EXPECT_EQ(c.endY, body.m_EndY) << c.vertical;
    }
    MessageDisplayBody kept;
    kept.m_StartX = 7;
    kept.m_EndY = 9;
    MessageTextLayout::PlaceText(3, 0, area, 30, 10, kept);
    EXPECT_EQ(7, kept.m_StartX) << "other codes leave the words";
    EXPECT_EQ(9, kept.m_EndY);
}
