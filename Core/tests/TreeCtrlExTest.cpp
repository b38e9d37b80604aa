// The multi-select tree in a window that records its notices, driven by real mouse messages (the
// button-up posted first, for the control's own tracking loop to find): Ctrl and Shift clicks and the
// kinds that may join a selection, the caret kept apart from the selection, collapsing, a click on
// empty space, order-sorted children, the label edit in the item's font, and the tree view that
// shares its window with the control.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "CPtrList.h"
#include "Frame/CStructureDiagramTreeCtrl.h"
#include "Frame/CTreeCtrlEx.h"
#include "Frame/CTreeViewEx.h"

namespace TreeCtrlExTests
{
// The tree's parent: notes every notice code and answers the selection question as told; it lets
// the tree edit labels in their own fonts, as the project tree's view does.
class NoticeParent : public CWnd
{
public:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        m_codes.push_back(static_cast<int>(header->code));
        *pResult = 0;
        if (header->code == TVN_SELCHANGINGA)
        {
            m_lastItem = reinterpret_cast<NMTREEVIEWA*>(lParam)->itemNew.hItem;
            *pResult = m_refuseSelection;
        }
        else if (header->code == TVN_BEGINLABELEDITA && m_tree != nullptr)
            m_tree->BeginLabelEditFont(reinterpret_cast<NMTVDISPINFOA*>(lParam)->item.hItem);
        else if (header->code == TVN_ENDLABELEDITA && m_tree != nullptr)
        {
            auto* info = reinterpret_cast<NMTVDISPINFOA*>(lParam);
            m_tree->EndLabelEditFont(info);
            // The first end of an edit is the one that counts; the tree may report the edit's
            // window going as a second one.
            if (m_editedText.empty())
                m_editedText = info->item.pszText != nullptr ? info->item.pszText : "(cancelled)";
        }
        return TRUE;
    }
    int Count(int code) const
    {
        int count = 0;
        for (int seen : m_codes)
            count += seen == code;
        return count;
    }
    std::vector<int> m_codes;
    LRESULT m_refuseSelection = 0;
    HTREEITEM m_lastItem = nullptr;
    CTreeCtrlEx* m_tree = nullptr;
    std::string m_editedText;
};

class TreeCtrlExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "tree parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 400, nullptr,
                                      nullptr));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                      TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                                  CRect(0, 0, 300, 400), &m_parent, 100));
        // Screens (folder)       kind 1
        //   Base 1, Base 2       kind 3
        //   Popups (folder)      kind 2
        //     Popup 1            kind 4
        //   Base 3               kind 3
        //   Settings             kind 5 (childless, not a screen)
        m_folder = Add("Screens", TVI_ROOT, 0, 1, 0);
        m_base1 = Add("Base 1", m_folder, 1, 3, 4);
        m_base2 = Add("Base 2", m_folder, 2, 3, 3);
        m_popups = Add("Popups", m_folder, 3, 2, 2);
        m_popup1 = Add("Popup 1", m_popups, 4, 4, 0);
        m_base3 = Add("Base 3", m_folder, 5, 3, 1);
        m_settings = Add("Settings", m_folder, 6, 5, 0);
        m_tree.Expand(m_folder, TVE_EXPAND);
        m_tree.Expand(m_popups, TVE_EXPAND);
        m_tree.UpdateWindow();
        m_parent.m_codes.clear();
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    HTREEITEM Add(const char* text, HTREEITEM parent, int index, int kind, int order)
    {
        m_records[index].m_ItemKind = kind;
        m_records[index].m_SortOrder = order;
        HTREEITEM item = m_tree.InsertItem(text, parent);
        m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(&m_records[index]));
        return item;
    }
    CPoint LabelCentre(HTREEITEM item)
    {
        CRect label;
        EXPECT_TRUE(m_tree.GetItemRect(item, &label, TRUE));
        return CPoint((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    }
    // A press and release of the left button with keys, as the mouse gives them.
    void ClickAt(CPoint point, UINT keys = 0)
    {
        LPARAM where = MAKELPARAM(point.x, point.y);
        m_tree.PostMessage(WM_LBUTTONUP, keys, where);
        m_tree.SendMessage(WM_LBUTTONDOWN, keys | MK_LBUTTON, where);
    }
    void Click(HTREEITEM item, UINT keys = 0) { ClickAt(LabelCentre(item), keys); }
    std::vector<HTREEITEM> Selected()
    {
        std::vector<HTREEITEM> items;
        for (HTREEITEM item = m_tree.GetFirstSelectedItem(); item != nullptr; item = m_tree.GetNextSelectedItem(item))
            items.push_back(item);
        return items;
    }

    NoticeParent m_parent;
    CTreeCtrlEx m_tree;
    TreeItemRecordHead m_records[8];
    HTREEITEM m_folder = nullptr, m_base1 = nullptr, m_base2 = nullptr, m_popups = nullptr, m_popup1 = nullptr,
              m_base3 = nullptr, m_settings = nullptr;
};

TEST_F(TreeCtrlExTest, CaretAndSelectionAreApart)
{
    EXPECT_TRUE(m_tree.SetItemState(m_base1, CTreeCtrlEx::kSelectedState, CTreeCtrlEx::kSelectedState));
    EXPECT_EQ(m_parent.Count(TVN_SELCHANGINGA), 1);
    EXPECT_EQ(m_parent.Count(TVN_SELCHANGEDA), 1);
    EXPECT_EQ(m_parent.m_lastItem, m_base1);

    EXPECT_TRUE(m_tree.FocusItem(m_base3)); // the caret moves; Base 1 keeps its selection
    EXPECT_EQ(m_tree.GetItemState(m_base3, CTreeCtrlEx::kFocusState), CTreeCtrlEx::kFocusState);
    EXPECT_EQ(m_tree.GetItemState(m_base1, CTreeCtrlEx::kFocusState), 0u);
    EXPECT_FALSE(m_tree.IsSelected(m_base3));
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_base1}));

    EXPECT_TRUE(m_tree.FocusItem(nullptr));
    EXPECT_EQ(m_tree.GetSelectedItem(), nullptr);
    EXPECT_TRUE(m_tree.IsSelected(m_base1));

    m_parent.m_refuseSelection = 1;
    m_parent.m_codes.clear();
    EXPECT_FALSE(m_tree.SetItemState(m_base2, CTreeCtrlEx::kSelectedState, CTreeCtrlEx::kSelectedState));
    EXPECT_FALSE(m_tree.IsSelected(m_base2));
    EXPECT_EQ(m_parent.Count(TVN_SELCHANGEDA), 0);

    m_parent.m_refuseSelection = 0;
    m_tree.SelectAll(TRUE);
    EXPECT_EQ(m_tree.GetSelectedCount(), 7u);
    CPtrList list;
    m_tree.GetSelectedList(list);
    EXPECT_EQ(list.GetCount(), 7);
    m_tree.ClearSelectionExcept(FALSE, m_base2);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_base2}));
}

TEST_F(TreeCtrlExTest, ControlClicksToggleAndShiftClicksSelectTheScreenEntriesBetween)
{
    Click(m_base1);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_base1}));
    EXPECT_EQ(m_tree.GetSelectedItem(), m_base1);
    EXPECT_GE(m_parent.Count(NM_CLICK), 1);

    Click(m_base2, MK_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_base1, m_base2}));
    Click(m_base1, MK_CONTROL); // a selected item: deselected, but it takes the caret
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_base2}));
    EXPECT_EQ(m_tree.GetSelectedItem(), m_base1);

    Click(m_base1);
    Click(m_base3, MK_SHIFT); // over the Popups folder: its screen, not the folder
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_base1, m_base2, m_popup1, m_base3}));
    EXPECT_EQ(m_tree.GetSelectedItem(), m_base3);

    Click(m_settings, MK_SHIFT); // not a screen entry: the click is ignored
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_base1, m_base2, m_popup1, m_base3}));
    Click(m_settings, MK_CONTROL);
    EXPECT_FALSE(m_tree.IsSelected(m_settings));
}

TEST_F(TreeCtrlExTest, ClickOnEmptySpaceClearsTheSelectionAndTellsTheParent)
{
    Click(m_base1);
    Click(m_base2, MK_CONTROL);
    m_parent.m_codes.clear();
    ClickAt(CPoint(150, 390));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(m_parent.Count(NM_CLICK), 1);
}

