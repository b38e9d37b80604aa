/*
 * Turns a folder and a typed name into a project file, and a project file into an unpacked folder,
 * asking other modules through their slots. Failure is reported as an empty string at each step,
 * so a caller tests the result before passing it on. FindFile joins folder and name as they stand,
 * so the folder must end with a backslash.
 */
#include "ComparedProject.h"

#include <windows.h>

#include "CStringArray.h"
#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Module.h"
#include "SlotTable.h"

namespace
{
bool IsFile(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The folder of this library, where the archive packer lies too.
CString LibraryFolder()
{
    // The address of a function in this module identifies the library rather than the program that
    // loaded it; the reference count stays unchanged, so nothing has to be released.
    HMODULE self = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&ComparedProject::FindFile), &self);
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(self, path, MAX_PATH);
    CString text(path);
    return text.Left(text.ReverseFind('\\') + 1);
}
} // namespace

CString ComparedProject::FindFile(const CString& folder, const CString& name)
{
    if (name.IsEmpty())
        return CString();
    if (IsFile(folder + name))
        return folder + name;
    int32_t model = MODEL_NONE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    CStringArray extensions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROJECT_EXTENSIONS, static_cast<WPARAM>(model),
               reinterpret_cast<LPARAM>(&extensions));
    for (int i = 0; i < extensions.GetSize(); ++i)
        if (!extensions[i].IsEmpty() && IsFile(folder + name + "." + extensions[i]))
            return folder + name + "." + extensions[i];
    return CString();
}

CString ComparedProject::ProjectName(const CString& file)
{
    CString name = file.Mid(file.ReverseFind('\\') + 1);
    const int dot = name.ReverseFind('.');
    // A dot in first place is no extension: "Line4.v2.SVA" gives "Line4.v2", while ".SVA" stays
    // whole.
    return dot > 0 ? name.Left(dot) : name;
}

CString ComparedProject::UnpackForComparison(const CString& file)
{
    CString folder;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_COMPARE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) == 0 ||
        folder.IsEmpty())
        return CString();
    if (folder.Right(1) != "\\")
        folder += "\\";
    HINSTANCE packer = AfxLoadLibrary(LibraryFolder() + "Baskel.dll");
    if (packer == nullptr)
        return CString();
    FileListRecord request;
    request.m_Files.Add(file);
    request.m_Target = folder;
    const bool unpacked = SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_EXTRACT, 0, reinterpret_cast<LPARAM>(&request)) != 0;
    // Released on success and failure alike, and only after the request has been answered.
    AfxFreeLibrary(packer);
    return unpacked ? folder : CString();
}
