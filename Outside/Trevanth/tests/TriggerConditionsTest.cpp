// The trigger-condition library as the parts, the protocol manager and the serializer use it:
// "PLUGINS\Trevanth.dll" loaded from the installation folder, every request through slot 17, and a
// device manager window that knows two tags and accepts "D" addresses.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "CByteArray.h"
#include "CString.h"
#include "ConditionStore.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace TriggerConditionsTests
{
// The pointer is taken as const so that stored records can be passed without a cast at each call.
// Requests that answer into a record, a string or a byte array still write through it, so those
// need an object that is not const.
LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

TextValuesEntry Entry(int32_t kind, int32_t handle, const char* text)
{
    TextValuesEntry entry;
    entry.m_Values[0] = kind;
    entry.m_Values[1] = handle;
    entry.m_Text = text;
    return entry;
}

// The entry lists are the same whatever texts are given, so text and lists may disagree and a test
// can tell which of them an answer came from. No tokens are added: a check of such a record has
// only the text to go by.
FigureTextRecord Condition(const char* first, const char* second)
{
    FigureTextRecord condition;
    condition.m_FirstConditionText = first;
    condition.m_SecondConditionText = second;
    condition.m_FirstTexts.Add(Entry(TRIGGER_ENTRY_ADDRESS, 7, "D100"));
    condition.m_FirstTexts.Add(Entry(0, 0, "= 1"));
    condition.m_SecondTexts.Add(Entry(TRIGGER_ENTRY_ADDRESS, 8, "M5"));
    return condition;
}

// Each test gets its own slot table and a freshly loaded library, so no condition or number
// carries over between tests. TearDown runs before the members are destroyed, which means the
// library is freed while the slot table still exists.
class TriggerConditionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        // Null when loading failed, or when the test freed the library itself.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};

// Tags by handle; FIND_TAG answers 1 with a tag's handle in lParam, VALIDATE_ADDRESS accepts "D" and
// digits, GET_ADDRESS_TEXT gives a tag's present text.
class TriggerConditionsWithTagsTest : public TriggerConditionsTest
{
protected:
    void SetUp() override
    {
        TriggerConditionsTest::SetUp();
        // The script runs on each request and reads m_tags at that moment, so a test changes a
        // tag's name simply by writing to the map. The window enters its slot after the library
        // has loaded; a library that looked for the device manager only while loading would not
        // find it.
        m_deviceManager.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                                  { return AnswerDeviceRequest(message, wParam, lParam); });
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
    }

    // The parameters change roles with the message. For a text, wParam is the handle and lParam
    // the string to fill; for a tag search, wParam is the request and lParam receives the handle;
    // for a validation, lParam is the request.
    LRESULT AnswerDeviceRequest(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DM_GET_ADDRESS_TEXT)
        {
            const auto found = m_tags.find(static_cast<int32_t>(wParam));
            // An unknown handle answers 0 and leaves the caller's string alone, which is how a tag
            // without a present name is played.
            if (found == m_tags.end())
                return 0;
            *reinterpret_cast<CString*>(lParam) = found->second.c_str();
            return 1;
        }
        if (message == WM_DM_FIND_TAG)
        {
            // The spelling must match exactly: "D100" finds handle 7, while "D 100" finds no tag
            // and can pass only as a valid address.
            const std::string text(reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText);
            for (const auto& tag : m_tags)
                if (tag.second == text)
                {
                    *reinterpret_cast<AddressHandle*>(lParam) = static_cast<AddressHandle>(tag.first);
                    return 1;
                }
            return 0;
        }
        auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
        const std::string text(request->m_AddressText);
        // as the device manager does: the symbol and the number written together or one blank apart
        const size_t digits = text.compare(0, 2, "D ") == 0 ? 2 : 1;
        // For "D 100" the digits start at 2, for "D100" at 1. "D" alone is refused because nothing
        // follows the symbol, and "D 1 00" because the search from 2 meets the second blank.
        if (message == WM_DM_VALIDATE_ADDRESS)
            return text.size() > digits && text[0] == 'D' &&
                   text.find_first_not_of("0123456789", digits) == std::string::npos;
        return 0;
    }

    // A condition of the trigger checked from its text and stored under the setting's number.
    void StoreChecked(TriggerConditionSetting& setting, const char* text, int trigger)
    {
        FigureTextRecord condition;
        (trigger == 2 ? condition.m_SecondConditionText : condition.m_FirstConditionText) = text;
        // The check fills the record's lists from the text, and the store then keeps that same
        // record, so the order matters. A failed assertion ends only this helper; the calling test
        // goes on with the failure recorded.
        ASSERT_EQ(Send(trigger == 2 ? WM_TRIG_CHECK_CONDITION_2 : WM_TRIG_CHECK_CONDITION,
                       reinterpret_cast<WPARAM>(&setting), &condition),
                  1);
        ASSERT_EQ(Send(trigger == 2 ? WM_TRIG_STORE_CONDITION_2 : WM_TRIG_STORE_CONDITION,
                       reinterpret_cast<WPARAM>(&setting), &condition),
                  1);
    }

    // Declared before the window, so the map is destroyed after it and outlives the script that
    // reads it.
    std::map<int32_t, std::string> m_tags = {{7, "D100"}, {8, "Level"}};
    RecordingWindow m_deviceManager;
};

