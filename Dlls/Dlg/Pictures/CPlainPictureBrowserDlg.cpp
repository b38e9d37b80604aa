// The older browser's window: its groups and thumbnails, the selection and the marks, the enabling of
// its buttons and the way out.
#include "Pictures/CPlainPictureBrowserDlg.h"

#include <commctrl.h>

#include <algorithm>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/OlderPictureBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Pictures/PictureImportSteps.h"
#include "Pictures/PictureThumbnail.h"
#include "SlotTable.h"

namespace
{
// The image list draws pixels of exactly this colour as transparent, so a thumbnail pixel of
// RGB(80, 0, 0) would show the list's background.
const COLORREF kThumbnailMask = RGB(80, 0, 0);
constexpr DWORD kHelpContext = 196755;
// State image indexes of a list view with check boxes: 1 is the empty box, 2 the ticked one, and 0
// would show no box at all.
constexpr int kEmptyTick = 1;
constexpr int kTick = 2;
} // namespace

// The record is kept as a bare pointer and is not deleted here, so the caller must keep it alive
// as long as the dialog. It may be null: OnInitDialog then ends the dialog at once and the message
// handlers pass everything to the base class.
CPlainPictureBrowserDlg::CPlainPictureBrowserDlg(PictureChoiceSet* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_PICTURE_BROWSER, pParentWnd), m_record(record)
{
}

CPlainPictureBrowserDlg::~CPlainPictureBrowserDlg()
{
    // The editor thread was given this object and calls its methods, so the object must not go
    // away before the thread has ended. The wait has no time limit.
    if (m_editorThread != nullptr)
    {
        ::WaitForSingleObject(m_editorThread, INFINITE);
        ::CloseHandle(m_editorThread);
    }
}

CString CPlainPictureBrowserDlg::StoredFileName(const PictureEntryBase& picture)
{
    // Folder "C:\Pics", name "Valve" and type 12 give "C:\Pics\Valve.nmf"; another type gives
    // "C:\Pics\Valve.sbp". An empty folder gives "\Valve.sbp", and DeletePictures relies on that
    // leading backslash to skip the file.
    return picture.m_SecondText + "\\" + picture.m_PictureName + (picture.m_FileType == KIND_NMF ? ".nmf" : ".sbp");
}

// The index is not checked here; callers stay below the size of m_Libraries.
CPictureLibrary* CPlainPictureBrowserDlg::LibraryAt(INT_PTR index) const
{
    return static_cast<CPictureLibrary*>(m_record->m_Libraries.GetAt(index));
}

// Finds the group by the text the combo box shows, the first one winning when two share a name.
// Null when no group matches.
CPictureLibrary* CPlainPictureBrowserDlg::ShownGroup() const
{
    // Without groups the combo box holds only the placeholder text, which must not be taken for a
    // group's name.
    if (m_groupsForImport == 0)
        return nullptr;
    CString name;
    GetDlgItemText(IDC_OPICBROWSER_GROUPS, name);
    for (INT_PTR i = 0; i < m_record->m_Libraries.GetSize(); ++i)
        if (LibraryAt(i)->m_LibraryName == name)
            return LibraryAt(i);
    return nullptr;
}

// Looks through the pictures of all groups, deleted ones included, as they keep their entry in the
// map. Null for an unknown name.
CPictureEntry* CPlainPictureBrowserDlg::Named(const CString& name) const
{
    void* found = nullptr;
    return m_record->m_Names.Lookup(name, found) ? static_cast<CPictureEntry*>(found) : nullptr;
}

// A row leads to its picture by way of the name, so m_shownNames must stay in row order and agree
// with the keys of m_Names. A rename therefore has to change both. Null for a row out of range.
CPictureEntry* CPlainPictureBrowserDlg::ShownPicture(int row) const
{
    return row >= 0 && row < m_shownNames.GetSize() ? Named(m_shownNames[row]) : nullptr;
}

// Visits the pictures of every group, not just the shown one, and does not leave out those flagged
// as deleted; an action that must ignore them tests the flag itself.
void CPlainPictureBrowserDlg::ForEachListedPicture(const std::function<void(CPictureEntry&)>& action)
{
    for (INT_PTR l = 0; l < m_record->m_Libraries.GetSize(); ++l)
    {
        CPictureLibrary* library = LibraryAt(l);
        for (INT_PTR p = 0; p < library->m_Pictures.GetSize(); ++p)
            action(*static_cast<CPictureEntry*>(library->m_Pictures.GetAt(p)));
    }
}

