// The screen list's window, thumbnails and refresh: the items follow the project manager's list of
// base and popup screens, one thumbnail per item, image i on item i.
#include "Panes/CScreenListView.h"

#include "Frame/CScreenListBar.h"

#include "CCmdUI.h"
#include "CDC.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Frame/OwnerDrawnMenus.h"
#include "MessageParam.h"
#include "Module.h"
#include "Records/Screens/ScreenListRecord.h"
#include "ProjectManagerNumbers.h"
#include "SlotTable.h"

#include <algorithm>
#include <unordered_set>

// Keeps a list control's items, their heap-allocated records and an image list in step with the
// screens the project manager reports. A refresh drops the items whose key is no longer reported,
// indexes the remaining ones by key, sizes the image list, then updates or inserts items, in that
// order, because an item's index serves as its image number while this runs. Pictures are only
// marked due there and fetched one at a time later; an item whose picture cannot be had is removed
// by a posted message. Sorting is posted too, so item indexes hold only until it runs, while
// records and image numbers travel with their items. The view owns the records and finds them
// through the item data.
IMPLEMENT_DYNCREATE(CScreenListView, CListView)

BEGIN_MESSAGE_MAP(CScreenListView, CListView)
    ON_WM_CREATE()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
    ON_NOTIFY_REFLECT(LVN_BEGINLABELEDITA, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDITA, OnEndLabelEdit)
    ON_MESSAGE(WM_CORE_PANE_VIEW_REFRESH, OnPaneRefresh)
    ON_MESSAGE(WM_SCREEN_LIST_DROP_ITEM, OnDropItem)
    ON_MESSAGE(WM_SCREEN_LIST_SORT, OnSort)
    ON_MESSAGE(WM_SCREEN_LIST_GET_CURRENT_SCREEN, OnGetCurrentScreen)
    // the screen commands of the context menu and the accelerators
    ON_COMMAND(33011, OnOpenScreens)
    ON_UPDATE_COMMAND_UI(33011, OnUpdateOpenScreens)
    ON_COMMAND(33019, OnCloseScreens)
    ON_UPDATE_COMMAND_UI(33019, OnUpdateCloseScreens)
    ON_COMMAND(33014, OnDuplicateScreens)
    ON_UPDATE_COMMAND_UI(33014, OnUpdateHitItem)
    ON_COMMAND(33015, OnDeleteScreens)
    ON_UPDATE_COMMAND_UI(33015, OnUpdateHitItem)
    ON_COMMAND(33016, OnTransfer)
    ON_UPDATE_COMMAND_UI(33016, OnUpdateTransfer)
    ON_COMMAND(33017, OnScreenProperties)
    ON_UPDATE_COMMAND_UI(33017, OnUpdateHitItem)
    ON_COMMAND(32883, OnCopyScreens)
    ON_UPDATE_COMMAND_UI(32883, OnUpdateValidHitItem)
    ON_COMMAND(32884, OnPasteScreens)
    ON_UPDATE_COMMAND_UI(32884, OnUpdatePasteScreens)
    ON_COMMAND_ID(32881, OnExportScreens)
    ON_COMMAND_ID(32886, OnExportScreens)
    ON_COMMAND_ID(32891, OnExportScreens)
    ON_UPDATE_COMMAND_UI(32881, OnUpdateValidHitItem)
    ON_UPDATE_COMMAND_UI(32886, OnUpdateValidHitItem)
    ON_UPDATE_COMMAND_UI(32891, OnUpdateValidHitItem)
    ON_COMMAND_ID(32885, OnImportScreens)
    ON_COMMAND_RANGE(59421, 59422, OnImportScreens)
    ON_UPDATE_COMMAND_UI(32885, OnUpdateValidHitItem)
    ON_UPDATE_COMMAND_UI_RANGE(59421, 59422, OnUpdateValidHitItem)
    ON_COMMAND(32999, OnScreenAttribute)
    ON_UPDATE_COMMAND_UI(32999, OnUpdateScreenAttribute)
    // the attribute command of the screen menu the pane shares with the project tree
    ON_COMMAND(32977, OnScreenAttribute)
    ON_UPDATE_COMMAND_UI(32977, OnUpdateScreenAttribute)
    ON_COMMAND(33027, OnStructureDiagram)
    ON_UPDATE_COMMAND_UI(33027, OnUpdateStructureDiagram)
