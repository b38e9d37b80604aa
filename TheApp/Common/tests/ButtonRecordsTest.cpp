// Button, lamp and switch records: each kind's identity and defaults, copies that carry every
// member but the ones a kind keeps, the selector switch's position count, and the multi lamp's
// default texts and colour from the string resources and the project database.
#include <gtest/gtest.h>

#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "SlotTableProcess.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "TestWindowClass.h"

#include <vector>

namespace
{
// Gives the address and the message number different values, so a copy that mixed them up would
// show: value 10 makes address 10 and message number 11.
StateTextRecord Position(uint32_t value, const char* text)
{
    StateTextRecord position;
    position.m_Address = value;
    position.m_Text = text;
    position.m_MessageNumber = value + 1;
    return position;
}

// Sets the mode and the number of positions held independently, so that the two can disagree. The
// positions a new record starts with are removed first. At most three can be asked for, as there
// are three texts; held 2 gives 10 "off" and 11 "on".
SelectorSwitchRecord SwitchWithPositions(uint32_t positionMode, int held)
{
    SelectorSwitchRecord record;
    record.m_PositionMode = positionMode;
    record.m_Positions.RemoveAll();
    const char* texts[] = {"off", "on", "auto"};
    for (int i = 0; i < held; ++i)
        record.m_Positions.Add(Position(10 + i, texts[i]));
    record.m_SelectionByte = 7;
    // One off the default of 40, so a copy that merely kept its own default would be noticed.
    record.m_AreaEditMode = 41;
    return record;
}

// A message-only window that answers the string-resource and project-database requests.
LRESULT CALLBACK FakeServicesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The request passes a CString to fill in lParam and the text's number in wParam. Putting the
    // number into the text lets a test see which resource was asked for: 52 comes back as "UI 52".
    if (message == WM_STR_GET_UI_TEXT)
    {
        reinterpret_cast<CString*>(lParam)->Format("UI %u", static_cast<unsigned>(wParam));
        return 1;
    }
    if (message == WM_PDB_IS_COLOUR_DISPLAY)
    {
        *reinterpret_cast<int32_t*>(lParam) = 1;
        return 1;
    }
    // Everything else must go to the default procedure, the creation messages included: a window
    // whose WM_NCCREATE is answered with 0 is not created.
    return DefWindowProcA(window, message, wParam, lParam);
}

// The project database of the print-operation copies: the model it names (answering 0 when told to)
// and the number of times it was asked.
struct ModelAnswer
{
    // Written to the asker only when answer is not 0.
    int32_t model = 0;
    // The result of the message itself; 0 plays a database that does not answer.
    LRESULT answer = 1;
    // Counts the unanswered requests as well.
    int asked = 0;
} g_modelAnswer;

// Keeps its state in g_modelAnswer, so a test can change the answers between copies without making
// a new window. With answer 0 the asker's variable is left untouched, and the copy has to go by
// the result alone.
LRESULT CALLBACK ModelDatabaseProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PDB_GET_MODEL)
        return DefWindowProcA(window, message, wParam, lParam);
    ++g_modelAnswer.asked;
    if (g_modelAnswer.answer != 0)
        *reinterpret_cast<int32_t*>(lParam) = g_modelAnswer.model;
    return g_modelAnswer.answer;
}

// One window plays both services; the test registers it in both slots.
HWND CreateFakeServices()
{
    return CreateTestWindow("ButtonRecordsFakeServices", FakeServicesProc, HWND_MESSAGE, 0);
}
} // namespace

TEST(ButtonRecords, EachKindStoresItsCodeAndKindString)
{
    ScreenButtonRecord screen;
    KeyButtonRecord key;
    SelectorSwitchRecord selector;
    LampRecord lamp;
    PrintButtonRecord print;
    WordButtonRecord word;
    MultiLampRecord multiLamp;
    MultiButtonRecord multiButton;
    // The table points at the records above through their common base, so one loop can check all
    // kinds.
    struct Case
    {
        const PartsRecord* record;
        int32_t typeCode;
        const char* kind;
        int32_t appearanceValue; // default -1, set to 0 by the button-like kinds
        int32_t partsValue;      // default -1
    } cases[] = {
        {&screen, 503, "ScreenButton", 0, -1},      {&key, 504, "KeyButton", 0, -1},
        {&selector, 505, "SelectorSwitch", -1, -1}, {&lamp, 509, "Lamp", -1, -1},
        {&print, 526, "PrintButton", 0, -1},        {&word, 502, "WordButton", 0, 0},
        {&multiLamp, 534, "MultiLamp", -1, -1},     {&multiButton, 535, "MultiButton", 0, 2},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.record->m_TypeCode, c.typeCode) << c.kind;
        EXPECT_EQ(c.record->m_KindName, CString(c.kind));
        // The qualified names pick the member of that base level, even where a more derived record
        // has a member of the same name.
        EXPECT_EQ(c.record->PartAppearanceRecord::m_CommonAddressMode, c.appearanceValue) << c.kind;
        EXPECT_EQ(c.record->PartsRecord::m_OperationKind, c.partsValue) << c.kind;
        EXPECT_EQ(c.record->PartsRecord::m_HorizontalAlignment, 1u) << c.kind << ": the button level's mark";
    }
}