// The kinds of a trigger's words in written order, by its tokens: 1 address, 2 number, 3 operator.
std::string KindsOf(const FigureTextRecord& condition, int trigger = 1)
{
    const auto& tokens = trigger == 2 ? condition.m_SecondPairs : condition.m_FirstPairs;
    const auto& operands = trigger == 2 ? condition.m_SecondTexts : condition.m_FirstTexts;
    std::string kinds;
    // A token's m_First tells operator from operand and its m_Second is the place in that list.
    // "D100 = 1" has the tokens operand 0, operator 0, operand 1 and gives "132". Brackets count
    // as operators, so "(D100 + 1)" gives "31323".
    for (INT_PTR i = 0; i < tokens.GetSize(); ++i)
    {
        if (tokens[i].m_First == TRIG_TOKEN_OPERATOR)
            kinds += '3';
        else
            kinds += operands[tokens[i].m_Second].m_Values[TRIG_OPERAND_KIND] == TRIGGER_ENTRY_ADDRESS ? '1' : '2';
    }
    return kinds;
}

TEST_F(TriggerConditionsTest, LoadingRegistersSlot17AndFreeingEmptiesIt)
{
    EXPECT_NE(GetSlotWindow(SLOT_TRIGGER_CONDITIONS), nullptr);
    AfxFreeLibrary(m_library);
    // Cleared so that TearDown does not free the library a second time.
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_TRIGGER_CONDITIONS), nullptr);
}

TEST_F(TriggerConditionsTest, ConditionsAreKeptByNumberWithTheirEntriesAndTexts)
{
    const FigureTextRecord stored = Condition("D100 = 1", "M5");
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION, 4, &stored), 1);
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION, 0, &stored), 0); // no condition
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION, 5, nullptr), 0);

    FigureTextRecord read;
    ASSERT_EQ(Send(WM_TRIG_GET_CONDITION, 4, &read), 1);
    ASSERT_EQ(read.m_FirstTexts.GetSize(), 2);
    EXPECT_EQ(read.m_FirstTexts[0].m_Values[1], 7);
    EXPECT_STREQ(read.m_FirstTexts[1].m_Text, "= 1");
    FigureTextRecord second;
    // The same number answers for both triggers, since one record carries the lists and texts of
    // both; the message decides which trigger is meant, not where the record is kept.
    ASSERT_EQ(Send(WM_TRIG_GET_CONDITION_2, 4, &second), 1);
    EXPECT_EQ(second.m_SecondTexts[0].m_Values[1], 8);
    EXPECT_EQ(Send(WM_TRIG_GET_CONDITION, 9, &read), 0);

    CString text;
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT, 4, &text), 1);
    EXPECT_STREQ(text, "D100 = 1");
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT_2, 4, &text), 1);
    EXPECT_STREQ(text, "M5");
    // The string still holds "M5" from the request before, so the empty text expected next shows
    // that an unknown number clears it.
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT, 9, &text), 0);
    EXPECT_STREQ(text, "");
}

TEST_F(TriggerConditionsTest, APartsStoreNamesTheConditionByItsTriggerBlock)
{
    TriggerConditionSetting triggers;
    triggers.m_ConditionNumbers = {21, 22};
    const FigureTextRecord first = Condition("first", "");
    const FigureTextRecord second = Condition("", "second");
    // wParam is the block's address here, not a number. The message chooses the block's element:
    // the plain store uses 21, the one for the second trigger 22. Reading back by plain number
    // below shows where each record went.
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&triggers), &first), 1);
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION_2, reinterpret_cast<WPARAM>(&triggers), &second), 1);
    CString text;
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT, 21, &text), 1);
    EXPECT_STREQ(text, "first");
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT_2, 22, &text), 1);
    EXPECT_STREQ(text, "second");
}

TEST_F(TriggerConditionsTest, PrepareReleaseAndStep)
{
    FigureTextRecord remapped = Condition("old", "old");
    // Only the entry changes, as after a remapping of addresses; the text still says "old".
    // Preparing the first trigger joins "D200" and "= 1" to "D200 = 1" and leaves the second text,
    // which needs its own message.
    remapped.m_FirstTexts[0].m_Text = "D200";
    EXPECT_EQ(Send(WM_TRIG_PREPARE_CONDITION, TRIG_PREPARE_STORE, &remapped), 1);
    EXPECT_STREQ(remapped.m_FirstConditionText, "D200 = 1");
    EXPECT_STREQ(remapped.m_SecondConditionText, "old");
    EXPECT_EQ(Send(WM_TRIG_PREPARE_CONDITION_2, TRIG_PREPARE_STORE, &remapped), 1);
    EXPECT_STREQ(remapped.m_SecondConditionText, "M5");

    // Nothing is stored under 3 yet, so release and step both answer 0; after the store the same
    // two requests answer 1.
    EXPECT_EQ(Send(WM_TRIG_RELEASE_CONDITION, 3, nullptr), 0);
    EXPECT_EQ(Send(WM_TRIG_STEP_CONDITION, 3, nullptr), 0);
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION, 3, &remapped), 1);
    EXPECT_EQ(Send(WM_TRIG_RELEASE_CONDITION, 3, nullptr), 1);
    EXPECT_EQ(Send(WM_TRIG_STEP_CONDITION, 3, nullptr), 1);
    FigureTextRecord read; // a released condition is still there for a part that comes back
    EXPECT_EQ(Send(WM_TRIG_GET_CONDITION, 3, &read), 1);
}

