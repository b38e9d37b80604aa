// The screen document's ordering edits and group forwarders on its object list: the undo entry
// (code 6, the screen key and a copy of the selection) pushed before the list changes, nothing
// pushed for an edit that cannot be made, and checks that change nothing.
#include <gtest/gtest.h>

#include <string>

#include "Screens/CScreenDocBase.h"
#include "Screens/ScreenObjectCache.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "WorkspaceFixture.h"

namespace
{
constexpr uint32_t kScreenKey = 9;
// Describe prints references 100 and 99 as brackets, so plain objects in these tests need other
// numbers.
constexpr uint32_t kBegin = 100;
constexpr uint32_t kEnd = 99;

// Objects are numbers; "[" and "]" the group markers; "|" parts the two layers.
std::string Describe(const CObjectGroupList& list)
{
    // Each entry adds a leading space that the last line cuts off. The bar is written even when
    // the second layer is empty, so {206, 207} alone reads "206 207 |".
    std::string text;
    for (uint32_t layer = 0; layer < list.GetSectionCount(); ++layer)
    {
        text += layer > 0 ? " |" : "";
        // Positions run through the whole list, not per layer, so the second layer starts where
        // the first one ends.
        for (int i = list.GetSectionStart(layer);
             i < list.GetSectionStart(layer) + list.GetSectionSize(layer); ++i)
        {
            CObjectGroupItem item;
            list.GetAt(i, item);
            uint32_t reference = item.GetReference();
            text += " " + (reference == kBegin ? "[" : reference == kEnd ? "]" : std::to_string(reference));
        }
    }
    // substr(1) on an empty string would throw, hence the test for a list without sections.
    return text.empty() ? text : text.substr(1);
}

void Fill(CObjectGroupList& list, const std::vector<uint32_t>& figures, const std::vector<uint32_t>& parts)
{
    // The layout must be set before anything goes into layer 1. Tests also refill the same list
    // between cases without clearing it, so they rely on this call to drop the earlier items.
    list.SetLayout(CScreenDocBase::ListLayout());
    for (uint32_t layer : {0u, 1u})
    {
        // Position -1 appends, so a layer keeps the order of its vector. The list takes over the
        // new item; nothing here deletes it.
        for (uint32_t reference : layer == 0 ? figures : parts)
            list.InsertAt(new CObjectGroupItem(reference, 0, ""), layer, -1);
    }
}

CObjectGroupList List(const std::vector<uint32_t>& figures, const std::vector<uint32_t>& parts = {})
{
    CObjectGroupList list;
    Fill(list, figures, parts);
    return list;
}

class ScreenDocOrderingTest : public ::testing::Test
{
protected:
    // Serves both messages, whose parameters are swapped: for a push, code is the undo code and
    // key the screen key; for a drop, code holds the screen key and key the undo code.
    struct Push
    {
        WPARAM code;
        uint32_t key;
        std::string selection;
        std::string objectsAtPush;
    };

    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        // The record behind lParam is read only while the message is handled. Describing the
        // document's list at that same moment is what shows whether the push came before the
        // change.
        m_undo.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_UNDO_PUSH)
                {
                    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
                    m_pushes.push_back(
                        {wParam, record->m_OwnerKey, Describe(record->m_Objects), Describe(Objects())});
                }
                if (message == WM_UNDO_DROP_NEWEST)
                    m_drops.push_back({wParam, static_cast<uint32_t>(lParam), "", ""});
                return 1;
            });
        m_host.Register(SLOT_UNDO_REDO, m_undo);
        ScreenFileRequest record;
        record.m_OwnerKey = kScreenKey;
        // Registration puts the document's own list into the shared cache under key 9, the key
        // that the pushed entries are later compared with.
        ASSERT_EQ(m_document.RegisterOwnList(record), 1);
        // 201 202 [ 203 204 ] 205 | 301 302
        Fill(Objects(), {201, 202, kBegin, 203, 204, kEnd, 205}, {301, 302});
        // Reads as "[ 203 204 ] | 301", the text ExpectOneOrderingPush looks for; change both
        // together.
        Fill(m_document.GetSelection(), {kBegin, 203, 204, kEnd}, {301});
    }
    void TearDown() override
    {
        // The document is still alive here, so its use has to be given back by key. The cache is
        // one shared instance, and an entry left in it would reach the next test.
        m_document.ReleaseScreen(kScreenKey);
        EXPECT_EQ(ScreenObjectCache::Instance().GetCount(), 0);
    }

    CObjectGroupList& Objects() { return *m_document.GetObjectList(); }
    // Callers that loop must clear m_pushes before each edit, because exactly one push is
    // accepted. The ASSERT leaves only this helper, not the calling test, but it keeps m_pushes[0]
    // from being read when nothing was pushed.
    void ExpectOneOrderingPush(const std::string& before)
    {
        ASSERT_EQ(m_pushes.size(), 1u);
        EXPECT_EQ(m_pushes[0].code, 6u);
        EXPECT_EQ(m_pushes[0].key, kScreenKey);
        EXPECT_EQ(m_pushes[0].selection, "[ 203 204 ] | 301");
        EXPECT_EQ(m_pushes[0].objectsAtPush, before) << "pushed before the list changed";
    }

    // Members are destroyed in reverse order, so the document goes first and its destructor still
    // finds the host and the undo window.
    WorkspaceHost m_host;
    RecordingWindow m_undo;
    CScreenDocBase m_document;
    std::vector<Push> m_pushes;
    std::vector<Push> m_drops;
};

