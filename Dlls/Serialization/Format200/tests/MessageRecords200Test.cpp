// The format-2.00 message display and message switch read from their layout tables' bytes and
// converted: the display's text built from its texts and sources, its control flags and addresses, the
// switch's states with their texts and colours, the text position pairs, the record sizes and the
// counts the read refuses.
#include <gtest/gtest.h>

#include "CCrossRefRegistry.h"
#include "Format200/Records/CMessageSwitchFileRecord.h"
#include "MessageGoldens200.h"
#include "PartRecords200Fixture.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

namespace MessageRecords200Test
{
using namespace MessageGoldens200;
using namespace NumericEditorFields;

constexpr uint32_t Rgb(uint32_t colourNumber) { return colourNumber * 0x010101u; }

class MessageRecords200 : public PartRecords200Fixture
{
protected:
    MessageRecords200() { m_services.m_fontOfType[2] = 42; }

    void ExpectStyle(DataPartsRecord& part)
    {
        EXPECT_EQ(part.m_StartPoint, CPoint(10, 50));
        EXPECT_EQ(part.m_EndPoint, CPoint(69, 69));
        EXPECT_EQ(TextColour(part), Rgb(3));
        EXPECT_EQ(PlateColour(part), Rgb(4));
        EXPECT_EQ(Font1(part), 42); // the font manager's font of type 2
        EXPECT_EQ(MagnifyX(part), 2);
        EXPECT_EQ(MagnifyY(part), 3);
        EXPECT_EQ(StyleCode(part), 3);
        EXPECT_EQ(DesignType(part), 0);
        ASSERT_EQ(m_designRequests.size(), 1u);
        EXPECT_EQ(m_designRequests[0].design.m_FirstValue, 5);
        EXPECT_EQ(m_designRequests[0].design.m_FirstCount, 1);
    }
};

TEST_F(MessageRecords200, AMessageDisplayConvertsEveryField)
{
    const uint32_t first = KnownAddress(5, 255, 100, "D100");
    const uint32_t second = KnownAddress(5, 255, 101, "D101");
    const uint32_t control1 = KnownAddress(6, 255, 200, "D200");
    const uint32_t control2 = KnownAddress(7, 255, 300, "D300");
    const MessageDisplay stored;
    auto display = Convert<MessageDisplayRecord>(511, MessageDisplayBytes(stored));
    EXPECT_EQ(display.m_TypeCode, 511);
    EXPECT_EQ(display.m_Comment, "Messages");
    EXPECT_EQ(HeadFlag(display), 1u);
    ExpectStyle(display);
    // two sources and three texts: the first two with their backslashes doubled and a placeholder each
    EXPECT_EQ(display.DisplayText(), "a\\\\b\\@c\\@d");
    ASSERT_EQ(display.m_Variables.GetSize(), 2);
    EXPECT_EQ(display.m_Variables[0].AddressHandle(), first);
    EXPECT_EQ(display.m_Variables[0].Number(), 2u);
    EXPECT_EQ(display.m_Variables[1].AddressHandle(), second);
    EXPECT_EQ(display.m_Variables[1].Number(), 1u);
    EXPECT_EQ(display.FirstAddressFlag(), 1u);
    EXPECT_EQ(display.SecondAddressFlag(), 1u);
    EXPECT_EQ(display.FirstColour(), Rgb(6));
    EXPECT_EQ(display.SecondColour(), Rgb(7));
    EXPECT_EQ(display.FirstAddressHandle(), control1);
    EXPECT_EQ(display.SecondAddressHandle(), control2);
    EXPECT_EQ(CrossReferenceNumbers(511, MessageDisplayBytes(stored)), (std::vector<uint32_t>{100, 101, 200, 300}));
}

// The first control switch needs bits 1 and 2 both, the second bit 0; both control addresses are
// referenced whatever the flags.
TEST_F(MessageRecords200, ControlFlagsTurnEachControlOnByItsOwnBits)
{
    for (const auto& [flags, firstOn, secondOn] :
         {std::tuple<uint8_t, uint32_t, uint32_t>{0x02, 0, 0}, {0x04, 0, 0}, {0x06, 1, 0}, {0x01, 0, 1}})
    {
        MessageDisplay stored;
        stored.controlFlags = flags;
        stored.flagValue = 2;
        auto display = Convert<MessageDisplayRecord>(511, MessageDisplayBytes(stored));
        EXPECT_EQ(display.FirstAddressFlag(), firstOn) << int(flags);
        EXPECT_EQ(display.SecondAddressFlag(), secondOn) << int(flags);
        EXPECT_EQ(HeadFlag(display), 0u);
        EXPECT_EQ(CrossReferenceNumbers(511, MessageDisplayBytes(stored)).size(), 4u);
    }
}

// Codes 0, 1 and 2 place the text at (8, 0), (8, 5) and (8, 7); the display's map takes any other as
// 0, so 5 places it at (8, 0) too.
TEST_F(MessageRecords200, TheTextPositionBecomesAVerticalAndHorizontalCode)
{
    for (const auto& [code, vertical, horizontal] :
         {std::tuple<uint8_t, uint32_t, uint32_t>{0, 8, 0}, {1, 8, 5}, {2, 8, 7}, {5, 8, 0}})
    {
        MessageSwitch stored;
        stored.textPosition = code;
        auto messages = Convert<MessageSwitchRecord>(512, MessageSwitchBytes(stored));
        EXPECT_EQ(VerticalAlign(messages), vertical) << int(code);
        EXPECT_EQ(MessagePartSteps::HorizontalAlign(messages), horizontal) << int(code);
    }
}

TEST_F(MessageRecords200, AMessageSwitchConvertsEveryState)
{
    const uint32_t address = KnownAddress(5, 255, 110, "D110");
    const MessageSwitch stored;
    auto record = Load(512, MessageSwitchBytes(stored), 10, 50);
    ASSERT_TRUE(record);
    EXPECT_EQ(dynamic_cast<ser200::CMessageSwitchFileRecord&>(*record).GetCount(), 9);
    MessageSwitchRecord messages;
    record->ToEditorObject(messages);
    EXPECT_EQ(messages.m_TypeCode, 512);
    EXPECT_EQ(messages.m_Comment, "Switch");
    ExpectStyle(messages);
    EXPECT_EQ(messages.SwitchKind(), 1u);
    EXPECT_EQ(messages.SwitchAddressHandle(), address);
    ASSERT_EQ(messages.m_Entries.GetSize(), 2);
    EXPECT_EQ(messages.m_Entries[0].EntryText(), "Off");
    EXPECT_EQ(messages.m_Entries[0].EntryFlag(), 1u);
    EXPECT_EQ(messages.m_Entries[0].FirstColour(), Rgb(1));
    EXPECT_EQ(messages.m_Entries[0].SecondColour(), Rgb(2));
    EXPECT_EQ(messages.m_Entries[1].EntryText(), "Running");
    EXPECT_EQ(messages.m_Entries[1].EntryFlag(), 0u); // a flag byte of 3
    EXPECT_EQ(messages.m_Entries[1].SecondColour(), Rgb(9));
    EXPECT_EQ(CrossReferenceNumbers(512, MessageSwitchBytes(stored)), std::vector<uint32_t>{110});
}

// A switch without states has its fixed bytes, the padded comment and the design items alone; a switch
// mode outside 0 and 1 leaves the editor's.
TEST_F(MessageRecords200, AMessageSwitchWithoutStatesAndItsSizes)
{
    MessageSwitch empty;
    empty.states.clear();
    empty.switchMode = 4;
    empty.comment = "abcdefg";
    auto record = Load(512, MessageSwitchBytes(empty));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetRecordSize(), 84u + 8 + 4 * 1); // the header within the 84
    MessageSwitchRecord preset;
    preset.SwitchKind() = 7;
    record->ToEditorObject(preset);
    EXPECT_EQ(preset.SwitchKind(), 7u);
    EXPECT_EQ(preset.m_Entries.GetSize(), 0);

