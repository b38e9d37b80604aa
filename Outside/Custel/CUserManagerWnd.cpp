#include "CUserManagerWnd.h"

#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CUserManagerWnd, CComponentWnd)
    ON_MESSAGE(WM_UM_ADD_LIST_USE, OnAddListUse)
    ON_MESSAGE(WM_UM_RELEASE_LIST_USE, OnReleaseListUse)
    ON_MESSAGE(WM_UM_IS_LIST_VISIBLE, OnIsListVisible)
    ON_MESSAGE(WM_UM_GET_LIST_TEXT, OnGetListText)
    ON_MESSAGE(WM_UM_BEGIN_LIBRARY_SCREEN, OnBeginLibraryScreen)
    ON_MESSAGE(WM_UM_END_LIBRARY_SCREEN, OnEndLibraryScreen)
END_MESSAGE_MAP()
// clang-format on

int CUserManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_USER_MANAGER);
}

namespace
{
// The object a use belongs to: the record's screen key and its first object reference.
bool UseOwner(LPARAM lParam, uint32_t& screenKey, uint32_t& reference)
{
    const auto* record = reinterpret_cast<const ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return false;
    screenKey = record->m_OwnerKey;
    reference = record->m_Objects.GetObjectReference(0);
    return true;
}
} // namespace

LRESULT CUserManagerWnd::OnAddListUse(WPARAM wParam, LPARAM lParam)
{
    uint32_t key = 0;
    uint32_t reference = 0;
    return UseOwner(lParam, key, reference) && m_lists.AddUse(static_cast<int32_t>(wParam), key, reference);
}

LRESULT CUserManagerWnd::OnReleaseListUse(WPARAM wParam, LPARAM lParam)
{
    uint32_t key = 0;
    uint32_t reference = 0;
    return UseOwner(lParam, key, reference) && m_lists.ReleaseUse(static_cast<int32_t>(wParam), key, reference);
}

LRESULT CUserManagerWnd::OnIsListVisible(WPARAM wParam, LPARAM lParam)
{
    const auto* filter = reinterpret_cast<const int16_t*>(wParam);
    if (filter == nullptr)
        return 0;
    return m_lists.IsVisible(*filter, static_cast<int32_t>(lParam)) ? 1 : 0;
}

// Inside a library-screen bracket the number travels in the high 16 bits.
LRESULT CUserManagerWnd::OnGetListText(WPARAM wParam, LPARAM lParam)
{
    auto* text = reinterpret_cast<CString*>(lParam);
    if (text == nullptr)
        return 0;
    const int32_t list = m_libraryBrackets > 0 ? static_cast<int32_t>(wParam >> 16) : static_cast<int32_t>(wParam);
    return m_lists.GetText(list, *text) ? 1 : 0;
}

LRESULT CUserManagerWnd::OnBeginLibraryScreen(WPARAM, LPARAM)
{
    ++m_libraryBrackets;
    return 1;
}

LRESULT CUserManagerWnd::OnEndLibraryScreen(WPARAM, LPARAM)
{
    if (m_libraryBrackets == 0)
        return 0;
    --m_libraryBrackets;
    return 1;
}
