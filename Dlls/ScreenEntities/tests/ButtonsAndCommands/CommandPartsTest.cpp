// The command parts: a new command's presets, the frame shown only while the view shows commands,
// registrations that follow every edit and undo (the common address included), the check of each
// kind, the action check in the owner's name, and the service window making and drawing each kind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "ButtonsAndCommands/CBitCommand.h"
#include "LampsAndSwitches/CMessageSwitch.h"
#include "ButtonsAndCommands/CMultiButton.h"
#include "ButtonsAndCommands/CMultiFunctionCommand.h"
#include "InputsAndDisplays/CPotentioMeter.h"
#include "ButtonsAndCommands/CPrintCommand.h"
#include "ButtonsAndCommands/CScreenCommand.h"
#include "Window/CScreenEntitiesWnd.h"
#include "ButtonsAndCommands/CScriptCommand.h"
#include "LampsAndSwitches/CSelectorSwitch.h"
#include "ButtonsAndCommands/CTimer.h"
#include "ButtonsAndCommands/CWordCommand.h"
#include "Canvas.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartOwnersTest.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "SevaScreenEntitiesSeries.h"

namespace
{
// Puts a record on screen 3 at 5, 6 to 35, 30, inside the 60 pixel canvas used for drawing. The
// template keeps the record's own type, so a new record of each kind can be placed in the
// expression that declares it.
template <class Record> Record Placed(Record record)
{
    record.m_OwnerKey = 3;
    record.m_StartPoint = CPoint(5, 6);
    record.m_EndPoint = CPoint(35, 30);
    return record;
}

class CommandPartsTest : public PartOwnersTest
{
protected:
    // A new tally with a 640 x 480 screen, on which the placed records lie, so the cases differ
    // only in their addresses and conditions.
    static ObjectListsRecord Check()
    {
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        return check;
    }
    // A new command of the kind, its frame in views that show commands or not.
    template <class Part, class Record> void ExpectCommandFrame(uint32_t conditionKind)
    {
        Record given = Placed(Record());
        // Only 5 x 3 pixels, from 5, 6 to 10, 9; the new command must still come out at least 19 x
        // 19.
        given.m_EndPoint = CPoint(10, 9);
        Part part(CREATION_PLACED, given);
        // All kinds run through the same lines, so the class name in each message tells which of
        // them failed.
        const char* kind = typeid(Part).name();
        EXPECT_EQ(PartFields::TriggerKind(part.Record(), 1), conditionKind) << kind;
        EXPECT_TRUE(part.ShowsCommands()) << kind;
        CRect rect;
        part.GetBoundingRect(&rect, 0);
        EXPECT_GE(rect.Width(), 19) << kind;
        EXPECT_GE(rect.Height(), 19) << kind;
        EXPECT_EQ(PartFields::DesignSource(part.Record()), DESIGN_PLAIN) << kind;

        FigureRecord target(part.Record());
        // A command cannot be stretched: resizing it to 200, 200 and the preview of that both have
        // to answer 0. The preview gets null pointers because nothing is to be drawn.
        target.m_EndPoint = CPoint(200, 200);
        EXPECT_EQ(part.Resize(&target, 4), 0) << kind;
        EXPECT_EQ(part.DrawPreview(nullptr, nullptr, &target, 4), 0) << kind;

        EditorViewOptions hidden;
        // A zero here makes a view that does not show commands; a fresh EditorViewOptions, used
        // further down, shows them.
        hidden.m_Word10 = 0;
        Canvas canvas{60};
        // Draw answers 1 even when it leaves the canvas empty, and the part keeps the view's
        // choice: ShowsCommands was true before and is false after it. The hidden view is drawn
        // first because both draws share one canvas, where earlier ink would spoil the test for
        // emptiness.
        EXPECT_EQ(part.Draw(&canvas.dc, &hidden), 1) << kind;
        EXPECT_TRUE(canvas.Ink().IsRectEmpty()) << kind << ": a hidden command draws nothing";
        EXPECT_FALSE(part.ShowsCommands()) << kind;
        // A point 3 pixels inside the frame's corner, which must not be hit in a hidden view and
        // must be hit in one that shows commands.
        POINT inside = {rect.left + 3, rect.top + 3};
        EXPECT_EQ(part.HitTest(&inside, 0, &hidden), 0) << kind;
        EXPECT_EQ(part.DrawTracker(&canvas.dc, &hidden, 8), 0) << kind;
        EXPECT_EQ(part.DrawOutline(&canvas.dc, &hidden, &target), 0) << kind;

        EditorViewOptions shown;
        EXPECT_EQ(part.Draw(&canvas.dc, &shown), 1) << kind;
        EXPECT_FALSE(canvas.Ink().IsRectEmpty()) << kind << ": a shown command draws its frame";
        EXPECT_TRUE(canvas.Restored()) << kind;
        EXPECT_NE(part.HitTest(&inside, 0, &shown), 0) << kind;
    }
    // Loaded with a common address, moved to another one, undone and deleted.
    template <class Part, class Record> void ExpectCommonAddressFollows()
    {
        Record stored = Placed(Record());
        // Each of these records has its common address in m_ReferenceHandle, so the template can
        // set it without the accessors of the single kinds.
        stored.m_ReferenceHandle = 12;
        Part part(CREATION_LOADED, stored);
        const char* kind = typeid(Part).name();
        EXPECT_EQ(Holdings({12, 22}, {}), "a12=1 a22=0 ") << kind << " loaded";
        // Saved before the edit, as RestoreState goes back to this record. The undo then has to
        // release 22 and register 12 again, which leaves exactly one use for the final release to
        // give up.
        part.SaveState();
        Record edited(part.Record());
        edited.m_ReferenceHandle = 22;
        ASSERT_EQ(part.SetRecord(&edited), 1) << kind;
        EXPECT_EQ(Holdings({12, 22}, {}), "a12=0 a22=1 ") << kind << " edited";
        part.RestoreState();
        EXPECT_EQ(Holdings({12, 22}, {}), "a12=1 a22=0 ") << kind << " undone";
        part.ReleaseReferences();
        EXPECT_EQ(Holdings({12, 22}, {}), "a12=0 a22=0 ") << kind << " deleted";
    }
};

// The argument is the kind of the first trigger that a new command must be given: 1 for the timer
// and 4 for the five others.
TEST_F(CommandPartsTest, ANewCommandIsAPlainFrameShownOnlyWhileTheViewShowsCommands)
{
    ExpectCommandFrame<CBitCommand, BitCommandRecord>(4);
    ExpectCommandFrame<CWordCommand, WordCommandRecord>(4);
    ExpectCommandFrame<CScreenCommand, ScreenCommandRecord>(4);
    ExpectCommandFrame<CTimer, TimerRecord>(1);
    ExpectCommandFrame<CPrintCommand, PrintCommandRecord>(4);
    ExpectCommandFrame<CScriptCommand, ScriptCommandRecord>(4);
}

TEST_F(CommandPartsTest, EveryKindMovesItsCommonAddressWithTheRecord)
{
    ExpectCommonAddressFollows<CBitCommand, BitCommandRecord>();
    ExpectCommonAddressFollows<CWordCommand, WordCommandRecord>();
    ExpectCommonAddressFollows<CScreenCommand, ScreenCommandRecord>();
    ExpectCommonAddressFollows<CTimer, TimerRecord>();
    ExpectCommonAddressFollows<CPrintCommand, PrintCommandRecord>();
    ExpectCommonAddressFollows<CScriptCommand, ScriptCommandRecord>();
}

TEST_F(CommandPartsTest, TheBitCommandsAddressesFollowEditCancelAndUndo)
{
    using namespace BitCommandFields;
    BitCommandRecord stored = Placed(BitCommandRecord());
    TargetAddress(stored) = 11;
    CommonAddress(stored) = 12;
    SourceAddress(stored) = 13;
    CBitCommand part(CREATION_LOADED, stored);
    EXPECT_EQ(Holdings({11, 12, 13}, {}), "a11=1 a12=1 a13=1 ");

    // The pages register what they change while the user edits, then the user cancels.
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER,
                     [this](UINT m, WPARAM, LPARAM l)
                     {
                         if (m != WM_DLGLOADER_RUN_DIALOG)
                             return LRESULT(0);
                         auto& copy = *reinterpret_cast<BitCommandRecord*>(l);
                         // The script plays a page that swaps the common address: one release of
                         // 12 and one registration of 32 on the counts themselves, with the new
                         // number in the copy. The cancel therefore has two moves to reverse, and
                         // a12=1 a32=0 shows both.
                         m_addresses.Count(WM_DM_REMOVE_OBJECT_ADDRESS_USE, CommonAddress(copy), 0,
                                           WM_DM_REMOVE_OBJECT_ADDRESS_USE);
                         CommonAddress(copy) = 32;
                         m_addresses.Count(WM_DM_ADD_OBJECT_ADDRESS_USE, 32, WM_DM_ADD_OBJECT_ADDRESS_USE, 0);
                         return LRESULT(IDCANCEL);
                     });
    EXPECT_EQ(part.EditProperties(), 0);
    EXPECT_EQ(Holdings({11, 12, 13, 32}, {}), "a11=1 a12=1 a13=1 a32=0 ") << "a cancel moves every use back";
    EXPECT_EQ(CommonAddress(part.Record()), 12u) << "and keeps the unedited record";
    // The double stays in its slot and only its script changes. This one registers nothing by
    // itself, so after the accepted edit the use of 21 and the release of 11 come from the part.
    sheet.Window().SetScript(
        [](UINT m, WPARAM, LPARAM l)
        {
            if (m != WM_DLGLOADER_RUN_DIALOG)
                return LRESULT(0);
            TargetAddress(*reinterpret_cast<BitCommandRecord*>(l)) = 21;
            return LRESULT(IDOK);
        });
    part.SaveState();
    ASSERT_EQ(part.EditProperties(), 1);
    EXPECT_EQ(Holdings({11, 13, 21}, {}), "a11=0 a13=1 a21=1 ");
    part.RestoreState();
    EXPECT_EQ(Holdings({11, 13, 21}, {}), "a11=1 a13=1 a21=0 ");
}

