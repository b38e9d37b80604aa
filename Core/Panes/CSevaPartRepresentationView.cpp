// The parts palette's choices and thumbnails: the kind list, the library list of the chosen kind
// (its user design libraries, then its design categories, or the picture libraries), and the
// thumbnails of the chosen entry on the current screen's background colour.
#include "Panes/CSevaPartRepresentationView.h"

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/PartLibraryVisitor.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/PictureCategoryRecord.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/CPartRepresentationPane.h"
#include "MessageParam.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "UiText.h"

IMPLEMENT_DYNCREATE(CSevaPartRepresentationView, CFormView)

BEGIN_MESSAGE_MAP(CSevaPartRepresentationView, CFormView)
    ON_WM_SIZE()
    ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
    ON_MESSAGE(WM_PARTREP_RELOAD, OnReload)
    ON_MESSAGE(WM_PARTREP_SHOW_NAMES, OnShowNames)
    ON_MESSAGE(WM_PARTREP_SET_SCREEN, OnSetScreen)
    ON_MESSAGE(WM_PARTREP_REFRESH, OnRefresh)
    ON_MESSAGE(WM_PARTREP_SAVE_SELECTION, OnSaveSelection)
    ON_COMMAND(IDC_SEVA_PART_STATE_SECOND, OnSecondState)
    ON_COMMAND(IDC_SEVA_PART_STATE_FIRST, OnFirstState)
    ON_NOTIFY(LVN_BEGINDRAG, IDC_SEVA_PART_THUMBNAILS, OnBeginDrag)
END_MESSAGE_MAP()

namespace
{
struct CategoryText
{
    uint16_t code;
    UINT text;
};
// Code 5 has no row, so FillLibraryCombo adds no entry for a category with that code.
constexpr CategoryText kCategoryTexts[] = {
    {1, TXT_UI_DESIGN_CATEGORY_1},   {2, TXT_UI_DESIGN_CATEGORY_2},   {3, TXT_UI_DESIGN_CATEGORY_3},
    {4, TXT_UI_DESIGN_CATEGORY_4},   {6, TXT_UI_DESIGN_CATEGORY_6},   {7, TXT_UI_DESIGN_CATEGORY_7},
    {8, TXT_UI_DESIGN_CATEGORY_8},   {9, TXT_UI_DESIGN_CATEGORY_9},   {10, TXT_UI_DESIGN_CATEGORY_10},
    {11, TXT_UI_DESIGN_CATEGORY_11}, {12, TXT_UI_DESIGN_CATEGORY_12}, {13, TXT_UI_DESIGN_CATEGORY_13},
    {14, TXT_UI_DESIGN_CATEGORY_14},
};

// The two state buttons are shown for these kinds and hidden for the others.
constexpr int32_t kTwoStateKinds[] = {501, 502, 503, 504, 509, 526, 535};
// OnKindChanged gives these kinds kListOptionFlags in the request and all other kinds 0, so no
// flag is left over from the kind chosen before.
constexpr int32_t kListOptionKinds[] = {513, 514, 543};
constexpr uint32_t kListOptionFlags = 2;

// A text that OnKindChanged sends for the matching kind before it fills the library list. A kind
// may have no row.
struct DesignHint
{
    int32_t typeCode;
    const char* text;
};
constexpr DesignHint kDesignHints[] = {
    {505, "2-notch No-return, 3-notch No-return, 3-notch R-return, 3-notch L-return, 3-notch Both-return"},
    {516, "HORIZONTAL"},
    {518, "HORIZONTAL"},
    {519, "90 DEGREE METER"},
};

// The thumbnails' spacing beyond an image: designs, pictures, and either without names.
constexpr SIZE kNamedDesignSpacing = {40, 40};
constexpr SIZE kNamedPictureSpacing = {20, 40};
constexpr SIZE kUnnamedSpacing = {10, 10};
constexpr int kListTopMargin = 30;

template <typename T, size_t N> bool Contains(const T (&table)[N], T value)
{
    for (const T& entry : table)
        if (entry == value)
            return true;
    return false;
}

// The part library of the main frame, copied by the core's visit.
class PictureLibraryCopy : public PartLibraryVisitor
{
public:
    explicit PictureLibraryCopy(PartLibrary& target) : m_target(target) {}
    // A null library leaves the target as it was. The target is held by reference and must outlive
    // the visit.
    void Visit(PartLibrary* library) override
    {
        if (library != nullptr)
            m_target = *library;
    }

private:
    PartLibrary& m_target;
};

// Without a list the size is 0 by 0, so the spacing alone then makes up the cell.
SIZE ImageSizeOf(HIMAGELIST images)
{
    int cx = 0;
    int cy = 0;
    if (images != nullptr)
        ImageList_GetIconSize(images, &cx, &cy);
    return SIZE{cx, cy};
}

// The control takes the distance from one icon to the next, not the gap, so the image size is
// added. A 48 by 48 image takes 88 by 88 as a named design, 68 by 88 as a named picture and 58 by
// 58 without names.
void SetIconSpacing(CListCtrl& list, SIZE image, SIZE spacing)
{
    list.SendMessage(LVM_SETICONSPACING, 0, MAKELPARAM(image.cx + spacing.cx, image.cy + spacing.cy));
}

CString FileTitleOf(const CString& path)
{
    // "Lib\pump.v2.bmp" gives "pump.v2": the last dot ends the name. Without a backslash
    // ReverseFind gives -1, so the text is taken from 0, that is, whole.
    CString name = path.Mid(path.ReverseFind('\\') + 1);
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}
} // namespace

