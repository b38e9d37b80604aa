// Re-laying out a display's key-button group after its property sheet changed it: the display moves
// or takes its new design's size, its keys are matched to the new layout by key code (a key the
// layout no longer has is dropped from the group, a new one is made), and the screen's document
// merges the rebuilt group.
#include <memory>

#include "ButtonsAndCommands/CKeyButton.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Window/KindDefaultField.h"
#include "Window/ObjectListWalker.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/GroupItemPacket.h"
#include "Records/ScreenObjects/KeyLayoutArray.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kNormalContext = 77;
constexpr int32_t kRebuildContext = 76;
constexpr int kBoundingMode = 40;
constexpr int kMarkFlag = 1;
constexpr int kSetFlag = 1;
constexpr int kListOptionQuery = 164;
// The standard layout of a key group's list: two sections, references 0 to 100 reserved, markers on,
// begin marker 100, end marker 99.
constexpr ObjectGroupLayout kGroupListLayout = {2, 0, 100, 1, 100, 99};

// The display's design words 1 to 3 go into a key's words 1 to 3 and 4 to 6; the first two only
// when set, the third only when not -1.
void TakeDisplayDesignWords(const DataRecord& display, DataRecord& key)
{
    for (int number = 1; number <= 3; ++number)
    {
        const int64_t value = KindFieldOf(display, DesignWord(number));
        if ((number < 3 && value == 0) || (number == 3 && value == -1))
            continue;
        WriteKindField(key, DesignWord(number), value);
        WriteKindField(key, DesignWord(number + 3), value);
    }
}
} // namespace

void CScreenEntitiesWnd::ResetGroupList(CObjectGroupList& list)
{
    list.SetLayout(kGroupListLayout);
    list.RemoveAll();
}

LRESULT CScreenEntitiesWnd::ResizeGroupInTwoSteps(const ScreenObjectRecord& list, const RECT& from,
                                                  const RECT& to)
{
    const RECT corner = {to.left, to.top, from.right, from.bottom};
    // A new corner beyond the old far corner would turn the group over in the first step and leave
    // it mirrored: such a group goes to its new rectangle in one step.
    if (corner.left > corner.right || corner.top > corner.bottom)
        return MapMembers(list.m_Objects, from, to);
    LRESULT answer = MapMembers(list.m_Objects, from, corner);
    RECT taken = corner;
    if (BoundsUnion(m_objects, list.m_Objects, kBoundingMode, taken) == 0)
        taken = corner;
    answer = MapMembers(list.m_Objects, taken, RECT{taken.left, taken.top, to.right, to.bottom});
    return answer;
}

LRESULT CScreenEntitiesWnd::RebuildKeyGroup(int32_t kind, PartsRecord* oldRecord, PartsRecord* newRecord,
                                            ScreenObjectRecord& list, const KeyListNumbers& numbers)
{
    if (oldRecord == nullptr || newRecord == nullptr)
        return 0;
    FigureRecord result;
    ResetGroupList(result.m_Objects);
    result.m_OwnerKey = newRecord->m_OwnerKey;
    result.m_TypeCode = kind;
    if (kind == TYPE_KEYPAD_DESIGN)
        newRecord->m_TypeCode = TYPE_KEYPAD_DESIGN;
    int32_t metrics[4] = {};
    const LRESULT counted =
        SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_ITEM_COUNT, reinterpret_cast<WPARAM>(newRecord),
                   reinterpret_cast<LPARAM>(metrics));
    if (counted != 1 || metrics[0] <= 0)
        return counted;
    // Keys made for a screen without its editor window would belong to no screen: none are made.
    HWND screen = nullptr;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_WINDOW, newRecord->m_OwnerKey,
                   reinterpret_cast<LPARAM>(&screen)) != 1)
        return 0;
    GroupItemPacket packet(nullptr, metrics[0] + 1);
    ApplyKeyLayout(kind, *oldRecord, *newRecord, packet, list, numbers);
    // A key that could not be made is left out; every object of the group that exists joins the screen.
    for (int i = 0; i < packet.m_Items.GetSize(); ++i)
        if (LookupObject(packet.m_Items.GetAt(i)->GetReference()) != nullptr)
            result.m_Objects.InsertAt(new CObjectGroupItem(*packet.m_Items.GetAt(i)), 1, -1);
    ::SendMessage(screen, WM_CORE_FRAME_MERGE_OBJECTS, 0, reinterpret_cast<LPARAM>(&result.m_Objects));
    MarkObjects(result, kSetFlag, kMarkFlag);
    return 1;
}