TEST_F(CommandPartsTest, TheCheckOfEachKind)
{
    m_foreign[99] = true;
    struct Case
    {
        const char* what;
        // A function instead of a finished part: each part is made only when its case runs. The
        // caller owns the pointer returned, and the loop below puts it into a unique_ptr.
        std::function<CScreenEntity*()> make;
        uint32_t addressProblems;
        uint32_t conditionProblems;
    };
    // The condition number and trigger kind are filled in for each bit command, so the problems
    // counted come from the target and the source alone.
    auto bit = [](uint32_t target, int32_t operation, uint32_t source)
    {
        BitCommandRecord r = Placed(BitCommandRecord());
        BitCommandFields::TargetAddress(r) = target;
        BitCommandFields::OperationKind(r) = operation;
        BitCommandFields::SourceAddress(r) = source;
        PartFields::ConditionNumber(r, 1) = 5;
        PartFields::TriggerKind(r, 1) = 4;
        return new CBitCommand(CREATION_SERIALIZER_COPY, r);
    };
    // The target is always the sound 11, which leaves the operand as the one address that can be
    // missing: kind 1 without it counts one problem, kind 2 none.
    auto word = [](int32_t operation, uint32_t operand)
    {
        WordCommandRecord r = Placed(WordCommandRecord());
        WordCommandFields::TargetAddress(r) = 11;
        WordCommandFields::OperationKind(r) = operation;
        WordCommandFields::OperandAddress(r) = operand;
        PartFields::ConditionNumber(r, 1) = 5;
        return new CWordCommand(CREATION_SERIALIZER_COPY, r);
    };
    auto screen = [](uint32_t condition, uint32_t conditionKind, uint32_t fromAddress)
    {
        ScreenCommandRecord r = Placed(ScreenCommandRecord());
        PartFields::ConditionNumber(r, 1) = condition;
        PartFields::TriggerKind(r, 1) = conditionKind;
        ScreenCommandFields::NumberFromAddress(r) = fromAddress;
        ScreenCommandFields::NumberAddress(r) = 99; // foreign, but never put to the device manager
        return new CScreenCommand(CREATION_SERIALIZER_COPY, r);
    };
    // The number goes in as a condition, not as an address. That is why 99 causes no problem here,
    // although the same number is a foreign address for the bit command's target.
    auto timer = [](uint32_t condition, uint32_t conditionKind)
    {
        TimerRecord r = Placed(TimerRecord());
        PartFields::ConditionNumber(r, 1) = condition;
        PartFields::TriggerKind(r, 1) = conditionKind;
        return new CTimer(CREATION_SERIALIZER_COPY, r);
    };
    auto print = [](uint32_t condition, uint32_t conditionKind)
    {
        PrintCommandRecord r = Placed(PrintCommandRecord());
        PartFields::ConditionNumber(r, 1) = condition;
        PartFields::TriggerKind(r, 1) = conditionKind;
        return new CPrintCommand(CREATION_SERIALIZER_COPY, r);
    };
    // The two counts move separately. Without target and source, a bit command of kind 5 has 2
    // address problems; a screen command or timer without a condition number counts 1 in both; a
    // print command without one counts 1 among the addresses and none among the conditions.
    const Case cases[] = {
        {"a bit command with its target", [&] { return bit(11, 0, 0); }, 0, 0},
        {"a bit command without a target", [&] { return bit(0, 0, 0); }, 1, 0},
        {"a bit command with a foreign target", [&] { return bit(99, 0, 0); }, 1, 0},
        {"kind 5 without a source counts a second one", [&] { return bit(0, 5, 0); }, 2, 0},
        {"word kinds 0, 2 and 5 read no operand", [&] { return word(2, 0); }, 0, 0},
        {"word kind 1 reads its operand", [&] { return word(1, 0); }, 1, 0},
        {"a screen command without a condition", [&] { return screen(0, 4, 0); }, 1, 1},
        {"a screen command's number address is not asked about", [&] { return screen(5, 4, 1); }, 0, 0},
        {"a timer without a condition", [&] { return timer(0, 1); }, 1, 1},
        {"a timer's condition numbered as a foreign address is sound", [&] { return timer(99, 1); }, 0, 0},
        {"a timer with a condition", [&] { return timer(5, 1); }, 0, 0},
        {"a print command without a condition", [&] { return print(0, 4); }, 1, 0},
        {"a print command's condition kind is not looked at", [&] { return print(0, 0); }, 1, 0},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CScreenEntity> part(c.make());
        ObjectListsRecord check = Check();
        ASSERT_EQ(part->Notify(NOTIFY_CHECK_OBJECT, &check), 1) << c.what;
        EXPECT_EQ(check.ObjectCount(), 1u) << c.what;
        EXPECT_EQ(check.ButtonCount(), 0u) << c.what << ": a command is no button";
        EXPECT_EQ(check.AddressProblemCount(), c.addressProblems) << c.what;
        EXPECT_EQ(check.ConditionProblemCount(), c.conditionProblems) << c.what;
        ObjectTextRecord info;
        // The shade flag reflects the result of the check, so the query has to come after the
        // Notify above.
        part->Query(kQueryObjectInfo, &info);
        EXPECT_EQ(info.m_ShadeFlag, c.addressProblems + c.conditionProblems > 0 ? 1u : 0u) << c.what;
    }
}