END_MESSAGE_MAP()

CDWordArray CScreenListView::s_selectedScreens;

namespace
{
constexpr int kHelpKindScreenList = 99;

// The two sides of a thumbnail before orientation is applied; UpdateThumbnailSize decides which of
// them becomes the width.
struct ThumbnailSides
{
    int32_t zoom;
    int32_t longSide;
    int32_t shortSide;
};
// The sides stand at 4:3 in all rows, for example 240 by 180 at zoom 5.
constexpr ThumbnailSides kThumbnailSides[] = {{0, 96, 72},   {1, 120, 90},  {2, 144, 108}, {3, 168, 126},
                                              {4, 192, 144}, {5, 240, 180}, {6, 288, 216}, {7, 336, 252},
                                              {8, 384, 288}};
// A zoom outside the table: the sides of zoom 0 in every series.
constexpr ThumbnailSides kFallbackSides = {-1, 96, 72};

// Looks the zoom up in the table and adapts the short side to the series: zoom 4 gives 192 by 144,
// or 192 by 64 where the short side is a third of the long one.
ThumbnailSides SidesOfZoom(int32_t zoom, const CorePaneSeries& panes)
{
    // The loop variable is a copy, so changing its short side leaves the shared table as it is.
    for (ThumbnailSides sides : kThumbnailSides)
        if (sides.zoom == zoom)
        {
            if (panes.thumbnailShortSideThird)
                sides.shortSide = sides.longSide / 3;
            return sides;
        }
    return kFallbackSides;
}

// The thumbnail at the image list's size: the project manager's own picture when it fits, else a
// stretched copy (a picture of another width would add several images or none).
HBITMAP FittedThumbnail(HBITMAP thumbnail, SIZE size, bool& made)
{
    // Tells the caller who owns the result: false means the bitmap handed in came back and must
    // not be deleted, true means a new one the caller has to delete.
    made = false;
    BITMAP info = {};
    if (::GetObjectA(thumbnail, sizeof info, &info) == 0 || (info.bmWidth == size.cx && info.bmHeight == size.cy))
        return thumbnail;
    // The target bitmap is made from the screen's context; made from a fresh memory context it
    // would be monochrome.
    HDC screen = ::GetDC(nullptr);
    HDC source = ::CreateCompatibleDC(screen);
    HDC target = ::CreateCompatibleDC(screen);
    HBITMAP fitted = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
    // The former objects are kept and selected back before the contexts go, since a bitmap still
    // selected in a context cannot be deleted or reliably used elsewhere.
    HGDIOBJ oldSource = ::SelectObject(source, thumbnail);
    HGDIOBJ oldTarget = ::SelectObject(target, fitted);
    ::SetStretchBltMode(target, HALFTONE);
    ::StretchBlt(target, 0, 0, size.cx, size.cy, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    ::SelectObject(source, oldSource);
    ::SelectObject(target, oldTarget);
    ::DeleteDC(source);
    ::DeleteDC(target);
    ::ReleaseDC(nullptr, screen);
    made = true;
    return fitted;
}

} // namespace

CScreenListView::CScreenListView()
{
    // OnPaneRefresh tests this setting to decide whether an ordinary refresh does anything.
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_THUMBNAIL, Ptr(m_thumbnailSetting));
}

CScreenListView::~CScreenListView()
{
    if (m_accelerators != nullptr)
        ::DestroyAcceleratorTable(m_accelerators);
    if (m_editFont != nullptr)
        ::DeleteObject(m_editFont);
}

// Appends without emptying keys first, and returns the size of the selection, not of keys: with 2
// keys already there and 3 selected, keys ends with 5 and the result is 3.
int CScreenListView::GetSelectedScreens(CDWordArray& keys)
{
    keys.Append(s_selectedScreens);
    return static_cast<int>(s_selectedScreens.GetSize());
}

