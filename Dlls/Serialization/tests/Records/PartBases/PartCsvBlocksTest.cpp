// The part CSV blocks: what a block writes its reader takes back, and each refusal is one error
// entry at the failing field, with the addresses the failed import registered released.
#include <gtest/gtest.h>

#include "CCsvFile.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TestPartRecords.h"

namespace PartCsvBlocksTests
{
// Fixture for writing blocks to a row and reading them back. Its members depend on their order:
// the device manager double is built on the process of the service doubles, so m_services has to
// be declared first and is destroyed last. The list of import addresses is static in
// CPartFileRecord and outlives each fixture, which is why SetUp empties it.
class PartCsvBlocksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Colours travel as names. The tests use 7 * 0x010101, which is 0x070707 with the number 7
        // in each byte, for "White", and 0 for "Black"; a colour outside this table has no name
        // here.
        m_services.m_colourTexts = {{0, "Black"}, {7, "White"}};
        // Block 1 compares the name in the row with this one, so rows that should pass must say
        // "Input1".
        m_editor.NameText() = "Input1";
        // an import starts with an empty list, whatever the tests before this one imported
        CPartFileRecord::ForgetImportAddresses();
    }

    // Runs the given block writers on one row and leaves that row loaded in the reader, so a test
    // sees the fields as an import would.
    void WriteRow(const std::function<void(CCsvFile&)>& write, CCsvFile& reader)
    {
        CsvRows::Write(m_folder, write, reader);
    }
    void LoadRow(const std::string& row, CCsvFile& reader) { CsvRows::Load(m_folder, row, reader); }

    ServiceDoubles m_services;
    DeviceManagerDouble m_addresses{m_services.m_process};
    TempFolder m_folder;
    TestConditionPart m_record;
    PartsRecord m_editor;
};

TEST_F(PartCsvBlocksTest, WrittenBlocksReadBackUnchanged)
{
    // Registered up front to have a handle that can be written. The handle is still used after the
    // release, so the test relies on the double naming it and giving "D200" the same handle again
    // when blocks 7 and 17 are read.
    const uint32_t address = CPartFileRecord::RegisterTagName("D200", 0);
    CPartFileRecord::ReleaseImportAddresses();
    CCsvFile csv;
    WriteRow(
        [&](CCsvFile& out)
        {
            EXPECT_TRUE(m_record.WriteCsvBlock1(m_editor, out));
            EXPECT_TRUE(m_record.WriteCsvBlock5(out, 7 * 0x010101u));
            EXPECT_TRUE(m_record.WriteCsvBlock7(out, address));
            EXPECT_TRUE(m_record.WriteCsvBlock17(out, address));
        },
        csv);
    // Block 1 takes four fields, name and kind each with a label, and the other three a label and
    // a value: 4 + 2 + 2 + 2 = 10, columns 0 to 9.
    EXPECT_FALSE(csv.HasDataFromColumn(10)) << "four blocks of ten fields";
    int column = 0;
    uint32_t colour = 0;
    uint32_t first = 0;
    uint32_t second = 0;
    EXPECT_TRUE(m_record.ReadCsvBlock1(m_editor, column, csv));
    // A reader leaves the column on the last field it used, so the caller steps on by one before
    // the next block. Here the column goes 3, 5, 7, 9.
    EXPECT_TRUE(m_record.ReadCsvBlock5(csv, colour, ++column));
    EXPECT_TRUE(m_record.ReadCsvBlock7(first, csv, ++column, 0));
    EXPECT_TRUE(m_record.ReadCsvBlock17(second, csv, ++column, 0));
    EXPECT_EQ(9, column);
    EXPECT_EQ(7 * 0x010101u, colour);
    EXPECT_EQ(address, first);
    EXPECT_EQ(address, second);
    EXPECT_FALSE(csv.HasErrors());
}

