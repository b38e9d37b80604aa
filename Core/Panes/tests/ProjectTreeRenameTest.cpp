// Renaming in the project tree: the screen label's number and title checks with their messages, what
// reaches the project manager for an accepted label, the project name's checks, and an edit made in
// the tree's own edit field.
#include "ProjectTreeFixture.h"

#include "Contracts/Core/CoreScreenMessages.h"

namespace ProjectTreeRenameTests
{
// Each test starts with the base screen 12 "Main" (key 31) and the popup 3 "Pop" (key 41) already
// in the tree. Most tests call the view's label check directly, and two go through the tree's edit
// messages.
class ProjectTreeRenameTest : public ProjectTreeFixture
{
protected:
    void SetUp() override
    {
        ProjectTreeFixture::SetUp();
        m_screens = {{31, 0, 12, "Main"}, {41, 1, 3, "Pop"}};
        Refresh();
    }
    // The check may rewrite the text it is given, so it gets a local copy, which is dropped. A
    // test that needs the rewritten label calls CheckLabel itself.
    BOOL Check(HTREEITEM node, const char* label)
    {
        CString text = label;
        return m_view->CheckLabel(node, text);
    }
};

TEST_F(ProjectTreeRenameTest, ScreenLabelsAreCheckedWithTheirMessages)
{
    const std::string fortyOne(41, 'x');
    const std::string forty(40, 'x');
    // The rows lie on both sides of the limits: a title of 40 characters passes and one of 41 is
    // refused. The number 3001 is refused for both kinds, each with its own message.
    const struct
    {
        uint32_t key;
        std::string label;
        const char* message; // "" for an accepted label
    } cases[] = {
        {31, "abc", "T5082"},
        {31, "abc def", "T129"},
        {31, "0 Zero", "T129"},
        {31, "12 " + fortyOne, "T5083"},
        {31, "3001 Big", "T1813000"},
        {41, "3001 Big", "T1803000"},
        {31, "12 " + forty, ""},
        {31, "12", ""},
    };
    for (const auto& each : cases)
    {
        // The boxes and the renumberings add up over all rows, so each row is judged by the
        // difference it makes.
        const size_t before = m_boxes.Count();
        const size_t sent = m_renumbered.size();
        const BOOL accepted = Check(ScreenNode(each.key), each.label.c_str());
        if (each.message[0] == 0)
        {
            EXPECT_TRUE(accepted) << each.label;
            EXPECT_EQ(m_boxes.Count(), before) << each.label;
            // A label that keeps the number, such as "12" for screen 12, is sent as a renumbering
            // too, because the screen is not open.
            EXPECT_EQ(m_renumbered.size(), sent + 1) << each.label;
            continue;
        }
        EXPECT_FALSE(accepted) << each.label;
        ASSERT_EQ(m_boxes.Count(), before + 1) << each.label;
        EXPECT_EQ(m_boxes.Last().text, each.message) << each.label;
        EXPECT_EQ(m_renumbered.size(), sent) << "a refused label changes nothing: " << each.label;
    }
    // Six of the eight labels begin with a number; "abc" and "abc def" are refused before the
    // limit is asked for. The fixture's database answers 0 to this request, and 3001 is refused
    // all the same.
    EXPECT_EQ(m_database.Count(WM_PDB_GET_SCREEN_NUMBER_LIMIT), 6) << "asked for each label with a number";
}

TEST_F(ProjectTreeRenameTest, AnAcceptedLabelGivesTheNumberAndTheTitleAfterTheFirstSpace)
{
    // Two spaces follow the number. The first one ends it, the second stays at the front of the
    // title.
    ASSERT_TRUE(Check(ScreenNode(31), "12  Main screen"));
    ASSERT_EQ(m_renumbered.size(), 1u);
    EXPECT_EQ(m_renumbered[0].m_OwnerKey, 31u);
    EXPECT_EQ(m_renumbered[0].m_ScreenNumber, 12);
    EXPECT_EQ(std::string(m_renumbered[0].m_Title), " Main screen") << "only the first space separates";
    EXPECT_EQ(m_renumbered[0].m_ScreenKind, 0);
    EXPECT_EQ(m_core.Count(WM_CORE_UPDATE_DIAGRAM_OBJECT), 1) << "the diagram gets the refilled record";

    // An open screen whose number stays takes the title alone and is marked modified.
    RecordingWindow frame;
    // The project manager now hands out this window for screen 41, which makes the screen count as
    // open.
    m_open = {{41, frame.Handle()}};
    ASSERT_TRUE(Check(ScreenNode(41), "3 New title"));
    EXPECT_EQ(m_renamedTitles, std::vector<std::string>{"New title"});
    EXPECT_EQ(frame.Count(WM_CORE_FRAME_SET_MODIFIED), 1);
    // Still the one renumbering from the first label, so the open screen was not renumbered.
    EXPECT_EQ(m_renumbered.size(), 1u);

    // A new number that another screen of the kind has is refused.
    m_usedNumbers = {{1, 7}};
    EXPECT_FALSE(Check(ScreenNode(41), "7 Taken"));
    EXPECT_EQ(m_boxes.Last().text, "T283");

    // The project manager refusing the change rejects the label without a message of the tree's.
    const size_t boxes = m_boxes.Count();
    m_commandAnswer = 0;
    EXPECT_FALSE(Check(ScreenNode(31), "13 Main"));
    EXPECT_EQ(m_boxes.Count(), boxes);
}

TEST_F(ProjectTreeRenameTest, AScreenWhoseTitleIsAMessageCannotBeEdited)
{
    m_titleFromMessage = {41};
    m_tree->Expand(m_view->GetPopupFolder(), TVE_EXPAND);
    // The message returns the edit field's window, or 0 when the view refuses the edit.
    EXPECT_EQ(m_view->SendMessage(TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(ScreenNode(41))), 0);
    EXPECT_NE(m_view->SendMessage(TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(ScreenNode(31))), 0);
    // TRUE cancels the edit, so no edit field is left open when the test ends.
    m_view->SendMessage(TVM_ENDEDITLABELNOW, TRUE, 0);
}

TEST_F(ProjectTreeRenameTest, AnEditInTheTreeRenumbersTheScreenAndARefusedOneStartsAgain)
{
    m_tree->Expand(m_view->GetBaseFolder(), TVE_EXPAND);
    auto edit = reinterpret_cast<HWND>(m_view->SendMessage(TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(ScreenNode(31))));
    ASSERT_NE(edit, nullptr);
    // The limit is set on the field itself, so it already holds while the user types.
    EXPECT_EQ(::SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), CProjectTreeView::kScreenLabelLimit);
    ::SetWindowTextA(edit, "14 Renamed");
    // FALSE keeps the typed text, which then goes through the view's label check.
    m_view->SendMessage(TVM_ENDEDITLABELNOW, FALSE, 0);
    Pump();
    ASSERT_EQ(m_renumbered.size(), 1u);
    EXPECT_EQ(m_renumbered[0].m_ScreenNumber, 14);
    EXPECT_EQ(std::string(m_tree->GetItemText(ScreenNode(31))), "14 Renamed");
    // A refresh shows the screen as the project manager lists it, whatever label the edit left.
    Refresh();
    EXPECT_EQ(std::string(m_tree->GetItemText(ScreenNode(31))), "12 Main");
    // Only now does the project manager's list agree with the edit: the fixture records a
    // renumbering but does not carry it out in m_screens.
    m_screens[0].title = "Renamed";
    m_screens[0].number = 14;
    Refresh();
    EXPECT_EQ(std::string(m_tree->GetItemText(ScreenNode(31))), "14 Renamed");

