#include "CRecentFileList.h"

#include "CCmdUI.h"

namespace
{
// "&1 path" ... "&9 path", "1&0 path", then plain numbers; an '&' of the path is shown as itself.
CString MenuText(int index, const CString& path)
{
    CString shown = path;
    shown.Replace("&", "&&");
    CString text;
    int number = index + 1;
    if (number < 10)
        text.Format("&%d %s", number, static_cast<LPCSTR>(shown));
    else if (number == 10)
        text.Format("1&0 %s", static_cast<LPCSTR>(shown));
    else
        text.Format("%d %s", number, static_cast<LPCSTR>(shown));
    return text;
}

CString MenuItemText(HMENU menu, UINT index)
{
    char text[512] = "";
    ::GetMenuStringA(menu, index, text, sizeof(text), MF_BYPOSITION);
    return text;
}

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

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    if (pCmdUI == nullptr || pCmdUI->m_hMenu == nullptr)
        return;
    HMENU menu = pCmdUI->m_hMenu;
    UINT first = pCmdUI->m_nID;
    if (!m_menuWritten)
        m_originalMenuText = MenuItemText(menu, pCmdUI->m_nIndex);
    // The entries written last time go, all but the item in hand.
    for (int i = 1; i < m_maxSize; ++i)
        ::DeleteMenu(menu, first + i, MF_BYCOMMAND);
    if (m_files.GetSize() == 0)
    {
        pCmdUI->SetText(m_originalMenuText);
        pCmdUI->Enable(FALSE);
        m_menuWritten = FALSE;
        return;
    }
    ::DeleteMenu(menu, pCmdUI->m_nIndex, MF_BYPOSITION);
    for (int i = 0; i < m_files.GetSize(); ++i)
        ::InsertMenuA(menu, pCmdUI->m_nIndex + i, MF_BYPOSITION | MF_STRING, first + i,
                      MenuText(i, m_files[i]));
    m_menuWritten = TRUE;
    pCmdUI->m_nIndex += m_files.GetSize() - 1;
    pCmdUI->m_bEnableChanged = TRUE;
}