TEST_F(PartCsvBlocksTest, EachRefusedFieldIsOneErrorAtItsColumn)
{
    const CString name = ServiceDoubles::UiText(20012);
    const CString kind = ServiceDoubles::UiText(20013);
    const CString kindText = ServiceDoubles::UiText(20024);
    // Each row is wrong in one field, and the fields before it are valid, so the reported column
    // shows where reading stopped: 0 for the label, 1 for the name, 3 for the kind.
    const struct
    {
        const char* name;
        std::string row;
        int column;
        int errorId;
    } cases[] = {
        {"other object", std::string(name) + ",Input2," + std::string(kind) + "," + std::string(kindText), 1,
         25013},
        {"other kind", std::string(name) + ",Input1," + std::string(kind) + ",Lamp", 3, 25014},
        {"wrong label", "Name,Input1", 0, 25012},
    };
    for (const auto& c : cases)
    {
        CCsvFile csv;
        LoadRow(c.row, csv);
        int column = 0;
        EXPECT_FALSE(m_record.ReadCsvBlock1(m_editor, column, csv)) << c.name;
        // ASSERT, because the first error is indexed right after. The count of one also shows that
        // a refusal is not reported a second time.
        ASSERT_EQ(1u, csv.GetErrors().size()) << c.name;
        EXPECT_EQ(c.column, csv.GetErrors()[0].m_Column) << c.name;
        EXPECT_EQ(c.errorId, csv.GetErrors()[0].m_MessageId) << c.name;
    }
}

TEST_F(PartCsvBlocksTest, ARefusedAddressKeepsTheHandleAndTheImportsAddressesAreReleased)
{
    const std::string label = std::string(ServiceDoubles::UiText(20060));
    CCsvFile csv;
    // Two blocks in one row: D10 in column 1 is accepted, X1 in column 3 is refused.
    LoadRow(label + ",D10," + label + ",X1", csv);
    // An arbitrary start value that the first, successful read replaces.
    uint32_t handle = 55;
    int column = 0;
    EXPECT_TRUE(m_record.ReadCsvBlock7(handle, csv, column, 0));
    const uint32_t registered = handle;
    // Starts at column 2 and fails at column 3. The handle passed in is the one from D10, and a
    // refused address must leave it as it was.
    EXPECT_FALSE(m_record.ReadCsvBlock7(handle, csv, ++column, 0));
    EXPECT_EQ(registered, handle);
    ASSERT_EQ(1u, csv.GetErrors().size());
    EXPECT_EQ(3, csv.GetErrors()[0].m_Column);
    EXPECT_EQ(25015, csv.GetErrors()[0].m_MessageId);

    // The refused X1 added nothing to the list, so D10 is the one address to give back.
    EXPECT_EQ(1, CPartFileRecord::ImportAddressCount());
    CPartFileRecord::ReleaseImportAddresses();
    // The double records what it was asked to release: exactly the handle of D10, once. Afterwards
    // the list is empty, so a second release would have nothing to hand back.
    EXPECT_EQ(std::vector<uint32_t>{registered}, m_addresses.m_released);
    EXPECT_EQ(0, CPartFileRecord::ImportAddressCount());
}

// After a text import the serializer settles the addresses the rows registered: a refused table gives
// them back to the device manager; a table taken over keeps them, for its objects name them now.
TEST_F(PartCsvBlocksTest, AnImportsAddressesGoBackWhenItsTableIsRefusedAndStayWhenItIsTaken)
{
    const std::string label = std::string(ServiceDoubles::UiText(20060));
    for (const bool taken : {false, true})
    {
        // The double keeps its record of releases across both passes, so it is cleared for the
        // comparison to cover this pass alone.
        m_addresses.m_released.clear();
        CPartFileRecord::ForgetImportAddresses(); // what earlier imports left
        CCsvFile csv;
        LoadRow(label + (taken ? ",D11" : ",D12"), csv);
        uint32_t handle = 0;
        int column = 0;
        ASSERT_TRUE(m_record.ReadCsvBlock7(handle, csv, column, 0)) << taken;
        ASSERT_EQ(1, CPartFileRecord::ImportAddressCount()) << taken;
        // Both outcomes empty the list; they differ in whether the handles go to the device
        // manager first. With false the handle of D12 is released, with true that of D11 stays
        // registered.
        CPartFileRecord::SettleImportAddresses(taken);
        EXPECT_EQ(taken ? std::vector<uint32_t>{} : std::vector<uint32_t>{handle}, m_addresses.m_released) << taken;
        EXPECT_EQ(0, CPartFileRecord::ImportAddressCount()) << "each import starts with none of another's";
    }
}