    edit = reinterpret_cast<HWND>(m_view->SendMessage(TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(ScreenNode(31))));
    ASSERT_NE(edit, nullptr);
    ::SetWindowTextA(edit, "letters");
    m_view->SendMessage(TVM_ENDEDITLABELNOW, FALSE, 0);
    Pump();
    EXPECT_EQ(m_boxes.Last().text, "T5082");
    EXPECT_NE(m_view->SendMessage(TVM_GETEDITCONTROL, 0, 0), 0) << "the edit starts again on the node";
    // Cancelling the restarted edit leaves the last accepted label in place, not the refused text.
    m_view->SendMessage(TVM_ENDEDITLABELNOW, TRUE, 0);
    EXPECT_EQ(std::string(m_tree->GetItemText(ScreenNode(31))), "14 Renamed");
}

TEST_F(ProjectTreeRenameTest, TheProjectNameIsCheckedAndItsExtensionCutWhateverItsLength)
{
    HTREEITEM root = m_view->GetRootNode();
    EXPECT_TRUE(Check(root, "Plant"));
    // The extension is cut without regard to case: "Plant.sva" with the extension "SVA" becomes
    // "Plant", which is the current name.
    EXPECT_TRUE(Check(root, "Plant.sva"));
    EXPECT_TRUE(m_projectRenames.empty()) << "the current name sends nothing";

    EXPECT_FALSE(Check(root, ""));
    EXPECT_EQ(m_boxes.Last().text, "T293");
    EXPECT_FALSE(Check(root, "a:b"));
    EXPECT_EQ(m_boxes.Last().text, "T6");

    // The extension is asked for at each check, so the change takes effect without a refresh.
    m_extension = "SVAX";
    EXPECT_TRUE(Check(root, "Plant.svax")) << "a four-character extension is cut as well";
    EXPECT_TRUE(m_projectRenames.empty());

    m_extension = "SVA";
    // A project file of that name now exists in the project folder, so the check has to ask the
    // user first. The answer is queued before the call because the box opens inside it.
    WriteTextFile(m_host.Folder() + "Other.SVA", "x");
    m_boxes.Queue(IDNO);
    EXPECT_FALSE(Check(root, "Other"));
    EXPECT_EQ(m_boxes.Last().text, "T414");
    EXPECT_TRUE(m_projectRenames.empty());
    m_boxes.Queue(IDYES);
    // This text is the test's own variable because the result of the cut is checked: "Other.SVA"
    // comes back as "Other".
    CString text = "Other.SVA";
    EXPECT_TRUE(m_view->CheckLabel(root, text));
    EXPECT_EQ(std::string(text), "Other") << "the label shows the bare name";
    EXPECT_EQ(m_projectRenames, std::vector<std::string>{"Other"});
}
} // namespace ProjectTreeRenameTests
