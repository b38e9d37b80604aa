// The hub as components reach it: registration in the slot table, the standard texts, splitting,
// and the shell services, each sent as a window message to SLOT_HUB.
#include <mbctype.h>

#include "Contracts/AppThread/AppThreadMessages.h"
#include "CWinApp.h"
#include "HubTestFixture.h"
#include "MessageBoxAnswerer.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "WindowsVersion.h"
#include "Records/XmlFileRecord.h"

namespace CHubWndTests
{
class CHubWndTextsTest : public HubTest
{
protected:
    void FillScreenKindWords()
    {
        m_strings.m_uiTexts = {{TXT_UI_KIND_BASE_SCREEN, "Base"},       {TXT_UI_KIND_POPUP_SCREEN, "Popup"},
                               {TXT_UI_KIND_LIBRARY_SCREEN, "Library"}, {TXT_UI_KIND_SCREEN_3, "Sub"},
                               {TXT_UI_KIND_SCREEN_4, "Window"},        {TXT_UI_KIND_SCREEN_5, "Frame"}};
    }

    FakeStrings m_strings{m_process.Table()};
};

// A project manager that reports the tag source kind and operation code of the open project.
class CHubWndSplitTest : public HubTest
{
protected:
    std::string Split(const std::string& text, const std::string& delimiters, int32_t trim,
                      LRESULT* answer = nullptr)
    {
        CStringArray parts;
        TextSplitRequest request;
        request.m_Value = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&parts));
        request.m_Text = text.c_str();
        request.m_Delimiters = delimiters.c_str();
        request.m_TrimFlag = trim;
        LRESULT result = Send(WM_HUB_SPLIT_TEXT, 0, reinterpret_cast<LPARAM>(&request));
        if (answer != nullptr)
            *answer = result;
        return Joined(parts);
    }
    std::string SplitLines(const std::string& text, LRESULT* answer = nullptr)
    {
        CStringArray parts;
        TextSplitRequest request;
        request.m_Value = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&parts));
        request.m_Text = text.c_str();
        LRESULT result = Send(WM_HUB_SPLIT_LINES, 0, reinterpret_cast<LPARAM>(&request));
        if (answer != nullptr)
            *answer = result;
        return Joined(parts) + "#" + std::to_string(parts.GetSize());
    }
    // The project manager's answers: tag source kind, operation code, and the model change's kind.
    void ReportModelValues(int32_t tagSourceKind, int32_t operationCode, int32_t conversionKind)
    {
        m_projectManager.reset(new FakeComponent(m_process.Table(), SLOT_PROJECT_MANAGER,
                                                 [=](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                                                 {
                                                     if (message != WM_PM_GET_MODEL_VALUES || lParam == 0)
                                                         return 0;
                                                     if (wParam != 0)
                                                     {
                                                         *reinterpret_cast<int32_t*>(wParam) = tagSourceKind;
                                                         *reinterpret_cast<int32_t*>(lParam) = operationCode;
                                                     }
                                                     else
                                                         *reinterpret_cast<int32_t*>(lParam) = conversionKind;
                                                     return 1;
                                                 }));
    }

    std::unique_ptr<FakeComponent> m_projectManager;
};

class RecordingXmlRecord : public XmlFileRecord
{
public:
    void WriteXml(CString) override {}
    void ReadXml(CString path) override { m_readPath = path; }
    CString m_readPath;
};

TEST_F(HubTest, RegistersItselfAndWritesTheTableForOthers)
{
    EXPECT_EQ(0, m_hub.Initialize()) << "a second Initialize finds the window";
    EXPECT_EQ(m_hub.GetSafeHwnd(), GetSlotWindow(SLOT_HUB));

    HWND component = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    EXPECT_EQ(1, Send(WM_HUB_REGISTER_SLOT, 5, reinterpret_cast<LPARAM>(component)));
    EXPECT_EQ(1, Send(WM_HUB_REGISTER_SLOT, SLOT_CURRENT_OWNER, reinterpret_cast<LPARAM>(component)));
    EXPECT_EQ(0, Send(WM_HUB_REGISTER_SLOT, 32, reinterpret_cast<LPARAM>(component)));
    EXPECT_EQ(component, GetSlotWindow(5));

    EXPECT_EQ(1, Send(WM_HUB_UNREGISTER_SLOT, 0, reinterpret_cast<LPARAM>(component)));
    EXPECT_EQ(nullptr, GetSlotWindow(5));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CURRENT_OWNER));
    EXPECT_EQ(0, Send(WM_HUB_UNREGISTER_SLOT, 0, reinterpret_cast<LPARAM>(component)));
    DestroyWindow(component);

    EXPECT_EQ(1, m_hub.Unregister());
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_HUB));
}

