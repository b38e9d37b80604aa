// Applying a property page's changes through the service window: the plain apply, the group edit of
// a selection of one kind, and the key-group edit that lays an alarm log's keys out again, with the
// active screen's frame and view and the screen's editor window as recording doubles.
#include <algorithm>
#include <string>
#include <vector>

#include "ButtonsAndCommands/CKeyButton.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "DialogLoaderDouble.h"
#include "Window/GroupPartEdit.h"
#include "Window/KindDefaultField.h"
#include "KeyRowLayout.h"
#include "KindTestPart.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceWindowFixture.h"
#include "SlotDouble.h"
#include "SlotTable.h"

namespace
{
// Neither 0 nor 1, so a test can tell that the window passed on the answer to the scaling message
// and not a success value of its own.
constexpr LRESULT kScaleAnswer = 7;

RECT RectOf(const FigureRecord& record)
{
    return RECT{record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
}

// Keeps the log entries that end in ":Release", in the order they were written. The suffix has 8
// characters, and the size test keeps the unsigned subtraction from wrapping on shorter entries.
// For "key99:Release" the comparison starts at index 5.
std::vector<std::string> Releases()
{
    std::vector<std::string> released;
    for (const std::string& entry : TestObject::Log())
        if (entry.size() > 8 && entry.compare(entry.size() - 8, 8, ":Release") == 0)
            released.push_back(entry);
    return released;
}

// Starts from 0, so a field the reader does not write is returned as 0.
int64_t FieldOf(const DataRecord& record, KindDefaultField field)
{
    int64_t value = 0;
    ReadKindField(record, field, value);
    return value;
}

// The window under test finds its surroundings by a chain of messages: the application's main
// window names the active screen's frame, and the frame hands out its view and its selection. The
// doubles here answer that chain, while the representation slot answers for the key layout. A test
// adds parts, sets m_selection, sends an edit, then reads the parts, m_merged and the message
// counts.
class ScreenEntitiesDialogChangesTest : public ServiceWindowFixture
{
protected:
    void SetUp() override
    {
        ServiceWindowFixture::SetUp();
        // The main window is reached through the one application object of the process. If another
        // holds that place, m_app would never be asked, so the tests are skipped. TearDown still
        // runs after a skip.
        if (AfxGetApp() != &m_app)
            GTEST_SKIP() << "another application object holds the process";
        m_main.Attach(m_mainWindow.Handle());
        m_app.m_pMainWnd = &m_main;
        // Gives kScreen its editor window. kScreen + 1 has none, which the tests of refused edits
        // depend on.
        m_projectManager.SetScreenWindow(kScreen, m_frame.Handle());
    }
    void TearDown() override
    {
        m_app.m_pMainWnd = nullptr;
        // The handle belongs to the recording window. Detaching keeps the CWnd destructor from
        // destroying a window it does not own.
        m_main.Detach();
    }

    // Adds a part to the window and completes its record. The reference exists only after
    // AddObject, so the record's list is filled afterwards. An edit copied from PartRecord() then
    // names the object it is meant for.
    template <class Record>
    KindTestPart<Record>* AddPart(int32_t typeCode, RECT rect, const char* name, uint32_t& reference)
    {
        auto* part = new KindTestPart<Record>(typeCode, rect, name);
        reference = m_window.AddObject(part);
        part->PartRecord().m_OwnerKey = kScreen;
        part->PartRecord().m_Objects = ListOf({reference}).m_Objects;
        return part;
    }
    // The code in wParam selects the kind of edit: the tests use 0 for the plain apply, 95 for the
    // group edit and 169 for the key-group edit.
    LRESULT Apply(int code, ScreenObjectRecord* record)
    {
        return Send(WM_SE_APPLY_DIALOG_CHANGES, static_cast<WPARAM>(code), record);
    }
    int Redraws() const { return m_view.Count(WM_CORE_VIEW_SET_REDRAW); }

    // Key t of the new layout: code 30 hex + t, label "Kt", 20 by 12 at 25 t right of the origin, and
    // the design 40 + t.
    LRESULT Layout(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_REP_SCALE_LAYOUT)
            return kScaleAnswer;
        LRESULT answer = 0;
        // The helper answers for a layout of two keys. Messages other than the one that builds the
        // keys return here with its answer unchanged.
        if (!KeyRowLayout::Answer(message, wParam, lParam, 2, answer) || message != WM_REP_BUILD_DESIGN_KEYS)
            return answer;
        auto* keys = reinterpret_cast<CPtrArray*>(lParam);
        // Runs after the helper has filled the records, since it replaces their design: the first
        // key gets 40 and the second 41. Tests use these values to tell the layout's design from
        // the edited key's.
        for (int t = 0; t < keys->GetSize(); ++t)
            WriteKindField(*static_cast<KeyButtonRecord*>(keys->GetAt(t)), KindDefaultField::DesignB, 40 + t);
        return answer;
    }

    CWinApp m_app{"DialogChangesTest"};
    // Read at the moment the frame is asked, so a test must set it before it sends an edit.
    CObjectGroupList m_selection;
    // Collects the references of all merge messages in order. It is not emptied between edits, so
    // a test that wants just the later ones clears it first.
    std::vector<uint32_t> m_merged;
    RecordingWindow m_view;
    // Answers 1 to every message. For three of them it also uses lParam: it writes the view's
    // handle, copies out the selection, or notes the merged references.
    RecordingWindow m_frame{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                            {
                                if (message == WM_CORE_FRAME_GET_VIEW_HWND)
                                    *reinterpret_cast<HWND*>(lParam) = m_view.Handle();
                                else if (message == WM_CORE_FRAME_GET_SELECTION)
                                    *reinterpret_cast<CObjectGroupList*>(lParam) = m_selection;
                                else if (message == WM_CORE_FRAME_MERGE_OBJECTS)
                                    for (int i = 0;
                                         i < reinterpret_cast<CObjectGroupList*>(lParam)->GetItemCount(); ++i)
                                    {
                                        // Copies the item into a local, so just the reference is
                                        // kept and nothing points into the sender's list
                                        // afterwards.
                                        CObjectGroupItem item;
                                        reinterpret_cast<CObjectGroupList*>(lParam)->GetAt(i, item);
                                        m_merged.push_back(item.GetReference());
                                    }
                                return 1;
                            }};
    // Knows a single message, the question for the active screen, and answers it with the frame's
    // handle. Everything else gets 0.
    RecordingWindow m_mainWindow{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                                 {
                                     if (message != WM_CORE_MAIN_GET_ACTIVE_SCREEN)
                                         return 0;
                                     *reinterpret_cast<HWND*>(lParam) = m_frame.Handle();
                                     return 1;
                                 }};
    CWnd m_main;
    // Takes the representation slot, so the window's requests for scaling and for keys arrive in
    // Layout().
    SlotDouble m_designs{m_process.Table(), SLOT_REPRESENTATION,
                         [this](UINT message, WPARAM wParam, LPARAM lParam)
                         { return Layout(message, wParam, lParam); }};
};

TEST_F(ScreenEntitiesDialogChangesTest, APlainApplyTakesTheRecordAndScalesTheLayout)
{
    uint32_t reference = 0;
    KindTestPart<NumDisplayRecord>* display =
        AddPart<NumDisplayRecord>(TYPE_NUM_DISPLAY, {0, 0, 40, 20}, "num", reference);
    NumDisplayRecord edited = display->PartRecord();
    edited.m_Comment = "edited";
    // The answer is the one Layout() gives to the scaling message, carried through the apply
    // unchanged.
    EXPECT_EQ(kScaleAnswer, Apply(0, &edited));
    EXPECT_STREQ("edited", display->PartRecord().m_Comment);
    EXPECT_EQ(std::vector<WPARAM>({0}), m_designs.Window().WParamsOf(WM_REP_SCALE_LAYOUT));
    EXPECT_EQ(std::vector<WPARAM>({1}), m_view.WParamsOf(WM_CORE_VIEW_SET_REDRAW));

    // A record naming no object, or none at all: 0, and the view is still redrawn.
    NumDisplayRecord unknown;
    // No object was ever added under this reference.
    unknown.m_Objects = ListOf({4711}).m_Objects;
    EXPECT_EQ(0, Apply(0, &unknown));
    EXPECT_EQ(0, Apply(0, nullptr));
    // One redraw from the successful apply and one from each of the two that answered 0.
    EXPECT_EQ(3, Redraws());
}

TEST_F(ScreenEntitiesDialogChangesTest, AGroupEditGivesEveryLampWhatItDoesNotKeep)
{
    uint32_t references[3] = {};
    KindTestPart<LampRecord>* lamps[3] = {
        AddPart<LampRecord>(TYPE_LAMP, {0, 0, 10, 10}, "a", references[0]),
        AddPart<LampRecord>(TYPE_LAMP, {20, 30, 50, 40}, "b", references[1]),
        AddPart<LampRecord>(TYPE_LAMP, {60, 70, 65, 90}, "c", references[2]),
    };
    // Makes the middle lamp differ in one design word, 5 against 0, so the merged record has a
    // field without a common value.
    WriteKindField(lamps[1]->PartRecord(), DesignWord(2), 5);
    m_selection = ListOf({references[0], references[1], references[2]}).m_Objects;
    // -1 for a coordinate leaves that coordinate as it is. The sizes 7 and 200 are not accepted
    // and become 8, while 8 and 128 are taken as sent.
    struct Case
    {
        LONG left;
        LONG top;
        int64_t size;
        int64_t expectedSize;
    } cases[] = {
        {-1, -1, 7, 8}, {-1, -1, 200, 8}, {-1, -1, 128, 128}, {-1, -1, 8, 8}, {10, -1, 8, 8},
    };
    for (const Case& c : cases)
    {
        // Prepares the record as for a selection of several: it starts from the first lamp and
        // merges all three in. A field in which they differ becomes -1, and the apply later takes
        // -1 as "keep your own value".
        LampRecord edit = lamps[0]->PartRecord();
        GroupPartEdit::Begin(edit);
        for (KindTestPart<LampRecord>* lamp : lamps)
            GroupPartEdit::Merge(edit, lamp->PartRecord());
        EXPECT_EQ(uint32_t(-1), static_cast<uint32_t>(FieldOf(edit, DesignWord(2))))
            << "the lamps differ there";
        WriteKindField(edit, DesignWord(1), 0x123);
        WriteKindField(edit, KindDefaultField::PartsStyleByte, c.size);
        edit.m_StartPoint = CPoint(c.left, c.top);
        // Read again for each case, because the lamps keep what earlier cases did to them.
        RECT before[3];
        for (int i = 0; i < 3; ++i)
            before[i] = RectOf(lamps[i]->PartRecord());
        EXPECT_EQ(0, Apply(95, &edit)) << "a group edit answers 0";
        for (int i = 0; i < 3; ++i)
        {
            const RECT after = RectOf(lamps[i]->PartRecord());
            // In the last case all lamps move to left 10 and keep their widths: the second goes
            // from 20..50 to 10..40, the third from 60..65 to 10..15.
            EXPECT_EQ(c.left == -1 ? before[i].left : c.left, after.left) << c.left << " lamp " << i;
            EXPECT_EQ(before[i].top, after.top);
            EXPECT_EQ(before[i].right - before[i].left, after.right - after.left) << "the width stays";
            EXPECT_EQ(0x123, FieldOf(lamps[i]->PartRecord(), DesignWord(1)));
            // The second lamp still has its 5, since the edit carried -1 in that word.
            EXPECT_EQ(i == 1 ? 5 : 0, FieldOf(lamps[i]->PartRecord(), DesignWord(2)));
            EXPECT_EQ(c.expectedSize, FieldOf(lamps[i]->PartRecord(), KindDefaultField::PartsStyleByte))
                << c.size;
        }
    }
    // A fresh record filled by the window. It shows that the edit reached the defaults for new
    // lamps as well as the selected ones.
    LampRecord placed;
    EXPECT_EQ(1, Send(WM_SE_GET_KIND_DEFAULTS, TYPE_LAMP, &placed));
    EXPECT_EQ(0x123, FieldOf(placed, DesignWord(1))) << "the design words taken become the lamps' default";
}

TEST_F(ScreenEntitiesDialogChangesTest, AnAlarmLogsKeysAreLaidOutAgainByKeyCode)
{
    uint32_t log = 0;
    uint32_t kept = 0;
    uint32_t dropped = 0;
    KindTestPart<AlarmLogRecord>* display =
        AddPart<AlarmLogRecord>(TYPE_ALARM_LOG, {10, 20, 110, 80}, "log", log);
    // Written before the edited record is copied, so both hold the same design and the edit counts
    // as a move without a design change.
    WriteKindField(display->PartRecord(), KindDefaultField::DesignB, 30);
    KindTestPart<KeyButtonRecord>* keptKey =
        AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {10, 90, 29, 101}, "key30", kept);
    // The layout asks for the codes 0x30 and 0x31. This key matches the first, the next one with
    // 0x99 matches neither, and a key for 0x31 has to be made.
    keptKey->PartRecord().KeyCode() = 0x30;
    AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {40, 90, 59, 101}, "key99", dropped)->PartRecord().KeyCode() =
        0x99;
    // The begin and end items make one group of the display and its keys, and that is how the edit
    // finds which keys belong to it.
    m_selection = ListOf({kBegin, log, kept, dropped, kEnd}).m_Objects;

    AlarmLogRecord edited = display->PartRecord();
    // Moves the display by (20, 20) and leaves its size at 100 x 60.
    edited.m_StartPoint = CPoint(30, 40);
    edited.m_EndPoint = CPoint(130, 100);
    // Emptied after the parts were added, so that the releases checked below all come from the
    // edit.
    TestObject::Log().clear();
    EXPECT_EQ(1, Apply(169, &edited));

    // Stays set after a key-group edit sent on its own. When the edit runs inside a sheet, it is 0
    // once the sheet has closed.
    EXPECT_EQ(1, m_window.m_dialogChanges);
    EXPECT_EQ(77, m_window.m_creationContext);
    EXPECT_EQ(1, m_frame.Count(WM_CORE_FRAME_REMOVE_OBJECTS));
    ASSERT_EQ(3u, m_merged.size()) << "the display, the kept key and one new key";
    EXPECT_EQ(log, m_merged[0]);
    EXPECT_EQ(kept, m_merged[1]) << "the key of code 30 is reused";
    CScreenEntity* made = m_window.LookupObject(m_merged[2]);
    ASSERT_NE(made, nullptr);
    // GetRecord copies the object's record into this one, so what follows is checked on a copy.
    KeyButtonRecord madeKey;
    ASSERT_NE(0, made->GetRecord(&madeKey));
    EXPECT_EQ(0x31, madeKey.KeyCode());
    // Key 1 stands 25 to the right of the display's new origin: 30 + 25 = 55, with the top at 40.
    EXPECT_EQ(CPoint(55, 40), madeKey.m_StartPoint);
    EXPECT_STREQ("K1", madeKey.FirstStateLabel());
    // The reused key takes its texts; with the design unchanged it keeps its place.
    EXPECT_STREQ("K0", keptKey->PartRecord().FirstStateLabel());
    // The place from before the edit, although the display moved: a reused key is not pulled
    // along.
    EXPECT_EQ(CPoint(10, 90), keptKey->PartRecord().m_StartPoint);
    // The display keeps its size at the new origin; the key the layout has no place for lets go.
    EXPECT_EQ(RECT({30, 40, 130, 100}).left, display->PartRecord().m_StartPoint.x);
    EXPECT_EQ(100, display->PartRecord().m_EndPoint.y);
    EXPECT_EQ(std::vector<std::string>({"key99:Release"}), Releases());
    EXPECT_EQ(1, Redraws());
}

