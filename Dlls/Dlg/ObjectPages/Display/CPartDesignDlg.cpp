#include "ObjectPages/Display/CPartDesignDlg.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "CString.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPartDesignDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "UiText.h"
#include "Frame/SeriesRequests.h"

namespace
{
struct CategoryText
{
    uint16_t category;
    UINT text;
};
// A category without a text here is not offered.
constexpr CategoryText kCategoryTexts[] = {
    {1, TXT_UI_DESIGN_CATEGORY_1},   {2, TXT_UI_DESIGN_CATEGORY_2}, {3, TXT_UI_DESIGN_CATEGORY_3},
    {4, TXT_UI_DESIGN_CATEGORY_4},   {7, TXT_UI_DESIGN_CATEGORY_7}, {6, TXT_UI_DESIGN_CATEGORY_6},
    {8, TXT_UI_DESIGN_CATEGORY_8},   {9, TXT_UI_DESIGN_CATEGORY_9}, {10, TXT_UI_DESIGN_CATEGORY_10},
    {11, TXT_UI_DESIGN_CATEGORY_11},
};
constexpr int32_t kSizeOptionKinds[] = {TYPE_BIT_BUTTON,  TYPE_WORD_BUTTON, TYPE_SCREEN_BUTTON,
                                        TYPE_KEY_BUTTON,  TYPE_LAMP,        TYPE_PRINT_BUTTON,
                                        TYPE_MULTI_BUTTON};
constexpr int kHorizontalCategory = 6;
constexpr int kVerticalCategory = 7;

WPARAM Request(PartRepresentationRecord* request)
{
    return reinterpret_cast<WPARAM>(request);
}
} // namespace

CPartDesignDlg::CPartDesignDlg(PartRepresentationRecord* request, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_PART_DESIGN, pParentWnd), m_request(request)
{
    // The manager draws the thumbnails compatible with the design list.
    m_previousOwner = m_request->m_OwnerWindow;
    m_request->m_OwnerWindow = &m_list;
}

// The request outlives the dialog: it must not keep pointing at the list.
CPartDesignDlg::~CPartDesignDlg()
{
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.Detach();
    if (m_request->m_OwnerWindow == &m_list)
        m_request->m_OwnerWindow = m_previousOwner;
}

bool CPartDesignDlg::OffersSizeOption(int32_t typeCode)
{
    return std::find(std::begin(kSizeOptionKinds), std::end(kSizeOptionKinds), typeCode) !=
           std::end(kSizeOptionKinds);
}

bool CPartDesignDlg::TurnsRectangle(int32_t typeCode, int openingCategory, int chosenCategory)
{
    if (typeCode != TYPE_PIE_CHART && typeCode != TYPE_POTENTIO_METER)
        return false;
    return (openingCategory == kHorizontalCategory && chosenCategory == kVerticalCategory) ||
           (openingCategory == kVerticalCategory && chosenCategory == kHorizontalCategory);
}

BOOL CPartDesignDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_sizeOption = 0;
    m_list.Attach(::GetDlgItem(m_hWnd, IDC_PARTDESIGN_LIST));
    ::CheckRadioButton(m_hWnd, IDC_PARTDESIGN_SIZE_1, IDC_PARTDESIGN_SIZE_0, IDC_PARTDESIGN_SIZE_0);
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_DESIGN_NAME_LISTS, Request(m_request), 0);
    FillCategories();
    uint16_t category = 0;
    int index = 0;
    if (m_request->m_DesignName.IsEmpty())
        ::SendDlgItemMessageA(m_hWnd, IDC_PARTDESIGN_CATEGORY, CB_SETCURSEL, 0, 0);
    else
    {
        if (FindDesign(m_request->m_DesignName, category, index))
            m_openingCategory = category;
        else
            index = 0;
        SelectCategory(category);
        FillDesignList();
        ShowDesign(index);
        ::SetFocus(m_list.GetSafeHwnd());
    }
    uint32_t background = 0;
    if (SendToProjectManager(WM_PM_GET_SCREEN_BACKGROUND,
                   static_cast<WPARAM>(m_request->m_OwnerKey), reinterpret_cast<LPARAM>(&background)) == 0)
        background = 0;
    m_list.SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(background));
    m_list.SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(background));
    const int shown = OffersSizeOption(m_request->m_TypeCode) ? SW_SHOW : SW_HIDE;
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_PARTDESIGN_SIZE_0), shown);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_PARTDESIGN_SIZE_1), shown);
    return FALSE;
}

void CPartDesignDlg::FillCategories()
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_PARTDESIGN_CATEGORY);
    for (int i = 0; i < static_cast<int>(m_request->m_CategoryCodes.GetSize()); ++i)
    {
        const uint16_t code = m_request->m_CategoryCodes[i];
        for (const CategoryText& category : kCategoryTexts)
        {
            if (category.category != code)
                continue;
            CString text;
            FetchUiText(category.text, text);
            const LRESULT at = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(text)));
            if (at >= 0)
                ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), code);
        }
    }
}

