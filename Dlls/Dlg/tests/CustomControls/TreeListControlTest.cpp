// The tree list control in a test owner window that answers its sort-text and mode questions: nodes
// and rows in step, folding, showing, view depths, deleting, finding, the stable sort, real mouse and
// key messages, and rows drawn into a memory device context.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "CWnd.h"
#include "Contracts/Controls/TreeListMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Controls/CTreeListGridCtrl.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace TreeListControlTests
{
// Empties the thread's message queue and returns without waiting for more. As in a framework
// message loop, the target window and then its parents may take a message in PreTranslateMessage;
// one that is taken is not dispatched.
void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        bool taken = false;
        for (HWND hWnd = msg.hwnd; hWnd != nullptr && !taken; hWnd = ::GetParent(hWnd))
        {
            // FromHandlePermanent answers null for a window without a CWnd object of its own, and
            // the walk then goes on to its parent.
            CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
            taken = pWnd != nullptr && pWnd->PreTranslateMessage(&msg);
        }
        if (!taken)
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

// The owner: its mode for double clicks, the sort texts it was asked to rewrite (it puts "~" before
// each), the activations it got and the key notices that reached it.
class CTreeOwner : public CWnd
{
public:
    int32_t m_mode = 0;
    std::vector<std::string> m_sortTexts;
    int m_activations = 0;
    std::vector<WORD> m_keys;

protected:
    afx_msg LRESULT OnPrepareSortText(WPARAM, LPARAM lParam)
    {
        auto* text = reinterpret_cast<CString*>(lParam);
        // The text is recorded before "~" is put in front, so the list holds what the tree sent
        // and not the rewritten form.
        m_sortTexts.emplace_back(static_cast<LPCSTR>(*text));
        *text = "~" + *text;
        return 1;
    }
    // The answer goes back through the pointer in lParam. It is read from m_mode for each
    // question, so a test can change the mode between two clicks.
    afx_msg LRESULT OnGetMode(WPARAM, LPARAM lParam)
    {
        *reinterpret_cast<int32_t*>(lParam) = m_mode;
        return 1;
    }
    afx_msg LRESULT OnActivate(WPARAM wParam, LPARAM)
    {
        if (wParam == TREELIST_ACTIVATE_CODE)
            ++m_activations;
        return 0;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
        if (notice->code == LVN_KEYDOWN)
            m_keys.push_back(reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey);
        // The base class still gets the notice after the key was recorded, so its normal handling
        // goes on.
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeOwner, CWnd)
ON_MESSAGE(WM_TREELIST_PREPARE_SORT_TEXT, OnPrepareSortText)
ON_MESSAGE(WM_TREELIST_GET_OWNER_MODE, OnGetMode)
ON_MESSAGE(WM_TREELIST_ACTIVATE_ITEM, OnActivate)
END_MESSAGE_MAP()

TreeListRow* Row(const char* key, std::initializer_list<const char*> cells = {}, uint16_t code = 0, int32_t number = 0)
{
    auto* row = new TreeListRow;
    row->SetKeyText(key);
    int index = 0;
    for (const char* cell : cells)
        row->SetCellText(index++, cell);
    row->SetAreaCode(code);
    row->m_Number = number;
    return row;
}

class TreeListControlTest : public ::testing::Test
{
protected:
    // The slot table process and the resource library are set up once for the suite. A library
    // that fails to load shows up in SetUp, which checks the handle before each test.
    static void SetUpTestSuite()
    {
        s_process = new SlotTableProcess;
        s_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        if (s_resources != nullptr)
            ::FreeLibrary(s_resources);
        delete s_process;
    }
    void SetUp() override
    {
        ASSERT_NE(s_resources, nullptr);
        // The resource handle is global to the program, so TearDown puts the previous one back;
        // otherwise later tests would look for their resources in this library.
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(s_resources);
        // The tree asks the core for its node pictures while it is being created. The script
        // answers the bitmap number for that one question; with m_noStrip set it answers 0, as for
        // other messages.
        m_core.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_CORE_GET_HELP_CONTEXT || wParam != CTreeListGridCtrl::kNodeImageKind || m_noStrip)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = IDB_SEVA_TREE_LIST_NODES;
            return 1;
        });
        s_process->Table().RegisterSlot(SLOT_CORE, m_core.Handle());
        // The list view window class has to be registered before a tree can be created from it.
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_LISTVIEW_CLASSES};
        ::InitCommonControlsEx(&init);
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "tree owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 420,
                                     nullptr, nullptr));
    }
    void TearDown() override
    {
        // The tree goes before its owner. The handle is null when a test failed before it had
        // created the tree.
        if (m_tree.GetSafeHwnd() != nullptr)
            m_tree.DestroyWindow();
        m_owner.DestroyWindow();
        // The table outlives the test but m_core does not, so the slot is cleared before the
        // window behind it is gone.
        s_process->Table().RegisterSlot(SLOT_CORE, nullptr);
        AfxSetResourceHandle(m_previous);
    }

    bool CreateTree()
    {
        if (!m_tree.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 620, 380}, &m_owner, 100))
            return false;
        m_tree.InsertColumn(0, "Address", LVCFMT_LEFT, 160);
        m_tree.InsertColumn(1, "Use", LVCFMT_LEFT, 120);
        m_tree.InsertColumn(2, "Count", LVCFMT_RIGHT, 80);
        // Type '2' makes the count column sort by value: descending gives 30, 7, 5, where a text
        // sort would give 7, 5, 30.
        const BYTE types[3] = {'1', '1', '2'};
        m_tree.SetColumnTypes(types, 3);
        return true;
    }

    // Roots D100 (children D100.1 with D100.1.a and D100.1.b, then D100.2) and M5 (child M5.1).
    void BuildTree()
    {
        // Roots are level 1, their children level 2 and the leaves level 3, seven nodes in all.
        // New nodes are collapsed, so only the two roots have rows at first. The area codes 16 and
        // 0 matter for double clicks, the numbers 7 and 9 for finding.
        m_d100 = m_tree.AddRootNode(Row("D100", {"screen 1", "3"}, 16));
        m_d1001 = m_tree.AddChildNode(m_d100, Row("D100.1", {"lamp", "1"}, 16, 7));
        m_leafA = m_tree.AddChildNode(m_d1001, Row("D100.1.a", {"Base Screen", "1"}, 16));
        m_leafB = m_tree.AddChildNode(m_d1001, Row("D100.1.b", {"popup", "2"}, 16));
        m_d1002 = m_tree.AddChildNode(m_d100, Row("D100.2", {"button", "2"}, 16, 9));
        m_m5 = m_tree.AddRootNode(Row("M5", {"internal", "1"}, 0));
        m_m51 = m_tree.AddChildNode(m_m5, Row("M5.1", {"screen 2", "1"}, 0));
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> rows;
        // The texts come from the control's own rows and not from the nodes, so a row left behind
        // by a fold or a deletion shows up here.
        for (int row = 0; row < m_tree.GetItemCount(); ++row)
            rows.emplace_back(static_cast<LPCSTR>(m_tree.GetItemText(row, 0)));
        return rows;
    }
    // Every row's node has that row and that text.
    ::testing::AssertionResult InStep() const
    {
        // Checks from the rows to the nodes; nodes that have no row at the moment are not looked
        // at.
        for (int row = 0; row < m_tree.GetItemCount(); ++row)
        {
            TreeListNode* node = m_tree.GetNodeAt(row);
            if (node == nullptr || node->row != row || node->record->m_KeyText != m_tree.GetItemText(row, 0))
                return ::testing::AssertionFailure() << "row " << row << " is out of step";
        }
        return ::testing::AssertionSuccess();
    }
    CPoint BoxCentre(const TreeListNode* node) const
    {
        CRect bounds;
        m_tree.GetItemRect(node->row, &bounds, LVIR_BOUNDS);
        // The box lies 8 left of where the node's image starts, at level times 16, and in the
        // vertical middle of the row. For a root in a row at left 0, top 0 with height 18 that is
        // x 16 - 8 = 8 and y 8 + 0 + 1 = 9. The node must have a row, as its bounds are read from
        // the control.
        return CPoint(node->level * 16 + bounds.left - 8, 8 + bounds.top + (bounds.Height() - 16) / 2);
    }

    static SlotTableProcess* s_process;
    static HINSTANCE s_resources;
    HINSTANCE m_previous = nullptr;
    bool m_noStrip = false;
    RecordingWindow m_core;
    CTreeOwner m_owner;
    CTreeListGridCtrl m_tree;
    // These point at nodes the tree owns. Once a node is deleted, alone or with a parent, its
    // pointer here must not be used any more.
    TreeListNode* m_d100 = nullptr;
    TreeListNode* m_d1001 = nullptr;
    TreeListNode* m_leafA = nullptr;
    TreeListNode* m_leafB = nullptr;
    TreeListNode* m_d1002 = nullptr;
    TreeListNode* m_m5 = nullptr;
    TreeListNode* m_m51 = nullptr;
};