    // 24 + 84, the comment's and texts' padding (4 each beyond the first comment word), 4 a design item
    // and 12 a source
    const MessageDisplay display;
    EXPECT_EQ(Load(511, MessageDisplayBytes(display))->GetRecordSize(), 24u + 84 + 8 + 4 + 24 + 12);
}

// More than 16 sources or states, a negative state count, or a text running past the record's end
// fail the read.
TEST_F(MessageRecords200, CountsAboveTheirListsAndCutTextsAreRefused)
{
    MessageDisplay tooManySources;
    tooManySources.sourceCountStored = 17;
    EXPECT_TRUE(LoadFails(511, MessageDisplayBytes(tooManySources)));
    MessageDisplay tooManyTexts;
    tooManyTexts.texts.assign(17, "x");
    EXPECT_TRUE(LoadFails(511, MessageDisplayBytes(tooManyTexts)));
    MessageSwitch tooManyStates;
    tooManyStates.stateCountStored = 17;
    EXPECT_TRUE(LoadFails(512, MessageSwitchBytes(tooManyStates)));
    MessageSwitch negative;
    negative.stateCountStored = -1 - 0x7FFF;
    EXPECT_TRUE(LoadFails(512, MessageSwitchBytes(negative)));
    MessageDisplay manyDesigns;
    manyDesigns.style.secondList.assign(21, 0);
    EXPECT_TRUE(LoadFails(511, MessageDisplayBytes(manyDesigns)));
    const std::string switchBytes = MessageSwitchBytes(MessageSwitch());
    EXPECT_TRUE(LoadFails(512, switchBytes.substr(0, switchBytes.size() - 2))); // inside the last text
    const std::string displayBytes = MessageDisplayBytes(MessageDisplay());
    for (const size_t cut : {size_t(30), displayBytes.size() / 2, displayBytes.size() - 1})
        EXPECT_TRUE(LoadFails(511, displayBytes.substr(0, cut))) << cut;
}
} // namespace MessageRecords200Test