// Must match what SetUp fills in. The positions used below are 0 and 1 for 201 and 202, 2 and 5
// for the group's markers, 3 and 4 for its members, 6 for 205, and 7 and 8 for 301 and 302.
const char kStart[] = "201 202 [ 203 204 ] 205 | 301 302";

TEST_F(ScreenDocOrderingTest, ToFrontAndToBackMoveTheItemsToTheEndsOrStartsOfTheirLayers)
{
    struct Case
    {
        bool toFront;
        // Front is the end of a layer and back its start. To front, the group passes 205 and 301
        // passes 302; to back, the group passes 201 and 202, while 301 is already first and stays.
        const char* after;
    } cases[] = {{true, "201 202 205 [ 203 204 ] | 302 301"}, {false, "[ 203 204 ] 201 202 205 | 301 302"}};
    for (const Case& c : cases)
    {
        Fill(Objects(), {201, 202, kBegin, 203, 204, kEnd, 205}, {301, 302});
        m_pushes.clear();
        CObjectGroupList items = m_document.GetSelection();
        int answer = c.toFront ? m_document.BringObjectsToFront(items) : m_document.SendObjectsToBack(items);
        EXPECT_EQ(answer, 1) << c.after;
        EXPECT_EQ(Describe(Objects()), c.after);
        ExpectOneOrderingPush(kStart);
    }
}

TEST_F(ScreenDocOrderingTest, AnEmptyItemListPushesNothingAndAnswersZero)
{
    CObjectGroupList empty = List({});
    EXPECT_EQ(m_document.BringObjectsToFront(empty), 0);
    EXPECT_EQ(m_document.SendObjectsToBack(empty), 0);
    EXPECT_EQ(m_document.MoveObjectsBackward(empty, 1), 0);
    EXPECT_EQ(m_undo.Count(WM_UNDO_PUSH), 0);
    // No drop either: the empty list is turned away before a push, not pushed and then taken back.
    EXPECT_EQ(m_undo.Count(WM_UNDO_DROP_NEWEST), 0);
    EXPECT_EQ(Describe(Objects()), kStart);
}