SlotTableProcess* TreeListControlTest::s_process = nullptr;
HINSTANCE TreeListControlTest::s_resources = nullptr;

TEST(TreeListRow, ANewRowAndItsCells)
{
    TreeListRow row;
    EXPECT_EQ(row.m_Level, -1);
    EXPECT_EQ(row.GetAreaCode(), 0);
    EXPECT_EQ(row.m_ControllerFlag, 1);
    EXPECT_TRUE(row.GetKeyText().IsEmpty());
    EXPECT_EQ(row.GetCellCount(), 0);
    // Writing cell 3 of an empty row makes four cells, with 0 to 2 left empty. Reading outside
    // that range, at 5 or at -1, gives an empty text.
    row.SetCellText(3, "four");
    ASSERT_EQ(row.GetCellCount(), 4);
    EXPECT_TRUE(row.GetCellText(0).IsEmpty() && row.GetCellText(2).IsEmpty());
    EXPECT_EQ(std::string(row.GetCellText(3)), "four");
    EXPECT_TRUE(row.GetCellText(5).IsEmpty());
    EXPECT_TRUE(row.GetCellText(-1).IsEmpty());
    // The setters answer the row itself, so they can be chained; comparing the addresses shows
    // that no copy is made on the way.
    EXPECT_EQ(&row.SetLevel(2).SetAreaCode(16).SetControllerFlag(0), &row);
    EXPECT_EQ(row.m_Level, 2);
    EXPECT_EQ(row.GetAreaCode(), 16);
    EXPECT_EQ(row.m_ControllerFlag, 0);
}