TEST(ButtonRecords, Defaults)
{
    ScreenButtonRecord screen;
    EXPECT_EQ(screen.m_ScreenAction, 1u);
    EXPECT_EQ(screen.m_ScreenNumber, 1);
    EXPECT_EQ(screen.m_Left, 0);
    EXPECT_EQ(screen.m_Top, 0);
    EXPECT_EQ(screen.m_UseAddressA, 0u);

    KeyButtonRecord key;
    EXPECT_EQ(key.KeyButtonRecord::m_KeyCode, -1);
    EXPECT_EQ(key.KeyButtonRecord::m_KeyFlag, 1u);
    EXPECT_EQ(key.KeyButtonRecord::m_TextKind, 1);
    EXPECT_EQ(key.m_SpareKeyWord, 0u);

    WordButtonRecord word;
    EXPECT_EQ(word.m_WriteMode, 0u);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's own arguments. The empty braces make an array of zeros.
    EXPECT_EQ(word.m_ConstantWords1And2, (std::array<uint32_t, 2>{}));
    EXPECT_EQ(word.m_ValueAddress, 0u);
    EXPECT_EQ(word.m_SecondExtraAddress, 0u);
    EXPECT_EQ(word.m_Kind5RepeatCount, 1u);
    EXPECT_EQ(word.m_Kind0RepeatCount, 1u);
    EXPECT_EQ(word.m_ConstantWords3And4, (std::array<uint32_t, 2>{}));

    SelectorSwitchRecord selector;
    EXPECT_EQ(selector.m_PositionMode, 0u);
    EXPECT_EQ(selector.SelectorSwitchRecord::m_AreaEditMode, 40u);
    // Mode 0 starts with two positions, the same number a copy in that mode holds. The assert
    // stops the test before position 1 is read from a shorter list.
    ASSERT_EQ(selector.m_Positions.GetSize(), 2);
    EXPECT_TRUE(selector.m_Positions[1].m_Text.IsEmpty());

    MultiLampRecord multiLamp;
    EXPECT_EQ(multiLamp.MultiLampRecord::m_EditStateIndex, 1u);
    EXPECT_EQ(multiLamp.MultiLampRecord::m_StateCount, 1);
    EXPECT_EQ(multiLamp.m_StateTemplate.m_field2, 1u);
    // The constructor's argument ends up in m_field5.
    EXPECT_EQ(MultiLampStateRecord(9).m_field5, 9u);
    // One text from the start, in step with the state count of 1.
    EXPECT_EQ(multiLamp.m_StateTexts.GetSize(), 1);
    const LampStateRecord& entry = multiLamp.m_DefaultStateText;
    // Four words compared in one go, in the order listed: second colour 0, pattern 3, flag 0 and
    // message number 1.
    EXPECT_EQ((std::array<uint32_t, 4>{entry.m_Colour2, entry.m_Pattern, entry.m_StateFlag, entry.m_MessageNumber}),
              (std::array<uint32_t, 4>{0, 3, 0, 1}));
    EXPECT_EQ(multiLamp.m_DefaultStateText.m_PointSize, 10u);
    EXPECT_EQ(multiLamp.m_DefaultStateText.m_CharsetValue, 0xFFFF);
}

