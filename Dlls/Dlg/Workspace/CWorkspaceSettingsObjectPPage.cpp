/*
 * Edits the record's m_Order through two list boxes, which hold the working state while the page
 * is open. OnInitDialog fills them from the record, the button commands move entries between them
 * or within the shown list, and OnOK rewrites m_Order from the shown list; until then the record
 * is untouched. An entry is identified by its item data, not by its text. The moves and selection
 * changes end in UpdateButtons, so the buttons follow the lists.
 */
#include "Workspace/CWorkspaceSettingsObjectPPage.h"

#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Frame/DialogLibraryState.h"
#include "Records/Project/ProjectFlagsSetting.h"

IMPLEMENT_DYNCREATE(CWorkspaceSettingsObjectPPage, CPropertyPage)

namespace
{
// The position is the kind number, so the order is fixed: kVisibleTriggerType (5) and
// kVisibleTrigger (6) are the sixth and seventh entries. Too few initializers would still compile
// and leave text number 0 at the end.
const int kKindTexts[CWorkspaceSettingsObjectPPage::kKindCount] = {
    TXT_UI_OBJLIST_NAME,
    TXT_UI_OBJLIST_TYPE,
    TXT_UI_OBJLIST_ADDRESS,
    TXT_UI_OBJLIST_TRIGGER_TYPE,
    TXT_UI_OBJLIST_TRIGGER,
    TXT_UI_OBJLIST_VISIBLE_TRIGGER_TYPE,
    TXT_UI_OBJLIST_VISIBLE_TRIGGER,
    TXT_UI_OBJLIST_MESSAGE_NUMBER,
    TXT_UI_OBJLIST_TEXT,
    TXT_UI_OBJLIST_SECURITY_1,
    TXT_UI_OBJLIST_SECURITY_2,
};

LRESULT Send(HWND page, int list, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendDlgItemMessageA(page, list, message, wParam, lParam);
}
} // namespace

CWorkspaceSettingsObjectPPage::CWorkspaceSettingsObjectPPage() : CWorkspaceSettingsObjectPPage(nullptr) {}

CWorkspaceSettingsObjectPPage::CWorkspaceSettingsObjectPPage(OrderedIndexSetting* record)
    : CPropertyPage(IDD_SEVA_WORKSPACE_OBJECT), m_record(record)
{
}

// One unsigned comparison covers both ends: a -1 turned into uint32_t is 4294967295 and gets the
// empty text too.
CString CWorkspaceSettingsObjectPPage::GetKindText(uint32_t kind)
{
    return kind < static_cast<uint32_t>(kKindCount) ? UiText(kKindTexts[kind]) : CString();
}

void CWorkspaceSettingsObjectPPage::AddKind(int list, uint32_t kind, int index)
{
    const CString text = GetKindText(kind);
    // LB_INSERTSTRING, unlike LB_ADDSTRING, doesn't sort, so the record's order survives; index -1
    // appends.
    const LRESULT at = Send(m_hWnd, list, LB_INSERTSTRING, static_cast<WPARAM>(index),
                            reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
    // A failed insert returns a negative code, and then there is no entry to carry the kind.
    if (at >= 0)
        Send(m_hWnd, list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(kind));
}

// The builds without the visible-trigger items keep them where the record lists them, but offer
// neither.
bool CWorkspaceSettingsObjectPPage::IsOffered(uint32_t kind)
{
    const bool visibleTrigger = kind == kVisibleTriggerType || kind == kVisibleTrigger;
    return kind < static_cast<uint32_t>(kKindCount) &&
           (!visibleTrigger || DialogLibraryState::Series().workspaceVisibleTriggerItems);
}

// Compares item data because texts can coincide: kinds 11 and 12 in a record would both show as
// empty lines yet stay separate entries.
bool CWorkspaceSettingsObjectPPage::HoldsKind(int list, uint32_t kind) const
{
    const LRESULT count = Send(m_hWnd, list, LB_GETCOUNT);
    for (LRESULT i = 0; i < count; ++i)
        if (static_cast<uint32_t>(Send(m_hWnd, list, LB_GETITEMDATA, static_cast<WPARAM>(i))) == kind)
            return true;
    return false;
}

// A kind the record lists twice is shown once, so the stored list never repeats a kind.
BOOL CWorkspaceSettingsObjectPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record != nullptr)
    {
        for (int i = 0; i < m_record->m_Order.GetSize(); ++i)
        {
            const uint32_t kind = m_record->m_Order.GetAt(i);
            if (!HoldsKind(IDC_WORKSPACE_SHOWN, kind))
                AddKind(IDC_WORKSPACE_SHOWN, kind);
        }
    }
    // Has to follow the fill of the shown list, because it takes what that list lacks. An order of
    // 3, 0, 3 shows 3 and 0 and offers 1, 2, 4 and 7 to 10, plus 5 and 6 where the series has
    // them.
    for (uint32_t kind = 0; kind < static_cast<uint32_t>(kKindCount); ++kind)
    {
        if (IsOffered(kind) && !HoldsKind(IDC_WORKSPACE_SHOWN, kind))
            AddKind(IDC_WORKSPACE_HIDDEN, kind);
    }
    Send(m_hWnd, IDC_WORKSPACE_HIDDEN, LB_SETSEL, TRUE, 0);
    UpdateButtons();
    return TRUE;
}

