/*
 * Runs the pane's window: its form, layout, selection, commands and the notifications of the list.
 * The first initial update attaches the controls, has the core load the column layout and builds
 * the columns; until then LayoutControls does nothing. A click or cursor key in the list goes
 * through TakeOverSelection, which replaces the document's selection with the selected rows and
 * updates the other views, and then through NotifyMainFrame to the parent frame. Moving rows and
 * the two check boxes change the document or the filter and then call Rebuild. On detach the
 * column widths go to the core before the rows are deleted and the online values stopped.
 */
#include "Panes/CScreenEntitiesTextView.h"

#include "CFrameWnd.h"
#include "CWinApp.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Module.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/ScreenDocumentMessages.h"
#include "SlotTable.h"

namespace
{
// The help and menu numbers the core hands out for the pane.
constexpr WPARAM kObjectListHelpKind = 97;
// Sent with the same core message as the help number; the answer is used as the resource id of the
// context menu.
constexpr WPARAM kObjectListMenuKind = 5;
constexpr UINT kErrorBoxHelpContext = 16;
constexpr int kCheckBoxHeight = 15;
constexpr int kCheckBoxIndent = 15;
// The list-grid control's object-list mode and its draw mode for the pane.
constexpr int kObjectListMode = 5;
constexpr int kObjectListDrawMode = 3;

int Height(const CRect& rect)
{
    return rect.bottom - rect.top;
}

// The result is in screen coordinates while MoveWindow on a child takes client coordinates, so the
// layout uses just the width or height of it.
CRect WindowRectOf(const CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    return rect;
}
} // namespace

IMPLEMENT_DYNCREATE(CScreenEntitiesTextView, CFormView)

CRuntimeClass* ObjectTextViewClass()
{
    return RUNTIME_CLASS(CScreenEntitiesTextView);
}

// clang-format off
BEGIN_MESSAGE_MAP(CScreenEntitiesTextView, CFormView)
    ON_WM_SIZE()
    ON_WM_CREATE()
    ON_WM_SHOWWINDOW()
    ON_COMMAND(CMD_OBJLIST_MOVE_UP, OnMoveUp)
    ON_COMMAND(CMD_OBJLIST_MOVE_DOWN, OnMoveDown)
    ON_COMMAND(IDC_OBJLIST_HELP, OnHelpButton)
    ON_COMMAND(CMD_OBJLIST_SHOW_FIGURES, OnShowFigures)
    ON_COMMAND(CMD_OBJLIST_SHOW_PARTS, OnShowParts)
    ON_COMMAND(WM_TEXTVIEW_EDIT_CELL, OnEditCellCommand)
    ON_MESSAGE(WM_PANE_REFRESH, OnPaneRefresh)
    ON_MESSAGE(WM_TEXTVIEW_DETACH, OnDetach)
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_WM_CONTEXTMENU()
    ON_REGISTERED_MESSAGE(WM_TRIG_NOTIFY_REFUSAL, OnShowError)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_TEXT_VIEW_ONLINE_SCREEN, OnScreenData)
    ON_MESSAGE(WM_TEXT_VIEW_ONLINE_POPUPS, OnPopupData)
    ON_MESSAGE(WM_TEXT_VIEW_ONLINE_VALUES, OnMonitorValues)
    ON_MESSAGE(WM_LISTGRID_GET_TIP_TEXT, OnFormatValue)
    ON_MESSAGE(WM_TEXT_VIEW_ONLINE_ENDED, OnOnlineStopped)
    ON_MESSAGE(WM_TEXT_VIEW_ONLINE_HOST_START, OnOnlineResume)
    ON_MESSAGE(WM_TEXTVIEW_SET_COLUMNS, OnSetColumns)
    ON_MESSAGE(WM_LISTGRID_CELL_EDITED, OnCellEdited)
    ON_MESSAGE(WM_LISTGRID_GET_COMBO_ITEMS, OnGetCellChoices)
    ON_MESSAGE(WM_TEXT_VIEW_ONLINE_LIVE, OnSetOnlineValues)
    ON_MESSAGE(WM_TEXTVIEW_CURSOR_KEY, OnSelectionSync)
    ON_MESSAGE(WM_TEXTVIEW_GET_FORMATTED_COLUMN, OnGetFontColumn)
    ON_MESSAGE(WM_TEXT_VIEW_ONLINE_VALUES_SHOWN, OnMonitorValues2)
    ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
