// The message display: the marker check of an applied text (syntax, length, count, double-byte
// characters), the text as shown and as measured, every address of the one address set and the
// message use through edits, the check, and the text drawn in the design's text area.
#include <gtest/gtest.h>

#include "InputsAndDisplays/CMessageDisplay.h"
#include "Canvas.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBoxAnswerer.h"
#include "MessageManagerDouble.h"
#include "MessageMarkers.h"
#include "LineSplittingHub.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "PartOwnersTest.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"

namespace
{
using namespace MessageDisplayFields;

// The word count goes into Number() and decides how wide the value is measured: two characters a
// word, so Value(11, 2) takes four characters in TextExtent().
MessageItem Value(uint32_t address, uint8_t words)
{
    MessageItem item;
    item.AddressHandle() = address;
    item.Number() = words;
    return item;
}

// No start point is set here, only the end point (100, 40), and the layout double below works out
// the text area from the difference of the two. Tests that need other addresses, flags or a
// message number change the returned record before they build a part from it.
MessageDisplayRecord Display(std::initializer_list<MessageItem> values, const char* text = "")
{
    MessageDisplayRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    PartFields::Name(record) = "Status";
    record.m_EndPoint = CPoint(100, 40);
    DirectText(record) = text;
    DisplayTextColour(record) = RGB(0, 0, 255);
    for (const MessageItem& value : values)
        record.m_Variables.Add(value);
    return record;
}

// A font manager whose fonts are all in the test's code page and one 8 x 16 panel font, a design
// whose text area is the rectangle less 5 on every side, messages "message N" in colour red, and
// error texts "error N".
class MessageDisplayTest : public PartOwnersTest
{
protected:
    int32_t m_codePage = 1252;
    // Net uses by message number: an added reference raises the count and a removed one lowers it,
    // so Of(7) going from 1 to 0 shows that the part has let go of message 7.
    UseCounts m_messages;
    SlotDouble m_fonts{m_process.Table(), SLOT_FONT_MANAGER, [this](UINT m, WPARAM, LPARAM l) {
                           if (m == WM_FONT_GET_FONT_CODE_PAGE)
                           {
                               *reinterpret_cast<int32_t*>(l) = m_codePage;
                               return LRESULT(1);
                           }
                           if (m != WM_FONT_GET_PANEL_FONT)
                               return LRESULT(0);
                           PanelFontDescription font;
                           font.width = 8;
                           font.height = 16;
                           font.characterSet = ANSI_CHARSET;
                           font.face = "Courier New";
                           PanelFontRequest::WriteDescription(*reinterpret_cast<ScreenRecord*>(l), font);
                           return LRESULT(1);
                       }};
    // The part's record comes in wParam and four int32_t offsets go back through lParam: left,
    // top, right and bottom, counted from the part's upper left corner.
    SlotDouble m_designs{m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM w, LPARAM l) {
                             if (m != WM_REP_LAYOUT_DESIGN)
                                 return LRESULT(0);
                             const auto& part = *reinterpret_cast<PartsRecord*>(w);
                             auto* offsets = reinterpret_cast<int32_t*>(l);
                             offsets[0] = offsets[1] = 5;
                             // Right and bottom are worked out from the part's size. With a part
                             // from (0, 0) to (100, 40) the offsets are 5, 5, 95 and 35, which is
                             // where the drawing test takes its limit of 35 from.
                             offsets[2] = part.m_EndPoint.x - part.m_StartPoint.x - 5;
                             offsets[3] = part.m_EndPoint.y - part.m_StartPoint.y - 5;
                             return LRESULT(1);
                         }};
    SlotDouble m_manager{m_process.Table(), SLOT_MESSAGE_MANAGER, [this](UINT m, WPARAM w, LPARAM l) {
                             if (m == WM_MSGM_GET_MESSAGE)
                             {
                                 auto* message = reinterpret_cast<TextFontRecord*>(l);
                                 message->m_Text.Format("message %d", int(w));
                                 message->m_TextColour = RGB(255, 0, 0);
                                 return LRESULT(1);
                             }
                             return m_messages.Count(m, w, WM_MSGM_ADD_OBJECT_REFERENCE,
                                                     WM_MSGM_REMOVE_OBJECT_REFERENCE);
                         }};
    SlotDouble m_strings{m_process.Table(), SLOT_STRING_RESOURCES, [](UINT m, WPARAM w, LPARAM l) {
                             if (m != WM_STR_GET_MESSAGE_TEXT)
                                 return LRESULT(0);
                             reinterpret_cast<CString*>(l)->Format("error %d", int(w));
                             return LRESULT(1);
                         }};
};