TEST_F(TreeCtrlExTest, CollapsingDeselectsTheHiddenChildrenAndTakesTheirCaret)
{
    Click(m_popup1);
    Click(m_base3, MK_CONTROL);
    Click(m_popup1, MK_CONTROL); // Popup 1 is deselected again but keeps the caret
    Click(m_popup1, MK_CONTROL); // and selected again
    ASSERT_EQ(m_tree.GetSelectedItem(), m_popup1);
    ASSERT_TRUE(m_tree.IsSelected(m_popup1));

    // The user's click on the folder's expand button.
    CRect label;
    m_tree.GetItemRect(m_popups, &label, TRUE);
    CPoint button(-1, -1);
    for (int x = 0; x < label.left; ++x)
    {
        UINT flags = 0;
        if (m_tree.HitTest(CPoint(x, (label.top + label.bottom) / 2), &flags) == m_popups && (flags & TVHT_ONITEMBUTTON))
        {
            button = CPoint(x, (label.top + label.bottom) / 2);
            break;
        }
    }
    ASSERT_GE(button.x, 0);
    m_parent.m_codes.clear();
    ClickAt(button);
    EXPECT_EQ(m_parent.Count(TVN_ITEMEXPANDINGA), 1); // the parent hears it as well
    EXPECT_FALSE(m_tree.IsSelected(m_popup1));
    EXPECT_EQ(m_tree.GetSelectedItem(), nullptr);
    EXPECT_FALSE(m_tree.IsSelected(m_popups));
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_base3}));
}

TEST_F(TreeCtrlExTest, SelectedItemsInsideACollapsedFolderAreNotReturned)
{
    m_tree.SetItemState(m_popup1, CTreeCtrlEx::kSelectedState, CTreeCtrlEx::kSelectedState);
    m_tree.SetItemState(m_base3, CTreeCtrlEx::kSelectedState, CTreeCtrlEx::kSelectedState);
    m_tree.CTreeCtrl::SetItemState(m_popups, 0, TVIS_EXPANDED); // folded without a notice
    EXPECT_EQ(m_tree.GetFirstSelectedItem(), m_base3);
    EXPECT_EQ(m_tree.GetSelectedCount(), 1u);
}

TEST_F(TreeCtrlExTest, SortedParentsKeepTheirChildrenInOrderNumberOrder)
{
    m_tree.AddSortedParent(m_folder);
    m_tree.AddSortedParent(m_folder);
    m_tree.SetItemText(m_base1, "Base 1"); // any change of a child sorts
    auto order = [this]
    {
        std::vector<std::string> texts;
        for (HTREEITEM child = m_tree.GetChildItem(m_folder); child != nullptr; child = m_tree.GetNextSiblingItem(child))
            texts.push_back(static_cast<LPCSTR>(m_tree.GetItemText(child)));
        return texts;
    };
    // orders 0 (ties kept), 1, 2, 3, 4
    EXPECT_EQ(order(), (std::vector<std::string>{"Settings", "Base 3", "Popups", "Base 2", "Base 1"}));

    // A child's order changed in place moves it at the next change of a child, a state icon as well; a
    // change of an item elsewhere (a grandchild, the folder itself) cannot reorder the children.
    m_records[1].m_SortOrder = -1;
    m_tree.SetItemText(m_popup1, "Popup one");
    m_tree.SetItemState(m_folder, INDEXTOSTATEIMAGEMASK(2), TVIS_STATEIMAGEMASK);
    EXPECT_EQ(order().back(), "Base 1");
    m_tree.SetItemState(m_base1, INDEXTOSTATEIMAGEMASK(2), TVIS_STATEIMAGEMASK);
    EXPECT_EQ(order(), (std::vector<std::string>{"Base 1", "Settings", "Base 3", "Popups", "Base 2"}));
}