END_MESSAGE_MAP()
// clang-format on

CScreenEntitiesTextView::CScreenEntitiesTextView() : CFormView(kTemplateId) {}

CScreenEntitiesTextView::~CScreenEntitiesTextView()
{
    DeleteWatchedItems();
}

// Gives nullptr both without a document and for a document of another class, so callers test the
// result before use.
CScreenDocBase* CScreenEntitiesTextView::Document() const
{
    return dynamic_cast<CScreenDocBase*>(GetDocument());
}

int CScreenEntitiesTextView::SectionSize(int section) const
{
    CScreenDocBase* document = Document();
    const CObjectGroupList* objects = document != nullptr ? document->GetObjectList() : nullptr;
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    return objects != nullptr && section >= 0 ? objects->GetSectionSize(static_cast<uint32_t>(section)) : 0;
}

// The record's address is kept as the row's item data. A missing list window or a row outside 0 to
// count - 1 gives nullptr, which callers must expect.
ObjectListRow* CScreenEntitiesTextView::RowRecord(int row) const
{
    if (m_list.GetSafeHwnd() == nullptr || row < 0 || row >= m_list.GetItemCount())
        return nullptr;
    return reinterpret_cast<ObjectListRow*>(m_list.GetItemData(row));
}

void CScreenEntitiesTextView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, CMD_OBJLIST_MOVE_DOWN, m_moveDown);
    DDX_Control(pDX, CMD_OBJLIST_MOVE_UP, m_moveUp);
    DDX_Control(pDX, IDC_OBJLIST_HELP, m_helpButton);
    DDX_Control(pDX, IDC_OBJLIST_LIST, m_list);
    DDX_Control(pDX, IDC_OBJLIST_GROUP, m_group);
    DDX_Control(pDX, CMD_OBJLIST_SHOW_FIGURES, m_showFigures);
    DDX_Control(pDX, CMD_OBJLIST_SHOW_PARTS, m_showParts);
    m_list.PreSubclassWindow();
}

int CScreenEntitiesTextView::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CFormView::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_dropTarget.Register(this);
    return 0;
}

// The docking bar's view is attached to documents by the screen frames without an initial update of
// its own: the first attachment makes it.
void CScreenEntitiesTextView::EnsureInitialised()
{
    // The initial update works on the form's controls and so needs the window; the flag keeps
    // later attachments from running it again.
    if (!m_initialised && m_hWnd != nullptr)
        OnInitialUpdate();
}

void CScreenEntitiesTextView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    // Columns in the header mean that the set-up below has already run, so a repeated initial
    // update leaves the list as it is.
    if (m_list.GetSafeHwnd() == nullptr || m_list.m_header.GetItemCount() > 0)
        return;
    // The form is a dialog, which gets no WM_CREATE: its drop target and shown state start here.
    m_dropTarget.Register(this);
    m_shown = (GetStyle() & WS_VISIBLE) != 0;
    // The check state is itself the store of what is shown: ShowsFigures and ShowsParts read it,
    // so both boxes must be set before rows are built.
    m_showFigures.SetCheck(1);
    m_showParts.SetCheck(1);
    InitialiseList();
    // Has to be set before LayoutControls at the end, which returns at once while the flag is
    // false.
    m_initialised = TRUE;
    m_list.SetListMode(kObjectListMode);
    m_list.CreateEditors(TRUE);
    // Both arrays are emptied before their addresses go to the core, so nothing of an earlier
    // layout remains if the core fills in nothing. This must come before BuildColumns.
    m_layout.VisibleKinds().RemoveAll();
    m_layout.Widths().RemoveAll();
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_OBJECT_LIST_LAYOUT, reinterpret_cast<WPARAM>(&m_layout.VisibleKinds()),
               Ptr(m_layout.Widths()));
    BuildColumns();
    LayoutControls();
}

