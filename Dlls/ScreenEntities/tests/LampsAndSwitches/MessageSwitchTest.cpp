// The message switch: every entry's message is registered with the part's other references and
// follows each edit and undo (an imported message under its new number); the shown entry is one the
// list holds, never one before it or past its end; the entry's block is laid out for the widest
// entry and its own colours redraw the design; the check and the start pages.
#include <gtest/gtest.h>

#include "LampsAndSwitches/CMessageSwitch.h"
#include "Canvas.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "MessageManagerDouble.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "PartOwnersTest.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"

namespace
{
using namespace MessageSwitchFields;

// Makes one list entry. Tests of own texts pass the text and leave the message at 0; tests of
// messages pass an empty text and a number.
TextBlockRecord Entry(const char* text, int32_t message = 0)
{
    TextBlockRecord entry;
    EntryText(entry) = text;
    EntryMessage(entry) = message;
    return entry;
}

// Copies the entries into the record in the given order, so the position in the braces is the
// index used by the preview word. The text source stays at the record's default; tests that need
// message texts set it to 1 themselves.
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

// Adds a message manager to the address counting that comes with the base fixture. The counter is
// declared before the double that refers to it, so it exists before the first message can arrive
// and outlasts the double.
class MessageSwitchTest : public PartOwnersTest
{
protected:
    UseCounts m_messages;
    SlotDouble m_manager{m_process.Table(), SLOT_MESSAGE_MANAGER,
                         [this](UINT m, WPARAM w, LPARAM l)
                         {
                             // Imitates the renumbering of an import: 70 becomes 71, and 0 is
                             // written for other numbers. The tests expect messages 7, 8 and 9 to
                             // stay registered under their own numbers.
                             if (m == WM_MSGM_TRANSLATE_NUMBER)
                             {
                                 *reinterpret_cast<int32_t*>(l) = w == 70 ? 71 : 0;
                                 return LRESULT(1);
                             }
                             // The text is built from the requested number, so a test can tell
                             // which message was read: number 7 gives "message 7".
                             if (m == WM_MSGM_GET_MESSAGE)
                             {
                                 reinterpret_cast<TextFontRecord*>(l)->m_Text.Format("message %d", int(w));
                                 return LRESULT(1);
                             }
                             // The remaining messages go to the counter, which picks out the
                             // adding and the removing of a reference. Its result is the answer
                             // the part receives.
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
    // Message 8 is in both lists but moves from index 1 to index 0. Its count must still be 1
    // afterwards, neither lost nor doubled, while 7 falls to 0, 9 rises to 1 and the address use
    // moves from 11 to 12.
    MessageSwitchRecord edited = Switch(12, {Entry("", 8), Entry("", 9)});
    ASSERT_EQ(part.SetRecord(&edited), 1);
    EXPECT_EQ(m_messages.Of(7), 0);
    EXPECT_EQ(m_messages.Of(8), 1);
    EXPECT_EQ(m_messages.Of(9), 1);
    EXPECT_EQ(Holdings({11, 12}, {}), "a11=0 a12=1 ");
    // Undo has to exchange the references together with the record: 7 returns and 9 goes.
    // Otherwise the release below would give back messages the part does not hold and leave 9
    // counted.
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
    const struct
    {
        // The rows build on each other. State 2 with option 1 stores 1; state 0 leaves that 1
        // alone although option 0 is valid; options 5 and -1 lie outside the two entries and are
        // ignored; state 3 with option 0 ends at 0. The editor state itself is stored in each row,
        // even when the option is refused.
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
        // These values are written straight into the record, past the range test of
        // SetValueAndTarget. That is how a preview word of 2 or -1 gets as far as ShownEntry,
        // which must then answer null instead of indexing the list.
        int32_t state;
        int32_t preview;
        const char* text;
    } shown[] = {{2, 1, "Manual"}, {2, 2, ""}, {2, -1, ""}, {0, 0, "Auto"}, {3, 1, "Auto"}};
    for (const auto& s : shown)
    {
        EditorState(part.Record()) = s.state;
        SecondPreviewWord(part.Record()) = s.preview;
        EditorViewOptions view;
        TextBlockRecord* entry = part.ShownEntry(&view);
        // A null entry is compared as an empty text, which is what the rows for 2 and -1 expect.
        EXPECT_EQ(entry != nullptr ? EntryText(*entry) : CString(), CString(s.text)) << s.preview;
        ObjectTextRecord info;
        ASSERT_EQ(part.Query(kQueryObjectInfo, &info), 1);
        // Query and ShownEntry differ in the last row: with state 3 and preview word 1 the shown
        // entry is "Auto", while the information names "Manual". A preview word outside the list
        // gives an empty display text.
        const TextBlockRecord* named = s.preview == 1   ? &part.Record().m_Entries[1]
                                       : s.preview == 0 ? &part.Record().m_Entries[0]
                                                        : nullptr;
        EXPECT_EQ(info.m_DisplayText, named != nullptr ? named->m_Text : CString())
            << s.preview << ": the information names the preview word's entry whatever the state";
        Canvas canvas{80};
        // Drawing has to succeed even when ShownEntry gives null, as it does for preview words 2
        // and -1.
        EXPECT_EQ(part.Draw(&canvas.dc, &view), 1) << s.preview;
        EXPECT_TRUE(canvas.Restored());
    }
}

TEST_F(MessageSwitchTest, MessageTextsTheCheckAndTheStartPages)
{
    // One record serves both halves of the test: the message entry for the text query and address
    // 0 for the check.
    MessageSwitchRecord record = Switch(0, {Entry("", 7)});
    // With text source 1 the display text comes from the message manager. The entry's own text is
    // empty, so "message 7" can have no other origin.
    PartFields::TextSource(record) = 1;
    CMessageSwitch part(CREATION_SERIALIZER_COPY, record);
    ObjectTextRecord info;
    ASSERT_EQ(part.Query(kQueryObjectInfo, &info), 1);
    EXPECT_EQ(info.m_DisplayText, CString("message 7"));
    EXPECT_EQ(info.m_MessageNumberText, CString("7"));

    ObjectListsRecord check;
    check.ScreenWidth() = 640;
    check.ScreenHeight() = 480;
    // The check adds one problem for the zero address and notes the part's name as the first
    // culprit; HasProblem then reports the same outcome.
    part.Notify(NOTIFY_CHECK_OBJECT, &check);
    EXPECT_EQ(check.AddressProblemCount(), 1u) << "a switch without its address";
    EXPECT_EQ(check.FirstProblemName(), CString("Mode text"));
    EXPECT_TRUE(part.HasProblem());

    // Each row holds the item, the extended setting and the expected page. Item 9 opens page 0, or
    // page 4 when extended settings are on. The row for item 8 follows one that leaves page 1, so
    // its 0 shows that the start page is set back and not just left alone.
    const int pages[][3] = {{9, 0, 0}, {9, 1, 4}, {10, 0, 5}, {11, 0, 1}, {8, 0, 0}};
    for (const auto& page : pages)
    {
        ExtendedSettings(part.Record()) = static_cast<uint32_t>(page[1]);
        part.SelectStartPage(page[0]);
        EXPECT_EQ(StartPage(part.Record()), page[2]) << "item " << page[0] << " extended " << page[1];
    }
}
TEST_F(MessageSwitchTest, AnImportedMessageIsRegisteredUnderTheNumberTheManagerGaveIt)
{
    CMessageSwitch part(CREATION_LOADED, Switch(11, {Entry("", 7)}));
    // The edit keeps message 7 and adds 70, which the manager renumbers to 71. The translation has
    // to come before the registration, or the use would be counted under 70.
    MessageSwitchRecord imported = Switch(11, {Entry("", 7), Entry("", 70)});
    ASSERT_EQ(part.SetRecord(&imported), 1);
    // The new number must also be written into the entry, because the later release goes by the
    // number the record holds.
    EXPECT_EQ(EntryMessage(part.Record().m_Entries[1]), 71);
    EXPECT_EQ(m_messages.Of(70), 0);
    EXPECT_EQ(m_messages.Of(71), 1);
    part.ReleaseReferences();
    EXPECT_EQ(m_messages.Of(71), 0) << "released under the number it holds";
}

// The design's text area is (10, 5, 110, 45) in a part at the origin.
TEST_F(MessageSwitchTest, TheBlockIsSizedForTheWidestEntryAndPlacedByTheAlignments)
{
    // Keeps the last design the part asked to have drawn. It is declared before the double whose
    // handler writes into it.
    PartsRecord drawn;
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [&drawn](UINT m, WPARAM, LPARAM l) {
        // The layout request passes a rectangle of four 32-bit integers in the order left, top,
        // right, bottom. The same area is returned each time, which keeps the placements below
        // predictable.
        if (m == WM_REP_LAYOUT_DESIGN)
        {
            const int32_t area[4] = {10, 5, 110, 45};
            std::copy(area, area + 4, reinterpret_cast<int32_t*>(l));
        }
        // Each draw request overwrites the previous one. When a part draws its design twice, what
        // remains is the second drawing, and the background test further down relies on that.
        if (m == WM_REP_DRAW_PART_DESIGN)
            drawn = *reinterpret_cast<PartsRecord*>(l);
        return LRESULT(1);
    });
    MessageSwitchRecord record = Switch(11, {Entry("On"), Entry("Standby mode")});
    record.m_EndPoint = CPoint(120, 50);
    CMessageSwitch part(CREATION_SERIALIZER_COPY, record);
    Canvas canvas{130};
    EditorViewOptions view;
    RECT shortBlock;
    RECT longBlock;
    CMessageSwitch::EntryFont font;
    // The preview word is changed along with the entry passed in, so both ways of naming the shown
    // entry vary while the rectangle has to stay the same.
    SecondPreviewWord(part.Record()) = 0;
    ASSERT_EQ(part.LayoutTextBlock(&canvas.dc, view, font, &part.Record().m_Entries[0], false, &shortBlock), 1);
    SecondPreviewWord(part.Record()) = 1;
    ASSERT_EQ(part.LayoutTextBlock(&canvas.dc, view, font, &part.Record().m_Entries[1], false, &longBlock), 1);
    EXPECT_EQ(CRect(shortBlock), CRect(longBlock)) << "the block does not change with the shown entry";
    const int width = shortBlock.right - shortBlock.left;
    // The block is wide enough for "Standby mode", so it must be wider than "On" alone, even
    // though "On" was the entry laid out.
    EXPECT_GT(width, canvas.dc.GetTextExtent("On", 2).cx);

    const struct
    {
        // Codes 0 and 2 put the block one pixel inside the left and right edges: 10 + 1 = 11, and
        // 110 - width - 1. Code 1 centres it between 10 and 110. The unlisted code 7 goes to the
        // right edge without that pixel. Vertically, 3 and 0 give 5 + 1 = 6, and 4 ends one pixel
        // above 45.
        uint32_t horizontal, vertical;
        int left, top;
    } placements[] = {{0, 3, 11, 6}, {2, 3, 110 - width - 1, 6}, {7, 0, 110 - width, 6},
                      {1, 4, (110 - width + 10) / 2, 45 - (shortBlock.bottom - shortBlock.top) - 1}};
    for (const auto& p : placements)
    {
        PartFields::HorizontalAlignment(part.Record()) = p.horizontal;
        PartFields::VerticalAlignment(part.Record()) = p.vertical;
        RECT block;
        // No entry is passed here, and the block still has its full size, because the width comes
        // from the whole list.
        ASSERT_EQ(part.LayoutTextBlock(&canvas.dc, view, font, nullptr, false, &block), 1);
        EXPECT_EQ(block.left, p.left) << p.horizontal << "/" << p.vertical;
        EXPECT_EQ(block.top, p.top) << p.horizontal << "/" << p.vertical;
    }

    PartFields::DesignSource(part.Record()) = DESIGN_FROM_LIBRARY;
    // State 2 makes the preview word count, and that is still 1 from the layout calls above, so
    // the second entry is shown and its colours apply.
    EditorState(part.Record()) = 2;
    TextBlockRecord& coloured = part.Record().m_Entries[1];
    OwnColours(coloured) = 1;
    EntryBackground(coloured) = RGB(1, 2, 3);
    EXPECT_EQ(part.Draw(&canvas.dc, &view), 1);
    EXPECT_EQ(drawn.FirstFillBackground(), RGB(1, 2, 3)) << "the design again in the entry's background";
    OwnColours(coloured) = 0;
    // Cleared so that the background left from the first drawing cannot be mistaken for a result
    // of the second.
    drawn = PartsRecord();
    part.Draw(&canvas.dc, &view);
    EXPECT_NE(drawn.FirstFillBackground(), RGB(1, 2, 3));
    EXPECT_TRUE(canvas.Restored());
}
// With the text auto-resize setting on, a resized switch fits its texts to the design's text area
// (10, 5, 110, 45): its own texts by its magnifications, its messages' own fonts in every language,
// handed back to the message manager.
TEST_F(MessageSwitchTest, AResizedSwitchFitsItsTextsToTheDesignsTextArea)
{
    // Turns the text auto-resize setting on. Other requests are answered with 1 and nothing is
    // written for them.
    SlotDouble core(m_process.Table(), SLOT_CORE, [](UINT m, WPARAM id, LPARAM l) {
        if (m == WM_CORE_GET_VALUE && id == WSV_TEXT_AUTO_RESIZE)
            *reinterpret_cast<int32_t*>(l) = 1;
        return LRESULT(1);
    });
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM, LPARAM l) {
        if (m != WM_REP_LAYOUT_DESIGN)
            return LRESULT(0);
        const int32_t area[4] = {10, 5, 110, 45};
        std::copy(area, area + 4, reinterpret_cast<int32_t*>(l));
        return LRESULT(1);
    });
    Canvas canvas{130};
    EditorViewOptions view;

