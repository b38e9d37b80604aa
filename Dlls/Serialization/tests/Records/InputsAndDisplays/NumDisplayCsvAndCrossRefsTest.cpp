// The numeric display's CSV row and what it hands the project check: a written row reads back into a
// fresh editor record, a row without limits keeps its later blocks in place, a refused field is one
// error entry, and the check counts the display, its addresses by their words and its level.
#include <gtest/gtest.h>

#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Format470/CsvTextIds.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace NumericEditorFields;

namespace NumDisplayCsvAndCrossRefsTests
{
// Runs the numeric display's CSV export and import against test doubles, so device addresses,
// texts, colours and designs resolve without a project. The constructor fills one display with
// every optional block on, and each test switches off what it does not want. Rows are either
// exported from that display and imported into an emptier record, or put together by hand to
// provoke one refusal. Errors gather in the CCsvFile that was imported from, which is where the
// tests look for them. The cross-reference test at the end stands apart and uses its own doubles.
class NumDisplayCsv : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so changes to m_display end with the test;
    // loop passes within one test do share it and must set every flag they depend on.
    NumDisplayCsv()
    {
        m_display.NameText() = "N1";
        ValueAddressHandle(m_display) = m_devices.Add(1, 0, 300, 255, "D300");
        UseSecondAddress(m_display) = 1;
        SecondAddressHandle(m_display) = m_devices.Add(1, 0, 310, 255, "D310");
        UseThirdAddress(m_display) = 1;
        ThirdAddressHandle(m_display) = m_devices.Add(1, 0, 400, 255, "D400");
        UseLowerLimit(m_display) = 1;
        UseUpperLimit(m_display) = 1;
        // The negative lower limit needs a signed type.
        DataType(m_display) = 1; // a signed word
        SetLowerLimit(m_display, -5.5);
        SetUpperLimit(m_display, 120.0);
    }

    // The editor record a fresh import of the exported row gives, with the optional blocks enabled as
    // in the exported record; the import's answer in imported.
    NumDisplayRecord RoundTrip(BOOL& imported)
    {
        CCsvFile csv;
        CsvRows::Write(
            m_folder, [&](CCsvFile& out) { EXPECT_TRUE(m_record.ExportCsvGeneral(&m_display, 0, out, 3)); }, csv);
        // The optional flags decide which blocks the row holds, so the reading record must carry
        // the same ones or the later columns shift. Limit values and address handles are
        // deliberately not copied: if they match afterwards, they came through the row.
        NumDisplayRecord fresh;
        fresh.NameText() = m_display.NameText();
        UseSecondAddress(fresh) = UseSecondAddress(m_display);
        UseThirdAddress(fresh) = UseThirdAddress(m_display);
        UseLowerLimit(fresh) = UseLowerLimit(m_display);
        UseUpperLimit(fresh) = UseUpperLimit(m_display);
        LimitsFromAddresses(fresh) = LimitsFromAddresses(m_display);
        DataType(fresh) = DataType(m_display);
        imported = m_record.ImportCsvGeneral(&fresh, 0, csv, 3);
        // csv is local, so its errors are copied out for the calling test.
        m_errors = csv.GetErrors();
        return fresh;
    }

    // Must stay ahead of m_devices, whose initialiser uses m_services.m_process; members are built
    // in declaration order and destroyed in reverse.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TempFolder m_folder;
    CNumDisplayFileRecord m_record;
    NumDisplayRecord m_display;
    std::vector<CCsvFileError> m_errors;
};