void CScreenEntitiesTextView::InitialiseList()
{
    m_list.SetDrawMode(kObjectListDrawMode);
    // The first style keeps selected rows visible while another window has the focus; the second
    // makes the list send the label edit notifications that OnNotify handles.
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS | LVS_EDITLABELS);
    m_list.SetOptionByte(1);
}

void CScreenEntitiesTextView::OnSize(UINT nType, int cx, int cy)
{
    CFormView::OnSize(nType, cx, cy);
    LayoutControls();
}

// The list fills the pane above the check boxes' group; the three buttons share the strip below.
void CScreenEntitiesTextView::LayoutControls()
{
    // WM_SIZE can arrive while the form is still being created, before the controls are attached.
    if (!m_initialised)
        return;
    CRect client;
    GetClientRect(&client);
    const int buttonHeight = Height(WindowRectOf(m_moveUp));
    const int groupHeight = Height(WindowRectOf(m_group));
    // Heights are measured from the controls, so they keep their size while the pane changes. With
    // a client area of 300 by 400, buttons 24 high and a group 40 high, the strip is 28 (28.8 cut
    // off), the list ends at 332 and the group covers 332 to 372, from 1 to 298 across.
    const int buttonStrip = static_cast<int>(1.2 * buttonHeight);
    const CRect list(client.left, client.top, client.right, client.bottom - groupHeight - buttonStrip);
    const CRect group(static_cast<int>(client.left + 1.2), list.bottom, static_cast<int>(client.right - 1.2),
                      client.bottom - buttonStrip);
    const int checkWidth = WindowRectOf(m_showFigures).Width();
    // In the same example half is 18, so both check boxes run from 350 to 365; the first starts at
    // 16 and the second at 297 / 2 + 15 = 163.
    const int half = Height(group) / 2 - 2;
    const CRect figures(group.left + kCheckBoxIndent, group.top + half, group.left + kCheckBoxIndent + checkWidth,
                        group.top + half + kCheckBoxHeight);
    const int partsLeft = group.Width() / 2 + kCheckBoxIndent;
    const CRect parts(partsLeft, figures.top, partsLeft + checkWidth, figures.bottom);
    // The buttons are centred in the strip: mid is 372 + 14 = 386, which gives 374 to 398. With a
    // third of 100 they span 2 to 98, 102 to 198 and 202 to 298, leaving gaps of 4.
    const int mid = group.bottom + (client.bottom - group.bottom) / 2;
    const int third = client.Width() / 3;
    const int top = mid - buttonHeight / 2;
    const int bottom = mid + buttonHeight / 2;
    m_list.MoveWindow(&list, TRUE);
    m_moveUp.MoveWindow(CRect(client.left + 2, top, third - 2, bottom), TRUE);
    m_moveDown.MoveWindow(CRect(third + 2, top, 2 * third - 2, bottom), TRUE);
    m_helpButton.MoveWindow(CRect(2 * third + 2, top, client.Width() - 2, bottom), TRUE);
    m_group.MoveWindow(&group, TRUE);
    m_showFigures.MoveWindow(&figures, TRUE);
    m_showParts.MoveWindow(&parts, TRUE);
}

void CScreenEntitiesTextView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Hint 0 is what UpdateAllViews sends by default and rebuilds all rows. Hint 1 keeps the rows
    // and takes just the selection from the document; other hints are ignored.
    if (lHint == 0)
    {
        Rebuild();
        return;
    }
    if (lHint != 1)
        return;
    ::LockWindowUpdate(nullptr);
    RestoreSelection();
    m_list.EnsureLastSelectedVisible();
}

// --- the selection

LRESULT CScreenEntitiesTextView::TakeOverSelection()
{
    CScreenDocBase* document = Document();
    if (document == nullptr || document->GetObjectList() == nullptr)
        return 1;
    CObjectGroupList objects(*document->GetObjectList());
    CDWordArray entries;
    SelectedEntries(entries);
    UpdateMoveButtons(entries);
    CObjectGroupList& selection = document->GetSelection();
    // Emptied first, so that the selected rows replace the earlier selection instead of adding to
    // it.
    selection.RemoveAll();
    objects.CopyLayout(selection);
    objects.CollectWithGroups(entries, selection);
    // Passing this view as the sender leaves it out of the round; otherwise OnUpdate would get
    // hint 0 and rebuild the list on each click.
    document->UpdateAllViews(this);
    return 1;
}

