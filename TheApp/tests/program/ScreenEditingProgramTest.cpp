// A screen of the sample project edited in the installed program with the real mouse and keyboard:
// what the user undoes and redoes, and what a click of a tool places.
#include "SevaProjectTest.h"

#include "ArchivePacker.h"
#include "Contracts/ResourceLibrary/SevaAddressChangeIds.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

class ScreenEditingProgramTest : public SevaProjectTest
{
protected:
    // The sample open with base screen 1 in its frame; the object list shows the screen's objects.
    void OpenFirstScreen(ProgramUnderTest& program, const std::string& projectFile)
    {
        ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "SeperateObjList", "1", m_settingsFile.c_str()));
        m_frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, m_frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
        const std::vector<HWND> frames = ChildFrames(m_frame);
        ASSERT_EQ(1u, frames.size());
        m_view = GetDlgItem(frames.front(), kScreenViewId);
        ASSERT_NE(nullptr, m_view);
        ProgramUnderTest::WaitUntil(
            [&]
            {
                m_list = ObjectListOf(m_frame);
                return m_list != nullptr && ObjectCount() > 1;
            },
            kStartLimit);
        ASSERT_NE(nullptr, m_list) << "the object list pane's table";
    }

    // The project tree's pane.
    static constexpr int kProjectTreePaneId = 35145;

    int ObjectCount() const { return static_cast<int>(SendMessageA(m_list, LVM_GETITEMCOUNT, 0, 0)); }

    // The object count once it is the one expected (the list follows the view a little later).
    int ObjectCountOnceItIs(int expected) const
    {
        ProgramUnderTest::WaitUntil([&] { return ObjectCount() == expected; }, kSettleLimit);
        return ObjectCount();
    }

    // A rubber band around the sample's first figure alone (20, 20 to 140, 80), and an empty place of
    // base screen 1, below its objects.
    static constexpr POINT kAroundFirstFigure[2] = {{5, 5}, {150, 90}};

    POINT EmptyPlace() const
    {
        RECT client;
        GetClientRect(m_view, &client);
        return {client.right - 20, client.bottom - 20};
    }

    // The objects of the saved project's base screen 1, read back through the installed libraries.
    std::vector<std::string> SavedObjectsOfFirstScreen(const std::string& projectFile)
    {
        const SavedProject read = ReadSavedProject(projectFile);
        EXPECT_EQ(0, read.exitCode) << read.output;
        return ObjectsRead(read, "base 1");
    }

    // File > Save, once the project file has been written anew.
    void SaveProject(ProgramUnderTest& program, const std::string& projectFile)
    {
        const std::string packedBefore = TempFolder::Read(projectFile);
        Choose(m_frame, kSaveProject);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return TempFolder::Read(projectFile) != packedBefore; },
                                                kStartLimit))
            << "the project file is written; open window: "
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    static std::vector<std::string> Sorted(std::vector<std::string> objects)
    {
        std::sort(objects.begin(), objects.end());
        return objects;
    }

    // What the later list holds beyond the earlier one (each object of the earlier one once).
    static std::vector<std::string> Added(const std::vector<std::string>& before, const std::vector<std::string>& after)
    {
        std::vector<std::string> added;
        std::vector<std::string> left = Sorted(before);
        for (const std::string& object : Sorted(after))
        {
            auto found = std::find(left.begin(), left.end(), object);
            if (found != left.end())
                left.erase(found);
            else
                added.push_back(object);
        }
        return left.empty() ? added : std::vector<std::string>{"lost: " + left.front()};
    }

    HWND m_frame = nullptr;
    HWND m_view = nullptr;
    HWND m_list = nullptr;
};