CRuntimeClass* PartRepresentationViewClass()
{
    return RUNTIME_CLASS(CSevaPartRepresentationView);
}

// The item data that marks the picture libraries in the kind list. FillKindCombo stores it on the
// last row and the other methods compare ChosenKind with it, so both sides must take it from here.
// With no kinds at all it is -1, which ChosenKind also gives when nothing is chosen.
int32_t CSevaPartRepresentationView::PictureLibrariesEntry()
{
    const CorePaneSeries& panes = CoreSeries().panes;
    if (panes.lastPartEntry != 0)
        return panes.lastPartEntry;
    return panes.partKindCount > 0 ? panes.partKinds[panes.partKindCount - 1].itemData : -1;
}

CSevaPartRepresentationView::CSevaPartRepresentationView() : CFormView(IDD_SEVA_PART_REPRESENTATION)
{
    m_request.m_TypeCode = 501;
    m_request.m_ColourSource = PartRepresentationRecord::kOwnBackground;
}

void CSevaPartRepresentationView::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_SEVA_PART_KIND_COMBO, m_kindCombo);
    DDX_Control(pDX, IDC_SEVA_PART_LIBRARY_COMBO, m_libraryCombo);
    DDX_Control(pDX, IDC_SEVA_PART_THUMBNAILS, m_thumbnailList);
    // DDX_Radio counts from the first button of the group, so 0 is the second-state button and 1
    // the first-state one, matching what OnSecondState and OnFirstState store.
    DDX_Radio(pDX, IDC_SEVA_PART_STATE_SECOND, m_radio);
    // Points to a member, so it stays good as long as the view does. It is set before
    // OnKindChanged and the others send the request.
    m_request.m_OwnerWindow = &m_thumbnailList;
}

void CSevaPartRepresentationView::OnInitialUpdate()
{
    // The base call binds the controls through DoDataExchange, so it comes first. The update MFC
    // sends during a first call finds m_initialized still unset, and RefreshThumbnails returns at
    // once.
    CFormView::OnInitialUpdate();
    m_initialized = TRUE;
    Layout();
    m_listBackground = m_request.m_OwnBackgroundColour;
    m_thumbnailList.SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(m_listBackground));
}

void CSevaPartRepresentationView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Updates with a hint are meant for others and do not touch the thumbnails.
    if (lHint == 0)
        RefreshThumbnails();
}

int32_t CSevaPartRepresentationView::ChosenKind() const
{
    const int selected = m_kindCombo.GetCurSel();
    // The kind is the row's item data, not its index, since FillKindCombo may leave a row out.
    return selected >= 0 ? static_cast<int32_t>(m_kindCombo.GetItemData(selected)) : -1;
}

void CSevaPartRepresentationView::OnSize(UINT nType, int cx, int cy)
{
    CFormView::OnSize(nType, cx, cy);
    Layout();
}

