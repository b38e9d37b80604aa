// Building key-button groups: a display part followed by the key buttons that operate it, or a
// keypad's keys alone, laid out by the representation manager from the part's design. The keys are
// made with the rebuild creation context, so that they take their design from the layout.
#include "ButtonsAndCommands/CKeyButton.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include <memory>

#include "Window/KindDefaultField.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/GroupItemPacket.h"
#include "Records/ScreenObjects/KeyLayoutArray.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kNormalContext = 77;
constexpr int32_t kRebuildContext = 76;
constexpr int kPositionWithoutSnap = 93;
constexpr int32_t kDesignWordsPerKey = 6;
// The placement request of a part design: the type code in its second word, the design number in
// its fifth.
constexpr int kRequestTypeWord = 1;
constexpr int kRequestDesignWord = 4;
constexpr int kRequestWords = 5;

void CopyDesignWords(const DataRecord& from, DataRecord& to)
{
    for (int number = 1; number <= kDesignWordsPerKey; ++number)
        CopyKindField(from, to, DesignWord(number));
}

// The design record a layout request sends for the type: the display's own record kind, a bare part
// record for a keypad, none for any other type.
std::unique_ptr<ScreenObjectRecord> LayoutRequestOf(int32_t typeCode)
{
    if (CScreenEntitiesWnd::IsKeyedDisplay(typeCode))
        return KindRecordFactory::Create(typeCode);
    if (typeCode != TYPE_KEYPAD_DESIGN)
        return nullptr;
    auto keypad = std::make_unique<PartsRecord>();
    keypad->m_TypeCode = TYPE_KEYPAD_DESIGN;
    return keypad;
}

int32_t KeyCountOf(int32_t typeCode, int32_t entries)
{
    return typeCode == TYPE_KEYPAD_DESIGN ? entries : entries - 1;
}

// The first item that receives a key: a display takes item 0 itself.
int FirstKeyItem(int32_t typeCode)
{
    return typeCode == TYPE_KEYPAD_DESIGN ? 0 : 1;
}
} // namespace

LRESULT CScreenEntitiesWnd::RequestKeyLayoutForDesign(int count, int32_t designNumber, POINT origin,
                                                      int32_t typeCode, KeyLayoutArray& keys)
{
    std::unique_ptr<ScreenObjectRecord> request = LayoutRequestOf(typeCode);
    if (auto* figure = dynamic_cast<FigureRecord*>(request.get()))
    {
        figure->m_StartPoint = origin;
        WriteKindField(*figure, KindDefaultField::DesignA, designNumber);
        WriteKindField(*figure, KindDefaultField::DesignB, designNumber);
    }
    keys.AppendKeys(count);
    return SendToSlot(SLOT_REPRESENTATION, WM_REP_BUILD_DESIGN_KEYS, reinterpret_cast<WPARAM>(request.get()),
                      reinterpret_cast<LPARAM>(&keys));
}

LRESULT CScreenEntitiesWnd::OnRebuildPart(WPARAM wParam, LPARAM lParam)
{
    auto* packet = reinterpret_cast<GroupItemPacket*>(lParam);
    auto* record = packet != nullptr ? dynamic_cast<PartsRecord*>(packet->m_Record) : nullptr;
    if (record == nullptr || packet->m_Items.GetSize() == 0)
        return 0;
    const auto typeCode = static_cast<int32_t>(wParam);
    const POINT origin = record->m_StartPoint;
    LRESULT answer = 1;
    if (IsKeyedDisplay(typeCode))
    {
        ObjectPacket display(record, packet->m_Items.GetAt(0));
        answer = OnApplyRecord(wParam, reinterpret_cast<LPARAM>(&display));
    }
    const int32_t design = typeCode == TYPE_KEYPAD_DESIGN
                               ? CurrentKeypadDesign()
                               : static_cast<int32_t>(KindFieldOf(*record, KindDefaultField::DesignB));
    int32_t request[kRequestWords] = {};
    request[kRequestTypeWord] = typeCode;
    request[kRequestDesignWord] = design;
    int32_t entries = 0;
    OnForwardDesignQuery(reinterpret_cast<WPARAM>(request), reinterpret_cast<LPARAM>(&entries));
    KeyGroupBuild build{typeCode, design, origin, entries, false};
    return BuildKeyButtons(build, *packet, *record, answer);
}

LRESULT CScreenEntitiesWnd::OnChangePartDesign(WPARAM wParam, LPARAM lParam)
{
    const auto* request = reinterpret_cast<const int32_t*>(wParam);
    auto* packet = reinterpret_cast<GroupItemPacket*>(lParam);
    auto* record = packet != nullptr ? dynamic_cast<PartsRecord*>(packet->m_Record) : nullptr;
    if (request == nullptr || record == nullptr || packet->m_Items.GetSize() == 0)
        return 0;
    const int32_t typeCode = request[kRequestTypeWord];
    const POINT origin = record->m_StartPoint;
    LRESULT answer = 1;
    if (IsKeyedDisplay(typeCode))
    {
        ObjectPacket display(record, packet->m_Items.GetAt(0));
        std::unique_ptr<ScreenObjectRecord> kindRecord = TakeOwnKindRecord(typeCode, display);
        answer = CreateFromRecord(CREATION_NAMED, typeCode, display) != nullptr ? 1 : 0;
    }
    KeyGroupBuild build{typeCode, request[kRequestDesignWord], origin, packet->m_EntryCount, true};
    return BuildKeyButtons(build, *packet, *record, answer);
}