TEST_F(TreeCtrlExTest, LabelEditInTheItemsFontHandsBackTheWholeConvertedText)
{
    m_parent.m_tree = &m_tree;
    LOGFONTA greek = {};
    greek.lfHeight = -12;
    greek.lfCharSet = GREEK_CHARSET;
    lstrcpyA(greek.lfFaceName, "Arial");
    m_tree.SetItemFont(m_base1, greek);
    LOGFONTA back = {};
    ASSERT_TRUE(m_tree.GetItemFont(m_base1, &back));
    EXPECT_EQ(back.lfCharSet, GREEK_CHARSET);
    EXPECT_FALSE(m_tree.GetItemFont(m_base2, nullptr));

    m_tree.SetFocus();
    HWND edit = reinterpret_cast<HWND>(m_tree.SendMessage(TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(m_base1)));
    ASSERT_NE(edit, nullptr);
    // Longer than any label buffer of the tree's notice; a letter that the system's code page and
    // the font's code page (1253) write differently.
    std::wstring typed(2000, L'\x00E9');
    ::SetWindowTextW(edit, typed.c_str());
    m_tree.SendMessage(TVM_ENDEDITLABELNOW, FALSE, 0);
    char inFontsCodePage = 0;
    ::WideCharToMultiByte(1253, 0, L"\x00E9", 1, &inFontsCodePage, 1, nullptr, nullptr);
    ASSERT_NE(inFontsCodePage, '\xE9');
    EXPECT_EQ(m_parent.m_editedText, std::string(2000, inFontsCodePage));

    m_tree.DeleteItem(m_base1);
    EXPECT_FALSE(m_tree.GetItemFont(m_base1, nullptr)); // the font went with its item
}

TEST_F(TreeCtrlExTest, SingleSelectionModeKeepsOnlyTheCaretItem)
{
    Click(m_base1);
    Click(m_base2, MK_CONTROL);
    EXPECT_TRUE(m_tree.SetMultiSelect(FALSE));
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_base2}));
    EXPECT_FALSE(m_tree.SetMultiSelect(TRUE));
}

TEST(TreeViewExTest, TheViewAndItsControlShareOneWindow)
{
    NoticeParent parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "view parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    auto* view = new CTreeViewEx; // deletes itself with its window
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, AFX_IDW_PANE_FIRST));
    CTreeCtrlEx* tree = view->GetTreeCtrl();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->m_hWnd, view->m_hWnd);
    EXPECT_EQ(view->GetStyle() & CTreeViewEx::kTreeStyles, CTreeViewEx::kTreeStyles);
    char className[64] = {};
    ::GetClassNameA(view->m_hWnd, className, sizeof(className));
    EXPECT_STREQ(className, WC_TREEVIEWA);

    HTREEITEM first = tree->InsertItem("First");
    HTREEITEM second = tree->InsertItem("Second");
    EXPECT_EQ(tree->GetCount(), 2u);
    tree->SetItemState(first, CTreeCtrlEx::kSelectedState, CTreeCtrlEx::kSelectedState);
    CRect label;
    tree->GetItemRect(second, &label, TRUE);
    LPARAM where = MAKELPARAM((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    ::PostMessageA(view->m_hWnd, WM_LBUTTONUP, MK_CONTROL, where);
    ::SendMessageA(view->m_hWnd, WM_LBUTTONDOWN, MK_CONTROL | MK_LBUTTON, where); // the control's handler
    EXPECT_TRUE(tree->IsSelected(first));
    EXPECT_TRUE(tree->IsSelected(second));
    EXPECT_GE(parent.Count(NM_CLICK), 1);

    // The drawing stages as the tree asks its parent, which hands them back to the view.
    const struct
    {
        DWORD stage;
        LRESULT answer;
    } stages[] = {{CDDS_PREPAINT, CDRF_NOTIFYITEMDRAW}, {CDDS_ITEMPREPAINT, CDRF_NOTIFYPOSTPAINT},
                  {CDDS_ITEMPOSTPAINT, CDRF_DODEFAULT}};
    LOGFONTA font = {};
    font.lfHeight = -14;
    tree->SetItemFont(second, font);
    HDC hDC = ::GetDC(view->m_hWnd);
    for (const auto& stage : stages)
    {
        NMTVCUSTOMDRAW draw = {};
        draw.nmcd.hdr.hwndFrom = view->m_hWnd;
        draw.nmcd.hdr.idFrom = AFX_IDW_PANE_FIRST;
        draw.nmcd.hdr.code = NM_CUSTOMDRAW;
        draw.nmcd.dwDrawStage = stage.stage;
        draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(second);
        draw.nmcd.hdc = hDC;
        EXPECT_EQ(parent.SendMessage(WM_NOTIFY, AFX_IDW_PANE_FIRST, reinterpret_cast<LPARAM>(&draw)), stage.answer)
            << "stage " << stage.stage;
    }
    ::ReleaseDC(view->m_hWnd, hDC);
    EXPECT_EQ(parent.Count(NM_CUSTOMDRAW), 0); // the view took them
    parent.DestroyWindow(); // the view and its control go with it
}

TEST(StructureDiagramTreeCtrlTest, LeavesItsBackgroundUnerased)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "diagram", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    CStructureDiagramTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, 1));
    HDC hDC = ::GetDC(tree.m_hWnd);
    EXPECT_EQ(tree.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0), 0);
    ::ReleaseDC(tree.m_hWnd, hDC);
    tree.InsertItem("Screen 1");
    EXPECT_EQ(tree.GetCount(), 1u);
    parent.DestroyWindow();
}