// The member that a copy keeps for itself is m_Choice; the spare key word and the texts are taken
// from the source.
TEST(ButtonRecords, KeyButtonCopyTakesTheSpareKeyWordAndKeepsItsOwnField11)
{
    KeyButtonRecord source;
    source.KeyButtonRecord::m_KeyText = "key";
    source.m_MiddleKeyText = "a";
    source.m_SecondKeyText = "b";
    source.KeyButtonRecord::m_LastKeyTexts = {"c", "d"};
    source.KeyButtonRecord::m_ShortKeyWords = {3, 4};
    source.m_SpareKeyWord = 5;
    source.KeyButtonRecord::m_Choice = 6;
    source.m_Comment = "base text";

    KeyButtonRecord copy;
    // Target and source both get values of their own, so the outcome is unambiguous: 50 must turn
    // into the source's 5, while 60 must stay and not become 6.
    copy.m_SpareKeyWord = 50;
    copy.KeyButtonRecord::m_Choice = 60;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.KeyButtonRecord::m_KeyText, CString("key"));
    EXPECT_EQ(copy.m_SecondKeyText, CString("b"));
    EXPECT_EQ(copy.KeyButtonRecord::m_LastKeyTexts[0], CString("c"));
    EXPECT_EQ(copy.KeyButtonRecord::m_ShortKeyWords, (std::array<uint16_t, 2>{3, 4}));
    // This member is not the key button's own, so it shows that the copy covers the base levels
    // too.
    EXPECT_EQ(copy.m_Comment, CString("base text"));
    EXPECT_EQ(copy.m_SpareKeyWord, 5u) << "a saved part keeps its spare key word";
    EXPECT_EQ(copy.KeyButtonRecord::m_Choice, 60u);
}

TEST(ButtonRecords, OwnMembersSurviveCopies)
{
    ScreenButtonRecord screen;
    screen.m_ScreenAction = 4;
    screen.m_AddressB2 = 77;
    EXPECT_EQ(ScreenButtonRecord(screen).m_AddressB2, 77u);
    EXPECT_EQ(ScreenButtonRecord(screen).m_ScreenAction, 4u);

    WordButtonRecord word;
    word.m_WriteMode = 1;
    // The second element is set, not the first, so a copy that took only the start of the array
    // would fail.
    word.WordButtonRecord::m_ConstantWords3And4[1] = 16;
    WordButtonRecord wordCopy(word);
    EXPECT_EQ(wordCopy.m_WriteMode, 1u);
    EXPECT_EQ(wordCopy.WordButtonRecord::m_ConstantWords3And4[1], 16u);

    PrintButtonRecord print;
    print.PrintButtonRecord::m_PrintSettings = {1, 2, 3};
    EXPECT_EQ(PrintButtonRecord(print).PrintButtonRecord::m_PrintSettings, (std::array<uint32_t, 3>{1, 2, 3}));

    LampRecord lamp;
    lamp.LampRecord::m_AddressMode = 9;
    lamp.m_ButtonColour = 0x102030;
    LampRecord lampCopy(lamp);
    EXPECT_EQ(lampCopy.LampRecord::m_AddressMode, 9u);
    EXPECT_EQ(lampCopy.m_ButtonColour, 0x102030u);
}

// The mode decides the size of the copy, not the number of positions held: modes 0, 1 and 2 give
// two, modes 3 and 7 give three. The source fills as many as it has and the rest are defaults.
// Mode 2 with three held thus drops "auto", and mode 3 with two held adds one default position.
TEST(SelectorSwitchRecord, CopiesAsManyPositionsAsTheModeAsks)
{
    struct Case
    {
        uint32_t mode;
        int held;
        int copied;     // positions the copy holds
        int fromSource; // of which taken from the source
    } cases[] = {
        {0, 2, 2, 2},
        {2, 3, 2, 2},
        {3, 3, 3, 3},
        {7, 3, 3, 3},
        {3, 2, 3, 2}, // a source short of positions gives default ones, and nothing is read
                      // past its end
        {1, 1, 2, 1},
        {3, 0, 3, 0},
    };
    for (const Case& c : cases)
    {
        SelectorSwitchRecord source = SwitchWithPositions(c.mode, c.held);
        SelectorSwitchRecord copy;
        copy.CopyFrom(source);
        // Has to stop the test on a wrong size, because the loop below indexes the copy up to the
        // expected count.
        ASSERT_EQ(copy.m_Positions.GetSize(), c.copied) << "mode " << c.mode << ", held " << c.held;
        for (int i = 0; i < c.copied; ++i)
        {
            const StateTextRecord& position = copy.m_Positions[i];
            // Within this bound the source is sure to hold the position as well, so indexing it is
            // valid. For mode 3 with two held, positions 0 and 1 are compared and position 2 must
            // be a default.
            if (i < c.fromSource)
            {
                EXPECT_EQ(position.m_Address, source.m_Positions[i].m_Address)
                    << "mode " << c.mode << " #" << i;
                EXPECT_EQ(position.m_Text, source.m_Positions[i].m_Text)
                    << "mode " << c.mode << " #" << i;
                EXPECT_EQ(position.m_MessageNumber, source.m_Positions[i].m_MessageNumber);
            }
            else
            {
                EXPECT_EQ(position.m_Address, 0u) << "mode " << c.mode << " #" << i;
                EXPECT_TRUE(position.m_Text.IsEmpty()) << "mode " << c.mode << " #" << i;
            }
        }
        EXPECT_EQ(copy.m_PositionMode, c.mode);
        EXPECT_EQ(copy.SelectorSwitchRecord::m_SelectionByte, 7);
        EXPECT_EQ(copy.SelectorSwitchRecord::m_AreaEditMode, 41u);
        // The constructor has to apply the same rule as CopyFrom, so it is checked against the
        // same count.
        EXPECT_EQ(SelectorSwitchRecord(source).m_Positions.GetSize(), c.copied) << "copy constructor";
    }
}