TEST_F(ScreenEntitiesDialogChangesTest, AKeyGroupEditThatCannotStartChangesNothing)
{
    uint32_t log = 0;
    uint32_t lamp = 0;
    KindTestPart<AlarmLogRecord>* display =
        AddPart<AlarmLogRecord>(TYPE_ALARM_LOG, {10, 20, 110, 80}, "log", log);
    AddPart<LampRecord>(TYPE_LAMP, {0, 0, 5, 5}, "lamp", lamp);
    // A group that holds the display but no key, so there is nothing to lay out again. The edit
    // has to stop before it touches the display.
    m_selection = ListOf({kBegin, log, kEnd}).m_Objects;
    AlarmLogRecord edited = display->PartRecord();
    edited.m_Comment = "not applied";
    EXPECT_EQ(0, Apply(169, &edited));
    EXPECT_STREQ("", display->PartRecord().m_Comment);
    EXPECT_EQ(0, Redraws()) << "a key-group edit that stopped skips the redraw";
    EXPECT_EQ(0, m_window.m_dialogChanges);

    LampRecord lampEdit;
    lampEdit.m_Objects = ListOf({lamp}).m_Objects;
    EXPECT_EQ(0, Apply(169, &lampEdit));
    // The two refusals differ: a display whose group has no keys leaves the view alone, while a
    // kind without keys falls through to the redraw. This is the first redraw of the test.
    EXPECT_EQ(1, Redraws()) << "a lamp has no key group but the view is redrawn";
}

