// After a load: the screen-object library builds one editor object per loaded record, figures first,
// each numbered and listed in the request's object list (no bar graph on a panel that shows none in
// its orientation); a screen taken over from a screen library
// first has its security groups follow the project's. The loaded records also give the screen's
// cross references. The top-level objects between groups are made in one request a run, so that the
// library registers their references together; a group's members are made one by one, as each one made
// or not decides which records the group takes.
#include "Documents/CScreenArchiveDocument.h"

#include "CCrossRefRegistry.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/LoadedScreenObjects.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Documents/CSecurityGroupRemap.h"
#include "Documents/ScreenDocumentHost.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/Figures/CFigureGroupFileRecord.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/CPartGroupFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
// Bit 1 of a loaded object's flag word: it is a member of a group.
constexpr uint32_t kGroupMemberFlag = 1u << 1;
// The flag bit the screen-object library sets on the members of a loaded group.
constexpr WPARAM kMarkGroupMembers = 1;
// The panel on which a bar graph shows only in the orientations 0 and 2; in 1 and 3 a loaded one
// makes no object.
constexpr int32_t kModelWithUprightBarGraphsOnly = 23;
} // namespace

BOOL CScreenArchiveDocument::HandOverObjects()
{
    m_barGraphsShown.reset();
    m_loadedRun.clear();
    HandOverLayer(kFigureSection);
    HandOverLayer(kPartSection);
    MakeLoadedRun();
    PlaceLoadedLinkedGroups();
    return TRUE;
}

// The members of each group put back are marked as those of a group read from the file are.
void CScreenArchiveDocument::PlaceLoadedLinkedGroups()
{
    CObjectGroupList& list = m_request->m_Objects;
    const UINT mark = m_format.MarksGroupsWithFirstMessage() ? WM_SE_MARK_OBJECTS : WM_SE_MARK_OBJECTS_2;
    for (int begin : m_linkedGroups.Apply(list))
    {
        ScreenObjectRecord members;
        list.CopyLayout(members.m_Objects);
        list.GetGroupMembers(begin, members.m_Objects);
        Ask(SLOT_SCREEN_ENTITIES, mark, kMarkGroupMembers, reinterpret_cast<LPARAM>(&members));
    }
    m_linkedGroups = LinkedGroupPlaces();
}

void CScreenArchiveDocument::HandOverLayer(uint32_t section)
{
    std::vector<CFileRecord*>& layer = section == kFigureSection ? m_figureRecords : m_partRecords;
    for (size_t i = 0; i < layer.size(); ++i)
    {
        if (layer[i] == nullptr)
            continue;
        if (IsGroupRecord(*layer[i]))
        {
            MakeLoadedRun();
            MarkLoadedGroup(i, section, nullptr); // a top-level group joins no outer group
            continue;
        }
        std::unique_ptr<ScreenObjectRecord> editorRecord = LoadedEditorRecord(*layer[i]);
        if (editorRecord != nullptr)
            QueueEditorObject(*layer[i], std::move(editorRecord), section);
    }
}

std::unique_ptr<ScreenObjectRecord> CScreenArchiveDocument::LoadedEditorRecord(const CFileRecord& record)
{
    const int32_t typeCode = record.GetKindCode();
    if (typeCode == TYPE_BAR_GRAPH && !BarGraphsShown())
        return nullptr;
    return std::unique_ptr<ScreenObjectRecord>(m_format.CreateEditorRecord(typeCode));
}

// Asked at the first bar graph of a load: the panel and its orientation stay while the load runs.
bool CScreenArchiveDocument::BarGraphsShown()
{
    if (!m_barGraphsShown.has_value())
    {
        int32_t orientation = 0;
        if (ModelCode() == kModelWithUprightBarGraphsOnly)
            Ask(SLOT_PROJECT_MANAGER, WM_PM_GET_ORIENTATION, 0, reinterpret_cast<LPARAM>(&orientation));
        m_barGraphsShown = orientation == 0 || orientation == 2;
    }
    return *m_barGraphsShown;
}