TEST(SelectorSwitchRecord, CopyOntoItselfAndIndependence)
{
    SelectorSwitchRecord record = SwitchWithPositions(3, 3);
    // The source's positions are also the target's: clearing them before reading would leave
    // defaults, and the third text would no longer be "auto".
    record.CopyFrom(record);
    ASSERT_EQ(record.m_Positions.GetSize(), 3);
    EXPECT_EQ(record.m_Positions[2].m_Text, CString("auto"));

    SelectorSwitchRecord copy(record);
    // A text is changed first and the whole list emptied after, so the copy may share neither its
    // strings nor its storage with the record.
    record.m_Positions[0].m_Text = "changed";
    record.m_Positions.RemoveAll();
    EXPECT_EQ(copy.m_Positions[0].m_Text, CString("off"));
}

// This test sets up no slot table and registers no service, so the record's constructor gets no
// texts and no display kind. It must still finish, with empty texts and the grey, in the first
// state as well as in the default one.
TEST(MultiLampRecord, WithoutServicesTextsAreEmptyAndTheColourGrey)
{
    MultiLampRecord record;
    ASSERT_EQ(record.m_StateTexts.GetSize(), 1);
    for (const LampStateRecord* texts : {&record.m_StateTexts[0], &record.m_DefaultStateText})
    {
        EXPECT_TRUE(texts->m_Name.IsEmpty());
        EXPECT_TRUE(texts->m_StyleName.IsEmpty());
        EXPECT_TRUE(texts->m_ScriptName.IsEmpty());
        EXPECT_EQ(texts->m_Colour1, 0xCCCCCCu);
    }
    EXPECT_EQ(record.m_DefaultStateEdited, 0u);
}

TEST(MultiLampRecord, DefaultTextsAndColourComeFromTheServices)
{
    // The table and both registrations must be in place before the record is made, since the texts
    // and the colour are fetched while it is constructed.
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    HWND services = CreateFakeServices();
    ASSERT_NE(services, nullptr);
    ASSERT_TRUE(host.Table().RegisterSlot(SLOT_STRING_RESOURCES, services));
    ASSERT_TRUE(host.Table().RegisterSlot(SLOT_PROJECT_DB, services));

    MultiLampRecord record;
    const LampStateRecord& state = record.m_StateTexts[0];
    // The numbers are the resources asked for: 52 for the name, 72 for the style name and 5355 for
    // the script name.
    EXPECT_EQ(state.m_Name, CString("UI 52"));
    EXPECT_EQ(state.m_StyleName, CString("UI 72"));
    EXPECT_EQ(state.m_ScriptName, CString("UI 5355"));
    // Green because the fake database says the display has colour; without an answer the same
    // member is the grey 0xCCCCCC.
    EXPECT_EQ(state.m_Colour1, 0x00FF00u);
    EXPECT_EQ(record.m_DefaultStateText.m_Name, CString("UI 52"));
    DestroyWindow(services);
}

