// The layout of a placed part: one area per component of its complex design (list layer, then the
// filled item slots), scaled by the ratio of the part's size to the size reached last (areas cut
// toward zero, the layout's rectangle rounded from just below), and built from stored rectangles.
#include <gtest/gtest.h>

#include "CBoxShape.h"
#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "PartLayoutBuilder.h"
#include "SevaRepresentationSeries.h"
#include "SlotTableProcess.h"

namespace
{
// The OFF layer is begun before the shape is added, since the box belongs in it. The box gives the
// design its extent, which the builder takes as the component's area. The design is handed on to a
// complex design or a key, and the tests do not delete it themselves.
CPartDesign* BoxDesign(int32_t number, RECT box)
{
    auto* design = new CPartDesign;
    design->SetNumber(number);
    design->BeginOffLayer(1);
    design->AddShape(new CBoxShape(POINT{box.left, box.top}, POINT{box.right, box.bottom}));
    return design;
}

// The area made for a key is found under the number of the key's design, 902 below, not under the
// item's name.
CSwitchShape* Key(CPartDesign* design)
{
    auto* key = new CSwitchShape(1, "31", "A1", "", "", {});
    key->SetKeyDesign(design);
    return key;
}

// The record names no object. That is enough where the builder is called directly, but a request
// to the window needs a reference, which the last test adds itself.
PartsRecord Part(RECT r)
{
    PartsRecord record;
    record.m_StartPoint = CPoint(r.left, r.top);
    record.m_EndPoint = CPoint(r.right, r.bottom);
    return record;
}

DesignAreaLayout Area(DesignAreaRect rect)
{
    DesignAreaLayout area;
    area.AreaRect = rect;
    return area;
}

CRect RectOf(const DesignAreaRect& r)
{
    return CRect(r.left, r.top, r.right, r.bottom);
}

TEST(PartLayoutBuilderTest, ScalingFollowsThePartsSizeFromTheSizeReachedLast)
{
    CPartLayout layout;
    // From 100 by 50 to 200 by 100 the factor is 2 each way, so the area (10, 10, 30, 20) becomes
    // (20, 20, 60, 40).
    layout.LayoutRect = {0, 0, 100, 50};
    layout.Areas.SetAt(16, Area({10, 10, 30, 20}));
    PartsRecord part = Part({0, 0, 200, 100});
    ASSERT_EQ(PartLayoutBuilder::Scale(layout, part), 1);
    DesignAreaLayout area;
    ASSERT_TRUE(layout.Areas.Lookup(16, area));
    EXPECT_EQ(RectOf(area.AreaRect), CRect(20, 20, 60, 40));
    // Scaling writes the size it reached into the layout's rectangle, the base of the next
    // scaling. The second call therefore divides 200 by 200; with the old base the area would
    // double again.
    EXPECT_EQ(RectOf(layout.LayoutRect), CRect(0, 0, 200, 100));
    EXPECT_FLOAT_EQ(area.ScaleX, 2.0f);
    ASSERT_EQ(PartLayoutBuilder::Scale(layout, part), 1);
    layout.Areas.Lookup(16, area);
    EXPECT_EQ(RectOf(area.AreaRect), CRect(20, 20, 60, 40)) << "the same size scales by 1";

    // In the first case the factor is 1.5: 3 gives 4.5 and is cut to 4, and -3 gives -4.5 and is
    // cut to -4, not rounded down to -5. In the second there is no width to divide by, so x stays
    // 10..20 while y doubles to 20..40.
    const struct
    {
        const char* what;
        DesignAreaRect layoutRect, area;
        RECT part;
        CRect scaled;
    } cases[] = {
        {"cut toward zero on both sides",
         {0, 0, 100, 100},
         {3, -3, 10, 10},
         {0, 0, 150, 150},
         CRect(4, -4, 15, 15)},
        {"a layout of no width keeps its x",
         {0, 0, 0, 50},
         {10, 10, 20, 20},
         {0, 0, 300, 100},
         CRect(10, 20, 20, 40)},
    };
    for (const auto& c : cases)
    {
        CPartLayout scaledLayout;
        scaledLayout.LayoutRect = c.layoutRect;
        scaledLayout.Areas.SetAt(16, Area(c.area));
        ASSERT_EQ(PartLayoutBuilder::Scale(scaledLayout, Part(c.part)), 1) << c.what;
        scaledLayout.Areas.Lookup(16, area);
        EXPECT_EQ(RectOf(area.AreaRect), c.scaled) << c.what;
    }

    CPartLayout damaged;
    damaged.Areas.SetAt(0, Area({0, 0, 1, 1}));
    EXPECT_EQ(PartLayoutBuilder::Scale(damaged, part), 0) << "an area numbered 0 stops the scaling";
}

TEST(PartLayoutBuilderTest, AreasComeFromTheListLayerAndTheFilledItemSlots)
{
    CComplexDesign design;
    design.SetNumber(700);
    design.AttachListLayer(901, BoxDesign(901, {0, 0, 40, 40}));
    // Room for three items but only one added: the list layer and the key make two areas, and the
    // two empty slots must be passed over.
    design.SetItemCapacity(3);
    design.AddItem(Key(BoxDesign(902, {10, 10, 20, 20})));
    CPartLayout* built = PartLayoutBuilder::Build(design, Part({100, 50, 140, 90}));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->DesignNumber, 700);
    // The part's position goes into the origin only; the areas keep the design's own coordinates,
    // so the key stays at (10, 10).
    EXPECT_EQ(built->OriginX, 100);
    EXPECT_EQ(built->Areas.GetCount(), 2) << "empty slots make no area";
    DesignAreaLayout key;
    ASSERT_TRUE(built->Areas.Lookup(902, key));
    EXPECT_EQ(RectOf(key.AreaRect), CRect(10, 10, 20, 20));
    // Build and FromRects return a new layout that belongs to the caller, unlike one given to
    // KeepPartLayout.
    delete built;