LRESULT CScreenEntitiesWnd::BuildKeyButtons(const KeyGroupBuild& build, GroupItemPacket& packet,
                                            PartsRecord& record, LRESULT answer)
{
    // An empty representation slot or a design without keys gives no key count: nothing to lay out.
    const int32_t keyCount = KeyCountOf(build.typeCode, build.entries);
    if (keyCount < 1)
        return answer;
    const bool keypad = build.typeCode == TYPE_KEYPAD_DESIGN;
    const int firstItem = FirstKeyItem(build.typeCode);
    packet.GrowItems(firstItem + keyCount);
    KeyLayoutArray keys;
    if (RequestKeyLayoutForDesign(keyCount, build.design, build.origin, build.typeCode, keys) != 1)
        return answer;
    if (keypad && build.designChange)
    {
        PartsRecord keypadDesign;
        keypadDesign.m_TypeCode = TYPE_KEYPAD_DESIGN;
        SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, reinterpret_cast<WPARAM>(&keypadDesign),
                   0);
    }
    m_creationContext = kRebuildContext;
    KeyButtonRecord keyTemplate;
    keyTemplate.m_OwnerKey = record.m_OwnerKey;
    for (int k = 0; k < keyCount; ++k)
    {
        const KeyButtonRecord& layout = *keys.Key(k);
        keyTemplate.m_StartPoint = layout.m_StartPoint;
        keyTemplate.m_EndPoint = layout.m_EndPoint;
        CObjectGroupItem* item = packet.m_Items.GetAt(firstItem + k);
        ObjectPacket made(&keyTemplate, item);
        answer = OnApplyRecord(TYPE_KEY_BUTTON, reinterpret_cast<LPARAM>(&made));
        CScreenEntity* key = answer != 0 ? LookupObject(item->GetReference()) : nullptr;
        if (key != nullptr)
            FillKeyFromLayout(*key, layout, keypad && k == 0 ? build.design : -1, keypad);
    }
    record.m_TypeCode = TYPE_KEY_BUTTON;
    const KeyButtonRecord& first = *keys.Key(0);
    const KeyButtonRecord& last = *keys.Key(keyCount - 1);
    record.m_StartPoint = first.m_StartPoint;
    record.m_EndPoint = CPoint(first.m_StartPoint.x + last.m_EndPoint.x - last.m_StartPoint.x,
                               first.m_StartPoint.y + last.m_EndPoint.y - last.m_StartPoint.y);
    m_creationContext = kNormalContext;
    return answer;
}

void CScreenEntitiesWnd::FillKeyFromLayout(CScreenEntity& key, const KeyButtonRecord& layout,
                                           int32_t keypadDesign, bool keypad)
{
    KeyButtonRecord record;
    if (key.GetRecord(&record) == 0)
        return;
    record.m_StartPoint = layout.m_StartPoint;
    record.m_EndPoint = layout.m_EndPoint;
    KeyButtonFields::KeyCode(record) = KeyButtonFields::KeyCode(const_cast<KeyButtonRecord&>(layout));
    record.ModifierText() = layout.m_KeyText;
    // The key's face shows its key text in both states.
    record.FirstStateLabel() = layout.m_KeyText;
    record.SecondStateLabel() = layout.m_KeyText;
    CopyDesignWords(layout, record);
    if (keypad)
    {
        const int32_t design = static_cast<int32_t>(KindFieldOf(layout, KindDefaultField::DesignB));
        WriteKindField(record, KindDefaultField::DesignA, design);
        WriteKindField(record, KindDefaultField::DesignB, design);
    }
    // The first key carries the keypad's marks; its keypad flag makes the group's sheet the keypad's
    // label dialog rather than the keys' group sheet.
    if (keypadDesign >= 0)
    {
        KeyButtonFields::KeypadDesignNumber(record) = static_cast<uint32_t>(keypadDesign);
        KeyButtonFields::FirstKeyWord(record) = 1;
        KeyButtonFields::KeypadFlag(record) = 1;
    }
    key.SetRecord(&record);
    key.UpdateFromRecord(kPositionWithoutSnap, nullptr);
}

LRESULT CScreenEntitiesWnd::OnAttachDesign(WPARAM wParam, LPARAM lParam)
{
    auto* source = reinterpret_cast<ScreenObjectRecord*>(wParam);
    auto* target = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (source == nullptr || target == nullptr)
        return 0;
    bool allMade = true;
    ObjectListWalker walker(source->m_Objects);
    ListedItem listed;
    while (walker.Next(listed))
    {
        CObjectGroupItem original;
        source->m_Objects.GetAt(listed.index, original);
        auto* item = new CObjectGroupItem(original);
        const bool marker = listed.kind == ITEM_GROUP_BEGIN || listed.kind == ITEM_GROUP_END;
        if (!marker && !MakeDesignEntry(listed.reference, target->m_OwnerKey, *item))
        {
            allMade = false;
            delete item;
            continue;
        }
        if (!target->m_Objects.InsertAt(item, source->m_Objects.FindSection(listed.index), -1))
            delete item;
    }
    // The manager pairs the two lists by position: with an object missing it would give layouts to
    // the wrong objects.
    if (!allMade)
        return 0;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_COPY_PART_LAYOUTS, wParam, lParam);
    return 1;
}

bool CScreenEntitiesWnd::MakeDesignEntry(uint32_t reference, uint32_t screenKey, CObjectGroupItem& item)
{
    DataRecord* copy = nullptr;
    uint32_t section = 0;
    if (CopyObjectRecord(reference, &copy, &section) == 0)
        return false;
    std::unique_ptr<DataRecord> owned(copy);
    auto* figure = dynamic_cast<FigureRecord*>(copy);
    if (figure == nullptr)
        return false;
    figure->m_OwnerKey = screenKey;
    figure->m_Objects.RemoveAll();
    item.SetReference(0);
    ObjectPacket packet(copy, &item);
    return CreateFromRecord(CREATION_DESIGN_ENTRY, figure->m_TypeCode, packet) != nullptr;
}