TEST_F(ScreenEntitiesDialogChangesTest, KeysFollowTheListOptionOfTheirDisplay)
{
    uint32_t log = 0;
    uint32_t ownLists = 0;
    uint32_t plain = 0;
    KindTestPart<AlarmLogRecord>* display =
        AddPart<AlarmLogRecord>(TYPE_ALARM_LOG, {10, 20, 110, 80}, "log", log);
    KindTestPart<KeyButtonRecord>* listed =
        AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {10, 90, 29, 101}, "k0", ownLists);
    listed->PartRecord().KeyCode() = 0x30;
    // This key starts with the list option and a list number of its own, the other key with
    // neither. Both carry codes the layout asks for, so both are reused and not replaced.
    PartFields::ListOption(listed->PartRecord()) = 1;
    PartFields::ListNumber2(listed->PartRecord()) = 9;
    KindTestPart<KeyButtonRecord>* unlisted =
        AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {35, 90, 54, 101}, "k1", plain);
    unlisted->PartRecord().KeyCode() = 0x31;
    m_selection = ListOf({kBegin, log, ownLists, plain, kEnd}).m_Objects;

    AlarmLogRecord edited = display->PartRecord();
    PartFields::ListNumber1(edited) = 7;
    // The edited display brings 7 as its first list number and -1 for the second, the value that
    // elsewhere marks a number the group does not share.
    PartFields::ListNumber2(edited) = -1;
    ASSERT_EQ(1, Apply(169, &edited));

    // The display is not shown by lists: the key that was loses its own list numbers, also the one
    // the edit just gave it; the other key keeps the display's.
    EXPECT_EQ(0u, PartFields::ListOption(listed->PartRecord()));
    EXPECT_EQ(0, PartFields::ListNumber1(listed->PartRecord()));
    EXPECT_EQ(0, PartFields::ListNumber2(listed->PartRecord()));
    EXPECT_EQ(7, PartFields::ListNumber1(unlisted->PartRecord()));
}

