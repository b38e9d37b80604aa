// The selector switch and the potentiometer drawn and edited over the installed representation
// manager: the knob lands in the knob area the manager lays out for the part's design, and the notch
// labels in its label area, both following the part when it is stretched. The design libraries are
// small fixtures: a list layer of 60 by 40 whose active area (10,5)-(29,34) is the knob area.
#include <gtest/gtest.h>

#include <string>

#include "InputsAndDisplays/CPotentioMeter.h"
#include "LampsAndSwitches/CSelectorSwitch.h"
#include "Canvas.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "PartOwnersTest.h"
#include "TempFolder.h"

namespace DesignAreaPartsDrawingTests
{
constexpr uint32_t kDesign = 60;
constexpr COLORREF kKnob = RGB(0, 0, 255);
constexpr COLORREF kLeftLabel = RGB(255, 0, 0);
constexpr COLORREF kRightLabel = RGB(0, 160, 0);

// A library opens with a category line, as the reader's state runs on from the file read before: an
// identifier line that followed the previous file's last name line would belong to that design.
std::string Library(const std::string& layer)
{
    return "#STANDARD\r\nID:" + layer +
           "(60,40)(0,0)\r\nACT:area(10,5)(29,34)\r\nOFF:(1)\r\nBOX(0,0)(59,39)(1,1,1)(0)\r\n" +
           "#STANDARD\r\nNAME:Lever\r\nCOMPLEX:(60 1)\r\nFLANGE:ID(" + layer + ")\r\n";
}

// The box around every pixel of one colour; empty when there is none.
CRect InkOf(const Canvas& canvas, COLORREF colour)
{
    CRect box(canvas.extent.right, canvas.extent.bottom, -1, -1);
    for (int y = 0; y < canvas.extent.bottom; ++y)
        for (int x = 0; x < canvas.extent.right; ++x)
            if (canvas.At(x, y) == colour)
                box = CRect(std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                            std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1));
    return box.right < 0 ? CRect(0, 0, 0, 0) : box;
}

template <class KindRecord> KindRecord Placed(RECT rect, uint32_t reference)
{
    KindRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    record.PartAppearanceRecord::m_DesignNumbers = {kDesign, kDesign};
    record.m_StartPoint = CPoint(rect.left, rect.top);
    record.m_EndPoint = CPoint(rect.right, rect.bottom);
    record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
    return record;
}

class DesignAreaPartsDrawingTest : public PartOwnersTest
{
protected:
    void SetUp() override
    {
        PartOwnersTest::SetUp();
        m_representation = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        ASSERT_NE(m_representation, nullptr);
        m_fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
        ASSERT_NE(m_fonts, nullptr);
        m_folder.Write("CSSW_VWQ4.ini", Library("901"));
        m_folder.Write("CVLM_VWQ4.ini", Library("902"));
        std::string path = m_folder.Path();
        path.pop_back();
        CString designs = path.c_str();
        // The other libraries are missing: the load answers 0 and keeps the fixture's.
        SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0);
    }
    void TearDown() override
    {
        if (m_fonts != nullptr)
            AfxFreeLibrary(m_fonts);
        if (m_representation != nullptr)
            AfxFreeLibrary(m_representation);
    }

    SlotDouble m_database{m_process.Table(), SLOT_PROJECT_DB, [](UINT m, WPARAM, LPARAM l)
                          {
                              if (m != WM_PDB_IS_COLOUR_DISPLAY)
                                  return LRESULT(0);
                              *reinterpret_cast<int32_t*>(l) = 1;
                              return LRESULT(1);
                          }};
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
    HINSTANCE m_representation = nullptr;
    HINSTANCE m_fonts = nullptr;
};

SelectorSwitchRecord TwoNotchSwitch(RECT rect, uint32_t reference)
{
    using namespace SelectorSwitchFields;
    SelectorSwitchRecord record = Placed<SelectorSwitchRecord>(rect, reference);
    KnobColour(record) = kKnob;
    PartFields::PanelFontNumber(record) = 1;
    record.m_Positions.SetSize(2);
    const COLORREF colours[] = {kLeftLabel, kRightLabel};
    for (int i = 0; i < 2; ++i)
    {
        StateTextRecord& notch = record.m_Positions.ElementAt(i);
        NotchText(notch) = "WW";
        NotchColour(notch) = colours[i];
    }
    return record;
}