TEST_F(TriggerConditionsWithTagsTest, ACheckReadsTheTextIntoAddressNumberAndOperatorEntries)
{
    // A minus with no operand before it belongs to the number: "-4" is one number and ">=-2.5" is
    // an operator and a number, while in "D100 - 4" it is the operator. "D 100 1" fails because
    // the address takes two words and the 1 then lacks an operator.
    const struct
    {
        const char* text;
        LRESULT valid;
        const char* kinds; // per entry: 1 address, 2 number, 3 operator
    } cases[] = {
        {"D100 = 1", 1, "132"},
        {"5", 1, "2"},
        {"-4", 1, "2"},
        {"Level>=-2.5", 1, "132"},
        {"(D100 + 1) * 2 <> D300", 1, "313233231"},
        {"D100 - 4", 1, "132"},
        {"D 100", 1, "1"},
        {"D 100 = 1", 1, "132"},
        {"(D 100 + D101) >= D 7", 1, "3131331"},
        {"Level = D 300", 1, "131"},
        {"", 0, ""},
        {"   ", 0, ""},
        {"D100 =", 0, ""},
        {"= 1", 0, ""},
        {"D100 1", 0, ""},
        {"D 100 1", 0, ""},
        {"D 1 00", 0, ""},
        {"D", 0, ""},
        {"Level 5", 0, ""},
        {"(D100 = 1", 0, ""},
        {"D100 = 1)", 0, ""},
        {"()", 0, ""},
        {"Pump = 1", 0, ""},
    };
    for (const auto& c : cases)
    {
        // The record starts with two entries in the first list and one in the second. The check
        // must replace or empty the first list and leave the second trigger alone, which the size
        // of 1 below confirms.
        FigureTextRecord condition = Condition(c.text, "");
        EXPECT_EQ(Send(WM_TRIG_CHECK_CONDITION, 0, &condition), c.valid) << c.text;
        EXPECT_EQ(KindsOf(condition), c.kinds) << c.text; // a failed check leaves no lists
        EXPECT_STREQ(condition.m_FirstConditionText, c.text) << c.text;
        EXPECT_EQ(condition.m_SecondTexts.GetSize(), 1) << c.text;
    }

    FigureTextRecord condition;
    condition.m_SecondConditionText = "Level = D300";
    ASSERT_EQ(Send(WM_TRIG_CHECK_CONDITION_2, 0, &condition), 1);
    EXPECT_TRUE(condition.m_FirstTexts.IsEmpty());
    ASSERT_EQ(condition.m_SecondTexts.GetSize(), 2); // the operands
    // A reading of the text stores just the operators written in it and adds no closing entry,
    // unlike the lists of the condition editor, which may end with TRIG_OPERATOR_END.
    ASSERT_EQ(condition.m_SecondIndexed.GetSize(), 1);
    EXPECT_EQ(condition.m_SecondIndexed[0].m_Index, 0); // "=" is operator 0
    EXPECT_EQ(KindsOf(condition, 2), "131");
    EXPECT_EQ(condition.m_SecondTexts[0].m_Values[TRIG_OPERAND_TAG], 8); // a known tag with its handle
    EXPECT_EQ(condition.m_SecondTexts[1].m_Values[TRIG_OPERAND_TAG], 0); // an address not registered yet
    EXPECT_STREQ(condition.m_SecondTexts[1].m_Text, "D300");

    // an address of two words is one operand, kept as written
    condition.m_SecondConditionText = "D 300 <> Level";
    ASSERT_EQ(Send(WM_TRIG_CHECK_CONDITION_2, 0, &condition), 1);
    // The record was checked before, so a size of 2 instead of 4 shows that a check replaces the
    // lists and does not append to them.
    ASSERT_EQ(condition.m_SecondTexts.GetSize(), 2);
    EXPECT_STREQ(condition.m_SecondTexts[0].m_Text, "D 300");
    EXPECT_EQ(condition.m_SecondTexts[0].m_Values[TRIG_OPERAND_KIND], TRIGGER_ENTRY_ADDRESS);
    EXPECT_STREQ(condition.m_SecondTexts[1].m_Text, "Level");
    EXPECT_EQ(condition.m_SecondTexts[1].m_Values[TRIG_OPERAND_TAG], 8);
    EXPECT_EQ(Send(WM_TRIG_CHECK_CONDITION, 0, nullptr), 0);
}

