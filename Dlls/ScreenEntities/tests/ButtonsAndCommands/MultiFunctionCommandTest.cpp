// The multi-function command: every address and script of its actions is registered in its name
// and follows each edit and undo; the check names it for its actions' problems; a copy is refused
// as a whole when one action's address cannot be advanced; what a record may not bring along (the
// print actions a panel model cannot run, another protocol's keys) is left out, the user told.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ButtonsAndCommands/CBitCommand.h"
#include "ButtonsAndCommands/CKeyButton.h"
#include "ButtonsAndCommands/CMultiFunctionCommand.h"
#include "Window/CScreenEntitiesWnd.h"
#include "ButtonsAndCommands/CScriptCommand.h"
#include "ButtonsAndCommands/CWordCommand.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "MessageBoxAnswerer.h"
#include "ActionOwnersTest.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenEntitiesSeries.h"

namespace
{
// Builds a command whose uses the tests can predict: the common address, 12 unless given, plus the
// address of each action, all under reference 321. The callers pass freshly made actions and
// delete none of them afterwards. An empty list is allowed and gives a command without actions.
MultiFunctionCommandRecord Command(std::initializer_list<PartsRecord*> actions, uint32_t common = 12)
{
    MultiFunctionCommandRecord record;
    PartFields::Name(record) = "Start line";
    record.m_ReferenceHandle = common;
    record.m_EndPoint = CPoint(30, 30);
    record.m_Objects.InsertAt(new CObjectGroupItem(321, 0, CString()), 0, -1);
    for (PartsRecord* action : actions)
        record.m_SubOperations.Add(action);
    return record;
}

class MultiFunctionCommandTest : public ActionOwnersTest
{
};

// A sheet left with Cancel moves no address use of the actions (a use given up and taken again marks
// the project changed); an edit that changes an action's address moves the uses.
TEST_F(MultiFunctionCommandTest, ACancelledSheetMovesNoActionAddressUse)
{
    CMultiFunctionCommand part(CREATION_LOADED, Command({BitAction(41), BitAction(42)}));
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, CancelTheSheet);
    // Loading has already taken the uses of 12, 41 and 42, so the counter starts again here and
    // shows what the sheet alone causes.
    m_addresses.moves = 0;
    EXPECT_EQ(part.EditProperties(), 0);
    // Comparing the holdings would not do: giving a use up and taking it again leaves its count at
    // 1, while the counter of moves still shows it.
    EXPECT_EQ(m_addresses.moves, 0);
    // The first action goes from 41 to 43, the second stays at 42. The a42=1 below proves that the
    // unchanged action ends with one use, neither lost nor doubled.
    MultiFunctionCommandRecord moved = Command({BitAction(43), BitAction(42)});
    ASSERT_EQ(part.SetRecord(&moved), 1);
    EXPECT_EQ(Holdings({12, 41, 42, 43}, {}), "a12=1 a41=0 a42=1 a43=1 ");
}

TEST_F(MultiFunctionCommandTest, TheActionsUsesAreTheCommandsAndFollowEditAndUndo)
{
    // The key action has no address to register, so three actions give two uses besides the common
    // address. It sits between the bit actions and must come back with the undo.
    CMultiFunctionCommand part(CREATION_LOADED, Command({BitAction(41), KeyAction(7), BitAction(42)}));
    EXPECT_EQ(Holdings({12, 41, 42}, {}), "a12=1 a41=1 a42=1 ");
    EXPECT_EQ(m_usedBy[41], 321u) << "an action's address is used in the command's name";

    part.SaveState();
    // Three actions shrink to one: 41 and 42 must be given up, 43 taken, and 12, common to both
    // records, must stay at one use.
    MultiFunctionCommandRecord edited = Command({BitAction(43)});
    ASSERT_EQ(part.SetRecord(&edited), 1);
    EXPECT_EQ(Holdings({12, 41, 42, 43}, {}), "a12=1 a41=0 a42=0 a43=1 ");
    ASSERT_EQ(part.RestoreState(), 1);
    EXPECT_EQ(Holdings({12, 41, 42, 43}, {}), "a12=1 a41=1 a42=1 a43=0 ") << "undo";
    EXPECT_EQ(part.Record().m_SubOperations.GetSize(), 3) << "the key action is back too";
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({12, 41, 42, 43}, {}), "a12=0 a41=0 a42=0 a43=0 ") << "deleted";
}

