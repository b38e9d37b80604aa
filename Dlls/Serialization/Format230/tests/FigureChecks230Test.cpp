// The project check of the format-2.30 figures: every figure tests its block's corner (x + width, y +
// height) against the screen, the line too, whose two points 2.60 tests instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CCrossRefRegistry.h"
#include "Format230/Records/RecordFactory230.h"
#include "Goldens230.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceDoubles.h"

namespace
{
// The outside count of the stored figure's check on a screen of the width, 240 high.
uint32_t OutsideCount(int32_t typeCode, const std::string& bytes, int32_t screenWidth)
{
    std::unique_ptr<CFileRecord> record(ser230::Format230Records().CreateRecord(typeCode, 0));
    if (record == nullptr)
        return 99;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = screenWidth;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    EXPECT_EQ(TRUE, record->AddCrossReferences(0, registry));
    return registry.m_ScreenSummary.OutsideCount();
}
} // namespace

// golden230's figures stand at (10, 20), 30 by 40: their corner (40, 60) lies outside a screen 39 wide
// and inside one 40 wide; the line's points (1, 2) and (3, 4) lie inside both.
TEST(FigureChecks230, EveryFigureChecksItsBlocksCornerTheLineToo)
{
    ServiceDoubles services;
    const struct
    {
        const char* what;
        int32_t typeCode;
        std::string bytes;
    } cases[] = {
        {"line", TYPE_LINE, golden230::LineFigure()},
        {"ellipse", TYPE_ELLIPSE, golden230::RoundFigure(4)},
        {"paint fill", TYPE_PAINT_FILL, golden230::PaintFigure()},
        {"fixed polygon", 7, golden230::FixedPolygon(6)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(1u, OutsideCount(c.typeCode, c.bytes, 39)) << c.what;
        EXPECT_EQ(0u, OutsideCount(c.typeCode, c.bytes, 40)) << c.what;
    }
}