    MessageSwitchRecord own = Switch(11, {Entry("A"), Entry("B")});
    // The fit starts from the smallest whole magnification, so any growth shows as a value above
    // 1.
    PartFields::MagnificationX(own) = 1;
    PartFields::MagnificationY(own) = 1;
    CMessageSwitch texts(CREATION_SERIALIZER_COPY, own);
    // Set by hand in place of a real resize. The next Draw does the fitting and clears the flag,
    // so the fit runs once per resize and not on each repaint.
    texts.m_RefitPending = 1;
    texts.Draw(&canvas.dc, &view);
    EXPECT_GT(PartFields::MagnificationX(texts.Record()), 1) << "one short line grows to fill the area";
    EXPECT_EQ(texts.m_RefitPending, 0);
    const int32_t grown = PartFields::MagnificationX(texts.Record());
    texts.Draw(&canvas.dc, &view);
    EXPECT_EQ(PartFields::MagnificationX(texts.Record()), grown) << "without a resize nothing is fitted";

    // This double holds messages with their fonts and accepts them back, which the fixture's
    // simple handler does not do.
    MessageManagerDouble messages(m_process.Table());
    MessageFont font;
    // A negative lfHeight gives the character height, here 80 in an area only 40 high (5 to 45),
    // so the font has to shrink. The sign is why the result is compared through its absolute
    // value.
    font.m_LogFont.lfHeight = -80;
    lstrcpyA(font.m_LogFont.lfFaceName, "Arial");
    messages.AddMessageWithFont(7, "Pump running", RGB(0, 0, 0), font);
    MessageSwitchRecord fromMessages = Switch(11, {Entry("", 7)});
    PartFields::TextSource(fromMessages) = 1;
    CMessageSwitch switched(CREATION_SERIALIZER_COPY, fromMessages);
    switched.m_RefitPending = 1;
    switched.Draw(&canvas.dc, &view);
    EXPECT_EQ(messages.Imports(), 1) << "the fitted messages go back to the message manager";
    ASSERT_NE(messages.Message(7), nullptr);
    ASSERT_NE(messages.Message(7)->m_OwnFont, nullptr);
    EXPECT_LT(std::abs(messages.Message(7)->m_OwnFont->m_LogFont.lfHeight), 80) << "the tall font shrinks to fit";
}
} // namespace