void CScreenListView::SetSelectedScreens(const CDWordArray& keys)
{
    s_selectedScreens.RemoveAll();
    s_selectedScreens.Append(keys);
}

// Only the presence of an entry counts; the font is looked up because Lookup needs somewhere to
// put it.
BOOL CScreenListView::HasPopupFont(uint32_t screenKey) const
{
    LOGFONTA font;
    return m_popupFonts.Lookup(screenKey, font);
}

BOOL CScreenListView::PreCreateWindow(CREATESTRUCTA& cs)
{
    // The styles must be set before the window exists. Without LVS_EDITLABELS the control would
    // never start the label edit that the renaming handlers answer.
    cs.style |= LVS_AUTOARRANGE | LVS_EDITLABELS | LVS_ICON;
    return CListView::PreCreateWindow(cs);
}

int CScreenListView::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    // A result of -1 makes the window's creation fail, so nothing is set up for a window that will
    // not stay.
    if (CListView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The frame makes its panes without an initial update of their views.
    OnInitialUpdate();
    return 0;
}

// May run more than once: the tool tip, the image list and the accelerators are each made only
// while they do not exist yet.
void CScreenListView::OnInitialUpdate()
{
    CListView::OnInitialUpdate();
    if (m_toolTip.GetSafeHwnd() == nullptr && m_toolTip.Create(this, TTS_NOPREFIX))
    {
        // One tool covers any size the pane can take, so resizing needs no update of the
        // rectangle. The text is requested at display time, as it depends on the item under the
        // mouse.
        const CRect everywhere(0, 0, 0x7FFF, 0x7FFF);
        m_toolTip.AddTool(this, LPSTR_TEXTCALLBACKA, &everywhere, 0);
        m_toolTip.Activate(TRUE);
    }
    UpdateThumbnailSize();
    if (m_accelerators == nullptr)
    {
        // The table is looked for in the module that holds it, which need not be the executable.
        LPCSTR table = MAKEINTRESOURCEA(IDR_SEVA_TREE_ACCELERATORS);
        m_accelerators = ::LoadAcceleratorsA(AfxFindResourceHandle(table, RT_ACCELERATOR), table);
    }
}

// The list control paints itself, so the view has nothing to draw.
void CScreenListView::OnDraw(HDC) {}

LRESULT CScreenListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The menu code sees the message before the base class, and only a message it reports as
    // handled ends here with its result.
    if (CoreSeries().panes.screenListOwnerDrawnMenus && HandleOwnerDrawnMenuMessage(message, wParam, lParam, result))
        return result;
    return CListView::WindowProc(message, wParam, lParam);
}

BOOL CScreenListView::HandleOwnerDrawnMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message != WM_INITMENUPOPUP)
        return OwnerDrawnMenus::HandleItemMessage(m_hWnd, message, wParam, lParam, result);
    // The window handles the opening menu first and its result is the one returned; the menu is
    // prepared for drawing afterwards. A nonzero high word of lParam marks the window menu, which
    // is kept out of the XP look.
    result = CListView::WindowProc(message, wParam, lParam);
    OwnerDrawnMenus::PrepareMenu(this, reinterpret_cast<HMENU>(wParam),
                                 OwnerDrawnMenus::IsMenuXP(m_hWnd) && !HIWORD(lParam), FALSE);
    return TRUE;
}

void CScreenListView::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CListView::OnShowWindow(bShow, nStatus);
    int32_t helpId = 0;
    // The id is stored on the window, where OnHelp reads it back. When the core gives no answer,
    // the id set earlier stays.
    if (bShow && SendToSlot(SLOT_CORE, WM_CORE_GET_HELP_CONTEXT, kHelpKindScreenList, Ptr(helpId)) != 0)
        ::SetWindowContextHelpId(m_hWnd, static_cast<DWORD>(helpId));
}

LRESULT CScreenListView::OnHelp(WPARAM, LPARAM)
{
    // Built by hand in the form of a help request for a window, so the hub gets the pane's control
    // id and the context id OnShowWindow stored.
    HELPINFO help = {};
    help.cbSize = sizeof help;
    help.iContextType = HELPINFO_WINDOW;
    help.iCtrlId = GetDlgCtrlID();
    help.hItemHandle = m_hWnd;
    help.dwContextId = ::GetWindowContextHelpId(m_hWnd);
    return SendToSlot(SLOT_HUB, WM_HUB_SHOW_HELP, 1, Ptr(help));
}