TEST_F(MessageDisplayTest, AnAppliedTextKeepsTheMarkerSyntaxLengthAndCount)
{
    // This text stands exactly at the limit. Cases below go one plain character over it, or put a
    // marker in place of the last character: that text is one character longer than the limit in
    // memory and is still accepted.
    const CString longest(CString('x', kLongestDisplayText));
    const struct
    {
        CString text;
        int values;
        int answer;
        int error; // the message text of the box, 0 for none
    } cases[] = {
        {"Level \\@ of \\@", 2, 1, 0},
        {"a \\\\ b", 0, 1, 0},                        // a pair shows one backslash
        {"\\n", 0, 0, TXT_MSG_DISPLAY_TEXT_MARKER_SYNTAX}, // any other character after a backslash
        {"ends \\", 0, 0, TXT_MSG_DISPLAY_TEXT_MARKER_SYNTAX},
        {"\\@", 0, 0, TXT_MSG_DISPLAY_TEXT_MARKER_COUNT},
        {"", 1, 0, TXT_MSG_DISPLAY_TEXT_MARKER_COUNT},
        {longest.Left(kLongestDisplayText - 1) + "\\@", 1, 1, 0}, // markers do not count to the length
        {longest + "x", 0, 0, TXT_MSG_DISPLAY_TEXT_TOO_LONG},
        {longest + "x\\@", 0, 0, TXT_MSG_DISPLAY_TEXT_TOO_LONG}, // whatever the number of markers
    };
    for (const auto& c : cases)
    {
        MessageDisplayRecord record = Display({});
        for (int i = 0; i < c.values; ++i)
            record.m_Variables.Add(Value(20 + i, 1));
        CMessageDisplay part(CREATION_SERIALIZER_COPY, record);
        MessageBoxAnswerer boxes;
        CString text = c.text;
        EXPECT_EQ(part.Apply(&text), c.answer) << c.text.Left(20);
        ASSERT_EQ(boxes.Count(), c.error != 0 ? 1u : 0u) << c.text.Left(20);
        if (c.error != 0)
        {
            // The string double answers with the number it was asked for, so the comparison ties
            // the box to one error. A text that breaks two rules must name the length, as the last
            // case shows.
            EXPECT_EQ(boxes.Last().text, "error " + std::to_string(c.error)) << c.text.Left(20);
        }
        EXPECT_EQ(DirectText(part.Record()), CString()) << "the record is left as it was";
    }
    EXPECT_EQ(CMessageDisplay().Apply(nullptr), 0);
}