TEST_F(CommandPartsTest, AnActionsProblemsAndUsesAreTheOwners)
{
    m_foreign[99] = true;
    // The name put into the tally must be this one. The bit action has a name of its own,
    // "action", so a check that reported the action instead of its owner would be noticed.
    BitCommandRecord owner;
    PartFields::Name(owner) = "Panel start";
    struct Case
    {
        const char* what;
        std::function<int(ObjectListsRecord&)> check;
        int answer;
    };
    // The part lives only for this call. CheckAction answers 1 for an action in order and 0 for
    // one with a problem, and counts into the tally it is given.
    auto bitAction = [&](uint32_t target, ObjectListsRecord& check)
    {
        BitCommandRecord r;
        BitCommandFields::TargetAddress(r) = target;
        PartFields::Name(r) = "action";
        return CBitCommand(CREATION_SERIALIZER_COPY, r).CheckAction(0, check, owner);
    };
    auto wordAction = [&](uint32_t target, ObjectListsRecord& check)
    {
        WordCommandRecord r;
        WordCommandFields::TargetAddress(r) = target;
        return CWordCommand(CREATION_SERIALIZER_COPY, r).CheckAction(0, check, owner);
    };
    // The kinds differ over the foreign address 99: a bit action with it still answers 1, a word
    // action answers 0. A target of 0 is a problem for the bit action, and the print action
    // answers 1 even with a default record.
    const Case cases[] = {
        {"a bit action without a target", [&](ObjectListsRecord& c) { return bitAction(0, c); }, 0},
        {"a bit action's foreign target is not asked about",
         [&](ObjectListsRecord& c) { return bitAction(99, c); }, 1},
        {"a word action's foreign target is a problem",
         [&](ObjectListsRecord& c) { return wordAction(99, c); }, 0},
        {"a print action never counts a problem",
         [&](ObjectListsRecord& c) { return CPrintCommand().CheckAction(0, c, owner); }, 1},
    };
    for (const Case& c : cases)
    {
        ObjectListsRecord check = Check();
        EXPECT_EQ(c.check(check), c.answer) << c.what;
        EXPECT_EQ(check.ObjectCount(), 1u) << c.what;
        EXPECT_EQ(check.FirstProblemName(), CString(c.answer == 0 ? "Panel start" : "")) << c.what;
    }

    // Target 41 and common address 42: the registration for the owner must take in both, and the
    // release must give both back.
    BitCommandRecord action;
    BitCommandFields::TargetAddress(action) = 41;
    action.m_ReferenceHandle = 42;
    CBitCommand visitor(CREATION_SERIALIZER_COPY, action);
    EXPECT_EQ(Holdings({41, 42}, {}), "a41=0 a42=0 ") << "a visiting copy registers nothing by itself";
    EXPECT_EQ(visitor.RegisterActionReferences(owner), 1);
    EXPECT_EQ(Holdings({41, 42}, {}), "a41=1 a42=1 ");
    EXPECT_EQ(visitor.ReleaseActionReferences(owner), 1);
    EXPECT_EQ(Holdings({41, 42}, {}), "a41=0 a42=0 ");
}