LRESULT CScreenListView::OnMouseActivate(WPARAM, LPARAM)
{
    // Activates the pane and still lets the click through, so one click both activates it and
    // selects an item.
    return MA_ACTIVATE;
}

void CScreenListView::OnDestroy()
{
    // Must come before the base class call, while the control can still be asked for its items:
    // their records are reached only through the item data.
    DeleteAllItems();
    CListView::OnDestroy();
}

void CScreenListView::OnDeleteItem(NMHDR* pHeader, LRESULT* pResult)
{
    // The paths that delete a record set the item data to 0 before deleting the item, so the
    // pointer arrives here as null and a freed record is not read.
    auto* info = reinterpret_cast<NMLISTVIEW*>(pHeader);
    if (auto* record = reinterpret_cast<PaneItemRecord*>(info->lParam))
        m_popupFonts.RemoveKey(record->m_ScreenKey);
    *pResult = 0;
}

BOOL CScreenListView::UpdateThumbnailSize()
{
    const CorePaneSeries& panes = CoreSeries().panes;
    int32_t zoom = 0;
    int32_t orientation = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_THUMBNAIL_ZOOM, Ptr(zoom));
    if (panes.thumbnailOrientationCount > 0)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_ORIENTATION, 0, Ptr(orientation));
    const ThumbnailSides sides = SidesOfZoom(zoom, panes);
    // An orientation outside the series' range leaves the earlier width and height in place. A
    // series with no orientations skips the question and passes with orientation 0, as the bound
    // is at least 1.
    if (orientation >= 0 && orientation < std::max<int32_t>(panes.thumbnailOrientationCount, 1))
    {
        // One bit per orientation, set for portrait: with mask 2 and orientation 1, zoom 2 gives
        // 108 wide and 144 high instead of 144 by 108.
        const bool portrait = (panes.thumbnailPortraitOrientations & (1u << orientation)) != 0;
        m_thumbnailWidth = portrait ? sides.shortSide : sides.longSide;
        m_thumbnailHeight = portrait ? sides.longSide : sides.shortSide;
    }
    if (m_thumbnails.GetSafeHandle() == nullptr)
    {
        m_thumbnails.Create(m_thumbnailWidth, m_thumbnailHeight, ILC_COLOR24, 0, 1);
        GetListCtrl().SetImageList(m_thumbnails, LVSIL_NORMAL);
        m_appliedZoom = zoom;
    }
    else if (m_appliedZoom != zoom)
    {
        // An empty list is made anew too, or the next thumbnails would go into one of the old size.
        const int count = m_thumbnails.GetImageCount();
        if (m_thumbnails.DeleteImageList())
        {
            // The new list gets as many images as the old one had, so that the image numbers held
            // by the items still exist until the pictures are replaced.
            m_thumbnails.Create(m_thumbnailWidth, m_thumbnailHeight, ILC_COLOR24, 0, 1);
            if (count > 0)
                m_thumbnails.SetImageCount(static_cast<UINT>(count));
            GetListCtrl().SetImageList(m_thumbnails, LVSIL_NORMAL);
            m_appliedZoom = zoom;
        }
    }
    return TRUE;
}

