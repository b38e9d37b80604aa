/*
 * Checks the text lookups and the row printers of CReportWriter without a printer or the real
 * components. A test puts scripted windows into the slots of the components it needs, calls the
 * writer, and compares the recorded device calls with literal expected ones. A slot left empty
 * stands for an absent component, which several tests use on purpose. Texts appear as "T<n>", so
 * an expected string shows directly which text number the writer chose.
 */
#include <gtest/gtest.h>

#include "CReportWriter.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "ReportFixture.h"
#include "SlotTable.h"

namespace
{
// Adds nothing to its base, so the tests see the base class's own behaviour.
class PlainWriter : public CReportWriter
{
};

// Sets just the type code, which decides the extra rows of some parts; the other fields stay as
// PartsRecord leaves them until a test fills them.
class TestPart : public PartsRecord
{
public:
    explicit TestPart(int32_t typeCode) { m_TypeCode = typeCode; }
};

using Lookup = void (CReportWriter::*)(int32_t, CString&);
// One row of the lookup table. The member pointer lets a single loop call different lookups of the
// same signature, and textId is the number expected back, so code 3 of GetPatternText must give
// "T3032".
struct LookupCase
{
    const char* name;
    Lookup lookup;
    int32_t code;
    int textId;
};

class ReportWriterTest : public ReportFixture
{
protected:
    PlainWriter m_writer;
};

TEST_F(ReportWriterTest, CodeLookupsSelectTheirTextNumbers)
{
    // Several rows pin codes that share a text or have none of their own: patterns 0 and 2 both
    // give 25, while screen type 3 and condition kind 8 give 0. Text 0 is still requested from the
    // string double, so the result there is "T0" and not an empty string.
    const LookupCase cases[] = {
        {"pattern 0", &CReportWriter::GetPatternText, 0, 25},
        {"pattern 2", &CReportWriter::GetPatternText, 2, 25},
        {"pattern 3", &CReportWriter::GetPatternText, 3, 3032},
        {"pattern 4", &CReportWriter::GetPatternText, 4, 3034},
        {"scale 0", &CReportWriter::GetScaleText, 0, 3213},
        {"scale 1", &CReportWriter::GetScaleText, 1, 3152},
        {"scale 8", &CReportWriter::GetScaleText, 8, 3156},
        {"attribute 3", &CReportWriter::GetTextAttributeText, 3, 3151},
        {"attribute -1", &CReportWriter::GetTextAttributeText, -1, 3030},
        {"value weight 2", &CReportWriter::GetValueWeightText, 2, 29165},
        {"value weight 1", &CReportWriter::GetValueWeightText, 1, 29166},
        {"data kind 2", &CReportWriter::GetDataKindText, 2, 3059},
        {"data kind 3", &CReportWriter::GetDataKindText, 3, 3058},
        {"7416 of 5", &CReportWriter::GetCode7416Text, 5, 7421},
        {"7422 of 4", &CReportWriter::GetCode7422Text, 4, 7422},
        {"switch 1", &CReportWriter::GetSwitchText, 1, 5402},
        {"switch 2", &CReportWriter::GetSwitchText, 2, 5401},
        {"3232 of 0", &CReportWriter::Code3232Text, 0, 3232},
        {"screen type 2", &CReportWriter::ScreenTypeText, 2, 67},
        {"screen type 3", &CReportWriter::ScreenTypeText, 3, 0},
        {"frame style 0", &CReportWriter::FrameStyleText, 0, 3140},
        {"frame style 8", &CReportWriter::FrameStyleText, 8, 3225},
        {"condition kind 7", &CReportWriter::ConditionKindText, 7, 86},
        {"condition kind 8", &CReportWriter::ConditionKindText, 8, 0},
        {"data format 4", &CReportWriter::DataFormatText, 4, 20008},
        {"screen operation 2", &CReportWriter::ScreenOperationText, 2, 3523},
        {"screen operation 13", &CReportWriter::ScreenOperationText, 13, 3525},
        {"screen operation 14", &CReportWriter::ScreenOperationText, 14, 3093},
        {"screen operation 11", &CReportWriter::ScreenOperationText, 11, 3522},
        {"design kind 0", &CReportWriter::DesignKindText, 0, 3011},
        {"operation kind 3", &CReportWriter::OperationKindText, 3, 6818},
        {"6604 of 1", &CReportWriter::Code6604Text, 1, 3183},
        {"3198 of 0", &CReportWriter::Code3198Text, 0, 3119},
        {"7421 of 0", &CReportWriter::Code7421Text, 0, 7416},
    };
    for (const LookupCase& c : cases)
    {
        // The old content makes a lookup fail the test if it returns without writing to the
        // string.
        CString text = "left over";
        (m_writer.*c.lookup)(c.code, text);
        EXPECT_EQ(TextOf(c.textId), std::string(text)) << c.name;
    }
    EXPECT_EQ(TextOf(10021), std::string(m_writer.CharsetText(163)));
    EXPECT_EQ(TextOf(10022), std::string(m_writer.CharsetText(130)));
    EXPECT_EQ(TextOf(5355), std::string(m_writer.CharsetText(1)));
}

TEST_F(ReportWriterTest, LookupsLeaveTheTextEmptyWithoutStringResources)
{
    // With the slot empty nobody answers the text request. Pattern 3 would otherwise give "T3032";
    // now the lookup must still clear the caller's old content.
    ClearSlot(SLOT_STRING_RESOURCES);
    CString text = "left over";
    m_writer.GetPatternText(3, text);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(ReportWriterTest, PositionRowsGiveCornerAndInclusiveSize)
{
    // Both edges belong to the part, so a size is end - start + 1: the width is 10 - 10 + 1 = 1
    // and the height 29 - 20 + 1 = 10.
    TestPart part(501);
    part.m_StartPoint = CPoint(10, 20);
    part.m_EndPoint = CPoint(10, 29); // equal edges: width 1
    m_writer.PrintPositionRows(part);
    EXPECT_TRUE(CallsAre(Calls(), {R"(PrintTextIdValue(3195,"10,20",0))", R"(PrintTextIdValue(3196,"1",0))",
                                   R"(PrintTextIdValue(3197,"10",0))"}));
}

// One condition kind with the rows it must print. addressKnown switches the device manager double
// between giving an address and refusing, which selects the fallback text.
struct ConditionCase
{
    const char* name;
    int32_t typeCode;
    uint32_t kind;
    bool addressKnown;
    std::vector<std::string> expected;
};

// An address takes two requests. The condition number 9 goes to the trigger double, which returns
// a record whose value 42 then goes to the device double, which turns it into "D100". Kinds that
// print the condition's text take "D100 > 5" straight from that record.
TEST_F(ReportWriterTest, ConditionRowsFollowTheConditionKind)
{
    RecordingWindow conditions(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_TRIG_GET_CONDITION || wParam != 9)
                return 0;
            auto* record = reinterpret_cast<FigureTextRecord*>(lParam);
            record->m_FirstConditionText = "D100 > 5";
            TextValuesEntry entry;
            // The value sits at index 1 and the device double accepts 42 alone, so a writer that
            // read another index would print the fallback text instead of "D100".
            entry.m_Values[1] = 42;
            record->m_FirstTexts.Add(entry);
            return 1;
        });
    // Captured by reference in the device script, so each case can change the answer without a new
    // window.
    bool addressKnown = true;
    RecordingWindow devices(
        [&addressKnown](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DM_GET_ADDRESS_TEXT || wParam != 42 || !addressKnown)
                return 0;
            *reinterpret_cast<CString*>(lParam) = "D100";
            return 1;
        });
    PutDouble(SLOT_TRIGGER_CONDITIONS, conditions);
    PutDouble(SLOT_DEVICE_MANAGER, devices);
    const std::string comment = R"(PrintTextIdValue(3065,"note",1))";
    // Kinds 0 and 8 print the kind and the comment alone. Type code 516 adds row 3051 for kind 1,
    // but not for kind 7, whose condition text goes into row 187 where kind 3 uses 3052. With the
    // address refused, row 89 stays and shows T3167.
    const ConditionCase cases[] = {
        {"kind 0", 501, 0, true, {R"(PrintTextIdValue(3050,"T3091",1))", comment}},
        {"kind 8", 501, 8, true, {R"(PrintTextIdValue(3050,"T0",1))", comment}},
        {"kind 1",
         501,
         1,
         true,
         {R"(PrintTextIdValue(3050,"T3054",1))", R"(PrintTextIdValue(89,"D100",1))", comment}},
        {"kind 1 bar graph",
         516,
         1,
         true,
         {R"(PrintTextIdValue(3050,"T3054",1))", R"(PrintTextIdValue(3051,"T3057",1))",
          R"(PrintTextIdValue(89,"D100",1))", comment}},
        {"kind 5 unknown address",
         501,
         5,
         false,
         {R"(PrintTextIdValue(3050,"T3148",1))", R"(PrintTextIdValue(89,"T3167",1))", comment}},
        {"kind 3",
         501,
         3,
         true,
         {R"(PrintTextIdValue(3050,"T3053",1))", R"(PrintTextIdValue(3051,"T3057",1))",
          R"(PrintTextIdValue(3052,"D100 > 5",1))", comment}},
        {"kind 7 bar graph",
         516,
         7,
         true,
         {R"(PrintTextIdValue(3050,"T86",1))", R"(PrintTextIdValue(187,"D100 > 5",1))", comment}},
    };
    for (const ConditionCase& c : cases)
    {
        TestPart part(c.typeCode);
        part.ConditionKind() = c.kind;
        part.ConditionValueKind() = 1;
        part.ConditionComment() = "note";
        part.m_Trigger.m_ConditionNumbers[0] = 9; // the library's number of the condition
        part.m_Trigger.m_KindMarker = 1;
        addressKnown = c.addressKnown;
        // Calls pile up in the device, so without this each case would also see the rows of the
        // cases before it.
        Device().Clear();
        m_writer.PrintOperationConditionRows(part);
        EXPECT_TRUE(CallsAre(Calls(), c.expected)) << c.name;
    }
}

