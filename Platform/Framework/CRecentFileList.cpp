#include "CRecentFileList.h"

namespace
{
CString EntryName(int index)
{
    CString name;
    name.Format("File%d", index + 1);
    return name;
}
} // namespace

CRecentFileList::CRecentFileList(LPCSTR profileKey, LPCSTR section, int maxSize)
    : m_registryPath(CString(profileKey) + "\\" + section), m_maxSize(maxSize > 0 ? maxSize : 1)
{
}

CString CRecentFileList::operator[](int index) const
{
    return index >= 0 && index < m_files.GetSize() ? m_files[index] : CString();
}

void CRecentFileList::Add(LPCSTR path)
{
    if (path == nullptr || *path == '\0')
        return;
    for (int i = 0; i < m_files.GetSize(); ++i)
    {
        if (m_files[i].CompareNoCase(path) == 0)
        {
            m_files.RemoveAt(i);
            break;
        }
    }
    m_files.InsertAt(0, path);
    if (m_files.GetSize() > m_maxSize)
        m_files.SetSize(m_maxSize);
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_files.GetSize())
        m_files.RemoveAt(index);
}

void CRecentFileList::Remove(LPCSTR path)
{
    for (int i = 0; i < m_files.GetSize(); ++i)
    {
        if (m_files[i].CompareNoCase(path) == 0)
        {
            m_files.RemoveAt(i);
            return;
        }
    }
}

void CRecentFileList::ReadList()
{
    m_files.RemoveAll();
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, m_registryPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    for (int i = 0; i < m_maxSize; ++i)
    {
        char value[MAX_PATH * 2] = {};
        DWORD size = sizeof value - 1;
        DWORD type = 0;
        if (RegQueryValueExA(key, EntryName(i), nullptr, &type, reinterpret_cast<BYTE*>(value), &size) !=
                ERROR_SUCCESS ||
            type != REG_SZ || value[0] == '\0')
            break;
        m_files.Add(value);
    }
    RegCloseKey(key);
}

void CRecentFileList::WriteList() const
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, m_registryPath, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    for (int i = 0; i < m_maxSize; ++i)
    {
        if (i < m_files.GetSize())
        {
            const CString& path = m_files[i];
            RegSetValueExA(key, EntryName(i), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(static_cast<LPCSTR>(path)), path.GetLength() + 1);
        }
        else
            RegDeleteValueA(key, EntryName(i));
    }
    RegCloseKey(key);
}