TEST_F(NumDisplayCsv, AWrittenRowReadsBackIntoAFreshRecord)
{
    const struct
    {
        const char* name;
        uint32_t addresses;
        uint32_t limits;
    } cases[] = {{"everything", 1, 1}, {"no limits, so the third address follows the second", 1, 0}, {"neither", 0, 0}};
    for (const auto& c : cases)
    {
        // Only the flags change between cases. m_display keeps its handles and limits, so a
        // switched-off block that still got written and read would bring back a non-zero value
        // below.
        UseSecondAddress(m_display) = c.addresses;
        UseThirdAddress(m_display) = c.addresses;
        UseLowerLimit(m_display) = c.limits;
        UseUpperLimit(m_display) = c.limits;
        BOOL imported = FALSE;
        NumDisplayRecord back = RoundTrip(imported);
        EXPECT_TRUE(imported) << c.name;
        EXPECT_TRUE(m_errors.empty()) << c.name << ": error " << (m_errors.empty() ? 0 : m_errors[0].m_MessageId)
                                      << " at column " << (m_errors.empty() ? 0 : m_errors[0].m_Column);
        EXPECT_EQ(ValueAddressHandle(m_display), ValueAddressHandle(back)) << c.name;
        // For a disabled block the expected value is zero, the fresh record's own, not the handle
        // still held in m_display.
        EXPECT_EQ(c.addresses ? SecondAddressHandle(m_display) : 0u, SecondAddressHandle(back)) << c.name;
        EXPECT_EQ(c.addresses ? ThirdAddressHandle(m_display) : 0u, ThirdAddressHandle(back)) << c.name;
        EXPECT_EQ(c.limits ? -5.5 : 0.0, LowerLimit(back)) << c.name;
        EXPECT_EQ(c.limits ? 120.0 : 0.0, UpperLimit(back)) << c.name;
    }
}

TEST_F(NumDisplayCsv, OnlyTheEnabledLimitIsWrittenAndReadAtTheBlocksFirstColumn)
{
    UseSecondAddress(m_display) = 0;
    UseThirdAddress(m_display) = 0;
    // With both optional addresses off as well, the upper limit is the only optional block left,
    // and its label and value move up to where the lower limit's would have stood. The -5.5 stays
    // in m_display and must not reach the row.
    UseLowerLimit(m_display) = 0;
    BOOL imported = FALSE;
    NumDisplayRecord back = RoundTrip(imported);
    EXPECT_TRUE(imported);
    EXPECT_EQ(120.0, UpperLimit(back));
    EXPECT_EQ(0.0, LowerLimit(back)) << "the disabled limit is not read";
}

TEST_F(NumDisplayCsv, ARefusedFieldIsOneErrorAtItsColumn)
{
    const CString value = ServiceDoubles::UiText(TXT_UI_SER_LABEL_SHOWN_ADDRESS);
    const CString second = ServiceDoubles::UiText(TXT_UI_SER_LABEL_DISPLAY_SECOND_ADDRESS);
    const CString first = ServiceDoubles::UiText(TXT_UI_SER_LABEL_FIRST_LIMIT);
    const CString upper = ServiceDoubles::UiText(TXT_UI_SER_LABEL_SECOND_LIMIT);
    // Fields count from 0. The head fills columns 0 to 4, so the shown address's label is column 5
    // and the address itself column 6. The leading 3 is the same number the import is called with.
    const CString head = "3," + ServiceDoubles::UiText(20012) + ",N1," + ServiceDoubles::UiText(20013) + "," +
                         ServiceDoubles::UiText(20029) + ",";
    // Four fields, columns 7 to 10; the doubled comma at the end makes the last one empty. The
    // second address's label therefore falls on column 11 and D310 on 12.
    const CString condition = ServiceDoubles::UiText(20073) + "," + ServiceDoubles::UiText(20191) + "," +
                              ServiceDoubles::UiText(20077) + ",,";
    // Without the third address the limits directly follow the second: the first limit's label is
    // column 13 and its value 14, the upper limit's label 15 and its value 16. A surplus field is
    // then column 17.
    UseThirdAddress(m_display) = 0;
    const struct
    {
        const char* name;
        CString row;
        // Reversed limits are reported at the upper value, column 16: 50 is acceptable by itself,
        // and only the 10 after it shows the wrong order.
        int column;
        int errorId;
    } cases[] = {
        {"bad shown address", head + value + ",X1," + condition, 6, TXT_MSG_SER_ADDRESS},
        {"lower limit out of range", head + value + ",D300," + condition + second + ",D310," + first + ",99999," + upper + ",1",
         14, TXT_MSG_SER_FIRST_LIMIT_RANGE},
        {"limits reversed", head + value + ",D300," + condition + second + ",D310," + first + ",50," + upper + ",10",
         16, TXT_MSG_SER_LIMITS_REVERSED},
        {"extra field", head + value + ",D300," + condition + second + ",D310," + first + ",1," + upper + ",2,x", 17,
         TXT_MSG_SER_EXTRA_DATA},
    };
    DataType(m_display) = 0; // an unsigned word: 99999 lies outside
    for (const auto& c : cases)
    {
        CCsvFile csv;
        CsvRows::Load(m_folder, std::string(c.row), csv);
        // A new copy for each case keeps the enabled blocks and stops values from an earlier,
        // partly read row carrying over.
        NumDisplayRecord target(m_display);
        EXPECT_FALSE(m_record.ImportCsvGeneral(&target, 0, csv, 3)) << c.name;
        // Asserted, not just expected, because the next lines index the first error.
        ASSERT_EQ(1u, csv.GetErrors().size()) << c.name;
        EXPECT_EQ(c.column, csv.GetErrors()[0].m_Column) << c.name;
        EXPECT_EQ(c.errorId, csv.GetErrors()[0].m_MessageId) << c.name;
    }
}

