// The message switch: every entry's message is registered with the part's other references and
// follows each edit and undo; the shown entry is one the list holds, never one before it or past
// its end; the check and the start pages.
#include <gtest/gtest.h>

#include "CMessageSwitch.h"
#include "Canvas.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "PartOwnersTest.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"

namespace
{
using namespace MessageSwitchFields;

TextBlockRecord Entry(const char* text, int32_t message = 0)
{
    TextBlockRecord entry;
    EntryText(entry) = text;
    EntryMessage(entry) = message;
    return entry;
}

// Builds a plain switch whose entries keep the order given, so an option's index is its place in
// the list. Address 0 stands for a switch without an address.
MessageSwitchRecord Switch(uint32_t address, std::initializer_list<TextBlockRecord> entries)
{
    MessageSwitchRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    PartFields::Name(record) = "Mode text";
    SwitchAddress(record) = address;
    record.m_EndPoint = CPoint(60, 30);
    for (const TextBlockRecord& entry : entries)
        record.m_Entries.Add(entry);
    return record;
}

class MessageSwitchTest : public PartOwnersTest
{
protected:
    // Declared before the double whose handler counts into it, so it is still there when the
    // double is destroyed.
    UseCounts m_messages;
    SlotDouble m_manager{m_process.Table(), SLOT_MESSAGE_MANAGER,
                         [this](UINT m, WPARAM w, LPARAM l)
                         {
                             // Any number gets a text made from it, so tests need not set messages
                             // up; the other requests go to the use counter.
                             if (m == WM_MSGM_GET_MESSAGE)
                             {
                                 reinterpret_cast<TextFontRecord*>(l)->m_Text.Format("message %d", int(w));
                                 return LRESULT(1);
                             }
                             return m_messages.Count(m, w, WM_MSGM_ADD_OBJECT_REFERENCE,
                                                     WM_MSGM_REMOVE_OBJECT_REFERENCE);
                         }};
};

TEST_F(MessageSwitchTest, EntryMessagesFollowEveryEditAndUndo)
{
    CMessageSwitch part(CREATION_LOADED, Switch(11, {Entry("", 7), Entry("", 8)}));
    EXPECT_EQ(m_messages.Of(7), 1);
    EXPECT_EQ(m_messages.Of(8), 1);
    EXPECT_EQ(m_addresses.Of(11), 1);
    part.SaveState();
    // Message 8 is in both lists and must end with one reference, neither lost nor doubled, while
    // 7 is given back and 9 taken.
    MessageSwitchRecord edited = Switch(12, {Entry("", 8), Entry("", 9)});
    ASSERT_EQ(part.SetRecord(&edited), 1);
    EXPECT_EQ(m_messages.Of(7), 0);
    EXPECT_EQ(m_messages.Of(8), 1);
    EXPECT_EQ(m_messages.Of(9), 1);
    EXPECT_EQ(Holdings({11, 12}, {}), "a11=0 a12=1 ");
    // Undo has to move the references as well as the record: 7 is taken again and 9 given back.
    part.RestoreState();
    EXPECT_EQ(m_messages.Of(7), 1);
    EXPECT_EQ(m_messages.Of(9), 0);
    part.ReleaseReferences();
    EXPECT_EQ(m_messages.Of(7), 0);
    EXPECT_EQ(m_messages.Of(8), 0);
}

TEST_F(MessageSwitchTest, OnlyAnEntryTheListHoldsIsShown)
{
    CMessageSwitch part(CREATION_SERIALIZER_COPY, Switch(11, {Entry("Auto"), Entry("Manual")}));
    // The steps run on one part, so their order matters. The first sets the word to 1; state 0
    // leaves it there although entry 0 exists; options 5 and -1 lie outside the two entries and
    // change nothing; state 3 with option 0 brings it to 0.
    const struct
    {
        int state;
        int option;
        int32_t shown; // the preview word afterwards
    } steps[] = {{2, 1, 1}, {0, 0, 1}, {2, 5, 1}, {2, -1, 1}, {3, 0, 0}};
    for (const auto& step : steps)
    {
        part.SetValueAndTarget(step.state, step.option);
        EXPECT_EQ(EditorState(part.Record()), step.state);
        EXPECT_EQ(SecondPreviewWord(part.Record()), step.shown)
            << "state " << step.state << " option " << step.option;
    }

    // While the editor follows a state from 0 to 2 the preview word names the entry; past that
    // the first entry shows.
    const struct
    {
        int32_t state;
        int32_t preview;
        const char* text;
    } shown[] = {{2, 1, "Manual"}, {2, 2, ""}, {2, -1, ""}, {0, 0, "Auto"}, {3, 1, "Auto"}};
    for (const auto& s : shown)
    {
        // Written straight into the record, since SetValueAndTarget does not let an index outside
        // the list through and ShownEntry must be tried with one.
        EditorState(part.Record()) = s.state;
        SecondPreviewWord(part.Record()) = s.preview;
        EditorViewOptions view;
        TextBlockRecord* entry = part.ShownEntry(&view);
        EXPECT_EQ(entry != nullptr ? EntryText(*entry) : CString(), CString(s.text)) << s.preview;
        ObjectTextRecord info;
        ASSERT_EQ(part.Query(kQueryObjectInfo, &info), 1);
        // The last row tells the two apart: in state 3 with preview 1 the part shows "Auto", but
        // the information names entry 1, "Manual".
        const TextBlockRecord* named = s.preview == 1   ? &part.Record().m_Entries[1]
                                       : s.preview == 0 ? &part.Record().m_Entries[0]
                                                        : nullptr;
        EXPECT_EQ(info.m_DisplayText, named != nullptr ? named->m_field1 : CString())
            << s.preview << ": the information names the preview word's entry whatever the state";
        Canvas canvas{80};
        // Drawing answers 1 even when no entry is shown, and must leave the device context as it
        // found it.
        EXPECT_EQ(part.Draw(&canvas.dc, &view), 1) << s.preview;
        EXPECT_TRUE(canvas.Restored());
    }
}

TEST_F(MessageSwitchTest, MessageTextsTheCheckAndTheStartPages)
{
    MessageSwitchRecord record = Switch(0, {Entry("", 7)});
    // With text source 1 the information takes its text from the entry's message, here "message 7"
    // from the double, and not from the entry's own empty text.
    PartFields::TextSource(record) = 1;
    CMessageSwitch part(CREATION_SERIALIZER_COPY, record);
    ObjectTextRecord info;
    ASSERT_EQ(part.Query(kQueryObjectInfo, &info), 1);
    EXPECT_EQ(info.m_DisplayText, CString("message 7"));
    EXPECT_EQ(info.m_MessageNumberText, CString("7"));

    ObjectListsRecord check;
    // The screen is far larger than the part, which ends at (60,30); the problem looked for is the
    // address 0 set above.
    check.ScreenWidth() = 640;
    check.ScreenHeight() = 480;
    part.Notify(NOTIFY_CHECK_OBJECT, &check);
    EXPECT_EQ(check.AddressProblemCount(), 1u) << "a switch without its address";
    EXPECT_EQ(check.FirstProblemName(), CString("Mode text"));
    EXPECT_TRUE(part.HasProblem());

    // Each row gives the item, the extended setting and the page expected. Item 9 depends on the
    // setting, 0 giving page 0 and 1 giving page 4. The last row follows a row that set page 1, so
    // it also shows that item 8 writes 0 and does not keep the old page.
    const int pages[][3] = {{9, 0, 0}, {9, 1, 4}, {10, 0, 5}, {11, 0, 1}, {8, 0, 0}};
    for (const auto& page : pages)
    {
        ExtendedSettings(part.Record()) = static_cast<uint32_t>(page[1]);
        part.SelectStartPage(page[0]);
        EXPECT_EQ(StartPage(part.Record()), page[2]) << "item " << page[0] << " extended " << page[1];
    }
}
} // namespace