TEST_F(ScreenEntitiesDialogChangesTest, AKeypadDesignsKeysAreAllMadeAgainWithTheEditedKeysLook)
{
    uint32_t first = 0;
    uint32_t second = 0;
    KindTestPart<KeyButtonRecord>* firstKey =
        AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {0, 0, 19, 11}, "k0", first);
    AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {25, 0, 44, 11}, "k1", second);
    // A reference into the live part, so the three marks set below are on the key itself when the
    // edit looks at the group. The records edited later are copies of it.
    KeyButtonRecord& marked = firstKey->PartRecord();
    KeyButtonFields::KeypadFlag(marked) = 1;
    KeyButtonFields::KeypadDesignNumber(marked) = 12;
    KeyButtonFields::FirstKeyWord(marked) = 1;
    m_selection = ListOf({kBegin, first, second, kEnd}).m_Objects;

    // A screen without its editor window: nothing is made and the old keys keep their references.
    KeyButtonRecord unopened = marked;
    // Names a screen without an editor window. The edit must find this out before it releases the
    // old keys, or the group would be left without any.
    unopened.m_OwnerKey = kScreen + 1;
    TestObject::Log().clear();
    EXPECT_EQ(0, Apply(169, &unopened));
    EXPECT_TRUE(Releases().empty());
    EXPECT_EQ(2, m_window.Objects().GetCount());

    KeyButtonRecord edited = marked;
    edited.m_StartPoint = CPoint(10, 5);
    edited.m_EndPoint = CPoint(29, 16);
    // The area covers both keys: two keys of width 20 at a step of 25 are 45 columns, from 0 to 44
    // when the last column counts.
    KeyButtonFields::KeyAreaLeft(edited) = 10;
    KeyButtonFields::KeyAreaTop(edited) = 5;
    KeyButtonFields::KeyAreaWidth(edited) = 44;
    KeyButtonFields::KeyAreaHeight(edited) = 11;
    WriteKindField(edited, DesignWord(1), 0x111);
    WriteKindField(edited, KindDefaultField::PartsStyleByte, 16);
    edited.m_ButtonSize = SIZE{30, 20};
    // Cleared again, so the releases and marks read below belong to this second edit.
    TestObject::Log().clear();
    EXPECT_EQ(1, Apply(169, &edited));

    // The sent record is changed as well: the window turns its type code from a key button into
    // the keypad design.
    EXPECT_EQ(TYPE_KEYPAD_DESIGN, edited.m_TypeCode);
    EXPECT_EQ(std::vector<std::string>({"k0:Release", "k1:Release"}), Releases()) << "no key is reused";
    EXPECT_EQ(1, m_frame.Count(WM_CORE_FRAME_REMOVE_OBJECTS));
    // The listed keys are marked and laid out to the edited key area as an unmarked group is.
    const std::vector<std::string>& log = TestObject::Log();
    for (const char* mark : {"k0:Anchor1/1", "k1:Anchor1/1"})
        EXPECT_NE(log.end(), std::find(log.begin(), log.end(), mark)) << mark;
    RECT oldFirst = {};
    // The old first key stood at (0, 0) and is now at the corner of the edited area.
    firstKey->GetBoundingRect(&oldFirst, 0);
    EXPECT_EQ(CPoint(10, 5), CPoint(oldFirst.left, oldFirst.top));
    ASSERT_EQ(2u, m_merged.size());
    for (size_t t = 0; t < m_merged.size(); ++t)
    {
        EXPECT_NE(first, m_merged[t]);
        EXPECT_NE(second, m_merged[t]);
        CScreenEntity* made = m_window.LookupObject(m_merged[t]);
        ASSERT_NE(made, nullptr);
        KeyButtonRecord key;
        ASSERT_NE(0, made->GetRecord(&key));
        // The new keys stand at x 10 and 10 + 25 = 35, both at the area's top 5.
        EXPECT_EQ(CPoint(10 + 25 * static_cast<LONG>(t), 5), key.m_StartPoint);
        EXPECT_EQ(0x30 + static_cast<int32_t>(t), key.KeyCode());
        EXPECT_EQ(0x111, FieldOf(key, DesignWord(1)));
        // The edit wrote word 1 alone, yet word 4 of a new key carries the same value.
        EXPECT_EQ(0x111, FieldOf(key, DesignWord(4)));
        EXPECT_EQ(16, FieldOf(key, KindDefaultField::PartsStyleByte));
        EXPECT_EQ(30, key.m_ButtonSize.cx);
        // Comes from the layout, 40 and 41, while the other look fields checked here come from the
        // edited key.
        EXPECT_EQ(40 + static_cast<int64_t>(t), FieldOf(key, KindDefaultField::DesignB));
        // Only the first key carries the keypad's marks, so the group stays a keypad.
        EXPECT_EQ(t == 0 ? 12u : 0u, KeyButtonFields::KeypadDesignNumber(key));
        EXPECT_EQ(t == 0 ? 1u : 0u, KeyButtonFields::FirstKeyWord(key));
        EXPECT_EQ(t == 0 ? 1 : 0, KeyButtonFields::KeypadFlag(key));
    }
    // The new look also becomes the default of the keypad kind. The cast is checked first because
    // RecordOf returns a plain DataRecord pointer.
    auto* keypadDefault =
        dynamic_cast<KeyButtonRecord*>(m_window.m_kindDefaults.RecordOf(TYPE_KEYPAD_DESIGN));
    ASSERT_NE(keypadDefault, nullptr);
    EXPECT_EQ(41, FieldOf(*keypadDefault, KindDefaultField::DesignB)) << "the last key's design";
    EXPECT_EQ(0x111, FieldOf(*keypadDefault, DesignWord(1)));
}