TEST_F(CHubWndTextsTest, CommonTextsMapIndexesToScreenKindWords)
{
    FillScreenKindWords();
    const char* expected[] = {"Base", "Popup", "Library", "Sub", "Window", "Frame"};
    for (int index = 0; index < 6; ++index)
    {
        CString text;
        EXPECT_EQ(1, Send(WM_HUB_GET_COMMON_TEXT, index, reinterpret_cast<LPARAM>(&text)));
        EXPECT_STREQ(expected[index], text) << index;
    }
    CString untouched("kept");
    EXPECT_EQ(0, Send(WM_HUB_GET_COMMON_TEXT, 6, reinterpret_cast<LPARAM>(&untouched)));
    EXPECT_EQ(0, Send(WM_HUB_GET_COMMON_TEXT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&untouched)));
    EXPECT_STREQ("kept", untouched);
}

// The match answers the index the common text request gives that word; the library word is not
// among the words compared.
TEST_F(CHubWndTextsTest, MatchingAWordAnswersItsCommonTextIndex)
{
    FillScreenKindWords();
    const struct
    {
        const char* text;
        LRESULT answer;
        int32_t index;
    } cases[] = {{"base", 1, 0},  {"POPUP", 1, 1},    {"Sub", 1, 3},   {"window", 1, 4},
                 {"Frame", 1, 5}, {"Library", 0, -1}, {"Bases", 0, -1}};
    for (const auto& c : cases)
    {
        CString text(c.text);
        int32_t index = -1;
        EXPECT_EQ(c.answer, Send(WM_HUB_MATCH_COMMON_TEXT, &text, &index)) << c.text;
        EXPECT_EQ(c.index, index) << c.text;
    }
}

TEST_F(CHubWndTextsTest, KindTextsByTypeCode)
{
    m_strings.m_uiTexts = {{TXT_UI_FIGURE_LINE, "Line"},           {TXT_UI_FIGURE_PICTURE, "Picture"},
                           {TXT_UI_PART_BIT_BUTTON, "Bit Button"}, {TXT_UI_PART_METER, "Meter"},
                           {TXT_UI_PART_TIMER, "Timer"},           {TXT_UI_PART_KEY_COMMAND, "Part 537"},
                           {TXT_UI_PART_VIDEO_DISPLAY, "Video"}};
    const struct
    {
        int code;
        LRESULT answer;
        const char* text;
    } cases[] = {{0, 1, "Line"},          {14, 1, "Picture"},   {15, 0, ""},  {501, 1, "Bit Button"},
                 {519, 1, "Meter"},       {524, 1, "Timer"},    {525, 0, ""}, {529, 1, "LISTDISPLAY"},
                 {533, 1, "TOUCHSWITCH"}, {537, 1, "Part 537"}, {538, 0, ""}, {542, 0, ""},
                 {543, 1, "Video"},       {500, 0, ""},         {-1, 0, ""}};
    for (const auto& c : cases)
    {
        CString text;
        EXPECT_EQ(c.answer, Send(WM_HUB_GET_KIND_TEXT, c.code, reinterpret_cast<LPARAM>(&text))) << c.code;
        EXPECT_STREQ(c.text, text) << c.code;
    }
}

TEST_F(HubTest, FixedKindTextsNeedNoStringLibrary)
{
    ASSERT_EQ(nullptr, GetSlotWindow(SLOT_STRING_RESOURCES));
    CString text;
    EXPECT_EQ(1, Send(WM_HUB_GET_KIND_TEXT, 529, reinterpret_cast<LPARAM>(&text)));
    EXPECT_STREQ("LISTDISPLAY", text);
    CString numbered("kept");
    EXPECT_EQ(1, Send(WM_HUB_GET_KIND_TEXT, 501, reinterpret_cast<LPARAM>(&numbered)));
    EXPECT_STREQ("kept", numbered) << "nothing is fetched from an empty slot";
    EXPECT_EQ(0, Send(WM_HUB_GET_KIND_TEXT, 525, reinterpret_cast<LPARAM>(&text)));
}

TEST_F(CHubWndTextsTest, ReservedNamesAnswerTheirPartTypeCode)
{
    m_strings.m_uiTexts = {{TXT_UI_RESERVED_BIT_BUTTON, "BitButton"},
                           {TXT_UI_RESERVED_METER, "Meter"},
                           {TXT_UI_RESERVED_TIMER, "Timer"},
                           {TXT_UI_RESERVED_SELECTOR_SWITCH, "SelectorSwitch"},
                           {TXT_UI_RESERVED_POTENTIOMETER, "PotentioMeter"}};
    const struct
    {
        const char* name;
        int32_t code;
    } cases[] = {{"bitbutton", 501},      {"METER", 524},         {"Timer", 524},
                 {"SelectorSwitch", 505}, {"potentiometer", 506}, {"Lamp1", HUB_NOT_RESERVED}};
    for (const auto& c : cases)
    {
        CString name(c.name);
        int32_t code = 0;
        EXPECT_EQ(1, Send(WM_HUB_CHECK_RESERVED_NAME, &name, &code)) << c.name;
        EXPECT_EQ(c.code, code) << c.name;
    }
}

