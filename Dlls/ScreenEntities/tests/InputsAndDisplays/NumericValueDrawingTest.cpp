// The numeric parts' value as the editor draws it: the magnification a fixed-font label implies, the
// box value and label share, the dotted frame, the magnification fitted when texts resize
// automatically, and the label message registered while the part shows it.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "ScreenEntitiesSeries.h"

#include "InputsAndDisplays/CNumDisplay.h"
#include "InputsAndDisplays/CNumInput.h"
#include "Canvas.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "InputsAndDisplays/NumericValueDrawing.h"
#include "PartOwnersTest.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Messages/TextFontRecord.h"

namespace NumericValueDrawingTests
{
using namespace NumInputFields;

// The sizes sit on both sides of each step: 15 still gives 1 and 16 gives 2, 63 still gives 4 and
// 64 gives 8. A size between steps takes the lower magnification, so 63 does not become 7. Below 8
// and above 128 the answer is 0, which stands for no magnification at all.
TEST(NumericValueDrawingTest, AFixedFontLabelsSizeByteGivesTheMagnification)
{
    const struct
    {
        int size;
        int magnification;
    } cases[] = {{7, 0}, {8, 1}, {15, 1}, {16, 2}, {20, 2}, {23, 2}, {24, 3}, {31, 3},
                 {32, 4}, {63, 4}, {64, 8}, {128, 8}, {129, 0}, {255, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LabelMagnificationForSize(c.size), c.magnification) << "size byte " << c.size;
}

TEST(NumericValueDrawingTest, TheCombinedBoxIsTheHigherRectangleWidenedAndAligned)
{
    const RECT area = {0, 0, 100, 40};
    // The value is 30 wide and the labels 20, so each expected box is 50 wide. Alignment 2 puts
    // its right edge at 100 and its left at 50; alignment 1 starts it at (100 - 50) / 2 = 25. Top
    // and bottom come from one of the two rectangles, never from a union of both.
    const RECT value = {10, 12, 40, 28};
    const RECT higherLabel = {40, 8, 60, 32};
    const RECT lowerLabel = {40, 14, 60, 26};
    const struct
    {
        // Which rectangle is the higher is settled by the top edge, not by the height. In the last
        // case the label is 18 tall and the value 16, yet both tops are 12, so the value's top and
        // bottom are kept.
        RECT label;
        int32_t alignment;
        RECT box;
    } cases[] = {
        {higherLabel, 0, {40, 8, 90, 32}},  // the label's rectangle, widened by the value's width
        {higherLabel, 2, {50, 8, 100, 32}}, // its right edge on the area's
        {higherLabel, 1, {25, 8, 75, 32}},  // centred both ways
        {lowerLabel, 0, {10, 12, 60, 28}},  // the value's
        {{40, 12, 60, 30}, 0, {10, 12, 60, 28}}, // a tie takes the value's
    };
    for (const auto& c : cases)
    {
        const RECT box = CombinedValueBox(value, c.label, area, c.alignment);
        EXPECT_TRUE(EqualRect(&box, &c.box)) << "alignment " << c.alignment << " label top " << c.label.top << ": "
                                             << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    }
}

// The shared starting record: a part 110 x 40 at the origin that shows message 7 as its label.
// With the fixture's design its text area runs from 5 to 105 across and 5 to 35 down, and the
// expected positions and magnifications below depend on these numbers.
NumInputRecord LabelledInput()
{
    NumInputRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    record.m_OwnerKey = 5;
    record.m_StartPoint = CPoint(0, 0);
    record.m_EndPoint = CPoint(110, 40);
    DataAddress(record) = 10;
    LabelFlag(record) = 1;
    LabelMessage(record) = 7;
    return record;
}

// A font manager with one 8 x 16 panel font, a design whose text area is the rectangle less 5 on every
// side, and a message manager with one text set holding message 7 "kg" (numbers kept as sent).
class NumericValueDrawingPartsTest : public PartOwnersTest
{
protected:
    static PanelFontDescription Font()
    {
        PanelFontDescription font;
        font.width = 8;
        font.height = 16;
        font.characterSet = ANSI_CHARSET;
        font.face = "Courier New";
        return font;
    }

    // The handlers below reach this counter and the setting through the fixture, so both are
    // declared before the doubles: members are destroyed in reverse order, and the doubles are
    // gone before what they use.
    UseCounts m_messages;
    // Read each time the core double is asked, so a test can change it between two drawings
    // without setting up the double again.
    int32_t m_autoResize = 0;
    // The three font requests get the same description, written into the record that the second
    // parameter points to. Any other message is answered with 0 and leaves its parameters alone.
    SlotDouble m_fonts{m_process.Table(), SLOT_FONT_MANAGER, [](UINT m, WPARAM, LPARAM l) {
                           if (m != WM_FONT_GET_NUMERIC_INPUT_FONT && m != WM_FONT_GET_NUMERIC_DISPLAY_FONT &&
                               m != WM_FONT_GET_PANEL_FONT)
                               return LRESULT(0);
                           PanelFontRequest::WriteDescription(*reinterpret_cast<ScreenRecord*>(l), Font());
                           return LRESULT(1);
                       }};
    SlotDouble m_designs{m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM w, LPARAM l) {
                             if (m != WM_REP_LAYOUT_DESIGN)
                                 return LRESULT(0);
                             // The four numbers are distances from the part's own corner, not
                             // positions in the context: right and bottom are the part's width and
                             // height less 5. For the 110 x 40 record they are 5, 5, 105 and 35.
                             const auto& part = *reinterpret_cast<PartsRecord*>(w);
                             auto* offsets = reinterpret_cast<int32_t*>(l);
                             offsets[0] = 5;
                             offsets[1] = 5;
                             offsets[2] = part.m_EndPoint.x - part.m_StartPoint.x - 5;
                             offsets[3] = part.m_EndPoint.y - part.m_StartPoint.y - 5;
                             return LRESULT(1);
                         }};
    // The message number asked for is not looked at, so messages 8 and 9 read the same as 7. The
    // text has a second line, which lets the drawing meet a line break. Text queries also run on
    // into the counter, whose result is the answer for every message.
    SlotDouble m_texts{m_process.Table(), SLOT_MESSAGE_MANAGER, [this](UINT m, WPARAM w, LPARAM l) {
                           if (m == WM_MSGM_GET_LANGUAGE_COUNT)
                               *reinterpret_cast<int32_t*>(w) = 1;
                           else if (m == WM_MSGM_GET_MESSAGE_IN_LANGUAGE || m == WM_MSGM_GET_MESSAGE)
                           {
                               // The two queries carry the text record in different parameters:
                               // the plain one in the second, the one by language in the first.
                               auto* message = reinterpret_cast<TextFontRecord*>(m == WM_MSGM_GET_MESSAGE ? l : w);
                               message->m_Text = "kg\r\nsecond line";
                           }
                           return m_messages.Count(m, w, WM_MSGM_ADD_OBJECT_REFERENCE, WM_MSGM_REMOVE_OBJECT_REFERENCE);
                       }};
    SlotDouble m_core{m_process.Table(), SLOT_CORE, [this](UINT m, WPARAM w, LPARAM l) {
                          // The automatic resize setting is the one value this core knows; a
                          // question for another value gets 0 and nothing is written.
                          if (m != WM_CORE_GET_VALUE || w != WSV_TEXT_AUTO_RESIZE)
                              return LRESULT(0);
                          *reinterpret_cast<int32_t*>(l) = m_autoResize;
                          return LRESULT(1);
                      }};
};

TEST_F(NumericValueDrawingPartsTest, AFixedFontLabelSetsBothMagnificationsBeforeDrawing)
{
    // The first two cases go through the size table: 20 gives 2 and 40 gives 4. Size 7 maps to 0,
    // which must not reach the record, so its magnification stays 1. Kind 'A' is not a fixed-font
    // kind here, so its size 20 has no effect.
    const struct
    {
        uint8_t kind;
        uint8_t size;
        uint32_t magnification;
    } cases[] = {{'"', 20, 2}, {'B', 40, 4}, {'"', 7, 1}, {'A', 20, 1}};
    for (const auto& c : cases)
    {
        NumInputRecord record = LabelledInput();
        TextKindByte(record) = c.kind;
        TextSizeByte(record) = c.size;
        CNumInput part(CREATION_SERIALIZER_COPY, record);
        EditorViewOptions view;
        Canvas canvas{120, 50};
        part.Draw(&canvas.dc, &view);
        EXPECT_TRUE(canvas.Restored());
        EXPECT_EQ(ValueMagnificationX(part.Record()), c.magnification) << "kind " << c.kind << " size " << int(c.size);
        EXPECT_EQ(ValueMagnificationY(part.Record()), c.magnification) << "kind " << c.kind << " size " << int(c.size);
    }
}

// A Cimo or Rask number input of font code 0x22 and character size 20 keeps its record's magnifications.
TEST_F(NumericValueDrawingPartsTest, TheSeriesWithoutFixedSizeCodesKeepTheRecordsMagnifications)
{
    for (const ScreenEntitiesSeries* series : {&CimoScreenEntitiesSeries(), &RaskScreenEntitiesSeries()})
    {
        // The slot is emptied before each series' window is initialised, so that nothing
        // registered earlier stands in its place during the drawing.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
        CScreenEntitiesWnd window(*series);
        ASSERT_EQ(1, window.Initialize()) << series->name;
        NumInputRecord record = LabelledInput();
        TextKindByte(record) = '"';
        TextSizeByte(record) = 20;
        // Size 20 would give 2 in both directions, so 3 and 1 can only be the record's own values.
        // Two different numbers also show that neither direction is copied to the other.
        ValueMagnificationX(record) = 3;
        ValueMagnificationY(record) = 1;
        CNumInput part(CREATION_SERIALIZER_COPY, record);
        EditorViewOptions view;
        Canvas canvas{120, 50};
        part.Draw(&canvas.dc, &view);
        EXPECT_EQ(ValueMagnificationX(part.Record()), 3u) << series->name;
        EXPECT_EQ(ValueMagnificationY(part.Record()), 1u) << series->name;
    }
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
}

TEST_F(NumericValueDrawingPartsTest, ARightAlignedLabelledValueEndsAtTheTextAreasRightEdge)
{
    NumInputRecord record = LabelledInput();
    Alignment(record) = 2;
    EditorViewOptions view;
    Canvas canvas{120, 50};
    NumericValueLook look;
    look.fontRequest = WM_FONT_GET_NUMERIC_INPUT_FONT;
    look.sizedByExtent = true;
    look.characterCount = 5;
    look.alignment = 2;
    NumericValueBoxes boxes;
    // The drawing is called directly instead of through a part, because this way it hands back the
    // two boxes it used. The label ends at the text area's right edge, 105, and the value ends
    // where the label begins.
    ASSERT_EQ(DrawNumericValue(&canvas.dc, view, record, "12345", look, false, &boxes), 1);
    ASSERT_TRUE(boxes.hasLabel);
    EXPECT_EQ(boxes.label.right, 105) << "the text area is 5 to 105";
    EXPECT_EQ(boxes.value.right, boxes.label.left) << "the value stands left of the label";
    EXPECT_GT(boxes.label.right - boxes.label.left, 0) << "the label \"kg\" has a width";
    EXPECT_EQ(canvas.At(boxes.value.left, boxes.value.top), RGB(0, 0, 0)) << "the dotted frame's corner";

    view.m_ExtraFlag = 1;
    // A new canvas is needed because the first one already holds the frame's black corner. Record
    // and look stay the same, so the view's flag is the only difference between the two drawings.
    Canvas plain{120, 50};
    ASSERT_EQ(DrawNumericValue(&plain.dc, view, record, "12345", look, false, &boxes), 1);
    EXPECT_NE(plain.At(boxes.value.left, boxes.value.top), RGB(0, 0, 0)) << "the no-outline view has no frame";
}

TEST(NumericValueDrawingTest, TheOneLineTextTurnsLineBreaksIntoBlanksAndCutsTheMessage)
{
    // A carriage return with its line feed becomes one blank, not two, and a lone line feed also
    // becomes one. The limit counts the message alone: with 7 the line is two digits plus "kg net
    // ", its last blank kept, and with 0 only the value is left.
    EXPECT_STREQ(ValueAndMessageLine("12", "kg\r\nnet", 10), "12kg net");
    EXPECT_STREQ(ValueAndMessageLine("12", "kg\nnet\r\nx", 7), "12kg net ");
    EXPECT_STREQ(ValueAndMessageLine("12", "kg\r\nnet", 2), "12kg");
    EXPECT_STREQ(ValueAndMessageLine("12", "kg", 0), "12");
}

// The Cimo build writes the value and the message as one line across the text area, without the label's
// own box; the Seva build gives the label its box beside the value.
TEST_F(NumericValueDrawingPartsTest, TheCimoNumberWritesItsValueAndMessageAsOneLine)
{
    for (const ScreenEntitiesSeries* series : {&SevaScreenEntitiesSeries(), &CimoScreenEntitiesSeries()})
    {
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
        CScreenEntitiesWnd window(*series);
        ASSERT_EQ(1, window.Initialize()) << series->name;
        NumInputRecord record = LabelledInput();
        LabelByte(record) = 6;
        EditorViewOptions view;
        Canvas canvas{120, 50};
        NumericValueLook look;
        look.fontRequest = WM_FONT_GET_NUMERIC_INPUT_FONT;
        look.characterCount = 5;
        NumericValueBoxes boxes;
        ASSERT_EQ(DrawNumericValue(&canvas.dc, view, record, "12345", look, false, &boxes), 1) << series->name;
        EXPECT_TRUE(canvas.Restored()) << series->name;
        // A label has its own box only when the rectangle has a width. The expectation follows the
        // series' flag, and the ink check after it makes sure that a missing box does not mean a
        // missing value.
        const bool labelBox = boxes.label.right > boxes.label.left;
        EXPECT_EQ(labelBox, !series->oneLineNumberMessage) << series->name;
        EXPECT_GT(canvas.Ink().Width(), 0) << series->name;
    }
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
}

TEST_F(NumericValueDrawingPartsTest, WithoutTheDesignsTextAreaNothingIsDrawn)
{
    // For this test a double without a handler takes the slot of the fixture's design double, so
    // no text area can be had. The drawing must then report 0, leave no ink and still put the
    // context back.
    SlotDouble noDesigns(m_process.Table(), SLOT_REPRESENTATION, nullptr);
    NumInputRecord record = LabelledInput();
    EditorViewOptions view;
    Canvas canvas{120, 50};
    NumericValueLook look;
    look.fontRequest = WM_FONT_GET_NUMERIC_INPUT_FONT;
    look.characterCount = 5;
    EXPECT_EQ(DrawNumericValue(&canvas.dc, view, record, "12345", look, false), 0);
    EXPECT_TRUE(canvas.Ink().IsRectEmpty());
    EXPECT_TRUE(canvas.Restored());
}

// After a resize the value's magnifications fit the design area (100 x 30 here): five 8-wide digits
// fit twice across, a 16-high line once down; only while the user setting is on.
TEST_F(NumericValueDrawingPartsTest, AResizedPartFitsItsMagnificationsWhenTextsResizeAutomatically)
{
    for (int32_t setting : {0, 1})
    {
        m_autoResize = setting;
        NumInputRecord record = LabelledInput();
        // Without the label the value has the whole text area to itself, so the fit depends on the
        // digits alone.
        LabelFlag(record) = 0;
        // Five digits take 5 x 8 = 40 of the 100 across, and 100 / 40 rounds down to 2. Down, 30 /
        // 16 rounds down to 1.
        DigitCount(record) = 5;
        CNumInput part(CREATION_SERIALIZER_COPY, record);
        // Set by hand in place of a real resize. Drawing clears it with the setting off as well,
        // so a later drawing does not find the old mark.
        part.m_RefitPending = 1;
        EditorViewOptions view;
        Canvas canvas{120, 50};
        part.Draw(&canvas.dc, &view);
        EXPECT_EQ(ValueMagnificationX(part.Record()), setting == 1 ? 2u : 1u) << "setting " << setting;
        EXPECT_EQ(ValueMagnificationY(part.Record()), 1u) << "setting " << setting;
        EXPECT_EQ(part.m_RefitPending, 0) << "the resized mark is cleared";
    }
}

// The input order stands among the editor marks, while the view shows input orders.
TEST_F(NumericValueDrawingPartsTest, TheInputDrawsItsInputOrderWhenTheViewAsks)
{
    NumInputRecord record = LabelledInput();
    LabelFlag(record) = 0;
    InputOrder(record) = 3;
    CNumInput part(CREATION_SERIALIZER_COPY, record);
    // Counts black pixels over the whole canvas, so the test does not depend on where the order is
    // drawn. Other black marks appear in both drawings and cancel out in the comparison. Each call
    // uses its own view and canvas.
    auto blackPixels = [&part](int32_t showInputOrder) {
        EditorViewOptions view;
        view.m_ShowInputOrder = showInputOrder;
        Canvas canvas{120, 50};
        part.Draw(&canvas.dc, &view);
        int count = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 120; ++x)
                count += canvas.At(x, y) == RGB(0, 0, 0) ? 1 : 0;
        return count;
    };
    EXPECT_GT(blackPixels(1), blackPixels(0)) << "the label's black ground";
}

