/*
 * Holds the workspace state in a map in memory and copies it to and from one registry key under
 * HKEY_CURRENT_USER. Setup names the last part of that key's path, so it has to run before
 * LoadState or SaveState for both to use the intended key. SetState changes the map alone; the
 * registry follows with the next SaveState.
 */
#include "CAppWorkspace.h"

#include "CWinApp.h"

#include <commctrl.h>

namespace
{
const char kRegistryBase[] = "Settings";

// Closes the key when it goes out of scope, on every return path of LoadState and SaveState.
class RegistryKey
{
public:
    RegistryKey(LPCSTR path, bool create)
    {
        // Saving creates a missing key; loading only opens it for reading, so a first start leaves
        // the registry unchanged.
        LONG result = create ? ::RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_READ | KEY_WRITE,
                                                 nullptr, &m_key, nullptr)
                             : ::RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &m_key);
        if (result != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~RegistryKey()
    {
        if (m_key != nullptr)
            ::RegCloseKey(m_key);
    }
    // A copy would close the same handle a second time.
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};
} // namespace

CAppWorkspace::CAppWorkspace(CWinApp* pApp) : m_pApp(pApp) {}

CAppWorkspace::~CAppWorkspace() = default;

CString CAppWorkspace::GetRegSectionPath() const
{
    CString path = "Software\\";
    // A part that is not set is left out together with its backslash, so the path has no empty
    // steps.
    if (m_pApp != nullptr && m_pApp->m_pszRegistryKey != nullptr)
        path += CString(m_pApp->m_pszRegistryKey) + "\\";
    if (m_pApp != nullptr && m_pApp->m_pszProfileName != nullptr)
        path += CString(m_pApp->m_pszProfileName) + "\\";
    if (!m_registryBase.IsEmpty())
        path += m_registryBase + "\\";
    return path;
}

BOOL CAppWorkspace::GetState(LPCSTR name, std::vector<BYTE>& value) const
{
    auto found = m_state.find(name);
    if (found == m_state.end())
        return FALSE;
    value = found->second;
    return TRUE;
}

// Bold labels with descriptions and icons, drawn as rectangles rather than balloons.
void CAppWorkspace::Setup()
{
    SetRegistryBase(kRegistryBase);
    UiToolTipParams params;
    params.m_bBoldLabel = TRUE;
    params.m_bDrawDescription = TRUE;
    params.m_bDrawIcon = TRUE;
    params.m_bBalloonTooltip = FALSE;
    SetTooltipParams(0xFFFF, TOOLTIPS_CLASSA, params);
}

void CAppWorkspace::SetTooltipParams(UINT kindMask, LPCSTR controlClass, const UiToolTipParams& params)
{
    for (int kind = 0; kind < kTooltipKinds; ++kind)
    {
        // Bit n stands for kind n: a mask of 0x5 sets kinds 0 and 2. Setup's 0xFFFF covers all 16.
        if ((kindMask & (1u << kind)) == 0)
            continue;
        m_tooltipParams[kind] = params;
        m_tooltipClasses[kind] = controlClass;
    }
}

BOOL CAppWorkspace::LoadState()
{
    // Emptied before the key is opened, so a failed load leaves no old values behind.
    m_state.clear();
    RegistryKey key(GetRegSectionPath(), false);
    if (key.Get() == nullptr)
        return FALSE;
    for (DWORD index = 0;; ++index)
    {
        char name[256];
        DWORD nameLength = sizeof(name);
        DWORD type = 0;
        DWORD size = 0;
        // Without a data buffer this call only reports the size, which the second call needs for
        // its buffer.
        if (::RegEnumValueA(key.Get(), index, name, &nameLength, nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS)
            break;
        std::vector<BYTE> value(size);
        // The first call replaced the buffer size with the length of the name, so it is set again.
        nameLength = sizeof(name);
        // A value that cannot be read or is not binary is skipped, and the loop goes on with the
        // next index.
        if (::RegEnumValueA(key.Get(), index, name, &nameLength, nullptr, &type, value.data(), &size) !=
                ERROR_SUCCESS ||
            type != REG_BINARY)
            continue;
        value.resize(size);
        m_state[name] = value;
    }
    return TRUE;
}

BOOL CAppWorkspace::SaveState() const
{
    RegistryKey key(GetRegSectionPath(), true);
    if (key.Get() == nullptr)
        return FALSE;
    BOOL written = TRUE;
    for (const auto& entry : m_state)
    {
        // One failed value does not stop the others from being written; it only turns the result
        // to FALSE.
        if (::RegSetValueExA(key.Get(), entry.first.c_str(), 0, REG_BINARY, entry.second.data(),
                             static_cast<DWORD>(entry.second.size())) != ERROR_SUCCESS)
            written = FALSE;
    }
    return written;
}