void CScreenArchiveDocument::MarkLoadedGroup(size_t& index, uint32_t section, CObjectGroupList* parent)
{
    std::vector<CFileRecord*>& layer = section == kFigureSection ? m_figureRecords : m_partRecords;
    CString name;
    int memberCount = 0;
    if (section == kFigureSection)
        memberCount = static_cast<CFigureGroupFileRecord*>(layer[index])->GetGroupMemberCount();
    else
    {
        const auto* group = static_cast<CPartGroupFileRecord*>(layer[index]);
        memberCount = group->GetGroupMemberCount();
        name = group->GetGroupName();
    }
    CObjectGroupList members;
    m_request->m_Objects.CopyLayout(members);
    int made = 0;
    for (++index; index < layer.size() && made < memberCount; ++index)
    {
        CFileRecord* record = layer[index];
        if (record == nullptr)
            continue;
        if (IsGroupRecord(*record))
        {
            MarkLoadedGroup(index, section, &members); // a nested group is one member
            ++made;
            continue;
        }
        std::unique_ptr<ScreenObjectRecord> editorRecord = LoadedEditorRecord(*record);
        if (editorRecord == nullptr)
            continue;
        if (auto* figure = dynamic_cast<FigureRecord*>(editorRecord.get()))
            figure->m_Flags |= kGroupMemberFlag;
        const uint32_t reference = CreateEditorObject(*record, *editorRecord, section);
        if (reference == 0)
            continue; // an object that could not be made is no member
        members.InsertAt(new CObjectGroupItem(reference, 0, CString()), section, -1);
        ++made;
    }
    --index; // the loop of the caller steps past the group's last record
    if (members.GetItemCount() == 0)
        return;
    m_request->m_Objects.GroupNamed(members, name);
    if (parent != nullptr)
        parent->Append(members);
    ScreenObjectRecord marked;
    marked.m_Objects = members;
    const UINT mark = m_format.MarksGroupsWithFirstMessage() ? WM_SE_MARK_OBJECTS : WM_SE_MARK_OBJECTS_2;
    Ask(SLOT_SCREEN_ENTITIES, mark, kMarkGroupMembers, reinterpret_cast<LPARAM>(&marked));
}

CObjectGroupItem CScreenArchiveDocument::PrepareEditorObject(CFileRecord& record, ScreenObjectRecord& editorRecord)
{
    const uint32_t owner = m_request->OwnerScreenKey();
    editorRecord.m_OwnerKey = owner;
    ++m_objectCounter;
    CObjectGroupItem item(
        0, static_cast<int32_t>((static_cast<uint32_t>(m_objectCounter) << 16) | (owner & 0xFFFF)),
        CString());
    record.ToEditorObject(editorRecord);
    AssignInputNumbers(record, editorRecord);
    return item;
}

uint32_t CScreenArchiveDocument::CreateEditorObject(CFileRecord& record, ScreenObjectRecord& editorRecord,
                                                    uint32_t section)
{
    CObjectGroupItem item = PrepareEditorObject(record, editorRecord);
    std::vector<ObjectPacket> packet = {ObjectPacket(&editorRecord, &item)};
    const uint32_t reference = MakeOneByOne(packet).front();
    return reference != 0 ? TakeMadeObject(record, editorRecord, section, reference) : 0;
}

uint32_t CScreenArchiveDocument::TakeMadeObject(CFileRecord& record, ScreenObjectRecord& editorRecord,
                                                uint32_t section, uint32_t reference)
{
    auto* listed = new CObjectGroupItem(reference, 0, CString());
    if (!m_request->m_Objects.InsertAt(listed, section, -1))
    {
        delete listed;
        return 0;
    }
    if (auto* part = dynamic_cast<CPartFileRecord*>(&record))
        OnPartObjectCreated(*part, editorRecord, reference);
    return reference;
}

void CScreenArchiveDocument::QueueEditorObject(CFileRecord& record, std::unique_ptr<ScreenObjectRecord> editorRecord,
                                               uint32_t section)
{
    LoadedObject waiting;
    waiting.record = &record;
    waiting.item = PrepareEditorObject(record, *editorRecord);
    waiting.editorRecord = std::move(editorRecord);
    waiting.section = section;
    m_loadedRun.push_back(std::move(waiting));
}

