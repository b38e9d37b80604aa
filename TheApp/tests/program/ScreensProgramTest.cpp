// Screens as a user meets them in the installed program: a library screen named in its window title
// and found again under its name, screens deleted without an error box, the screen list showing a new
// popup, a paste into a popup by Ctrl+V and Home > Paste, and the save question of a changed popup
// closed by its cross naming the screen.
#include "SevaProjectTest.h"

#include <commctrl.h>

#include <functional>
#include <set>

#include "InstalledTexts.h"
#include "RemoteControls.h"
#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
// The ribbon's and the menus' screen commands: New Screen's library, popup screen entries, Delete
// Screens, Paste.
constexpr WPARAM kNewLibraryScreen = 25901;
constexpr WPARAM kOpenLibraryScreens = 59405;
constexpr WPARAM kNewPopupScreen = 59402;
constexpr WPARAM kDeleteScreens = 25306;
constexpr WPARAM kPaste = 25404;
// The screen list pane, its list view the pane's first child.
constexpr int kScreenListPaneId = 35147;
constexpr int kScreenListViewId = 0xE900;
// The sample's popup screen.
constexpr char kPopupTitle[] = "3 Setpoint";
} // namespace

class ScreensProgramTest : public SevaProjectTest
{
protected:
    // The screen frame whose title holds the text; null when none shows within the limit.
    static HWND FrameTitled(HWND sevaFrame, const std::string& text, DWORD limit = kStartLimit)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND frame : ChildFrames(sevaFrame))
                    if (WindowTitle(frame).find(text) != std::string::npos)
                        found = frame;
                return found != nullptr;
            },
            limit);
        return found;
    }

    static std::string FrameTitles(HWND sevaFrame)
    {
        std::string titles;
        for (HWND frame : ChildFrames(sevaFrame))
            titles += "[" + WindowTitle(frame) + "]";
        return titles;
    }

    // The labels of the screen list pane's items.
    static std::vector<std::string> ScreenListLabels(HWND sevaFrame)
    {
        std::vector<std::string> labels;
        HWND pane = ChildWithId(sevaFrame, kScreenListPaneId);
        HWND list = pane != nullptr ? ChildWithId(pane, kScreenListViewId) : nullptr;
        if (list == nullptr)
            return labels;
        for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
            labels.push_back(RemoteControls::ListViewText(list, row));
        return labels;
    }

    static bool Lists(const std::vector<std::string>& labels, const std::string& label)
    {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }

    static std::string Joined(const std::vector<std::string>& texts)
    {
        std::string joined;
        for (const std::string& text : texts)
            joined += "[" + text + "]";
        return joined;
    }

    // Home > Delete Screens, the screen of that label chosen in its list, OK, and Yes to the question:
    // the question's text, empty when a step did not come.
    static std::string DeleteScreen(ProgramUnderTest& program, HWND sevaFrame, const std::string& label)
    {
        Choose(sevaFrame, kDeleteScreens);
        HWND dialog = NextDialog(program, IDC_DELETE_SCREENS_LIST);
        if (dialog == nullptr)
            return std::string();
        HWND list = GetDlgItem(dialog, IDC_DELETE_SCREENS_LIST);
        int chosen = -1;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (int row = 0; row < RemoteControls::ListViewRows(list) && chosen < 0; ++row)
                    if (label.find(RemoteControls::ListViewText(list, row, 0) + " ") == 0 &&
                        label.find(RemoteControls::ListViewText(list, row, 1)) != std::string::npos)
                        chosen = row;
                return chosen >= 0;
            },
            kDialogLimit);
        EXPECT_GE(chosen, 0) << "the screen " << label << " in the list";
        if (chosen < 0)
            return std::string();
        EXPECT_TRUE(RemoteControls::SelectListViewRow(list, chosen));
        ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE; },
                                    kDialogLimit);
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
        HWND question = NextDialog(program, IDC_CONFIRM_YES);
        if (question == nullptr)
            return std::string();
        const std::string text = ProgramUnderTest::ControlText(question, IDC_CONFIRM_MESSAGE);
        EXPECT_TRUE(DialogDriver::PressButton(question, IDC_CONFIRM_YES));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(question); }, kDialogLimit);
        return text;
    }

    // Home > New Screen > Popup Screen with its properties confirmed; the new popup's frame.
    static HWND NewPopup(ProgramUnderTest& program, HWND sevaFrame)
    {
        const std::vector<HWND> before = ChildFrames(sevaFrame);
        Choose(sevaFrame, kNewPopupScreen);
        HWND sheet = program.WaitForDialog(kDialogLimit);
        if (sheet == nullptr || !DialogDriver::PressButton(sheet, IDOK))
            return nullptr;
        // The frame that was not there before: a new frame comes to the front a while after it exists.
        HWND added = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND frame : ChildFrames(sevaFrame))
                    if (std::find(before.begin(), before.end(), frame) == before.end())
                        added = frame;
                return added != nullptr;
            },
            kStartLimit);
        return added;
    }
};

