/*
 * Moves protocol records between memory and their files, singly or for a whole folder. Save and
 * Load take the path from the record itself and do the work through a UserProtocolFile that lives
 * for one call. Both folder operations start from the same list of entries, built from the folder
 * and extension the project database answers with. LoadFolder then reads each file whole into a
 * map keyed by title, while ListFolder reads just the headers for their stored names.
 */
#include "SideFiles/TemplateFiles.h"

#include "CArchive.h"
#include "CException.h"
#include "CFile.h"
#include "CMapStringToPtr.h"
#include "CPtrArray.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Service/DeviceReadingScope.h"
#include "SideFiles/FolderFileNames.h"
#include "SideFiles/UserProtocolFile.h"
#include "SlotTable.h"

namespace
{
constexpr UINT kBufferSize = 4096;

CString& NameOf(CommInterfaceSetting& record)
{
    return record.m_ProtocolName;
}

CString& PathOf(CommInterfaceSetting& record)
{
    return record.m_FilePath;
}

// Cuts at the last dot, so "a.b.ext" gives "a.b"; a name without a dot comes back whole.
CString TitleOf(const CString& fileName)
{
    const int dot = fileName.ReverseFind('.');
    return dot < 0 ? fileName : fileName.Left(dot);
}
} // namespace

LRESULT TemplateFiles::Save(CommInterfaceSetting& record, const DeviceDataCodes& codes,
                            const SerializerSeries* series, ProtocolHeader header)
{
    // Declared before the worker, so it is destroyed after it: whatever the worker releases in its
    // destructor still falls inside the scope.
    DeviceReadingScope scope;
    UserProtocolFile worker(codes, series, header);
    if (worker.BuildFrom(&record) == 0)
        return 0;
    return worker.Save(PathOf(record)) != 0 ? 1 : 0;
}

LRESULT TemplateFiles::Load(CommInterfaceSetting& record, const DeviceDataCodes& codes,
                            const SerializerSeries* series, ProtocolHeader header)
{
    DeviceReadingScope scope;
    UserProtocolFile worker(codes, series, header);
    if (worker.Load(PathOf(record)) == 0)
        return 0;
    return worker.ConvertTo(&record) != 0 ? 1 : 0;
}

// The name is assigned after the whole header part has been read, so a failure leaves m_Name as it
// was.
LRESULT TemplateFiles::ReadHeader(TemplateFileEntry& entry, ProtocolHeader header)
{
    try
    {
        CFile file(entry.m_Path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
        CArchive ar(&file, CArchive::load, kBufferSize);
        UserProtocolFile worker(header);
        worker.SerializeHeaderPart(ar);
        ar.Close();
        entry.m_Name = worker.GetName();
        return 1;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}

std::vector<TemplateFileEntry> TemplateFiles::FolderEntries()
{
    std::vector<TemplateFileEntry> entries;
    CString folder;
    CString extension;
    // Without a folder the search would run in the drive's root.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_USER_PROTOCOL_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) != 1 ||
        folder.IsEmpty())
        return entries;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_FILE_EXTENSION, 0,
                   reinterpret_cast<LPARAM>(&extension)) != 1)
        return entries;
    // Any trailing backslashes become exactly one, because the file name is appended directly to
    // the folder for the entry's path.
    folder.TrimRight('\\');
    folder += "\\";
    for (const CString& fileName : FolderFileNames::Matching(folder, "*." + extension))
        entries.push_back({TitleOf(fileName), folder + fileName, CString()});
    return entries;
}

LRESULT TemplateFiles::LoadFolder(CMapStringToPtr& records, const DeviceDataCodes& codes,
                                  const SerializerSeries* series, ProtocolHeader header)
{
    for (TemplateFileEntry& entry : FolderEntries())
    {
        ReadHeader(entry, header);
        // Compared without regard to ReadHeader's answer: an unread header leaves the name empty,
        // and Load below decides whether the file is usable.
        const bool rewrite = entry.m_Name != entry.m_Title;
        auto* record = new CommInterfaceSetting;
        PathOf(*record) = entry.m_Path;
        if (Load(*record, codes, series, header) == 0)
        {
            delete record;
            return 0;
        }
        // Set again after the load, so the record carries this path and title whatever the
        // conversion put there; the Save below writes to this path.
        PathOf(*record) = entry.m_Path;
        NameOf(*record) = entry.m_Title;
        // The map holds bare pointers, so a record already entered under the title is deleted
        // through its real type before SetAt overwrites the pointer.
        void* replaced = nullptr;
        if (records.Lookup(entry.m_Title, replaced))
            delete static_cast<CommInterfaceSetting*>(replaced);
        records.SetAt(entry.m_Title, record);
        if (rewrite)
            Save(*record, codes, series, header);
    }
    return 1;
}

LRESULT TemplateFiles::ListFolder(CPtrArray& entries, ProtocolHeader header)
{
    // Counts up so the new entries keep the folder's order in front of the old ones: files A and B
    // put into an array holding X give A, B, X.
    int position = 0;
    for (TemplateFileEntry& found : FolderEntries())
    {
        // Allocated for the array's owner, who has to delete it. An entry whose header cannot be
        // read is still listed, with an empty name.
        auto* entry = new TemplateFileEntry(found);
        ReadHeader(*entry, header);
        entries.InsertAt(position++, entry);
    }
    return 1;
}
