// The objects file written: the selection flattened, its types and editor records asked of the
// screen-object library, one file record per figure placed relative to the selection's enclosing
// rectangle, then the head, block, records and (for a stand-alone file) version, name and trailer.
#include "SideFiles/CObjectsFile.h"

#include "CFileException.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/Hub/HubMessages.h"
#include "Documents/CScreenFileReplacement.h"
#include "Format470/ScreenRecordClasses.h"
#include "MessageBox.h"
#include "Records/Figures/CFigureFileRecord.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The bounding-rectangle mode the figures of a file are measured in.
constexpr WPARAM kFileRectMode = 92;
// A record whose class reports this kind stands for no figure of its own.
constexpr int32_t kDroppedKindCode = 16;
constexpr int kWriteBufferSize = 4096;
constexpr uint32_t kTrailerSize = 4;
// The block information's size field counts the records and the 16 bytes after the field.
constexpr uint32_t kBlockSizeBias = 16;

// This and the next two functions make the same test, so the types, records and rectangle of one
// request are asked for with matching messages.
UINT TypesMessage(const ObjectFileRequest& request)
{
    return UsesFigureCopies(request) ? WM_SE_GET_TYPE_CODE : WM_SE_GET_TYPE_CODES;
}
UINT RecordsMessage(const ObjectFileRequest& request)
{
    return UsesFigureCopies(request) ? WM_SE_GET_RECORDS : WM_SE_GET_RECORD_OF_ITEM;
}
UINT RectMessage(const ObjectFileRequest& request)
{
    return UsesFigureCopies(request) ? WM_SE_GET_OBJECT_RECT : WM_SE_GET_LIST_RECT;
}

// The library works on the record in place through the pointer, so the record must stay alive for
// the length of the call.
LRESULT AskLibrary(UINT message, WPARAM wParam, void* record)
{
    return SendToSlot(SLOT_SCREEN_ENTITIES, message, wParam, reinterpret_cast<LPARAM>(record));
}

// Both ends belong to the range; MakeRecordAt applies the same bounds when a file is read, so the
// two must change together.
bool IsDrawingFigure(int32_t type)
{
    return type >= TYPE_LINE && type <= TYPE_TEXT;
}

void ShowDiskFull()
{
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
}

// A full disk has a text of its own; any other file error is shown as the error reports itself.
void ShowFileError(CException* error)
{
    // The cast gives null for an error that is no file error, which then reports itself. The error
    // is not deleted here; the caller does that.
    auto* fileError = dynamic_cast<CFileException*>(error);
    if (fileError != nullptr && fileError->m_cause == CFileException::diskFull)
        ShowDiskFull();
    else
        error->ReportError(MB_OK | MB_ICONERROR);
}
} // namespace

LRESULT CObjectsFile::Export(const CString& path, ObjectFileRequest& request)
{
    const LRESULT built = BuildRecords(request);
    // Either 0 for a selection that cannot be stored or the library's own answer, passed on
    // unchanged.
    if (built != 1)
        return built;
    FillVersion();
    // The sum follows what StoreBlock and StoreTail write and must change with them. It needs
    // m_recordsSize from BuildRecords: 100 bytes of records give 12 + 20 + 100 = 132 before the
    // version, name and trailer.
    const uint64_t size = EmbeddedSize() + sizeof m_version + PaddedText::StoredSize(path) + kTrailerSize;
    if (!HasRoomFor(path, size))
        return 0;
    try
    {
        CScreenFileReplacement written(path);
        {
            CArchive ar(&written.File(), CArchive::store, kWriteBufferSize);
            StoreBlock(ar);
            StoreTail(ar, path);
            // Closing writes out the buffered bytes while a failure can still reach the catch.
            // Commit follows only then, so an error leaves the replacement uncommitted.
            ar.Close();
        }
        written.Commit();
        return 1;
    }
    catch (CException* error)
    {
        ShowFileError(error);
        error->Delete();
        return 0;
    }
}

