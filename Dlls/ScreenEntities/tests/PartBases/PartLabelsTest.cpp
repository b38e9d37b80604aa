// The overlay labels of parts: stacked below each other at the unzoomed rectangle in a font that
// follows the zoom, the address label in yellow with "???" for no address, the list label of list
// number 0 from its message text, and the view kinds that show them.
#include <gtest/gtest.h>

#include "PartBases/CPartsObject.h"
#include "Canvas.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TestPart.h"

namespace PartLabelsTests
{
// Judges the label drawing by what it leaves behind: ink on a memory canvas, the rectangle that a
// call moves on, and the messages that reach the doubles for devices and strings. The rectangle
// goes in and out: a stacking label that shows pushes top below itself, and one that is hidden
// leaves top alone. The tests read visibility from that and start each independent label with a
// new rectangle. The input order label leaves the rectangle's top where it was, so its ink is
// checked instead.
constexpr COLORREF kYellow = 0x00FFFF;
constexpr COLORREF kWhite = 0xFFFFFF;

class PartLabelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a table
        // that is not ready.
        ASSERT_TRUE(m_process.IsReady());
        PartFields::Name(m_record) = "Lamp 1";
    }

    // Options that are not passed keep the defaults of EditorViewOptions; a test that needs others
    // sets them on the returned copy.
    EditorViewOptions View(float zoom, int32_t names, int32_t addresses)
    {
        EditorViewOptions view;
        view.m_Zoom = zoom;
        view.m_ShowNames = names;
        view.m_ShowAddresses = addresses;
        return view;
    }

    // Has to stay declared before m_devices, which takes its table while it is being constructed.
    SlotTableProcess m_process;
    // Has no handler, so it supplies no address text; the case of a handle with an empty text
    // relies on that.
    SlotDouble m_devices{m_process.Table(), SLOT_DEVICE_MANAGER, nullptr};
    BitButtonRecord m_record;
};

TEST_F(PartLabelsTest, LabelsStackAtTheUnzoomedRectangleInAFontThatFollowsTheZoom)
{
    int heights[2] = {};
    const float zooms[2] = {1.0f, 2.0f};
    for (int i = 0; i < 2; ++i)
    {
        Canvas canvas(300, 200);
        RECT rect = {12, 10, 200, 150};
        const EditorViewOptions view = View(zooms[i], 1, 0);
        EXPECT_EQ(CPartsObject::DrawNameAndAddressLabels(&canvas.dc, view, m_record, &rect, 0, FALSE), 1);
        // The rectangle started at top 10 and now begins below the label, so the difference is the
        // label's height.
        heights[i] = rect.top - 10;
        EXPECT_EQ(rect.right, rect.left); // the next label starts below, at the left edge
        const CRect ink = canvas.Ink();
        // The same corner is expected at both zooms. If the position were zoomed as well, the
        // second pass would start at 24, 20.
        EXPECT_EQ(ink.left, 12);
        EXPECT_EQ(ink.top, 10);
        EXPECT_TRUE(canvas.Restored());
    }
    EXPECT_GT(heights[0], 0);
    // Fonts come in whole pixels, so doubling is not exact: a height of 16 at zoom 1 would allow
    // 29 to 35 at zoom 2.
    EXPECT_NEAR(heights[1], 2 * heights[0], 3);

    // Name and address: the address starts right below the name.
    Canvas canvas(300, 200);
    // Each call changes its rectangle, so the two runs get equal but separate ones, and the
    // difference in top is the address label alone.
    RECT nameOnly = {12, 10, 200, 150};
    CPartsObject::DrawNameAndAddressLabels(&canvas.dc, View(1.0f, 1, 0), m_record, &nameOnly, 0, FALSE);
    RECT both = {12, 10, 200, 150};
    CPartsObject::DrawNameAndAddressLabels(&canvas.dc, View(1.0f, 1, 1), m_record, &both, 0, FALSE);
    EXPECT_GT(both.top, nameOnly.top);
}