TEST_F(ScreenDocOrderingTest, ARefusedOrderDropsItsUndoEntryAndChangesNothing)
{
    // 201 is in the document and 999 is not. One unknown item refuses the whole order, so 201 must
    // not move alone.
    CObjectGroupList items = List({201, 999});
    EXPECT_EQ(m_document.BringObjectsToFront(items), 0);
    EXPECT_EQ(Describe(Objects()), kStart);
    ASSERT_EQ(m_drops.size(), 1u);
    // The drop carries the screen key in WPARAM and the undo code in LPARAM, the reverse of the
    // push.
    EXPECT_EQ(m_drops[0].code, kScreenKey);
    EXPECT_EQ(m_drops[0].key, 6u);
}

TEST_F(ScreenDocOrderingTest, MovesByPositionsAndByItemsMoveGroupsWhole)
{
    struct Case
    {
        const char* label;
        int answer;
        const char* after;
    };
    // Starts each edit from the same list with no recorded pushes, then ties the answer to the
    // undo entry: 1 needs exactly one push, 0 needs none.
    auto run = [this](const Case& c, auto edit)
    {
        Fill(Objects(), {201, 202, kBegin, 203, 204, kEnd, 205}, {301, 302});
        m_pushes.clear();
        EXPECT_EQ(edit(), c.answer) << c.label;
        EXPECT_EQ(Describe(Objects()), c.after) << c.label;
        if (c.answer == 1)
            ExpectOneOrderingPush(kStart);
        else
            EXPECT_TRUE(m_pushes.empty()) << c.label;
    };
    CDWordArray indices;
    indices.Add(5); // the group's end marker
    // Position 5 stands for the whole group at 2 to 5, so one step back carries all four entries
    // past 202.
    run({"group back by 1", 1, "201 [ 203 204 ] 202 205 | 301 302"},
        [&] { return m_document.MoveEntriesBackward(indices, 1); });
    // The caller's array is rewritten in place. It holds the begin marker's position from before
    // the move, 2, not the new one, 1.
    EXPECT_EQ(indices[0], 2u) << "the end marker's position became its begin marker's";
    indices.RemoveAll();
    indices.Add(0);
    // Nothing precedes position 0, so the move is refused and the array still holds 0 for the next
    // call.
    run({"first figure back", 0, kStart}, [&] { return m_document.MoveEntriesBackward(indices, 1); });
    // A group counts as one step: 201 passes 202 first and then all of "[ 203 204 ]".
    run({"first figure forward by 2", 1, "202 [ 203 204 ] 201 205 | 301 302"},
        [&] { return m_document.MoveEntriesForward(indices, 2); });
    CObjectGroupList group = List({kBegin, 203, 204, kEnd});
    run({"group items forward", 1, "201 202 205 [ 203 204 ] | 301 302"},
        [&] { return m_document.MoveObjectsForward(group, 1); });
    // Only the second layer is touched: 302 passes 301 and stops at the start of its own layer.
    CObjectGroupList parts = List({}, {302});
    run({"part items back", 1, "201 202 [ 203 204 ] 205 | 302 301"},
        [&] { return m_document.MoveObjectsBackward(parts, 1); });
    CObjectGroupList absent = List({999});
    // An item the document lacks is noticed before the push here, whereas BringObjectsToFront
    // drops an entry in that case.
    run({"absent items", 0, kStart}, [&] { return m_document.MoveObjectsForward(absent, 1); });
}