TEST_F(MultiFunctionCommandTest, TheCheckNamesTheCommandForItsActionsAndCountsAnEmptyList)
{
    // Each row makes its record through a function, so the actions come into being when the case
    // runs. The last two rows have the same empty list and differ just in the library protocol,
    // which turns the count of empty actions from 1 to 0 but leaves the part marked as a problem.
    const struct
    {
        const char* what;
        std::function<MultiFunctionCommandRecord()> record;
        const char* libraryProtocol;
        uint32_t objects;
        uint32_t addressProblems;
        uint32_t emptyActions;
        bool problem;
    } cases[] = {
        {"two sound actions",
         [] {
             return Command({BitAction(41), BitAction(42)});
         },
         "", 2, 0, 0, false},
        {"an action without a target",
         [] {
             return Command({BitAction(41), BitAction(0)});
         },
         "", 2, 1, 0, true},
        {"no action", [] { return Command({}); }, "", 0, 0, 1, true},
        {"no action while a library is taken over", [] { return Command({}); }, "Other", 0, 0, 0, true},
    };
    for (const auto& c : cases)
    {
        m_libraryProtocol = c.libraryProtocol;
        CMultiFunctionCommand part(CREATION_SERIALIZER_COPY, c.record());
        ObjectListsRecord check = Check();
        ASSERT_EQ(part.Notify(NOTIFY_CHECK_OBJECT, &check), 1) << c.what;
        // Two actions give 2, not 3, and an empty command gives 0.
        EXPECT_EQ(check.ObjectCount(), c.objects) << c.what << ": only the actions count themselves";
        EXPECT_EQ(check.AddressProblemCount(), c.addressProblems) << c.what;
        EXPECT_EQ(check.EmptyActionCount(), c.emptyActions) << c.what;
        EXPECT_EQ(part.HasProblem(), c.problem) << c.what;
        // An address problem is reported under the command's name, "Start line", not under the
        // action's. An empty list sets HasProblem but leaves no name here.
        EXPECT_EQ(check.FirstProblemName(), CString(c.addressProblems > 0 ? "Start line" : "")) << c.what;
    }
}

TEST_F(MultiFunctionCommandTest, ARenumberedScriptLandsInItsAction)
{
    UseCounts scripts;
    // Plays a script manager that moves script 6 to 9: it writes 9 into the record that came with
    // the message and counts the use under 9. The renumbering covers registration alone; a release
    // is counted under the number it is sent with, so releasing 6 instead of 9 would leave 9 at
    // one use.
    SlotDouble manager{m_process.Table(), SLOT_SCRIPT_MANAGER,
                       [&](UINT m, WPARAM w, LPARAM l)
                       {
                           auto number = static_cast<int32_t>(w);
                           if (m == WM_SCRIPT_REGISTER_OBJECT && number == 6)
                           {
                               number = 9;
                               reinterpret_cast<ScreenObjectRecord*>(l)->m_ReturnedScriptNumber = number;
                           }
                           return scripts.Count(m, static_cast<WPARAM>(number), WM_SCRIPT_REGISTER_OBJECT,
                                                WM_SCRIPT_UNREGISTER_OBJECT);
                       }};
    CMultiFunctionCommand part(CREATION_LOADED, Command({ScriptAction(4), ScriptAction(6)}));
    EXPECT_EQ(scripts.Of(4), 1);
    EXPECT_EQ(scripts.Of(9), 1);
    // Index 1 is the action made with 6. The new number has to reach the action's own record,
    // since the release below goes by it.
    EXPECT_EQ(PartFields::ScriptNumber(*part.Record().m_SubOperations[1]), 9)
        << "the action follows its script";
    part.ReleaseReferences();
    EXPECT_EQ(scripts.Of(4), 0);
    EXPECT_EQ(scripts.Of(9), 0) << "and releases the number it now holds";
}