TEST_F(NumDisplayCsv, TheDesignRowReadsBackAndAnUnknownDesignIsRefused)
{
    DesignDoubles designs(m_services.m_process);
    m_services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
    m_services.m_screenSizes[m_display.m_OwnerKey] = POINT{800, 600};
    m_display.m_StartPoint = CPoint(10, 20);
    m_display.m_EndPoint = CPoint(60, 40);
    m_display.PartAppearanceRecord::m_DesignNumbers[1] = 12;
    // Gives 0x030303, the grey whose three bytes are all 3. The three colours differ from one
    // another, so fields swapped in the row would show up.
    m_display.m_Colour1 = 3 * 0x010101u;
    m_display.PartAppearanceRecord::m_OnColour2 = 5 * 0x010101u;
    m_display.PartAppearanceRecord::m_OnFillPattern = 4;
    m_display.m_Colour3 = 7 * 0x010101u;
    CCsvFile csv;
    CsvRows::Write(m_folder, [&](CCsvFile& out) { EXPECT_TRUE(m_record.ExportCsvDesign(&m_display, 0, out, 3)); },
                   csv);
    // Only the name is filled in beforehand; position, design, colours and pattern have to come
    // from the row.
    NumDisplayRecord back;
    back.NameText() = m_display.NameText();
    EXPECT_TRUE(m_record.ImportCsvDesign(&back, 0, csv, 3));
    EXPECT_TRUE(csv.GetErrors().empty());
    EXPECT_EQ(m_display.m_StartPoint, back.m_StartPoint);
    EXPECT_EQ(m_display.m_EndPoint, back.m_EndPoint);
    EXPECT_EQ(12u, back.PartAppearanceRecord::m_DesignNumbers[1]);
    EXPECT_EQ(m_display.m_Colour1, back.m_Colour1);
    EXPECT_EQ(m_display.PartAppearanceRecord::m_OnColour2, back.PartAppearanceRecord::m_OnColour2);
    EXPECT_EQ(m_display.PartAppearanceRecord::m_OnFillPattern, back.PartAppearanceRecord::m_OnFillPattern);
    EXPECT_EQ(m_display.m_Colour3, back.m_Colour3);

    // Same head as the general row, then the position in columns 6 and 7, the size in 9 and 10,
    // and the design name in 12. The size counts both edges: 10 to 60 is 51 wide and 20 to 40 is
    // 21 high.
    const CString row = "3," + ServiceDoubles::UiText(20012) + ",N1," + ServiceDoubles::UiText(20013) + "," +
                        ServiceDoubles::UiText(20029) + "," + ServiceDoubles::UiText(20100) + ",10,20," +
                        ServiceDoubles::UiText(20101) + ",51,21," + ServiceDoubles::UiText(20106) + ",Nothing";
    // A separate file object, so the single error counted below can only come from this row.
    CCsvFile refused;
    CsvRows::Load(m_folder, std::string(row), refused);
    EXPECT_FALSE(m_record.ImportCsvDesign(&back, 0, refused, 3));
    ASSERT_EQ(1u, refused.GetErrors().size());
    EXPECT_EQ(12, refused.GetErrors()[0].m_Column);
    EXPECT_EQ(TXT_MSG_SER_DESIGN_NAME, refused.GetErrors()[0].m_MessageId);
}

