/*
 * Runs the picture browser: libraries on the left, their pictures on the right, and buttons that
 * depend on who opened it. OnInitDialog builds the parts in a fixed order; OnCommand and OnNotify
 * then route events to the handlers and refresh the buttons. The choice record brings in the
 * caller kind and import options and takes back the library, the options and the card flag. A
 * library rename can stay pending until a later click commits it, and closing the dialog forces
 * that commit. The symbol editor has a thread of its own, which the destructor waits for.
 */
#include "Pictures/CPictureBrowserDlg.h"

#include "CMenu.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaPictureBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Module.h"
#include "SlotTable.h"

namespace
{
constexpr UINT kPictureBrowserToolBarId = 0xE800;
// The size of szText in the tooltip notices, counting the terminating zero.
constexpr int kPictureBrowserTipLength = 80;
constexpr int kPictureBrowserResourceTextLength = 255;

// The anchors of the browser's controls: flags, then the controls.
struct BrowserAnchorRow
{
    UINT flags;
    std::vector<UINT> controls;
};
// Only the row with the picture list and the splitter takes up extra width. The library list grows
// in height alone, and the controls of the last two rows keep their size and move with the edges.
const BrowserAnchorRow kBrowserAnchors[] = {
    {CResizableDlg::ANCHOR_STRETCH_HEIGHT, {IDC_PICBROWSER_LIBRARIES}},
    {CResizableDlg::ANCHOR_STRETCH_WIDTH | CResizableDlg::ANCHOR_STRETCH_HEIGHT,
     {IDC_PICBROWSER_PICTURES, IDC_PICBROWSER_SPLITTER}},
    {CResizableDlg::ANCHOR_MOVE_RIGHT,
     {IDC_PICBROWSER_IMPORT, IDC_PICBROWSER_EXPORT, IDC_PICBROWSER_SYMBOL_EDITOR, IDR_SEVA_PICTURE_BROWSER_TOOLBAR}},
    {CResizableDlg::ANCHOR_MOVE_RIGHT | CResizableDlg::ANCHOR_MOVE_DOWN,
     {IDC_PICBROWSER_INFO_FRAME, IDC_PICBROWSER_TYPE_ICON, IDC_PICBROWSER_NAME_TEXT, IDC_PICBROWSER_TYPE_LABEL,
      IDC_PICBROWSER_NAME_LABEL, IDC_PICBROWSER_SIZE_LABEL, IDC_PICBROWSER_TYPE_TEXT, IDC_PICBROWSER_DIMENSIONS_TEXT,
      IDC_PICBROWSER_SIZE_TEXT, IDC_PICBROWSER_SELECT, IDC_PICBROWSER_CLOSE, IDC_PICBROWSER_HELP, IDC_PICBROWSER_NOTE}},
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CPictureBrowserDlg, CResizableDlg)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_SYMBOL_EDITOR_COPIED, OnSymbolEditorCopied)
END_MESSAGE_MAP()
// clang-format on

CPictureBrowserDlg::CPictureBrowserDlg(PictureChoiceSet* record, CWnd* pParentWnd)
    : CResizableDlg(IDD_SEVA_PICTURE_BROWSER, pParentWnd), m_record(record)
{
    // The record must not be null: it is read here without a test, and the handlers go on using it
    // until the dialog ends.
    m_ImportOptionA = record->m_NumberH;
    m_ImportOptionB = record->m_NumberI;
    m_NextLibraryNumber = static_cast<int>(record->m_Libraries.GetSize());
    for (const BrowserAnchorRow& row : kBrowserAnchors)
        for (UINT control : row.controls)
            AddAnchor(control, row.flags);
}

