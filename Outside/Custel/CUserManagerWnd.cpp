#include "CUserManagerWnd.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Security/SecurityMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

namespace
{
const char kGroupsSection[] = "Groups";
constexpr DWORD kSectionLength = 32768;
} // namespace

BEGIN_MESSAGE_MAP(CUserManagerWnd, CComponentWnd)
ON_MESSAGE(WM_SEC_IS_ACTIVE, OnIsActive)
ON_MESSAGE(WM_SEC_GET_NAME, OnGetName)
END_MESSAGE_MAP()

int CUserManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return 0;
    return Create(SLOT_USER_MANAGER);
}

CString CUserManagerWnd::SecurityFile()
{
    CString folder;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, Ptr(folder)) == 0 || folder.IsEmpty())
        return CString();
    return folder + "Security.ini";
}

LRESULT CUserManagerWnd::OnIsActive(WPARAM, LPARAM lParam)
{
    auto* active = reinterpret_cast<int32_t*>(lParam);
    const CString file = SecurityFile();
    CString keys;
    if (!file.IsEmpty())
    {
        const DWORD length = GetPrivateProfileStringA(kGroupsSection, nullptr, "",
                                                      keys.GetBuffer(kSectionLength), kSectionLength, file);
        keys.ReleaseBuffer(static_cast<int>(length));
    }
    const int32_t inUse = keys.IsEmpty() ? 0 : 1;
    if (active != nullptr)
        *active = inUse;
    return inUse;
}

LRESULT CUserManagerWnd::OnGetName(WPARAM wParam, LPARAM lParam)
{
    auto* name = reinterpret_cast<CString*>(lParam);
    const CString file = SecurityFile();
    if (name == nullptr || file.IsEmpty())
        return 0;
    CString key;
    key.Format("%u", static_cast<unsigned>(wParam));
    const DWORD length =
        GetPrivateProfileStringA(kGroupsSection, key, "", name->GetBuffer(MAX_PATH), MAX_PATH, file);
    name->ReleaseBuffer(static_cast<int>(length));
    return name->IsEmpty() ? 0 : 1;
}