LRESULT CScreenListView::OnPaneRefresh(WPARAM wParam, LPARAM)
{
    // With the setting off, only a refresh with a nonzero wParam goes through; the message still
    // counts as handled.
    if (m_thumbnailSetting == 0 && wParam == 0)
        return 1;
    UpdateThumbnailSize();
    ScreenListRecord screens;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_LIST_ALL_SCREENS, 0, Ptr(screens));
    // The entries are addresses of ScreenViewInfo records stored as 32-bit numbers, hence the
    // casts wherever they are read.
    const CDWordArray& entries = screens.Entries();
    // The control neither paints nor arranges while the items change, and the image list grows once.
    SetRedraw(FALSE);
    // The order matters: removal shifts the item indexes, so the index by key is made after it,
    // and the images are counted from the items that remain.
    RemoveVanishedScreens(entries);
    IndexItemsByKey();
    ReserveImages(entries);
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        const auto& entry = *reinterpret_cast<const ScreenViewInfo*>(entries.GetAt(i));
        // Entries of any kind other than base (0) and popup (1) get no item.
        if (entry.m_ScreenKind == 0 || entry.m_ScreenKind == 1)
            ShowScreen(entry);
    }
    // Also clears the popup fonts and the image list, which the removal of single items does not
    // do completely.
    if (entries.GetSize() == 0)
        DeleteAllItems();
    SetRedraw(TRUE);
    Invalidate(FALSE);
    // Posted, so that the sort runs after this handler has returned and the indexes used above are
    // no longer needed.
    PostMessage(WM_SCREEN_LIST_SORT, 0, 0);
    return 1;
}

// Finds the known keys that are missing from the entries, then deletes all items carrying one of
// them.
void CScreenListView::RemoveVanishedScreens(const CDWordArray& entries)
{
    std::unordered_set<uint32_t> listed;
    for (int i = 0; i < entries.GetSize(); ++i)
        listed.insert(reinterpret_cast<const ScreenViewInfo*>(entries.GetAt(i))->m_ScreenKey);
    // The keys are collected first and leave m_itemIndexes only at the end, because the map must
    // not change while it is being walked.
    CDWordArray vanished;
    POSITION position = m_itemIndexes.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        int32_t index = 0;
        m_itemIndexes.GetNextAssoc(position, key, index);
        if (listed.count(key) == 0)
            vanished.Add(key);
    }
    if (vanished.GetSize() == 0)
        return;
    const std::unordered_set<uint32_t> gone(vanished.GetData(), vanished.GetData() + vanished.GetSize());
    // From the last item down, so that the indexes still to visit keep their items and images.
    for (int item = GetListCtrl().GetItemCount() - 1; item >= 0; --item)
    {
        PaneItemRecord* record = RecordOf(item);
        if (record == nullptr || gone.count(record->m_ScreenKey) == 0)
            continue;
        // Taken out before the record is deleted, so the set keeps no pointer to freed memory.
        m_imagesDue.erase(record);
        delete record;
        GetListCtrl().SetItemData(item, 0);
        GetListCtrl().DeleteItem(item);
        // Keeps the number of images equal to that of the items. After a sort this may be another
        // item's picture, which does no harm for screens shown again: ShowScreen renumbers their
        // images and marks them due.
        m_thumbnails.Remove(item);
    }
    for (int i = 0; i < vanished.GetSize(); ++i)
        m_itemIndexes.RemoveKey(vanished.GetAt(i));
}

// The item's label and record now; its image when it is first drawn (FetchDueThumbnail).
void CScreenListView::ShowScreen(const ScreenViewInfo& entry)
{
    // Number 12 with the title Main gives "12 Main"; a provisional screen shows its title alone.
    CString label;
    if (entry.m_Provisional == 1)
        label = entry.m_Title;
    else
        label.Format("%d %s", entry.m_ScreenNumber, static_cast<LPCSTR>(entry.m_Title));
    CListCtrl& list = GetListCtrl();
    int32_t inserted = 0;
    // Only tells whether the key has an item. The index found is not used, since a sort may have
    // moved the item since it was stored; the current ones come from m_itemsOfKey.
    if (m_itemIndexes.Lookup(entry.m_ScreenKey, inserted))
    {
        const auto items = m_itemsOfKey.equal_range(entry.m_ScreenKey);
        for (auto found = items.first; found != items.second; ++found)
        {
            const int item = found->second;
            LVITEMA update = {};
            update.mask = LVIF_TEXT | LVIF_IMAGE;
            update.iItem = item;
            update.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(label));
            // Sorting moves items but not images, so the number is set anew to match the item's
            // present place.
            update.iImage = item;
            list.SetItem(&update);
            PaneItemRecord* record = RecordOf(item);
            record->m_Width = entry.m_Size.cx;
            record->m_Height = entry.m_Size.cy;
            record->m_Number = static_cast<int16_t>(entry.m_ScreenNumber);
            // A set, so several refreshes before the item is drawn still lead to one fetch.
            m_imagesDue.insert(record);
        }
    }
    else
    {
        // A new item goes to the end: with 5 items it becomes item 5 with image 5, which
        // ReserveImages has already provided.
        const int image = GetListCtrl().GetItemCount();
        auto* record = new PaneItemRecord(entry.m_ScreenKind == 0 ? kBaseScreenItem : kPopupScreenItem,
                                          entry.m_ScreenKey, static_cast<int16_t>(entry.m_ScreenNumber));
        record->m_Width = entry.m_Size.cx;
        record->m_Height = entry.m_Size.cy;
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = image;
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(label));
        item.iImage = image;
        item.lParam = reinterpret_cast<LPARAM>(record);
        const int index = list.InsertItem(&item);
        // No item took the record over, so it is freed here.
        if (index < 0)
            delete record;
        else
        {
            m_itemIndexes.SetAt(entry.m_ScreenKey, index);
            m_imagesDue.insert(record);
        }
    }
    if (entry.m_ScreenKind == 1)
        RememberPopupFont(entry.m_ScreenKey);
}