// A part twice the design's size: the list layer's area is (0,0)-(118,78) and the knob area the
// active area doubled, (20,10)-(58,68), both relative to the part.
TEST_F(DesignAreaPartsDrawingTest, TheSelectorsKnobAndLabelsLandInTheAreasOfItsDesign)
{
    const struct
    {
        const char* what;
        RECT rect;
    } placements[] = {{"at the design's size", {20, 10, 79, 49}}, {"stretched twice", {20, 10, 138, 88}}};
    uint32_t reference = 40;
    for (const auto& p : placements)
    {
        CSelectorSwitch part(CREATION_DESIGN_ENTRY, TwoNotchSwitch(p.rect, ++reference));
        const RECT rect = {part.Record().m_StartPoint.x, part.Record().m_StartPoint.y, part.Record().m_EndPoint.x,
                           part.Record().m_EndPoint.y};
        ASSERT_EQ(CRect(rect), CRect(p.rect)) << p.what;
        const float sx = (rect.right - rect.left) / 59.0f;
        const float sy = (rect.bottom - rect.top) / 39.0f;
        const CRect knobArea(rect.left + int(10 * sx), rect.top + int(5 * sy), rect.left + int(29 * sx),
                             rect.top + int(34 * sy));
        const CRect labelArea(rect.left, rect.top, rect.left + int(59 * sx), rect.top + int(39 * sy));

        CSelectorSwitch::DesignItems items;
        EditorViewOptions view;
        view.m_ViewKind = 1;
        ASSERT_EQ(part.LayoutDesignItems(view, items), 1) << p.what;
        EXPECT_EQ(CRect(items.knob), knobArea) << p.what;
        EXPECT_EQ(CRect(items.labels), labelArea) << p.what;

        Canvas canvas(160, 100);
        part.Draw(&canvas.dc, &view);
        const CRect knob = InkOf(canvas, kKnob);
        ASSERT_FALSE(knob.IsRectEmpty()) << p.what;
        EXPECT_TRUE(knobArea.PtInRect(knob.TopLeft())) << p.what;
        EXPECT_LE(knob.bottom, knobArea.bottom) << p.what;
        EXPECT_NEAR((knob.left + knob.right) / 2, knobArea.CenterPoint().x, 2) << "the lever is centred, " << p.what;

        const CRect left = InkOf(canvas, kLeftLabel);
        const CRect right = InkOf(canvas, kRightLabel);
        ASSERT_FALSE(left.IsRectEmpty()) << p.what;
        ASSERT_FALSE(right.IsRectEmpty()) << p.what;
        EXPECT_GE(left.left, labelArea.left + 3) << "the first notch 3 units in from the left, " << p.what;
        EXPECT_LE(left.left, labelArea.left + 6) << p.what;
        EXPECT_GE(left.top, labelArea.top + 3) << p.what;
        EXPECT_LE(right.right, labelArea.right - 3) << "the second against the right edge, " << p.what;
        EXPECT_GE(right.right, labelArea.right - 6) << p.what;
        EXPECT_TRUE(canvas.Restored()) << p.what;
    }
}