void CSevaPartRepresentationView::Layout()
{
    // Size messages can arrive before the controls are bound, and there is nothing to place until
    // then.
    if (!m_initialized || m_thumbnailList.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    CRect kind;
    CRect library;
    m_kindCombo.GetWindowRect(&kind);
    m_libraryCombo.GetWindowRect(&library);
    // With two combo boxes 24 pixels high the list starts at 78. In a client area 60 high its
    // height becomes 0 instead of negative.
    const int top = client.top + kind.Height() + library.Height() + kListTopMargin;
    m_thumbnailList.SetWindowPos(nullptr, 0, top, client.Width(), client.bottom > top ? client.bottom - top : 0,
                                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The icons keep their old places when the control is resized, so they are arranged again.
    m_thumbnailList.SendMessage(LVM_ARRANGE, LVA_SNAPTOGRID, 0);
}

LRESULT CSevaPartRepresentationView::OnMouseActivate(WPARAM, LPARAM)
{
    // The view class's own handling, which would make this the frame's active view, is not called.
    return MA_ACTIVATE;
}

LRESULT CSevaPartRepresentationView::OnReload(WPARAM, LPARAM)
{
    // The saved choice is restored once; after that a reload answers 1 and leaves the user's
    // choice alone.
    if (!m_pendingLoad)
        return 1;
    // The frame may ask before it ran the pane's initial update, which binds the controls.
    if (m_kindCombo.GetSafeHwnd() == nullptr)
        OnInitialUpdate();
    m_radio = 0;
    m_initialized = TRUE;
    ProjectFlagsSetting settings;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, Ptr(settings));
    const int savedKind = settings.m_OrderedIndex.m_PartKindIndex;
    const int savedLibrary = settings.m_OrderedIndex.m_PartLibraryIndex;
    // An already filled list is kept, so a second fill cannot double its rows.
    if (m_kindCombo.GetCount() == 0)
        FillKindCombo();
    // A saved index below 0 or past the end, for instance from a series with more kinds, falls
    // back to the first row.
    m_kindCombo.SetCurSel(savedKind < 0 || savedKind >= m_kindCombo.GetCount() ? 0 : savedKind);
    // Setting the selection from code sends no notification, so the change is handled by a direct
    // call. It fills the library list with the first entry chosen; the saved entry is restored
    // below.
    OnKindChanged();
    if (ChosenKind() == PictureLibrariesEntry())
    {
        // An index past the end clears the selection; BuildPictureList then finds no library and
        // leaves the list empty.
        m_libraryCombo.SetCurSel(savedLibrary < 0 ? 0 : savedLibrary);
        OnLibraryChanged();
    }
    else
    {
        // The saved entry's thumbnails are built now, not only once the screen's defaults differ.
        m_reload = TRUE;
        FillLibraryCombo(savedLibrary);
        m_reload = FALSE;
    }
    // Overwritten only if the call answers; otherwise the request keeps its colour.
    COLORREF background = m_request.m_OwnBackgroundColour;
    if (m_currentScreen != 0 &&
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_BACKGROUND, m_currentScreen, Ptr(background)) != 0)
        m_request.m_OwnBackgroundColour = background;
    Layout();
    ShowStateButtons(Contains(kTwoStateKinds, ChosenKind()));
    m_pendingLoad = FALSE;
    return 1;
}

void CSevaPartRepresentationView::FillKindCombo()
{
    const CorePaneSeries& panes = CoreSeries().panes;
    // The list keeps the orientation of its first fill; an empty project-manager slot is landscape.
    int32_t orientation = 0;
    // Asked only for a series that hides a kind in portrait; for the others the orientation makes
    // no difference.
    if (panes.portraitHiddenKind != 0)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_ORIENTATION, 0, Ptr(orientation));
    for (int32_t row = 0; row < panes.partKindCount; ++row)
    {
        const PartKindRow& kind = panes.partKinds[row];
        if (orientation == 1 && kind.itemData == panes.portraitHiddenKind)
            continue;
        // Counted by the table's row, not the list's index, so the picture libraries keep their
        // entry even when a kind before them was left out.
        const bool last = row == panes.partKindCount - 1;
        CString text;
        FetchUiText(kind.label, text);
        // The item data goes to the index AddString returns, which holds even if the list sorts
        // its rows.
        const int index = m_kindCombo.AddString(text);
        m_kindCombo.SetItemData(index, static_cast<DWORD_PTR>(last ? PictureLibrariesEntry() : kind.itemData));
    }
}