// Delete and a drawn rectangle are undone with Ctrl+Z and done again with Ctrl+Y, typed on the
// keyboard (with the Ctrl key down, as a posted key message cannot give it); the rectangle is drawn with
// the focus in another pane before, and undone once more after a save. The screen's objects are read
// back from the saved project through the installed libraries, with the rectangle drawn again and once
// everything is undone.
TEST_F(ScreenEditingProgramTest, CtrlZAndCtrlYUndoAndRedoADeleteAndADrawnRectangle)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    const std::vector<std::string> sampleObjects = SavedObjectsOfFirstScreen(projectFile);
    ASSERT_FALSE(sampleObjects.empty()) << "the sample's base screen 1, read back";
    ProgramUnderTest program;
    ASSERT_NO_FATAL_FAILURE(OpenFirstScreen(program, projectFile));
    const int objects = ObjectCount();

    RealClick(m_view, EmptyPlace());
    ASSERT_EQ(m_view, ProgramUnderTest::FocusOf(m_view)) << "the click gave the view the focus";
    Drag(m_view, kAroundFirstFigure[0], kAroundFirstFigure[1]); // a rubber band
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return SelectedRowOf(m_list) != -1; }, kSettleLimit))
        << "the rubber band selected the figure";
    RealKey(m_view, VK_DELETE);
    EXPECT_EQ(objects - 1, ObjectCountOnceItIs(objects - 1)) << "Delete removed the selected object";
    RealKey(m_view, 'Z', true);
    EXPECT_EQ(objects, ObjectCountOnceItIs(objects)) << "Ctrl+Z brought it back";

    // The focus elsewhere, as after a click on a pane: the press that draws gives it to the view.
    HWND tree = ChildWithId(m_frame, kProjectTreePaneId);
    ASSERT_NE(nullptr, tree);
    RECT treeArea;
    GetClientRect(tree, &treeArea);
    RealClick(tree, {treeArea.right / 2, treeArea.bottom - 5});
    ASSERT_NE(m_view, ProgramUnderTest::FocusOf(m_view));
    ASSERT_TRUE(ArmTool(m_frame, kFiguresPage, kRectangleRow));
    RealDrag(m_view, EmptyPlace(), {EmptyPlace().x - 60, EmptyPlace().y - 40});
    EXPECT_EQ(objects + 1, ObjectCountOnceItIs(objects + 1)) << "the rectangle is drawn";
    EXPECT_EQ(m_view, ProgramUnderTest::FocusOf(m_view)) << "the view that was drawn in has the focus";
    RealKey(m_view, 'Z', true);
    EXPECT_EQ(objects, ObjectCountOnceItIs(objects)) << "Ctrl+Z took the drawn rectangle away";
    RealKey(m_view, 'Y', true);
    EXPECT_EQ(objects + 1, ObjectCountOnceItIs(objects + 1)) << "Ctrl+Y drew it again";
    ASSERT_NO_FATAL_FAILURE(SaveProject(program, projectFile));
    const std::vector<std::string> added = Added(sampleObjects, SavedObjectsOfFirstScreen(projectFile));
    ASSERT_EQ(1u, added.size()) << "the sample's objects and the rectangle";
    EXPECT_EQ(0u, added.front().find("9 ")) << "a rectangle: " << added.front();

    EXPECT_EQ(m_view, ProgramUnderTest::FocusOf(m_view)) << "the view has the focus again after the save";
    RealKey(m_view, 'Z', true);
    EXPECT_EQ(objects, ObjectCountOnceItIs(objects));
    ASSERT_NO_FATAL_FAILURE(SaveProject(program, projectFile));
    ExitCleanly(program, m_frame);
    EXPECT_EQ(Sorted(sampleObjects), Sorted(SavedObjectsOfFirstScreen(projectFile)))
        << "the saved screen holds neither the delete nor the rectangle";
}

// A part tool of the tool box armed, and a click of the real mouse in an empty place of the screen:
// the part is placed there at its kind's size, which the saved screen read back holds (a bit button,
// a lamp and a numeric input, at points of the grid).
TEST_F(ScreenEditingProgramTest, AClickWithAPartToolPlacesThePartAtItsKindsSize)
{
    constexpr int kSwitchesPage = 2;
    constexpr int kLampsPage = 3;
    constexpr int kDataDisplaysPage = 4;
    const struct
    {
        int page;
        int row;
        POINT click;
        const char* placed;
    } cases[] = {
        {kSwitchesPage, 0, {40, 500}, "501 (40,500)-(100,540)"},
        {kLampsPage, 0, {160, 500}, "509 (160,500)-(200,540)"},
        {kDataDisplaysPage, 0, {300, 500}, "507 (300,500)-(380,524)"},
    };
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    const std::vector<std::string> sampleObjects = SavedObjectsOfFirstScreen(projectFile);
    ProgramUnderTest program;
    ASSERT_NO_FATAL_FAILURE(OpenFirstScreen(program, projectFile));
    const int objects = ObjectCount();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.placed);
        ASSERT_TRUE(ArmTool(m_frame, c.page, c.row));
        RealClick(m_view, c.click);
        EXPECT_EQ(objects + 1 + (&c - cases), ObjectCountOnceItIs(objects + 1 + static_cast<int>(&c - cases)));
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }
    ASSERT_NO_FATAL_FAILURE(SaveProject(program, projectFile));
    ExitCleanly(program, m_frame);
    std::vector<std::string> placed = Added(sampleObjects, SavedObjectsOfFirstScreen(projectFile));
    std::vector<std::string> expected;
    for (const auto& c : cases)
        expected.push_back(c.placed);
    EXPECT_EQ(Sorted(expected), Sorted(placed));
}

