// Where the ribbon keeps its quick-access toolbar between runs: the key
// HKEY_CURRENT_USER\Software\<registry key>\<profile name>\Settings\RibbonBar-<bar id> of the
// application, with two values:
//   "QuickAccessCommands" REG_BINARY: the command ids in toolbar order, each a 32-bit little-endian
//                         word (0 a separator); its size is a multiple of 4.
//   "QuickAccessOnTop"    REG_DWORD: 1 above the tab row, 0 in the row below the panels.
// A value of another type or size counts as nothing kept, so the defaults show. The keyboard
// dialog's keys are kept under the same key (CBCGPKeyboardShortcuts.h).
#include "CBCGPRibbonBar.h"

#include "CFrameWnd.h"
#include "CWinApp.h"

namespace
{
const char kCommandsValue[] = "QuickAccessCommands";
const char kOnTopValue[] = "QuickAccessOnTop";
} // namespace

CString CBCGPRibbonBar::GetQuickAccessStateKey() const
{
    CString key = "Software\\";
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pszRegistryKey != nullptr)
        key += CString(app->m_pszRegistryKey) + "\\";
    if (app != nullptr && app->m_pszProfileName != nullptr)
        key += CString(app->m_pszProfileName) + "\\";
    CString bar;
    bar.Format("Settings\\RibbonBar-%u", m_nBarId);
    return key + bar;
}

BOOL CBCGPRibbonBar::SaveQuickAccessState() const
{
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, GetQuickAccessStateKey(), 0, nullptr, 0, KEY_WRITE, nullptr,
                          &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    std::vector<BYTE> bytes;
    for (UINT id : m_quickAccessIds)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<BYTE>(id >> shift));
    const DWORD onTop = m_bQuickAccessToolbarOnTop ? 1 : 0;
    BOOL written =
        ::RegSetValueExA(key, kCommandsValue, 0, REG_BINARY, bytes.empty() ? nullptr : bytes.data(),
                         static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS &&
        ::RegSetValueExA(key, kOnTopValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&onTop),
                         sizeof onTop) == ERROR_SUCCESS;
    ::RegCloseKey(key);
    return written;
}

BOOL CBCGPRibbonBar::LoadQuickAccessState(CList<UINT, UINT>& commands, BOOL& onTop) const
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, GetQuickAccessStateKey(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    BOOL read = ::RegQueryValueExA(key, kCommandsValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
                type == REG_BINARY && size % 4 == 0;
    std::vector<BYTE> bytes(size);
    if (read && size > 0)
        read = ::RegQueryValueExA(key, kCommandsValue, nullptr, &type, bytes.data(), &size) == ERROR_SUCCESS;
    DWORD top = 1;
    DWORD topSize = sizeof top;
    if (read && (::RegQueryValueExA(key, kOnTopValue, nullptr, &type, reinterpret_cast<BYTE*>(&top),
                                    &topSize) != ERROR_SUCCESS ||
                 type != REG_DWORD))
        top = 1;
    ::RegCloseKey(key);
    if (!read)
        return FALSE;
    for (size_t offset = 0; offset + 4 <= bytes.size(); offset += 4)
        commands.AddTail(static_cast<UINT>(bytes[offset]) | static_cast<UINT>(bytes[offset + 1]) << 8 |
                         static_cast<UINT>(bytes[offset + 2]) << 16 |
                         static_cast<UINT>(bytes[offset + 3]) << 24);
    onTop = top != 0;
    return TRUE;
}

BOOL CBCGPRibbonBar::EraseQuickAccessState() const
{
    LONG result = ::RegDeleteKeyA(HKEY_CURRENT_USER, GetQuickAccessStateKey());
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

CFrameWnd* CBCGPRibbonBar::GetOwnerFrame() const
{
    for (CWnd* window = GetParent(); window != nullptr; window = window->GetParent())
        if (window->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(window);
    return nullptr;
}

BOOL CBCGPRibbonBar::ApplyKeyboardShortcuts()
{
    CFrameWnd* frame = GetOwnerFrame();
    if (frame != nullptr)
        frame->SetAcceleratorTable(m_keyboardShortcuts.MakeTable());
    return m_keyboardShortcuts.Save(GetQuickAccessStateKey());
}
