// The part design: layers and binding as shapes are added, deep copies, the small queries, and the
// geometry of extent and fitting.
#include <gtest/gtest.h>

#include "CBoxShape.h"
#include "CEllShape.h"
#include "CFanShape.h"
#include "CPartDesign.h"
#include "Records/Editor/EditorViewOptions.h"

namespace
{
// Returns a box that the caller owns until AddShape accepts it. Only the foreground text varies,
// because the binding test reads FGColor alone.
CBoxShape* NewBox(int x1, int y1, int x2, int y2, const char* fg = "1")
{
    auto* box = new CBoxShape(POINT{x1, y1}, POINT{x2, y2});
    box->SetColorTexts(fg, "2", "3");
    return box;
}
} // namespace

TEST(CPartDesign, StartsWithoutLayersAndUnsetColours)
{
    CPartDesign design;
    EXPECT_EQ(design.BuildLayer(), -1);
    EXPECT_EQ(design.OnCapacity(), 0);
    EXPECT_EQ(design.OffCapacity(), 0);
    EXPECT_EQ(design.OnColors().second.FGColor, -1);
    EXPECT_EQ(design.PlateColors().BGColor, -1);
    EXPECT_EQ(design.ActArea(), nullptr);
    EXPECT_TRUE(design.IsOffLayerHidden());
}

TEST(CPartDesign, ShapesFillTheDeclaredSlotsAndAFullLayerRefuses)
{
    CPartDesign design;
    // This one box is offered twice, first with no layer begun and later to the full layer. Both
    // calls answer false, so the test still owns it and deletes it at the end.
    auto* stray = NewBox(0, 0, 1, 1);
    EXPECT_FALSE(design.AddShape(stray)); // no layer is being built
    design.BeginOnLayer(3);
    EXPECT_TRUE(design.AddShape(NewBox(0, 0, 1, 1)));
    EXPECT_TRUE(design.AddShape(NewBox(0, 0, 1, 1)));
    EXPECT_EQ(design.OnCount(), 2);
    // Two of the three declared slots are filled: index 2 lies within the capacity but holds
    // nothing yet, so it reads as null.
    EXPECT_EQ(design.OnShapeAt(2), nullptr);
    EXPECT_TRUE(design.AddShape(NewBox(0, 0, 1, 1)));
    // The layer is full: the caller keeps (and here deletes) the shape.
    EXPECT_FALSE(design.AddShape(stray));
    EXPECT_EQ(design.OnCount(), 3);
    delete stray;
    // Damaged counts declare no layer.
    design.BeginOffLayer(-4);
    EXPECT_EQ(design.OffCapacity(), 0);
    design.BeginOffLayer(2000000000);
    EXPECT_EQ(design.OffCapacity(), 0);
}

TEST(CPartDesign, AddedShapesBindTheSecondSetOfTheirLayersColours)
{
    CPartDesign design;
    // The two sets hold different numbers so that the result tells which one was bound: 41 comes
    // from the second set, while 1 would mean the first.
    design.SetOnColors(ShapeColorSetPair{ShapeColorSet(1, 2, 3), ShapeColorSet(41, 42, 43)});
    design.SetPlateColors(ShapeColorSet(0, 77, 0));
    design.BeginOnLayer(3);
    design.AddShape(NewBox(0, 0, 1, 1, "on_f"));
    design.AddShape(NewBox(0, 0, 1, 1, "off_f"));
    design.AddShape(NewBox(0, 0, 1, 1, "p"));
    EXPECT_EQ(design.OnShapeAt(0)->GetColorSet().FGColor, 41);
    EXPECT_EQ(design.OnShapeAt(1)->GetColorSet().FGColor, 0);
    EXPECT_EQ(design.OnShapeAt(2)->GetColorSet().FGColor, 77);
}

TEST(CPartDesign, CopiesAreDeepAndFitTheirFans)
{
    CPartDesign source;
    source.SetName("Lamp");
    source.BeginOffLayer(2);
    source.AddShape(NewBox(0, 0, 10, 10));
    source.AddShape(new CFanShape(50, 50, 40, POINT{30, 50}, POINT{70, 50}));
    {
        CPartDesign copy(source);
        EXPECT_STREQ(copy.Name(), "Lamp");
        ASSERT_NE(copy.OffShapeAt(0), source.OffShapeAt(0));
        // If the copy shared its shapes with the source, this move would shift the source's box as
        // well and its left edge would no longer be 0.
        copy.MoveAllBy(POINT{5, 5});
        EXPECT_EQ(copy.OffShapeAt(0)->GetBounds().left, 5);
        EXPECT_EQ(source.OffShapeAt(0)->GetBounds().left, 0);
        // The copied fan is fitted against the source: its bounds start at the origin.
        EXPECT_EQ(copy.OffShapeAt(1)->GetBounds().left, 0);
        EXPECT_EQ(source.OffShapeAt(1)->GetBounds().left, 70);
    }
    // The copy has been destroyed by now, so this read also shows that its destructor left the
    // source's shapes alone.
    EXPECT_EQ(source.OffShapeAt(0)->GetBounds().right, 10);
}