TEST_F(CommandPartsTest, QueriesAndStartPages)
{
    BitCommandRecord record = Placed(BitCommandRecord());
    record.m_CommentFlag = 1;
    PartFields::Name(record) = "Fill";
    CBitCommand bit(CREATION_SERIALIZER_COPY, record);
    uint32_t extended = 0;
    EXPECT_EQ(bit.Query(kQueryExtended, &extended), 1);
    EXPECT_EQ(extended, 1u);
    ObjectTextRecord info;
    ASSERT_EQ(bit.Query(kQueryObjectInfo, &info), 1);
    EXPECT_EQ(info.m_Name, CString("Fill"));
    EXPECT_EQ(info.m_TypeCode, 521);

    // Item and expected start page. Items 1 and 9 go to page 0, and item 1 does so right after
    // item 10 had set page 2, so the old page must not be left standing.
    const int pages[][2] = {{8, 1}, {10, 2}, {1, 0}, {9, 0}};
    for (const auto& page : pages)
    {
        bit.SelectStartPage(page[0]);
        EXPECT_EQ(PartEditorFields::StartPage(bit.Record()), page[1]) << "item " << page[0];
    }

    TimerRecord timer = Placed(TimerRecord());
    CTimer byValue(CREATION_SERIALIZER_COPY, timer);
    ObjectTextRecord timerInfo;
    byValue.Query(kQueryObjectInfo, &timerInfo);
    EXPECT_EQ(timerInfo.m_AddressText, CString("1")) << "a timer shows its value, not an address";
}