// 0x83 0x5C is one double-byte character whose second byte is the backslash's code.
TEST_F(MessageDisplayTest, TheSecondByteOfADoubleByteCharacterIsNoMarker)
{
    const struct
    {
        int32_t codePage;
        const char* text;
        int answer;
    } cases[] = {
        {932, "\x83\x5C", 1}, {1252, "\x83\x5C", 0}, {932, "\x83\x5C\\@", 1}, {932, "tail \x83", 1},
    };
    for (const auto& c : cases)
    {
        m_codePage = c.codePage;
        MessageDisplayRecord record = Display({});
        // The number of values is taken from the scanner under the same code page, so a wrong
        // count cannot be the reason for a refusal and the answer depends on the syntax alone.
        int markers = 0;
        MessageMarkers::Scan(c.text, c.codePage, &markers);
        for (int i = 0; i < markers; ++i)
            record.m_Variables.Add(Value(20, 1));
        CMessageDisplay part(CREATION_SERIALIZER_COPY, record);
        MessageBoxAnswerer boxes;
        CString text = c.text;
        EXPECT_EQ(part.ApplyText(text), c.answer) << c.codePage << " " << c.text;
    }
    // Four bytes go in and three come out: the double-byte character is stepped over whole, and
    // only the two backslashes after it count as a pair and become one.
    EXPECT_EQ(MessageMarkers::Reduce("\x83\x5C\\\\", 932), CString("\x83\x5C\\"));
    // A lead byte at the very end stands alone; nothing past the text is read.
    EXPECT_EQ(MessageMarkers::Reduce("ab\x83", 932), CString("ab\x83"));
    EXPECT_EQ(MessageMarkers::Measured("\\@\x83", 932, {2}), CString("0000\x83"));
}

// Reduce() leaves the markers in place, while Measured() both reduces pairs and replaces markers
// with zeros. Values are used up in order: {2, 1} gives four zeros, then two, and the third marker
// has none left.
TEST(MessageMarkersTest, ShownTextReducesPairsAndMeasuredTextWidensMarkers)
{
    EXPECT_EQ(MessageMarkers::Reduce("a\\\\b \\@", 1252), CString("a\\b \\@"));
    // A two-word value counts four characters, a marker without a value its own two.
    EXPECT_EQ(MessageMarkers::Measured("v=\\@ w=\\@ x=\\@\\\\", 1252, {2, 1}), CString("v=0000 w=00 x=00\\"));
}

TEST_F(MessageDisplayTest, EveryAddressAndTheMessageFollowEditsAndUndo)
{
    MessageDisplayRecord record = Display({Value(11, 1), Value(12, 2)}, "\\@\\@");
    MonitoredAddress(record) = 13;
    MessageAddress(record) = 14;
    SecondAddress(record) = 15;
    PartFields::TextSource(record) = 1;
    MessageNumber(record) = 7;
    CMessageDisplay part(CREATION_LOADED, record);
    EXPECT_EQ(Holdings({11, 12, 13, 14, 15}, {}), "a11=1 a12=1 a13=1 a14=1 a15=1 ");
    EXPECT_EQ(m_messages.Of(7), 1);
    // RestoreState() goes back to what is saved here, so this has to come before the edit.
    part.SaveState();

    MessageDisplayRecord edited(part.Record());
    // Handle 12 goes with its item, and the remaining item changes from 11 to 16. The edit must
    // give up two handles, take one, and leave 13 to 15 at a count of 1, neither dropped nor
    // counted twice.
    edited.m_Variables.RemoveAt(1);
    edited.m_Variables[0].AddressHandle() = 16;
    MessageNumber(edited) = 8;
    ASSERT_EQ(part.SetRecord(&edited), 1);
    EXPECT_EQ(Holdings({11, 12, 13, 14, 15, 16}, {}), "a11=0 a12=0 a13=1 a14=1 a15=1 a16=1 ");
    EXPECT_EQ(m_messages.Of(7), 0);
    EXPECT_EQ(m_messages.Of(8), 1);

    part.RestoreState();
    EXPECT_EQ(Holdings({11, 12, 16}, {}), "a11=1 a12=1 a16=0 ");
    EXPECT_EQ(m_messages.Of(7), 1);

    // Remapping rewrites the handle in the record and moves no use count. That is why 22, which
    // was never added, ends at -1 when the part releases it: from 0 down by one.
    AddressHandleMap remap;
    remap.SetAt(12, 22);
    EXPECT_EQ(part.CollectReferences(&remap), 1);
    EXPECT_EQ(part.Record().m_Variables[1].AddressHandle(), 22u);

    part.ReleaseReferences();
    EXPECT_EQ(Holdings({11, 13, 14, 15, 22}, {}), "a11=0 a13=0 a14=0 a15=0 a22=-1 ")
        << "the remapped handle is released as the record now holds it";
    EXPECT_EQ(m_messages.Of(7), 0);
}