// The symbol-editor worker may still be handing its picture over when the dialog has ended: it is
// waited for, and the messages it sends this thread meanwhile are answered.
CPictureBrowserDlg::~CPictureBrowserDlg()
{
    if (m_symbolEditorThread == nullptr)
        return;
    // With one handle in the wait, WAIT_OBJECT_0 + 1 means that a sent message has arrived, and
    // WAIT_OBJECT_0 that the thread has ended. A plain wait could hang for good: the worker would
    // be blocked in SendMessage to this thread while this thread waits for the worker.
    while (::MsgWaitForMultipleObjects(1, &m_symbolEditorThread, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1)
    {
        // Peeking is what delivers the waiting sent messages to their window procedures.
        // PM_NOREMOVE leaves the posted ones in the queue.
        MSG message;
        ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    ::CloseHandle(m_symbolEditorThread);
}

BOOL CPictureBrowserDlg::OnInitDialog()
{
    CResizableDlg::OnInitDialog();
    // The lists are subclassed after the base class has run and before they are filled, so that
    // their own classes see each later message.
    m_libraries.SubclassWindow(::GetDlgItem(m_hWnd, IDC_PICBROWSER_LIBRARIES));
    m_libraries.SetOwner(this);
    m_pictures.SubclassWindow(::GetDlgItem(m_hWnd, IDC_PICBROWSER_PICTURES));
    m_pictures.SetOwner(this);
    FillLibraryList();
    // The check boxes are separate from the row selection: ticked rows are what the copy to the
    // card needs, selected rows are what select, export and delete work on.
    m_pictures.SetExtendedStyle(m_pictures.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    ::SetWindowContextHelpId(m_hWnd, 0x30000 + IDD_SEVA_PICTURE_BROWSER);
    // The dialog does not run without its toolbar and ends as if cancelled.
    if (!CreateToolBar())
    {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    // This must come before CreateSplitter: it also moves the splitter's placeholder down, and the
    // splitter takes over the placeholder's position.
    MakeRoomForToolBar();
    CreateSplitter();
    m_thumbnails.Create(100, 100, ILC_COLORDDB | ILC_MASK, 20, 20);
    m_smallIcons.Create(16, 16, ILC_COLORDDB | ILC_MASK, 2, 2);
    HMODULE viewer = ::LoadLibraryA("shimgvw.dll");
    m_pictureIcon = viewer != nullptr ? ::LoadIconA(viewer, MAKEINTRESOURCEA(1)) : nullptr;
    m_jpegIcon = viewer != nullptr ? ::LoadIconA(viewer, MAKEINTRESOURCEA(3)) : nullptr;
    // Where the viewer library or one of its icons is missing, the application icon stands in for
    // pictures in general, and the general icon for JPEG. The small image list therefore gets two
    // entries either way.
    if (m_pictureIcon == nullptr)
        m_pictureIcon = ::LoadIconA(nullptr, IDI_APPLICATION);
    if (m_jpegIcon == nullptr)
        m_jpegIcon = m_pictureIcon;
    // The order fixes the image indices: 0 is the general icon and 1 the JPEG icon.
    m_smallIcons.Add(m_pictureIcon);
    m_smallIcons.Add(m_jpegIcon);
    m_pictures.SetImageList(m_thumbnails.GetSafeHandle(), LVSIL_NORMAL);
    m_pictures.SetImageList(m_smallIcons.GetSafeHandle(), LVSIL_SMALL);
    m_pictures.EnableCellTips();
    InsertDetailColumns();
    bool empty = m_libraries.GetCount() == 0;
    m_pictures.EnableWindow(!empty);
    // UpdateControlStates reads these two flags, so import and the symbol editor start disabled
    // when there is no library.
    m_librariesPresentForImport = m_librariesPresentForEditor = empty ? 0 : 1;
    ShowSelectionInformation();
    SetCheckBoxesFromPictures();
    OnLibrarySelectionChange();
    SetDlgItemText(IDC_PICBROWSER_NOTE, UiText(TXT_UI_PICBROWSER_NOTE));
    // A last word of 1 rules out deleting pictures. UpdateToolBarStates and UpdateControlStates
    // test it again, because they set the same buttons on each refresh.
    if (m_record->m_LastWord == 1)
    {
        EnableToolBarButton(ID_PICBROWSER_DELETE, FALSE);
        EnableToolBarButton(ID_PICBROWSER_DELETE_UNUSED, FALSE);
    }
    UpdateControlStates();
    // FALSE keeps the dialog manager from setting the focus itself.
    return FALSE;
}

bool CPictureBrowserDlg::CreateToolBar()
{
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT | TBSTYLE_TOOLTIPS,
                            WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_FLYBY | CBRS_TOOLTIPS, CRect(0, 0, 0, 0),
                            kPictureBrowserToolBarId) ||
        !m_toolBar.LoadToolBar(IDR_SEVA_PICTURE_BROWSER_TOOLBAR))
        return false;
    ::SendMessageA(m_toolBar.GetSafeHwnd(), TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    // The arrow needs both the toolbar's extended style set above and BTNS_DROPDOWN on the button.
    // A click on it then arrives in OnNotify as TBN_DROPDOWN.
    int index = m_toolBar.CommandToIndex(ID_PICBROWSER_CARD_MENU);
    if (index >= 0)
        m_toolBar.SetButtonInfo(index, ID_PICBROWSER_CARD_MENU,
                                m_toolBar.GetButtonStyle(index) | BTNS_DROPDOWN, index);
    return true;
}

// The bar sits on top: every control moves down by its height and the dialog grows by as much.
void CPictureBrowserDlg::MakeRoomForToolBar()
{
    RECT client;
    GetClientRect(&client);
    int height = m_toolBar.CalcHeight();
    m_toolBar.MoveWindow(0, 0, client.right, height);
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        // The toolbar is a child window too, but it already stands at the top and must stay there.
        if (child == m_toolBar.GetSafeHwnd())
            continue;
        RECT rect;
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        ::MoveWindow(child, rect.left, rect.top + height, rect.right - rect.left, rect.bottom - rect.top, FALSE);
    }
    RECT window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top + height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    UseInitialSizeAsMinimum(m_InitialSizeIsMinimum);
}

void CPictureBrowserDlg::CreateSplitter()
{
    // The placeholder only lends its rectangle and id. It is destroyed before the splitter is
    // made, since two children with one id would leave GetDlgItem ambiguous.
    HWND placeholder = ::GetDlgItem(m_hWnd, IDC_PICBROWSER_SPLITTER);
    RECT rect = {};
    ::GetWindowRect(placeholder, &rect);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    ::DestroyWindow(placeholder);
    m_splitter.Create(WS_CHILD | WS_VISIBLE, rect, this, IDC_PICBROWSER_SPLITTER);
    m_splitter.SetRange(100, 200, -1);
}

void CPictureBrowserDlg::InsertDetailColumns()
{
    RECT client;
    m_pictures.GetClientRect(&client);
    // The name takes two fifths of the width and the other columns one each: a client width of 502
    // gives a fifth of 100, so 200, 100, 100 and 100.
    int fifth = client.right / 5;
    m_pictures.InsertColumn(0, UiText(TXT_UI_PICBROWSER_COLUMN_NAME), LVCFMT_LEFT, 2 * fifth);
    m_pictures.InsertColumn(1, UiText(TXT_UI_PICBROWSER_COLUMN_SIZE), LVCFMT_LEFT, fifth);
    m_pictures.InsertColumn(2, UiText(TXT_UI_PICBROWSER_COLUMN_TYPE), LVCFMT_LEFT, fifth);
    m_pictures.InsertColumn(3, UiText(TXT_UI_PICBROWSER_COLUMN_DIMENSIONS), LVCFMT_LEFT, fifth);
}

// Does nothing while the toolbar has no window, so it may be called early.
void CPictureBrowserDlg::EnableToolBarButton(UINT command, BOOL enable)
{
    if (m_toolBar.GetSafeHwnd() != nullptr)
        ::SendMessageA(m_toolBar.GetSafeHwnd(), TB_ENABLEBUTTON, command, MAKELONG(enable ? TRUE : FALSE, 0));
}

void CPictureBrowserDlg::UpdateToolBarStates()
{
    int lines = m_libraries.GetCount();
    int current = CurrentLibraryIndex();
    int selected = lines > 0 ? static_cast<int>(m_libraries.SendMessage(LB_GETSELCOUNT)) : 0;
    bool picLibSelected = false;
    // The library called Pic_Lib can be neither deleted nor renamed. Deleting acts on the whole
    // selection, so one selected Pic_Lib among several lines is enough to disable it; renaming
    // concerns only the current line and needs at most one selected.
    for (int line = 0; line < lines; ++line)
    {
        CString text;
        m_libraries.GetText(line, text);
        if (m_libraries.SendMessage(LB_GETSEL, line) > 0 && text == "Pic_Lib")
            picLibSelected = true;
    }
    bool currentIsPicLib = current >= 0 && CurrentLibraryLine() == "Pic_Lib";
    EnableToolBarButton(ID_PICBROWSER_DELETE_LIBRARIES, lines > 0 && current >= 0 && !picLibSelected);
    EnableToolBarButton(ID_PICBROWSER_RENAME_LIBRARY, current >= 0 && selected <= 1 && !currentIsPicLib);
    bool anyChecked = false;
    for (int row = 0; row < m_pictures.GetItemCount() && !anyChecked; ++row)
        anyChecked = IsChecked(row);
    EnableToolBarButton(ID_PICBROWSER_CARD_COPY, anyChecked);
    EnableToolBarButton(ID_PICBROWSER_DELETE_UNUSED,
                        m_pictures.GetItemCount() > 0 && HasUnusedPicture() && m_record->m_LastWord != 1);
    // With no library left the picture list is switched off, and import and the symbol editor go
    // with it at the next UpdateControlStates.
    if (lines == 0)
    {
        m_librariesPresentForImport = m_librariesPresentForEditor = 0;
        m_pictures.EnableWindow(FALSE);
    }
}

// The buttons follow the caller kind and the selection (the idle update of the dialog's controls).
void CPictureBrowserDlg::UpdateControlStates()
{
    int kind = m_record->m_KindWord;
    int selected = static_cast<int>(SelectedRows().size());
    CString editorPath;
    // The order of the tests matters: the project database is asked only when the caller and the
    // libraries allow the editor at all. Only the answer 1 counts; the path itself is not used
    // here.
    bool editor = kind != CALLER_PRINT && m_librariesPresentForEditor &&
                  SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SYMBOL_EDITOR_PATH, 0, reinterpret_cast<LPARAM>(&editorPath)) == 1;
    // Export and delete are for the managing caller alone, and a rename in this run blocks delete
    // as well.
    bool manage = kind == CALLER_MANAGE;
    // The picture display's list (kind 33) selects one or more rows like the print-out's pictures.
    bool selects = kind == CALLER_ONE_PICTURE || kind == CALLER_PRINT || kind == CALLER_PICTURE_LIST;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PICBROWSER_IMPORT), kind != CALLER_PRINT && m_librariesPresentForImport);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PICBROWSER_SYMBOL_EDITOR), editor);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PICBROWSER_EXPORT), manage && selected > 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, ID_PICBROWSER_DELETE), manage && selected > 0 && !m_RenamedThisRun);
    EnableToolBarButton(ID_PICBROWSER_DELETE, manage && selected > 0 && !m_RenamedThisRun && m_record->m_LastWord != 1);
    // UpdateToolBarStates sets this button without looking at the caller kind or at a rename.
    // PreTranslateMessage therefore calls it first and this method afterwards, so that the
    // stricter rule has the last word.
    if (m_RenamedThisRun || !manage)
        EnableToolBarButton(ID_PICBROWSER_DELETE_UNUSED, FALSE);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PICBROWSER_SELECT), selects && selected > 0);
}