// The installed library in slot 1 makes, loads, draws and describes each kind of these part
// classes from its record.
TEST_F(CommandPartsTest, TheInstalledLibraryMakesLoadsAndDrawsEachKind)
{
    ProjectManagerDouble projects{m_process.Table()};
    projects.AddScreen(3, {640, 480, 1.0f});
    SlotDouble core{m_process.Table(), SLOT_CORE, nullptr};
    const std::string path = InstalledFile("Seva\\SevaScreenEntities.dll");
    // The project and core doubles are set up first, so they already answer while the library
    // starts and for each request sent to it afterwards.
    HINSTANCE library = AfxLoadLibrary(path.c_str());
    ASSERT_NE(nullptr, library) << path;
    BitCommandRecord bit = Placed(BitCommandRecord());
    BitCommandFields::TargetAddress(bit) = 11;
    MultiFunctionCommandRecord multiCommand = Placed(MultiFunctionCommandRecord());
    // The action is a copy of the bit command's record, made on the heap for the list of
    // sub-operations. It also has target 11, which is why the address has 2 uses at the end of the
    // test.
    multiCommand.m_SubOperations.Add(new BitCommandRecord(bit));
    MultiButtonRecord multiButton = Placed(MultiButtonRecord());
    PartFields::DesignSource(multiButton) = DESIGN_PLAIN;
    MessageSwitchRecord messages = Placed(MessageSwitchRecord());
    PartFields::DesignSource(messages) = DESIGN_PLAIN;
    WordCommandRecord word = Placed(WordCommandRecord());
    TimerRecord timer = Placed(TimerRecord());
    SelectorSwitchRecord selector = Placed(SelectorSwitchRecord());
    PartFields::DesignSource(selector) = DESIGN_PLAIN;
    PotentioMeterRecord meter = Placed(PotentioMeterRecord());
    PartFields::DesignSource(meter) = DESIGN_PLAIN;
    PartsRecord* records[] = {&bit, &word, &timer, &multiCommand, &multiButton, &messages, &selector, &meter};
    for (PartsRecord* record : records)
    {
        const int32_t typeCode = record->m_TypeCode;
        CObjectGroupItem item;
        ObjectPacket packet(record, &item);
        uint32_t reference = 0;
        ASSERT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD,
                                reinterpret_cast<WPARAM>(&packet), reinterpret_cast<LPARAM>(&reference)))
            << typeCode;
        // Each round draws a list of just the one new part on a new canvas, so the ink found
        // belongs to the kind in hand.
        FigureRecord list;
        list.m_OwnerKey = 3;
        list.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        list.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        Canvas canvas{60};
        EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS,
                                reinterpret_cast<WPARAM>(&canvas.dc), reinterpret_cast<LPARAM>(&list)))
            << typeCode;
        EXPECT_FALSE(canvas.Ink().IsRectEmpty()) << typeCode << ": the part is drawn";
        ObjectTextRecord info;
        ASSERT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, reference,
                                reinterpret_cast<LPARAM>(&info)))
            << typeCode;
        EXPECT_EQ(info.m_TypeCode, typeCode);
    }
    EXPECT_EQ(m_addresses.Of(11), 2) << "the bit command and the multi-function command's action";
    // Freed last, after the final request to its slot and while the doubles, destroyed only at the
    // end of the scope, can still answer whatever the library sends on its way out.
    AfxFreeLibrary(library);
}