int CPlainPictureBrowserDlg::ShowError(int messageNumber, const CString& argument) const
{
    return AfxShowMessageBox(m_hWnd, MessageTextWith(messageNumber, argument), nullptr, MB_OK | MB_ICONSTOP, 0);
}

BOOL CPlainPictureBrowserDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // EndDialog only asks the dialog to close, so messages can still arrive afterwards; that is
    // why the handlers test m_record again.
    if (m_record == nullptr)
    {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    // The list and the image list must be ready before FillGroups, which goes on to LoadGroup and
    // fills both.
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_OPICBROWSER_PICTURES));
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    m_thumbnails.Create(kThumbnailSize, kThumbnailSize, ILC_COLORDDB | ILC_MASK, 20, 20);
    FillGroups();
    ShowInformation();
    // The options are held in members while the dialog is open. Leave writes them back, so Cancel
    // can drop them.
    m_optionA = m_record->m_NumberH != 0 ? 1 : 0;
    m_optionB = m_record->m_NumberI != 0 ? 1 : 0;
    ::CheckDlgButton(m_hWnd, IDC_OPICBROWSER_OPTION_A, m_optionA != 0 ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_OPICBROWSER_OPTION_B, m_optionB != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_colours.Create(m_hWnd);
    // The two colours can be chosen only while option B is on; OnCommand repeats this when the box
    // changes.
    m_colours.Enable(m_optionB != 0);
    SetTicksFromPictures();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_OPICBROWSER_COPY), m_record->m_NumberJ != 0);
    EnableSymbolEditor();
    UpdateControlStates();
    return TRUE;
}

// The groups of the record, the one it names shown; without any, the list rests under UI text 52.
void CPlainPictureBrowserDlg::FillGroups()
{
    const HWND combo = ::GetDlgItem(m_hWnd, IDC_OPICBROWSER_GROUPS);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    // The combo box gets the names in record order, but a group is later found by its text and not
    // by its position.
    for (INT_PTR i = 0; i < m_record->m_Libraries.GetSize(); ++i)
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(LibraryAt(i)->m_LibraryName)));
    const bool any = m_record->m_Libraries.GetSize() > 0;
    m_groupsForImport = m_groupsForEditor = any ? 1 : 0;
    if (!any)
    {
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(TXT_UI_OLDER_PICBROWSER_NO_GROUP))));
        ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
        // LoadGroup is not called on this path, so the list stays as it is and cannot be used.
        m_list.EnableWindow(FALSE);
        return;
    }
    // The start index -1 searches the whole combo box. When the remembered group is gone, the
    // first one is shown instead.
    const LRESULT named = ::SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_record->m_FirstText)));
    ::SendMessageA(combo, CB_SETCURSEL, named == CB_ERR ? 0 : static_cast<WPARAM>(named), 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the group has to be loaded by hand.
    LoadGroup();
}