TEST_F(MultiFunctionCommandTest, WhatARecordMayNotBringIsLeftOutAndTheUserTold)
{
    // The double captures this variable by reference, so assigning to it later changes the model
    // that the next question is answered with.
    int32_t model = 36;
    SlotDouble database{m_process.Table(), SLOT_PROJECT_DB,
                        [&](UINT m, WPARAM, LPARAM l)
                        {
                            if (m != WM_PDB_GET_MODEL)
                                return LRESULT(0);
                            *reinterpret_cast<int32_t*>(l) = model;
                            return LRESULT(1);
                        }};
    MessageBoxAnswerer boxes;
    CMultiFunctionCommand part(CREATION_LOADED,
                               Command({BitAction(41), new PrintCommandRecord, new PrintCommandRecord}));
    EXPECT_EQ(KindsOf(part.Record().m_SubOperations), (std::vector<int32_t>{TYPE_BIT_COMMAND}));
    FinishOperation();
    EXPECT_EQ(boxes.Count(), 1u) << "one warning for the record, not one per print action";

    model = 12;
    MultiFunctionCommandRecord printing = Command({new PrintCommandRecord});
    ASSERT_EQ(part.SetRecord(&printing), 1);
    EXPECT_EQ(KindsOf(part.Record().m_SubOperations), (std::vector<int32_t>{TYPE_PRINT_COMMAND}))
        << "a model that prints keeps them";
    FinishOperation();
    EXPECT_EQ(boxes.Count(), 1u);

    m_libraryProtocol = "other protocol";
    // Under the other protocol the keys 65474 and 65475 are left out and the plain key 8 stays.
    // Four actions become two, in their old order: bit, then key.
    MultiFunctionCommandRecord keys =
        Command({KeyAction(65474), BitAction(41), KeyAction(8), KeyAction(65475)});
    ASSERT_EQ(part.SetRecord(&keys), 1);
    EXPECT_EQ(KindsOf(part.Record().m_SubOperations),
              (std::vector<int32_t>{TYPE_BIT_COMMAND, TYPE_KEY_BUTTON}));
    m_libraryProtocol = "HOST PROTOCOL";
    MultiFunctionCommandRecord same = Command({KeyAction(65474)});
    ASSERT_EQ(part.SetRecord(&same), 1);
    EXPECT_EQ(part.Record().m_SubOperations.GetSize(), 1) << "the project's own protocol keeps its keys";
}

TEST_F(MultiFunctionCommandTest, ACopyIsRefusedWholeWhenOneActionCannotAdvance)
{
    MultiFunctionCommandRecord source = Command({BitAction(41), BitAction(42)});
    // The address that fails belongs to the second action while the first could advance, which is
    // the case where a copy could be left half done.
    m_unsteppable[42] = true;
    MessageBoxAnswerer boxes;
    CMultiFunctionCommand refused(CREATION_PLACED, MultiFunctionCommandRecord());
    EXPECT_EQ(refused.RefreshFromRecord(3, &source), 0);
    EXPECT_EQ(refused.Record().m_SubOperations.GetSize(), 0) << "the record stays as it was";
    // Zero for 12 and 41 too: a refused copy takes no use for the parts that would have worked.
    EXPECT_EQ(Holdings({12, 41, 42}, {}), "a12=0 a41=0 a42=0 ");

    m_unsteppable[42] = false;
    CMultiFunctionCommand copied(CREATION_PLACED, MultiFunctionCommandRecord());
    ASSERT_EQ(copied.RefreshFromRecord(3, &source), 1);
    EXPECT_EQ(Holdings({12, 41, 42}, {}), "a12=1 a41=1 a42=1 ");
}

TEST_F(MultiFunctionCommandTest, TheFirstActionIsWhatTheEditorShows)
{
    MultiFunctionCommandRecord record = Command({ScriptAction(17), BitAction(41)});
    CMultiFunctionCommand script(CREATION_SERIALIZER_COPY, record);
    ObjectTextRecord info;
    ASSERT_EQ(script.Query(kQueryObjectInfo, &info), 1);
    EXPECT_EQ(info.m_AddressText, CString("17"));

    CMultiFunctionCommand key(CREATION_SERIALIZER_COPY, Command({KeyAction(7)}));
    ObjectTextRecord kept;
    // A preset text tells a field left alone from one written empty.
    kept.m_AddressText = "as it was";
    key.Query(kQueryObjectInfo, &kept);
    EXPECT_EQ(kept.m_AddressText, CString("as it was")) << "a key action writes no address text";
}

