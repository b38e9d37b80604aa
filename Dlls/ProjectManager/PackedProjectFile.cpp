/*
 * Packs a project folder into a single archive and extracts such an archive, in both cases by
 * sending a FileListRecord to the archive slot while a library object is held. Pack gathers the
 * folder's files recursively, drops leftovers of earlier saves and the target itself, has the
 * archive written under a side name and then puts it in the target's place. The target's extension
 * is the first one the project database lists for the model, and its folder depends on
 * m_SourceKind.
 */
#include "PackedProjectFile.h"

#include <windows.h>

#include <cctype>
#include <cstring>

#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "ProgramFolderLibrary.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "WholeFileWriter.h"

namespace
{
constexpr uint32_t kPackedProjectSaveMode = 137;
const char kArchiveLibrary[] = "Baskel.dll";
const char kPartialSuffix[] = ".partial";

bool IsFolder(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The core holds the project file open while the project is shown; it lets go while the file is
// rewritten and takes it again afterwards, whatever the packing did.
class CoreProjectFileReleased
{
public:
    CoreProjectFileReleased() { SendToSlot(SLOT_CORE, WM_CORE_CLOSE_PROJECT_FILE, 0, 0); }
    ~CoreProjectFileReleased() { SendToSlot(SLOT_CORE, WM_CORE_OPEN_PROJECT_FILE, 0, 0); }
    CoreProjectFileReleased(const CoreProjectFileReleased&) = delete;
    CoreProjectFileReleased& operator=(const CoreProjectFileReleased&) = delete;
};

bool EndsWith(const CString& name, const char* suffix)
{
    const int length = static_cast<int>(strlen(suffix));
    return name.GetLength() >= length && name.Right(length).CompareNoCase(suffix) == 0;
}

// The archive packer's unfinished archive: "bsk", one to four hexadecimal digits, ".tmp".
bool IsPackerTempName(const CString& name)
{
    // The shortest match is "bsk1.tmp" with 8 characters, the longest "bsk1A2F.tmp" with 11.
    if (name.GetLength() < 8 || name.GetLength() > 11 || name.Left(3).CompareNoCase("bsk") != 0 ||
        !EndsWith(name, ".tmp"))
        return false;
    // This covers the characters between "bsk" and ".tmp", so "bskt.tmp" is refused. The cast
    // matters because isxdigit is undefined for the negative values a plain char can hold.
    for (int i = 3; i < name.GetLength() - 4; ++i)
        if (isxdigit(static_cast<unsigned char>(name[i])) == 0)
            return false;
    return true;
}

// What a save writes beside its files and leaves only when it is killed, and the open project's lock
// file ("~" name extension ".tmp"): none of it belongs to the project.
bool IsSaveSideFile(const CString& name)
{
    // The length test asks for at least one character between "~" and ".tmp".
    return EndsWith(name, ".new") || EndsWith(name, ".replaced") || EndsWith(name, kPartialSuffix) ||
           IsPackerTempName(name) ||
           (name.GetLength() > 5 && name[0] == '~' && EndsWith(name, ".tmp"));
}

void RemoveFromList(CStringArray& files, const CString& path)
{
    // Running backwards keeps RemoveAt from shifting entries that are still to be compared. Case
    // is ignored, as Windows does for file names.
    for (int i = files.GetSize() - 1; i >= 0; --i)
        if (files[i].CompareNoCase(path) == 0)
            files.RemoveAt(i);
}
} // namespace

CString PackedProjectFile::TargetPath(const ProjectSettings& settings, const CString& projectFolder, int32_t modelCode)
{
    const CString extension = "." + FirstProjectExtension(modelCode);
    // In this mode the file goes to the path stored in the settings, which must end in a
    // backslash; otherwise it lands in the project folder, where CollectFolderFiles will come
    // across it.
    if (settings.m_SourceKind == kPackedProjectSaveMode)
        return settings.m_ProjectPath + settings.m_ProjectName + extension;
    return projectFolder + settings.m_ProjectName + extension;
}

int PackedProjectFile::Pack(const CString& pluginsFolder, const ProjectSettings& settings,
                            const CString& projectFolder, CStringArray& fileList)
{
    // The order of these two locals matters: they are destroyed in reverse, so the core takes the
    // project file back while the library object still exists. Both last until the return, which
    // covers the packing and the replacement of the target.
    ProgramFolderLibrary packer(pluginsFolder, kArchiveLibrary);
    CoreProjectFileReleased released;
    const CString target = TargetPath(settings, projectFolder, settings.m_ModelCode);
    if (settings.m_SourceKind == kPackedProjectSaveMode && !IsFolder(settings.m_ProjectPath))
        ::CreateDirectoryA(settings.m_ProjectPath, nullptr);
    // The list belongs to the caller. Its old entries go, and afterwards it holds the paths that
    // were sent for packing, even if the packing failed.
    fileList.RemoveAll();
    CollectFolderFiles(projectFolder, fileList);
    // A project file kept in the project folder is not packed into its own successor.
    RemoveFromList(fileList, target);
    FileListRecord request;
    request.m_Files.Copy(fileList);
    // IsSaveSideFile knows this suffix, so a partial archive left by a killed run is not packed
    // into the next one.
    request.m_Target = target + kPartialSuffix;
    request.m_BaseFolder = projectFolder;
    request.m_ModelCode = settings.m_ModelCode;
    const bool packed = SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_PACK, 0, reinterpret_cast<LPARAM>(&request)) != 0;
    // After a failed packing the replacement is not even tried, so the previous target stays in
    // place; either failure removes the partial archive.
    if (!packed || !WholeFileWriter::ReplaceTarget(request.m_Target, target))
    {
        ::DeleteFileA(request.m_Target);
        return 0;
    }
    return 1;
}

int PackedProjectFile::Unpack(const CString& pluginsFolder, const CString& archive, const CString& targetFolder)
{
    ProgramFolderLibrary packer(pluginsFolder, kArchiveLibrary);
    // The record's fields change roles here: m_Files holds the one archive to read and m_Target
    // the folder to extract into. The base folder and model code are not set.
    FileListRecord request;
    request.m_Files.Add(archive);
    request.m_Target = targetFolder;
    return SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_EXTRACT, 0, reinterpret_cast<LPARAM>(&request)) != 0 ? 1 : 0;
}

CString PackedProjectFile::FirstProjectExtension(int32_t modelCode)
{
    CStringArray extensions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROJECT_EXTENSIONS, static_cast<WPARAM>(modelCode),
               reinterpret_cast<LPARAM>(&extensions));
    // An empty list, as it stays when nothing answers, gives an empty extension.
    return extensions.GetSize() > 0 ? extensions[0] : CString();
}

void PackedProjectFile::CollectFolderFiles(const CString& folder, CStringArray& files)
{
    CString base = folder;
    // The folder may come with or without its closing backslash. An empty one stays empty, so the
    // search then runs in the current directory.
    if (!base.IsEmpty() && base[base.GetLength() - 1] != '\\')
        base += "\\";
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(base + "*.*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        const CString name = found.cFileName;
        // Following these two would walk the same folder again or climb into its parent.
        if (name == "." || name == "..")
            continue;
        // Folders are tested first, so one named "old.new" is still entered; the side-file names
        // are filtered for files alone. The recursion appends to the same list, which is why Pack
        // clears it beforehand and not here.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            CollectFolderFiles(base + name, files);
        else if (!IsSaveSideFile(name))
            files.Add(base + name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}