// Rebuilds the view from the record. Names, numbers, thumbnails and list rows share one index:
// with pictures A, B (deleted) and C, row 0 is A and row 1 is C, and image 1 belongs to C.
// Anything that adds to one of them must add to all.
void CPlainPictureBrowserDlg::LoadGroup()
{
    m_shownNames.RemoveAll();
    m_shownNumbers.RemoveAll();
    if (m_thumbnails.GetImageCount() > 0)
    {
        // A new image list starts again at index 0; old images left in it would shift every
        // thumbnail against its row.
        m_thumbnails.DeleteImageList();
        m_thumbnails.Create(kThumbnailSize, kThumbnailSize, ILC_COLORDDB | ILC_MASK, 20, 20);
    }
    if (const CPictureLibrary* group = ShownGroup())
        for (INT_PTR p = 0; p < group->m_Pictures.GetSize(); ++p)
        {
            const auto* picture = static_cast<const CPictureEntry*>(group->m_Pictures.GetAt(p));
            // Skipped before anything is added, so that a deleted picture leaves no gap in the
            // shared index.
            if (picture->m_Flags & PICTURE_DELETED)
                continue;
            m_shownNames.Add(picture->m_PictureName);
            m_shownNumbers.Add(static_cast<DWORD>(picture->m_NumberA));
            // Starts as null so that a request which delivers nothing can be told from one that
            // does. The bitmap is deleted below, so the handle received must be one that this
            // dialog may delete.
            HBITMAP source = nullptr;
            SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_BITMAP, static_cast<WPARAM>(picture->m_NumberA),
                       reinterpret_cast<LPARAM>(&source));
            // A picture the manager gives no bitmap keeps its place with an empty square.
            if (source == nullptr)
                source = ::CreateBitmap(1, 1, 1, 32, nullptr);
            HBITMAP thumbnail = MakeThumbnail(source);
            // The image list keeps its own copy of the pixels, so both bitmaps can be deleted
            // right after this.
            m_thumbnails.Add(thumbnail, kThumbnailMask);
            ::DeleteObject(thumbnail);
            ::DeleteObject(source);
        }
    RebuildItems();
    // The choosing modes select the record's current picture again. The number is compared as
    // signed because the array stores it as DWORD. If the picture is not in this group, nothing is
    // selected.
    if (m_record->m_KindWord != MODE_MANAGE)
        for (INT_PTR row = 0; row < m_shownNumbers.GetSize(); ++row)
            if (static_cast<int32_t>(m_shownNumbers[row]) == m_record->m_PictureNumber)
                m_list.SetItemState(static_cast<int>(row), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Without this style the list starts no label edit, so pictures cannot be renamed in this
    // mode.
    if (m_record->m_KindWord == MODE_CHOOSE_ONLY)
        m_list.ModifyStyle(LVS_EDITLABELS, 0);
    ShowInformation();
}

// Fills the list from m_shownNames and the thumbnails already made; it does not read the group
// again. Deleting the rows also drops the selection.
void CPlainPictureBrowserDlg::RebuildItems()
{
    // Inserting rows and setting ticks makes the list send LVN_ITEMCHANGED. The flag makes
    // OnItemChanged ignore these, which would otherwise be taken for changes by the user.
    m_filling = true;
    m_list.DeleteAllItems();
    m_list.SetImageList(m_thumbnails.GetSafeHandle(), LVSIL_NORMAL);
    for (INT_PTR row = 0; row < m_shownNames.GetSize(); ++row)
    {
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = static_cast<int>(row);
        // The image index equals the row because LoadGroup added one thumbnail for each name.
        item.iImage = static_cast<int>(row);
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(m_shownNames[row]));
        m_list.InsertItem(&item);
    }
    SetTicksFromPictures();
    m_filling = false;
}

// The kind and size of one selected picture; nothing for none or several.
void CPlainPictureBrowserDlg::ShowInformation()
{
    // Both texts start empty and are written in every case, so the details of an earlier selection
    // are cleared. One picture of 640 by 480 gives "640 * 480" and the unit text.
    const std::vector<int> rows = SelectedRows();
    CString size, kind;
    if (rows.size() == 1)
        if (const CPictureEntry* picture = ShownPicture(rows.front()))
        {
            size.Format("%d * %d %s", picture->m_Width, picture->m_Height, static_cast<LPCSTR>(UiText(TXT_UI_PICBROWSER_PIXEL)));
            kind = picture->m_FileType == KIND_NMF ? "NMF" : "BMP";
        }
    SetDlgItemText(IDC_OPICBROWSER_SIZE_TEXT, size);
    SetDlgItemText(IDC_OPICBROWSER_KIND_TEXT, kind);
}