void CSevaPartRepresentationView::ShowStateButtons(BOOL show)
{
    for (int id : {IDC_SEVA_PART_STATE_SECOND, IDC_SEVA_PART_STATE_FIRST})
        ::ShowWindow(::GetDlgItem(m_hWnd, id), show ? SW_SHOW : SW_HIDE);
}

void CSevaPartRepresentationView::SetUserLibraryFromSelection()
{
    const int selected = m_libraryCombo.GetCurSel();
    // User libraries have numbers from kFirstUserLibrary up and design categories lie below.
    // RefreshThumbnails takes one of two ways by this flag, so it must be set after every change
    // of selection.
    m_userLibrary = selected >= 0 && m_libraryCombo.GetItemData(selected) >= kFirstUserLibrary;
}

void CSevaPartRepresentationView::OnKindChanged()
{
    m_radio = 0;
    const int32_t kind = ChosenKind();
    if (kind == PictureLibrariesEntry())
    {
        // OnLibraryChanged tells designs from pictures by whether the code lists are empty, so
        // they have to be cleared before the picture libraries are filled in.
        m_request.m_ThumbnailSets.RemoveAll();
        m_request.m_PictureSets.RemoveAll();
        m_request.m_CategoryCodes.RemoveAll();
        m_request.m_PictureCategoryCodes.RemoveAll();
        m_request.m_PictureCategoryNames.RemoveAll();
        // BuildPictureList does nothing but set the background unless this is set, and it clears
        // it when done.
        m_reload = TRUE;
        FillPictureLibraryCombo();
        ShowStateButtons(FALSE);
        return;
    }
    // The request is completed before it is sent: the design names asked for below depend on its
    // kind.
    m_request.m_TypeCode = kind;
    m_request.m_Flags = Contains(kListOptionKinds, kind) ? kListOptionFlags : 0;
    m_request.m_DesignNumbers = {0, 0};
    ShowStateButtons(TRUE);
    m_libraryCombo.EnableWindow(TRUE);
    // The sets belong to the kind chosen before and must not be found again by a category code the
    // new kind shares.
    m_request.m_ThumbnailSets.RemoveAll();
    m_request.m_PictureSets.RemoveAll();
    // FillLibraryCombo reads the code and name lists of this same request, so the call has to come
    // before it.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_DESIGN_NAME_LISTS, reinterpret_cast<WPARAM>(&m_request), 0);
    ShowStateButtons(Contains(kTwoStateKinds, kind));
    for (const DesignHint& hint : kDesignHints)
    {
        if (hint.typeCode != kind)
            continue;
        CString text = hint.text;
        SendToSlot(SLOT_REPRESENTATION, WM_REP_SELECT_DESIGN_GROUP, 1, Ptr(text));
    }
    // Forces the thumbnails to be built even if the screen's defaults for this kind have not
    // changed.
    m_reload = TRUE;
    FillLibraryCombo(0);
    SetUserLibraryFromSelection();
    m_reload = FALSE;
    // Shows the state reset at the top on the radio buttons.
    UpdateData(FALSE);
}

// The given index counts the entries as listed: the named user libraries first, then the
// categories. It is not a category code, and a negative one stands for the first entry.
void CSevaPartRepresentationView::FillLibraryCombo(int select)
{
    m_libraryCombo.ResetContent();
    for (int i = 0; i < m_request.m_PictureCategoryCodes.GetSize(); ++i)
    {
        // Codes and names run in parallel. A code without a name, or past the end of the names,
        // gets no entry.
        const CString name = i < m_request.m_PictureCategoryNames.GetSize() ? m_request.m_PictureCategoryNames[i] : CString();
        if (name.IsEmpty())
            continue;
        const int index = m_libraryCombo.AddString(name);
        m_libraryCombo.SetItemData(index, m_request.m_PictureCategoryCodes[i]);
    }
    for (int i = 0; i < m_request.m_CategoryCodes.GetSize(); ++i)
    {
        const uint16_t code = m_request.m_CategoryCodes[i];
        for (const CategoryText& category : kCategoryTexts)
        {
            if (category.code != code)
                continue;
            CString text;
            FetchUiText(category.text, text);
            const int index = m_libraryCombo.AddString(text);
            m_libraryCombo.SetItemData(index, code);
        }
    }
    m_libraryCombo.SetCurSel(select < 0 ? 0 : select);
    // Must follow the selection and precede the two calls below, which choose the messages they
    // send by this flag.
    SetUserLibraryFromSelection();
    // This also refreshes the thumbnails, but returns early when there is no current screen, so
    // the refresh is called again after it. If the first one did the work, m_reload is clear and
    // the second rebuilds only if the defaults changed.
    FollowScreenBackground(m_currentScreen);
    RefreshThumbnails();
}

