// The browser's two lists: the libraries, the pictures of the current library with their thumbnails,
// texts and check boxes, and the information of the selection.
#include "Pictures/CPictureBrowserDlg.h"

#include <algorithm>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPictureBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "SlotTable.h"

namespace
{
// RebuildThumbnails creates its image list with the same size written out as 100, so the two must
// change together.
constexpr int kThumbnailSide = 100;
// Pixels of this colour become transparent in the image list.
const COLORREF kThumbnailMask = RGB(80, 0, 0);
constexpr int32_t kFileTypeJpg = 4;
constexpr int32_t kFileTypeJpeg = 5;

bool IsJpeg(int32_t fileType)
{
    return fileType == kFileTypeJpg || fileType == kFileTypeJpeg;
}
} // namespace

CString CPictureBrowserDlg::SizeText(int32_t bytes)
{
    CString text;
    // The division drops the remainder: 1023 gives "1023 B", 1024 gives "1 KB" and 2047 still
    // gives "1 KB".
    if (bytes > 1023)
        text.Format("%ld KB", static_cast<long>(bytes / 1024));
    else
        text.Format("%ld B", static_cast<long>(bytes));
    return text;
}

CString CPictureBrowserDlg::DimensionsText(int32_t width, int32_t height)
{
    CString text;
    text.Format("%d x %d %s", width, height, static_cast<LPCSTR>(UiText(TXT_UI_PICBROWSER_PIXEL)));
    return text;
}

// Centres the picture and scales it down, never up. 400 x 200 becomes 100 x 50 at left 0, top 25;
// 50 x 30 keeps its size at left 25, top 35. Exactly 100 x 100 does not count as reduced.
RECT CPictureBrowserDlg::ThumbnailPlacement(int width, int height, bool& reduced)
{
    reduced = width > kThumbnailSide || height > kThumbnailSide;
    if (reduced)
    {
        if (height < width)
        {
            // The other side is computed first, because it needs the width before that is set to
            // 100. A square picture takes the else branch with the same result.
            height = height * kThumbnailSide / width;
            width = kThumbnailSide;
        }
        else
        {
            width = width * kThumbnailSide / height;
            height = kThumbnailSide;
        }
    }
    int left = (kThumbnailSide - width) / 2;
    int top = (kThumbnailSide - height) / 2;
    return RECT{left, top, left + width, top + height};
}