void CScreenEntitiesTextView::UpdateMoveButtons(CDWordArray& entries)
{
    CScreenDocBase* document = Document();
    if (document == nullptr || m_moveUp.GetSafeHwnd() == nullptr)
        return;
    // Each query gets its own copy, so the caller's entries stay unchanged; TakeOverSelection
    // still collects the objects from them afterwards. Down means forward in the drawing order, up
    // means backward, and both are asked for the single step that the buttons make.
    CDWordArray forward(entries);
    CDWordArray backward(entries);
    m_moveDown.EnableWindow(document->CanMoveEntriesForward(forward, 1) != 0);
    m_moveUp.EnableWindow(document->CanMoveEntriesBackward(backward, 1) != 0);
}

void CScreenEntitiesTextView::NotifyMainFrame()
{
    CScreenDocBase* document = Document();
    // An empty selection is not announced to the frame.
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return;
    // The frame gets the address of this local copy. SendMessage returns after the handler has
    // run, so the copy lives long enough, but a receiver must not keep the pointer.
    CObjectGroupList selection(document->GetSelection());
    if (CFrameWnd* frame = GetParentFrame())
        frame->SendMessage(WM_CORE_MAIN_OBJECTS_CHANGED, reinterpret_cast<WPARAM>(&selection), 0);
}

void CScreenEntitiesTextView::OnListClick()
{
    TakeOverSelection();
    NotifyMainFrame();
}

LRESULT CScreenEntitiesTextView::OnSelectionSync(WPARAM, LPARAM)
{
    TakeOverSelection();
    NotifyMainFrame();
    return 1;
}

// --- commands

void CScreenEntitiesTextView::MoveSelection(bool forward)
{
    CScreenDocBase* document = Document();
    CDWordArray entries;
    SelectedEntries(entries);
    // Without a selected row nothing is moved, and the document is not marked as modified.
    if (document == nullptr || entries.GetSize() == 0)
        return;
    const int moved = forward ? document->MoveEntriesForward(entries, 1) : document->MoveEntriesBackward(entries, 1);
    if (moved != 0)
    {
        // Called directly because UpdateAllViews below skips this view.
        Rebuild();
        document->SetModifiedFlag(TRUE);
        document->UpdateAllViews(this);
    }
    // Runs even when nothing moved, so the selection and the enabled state of the buttons match
    // the rows that are selected now.
    TakeOverSelection();
}

void CScreenEntitiesTextView::OnMoveUp()
{
    MoveSelection(false);
}

void CScreenEntitiesTextView::OnMoveDown()
{
    MoveSelection(true);
}

void CScreenEntitiesTextView::OnShowFigures()
{
    ::LockWindowUpdate(nullptr);
    Rebuild();
    CScreenDocBase* document = Document();
    if (document == nullptr)
        return;
    document->GetSelection().RemoveAll();
    // Index -1 addresses all rows at once, so the list loses its selection together with the
    // document.
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
}

void CScreenEntitiesTextView::OnShowParts()
{
    ::LockWindowUpdate(nullptr);
    CScreenDocBase* document = Document();
    // When the parts are being hidden they leave the document's selection first; otherwise objects
    // without a visible row would stay selected.
    if (document != nullptr && !ShowsParts())
    {
        CObjectGroupList& selection = document->GetSelection();
        const int partStart = selection.GetSectionStart(1);
        // Section 1 holds the parts. Its size is asked for only when the section exists; a count
        // of 0 keeps the loop from running.
        const int partCount = selection.GetSectionCount() > 1 ? selection.GetSectionSize(1) : 0;
        // Goes from back to front because each removal shifts the entries behind it. With a start
        // of 3 and a count of 2 it removes 4, then 3.
        for (int index = partStart + partCount - 1; index >= partStart && partCount > 0; --index)
            selection.RemoveAt(index);
        if (partCount > 0)
            document->UpdateAllViews(this);
    }
    Rebuild();
}