// Home > New Screen > Library Screen named "Valve": its window is titled with the name and the kind;
// a rectangle drawn on it, closed (its changes saved) and named again, the question says it exists,
// and OK opens it again under its name as it was stored: its file keeps the rectangle.
TEST_F(ScreensProgramTest, ALibraryScreenIsTitledWithItsNameAndOpensAgainUnderIt)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::string title = "Valve [" + texts.UiText(TXT_UI_KIND_LIBRARY_SCREEN) + "]";

    Choose(sevaFrame, kNewLibraryScreen);
    HWND dialog = NextDialog(program, IDC_LIBRARY_NAME);
    ASSERT_NE(nullptr, dialog) << "the library dialog";
    EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_LIBRARY_NAME, "Valve"));
    EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
    HWND library = FrameTitled(sevaFrame, "Valve");
    ASSERT_NE(nullptr, library) << FrameTitles(sevaFrame)
                                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(title, WindowTitle(library));
    HWND libraryView = GetDlgItem(library, kScreenViewId);
    ASSERT_NE(nullptr, libraryView);
    RealClick(libraryView, {20, 20});
    ASSERT_TRUE(ArmTool(sevaFrame, kFiguresPage, kRectangleRow));
    RealDrag(libraryView, {60, 50}, {160, 120});

    PostMessageA(library, WM_SYSCOMMAND, SC_CLOSE, 0);
    const std::string question = AnswerBox(program, IDYES);
    EXPECT_NE(std::string::npos, question.find(title)) << "the save question names the screen: " << question;
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(library); }, kDialogLimit));
    const std::string libraryFile = Installation() + "Lib\\Seva\\Valve.r2f";
    ASSERT_TRUE(WaitUntilWritten(libraryFile));
    const std::string stored = TempFolder::Read(libraryFile);

    Choose(sevaFrame, kOpenLibraryScreens);
    dialog = NextDialog(program, IDC_LIBRARY_LIST);
    ASSERT_NE(nullptr, dialog) << "the library-screen list";
    HWND list = GetDlgItem(dialog, IDC_LIBRARY_LIST);
    int row = -1;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            for (int r = 0; r < RemoteControls::ListViewRows(list) && row < 0; ++r)
                if (RemoteControls::ListViewText(list, r) == "Valve")
                    row = r;
            return row >= 0;
        },
        kDialogLimit);
    ASSERT_GE(row, 0) << "the library screen in the list";
    EXPECT_TRUE(RemoteControls::SelectListViewRow(list, row));
    ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE; }, kDialogLimit);
    EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
    library = FrameTitled(sevaFrame, "Valve");
    ASSERT_NE(nullptr, library) << "opened from the list: " << FrameTitles(sevaFrame)
                                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(title, WindowTitle(library));
    PostMessageA(library, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(library); }, kDialogLimit))
        << "an unchanged library screen closes without a question: "
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    Choose(sevaFrame, kNewLibraryScreen);
    dialog = NextDialog(program, IDC_LIBRARY_NAME);
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_LIBRARY_NAME, "Valve"));
    EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
    HWND box = nullptr;
    ProgramUnderTest::WaitUntil([&] { return (box = program.FindDialog()) != nullptr && box != dialog; },
                                kDialogLimit);
    ASSERT_NE(dialog, box) << "the question over the library dialog";
    EXPECT_EQ(texts.MessageText(TXT_MSG_LIBRARY_SCREEN_EXISTS_OPEN), MessageBoxAnswerer::TextOfWindow(box));
    EXPECT_TRUE(MessageBoxAnswerer::AnswerWindow(box, IDOK));
    library = FrameTitled(sevaFrame, "Valve");
    ASSERT_NE(nullptr, library) << "the existing library screen opened again: " << FrameTitles(sevaFrame);
    EXPECT_EQ(title, WindowTitle(library));
    EXPECT_EQ(1u, ObjectRowsOnceThereAre(sevaFrame, 1).size()) << "the rectangle is on the opened screen";
    Sleep(kSettleLimit);
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(stored, TempFolder::Read(libraryFile)) << "the stored screen is left as it was";
    // The library lives in the installation's library folder, which the test leaves as it found it.
    EXPECT_TRUE(DeleteFileA(libraryFile.c_str())) << "the library screen's file";
    RemoveDirectoryA((Installation() + "Lib\\Seva").c_str());
    ExitCleanly(program, sevaFrame, IDNO);
}