TEST(NumDisplayCrossRefs, CountsTheDisplayAndCollectsItsAddressesByTheirWords)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 100;
    registry.m_ScreenSummary.ScreenHeight() = 100;
    CNumDisplayFileRecord record;
    record.m_ObjectName = "N1";
    // The right edge is inclusive: 60 + 41 - 1 = 100, which still counts as inside a screen 100
    // wide.
    record.m_Anchor = {60, 10};
    record.m_Field.m_Width = 41; // right edge 100: inside
    record.m_Field.m_Height = 20;
    record.m_Body.m_TypeByte = 0x0A; // two words
    record.m_ValueAddress = record.TagRefFromAddress(devices.Add(1, 0, 300, 255));
    // Only the flag is set and the address itself is left as constructed, which produces the one
    // address problem expected below.
    record.m_Body.m_FormatFlags = 0x04; // the second address is used, but names no device
    record.m_Body.m_LimitBits = 0x08;   // the third address is used
    record.m_ThirdAddress = record.TagRefFromAddress(devices.Add(1, 0, 400, 255));
    record.m_Body.m_Level = 3;
    EXPECT_TRUE(record.AddCrossReferences(0, registry));

    ObjectListsRecord& summary = registry.m_ScreenSummary;
    EXPECT_EQ(1u, summary.NumDisplayCount());
    EXPECT_EQ(0u, summary.OutsideCount());
    EXPECT_EQ(1u, summary.DisplaySecondAddressCount());
    EXPECT_EQ(1u, summary.AddressProblemCount()) << "the second address without a device";
    EXPECT_STREQ("N1", summary.FirstProblemName());
    EXPECT_EQ(2, summary.m_FirstAddresses.GetCount()) << "the shown value's two words";
    EXPECT_EQ(1, summary.m_SecondAddresses.GetCount()) << "the third address";
    // Uses are counted per address, not per word: the two-word value is one use, and the second
    // address is forwarded even though it names no device.
    EXPECT_EQ(3u, registry.TagUses().size()) << "shown, third and second address forwarded";
    ASSERT_EQ(1u, registry.SecurityUses().size());
    EXPECT_EQ(3, registry.SecurityUses()[0]->m_GroupNumber);

    // One more column moves the right edge to 60 + 42 - 1 = 101, just past the screen.
    record.m_Field.m_Width = 42;
    record.SetScreenKind(2);
    record.m_Body.m_Level = 0; // a library screen keeps its level in its own block
    // A new registry starts its counts at zero, so the first call's results cannot mix with these.
    CCrossRefRegistry second;
    second.m_ScreenSummary.ScreenWidth() = 100;
    second.m_ScreenSummary.ScreenHeight() = 100;
    record.AddCrossReferences(0, second);
    EXPECT_EQ(1u, second.m_ScreenSummary.OutsideCount()) << "right edge 101";
    EXPECT_TRUE(second.SecurityUses().empty());
}
} // namespace NumDisplayCsvAndCrossRefsTests
