// The property sheets of the key-button groups: a keypad made from a keypad design edits one key
// record for the whole keypad, any other keypad the keys' common values, and a display's sheet edits
// the display with its keys laid out again afterwards. A cancelled sheet leaves every member as it was.
#include <memory>
#include <utility>
#include <vector>

#include "ButtonsAndCommands/CKeyButton.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Window/ObjectListWalker.h"
#include "Window/PartFamilies.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr LRESULT kDialogOk = 1;
constexpr int kBoundingMode = 40;
constexpr int kSetFlag = 1;
constexpr int kMarkFlag = 1;
// A part's share of a combined record: its list numbers, left mixed where the members differ.
constexpr int kListShareQuery = 167;

LRESULT RunSheet(int code, ScreenObjectRecord& record)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, code, reinterpret_cast<LPARAM>(&record));
}

// The records of a group's members, read before its sheet opens, so that a cancel can give them back.
class SavedMembers
{
public:
    // False when a listed member is not in the table or does not give its record.
    bool Collect(const CScreenEntitiesWnd& window, const CObjectGroupList& list)
    {
        ObjectListWalker walker(list);
        ListedItem item;
        while (walker.Next(item))
        {
            if (item.kind == ITEM_GROUP_BEGIN || item.kind == ITEM_GROUP_END)
                continue;
            CScreenEntity* member = window.LookupObject(item.reference);
            std::unique_ptr<ScreenObjectRecord> record =
                member != nullptr ? KindRecordFactory::Create(member->GetTypeCode()) : nullptr;
            if (record == nullptr || member->GetRecord(record.get()) == 0)
                return false;
            m_members.emplace_back(member, std::move(record));
        }
        return !m_members.empty();
    }
    void Restore() const
    {
        for (const auto& [member, record] : m_members)
            member->SetRecord(record.get());
    }
    // The saved records of the key buttons.
    std::vector<const KeyButtonRecord*> KeyRecords() const
    {
        std::vector<const KeyButtonRecord*> keys;
        for (const auto& [member, record] : m_members)
            if (auto* key = member->GetTypeCode() == TYPE_KEY_BUTTON
                                ? dynamic_cast<KeyButtonRecord*>(record.get())
                                : nullptr)
                keys.push_back(key);
        return keys;
    }
    ScreenObjectRecord* RecordOf(int32_t typeCode) const
    {
        for (const auto& [member, record] : m_members)
            if (member->GetTypeCode() == typeCode)
                return record.get();
        return nullptr;
    }

private:
    std::vector<std::pair<CScreenEntity*, std::unique_ptr<ScreenObjectRecord>>> m_members;
};
} // namespace

LRESULT CScreenEntitiesWnd::EditKeyGroupProperties(int32_t kind, const ScreenObjectRecord& record)
{
    return kind == TYPE_KEY_BUTTON ? EditKeypadProperties(record) : EditDisplayGroupProperties(kind, record);
}

LRESULT CScreenEntitiesWnd::EditKeypadProperties(const ScreenObjectRecord& record)
{
    SavedMembers saved;
    auto* first = dynamic_cast<KeyButtonRecord*>(
        saved.Collect(*this, record.m_Objects) ? saved.RecordOf(TYPE_KEY_BUTTON) : nullptr);
    if (first == nullptr)
        return 0;
    FigureRecord working;
    working.m_Objects = record.m_Objects;
    RECT groupRect = {0, 0, 0, 0};
    BoundsUnion(m_objects, working.m_Objects, kBoundingMode, groupRect);
    // Either sheet ends with the members laid out from where the group stood to the key area the
    // sheet gave.
    auto layOut = [&](KeyButtonRecord& edited)
    {
        MarkObjects(working, kSetFlag, kMarkFlag);
        return LayOutToKeyArea(working, groupRect, edited) != 0 ? 1 : 0;
    };
    if (KeyButtonFields::KeypadFlag(*first) == 0)
    {
        KeyButtonRecord keys;
        bool keyRecord = false;
        if (EditPartFamily(PartFamilies::kButtons, record, DLG_GROUP_PROPERTIES_KEYPAD_PSHEET,
                           [&](const ScreenObjectRecord& edited)
                           {
                               if (const auto* key = dynamic_cast<const KeyButtonRecord*>(&edited))
                               {
                                   keys = *key;
                                   keyRecord = true;
                               }
                           }) == 0)
            return 0;
        return keyRecord ? layOut(keys) : 1;
    }
    KeyButtonRecord keypad = *first;
    keypad.m_TypeCode = TYPE_KEYPAD_DESIGN;
    // The label dialog shows the keypad where it stands now: an area kept from an earlier edit would
    // put a keypad moved since back there, and a reopened project keeps the keys' places, not the area.
    KeyButtonFields::KeyAreaLeft(keypad) = groupRect.left;
    KeyButtonFields::KeyAreaTop(keypad) = groupRect.top;
    KeyButtonFields::KeyAreaWidth(keypad) = groupRect.right - groupRect.left;
    KeyButtonFields::KeyAreaHeight(keypad) = groupRect.bottom - groupRect.top;
    if (RunSheet(DLG_LABEL, keypad) != kDialogOk)
    {
        saved.Restore();
        return 0;
    }
    // Another keypad design gives other keys: the keypad is made again from it. Otherwise every key
    // takes the edited look and keeps its code, its texts and the keypad's marks.
    if (KeyButtonFields::KeypadDesignNumber(keypad) != KeyButtonFields::KeypadDesignNumber(*first))
    {
        if (RebuildKeypadGroup(keypad, working) == 0)
            return 0;
    }
    else
    {
        ShareKeySettings(keypad, working.m_Objects, true);
        m_kindDefaults.StoreDefaults(TYPE_KEYPAD_DESIGN, keypad);
    }
    return layOut(keypad);
}