// A new popup shows in the screen list as soon as it is made; it, the sample's saved popup (open) and
// its saved base screen 2 (closed) are deleted through Home > Delete Screens, each without an error
// box, and leave the list and the tree.
TEST_F(ScreensProgramTest, ANewPopupIsListedAndSavedAndUnsavedScreensAreDeletedWithoutAnErrorBox)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1 popup:3"));
    ProgramUnderTest::WaitUntil([&] { return Lists(ScreenListLabels(sevaFrame), kPopupTitle); }, kStartLimit);
    ASSERT_TRUE(Lists(ScreenListLabels(sevaFrame), kPopupTitle)) << Joined(ScreenListLabels(sevaFrame));

    HWND popup = NewPopup(program, sevaFrame);
    ASSERT_NE(nullptr, popup) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::string popupTitle = WindowTitle(popup);
    const size_t numberEnd = popupTitle.find(' ', 1);
    ASSERT_NE(std::string::npos, numberEnd) << popupTitle;
    const std::string newNumber = popupTitle.substr(1, numberEnd - 1);
    const auto listsNew = [&]
    {
        for (const std::string& label : ScreenListLabels(sevaFrame))
            if (label.find(newNumber + " ") == 0 && label != kPopupTitle)
                return true;
        return false;
    };
    EXPECT_TRUE(ProgramUnderTest::WaitUntil(listsNew, kDialogLimit))
        << "the new popup " << popupTitle << " in the screen list: " << Joined(ScreenListLabels(sevaFrame));

    for (const std::string& label : {std::string(kPopupTitle), std::string("2 Details"), newNumber + " "})
    {
        SCOPED_TRACE(label);
        const std::string question = DeleteScreen(program, sevaFrame, label);
        const std::string format = texts.MessageText(TXT_MSG_DELETE_SCREEN);
        const std::string tail = format.substr(format.find("%s") + 2);
        EXPECT_EQ(0u, question.find(format.substr(0, format.find("%d"))))
            << "the deletion's question: " << question;
        EXPECT_EQ(question.size() - tail.size(), question.rfind(tail)) << question;
        Sleep(kSettleLimit);
        EXPECT_EQ(nullptr, program.FindDialog())
            << "no error box: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (HWND box = program.FindDialog())
            MessageBoxAnswerer::AnswerWindow(box, IDOK);
    }
    EXPECT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return !Lists(ScreenListLabels(sevaFrame), kPopupTitle) && !listsNew(); }, kDialogLimit))
        << Joined(ScreenListLabels(sevaFrame));
    const std::string tree = OutputOfBuildProgram("TreeScreensDriver.exe", "--list");
    EXPECT_NE(std::string::npos, tree.find("base: [1 Overview]\r\npopup:\r\n"))
        << "only base screen 1 is left: " << tree;
    ExitCleanly(program, sevaFrame, IDNO);
}