// The source stays the caller's, and the returned bitmap becomes the caller's to delete.
HBITMAP CPictureBrowserDlg::MakeThumbnail(HBITMAP source)
{
    BITMAP info = {};
    if (source == nullptr || ::GetObjectA(source, sizeof(info), &info) == 0)
        return nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC target = ::CreateCompatibleDC(screen);
    HDC from = ::CreateCompatibleDC(screen);
    // Made from the screen's device context, since a fresh memory context holds a monochrome
    // bitmap and would give a monochrome thumbnail.
    HBITMAP thumbnail = ::CreateCompatibleBitmap(screen, kThumbnailSide, kThumbnailSide);
    ::ReleaseDC(nullptr, screen);
    // The old objects are kept to be selected back at the end: the bitmaps must be out of the
    // contexts before the contexts are deleted and the bitmaps used elsewhere.
    HGDIOBJ oldTarget = ::SelectObject(target, thumbnail);
    HGDIOBJ oldFrom = ::SelectObject(from, source);
    RECT all = {0, 0, kThumbnailSide, kThumbnailSide};
    ::FillRect(target, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::DrawEdge(target, &all, BDR_RAISEDOUTER | BDR_SUNKENINNER, BF_RECT);
    bool reduced = false;
    RECT place = ThumbnailPlacement(info.bmWidth, info.bmHeight, reduced);
    if (reduced)
    {
        ::SetStretchBltMode(target, COLORONCOLOR);
        ::StretchBlt(target, place.left, place.top, place.right - place.left, place.bottom - place.top, from, 0, 0,
                     info.bmWidth, info.bmHeight, SRCCOPY);
        // Three dots at the lower right mark a reduced picture. LineTo leaves out its end point,
        // so each line is a single pixel.
        for (int x : {90, 93, 96})
        {
            ::MoveToEx(target, x, 98, nullptr);
            ::LineTo(target, x + 1, 98);
        }
    }
    else
        ::BitBlt(target, place.left, place.top, info.bmWidth, info.bmHeight, from, 0, 0, SRCCOPY);
    ::SelectObject(from, oldFrom);
    ::SelectObject(target, oldTarget);
    ::DeleteDC(from);
    ::DeleteDC(target);
    return thumbnail;
}

// Fetches the bitmap from the picture manager, turns it into a thumbnail and appends that to the
// image list. Both bitmaps are deleted here, as the image list keeps its own copy. False means no
// image was appended.
bool CPictureBrowserDlg::AddThumbnail(const PictureEntryBase& picture)
{
    HBITMAP source = nullptr;
    UINT request = IsJpeg(picture.m_FileType) ? WM_PIC_GET_JPEG_BITMAP : WM_PIC_GET_BITMAP;
    SendToSlot(SLOT_PICTURE_MANAGER, request, static_cast<WPARAM>(picture.m_NumberA), reinterpret_cast<LPARAM>(&source));
    if (source == nullptr)
        return false;
    HBITMAP thumbnail = MakeThumbnail(source);
    if (thumbnail != nullptr)
        m_thumbnails.Add(thumbnail, kThumbnailMask);
    ::DeleteObject(thumbnail);
    ::DeleteObject(source);
    return thumbnail != nullptr;
}

// Adds to what the list holds, so it expects an empty one. Deleted libraries are left out, which
// is one reason a line's index is no index into the record.
void CPictureBrowserDlg::FillLibraryList()
{
    for (INT_PTR i = 0; i < m_record->m_Libraries.GetSize(); ++i)
    {
        const CPictureLibrary* library = LibraryAt(i);
        if (library->m_LibraryFlags & LIBRARY_DELETED)
            continue;
        // Inserted at 0, so "Pic_Lib" takes the top line and is the one selected below.
        if (library->m_LibraryName == "Pic_Lib")
            m_libraries.SendMessage(LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(library->m_LibraryName)));
        else
            m_libraries.AddString(library->m_LibraryName);
    }
    if (m_libraries.GetCount() > 0)
    {
        m_libraries.SendMessage(LB_SETSEL, TRUE, 0);
        m_libraries.SendMessage(LB_SETCARETINDEX, 0, FALSE);
    }
}

// The list allows several selected lines, so the line with the caret counts as the current one.
// Gives -1 without a window, with an empty list or for a caret out of range; the other
// current-library methods build on that.
int CPictureBrowserDlg::CurrentLibraryIndex() const
{
    if (m_libraries.GetSafeHwnd() == nullptr || m_libraries.GetCount() <= 0)
        return -1;
    int caret = static_cast<int>(::SendMessageA(m_libraries.GetSafeHwnd(), LB_GETCARETINDEX, 0, 0));
    return caret >= 0 && caret < m_libraries.GetCount() ? caret : -1;
}

CString CPictureBrowserDlg::CurrentLibraryLine() const
{
    CString text;
    int current = CurrentLibraryIndex();
    if (current >= 0)
        m_libraries.GetText(current, text);
    return text;
}

// Goes from the caret line to the record by name. The pointer belongs to the record and must not
// be kept over a change of its libraries.
CPictureLibrary* CPictureBrowserDlg::CurrentLibrary() const
{
    if (CurrentLibraryIndex() < 0)
        return nullptr;
    CString name = CurrentLibraryLine();
    for (INT_PTR i = 0; i < m_record->m_Libraries.GetSize(); ++i)
        if (LibraryAt(i)->m_LibraryName == name)
            return LibraryAt(i);
    return nullptr;
}

// Maps a row to its picture through the number in m_ShownNumbers, not by position, so it works
// while library and rows are still in different orders. Null for a row out of range or a number
// the library does not hold.
CPictureEntry* CPictureBrowserDlg::ShownPicture(int row) const
{
    CPictureLibrary* library = CurrentLibrary();
    if (library == nullptr || row < 0 || row >= m_ShownNumbers.GetSize())
        return nullptr;
    for (INT_PTR i = 0; i < library->m_Pictures.GetSize(); ++i)
        if (static_cast<DWORD>(PictureAt(*library, i)->m_NumberA) == m_ShownNumbers[row])
            return PictureAt(*library, i);
    return nullptr;
}