TEST_F(MultiFunctionCommandTest, TakingOverACommandKeepsItWholeAsTheLastAction)
{
    BitCommandRecord bit;
    PartFields::Name(bit) = "Old fill";
    BitCommandFields::TargetAddress(bit) = 41;
    // Differs from the command's own 12, so the action's common address can be told from that of
    // the command that takes it in.
    bit.m_ReferenceHandle = 14;
    PartFields::ConditionNumber(bit, 1) = 5;
    CMultiFunctionCommand part(CREATION_SERIALIZER_COPY, Command({KeyAction(7)}));
    ASSERT_EQ(part.ApplyRecordSettings(&bit), 1);
    // This must stop the test on a mismatch: the cast below relies on entry 1 being a bit command.
    ASSERT_EQ(KindsOf(part.Record().m_SubOperations),
              (std::vector<int32_t>{TYPE_KEY_BUTTON, TYPE_BIT_COMMAND}));
    auto& action = *static_cast<BitCommandRecord*>(part.Record().m_SubOperations[1]);
    EXPECT_EQ(BitCommandFields::TargetAddress(action), 41u);
    EXPECT_EQ(action.m_ReferenceHandle, 14u) << "the whole command, its common address included";
    EXPECT_EQ(PartFields::ConditionNumber(part.Record(), 1), 5u) << "the command takes the old condition";
    EXPECT_EQ(PartFields::Name(part.Record()), CString("Old fill"));
}

// The Cimo and Rask builds keep no project paths and never ask for them: while another protocol's
// library screen is taken over they keep its special keys in an action list, check a special key
// button like any other, and count an empty action list all the same.
TEST_F(MultiFunctionCommandTest, SeriesWithoutProjectPathsNeitherAskNorDropNorPassOver)
{
    MessageBoxAnswerer boxes;
    m_libraryProtocol = "other protocol";
    for (const ScreenEntitiesSeries* series :
         {&SevaScreenEntitiesSeries(), &CimoScreenEntitiesSeries(), &RaskScreenEntitiesSeries()})
    {
        // One flag decides the four expectations of a pass. With project paths: 1 action left, no
        // empty action counted, no button counted, the protocol asked for. Without them: 3, 1, 1
        // and no question.
        const bool paths = series->projectPaths;
        CScreenEntitiesWnd window(*series);
        ASSERT_EQ(1, window.Initialize()) << series->name;
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
        // Reset after the window has started up, so that neither its start nor the previous series
        // enters the count read at the end of the pass.
        m_protocolQuestions = 0;

        CMultiFunctionCommand part(CREATION_LOADED, Command({BitAction(41)}));
        MultiFunctionCommandRecord keys = Command({KeyAction(65474), BitAction(41), KeyAction(65475)});
        ASSERT_EQ(part.SetRecord(&keys), 1) << series->name;
        EXPECT_EQ(part.Record().m_SubOperations.GetSize(), paths ? 1 : 3) << series->name;

        CMultiFunctionCommand empty(CREATION_SERIALIZER_COPY, Command({}));
        ObjectListsRecord emptyCheck = Check();
        empty.Notify(NOTIFY_CHECK_OBJECT, &emptyCheck);
        EXPECT_EQ(emptyCheck.EmptyActionCount(), paths ? 0u : 1u) << series->name;

        KeyButtonRecord special;
        KeyButtonFields::KeyCode(special) = KEY_SPECIAL_FIRST;
        CKeyButton key(special);
        ObjectListsRecord keyCheck = Check();
        key.Notify(NOTIFY_CHECK_OBJECT, &keyCheck);
        EXPECT_EQ(keyCheck.ButtonCount(), paths ? 0u : 1u) << series->name << ": passed over only with the paths";

        EXPECT_EQ(m_protocolQuestions > 0, paths) << series->name;
        // The window ends with the pass, so its handle must leave the slot first; otherwise the
        // slot would name a destroyed window.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
        FinishOperation();
    }
}
} // namespace