void CSevaPartRepresentationView::FillPictureLibraryCombo()
{
    m_libraryCombo.ResetContent();
    PictureLibraryCopy copy(m_pictureLibraries);
    // The cast to the base class comes first because the receiver sees just an address; it must be
    // that of the PartLibraryVisitor part. The copy object has to live until the visit is over.
    SendToSlot(SLOT_CORE, WM_CORE_PASS_TO_MAIN_FRAME, 0, reinterpret_cast<LPARAM>(static_cast<PartLibraryVisitor*>(&copy)));
    for (int i = 0; i < m_pictureLibraries.GetCount(); ++i)
    {
        const PartLibraryEntry* library = m_pictureLibraries.GetEntry(i);
        const int index = m_libraryCombo.AddString(library->caption);
        // The library's number is stored, and ChosenPictureLibrary looks the entry up by it, so
        // the order of the list does not matter.
        m_libraryCombo.SetItemData(index, static_cast<DWORD_PTR>(library->typeCode));
    }
    m_libraryCombo.SetCurSel(0);
    FollowScreenBackground(m_currentScreen);
    OnLibraryChanged();
}

void CSevaPartRepresentationView::OnLibraryChanged()
{
    m_reload = TRUE;
    // A design kind fills at least one of these lists and OnKindChanged empties both for the
    // picture libraries, so their sizes tell which kind of entry was chosen.
    if (m_request.m_CategoryCodes.GetSize() > 0 || m_request.m_PictureCategoryCodes.GetSize() > 0)
    {
        SetUserLibraryFromSelection();
        RefreshThumbnails();
        m_reload = FALSE;
        return;
    }
    BuildPictureList();
}

void CSevaPartRepresentationView::OnSecondState()
{
    m_radio = 0;
    // The other state's images are shown by building again, as neither the kind nor the library
    // has changed. The flag is cleared afterwards in case the refresh returned early.
    m_reload = TRUE;
    RefreshThumbnails();
    m_reload = FALSE;
}

void CSevaPartRepresentationView::OnFirstState()
{
    m_radio = 1;
    m_reload = TRUE;
    RefreshThumbnails();
    m_reload = FALSE;
}

BOOL CSevaPartRepresentationView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // This notice comes when the user settles on an entry, not when code sets the selection, so
    // the methods that call SetCurSel follow up by themselves.
    if (HIWORD(wParam) == CBN_SELENDOK && LOWORD(wParam) == IDC_SEVA_PART_KIND_COMBO)
    {
        OnKindChanged();
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELENDOK && LOWORD(wParam) == IDC_SEVA_PART_LIBRARY_COMBO)
    {
        OnLibraryChanged();
        return TRUE;
    }
    return CFormView::OnCommand(wParam, lParam);
}

void CSevaPartRepresentationView::RefreshThumbnails()
{
    if (!m_initialized || m_thumbnailList.GetSafeHwnd() == nullptr)
        return;
    m_thumbnailList.SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(m_listBackground));
    if (ChosenKind() == PictureLibrariesEntry())
    {
        BuildPictureList();
        return;
    }
    const int selected = m_libraryCombo.GetCurSel();
    if (selected < 0)
        return;
    // Both ways below look up their set by this code, so it is written before either sends the
    // request.
    m_request.m_SelectedCategoryCode = static_cast<uint16_t>(m_libraryCombo.GetItemData(selected));
    const RepresentationImageSet* set = nullptr;
    if (!m_userLibrary)
    {
        // The screen's defaults are fetched even when a reload is due, so the images are built
        // from the current ones. An answer of 1 means something was copied; with neither that nor
        // a reload, the thumbnails on show stay.
        int32_t copied = 0;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SYNC_KIND_DEFAULTS, reinterpret_cast<WPARAM>(&copied), Ptr(m_request));
        if ((copied == 1 || m_reload) &&
            SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_CATEGORY_THUMBNAILS, reinterpret_cast<WPARAM>(&m_request), 0) != 0)
            set = PartRepresentationRecord::SetOf(m_request.m_ThumbnailSets, m_request.m_SelectedCategoryCode);
    }
    else if (m_reload)
    {
        // A user library has no defaults to compare, so its pictures are built only on a reload.
        SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_PICTURE_LISTS, reinterpret_cast<WPARAM>(&m_request), 0);
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_NOTE_DESIGN_LIBRARY, 0, Ptr(m_request));
        set = PartRepresentationRecord::SetOf(m_request.m_PictureSets, m_request.m_SelectedCategoryCode);
    }
    // Null when nothing had to be built or no set has the code; the list then keeps its items.
    if (set != nullptr)
        ShowThumbnailSet(*set);
    m_reload = FALSE;
}

