// Property editing of the selection: one object opens its own sheet, several parts of one family
// open the family's group sheet, which every part takes on OK and which leaves every part exactly
// as it was on cancel.
#include <memory>
#include <vector>

#include "PartBases/CRecordPart.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Window/GridSnapToggled.h"
#include "Window/GroupPartEdit.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Window/ObjectListWalker.h"
#include "Window/PartFamilies.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr int kEditCodeAlways = 5;
constexpr int kStyleFollowsQuery = 21;
constexpr int kDialogOk = 1;
constexpr int kAnchorFlagBit = 2;
constexpr int kNoDialog = 159;
constexpr int kPropertySettingUpdate = 20;
constexpr int32_t kUserOperation = 1;
constexpr int kGroupRecordView = 95;

int32_t CoreValue(WorkspaceValueId id)
{
    int32_t value = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, id, reinterpret_cast<LPARAM>(&value));
    return value;
}

// The core's property-setting mode given to a new object.
void ApplyPropertySettingMode(CScreenEntity& object)
{
    int32_t mode = CoreValue(WSV_PROPERTY_SETTING_MODE);
    object.UpdateFromRecord(kPropertySettingUpdate, &mode);
}

bool IsCommand(int32_t typeCode)
{
    switch (typeCode)
    {
    case TYPE_BIT_COMMAND:
    case TYPE_WORD_COMMAND:
    case TYPE_SCREEN_COMMAND:
    case TYPE_TIMER:
    case TYPE_PRINT_COMMAND:
    case TYPE_SCRIPT_COMMAND:
    case TYPE_MULTI_FUNCTION_COMMAND:
        return true;
    default:
        return false;
    }
}

void Anchor(CScreenEntity& object, int operation)
{
    int bit = kAnchorFlagBit;
    RECT empty = {0, 0, 0, 0};
    object.SetFlagAndAnchor(&operation, &bit, &empty);
}

int TopLevelCount(const CObjectGroupList& list)
{
    ObjectListWalker walker(list);
    ListedItem item;
    int count = 0;
    while (walker.Next(item))
    {
        if (item.kind == ITEM_GROUP_BEGIN)
            walker.SkipGroup();
        if (item.kind != ITEM_GROUP_END)
            ++count;
    }
    return count;
}

// A part's record read into a new record of its kind; null when the kind has no part record or the
// part does not give it.
std::unique_ptr<ScreenObjectRecord> ReadPartRecord(CScreenEntity& object)
{
    std::unique_ptr<ScreenObjectRecord> record = KindRecordFactory::Create(object.GetTypeCode());
    if (dynamic_cast<PartsRecord*>(record.get()) == nullptr || object.GetRecord(record.get()) == 0)
        return nullptr;
    return record;
}
} // namespace

LRESULT CScreenEntitiesWnd::WithGridReset(const std::function<LRESULT()>& call)
{
    // A manager that does not answer counts as snapping.
    int32_t snapOn = 1;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, reinterpret_cast<LPARAM>(&snapOn));
    if (snapOn == 1)
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_SUSPEND_SNAP, 0, 0);
    LRESULT answer = call();
    if (snapOn == 1)
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_RESUME_SNAP, 0, 0);
    return answer;
}

// The representation manager's mark counts only design uses. A cancelled sheet moves each use it
// touched back (a multi-state lamp's states, a switch's design: released and taken again), so the
// mark goes back to what it was before the sheet: a sheet only looked at leaves the project unchanged.
LRESULT CScreenEntitiesWnd::OnEditSelection(WPARAM wParam, LPARAM lParam)
{
    int32_t designsMarked = 0;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_MODIFIED, 0, reinterpret_cast<LPARAM>(&designsMarked));
    const LRESULT answer = EditSelection(wParam, lParam);
    if (answer == 0)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_MODIFIED, 0, designsMarked);
    return answer;
}

