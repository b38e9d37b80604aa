// Building key-button groups through the service window: a keypad's keys alone or an alarm log with
// the keys that operate it, laid out by a representation manager that answers key counts and key
// layouts; a design change of a keypad; an empty representation slot.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ButtonsAndCommands/CKeyButton.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Window/KindDefaultField.h"
#include "KindTestPart.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/GroupItemPacket.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SevaScreenEntitiesSeries.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr uint32_t kScreen = 3;
// This number is written into the window's default keypad record in SetUp. The keypad tests leave
// it out of their own records, so finding it later proves that it came from the default.
constexpr int32_t kKeypadDesign = 7;

// The alarm log of the tests: a test part over the record it is made from.
CScreenEntity* MakeAlarmLog(int32_t, DataRecord* record)
{
    // A record of another kind makes the cast null, and then no part is made.
    auto* log = dynamic_cast<AlarmLogRecord*>(record);
    if (log == nullptr)
        return nullptr;
    // The part starts with an empty rectangle; the assignment after it brings in the fields of the
    // record it is made from.
    auto* part = new KindTestPart<AlarmLogRecord>(TYPE_ALARM_LOG, {0, 0, 0, 0}, "log");
    part->PartRecord() = *log;
    return part;
}

// A list record of the screen over the references, with group markers 100 and 99.
FigureRecord ListOf(uint32_t screen, std::initializer_list<uint32_t> references)
{
    FigureRecord record;
    record.m_OwnerKey = screen;
    record.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    // Items go in one after another in the order of the arguments, so a list index equals the
    // argument's position, markers included.
    for (uint32_t reference : references)
        record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
    return record;
}

const ScreenObjectFactory& KeyGroupKinds()
{
    // The factory is built on the first call and kept until the program ends, so the returned
    // reference stays valid for each window made from it.
    static const ScreenObjectFactory factory = []
    {
        std::vector<ScreenObjectKind> kinds = ScreenObjectFactory::Library().Kinds();
        // The test's alarm log goes in front of the library's kinds, so a search from the front
        // meets it before another entry with the same type code.
        kinds.insert(kinds.begin(), {TYPE_ALARM_LOG, nullptr, &MakeAlarmLog});
        return ScreenObjectFactory(kinds);
    }();
    return factory;
}