TEST_F(ScreenEntitiesDialogChangesTest, AnUnmarkedKeyGroupSharesTheEditedLookButKeepsEachKey)
{
    uint32_t first = 0;
    uint32_t second = 0;
    AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {0, 0, 19, 11}, "k0", first)->PartRecord().KeyCode() = 0x41;
    KindTestPart<KeyButtonRecord>* other =
        AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {25, 0, 44, 11}, "k1", second);
    other->PartRecord().KeyCode() = 0x42;
    // A leftover keypad number on a key that is not the first. It does not make the group a
    // keypad, and the edit sets it back to 0.
    KeyButtonFields::KeypadDesignNumber(other->PartRecord()) = 3;
    m_selection = ListOf({kBegin, first, second, kEnd}).m_Objects;

    // Built from scratch and not copied from a part, so it must name the edited key and its screen
    // itself. Its points span both keys.
    KeyButtonRecord edited;
    edited.m_Objects = ListOf({first}).m_Objects;
    edited.m_OwnerKey = kScreen;
    edited.m_StartPoint = CPoint(0, 0);
    edited.m_EndPoint = CPoint(44, 11);
    WriteKindField(edited, DesignWord(2), 0x222);
    Apply(169, &edited);

    EXPECT_EQ(0, m_frame.Count(WM_CORE_FRAME_MERGE_OBJECTS)) << "nothing is made again";
    // The layout would have given 0x31 to a second key. 0x42 shows that this key was changed in
    // place.
    EXPECT_EQ(0x42, other->PartRecord().KeyCode());
    EXPECT_EQ(0x222, FieldOf(other->PartRecord(), DesignWord(2)));
    EXPECT_EQ(0u, KeyButtonFields::KeypadDesignNumber(other->PartRecord()));
}

