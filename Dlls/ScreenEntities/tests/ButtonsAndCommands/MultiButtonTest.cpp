// The multi-function button: its actions' uses are its own and follow each edit, cancel and undo
// with its own references; the check counts it as a button and names it for its actions; a copy is
// refused whole when one action cannot advance; a record cannot bring print actions to a panel
// model that cannot print.
#include <gtest/gtest.h>

#include "ActionOwnersTest.h"
#include "ButtonsAndCommands/CBitButton.h"
#include "ButtonsAndCommands/CMultiButton.h"
#include "ButtonsAndCommands/CScreenButton.h"
#include "ButtonsAndCommands/CScreenCommand.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// Builds a new record at each call. The action pointers go into the list as they are, with no copy
// made here, so hand over newly created actions and don't share one between two calls. The common
// address 12 and the name "Fill tank" are what the tests below expect to find again.
MultiButtonRecord Button(std::initializer_list<PartsRecord*> actions, int32_t list1 = 0)
{
    MultiButtonRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    PartFields::Name(record) = "Fill tank";
    PartFields::ListNumber1(record) = list1;
    record.m_ReferenceHandle = 12;
    record.m_EndPoint = CPoint(40, 30);
    // Item number 321 is the one under which the action addresses are registered; the first test
    // reads it back from m_usedBy.
    record.m_Objects.InsertAt(new CObjectGroupItem(321, 0, CString()), 0, -1);
    for (PartsRecord* action : actions)
        record.m_SubOperations.Add(action);
    return record;
}

class MultiButtonTest : public ActionOwnersTest
{
};

TEST_F(MultiButtonTest, TheActionsUsesFollowEveryEditCancelAndUndo)
{
    CMultiButton part(CREATION_LOADED, Button({BitAction(41), BitAction(42)}, 4));
    // Holdings prints one entry for each number asked for, "a" for an address and "l" for a list,
    // with its present use count. Naming numbers that should be free, as the later calls do, shows
    // uses left behind.
    EXPECT_EQ(Holdings({12, 41, 42}, {4}), "a12=1 a41=1 a42=1 l4=1 ");
    EXPECT_EQ(m_usedBy[42], 321u) << "in the button's name";

    // RestoreState returns to this point, so the state must be saved before SetRecord replaces the
    // record.
    part.SaveState();
    MultiButtonRecord edited = Button({BitAction(43)}, 5);
    ASSERT_EQ(part.SetRecord(&edited), 1);
    // Address 12 is in both records and stays at 1, while 41, 42 and list 4 give way to 43 and
    // list 5.
    EXPECT_EQ(Holdings({12, 41, 42, 43}, {4, 5}), "a12=1 a41=0 a42=0 a43=1 l4=0 l5=1 ");
    ASSERT_EQ(part.RestoreState(), 1);
    EXPECT_EQ(Holdings({12, 41, 42, 43}, {4, 5}), "a12=1 a41=1 a42=1 a43=0 l4=1 l5=0 ") << "undo";

    // The pages register the actions they change while the user edits, then the user cancels.
    SlotDouble sheet(
        m_process.Table(), SLOT_DIALOG_LOADER,
        [this](UINT m, WPARAM code, LPARAM l)
        {
            if (m != WM_DLGLOADER_RUN_DIALOG || code != DLG_PARTS_OBJECT_PSHEET)
                return LRESULT(0);
            // The sheet works on the record passed in lParam. The part keeps its own, which is why
            // it still has two actions at the end although this list is emptied.
            auto& copy = *reinterpret_cast<MultiButtonRecord*>(l);
            copy.m_SubOperations.DeleteAll();
            // Calls the counter directly instead of sending a message. Count takes the message,
            // the number, then the ids that mean add and remove; 0 fills the place of the one that
            // doesn't apply.
            m_addresses.Count(WM_DM_REMOVE_OBJECT_ADDRESS_USE, 41, 0, WM_DM_REMOVE_OBJECT_ADDRESS_USE);
            m_addresses.Count(WM_DM_REMOVE_OBJECT_ADDRESS_USE, 42, 0, WM_DM_REMOVE_OBJECT_ADDRESS_USE);
            copy.m_SubOperations.Add(BitAction(44));
            // The pages leave 41 and 42 at 0 and 44 at 1, so the cancel has to take two uses again
            // and give one up.
            m_addresses.Count(WM_DM_ADD_OBJECT_ADDRESS_USE, 44, WM_DM_ADD_OBJECT_ADDRESS_USE, 0);
            return LRESULT(IDCANCEL);
        });
    EXPECT_EQ(part.EditProperties(), 0);
    EXPECT_EQ(Holdings({12, 41, 42, 44}, {4}), "a12=1 a41=1 a42=1 a44=0 l4=1 ")
        << "a cancel puts every use back";
    EXPECT_EQ(part.Record().m_SubOperations.GetSize(), 2);
}