LRESULT CScreenEntitiesWnd::EditDisplayGroupProperties(int32_t kind, const ScreenObjectRecord& record)
{
    SavedMembers saved;
    CScreenEntity* display = FirstMemberOfType(record.m_Objects, kind);
    ScreenObjectRecord* savedDisplay =
        saved.Collect(*this, record.m_Objects) ? saved.RecordOf(kind) : nullptr;
    std::unique_ptr<ScreenObjectRecord> combined = KindRecordFactory::Create(kind);
    if (display == nullptr || savedDisplay == nullptr || combined == nullptr ||
        display->GetRecord(combined.get()) == 0)
        return 0;
    if (kind == TYPE_ALARM_LOG)
        AddListShares(record.m_Objects, *combined);
    m_dialogChanges = 0;
    const LRESULT answer = RunSheet(DLG_PARTS_OBJECT_PSHEET, *combined);
    const bool pageApplied = m_dialogChanges != 0;
    m_dialogChanges = 0;
    if (answer != kDialogOk && !pageApplied)
    {
        SelectGroupOnScreen(kind, false, combined->m_OwnerKey, record.m_Objects);
        saved.Restore();
        return 0;
    }
    // A page that applied its changes while the sheet was open laid the group out again: the group
    // is now the screen's selection, and the keys listed before may be gone.
    FigureRecord working;
    if (!pageApplied)
        working.m_Objects = record.m_Objects;
    else if (!CopyActiveSelection(working))
        return 0;
    SelectGroupOnScreen(kind, answer == kDialogOk, combined->m_OwnerKey, working.m_Objects);
    if (FirstMemberOfType(working.m_Objects, TYPE_KEY_BUTTON) == nullptr)
    {
        m_dialogChanges = 0;
        const LRESULT placed = EditKeylessDisplay(kind, answer == kDialogOk ? *combined : *savedDisplay, *display);
        return answer == kDialogOk && placed != 0 ? 1 : 0;
    }
    // On cancel the display takes its saved record back and its keys are laid out for it once more,
    // each at the place the key of its rank had before the sheet opened.
    std::vector<RECT> savedPlaces;
    for (const KeyButtonRecord* key : saved.KeyRecords())
        savedPlaces.push_back(
            RECT{key->m_StartPoint.x, key->m_StartPoint.y, key->m_EndPoint.x, key->m_EndPoint.y});
    const LRESULT rebuilt = answer == kDialogOk
                                ? EditDisplayKeyGroup(kind, *combined, *display, working)
                                : EditDisplayKeyGroup(kind, *savedDisplay, *display, working, &savedPlaces);
    // What the pages changed in the keys goes too: each key takes its saved record back, and so does
    // the display, which the layout has marked as laid out (its origin no longer snapped to the grid).
    if (rebuilt != 0 && answer != kDialogOk && pageApplied)
    {
        RefreshKeyButtons(saved.KeyRecords());
        display->SetRecord(savedDisplay);
    }
    m_dialogChanges = 0;
    return answer == kDialogOk && rebuilt != 0 ? 1 : 0;
}

LRESULT CScreenEntitiesWnd::EditKeylessDisplay(int32_t kind, ScreenObjectRecord& taken, CScreenEntity& display)
{
    std::unique_ptr<ScreenObjectRecord> before = KindRecordFactory::Create(kind);
    auto* oldRecord = dynamic_cast<PartsRecord*>(before.get());
    if (oldRecord == nullptr || display.GetRecord(oldRecord) == 0)
        return 0;
    display.SetRecord(&taken);
    std::unique_ptr<ScreenObjectRecord> after = KindRecordFactory::Create(kind);
    auto* newRecord = dynamic_cast<PartsRecord*>(after.get());
    if (newRecord == nullptr || display.GetRecord(newRecord) == 0)
        return 0;
    PlaceDisplay(display, *oldRecord, *newRecord);
    return 1;
}

void CScreenEntitiesWnd::RefreshKeyButtons(const std::vector<const KeyButtonRecord*>& keys)
{
    FigureRecord screen;
    if (!CopyActiveSelection(screen))
        return;
    ObjectListWalker walker(screen.m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* member = item.kind == ITEM_GROUP_BEGIN || item.kind == ITEM_GROUP_END
                                    ? nullptr
                                    : LookupObject(item.reference);
        KeyButtonRecord own;
        if (member == nullptr || member->GetTypeCode() != TYPE_KEY_BUTTON || member->GetRecord(&own) == 0)
            continue;
        for (const KeyButtonRecord* key : keys)
            if (key->m_KeyCode == own.m_KeyCode)
            {
                KeyButtonRecord again(*key);
                member->SetRecord(&again);
                break;
            }
    }
}

void CScreenEntitiesWnd::AddListShares(const CObjectGroupList& members, ScreenObjectRecord& combined) const
{
    ObjectListWalker walker(members);
    ListedItem item;
    while (walker.Next(item))
        if (item.kind != ITEM_GROUP_BEGIN && item.kind != ITEM_GROUP_END)
            if (CScreenEntity* member = LookupObject(item.reference))
                member->Query(kListShareQuery, &combined);
}