void CScreenArchiveDocument::MakeLoadedRun()
{
    if (m_loadedRun.empty())
        return;
    LoadedScreenObjects screen;
    screen.m_Packets.reserve(m_loadedRun.size());
    for (LoadedObject& waiting : m_loadedRun)
        screen.m_Packets.emplace_back(waiting.editorRecord.get(), &waiting.item);
    const WPARAM form = m_createMode7 != 0 ? 1 : 0;
    const bool made = Ask(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORDS, form, reinterpret_cast<LPARAM>(&screen)) == 1 &&
                      screen.m_References.size() == m_loadedRun.size();
    if (!made)
        screen.m_References = MakeOneByOne(screen.m_Packets);
    for (size_t i = 0; i < m_loadedRun.size(); ++i)
        if (screen.m_References[i] != 0)
            TakeMadeObject(*m_loadedRun[i].record, *m_loadedRun[i].editorRecord, m_loadedRun[i].section,
                           screen.m_References[i]);
    m_loadedRun.clear();
}

std::vector<uint32_t> CScreenArchiveDocument::MakeOneByOne(std::vector<ObjectPacket>& packets)
{
    const UINT message = m_createMode7 != 0 ? WM_SE_CREATE_FROM_RECORD_7 : WM_SE_CREATE_FROM_RECORD;
    std::vector<uint32_t> references(packets.size(), 0);
    for (size_t i = 0; i < packets.size(); ++i)
    {
        uint32_t reference = 0;
        if (Ask(SLOT_SCREEN_ENTITIES, message, reinterpret_cast<WPARAM>(&packets[i]),
                reinterpret_cast<LPARAM>(&reference)) == 1)
            references[i] = reference;
    }
    return references;
}

// A part whose look the representation manager lays out hands back its stored design rectangles once its
// object exists: the manager keeps the layout under the reference first in the record's list.
void CScreenArchiveDocument::OnPartObjectCreated(CPartFileRecord& part, ScreenObjectRecord& editorRecord,
                                                 uint32_t reference)
{
    auto* own = new CObjectGroupItem(reference, 0, CString());
    if (!editorRecord.m_Objects.InsertAt(own, 0, -1))
    {
        delete own;
        return;
    }
    part.RegisterDesignRects(editorRecord);
}

void CScreenArchiveDocument::AssignInputNumbers(const CFileRecord& record, ScreenObjectRecord& editorRecord)
{
    // A stored input number of 0xFF is -1 in its one byte: the part has none yet.
    auto numberIfNone = [](int32_t& number, int32_t& counter)
    {
        if (number == -1 || number == 0xFF)
            number = ++counter;
    };
    if (record.GetKindCode() == TYPE_NUM_INPUT)
        numberIfNone(NumInputFields::InputOrder(static_cast<NumInputRecord&>(editorRecord)),
                     m_numInputCounter);
    else if (record.GetKindCode() == TYPE_CHR_INPUT)
        numberIfNone(ChrInputFields::InputOrder(static_cast<ChrInputRecord&>(editorRecord)),
                     m_chrInputCounter);
}

BOOL CScreenArchiveDocument::RemapSecurityGroups()
{
    SecurityGroupTable projectTable;
    Ask(SLOT_USER_MANAGER, WM_SEC_GET_GROUP_TABLE, 0, reinterpret_cast<LPARAM>(&projectTable));
    // While the project manager keeps the library's scope open these are the library's groups.
    SecurityGroupTable libraryGroups;
    Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SECURITY_FILE, 0, reinterpret_cast<LPARAM>(&libraryGroups));
    CSecurityGroupRemap remap(projectTable, libraryGroups, m_format.HighestSecurityGroup(m_request->ScreenKind()),
                              m_format.ClearsUnknownSecurityGroups());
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
        // The parts count as the editor's check of the same screen counts them: a part group's
        // members alone, a multi-object part's actions.
        registry.CountParts(static_cast<CPartFileRecord*>(record)->GetCountedParts());
        if (isObject(record))
            registry.AdvanceObjectNumber(1);
    }
    return result;
}
