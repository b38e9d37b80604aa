// The message display and message switch writers: own texts or message numbers, their numbered
// entries and the message display's closing address rows.
#include <gtest/gtest.h>

#include "CMessageDisplayReportWriter.h"
#include "CMessageSwitchReportWriter.h"
#include "PartWriterFixture.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

namespace
{
class MessageWritersTest : public PartWriterFixture
{
};

TEST_F(MessageWritersTest, MessageDisplayNumbersItsAddressEntriesFromOne)
{
    MessageDisplayRecord display;
    display.DisplayText() = "Level";
    MessageItem item;
    item.AddressHandle() = 3;
    item.Number() = 200;
    display.m_Variables.Add(item);
    // Only the address changes before the item is added again, so both entries print the number
    // 200 while their addresses are A3 and A4.
    item.AddressHandle() = 4;
    display.m_Variables.Add(item);
    CMessageDisplayReportWriter().Write(&display);
    EXPECT_TRUE(CallsAre(Before(From(Calls(), "PrintTextIdValue(10004"), Heading(3009)),
                         {TextRow(10004, 101, 0), "PrintTextIdValueInFace(1505,\"Level\",\"\",0,0)",
                          "PrintTextLine(\"T3129 1\",0)", Row(3177, "A3", 1), Row(6403, "200", 1),
                          "PrintTextLine(\"T3129 2\",0)", Row(3177, "A4", 1), Row(6403, "200", 1)}));
    // Index 0 is the heading itself, so index 1 is the first row below it: the font name, empty
    // here but present because the display has its own text.
    EXPECT_EQ(Before(From(Calls(), Heading(3104)), "PrintTextIdValue(3028")[1], Row(3021, "", 0));
}

TEST_F(MessageWritersTest, MessageDisplayClosingRowsFollowTheAddressFlags)
{
    // Only the value 1 turns an address on: a first flag of 2 prints T(3043) just as 0 does. Rows
    // 3130 and 3105 are expected in the last case alone, where the first address is off and the
    // second on.
    const struct
    {
        uint32_t first;
        uint32_t second;
        CallList rows;
    } cases[] = {
        {1, 1, {Row(6404, "A5", 0), Row(3127, "A6", 0)}},
        {2, 0, {TextRow(6404, 3043, 0), TextRow(3127, 3043, 0)}},
        {0, 1, {TextRow(6404, 3043, 0), Row(3127, "A6", 0), Row(3130, "", 0), Row(3105, "", 0)}},
    };
    for (const auto& c : cases)
    {
        MessageDisplayRecord display;
        // Makes the display use message number 17 instead of its own text. Row 3223 then shows the
        // number, and heading 3104 is left without the font name row, hence the size of 1 below.
        display.MessageTextFlag() = 1;
        display.MessageNumber() = 17;
        display.FirstAddressFlag() = c.first;
        display.SecondAddressFlag() = c.second;
        display.FirstAddressHandle() = 5;
        display.SecondAddressHandle() = 6;
        // The checks search from the start of the recorded calls, so without this they would find
        // the rows of the previous case.
        Device().Clear();
        CMessageDisplayReportWriter().Write(&display);
        EXPECT_TRUE(CallsAre(Before(From(Calls(), "PrintTextIdValue(6404"), "PrintTextIdValue(3243"), c.rows))
            << c.first << " " << c.second;
        EXPECT_EQ(Calls()[5], Row(3223, "17", 0));
        EXPECT_EQ(Before(From(Calls(), Heading(3104)), "PrintTextIdValue(3028").size(), 1u) << "no font name";
    }
}

TEST_F(MessageWritersTest, MessageSwitchNumbersItsEntriesFromZero)
{
    MessageSwitchRecord messageSwitch;
    // Row 3261 needs this flag as well as its own flag set on the next line; the last test shows
    // that its own flag is not enough.
    messageSwitch.ExtendedOptionFlag() = 1;
    messageSwitch.Row3261Flag() = 1;
    messageSwitch.Row3261Number() = 9;
    TextBlockRecord entry;
    entry.EntryText() = "Stop";
    entry.EntryFlag() = 1;
    messageSwitch.m_Entries.Add(entry);
    entry.EntryText() = "Run";
    // With 2 instead of 1 the entry prints only its label and text. Rows 6605, 3130 and 3105
    // appear for the first entry alone.
    entry.EntryFlag() = 2;
    messageSwitch.m_Entries.Add(entry);
    CMessageSwitchReportWriter().Write(&messageSwitch);
    EXPECT_TRUE(CallsAre(Before(From(Calls(), "PrintTextLine"), Heading(3009)),
                         {"PrintTextLine(\"T1505 0\",0)", "PrintTextIdValueInFace(1505,\"Stop\",\"\",1,0)",
                          TextRow(6605, 100, 1), Row(3130, "", 1), Row(3105, "", 1),
                          "PrintTextLine(\"T1505 1\",0)", "PrintTextIdValueInFace(1505,\"Run\",\"\",1,0)"}));
    EXPECT_TRUE(CallsAre(From(Calls(), "PrintTextIdValue(3261"),
                         {Row(3261, "9", 1), Heading(3133), Row(3243, "", 0), "EndTable()"}));
}

TEST_F(MessageWritersTest, TheExtendedRowsFollowTheExtendedSettingsFlagNotTheObjectSerial)
{
    MessageSwitchRecord messageSwitch;
    // Stays on for both prints, so the difference between them can come only from the serial and
    // the comment flag.
    messageSwitch.Row3261Flag() = 1;
    messageSwitch.m_ObjectSerial = 1;
    CMessageSwitchReportWriter().Write(&messageSwitch);
    EXPECT_TRUE(From(Calls(), "PrintTextIdValue(3261").empty());

    Device().Clear();
    // The serial goes back to 0 so that the comment flag alone can be what brings row 3261 back.
    messageSwitch.m_ObjectSerial = 0;
    messageSwitch.m_CommentFlag = 1;
    CMessageSwitchReportWriter().Write(&messageSwitch);
    EXPECT_FALSE(From(Calls(), "PrintTextIdValue(3261").empty());
}
} // namespace
