#include "ProjectFolders.h"

#include "CIniFile.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
CString WithBackslash(const CString& folder)
{
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] == '\\')
        return folder;
    return folder + "\\";
}

int NameStart(const CString& path)
{
    int backslash = path.ReverseFind('\\');
    int colon = path.ReverseFind(':');
    return (backslash > colon ? backslash : colon) + 1;
}
} // namespace

CString ProjectFolders::FileFolder(const CString& path)
{
    return path.Left(NameStart(path));
}

CString ProjectFolders::BaseName(const CString& path)
{
    CString name = path.Mid(NameStart(path));
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString ProjectFolders::LastComponent(const CString& folder)
{
    return folder.Mid(NameStart(folder));
}

BOOL ProjectFolders::IsSameFolder(const CString& first, const CString& second)
{
    if (first.IsEmpty() || second.IsEmpty())
        return FALSE;
    return WithBackslash(first).CompareNoCase(WithBackslash(second)) == 0;
}

BOOL ProjectFolders::HasWildcard(const CString& path)
{
    return path.FindOneOf("*?") >= 0;
}

CString ProjectFolders::FileInFolder(const CString& folder, const CString& name)
{
    BOOL plainName = !name.IsEmpty() && name.FindOneOf("\\/:*?") < 0 && name != "." && name != "..";
    BOOL absoluteFolder =
        folder.GetLength() >= 3 && folder[folder.GetLength() - 1] == '\\' &&
        ((folder[1] == ':' && folder[2] == '\\') || (folder[0] == '\\' && folder[1] == '\\'));
    return plainName && absoluteFolder ? folder + name : CString();
}

void ProjectFolders::CheckStoredName(ProjectSettings& record)
{
    if (record.m_ProjectFolder.IsEmpty())
        return;
    CIniFile projectData(record.m_ProjectFolder + "Project.dat", "PRJ", 1);
    CString storedName = projectData.GetString("PN", record.m_ProjectName);
    if (storedName.CompareNoCase(record.m_ProjectName) != 0)
        record.m_NameDiffers = 1;
}

void ProjectFolders::ListWorkingFolders(const CString& tempFolder, CStringArray& folders)
{
    if (tempFolder.IsEmpty())
        return;
    WIN32_FIND_DATAA entry;
    HANDLE find = ::FindFirstFileA(WithBackslash(tempFolder) + "~*", &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            folders.Add(WithBackslash(tempFolder) + entry.cFileName + "\\");
    } while (::FindNextFileA(find, &entry));
    ::FindClose(find);
}