void CSevaPartRepresentationView::ShowThumbnailSet(const RepresentationImageSet& set)
{
    // State 0 shows the off images and state 1 the on images. A missing list returns before the
    // items are deleted.
    HIMAGELIST images = m_radio == 0 ? set.m_OffImages : set.m_OnImages;
    if (images == nullptr)
        return;
    const SIZE image = ImageSizeOf(images);
    m_thumbnailList.DeleteAllItems();
    m_thumbnailList.SetImageList(images, LVSIL_NORMAL);
    const int count = ImageList_GetImageCount(images);
    // Item and image indexes are the same, one item per image.
    for (int i = 0; i < count; ++i)
    {
        LVITEMA item = {};
        item.mask = LVIF_IMAGE | (m_showNames ? LVIF_TEXT : 0);
        item.iItem = i;
        item.iImage = i;
        // The name must stay alive until InsertItem has read it. An image without a design name
        // gets an empty text.
        CString name = i < set.m_DesignNames.GetSize() ? set.m_DesignNames[i] : CString();
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(name));
        m_thumbnailList.InsertItem(&item);
    }
    SetIconSpacing(m_thumbnailList, image, m_showNames ? kNamedDesignSpacing : kUnnamedSpacing);
}

const PartLibraryEntry* CSevaPartRepresentationView::ChosenPictureLibrary() const
{
    const int selected = m_libraryCombo.GetCurSel();
    if (selected < 0)
        return nullptr;
    // Searched by the stored number; a null result means no selection or a number the copied
    // library no longer has.
    const auto number = static_cast<int32_t>(m_libraryCombo.GetItemData(selected));
    for (int i = 0; i < m_pictureLibraries.GetCount(); ++i)
        if (m_pictureLibraries.GetEntry(i)->typeCode == number)
            return m_pictureLibraries.GetEntry(i);
    return nullptr;
}

void CSevaPartRepresentationView::BuildPictureList()
{
    // Set before the check for a reload, so a new background shows even when the pictures are
    // kept.
    m_thumbnailList.SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(m_listBackground));
    if (!m_reload)
        return;
    m_thumbnailList.DeleteAllItems();
    // The entry belongs to m_pictureLibraries and is changed below, where its image list is
    // replaced.
    auto* library = const_cast<PartLibraryEntry*>(ChosenPictureLibrary());
    if (library != nullptr)
    {
        // The old images go first, since a CImageList must be empty before another handle is
        // attached. The items were deleted above, so none refers to them.
        library->images.DeleteImageList();
        PictureCategoryRecord pictures;
        pictures.m_Name = library->caption;
        pictures.m_SubFolder = library->kindName;
        pictures.m_FileNames.Append(library->files);
        // The pictures are loaded for this background, which is why FollowScreenBackground asks
        // for a reload when the colour changes.
        pictures.m_BackColor = m_request.m_OwnBackgroundColour;
        CString root = m_pictureLibraries.folder;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_LOAD_FAVORITES, Ptr(root), Ptr(pictures));
        // Once attached, the images belong to the library's entry and are freed at the next build.
        if (pictures.m_ImageList != nullptr)
            library->images.Attach(pictures.m_ImageList);
        // The paths run parallel to the images: item i shows the file title of path i, or nothing
        // if there are fewer paths.
        m_picturePaths.RemoveAll();
        m_picturePaths.Append(pictures.m_Paths);
        m_thumbnailList.SetImageList(library->images, LVSIL_NORMAL);
        for (int i = 0; i < library->images.GetImageCount(); ++i)
        {
            LVITEMA item = {};
            item.mask = LVIF_IMAGE | (m_showNames ? LVIF_TEXT : 0);
            item.iItem = i;
            item.iImage = i;
            CString name = i < m_picturePaths.GetSize() ? FileTitleOf(m_picturePaths[i]) : CString();
            item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(name));
            m_thumbnailList.InsertItem(&item);
        }
        SetIconSpacing(m_thumbnailList, library->images.GetImageSize(), m_showNames ? kNamedPictureSpacing : kUnnamedSpacing);
    }
    m_reload = FALSE;
}