std::vector<int> CPlainPictureBrowserDlg::SelectedRows() const
{
    std::vector<int> rows;
    // UpdateControlStates can run before the list has its window; the selection then counts as
    // empty.
    if (m_list.GetSafeHwnd() == nullptr)
        return rows;
    // Each search starts after the row last found and ends with -1, so the rows come in ascending
    // order.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

bool CPlainPictureBrowserDlg::IsTicked(int row) const
{
    // The state image index sits in bits 12 to 15 of the item state: 0x2000 >> 12 is 2, a ticked
    // row, and 0x1000 >> 12 is 1, an empty box.
    return static_cast<int>(m_list.GetItemState(row, LVIS_STATEIMAGEMASK) >> 12) == kTick;
}

void CPlainPictureBrowserDlg::SetTicksFromPictures()
{
    // The old value is put back at the end instead of false, because RebuildItems calls this while
    // its own filling is still going on.
    const bool filling = m_filling;
    m_filling = true;
    m_markedItems = 0;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
    {
        const CPictureEntry* picture = ShownPicture(row);
        const bool marked = picture != nullptr && (picture->m_Flags & PICTURE_MARKED) != 0;
        // The picture's flag decides and the box follows it. A row whose picture is not found gets
        // an empty box.
        m_list.SetItemState(row, INDEXTOSTATEIMAGEMASK(marked ? kTick : kEmptyTick), LVIS_STATEIMAGEMASK);
        m_markedItems += marked ? 1 : 0;
    }
    m_filling = filling;
}

// Most kinds carry two opposite bits: a tick turns 0x20 (unmarked) into 0x200 (marked), and
// clearing it turns it back. An NMF picture changes only the marked bit, so 0x20 becomes 0x220
// when ticked.
void CPlainPictureBrowserDlg::ApplyTick(CPictureEntry& picture, bool ticked)
{
    if (ticked)
        picture.m_Flags |= PICTURE_MARKED;
    else
        picture.m_Flags &= ~PICTURE_MARKED;
    if (picture.m_FileType == KIND_NMF)
        return;
    if (ticked)
        picture.m_Flags &= ~PICTURE_UNMARKED;
    else
        picture.m_Flags |= PICTURE_UNMARKED;
}

// A tick the user changed marks its picture, and every selected one with it when it is selected.
void CPlainPictureBrowserDlg::OnItemChanged(const NMLISTVIEW* change)
{
    if (m_filling)
        return;
    // Only a change in the state image bits counts. From 0x1000 to 0x2000 they differ, so a tick
    // changed; from 0x2000 to 0x2002 only the selection did.
    const bool tickChanged = (change->uChanged & LVIF_STATE) != 0 &&
                             ((change->uOldState ^ change->uNewState) & LVIS_STATEIMAGEMASK) != 0;
    if (tickChanged)
    {
        const int state = static_cast<int>((change->uNewState & LVIS_STATEIMAGEMASK) >> 12);
        m_markedItems = 0;
        // Counted anew from the boxes on screen, since the flags of the pictures are not updated
        // until further down.
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            m_markedItems += IsTicked(row) ? 1 : 0;
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_OPICBROWSER_COPY), m_markedItems > 0 ? TRUE : FALSE);
        if (m_clicked != 0 && (state == kTick || state == kEmptyTick))
        {
            std::vector<int> rows = SelectedRows();
            // With rows 1, 2 and 3 selected, a tick on row 2 goes to all three, while a tick on
            // row 5 goes to row 5 alone.
            if (std::find(rows.begin(), rows.end(), change->iItem) == rows.end())
                rows = {change->iItem};
            for (int row : rows)
                if (CPictureEntry* picture = ShownPicture(row))
                    ApplyTick(*picture, state == kTick);
            // The list changed only the clicked box itself; the rebuild shows the new flags of the
            // other rows.
            RebuildItems();
        }
    }
    ShowInformation();
    UpdateControlStates();
}

// The selection into the record: every selected name and number, and one picture's own.
void CPlainPictureBrowserDlg::TakeSelection()
{
    // Both lists are emptied first and filled together, so entry i of the names and of the numbers
    // is the same picture.
    m_record->m_SecondTexts.RemoveAll();
    m_record->m_Numbers.RemoveAll();
    const std::vector<int> rows = SelectedRows();
    for (int row : rows)
    {
        m_record->m_SecondTexts.Add(m_shownNames[row]);
        m_record->m_Numbers.Add(m_shownNumbers[row]);
    }
    // With none or several selected, the record keeps the single number and name it had before.
    if (rows.size() == 1)
    {
        m_record->m_PictureNumber = static_cast<int32_t>(m_shownNumbers[rows.front()]);
        m_record->m_Text = m_shownNames[rows.front()];
    }
}

// The symbol editor outside mode 85, with a group and a program to start.
void CPlainPictureBrowserDlg::EnableSymbolEditor()
{
    CString path;
    // The tests run from left to right, so the project database is asked only when the mode and
    // the groups allow the editor. The path it fills in is not used here; only the answer 1
    // counts.
    const bool editor = m_record->m_KindWord != MODE_CHOOSE_ONLY && m_groupsForEditor != 0 &&
                        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SYMBOL_EDITOR_PATH, 0, reinterpret_cast<LPARAM>(&path)) == 1;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_OPICBROWSER_SYMBOL_EDITOR), editor ? TRUE : FALSE);
}