TEST_F(TreeListControlTest, CreationNeedsTheCoresNodePictures)
{
    m_noStrip = true;
    EXPECT_FALSE(m_tree.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 100}, &m_owner, 100));
    // A refused creation leaves the object usable: the same tree can be created once the pictures
    // are available.
    m_noStrip = false;
    ASSERT_TRUE(CreateTree());
    const DWORD style = static_cast<DWORD>(::GetWindowLongA(m_tree.GetSafeHwnd(), GWL_STYLE));
    // 0x449 is LVS_REPORT 0x1, LVS_SHOWSELALWAYS 0x8, LVS_SHAREIMAGELISTS 0x40 and
    // LVS_OWNERDRAWFIXED 0x400.
    EXPECT_EQ(style & 0x449u, 0x449u) << "report, selection always, shared image lists, owner drawn";
    HIMAGELIST images = m_tree.GetImageList(LVSIL_SMALL);
    ASSERT_NE(images, nullptr);
    int width = 0, height = 0;
    ImageList_GetIconSize(images, &width, &height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    EXPECT_EQ(m_tree.m_gridLines, 1);
}

// Children show only when their parent is expanded; collapsing removes every shown descendant, and
// expanding again shows the children alone, each collapsed.
TEST_F(TreeListControlTest, ExpandingAndCollapsingKeepRowsAndNodesInStep)
{
    ASSERT_TRUE(CreateTree());
    EXPECT_EQ(m_tree.AddChildNode(nullptr, Row("lost")), nullptr);
    BuildTree();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "M5"}));
    EXPECT_EQ(m_tree.CountNodes(), 7);
    // D100 is in row 0, so its children take rows 1 and 2 and the answer is 2. In the next call
    // D100.1 is in row 1, its leaves take rows 2 and 3, and D100.2 moves down to row 4.
    EXPECT_EQ(m_tree.ExpandNode(m_d100, 0, TRUE), 2) << "the row of the last child";
    EXPECT_EQ(m_tree.ExpandNode(m_d1001, 1, TRUE), 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "D100.1", "D100.1.a", "D100.1.b", "D100.2", "M5"}));
    EXPECT_TRUE(InStep());
    EXPECT_EQ(m_tree.GetItemText(1, 1), "lamp");
    m_tree.CollapseNode(m_d100, -1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "M5"}));
    // Collapsing D100 also marks D100.1 as collapsed. Without that, the node would count as
    // expanded while its leaves have no rows, and the next unfolding would go wrong.
    EXPECT_EQ(m_d1001->collapsed, 1);
    EXPECT_TRUE(InStep());
    m_tree.ExpandNode(m_d100, 0, TRUE);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "D100.1", "D100.2", "M5"}));
    // 0 can stand for "nothing was added", because a child is below its parent and so cannot be in
    // row 0.
    EXPECT_EQ(m_tree.ExpandNode(m_d100, 0, TRUE), 0) << "an expanded node stays as it is";
    EXPECT_EQ(m_tree.ExpandNode(m_leafA, 0, TRUE), 0) << "a leaf has nothing to show";
    std::vector<TreeListNode*> walked;
    // GetNextChild moves the position on itself and sets it to -1 after the last child, so the
    // loop has no step of its own. A leaf starts at -1 and the body would not run.
    for (int at = CTreeListGridCtrl::GetFirstChildPosition(m_d1001); at != -1;)
        walked.push_back(CTreeListGridCtrl::GetNextChild(m_d1001, at));
    EXPECT_EQ(walked, (std::vector<TreeListNode*>{m_leafA, m_leafB}));
    EXPECT_EQ(CTreeListGridCtrl::GetFirstChildPosition(m_leafA), -1);
    EXPECT_EQ(CTreeListGridCtrl::GetParentNode(m_leafA), m_d1001);
    EXPECT_EQ(CTreeListGridCtrl::GetNodeLevel(m_leafA), 3);
    m_tree.ExpandByMode(m_m5, 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "D100.1", "D100.2", "M5", "M5.1"}));
    EXPECT_TRUE(InStep());
}