std::vector<int> CPictureBrowserDlg::SelectedRows() const
{
    std::vector<int> rows;
    if (m_pictures.GetSafeHwnd() == nullptr)
        return rows;
    // Starting after -1 includes row 0; the rows come out in ascending order and -1 ends the loop.
    for (int row = m_pictures.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_pictures.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

bool CPictureBrowserDlg::IsChecked(int row) const
{
    // The state image index sits in bits 12 to 15, 1 for an empty box and 2 for a checked one:
    // 0x2000 shifted by 12 is 2, less one is 1, so the row is checked. A row without a state image
    // gives -1 and counts as unchecked.
    return ((m_pictures.GetItemState(row, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1;
}

bool CPictureBrowserDlg::HasUnusedPicture() const
{
    for (INT_PTR l = 0; l < m_record->m_Libraries.GetSize(); ++l)
    {
        const CPictureLibrary* library = LibraryAt(l);
        for (INT_PTR p = 0; p < library->m_Pictures.GetSize(); ++p)
        {
            const CPictureEntry* picture = PictureAt(*library, p);
            // Unused means not deleted and without references; the first such picture in any
            // library settles the answer.
            if (!(picture->m_Flags & PICTURE_DELETED) && picture->m_References.GetSize() == 0)
                return true;
        }
    }
    return false;
}

// Rebuilds the right side for the current library. The two row arrays are filled first, in step
// with each other, because RefreshPictureList and all row lookups work from them.
void CPictureBrowserDlg::OnLibrarySelectionChange()
{
    m_ShownNames.RemoveAll();
    m_ShownNumbers.RemoveAll();
    if (CurrentLibraryIndex() >= 0)
    {
        m_nameBeforeRename = CurrentLibraryLine();
        // The library "Pic_Lib" can be neither renamed nor deleted.
        BOOL editable = m_nameBeforeRename != "Pic_Lib";
        EnableToolBarButton(ID_PICBROWSER_DELETE_LIBRARIES, editable);
        EnableToolBarButton(ID_PICBROWSER_RENAME_LIBRARY, editable);
    }
    else
    {
        EnableToolBarButton(ID_PICBROWSER_DELETE_LIBRARIES, TRUE);
        EnableToolBarButton(ID_PICBROWSER_RENAME_LIBRARY, TRUE);
        m_nameBeforeRename.Empty();
    }
    if (CPictureLibrary* library = CurrentLibrary())
    {
        for (INT_PTR i = 0; i < library->m_Pictures.GetSize(); ++i)
        {
            const CPictureEntry* picture = PictureAt(*library, i);
            if (picture->m_Flags & PICTURE_DELETED)
                continue;
            m_ShownNames.Add(picture->m_PictureName);
            m_ShownNumbers.Add(static_cast<DWORD>(picture->m_NumberA));
        }
    }
    RefreshPictureList();
    // Callers that choose a picture find the record's number selected again, if this library shows
    // it.
    if (m_record->m_KindWord != CALLER_MANAGE)
    {
        for (INT_PTR row = 0; row < m_ShownNumbers.GetSize(); ++row)
        {
            if (m_ShownNumbers[row] != static_cast<DWORD>(m_record->m_PictureNumber))
                continue;
            m_pictures.SetItemState(static_cast<int>(row), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            m_pictures.SetFocus();
            break;
        }
    }
    // Takes away editing of the picture names in the list for this caller.
    if (m_record->m_KindWord == CALLER_PRINT)
        m_pictures.ModifyStyle(LVS_EDITLABELS, 0);
    ShowSelectionInformation();
    CommitPendingRename();
}

// The current library keeps the shown pictures in the shown order; deleted ones leave its list.
void CPictureBrowserDlg::ReorderCurrentLibrary()
{
    CPictureLibrary* library = CurrentLibrary();
    if (library == nullptr)
        return;
    std::vector<CPictureEntry*> kept;
    // Collects plain pointers in row order. With A, B (deleted) and C in the library and the rows
    // C, A, the library ends up as C, A, B.
    for (INT_PTR row = 0; row < m_ShownNumbers.GetSize(); ++row)
    {
        for (INT_PTR i = 0; i < library->m_Pictures.GetSize(); ++i)
        {
            CPictureEntry* picture = PictureAt(*library, i);
            if (static_cast<DWORD>(picture->m_NumberA) == m_ShownNumbers[row] && !(picture->m_Flags & PICTURE_DELETED))
            {
                kept.push_back(picture);
                break;
            }
        }
    }
    // The pictures left out stay owned by the record's name map only through the library: keep them,
    // after the kept ones, in their order.
    std::vector<std::unique_ptr<CPictureEntry>> taken;
    // Ownership moves out before the list is rebuilt. The picture objects themselves do not move,
    // so the pointers in kept stay valid.
    while (!library->m_Pictures.IsEmpty())
        taken.push_back(library->m_Pictures.TakeAt(0));
    m_ShownNames.RemoveAll();
    for (CPictureEntry* picture : kept)
    {
        auto owned = std::find_if(taken.begin(), taken.end(), [picture](const auto& entry) { return entry.get() == picture; });
        if (owned == taken.end())
            continue; // shown twice: the library holds it once
        // The move leaves a null entry in taken. The loop further down uses this to tell which
        // pictures have not been put back yet.
        library->m_Pictures.Add(std::move(*owned));
        m_ShownNames.Add(picture->m_PictureName);
    }
    for (auto& picture : taken)
        if (picture != nullptr)
            library->m_Pictures.Add(std::move(picture));
    // The thumbnails follow the row order, so a new order needs new images.
    RebuildThumbnails();
}

void CPictureBrowserDlg::RebuildThumbnails()
{
    // The old image list is destroyed, so a control showing it has to be given the new handle, as
    // RefreshPictureList does.
    m_thumbnails.DeleteImageList();
    m_thumbnails.Create(100, 100, ILC_COLORDDB | ILC_MASK, 20, 20);
    CPictureLibrary* library = CurrentLibrary();
    for (INT_PTR row = 0; library != nullptr && row < m_ShownNumbers.GetSize(); ++row)
        if (const CPictureEntry* picture = ShownPicture(static_cast<int>(row)))
            AddThumbnail(*picture);
}

void CPictureBrowserDlg::RefreshPictureList()
{
    // Filling the rows sets check states and so raises item changes; with the flag at 0,
    // OnPictureItemChanged does not take them for clicks of the user.
    m_userClick = 0;
    // Has to come before the image lists are set, since it replaces the thumbnail list.
    ReorderCurrentLibrary();
    m_pictures.DeleteAllRows();
    m_pictures.SetImageList(m_thumbnails.GetSafeHandle(), LVSIL_NORMAL);
    m_pictures.SetImageList(m_smallIcons.GetSafeHandle(), LVSIL_SMALL);
    for (INT_PTR row = 0; row < m_ShownNumbers.GetSize(); ++row)
        if (const CPictureEntry* picture = ShownPicture(static_cast<int>(row)))
            InsertRow(static_cast<int>(row), *picture);
    m_pictures.EnableWindow(m_pictures.GetItemCount() > 0);
    SetCheckBoxesFromPictures();
    m_userClick = 0;
}

void CPictureBrowserDlg::InsertRow(int row, const CPictureEntry& picture)
{
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    // The structure wants a writable pointer, but inserting only reads the text.
    item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(picture.m_PictureName));
    // In the thumbnail view the image index is the row itself, which relies on the thumbnails
    // being added in row order. The detail view uses the small icons, 1 for JPEG and 0 for the
    // rest.
    item.iImage = m_ViewMode == 0 ? row : (IsJpeg(picture.m_FileType) ? 1 : 0);
    int inserted = m_pictures.InsertItem(&item);
    CString size = SizeText(picture.m_DataSize);
    CString dimensions = DimensionsText(picture.m_Width, picture.m_Height);
    CString tip = "Dimensions:" + dimensions + "\nType: " + picture.m_Text + "\nSize: " + size;
    m_pictures.SetCellTip(inserted, 0, tip);
    m_pictures.SetItemText(inserted, 1, size);
    m_pictures.SetItemText(inserted, 2, picture.m_Text);
    m_pictures.SetItemText(inserted, 3, dimensions);
}

void CPictureBrowserDlg::SetCheckBoxesFromPictures()
{
    if (m_pictures.GetSafeHwnd() == nullptr)
        return;
    for (int row = 0; row < m_pictures.GetItemCount(); ++row)
    {
        const CPictureEntry* picture = ShownPicture(row);
        bool checked = picture != nullptr && (picture->m_Flags & PICTURE_ON_CARD);
        // State image 2 is the checked box and 1 the empty one. A row without a picture is shown
        // unchecked.
        m_pictures.SetItemState(row, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), LVIS_STATEIMAGEMASK);
    }
}

void CPictureBrowserDlg::ShowSelectionInformation()
{
    std::vector<int> rows = SelectedRows();
    CPictureLibrary* library = CurrentLibrary();
    for (int row : rows)
    {
        const CPictureEntry* picture = ShownPicture(row);
        if (picture == nullptr)
            continue;
        m_dimensionsText = DimensionsText(picture->m_Width, picture->m_Height);
        m_sizeText = SizeText(picture->m_DataSize);
        m_typeText = picture->m_Text;
        m_nameText = picture->m_PictureName;
        m_typeIcon = IsJpeg(picture->m_FileType) ? m_jpegIcon : m_pictureIcon;
    }
    // The texts and the icon appear only for exactly one selected row; with none or several the
    // fields are emptied.
    bool one = rows.size() == 1 && library != nullptr && library->m_Pictures.GetSize() > 0;
    SetDlgItemText(IDC_PICBROWSER_SIZE_TEXT, one ? m_sizeText : "");
    SetDlgItemText(IDC_PICBROWSER_TYPE_TEXT, one ? m_typeText : "");
    SetDlgItemText(IDC_PICBROWSER_NAME_TEXT, one ? m_nameText : "");
    SetDlgItemText(IDC_PICBROWSER_DIMENSIONS_TEXT, one ? m_dimensionsText : "");
    ::SendDlgItemMessageA(m_hWnd, IDC_PICBROWSER_TYPE_ICON, STM_SETICON,
                          reinterpret_cast<WPARAM>(one ? m_typeIcon : nullptr), 0);
}

// Without a selection it returns 0 and leaves the record's earlier choice as it was; the lists are
// cleared only after that test.
int CPictureBrowserDlg::CollectSelection()
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return 0;
    m_record->m_SecondTexts.RemoveAll();
    m_record->m_Numbers.RemoveAll();
    for (int row : rows)
    {
        if (row >= m_ShownNumbers.GetSize())
            continue;
        // The single number and name are set only for one selected row; with several, just the two
        // lists carry the choice.
        if (rows.size() == 1)
        {
            m_record->m_PictureNumber = static_cast<int32_t>(m_ShownNumbers[row]);
            m_record->m_Text = m_ShownNames[row];
        }
        m_record->m_SecondTexts.Add(m_ShownNames[row]);
        m_record->m_Numbers.Add(m_ShownNumbers[row]);
    }
    return 1;
}

void CPictureBrowserDlg::OnPictureItemChanged(const NMLISTVIEW* change)
{
    // Touching the picture list finishes an open library rename first.
    if (m_renamePending)
    {
        m_libraries.EndEdit(TRUE);
        CommitPendingRename();
    }
    // While the control sorts, its rows are already moving, so numbers and names are read back to
    // keep row lookups right.
    if (m_pictures.IsSorting())
    {
        m_pictures.GetRowValues(m_ShownNumbers);
        m_pictures.GetRowTexts(m_ShownNames);
    }
    if (change->uOldState == 0 && change->uNewState == 0)
        return;
    // State image 1 gives 0, state image 2 gives 1, and no state image gives -1, which the test
    // below leaves out.
    int checked = static_cast<int>((change->uNewState & LVIS_STATEIMAGEMASK) >> 12) - 1;
    // The exclusive or keeps the bits that differ: 0x1000 to 0x2000 is a check change, while a row
    // merely selected differs outside the mask and is none.
    bool checkChanged = (change->uChanged & LVIF_STATE) &&
                        ((change->uOldState ^ change->uNewState) & LVIS_STATEIMAGEMASK) != 0;
    bool applied = false;
    if (m_userClick && checkChanged && (checked == 0 || checked == 1))
    {
        if (CPictureEntry* picture = ShownPicture(change->iItem))
            ApplyCheckChange(*picture, checked, change->iItem);
        std::vector<int> rows = SelectedRows();
        // A click on the box of a selected row carries over to all other selected rows; on an
        // unselected row it changes that row alone.
        if (std::find(rows.begin(), rows.end(), change->iItem) != rows.end())
        {
            for (int row : rows)
                if (CPictureEntry* picture = ShownPicture(row))
                    if (row != change->iItem)
                    {
                        ApplyCheckChange(*picture, checked, row);
                        applied = true;
                    }
        }
    }
    // Only the clicked box was changed by the control; the other rows get theirs from the flags
    // when the list is filled again.
    if (applied)
        RefreshPictureList();
    ShowSelectionInformation();
}

// Turns a new check state into flags. The on-card and compressed flags work as opposites, except
// that an NMF picture's compressed flag is not touched here. A refused check is told and the row's
// box cleared.
void CPictureBrowserDlg::ApplyCheckChange(CPictureEntry& picture, int checked, int row)
{
    if (checked == 0)
    {
        if (picture.m_FileType != FILE_TYPE_NMF)
            picture.m_Flags |= PICTURE_COMPRESSED;
        picture.m_Flags &= ~PICTURE_ON_CARD;
        return;
    }
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_NAME, reinterpret_cast<WPARAM>(&picture.m_PictureName), reinterpret_cast<LPARAM>(&valid));
    int refusal = 0;
    if (valid == 0)
        refusal = TXT_MSG_PICBROWSER_NAME_NOT_FOR_CARD;
    else
    {
        picture.m_Flags |= PICTURE_ON_CARD;
        if (picture.m_FileType != FILE_TYPE_NMF)
            picture.m_Flags &= ~PICTURE_COMPRESSED;
        else
        {
            picture.m_Flags &= ~PICTURE_ON_CARD;
            refusal = TXT_MSG_PICBROWSER_NMF_NOT_FOR_CARD;
        }
    }
    if (refusal == 0)
        return;
    ShowStop(refusal);
    // Resetting the boxes raises item changes that lead back to OnPictureItemChanged. The flag is
    // 0 meanwhile, so the method does not call itself again, and gets its earlier value
    // afterwards.
    int kept = m_userClick;
    m_userClick = 0;
    m_pictures.SetItemState(row, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK);
    SetCheckBoxesFromPictures();
    m_userClick = kept;
}

void CPictureBrowserDlg::SwitchView(int mode)
{
    // Set before the refresh, because InsertRow chooses the image index by the view mode.
    m_ViewMode = mode;
    UpdateData(TRUE);
    m_pictures.SetRedraw(FALSE);
    m_pictures.ModifyStyle(LVS_TYPEMASK, mode == 0 ? LVS_ICON : LVS_REPORT);
    RefreshPictureList();
    // Nothing was painted while redraw was off, so the whole list is invalidated once it is on.
    m_pictures.SetRedraw(TRUE);
    m_pictures.Invalidate();
}

// Together with CopyRowTexts this hands out the rows' numbers and names; the same index in both
// belongs to the same row, and sorting has to keep it so.
void CPictureBrowserDlg::CopyRowValues(CDWordArray& values) const
{
    values.RemoveAll();
    for (INT_PTR i = 0; i < m_ShownNumbers.GetSize(); ++i)
        values.Add(m_ShownNumbers[i]);
}

void CPictureBrowserDlg::CopyRowTexts(CStringArray& texts) const
{
    texts.RemoveAll();
    for (INT_PTR i = 0; i < m_ShownNames.GetSize(); ++i)
        texts.Add(m_ShownNames[i]);
}

void CPictureBrowserDlg::OnRowsSorted()
{
    // Both arrays are read back first, because ReorderCurrentLibrary takes the new order from
    // m_ShownNumbers. The sorted order thus becomes the order of the library in the record.
    m_pictures.GetRowValues(m_ShownNumbers);
    m_pictures.GetRowTexts(m_ShownNames);
    ReorderCurrentLibrary();
}