TEST_F(TriggerConditionsWithTagsTest, AStoreThroughATriggerWithoutANumberGivesItANewOne)
{
    TriggerConditionSetting setting;
    StoreChecked(setting, "D100 = 1", 1);
    StoreChecked(setting, "Level", 2);
    // The setting was passed by address, and the store wrote the new numbers into it. A caller
    // therefore has to read them after the store, and must keep the block to name the condition
    // again.
    const uint32_t first = setting.m_ConditionNumbers[0];
    const uint32_t second = setting.m_ConditionNumbers[1];
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);

    // The element now holds a number, so the store overwrites the condition under it. Taking a new
    // number here would leave every holder of the old one with the old text.
    StoreChecked(setting, "D100 = 2", 1); // the trigger keeps its number
    EXPECT_EQ(setting.m_ConditionNumbers[0], first);
    CString text;
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT, first, &text), 1);
    EXPECT_STREQ(text, "D100 = 2");
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT_2, second, &text), 1);
    EXPECT_STREQ(text, "Level");

    TriggerConditionSetting other;
    // A second block without numbers must not receive one in use, even though its condition is
    // unrelated to those stored before.
    StoreChecked(other, "5", 1);
    EXPECT_NE(other.m_ConditionNumbers[0], first);
    EXPECT_NE(other.m_ConditionNumbers[0], second);
}

TEST_F(TriggerConditionsWithTagsTest, ARefreshAfterARenameGivesTheStoredConditionsTheirTagsPresentNames)
{
    TriggerConditionSetting setting;
    StoreChecked(setting, "Level > 5", 1);
    StoreChecked(setting, "D100 = 1", 2);
    // Handle 8 now answers "Tank". The entry of "Level > 5" holds that handle, so the refresh can
    // replace its text and join "Tank > 5" without reading the old name, which no tag carries any
    // more.
    m_tags[8] = "Tank";
    m_tags.erase(7); // a handle without a text keeps the text it has
    EXPECT_EQ(Send(WM_TRIG_REFRESH_CONDITIONS, 0, nullptr), 1);
    CString text;
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT, setting.m_ConditionNumbers[0], &text), 1);
    EXPECT_STREQ(text, "Tank > 5");
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT_2, setting.m_ConditionNumbers[1], &text), 1);
    EXPECT_STREQ(text, "D100 = 1");
}

TEST_F(TriggerConditionsWithTagsTest, ACompiledConditionRebuildsWithItsTagsPresentNames)
{
    TriggerConditionSetting setting;
    StoreChecked(setting, "(D100 + 1) * 2 > Level", 1);
    StoreChecked(setting, "D300", 2);
    CByteArray code;
    ASSERT_EQ(Send(WM_TRIG_COMPILE_CONDITION, reinterpret_cast<WPARAM>(&setting), &code), 1);
    CByteArray secondCode;
    ASSERT_EQ(Send(WM_TRIG_COMPILE_CONDITION_2, reinterpret_cast<WPARAM>(&setting), &secondCode), 1);
    while (code.GetSize() % 4 != 0) // as a part record stores it
        code.Add(0);

    m_tags[8] = "Tank"; // renamed since the compile
    FigureTextRecord rebuilt = Condition("(D100 + 1) * 2 > Level", "");
    // "Level" is no tag since the rename and no "D" address either, so the old text cannot be
    // read. The failure also empties the first lists, and the rebuild below starts from the code
    // alone.
    EXPECT_EQ(Send(WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&setting), &rebuilt), 0);
    EXPECT_EQ(Send(WM_TRIG_PREPARE_FROM_SETTING, reinterpret_cast<WPARAM>(&setting), &rebuilt), 1);
    EXPECT_TRUE(rebuilt.m_FirstTexts.IsEmpty());
    ASSERT_EQ(Send(WM_TRIG_REBUILD_CONDITION, reinterpret_cast<WPARAM>(&code), &rebuilt), 1);
    // The name comes from handle 8, not from the text that was compiled. One blank stands between
    // any two words, brackets included, so the result differs in spacing from the text first
    // stored.
    EXPECT_STREQ(rebuilt.m_FirstConditionText, "( D100 + 1 ) * 2 > Tank");
    EXPECT_EQ(KindsOf(rebuilt), "313233231");
    // The operands are D100, 1, 2 and the tag, in written order, so index 2 is the constant 2 and
    // index 3 the tag with handle 8. Brackets and operators are not counted here.
    ASSERT_EQ(rebuilt.m_FirstTexts.GetSize(), 4);
    EXPECT_EQ(rebuilt.m_FirstTexts[3].m_Values[TRIG_OPERAND_TAG], 8);
    EXPECT_DOUBLE_EQ(OperandValue(rebuilt.m_FirstTexts[2]), 2.0);
    EXPECT_EQ(Send(WM_TRIG_CHECK_CONDITION, 0, &rebuilt), 1); // the rebuilt text checks again

    FigureTextRecord second;
    // D300 is not among the tags and the record is new, so its text can only come from the code.
    // The second trigger's message must also leave the first lists empty.
    ASSERT_EQ(Send(WM_TRIG_REBUILD_CONDITION_2, reinterpret_cast<WPARAM>(&secondCode), &second), 1);
    EXPECT_STREQ(second.m_SecondConditionText, "D300");
    EXPECT_TRUE(second.m_FirstTexts.IsEmpty());
}

