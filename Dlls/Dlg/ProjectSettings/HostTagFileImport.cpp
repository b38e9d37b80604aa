/*
 * Asks for a tag file and records it for a set of hosts. Store ties the steps together: it keeps
 * the full path once, renews each host's import entry and bare file name, and then sends the hosts
 * to the hub. The record's two lists differ in shape: m_StationNames is indexed by host, while
 * m_StationNumbers holds host numbers in the order added.
 */
#include "ProjectSettings/HostTagFileImport.h"

#include "CFileDialog.h"
#include "CWnd.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
constexpr int kHostCount = 32;
constexpr DWORD kChooserFlags = OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT; // 518
} // namespace

namespace HostTagFileImport
{
CString ChooseFile(CWnd* owner)
{
    for (;;)
    {
        CFileDialog chooser(TRUE, "L5K", "Sample", kChooserFlags, UiText(TXT_UI_HOST_TAG_FILE_FILTER), owner);
        if (chooser.DoModal() != IDOK)
            return CString();
        const CString path = chooser.GetPathName();
        if (!path.IsEmpty() && ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
            return path;
        CString text;
        text.Format(MessageText(TXT_MSG_HOST_TAG_FILE_MISSING), static_cast<LPCSTR>(FileNameOf(path)));
        AfxShowMessageBox(owner != nullptr ? owner->GetSafeHwnd() : nullptr, text, nullptr, MB_OK | MB_ICONSTOP,
                          0);
    }
}

CString FileNameOf(const CString& path)
{
    // "C:\tags\line.L5K" has its last backslash at position 7 and gives "line.L5K"; a text without
    // a backslash comes back whole.
    const int slash = path.ReverseFind('\\');
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

CString TagFileNameOf(const ProjectSettings& record, int host)
{
    return host >= 0 && host < record.m_StationNames.GetSize() ? record.m_StationNames[host] : CString();
}

void SetTagFileName(ProjectSettings& record, int host, const CString& name)
{
    if (host < 0 || host >= kHostCount)
        return;
    // Grown to 32 at once, so that every host index accepted above has an entry.
    if (record.m_StationNames.GetSize() < kHostCount)
        record.m_StationNames.SetSize(kHostCount);
    record.m_StationNames[host] = name;
}

void RemoveFromImport(ProjectSettings& record, int host)
{
    // Runs from the end because RemoveAt moves later entries down; going upwards would skip the
    // one after each removal.
    for (INT_PTR i = record.m_StationNumbers.GetSize() - 1; i >= 0; --i)
        if (record.m_StationNumbers[i] == static_cast<DWORD>(host))
            record.m_StationNumbers.RemoveAt(i);
}

void AddToImport(ProjectSettings& record, int host)
{
    // Removing first keeps a host in the list once and moves it to the end.
    RemoveFromImport(record, host);
    record.m_StationNumbers.Add(static_cast<DWORD>(host));
}

void Store(ProjectSettings& record, const CString& path, const CDWordArray& hosts, bool replaceTags)
{
    record.m_HostImportFileName = path;
    const CString name = FileNameOf(path);
    for (INT_PTR i = 0; i < hosts.GetSize(); ++i)
    {
        AddToImport(record, static_cast<int>(hosts[i]));
        SetTagFileName(record, static_cast<int>(hosts[i]), name);
    }
    // The hub gets a copy, so the caller's const list cannot change through the message.
    CDWordArray list;
    list.Copy(hosts);
    if (replaceTags)
        SendToSlot(SLOT_HUB, WM_HUB_UPDATE_TAG_FILE_LIST2, reinterpret_cast<WPARAM>(&record),
                   reinterpret_cast<LPARAM>(&list));
    SendToSlot(SLOT_HUB, WM_HUB_UPDATE_TAG_FILE_LIST, reinterpret_cast<WPARAM>(&record),
               reinterpret_cast<LPARAM>(&list));
}
} // namespace HostTagFileImport