// A character input and a numeric input placed on base screen 1 and given the keypad of popup screen
// 3, which the sample holds: OK on its sheet asks nothing and closes it, as the popup is there; popup
// screen 9, which it lacks, brings the question whether to create it.
TEST_F(ScreenEditingProgramTest, TheKeypadQuestionComesOnlyForAKeypadScreenTheProjectLacks)
{
    const struct
    {
        const char* name;
        WPARAM tool;
        POINT placed;
        int keypadKind;
        int keypadScreen;
        int address;
    } inputs[] = {
        {"character input", 32853, {450, 500}, IDC_CHRIN_KEYPAD_TYPE, IDC_CHRIN_KEYPAD_SCREEN, IDC_CHRIN_ADDRESS},
        {"numeric input", 32852, {450, 420}, IDC_NUMIN_KEYPAD_KIND, IDC_NUMIN_KEYPAD_SCREEN, IDC_NUMIN_ADDRESS},
    };
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    ASSERT_NO_FATAL_FAILURE(OpenFirstScreen(program, projectFile));
    for (const auto& input : inputs)
    {
        SCOPED_TRACE(input.name);
        const int objects = ObjectCount();
        Choose(m_frame, input.tool);
        Settle(m_view);
        RealClick(m_view, input.placed);
        ASSERT_EQ(objects + 1, ObjectCountOnceItIs(objects + 1)) << "the input is placed";

        const struct
        {
            const char* keypadScreen;
            bool asked;
        } cases[] = {{"3", false}, {"9", true}};
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.keypadScreen);
            const std::vector<HWND> open = program.TopLevelWindows();
            DoubleClick(m_view, {input.placed.x + 5, input.placed.y + 5});
            HWND sheet = nullptr;
            ProgramUnderTest::WaitUntil(
                [&]
                {
                    for (HWND window : program.TopLevelWindows())
                        if (IsWindowVisible(window) && std::find(open.begin(), open.end(), window) == open.end() &&
                            RemoteControls::FindDescendant(window, input.keypadKind) != nullptr)
                            sheet = window;
                    return sheet != nullptr;
                },
                kDialogLimit);
            ASSERT_NE(nullptr, sheet) << "the input's sheet";
            HWND page = RemoteControls::ShowPageWith(sheet, input.keypadKind);
            ASSERT_NE(nullptr, page);
            EXPECT_TRUE(DialogDriver::ChooseListItem(page, input.keypadKind, texts.UiText(TXT_UI_KEYPAD_BY_NUMBER)));
            EXPECT_TRUE(DialogDriver::SetControlText(page, input.keypadScreen, c.keypadScreen));
            EXPECT_TRUE(DialogDriver::SetControlText(page, input.address, "D100"));
            EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
            const std::string question = AnswerBoxOver(program, {sheet}, IDNO);
            EXPECT_EQ(c.asked ? texts.MessageText(TXT_MSG_KEYPAD_SCREEN_MISSING) : std::string(), question);
            EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        }
    }
    ExitCleanly(program, m_frame, IDNO);
}

// An alarm list display placed from its tool opens, on a double click, its sheet titled with its kind;
// Home > Change Addresses opens the address change dialog (template 153) titled as the button reads.
TEST_F(ScreenEditingProgramTest, TheAlarmListSheetAndTheAddressChangeDialogAreTitledAsTheirCommands)
{
    constexpr WPARAM kAlarmListTool = 32825;
    constexpr WPARAM kChangeAddresses = 25602;
    constexpr UINT kChangeAddressesText = 40390;
    const POINT placed = {300, 300};
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    ASSERT_NO_FATAL_FAILURE(OpenFirstScreen(program, projectFile));
    const int objects = ObjectCount();
    Choose(m_frame, kAlarmListTool);
    Settle(m_view);
    RealClick(m_view, placed);
    // The display comes with its design's parts.
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return ObjectCount() > objects; }, kSettleLimit))
        << "the alarm list display is placed";
    ASSERT_NO_FATAL_FAILURE(AnswerSheetAt(
        program, m_view, {{placed.x + 5, placed.y + 5}, "Properties - Alarm list display", SheetAnswer::Cancel}));

    Choose(m_frame, kChangeAddresses);
    HWND dialog = NextDialog(program, IDC_ACH_SOURCE_DEVICE);
    ASSERT_NE(nullptr, dialog) << "the address change dialog: "
                               << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(texts.UiText(kChangeAddressesText), WindowTitle(dialog));
    EXPECT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
    ExitCleanly(program, m_frame, IDNO);
}