TEST_F(TriggerConditionsWithTagsTest, DamagedOrForeignCodeRebuildsNothingAndAnUnknownConditionCompilesNothing)
{
    TriggerConditionSetting setting;
    StoreChecked(setting, "D100 = 1", 1);
    CByteArray good;
    ASSERT_EQ(Send(WM_TRIG_COMPILE_CONDITION, reinterpret_cast<WPARAM>(&setting), &good), 1);

    CByteArray truncated(good);
    truncated.SetSize(good.GetSize() - 1);
    CByteArray foreign(good);
    foreign[0] = 'X';
    CByteArray trailing(good);
    // A zero alone could pass as padding; the 5 after it makes the rest of the code foreign data.
    trailing.Add(0);
    trailing.Add(5);
    CByteArray empty;
    for (const CByteArray* code : {&truncated, &foreign, &trailing, &empty})
    {
        // A refused rebuild leaves both the text and the two entries, whereas a failed check
        // empties the lists of its trigger.
        FigureTextRecord untouched = Condition("kept", "");
        EXPECT_EQ(Send(WM_TRIG_REBUILD_CONDITION, reinterpret_cast<WPARAM>(code), &untouched), 0);
        EXPECT_STREQ(untouched.m_FirstConditionText, "kept");
        EXPECT_EQ(untouched.m_FirstTexts.GetSize(), 2);
    }
    FigureTextRecord record;
    EXPECT_EQ(Send(WM_TRIG_REBUILD_CONDITION, 0, &record), 0);

    TriggerConditionSetting unknown;
    // Number 77 was never stored and compiles nothing. The second request fails for another
    // reason: the setting's second trigger was never given a condition. Neither may write to the
    // code.
    unknown.m_ConditionNumbers = {77, 0};
    CByteArray code;
    EXPECT_EQ(Send(WM_TRIG_COMPILE_CONDITION, reinterpret_cast<WPARAM>(&unknown), &code), 0);
    EXPECT_EQ(Send(WM_TRIG_COMPILE_CONDITION_2, reinterpret_cast<WPARAM>(&setting), &code), 0);
    EXPECT_TRUE(code.IsEmpty());
}

// A part's value expression compiled by the installation's script compiler comes back as its text
// from the code alone, into the details the last preparation from a setting named, and stands as it
// is when settled; code of another form, or a rebuild with nothing prepared, changes nothing.
TEST_F(TriggerConditionsTest, AValueExpressionsTextComesBackFromTheScriptCompilersCode)
{
    HINSTANCE compiler = AfxLoadLibrary(InstalledFile("PLUGINS\\Quillet.dll").c_str());
    ASSERT_NE(compiler, nullptr);
    auto compile = reinterpret_cast<ScriptCompileFunction>(GetProcAddress(compiler, SCRIPT_COMPILE_EXPORT));
    ASSERT_NE(compile, nullptr);
    DataBlockRecord script;
    // Head and tail are the same constants that ExpressionCode::Rebuild cuts off, so what comes
    // back should be exactly the part between them.
    script.m_SourceText = CString(TRIG_EXPRESSION_HEAD) + "[D100] * 2 + 1" + TRIG_EXPRESSION_TAIL;
    script.SetCompileKind(COMPILE_KIND_SCRIPT);
    ASSERT_EQ(compile(&script), 1);
    CByteArray code;
    code.Copy(script.m_Bytes);
    while (code.GetSize() % 4 != 0) // as a part record stores it
        code.Add(0);

    TriggerConditionSetting setting;
    FigureTextRecord details;
    // This text has two letters O where the compiled one has zeros. Finding "[D100]" afterwards
    // proves that the text was taken from the code and not simply left standing.
    details.m_FirstConditionText = "[D1OO] * 2 + 1";
    details.m_FirstDataType = 3;
    ASSERT_EQ(Send(WM_TRIG_PREPARE_FROM_SETTING, reinterpret_cast<WPARAM>(&setting), &details), 1);
    // No record is passed: the rebuild writes into the details named by the preparation just
    // before, so these must stay alive and in place between the two requests.
    ASSERT_EQ(Send(WM_TRIG_REBUILD_EXPRESSION, reinterpret_cast<WPARAM>(&code), nullptr), 1);
    EXPECT_EQ(Send(WM_TRIG_PREPARE_CONDITION, TRIG_PREPARE_EXPRESSION, &details), 1);
    EXPECT_STREQ(details.m_FirstConditionText, "[D100] * 2 + 1");
    EXPECT_EQ(details.m_FirstDataType, 3u) << "the data type stays";
    EXPECT_EQ(Send(WM_TRIG_REBUILD_EXPRESSION, reinterpret_cast<WPARAM>(&code), nullptr), 0)
        << "the prepared details were used";

    CByteArray foreign(code);
    foreign[0] = 'X';
    CByteArray noReturn;
    DataBlockRecord statement;
    // This compiles, but as an assignment and not as "RETURN = ...", so its signature is right and
    // its text is refused.
    statement.m_SourceText = "[D100] = 1;";
    statement.SetCompileKind(COMPILE_KIND_SCRIPT);
    ASSERT_EQ(compile(&statement), 1);
    noReturn.Copy(statement.m_Bytes);
    CByteArray truncated;
    truncated.Copy(code);
    // Eight bytes end inside the head, which is the signature, the compile kind and the reference
    // count, so there is no source to read.
    truncated.SetSize(8);
    for (const CByteArray* other : {&foreign, &noReturn, &truncated})
    {
        FigureTextRecord kept;
        kept.m_FirstConditionText = "kept";
        // Each round prepares its own record; otherwise a rebuild could fail for want of a
        // preparation and say nothing about the code.
        ASSERT_EQ(Send(WM_TRIG_PREPARE_FROM_SETTING, reinterpret_cast<WPARAM>(&setting), &kept), 1);
        EXPECT_EQ(Send(WM_TRIG_REBUILD_EXPRESSION, reinterpret_cast<WPARAM>(other), &kept), 0);
        EXPECT_STREQ(kept.m_FirstConditionText, "kept");
    }
    AfxFreeLibrary(compiler);
}