TEST_F(ScreenEntitiesDialogChangesTest, ADisplaysGroupSheetLaysTheKeysOutOnOkAndPutsTheDisplayBackOnCancel)
{
    uint32_t log = 0;
    uint32_t key = 0;
    KindTestPart<AlarmLogRecord>* display =
        AddPart<AlarmLogRecord>(TYPE_ALARM_LOG, {10, 20, 110, 80}, "log", log);
    AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {10, 90, 29, 101}, "key", key)->PartRecord().KeyCode() = 0x30;
    m_selection = ListOf({kBegin, log, key, kEnd}).m_Objects;
    FigureRecord group = ListOf({kBegin, log, key, kEnd});
    // Moves a record to a new left edge and keeps the display's width of 100. The record must
    // really be an alarm log's, as the cast is not checked.
    auto moveTo = [](ScreenObjectRecord* record, LONG x)
    {
        auto* edited = dynamic_cast<AlarmLogRecord*>(record);
        edited->m_EndPoint = CPoint(x + 100, edited->m_EndPoint.y);
        edited->m_StartPoint.x = x;
    };

    // The sheet shows the group's list numbers: the key's second differs from the log's.
    PartFields::ListNumber1(display->PartRecord()) = 4;
    PartFields::ListNumber2(display->PartRecord()) = 5;
    auto* keyPart = dynamic_cast<KindTestPart<KeyButtonRecord>*>(m_window.LookupObject(key));
    PartFields::ListNumber1(keyPart->PartRecord()) = 4;
    PartFields::ListNumber2(keyPart->PartRecord()) = 6;

    // OK: the display takes the edited record and its keys are laid out for it.
    std::vector<int> sheets;
    {
        // The loader double stands for the sheet: it calls the function with the sheet's code and
        // record, then closes with the given answer. It lives just for this block, so the second
        // sheet can have a double of its own.
        DialogLoaderDouble loader(
            m_process.Table(), IDOK,
            [&](int code, DataRecord* record)
            {
                sheets.push_back(code);
                // Both parts have 4 as their first list number, so the sheet shows 4. The second
                // numbers are 5 and 6, so it shows -1.
                EXPECT_EQ(4, PartFields::ListNumber1(*dynamic_cast<PartsRecord*>(record)));
                EXPECT_EQ(-1, PartFields::ListNumber2(*dynamic_cast<PartsRecord*>(record)));
                moveTo(dynamic_cast<ScreenObjectRecord*>(record), 40);
            });
        EXPECT_EQ(1, Send(WM_SE_EDIT_SELECTION, 0, &group));
    }
    EXPECT_EQ(std::vector<int>({22}), sheets);
    EXPECT_EQ(40, display->PartRecord().m_StartPoint.x);
    // The display, the key with code 0x30, and a new key for 0x31.
    EXPECT_EQ(3u, m_merged.size()) << "the display, the reused key and a new one";
    EXPECT_EQ(0, m_window.m_dialogChanges);
    EXPECT_EQ(1, m_frame.Count(WM_CORE_FRAME_SET_SELECTION)) << "the group is the active screen's selection";

    // A page applies a move while the sheet is open, then the sheet is cancelled: the display is
    // put back where it was and its keys are laid out for it again.
    m_merged.clear();
    {
        DialogLoaderDouble loader(m_process.Table(), IDCANCEL,
                                  [&](int, DataRecord*)
                                  {
                                      // The page works on its own copy and sends it while the
                                      // sheet is still open, so the edit runs nested inside
                                      // WM_SE_EDIT_SELECTION.
                                      AlarmLogRecord page = display->PartRecord();
                                      moveTo(&page, 70);
                                      EXPECT_EQ(1, Apply(169, &page));
                                      EXPECT_EQ(70, display->PartRecord().m_StartPoint.x);
                                  });
        EXPECT_EQ(0, Send(WM_SE_EDIT_SELECTION, 0, &group));
    }
    EXPECT_EQ(40, display->PartRecord().m_StartPoint.x);
    // Three references from the page's apply and three from the cancel.
    EXPECT_EQ(6u, m_merged.size()) << "laid out by the page and again by the cancel";
    EXPECT_EQ(0, m_window.m_dialogChanges);
    // Counted over both sheets: one selection message after OK and one more after the cancel.
    EXPECT_EQ(2, m_frame.Count(WM_CORE_FRAME_SET_SELECTION));
}