BOOL CPictureBrowserDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN)
    {
        // F1 ends here, before the default handling can turn it into a help request.
        if (pMsg->wParam == VK_F1)
            return TRUE;
        // F2 works from any control of the dialog, but only with exactly one library selected, so
        // that it is clear which one is renamed.
        if (pMsg->wParam == VK_F2 && m_libraries.SendMessage(LB_GETSELCOUNT) == 1)
        {
            OnRenameLibrary();
            return TRUE;
        }
        // The high bit of GetKeyState means that the key is down. The shortcut selects all
        // pictures wherever the focus was.
        if (pMsg->wParam == 'A' && (::GetKeyState(VK_CONTROL) & 0x8000))
        {
            m_pictures.SetFocus();
            for (int row = 0; row < m_pictures.GetItemCount(); ++row)
                m_pictures.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
            return TRUE;
        }
    }
    // Messages that get this far also serve as the dialog's refresh, so the buttons follow changes
    // that no handler reports.
    UpdateToolBarStates();
    BOOL handled = CResizableDlg::PreTranslateMessage(pMsg);
    UpdateControlStates();
    return handled;
}

BOOL CPictureBrowserDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    if (id == IDC_PICBROWSER_LIBRARIES)
    {
        if (code == LBN_SELCHANGE)
        {
            m_userClick = 1;
            OnLibrarySelectionChange();
        }
        return TRUE;
    }
    // A menu command has an lParam of 0 and passes whatever its code. A control's notification
    // passes only as a click; the rest goes to the base class.
    if (code != BN_CLICKED && lParam != 0)
        return CResizableDlg::OnCommand(wParam, lParam);
    switch (id)
    {
    // Select and Close can end the dialog, so they return without the refresh after the switch.
    case IDC_PICBROWSER_SELECT: OnSelect(); return TRUE;
    case IDC_PICBROWSER_CLOSE: OnClose(); return TRUE;
    case IDC_PICBROWSER_IMPORT: OnImport(); break;
    case IDC_PICBROWSER_EXPORT: OnExport(); break;
    case IDC_PICBROWSER_SYMBOL_EDITOR: OnSymbolEditor(); break;
    case ID_PICBROWSER_VIEW_THUMBNAILS: SwitchView(0); break;
    case ID_PICBROWSER_VIEW_DETAILS: SwitchView(1); break;
    case ID_PICBROWSER_NEW_LIBRARY: OnNewLibrary(); break;
    case ID_PICBROWSER_RENAME_LIBRARY: OnRenameLibrary(); break;
    case ID_PICBROWSER_DELETE_LIBRARIES: OnDeleteLibraries(); break;
    case ID_PICBROWSER_CARD_MARK_ALL: OnMarkAllForCard(); break;
    case ID_PICBROWSER_CARD_CLEAR_ALL: OnClearCardMarks(); break;
    case ID_PICBROWSER_CARD_COPY: OnCopyToCard(); break;
    case ID_PICBROWSER_DELETE: OnDeletePictures(); break;
    case ID_PICBROWSER_DELETE_UNUSED: OnDeleteUnused(); break;
    default: return CResizableDlg::OnCommand(wParam, lParam);
    }
    UpdateControlStates();
    return TRUE;
}

