// The scope part of the address change dialog: which usage groups of an address move, and the working
// list of the entries that have any.
#include "CAddressChangeDlg.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaAddressChangeIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "GeneralPageSteps.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/RecordListCopy.h"

namespace
{
// The scope index serves as the combo row and as the index into this table, so the order must
// follow the kScope constants, and the combo has to keep the order in which the texts are added.
const int kScopeTexts[CAddressChangeDlg::kScopeCount] = {
    TXT_UI_ACH_SCOPE_ALL, TXT_UI_ACH_SCOPE_ALL_SCREENS, TXT_UI_ACH_SCOPE_PICKED_SCREENS, 403, 404, 405, 406,
    407, 408, 409, 40057, 40087};

// The screen list's row as a usage header names it: the number, a blank and the kind text.
CString RowText(HWND list, int row)
{
    // Each column is read into its own zeroed buffer and the two are joined, so "12" and "Base"
    // give "12 Base". A text longer than its buffer is cut and then no longer equals the header it
    // belongs to.
    char number[32] = {};
    char kind[128] = {};
    LVITEMA item{};
    item.iSubItem = 0;
    item.pszText = number;
    item.cchTextMax = sizeof(number);
    ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    item.pszText = kind;
    item.cchTextMax = sizeof(kind);
    ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return CString(number) + " " + kind;
}
} // namespace

CString CAddressChangeDlg::ScopeText() const
{
    return UiText(kScopeTexts[m_scopeIndex]);
}

void CAddressChangeDlg::BuildScopePart()
{
    HWND box = ::GetDlgItem(m_hWnd, IDC_ACH_SCOPE);
    for (int text : kScopeTexts)
        ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    m_scopeIndex = kScopeAll;
    ::SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(m_scopeIndex), 0);
    HWND list = ::GetDlgItem(m_hWnd, IDC_ACH_SCREENS);
    const CString numberHeader = UiText(TXT_UI_SCREEN_COLUMN_NUMBER);
    const CString kindHeader = UiText(TXT_UI_SCREEN_COLUMN_KIND);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 60;
    column.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(numberHeader));
    ::SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    column.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(kindHeader));
    ::SendMessageA(list, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the first state of the buttons and of the working
    // list has to be set up by this direct call.
    ChangeScope();
}

void CAddressChangeDlg::ChangeScope()
{
    const LRESULT chosen = ::SendDlgItemMessageA(m_hWnd, IDC_ACH_SCOPE, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL answers -1 when nothing is chosen; that, like an index past the table, falls
    // back to the whole address list.
    m_scopeIndex = chosen >= 0 && chosen < kScopeCount ? static_cast<int>(chosen) : kScopeAll;
    ::SendDlgItemMessageA(m_hWnd, IDC_ACH_SCREENS, LVM_DELETEALLITEMS, 0, 0);
    GeneralPageSteps::Enable(*this, {IDC_ACH_REMOVE_SCREEN}, false);
    GeneralPageSteps::Enable(*this, {IDC_ACH_ADD_SCREENS}, m_scopeIndex == kScopePickedScreens);
    // This comes last because the scope test reads both the new index and the rows of the screen
    // list emptied above.
    BuildScopeList();
}

// Case is ignored, but number, blank and kind must otherwise match a row in full. An empty list
// matches nothing.
bool CAddressChangeDlg::HeaderIsListedScreen(const CString& header) const
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_ACH_SCREENS);
    const int rows = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row)
    {
        if (header.CompareNoCase(RowText(list, row)) == 0)
            return true;
    }
    return false;
}

// Every row is followed by a comma, the last one too: "1 Base,2 Base,".
CString CAddressChangeDlg::ListedScreensText() const
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_ACH_SCREENS);
    CString text;
    const int rows = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row)
        text += RowText(list, row) + ",";
    return text;
}

bool CAddressChangeDlg::IsGroupInScope(const CString& header) const
{
    if (m_scopeIndex == kScopeAll)
        return true;
    if (m_scopeIndex == kScopeAllScreens || m_scopeIndex == kScopePickedScreens)
        return HeaderIsListedScreen(header);
    // The remaining scopes are matched by their displayed text, so the combo entry and the usage
    // header have to carry the same wording.
    return header.CompareNoCase(ScopeText()) == 0;
}

bool CAddressChangeDlg::IsEntryInScope(const BrowserAddressEntry& entry) const
{
    if (m_scopeIndex == kScopeAll)
        return true;
    for (int g = 0; g + 1 < entry.m_SectionStarts.GetSize(); ++g)
    {
        const int line = static_cast<int>(entry.m_SectionStarts[g]);
        if (line < entry.m_ReferenceTexts.GetSize() && IsGroupInScope(entry.m_ReferenceTexts[line]))
            return true;
    }
    return false;
}

void CAddressChangeDlg::BuildScopeList()
{
    // The working list owns its copies, so they are freed before the pointers are dropped. The
    // full list keeps its own records, which lets a later scope change start from the complete
    // set.
    DeleteOwnedRecords<BrowserAddressEntry>(m_scope.m_Addresses);
    m_scope.m_Addresses.RemoveAll();
    for (int i = 0; i < m_full.m_Addresses.GetSize(); ++i)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(m_full.m_Addresses[i]);
        if (IsEntryInScope(*entry))
            m_scope.m_Addresses.Add(new BrowserAddressEntry(*entry));
    }
}