TEST_F(CHubWndSplitTest, SplitsAtAnyDelimiterWithAndWithoutTrimming)
{
    const struct
    {
        const char* text;
        const char* delimiters;
        int32_t trim;
        const char* pieces;
    } cases[] = {
        {"a, b ,,c", ",", 1, "a|b|c"},       {"a, b ,,c", ",", 0, "a| b |c"},      {",,a;b,", ",;", 1, "a|b"},
        {"0:D100 20", ": ", 1, "0|D100|20"}, {"Tag[1,2],B", ",", 1, "Tag[1|2]|B"},
    };
    for (const auto& c : cases)
    {
        LRESULT answer = 0;
        EXPECT_EQ(c.pieces, Split(c.text, c.delimiters, c.trim, &answer)) << c.text;
        EXPECT_EQ(1, answer) << c.text;
    }
    LRESULT answer = 1;
    EXPECT_EQ("", Split("", ",", 1, &answer));
    EXPECT_EQ(0, answer);
    EXPECT_EQ("", Split("a,b", "", 1, &answer));
    EXPECT_EQ(0, answer);
}

// Under a controller tag protocol an index that a delimiter split stays in its piece, with what
// follows its "]" directly; the project manager reports the protocol directly or for a model change.
TEST_F(CHubWndSplitTest, ControllerTagsKeepTheirBracketedIndexes)
{
    const struct
    {
        const char* text;
        const char* pieces;
    } cases[] = {
        {"Tag[1,2],B", "Tag[1,2]|B"},       {"A,Tag[1, 2].Member ,C", "A|Tag[1, 2].Member|C"},
        {"M[1,2][3,4],C", "M[1,2][3,4]|C"}, {"Tag[1],B[2]", "Tag[1]|B[2]"},
        {"Open[1,2", "Open[1,2"},           {"[1,2]", "[1|2]"},
    };
    ReportModelValues(2, 0, 0);
    for (const auto& c : cases)
        EXPECT_EQ(c.pieces, Split(c.text, ",", 1)) << c.text;

    ReportModelValues(0, 47, 2);
    EXPECT_EQ("Tag[1,2]|B", Split("Tag[1,2],B", ",", 1)) << "during a model change";
    ReportModelValues(0, 46, 2);
    EXPECT_EQ("Tag[1|2]|B", Split("Tag[1,2],B", ",", 1)) << "the change's kind counts only during one";
}

TEST_F(CHubWndSplitTest, ADoubleByteCharacterIsNeverCutAtItsTrailByte)
{
    int previous = _getmbcp();
    ASSERT_EQ(0, _setmbcp(932));
    EXPECT_EQ("\x95\x5c"
              "a|b",
              Split("\x95\x5c"
                    "a\\b",
                    "\\", 1));
    _setmbcp(previous);
}

TEST_F(CHubWndSplitTest, SplitsLinesOnlyAtCarriageReturnLineFeed)
{
    EXPECT_EQ("a\rb#1", SplitLines("a\rb"));
    EXPECT_EQ("a|#2", SplitLines("a\r\n"));
    EXPECT_EQ("x|y||z#4", SplitLines("x\r\ny\r\n\r\nz"));
    EXPECT_EQ("a\n|b#2", SplitLines("a\n\r\nb"));
    LRESULT answer = 1;
    EXPECT_EQ("#0", SplitLines("", &answer));
    EXPECT_EQ(0, answer);
}

TEST_F(HubTest, KeepsAPairOfTextsBetweenRequests)
{
    CString first("Printer A");
    CString second("Landscape");
    EXPECT_EQ(1, Send(WM_HUB_SET_PATH_PAIR, &first, &second));
    first = "changed";
    CString gotFirst;
    CString gotSecond;
    EXPECT_EQ(1, Send(WM_HUB_GET_PATH_PAIR, &gotFirst, &gotSecond));
    EXPECT_STREQ("Printer A", gotFirst);
    EXPECT_STREQ("Landscape", gotSecond);
}