// With the structure diagram open on base screen 1, the sample's saved popup and a new popup never
// saved are deleted through Home > Delete Screens: no box says a deleted screen's file is missing, and
// the diagram still shows base screen 1.
TEST_F(ScreensProgramTest, ScreensAreDeletedWithoutAnErrorBoxWhileTheStructureDiagramIsOpen)
{
    constexpr WPARAM kStructureDiagram = 33028;
    constexpr int kCallersTree = 4101;
    constexpr int kCurrentScreen = 4103;
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    Choose(sevaFrame, kStructureDiagram);
    HWND diagram = nullptr;
    const auto showsScreen1 = [&]
    {
        for (HWND frame : ChildFrames(sevaFrame))
            if (RemoteControls::FindDescendant(frame, kCallersTree) != nullptr)
                diagram = frame;
        HWND current = diagram != nullptr ? RemoteControls::FindDescendant(diagram, kCurrentScreen) : nullptr;
        return current != nullptr && SendMessageA(current, LVM_GETITEMCOUNT, 0, 0) == 1 &&
               RemoteControls::ListViewText(current, 0) == "1";
    };
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(showsScreen1, kDialogLimit)) << "the diagram on base screen 1";
    HWND popup = NewPopup(program, sevaFrame);
    ASSERT_NE(nullptr, popup) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::string popupTitle = WindowTitle(popup);
    const std::string newNumber = popupTitle.substr(1, popupTitle.find(' ', 1) - 1);

    for (const std::string& label : {std::string(kPopupTitle), newNumber + " "})
    {
        SCOPED_TRACE(label);
        EXPECT_FALSE(DeleteScreen(program, sevaFrame, label).empty()) << "the deletion's question";
        Sleep(kSettleLimit);
        EXPECT_EQ(nullptr, program.FindDialog())
            << "no error box: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (HWND box = program.FindDialog())
            MessageBoxAnswerer::AnswerWindow(box, IDOK);
    }
    EXPECT_TRUE(showsScreen1()) << "the diagram still shows base screen 1";
    const std::string tree = OutputOfBuildProgram("TreeScreensDriver.exe", "--list");
    EXPECT_NE(std::string::npos, tree.find("popup:\r\n")) << "no popup is left: " << tree;
    // Closed before the program ends, so that the next start does not open it again.
    PostMessageA(diagram, WM_CLOSE, 0, 0);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(diagram); }, kDialogLimit));
    ExitCleanly(program, sevaFrame, IDNO);
}

// A figure of base screen 1 that lies beyond the popup's width, copied and pasted into the sample's
// popup with Ctrl+V and with Home > Paste: each adds the figure to the popup, as the context menu's
// Paste does, and the popup's view scrolls to it; undone, it goes. Closed by its cross, the popup asks
// whether to save the changes of the screen it names.
TEST_F(ScreensProgramTest, CtrlVAndHomePastePasteIntoAPopupAndItsCloseQuestionNamesIt)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    HWND base = FrameTitled(sevaFrame, "1 Overview");
    ASSERT_NE(nullptr, base);
    HWND baseView = GetDlgItem(base, kScreenViewId);
    ASSERT_NE(nullptr, baseView);
    RealClick(baseView, {700, 500});   // an empty place: the view takes the focus
    Drag(baseView, {455, 8}, {600, 92}); // a rubber band around the fourth figure alone, right of x 320
    RealKey(baseView, 'C', true);

    ASSERT_TRUE(OpenScreensWithDriver("popup:3"));
    HWND popup = FrameTitled(sevaFrame, kPopupTitle);
    ASSERT_NE(nullptr, popup);
    HWND popupView = GetDlgItem(popup, kScreenViewId);
    ASSERT_NE(nullptr, popupView);
    RECT client;
    GetClientRect(popupView, &client);
    RealClick(popupView, {client.right - 5, client.bottom - 5});
    ProgramUnderTest::WaitUntil([&] { return ObjectListOf(sevaFrame) != nullptr; }, kDialogLimit);
    const auto objects = [&]
    { return static_cast<int>(SendMessageA(ObjectListOf(sevaFrame), LVM_GETITEMCOUNT, 0, 0)); };
    const int before = objects();
    // The popup's view shows its horizontal scroll bar while a figure lies beyond the popup's width:
    // the pasted figure can be scrolled to, and once it is undone the bar goes again.
    const auto scrollsAcross = [&] { return (GetWindowLongA(popupView, GWL_STYLE) & WS_HSCROLL) != 0; };
    ASSERT_FALSE(scrollsAcross()) << "the popup fits its view";
    const std::pair<const char*, std::function<void()>> pastes[] = {
        {"Ctrl+V", [&] { RealKey(popupView, 'V', true); }},
        {"Home > Paste", [&] { Choose(sevaFrame, kPaste); }}};
    for (const auto& [way, paste] : pastes)
    {
        SCOPED_TRACE(way);
        paste();
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return objects() == before + 1; }, kSettleLimit))
            << "pasted the figure: " << objects() << " objects";
        Settle(popupView);
        EXPECT_TRUE(scrollsAcross()) << "the view scrolls to the pasted figure";
        RealKey(popupView, 'Z', true);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return objects() == before; }, kSettleLimit))
            << "the paste undone: " << objects() << " objects";
        Settle(popupView);
        EXPECT_FALSE(scrollsAcross()) << "the scroll range follows the objects again";
    }

    PostMessageA(popup, WM_SYSCOMMAND, SC_CLOSE, 0);
    const std::string question = AnswerBox(program, IDNO);
    EXPECT_EQ(0u, question.find(kPopupTitle)) << "the question names the popup: " << question;
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(popup); }, kDialogLimit));
    ExitCleanly(program, sevaFrame, IDNO);
}