LRESULT CSevaPartRepresentationView::OnShowNames(WPARAM wParam, LPARAM)
{
    m_showNames = wParam != 0;
    // The names are put in when the items are inserted, so switching them on or off needs a
    // rebuild.
    m_reload = TRUE;
    RefreshThumbnails();
    m_reload = FALSE;
    return 1;
}

LRESULT CSevaPartRepresentationView::OnRefresh(WPARAM wParam, LPARAM)
{
    // A 2 runs the whole kind change again, library list included, and ends on the first library;
    // other values only refresh the thumbnails.
    if (wParam == 2)
        OnKindChanged();
    else
        RefreshThumbnails();
    return 1;
}

LRESULT CSevaPartRepresentationView::OnSaveSelection(WPARAM, LPARAM lParam)
{
    auto* settings = ParamAs<ProjectFlagsSetting>(lParam);
    if (settings == nullptr)
        return 1;
    // List indexes are saved, as OnReload reads them back. With nothing chosen -1 is stored, which
    // OnReload takes as the first entry.
    settings->m_OrderedIndex.m_PartKindIndex = m_kindCombo.GetCurSel();
    settings->m_OrderedIndex.m_PartLibraryIndex = m_libraryCombo.GetCurSel();
    return 1;
}

LRESULT CSevaPartRepresentationView::OnSetScreen(WPARAM wParam, LPARAM)
{
    // A key of 0 makes the view look for the active screen itself.
    FollowScreenBackground(static_cast<uint32_t>(wParam));
    return 1;
}

// Goes from the main window to the active screen's frame and from there to its record. A missing
// link gives 0, which callers take as no screen.
uint32_t CSevaPartRepresentationView::ActiveScreenKey() const
{
    HWND main = nullptr;
    SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, Ptr(main));
    HWND frame = main != nullptr ? reinterpret_cast<HWND>(::SendMessageA(main, WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, 0))
                                 : nullptr;
    ScreenFileRequest record;
    if (frame == nullptr ||
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_OPEN_SCREEN_RECORD, reinterpret_cast<WPARAM>(frame), Ptr(record)) == 0)
        return 0;
    return record.m_OwnerKey;
}

void CSevaPartRepresentationView::FollowScreenBackground(uint32_t screenKey)
{
    m_currentScreen = screenKey != 0 ? screenKey : ActiveScreenKey();
    // Without a screen the colours, the thumbnails and a pending reload are left as they are.
    if (m_currentScreen == 0)
        return;
    int32_t library = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, m_currentScreen, Ptr(library));
    const COLORREF before = m_request.m_OwnBackgroundColour;
    const bool pictures = ChosenKind() == PictureLibrariesEntry();
    // A library screen shows designs on black. For pictures on a library screen neither branch
    // runs, and the colours stay as they were.
    if (library != 0 && !pictures)
    {
        m_request.m_OwnBackgroundColour = 0;
        m_listBackground = 0;
    }
    else if (library == 0)
    {
        // Starts as the present colour and is stored only if the project manager answers.
        COLORREF background = m_request.m_OwnBackgroundColour;
        if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_BACKGROUND, m_currentScreen, Ptr(background)) != 0)
        {
            m_request.m_OwnBackgroundColour = background;
            m_listBackground = background;
        }
    }
    // Only ever raised here, so a reload the caller asked for is not lost when the colour stays
    // the same.
    if (m_request.m_OwnBackgroundColour != before)
        m_reload = TRUE;
    m_thumbnailList.SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(m_listBackground));
    m_thumbnailList.Invalidate(TRUE);
    // Both ways clear m_reload once they have built, so a caller that needs another build must set
    // it again.
    if (pictures)
        BuildPictureList();
    else
        RefreshThumbnails();
}
