// The save's preparation: the editor's objects and their records, the model filter, one file record
// per object, filled, numbered, with its object entry and its used addresses.
#include "Documents/CScreenArchiveDocument.h"

#include "CArchiveException.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Documents/ScreenDocumentHost.h"
#include "Format470/ScreenRecordClasses.h"
#include <algorithm>

#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/Figures/CFigureGroupFileRecord.h"
#include "Records/PartBases/CPartGroupFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ButtonsAndCommands/GroupMembers.h"
#include "Records/ButtonsAndCommands/IMemberGroup.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
// The bounding-rectangle mode every member of a figure group is measured in.
constexpr WPARAM kListRectMode = 40;

// The keys every series' filter takes out; a series' row names further ones.
bool IsRestrictedKey(int32_t key, const SerializerSeries& series)
{
    static const int32_t kRestricted[] = {0xFE07, 0xFE08, 0xFE11, 0xFE12, 0xFE13, 0xFE14,
                                          0xFE15, 0xFE1A, 0xFE1E, 0xFE1F, 0xFE22, 0xFE23};
    for (int32_t restricted : kRestricted)
        if (key == restricted)
            return true;
    return series.FiltersKey(key);
}

// The items of the group whose begin marker stands at the index, up to its own end marker (the rest
// of the list when it ends first).
int GroupLength(const CObjectGroupList& list, int begin)
{
    int depth = 0;
    for (int i = begin; i < list.GetItemCount(); ++i)
    {
        CObjectGroupItem item;
        int kind = 0;
        if (!list.GetItemKind(i, item, kind))
            continue;
        depth += kind == ITEM_GROUP_BEGIN ? 1 : kind == ITEM_GROUP_END ? -1 : 0;
        if (depth == 0)
            return i - begin + 1;
    }
    return list.GetItemCount() - begin;
}

bool IsRestrictedScreenOperation(uint32_t operation)
{
    return operation == 12 || operation == 13;
}

bool IsSaveKey(int32_t key)
{
    return key == 0xFFC2 || key == 0xFFC3;
}

// Removes the actions the test picks; answers whether it took the last of them. A list that was
// empty already (a multi button just placed) keeps its part.
template <typename Picks> bool RemoveActions(SubOperationList& actions, Picks picks)
{
    const int before = actions.GetSize();
    for (int i = before - 1; i >= 0; --i)
    {
        PartsRecord* action = actions.GetAt(i);
        if (action != nullptr && picks(*action))
        {
            delete action;
            actions.RemoveAt(i);
        }
    }
    return before != 0 && actions.GetSize() == 0;
}

// The actions of a multi button or multi-function command that the model and the path keep; answers
// whether the filter took the last one, which removes the part.
bool FilterActions(SubOperationList& actions, bool fullModel, bool pathCondition,
                   const SerializerSeries& series)
{
    if (!fullModel &&
        RemoveActions(actions,
                      [&series](PartsRecord& action)
                      {
                          if (action.TypeCode() == TYPE_KEY_BUTTON)
                              return IsRestrictedKey(static_cast<KeyButtonRecord&>(action).KeyCode(), series);
                          return action.TypeCode() == TYPE_SCREEN_COMMAND &&
                                 IsRestrictedScreenOperation(
                                     static_cast<ScreenCommandRecord&>(action).ScreenOperationKind());
                      }))
        return true;
    return pathCondition &&
           RemoveActions(actions,
                         [](PartsRecord& action)
                         {
                             return action.TypeCode() == TYPE_KEY_BUTTON &&
                                    IsSaveKey(static_cast<KeyButtonRecord&>(action).KeyCode());
                         });
}
} // namespace