// What each mode offers, with a group, a selection and no rename done; the copy and the symbol
// editor keep what their own events gave them.
void CPlainPictureBrowserDlg::UpdateControlStates()
{
    // Runs after the commands handled here and after messages that pass PreTranslateMessage, so it
    // has to be cheap and may be repeated at will. Everything is worked out anew from the record,
    // the list and m_RenameDone.
    const int32_t mode = m_record->m_KindWord;
    const bool manage = mode == MODE_MANAGE;
    const bool chooses = mode == MODE_CHOOSE || mode == MODE_CHOOSE_LIST || mode == MODE_CHOOSE_ONLY;
    const bool several = mode == MODE_CHOOSE_LIST || mode == MODE_CHOOSE_ONLY;
    // Mode 32 needs exactly one selected picture for the select button, modes 33 and 85 at least
    // one; in mode 31 the button stays disabled.
    const size_t selected = SelectedRows().size();
    bool unused = false;
    // Searches every group, because OnDeleteUnused also deletes from all of them and not only from
    // the shown one.
    ForEachListedPicture([&unused](CPictureEntry& picture) {
        unused = unused || ((picture.m_Flags & PICTURE_DELETED) == 0 && picture.m_References.GetSize() == 0);
    });
    const struct
    {
        int id;
        bool enabled;
    } states[] = {
        {IDC_OPICBROWSER_EDIT_GROUPS, mode != MODE_CHOOSE_ONLY},
        {IDC_OPICBROWSER_DELETE_UNUSED, manage && m_list.GetItemCount() > 0 && unused && m_RenameDone == 0},
        {IDC_OPICBROWSER_DELETE, manage && selected > 0 && m_RenameDone == 0},
        {IDC_OPICBROWSER_EXPORT, manage && selected > 0},
        {IDC_OPICBROWSER_IMPORT, mode != MODE_CHOOSE_ONLY && m_groupsForImport != 0},
        {IDC_OPICBROWSER_SELECT, chooses && (several ? selected > 0 : selected == 1)},
    };
    for (const auto& state : states)
        ::EnableWindow(::GetDlgItem(m_hWnd, state.id), state.enabled ? TRUE : FALSE);
}

void CPlainPictureBrowserDlg::MarkAll(bool marked)
{
    // Reaches the pictures of all groups. Unlike ApplyTick it sets both bits for NMF pictures too.
    ForEachListedPicture([marked](CPictureEntry& picture) {
        if (marked)
            picture.m_Flags = (picture.m_Flags | PICTURE_MARKED) & ~PICTURE_UNMARKED;
        else
            picture.m_Flags = (picture.m_Flags & ~PICTURE_MARKED) | PICTURE_UNMARKED;
    });
    // Brings the boxes in line with the flags and counts m_markedItems, which the copy button
    // needs next; that count covers the shown group only.
    SetTicksFromPictures();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_OPICBROWSER_COPY), marked && m_markedItems > 0 ? TRUE : FALSE);
}

// Close and OK keep the group shown, the options, whether anything is marked and the two colours;
// Cancel keeps none of them.
void CPlainPictureBrowserDlg::Leave(int result)
{
    // The selection has to be read while the list still exists, so it comes before EndDialog.
    // Closing without a pick leaves the record's selection as it was.
    if (result == IDOK)
        TakeSelection();
    // Without groups the combo box shows the placeholder, which must not be stored as a group
    // name.
    if (m_groupsForImport != 0)
        GetDlgItemText(IDC_OPICBROWSER_GROUPS, m_record->m_FirstText);
    m_record->m_NumberH = m_optionA;
    m_record->m_NumberI = m_optionB;
    bool marked = false;
    // Looks at the flags in every group, since the boxes show only one of them.
    ForEachListedPicture([&marked](CPictureEntry& picture) { marked = marked || (picture.m_Flags & PICTURE_MARKED) != 0; });
    m_record->m_NumberJ = marked ? 1 : 0;
    m_colours.Store();
    EndDialog(result);
}

BOOL CPlainPictureBrowserDlg::PreTranslateMessage(MSG* pMsg)
{
    // F1 is swallowed here and does not reach the base class.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1)
        return TRUE;
    // The high bit of GetKeyState tells that Ctrl is held down; the low bit would only give the
    // toggle state.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 'A' && (::GetKeyState(VK_CONTROL) & 0x8000) != 0)
    {
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        return TRUE;
    }
    const BOOL handled = CBaseDlg::PreTranslateMessage(pMsg);
    // The base class may have handled a message that closed the window, so the handle is tested
    // again before the buttons are touched.
    if (m_hWnd != nullptr && m_record != nullptr)
        UpdateControlStates();
    return handled;
}