TEST_F(ScreenEntitiesDialogChangesTest, ACancelledSheetGivesTheKeysBackWhatAPageChangedInThem)
{
    uint32_t log = 0;
    uint32_t key = 0;
    KindTestPart<AlarmLogRecord>* display =
        AddPart<AlarmLogRecord>(TYPE_ALARM_LOG, {10, 20, 110, 80}, "log", log);
    KindTestPart<KeyButtonRecord>* keyPart =
        AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {10, 90, 29, 101}, "key", key);
    keyPart->PartRecord().KeyCode() = 0x30;
    // A text the layout replaces with "K0", so it shows whether the key's own record came back or
    // was merely laid out again.
    keyPart->PartRecord().ModifierText() = "mine";
    m_selection = ListOf({kBegin, log, key, kEnd}).m_Objects;
    FigureRecord group = ListOf({kBegin, log, key, kEnd});
    {
        DialogLoaderDouble loader(m_process.Table(), IDCANCEL,
                                  [&](int, DataRecord*)
                                  {
                                      AlarmLogRecord page = display->PartRecord();
                                      EXPECT_EQ(1, Apply(169, &page));
                                      // Shows that the page really changed the key. Otherwise the
                                      // check after the cancel would pass without anything having
                                      // been restored.
                                      EXPECT_STREQ("K0", keyPart->PartRecord().ModifierText());
                                  });
        EXPECT_EQ(0, Send(WM_SE_EDIT_SELECTION, 0, &group));
    }
    EXPECT_STREQ("mine", keyPart->PartRecord().ModifierText()) << "the key's own record is back";
}