void CWorkspaceSettingsObjectPPage::UpdateButtons()
{
    const LRESULT shownSelected = Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_GETSELCOUNT);
    const LRESULT shownCount = Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_GETCOUNT);
    const LRESULT current = Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_GETCARETINDEX);
    const bool anyShown = shownSelected > 0;
    GeneralPageSteps::Enable(*this, {IDC_WORKSPACE_HIDE}, anyShown);
    // Up and Down act on the caret entry, not on the whole selection. With three entries shown,
    // caret 0 disables Up and caret 2 disables Down.
    GeneralPageSteps::Enable(*this, {IDC_WORKSPACE_UP}, anyShown && current > 0);
    GeneralPageSteps::Enable(*this, {IDC_WORKSPACE_DOWN}, anyShown && current >= 0 && current < shownCount - 1);
    GeneralPageSteps::Enable(*this, {IDC_WORKSPACE_SHOW}, Send(m_hWnd, IDC_WORKSPACE_HIDDEN, LB_GETSELCOUNT) > 0);
}

void CWorkspaceSettingsObjectPPage::MoveSelected(int from, int to)
{
    while (Send(m_hWnd, from, LB_GETSELCOUNT) > 0)
    {
        int index = -1;
        // Fetches one selected index per pass, since each deletion shifts the entries behind it.
        // If the call fails, index stays -1 and the loop ends instead of spinning.
        Send(m_hWnd, from, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&index));
        if (index < 0)
            break;
        const uint32_t kind = static_cast<uint32_t>(Send(m_hWnd, from, LB_GETITEMDATA, static_cast<WPARAM>(index)));
        // A kind that isn't offered can be hidden but is then added to neither list, so it can't
        // be shown again on this page and OK drops it from the record.
        if (!HoldsKind(to, kind) && (to == IDC_WORKSPACE_SHOWN || IsOffered(kind)))
            AddKind(to, kind);
        // Runs even when nothing was added; the selection count has to fall in each pass for the
        // loop to end.
        Send(m_hWnd, from, LB_DELETESTRING, static_cast<WPARAM>(index));
    }
    UpdateButtons();
}

void CWorkspaceSettingsObjectPPage::MoveItem(int step)
{
    const LRESULT current = Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_GETCARETINDEX);
    const LRESULT count = Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_GETCOUNT);
    const LRESULT target = current + step;
    if (current < 0 || current >= count || target < 0 || target >= count)
    {
        UpdateButtons();
        return;
    }
    const uint32_t kind =
        static_cast<uint32_t>(Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_GETITEMDATA, static_cast<WPARAM>(current)));
    Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_DELETESTRING, static_cast<WPARAM>(current));
    // After the deletion the target index fits both directions without correction: in A, B, C,
    // moving A down deletes index 0, leaving B, C, and inserting at 1 gives B, A, C.
    AddKind(IDC_WORKSPACE_SHOWN, kind, static_cast<int>(target));
    Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_SETSEL, FALSE, -1);
    Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_SETSEL, TRUE, target);
    // The next MoveItem starts from the caret, so it must sit on the moved entry for repeated
    // clicks to carry that entry on.
    Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_SETCARETINDEX, static_cast<WPARAM>(target), FALSE);
    UpdateButtons();
}

BOOL CWorkspaceSettingsObjectPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == LBN_SELCHANGE && (id == IDC_WORKSPACE_SHOWN || id == IDC_WORKSPACE_HIDDEN))
    {
        // Keeps the selection in one list at a time. LB_SETSEL sends no LBN_SELCHANGE, so this
        // doesn't call the handler again.
        Send(m_hWnd, id == IDC_WORKSPACE_SHOWN ? IDC_WORKSPACE_HIDDEN : IDC_WORKSPACE_SHOWN, LB_SETSEL, FALSE, -1);
        UpdateButtons();
        return TRUE;
    }
    if (code == BN_CLICKED)
    {
        switch (id)
        {
        case IDC_WORKSPACE_SHOW:
            MoveSelected(IDC_WORKSPACE_HIDDEN, IDC_WORKSPACE_SHOWN);
            return TRUE;
        case IDC_WORKSPACE_HIDE:
            MoveSelected(IDC_WORKSPACE_SHOWN, IDC_WORKSPACE_HIDDEN);
            return TRUE;
        case IDC_WORKSPACE_UP:
            MoveItem(-1);
            return TRUE;
        case IDC_WORKSPACE_DOWN:
            MoveItem(1);
            return TRUE;
        default:
            break;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CWorkspaceSettingsObjectPPage::OnOK()
{
    // A property page gets its window only when it is first opened. Without the window test, OK on
    // an unopened page would count no entries and empty the stored order.
    if (m_record == nullptr || m_hWnd == nullptr)
        return;
    m_record->m_Order.RemoveAll();
    const LRESULT count = Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_GETCOUNT);
    for (LRESULT i = 0; i < count; ++i)
        m_record->m_Order.Add(static_cast<DWORD>(Send(m_hWnd, IDC_WORKSPACE_SHOWN, LB_GETITEMDATA, static_cast<WPARAM>(i))));
}

// The cast is unchecked: record must point to an OrderedIndexSetting or be null, which gives a
// page that stores nothing.
CPropertyPage* __cdecl CreateWorkspaceSetupObjectPPage(void* record)
{
    return new CWorkspaceSettingsObjectPPage(static_cast<OrderedIndexSetting*>(record));
}