TEST_F(PartCsvBlocksTest, TheSecondColourSetReadsBackAndAnUnknownPatternIsRefused)
{
    // the part record's own words hide the appearance record's second set
    PartAppearanceRecord& written = m_editor;
    // The three values become three label and value pairs, columns 0 to 5, written through the
    // base class reference because of the hidden members.
    written.m_Colour2 = 7 * 0x010101u;
    written.m_OffColour2 = 0;
    written.m_OffFillPattern = 3;
    CCsvFile csv;
    WriteRow([&](CCsvFile& out) { EXPECT_TRUE(m_record.WriteCsvBlock4(m_editor, out)); }, csv);
    PartsRecord readPart;
    PartAppearanceRecord& read = readPart;
    // Start values that differ from the written ones, so a field the reader skipped would show up
    // below.
    read.m_Colour2 = 0x123456;
    read.m_OffColour2 = 0x654321;
    read.m_OffFillPattern = 1;
    int column = 0;
    EXPECT_TRUE(m_record.ReadCsvBlock4(readPart, column, csv));
    EXPECT_EQ(5, column);
    EXPECT_EQ(7 * 0x010101u, read.m_Colour2);
    EXPECT_EQ(0u, read.m_OffColour2);
    EXPECT_EQ(3u, read.m_OffFillPattern);
    EXPECT_FALSE(csv.HasErrors());

    CCsvFile refused;
    // The double's label for a text number is "T" and the number. Both colours are valid here, so
    // reading gets as far as the pattern in column 5 before it is refused.
    LoadRow("T20118,White,T20117,Black,T20121,Stripes", refused);
    column = 0;
    EXPECT_FALSE(m_record.ReadCsvBlock4(readPart, column, refused));
    ASSERT_EQ(1u, refused.GetErrors().size());
    EXPECT_EQ(5, refused.GetErrors()[0].m_Column);
    EXPECT_EQ(25033, refused.GetErrors()[0].m_MessageId);
}

// The test doubles' texts differ per number, so the font-list label is checked under the text the
// string resources give both of its numbers.
TEST_F(PartCsvBlocksTest, TheTextSourceAndFontListReadBackAndAPlainPartHasNeither)
{
    // The two tables are inverse, font 5 to type 3 and type 3 to font 5, so the number written
    // comes back unchanged. An entry in just one of them would break the round trip.
    m_services.m_typeOfFont = {{5, 3}};
    m_services.m_fontOfType = {{3, 5}};
    m_services.m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // For the two text requests lParam points to a CString to fill. Other messages get 0
            // and must not be written through, as their lParam may be something else.
            if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                return 0;
            // Number 20010 is answered with the text of 20126, so both numbers of the font-list
            // label read the same.
            const UINT id = wParam == 20010 ? 20126 : static_cast<UINT>(wParam);
            *reinterpret_cast<CString*>(lParam) = message == WM_STR_GET_UI_TEXT ? ServiceDoubles::UiText(id)
                                                                                : ServiceDoubles::MessageText(id);
            return 1;
        });
    // Mode 0 carries the text source and the font list; mode 2 is the plain part that has neither.
    for (const int32_t design : {0, 2})
    {
        m_editor.m_AppearanceMode = design;
        m_editor.m_TextSource = 0;
        m_editor.PanelFontNumber() = 5;
        CCsvFile csv;
        WriteRow(
            [&](CCsvFile& out)
            {
                EXPECT_TRUE(m_record.WriteCsvBlock15(m_editor, out));
                EXPECT_TRUE(m_record.WriteCsvBlock5(out, 7 * 0x010101u));
            },
            csv);
        PartsRecord read;
        read.m_AppearanceMode = design;
        // The opposite of the written 0. After reading, mode 0 must have changed it to 0, while
        // mode 2 must have left the 1 alone; the font number likewise becomes 5 or stays 0.
        read.m_TextSource = 1;
        int column = 0;
        uint32_t colour = 0;
        EXPECT_TRUE(m_record.ReadCsvBlock15(read, column, csv)) << design;
        // Block 5 right behind is the check on the column. For the plain part it begins at column
        // 0, so block 15 has to hand back -1 for the increment to land there.
        EXPECT_TRUE(m_record.ReadCsvBlock5(csv, colour, ++column)) << design << ": the next block in place";
        EXPECT_EQ(7 * 0x010101u, colour) << design;
        EXPECT_FALSE(csv.HasErrors()) << design;
        EXPECT_EQ(design == 2 ? 1u : 0u, read.m_TextSource) << design;
        EXPECT_EQ(design == 2 ? 0u : 5u, read.PanelFontNumber()) << design;
    }

    CCsvFile refused;
    // The text source names messages, yet a font list follows. Source and label are accepted, and
    // the refusal falls on the value in column 3.
    LoadRow("T20124,T20223,T20126,Font", refused);
    PartsRecord read;
    read.m_AppearanceMode = 0;
    int column = 0;
    EXPECT_FALSE(m_record.ReadCsvBlock15(read, column, refused));
    ASSERT_EQ(1u, refused.GetErrors().size());
    EXPECT_EQ(3, refused.GetErrors()[0].m_Column);
    EXPECT_EQ(25017, refused.GetErrors()[0].m_MessageId) << "messages take no font list";
}