// The label message is a reference of the part while it shows a label, for both kinds.
TEST_F(NumericValueDrawingPartsTest, TheLabelMessageIsUsedWhileTheLabelIsShown)
{
    NumInputRecord input = LabelledInput();
    CNumInput part(CREATION_SERIALIZER_COPY, input);
    part.RegisterReferences();
    EXPECT_EQ(m_messages.Of(7), 1);
    // The new record starts from the part's current one, so the message number is the only change.
    // Setting it must give up message 7 and take message 8 in the same step.
    NumInputRecord other(part.Record());
    LabelMessage(other) = 8;
    ASSERT_EQ(part.SetRecord(&other), 1);
    EXPECT_EQ(m_messages.Of(7), 0);
    EXPECT_EQ(m_messages.Of(8), 1);
    NumInputRecord hidden(part.Record());
    // The record still names message 8; clearing the flag alone has to release it.
    LabelFlag(hidden) = 0;
    ASSERT_EQ(part.SetRecord(&hidden), 1);
    EXPECT_EQ(m_messages.Of(8), 0) << "no label, no message";
    // The reference was already given up when the label was hidden, so this release must not take
    // it off a second time: the count stays 0 and does not fall to -1.
    part.ReleaseReferences();
    EXPECT_EQ(m_messages.Of(8), 0);

    // The display has the same label fields as the input and is checked for the same pairing: one
    // reference after registering, none after releasing.
    NumDisplayRecord display;
    PartFields::DesignSource(display) = DESIGN_PLAIN;
    LabelFlag(display) = 1;
    LabelMessage(display) = 9;
    CNumDisplay shown(CREATION_SERIALIZER_COPY, display);
    shown.RegisterReferences();
    EXPECT_EQ(m_messages.Of(9), 1);
    shown.ReleaseReferences();
    EXPECT_EQ(m_messages.Of(9), 0);
}

