#include "RegisterAddressList.h"

#include <cctype>
#include <cstring>

#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"

LPCSTR const RegisterAddressList::kFolderName = "RegMonitor";

namespace
{
// Names the file system gives to devices, with or without an extension.
bool IsReservedDeviceName(const CString& name)
{
    CString stem = name;
    const int point = stem.Find('.');
    if (point >= 0)
        stem = stem.Left(point);
    stem.TrimRight(" ");
    stem.MakeUpper();
    static LPCSTR const kNames[] = {"CON", "PRN", "AUX", "NUL", "CLOCK$", "CONIN$", "CONOUT$"};
    for (LPCSTR reserved : kNames)
        if (stem == reserved)
            return true;
    const bool numbered = stem.GetLength() == 4 && (stem.Left(3) == "COM" || stem.Left(3) == "LPT");
    return numbered && stem[3] >= '0' && stem[3] <= '9';
}

bool HasTitle(const CStringArray& names, const CString& title)
{
    for (int i = 0; i < names.GetSize(); ++i)
        if (names[i].CompareNoCase(title) == 0)
            return true;
    return false;
}
} // namespace

CString RegisterAddressList::ListExtension()
{
    CString extension = "csv";
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_REG_MONITOR_EXTENSION, 0, Ptr(extension));
    return extension;
}

bool RegisterAddressList::ProjectFolderAndName(CString& folder, CString& name)
{
    const bool haveName = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, Ptr(name)) == 1;
    const bool haveFolder = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, Ptr(folder)) == 1;
    return haveName && haveFolder;
}

CString RegisterAddressList::AutomaticListPath(LPCSTR folder, LPCSTR name, LPCSTR extension)
{
    CString path;
    path.Format("%s%s.%s", folder, name, extension);
    return path;
}

BOOL RegisterAddressList::ReadAutomaticList(CStringArray& addresses)
{
    CString folder;
    CString name;
    if (!ProjectFolderAndName(folder, name))
        return FALSE;
    CString path = AutomaticListPath(folder, name, ListExtension());
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_CSV_FILE, Ptr(addresses), Ptr(path)) == 1;
}

BOOL RegisterAddressList::WriteAutomaticList(const CStringArray& addresses)
{
    CString folder;
    CString name;
    // Without a project there is no folder of its own to write into.
    if (!ProjectFolderAndName(folder, name) || folder.IsEmpty() || name.IsEmpty())
        return FALSE;
    CString path = AutomaticListPath(folder, name, ListExtension());
    CStringArray copy;
    copy.Copy(addresses);
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_CSV_FILE, Ptr(copy), Ptr(path)) == 1;
}

bool RegisterAddressList::IsSafeListName(LPCSTR name)
{
    if (name == nullptr || *name == '\0')
        return false;
    const CString text(name);
    if (text.FindOneOf("\\/:") >= 0 || text.Find("..") >= 0)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (static_cast<unsigned char>(text[i]) < 32)
            return false;
    return !IsReservedDeviceName(text);
}

CString RegisterAddressList::ListFolder(LPCSTR projectFolder)
{
    CString folder(projectFolder == nullptr ? "" : projectFolder);
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '\\')
        folder += "\\";
    return folder + kFolderName;
}

bool RegisterAddressList::NamedListPath(LPCSTR projectFolder, LPCSTR name, LPCSTR extension, CString& path)
{
    path.Empty();
    if (!IsSafeListName(name))
        return false;
    path.Format("%s\\%s.%s", static_cast<LPCSTR>(ListFolder(projectFolder)), name, extension);
    return true;
}

void RegisterAddressList::SavedListNames(LPCSTR listFolder, LPCSTR extension, CStringArray& names)
{
    CString pattern;
    pattern.Format("%s\\*.%s", listFolder, extension);
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || found.cFileName[0] == '.')
            continue;
        // The pattern also matches longer extensions through their short names: keep the exact one.
        CString title(found.cFileName);
        const int point = title.ReverseFind('.');
        if (point < 0 || title.Mid(point + 1).CompareNoCase(extension) != 0)
            continue;
        title = title.Left(point);
        if (!HasTitle(names, title))
            names.Add(title);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}