// Holds keys down for the thread's key state, which the control reads as the key messages come.
class HeldKeys
{
public:
    explicit HeldKeys(std::initializer_list<int> keys)
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        ::GetKeyboardState(state);
        for (int key : keys)
            state[key] = 0x80;
        ::SetKeyboardState(state);
    }
    ~HeldKeys() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

TEST_F(TreeCtrlExTest, ShiftArrowsExtendTheSelectionAndPlainArrowsStartAgain)
{
    Click(m_base1);
    {
        HeldKeys shift({VK_SHIFT});
        m_tree.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        m_tree.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    }
    // The range runs from the anchor to the caret; the caret's own selection is the tree's.
    EXPECT_EQ(m_tree.GetSelectAnchor(), m_base1);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_popups);
    EXPECT_TRUE(m_tree.IsSelected(m_base1));
    EXPECT_TRUE(m_tree.IsSelected(m_base2));
    EXPECT_FALSE(m_tree.IsSelected(m_base3));

    m_tree.SendMessage(WM_KEYDOWN, VK_DOWN, 0); // no keys held: a plain move
    EXPECT_EQ(m_tree.GetSelectAnchor(), nullptr);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_popup1);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_popup1}));
}

TEST_F(TreeCtrlExTest, RightClicksAndDoubleClicksTellTheParent)
{
    Click(m_base1);
    m_parent.m_codes.clear();
    LPARAM where = MAKELPARAM(LabelCentre(m_base2).x, LabelCentre(m_base2).y);
    m_tree.PostMessage(WM_RBUTTONUP, 0, where);
    m_tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, where);
    EXPECT_EQ(m_parent.Count(NM_RCLICK), 1);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{m_base2})); // a plain right click selects like a left one

    m_tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, where);
    EXPECT_EQ(m_parent.Count(NM_DBLCLK), 1);
    m_tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON | MK_CONTROL, where);
    EXPECT_EQ(m_parent.Count(NM_DBLCLK), 1);
}

// Runs the message loop until the tree has a label edit control or a generous limit passes.
HWND WaitForLabelEdit(CTreeCtrlEx& tree, DWORD limitMs)
{
    const DWORD end = ::GetTickCount() + limitMs;
    MSG msg;
    while (::GetTickCount() < end)
    {
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        if (HWND edit = reinterpret_cast<HWND>(tree.SendMessage(TVM_GETEDITCONTROL, 0, 0)))
            return edit;
        ::Sleep(10);
    }
    return nullptr;
}

TEST_F(TreeCtrlExTest, AClickOnTheCaretsLabelEditsItUnlessItIsTheFirstAfterTheFocusOrADoubleClick)
{
    // Label editing needs the focus in the active window. The caret goes to Base 1 by clicks that
    // are never a second click on the caret.
    ::SetForegroundWindow(m_parent.m_hWnd);
    m_tree.SetFocus();
    Click(m_base2);
    Click(m_base1);
    ASSERT_EQ(m_tree.GetSelectedItem(), m_base1);
    m_parent.SetFocus(); // the focus goes and comes back
    m_tree.SetFocus();
    Click(m_base1); // the first click on the caret after the focus came only selects
    EXPECT_EQ(WaitForLabelEdit(m_tree, ::GetDoubleClickTime() + 600), nullptr);

    Click(m_base1);
    m_tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(LabelCentre(m_base1).x, LabelCentre(m_base1).y));
    EXPECT_EQ(WaitForLabelEdit(m_tree, ::GetDoubleClickTime() + 600), nullptr);

    Click(m_base1);
    HWND edit = WaitForLabelEdit(m_tree, ::GetDoubleClickTime() + 3000);
    EXPECT_NE(edit, nullptr);
    m_tree.SendMessage(TVM_ENDEDITLABELNOW, TRUE, 0);
}
} // namespace TreeCtrlExTests