TEST_F(PartCsvBlocksTest, TheTwoLabelsReadBackWithTheirColoursAndOwnFonts)
{
    ButtonPartsRecord button;
    button.m_AppearanceMode = 0;
    // The line break has to survive inside a CSV field without ending the row.
    button.m_OffStateText = "Pump\r\non";
    button.m_OnStateText = "Pump off";
    button.m_ButtonColour = 7 * 0x010101u;
    button.m_OnStateColour = 0;
    button.SystemFontFlag() = 1;
    // Two different face names, so a reader that put the first label's font into the second would
    // be noticed.
    lstrcpyA(button.m_Font.m_LogFont.lfFaceName, "Arial");
    lstrcpyA(button.m_SecondFont.m_LogFont.lfFaceName, "Courier New");
    button.LabelOptionFlag() = 1;
    // Source 0 stores the label texts themselves, source 1 the message numbers 12 and 13, in the
    // same two value fields; the row is equally long for both.
    for (const uint32_t source : {0u, 1u})
    {
        button.m_TextSource = source;
        button.FirstStateMessageNumber() = 12;
        button.SecondStateMessageNumber() = 13;
        CCsvFile csv;
        WriteRow([&](CCsvFile& out) { EXPECT_TRUE(m_record.WriteCsvBlock18(button, out)); }, csv);
        ButtonPartsRecord read;
        // Mode, source and both flags are set before reading, as in the written button: block 18
        // holds labels, values, colours and fonts but none of these, and 7 fields twice fill
        // columns 0 to 13.
        read.m_AppearanceMode = 0;
        read.m_TextSource = source;
        read.SystemFontFlag() = 1;
        read.LabelOptionFlag() = 1;
        int column = 0;
        EXPECT_TRUE(m_record.ReadCsvBlock18(read, column, csv)) << source;
        EXPECT_FALSE(csv.HasErrors()) << source;
        EXPECT_EQ(13, column) << source << ": label, value, colour and the font's four fields, twice";
        EXPECT_EQ(7 * 0x010101u, read.m_ButtonColour) << source;
        EXPECT_EQ(0u, read.m_OnStateColour) << source;
        EXPECT_STREQ("Courier New", read.m_SecondFont.m_LogFont.lfFaceName) << source;
        if (source == 0)
        {
            EXPECT_STREQ("Pump\r\non", read.m_OffStateText);
            EXPECT_STREQ("Pump off", read.m_OnStateText);
        }
        else
        {
            EXPECT_EQ(12u, read.FirstStateMessageNumber());
            EXPECT_EQ(13u, read.SecondStateMessageNumber());
        }
    }

    ButtonPartsRecord plain;
    plain.m_AppearanceMode = 2;
    CCsvFile empty;
    WriteRow([&](CCsvFile& out) { EXPECT_TRUE(m_record.WriteCsvBlock16(plain, out)); }, empty);
    int column = 0;
    EXPECT_TRUE(m_record.ReadCsvBlock16(plain, column, empty));
    // Nothing was written, so the reader steps back from 0 to -1. The caller's usual increment
    // then starts the next block at column 0, where its first field really is.
    EXPECT_EQ(-1, column) << "a plain part gives the block's column back";
}