void CScreenListView::FetchDueThumbnail(int item)
{
    const PaneItemRecord* record = RecordOf(item);
    // Erasing succeeds only for an item still marked due, so repeated drawing asks the project
    // manager once per refresh.
    if (record == nullptr || m_imagesDue.erase(record) == 0)
        return;
    HBITMAP thumbnail = nullptr;
    if (SendToProjectManager(WM_PM_GET_SCREEN_THUMBNAIL, record->m_ScreenKey, Ptr(thumbnail)) != 1 ||
        thumbnail == nullptr)
    {
        // Not while the control draws: the item goes once the drawing is done.
        PostMessage(WM_SCREEN_LIST_DROP_ITEM, 0, reinterpret_cast<LPARAM>(record));
        return;
    }
    // The image number is asked of the control, because after a sort it differs from the item's
    // index.
    LVITEMA query = {};
    query.mask = LVIF_IMAGE;
    query.iItem = item;
    if (!GetListCtrl().GetItem(&query))
        return;
    bool made = false;
    HBITMAP fitted = FittedThumbnail(thumbnail, GetThumbnailSize(), made);
    // Replace copies the picture into the list, so the stretched copy can be deleted right after,
    // while the project manager's own bitmap is left alone.
    m_thumbnails.Replace(query.iImage, fitted, nullptr);
    if (made)
        ::DeleteObject(fitted);
}

// The image stays in the list unused; the next refresh numbers images and items alike again.
LRESULT CScreenListView::OnDropItem(WPARAM, LPARAM lParam)
{
    const auto* dropped = reinterpret_cast<const PaneItemRecord*>(lParam);
    CListCtrl& list = GetListCtrl();
    // The item is searched by its record's address, as a sort may have moved it between the
    // posting and now.
    int item = -1;
    bool keyElsewhere = false;
    for (int i = 0; i < list.GetItemCount(); ++i)
    {
        const PaneItemRecord* record = RecordOf(i);
        if (record == dropped)
            item = i;
        else if (record != nullptr && dropped != nullptr && record->m_ScreenKey == dropped->m_ScreenKey)
            keyElsewhere = true;
    }
    if (item < 0)
        return 1; // gone with a refresh meanwhile
    // Copied out because the record is deleted before the key is needed again.
    const uint32_t key = dropped->m_ScreenKey;
    m_imagesDue.erase(dropped);
    delete dropped;
    list.SetItemData(item, 0);
    list.DeleteItem(item);
    // The key stays known while another item shows the same screen. Once it is removed, a later
    // refresh that still reports the screen inserts it again and tries its thumbnail anew.
    if (!keyElsewhere)
        m_itemIndexes.RemoveKey(key);
    return 1;
}