BOOL CPictureBrowserDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code == TTN_NEEDTEXTA || header->code == TTN_NEEDTEXTW)
        return OnToolTipText(header, pResult);
    if (header->idFrom == IDC_PICBROWSER_SPLITTER && header->code == NM_SPLITTER_MOVED)
    {
        // The two lists get opposite amounts: a delta of 20 adds 20 to the right edge of the
        // libraries and takes 20 off the left edge of the pictures, so the outer edges stay where
        // they are.
        int delta = reinterpret_cast<SplitterMovedNotice*>(lParam)->m_Delta;
        CSplitterBar::ChangeWidth(&m_libraries, delta, CSplitterBar::SIDE_RIGHT_EDGE);
        CSplitterBar::ChangeWidth(&m_pictures, -delta, CSplitterBar::SIDE_LEFT_EDGE);
        Invalidate();
        return TRUE;
    }
    if (header->hwndFrom == m_toolBar.GetSafeHwnd() && header->code == TBN_DROPDOWN)
    {
        OnCardMenuDropDown(reinterpret_cast<NMTOOLBARA*>(lParam));
        *pResult = TBDDRET_DEFAULT;
        return TRUE;
    }
    if (header->idFrom != IDC_PICBROWSER_PICTURES)
        return CResizableDlg::OnNotify(wParam, lParam, pResult);
    switch (header->code)
    {
    case LVN_ITEMCHANGED: OnPictureItemChanged(reinterpret_cast<NMLISTVIEW*>(lParam)); break;
    case NM_CLICK:
        // A click in the picture list commits a pending rename, just as a click on the dialog's
        // background does in OnLButtonDown.
        m_userClick = 1;
        ShowSelectionInformation();
        CommitPendingRename();
        break;
    case NM_DBLCLK: OnPictureDoubleClick(); break;
    // The result tells the list view whether to keep the edited label.
    case LVN_ENDLABELEDITA: *pResult = OnEndLabelEdit(reinterpret_cast<NMLVDISPINFOA*>(lParam)); break;
    default: return CResizableDlg::OnNotify(wParam, lParam, pResult);
    }
    UpdateControlStates();
    return TRUE;
}