void CScreenEntitiesTextView::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CFormView::OnShowWindow(bShow, nStatus);
    m_shown = bShow;
    // Hiding ends here; the help number and the rows are brought up to date on showing.
    if (bShow != TRUE)
        return;
    int32_t helpId = 0;
    // Without an answer of 1 the help number found earlier, or the initial 0, stays in use.
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_HELP_CONTEXT, kObjectListHelpKind, Ptr(helpId)) == 1)
        m_helpContext = static_cast<DWORD>(helpId);
    Rebuild();
}

// Serves both the help button and WM_HELP. The context number is the one fetched when the pane was
// last shown.
LRESULT CScreenEntitiesTextView::ShowHelp()
{
    HELPINFO info = {};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = GetDlgCtrlID();
    info.hItemHandle = m_hWnd;
    info.dwContextId = m_helpContext;
    return SendToSlot(SLOT_HUB, WM_HUB_SHOW_HELP, 1, Ptr(info));
}

void CScreenEntitiesTextView::OnHelpButton()
{
    ShowHelp();
}

LRESULT CScreenEntitiesTextView::OnHelp(WPARAM, LPARAM)
{
    return ShowHelp();
}

void CScreenEntitiesTextView::OnListKeyDown(const NMLVKEYDOWN& key)
{
    CScreenDocBase* document = Document();
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return;
    // Acts only while the document has a selection. Arrows count just with Ctrl held (the high bit
    // of the key state) and go to the core; Delete is ignored during a row drag.
    const bool arrow = key.wVKey == VK_LEFT || key.wVKey == VK_UP || key.wVKey == VK_RIGHT || key.wVKey == VK_DOWN;
    if (arrow && (::GetKeyState(VK_CONTROL) & 0x8000) != 0)
        SendToSlot(SLOT_CORE, WM_CORE_VIEW_KEY, key.wVKey, 0);
    else if (key.wVKey == VK_DELETE && !m_dragging)
        SendToSlot(SLOT_CORE, WM_CORE_VIEW_REQUEST_1064, 0, 0);
}

void CScreenEntitiesTextView::OnContextMenu(CWnd*, CPoint point)
{
    // The menu opens only while at least one row is selected.
    if (m_list.GetSafeHwnd() == nullptr || m_list.GetNextItem(-1, LVNI_SELECTED) == -1)
        return;
    int32_t menuId = 0;
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_HELP_CONTEXT, kObjectListMenuKind, Ptr(menuId)) != 1)
        return;
    LPCSTR name = MAKEINTRESOURCEA(menuId);
    HMENU menu = ::LoadMenuA(AfxFindResourceHandle(name, RT_MENU), name);
    if (menu == nullptr)
        return;
    CWnd* owner = AfxGetMainWnd();
    // No return flag is passed, so the chosen command is sent as WM_COMMAND to the main window, or
    // to this pane when there is none. Destroying the loaded menu afterwards frees the popup too.
    if (HMENU popup = ::GetSubMenu(menu, 0))
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, owner != nullptr ? owner->m_hWnd : m_hWnd,
                         nullptr);
    ::DestroyMenu(menu);
}

LRESULT CScreenEntitiesTextView::OnMouseActivate(WPARAM, LPARAM)
{
    // Activates the window and lets the mouse message through, so the click that activates the
    // pane also acts on the control under it.
    return MA_ACTIVATE;
}