// Key t of a layout: 20 by 12 at 25 t to the right of the origin, key code 30 hex + t, label "Kt",
// shown design 900 + t, colour 100 hex + t.
class KeyLayoutManager
{
public:
    // The slot's handler captures this object's address. The manager must therefore stay where it
    // was built for as long as the slot can deliver messages, and must not be copied or moved.
    KeyLayoutManager(ComponentSlotTable& table, int32_t keysOfDesign)
        : m_keysOfDesign(keysOfDesign), m_slot(table, SLOT_REPRESENTATION,
                                               [this](UINT message, WPARAM wParam, LPARAM lParam)
                                               { return Answer(message, wParam, lParam); })
    {
    }

    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // What wParam points to depends on the message, so this pointer may be read only in the
        // branches whose message carries a record.
        auto* record = reinterpret_cast<PartsRecord*>(wParam);
        if (message == WM_REP_GET_DESIGN_ITEM_COUNT)
        {
            // For this message wParam is an array of integers with the design number in its fifth
            // place, the same place that the design change requests of the tests use.
            m_countedDesigns.push_back(reinterpret_cast<const int32_t*>(wParam)[4]);
            *reinterpret_cast<int32_t*>(lParam) = m_keysOfDesign;
            return 1;
        }
        // This message and the default design message below are noted and then fall through to the
        // answer 0, so a caller gets no success from them.
        if (message == WM_REP_COPY_PART_LAYOUTS)
            m_layoutCopies.emplace_back(wParam, lParam);
        if (message == WM_REP_APPLY_DEFAULT_DESIGN && record != nullptr)
            m_defaultDesignTypes.push_back(record->m_TypeCode);
        // This count gives the same number as the design count but leaves no trace in the counted
        // designs, which keeps that list to questions about a design.
        if (message == WM_REP_GET_ITEM_COUNT)
        {
            *reinterpret_cast<int32_t*>(lParam) = m_keysOfDesign;
            return 1;
        }
        // Past this point there are only the two build messages with a record. Anything else, or a
        // null record, is answered with 0 and no key is touched.
        if ((message != WM_REP_BUILD_DESIGN_KEYS && message != WM_REP_BUILD_KEYPAD_KEYS) || record == nullptr)
            return 0;
        // A build by keypad fills the keys too but adds nothing to this list, so the list shows
        // which design numbers were laid out explicitly.
        if (message == WM_REP_BUILD_DESIGN_KEYS)
            m_laidOutDesigns.push_back(static_cast<int32_t>(record->SecondDesignNumber()));
        auto* keys = reinterpret_cast<CPtrArray*>(lParam);
        // The caller decides how many keys there are by the size of the array. The loop fills the
        // records it finds and adds none, so an empty array is still a success.
        m_requestedKeys = keys->GetSize();
        for (int t = 0; t < keys->GetSize(); ++t)
        {
            // The array holds untyped pointers, so its entries must be key button records; nothing
            // checks that here.
            auto* key = static_cast<KeyButtonRecord*>(keys->GetAt(t));
            // Places are counted from the record's start point. With a start of (100, 200), key 1
            // runs from (125, 200) to (144, 211), the end point being the last pixel inside the
            // key.
            key->m_StartPoint = CPoint(record->m_StartPoint.x + 25 * t, record->m_StartPoint.y);
            key->m_EndPoint = CPoint(key->m_StartPoint.x + 19, key->m_StartPoint.y + 11);
            key->KeyCode() = 0x30 + t;
            key->ModifierText().Format("K%d", t);
            key->FirstDesignNumber() = 900 + static_cast<uint32_t>(t);
            key->SecondDesignNumber() = 900 + static_cast<uint32_t>(t);
            key->m_Colour1 = 0x100 + static_cast<uint32_t>(t);
        }
        return 1;
    }

    int32_t m_keysOfDesign;
    // Each build overwrites this value, so it tells the key count of the latest build and not a
    // sum.
    int m_requestedKeys = 0;
    std::vector<int32_t> m_countedDesigns;
    std::vector<int32_t> m_laidOutDesigns;
    std::vector<int32_t> m_defaultDesignTypes;
    // Only the two addresses are kept, so a test can compare them with its own records but should
    // not read through them later.
    std::vector<std::pair<WPARAM, LPARAM>> m_layoutCopies;
    // The slot is the last member on purpose of order: the lists its handler writes to are
    // constructed before it and destroyed after it.
    SlotDouble m_slot;
};

