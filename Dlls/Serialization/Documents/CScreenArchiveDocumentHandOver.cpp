// After a load: the screen-object library builds one editor object per loaded record, figures first,
// each numbered and listed in the request's object list; a screen taken over from a screen library
// first has its security groups follow the project's. The loaded records also give the screen's
// cross references.
#include "Documents/CScreenArchiveDocument.h"

#include "CCrossRefRegistry.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Documents/CSecurityGroupRemap.h"
#include "Documents/ScreenDocumentHost.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/CPartFileRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kFigureSection = 0;
constexpr uint32_t kPartSection = 1;
} // namespace

BOOL CScreenArchiveDocument::HandOverObjects()
{
    for (uint32_t section : {kFigureSection, kPartSection})
        for (CFileRecord* record : section == kFigureSection ? m_figureRecords : m_partRecords)
        {
            if (record == nullptr)
                continue;
            const ScreenRecordClass* row = FindScreenRecordClass(record->GetKindCode());
            std::unique_ptr<ScreenObjectRecord> editorRecord(row != nullptr ? row->m_MakeEditorRecord() : nullptr);
            if (editorRecord != nullptr)
                CreateEditorObject(*record, *editorRecord, section);
        }
    return TRUE;
}

BOOL CScreenArchiveDocument::CreateEditorObject(CFileRecord& record, ScreenObjectRecord& editorRecord,
                                                uint32_t section)
{
    const uint32_t owner = m_request->OwnerScreenKey();
    editorRecord.m_OwnerKey = owner;
    ++m_objectCounter;
    CObjectGroupItem item(0, static_cast<int32_t>((static_cast<uint32_t>(m_objectCounter) << 16) | (owner & 0xFFFF)),
                          CString());
    record.ToEditorObject(editorRecord);
    ObjectPacket packet(&editorRecord, &item);
    uint32_t reference = 0;
    const UINT message = m_createMode7 != 0 ? WM_SE_CREATE_FROM_RECORD_7 : WM_SE_CREATE_FROM_RECORD;
    if (Ask(SLOT_SCREEN_ENTITIES, message, reinterpret_cast<WPARAM>(&packet), reinterpret_cast<LPARAM>(&reference)) != 1)
        return FALSE;
    auto* listed = new CObjectGroupItem(reference, 0, CString());
    if (!m_request->m_Objects.InsertAt(listed, section, -1))
    {
        delete listed;
        return FALSE;
    }
    return TRUE;
}

BOOL CScreenArchiveDocument::RemapSecurityGroups()
{
    SecurityGroupTable projectTable;
    Ask(SLOT_USER_MANAGER, WM_SEC_GET_GROUP_TABLE, 0, reinterpret_cast<LPARAM>(&projectTable));
    // While the project manager keeps the library's scope open these are the library's groups.
    SecurityGroupTable libraryGroups;
    Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SECURITY_FILE, 0, reinterpret_cast<LPARAM>(&libraryGroups));
    CSecurityGroupRemap remap(projectTable, libraryGroups);
    for (CFileRecord* record : m_partRecords)
    {
        auto* part = static_cast<CPartFileRecord*>(record);
        uint32_t first = 0, second = 0;
        if (part == nullptr || !part->GetSecurityNumbers(first, second))
            continue;
        second = remap.Map(second);
        first = remap.Map(first);
        part->SetSecurityNumbers(first, second);
    }
    Ask(SLOT_USER_MANAGER, WM_SEC_SET_GROUP_TABLE, 0, reinterpret_cast<LPARAM>(&projectTable));
    return remap.ClearedAny() ? TRUE : FALSE;
}

BOOL CScreenArchiveDocument::CollectCrossReferences(CCrossRefRegistry& registry)
{
    // A group record stands for no object of its own.
    auto isObject = [](const CFileRecord* record) { return record->GetKindCode() != TYPE_GROUP_MARKER; };
    registry.SetObjectNumber(1);
    BOOL result = TRUE;
    for (size_t i = 0; i < m_figureRecords.size() && result; ++i)
    {
        CFileRecord* record = m_figureRecords[i];
        if (record == nullptr)
            continue;
        result = record->AddCrossReferences(0, registry);
        if (isObject(record))
            registry.AdvanceObjectNumber(1);
    }
    for (size_t i = 0; i < m_partRecords.size() && result; ++i)
    {
        CFileRecord* record = m_partRecords[i];
        if (record == nullptr)
            continue;
        record->AddCrossReferences(0, registry);
        registry.CountPart();
        if (isObject(record))
            registry.AdvanceObjectNumber(1);
    }
    return result;
}
