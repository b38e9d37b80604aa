/*
 * Feeds argument lists to CAppCommandLineInfo through AfxParseCommandLine and compares what its
 * getters, flags and file name then hold. Most tests walk a table and build a new object for each
 * row, so nothing carries over between rows. Rows with two arguments show what a later argument
 * does to the result of an earlier one.
 */
#include "CAppCommandLineInfo.h"
#include "MessageBoxAnswerer.h"

#include <gtest/gtest.h>
#include <mbctype.h>
#include <string>
#include <vector>

// Reaches the two flags that the program itself never reads back.
class CAppCommandLineInfoTest : public ::testing::Test
{
protected:
    static int Show(const CAppCommandLineInfo& info) { return info.m_show; }
    static int Qov(const CAppCommandLineInfo& info) { return info.m_qov; }

    // The first element is parsed like the others, so the lists hold no program name in front.
    static void Parse(CAppCommandLineInfo& info, std::vector<const char*> arguments)
    {
        AfxParseCommandLine(info, static_cast<int>(arguments.size()), arguments.data());
    }
};

TEST_F(CAppCommandLineInfoTest, StartsWithEmptyTextsAndABackslashMessageFolder)
{
    CAppCommandLineInfo info;
    EXPECT_FALSE(info.IsLaunched());
    EXPECT_EQ(nullptr, info.GetLauncherWindow());
    EXPECT_STREQ("", info.GetProgramFileFolder());
    EXPECT_STREQ("", info.GetProgramFileName());
    EXPECT_STREQ("\\", info.GetMessageDataFolder());
    EXPECT_STREQ("", info.m_strFileName);
    EXPECT_EQ(0, Qov(info));
}

TEST_F(CAppCommandLineInfoTest, LauncherWindowTakesTheLeadingDigitsOfTheRest)
{
    struct Case
    {
        const char* argument;
        uintptr_t handle;
        int show;
    } cases[] = {
        {"/WCFHWND:4242", 4242, 0},
        {"/XWCFHWND:123", 0, 0},          // prefix anywhere; "X123" has no leading digits
        {"/WCFHWND:12/SHOW:True", 12, 0}, // only the first matching entry runs
        {"-WCFHWND:", 0, 0},
    };
    // A prefix without digits, as in the last row, still marks the start as launched but gives a
    // null window.
    for (const Case& c : cases)
    {
        CAppCommandLineInfo info;
        Parse(info, {c.argument});
        EXPECT_TRUE(info.IsLaunched()) << c.argument;
        EXPECT_EQ(c.handle, reinterpret_cast<uintptr_t>(info.GetLauncherWindow())) << c.argument;
        EXPECT_EQ(c.show, Show(info)) << c.argument;
    }
}

TEST_F(CAppCommandLineInfoTest, ProgramFileSplitsIntoFolderAndNameWithoutExtension)
{
    struct Case
    {
        const char* argument;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/PRGFILE:C:\\Work\\Line1.prj", "C:\\Work\\", "Line1"},
        {"/PRGFILE:Line1.prj", "", "Line1"},
        {"/PRGFILE:C:\\Work\\a.b.prj", "C:\\Work\\", "a.b"},
        {"/PRGFILE:C:\\Work\\noext", "C:\\Work\\", "noext"},
    };
    for (const Case& c : cases)
    {
        CAppCommandLineInfo info;
        Parse(info, {c.argument});
        // Skips the nine characters of "/PRGFILE:". The file name keeps folder and extension,
        // while the getters below give the two parts.
        EXPECT_STREQ(c.argument + 9, info.m_strFileName) << c.argument;
        EXPECT_STREQ(c.folder, info.GetProgramFileFolder()) << c.argument;
        EXPECT_STREQ(c.name, info.GetProgramFileName()) << c.argument;
        EXPECT_FALSE(info.IsLaunched()) << c.argument;
    }
}