// Handle 0 stands for an address that is not set. It is a problem only where the address is in
// use: a value item needs one, the message address needs one once its flag is set, and the second
// address once the word flag is set too.
TEST_F(MessageDisplayTest, TheCheckCountsEveryUnusableAddressInUse)
{
    const struct
    {
        std::vector<uint32_t> values;
        uint32_t messageFlag, wordFlag;
        uint32_t messageAddress, secondAddress;
        uint32_t problems;
    } cases[] = {
        {{11, 12}, 0, 0, 0, 0, 0},
        {{11, 0}, 0, 0, 0, 0, 1}, // a value without its address
        {{}, 1, 0, 0, 0, 1},      // the message address in use
        {{}, 0, 0, 0, 0, 0},      // and not in use
        {{}, 1, 1, 14, 0, 1},     // two words: the second address in use
        {{}, 1, 1, 14, 15, 0},
    };
    for (const auto& c : cases)
    {
        MessageDisplayRecord record = Display({});
        for (uint32_t handle : c.values)
            record.m_Variables.Add(Value(handle, 1));
        MessageAddressFlag(record) = c.messageFlag;
        WordCountFlag(record) = c.wordFlag;
        MessageAddress(record) = c.messageAddress;
        SecondAddress(record) = c.secondAddress;
        CMessageDisplay part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        part.Notify(NOTIFY_CHECK_OBJECT, &check);
        EXPECT_EQ(check.AddressProblemCount(), c.problems) << c.values.size() << " values, flags " << c.messageFlag
                                                           << c.wordFlag;
        EXPECT_EQ(part.HasProblem(), c.problems != 0);
    }
}

TEST_F(MessageDisplayTest, TheTextIsDrawnInTheTextAreaAndMeasuredWithItsValues)
{
    CMessageDisplay part(CREATION_SERIALIZER_COPY, Display({Value(11, 2)}, "\\@"));
    Canvas canvas{120};
    EditorViewOptions view;
    view.m_ViewKind = 1; // no text-area frame, so the ink is the text's
    ASSERT_EQ(part.Draw(&canvas.dc, &view), 1);
    EXPECT_TRUE(canvas.Restored());
    // Starts inside out, with right at -1, so the first pixel found sets all four edges and a
    // right edge of 0 or less means that nothing was found.
    CRect ink(1000, 1000, -1, -1); // where the display text colour was drawn
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if (canvas.At(x, y) == RGB(0, 0, 255))
                ink = CRect(std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                            std::max<LONG>(ink.bottom, y + 1));
    ASSERT_GT(ink.right, 0) << "the text in the display text colour";
    EXPECT_GE(ink.left, 5);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 35);
    EXPECT_EQ(part.TextExtent().cx, 4 * 8) << "a two-word value is four characters of the 8-wide font";

    // The message's colour stands in for 0xC8D0D4; the message text becomes the direct text.
    MessageDisplayRecord messages = Display({});
    PartFields::TextSource(messages) = 1;
    MessageNumber(messages) = 3;
    DisplayTextColour(messages) = 0xC8D0D4;
    CMessageDisplay shown(CREATION_SERIALIZER_COPY, messages);
    Canvas second{120};
    // Drawing fetches the message and writes its text into the part's record: the direct text was
    // empty up to this call, and message 3 is made up by the double.
    ASSERT_EQ(shown.Draw(&second.dc, &view), 1);
    EXPECT_TRUE(second.Contains(RGB(255, 0, 0)));
    EXPECT_EQ(DirectText(shown.Record()), CString("message 3"));
}