// A new number stays below the first address a part's trigger block can have, so that a store by
// number is never taken for a block.
TEST(ConditionStoreTest, ANewNumberIsTheLowestFreeOneBelowTheAddressesAndNoneWhenAllAreHeld)
{
    ConditionStore store;
    EXPECT_EQ(store.NewNumber(), 1u);
    const FigureTextRecord condition;
    for (uint32_t number : {1u, 2u, ConditionStore::kNumberLimit - 1})
        ASSERT_TRUE(store.Store(number, condition));
    // The high number held at the limit does not matter: the walk goes up from 1 and stops at the
    // gap at 3.
    EXPECT_EQ(store.NewNumber(), 3u);
    for (uint32_t number = 3; number < ConditionStore::kNumberLimit - 1; ++number)
        store.Store(number, condition);
    // All numbers from 1 to 65535 are held now, so the walk reaches the limit of 65536 and the
    // answer is 0, which no condition can have.
    EXPECT_EQ(store.NewNumber(), 0u);
}

// The numbers stored between two asks, by number or at the run's end, count for the next ask.
TEST(ConditionStoreTest, ANewNumberSeesTheNumbersStoredSinceTheLastOne)
{
    ConditionStore store;
    const FigureTextRecord condition;
    for (uint32_t number : {1u, 2u, 4u})
        store.Store(number, condition);
    EXPECT_EQ(store.NewNumber(), 3u);
    // Asking reserves nothing; the number is taken only by a store, so a second ask gives the same
    // answer.
    EXPECT_EQ(store.NewNumber(), 3u);
    store.Store(3, condition);
    EXPECT_EQ(store.NewNumber(), 5u);
    // Storing 6 first leaves the run ending at 5. When 5 follows, the walk passes both and answers
    // 7.
    store.Store(6, condition);
    store.Store(5, condition);
    EXPECT_EQ(store.NewNumber(), 7u);
    // A release only raises the count, so 2 stays held and is not offered again.
    store.Release(2);
    EXPECT_EQ(store.NewNumber(), 7u);
}

// A null device makes a constant. Its text stays empty, so any number seen later in a condition's
// text must have been written from the value.
TextValuesEntry Operand(const char* device, double value = 0, int32_t option = 0)
{
    TextValuesEntry operand;
    operand.m_Values[TRIG_OPERAND_KIND] = device != nullptr ? TRIGGER_ENTRY_ADDRESS : TRIGGER_ENTRY_CONSTANT;
    operand.m_Text = device != nullptr ? device : "";
    operand.m_Values[TRIG_OPERAND_OPTION] = option;
    SetOperandValue(operand, value);
    return operand;
}

IndexedTextEntry Operator(int32_t code)
{
    IndexedTextEntry op;
    op.m_Index = code;
    // Codes outside the symbol table get an empty text; the test for a negative code is needed
    // because the code is signed and used as an index.
    op.m_Text = code >= 0 && code < TRIG_OPERATOR_COUNT ? TRIG_OPERATOR_SYMBOLS[code] : "";
    return op;
}