// In code page 932 a long argument may end in a lead byte without its trail byte (0x95 0x5C would end
// in a backslash): the search for the folder's backslash and the extension's dot stays inside it.
TEST_F(CAppCommandLineInfoTest, ProgramFileEndingInALoneLeadByteIsSplitInsideTheArgument)
{
    // The multibyte code page belongs to the whole process, so it is saved here and put back at
    // the end; later tests would otherwise run in 932.
    int previous = _getmbcp();
    ASSERT_EQ(0, _setmbcp(932));
    const std::string stem(400, 'n');
    const std::string cases[] = {stem + "\x95", stem + ".prj\x95"};
    for (const std::string& name : cases)
    {
        std::string argument = "/PRGFILE:" + name;
        CAppCommandLineInfo info;
        Parse(info, {argument.c_str()});
        EXPECT_EQ(name, std::string(info.m_strFileName));
        EXPECT_STREQ("", info.GetProgramFileFolder());
        // The first name has no dot and stays whole, lone lead byte included. In the second,
        // everything from the dot on is dropped, which leaves the stem.
        EXPECT_EQ(name.find('.') == std::string::npos ? name : stem, std::string(info.GetProgramFileName()));
    }
    _setmbcp(previous);
}

TEST_F(CAppCommandLineInfoTest, MessageDataAlwaysAppendsABackslash)
{
    CAppCommandLineInfo plain;
    Parse(plain, {"/MSGDATA:C:\\Exchange"});
    EXPECT_STREQ("C:\\Exchange\\", plain.GetMessageDataFolder());

    CAppCommandLineInfo ending;
    // The backslash is added without looking at the end of the text, so this folder ends in two.
    Parse(ending, {"/MSGDATA:C:\\Exchange\\"});
    EXPECT_STREQ("C:\\Exchange\\\\", ending.GetMessageDataFolder());
}

TEST_F(CAppCommandLineInfoTest, ShowFlagKnowsTrueAndFalseInAnyCase)
{
    // A value that is neither true nor false leaves the flag as it was: 1 after an earlier True,
    // and the initial 0 when it comes alone.
    struct Case
    {
        std::vector<const char*> arguments;
        int show;
    } cases[] = {
        {{"/SHOW:true"}, 1},
        {{"/SHOW:TRUE", "/SHOW:False"}, 0},
        {{"/SHOW:True", "/SHOW:yes"}, 1},
        {{"/SHOW:yes"}, 0},
    };
    for (const Case& c : cases)
    {
        CAppCommandLineInfo info;
        Parse(info, c.arguments);
        EXPECT_EQ(c.show, Show(info)) << c.arguments.back();
    }
}

TEST_F(CAppCommandLineInfoTest, QovAsPlainArgumentOrSwitch)
{
    // Must exist before the parsing below, because "/QOV" shows a message box that would otherwise
    // wait for a user.
    MessageBoxAnswerer boxes;

    CAppCommandLineInfo plain;
    Parse(plain, {"QOV"});
    EXPECT_EQ(1, Qov(plain));
    EXPECT_STREQ("", plain.m_strFileName);

    CAppCommandLineInfo lower;
    Parse(lower, {"qov"});
    EXPECT_EQ(0, Qov(lower));
    // The plain argument is recognised in upper case alone; "qov" is taken as a file name.
    EXPECT_STREQ("qov", lower.m_strFileName);
    EXPECT_EQ(0u, boxes.Count());

    CAppCommandLineInfo inPath;
    Parse(inPath, {"/PRGFILE:C:\\QOV\\x.prj"});
    // The argument is taken as a program file by its prefix, so the letters inside its path set no
    // flag.
    EXPECT_EQ(0, Qov(inPath));
    EXPECT_EQ(0u, boxes.Count());

    CAppCommandLineInfo asSwitch;
    Parse(asSwitch, {"/QOV"});
    EXPECT_EQ(1, Qov(asSwitch));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("QOV SET", boxes.Last().text);
    // The low four bits of the type hold the button set.
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes.Last().type & 0xF);
}

TEST_F(CAppCommandLineInfoTest, PrefixesInPlainArgumentsAndUnknownSwitchesAreNotRecognised)
{
    CAppCommandLineInfo info;
    // Three near misses: an unknown switch, a known prefix without the slash, which becomes the
    // file name, and a known switch without its colon.
    Parse(info, {"/unknown", "WCFHWND:123", "/SHOW"});
    EXPECT_FALSE(info.IsLaunched());
    EXPECT_STREQ("WCFHWND:123", info.m_strFileName);
    EXPECT_EQ(0, Show(info));
}