TEST_F(MessageDisplayTest, InformationAndStartPages)
{
    MessageDisplayRecord record = Display({Value(11, 1)}, "own text");
    CMessageDisplay part(CREATION_SERIALIZER_COPY, record);
    ObjectTextRecord info;
    ASSERT_EQ(part.Query(kQueryObjectInfo, &info), 1);
    EXPECT_EQ(info.m_DisplayText, CString("own text"));
    // Written straight into the part's record, without SetRecord(), so the next query has to read
    // the record as it stands and not something kept from the first one.
    PartFields::TextSource(part.Record()) = 1;
    MessageNumber(part.Record()) = 9;
    ASSERT_EQ(part.Query(kQueryObjectInfo, &info), 1);
    EXPECT_EQ(info.m_MessageNumberText, CString("9"));
    EXPECT_EQ(info.m_MessageText, CString("message 9"));

    // Pairs of the item asked for and the start page expected. Items 1 to 3 lead to the page of
    // the same number; the others tried here, 0, 4 and 9, fall back to page 0.
    const int pages[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 0}, {0, 0}, {9, 0}};
    for (const auto& page : pages)
    {
        part.SelectStartPage(page[0]);
        EXPECT_EQ(StartPage(part.Record()), page[1]) << "item " << page[0];
    }
}

// The text fitting after a resize: a core that asks for it and a message manager that keeps message 7
// "Go" in a Windows font of height 10.
class MessageDisplayFittingTest : public PartOwnersTest
{
protected:
    void SetUp() override
    {
        PartOwnersTest::SetUp();
        MessageFont font;
        // A negative lfHeight gives the height of the characters themselves rather than of the
        // line cell. The value -10 is also the mark of an unfitted font: the test takes any other
        // height as proof of fitting.
        font.m_LogFont.lfHeight = -10;
        lstrcpyA(font.m_LogFont.lfFaceName, "Arial");
        m_messages.AddMessageWithFont(7, "Go", RGB(255, 0, 0), font);
    }
    MessageManagerDouble m_messages{m_process.Table()};
    LineSplittingHub m_hub{m_process.Table()};
    SlotDouble m_core{m_process.Table(), SLOT_CORE, [](UINT m, WPARAM w, LPARAM l) {
                          if (m != WM_CORE_GET_VALUE || w != WSV_TEXT_AUTO_RESIZE)
                              return LRESULT(0);
                          *reinterpret_cast<int32_t*>(l) = 1;
                          return LRESULT(1);
                      }};
};

TEST_F(MessageDisplayFittingTest, AResizedDisplayFitsItsMessageOnceUnlessItIsVertical)
{
    for (uint32_t vertical : {0u, 1u})
    {
        // The message manager lives for both rounds and the horizontal round changes the font it
        // keeps, so the height is put back before the vertical one.
        m_messages.Message(7)->m_OwnFont->m_LogFont.lfHeight = -10;
        MessageDisplayRecord record = Display({});
        PartFields::TextSource(record) = 1;
        MessageNumber(record) = 7;
        VerticalTextFlag(record) = vertical;
        CMessageDisplay part(CREATION_SERIALIZER_COPY, record);
        part.m_RefitPending = 1;
        Canvas canvas{120};
        EditorViewOptions view;
        ASSERT_EQ(part.Draw(&canvas.dc, &view), 1);
        // Read after the first drawing, so it already includes an import made by the fitting. The
        // second drawing must leave the number as it is, in the vertical round too.
        const int imports = m_messages.Imports();
        EXPECT_EQ(m_messages.Message(7)->m_OwnFont->m_LogFont.lfHeight != -10, vertical == 0) << vertical;
        ASSERT_EQ(part.Draw(&canvas.dc, &view), 1);
        EXPECT_EQ(m_messages.Imports(), imports) << "fitted only after a resize";
    }
}
} // namespace