TEST_F(TreeListControlTest, ShowingANodeExpandsItsAncestorsAndSelectsIt)
{
    ASSERT_TRUE(CreateTree());
    BuildTree();
    EXPECT_EQ(m_tree.ShowNode(m_m5), 0);
    EXPECT_EQ(m_tree.GetSelectedRow(), -1) << "a root is not shown or selected";
    // Both ancestors are unfolded first, D100 and then D100.1, which puts the leaf in row 3: D100,
    // D100.1, D100.1.a, D100.1.b.
    EXPECT_EQ(m_tree.ShowNode(m_leafB), 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "D100.1", "D100.1.a", "D100.1.b", "D100.2", "M5"}));
    EXPECT_EQ(m_tree.GetSelectedRow(), 3);
    EXPECT_TRUE(InStep());
}

TEST_F(TreeListControlTest, TheViewDepthShowsRootsChildrenOrTwoLevels)
{
    ASSERT_TRUE(CreateTree());
    BuildTree();
    // The order of the modes matters. Going 2, 0, 1 shows that the leaves do not come back at
    // depth 1 after they were once unfolded, and the second 0 folds from depth 1.
    const struct
    {
        int mode;
        std::vector<std::string> rows;
    } cases[] = {
        {2, {"D100", "D100.1", "D100.1.a", "D100.1.b", "D100.2", "M5", "M5.1"}},
        {0, {"D100", "M5"}},
        {1, {"D100", "D100.1", "D100.2", "M5", "M5.1"}},
        {0, {"D100", "M5"}},
    };
    for (const auto& c : cases)
    {
        m_tree.SetViewMode(c.mode);
        EXPECT_EQ(Shown(), c.rows) << "mode " << c.mode;
        EXPECT_TRUE(InStep()) << "mode " << c.mode;
    }
}

// A deleted row takes its node, its record and its subtree; nodes without rows are found in the tree.
TEST_F(TreeListControlTest, DeletingRemovesWholeSubtreesAndNoRowIsLeftBehind)
{
    ASSERT_TRUE(CreateTree());
    BuildTree();
    m_tree.SetViewMode(2);
    // A row of -1, as a search without a result would give, changes nothing.
    m_tree.DeleteRow(-1);
    // Row 1 is D100.1, and its two leaves go with it: seven nodes become four, and D100 keeps one
    // child.
    m_tree.DeleteRow(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "D100.2", "M5", "M5.1"}));
    EXPECT_EQ(m_tree.CountNodes(), 4);
    EXPECT_EQ(m_d100->children.size(), 1u);
    EXPECT_TRUE(InStep());
    // The root is called M5, so the comparison ignores case.
    m_tree.DeleteRootByText("m5");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "D100.2"}));
    EXPECT_EQ(m_tree.GetRootCount(), 1);
    m_tree.DeleteRootByText("nothing");
    EXPECT_EQ(m_tree.CountNodes(), 2);
    // D100.2 gets a child so that the deletion below has a subtree to take along: the count falls
    // from three nodes to one.
    TreeListNode* hidden = m_tree.AddChildNode(m_d1002, Row("D100.2.x"));
    m_tree.DeleteChildNodes(m_d100, m_d1002);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100"}));
    EXPECT_EQ(m_tree.CountNodes(), 1);
    (void)hidden;
    m_tree.DeleteAllNodes();
    EXPECT_EQ(m_tree.GetItemCount(), 0);
    EXPECT_EQ(m_tree.CountNodes(), 0);
    EXPECT_EQ(m_tree.GetRootAt(0), nullptr);
}