TEST_F(ScreenDocOrderingTest, ChecksTranslatePositionsButChangeNothing)
{
    // A marker is translated to the group's edge in the direction of travel: backward 5 becomes 2,
    // forward 2 becomes 5. Only 205 follows the group, so one step forward is possible and two are
    // not, yet the position is translated in both cases. Position 3 is the first member, directly
    // behind its begin marker, and 8 is the last entry of its layer, so neither can move. An empty
    // array answers 0.
    struct Case
    {
        bool forward;
        std::vector<DWORD> positions;
        int steps;
        int answer;
        std::vector<DWORD> translated;
    } cases[] = {
        {false, {5, 6}, 1, 1, {2, 6}}, {true, {2}, 1, 1, {5}}, {true, {2}, 2, 0, {5}},
        {false, {3}, 1, 0, {3}},       {true, {8}, 1, 0, {8}}, {false, {}, 1, 0, {}},
    };
    for (const Case& c : cases)
    {
        CDWordArray positions;
        for (DWORD position : c.positions)
            positions.Add(position);
        int answer = c.forward ? m_document.CanMoveEntriesForward(positions, c.steps)
                               : m_document.CanMoveEntriesBackward(positions, c.steps);
        EXPECT_EQ(answer, c.answer) << c.forward << " " << c.positions.size();
        std::vector<DWORD> translated(positions.GetData(), positions.GetData() + positions.GetSize());
        EXPECT_EQ(translated, c.translated);
    }
    EXPECT_EQ(Describe(Objects()), kStart);
    EXPECT_EQ(m_undo.Count(WM_UNDO_PUSH), 0);
}

TEST_F(ScreenDocOrderingTest, GroupForwardersWorkOnTheObjectList)
{
    // One object from each layer: a group does not span layers, so each layer gets its own pair of
    // markers at its end.
    CObjectGroupList grouped = List({201}, {301});
    EXPECT_EQ(m_document.GroupObjects(grouped), 1);
    EXPECT_EQ(Describe(Objects()), "202 [ 203 204 ] 205 [ 201 ] | 302 [ 301 ]");
    CObjectGroupList pasted = List({kBegin, 401, kEnd});
    // Positions 0 and 2 are the two markers, and their value is the group's id. Both get 1, which
    // collides with the group made above and forces a new id.
    pasted.SetItemValue(0, 1);
    pasted.SetItemValue(2, 1);
    EXPECT_EQ(m_document.RenewGroupNumbers(pasted), 1);
    CObjectGroupItem marker;
    pasted.GetAt(0, marker);
    EXPECT_EQ(marker.GetValue(), 2) << "id 1 is the screen's own linked group now";

    // Positions 1 and 4 are the markers of the 203 and 204 group, now that 201 has left the front
    // of the list. The name is stored at both ends and in the selection too.
    EXPECT_TRUE(m_document.SetGroupName(1, 4, "Lamps"));
    EXPECT_EQ(m_document.GetGroupName(1), "Lamps");
    EXPECT_EQ(m_document.GetGroupName(4), "Lamps");
    EXPECT_EQ(m_document.GetSelection().GetItemName(0), "Lamps");
    EXPECT_EQ(m_document.GetSelection().GetItemName(4), "Lamps");
    // The selection has to be empty for this check because names also go there. Positions 40 and
    // 41 lie beyond the list's 13 entries.
    m_document.GetSelection().RemoveAll();
    EXPECT_FALSE(m_document.SetGroupName(40, 41, "None")) << "nothing to name";

    CObjectGroupList ungrouped = List({kBegin, 203, 204, kEnd});
    EXPECT_EQ(m_document.UngroupObjects(ungrouped), 1);
    // Ungrouping removes the two markers and puts the freed members at the end of their layer,
    // behind "[ 201 ]".
    EXPECT_EQ(Describe(Objects()), "202 205 [ 201 ] 203 204 | 302 [ 301 ]");
    // The single-object call refuses a group member; 203 is accepted because it has just been
    // ungrouped.
    EXPECT_EQ(m_document.RemoveObject(201), 0) << "a grouped object";
    EXPECT_EQ(m_document.RemoveObject(203), 1);
    CObjectGroupList removed = List({201}, {301});
    // The list call does take grouped objects. Both groups lose their only member, so their
    // markers go too, and the passed list comes back empty.
    EXPECT_EQ(m_document.RemoveObjects(removed), 1);
    EXPECT_EQ(removed.GetItemCount(), 0);
    EXPECT_EQ(Describe(Objects()), "202 205 204 | 302");
}
} // namespace