TEST_F(PartLabelsTest, APartWithoutAddressShowsQuestionMarksInYellow)
{
    Canvas canvas(200, 100);
    RECT rect = {10, 10, 150, 90};
    CPartsObject::DrawNameAndAddressLabels(&canvas.dc, View(1.0f, 0, 1), m_record, &rect, 0, FALSE);
    // A COLORREF keeps red in the lowest byte, then green, then blue, so 0x00FFFF is full red and
    // green without blue.
    EXPECT_TRUE(canvas.Contains(kYellow));
    // Handle 0 already means no address, so the device manager is not asked.
    EXPECT_EQ(m_devices.Window().Count(WM_DM_GET_ADDRESS_TEXT), 0);

    // A handle whose text comes back empty shows the same; a number of the caller's is its digits.
    Canvas unknown(200, 100);
    RECT second = {10, 10, 150, 90};
    CPartsObject::DrawNameAndAddressLabels(&unknown.dc, View(1.0f, 0, 1), m_record, &second, 4, FALSE);
    EXPECT_EQ(m_devices.Window().Count(WM_DM_GET_ADDRESS_TEXT), 1);
    EXPECT_EQ(unknown.Ink(), canvas.Ink());
    Canvas number(200, 100);
    RECT third = {10, 10, 150, 90};
    // TRUE marks the value as a number rather than a handle; its eight digits must come out wider
    // than the three question marks.
    CPartsObject::DrawNameAndAddressLabels(&number.dc, View(1.0f, 0, 1), m_record, &third, 12345678, TRUE);
    EXPECT_GT(number.Ink().Width(), canvas.Ink().Width());
}

TEST_F(PartLabelsTest, ViewKindsAndFlagsDecideWhichLabelsShow)
{
    // Kind 0 shows names and lists, kind 1 shows names only with the extra flag, and kind 2 shows
    // neither even with it. The trigger text is expected to follow the lists column.
    const struct
    {
        int32_t kind;
        int32_t extra;
        bool names;
        bool lists;
    } cases[] = {{0, 0, true, true}, {1, 0, false, false}, {1, 1, true, false}, {2, 1, false, false}};
    SlotDouble strings(m_process.Table(), SLOT_STRING_RESOURCES, [](UINT message, WPARAM wParam, LPARAM lParam) {
        // Other requests also get 1 but leave the string untouched, so only number 436 supplies a
        // text for the list label.
        if (message == WM_STR_GET_MESSAGE_TEXT && wParam == 436)
            *reinterpret_cast<CString*>(lParam) = "No list";
        return LRESULT(1);
    });
    for (const auto& entry : cases)
    {
        EditorViewOptions view = View(1.0f, 1, 0);
        view.m_ViewKind = entry.kind;
        view.m_ExtraFlag = entry.extra;
        // Switched on in each row, so that the view kind alone decides whether the trigger text
        // shows.
        view.m_ShowTriggerTexts = 1;
        CTestPart part;
        Canvas canvas(200, 100);
        RECT names = {10, 10, 150, 90};
        CPartsObject::DrawNameAndAddressLabels(&canvas.dc, view, m_record, &names, 0, FALSE);
        EXPECT_EQ(names.top != 10, entry.names) << entry.kind << "/" << entry.extra;
        RECT list = {10, 10, 150, 90};
        // The double lives through all the rows; clearing it here limits the count below to this
        // row's list label.
        strings.Window().Clear();
        part.DrawListNumberLabel(&canvas.dc, view, &list, 0);
        EXPECT_EQ(list.top != 10, entry.lists) << entry.kind << "/" << entry.extra;
        // A hidden list label must not even ask for its text.
        EXPECT_EQ(strings.Window().Count(WM_STR_GET_MESSAGE_TEXT), entry.lists ? 1 : 0);
        RECT trigger = {10, 10, 150, 90};
        CPartsObject::DrawTriggerTextLabel(&canvas.dc, view, m_record, &trigger, 1);
        EXPECT_EQ(trigger.top != 10, entry.lists) << entry.kind << "/" << entry.extra;
    }
}

TEST_F(PartLabelsTest, TheInputOrderFollowsItsOwnFlagAndDoesNotStack)
{
    Canvas canvas(200, 100);
    RECT rect = {10, 10, 150, 90};
    EditorViewOptions view = View(1.0f, 0, 0);
    // This kind without the extra flag hides names and lists in the test above, which shows that
    // the input order does not depend on them.
    view.m_ViewKind = 1;
    EXPECT_EQ(CPartsObject::DrawInputOrderLabel(&canvas.dc, view, &rect, 3), 0);
    // The same canvas is used again below, so it must still be blank for the later ink to prove
    // anything.
    EXPECT_TRUE(canvas.Ink().IsRectEmpty());
    view.m_ShowInputOrder = 1;
    EXPECT_EQ(CPartsObject::DrawInputOrderLabel(&canvas.dc, view, &rect, 3), 1);
    EXPECT_FALSE(canvas.Ink().IsRectEmpty());
    EXPECT_EQ(rect.top, 10);
}
} // namespace PartLabelsTests