TEST_F(TreeListControlTest, FindingByTextNumberAndCellTexts)
{
    ASSERT_TRUE(CreateTree());
    BuildTree();
    using Request = CTreeListGridCtrl::FindRequest;
    // The tree is still folded, so just D100 and M5 have rows. A request without nodes looks
    // through those rows; one with a first node looks among that node's children, or among the
    // second node's children when that is given too. "9" has a value and is compared with the
    // record's number, which D100.2 has.
    const struct
    {
        Request request;
        TreeListNode* expected;
    } cases[] = {
        {{nullptr, nullptr, "m"}, m_m5},              // a row whose text starts so, any case
        {{nullptr, nullptr, "D100.1"}, nullptr},      // not shown
        {{m_d100, nullptr, "9"}, m_d1002},            // by the record's number
        {{m_d100, nullptr, "D100.1"}, m_d1001},       // text of value 0: by exact text
        {{m_d100, nullptr, "d100.1"}, nullptr},
        {{m_d100, m_d1001, "D100.1.b"}, m_leafB},     // the second node's children
        {{nullptr, m_d1001, "D100.1.b"}, nullptr},    // a second node without a parent finds nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_tree.FindNode(c.request), c.expected) << static_cast<LPCSTR>(c.request.text);
    // The list of texts ends with a null pointer. The first is compared with the key text, the
    // next ones with the cells in order and without regard to case, so "base screen" finds "Base
    // Screen". The node is found although it has no row.
    EXPECT_EQ(m_tree.FindNodeByTexts(nullptr, "D100.1.a", "base screen", "1", nullptr), m_leafA);
    // "popup" is the first cell of the other leaf; one text that differs rules the node out.
    EXPECT_EQ(m_tree.FindNodeByTexts(nullptr, "D100.1.a", "popup", nullptr), nullptr);
    EXPECT_EQ(m_tree.FindNodeByTexts(m_d1001, "D100.1.b", nullptr), m_leafB) << "collapsed or not";
    EXPECT_EQ(m_tree.FindNodeByTexts(nullptr, "d100.1.b", nullptr), nullptr) << "the first text is exact";
}

// Each root's shown rows stay directly below it in their order; only codes 1..111 and 128..239 ask the
// owner for their column-0 sort text.
TEST_F(TreeListControlTest, SortingKeepsEachRootsRowsBelowIt)
{
    ASSERT_TRUE(CreateTree());
    // The codes are chosen around the two ranges: 240 lies outside both, 16 is in the first and
    // 128 is the first value of the second.
    m_tree.AddRootNode(Row("B", {"x", "5"}, 240));
    TreeListNode* a = m_tree.AddRootNode(Row("A", {"y", "30"}, 16));
    m_tree.AddChildNode(a, Row("A.2", {"z", "1"}, 16));
    m_tree.AddChildNode(a, Row("A.1", {"w", "99"}, 16));
    m_tree.AddRootNode(Row("C", {"v", "7"}, 128));
    m_tree.ExpandNode(a, 1, TRUE);
    // The texts compared are "B", "~A" and "~C", and "~" comes after the letters. The rewritten
    // text serves the comparison alone: the rows still show A and C.
    m_tree.SortByColumn(0, TRUE);
    // The owner put "~" before A and C, which sorts them after B.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B", "A", "A.2", "A.1", "C"}));
    // The children of A have code 16 as well, but the owner is not asked about them, since they
    // move with their root and are not compared.
    EXPECT_EQ(m_owner.m_sortTexts, (std::vector<std::string>{"A", "C"})) << "B's code 240 is not the owner's";
    EXPECT_TRUE(InStep());
    m_tree.SortByColumn(2, FALSE);
    // A.2 stays before A.1 although their counts are 1 and 99: the children keep their order
    // whatever the column or direction.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "A.2", "A.1", "C", "B"})) << "by count, 30, 7, 5";
    m_tree.SortByColumn(2, TRUE);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B", "C", "A", "A.2", "A.1"}));
    EXPECT_EQ(m_tree.GetSortDirection(), 1);
    EXPECT_TRUE(InStep());
    // A header click with the left button inverts the stored direction and sorts the clicked column.
    m_tree.SetOptionByte(1);
    // iButton stays 0, which is the left button. The notice goes to the tree because a header
    // control reports to its parent, the list view.
    NMHEADERA click = {};
    click.hdr.hwndFrom = m_tree.m_header.GetSafeHwnd();
    click.hdr.code = HDN_ITEMCLICKA;
    click.iItem = 2;
    m_tree.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    // The last sort left the direction at 1, so the click turns it to 0 and sorts column 2 in
    // descending order.
    EXPECT_EQ(m_tree.GetSortDirection(), 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "A.2", "A.1", "C", "B"}));
    // The image list belongs to the caller, who has to destroy it. Row 9 does not exist among the
    // five rows, so no list is made for it.
    HIMAGELIST dragged = m_tree.CreateDragImage(0);
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(dragged), 1);
    ImageList_Destroy(dragged);
    EXPECT_EQ(m_tree.CreateDragImage(9), nullptr);
}