// The keys of a running label edit stay in its editor; the keys that type N, O, S and the keypad's
// decimal point, divide and F4 with Shift give their own characters.
BOOL CScreenEntitiesTextView::PreTranslateMessage(MSG* pMsg)
{
    // The list gives a null handle while no label is being edited; all messages then take the
    // normal path.
    HWND editor = m_list.GetSafeHwnd() != nullptr
                      ? reinterpret_cast<HWND>(::SendMessageA(m_list.m_hWnd, LVM_GETEDITCONTROL, 0, 0))
                      : nullptr;
    if (pMsg->message != WM_KEYDOWN || editor == nullptr)
        return CFormView::PreTranslateMessage(pMsg);
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const WPARAM key = pMsg->wParam;
    if (control)
    {
        if (key == 'C')
            ::SendMessageA(editor, WM_COPY, 0, 0);
        else if (key == 'V')
            ::SendMessageA(editor, WM_PASTE, 0, 0);
        else if (key == 'X')
            ::SendMessageA(editor, WM_CUT, 0, 0);
        // Any other key pressed with Ctrl is swallowed as well, so Ctrl shortcuts do not fire
        // while a label is edited.
        return TRUE;
    }
    const bool ownCharacter = key == 78 || key == 79 || key == 83 || key == 110 || key == 111 || key == 115;
    if (shift && ownCharacter)
    {
        const char text[2] = {static_cast<char>(key), '\0'};
        ::SendMessageA(editor, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
        // The message counts as handled and is not translated, so no second character follows
        // through WM_CHAR.
        return TRUE;
    }
    return CFormView::PreTranslateMessage(pMsg);
}

// --- detach and the error box

LRESULT CScreenEntitiesTextView::OnDetach(WPARAM, LPARAM)
{
    if (m_list.GetSafeHwnd() != nullptr)
    {
        const int columns = m_list.m_header.GetItemCount();
        // The widths are read back from the list, which includes columns resized by the user, and
        // stored in column order to go to the core with the visible kinds.
        m_layout.Widths().RemoveAll();
        for (int column = 0; column < columns; ++column)
            m_layout.Widths().Add(static_cast<DWORD>(m_list.GetColumnWidth(column)));
        SendToSlot(SLOT_CORE, WM_CORE_SAVE_OBJECT_LIST_LAYOUT, reinterpret_cast<WPARAM>(&m_layout.VisibleKinds()),
                   Ptr(m_layout.Widths()));
    }
    if (m_initialised)
        DeleteAllRows();
    StopOnlineValues();
    return 1;
}

LRESULT CScreenEntitiesTextView::OnShowError(WPARAM, LPARAM lParam)
{
    if (const auto* refusal = ParamAs<ConditionRefusal>(lParam))
        AfxMessageBox(refusal->m_Text, MB_OK, kErrorBoxHelpContext);
    return 1;
}

// --- notifications of the list

BOOL CScreenEntitiesTextView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Notifications of other controls go to the base class.
    if (header == nullptr || header->idFrom != IDC_OBJLIST_LIST)
        return CFormView::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    switch (header->code)
    {
    case NM_CLICK:
        if (header->hwndFrom == m_list.m_hWnd)
            OnListClick();
        return TRUE;
    // A right click takes over the selection too, so commands from the context menu meet a
    // document selection that matches the rows.
    case NM_RCLICK:
        OnListClick();
        return TRUE;
    case NM_DBLCLK:
        OnDoubleClick();
        return TRUE;
    // Deliberately without action: the selection is taken over on clicks and cursor keys, so state
    // changes made by code, as in OnShowFigures, do not write back to the document.
    case LVN_ITEMCHANGED:
        return TRUE;
    case LVN_BEGINDRAG:
        OnBeginDrag(*reinterpret_cast<NMLISTVIEW*>(lParam));
        return TRUE;
    // A nonzero result makes the list refuse the edit; the TRUE returned here just says that the
    // notification was handled.
    case LVN_BEGINLABELEDITA:
        *pResult = OnBeginLabelEdit(*reinterpret_cast<NMLVDISPINFOA*>(lParam));
        return TRUE;
    // The result stays 0, so the list does not store the typed text by itself; OnEndLabelEdit
    // decides what becomes of it.
    case LVN_ENDLABELEDITA:
        OnEndLabelEdit(*reinterpret_cast<NMLVDISPINFOA*>(lParam));
        return TRUE;
    case LVN_KEYDOWN:
        OnListKeyDown(*reinterpret_cast<NMLVKEYDOWN*>(lParam));
        return TRUE;
    default:
        return CFormView::OnNotify(wParam, lParam, pResult);
    }
}