// The condition editor's request: announced with wParam 1, its text comes from its operands and
// operators in the order of its tokens (constants written from their values); its lists and options
// stay, device operands take the handles the reading found. Without the announcement, or without
// tokens, the text is read as it stands.
TEST_F(TriggerConditionsWithTagsTest, AnAnnouncedEditorRequestIsCheckedFromItsListsInTokenOrder)
{
    // The first value names the list, 1 for operands and 2 for operators, and the second the place
    // in it. Read in order with the entries below, they give Level, +, -12, >=, 2.5. The closing
    // operator has no token and adds nothing to the text.
    const uint32_t kTokens[][2] = {{1, 0}, {2, 0}, {1, 1}, {2, 1}, {1, 2}};
    for (int trigger : {1, 2})
    {
        FigureTextRecord request;
        auto& operands = trigger == 2 ? request.m_SecondTexts : request.m_FirstTexts;
        auto& operators = trigger == 2 ? request.m_SecondIndexed : request.m_FirstIndexed;
        auto& tokens = trigger == 2 ? request.m_SecondPairs : request.m_FirstPairs;
        operands.Add(Operand("Level", 0, 1));
        operands.Add(Operand(nullptr, -12));
        operands.Add(Operand(nullptr, 2.5));
        operators.Add(Operator(6));  // +
        operators.Add(Operator(3));  // >=
        operators.Add(Operator(TRIG_OPERATOR_END));
        for (const auto& token : kTokens)
            tokens.Add(ValuePairEntry(token[0], token[1]));
        CString& text = trigger == 2 ? request.m_SecondConditionText : request.m_FirstConditionText;
        text = "stale";
        const UINT prepare = trigger == 2 ? WM_TRIG_PREPARE_CONDITION_2 : WM_TRIG_PREPARE_CONDITION;
        const UINT check = trigger == 2 ? WM_TRIG_CHECK_CONDITION_2 : WM_TRIG_CHECK_CONDITION;
        // "stale" is neither a tag nor an address, so 0 shows that the text was read; the lists
        // alone would have passed.
        EXPECT_EQ(Send(check, 0, &request), 0) << "not announced: the stale text is read";
        // the failed reading emptied the lists: build them again
        operands.RemoveAll();
        operands.Add(Operand("Level", 0, 1));
        operands.Add(Operand(nullptr, -12));
        operands.Add(Operand(nullptr, 2.5));
        operators.RemoveAll();
        operators.Add(Operator(6));
        operators.Add(Operator(3));
        // The tokens are added without being emptied here, so the size of 5 expected below also
        // shows that the failed reading had cleared them.
        for (const auto& token : kTokens)
            tokens.Add(ValuePairEntry(token[0], token[1]));
        ASSERT_EQ(Send(prepare, TRIG_PREPARE_EXPRESSION, &request), 1);
        ASSERT_EQ(Send(check, 0, &request), 1) << trigger;
        EXPECT_STREQ(text, "Level + -12 >= 2.5");
        ASSERT_EQ(operands.GetSize(), 3);
        // The operand was built without a handle; 8 comes from looking up "Level". The option of 1
        // set by the editor has to survive that, since the text has no place for it.
        EXPECT_EQ(operands[0].m_Values[TRIG_OPERAND_TAG], 8);
        EXPECT_EQ(operands[0].m_Values[TRIG_OPERAND_OPTION], 1);
        EXPECT_DOUBLE_EQ(OperandValue(operands[1]), -12.0);
        EXPECT_EQ(tokens.GetSize(), 5);

        // an announcement serves one check only
        text = "Level";
        EXPECT_EQ(Send(check, 0, &request), 1);
        // One operand instead of three: this time the text was read, and the editor's lists were
        // replaced by it.
        EXPECT_EQ(operands.GetSize(), 1);
    }
}

