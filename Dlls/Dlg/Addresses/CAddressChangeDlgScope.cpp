// The scope part of the address change dialog: which usage groups of an address move, and the working
// list of the entries that have any.
#include "Addresses/CAddressChangeDlg.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaAddressChangeIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/RecordListCopy.h"

namespace
{
// Decides which entries and which of their usage groups a change may touch. The chosen position in
// the scope box is m_scopeIndex, which also indexes this table, so its first three texts must
// match the kScope constants and the box must not sort. A change of scope resets the screen list
// and then rebuilds m_scope from m_full. The passes walk m_scope, while MoveUsages asks the same
// scope tests again for the entry and each group.
const int kScopeTexts[CAddressChangeDlg::kScopeCount] = {
    TXT_UI_ACH_SCOPE_ALL, TXT_UI_ACH_SCOPE_ALL_SCREENS, TXT_UI_ACH_SCOPE_PICKED_SCREENS, 403, 404, 405, 406,
    407, 408, 409, 40057, 40087};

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
    // The selection is set and the screen list attached before ChangeScope, which reads the one
    // and fills the other.
    m_scopeIndex = kScopeAll;
    ::SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(m_scopeIndex), 0);
    m_screens.Attach(*this, IDC_ACH_SCREENS);
    ChangeScope();
}

void CAddressChangeDlg::ChangeScope()
{
    const LRESULT chosen = ::SendDlgItemMessageA(m_hWnd, IDC_ACH_SCOPE, CB_GETCURSEL, 0, 0);
    // No selection gives -1 and falls back to all usages, which keeps the table index in range.
    m_scopeIndex = chosen >= 0 && chosen < kScopeCount ? static_cast<int>(chosen) : kScopeAll;
    m_screens.Clear();
    GeneralPageSteps::Enable(*this, {IDC_ACH_REMOVE_SCREEN}, false);
    GeneralPageSteps::Enable(*this, {IDC_ACH_ADD_SCREENS}, m_scopeIndex == kScopePickedScreens);
    if (m_scopeIndex == kScopeAllScreens)
        m_screens.FillWithAllScreens();
    BuildScopeList();
}

void CAddressChangeDlg::AddScopeScreens()
{
    m_screens.AddChosenScreens();
    BuildScopeList();
}

void CAddressChangeDlg::RemoveScopeScreen()
{
    m_screens.RemoveSelected();
    GeneralPageSteps::Enable(*this, {IDC_ACH_REMOVE_SCREEN}, false);
}

bool CAddressChangeDlg::HeaderIsListedScreen(const CString& header) const
{
    return m_screens.IsListed(header);
}

CString CAddressChangeDlg::ListedScreensText() const
{
    return m_screens.ListedText();
}

bool CAddressChangeDlg::IsGroupInScope(const CString& header) const
{
    if (m_scopeIndex == kScopeAll)
        return true;
    if (m_scopeIndex == kScopeAllScreens || m_scopeIndex == kScopePickedScreens)
        return HeaderIsListedScreen(header);
    // The remaining scopes are recognised by the group's header text, ignoring case.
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
    m_scope.m_Addresses.DeleteAll();
    // With no screen picked nothing is in scope, so the list stays empty.
    if (m_scopeIndex == kScopePickedScreens && m_screens.RowCount() == 0)
        return;
    for (int i = 0; i < m_full.m_Addresses.GetSize(); ++i)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(m_full.m_Addresses[i]);
        if (IsEntryInScope(*entry))
            m_scope.m_Addresses.AddNew(*entry);
    }
}