LRESULT CScreenEntitiesWnd::EditSelection(WPARAM wParam, LPARAM lParam)
{
    return WithGridReset(
        [this, wParam, lParam]() -> LRESULT
        {
            auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
            if (record == nullptr)
                return 0;
            int editCode = static_cast<int>(wParam);
            ObjectListWalker walker(record->m_Objects);
            ListedItem first;
            if (!walker.Next(first))
                return 0;
            if (first.kind == ITEM_OBJECT && TopLevelCount(record->m_Objects) == 1)
            {
                // An object the table does not know was not edited: say so rather than report success.
                CScreenEntity* object = LookupObject(first.reference);
                return object != nullptr ? EditSingleObject(editCode, *record, first.index, *object) : 0;
            }
            return EditGroupProperties(editCode, *record);
        });
}

LRESULT CScreenEntitiesWnd::EditSingleObject(int editCode, const ScreenObjectRecord& record, int index,
                                             CScreenEntity& object)
{
    const int32_t typeCode = object.GetTypeCode();
    if (IsCommand(typeCode) && editCode != kEditCodeAlways && m_viewOptions.m_Word10 != 1)
        return 1;
    if (IsKeyedDisplay(typeCode))
        Anchor(object, 1);
    LRESULT answer = object.EditProperties();
    if (IsKeyedDisplay(typeCode))
        Anchor(object, 2);
    if (answer == 0)
        return 0;
    if (record.m_Objects.FindSection(index) == 0 && typeCode != TYPE_PICTURE)
    {
        // The current style follows the figure the user edited last.
        if (typeCode == TYPE_TEXT)
            object.Query(kStyleFollowsQuery, &m_textStyle);
        else
            object.Query(kStyleFollowsQuery, &m_figureStyle);
    }
    return answer;
}

LRESULT CScreenEntitiesWnd::EditGroupProperties(int /*editCode*/, ScreenObjectRecord& record)
{
    ObjectListWalker walker(record.m_Objects);
    ListedItem item;
    int32_t family = PartFamilies::kNone;
    bool first = true;
    while (walker.Next(item))
    {
        if (item.kind == ITEM_GROUP_BEGIN || item.kind == ITEM_GROUP_END)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        if (object == nullptr)
            return 0;
        const int32_t own = PartFamilies::FamilyOf(object->GetTypeCode());
        family = first ? own : (own == family ? family : PartFamilies::kNone);
        first = false;
    }
    if (const int32_t keyGroup = KeyGroupKindOf(record.m_Objects))
        return EditKeyGroupProperties(keyGroup, record);
    if (family == PartFamilies::kNone)
        return 1;
    return EditPartFamily(family, record, PartFamilies::DialogCodeOf(family));
}

LRESULT CScreenEntitiesWnd::EditPartFamily(int32_t family, const ScreenObjectRecord& record, int dialogCode,
                                           const std::function<void(const ScreenObjectRecord&)>& confirmed)
{
    std::vector<std::pair<CScreenEntity*, std::unique_ptr<ScreenObjectRecord>>> collected;
    std::unique_ptr<ScreenObjectRecord> edit;
    ObjectListWalker walker(record.m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind == ITEM_GROUP_BEGIN || item.kind == ITEM_GROUP_END)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        std::unique_ptr<ScreenObjectRecord> own = object != nullptr ? ReadPartRecord(*object) : nullptr;
        if (own == nullptr)
            return 0;
        // The first part's record is what the sheet shows beyond the group fields; each further part
        // adds its group record view.
        if (edit == nullptr)
        {
            edit = ReadPartRecord(*object);
            GroupPartEdit::Begin(static_cast<PartsRecord&>(*edit));
        }
        else if (std::unique_ptr<ScreenObjectRecord> view = QueryGroupView(*object))
            GroupPartEdit::Merge(static_cast<PartsRecord&>(*edit), static_cast<PartsRecord&>(*view));
        else
            return 0;
        // A keypad's keys shown by list numbers merge those too.
        if (dialogCode == DLG_GROUP_PROPERTIES_KEYPAD_PSHEET &&
            PartFields::ListOption(static_cast<PartsRecord&>(*edit)) == 1)
            object->Query(kQueryListNumbers, edit.get());
        collected.emplace_back(object, std::move(own));
    }
    if (edit == nullptr)
        return 0;
    const LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, dialogCode,
                                      reinterpret_cast<LPARAM>(edit.get()));
    const auto& edited = static_cast<const PartsRecord&>(*edit);
    for (auto& [object, saved] : collected)
    {
        if (answer == kDialogOk)
            ApplyToGroupView(*object, edited, dialogCode == DLG_GROUP_PROPERTIES_KEYPAD_PSHEET);
        else // the pages' Apply may have changed the parts while the sheet was open
            object->SetRecord(saved.get());
    }
    if (answer != kDialogOk)
        return 0;
    if (confirmed)
        confirmed(*edit);
    return 1;
}

