#include "Frame/PartLibraryLoader.h"

#include <fstream>
#include <memory>
#include <string>

#include "HubTextSplit.h"
#include "CFileFind.h"
#include "CStringArray.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "MessageParam.h"
#include "Records/Editor/PartLibrary.h"
#include "SlotTable.h"

namespace
{
constexpr char kPartLibraryFolderName[] = "PartLib";
constexpr char kPartLibraryIndexName[] = "PartLib.ini";
} // namespace

CString PartLibraryLoader::ProgramFolder()
{
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return CString();
    CString folder(path);
    const int slash = folder.ReverseFind('\\');
    return slash < 0 ? CString() : folder.Left(slash + 1);
}

BOOL PartLibraryLoader::Load(PartLibrary& library, const CString& programFolder)
{
    library.folder = programFolder + kPartLibraryFolderName + "\\";
    std::ifstream index(static_cast<const char*>(library.folder + kPartLibraryIndexName), std::ios::binary);
    if (!index)
        return FALSE;
    std::string raw;
    while (std::getline(index, raw))
    {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        auto entry = std::make_unique<PartLibraryEntry>();
        if (!ReadEntryLine(CString(raw.c_str()), entry->kindName, entry->caption))
            continue;
        SendToSlot(SLOT_HUB, WM_HUB_CHECK_RESERVED_NAME, Ptr(entry->kindName), Ptr(entry->typeCode));
        FindPartFiles(library.folder, *entry);
        library.Append(std::move(entry));
    }
    return TRUE;
}

BOOL PartLibraryLoader::ReadEntryLine(const CString& line, CString& kindName, CString& caption)
{
    if (line.IsEmpty())
        return FALSE;
    CStringArray fields;
    if (!HubTextSplit::Split(line, ":", true, fields) || fields.GetSize() != 2)
        return FALSE;
    kindName = fields[0];
    caption = fields[1];
    return TRUE;
}

// A part file is one whose name holds the series' part-file text, in any case.
void PartLibraryLoader::FindPartFiles(const CString& folder, PartLibraryEntry& entry)
{
    CString partText;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LIBRARY_EXTENSION, 0, Ptr(partText));
    partText.MakeUpper();
    CFileFind find;
    BOOL more = find.FindFile(folder + entry.kindName + "\\*.*");
    while (more)
    {
        more = find.FindNextFile();
        CString name = find.GetFileName();
        if (find.IsDots() || name.IsEmpty())
            continue;
        CString upper = name;
        upper.MakeUpper();
        if (upper.Find(partText) >= 0)
            entry.files.Add(name);
    }
}