// The keys laid out again on cancel stand where the keys of their rank stood before the sheet opened,
// also a key the page made anew; a key beyond the saved ones keeps the layout's place.
TEST_F(ScreenEntitiesDialogChangesTest, ACancelledSheetLaysTheKeysOutAtTheSavedKeysPlaces)
{
    uint32_t log = 0;
    uint32_t key = 0;
    KindTestPart<AlarmLogRecord>* display =
        AddPart<AlarmLogRecord>(TYPE_ALARM_LOG, {10, 20, 110, 80}, "log", log);
    // Matches neither code of the layout, so the page's apply reuses nothing and makes both keys
    // anew.
    AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {10, 90, 29, 101}, "key", key)->PartRecord().KeyCode() = 0x35;
    m_selection = ListOf({kBegin, log, key, kEnd}).m_Objects;
    FigureRecord group = ListOf({kBegin, log, key, kEnd});
    {
        DialogLoaderDouble loader(m_process.Table(), IDCANCEL,
                                  [&](int, DataRecord*)
                                  {
                                      AlarmLogRecord page = display->PartRecord();
                                      EXPECT_EQ(1, Apply(169, &page));
                                      m_merged.clear(); // only what the cancel lays out is looked at
                                  });
        EXPECT_EQ(0, Send(WM_SE_EDIT_SELECTION, 0, &group));
    }
    std::map<int32_t, RECT> places;
    for (uint32_t reference : m_merged)
    {
        KeyButtonRecord made;
        CScreenEntity* object = m_window.LookupObject(reference);
        // The merged references include the display, so just the key buttons are taken and filed
        // by their key code.
        if (object != nullptr && object->GetTypeCode() == TYPE_KEY_BUTTON && object->GetRecord(&made) != 0)
            places[made.KeyCode()] = RectOf(made);
    }
    // Checked before the map is indexed, because indexing a missing code would add an empty
    // rectangle and hide that the key was not made.
    ASSERT_EQ(1u, places.count(0x30));
    ASSERT_EQ(1u, places.count(0x31));
    EXPECT_EQ(CRect(10, 90, 29, 101), CRect(places[0x30])) << "the first key takes the saved first key's place";
    // There was one saved key, so the second key has no old place. It gets the layout's: 10 + 25 =
    // 35, at the display's top 20.
    EXPECT_EQ(CPoint(35, 20), CPoint(places[0x31].left, places[0x31].top)) << "the layout's place";
}

TEST_F(ScreenEntitiesDialogChangesTest, AConfirmedAlarmListSheetSelectsTheGroupOnTheAlarmListsOwnScreen)
{
    uint32_t alarms = 0;
    uint32_t key = 0;
    AddPart<AlarmListDisplayRecord>(TYPE_ALARM_LIST_DISPLAY, {10, 20, 110, 80}, "alarms", alarms);
    AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {10, 90, 29, 101}, "key", key);
    m_selection = ListOf({kBegin, alarms, key, kEnd}).m_Objects;
    FigureRecord group = ListOf({kBegin, alarms, key, kEnd});
    RecordingWindow ownFrame;
    // Separate from the active screen's frame, so the counts below tell which of the two received
    // the selection.
    m_projectManager.SetScreenFrame(kScreen, ownFrame.Handle());
    // Both answers are sent to the same group, and each one must add a selection message at a
    // different frame.
    for (LRESULT answer : {IDOK, IDCANCEL})
    {
        DialogLoaderDouble loader(m_process.Table(), answer);
        EXPECT_EQ(answer == IDOK ? 1 : 0, Send(WM_SE_EDIT_SELECTION, 0, &group)) << answer;
    }
    EXPECT_EQ(1, ownFrame.Count(WM_CORE_FRAME_SET_SELECTION)) << "confirmed: the screen the record names";
    EXPECT_EQ(1, m_frame.Count(WM_CORE_FRAME_SET_SELECTION)) << "cancelled: the active screen";
}

TEST_F(ScreenEntitiesDialogChangesTest, ADisplayOnAScreenWithoutItsWindowGetsNoKeysThatBelongNowhere)
{
    uint32_t log = 0;
    uint32_t key = 0;
    KindTestPart<AlarmLogRecord>* display =
        AddPart<AlarmLogRecord>(TYPE_ALARM_LOG, {10, 20, 110, 80}, "log", log);
    AddPart<KeyButtonRecord>(TYPE_KEY_BUTTON, {10, 90, 29, 101}, "key", key);
    m_selection = ListOf({kBegin, log, key, kEnd}).m_Objects;
    AlarmLogRecord edited = display->PartRecord();
    // The display itself is on kScreen, but the edit names a screen without an editor window. New
    // keys would have no frame to join, so the edit stops before making any.
    edited.m_OwnerKey = kScreen + 1;
    EXPECT_EQ(0, Apply(169, &edited));
    EXPECT_EQ(2, m_window.Objects().GetCount()) << "no key was made";
    EXPECT_EQ(0, m_frame.Count(WM_CORE_FRAME_MERGE_OBJECTS));
    EXPECT_EQ(0, m_window.m_dialogChanges);
}
} // namespace