// Each test puts its own manager into the representation slot, sends a build message with a packet
// and then follows the references in the packet's items to the window's objects. The keys are
// compared with the manager's layout formula, and the manager's lists show which questions the
// window asked on the way.
class ScreenEntitiesKeyBuildTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_projectManager.AddScreen(kScreen, {640, 480, 1.0f});
        // The pointer leads into the window's own default record, so the assignment below changes
        // what later keypad builds start from. A failed assertion here keeps the test body from
        // running.
        auto* keypad = dynamic_cast<KeyButtonRecord*>(m_window.m_kindDefaults.RecordOf(TYPE_KEYPAD_DESIGN));
        ASSERT_NE(keypad, nullptr);
        KeyButtonFields::KeypadDesignNumber(*keypad) = kKeypadDesign;
    }

    LRESULT Send(UINT message, WPARAM wParam, void* lParam)
    {
        return m_window.SendMessage(message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    // The key button that the packet's item received, with its record; null when none.
    CScreenEntity* KeyAt(GroupItemPacket& packet, int index, KeyButtonRecord& record)
    {
        // An item that received no object keeps reference 0 and ends in the null answer. The index
        // itself is not checked, so compare the packet's size first.
        CScreenEntity* key = m_window.LookupObject(packet.m_Items.GetAt(index)->GetReference());
        if (key == nullptr || key->GetTypeCode() != TYPE_KEY_BUTTON || key->GetRecord(&record) == 0)
            return nullptr;
        return key;
    }

    // The keys of items first to first + count - 1 carry their layout key's place, code, text and
    // colour, and the shown design words of the layout only when asked.
    void ExpectKeys(GroupItemPacket& packet, int first, int count, POINT origin, bool keypadDesigns)
    {
        // A failed assertion inside this loop leaves only this helper, not the calling test, so
        // the caller's later checks still run.
        for (int t = 0; t < count; ++t)
        {
            KeyButtonRecord key;
            ASSERT_NE(KeyAt(packet, first + t, key), nullptr) << "key " << t;
            EXPECT_EQ(key.m_StartPoint, CPoint(origin.x + 25 * t, origin.y)) << "key " << t;
            EXPECT_EQ(key.m_EndPoint, CPoint(origin.x + 25 * t + 19, origin.y + 11)) << "key " << t;
            EXPECT_EQ(key.KeyCode(), 0x30 + t);
            CString label;
            label.Format("K%d", t);
            // The layout supplies one text, and it must arrive in three places: the modifier text
            // and the labels of both states.
            EXPECT_STREQ(key.ModifierText(), label);
            EXPECT_STREQ(key.FirstStateLabel(), label);
            EXPECT_STREQ(key.SecondStateLabel(), label);
            EXPECT_EQ(key.m_Colour1, 0x100u + static_cast<uint32_t>(t));
            // The alarm log test passes false, which leaves the shown designs of its keys
            // unchecked.
            if (keypadDesigns)
            {
                EXPECT_EQ(key.FirstDesignNumber(), 900u + static_cast<uint32_t>(t));
                EXPECT_EQ(key.SecondDesignNumber(), 900u + static_cast<uint32_t>(t));
            }
        }
    }

    // The order of these members matters. The project manager double needs the process's table,
    // and the window is destroyed first, while both are still there.
    SlotTableProcess m_process;
    ProjectManagerDouble m_projectManager{m_process.Table()};
    CScreenEntitiesWnd m_window{SevaScreenEntitiesSeries(), KeyGroupKinds()};
};

TEST_F(ScreenEntitiesKeyBuildTest, AKeypadBecomesOneKeyButtonPerKeyTheFirstMarked)
{
    KeyLayoutManager designs(m_process.Table(), 12);
    KeyButtonRecord record;
    record.m_OwnerKey = kScreen;
    record.m_StartPoint = CPoint(100, 200);
    // The packet starts with one item and must have grown to twelve after the build, one for each
    // key.
    GroupItemPacket packet(&record, 1);
    EXPECT_EQ(1, Send(WM_SE_REBUILD_PART, TYPE_KEYPAD_DESIGN, &packet));

    // The record was sent without a design, yet design 7 is both counted and laid out: the window
    // took it from the default keypad.
    EXPECT_EQ(std::vector<int32_t>({kKeypadDesign}), designs.m_countedDesigns);
    EXPECT_EQ(std::vector<int32_t>({kKeypadDesign}), designs.m_laidOutDesigns);
    EXPECT_EQ(12, designs.m_requestedKeys);
    ASSERT_EQ(12, packet.m_Items.GetSize());
    ExpectKeys(packet, 0, 12, {100, 200}, true);
    for (int t = 0; t < 12; ++t)
    {
        KeyButtonRecord key;
        ASSERT_NE(KeyAt(packet, t, key), nullptr);
        // Only the first key carries what belongs to the keypad as a whole: design 7, the
        // first-key word and the flag. The other eleven hold 0 in these fields, so losing the
        // first key would lose the keypad's design.
        EXPECT_EQ(KeyButtonFields::KeypadDesignNumber(key), t == 0 ? uint32_t(kKeypadDesign) : 0u) << t;
        EXPECT_EQ(KeyButtonFields::FirstKeyWord(key), t == 0 ? 1u : 0u) << t;
        EXPECT_EQ(KeyButtonFields::KeypadFlag(key), t == 0 ? 1u : 0u) << t;
    }
    EXPECT_EQ(77, m_window.m_creationContext);
    // The record is left as the key template: the key code, the first key's origin, a key's size.
    EXPECT_EQ(TYPE_KEY_BUTTON, record.m_TypeCode);
    // The caller's record does not come back as it was sent. Its end point is now the first key's,
    // 100 + 19 and 200 + 11, so a caller that still needs the original must copy it beforehand.
    EXPECT_EQ(CPoint(100, 200), record.m_StartPoint);
    EXPECT_EQ(CPoint(119, 211), record.m_EndPoint);
    EXPECT_TRUE(designs.m_defaultDesignTypes.empty() ||
                designs.m_defaultDesignTypes.end() == std::find(designs.m_defaultDesignTypes.begin(),
                                                                designs.m_defaultDesignTypes.end(),
                                                                TYPE_KEYPAD_DESIGN))
        << "only a design change tells the manager of the keypad design";
}

TEST_F(ScreenEntitiesKeyBuildTest, AnAlarmLogComesFirstAndItsKeysFollow)
{
    KeyLayoutManager designs(m_process.Table(), 2);
    AlarmLogRecord record;
    record.m_OwnerKey = kScreen;
    record.m_StartPoint = CPoint(10, 20);
    record.m_EndPoint = CPoint(90, 80);
    // An alarm log brings its design along in its own record, whereas the keypad's design came
    // from the window's defaults. The manager must be asked about this 30.
    WriteKindField(record, KindDefaultField::DesignB, 30);
    GroupItemPacket packet(&record, 1);
    EXPECT_EQ(1, Send(WM_SE_REBUILD_PART, TYPE_ALARM_LOG, &packet));

    EXPECT_EQ(std::vector<int32_t>({30}), designs.m_countedDesigns);
    // The display counts itself: two keys of three entries.
    EXPECT_EQ(2, designs.m_requestedKeys);
    // One alarm log and two keys make three items. The log takes item 0, which is why the key
    // checks begin at item 1.
    ASSERT_EQ(3, packet.m_Items.GetSize());
    CScreenEntity* log = m_window.LookupObject(packet.m_Items.GetAt(0)->GetReference());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(TYPE_ALARM_LOG, log->GetTypeCode());
    // The keys are laid out from the log's own start point: the first begins at (10, 20) and the
    // second at (35, 20).
    ExpectKeys(packet, 1, 2, {10, 20}, false);
    KeyButtonRecord firstKey;
    ASSERT_NE(KeyAt(packet, 1, firstKey), nullptr);
    EXPECT_EQ(0u, KeyButtonFields::KeypadDesignNumber(firstKey));
    EXPECT_EQ(0u, KeyButtonFields::FirstKeyWord(firstKey));
    EXPECT_EQ(0u, KeyButtonFields::KeypadFlag(firstKey)) << "a display's keys are no keypad";
    EXPECT_EQ(77, m_window.m_creationContext);
}

TEST_F(ScreenEntitiesKeyBuildTest, ADesignChangeTakesTheGivenDesignAndEntryCount)
{
    // The manager would report 99 keys if asked. Three keys in the result thus show that the
    // packet's entry count was used.
    KeyLayoutManager designs(m_process.Table(), 99);
    KeyButtonRecord record;
    record.m_OwnerKey = kScreen;
    record.m_StartPoint = CPoint(0, 0);
    GroupItemPacket packet(&record, 3);
    packet.m_EntryCount = 3;
    // The second place holds the kind and the fifth the new design number. The 42 differs from the
    // default 7, so the checks can tell which of them was used.
    const int32_t request[5] = {0, TYPE_KEYPAD_DESIGN, 0, 0, 42};
    EXPECT_EQ(1, Send(WM_SE_CHANGE_PART_DESIGN, reinterpret_cast<WPARAM>(request), &packet));

    EXPECT_TRUE(designs.m_countedDesigns.empty()) << "the entries come from the packet";
    EXPECT_EQ(std::vector<int32_t>({42}), designs.m_laidOutDesigns);
    EXPECT_NE(designs.m_defaultDesignTypes.end(),
              std::find(designs.m_defaultDesignTypes.begin(), designs.m_defaultDesignTypes.end(),
                        TYPE_KEYPAD_DESIGN));
    ASSERT_EQ(3, packet.m_Items.GetSize());
    ExpectKeys(packet, 0, 3, {0, 0}, true);
    KeyButtonRecord first;
    ASSERT_NE(KeyAt(packet, 0, first), nullptr);
    // The given design is also stored in the first key, so the group remembers 42 from then on.
    EXPECT_EQ(42u, KeyButtonFields::KeypadDesignNumber(first));
    EXPECT_EQ(1u, KeyButtonFields::FirstKeyWord(first));
    EXPECT_EQ(1u, KeyButtonFields::KeypadFlag(first));
}

TEST_F(ScreenEntitiesKeyBuildTest, WithoutKeyCountsNothingIsLaidOutOrAppended)
{
    // No representation manager: a keypad gets no keys, an alarm log only itself; no item count
    // goes negative.
    SlotDouble none(m_process.Table(), SLOT_REPRESENTATION, [](UINT, WPARAM, LPARAM) { return LRESULT(0); });
    KeyButtonRecord keypad;
    keypad.m_OwnerKey = kScreen;
    GroupItemPacket keypadPacket(&keypad, 1);
    EXPECT_EQ(1, Send(WM_SE_REBUILD_PART, TYPE_KEYPAD_DESIGN, &keypadPacket));
    // The packet keeps the one item it came with, its reference still 0, and no object was
    // created. The call nevertheless answers 1.
    EXPECT_EQ(1, keypadPacket.m_Items.GetSize());
    EXPECT_EQ(0u, keypadPacket.m_Items.GetAt(0)->GetReference());
    EXPECT_EQ(0, m_window.Objects().GetCount());

    AlarmLogRecord log;
    log.m_OwnerKey = kScreen;
    GroupItemPacket logPacket(&log, 1);
    EXPECT_EQ(1, Send(WM_SE_REBUILD_PART, TYPE_ALARM_LOG, &logPacket));
    EXPECT_EQ(1, logPacket.m_Items.GetSize());
    // The keypad build left the table empty, so this single object is the alarm log, made without
    // keys.
    EXPECT_EQ(1, m_window.Objects().GetCount());

    // A design change with fewer entries than a display and its one key: only the display.
    AlarmLogRecord changed;
    changed.m_OwnerKey = kScreen;
    GroupItemPacket changedPacket(&changed, 1);
    // With an entry count of 0 there is not even an entry for the display. Taking the display off
    // such a count would give a negative number of keys, yet the packet must still end with one
    // item.
    changedPacket.m_EntryCount = 0;
    const int32_t request[5] = {0, TYPE_ALARM_LOG, 0, 0, 30};
    EXPECT_EQ(1, Send(WM_SE_CHANGE_PART_DESIGN, reinterpret_cast<WPARAM>(request), &changedPacket));
    EXPECT_EQ(1, changedPacket.m_Items.GetSize());
    // The design change adds a new alarm log beside the one from the rebuild above, which brings
    // the table to two objects.
    EXPECT_EQ(2, m_window.Objects().GetCount());
    EXPECT_EQ(77, m_window.m_creationContext);

    // The refusals follow: a null packet, a null request and a packet without items each answer 0.
    EXPECT_EQ(0, Send(WM_SE_REBUILD_PART, TYPE_KEYPAD_DESIGN, nullptr));
    EXPECT_EQ(0, Send(WM_SE_CHANGE_PART_DESIGN, 0, &changedPacket));
    GroupItemPacket noItems(&keypad, 0);
    EXPECT_EQ(0, Send(WM_SE_REBUILD_PART, TYPE_KEYPAD_DESIGN, &noItems));
}

TEST_F(ScreenEntitiesKeyBuildTest, ResettingKindDesignsTakesTheKeypadDefaultFromTheLastStandardKey)
{
    // This pointer is fetched once and read again after both resets, so it relies on the reset
    // changing the default record in place.
    auto* keypad = dynamic_cast<KeyButtonRecord*>(m_window.m_kindDefaults.RecordOf(TYPE_KEYPAD_DESIGN));
    ASSERT_NE(keypad, nullptr);
    {
        // The inner block ends this manager's life, and with it its hold on the slot, before the
        // manager without keys is set up below.
        KeyLayoutManager designs(m_process.Table(), 3);
        EXPECT_EQ(1, Send(WM_SE_RESET_KIND_DESIGNS, 0, nullptr));
        // Three keys carry the codes 0x30 to 0x32. The default must hold the last one, 0x32 with
        // the text K2, and not the first.
        EXPECT_EQ(0x32, keypad->KeyCode());
        EXPECT_STREQ("K2", keypad->ModifierText());
    }
    // The two variables start with different values, so the equality below cannot hold by accident
    // if nothing was read into them.
    int64_t design = 0;
    int64_t firstState = -1;
    DataRecord* multiLamp = m_window.m_kindDefaults.RecordOf(TYPE_MULTI_LAMP);
    ASSERT_NE(multiLamp, nullptr);
    ASSERT_TRUE(ReadKindField(*multiLamp, KindDefaultField::DesignB, design));
    ASSERT_TRUE(ReadKindField(*multiLamp, LampStateWord(1), firstState));
    // After a reset the multi lamp's state word 1 holds the same design as its general design
    // field.
    EXPECT_EQ(design, firstState);

    // A keypad design without keys leaves the keypad record itself as the default.
    KeyLayoutManager noKeys(m_process.Table(), 0);
    EXPECT_EQ(1, Send(WM_SE_RESET_KIND_DESIGNS, 0, nullptr));
    EXPECT_EQ(TYPE_KEYPAD_DESIGN, keypad->m_TypeCode);
}

TEST_F(ScreenEntitiesKeyBuildTest, DesignEntriesAreNewObjectsOnTheTargetScreenInTheSourceOrder)
{
    KeyLayoutManager designs(m_process.Table(), 2);
    KeyButtonRecord record;
    record.m_OwnerKey = kScreen;
    GroupItemPacket packet(&record, 1);
    // This is an assertion and not an expectation because the source list below is built from the
    // references this call hands out.
    ASSERT_EQ(1, Send(WM_SE_REBUILD_PART, TYPE_KEYPAD_DESIGN, &packet));
    const uint32_t first = packet.m_Items.GetAt(0)->GetReference();
    const uint32_t second = packet.m_Items.GetAt(1)->GetReference();
    const int before = m_window.Objects().GetCount();

    // The source puts the two keys between a begin and an end marker on screen 3, and the target
    // starts empty on screen 9.
    FigureRecord source = ListOf(kScreen, {100, first, second, 99});
    FigureRecord target = ListOf(9, {});
    EXPECT_EQ(1, Send(WM_SE_ATTACH_DESIGN, reinterpret_cast<WPARAM>(&source), &target));
    ASSERT_EQ(4, target.m_Objects.GetItemCount());
    // Four entries arrive in the target but only two objects are added: markers are carried over
    // as plain numbers and get no object.
    EXPECT_EQ(before + 2, m_window.Objects().GetCount());
    CObjectGroupItem item;
    ASSERT_TRUE(target.m_Objects.GetAt(0, item));
    EXPECT_EQ(100u, item.GetReference());
    for (int index : {1, 2})
    {
        ASSERT_TRUE(target.m_Objects.GetAt(index, item));
        CScreenEntity* entry = m_window.LookupObject(item.GetReference());
        ASSERT_NE(entry, nullptr) << index;
        // The copy must have a reference of its own. If the target named the source's object, a
        // change on one screen would show on the other.
        EXPECT_NE(item.GetReference(), index == 1 ? first : second);
        KeyButtonRecord copied;
        ASSERT_NE(0, entry->GetRecord(&copied));
        // The copy belongs to the target's screen 9, and its key code proves the order: 0x30 at
        // index 1 and 0x31 at index 2.
        EXPECT_EQ(9u, copied.m_OwnerKey);
        EXPECT_EQ(0x30 + index - 1, copied.KeyCode());
    }
    // The layouts are handed on in a single message that names both list records, so entries can
    // be matched by their position in the two lists.
    ASSERT_EQ(1u, designs.m_layoutCopies.size());
    EXPECT_EQ(reinterpret_cast<WPARAM>(&source), designs.m_layoutCopies[0].first);
    EXPECT_EQ(reinterpret_cast<LPARAM>(&target), designs.m_layoutCopies[0].second);

    // An object the table does not know: no layouts are paired by position, the answer is 0.
    FigureRecord unknown = ListOf(kScreen, {4711, first});
    FigureRecord unknownTarget = ListOf(9, {});
    // Reference 4711 has no object, so the target could not match the source position by position.
    // The count of layout copies stays at 1, the one from the successful call above.
    EXPECT_EQ(0, Send(WM_SE_ATTACH_DESIGN, reinterpret_cast<WPARAM>(&unknown), &unknownTarget));
    EXPECT_EQ(1u, designs.m_layoutCopies.size());
    // Both lists are required; leaving out either one answers 0.
    EXPECT_EQ(0, Send(WM_SE_ATTACH_DESIGN, 0, &target));
    EXPECT_EQ(0, Send(WM_SE_ATTACH_DESIGN, reinterpret_cast<WPARAM>(&source), nullptr));
}
} // namespace
