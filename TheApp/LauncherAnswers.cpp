#include "LauncherAnswers.h"

#include <vector>

#include "Contracts/Archive/ArchiveMessages.h"
#include "CFileFind.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/Hub/HubMessages.h"
#include "ParameterFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

namespace
{
const char kGetTagFiles[] = "WM_GET_TAG_FILES";
const char kGetModelType[] = "WM_GET_MODEL_TYPE";
const char kArchiveLibrary[] = "PLUGINS\\Baskel.dll";
const char kProjectManagerLibrary[] = "Rask\\RaskProjectManager.dll";
const char kUnpackSubFolder[] = "\\Temp\\Temp\\";
const char kInternalFileEnding[] = ".Qen.tag";
const char kDefaultHostSuffix[] = ".host1.tag";

CString WithBackslash(const CString& folder)
{
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] == '\\')
        return folder;
    return folder + "\\";
}

// Creates the folder and every missing folder above it.
BOOL CreateFolderPath(const CString& folder)
{
    CString path = WithBackslash(folder);
    for (int at = path.Find('\\', 3); at >= 0; at = path.Find('\\', at + 1))
    {
        CString level = path.Left(at);
        if (!level.IsEmpty() && level[level.GetLength() - 1] != ':')
            CreateDirectoryA(level, nullptr);
    }
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? TRUE : FALSE;
}
} // namespace

LauncherAnswers::LauncherAnswers(HWND hubWindow, const CString& exchangeFolder, const CString& programFolder)
    : m_hubWindow(hubWindow), m_exchangeFolder(exchangeFolder), m_programFolder(programFolder)
{
}

CString LauncherAnswers::ProjectFileBaseName(const CString& path)
{
    int last = path.ReverseFind('\\');
    int colon = path.ReverseFind(':');
    CString name = path.Mid((colon > last ? colon : last) + 1);
    int dot = name.Find('.');
    return dot < 0 ? name : name.Left(dot);
}

CString LauncherAnswers::RequestPath(LPCSTR request, LPCSTR ending) const
{
    return m_exchangeFolder + request + ending;
}

BOOL LauncherAnswers::AnswerGetTagFiles() const
{
    CString key;
    CString packedFile;
    CString receivingFolder;
    BOOL read =
        !m_exchangeFolder.IsEmpty() &&
        ParameterFile::ReadKeyValue(RequestPath(kGetTagFiles, kLParamFileEnding), key, packedFile) &&
        ParameterFile::ReadKeyValue(RequestPath(kGetTagFiles, kWParamFileEnding), key, receivingFolder);
    // Without the project manager's answer the tag files are named after the packed file.
    CString baseName = ProjectFileBaseName(packedFile);
    CString projectName = baseName;
    CString hostSuffix = kDefaultHostSuffix;
    BOOL unpacked = FALSE;
    CString folder = read ? UnpackFolder() : CString();
    if (!folder.IsEmpty())
    {
        unpacked = Unpack(packedFile, folder);
        if (unpacked)
        {
            projectName = PackedProjectName(baseName);
            hostSuffix = FindHostSuffix(folder, projectName);
            if (!receivingFolder.IsEmpty())
            {
                CopyTagFile(folder, receivingFolder, projectName + kInternalFileEnding);
                CopyTagFile(folder, receivingFolder, projectName + hostSuffix);
            }
        }
        RemoveUnpackFolder(folder);
    }
    std::vector<ParameterFile::Item> items = {{"File0", projectName + kInternalFileEnding},
                                              {"File1", projectName + hostSuffix}};
    if (!m_exchangeFolder.IsEmpty())
        ParameterFile::WriteComData(RequestPath(kGetTagFiles, kLParamFileEnding), items);
    CloseMainWindow();
    return unpacked;
}

// A fixed scratch folder below the hub's temp folder, emptied first so that nothing left over from an
// earlier answer is taken for a tag file of this one. Empty when the temp folder is unknown.
CString LauncherAnswers::UnpackFolder() const
{
    CString temp;
    if (!SendMessageA(m_hubWindow, WM_HUB_GET_TEMP_FOLDER, 0, reinterpret_cast<LPARAM>(&temp)) ||
        temp.IsEmpty())
        return CString();
    CString folder = temp + kUnpackSubFolder;
    SendMessageA(m_hubWindow, WM_HUB_DELETE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return CreateFolderPath(folder) ? folder : CString();
}

// The scratch folder goes, and the folder made above it with it once that is empty: nothing of the
// answer stays in the installation.
void LauncherAnswers::RemoveUnpackFolder(const CString& folder) const
{
    CString scratch = folder;
    SendMessageA(m_hubWindow, WM_HUB_DELETE_FOLDER, 0, reinterpret_cast<LPARAM>(&scratch));
    CString parent = folder.Left(folder.GetLength() - 1);
    parent = parent.Left(parent.ReverseFind('\\'));
    if (!parent.IsEmpty())
        RemoveDirectoryA(parent);
}

BOOL LauncherAnswers::Unpack(const CString& packedFile, const CString& folder) const
{
    if (packedFile.IsEmpty())
        return FALSE;
    HMODULE library = LoadLibraryA(m_programFolder + kArchiveLibrary);
    if (library == nullptr)
        return FALSE;
    FileListRecord request;
    request.m_Files.Add(packedFile);
    request.m_Target = folder;
    BOOL unpacked = SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_EXTRACT, 0, reinterpret_cast<LPARAM>(&request)) != 0;
    FreeLibrary(library);
    return unpacked;
}

CString LauncherAnswers::PackedProjectName(const CString& fallback) const
{
    CString name;
    HMODULE library = LoadLibraryA(m_programFolder + kProjectManagerLibrary);
    if (library != nullptr)
    {
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&name));
        FreeLibrary(library);
    }
    return name.IsEmpty() ? fallback : name;
}

// The last host tag file found names the suffix: what follows the project name in its file name.
CString LauncherAnswers::FindHostSuffix(const CString& folder, const CString& projectName)
{
    CString suffix = kDefaultHostSuffix;
    CFileFind find;
    BOOL more = find.FindFile(folder + "*.tag");
    while (more)
    {
        more = find.FindNextFile();
        CString name = find.GetFileName();
        int at = projectName.IsEmpty() ? -1 : name.Find(projectName);
        if (find.IsDirectory() || name.Find(kInternalFileEnding) >= 0 || at < 0)
            continue;
        suffix = name.Mid(at + projectName.GetLength());
    }
    return suffix;
}

void LauncherAnswers::CopyTagFile(const CString& from, const CString& to, const CString& name)
{
    CopyFileA(from + name, WithBackslash(to) + name, FALSE);
}

BOOL LauncherAnswers::ReadModelTypeRequest(CString& packedFile) const
{
    if (m_exchangeFolder.IsEmpty())
        return FALSE;
    CString key;
    return ParameterFile::ReadKeyValue(RequestPath(kGetModelType, kLParamFileEnding), key, packedFile);
}

BOOL LauncherAnswers::WriteModelTypeAnswer(const CString& modelType) const
{
    if (m_exchangeFolder.IsEmpty())
        return FALSE;
    return ParameterFile::WriteComData(RequestPath(kGetModelType, kLParamFileEnding),
                                       {{"ModelType", modelType}});
}

void LauncherAnswers::CloseMainWindow() const
{
    HWND mainWindow = nullptr;
    SendMessageA(m_hubWindow, WM_HUB_GET_MAIN_WINDOW, 0, reinterpret_cast<LPARAM>(&mainWindow));
    if (mainWindow != nullptr)
        PostMessageA(mainWindow, WM_CLOSE, 0, 0);
}