TEST_F(CommandPartsTest, TheServiceWindowMakesLoadsAndDrawsEveryCommandKind)
{
    ProjectManagerDouble projects{m_process.Table()};
    projects.AddScreen(3, {640, 480, 1.0f});
    SlotDouble core{m_process.Table(), SLOT_CORE, nullptr};
    // The same rounds as with the installed library, but with the window made in the test itself
    // and for the six command kinds, screen, print and script included.
    CScreenEntitiesWnd window{SevaScreenEntitiesSeries()};
    BitCommandRecord bit = Placed(BitCommandRecord());
    BitCommandFields::TargetAddress(bit) = 11;
    WordCommandRecord word = Placed(WordCommandRecord());
    ScreenCommandRecord screen = Placed(ScreenCommandRecord());
    TimerRecord timer = Placed(TimerRecord());
    PrintCommandRecord print = Placed(PrintCommandRecord());
    ScriptCommandRecord script = Placed(ScriptCommandRecord());
    PartsRecord* records[] = {&bit, &word, &screen, &timer, &print, &script};
    for (PartsRecord* record : records)
    {
        const int32_t typeCode = record->m_TypeCode;
        CObjectGroupItem item;
        ObjectPacket packet(record, &item);
        uint32_t reference = 0;
        ASSERT_EQ(1, window.SendMessage(WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                        reinterpret_cast<LPARAM>(&reference)))
            << typeCode;
        FigureRecord list;
        list.m_OwnerKey = 3;
        list.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        list.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        Canvas canvas{60};
        EXPECT_EQ(1, window.SendMessage(WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&canvas.dc),
                                        reinterpret_cast<LPARAM>(&list)))
            << typeCode;
        EXPECT_FALSE(canvas.Ink().IsRectEmpty()) << typeCode << ": the frame is drawn";
        ObjectTextRecord info;
        ASSERT_EQ(1, window.SendMessage(WM_SE_QUERY_OBJECT, reference, reinterpret_cast<LPARAM>(&info)))
            << typeCode;
        EXPECT_EQ(info.m_TypeCode, typeCode);
    }
    // One use only: none of the other five records is given target 11, and the drawing and queries
    // in between must not register anything.
    EXPECT_EQ(m_addresses.Of(11), 1) << "loading registered the bit command's target";
}
} // namespace
