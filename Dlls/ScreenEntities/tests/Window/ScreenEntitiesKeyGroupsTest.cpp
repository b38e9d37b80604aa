// Key-button groups in a selection: which kind of group a list is, whether a selection can be
// edited as one group, and the refresh of a keypad's first key.
#include <vector>

#include "ButtonsAndCommands/CKeyButton.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "KindTestPart.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceWindowFixture.h"
#include "SlotDouble.h"
#include "SlotTable.h"

namespace
{
// Test objects are registered with the service window, the references that come back are listed in
// a FigureRecord, and one WM_SE_ request is sent whose answer is compared. In a list, kBegin and
// kEnd enclose the members of a group. Two marks in a key's record matter here: the keypad design
// number, which makes a group of keys a keypad, and the first-key word, which a keypad refresh
// clears. The last test puts a double in the representation slot instead and follows an entry
// count through the window.
class ScreenEntitiesKeyGroupsTest : public ServiceWindowFixture
{
protected:
    // A key button with the keypad marks given.
    uint32_t AddKey(uint32_t keypadDesign = 0, uint32_t firstKeyWord = 0, KindTestPart<KeyButtonRecord>** made = nullptr)
    {
        // The object goes to the window by raw pointer; nothing in this class deletes it, and a
        // pointer handed out through made is only for reading and changing the record.
        auto* key = new KindTestPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {0, 0, 10, 10}, "key");
        // Both marks are written before the key is registered, so the window never meets it half
        // set up.
        KeyButtonFields::KeypadDesignNumber(key->PartRecord()) = keypadDesign;
        KeyButtonFields::FirstKeyWord(key->PartRecord()) = firstKeyWord;
        if (made != nullptr)
            *made = key;
        return m_window.AddObject(key);
    }

    LRESULT KindOf(const FigureRecord& list, int32_t& kind)
    {
        // Cleared first, so that a request that is refused without writing a kind reads as 0,
        // which is what the refused cases expect.
        kind = 0;
        // This request takes the whole FigureRecord, while the editable test below takes only its
        // object list. Both travel as untyped pointers, so the compiler would not notice a mix-up.
        return Send(WM_SE_GET_KEY_GROUP_KIND, reinterpret_cast<WPARAM>(&kind), &list);
    }
    LRESULT Editable(const FigureRecord& list) { return Send(WM_SE_IS_GROUP_EDITABLE, 0, &list.m_Objects); }
};

TEST_F(ScreenEntitiesKeyGroupsTest, AGroupTellsItsKind)
{
    const uint32_t log = AddTest(TYPE_ALARM_LOG, {0, 0, 50, 50});
    const uint32_t list = AddTest(TYPE_ALARM_LIST_DISPLAY, {0, 0, 50, 50});
    const uint32_t video = AddTest(TYPE_VIDEO_DISPLAY, {0, 0, 50, 50});
    const uint32_t lamp = AddTest(TYPE_LAMP, {0, 0, 5, 5});
    // The three keys differ only in the design number: 7 makes a keypad when this key comes first,
    // 0 does not.
    const uint32_t keypadKey = AddKey(7);
    const uint32_t plainKey = AddKey(0);
    const uint32_t key = AddKey(0);
    struct Case
    {
        FigureRecord list;
        LRESULT answer;
        // The type code of the display that names the group, wherever it stands (the video case
        // lists its key first), or TYPE_KEY_BUTTON for a keypad; 0 where the answer is 0.
        int32_t kind;
    } cases[] = {
        {ListOf({kBegin, log, key, key, key, key, key, key, kEnd}), 1, TYPE_ALARM_LOG},
        {ListOf({kBegin, list, key, kEnd}), 1, TYPE_ALARM_LIST_DISPLAY},
        {ListOf({kBegin, key, video, kEnd}), 1, TYPE_VIDEO_DISPLAY},
        {ListOf({kBegin, keypadKey, key, kEnd}), 1, TYPE_KEY_BUTTON},
        // keys whose first key names no keypad design are no keypad
        {ListOf({kBegin, plainKey, key, kEnd}), 0, 0},
        // a foreign member, an unknown member, no opening group, too few objects
        {ListOf({kBegin, log, lamp, kEnd}), 0, 0},
        {ListOf({kBegin, log, 4711, kEnd}), 0, 0},
        {ListOf({log, key}), 0, 0},
        {ListOf({kBegin, log, kEnd}), 0, 0},
    };
    for (Case& c : cases)
    {
        int32_t kind = 0;
        EXPECT_EQ(c.answer, KindOf(c.list, kind));
        EXPECT_EQ(c.kind, kind);
    }
    EXPECT_EQ(0, Send(WM_SE_GET_KEY_GROUP_KIND, 0, nullptr));
}