bool CPartDesignDlg::FindDesign(const CString& name, uint16_t& category, int& index) const
{
    for (int i = 0; i < static_cast<int>(m_request->m_CategoryCodes.GetSize()); ++i)
    {
        const uint16_t code = m_request->m_CategoryCodes[i];
        const RepresentationImageSet* set = PartRepresentationRecord::SetOf(m_request->m_ThumbnailSets, code);
        if (set == nullptr)
            continue;
        for (int n = 0; n < static_cast<int>(set->m_DesignNames.GetSize()); ++n)
            if (set->m_DesignNames[n] == name)
            {
                category = code;
                index = n;
                return true;
            }
    }
    return false;
}

int CPartDesignDlg::SelectedCategory() const
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_PARTDESIGN_CATEGORY);
    const LRESULT at = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return at < 0 ? -1 : static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(at), 0));
}

// The entry of the category, or the first when no entry holds it.
void CPartDesignDlg::SelectCategory(int category)
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_PARTDESIGN_CATEGORY);
    const LRESULT count = ::SendMessageA(combo, CB_GETCOUNT, 0, 0);
    int chosen = 0;
    for (int at = 0; at < count; ++at)
        if (static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(at), 0)) == category)
            chosen = at;
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

// The thumbnails of the selected category: option 0 shows the second (OFF) state's list, which the
// manager fills as m_OffImages, option 1 the first (ON) state's.
void CPartDesignDlg::FillDesignList()
{
    const int category = SelectedCategory();
    if (category < 0)
        return;
    m_request->m_SelectedCategoryCode = static_cast<uint16_t>(category);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_CATEGORY_THUMBNAILS, Request(m_request), 0);
    m_list.SendMessage(LVM_DELETEALLITEMS, 0, 0);
    const RepresentationImageSet* set =
        PartRepresentationRecord::SetOf(m_request->m_ThumbnailSets, m_request->m_SelectedCategoryCode);
    if (set == nullptr)
        return;
    HIMAGELIST images = m_sizeOption == 0 ? set->m_OffImages : set->m_OnImages;
    m_list.SendMessage(LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    if (images == nullptr)
        return;
    const int count = ImageList_GetImageCount(images);
    for (int i = 0; i < count; ++i)
    {
        CString name = i < set->m_DesignNames.GetSize() ? set->m_DesignNames[i] : CString();
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = i;
        item.iImage = i;
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(name));
        m_list.SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
}

void CPartDesignDlg::ShowDesign(int index)
{
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    m_list.SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&state));
    m_list.SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
}

int CPartDesignDlg::SelectedDesign() const
{
    return static_cast<int>(
        ::SendMessageA(m_list.GetSafeHwnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void CPartDesignDlg::TurnRectangle()
{
    const LONG left = std::min(m_request->m_StartPoint.x, m_request->m_EndPoint.x);
    const LONG top = std::min(m_request->m_StartPoint.y, m_request->m_EndPoint.y);
    const LONG width = std::abs(m_request->m_EndPoint.x - m_request->m_StartPoint.x);
    const LONG height = std::abs(m_request->m_EndPoint.y - m_request->m_StartPoint.y);
    m_request->m_StartPoint = CPoint(left, top);
    m_request->m_EndPoint = CPoint(left + height, top + width);
}

BOOL CPartDesignDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_PARTDESIGN_CATEGORY && code == CBN_SELENDOK)
    {
        FillDesignList();
        ShowDesign(0);
        ::SetFocus(m_list.GetSafeHwnd());
        return TRUE;
    }
    if ((id == IDC_PARTDESIGN_SIZE_0 || id == IDC_PARTDESIGN_SIZE_1) && code == BN_CLICKED)
    {
        m_sizeOption = id == IDC_PARTDESIGN_SIZE_0 ? 0 : 1;
        FillDesignList();
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

// A double click on a design: the release of the button ends the dialog with OK.
BOOL CPartDesignDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
    if (notice != nullptr && notice->idFrom == IDC_PARTDESIGN_LIST && notice->code == NM_DBLCLK &&
        SelectedDesign() >= 0)
        m_CloseOnClick = 1;
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

void CPartDesignDlg::OnOK()
{
    const int selected = SelectedDesign();
    if (selected >= 0)
    {
        char name[256] = {};
        LVITEMA item = {};
        item.iSubItem = 0;
        item.pszText = name;
        item.cchTextMax = sizeof name;
        m_list.SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&item));
        m_request->m_DesignName = name;
        SendToSlot(SLOT_REPRESENTATION, WM_REP_RESOLVE_DESIGN_NAME, Request(m_request),
                   reinterpret_cast<LPARAM>(&m_request->m_DesignName));
    }
    if (TurnsRectangle(m_request->m_TypeCode, m_openingCategory, SelectedCategory()))
        TurnRectangle();
    CBaseDlg::OnOK();
}