// A click in an expand box folds without touching the selection or the current column; a double click
// toggles only for mode 34 or a record of type code 0, and otherwise tells the owner.
TEST_F(TreeListControlTest, TheExpandBoxAndDoubleClicks)
{
    ASSERT_TRUE(CreateTree());
    BuildTree();
    // M5 is in row 1 now. Unfolding D100 puts two rows above it, so the selection has to be found
    // in row 3 afterwards.
    m_tree.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_tree.SetFocusColumn(2);
    const CPoint box = BoxCentre(m_d100);
    ::SendMessageA(m_tree.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(box.x, box.y));
    ::SendMessageA(m_tree.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(box.x, box.y));
    Pump();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "D100.1", "D100.2", "M5"}));
    EXPECT_EQ(m_tree.GetCurrentColumn(), 2);
    EXPECT_EQ(m_tree.GetSelectedRow(), 3) << "M5 stays selected as its row moved";

    CRect d1001Row;
    m_tree.GetItemRect(m_d1001->row, &d1001Row, LVIR_LABEL);
    // 10 to the right of the label's left edge the click meets the text and not the expand box.
    const CPoint onText(d1001Row.left + 10, d1001Row.CenterPoint().y);
    // Sends the four messages Windows gives for a double click: down, up, double click, up. The
    // queue is emptied afterwards, so work that the tree posted to itself is done before the
    // checks.
    auto doubleClick = [&](const CPoint& at) {
        ::SendMessageA(m_tree.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        ::SendMessageA(m_tree.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        ::SendMessageA(m_tree.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        ::SendMessageA(m_tree.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        Pump();
    };
    m_owner.m_mode = 0;
    doubleClick(onText);
    EXPECT_EQ(m_owner.m_activations, 1) << "type code 16, mode 0: the owner acts";
    EXPECT_EQ(m_d1001->collapsed, 1);
    // In this mode the tree folds by itself and the owner is not told, so the count of activations
    // stays at 1.
    m_owner.m_mode = TREELIST_MODE_TOGGLE;
    doubleClick(onText);
    EXPECT_EQ(m_owner.m_activations, 1);
    EXPECT_EQ(m_d1001->collapsed, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "D100.1", "D100.1.a", "D100.1.b", "D100.2", "M5"}));
    m_owner.m_mode = 0;
    CRect m5Row;
    // The rectangle is read at this point because unfolding D100 and D100.1 has moved M5 down to
    // row 5.
    m_tree.GetItemRect(m_m5->row, &m5Row, LVIR_LABEL);
    doubleClick(CPoint(m5Row.left + 10, m5Row.CenterPoint().y));
    EXPECT_EQ(m_m5->collapsed, 0) << "type code 0 toggles whatever the mode";
    EXPECT_EQ(m_owner.m_activations, 1);
    EXPECT_TRUE(InStep());
}

// Delete reaches the owner, other keys do not; Left and Right move the current column within the
// columns and are eaten at the bounds too; keypad minus and plus fold and unfold.
TEST_F(TreeListControlTest, KeysFoldMoveTheColumnAndLeaveDeleteToTheOwner)
{
    ASSERT_TRUE(CreateTree());
    BuildTree();
    ::SetForegroundWindow(m_owner.GetSafeHwnd());
    m_tree.SetFocus();
    Pump();
    // The folding keys act on the current row, so D100 is made selected and focused first.
    m_tree.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    for (WPARAM key : {WPARAM(VK_ADD), WPARAM(VK_DELETE), WPARAM(VK_F5)})
        ::SendMessageA(m_tree.GetSafeHwnd(), WM_KEYDOWN, key, 0);
    EXPECT_EQ(m_owner.m_keys, (std::vector<WORD>{VK_DELETE}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "D100.1", "D100.2", "M5"}));
    ::SendMessageA(m_tree.GetSafeHwnd(), WM_KEYDOWN, VK_SUBTRACT, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "M5"}));
    ::SendMessageA(m_tree.GetSafeHwnd(), WM_KEYDOWN, VK_MULTIPLY, 0);
    // The multiply key unfolds the whole subtree including the leaves, while plus showed the
    // children alone.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D100", "D100.1", "D100.1.a", "D100.1.b", "D100.2", "M5"}));
    // The steps below need the tree to have the focus. If another program has taken it, the test
    // stops here with the reason.
    ASSERT_EQ(::GetFocus(), m_tree.GetSafeHwnd()) << "the display's focus is another program's";
    // Left at column 0 and the third Right at column 2 change nothing, as the tree has the columns
    // 0 to 2, but the key is still taken.
    const struct
    {
        WPARAM key;
        int column;
    } moves[] = {{VK_LEFT, 0}, {VK_RIGHT, 1}, {VK_RIGHT, 2}, {VK_RIGHT, 2}, {VK_LEFT, 1}};
    for (const auto& move : moves)
    {
        // The message is handed to PreTranslateMessage directly, which is where the arrow keys are
        // handled before a normal dispatch.
        MSG message = {m_tree.GetSafeHwnd(), WM_KEYDOWN, move.key, 0};
        EXPECT_TRUE(m_tree.PreTranslateMessage(&message)) << "the key is eaten";
        EXPECT_EQ(m_tree.GetCurrentColumn(), move.column);
    }
    m_tree.SetFocusColumn(7);
    EXPECT_EQ(m_tree.GetCurrentColumn(), -1) << "a column the header lacks";

    // With check boxes, Space ticks the row and its record alike.
    m_tree.SetExtendedStyle(m_tree.GetExtendedStyle() | LVS_EX_CHECKBOXES);
    ASSERT_EQ(m_d100->record->m_Checked, 0);
    ::SendMessageA(m_tree.GetSafeHwnd(), WM_KEYDOWN, VK_SPACE, 0);
    ::SendMessageA(m_tree.GetSafeHwnd(), WM_KEYUP, VK_SPACE, 0);
    Pump();
    EXPECT_EQ(m_d100->record->m_Checked, 1);
    // A list view keeps the number of the state image from bit 12 up: 1 is an empty check box, 2 a
    // ticked one.
    EXPECT_EQ(m_tree.GetItemState(0, LVIS_STATEIMAGEMASK) >> 12, 2u) << "the list ticked its box";
}