BOOL CObjectsFile::WriteEmbedded(ObjectFileRequest& request, CFile& file)
{
    // Set on the caller's request before BuildRecords uses it, and not put back afterwards.
    ObjectFileKind(request) = OBJECT_FILE_EMBEDDED;
    // The caller learns only that the build failed: a library answer other than 1 also becomes
    // FALSE.
    if (BuildRecords(request) != 1)
        return FALSE;
    try
    {
        CArchive ar(&file, CArchive::store, kWriteBufferSize);
        StoreBlock(ar);
        ar.Close();
        return TRUE;
    }
    catch (CException* error)
    {
        ShowFileError(error);
        error->Delete();
        return FALSE;
    }
}

LRESULT CObjectsFile::BuildRecords(ObjectFileRequest& request)
{
    // The same object may have read or built a block before; its records must not be mixed with
    // the new ones.
    m_records.clear();
    m_recordsSize = 0;
    SelectionListRecord query;
    const LRESULT typed = AskTypes(request, query);
    if (typed != 1)
        return typed;
    std::vector<const ScreenObjectRecord*> sources;
    BOOL made = MakeFileRecords(query, sources);
    try
    {
        // This runs even when MakeFileRecords stopped early, over the records made so far; the
        // check below then discards them.
        FillFileRecords(request, query, sources);
    }
    catch (CException* error)
    {
        error->Delete(); // a figure that cannot be stored has shown why
        made = FALSE;
    }
    if (!made)
    {
        m_records.clear(); // a selection with a part or picture is not stored at all
        return 0;
    }
    return 1;
}

LRESULT CObjectsFile::AskTypes(ObjectFileRequest& request, SelectionListRecord& query)
{
    // Groups are stored as their members: the markers go.
    request.m_Objects.CopyLayout(query.m_Objects);
    for (int i = 0; i < request.m_Objects.GetItemCount(); ++i)
    {
        CObjectGroupItem item;
        int kind = ITEM_OBJECT;
        request.m_Objects.GetItemKind(i, item, kind);
        if (kind != ITEM_GROUP_BEGIN && kind != ITEM_GROUP_END)
            query.m_Objects.InsertAt(new CObjectGroupItem(item), 0, -1);
    }
    // The library needs one value slot per object, so the list is sized after the group markers
    // are gone and before the types are asked.
    query.m_Values.SetSize(query.m_Objects.GetItemCount());
    const LRESULT answer = AskLibrary(TypesMessage(request), 0, &query);
    if (answer != 1)
        return answer;
    // The index advances only when an entry stays. With line, marker, text, removing entry 1 moves
    // the text to 1, and the next pass looks there again.
    for (int i = 0; i < query.m_Values.GetSize();)
    {
        const int32_t type = static_cast<int32_t>(query.m_Values.GetAt(i));
        if (type == TYPE_POPUP_MARKER) // a child object: its parent holds it
        {
            query.m_Objects.RemoveAt(i);
            query.m_Values.RemoveAt(i);
            continue;
        }
        // A type above TYPE_TEXT gets an empty entry, which keeps objects, values and records at
        // equal indexes; MakeFileRecords refuses the selection later.
        query.m_Records.Add(TakeOwnership(type <= TYPE_TEXT ? m_kinds.m_MakeEditorRecord(type) : nullptr));
        ++i;
    }
    // The editor records must already be in the list, as this request works on them through query.
    AskLibrary(RecordsMessage(request), 0, &query);
    return 1;
}