// Area editing over the manager's layout of the stretched part: the one area is enabled, bounds the
// part's areas at its place, is hit inside and missed outside, and a move is stored in the layout.
TEST_F(DesignAreaPartsDrawingTest, TheSelectorsDesignAreaIsEditedInTheManagersLayout)
{
    CSelectorSwitch part(CREATION_DESIGN_ENTRY, TwoNotchSwitch({20, 10, 138, 88}, 80));
    ASSERT_EQ(part.BeginPointEdit(), 1);
    RECT bounds;
    ASSERT_EQ(part.GetBoundingRect(&bounds, 79), 1);
    EXPECT_EQ(CRect(bounds), CRect(20, 10, 138, 88));
    POINT outside = {150, 50};
    EXPECT_EQ(part.HitTest(&outside, 0, nullptr), 0);
    POINT inside = {60, 40};
    EXPECT_EQ(part.HitTest(&inside, 0, nullptr), 1);

    FigureRecord drag;
    drag.m_StartPoint = CPoint(0, 0);
    drag.m_EndPoint = CPoint(4, 2);
    ASSERT_EQ(part.Move(&drag), 1);
    ASSERT_EQ(part.GetBoundingRect(&bounds, 79), 1);
    EXPECT_EQ(CRect(bounds), CRect(24, 12, 142, 90)) << "the area moved by the drag";
    EXPECT_EQ(part.Record().m_StartPoint, CPoint(24, 12)) << "the part encloses its one area";
    ASSERT_EQ(part.EndPointEdit(), 1);
}

// The potentiometer's knob lies along the left or the top edge of its design's knob area, at the
// design's size and stretched.
TEST_F(DesignAreaPartsDrawingTest, ThePotentiometersKnobLiesInTheKnobAreaOfItsDesign)
{
    const struct
    {
        const char* what;
        RECT rect;
        int32_t direction;
    } cases[] = {{"upright at the design's size", {20, 10, 79, 49}, 0},
                 {"lying, stretched twice", {20, 10, 138, 88}, 1}};
    uint32_t reference = 90;
    for (const auto& c : cases)
    {
        PotentioMeterRecord record = Placed<PotentioMeterRecord>(c.rect, ++reference);
        PotentioMeterFields::KnobColour(record) = kKnob;
        PotentioMeterFields::Direction(record) = c.direction;
        CPotentioMeter part(CREATION_DESIGN_ENTRY, record);
        const float sx = (c.rect.right - c.rect.left) / 59.0f;
        const float sy = (c.rect.bottom - c.rect.top) / 39.0f;
        const CRect knobArea(c.rect.left + int(10 * sx), c.rect.top + int(5 * sy), c.rect.left + int(29 * sx),
                             c.rect.top + int(34 * sy));
        const CRect expected = CPotentioMeter::KnobRect(knobArea, c.direction);

        EditorViewOptions view;
        view.m_ViewKind = 1;
        Canvas canvas(160, 100);
        part.Draw(&canvas.dc, &view);
        const CRect knob = InkOf(canvas, kKnob);
        ASSERT_FALSE(knob.IsRectEmpty()) << c.what;
        EXPECT_TRUE(CRect(expected).PtInRect(knob.TopLeft())) << c.what;
        EXPECT_LE(knob.right, expected.right) << c.what;
        EXPECT_LE(knob.bottom, expected.bottom) << c.what;
        EXPECT_TRUE(canvas.Restored()) << c.what;
    }
}

// Area editing of the potentiometer runs through the same layout: bounds, hit and a stored move.
TEST_F(DesignAreaPartsDrawingTest, ThePotentiometersDesignAreaIsEditedInTheManagersLayout)
{
    CPotentioMeter part(CREATION_DESIGN_ENTRY, Placed<PotentioMeterRecord>({20, 10, 138, 88}, 99));
    ASSERT_EQ(part.BeginPointEdit(), 1);
    RECT bounds;
    ASSERT_EQ(part.GetBoundingRect(&bounds, 79), 1);
    EXPECT_EQ(CRect(bounds), CRect(20, 10, 138, 88));
    POINT inside = {60, 40};
    EXPECT_EQ(part.HitTest(&inside, 0, nullptr), 1);
    FigureRecord drag;
    drag.m_StartPoint = CPoint(0, 0);
    drag.m_EndPoint = CPoint(-3, 5);
    ASSERT_EQ(part.Move(&drag), 1);
    ASSERT_EQ(part.GetBoundingRect(&bounds, 79), 1);
    EXPECT_EQ(CRect(bounds), CRect(17, 15, 135, 93));
    ASSERT_EQ(part.EndPointEdit(), 1);
}
} // namespace DesignAreaPartsDrawingTests