// No doubles are put in for conditions or devices, so both requests go unanswered. The rows for
// kind, address and comment must still appear, with T3167 as the address and an empty comment.
TEST_F(ReportWriterTest, ConditionWithoutTriggerLibraryPrintsEmptyTextAndNoAddress)
{
    TestPart part(501);
    part.ConditionKind() = 2;
    m_writer.PrintOperationConditionRows(part);
    EXPECT_TRUE(CallsAre(Calls(), {R"(PrintTextIdValue(3050,"T3055",1))", R"(PrintTextIdValue(89,"T3167",1))",
                                   R"(PrintTextIdValue(3065,"",1))"}));
}

TEST_F(ReportWriterTest, SecurityRowOnlyWhileSecurityIsActiveAndNoneForAnEmptyName)
{
    // The user manager slot is still empty here, which counts as inactive security: no row at all.
    m_writer.PrintSecurityRow(3, 12006);
    EXPECT_TRUE(Calls().empty());
    RecordingWindow security(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SEC_IS_ACTIVE)
                *reinterpret_cast<int32_t*>(lParam) = 1;
            if (message == WM_UM_GET_LIST_TEXT && wParam == 3)
                *reinterpret_cast<CString*>(lParam) = "Operators";
            // The script answers 1 even for entry 4, for which it writes no text. The name
            // therefore stays empty and the row shows "None", while entry 3 shows "Operators".
            return 1;
        });
    PutDouble(SLOT_USER_MANAGER, security);
    m_writer.PrintSecurityRow(3, 12006);
    m_writer.PrintSecurityRow(4, 12006);
    EXPECT_TRUE(CallsAre(
        Calls(), {R"(PrintTextIdValue(12006,"Operators",1))", R"(PrintTextIdValue(12006,"None",1))"}));
}

// No double is put in for the representation manager, so the values that depend on it come out
// empty while their rows remain. The last argument 4 still gives T3034, the text that
// GetPatternText selects for 4.
TEST_F(ReportWriterTest, DesignColourBlockPrintsWhenTheRepresentationManagerIsAbsent)
{
    TestPart part(509);
    m_writer.PrintDesignRow(part);
    m_writer.PrintDesignColourBlock(part, 1, 2, 4);
    EXPECT_TRUE(CallsAre(Calls(), {"PrintTextIdLine(3009,0)", R"(PrintTextIdValue(3010,"",0))",
                                   "PrintTextIdLine(3101,0)", R"(PrintTextIdValue(3015,"",1))",
                                   R"(PrintTextIdValue(3016,"",1))", R"(PrintTextIdValue(3017,"T3034",1))"}));
}
} // namespace