namespace
{
// The frames' merge (6061): appended as they are with the flag, otherwise grouped as well.
TEST_F(ScreenDocOrderingTest, MergeAppendsTheListAndGroupsItUnlessToldNot)
{
    struct Case
    {
        BOOL withoutGroup;
        const char* objects;
        const char* list;
    } cases[] = {
        {TRUE, "201 202 [ 203 204 ] 205 206 207 | 301 302", "206 207 |"},
        {FALSE, "201 202 [ 203 204 ] 205 [ 206 207 ] | 301 302", "[ 206 207 ] |"},
    };
    for (const Case& c : cases)
    {
        Fill(Objects(), {201, 202, kBegin, 203, 204, kEnd, 205}, {301, 302});
        CObjectGroupList merged = List({206, 207});
        EXPECT_NE(m_document.MergeObjects(merged, c.withoutGroup), 0) << c.withoutGroup;
        EXPECT_EQ(Describe(Objects()), c.objects);
        // The caller's list changes along with the document's: grouping adds the markers to it,
        // while the plain append leaves it as it was.
        EXPECT_EQ(Describe(merged), c.list);
    }
    // Merging pushes no undo entry, unlike the ordering edits.
    EXPECT_EQ(m_undo.Count(WM_UNDO_PUSH), 0);
}

TEST_F(ScreenDocOrderingTest, ObjectStatesAreStoredReplacedAndRemovedByReference)
{
    ObjectStateRecord first;
    first.m_LinkKind = 2;
    first.m_ScreenNumber = 7;
    EXPECT_EQ(m_document.StoreObjectState(201, first), 1);
    const ObjectStateRecord* stored = m_document.FindObjectState(201);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &first) << "the document keeps its own copy";
    ObjectStateRecord second;
    second.m_LastWord = 77;
    EXPECT_EQ(m_document.StoreObjectState(201, second), 1);
    // A pointer from FindObjectState survives a second store for the same reference, since the
    // record is overwritten where it is. It must not be used after RemoveObjectState.
    EXPECT_EQ(m_document.FindObjectState(201), stored) << "replaced in place";
    EXPECT_EQ(stored->m_LastWord, 77);
    EXPECT_EQ(stored->m_LinkKind, 0) << "every word is replaced";
    EXPECT_EQ(m_document.StoreObjectState(202, first), 1);
    EXPECT_EQ(m_document.RemoveObjectState(201), 1);
    EXPECT_EQ(m_document.FindObjectState(201), nullptr);
    EXPECT_EQ(m_document.RemoveObjectState(201), 0);
    EXPECT_NE(m_document.FindObjectState(202), nullptr); // the document's destructor deletes it
}

TEST_F(ScreenDocOrderingTest, ScreenRectangleAndOverlayEntriesComeFromTheScreenRecord)
{
    ScreenFileRequest& record = m_document.GetScreenRecord();
    record.ScreenWidth() = 800;
    record.ScreenHeight() = 480;
    RECT rect = m_document.GetScreenRect();
    EXPECT_EQ((std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}),
              (std::vector<LONG>{0, 0, 800, 480}));

    EXPECT_EQ(m_document.GetOverlayCount(), 0);
    for (uint16_t number : {uint16_t(7), uint16_t(0xFFFE)})
    {
        auto* entry = new SmallFlagsRecord;
        entry->m_field2[0] = number;
        record.m_Flags.Add(TakeOwnership(entry));
    }
    EXPECT_EQ(m_document.GetOverlayCount(), 2);
    // The number is read as a signed 16-bit value, so 0xFFFE comes back as -2. Index 2 equals the
    // count and is out of range, as is -1; both answer -1.
    const std::pair<int, int> cases[] = {{0, 7}, {1, -2}, {2, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(m_document.GetOverlayScreenNumber(c.first), c.second) << c.first;
}
} // namespace