LRESULT CScreenEntitiesWnd::ApplyKeyLayout(int32_t kind, PartsRecord& oldRecord, PartsRecord& newRecord,
                                           GroupItemPacket& packet, ScreenObjectRecord& list,
                                           const KeyListNumbers& numbers)
{
    if (kind == TYPE_KEYPAD_DESIGN)
    {
        auto* keypad = dynamic_cast<KeyButtonRecord*>(&newRecord);
        return keypad != nullptr ? ApplyKeypadLayout(*keypad, packet, numbers) : 0;
    }
    const POINT origin = newRecord.m_StartPoint;
    CObjectGroupItem display;
    if (!newRecord.m_Objects.GetAt(0, display))
        return 0;
    CObjectGroupItem* first = packet.m_Items.GetAt(0);
    first->SetReference(display.GetReference());
    first->SetValue(static_cast<int32_t>(LOWORD(newRecord.m_OwnerKey)));
    RemoveListed(list.m_Objects, display.GetReference());
    CScreenEntity* displayObject = LookupObject(display.GetReference());
    if (displayObject == nullptr)
        return 0;
    PlaceDisplay(*displayObject, oldRecord, newRecord);
    KeyListNumbers keyNumbers = numbers;
    displayObject->Query(kListOptionQuery, &keyNumbers.displayListOption);

    const int keyCount = packet.m_Items.GetSize() - 1;
    const auto design = static_cast<int32_t>(KindFieldOf(newRecord, KindDefaultField::DesignB));
    const bool designChanged = design != KindFieldOf(oldRecord, KindDefaultField::DesignB);
    KeyLayoutArray keys;
    LRESULT answer = 1;
    if (RequestKeyLayoutForDesign(keyCount, design, origin, kind, keys) == 1)
    {
        m_creationContext = kRebuildContext;
        KeyButtonRecord keyTemplate;
        keyTemplate.m_OwnerKey = newRecord.m_OwnerKey;
        for (int t = 0; t < keyCount; ++t)
        {
            const KeyButtonRecord& layout = *keys.Key(t);
            CObjectGroupItem* item = packet.m_Items.GetAt(t + 1);
            CScreenEntity* key = TakeKeyByCode(list.m_Objects, layout.m_KeyCode, *item, newRecord.m_OwnerKey);
            const bool reused = key != nullptr;
            if (!reused)
            {
                keyTemplate.m_StartPoint = layout.m_StartPoint;
                keyTemplate.m_EndPoint = layout.m_EndPoint;
                ObjectPacket made(&keyTemplate, item);
                answer = OnApplyRecord(TYPE_KEY_BUTTON, reinterpret_cast<LPARAM>(&made));
                key = answer != 0 ? LookupObject(item->GetReference()) : nullptr;
            }
            if (key != nullptr)
                RelayKey(*key, t, layout, newRecord, !reused || designChanged, keyNumbers);
        }
        m_creationContext = kNormalContext;
    }
    m_kindDefaults.StoreDefaults(kind, newRecord);
    return answer;
}

