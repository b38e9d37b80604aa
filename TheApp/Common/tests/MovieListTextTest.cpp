/*
 * Checks the text form of a movie list: the rules for one line, the normalised file name, the
 * import into numbered entries and the composed text. CheckLine answers 0 or the message number of
 * the first rule a line breaks, so the order of the rules is part of the result. Import answers 0
 * or the number of the faulty line, gives the message through its last argument and keeps the
 * entries read before the fault. Compose writes one name per line in a form that Import reads
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "MovieListText.h"

namespace
{
using Entries = CArray<SizeLimitEntry, const SizeLimitEntry&>;

// A path of exactly the given length: "A:\" and 'x's, with the ending when asked.
std::string PathOfLength(int length, bool withEnding)
{
    std::string path = "A:\\";
    // The drive part takes three characters and the ending four, so length must be at least 3, or
    // 7 with the ending. Anything less makes the count negative, which append would see as a huge
    // size.
    path.append(length - 3 - (withEnding ? 4 : 0), 'x');
    return withEnding ? path + ".mp4" : path;
}
} // namespace

TEST(MovieListTextTest, ChecksLinesInTheRulesOrder)
{
    // The length limit counts the ending a name will get: 249 characters with ".mp4" pass and 250
    // fail, and without it 245 pass, as 245 + 4 = 249, and 246 fail. The last row shows that
    // ".MP4" already counts as the ending; adding another would make 253.
    const struct
    {
        std::string line;
        int message;
    } cases[] = {
        {"A:\\MOVIE\\clip.mp4", 0},
        {"A:\\clip", 0},
        {"A:\\MOVIE \\ clip.mp4", 0},
        {"A:\\MOVIE\\cl\xe9p.mp4", 563},
        {"a:\\MOVIE\\clip.mp4", 570},
        {"B:\\clip.mp4", 570},
        {"A:", 570},
        {"", 570},
        {"A:\\dir/clip.mp4", 566},
        {"A:\\dir:clip.mp4", 566},
        {"A:\\a?b", 566},
        {"A:\\a\"b", 566},
        {"A:\\a>b", 566},
        {"A:\\a<b", 566},
        {"A:\\a*b", 566},
        {"A:\\a,b", 566},
        {"A:\\a;b", 566},
        {"A:\\a|b", 566},
        {"A:\\MOVIE\\", 564},
        {"A:\\", 564},
        {"A:\\MOVIE\\\\clip.mp4", 565},
        // 563 comes before 570, 570 before the length, the length before the characters.
        {"b:\\\xe9", 563},
        {"a:\\" + std::string(300, 'x'), 570},
        {PathOfLength(260, false) + "|", 568},
        {PathOfLength(249, true), 0},
        {PathOfLength(250, true), 568},
        {PathOfLength(245, false), 0},
        {PathOfLength(246, false), 568},
        {PathOfLength(249, false).substr(0, 245) + ".MP4", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovieListText::CheckLine(c.line.c_str()), c.message) << c.line;
}

TEST(MovieListTextTest, NormalisesSpacesBesideBackslashesAndTheEnding)
{
    // Only .mp4, in either case, counts as the ending, so "clip.avi" keeps its own and gets .mp4
    // after it. Spaces are dropped at both ends of the line and beside backslashes.
    const struct
    {
        const char* line;
        const char* name;
    } cases[] = {
        {"A:\\MOVIE\\clip.MP4", "A:\\MOVIE\\clip.mp4"},
        {"A:\\MOVIE\\clip", "A:\\MOVIE\\clip.mp4"},
        {"A:\\MOVIE \\ clip.mp4", "A:\\MOVIE\\clip.mp4"},
        {"  A:\\MOVIE\\clip.Mp4\t", "A:\\MOVIE\\clip.mp4"},
        {"A:\\clip.avi", "A:\\clip.avi.mp4"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(static_cast<const char*>(MovieListText::Normalise(c.line)), c.name) << c.line;
}

TEST(MovieListTextTest, ImportNumbersByLineSkipsEmptyLinesAndStopsAtTheFirstFault)
{
    Entries entries;
    int message = -1;
    // CR, LF and both together in either order end a line, and empty lines are not counted. The
    // lines are thus one, two, three and bad, which makes the answer 4; the line after the fault
    // is not read.
    EXPECT_EQ(MovieListText::Import("A:\\one\r\n\r\n  A:\\two.MP4 \n\rA:\\three\rb:\\bad\r\nA:\\after", entries, message), 4);
    EXPECT_EQ(message, 570);
    ASSERT_EQ(entries.GetSize(), 3);
    const char* names[] = {"A:\\one.mp4", "A:\\two.mp4", "A:\\three.mp4"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(entries[i].m_Number, i + 1);
        EXPECT_STREQ(static_cast<const char*>(entries[i].m_FileName), names[i]);
    }

    Entries none;
    // A fault in the first line leaves the list empty even though a good line follows.
    EXPECT_EQ(MovieListText::Import("A:\\x\\\\y\r\nA:\\fine\r\n", none, message), 1);
    EXPECT_EQ(message, 565);
    EXPECT_EQ(none.GetSize(), 0);
}

TEST(MovieListTextTest, ImportKeepsTheFirst64LinesAndIgnoresFaultsAfterThem)
{
    std::string text;
    for (int i = 1; i <= 100; ++i)
        text += "A:\\clip" + std::to_string(i) + ".mp4\r\n";
    // This bad line comes after a hundred good ones. Import has its 64 entries long before that,
    // so it still answers 0.
    text += "not a path\r\n";
    Entries entries;
    int message = -1;
    EXPECT_EQ(MovieListText::Import(text.c_str(), entries, message), 0);
    EXPECT_EQ(message, 0);
    ASSERT_EQ(entries.GetSize(), 64);
    EXPECT_STREQ(static_cast<const char*>(entries[63].m_FileName), "A:\\clip64.mp4");
    EXPECT_EQ(entries[63].m_Number, 64);
}

TEST(MovieListTextTest, ComposedTextReadsBackAsTheSameList)
{
    Entries entries;
    for (const char* name : {"A:\\a.mp4", "A:\\MOVIE\\b.mp4"})
    {
        SizeLimitEntry entry;
        // The entries get no number, as the composed text holds only names in list order; Import
        // numbers them afresh.
        entry.m_FileName = name;
        entries.Add(entry);
    }
    CString text = MovieListText::Compose(entries);
    EXPECT_STREQ(static_cast<const char*>(text), "A:\\a.mp4\r\nA:\\MOVIE\\b.mp4\r\n");
    Entries back;
    int message = -1;
    EXPECT_EQ(MovieListText::Import(text, back, message), 0);
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_STREQ(static_cast<const char*>(back[1].m_FileName), "A:\\MOVIE\\b.mp4");
    EXPECT_EQ(MovieListText::Compose(Entries()), CString());
}