TEST_F(PartCsvBlocksTest, TheDesignAndBothColourSetsReadBackForEachSource)
{
    // Stands in for the design service and has to live through the whole loop, since both writing
    // and reading run inside it.
    DesignDoubles designs(m_services.m_process);
    const struct
    {
        const char* name;
        int32_t type;
        int32_t source;
        uint32_t single;
    } cases[] = {{"library", 501, 0, 0}, {"no design", 501, 2, 0}, {"single lamp design", 509, 0, 1}};
    for (const auto& c : cases)
    {
        PartsRecord written;
        written.m_TypeCode = c.type;
        written.m_AppearanceMode = c.source;
        written.m_PartsOption2 = c.single;
        // The qualified names reach the appearance record's own members, which names in
        // PartsRecord would otherwise hide.
        written.PartAppearanceRecord::m_DesignNumbers = {0, 14};
        // The two sets mirror each other, White and Black against Black and White, with patterns 2
        // and 5, so a reader that mixed up the sets would fail the comparisons.
        written.m_Colour1 = 7 * 0x010101u;
        written.PartAppearanceRecord::m_OnColour2 = 0;
        written.PartAppearanceRecord::m_OnFillPattern = 2;
        written.m_Colour2 = 0;
        written.PartAppearanceRecord::m_OffColour2 = 7 * 0x010101u;
        written.PartAppearanceRecord::m_OffFillPattern = 5;
        CCsvFile csv;
        WriteRow([&](CCsvFile& out) { EXPECT_TRUE(m_record.WriteCsvBlock2(written, out)); }, csv);
        PartsRecord read;
        // The type is given in advance; the mode and the single-lamp option are left at their
        // defaults and have to come from the row.
        read.m_TypeCode = c.type;
        int column = 0;
        EXPECT_TRUE(m_record.ReadCsvBlock2(read, column, csv)) << c.name;
        EXPECT_FALSE(csv.HasErrors()) << c.name;
        // With a design the row has 16 fields, the last in column 15. Source 2 has no design
        // number, which saves one label and value pair and ends at 13.
        EXPECT_EQ(c.source == 2 ? 13 : 15, column) << c.name;
        EXPECT_EQ(c.source, read.m_AppearanceMode) << c.name;
        EXPECT_EQ(c.single, read.m_PartsOption2) << c.name;
        EXPECT_EQ(0u, read.MessageTextFlag()) << c.name << ": the label source is no design field";
        // Source 2 stores no number, so there is nothing to compare for it.
        if (c.source == 0)
        {
            EXPECT_EQ(14u, read.PartAppearanceRecord::m_DesignNumbers[1]) << c.name;
        }
        EXPECT_EQ(written.m_Colour1, read.m_Colour1) << c.name;
        EXPECT_EQ(written.PartAppearanceRecord::m_OnColour2, read.PartAppearanceRecord::m_OnColour2) << c.name;
        EXPECT_EQ(written.PartAppearanceRecord::m_OnFillPattern, read.PartAppearanceRecord::m_OnFillPattern) << c.name;
        EXPECT_EQ(written.PartAppearanceRecord::m_OffColour2, read.PartAppearanceRecord::m_OffColour2) << c.name;
        EXPECT_EQ(written.PartAppearanceRecord::m_OffFillPattern, read.PartAppearanceRecord::m_OffFillPattern) << c.name;
    }
}
} // namespace PartCsvBlocksTests