void CPictureBrowserDlg::OnCardMenuDropDown(const NMTOOLBARA* dropDown)
{
    CMenu menu;
    // A menu that fails to load gives a null handle, Attach then fails, and no popup appears.
    if (!menu.Attach(::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_SEVA_PICTURE_BROWSER_MENU))))
        return;
    HMENU popup = ::GetSubMenu(menu.GetSafeHmenu(), 0);
    // TB_GETRECT takes the command id, which is what iItem holds, and answers in toolbar
    // coordinates. TrackPopupMenu wants screen coordinates, hence the mapping. The chosen entry
    // reaches OnCommand as a menu command.
    RECT button = {};
    ::SendMessageA(m_toolBar.GetSafeHwnd(), TB_GETRECT, dropDown->iItem, reinterpret_cast<LPARAM>(&button));
    ::MapWindowPoints(m_toolBar.GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&button), 2);
    ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN, button.left, button.bottom, 0, m_hWnd, nullptr);
}

// The tip of a control or command is the resource library's string of its id.
BOOL CPictureBrowserDlg::OnToolTipText(NMHDR* header, LRESULT* pResult)
{
    *pResult = 0;
    // With TTF_IDISHWND set, idFrom holds the control's window handle and not an id, so the id has
    // to be read from the window.
    bool byWindow = header->code == TTN_NEEDTEXTA ? (reinterpret_cast<NMTTDISPINFOA*>(header)->uFlags & TTF_IDISHWND)
                                                  : (reinterpret_cast<NMTTDISPINFOW*>(header)->uFlags & TTF_IDISHWND);
    UINT id = byWindow ? static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom)))
                       : static_cast<UINT>(header->idFrom);
    if (id == 0)
        return FALSE;
    // These three get no tip: the notice counts as handled and its text is left alone.
    if (id == IDC_PICBROWSER_SYMBOL_EDITOR || id == IDC_PICBROWSER_LIBRARIES || id == IDC_PICBROWSER_SPLITTER)
        return TRUE;
    // Cleared first, so that an id without a string gives an empty tip.
    char text[kPictureBrowserResourceTextLength + 1] = {};
    ::LoadStringA(AfxGetResourceHandle(), id, text, kPictureBrowserResourceTextLength);
    if (header->code == TTN_NEEDTEXTA)
        ::lstrcpynA(reinterpret_cast<NMTTDISPINFOA*>(header)->szText, text, kPictureBrowserTipLength);
    else
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, reinterpret_cast<NMTTDISPINFOW*>(header)->szText,
                              kPictureBrowserTipLength);
    ::SetWindowPos(header->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void CPictureBrowserDlg::OnSize(UINT nType, int cx, int cy)
{
    CResizableDlg::OnSize(nType, cx, cy);
    // Size messages also arrive while the dialog is being built, before the list is subclassed and
    // the splitter created.
    if (m_libraries.GetSafeHwnd() == nullptr || m_splitter.GetSafeHwnd() == nullptr)
        return;
    RECT list;
    m_libraries.GetWindowRect(&list);
    // The base class has already resized the library list, so its new height can be passed on to
    // the splitter.
    CSplitterBar::SetHeight(&m_splitter, list.bottom - list.top);
    CSplitterBar::ChangeWidth(&m_libraries, 0, CSplitterBar::SIDE_RIGHT_EDGE);
    CSplitterBar::ChangeWidth(&m_pictures, 0, CSplitterBar::SIDE_LEFT_EDGE);
    OnLibrarySelectionChange();
}

// OnClose sends this message as well, to have a pending rename committed.
void CPictureBrowserDlg::OnLButtonDown(UINT, CPoint)
{
    Default();
    CommitPendingRename();
}

void CPictureBrowserDlg::OnSelect()
{
    // Any result other than 1 keeps the dialog open.
    if (CollectSelection() != 1)
        return;
    m_record->m_FirstText = CurrentLibraryIndex() >= 0 ? CurrentLibraryLine() : CString();
    ComputeStoredOnCardFlag();
    EndDialog(1);
}

void CPictureBrowserDlg::OnClose()
{
    int current = CurrentLibraryIndex();
    m_record->m_FirstText = current > 0 ? CurrentLibraryLine() : CString();
    m_record->m_NumberH = m_ImportOptionA;
    m_record->m_NumberI = m_ImportOptionB;
    // An edit still open in the library list is ended first, with its text emptied, before the
    // last edited index is read below.
    if (m_libraries.IsEditing())
    {
        m_libraries.m_EditText.Empty();
        m_libraries.SendMessage(WM_LIBRARY_EDIT_END, 1, 0);
    }
    // An edit that has ended but is not yet marked as pending is marked here, so that the click
    // sent below finds it.
    if (!m_renamePending && m_libraries.GetLastEditIndex() >= 0)
    {
        m_renameIndex = m_libraries.GetLastEditIndex();
        m_renamePending = 1;
    }
    // Sent and not posted: the rename has to be committed before the library list is stored
    // further down.
    SendMessage(WM_LBUTTONDOWN, 0, 0);
    ComputeStoredOnCardFlag();
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_LIBRARY_LIST, PIC_LIBRARIES_OF_CHOICE_SET, reinterpret_cast<LPARAM>(m_record));
    EndDialog(RESULT_CLOSE);
}