BOOL CPlainPictureBrowserDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (m_record == nullptr)
        return CBaseDlg::OnCommand(wParam, lParam);
    if (id == IDC_OPICBROWSER_GROUPS)
    {
        // Picking the placeholder loads nothing.
        if (code == CBN_SELCHANGE && m_groupsForImport != 0)
            LoadGroup();
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_OPICBROWSER_SELECT:
        // An empty selection keeps the dialog open, even if the command arrives while the button
        // should be disabled.
        if (!SelectedRows().empty())
            Leave(IDOK);
        return TRUE;
    case IDC_OPICBROWSER_CLOSE: Leave(RESULT_CLOSE); return TRUE;
    case IDC_OPICBROWSER_IMPORT: OnImport(); break;
    case IDC_OPICBROWSER_EXPORT: OnExport(); break;
    case IDC_OPICBROWSER_DELETE: OnDeleteSelected(); break;
    case IDC_OPICBROWSER_DELETE_UNUSED: OnDeleteUnused(); break;
    case IDC_OPICBROWSER_EDIT_GROUPS: OnEditGroups(); break;
    case IDC_OPICBROWSER_SYMBOL_EDITOR: OnSymbolEditor(); break;
    case IDC_OPICBROWSER_MARK_ALL: MarkAll(true); break;
    case IDC_OPICBROWSER_UNMARK_ALL: MarkAll(false); break;
    case IDC_OPICBROWSER_COPY: OnCopyPictureFiles(); break;
    // Either box reads both states, so the two members match the screen whichever was clicked.
    case IDC_OPICBROWSER_OPTION_A:
    case IDC_OPICBROWSER_OPTION_B:
        m_optionA = ::IsDlgButtonChecked(m_hWnd, IDC_OPICBROWSER_OPTION_A) == BST_CHECKED ? 1 : 0;
        m_optionB = ::IsDlgButtonChecked(m_hWnd, IDC_OPICBROWSER_OPTION_B) == BST_CHECKED ? 1 : 0;
        m_colours.Enable(m_optionB != 0);
        break;
    case IDC_PICTURE_IMPORT_COLOUR_1: m_colours.Choose(1, PictureFileTexts()); break;
    case IDC_PICTURE_IMPORT_COLOUR_2: m_colours.Choose(2, PictureFileTexts()); break;
    // Goes past Leave, so the group, options, mark state and colours in the record stay as they
    // were.
    case IDCANCEL: EndDialog(IDCANCEL); return TRUE;
    default: return CBaseDlg::OnCommand(wParam, lParam);
    }
    // Reached by the cases that break; those that end the dialog return before it.
    UpdateControlStates();
    return TRUE;
}

BOOL CPlainPictureBrowserDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record == nullptr || header->idFrom != IDC_OPICBROWSER_PICTURES)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    switch (header->code)
    {
    case LVN_ITEMCHANGED: OnItemChanged(reinterpret_cast<const NMLISTVIEW*>(lParam)); break;
    case NM_CLICK: m_clicked = 1; break;
    case NM_DBLCLK:
        // The enabled state of the button already holds the rules for mode and number of pictures,
        // so a double click follows the same rules.
        if (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_OPICBROWSER_SELECT)))
            TakeSelection();
        break;
    // The result decides whether the list keeps the typed label, so it must not be overwritten by
    // the 0 below.
    case LVN_ENDLABELEDITA: *pResult = OnEndLabelEdit(reinterpret_cast<const NMLVDISPINFOA*>(lParam)); return TRUE;
    default: return CBaseDlg::OnNotify(wParam, lParam, pResult);
    }
    *pResult = 0;
    return TRUE;
}

LRESULT CPlainPictureBrowserDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Tells the dialog to close the running editor; the sender gets 1 as the answer.
    if (message == WM_SYMBOL_EDITOR_COPIED)
    {
        PictureImportSteps::CloseRunningSymbolEditor(m_SymbolEditorRunning);
        return 1;
    }
    return CBaseDlg::WindowProc(message, wParam, lParam);
}