namespace
{
// The program's shown, captioned top-level window other than the frame.
HWND NewWindowOf(const ProgramUnderTest& program, HWND frame, DWORD limit)
{
    HWND found = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND window : program.TopLevelWindows())
                if (window != frame && IsWindowVisible(window) && GetWindowTextLengthA(window) > 0)
                    found = window;
            return found != nullptr;
        },
        limit);
    return found;
}

// A shown, captioned top-level window of another process.
struct ShownSearch
{
    DWORD process;
    HWND found;
};

BOOL CALLBACK TakeShownCaptioned(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<ShownSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->process && IsWindowVisible(window) && GetWindowTextLengthA(window) > 0)
        search->found = window;
    return TRUE;
}
} // namespace

// Each settings node of the project tree opens, on a double click, a window named as the node, over
// the middle of the main window; the Tag Browser node shows the tag editor's window.
TEST_F(ScreensProgramTest, EachTreeNodeOpensAWindowNamedAsItOverTheMainWindow)
{
    const struct
    {
        UINT label;
        const char* title; // empty: the node's label
    } cases[] = {
        {TXT_UI_TREE_PROJECT_NUMBER, ""},
        {TXT_UI_TREE_POTENTIOMETER, ""},
        {TXT_UI_TREE_SLOT30_ITEM, ""},
        {TXT_UI_TREE_SECURITY_SETTINGS, ""},
        // the browsers that the parts' pages open too keep the names they have there
        {TXT_UI_TREE_PICTURES, "Picture Library"},
        {TXT_UI_TREE_MESSAGE_EDITOR, "Message Texts"},
        {TXT_UI_TREE_SCRIPTS, "Script Browser"},
    };
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    RECT main;
    GetWindowRect(sevaFrame, &main);
    for (const auto& c : cases)
    {
        const std::string label = texts.UiText(c.label);
        SCOPED_TRACE(label);
        ASSERT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + label + "\"")) << "the node";
        HWND window = NewWindowOf(program, sevaFrame, kDialogLimit);
        ASSERT_NE(nullptr, window) << "a window of the node";
        EXPECT_EQ(*c.title != '\0' ? std::string(c.title) : label, WindowTitle(window));
        RECT shown;
        GetWindowRect(window, &shown);
        EXPECT_NEAR((main.left + main.right) / 2, (shown.left + shown.right) / 2, 2) << "centred across";
        EXPECT_NEAR((main.top + main.bottom) / 2, (shown.top + shown.bottom) / 2, 2) << "centred down";
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(window); }, kDialogLimit));
        if (HWND box = program.FindDialog())
            MessageBoxAnswerer::AnswerWindow(box, IDNO);
    }

    const std::string tagBrowser = texts.UiText(TXT_UI_TREE_TAG_BROWSER);
    ASSERT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + tagBrowser + "\""));
    HWND tagEditorWindow = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
    ShownSearch search = {ProgramUnderTest::OwnerProcess(tagEditorWindow), nullptr};
    ProgramUnderTest::WaitUntil(
        [&]
        {
            EnumWindows(TakeShownCaptioned, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        kDialogLimit);
    ASSERT_NE(nullptr, search.found) << "the tag editor's window shows";
    EXPECT_EQ(tagBrowser, WindowTitle(search.found));
    // It opens centred as the node's other windows do, paints itself and shows its list of the tags
    // each station holds, under its five column headings.
    RECT shown;
    GetWindowRect(search.found, &shown);
    EXPECT_NEAR((main.left + main.right) / 2, (shown.left + shown.right) / 2, 2) << "centred across";
    EXPECT_NEAR((main.top + main.bottom) / 2, (shown.top + shown.bottom) / 2, 2) << "centred down";
    constexpr int kTagListId = 100;
    HWND tagList = GetDlgItem(search.found, kTagListId);
    char listClass[32] = {};
    GetClassNameA(tagList, listClass, sizeof listClass);
    EXPECT_STREQ(WC_LISTVIEWA, listClass) << "the station tag list";
    HWND headings = reinterpret_cast<HWND>(SendMessageA(tagList, LVM_GETHEADER, 0, 0));
    EXPECT_EQ(5, SendMessageA(headings, HDM_GETITEMCOUNT, 0, 0)) << "station, scope, tag, data type, comment";
    SetForegroundWindow(search.found);
    InvalidateRect(search.found, nullptr, TRUE);
    UpdateWindow(search.found);
    const Pixels painted = ShownPixels(search.found);
    const auto black = std::count(painted.rgb.begin(), painted.rgb.end(), 0u);
    EXPECT_LT(black, static_cast<long>(painted.rgb.size() / 4)) << "the window paints its background and text";
    ExitCleanly(program, sevaFrame);
}

class RibbonTabsProgramTest : public ScreensProgramTest
{
protected:
    // The tips the real mouse brings up over the shown tab's panels, each that names nothing or is not
    // drawn as dark text on a light face (a blank caption showed an empty box): "[text]" each, empty
    // when every tip reads.
    static std::string UnreadableTips(const ProgramUnderTest& program, HWND ribbon, int& tipsSeen)
    {
        RECT client;
        GetClientRect(ribbon, &client);
        SetForegroundWindow(GetAncestor(ribbon, GA_ROOT));
        std::set<std::string> seen;
        std::string unreadable;
        for (int y = 40; y < client.bottom - 10; y += 20)
            for (int x = 10; x < client.right - 10; x += 12)
            {
                INPUT move = RealMouse(ribbon, {x, y}, 0);
                SendInput(1, &move, sizeof move);
                Sleep(30);
                SendMessageA(ribbon, WM_NULL, 0, 0);
                for (HWND tip : ShownWindowsOfClass(program, kTipClass))
                {
                    const std::string text = DialogDriver::WindowText(tip);
                    if (!seen.insert(text).second)
                        continue;
                    UpdateWindow(tip);
                    Settle(tip);
                    if (text.find_first_not_of(' ') == std::string::npos || !DrawnReadable(ShownPixels(tip)))
                        unreadable += "[" + text + "]";
                }
            }
        tipsSeen = static_cast<int>(seen.size());
        return unreadable;
    }

    // Dark text on a light face: most dots light, a few dark ones.
    static bool DrawnReadable(const Pixels& shown)
    {
        int light = 0;
        int dark = 0;
        for (uint32_t dot : shown.rgb)
        {
            const int sum = static_cast<int>((dot >> 16) & 0xFF) + static_cast<int>((dot >> 8) & 0xFF) + static_cast<int>(dot & 0xFF);
            light += sum > 600 ? 1 : 0;
            dark += sum < 200 ? 1 : 0;
        }
        const int all = static_cast<int>(shown.rgb.size());
        return all > 0 && light * 2 > all && dark * 50 > all;
    }
};

// The view and layout tabs chosen with the real mouse: their buttons shown by their images alone name
// themselves in their tips when the mouse rests on them (a few of each; the frame's own test checks
// every one).
TEST_F(RibbonTabsProgramTest, TheViewAndLayoutTabsImageOnlyButtonsShowTheirTips)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND ribbon = GetDlgItem(sevaFrame, kRibbonBarId);
    ASSERT_NE(nullptr, ribbon);
    const std::vector<POINT> tabs = TabTitles(ribbon);
    // the home, project settings, communication, view and layout tabs
    ASSERT_GE(tabs.size(), 5u) << "the tabs' titles";
    const struct
    {
        size_t tab;
        std::vector<std::string> tips;
    } cases[] = {
        {3, {"Project Tree", "Structure Diagram"}},
        {4, {"Solid Line", "Bold Text"}},
    };
    for (const auto& c : cases)
    {
        RealClick(ribbon, tabs[c.tab]);
        for (const std::string& tip : c.tips)
            EXPECT_NE(-1, PointWithTip(program, ribbon, tip).x)
                << "tab " << c.tab << ": no button shows " << tip;
    }
    ExitCleanly(program, sevaFrame);
}

// Every tip of the View tab's buttons and fields reads: its text is drawn dark on a light face, and an
// element whose caption is blanks (the zoom value's field) shows no empty box.
TEST_F(RibbonTabsProgramTest, TheViewTabsTipsAreDrawnReadable)
{
    for (const char* model : {"Seva 54", "Tavo 23"})
    {
        SCOPED_TRACE(model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), model, frame, view));
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        ASSERT_NE(nullptr, ribbon);
        const std::vector<POINT> tabs = TabTitles(ribbon);
        ASSERT_GE(tabs.size(), 4u) << "the tabs' titles";
        RealClick(ribbon, tabs[3]);
        int seen = 0;
        EXPECT_EQ("", UnreadableTips(program, ribbon, seen));
        EXPECT_GT(seen, 10) << "the View tab's tips";
        ExitCleanly(program, frame, IDNO);
    }
}