void CPictureBrowserDlg::OnPictureDoubleClick()
{
    // A disabled Select button also disables the double-click, for instance for the managing
    // caller.
    if (!::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_PICBROWSER_SELECT)))
        return;
    m_CloseOnClick = CollectSelection();
}

// Starts again from 0 each time, so the flag drops when no listed picture is marked for the card
// any more; a single marked picture sets it.
void CPictureBrowserDlg::ComputeStoredOnCardFlag()
{
    m_record->m_NumberJ = 0;
    ForEachListedPicture([this](CPictureEntry& picture) {
        if (picture.m_Flags & PICTURE_ON_CARD)
            m_record->m_NumberJ = 1;
    });
}

int CPictureBrowserDlg::ShowStop(int messageNumber, const CString& argument) const
{
    return AfxShowMessageBox(m_hWnd, MessageTextWith(messageNumber, argument), nullptr, MB_OK | MB_ICONSTOP, 0);
}

// Returns the confirmation dialog's own answer. For a single item the answer for all is disabled,
// since there is nothing further to apply it to.
int CPictureBrowserDlg::AskConfirmation(const CString& message, const CString& title, bool single)
{
    MonitorItemRecord question;
    question.m_Texts[CONFIRM_TEXT_MESSAGE] = message;
    question.m_Texts[CONFIRM_TEXT_TITLE] = title;
    question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = single ? CONFIRM_DISABLED : 0;
    return static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION,
                                       reinterpret_cast<LPARAM>(&question)));
}