// A script's use given up and taken again changes the project's scripts (the script manager marks
// them changed): an edit moves the script uses only where the scripts named change, and a cancelled
// sheet leaves them as they were, whatever the pages did meanwhile.
TEST_F(MultiButtonTest, ScriptUsesMoveOnlyWhereAnEditChangesTheScripts)
{
    UseCounts scripts;
    // Counts the register and unregister messages themselves. The use count alone can't show a
    // script given up and taken again, because it ends at 1 either way.
    int moves = 0;
    SlotDouble manager{m_process.Table(), SLOT_SCRIPT_MANAGER,
                       [&](UINT m, WPARAM w, LPARAM)
                       {
                           if (m == WM_SCRIPT_REGISTER_OBJECT || m == WM_SCRIPT_UNREGISTER_OBJECT)
                               ++moves;
                           return scripts.Count(m, w, WM_SCRIPT_REGISTER_OBJECT, WM_SCRIPT_UNREGISTER_OBJECT);
                       }};
    CMultiButton part(CREATION_LOADED, Button({BitAction(41), ScriptAction(4)}));
    ASSERT_EQ(scripts.Of(4), 1);
    // The script page takes the script the user picks at once: the new one's use comes, the old one's goes.
    int32_t picked = 4;
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER,
                     [&](UINT m, WPARAM code, LPARAM l)
                     {
                         if (m != WM_DLGLOADER_RUN_DIALOG || code != DLG_PARTS_OBJECT_PSHEET)
                             return LRESULT(0);
                         auto& copy = *reinterpret_cast<MultiButtonRecord*>(l);
                         if (picked != 4)
                         {
                             // Index 1 is the script action, the second one handed to Button
                             // above.
                             PartFields::ScriptNumber(*copy.m_SubOperations[1]) = picked;
                             // These two calls go straight to the counter and past the manager
                             // double, so they don't raise moves. What moves shows after the sheet
                             // is the part's own traffic.
                             scripts.Count(WM_SCRIPT_REGISTER_OBJECT, picked, WM_SCRIPT_REGISTER_OBJECT, 0);
                             scripts.Count(WM_SCRIPT_UNREGISTER_OBJECT, 4, 0, WM_SCRIPT_UNREGISTER_OBJECT);
                         }
                         return LRESULT(IDCANCEL);
                     });
    for (int32_t script : {4, 7})
    {
        picked = script;
        moves = 0;
        EXPECT_EQ(part.EditProperties(), 0);
        EXPECT_EQ(scripts.Of(4), 1) << "cancelled with script " << script;
        EXPECT_EQ(scripts.Of(7), 0) << "cancelled with script " << script;
        // With 4 nothing has to be put back. With 7 the part sends two messages, one giving up 7
        // and one taking 4 again.
        EXPECT_EQ(moves, script == 4 ? 0 : 2) << "cancelled with script " << script;
        EXPECT_EQ(PartFields::ScriptNumber(*part.Record().m_SubOperations[1]), 4);
    }

    moves = 0;
    MultiButtonRecord same = Button({BitAction(43), ScriptAction(4)});
    ASSERT_EQ(part.SetRecord(&same), 1);
    EXPECT_EQ(moves, 0) << "an edit of the address alone keeps the script's use";
    // Shows that the edit really took effect, so the zero moves above don't come from an ignored
    // record.
    EXPECT_EQ(Holdings({41, 43}, {}), "a41=0 a43=1 ");
    MultiButtonRecord other = Button({BitAction(43), ScriptAction(7)});
    ASSERT_EQ(part.SetRecord(&other), 1);
    EXPECT_EQ(scripts.Of(4), 0);
    EXPECT_EQ(scripts.Of(7), 1) << "another script takes the use over";
}