TEST(MultiLampRecord, CopyCarriesEveryStateAndText)
{
    MultiLampRecord source;
    source.m_StateTemplate.m_field3 = "template a";
    source.m_StateTemplate.m_field8 = "template b";
    // An element far into the array, so a copy of only its beginning would be caught.
    source.m_StateTemplate.m_field6[59] = 5;
    // Taken from the default text before that one's script name is changed below, so "default"
    // belongs to m_DefaultStateText alone.
    LampStateRecord second = source.m_DefaultStateText;
    second.m_Name = "second";
    second.m_Text = "second b";
    second.m_Font[0] = 3;
    source.m_StateTexts.Add(second);
    source.m_DefaultStateText.m_ScriptName = "default";
    source.MultiLampRecord::m_StateCount = 2;

    MultiLampRecord copy(source);
    // The source is emptied before the checks, so what the copy shows must be its own.
    source.m_StateTexts.RemoveAll();
    source.m_StateTemplate.m_field3.Empty();
    EXPECT_EQ(copy.m_StateTemplate.m_field3, CString("template a"));
    EXPECT_EQ(copy.m_StateTemplate.m_field8, CString("template b"));
    EXPECT_EQ(copy.m_StateTemplate.m_field6[59], 5);
    ASSERT_EQ(copy.m_StateTexts.GetSize(), 2);
    EXPECT_EQ(copy.m_StateTexts[1].m_Name, CString("second"));
    EXPECT_EQ(copy.m_StateTexts[1].m_Text, CString("second b"));
    EXPECT_EQ(copy.m_StateTexts[1].m_Font[0], 3);
    EXPECT_EQ(copy.m_DefaultStateText.m_ScriptName, CString("default"));
    EXPECT_EQ(copy.MultiLampRecord::m_StateCount, 2);
    EXPECT_EQ(copy.m_KindName, CString("MultiLamp"));

    // Copying onto itself must not clear the list of states before it is read.
    copy.CopyFrom(copy);
    EXPECT_EQ(copy.m_StateTexts.GetSize(), 2);
}

// The panel models 36 and 40 have no printer: while the project database names one of them, a copy
// of either record with a sub-operation list leaves its print operations out and keeps the others;
// any other model, and a database that does not answer, keeps them. The copies count what they left
// out for the screen-object library's notice.
TEST(SubOperationList, APrinterlessModelLeavesThePrintOperationsOutOfACopy)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    HWND database = CreateTestWindow("ButtonRecordsModelDatabase", ModelDatabaseProc, HWND_MESSAGE, 0);
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(host.Table().RegisterSlot(SLOT_PROJECT_DB, database));
    // The answers are global and outlive a test, so the count of requests has to start from 0
    // here.
    g_modelAnswer = ModelAnswer();
    // Throws away what earlier copies in this process may have counted; otherwise the 8 expected
    // at the end would depend on which tests ran before.
    SubOperationList::TakeLeftOutPrints();
    const struct
    {
        int32_t model;
        LRESULT answer;
        // The type codes the copy must hold, in order; what remains keeps the order of the source.
        std::vector<int32_t> kinds;
    } cases[] = {
        {36, 1, {TYPE_BIT_COMMAND, TYPE_KEY_BUTTON}},
        {40, 1, {TYPE_BIT_COMMAND, TYPE_KEY_BUTTON}},
        {38, 1, {TYPE_PRINT_COMMAND, TYPE_BIT_COMMAND, TYPE_PRINT_COMMAND, TYPE_KEY_BUTTON}},
        {36, 0, {TYPE_PRINT_COMMAND, TYPE_BIT_COMMAND, TYPE_PRINT_COMMAND, TYPE_KEY_BUTTON}},
    };
    for (const auto& c : cases)
    {
        g_modelAnswer.model = c.model;
        g_modelAnswer.answer = c.answer;
        MultiFunctionCommandRecord command;
        MultiButtonRecord button;
        SubOperationList* sources[] = {&command.m_SubOperations, &button.m_SubOperations};
        for (SubOperationList* list : sources)
        {
            // Print operations stand at positions 0 and 2, apart from each other, so leaving one
            // out must neither skip nor disturb its neighbours.
            list->Add(new PrintCommandRecord);
            list->Add(new BitCommandRecord);
            list->Add(new PrintCommandRecord);
            list->Add(new KeyButtonRecord);
        }
        // One record is copied by its constructor and the other by CopyFrom, so both ways are
        // covered.
        const MultiFunctionCommandRecord commandCopy(command);
        MultiButtonRecord buttonCopy;
        buttonCopy.CopyFrom(button);
        const SubOperationList* copies[] = {&commandCopy.m_SubOperations, &buttonCopy.m_SubOperations};
        for (const SubOperationList* list : copies)
        {
            std::vector<int32_t> kinds;
            for (int i = 0; i < list->GetSize(); ++i)
                kinds.push_back(list->GetAt(i)->m_TypeCode);
            EXPECT_EQ(kinds, c.kinds) << "model " << c.model << " answered " << c.answer;
        }
    }
    // Four cases with two lists of two print operations each make 16. The model is asked for anew
    // each time and not remembered, the unanswered case counts too, and the other operations ask
    // nothing.
    EXPECT_EQ(g_modelAnswer.asked, 16) << "asked for each print operation";
    // Only the first two cases leave anything out: 2 models x 2 lists x 2 print operations = 8.
    // The last case also has model 36 but gets no answer, so it adds nothing.
    EXPECT_EQ(SubOperationList::TakeLeftOutPrints(), 8) << "two of each list on models 36 and 40";
    EXPECT_EQ(SubOperationList::TakeLeftOutPrints(), 0) << "taken, the count starts again";
    // The slot is emptied before the window goes, so that no later request is sent to a destroyed
    // window.
    host.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
    ::DestroyWindow(database);
}

