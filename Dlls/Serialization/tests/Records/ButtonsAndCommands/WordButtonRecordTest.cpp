// The word button record: its operation after the button base, bit 2 of the flag byte as button mode
// and as the choice of operation 2 or 3, the second-word bits of two-word devices, the tag counter it
// shares with the word command, and the texts row read back as written.
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "StoredLayoutSizes.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace WordButtonRecordTests
{
constexpr uint8_t kButtonModeBit = 0x04;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::string OwnPart(CWordButtonFileRecord& record)
{
    return Store(record).substr(StoredLayoutSizes::ButtonBase(record));
}

class WordButtonTest : public ::testing::Test
{
protected:
    WordButtonTest() { m_button.DestinationAddress() = m_devices.Add(1, 0, 100, 255, "D100"); }

    CWordButtonFileRecord Saved()
    {
        CWordButtonFileRecord record;
        record.ResetObjectNumbers();
        record.FromEditorObject(m_button);
        return record;
    }

    WordButtonRecord Reloaded(CWordButtonFileRecord& saved)
    {
        const std::string bytes = Store(saved);
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CWordButtonFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        WordButtonRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    WordButtonRecord m_button;
};

TEST_F(WordButtonTest, OneConstantStoresFortyOwnBytesAfterTheButtonBase)
{
    m_button.SetFirstValue(12);
    CWordButtonFileRecord record = Saved();
    ExpectedBytes expected;
    expected.U8(16).U8(51).U16(1).I32(0).PaddedText("").PaddedText("");
    expected.U8(0xC2).U8(0).U8(0).U8(0).U32(12).U32(0);
    expected.U8(1).U8(0).U8(255).U8(0).U32(100).U8(1).U8(0).U8(0).U8(0);
    EXPECT_EQ(expected.Bytes(), OwnPart(record));
    EXPECT_EQ(40u, OwnPart(record).size());
    EXPECT_EQ(Store(record).size(), record.GetRecordSize());
}

TEST_F(WordButtonTest, TheFlagByteTellsOperationTwoFromThreeAndKeepsTheButtonMode)
{
    const struct
    {
        int32_t operation, buttonMode;
        bool modeBit;
        int32_t operationBack, buttonModeBack;
    } cases[] = {
        {3, 0, true, 3, 3},  // operation 3 sets the bit, and so reads back as button mode 3
        {2, 0, false, 2, 2}, // operation 2 clears it
        {2, 3, true, 3, 3},  // a pressed button's operation 2 is stored with the bit: it comes back as 3
        {0, 3, true, 0, 3},  // the bit is the button mode for the other operations
        {6, 2, false, 6, 2},
    };
    m_button.DataType() = 1;
    m_button.SetFirstValue(-1);
    m_button.SetSecondValue(2);
    for (const auto& c : cases)
    {
        m_button.OperationCode() = c.operation;
        m_button.m_ButtonMode = c.buttonMode;
        CWordButtonFileRecord record = Saved();
        EXPECT_EQ(c.modeBit, (record.m_ButtonGeometry.m_OptionBits & kButtonModeBit) != 0) << c.operation;
        if (c.operation == 3)
        {
            EXPECT_EQ(0xE3, record.m_Form.m_Constant.m_TypeByte);
        }
        WordButtonRecord back = Reloaded(record);
        EXPECT_EQ(c.operationBack, back.OperationCode()) << c.operation << "/" << c.buttonMode;
        EXPECT_EQ(c.buttonModeBack, back.m_ButtonMode) << c.operation << "/" << c.buttonMode;
        if (c.operationBack == 3)
        {
            EXPECT_EQ(2.0, back.SecondValue());
        }
    }
}

TEST_F(WordButtonTest, ASecondWordBitIsStoredFromZeroOnlyWhereTheReadingRaisesItAgain)
{
    // device 3 keeps bits 16 to 31 of a number ending in the low bits 1 in its second word
    m_button.DestinationAddress() = m_devices.Add(3, 0, 0x21, 20, "odd");
    CWordButtonFileRecord odd = Saved();
    EXPECT_EQ(4, odd.m_Form.m_Destination.m_BitNumber);
    EXPECT_EQ(m_button.DestinationAddress(), Reloaded(odd).DestinationAddress());

    // Any other number keeps its bit as it is: it comes back the same, where it once came back 16 lower.
    m_button.DestinationAddress() = m_devices.Add(3, 0, 0x20, 20, "even");
    CWordButtonFileRecord even = Saved();
    EXPECT_EQ(20, even.m_Form.m_Destination.m_BitNumber);
    EXPECT_EQ(m_button.DestinationAddress(), Reloaded(even).DestinationAddress());
}

TEST_F(WordButtonTest, AButtonAndACommandShareTheirLayoutTagsCounter)
{
    CWordButtonFileRecord button;
    button.ResetObjectNumbers();
    button.FromEditorObject(m_button);
    WordCommandRecord command;
    CWordCommandFileRecord commandRecord;
    commandRecord.FromEditorObject(command);
    EXPECT_EQ(1, button.GetKindNumber());
    EXPECT_EQ(2, commandRecord.GetKindNumber());
}

// The test doubles' texts differ per number, so the font-list label is read under the text the
// string resources give both of its numbers.
TEST_F(WordButtonTest, TheTextsRowOfAButtonWithoutADrawnDesignReadsBack)
{
    m_services.m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                return 0;
            const UINT id = wParam == 20010 ? 20126 : static_cast<UINT>(wParam);
            *reinterpret_cast<CString*>(lParam) = message == WM_STR_GET_UI_TEXT ? ServiceDoubles::UiText(id)
                                                                                : ServiceDoubles::MessageText(id);
            return 1;
        });
    TempFolder folder;
    const int32_t design = 2; // no drawn design
    m_button.NameText() = "Word";
    m_button.m_AppearanceMode = design;
    CWordButtonFileRecord record;
    const std::string path = folder.File("texts.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        ASSERT_TRUE(record.ExportCsvTexts(&m_button, 0, out, 1));
    }
    CCsvFile in;
    in.SetSeparator(",");
    ASSERT_TRUE(in.OpenForRead(path.c_str()));
    WordButtonRecord read(m_button);
    EXPECT_TRUE(record.ImportCsvTexts(&read, 0, in, 1)) << design;
    EXPECT_FALSE(in.HasErrors()) << design;
}