// An address use given up and taken again marks the project changed (the device manager marks it):
// a sheet left with Cancel, or an edit that keeps the actions' addresses, moves no use of the actions;
// an edit that changes them moves them.
TEST_F(MultiButtonTest, ActionAddressUsesMoveOnlyWhereAnEditChangesThem)
{
    CMultiButton part(CREATION_LOADED, Button({BitAction(41), BitAction(42)}));
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, CancelTheSheet);
    // Loading the part moved uses of its own, so the counter starts again from here.
    m_addresses.moves = 0;
    EXPECT_EQ(part.EditProperties(), 0);
    EXPECT_EQ(m_addresses.moves, 0) << "a sheet only looked at";
    MultiButtonRecord renamed = Button({BitAction(41), BitAction(42)});
    PartFields::Name(renamed) = "Drain tank";
    ASSERT_EQ(part.SetRecord(&renamed), 1);
    // moves is one number for the whole address counter, so 0 also means that the common address
    // 12 was left alone.
    EXPECT_EQ(m_addresses.moves, 0) << "an edit that keeps the actions' addresses";
    MultiButtonRecord moved = Button({BitAction(41), BitAction(43)});
    ASSERT_EQ(part.SetRecord(&moved), 1);
    // The exact number of moves is left open, since it depends on whether the unchanged 41 is
    // released and taken again. The holdings below fix the result.
    EXPECT_GT(m_addresses.moves, 0);
    EXPECT_EQ(Holdings({12, 41, 42, 43}, {}), "a12=1 a41=1 a42=0 a43=1 ");
}

TEST_F(MultiButtonTest, TheCheckCountsAButtonAndNamesItForItsActions)
{
    const struct
    {
        const char* what;
        // A function instead of a finished record, so each case creates its actions only when it
        // runs.
        std::function<MultiButtonRecord()> record;
        uint32_t objects;
        uint32_t addressProblems;
        uint32_t emptyActions;
        bool problem;
    } cases[] = {
        {"a sound action", [] { return Button({BitAction(41)}); }, 1, 0, 0, false},
        {"an action without a target",
         [] {
             // Address 0 stands for no target. The action still counts as an object, which gives
             // two objects and one address problem.
             return Button({BitAction(0), BitAction(42)});
         },
         2, 1, 0, true},
        {"no action", [] { return Button({}); }, 0, 0, 1, true},
    };
    for (const auto& c : cases)
    {
        CMultiButton part(CREATION_SERIALIZER_COPY, c.record());
        ObjectListsRecord check = Check();
        ASSERT_EQ(part.Notify(NOTIFY_CHECK_OBJECT, &check), 1) << c.what;
        // The button is counted apart from its actions, so even the one without actions gives 1
        // here and 0 objects.
        EXPECT_EQ(check.ButtonCount(), 1u) << c.what;
        EXPECT_EQ(check.ObjectCount(), c.objects) << c.what << ": only the actions count in the object total";
        EXPECT_EQ(check.AddressProblemCount(), c.addressProblems) << c.what;
        EXPECT_EQ(check.EmptyActionCount(), c.emptyActions) << c.what;
        EXPECT_EQ(part.HasProblem(), c.problem) << c.what;
        // Only an address problem puts the button's name into the list. The button without actions
        // has a problem too, yet the name stays empty.
        EXPECT_EQ(check.FirstProblemName(), CString(c.addressProblems > 0 ? "Fill tank" : "")) << c.what;
    }
}

TEST_F(MultiButtonTest, ACopyIsRefusedWholeWhenOneActionCannotAdvance)
{
    MultiButtonRecord source = Button({BitAction(41), BitAction(42)});
    // Makes the double refuse to advance address 42, the second action, so the copy fails after an
    // action that could have advanced.
    m_unsteppable[42] = true;
    // Answers any message box the refusal brings up, so the test doesn't wait for a user.
    MessageBoxAnswerer boxes;
    CMultiButton refused;
    EXPECT_EQ(refused.RefreshFromRecord(3, &source), 0);
    EXPECT_EQ(refused.Record().m_SubOperations.GetSize(), 0) << "the button stays as it was";
    // Neither the common address nor the first action may keep a use from the failed attempt.
    EXPECT_EQ(Holdings({12, 41, 42}, {}), "a12=0 a41=0 a42=0 ");
    m_unsteppable[42] = false;
    CMultiButton copied;
    // The same source is accepted once 42 can advance, so the refusal came from that address alone
    // and left the source usable.
    ASSERT_EQ(copied.RefreshFromRecord(3, &source), 1);
    EXPECT_EQ(Holdings({12, 41, 42}, {}), "a12=1 a41=1 a42=1 ");
}