// The value and its label set back everything they change in the context, whatever it held before.
TEST_F(NumericValueDrawingPartsTest, AValueAndItsLabelLeaveTheContextAsTheyFoundIt)
{
    for (int32_t label : {1, 0})
    {
        NumInputRecord record = LabelledInput();
        LabelFlag(record) = label;
        CNumInput part(CREATION_SERIALIZER_COPY, record);
        EditorViewOptions view;
        Canvas canvas{120, 50};
        canvas.dc.SetBkMode(OPAQUE);
        // Blue text and an extra spacing of 2 differ from a new context's black and 0, so code
        // that sets defaults back instead of the earlier values fails here.
        canvas.dc.SetTextColor(RGB(0, 0, 255));
        canvas.dc.SetTextCharacterExtra(2);
        // SaveDC returns the depth of the saved state, so the second call after drawing must
        // return exactly one more. A save left open in between would make it two more, and a
        // restore too many would make it less.
        const int level = canvas.dc.SaveDC();
        part.Draw(&canvas.dc, &view);
        // Without ink the checks below would pass for a drawing that did nothing.
        EXPECT_FALSE(canvas.Ink().IsRectEmpty()) << label;
        EXPECT_TRUE(canvas.Restored()) << label;
        EXPECT_EQ(GetBkMode(canvas.dc.GetSafeHdc()), OPAQUE) << label;
        EXPECT_EQ(GetTextColor(canvas.dc.GetSafeHdc()), RGB(0, 0, 255)) << label;
        EXPECT_EQ(GetTextCharacterExtra(canvas.dc.GetSafeHdc()), 2) << label;
        EXPECT_EQ(canvas.dc.SaveDC(), level + 1) << label;
    }
}
} // namespace NumericValueDrawingTests