    // Stored rectangles are in the drawing's coordinates. The top left of their union, (100, 50),
    // becomes the origin and is taken off each one, so the key at (110, 60) ends up at (10, 10) in
    // the layout.
    DesignRectList stored;
    DesignRectItem list;
    list.m_ElementNumber = 901;
    list.m_Left = 100, list.m_Top = 50, list.m_Right = 140, list.m_Bottom = 90;
    DesignRectItem keyRect;
    keyRect.m_ElementNumber = 902;
    keyRect.m_Left = 110, keyRect.m_Top = 60, keyRect.m_Right = 120, keyRect.m_Bottom = 70;
    stored.m_Items.Add(list);
    stored.m_Items.Add(keyRect);
    EXPECT_EQ(CRect(PartLayoutBuilder::UnionOf(stored)), CRect(100, 50, 140, 90));
    CPartLayout* fromRects = PartLayoutBuilder::FromRects(design, stored, 700);
    ASSERT_NE(fromRects, nullptr);
    EXPECT_EQ(fromRects->OriginX, 100);
    EXPECT_EQ(fromRects->OriginY, 50);
    EXPECT_EQ(RectOf(fromRects->LayoutRect), CRect(0, 0, 40, 40));
    ASSERT_TRUE(fromRects->Areas.Lookup(902, key));
    EXPECT_EQ(RectOf(key.AreaRect), CRect(10, 10, 20, 20));
    delete fromRects;

    // Only the list layer's rectangle is left. A filled slot without one gives no layout at all
    // rather than one that lacks an area.
    stored.m_Items.RemoveAt(1);
    EXPECT_EQ(PartLayoutBuilder::FromRects(design, stored, 700), nullptr) << "a key without its rectangle";
}

TEST(PartLayoutRequestsTest, AnObjectThatWasNeverBuiltHasNoLayoutToScale)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    CRepresentationWnd window{SevaRepresentationSeries()};
    ASSERT_EQ(window.Initialize(), 1);
    PartsRecord part = Part({0, 0, 10, 10});
    part.m_Objects.InsertAt(new CObjectGroupItem(77, 0, CString()), 0, -1);
    EXPECT_EQ(window.SendMessage(WM_REP_SCALE_LAYOUT, 0, reinterpret_cast<LPARAM>(&part)), 0);
    EXPECT_EQ(window.SendMessage(WM_REP_REBUILD_LAYOUT, 0, reinterpret_cast<LPARAM>(&part)), 0);
    EXPECT_EQ(window.SendMessage(WM_REP_BUILD_PART_LAYOUT, 0, reinterpret_cast<LPARAM>(&part)), 0)
        << "a part without a complex design has no layout";
    // A kept layout is all that rescaling asks for: this one has no areas, the part still has no
    // complex design, and the answer changes from 0 to 1.
    window.KeepPartLayout(77, new CPartLayout);
    EXPECT_EQ(window.SendMessage(WM_REP_RESCALE_LAYOUT, 0, reinterpret_cast<LPARAM>(&part)), 1);

    DesignRectList stored;
    DesignRectItem item;
    item.m_Left = 5, item.m_Top = 6, item.m_Right = 25, item.m_Bottom = 16;
    stored.m_Items.Add(item);
    // The answer is 0 because there is no complex design to build from, yet the part's rectangle
    // is rewritten, so 0 does not mean that the record was left unchanged.
    EXPECT_EQ(window.SendMessage(WM_REP_BUILD_LAYOUT_FROM_RECTS, reinterpret_cast<WPARAM>(&stored),
                                 reinterpret_cast<LPARAM>(&part)),
              0);
    EXPECT_EQ(CRect(part.m_StartPoint, part.m_EndPoint), CRect(5, 6, 25, 16))
        << "the stored part still takes its areas' rectangle";
}
} // namespace
