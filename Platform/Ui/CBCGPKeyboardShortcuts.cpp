#include "CBCGPKeyboardShortcuts.h"

#include <cstdio>

namespace
{
const char kShortcutsValue[] = "KeyboardShortcuts";
const BYTE kKeptFlags = FVIRTKEY | FSHIFT | FCONTROL | FALT;
const size_t kEntrySize = 6;

bool SameKey(const ACCEL& one, const ACCEL& other)
{
    return (one.fVirt & kKeptFlags) == (other.fVirt & kKeptFlags) && one.key == other.key;
}

void PutWord(std::vector<BYTE>& bytes, WORD word)
{
    bytes.push_back(static_cast<BYTE>(word));
    bytes.push_back(static_cast<BYTE>(word >> 8));
}

WORD WordAt(const std::vector<BYTE>& bytes, size_t offset)
{
    return static_cast<WORD>(bytes[offset] | bytes[offset + 1] << 8);
}
} // namespace

CBCGPKeyboardShortcuts::~CBCGPKeyboardShortcuts()
{
    if (m_table != nullptr)
        ::DestroyAcceleratorTable(m_table);
}

void CBCGPKeyboardShortcuts::StartFrom(HACCEL table)
{
    if (m_bStarted)
        return;
    m_bStarted = TRUE;
    const int count = table != nullptr ? ::CopyAcceleratorTableA(table, nullptr, 0) : 0;
    if (count <= 0)
        return;
    m_entries.resize(static_cast<size_t>(count));
    ::CopyAcceleratorTableA(table, m_entries.data(), count);
}

BOOL CBCGPKeyboardShortcuts::Assign(BYTE modifiers, WORD key, WORD command)
{
    if (key == 0 || command == 0)
        return FALSE;
    m_bStarted = TRUE;
    ACCEL accel = {static_cast<BYTE>(FVIRTKEY | (modifiers & kKeptFlags)), key, command};
    for (auto entry = m_entries.begin(); entry != m_entries.end();)
        entry = SameKey(*entry, accel) ? m_entries.erase(entry) : entry + 1;
    m_entries.push_back(accel);
    return TRUE;
}

BOOL CBCGPKeyboardShortcuts::Remove(WORD command, int keyIndex)
{
    int seen = 0;
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry)
        if (entry->cmd == command && seen++ == keyIndex)
        {
            m_entries.erase(entry);
            return TRUE;
        }
    return FALSE;
}

std::vector<ACCEL> CBCGPKeyboardShortcuts::KeysOf(WORD command) const
{
    std::vector<ACCEL> keys;
    for (const ACCEL& entry : m_entries)
        if (entry.cmd == command)
            keys.push_back(entry);
    return keys;
}

HACCEL CBCGPKeyboardShortcuts::MakeTable()
{
    if (m_table != nullptr)
        ::DestroyAcceleratorTable(m_table);
    // An empty table cannot be made: no table then, so no key runs a command.
    m_table = m_entries.empty() ? nullptr
                                : ::CreateAcceleratorTableA(const_cast<ACCEL*>(m_entries.data()),
                                                            static_cast<int>(m_entries.size()));
    return m_table;
}

BOOL CBCGPKeyboardShortcuts::Save(const CString& key) const
{
    HKEY handle = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return FALSE;
    std::vector<BYTE> bytes;
    for (const ACCEL& entry : m_entries)
    {
        PutWord(bytes, static_cast<WORD>(entry.fVirt & kKeptFlags));
        PutWord(bytes, entry.key);
        PutWord(bytes, entry.cmd);
    }
    BOOL written = ::RegSetValueExA(handle, kShortcutsValue, 0, REG_BINARY, bytes.empty() ? nullptr : bytes.data(),
                                    static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
    ::RegCloseKey(handle);
    return written;
}

BOOL CBCGPKeyboardShortcuts::Load(const CString& key)
{
    HKEY handle = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    BOOL read = ::RegQueryValueExA(handle, kShortcutsValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
                type == REG_BINARY && size % kEntrySize == 0;
    std::vector<BYTE> bytes(size);
    if (read && size > 0)
        read = ::RegQueryValueExA(handle, kShortcutsValue, nullptr, &type, bytes.data(), &size) == ERROR_SUCCESS;
    ::RegCloseKey(handle);
    if (!read)
        return FALSE;
    m_entries.clear();
    for (size_t offset = 0; offset + kEntrySize <= bytes.size(); offset += kEntrySize)
    {
        ACCEL entry = {static_cast<BYTE>(WordAt(bytes, offset) & kKeptFlags), WordAt(bytes, offset + 2),
                       WordAt(bytes, offset + 4)};
        if (entry.key != 0 && entry.cmd != 0)
            m_entries.push_back(entry);
    }
    m_bStarted = TRUE;
    return TRUE;
}

CString CBCGPKeyboardShortcuts::KeyText(const ACCEL& accel)
{
    CString text;
    if ((accel.fVirt & FCONTROL) != 0)
        text += "Ctrl+";
    if ((accel.fVirt & FALT) != 0)
        text += "Alt+";
    if ((accel.fVirt & FSHIFT) != 0)
        text += "Shift+";
    if ((accel.fVirt & FVIRTKEY) == 0)
        return text + CString(static_cast<char>(accel.key), 1);
    char name[64] = "";
    UINT scan = ::MapVirtualKeyA(accel.key, 0 /* MAPVK_VK_TO_VSC */);
    if (::GetKeyNameTextA(static_cast<LONG>(scan << 16), name, sizeof name) <= 0)
        snprintf(name, sizeof name, "#%u", accel.key);
    return text + name;
}