TEST(CPartDesign, QueriesOfLibraryNamesAndZoomPens)
{
    EXPECT_TRUE(CPartDesign::IsButtonOrLampLibrary("cbtn_x"));
    EXPECT_TRUE(CPartDesign::IsButtonOrLampLibrary("clmp"));
    EXPECT_FALSE(CPartDesign::IsButtonOrLampLibrary("CBTN_VWQ4")); // case-sensitive
    EXPECT_FALSE(CPartDesign::IsButtonOrLampLibrary("btn"));
    EXPECT_FALSE(CPartDesign::IsButtonOrLampLibrary("cxyz"));
    EditorViewOptions settings;
    EditorViewOptions* previous = CDesignShape::s_drawSettings;
    // The pointer is class-wide and aims at a local object, so it must be put back before the test
    // returns. The checks in between are EXPECT, which carry on after a failure and still reach
    // the restoring line.
    CDesignShape::s_drawSettings = &settings;
    for (auto entry :
         {std::make_pair(0.5f, 1), std::make_pair(1.0f, 1), std::make_pair(1.9f, 1), std::make_pair(2.0f, 2)})
    {
        settings.m_Zoom = entry.first;
        // The width is the zoom cut to a whole number but at least 1: 1.9 gives 1, and 0.5 gives 1
        // instead of 0.
        EXPECT_EQ(CPartDesign::ZoomPenWidth(), entry.second) << entry.first;
    }
    CDesignShape::s_drawSettings = previous;
}

TEST(CPartDesign, ExtentIsTheOffLayersOrTheOnLayersOrTheReference)
{
    CPartDesign both;
    both.BeginOnLayer(1);
    both.AddShape(NewBox(0, 0, 100, 100));
    both.BeginOffLayer(1);
    both.AddShape(NewBox(2, 3, 20, 30));
    // The ON box reaches to 100, yet the smaller OFF box decides the extent as soon as there is an
    // OFF layer.
    RECT extent = both.GetExtent(0);
    EXPECT_EQ(extent.right, 20);
    EXPECT_EQ(extent.bottom, 30);

    CPartDesign onOnly;
    onOnly.BeginOnLayer(1);
    onOnly.AddShape(new CEllShape(10, 10, 4, 4));
    // The ellipse's right edge is its centre 10 plus half its width 4.
    EXPECT_EQ(onOnly.GetExtent(0).right, 12);

    CPartDesign none;
    none.FitToRect(10, 10, 50, 30);
    // Without layers the extent is the rectangle just fitted to, so source and target agree and
    // both scales come out as 1.
    EXPECT_EQ(none.GetExtent(0).left, 10);
    EXPECT_EQ(CDesignShape::s_scaleX, 1.0f);
    EXPECT_EQ(CDesignShape::s_scaleY, 1.0f);

    // With the reference flag RefRect's corners count unless the OFF layer holds a box.
    CPartDesign ellipses;
    ellipses.BeginOffLayer(1);
    ellipses.AddShape(new CEllShape(10, 10, 4, 4));
    ellipses.FitToRect(0, 0, 50, 40);
    EXPECT_EQ(ellipses.GetExtent(1).right, 50);
    EXPECT_EQ(both.GetExtent(1).right, 20);
}

TEST(CPartDesign, FittingSetsTheClassWideScale)
{
    CPartDesign design;
    design.BeginOffLayer(1);
    design.AddShape(NewBox(0, 0, 100, 50));
    design.FitToRect(0, 0, 200, 100);
    EXPECT_EQ(CDesignShape::s_scaleX, 2.0f);
    EXPECT_EQ(CDesignShape::s_scaleY, 2.0f);
    design.SetSize(100, 50);
    // The corners are inclusive, so a cell of 100 spans 99 units and the scale is 99 / 99 = 1.
    design.FitToSize(0, 0, 99, 49);
    EXPECT_EQ(CDesignShape::s_scaleX, 1.0f);
    EXPECT_EQ(CDesignShape::s_scaleY, 1.0f);
    // A cell one unit wide or high keeps that direction's size instead of dividing by zero; so does a
    // cell of 0 or below, which would turn the design over.
    for (int32_t size : {1, 0, -3})
    {
        design.SetSize(size, size);
        design.FitToSize(0, 0, 99, 49);
        EXPECT_EQ(CDesignShape::s_scaleX, 1.0f) << size;
        EXPECT_EQ(CDesignShape::s_scaleY, 1.0f) << size;
    }
    design.SetSize(0, 26);
    design.FitToSize(0, 0, 99, 49);
    EXPECT_EQ(CDesignShape::s_scaleX, 1.0f);
    EXPECT_EQ(CDesignShape::s_scaleY, 49.0f / 25.0f) << "each direction on its own";
    CPartDesign flat;
    flat.BeginOffLayer(1);
    flat.AddShape(NewBox(5, 0, 5, 50));
    // The box has no width, so x keeps scale 1, while y is still fitted: 100 / 50 = 2.
    flat.FitToRect(0, 0, 200, 100);
    EXPECT_EQ(CDesignShape::s_scaleX, 1.0f);
    EXPECT_EQ(CDesignShape::s_scaleY, 2.0f);
}