// The settling of an expression rebuild accepts the record only when the rebuild gave it its text: code
// of another form leaves the text and is refused. Either way nothing is announced, so the record's next
// check reads its own text, not its lists; the condition editor's record, which has its tokens, is
// announced even where a rebuild named it.
TEST_F(TriggerConditionsWithTagsTest, ARebuiltExpressionIsAcceptedOnlyWhenItsCodeGaveItsTextAndIsNoAnnouncement)
{
    CByteArray code;
    const CString source = CString(TRIG_EXPRESSION_HEAD) + "Level" + TRIG_EXPRESSION_TAIL;
    const uint32_t head[2] = {COMPILE_KIND_SCRIPT, 0};
    // The code is laid out by hand: four bytes of signature, two 32-bit values for kind and count,
    // then the source without a closing zero. This form needs no compiler library in the test.
    code.SetSize(SCRIPT_CODE_HEAD_SIZE + source.GetLength());
    std::memcpy(code.GetData(), SCRIPT_CODE_SIGNATURE, 4);
    std::memcpy(code.GetData() + 4, head, sizeof head);
    std::memcpy(code.GetData() + SCRIPT_CODE_HEAD_SIZE, static_cast<LPCSTR>(source), source.GetLength());
    CByteArray foreign(code);
    foreign[0] = 'X';
    TriggerConditionSetting setting;
    for (const CByteArray* given : {&code, &foreign})
    {
        const bool rebuilt = given == &code;
        FigureTextRecord details;
        // An unfinished expression, so the rebuilt "Level" and the untouched text cannot be
        // confused.
        details.m_FirstConditionText = "Level +";
        ASSERT_EQ(Send(WM_TRIG_PREPARE_FROM_SETTING, reinterpret_cast<WPARAM>(&setting), &details), 1);
        EXPECT_EQ(Send(WM_TRIG_REBUILD_EXPRESSION, reinterpret_cast<WPARAM>(given), nullptr), rebuilt ? 1 : 0);
        EXPECT_EQ(Send(WM_TRIG_PREPARE_CONDITION, TRIG_PREPARE_EXPRESSION, &details), rebuilt ? 1 : 0);
        EXPECT_STREQ(details.m_FirstConditionText, rebuilt ? "Level" : "Level +");
        // lists that an announced check would read in place of the text
        details.m_FirstTexts.Add(Operand("Level"));
        details.m_FirstIndexed.Add(Operator(TRIG_OPERATOR_END));
        details.m_FirstPairs.Add(ValuePairEntry(TRIG_TOKEN_OPERAND, 0));
        // Text and lists now disagree: the lists hold the valid single operand "Level", while
        // "Level >" lacks its last operand. The check's answer therefore tells which was read, 0
        // for the text and 1 for the lists.
        details.m_FirstConditionText = "Level >";
        EXPECT_EQ(Send(WM_TRIG_CHECK_CONDITION, 0, &details), 0) << "its own text is read: " << rebuilt;
    }
    // a record whose rebuild was never settled, taken up by the condition editor with its tokens, is
    // announced as any other
    FigureTextRecord request;
    ASSERT_EQ(Send(WM_TRIG_PREPARE_FROM_SETTING, reinterpret_cast<WPARAM>(&setting), &request), 1);
    // The refused rebuild leaves this record named by a preparation that is never settled. The
    // tokens added next are what make the following request an announcement and not a settling.
    EXPECT_EQ(Send(WM_TRIG_REBUILD_EXPRESSION, reinterpret_cast<WPARAM>(&foreign), nullptr), 0);
    request.m_FirstTexts.Add(Operand("Level"));
    request.m_FirstIndexed.Add(Operator(TRIG_OPERATOR_END));
    request.m_FirstPairs.Add(ValuePairEntry(TRIG_TOKEN_OPERAND, 0));
    request.m_FirstConditionText = "Level >";
    EXPECT_EQ(Send(WM_TRIG_PREPARE_CONDITION, TRIG_PREPARE_EXPRESSION, &request), 1);
    EXPECT_EQ(Send(WM_TRIG_CHECK_CONDITION, 0, &request), 1) << "read from its lists";
}

// A refused text's reason goes to the request's window as 1025, a record whose text follows three
// words; a request without a window hears nothing.
TEST_F(TriggerConditionsWithTagsTest, ARefusalsReasonGoesToTheRequestsWindow)
{
    RecordingWindow owner;
    owner.RecordAlso({WM_TRIG_NOTIFY_REFUSAL});
    std::vector<std::string> reasons;
    owner.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        // The text is copied while the message is handled, so the test does not depend on how long
        // the sender keeps its record.
        if (message == WM_TRIG_NOTIFY_REFUSAL && lParam != 0)
            reasons.push_back(static_cast<LPCSTR>(reinterpret_cast<const ConditionRefusal*>(lParam)->m_Text));
        return 0;
    });
    const struct
    {
        const char* text;
        const char* reason;
    } cases[] = {
        {"D100 =", "The condition ends without its last operand."},
        {"Pump = 1", "\"Pump\" is neither a device address, a tag nor a number."},
        {"(D100 = 1", "A bracket of the condition is not closed."},
        {"= 1", "An operand is missing before \"=\"."},
        {"D100 1", "An operator is missing before \"1\"."},
        {"", "Enter a condition."},
    };
    for (const auto& c : cases)
    {
        FigureTextRecord request(owner.Handle());
        request.m_SecondConditionText = c.text;
        // Emptied for each case, so a size of 1 means that this refusal sent exactly one reason.
        reasons.clear();
        EXPECT_EQ(Send(WM_TRIG_CHECK_CONDITION_2, 0, &request), 0) << c.text;
        ASSERT_EQ(reasons.size(), 1u) << c.text;
        EXPECT_EQ(reasons[0], c.reason);
    }
    std::string many = "D1";
    // "D1" is the first operand and the loop adds TRIG_MOST_OPERANDS more, which makes one too
    // many although the text is otherwise well formed.
    for (int i = 0; i < TRIG_MOST_OPERANDS; ++i)
        many += " + 1";
    FigureTextRecord request(owner.Handle());
    request.m_FirstConditionText = many.c_str();
    reasons.clear();
    EXPECT_EQ(Send(WM_TRIG_CHECK_CONDITION, 0, &request), 0) << "33 operands";
    EXPECT_EQ(reasons.size(), 1u);
    FigureTextRecord orphan;
    orphan.m_FirstConditionText = "D100 =";
    reasons.clear();
    // The same text brought a reason in the cases above; only the window is absent here, and the
    // refusal itself stays.
    EXPECT_EQ(Send(WM_TRIG_CHECK_CONDITION, 0, &orphan), 0);
    EXPECT_TRUE(reasons.empty());
}
} // namespace TriggerConditionsTests