std::unique_ptr<ScreenObjectRecord> CScreenEntitiesWnd::QueryGroupView(CScreenEntity& object)
{
    std::unique_ptr<ScreenObjectRecord> view = KindRecordFactory::Create(object.GetTypeCode());
    if (dynamic_cast<PartsRecord*>(view.get()) == nullptr || object.Query(kGroupRecordView, view.get()) == 0)
        return nullptr;
    return view;
}

// The part's group record view takes what the edit record does not leave unchanged, and the part
// takes its view back: a field outside the view is never written.
void CScreenEntitiesWnd::ApplyToGroupView(CScreenEntity& object, const PartsRecord& edit, bool keypad)
{
    std::unique_ptr<ScreenObjectRecord> view = QueryGroupView(object);
    if (view == nullptr)
        return;
    auto& parts = static_cast<PartsRecord&>(*view);
    DataRecord* kindDefault = m_kindDefaults.RecordOf(object.GetTypeCode());
    if (keypad)
        GroupPartEdit::ApplyKeypad(edit, parts, kindDefault);
    else
        GroupPartEdit::Apply(edit, parts, kindDefault);
    object.UpdateFromRecord(kGroupRecordView, view.get());
}

LRESULT CScreenEntitiesWnd::OnEditNewObjects(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 0;
    ObjectListWalker walker(record->m_Objects);
    ListedItem first;
    if (!walker.Next(first))
        return 0;
    const int editCode = static_cast<int>(wParam);
    if (first.kind == ITEM_OBJECT)
        return EditNewObject(editCode, *record, first);
    if (first.kind == ITEM_GROUP_BEGIN)
        return EditNewGroup(editCode, *record);
    return 0;
}

LRESULT CScreenEntitiesWnd::EditNewObject(int editCode, const ScreenObjectRecord& record,
                                          const ListedItem& first)
{
    CScreenEntity* object = LookupObject(first.reference);
    if (object == nullptr)
        return 0;
    LRESULT answer = object->AcceptsUpdate(0, 0) & 1;
    if (record.m_Objects.FindSection(first.index) != 1)
        return answer;
    ApplyPropertySettingMode(*object);
    if (editCode == kNoDialog || CoreValue(WSV_OPERATION_MODE) != kUserOperation)
        return answer;
    return WithGridReset(
        [object]() -> LRESULT
        {
            LRESULT result = object->EditProperties();
            if (result != 1)
                object->OnPropertiesCancelled();
            return result;
        });
}

LRESULT CScreenEntitiesWnd::EditNewGroup(int editCode, ScreenObjectRecord& record)
{
    CScreenEntity* lastTouched = nullptr;
    ObjectListWalker walker(record.m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* object = item.kind == ITEM_GROUP_BEGIN || item.kind == ITEM_GROUP_END
                                    ? nullptr
                                    : LookupObject(item.reference);
        if (object == nullptr)
            continue;
        ApplyPropertySettingMode(*object);
        lastTouched = object;
    }
    if (editCode == kNoDialog || CoreValue(WSV_OPERATION_MODE) != kUserOperation)
        return 1;
    GridSnapToggled toggled;
    LRESULT result = EditGroupProperties(editCode, record);
    if (result != 1 && lastTouched != nullptr)
        lastTouched->OnPropertiesCancelled();
    return result;
}
