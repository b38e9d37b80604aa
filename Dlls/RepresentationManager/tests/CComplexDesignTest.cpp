// The complex design: item slots, the colours its components take, its extent and its base layer.
#include <gtest/gtest.h>

#include "CBoxShape.h"
#include "CComplexDesign.h"

namespace
{
// The foreground is passed as text so that a test can give a name such as "on_f" in place of a
// number.
CPartDesign* BoxDesign(int right, int bottom, const char* fg = "1", bool hidden = false)
{
    auto* design = new CPartDesign;
    design->BeginOffLayer(1);
    auto* box = new CBoxShape(POINT{0, 0}, POINT{right, bottom});
    box->SetColorTexts(fg, "2", "3");
    box->SetHidden(hidden);
    design->AddShape(box);
    return design;
}

CSwitchShape* Key(CPartDesign* design, POINT position)
{
    auto* key = new CSwitchShape(1, "31", "A1", "", "", {});
    key->SetKeyDesign(design);
    key->SetPosition(position);
    return key;
}
} // namespace

TEST(CComplexDesign, StartsEmptyAndKeepsNoMoreItemsThanItsSlots)
{
    CComplexDesign design;
    EXPECT_TRUE(design.IsComplex());
    // Without components the extent is inside out, its left edge at 32767 and its right at 0, so
    // it can't be used as an area.
    RECT empty = design.GetExtent();
    EXPECT_EQ(empty.left, 32767);
    EXPECT_EQ(empty.right, 0);
    design.SetItemCapacity(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(design.AddItem(Key(BoxDesign(5, 5), POINT{0, 0})));
    CSwitchShape* fourth = Key(BoxDesign(5, 5), POINT{0, 0});
    // A refused item stays with the caller, which is why the test deletes the fourth key but none
    // of the three accepted.
    EXPECT_FALSE(design.AddItem(fourth));
    delete fourth;
    EXPECT_EQ(design.ItemCount(), 3);
    design.SetItemCapacity(-1);
    EXPECT_EQ(design.ItemCapacity(), 0);
}

TEST(CComplexDesign, KeysTakeTheSecondSetOfTheOffColoursAndArePlaced)
{
    CComplexDesign design;
    // Each of the four sets has its own number, so the 22 expected below can only come from the
    // second set of the off colours, even though the box names its colour "on_f".
    design.SetOnColors(ShapeColorSetPair{ShapeColorSet(1, 1, 1), ShapeColorSet(11, 11, 11)});
    design.SetOffColors(ShapeColorSetPair{ShapeColorSet(2, 2, 2), ShapeColorSet(22, 22, 22)});
    design.SetItemCapacity(1);
    design.AddItem(Key(BoxDesign(10, 10, "on_f"), POINT{30, 40}));
    const CPartDesign* key = design.ItemAt(0)->KeyDesign();
    EXPECT_EQ(key->OffShapeAt(0)->GetColorSet().FGColor, 22);
    EXPECT_EQ(key->OffShapeAt(0)->GetBounds().left, 30);
    EXPECT_EQ(key->OffShapeAt(0)->GetBounds().top, 40);
}

TEST(CComplexDesign, ExtentLeavesOutHiddenPlatesAndTheAlternateListLayer)
{
    CComplexDesign design;
    design.AttachListLayer(901, BoxDesign(60, 40));
    design.AttachPlate(BoxDesign(200, 200, "1", true));
    // The alternate layer is a local passed by address, so the design must not delete it. Its 500
    // would show as the right edge in place of 60 if it were counted, as would the hidden plate's
    // 200.
    CPartDesign wide;
    wide.BeginOffLayer(1);
    wide.AddShape(new CBoxShape(POINT{0, 0}, POINT{500, 500}));
    design.AttachAltListLayer(&wide);
    RECT extent = design.GetExtent();
    EXPECT_EQ(extent.left, 0);
    EXPECT_EQ(extent.right, 60);
    EXPECT_EQ(extent.bottom, 40);
    // Copies own their components.
    CComplexDesign copy(design);
    ASSERT_NE(copy.ListLayer(), design.ListLayer());
    copy.ListLayer()->MoveAllBy(POINT{7, 7});
    EXPECT_EQ(design.GetExtent().left, 0);
}