void CScreenEntitiesWnd::PlaceDisplay(CScreenEntity& display, const PartsRecord& oldRecord,
                                      PartsRecord& newRecord)
{
    if (KindFieldOf(newRecord, KindDefaultField::DesignB) ==
        KindFieldOf(oldRecord, KindDefaultField::DesignB))
    {
        FigureRecord position;
        if (PositionOf(display, position) == 0)
            return;
        const LONG width = position.m_EndPoint.x - position.m_StartPoint.x;
        const LONG height = position.m_EndPoint.y - position.m_StartPoint.y;
        position.m_StartPoint = newRecord.m_StartPoint;
        position.m_EndPoint = CPoint(newRecord.m_StartPoint.x + width, newRecord.m_StartPoint.y + height);
        ApplyPosition(display, position);
        return;
    }
    int32_t metrics[4] = {};
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_METRICS, reinterpret_cast<WPARAM>(&newRecord),
                   reinterpret_cast<LPARAM>(metrics)) == 1)
        newRecord.m_EndPoint = CPoint(newRecord.m_StartPoint.x + metrics[2] - metrics[0],
                                      newRecord.m_StartPoint.y + metrics[3] - metrics[1]);
    display.SetRecord(&newRecord);
}

CScreenEntity* CScreenEntitiesWnd::TakeKeyByCode(CObjectGroupList& working, int32_t keyCode,
                                                 CObjectGroupItem& item, uint32_t screenKey)
{
    ObjectListWalker walker(working);
    ListedItem listed;
    while (walker.Next(listed))
    {
        CScreenEntity* key = listed.kind == ITEM_GROUP_BEGIN || listed.kind == ITEM_GROUP_END
                                 ? nullptr
                                 : LookupObject(listed.reference);
        KeyButtonRecord record;
        if (key == nullptr || key->GetTypeCode() != TYPE_KEY_BUTTON || key->GetRecord(&record) == 0 ||
            record.m_KeyCode != keyCode)
            continue;
        item.SetReference(listed.reference);
        item.SetValue(static_cast<int32_t>(LOWORD(screenKey)));
        working.RemoveAt(listed.index);
        return key;
    }
    return nullptr;
}

void CScreenEntitiesWnd::RemoveListed(CObjectGroupList& list, uint32_t reference)
{
    for (int index = 0; index < list.GetItemCount(); ++index)
    {
        CObjectGroupItem item;
        if (list.GetAt(index, item) && item.GetReference() == reference)
        {
            list.RemoveAt(index);
            return;
        }
    }
}

void CScreenEntitiesWnd::RelayKey(CScreenEntity& key, int keyIndex, const KeyButtonRecord& layout,
                                  const PartsRecord& display, bool takePlace, const KeyListNumbers& numbers)
{
    KeyButtonRecord record;
    if (key.GetRecord(&record) == 0)
        return;
    if (takePlace)
    {
        record.m_StartPoint = layout.m_StartPoint;
        record.m_EndPoint = layout.m_EndPoint;
    }
    if (numbers.fixedPositions != nullptr && keyIndex < static_cast<int>(numbers.fixedPositions->size()))
    {
        const RECT& fixed = (*numbers.fixedPositions)[static_cast<size_t>(keyIndex)];
        record.m_StartPoint = CPoint(fixed.left, fixed.top);
        record.m_EndPoint = CPoint(fixed.right, fixed.bottom);
    }
    if (!numbers.skip)
    {
        record.m_KeyCode = layout.m_KeyCode;
        record.m_KeyText = layout.m_KeyText;
        record.FirstStateLabel() = layout.m_KeyText;
        record.SecondStateLabel() = layout.m_KeyText;
        TakeDisplayDesignWords(display, record);
        if (numbers.first != -1)
            PartFields::ListNumber1(record) = numbers.first;
        if (numbers.second != -1)
            PartFields::ListNumber2(record) = numbers.second;
    }
    // A key shown by lists of its own follows the display it operates: its own lists go.
    uint32_t& listOption = PartFields::ListOption(record);
    if (listOption == 1 && listOption != numbers.displayListOption)
    {
        record.m_MultiObjectFlag = 0;
        PartFields::ListNumber1(record) = 0;
        PartFields::ListNumber2(record) = 0;
    }
    listOption = numbers.displayListOption;
    key.SetRecord(&record);
}