TEST(TreeListText, ShorteningKeepsAtLeastOneCharacter)
{
    HDC dc = ::CreateCompatibleDC(nullptr);
    ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    // The widths are measured with the same device context and font as the code under test, so the
    // cases hold for whatever font the system supplies.
    auto width = [dc](const char* text) {
        SIZE size = {};
        ::GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
        return static_cast<int>(size.cx);
    };
    const int full = width("Temperature");
    // In the second case the text and the margin of 6 fit exactly, so nothing is cut. With width 0
    // one letter still stays before the dots. The last case has room for "Temp", the dots, the
    // margin and one pixel more, which is not enough for another letter.
    const struct
    {
        const char* text;
        int width;
        int margin;
        std::string expected;
    } cases[] = {
        {"", 0, 6, ""},
        {"Temperature", full + 6, 6, "Temperature"},
        {"Temperature", 0, 6, "T..."},
        {"Temperature", width("Temp") + width("...") + 6 + 1, 6, "Temp..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTreeListGridCtrl::ShortenToWidth(dc, c.text, c.width, c.margin), c.expected) << c.width;
    ::DeleteDC(dc);
}

// Rows drawn into a memory device context: the last child's line turns at the middle, the line of a
// root's following child runs through, and a collapsed root's box holds a plus, an expanded one a
// minus.
TEST_F(TreeListControlTest, RowsAreDrawnWithTreeLinesAndBoxes)
{
    ASSERT_TRUE(CreateTree());
    BuildTree();
    m_tree.ExpandNode(m_d100, 0, TRUE);
    CRect client;
    m_tree.GetClientRect(&client);
    HDC screen = ::GetDC(m_tree.GetSafeHwnd());
    HDC dc = ::CreateCompatibleDC(screen);
    // The bitmap is as large as the client area because the rows are drawn at their real positions
    // in the control, without an offset.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.Width(), client.Height());
    HGDIOBJ kept = ::SelectObject(dc, bitmap);
    // The bitmap is painted white before each row, so a pixel found afterwards comes from this row
    // and not from one drawn earlier.
    auto draw = [&](const TreeListNode* node) {
        RECT all = {0, 0, client.Width(), client.Height()};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_LISTVIEW;
        item.itemID = static_cast<UINT>(node->row);
        item.itemAction = ODA_DRAWENTIRE;
        item.hDC = dc;
        m_tree.GetItemRect(node->row, &item.rcItem, LVIR_BOUNDS);
        // The item data of a row is its node, which is what the control would pass on when Windows
        // asks for the drawing.
        item.itemData = reinterpret_cast<ULONG_PTR>(node);
        m_tree.DrawItem(&item);
        return CRect(item.rcItem);
    };
    const COLORREF line = CTreeListGridCtrl::kTreeLineColour;
    CRect b = draw(m_d1002); // the last child of D100, level 2
    // At level 2 the line is 2 * 16 - 8 = 24 from the row's left edge, and the branch to the right
    // is tested 6 further on.
    int x = 2 * 16 + b.left - 8;
    int mid = b.top + 8 + (b.Height() - 16) / 2;
    EXPECT_EQ(::GetPixel(dc, x, b.top), line);
    EXPECT_EQ(::GetPixel(dc, x + 6, mid), line);
    // The row's last pixel line is the grid frame's.
    EXPECT_NE(::GetPixel(dc, x, b.bottom - 2), line) << "the last child's line ends at the middle";
    b = draw(m_d1001); // a child with a sibling below, itself with children: a collapsed box
    x = 2 * 16 + b.left - 8;
    EXPECT_EQ(::GetPixel(dc, x, b.bottom - 2), line) << "the line goes on to the next sibling";
    const int cy = 8 + b.top + (b.Height() - 16) / 2;
    // The frame of the box is 5 from its centre. The pixel 2 above the centre lies on the upright
    // stroke, which a plus has and a minus lacks.
    EXPECT_EQ(::GetPixel(dc, x - 5, cy), CTreeListGridCtrl::kBoxFrameColour);
    EXPECT_EQ(::GetPixel(dc, x, cy - 2), RGB(0, 0, 0)) << "collapsed: a plus";
    b = draw(m_d100); // an expanded root: a minus and no lines of its own
    // A root is level 1, so its box is centred 16 - 8 = 8 from the left edge.
    const int rx = 16 + b.left - 8;
    const int rcy = 8 + b.top + (b.Height() - 16) / 2;
    EXPECT_EQ(::GetPixel(dc, rx + 1, rcy), RGB(0, 0, 0));
    EXPECT_EQ(::GetPixel(dc, rx, rcy - 2), RGB(255, 255, 255)) << "expanded: a minus only";
    EXPECT_NE(::GetPixel(dc, rx, b.top), line);
    // A column 0 of 30 has no room for any of a level-2 image (it would start at 32), so the tree
    // lines at 24, left of where the row's background begins, are left out too.
    m_tree.SetColumnWidth(0, 30);
    b = draw(m_d1002);
    x = 2 * 16 + b.left - 8;
    EXPECT_NE(::GetPixel(dc, x, b.top + 1), line);
    // With the width restored the same pixel holds the line again, which shows that the narrow
    // column was what kept it out.
    m_tree.SetColumnWidth(0, 160);
    b = draw(m_d1002);
    EXPECT_EQ(::GetPixel(dc, x, b.top + 1), line);
    ::SelectObject(dc, kept);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(m_tree.GetSafeHwnd(), screen);
}
} // namespace TreeListControlTests
