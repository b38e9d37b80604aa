// The objects file read into a screen: the whole file, or a block kept inside another file, is read
// and checked first; only then is an object created from each record, in the first section of the
// request's list, with the representation manager in batch mode.
#include "SideFiles/CObjectsFile.h"

#include <cstring>

#include "CException.h"
#include "CFileException.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format470/ScreenRecordClasses.h"
#include "MessageBox.h"
#include "Records/Figures/CFigureFileRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Service/GridSuspendToggle.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr WPARAM kBatchOn = 1;
constexpr uint32_t kBlockSizeBias = 16;
// The list an import answers: figures and parts, each object its own element.
const ObjectGroupLayout kImportedLayout = {2, 0, 100, 1, 100, 99};
} // namespace

LRESULT CObjectsFile::Import(const CString& path, ObjectFileRequest& request)
{
    CScreenFileImage image;
    DWORD systemError = ERROR_SUCCESS;
    if (!image.LoadFrom(path, systemError))
        return 0;
    if (!ReadStandAlone(image))
        return m_recordsUnreadable ? 1 : 0; // a file cut short fails; an unknown record creates nothing
    CreateObjects(request);
    // Several imported objects arrive as one group, as they were chosen when the file was written.
    if (request.m_Objects.GetItemCount() > 1)
    {
        CObjectGroupList imported(request.m_Objects);
        request.m_Objects.Group(imported);
    }
    return 1;
}

BOOL CObjectsFile::ReadEmbedded(ObjectFileRequest& request, CFile& file, DWORD& position)
{
    bool recordsRead = false;
    if (!ReadEmbeddedBlock(file, position, recordsRead))
        return FALSE;
    // A record that does not read leaves the block without objects.
    if (recordsRead)
        CreateEmbeddedObjects(request);
    return TRUE;
}

void CObjectsFile::CreateEmbeddedObjects(ObjectFileRequest& request)
{
    ObjectFileKind(request) = OBJECT_FILE_EMBEDDED;
    CreateObjects(request);
}

BOOL CObjectsFile::ReadEmbeddedBlock(CFile& file, DWORD& position, bool& recordsRead)
{
    m_records.clear();
    recordsRead = false;
    try
    {
        const DWORD start = file.GetPosition();
        const DWORD length = file.GetLength();
        ObjectsBlockInfo info;
        if (length < start || length - start < sizeof info || file.Read(&info, sizeof info) != sizeof info)
            return FALSE;
        const int64_t recordsSize = static_cast<int64_t>(info.m_Size) - kBlockSizeBias;
        if (recordsSize < 0 || recordsSize > length - start - sizeof info)
            return FALSE;
        // The block alone, so that every look-ahead is bounded by it.
        std::vector<uint8_t> block(sizeof info + static_cast<size_t>(recordsSize));
        std::memcpy(block.data(), &info, sizeof info);
        if (recordsSize > 0 &&
            file.Read(block.data() + sizeof info, static_cast<UINT>(recordsSize)) != recordsSize)
            return FALSE;
        CScreenFileImage image;
        image.SetBytes(std::move(block));
        recordsRead = ReadBlockWhole(image) != FALSE;
        position = start + static_cast<DWORD>(sizeof info + recordsSize);
        return TRUE;
    }
    catch (CException* error)
    {
        auto* fileError = dynamic_cast<CFileException*>(error);
        if (fileError != nullptr && fileError->m_cause == CFileException::diskFull)
        {
            AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
        }
        error->Delete();
        return FALSE;
    }
}

BOOL CObjectsFile::ReadBlockWhole(CScreenFileImage& image)
{
    try
    {
        CArchive ar(&image, CArchive::load);
        if (ReadBlock(ar, image))
            return TRUE;
    }
    catch (CException* error)
    {
        error->Delete(); // a record that does not read leaves the block without objects
    }
    m_records.clear();
    return FALSE;
}

void CObjectsFile::CreateObjects(ObjectFileRequest& request)
{
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_BATCH_MODE, kBatchOn, 0);
    for (const auto& record : m_records)
        CreateObject(request, *record);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_CLEAR_BATCH_MODE, kBatchOn, 0);
    CObjectGroupList rebuilt;
    rebuilt.SetLayout(kImportedLayout);
    rebuilt.Append(request.m_Objects);
    request.m_Objects = rebuilt;
}

BOOL CObjectsFile::CreateObject(ObjectFileRequest& request, CFileRecord& record)
{
    const int32_t kind = record.GetKindCode();
    std::unique_ptr<ScreenObjectRecord> editorRecord(kind != TYPE_GROUP_MARKER ? m_kinds.m_MakeEditorRecord(kind)
                                                                                : nullptr);
    if (editorRecord == nullptr)
        return FALSE;
    // The stored points are relative to the exported figures' corner; they arrive at the screen's.
    if (auto* figure = dynamic_cast<CFigureFileRecord*>(&record))
        figure->SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 0, 0);
    editorRecord->m_OwnerKey = request.m_OwnerKey;
    record.ToEditorObject(*editorRecord);
    CObjectGroupItem item;
    ObjectPacket packet(editorRecord.get(), &item);
    uint32_t reference = 0;
    LRESULT made = 0;
    {
        GridSuspendToggle snapping;
        made = SendToSlot(SLOT_SCREEN_ENTITIES,
                          UsesFigureCopies(request) ? WM_SE_CREATE_FIGURE_FROM_RECORD : WM_SE_CREATE_FROM_RECORD,
                          reinterpret_cast<WPARAM>(&packet), reinterpret_cast<LPARAM>(&reference));
    }
    if (made != 1)
        return FALSE; // the others are still made
    return request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
}