// Mixes two fonts: height, weight and slant come from the list's font, face and character set from
// the screen title's. A title set in large Arial thus appears as Arial at the label's size.
void CScreenListView::RememberPopupFont(uint32_t screenKey)
{
    LOGFONTA font = {};
    // Null when no font was ever set on the control; the stock GUI font then supplies the
    // measures.
    HFONT listFont = GetFont();
    ::GetObjectA(listFont != nullptr ? listFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)),
                 sizeof font, &font);
    LOGFONTA title = {};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_TITLE_FONT, screenKey, Ptr(title));
    font.lfCharSet = title.lfCharSet;
    font.lfOutPrecision = title.lfOutPrecision;
    font.lfClipPrecision = title.lfClipPrecision;
    font.lfQuality = title.lfQuality;
    font.lfPitchAndFamily = title.lfPitchAndFamily;
    memcpy(font.lfFaceName, title.lfFaceName, sizeof font.lfFaceName);
    m_popupFonts.SetAt(screenKey, font);
}

void CScreenListView::DeleteAllItems()
{
    CListCtrl& list = GetListCtrl();
    for (int item = 0; item < list.GetItemCount(); ++item)
    {
        // The records go first and the item data is zeroed, because the control reports its items'
        // deletion to OnDeleteItem, which would otherwise read freed records.
        delete RecordOf(item);
        list.SetItemData(item, 0);
    }
    list.DeleteAllItems();
    m_imagesDue.clear();
    m_itemIndexes.RemoveAll();
    m_popupFonts.RemoveAll();
    // Index -1 removes all images; the list itself stays, with its size, for the next refresh.
    if (m_thumbnails.GetSafeHandle() != nullptr)
        m_thumbnails.Remove(-1);
}

PaneItemRecord* CScreenListView::RecordOf(int item) const
{
    // Gives null for a negative index and for an item whose data was zeroed, so callers test the
    // result.
    return item >= 0 ? reinterpret_cast<PaneItemRecord*>(GetListCtrl().GetItemData(item)) : nullptr;
}

// Grows the image list in one step for all entries that have no item yet: 8 items and 3 new
// screens give 11 images.
void CScreenListView::ReserveImages(const CDWordArray& entries)
{
    int added = 0;
    int32_t index = 0;
    for (int i = 0; i < entries.GetSize(); ++i)
        if (!m_itemIndexes.Lookup(reinterpret_cast<const ScreenViewInfo*>(entries.GetAt(i))->m_ScreenKey, index))
            ++added;
    const int items = GetListCtrl().GetItemCount();
    // The second test catches a count that has drifted without new screens, as after OnDropItem: 7
    // items with 8 images are cut back to 7.
    if (added > 0 || m_thumbnails.GetImageCount() != items)
        m_thumbnails.SetImageCount(static_cast<UINT>(items + added));
}

void CScreenListView::IndexItemsByKey()
{
    // Made from scratch, since the indexes are right only until items are deleted or sorted.
    m_itemsOfKey.clear();
    const int count = GetListCtrl().GetItemCount();
    for (int item = 0; item < count; ++item)
        if (const PaneItemRecord* record = RecordOf(item))
            m_itemsOfKey.emplace(record->m_ScreenKey, item);
}

LRESULT CScreenListView::OnSort(WPARAM, LPARAM)
{
    // SortItems hands CompareItems the items' data, that is their records, not their indexes.
    GetListCtrl().SortItems(CompareItems, 0);
    return 1;
}

// Never "equal": equal numbers, like a larger first number, put the first item after the second.
int CALLBACK CScreenListView::CompareItems(LPARAM first, LPARAM second, LPARAM)
{
    const auto* a = reinterpret_cast<const PaneItemRecord*>(first);
    const auto* b = reinterpret_cast<const PaneItemRecord*>(second);
    // Items without a record go to the end.
    if (a == nullptr || b == nullptr)
        return a == nullptr ? 1 : -1;
    // The kind outweighs the number: base screen 12 comes before popup screen 1.
    if (a->m_Kind != b->m_Kind)
        return a->m_Kind == kBaseScreenItem ? -1 : 1;
    return a->m_Number < b->m_Number ? -1 : 1;
}

// Lets code that does not know the class's declaration create the view through its runtime class.
CRuntimeClass* ScreenListViewClass()
{
    return RUNTIME_CLASS(CScreenListView);
}