TEST(MultiButtonRecord, CopyCarriesEverySubOperationAndEveryWord)
{
    MultiButtonRecord source;
    BitCommandRecord* bit = new BitCommandRecord;
    bit->m_Comment = "first";
    source.m_SubOperations.Add(bit);
    KeyButtonRecord* key = new KeyButtonRecord;
    key->KeyButtonRecord::m_KeyText = "key text";
    source.m_SubOperations.Add(key);
    // No project database is registered in this test, so the model is unknown and the print
    // operation is copied, which is why three are expected below.
    source.m_SubOperations.Add(new PrintCommandRecord);
    source.m_DefaultSubKind = TYPE_WORD_COMMAND;
    source.MultiButtonRecord::m_SecondSpareWord = 4;
    source.m_ButtonColour = 0x010203;

    MultiButtonRecord copy;
    // Starts from a different kind than the source's, so the check below tells a copied word from
    // one the target kept.
    copy.m_DefaultSubKind = TYPE_SCREEN_COMMAND;
    copy.CopyFrom(source);
    ASSERT_EQ(copy.m_SubOperations.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
    {
        // The copy must make records of its own; with shared pointers, deleting them from one list
        // would leave the other pointing at freed memory.
        EXPECT_NE(copy.m_SubOperations[i], source.m_SubOperations[i])
            << "sub-operation " << i << " is a new record";
        EXPECT_EQ(copy.m_SubOperations[i]->m_TypeCode, source.m_SubOperations[i]->m_TypeCode) << i;
    }
    EXPECT_EQ(copy.m_SubOperations[0]->m_Comment, CString("first"));
    // The cast relies on the copy keeping the order: the key button was added second, so it is at
    // index 1.
    EXPECT_EQ(static_cast<KeyButtonRecord*>(copy.m_SubOperations[1])->KeyButtonRecord::m_KeyText,
              CString("key text"));
    EXPECT_EQ(copy.m_DefaultSubKind, static_cast<uint32_t>(TYPE_WORD_COMMAND)) << "every word is copied";
    EXPECT_EQ(copy.MultiButtonRecord::m_SecondSpareWord, 4u);
    EXPECT_EQ(copy.m_ButtonColour, 0x010203u);
    // Not set in this test: 2 is the value the multi button gives itself when it is made, and the
    // copy leaves it so.
    EXPECT_EQ(copy.PartsRecord::m_OperationKind, 2);

    MultiButtonRecord constructed(source);
    // The source's operations are gone before the constructed copy is read, so "first" can only
    // come from the copy's own record.
    source.m_SubOperations.DeleteAll();
    ASSERT_EQ(constructed.m_SubOperations.GetSize(), 3);
    EXPECT_EQ(constructed.m_SubOperations[0]->m_Comment, CString("first"));
    EXPECT_EQ(constructed.m_DefaultSubKind, static_cast<uint32_t>(TYPE_WORD_COMMAND));

    // A copy that deleted its old operations first would have nothing left to copy from, so the
    // size must still be 3.
    constructed.CopyFrom(constructed);
    EXPECT_EQ(constructed.m_SubOperations.GetSize(), 3);
}