int32_t CScreenArchiveDocument::ModelCode()
{
    int32_t model = 0;
    Ask(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    return model;
}

BOOL CScreenArchiveDocument::SavedElsewhere()
{
    // The project manager's two stored paths differ while a screen goes to another project.
    CString first, second;
    Ask(SLOT_PROJECT_MANAGER, WM_PM_GET_PROTOCOL_NAMES, reinterpret_cast<WPARAM>(&first),
        reinterpret_cast<LPARAM>(&second));
    return !second.IsEmpty() && second.CompareNoCase(first) != 0;
}

LRESULT CScreenArchiveDocument::CollectObjects(ScreenFileRequest* request)
{
    m_request = request;
    DeleteRecords();
    m_objects = std::make_unique<SelectionListRecord>();
    m_objects->m_Objects = request->m_Objects;
    m_linkedGroups = LinkedGroupPlaces::Collect(m_objects->m_Objects);
    m_objects->m_Objects.RemoveLinkedGroupMarkers();
    m_objects->m_Values.SetSize(m_objects->m_Objects.GetItemCount());
    return Ask(SLOT_SCREEN_ENTITIES, WM_SE_GET_TYPE_CODES, 0, reinterpret_cast<LPARAM>(m_objects.get()));
}

BOOL CScreenArchiveDocument::PrepareSave(ScreenFileRequest* request)
{
    m_usedAddresses = CUsedTagSet();
    m_scriptNumbers.RemoveAll();
    const LRESULT answer = CollectObjects(request);
    BOOL stored = TRUE;
    if (answer == 1)
    {
        FilterObjectList();
        // Places counted before the filter took an object out would name other objects.
        if (!m_linkedGroups.Fits(m_objects->m_Objects))
            m_linkedGroups = LinkedGroupPlaces();
        stored = CreateRecords() && FillRecordsUnlessRefused();
        if (stored)
        {
            BuildObjectEntries();
            CollectPartAddresses();
            CollectScriptNumbers();
            NumberInputObjects();
        }
    }
    // While a screen is saved into another project the editor's screen loses what the filter took.
    if (m_format.HandsFilteredListBack() && SavedElsewhere())
        request->m_Objects = m_objects->m_Objects;
    if (answer == 1 && !stored)
    {
        // Saving without the objects this format cannot store would lose them from the file; the
        // step that refused has told the user why.
        DeleteRecords();
        return FALSE;
    }
    return answer == 1 ? TRUE : static_cast<BOOL>(answer);
}

BOOL CScreenArchiveDocument::FilterObjectList()
{
    CObjectGroupList& list = m_objects->m_Objects;
    CDWordArray& types = m_objects->m_Values;
    for (int i = 0; i < list.GetItemCount();)
    {
        const int32_t type = static_cast<int32_t>(types.GetAt(i));
        if (type == TYPE_POPUP_MARKER) // a child object: its parent stores it
        {
            list.RemoveAt(i);
            types.RemoveAt(i);
            continue;
        }
        m_objects->m_Records.Add(TakeOwnership(type == TYPE_GROUP_MARKER ? nullptr : m_format.CreateEditorRecord(type)));
        ++i;
    }
    Ask(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD_OF_ITEM, 0, reinterpret_cast<LPARAM>(m_objects.get()));
    if (!m_format.FiltersOperationsByModel())
        return TRUE;

    const int32_t model = ModelCode();
    const SerializerSeries& series = *m_format.Profile().series;
    const bool fullModel = series.KeepsEveryOperationOn(model);
    const bool keepsVideo = series.KeepsVideoDisplayOn(model);
    // Asked only where a key or an action list stands: the project manager's paths.
    auto savedElsewhere = [this] { return m_format.RemovesSaveKeys() && SavedElsewhere(); };
    auto removeItems = [&](int index, int count)
    {
        for (int n = 0; n < count && index < list.GetItemCount(); ++n)
        {
            m_objects->m_Records.DeleteAt(index);
            types.RemoveAt(index);
            list.RemoveAt(index);
        }
    };
    for (int i = 0; i < list.GetItemCount();)
    {
        const int32_t type = static_cast<int32_t>(types.GetAt(i));
        auto* record = static_cast<DataRecord*>(m_objects->m_Records.GetAt(i));
        bool remove = false;
        if (!fullModel && type == TYPE_SCREEN_BUTTON && record != nullptr)
            remove =
                IsRestrictedScreenOperation(static_cast<ScreenButtonRecord*>(record)->ScreenOperationKind());
        else if (!fullModel && type == TYPE_SCREEN_COMMAND && record != nullptr)
            remove =
                IsRestrictedScreenOperation(static_cast<ScreenCommandRecord*>(record)->ScreenOperationKind());
        else if (type == TYPE_KEY_BUTTON && record != nullptr)
        {
            const int32_t key = static_cast<KeyButtonRecord*>(record)->KeyCode();
            remove = (!fullModel && IsRestrictedKey(key, series)) || (IsSaveKey(key) && savedElsewhere());
        }
        else if (type == TYPE_MULTI_BUTTON && record != nullptr)
            remove = FilterActions(static_cast<MultiButtonRecord*>(record)->m_SubOperations, fullModel,
                                   savedElsewhere(), series);
        else if (type == TYPE_MULTI_FUNCTION_COMMAND && record != nullptr)
            remove = FilterActions(static_cast<MultiFunctionCommandRecord*>(record)->m_SubOperations,
                                   fullModel, savedElsewhere(), series);
        else if (!keepsVideo && type == TYPE_GROUP_MARKER && i + 1 < list.GetItemCount() &&
                 static_cast<int32_t>(types.GetAt(i + 1)) == TYPE_VIDEO_DISPLAY)
        {
            CObjectGroupItem item;
            int kind = 0;
            if (list.GetItemKind(i, item, kind) && kind == ITEM_GROUP_BEGIN)
            {
                // The display's group as a whole, and nothing after it.
                removeItems(i, GroupLength(list, i));
                continue;
            }
        }
        if (remove)
            removeItems(i, 1);
        else
            ++i;
    }
    return TRUE;
}

BOOL CScreenArchiveDocument::CreateRecords()
{
    const CDWordArray& types = m_objects->m_Values;
    for (int i = 0; i < types.GetSize(); ++i)
    {
        const int32_t type = static_cast<int32_t>(types.GetAt(i));
        if (type == TYPE_GROUP_MARKER)
        {
            if (!CreateGroupRecord(i))
                return FALSE;
            continue;
        }
        CFileRecord* record =
            m_format.SavesTopLevelKind(type) ? m_format.CreateRecord(type, m_request->ScreenKind()) : nullptr;
        if (record == nullptr)
        {
            ShowMessage(TXT_MSG_SER_KIND_NOT_STORED, MB_ICONERROR);
            return FALSE;
        }
        (IsFigureTypeCode(type) ? m_figureRecords : m_partRecords).push_back(record);
        if (!CreateGroupMembers(*record, static_cast<const ScreenObjectRecord*>(m_objects->m_Records.GetAt(i))))
        {
            // A member this format cannot store would be lost from the group.
            ShowMessage(TXT_MSG_SER_KIND_NOT_STORED, MB_ICONERROR);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CScreenArchiveDocument::CreateGroupMembers(CFileRecord& record, const ScreenObjectRecord* editorRecord)
{
    auto* group = dynamic_cast<IMemberGroup*>(&record);
    if (group == nullptr)
        return TRUE;
    if (editorRecord == nullptr)
        return FALSE;
    const BOOL created = group->CreateMembersFor(*editorRecord);
    for (CPartFileRecord* member : group->Members().Records())
    {
        member->SetScreenKind(record.GetScreenKind());
        member->SetProfile(record.Profile());
    }
    return created;
}

BOOL CScreenArchiveDocument::CreateGroupRecord(int index)
{
    const CObjectGroupList& list = m_objects->m_Objects;
    CObjectGroupItem item;
    int kind = ITEM_OBJECT;
    list.GetItemKind(index, item, kind);
    const bool figureLayer = list.FindSection(index) == kFigureSection;
    std::vector<CFileRecord*>& layer = figureLayer ? m_figureRecords : m_partRecords;
    if (kind != ITEM_GROUP_BEGIN)
    {
        layer.push_back(nullptr); // the end of a group is not stored
        return TRUE;
    }
    FigureRecord packet;
    list.CopyLayout(packet.m_Objects);
    list.GetGroupMembers(index, packet.m_Objects);
    std::unique_ptr<CFileRecord> record;
    if (figureLayer)
    {
        // Without the members' rectangle the group could not be stored: refusing keeps it.
        if (Ask(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, kListRectMode,
                reinterpret_cast<LPARAM>(&packet)) != 1)
        {
            ShowMessage(TXT_MSG_SER_GROUP_NOT_MEASURED, MB_ICONERROR);
            return FALSE;
        }
    }
    else
        packet.m_Text = item.GetName();
    record.reset(m_format.CreateGroupMarker(figureLayer ? kFigureSection : kPartSection, m_request->ScreenKind()));
    record->FromEditorObject(packet);
    layer.push_back(record.release());
    return TRUE;
}

bool CScreenArchiveDocument::FillRecordsUnlessRefused()
{
    try
    {
        FillRecords();
        return true;
    }
    catch (CArchiveException* refused)
    {
        refused->Delete();
        return false;
    }
}

void CScreenArchiveDocument::FillRecords()
{
    // The running numbers count from 1 in every save, whatever numbered records before it.
    ResetPartObjectNumbers();
    for (CFileRecord* record : m_partRecords)
        if (record != nullptr)
            static_cast<CPartFileRecord*>(record)->AssignObjectNumber();
    size_t figure = 0, part = 0;
    const CDWordArray& types = m_objects->m_Values;
    for (int i = 0; i < types.GetSize(); ++i)
    {
        auto* editorRecord = static_cast<ScreenObjectRecord*>(m_objects->m_Records.GetAt(i));
        const int32_t type = static_cast<int32_t>(types.GetAt(i));
        // A group marker stands in the layer of its section; it was filled when it was made.
        const bool figureLayer = type == TYPE_GROUP_MARKER
                                     ? m_objects->m_Objects.FindSection(i) == kFigureSection
                                     : IsFigureTypeCode(type);
        std::vector<CFileRecord*>& layer = figureLayer ? m_figureRecords : m_partRecords;
        size_t& index = figureLayer ? figure : part;
        if (type != TYPE_GROUP_MARKER && index < layer.size() && editorRecord != nullptr)
            layer[index]->FromEditorObject(*editorRecord);
        ++index;
    }
}

void CScreenArchiveDocument::BuildObjectEntries()
{
    // A group of members has no entry of its own: each member has one.
    for (CFileRecord* record : m_partRecords)
    {
        if (record == nullptr || IsGroupRecord(*record))
            continue;
        auto* group = dynamic_cast<IMemberGroup*>(record);
        m_objectEntries.resize(m_objectEntries.size() + (group != nullptr ? group->Members().Records().size() : 1));
    }
}

void CScreenArchiveDocument::CollectPartAddresses()
{
    for (CFileRecord* record : m_partRecords)
        if (record != nullptr)
            static_cast<CPartFileRecord*>(record)->CollectUsedTagRefs(m_usedAddresses);
}

void CScreenArchiveDocument::CollectScriptNumbers()
{
    for (CFileRecord* record : m_partRecords)
    {
        if (record == nullptr)
            continue;
        m_scriptNumbers.AddScriptNumber(static_cast<CPartFileRecord*>(record)->GetScriptNumber());
        if (auto* group = dynamic_cast<IMemberGroup*>(record))
            for (CPartFileRecord* member : group->Members().Records())
                m_scriptNumbers.AddScriptNumber(member->GetScriptNumber());
    }
}

void CScreenArchiveDocument::NumberInputObjects()
{
    constexpr uint32_t kNoInputOrder = 2, kRows = 1;
    const uint32_t order = m_request->InputOrder();
    if (order == kNoInputOrder)
        return;
    std::vector<CPartFileRecord*> numInputs, chrInputs;
    for (CFileRecord* record : m_partRecords)
    {
        if (record != nullptr && record->GetKindCode() == CNumInputFileRecord::kKindCode)
            numInputs.push_back(static_cast<CPartFileRecord*>(record));
        else if (record != nullptr && record->GetKindCode() == CChrInputFileRecord::kKindCode)
            chrInputs.push_back(static_cast<CPartFileRecord*>(record));
    }
    // Rows run by y, then x; columns by x, then y.
    auto before = [order](const CPartFileRecord* a, const CPartFileRecord* b)
    {
        const auto& p = a->m_Anchor;
        const auto& q = b->m_Anchor;
        return order == kRows ? std::make_pair(p[1], p[0]) < std::make_pair(q[1], q[0])
                              : std::make_pair(p[0], p[1]) < std::make_pair(q[0], q[1]);
    };
    std::stable_sort(numInputs.begin(), numInputs.end(), before);
    std::stable_sort(chrInputs.begin(), chrInputs.end(), before);
    for (size_t i = 0; i < chrInputs.size(); ++i)
        static_cast<CChrInputFileRecord*>(chrInputs[i])->m_Addresses.m_OrderNumber = static_cast<uint8_t>(i);
    for (size_t i = 0; i < numInputs.size(); ++i)
        static_cast<CNumInputFileRecord*>(numInputs[i])->SetInputOrder(static_cast<uint8_t>(i));
}