// Builds m_records and sources in step, stopping at the first object that has no file record. The
// source pointers are borrowed from query, which must outlive their use in FillFileRecords.
BOOL CObjectsFile::MakeFileRecords(const SelectionListRecord& query,
                                   std::vector<const ScreenObjectRecord*>& sources)
{
    for (int i = 0; i < query.m_Values.GetSize(); ++i)
    {
        const auto type = static_cast<int32_t>(query.m_Values.GetAt(i));
        std::unique_ptr<CFileRecord> record(IsDrawingFigure(type) ? m_kinds.m_MakeRecord(type) : nullptr);
        if (record == nullptr)
            return FALSE;
        // Skipped in both lists, so their indexes can differ from the query's: if entry 1 of three
        // is dropped, m_records[1] goes with the query's record 2.
        if (record->GetKindCode() == kDroppedKindCode)
            continue;
        m_records.push_back(std::move(record));
        sources.push_back(static_cast<const ScreenObjectRecord*>(query.m_Records.GetAt(i)));
    }
    return TRUE;
}

void CObjectsFile::FillFileRecords(ObjectFileRequest& request, const SelectionListRecord& query,
                                   const std::vector<const ScreenObjectRecord*>& sources)
{
    FigureRecord extent;
    extent.m_Objects = query.m_Objects;
    AskLibrary(RectMessage(request), kFileRectMode, &extent);
    for (size_t i = 0; i < m_records.size(); ++i)
    {
        auto* figure = dynamic_cast<CFigureFileRecord*>(m_records[i].get());
        // The placement has to be known before FromEditorObject converts the points, since they
        // are stored relative to the rectangle's start.
        if (figure != nullptr)
            figure->SetPlacement(CFigureFileRecord::kObjectsFilePlacement, extent.m_StartPoint.x,
                                 extent.m_StartPoint.y);
        if (sources[i] != nullptr)
            m_records[i]->FromEditorObject(*sources[i]);
        // Measured after the record is filled, so that the total describes the content that
        // StoreBlock will write.
        m_recordsSize += m_records[i]->GetRecordSize();
    }
    // Both edges belong to the rectangle, hence the 1: from x 100 to x 299 the width is 200.
    const auto width = static_cast<int16_t>(extent.m_EndPoint.x - extent.m_StartPoint.x + 1);
    const auto height = static_cast<int16_t>(extent.m_EndPoint.y - extent.m_StartPoint.y + 1);
    // Starting from the defaults removes whatever an earlier read left in the fixed fields.
    m_header = ObjectsFileHeader();
    m_header.m_Width = width;
    m_header.m_Height = height;
    m_blockInfo = ObjectsBlockInfo();
    // 500 bytes of records are stated as 516; ReadBlock takes the 16 off again.
    m_blockInfo.m_Size = static_cast<int32_t>(m_recordsSize + kBlockSizeBias);
    m_blockInfo.m_Width = width;
    m_blockInfo.m_Height = height;
    m_blockInfo.m_Count = static_cast<int16_t>(m_records.size());
}

// Needed only by Export, since an embedded block carries no version bytes.
void CObjectsFile::FillVersion()
{
    float version = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    m_version = FileFormatVersion::FromNumber(version);
}

// The structures are packed and written as they lie in memory, so their member order is the file's
// layout. The sizes and count precede the records, which is why BuildRecords must have finished.
void CObjectsFile::StoreBlock(CArchive& ar)
{
    ar.Write(&m_header, sizeof m_header);
    ar.Write(&m_blockInfo, sizeof m_blockInfo);
    for (const auto& record : m_records)
        record->Serialize(ar);
}

void CObjectsFile::StoreTail(CArchive& ar, const CString& name)
{
    ar.Write(&m_version, sizeof m_version);
    PaddedText::Store(ar, name);
    // These four bytes are the kTrailerSize in Export's size sum.
    ar << static_cast<int32_t>(0);
}

bool CObjectsFile::HasRoomFor(const CString& path, uint64_t size) const
{
    // The file being replaced gives its room back.
    CString pathText = path;
    // Stays 0 unless the hub fills in a size; the whole new file must then fit the free space.
    uint32_t existingSize = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&pathText),
               reinterpret_cast<LPARAM>(&existingSize));
    // With 1000 bytes free and an old file of 500, a new file of 1400 passes and one of 1600 does
    // not.
    if (m_freeSpace.FreeBytesAt(path) + existingSize >= size)
        return true;
    ShowDiskFull();
    return false;
}