TEST_F(MultiButtonTest, APanelThatCannotPrintTakesNoPrintActionAndTheUserIsTold)
{
    // Must be in place before the parts are built, because print actions are dropped during
    // loading.
    SlotDouble database{m_process.Table(), SLOT_PROJECT_DB,
                        [](UINT m, WPARAM, LPARAM l)
                        {
                            if (m != WM_PDB_GET_MODEL)
                                return LRESULT(0);
                            *reinterpret_cast<int32_t*>(l) = 40;
                            return LRESULT(1);
                        }};
    MessageBoxAnswerer boxes;
    // The print action stands ahead of the bit action, so removing it must not lose the one that
    // follows. The second part has nothing else and ends up empty.
    CMultiButton part(CREATION_LOADED, Button({new PrintCommandRecord, BitAction(41)}));
    CMultiButton second(CREATION_LOADED, Button({new PrintCommandRecord}));
    EXPECT_EQ(KindsOf(part.Record().m_SubOperations), (std::vector<int32_t>{TYPE_BIT_COMMAND}));
    EXPECT_EQ(second.Record().m_SubOperations.GetSize(), 0);
    EXPECT_EQ(boxes.Count(), 0u) << "the user is told once the operation is over";
    // The notice is shared by both parts: each drop only leaves it pending, and FinishOperation
    // shows it once.
    ASSERT_TRUE(PrintDropNotice::IsPending());
    FinishOperation();
    EXPECT_EQ(boxes.Count(), 1u) << "one warning for both parts";

    ObjectTextRecord info;
    // A part that lost an action still answers queries under its own name and type.
    ASSERT_EQ(part.Query(kQueryObjectInfo, &info), 1);
    EXPECT_EQ(info.m_Name, CString("Fill tank"));
    EXPECT_EQ(info.m_TypeCode, TYPE_MULTI_BUTTON);
}

TEST_F(MultiButtonTest, TakingOverAButtonMakesItsOperationTheLastAction)
{
    // The old button's data is divided between the new button and its action. Name, common address
    // and kind 3 go to the button; target 41 goes to the action, whose kind becomes 2 and whose
    // source 43 is dropped.
    BitButtonRecord bit;
    PartFields::Name(bit) = "Old pump";
    BitButtonFields::TargetAddress(bit) = 41;
    BitButtonFields::SourceAddress(bit) = 43;
    BitButtonFields::OperationKind(bit) = 3;
    bit.m_ReferenceHandle = 12;
    CMultiButton fromBit(CREATION_SERIALIZER_COPY, Button({}));
    ASSERT_NE(fromBit.ApplyRecordSettings(&bit), 0);
    MultiButtonRecord& record = fromBit.Record();
    EXPECT_EQ(PartFields::PartsOption1(record), 3) << "a kind-3 bit button keeps kind 3";
    EXPECT_EQ(PartFields::Name(record), CString("Old pump"));
    EXPECT_EQ(record.m_ReferenceHandle, 12u) << "the button's common address is the new button's";
    // This has to be an ASSERT: the cast below is valid only if the list holds exactly one bit
    // command.
    ASSERT_EQ(KindsOf(record.m_SubOperations), (std::vector<int32_t>{TYPE_BIT_COMMAND}));
    auto& action = *static_cast<BitCommandRecord*>(record.m_SubOperations[0]);
    EXPECT_EQ(BitCommandFields::TargetAddress(action), 41u);
    EXPECT_EQ(BitCommandFields::SourceAddress(action), 0u) << "only kind 5 reads a source";
    EXPECT_EQ(BitCommandFields::OperationKind(action), 2) << "kind 3 is kind 2 for a command";
    EXPECT_EQ(action.m_ReferenceHandle, 0u) << "the action has no common address of its own";

    ScreenButtonRecord screen;
    ScreenButtonFields::ScreenKind(screen) = 2;
    ScreenButtonFields::ScreenNumber(screen) = 7;
    // Starts with an action already in the list, to show that the new one is appended at index 1
    // and the first one stays.
    CMultiButton fromScreen(CREATION_SERIALIZER_COPY, Button({BitAction(41)}));
    ASSERT_NE(fromScreen.ApplyRecordSettings(&screen), 0);
    ASSERT_EQ(KindsOf(fromScreen.Record().m_SubOperations),
              (std::vector<int32_t>{TYPE_BIT_COMMAND, TYPE_SCREEN_COMMAND}));
    auto& screenAction = *static_cast<ScreenCommandRecord*>(fromScreen.Record().m_SubOperations[1]);
    EXPECT_EQ(ScreenCommandFields::ScreenNumber(screenAction), 7);
    EXPECT_EQ(PartFields::PartsOption1(fromScreen.Record()), 2);

    LampRecord lamp;
    CMultiButton fromLamp(CREATION_SERIALIZER_COPY, Button({}));
    // The return value is left unchecked; what counts is that a record type with no matching
    // action leaves the list empty.
    fromLamp.ApplyRecordSettings(&lamp);
    EXPECT_EQ(fromLamp.Record().m_SubOperations.GetSize(), 0) << "a lamp makes no action";
}
} // namespace