TEST_F(HubTest, AnswersTheApplicationsStateFromItsHost)
{
    m_host.m_placement.length = sizeof(WINDOWPLACEMENT);
    m_host.m_placement.showCmd = SW_SHOWMAXIMIZED;
    m_host.m_placement.rcNormalPosition = {10, 20, 810, 620};
    m_host.m_recentFiles = {"C:\\Projects\\Line1.SVA", "C:\\Projects\\Line2.SVA"};

    WINDOWPLACEMENT placement = {};
    EXPECT_EQ(1, Send(WM_HUB_GET_WINDOW_PLACEMENT, 0, reinterpret_cast<LPARAM>(&placement)));
    EXPECT_EQ(0, memcmp(&placement, &m_host.m_placement, sizeof(placement)));

    CString recent;
    EXPECT_EQ(1, Send(WM_HUB_GET_RECENT_FILE, 1, reinterpret_cast<LPARAM>(&recent)));
    EXPECT_STREQ("C:\\Projects\\Line2.SVA", recent);
}

TEST_F(HubTest, SmallAnswers)
{
    EXPECT_EQ(0, Send(WM_HUB_REJECT));

    CString path("C:\\Exchange\\WM_CREATE_PROJECT.LParam.xml");
    RecordingXmlRecord record;
    EXPECT_EQ(1, Send(WM_HUB_READ_XML_RECORD, &path, &record));
    EXPECT_STREQ(path, record.m_readPath);

    int32_t version = -1;
    EXPECT_EQ(1, Send(WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&version)));
    EXPECT_EQ(WindowsVersion::Current(), version);
    EXPECT_NE(0, version);
}

TEST(WindowsVersionTest, CodesOfPlatformAndVersion)
{
    const struct
    {
        DWORD platform, major, minor;
        int32_t code;
    } cases[] = {
        {VER_PLATFORM_WIN32s, 3, 11, 1},        {VER_PLATFORM_WIN32_WINDOWS, 4, 0, 2},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 10, 3}, {VER_PLATFORM_WIN32_WINDOWS, 4, 90, 4},
        {VER_PLATFORM_WIN32_WINDOWS, 5, 0, 4},  {VER_PLATFORM_WIN32_WINDOWS, 3, 0, 0},
        {VER_PLATFORM_WIN32_NT, 3, 51, 5},      {VER_PLATFORM_WIN32_NT, 3, 10, 0},
        {VER_PLATFORM_WIN32_NT, 4, 0, 6},       {VER_PLATFORM_WIN32_NT, 4, 1, 0},
        {VER_PLATFORM_WIN32_NT, 5, 0, 7},       {VER_PLATFORM_WIN32_NT, 5, 1, 8},
        {VER_PLATFORM_WIN32_NT, 10, 0, 8},      {7, 6, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, WindowsVersion::Code(c.platform, c.major, c.minor))
            << c.platform << " " << c.major << "." << c.minor;
}

// The open request reaches the application thread as a new string that the receiver takes over.
TEST_F(HubTest, OpeningAProjectFileIsPostedToTheApplicationThread)
{
    CWinApp app;
    ASSERT_NE(nullptr, AfxGetApp());
    CString path("C:\\Projects\\Line1.SVA");
    EXPECT_EQ(0, Send(WM_HUB_OPEN_PROJECT_FILE, 7, reinterpret_cast<LPARAM>(&path)));

    MSG message = {};
    ASSERT_TRUE(PeekMessageA(&message, reinterpret_cast<HWND>(-1), WM_APPTHREAD_OPEN_PROJECT,
                             WM_APPTHREAD_OPEN_PROJECT, PM_REMOVE));
    EXPECT_EQ(7u, message.wParam);
    auto* posted = reinterpret_cast<CString*>(message.lParam);
    ASSERT_NE(nullptr, posted);
    EXPECT_NE(&path, posted);
    EXPECT_STREQ(path, *posted);
    delete posted;
}

TEST_F(HubTest, HelpThatCannotOpenSaysWhichFile)
{
    FakeComponent database(m_process.Table(), SLOT_PROJECT_DB,
                           [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                           {
                               if (message != WM_PDB_GET_HELP_FILE)
                                   return 0;
                               *reinterpret_cast<CString*>(lParam) = "Missing.chm";
                               return 1;
                           });
    MessageBoxAnswerer answerer;
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    info.dwContextId = 1234;
    EXPECT_EQ(1, Send(WM_HUB_SHOW_HELP, 1, reinterpret_cast<LPARAM>(&info)));
    ASSERT_EQ(1u, answerer.Count());
    EXPECT_EQ("Can't open " + ProgramFolder() + "Missing.chm file", answerer.Last().text);

    EXPECT_EQ(1, Send(WM_HUB_SHOW_HELP_FILE));
    EXPECT_EQ(1u, answerer.Count()) << "the default topic shows no box";
}
} // namespace CHubWndTests