TEST_F(WordButtonTest, AnUnsetDestinationIsCountedUnderTheButtonsName)
{
    m_button.NameText() = "Setter";
    m_button.DestinationAddress() = 0;
    CWordButtonFileRecord record = Saved();
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 640;
    registry.m_ScreenSummary.ScreenHeight() = 480;
    EXPECT_TRUE(record.AddCrossReferences(0, registry));
    EXPECT_EQ(1u, registry.m_ScreenSummary.AddressProblemCount());
    EXPECT_EQ(CString("Setter"), registry.m_ScreenSummary.FirstProblemName());
    EXPECT_EQ(1u, registry.m_ScreenSummary.ButtonCount());
}

TEST_F(WordButtonTest, AsAGroupsFirstMemberItGivesItsSubOperationTextAsTheComment)
{
    m_button.OperationCode() = 3;
    m_button.m_ButtonMode = 3; // the pressed mode keeps the bit that tells operation 3
    m_button.SetFirstValue(4);
    m_button.SetSecondValue(5);
    CWordButtonFileRecord record = Saved();
    record.m_ExtraText = "first step";
    WordButtonRecord back;
    record.ToEditorSubOperation(back);
    EXPECT_EQ(CString("first step"), back.m_Comment);
    EXPECT_EQ(3, back.OperationCode());
    EXPECT_EQ(5.0, back.SecondValue());
    EXPECT_EQ(m_button.DestinationAddress(), back.DestinationAddress());
}
} // namespace WordButtonRecordTests
