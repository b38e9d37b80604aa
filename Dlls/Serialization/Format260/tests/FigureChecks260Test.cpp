// The project check of the format-2.60 figures: every figure but the line tests its header's corner
// (left + width, top + height) whole against the screen, the line its start point and then its end
// point, and the polyline counts its stored points.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CCrossRefRegistry.h"
#include "ExpectedBytes.h"
#include "Format260/Records/RecordFactory260.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "ServiceDoubles.h"

namespace
{
// A tag-2 figure at (300, 0), width by 10, of the selector and body.
std::string Figure(uint8_t selector, int16_t width, const std::string& body)
{
    ExpectedBytes bytes;
    bytes.U8(2).U8(selector).U8(1).U8(1).I16(300).I16(0).I16(width).I16(10);
    bytes.U16(0).U8(0).U8(0).U8(1).U8(1).U8(0).U8(1);
    return bytes.Bytes() + body;
}

std::string RoundBody(uint8_t subKind)
{
    ExpectedBytes bytes;
    bytes.U8(subKind).U8(0).U16(0).U32(0).U32(0).U32(0).U32(0);
    return bytes.Bytes();
}

std::string PointsBody(uint8_t kind)
{
    ExpectedBytes bytes;
    bytes.U8(kind).U8(0).I16(2).I16(300).I16(0).I16(310).I16(5).I16(300).I16(10);
    return bytes.Bytes();
}

std::string TriangleBody()
{
    ExpectedBytes bytes;
    bytes.U8(3).U8(0).U16(0).I16(300).I16(0).I16(310).I16(10).I16(300).I16(10);
    return bytes.Bytes();
}

std::string PaintBody()
{
    ExpectedBytes bytes;
    bytes.I16(305).I16(5);
    return bytes.Bytes();
}

// The check of the stored figure of the type code on a 320 by 240 screen: its outside count.
uint32_t OutsideCount(int32_t typeCode, const std::string& bytes, CCrossRefRegistry& registry)
{
    std::unique_ptr<CFileRecord> record(ser260::Format260Records().CreateRecord(typeCode, 0));
    if (record == nullptr)
        return 99;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    EXPECT_EQ(TRUE, record->AddCrossReferences(0, registry));
    return registry.m_ScreenSummary.OutsideCount();
}
} // namespace

TEST(FigureChecks260, AFiguresHeaderCornerIsCheckedWithoutADotTakenOff)
{
    ServiceDoubles services;
    const struct
    {
        const char* what;
        int32_t typeCode;
        uint8_t selector;
        std::string body;
    } cases[] = {
        {"ellipse", 10, 6, RoundBody(1)},  {"arc", 11, 6, RoundBody(2)},
        {"pie", 12, 6, RoundBody(3)},      {"polyline", 1, 3, PointsBody(1)},
        {"polygon", 2, 5, PointsBody(2)},  {"triangle", 3, 3, TriangleBody()},
        {"paint fill", 6, 7, PaintBody()},
    };
    for (const auto& c : cases)
        for (const auto& [width, outside] :
             {std::pair<int16_t, uint32_t>{20, 0}, std::pair<int16_t, uint32_t>{21, 1}})
        {
            CCrossRefRegistry registry;
            EXPECT_EQ(outside, OutsideCount(c.typeCode, Figure(c.selector, width, c.body), registry))
                << c.what << " of width " << width;
        }
}

TEST(FigureChecks260, ALineChecksItsEndPointOnlyWhenItsStartPointIsInside)
{
    ServiceDoubles services;
    const auto line = [](int16_t startX, int16_t endX)
    {
        ExpectedBytes body;
        body.I16(startX).I16(0).I16(endX).I16(250);
        return Figure(2, 1, body.Bytes());
    };
    const struct
    {
        int16_t startX, endX;
        uint32_t outside;
    } cases[] = {{320, 0, 1}, {0, 321, 1}, {400, 500, 1}};
    for (const auto& c : cases)
    {
        CCrossRefRegistry registry;
        EXPECT_EQ(c.outside, OutsideCount(0, line(c.startX, c.endX), registry)) << c.startX << " " << c.endX;
    }
}

TEST(FigureChecks260, APolylineCountsItsStoredPoints)
{
    ServiceDoubles services;
    CCrossRefRegistry registry;
    OutsideCount(1, Figure(3, 20, PointsBody(1)), registry);
    EXPECT_EQ(3u, registry.m_ScreenSummary.VertexTotal());
}

// The bounds check of a paint fill's point: 800 by 600 when the project manager gives a zero size, else
// the screen's own size.
TEST(FigureChecks260, APaintFillOutsideItsScreenIsOutsideWhateverTheAnswer)
{
    ServiceDoubles services;
    services.m_screenSizes[7] = {800, 0};
    services.m_screenSizes[8] = {320, 240};
    std::unique_ptr<CFileRecord> paint(ser260::Format260Records().CreateRecord(6, 0));
    ASSERT_NE(nullptr, paint);
    const struct
    {
        uint32_t screen;
        CPoint point;
        BOOL inside;
    } cases[] = {{7, CPoint(800, 0), FALSE}, {7, CPoint(799, 599), TRUE}, {8, CPoint(320, 0), FALSE},
                 {8, CPoint(319, 239), TRUE}, {8, CPoint(-1, 0), FALSE}};
    for (const auto& c : cases)
    {
        FigureRecord seed;
        seed.m_TypeCode = 6;
        seed.m_OwnerKey = c.screen;
        seed.m_StartPoint = c.point;
        seed.m_EndPoint = c.point;
        EXPECT_EQ(c.inside, paint->IsInsideScreen(seed)) << c.screen << " " << c.point.x << ", " << c.point.y;
    }
}