TEST_F(ScreenEntitiesKeyGroupsTest, ASelectionOfOneKindOrAKeyGroupIsEditableAsOne)
{
    const uint32_t lamp1 = AddTest(TYPE_LAMP, {0, 0, 5, 5});
    const uint32_t lamp2 = AddTest(TYPE_LAMP, {0, 0, 5, 5});
    const uint32_t lamp3 = AddTest(TYPE_LAMP, {0, 0, 5, 5});
    const uint32_t numDisplay = AddTest(TYPE_NUM_DISPLAY, {0, 0, 5, 5});
    // Bit and word buttons have different type codes and still count as one kind, whereas a lamp
    // beside a numeric display does not.
    const uint32_t bitButton = AddTest(TYPE_BIT_BUTTON, {0, 0, 5, 5});
    const uint32_t wordButton = AddTest(TYPE_WORD_BUTTON, {0, 0, 5, 5});
    const uint32_t log = AddTest(TYPE_ALARM_LOG, {0, 0, 50, 50});
    // A key without marks: the group it forms below is editable because of the alarm log, not as a
    // keypad.
    const uint32_t key = AddKey();
    struct Case
    {
        FigureRecord list;
        LRESULT answer;
    } cases[] = {
        {ListOf({lamp1}), 1},
        {ListOf({lamp1, lamp2, lamp3}), 1},
        {ListOf({lamp1, numDisplay}), 0},
        {ListOf({bitButton, wordButton}), 1},
        {ListOf({kBegin, log, key, kEnd}), 1},
        {ListOf({kBegin, lamp1, lamp2, kEnd, lamp3}), 1},
        {ListOf({lamp1, 4711}), 0},
        {ListOf({4711, 4712}), 0},
    };
    for (Case& c : cases)
        EXPECT_EQ(c.answer, Editable(c.list));
    EXPECT_EQ(0, Send(WM_SE_IS_GROUP_EDITABLE, 0, nullptr));
}

TEST_F(ScreenEntitiesKeyGroupsTest, RefreshingAKeypadClearsOnlyItsFirstKeyMark)
{
    KindTestPart<KeyButtonRecord>* first = nullptr;
    KindTestPart<KeyButtonRecord>* second = nullptr;
    const uint32_t firstKey = AddKey(7, 1, &first);
    // Marked as first key too, though it is listed second, so a refresh that went through the
    // whole list would show here as a 0.
    const uint32_t secondKey = AddKey(0, 1, &second);
    FigureRecord keypad = ListOf({firstKey, secondKey});
    EXPECT_EQ(1, Send(WM_SE_REFRESH_KEYPAD, 1, &keypad));
    EXPECT_EQ(0u, KeyButtonFields::FirstKeyWord(first->PartRecord()));
    EXPECT_EQ(7u, KeyButtonFields::KeypadDesignNumber(first->PartRecord()));
    EXPECT_EQ(1u, KeyButtonFields::FirstKeyWord(second->PartRecord())) << "only the listed first key is refreshed";

    // A lamp or a key no longer marked first answers 1; an unknown first object 0.
    const uint32_t lamp = AddTest(TYPE_LAMP, {0, 0, 5, 5});
    FigureRecord lampFirst = ListOf({lamp, secondKey});
    EXPECT_EQ(1, Send(WM_SE_REFRESH_KEYPAD, 1, &lampFirst));
    // The first refresh above has already cleared this key's mark, so this step depends on running
    // after it.
    FigureRecord unmarkedFirst = ListOf({firstKey, secondKey});
    EXPECT_EQ(1, Send(WM_SE_REFRESH_KEYPAD, 1, &unmarkedFirst));
    FigureRecord unknownFirst = ListOf({4711, secondKey});
    EXPECT_EQ(0, Send(WM_SE_REFRESH_KEYPAD, 1, &unknownFirst));
    EXPECT_EQ(1u, KeyButtonFields::FirstKeyWord(second->PartRecord()));
    EXPECT_EQ(0, Send(WM_SE_REFRESH_KEYPAD, 1, nullptr));
}
TEST_F(ScreenEntitiesKeyGroupsTest, ADisplaysEntryCountCountsTheDisplay)
{
    // Declared outside the block because it is read after the first double is gone.
    std::vector<UINT> forwarded;
    {
        // Answers 3 to whatever message arrives, so any other count in the results was made by the
        // window itself.
        SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [&forwarded](UINT message, WPARAM, LPARAM count) {
            forwarded.push_back(message);
            *reinterpret_cast<int32_t*>(count) = 3;
            return LRESULT(1);
        });
        int32_t entries = 0;
        EXPECT_EQ(1, Send(WM_SE_GET_DESIGN_LIBRARY, TYPE_ALARM_LOG, &entries));
        // 3 from the double plus 1 for the alarm log itself; the lamp below gets the 3 unchanged.
        EXPECT_EQ(4, entries);
        EXPECT_EQ(1, Send(WM_SE_GET_DESIGN_LIBRARY, TYPE_LAMP, &entries));
        EXPECT_EQ(3, entries);
        // The second word carries the type code, here a display, so the forwarded 3 again becomes
        // 4.
        const int32_t request[5] = {0, TYPE_VIDEO_DISPLAY, 0, 0, 2};
        EXPECT_EQ(1, Send(WM_SE_FORWARD_DESIGN_QUERY, reinterpret_cast<WPARAM>(request), &entries));
        EXPECT_EQ(4, entries);
        EXPECT_EQ(0, Send(WM_SE_FORWARD_DESIGN_QUERY, reinterpret_cast<WPARAM>(request), nullptr));
    }
    // Three messages for four requests: the one without a place for the count was answered 0 and
    // not passed on.
    EXPECT_EQ(std::vector<UINT>({WM_REP_GET_DEFAULT_ITEM_COUNT, WM_REP_GET_DEFAULT_ITEM_COUNT,
                                 WM_REP_GET_DESIGN_ITEM_COUNT}),
              forwarded);

    // Without a representation manager the display still counts itself.
    SlotDouble none(m_process.Table(), SLOT_REPRESENTATION, [](UINT, WPARAM, LPARAM) { return LRESULT(0); });
    // Starts at 0 and the double writes nothing, so the 1 read below is the display's own entry,
    // given even though the request answers 0.
    int32_t entries = 0;
    EXPECT_EQ(0, Send(WM_SE_GET_DESIGN_LIBRARY, TYPE_ALARM_LOG, &entries));
    EXPECT_EQ(1, entries);
}
} // namespace
