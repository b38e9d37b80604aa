// The common text-table steps of the format-2.70 records: a rectangle lies on the screen only while its
// right and bottom edges stay within the last column and row (800 by 600 when the project names no
// size), a line still runs either way, and a position row past the edge is refused at its column with
// the record's rectangle as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CCsvFile.h"
#include "FormatProfile.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace
{
constexpr int32_t kLine = 0;
constexpr int32_t kRectangle = 9;

FigureRecord Figure(int left, int top, int right, int bottom, uint32_t screen, int32_t typeCode = kRectangle)
{
    FigureRecord record;
    record.m_TypeCode = typeCode;
    record.m_OwnerKey = screen;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(right, bottom);
    return record;
}

std::unique_ptr<CFileRecord> Rectangle(const FormatProfile& profile)
{
    return std::unique_ptr<CFileRecord>(profile.records.makeRecord(kRectangle, 0));
}
} // namespace

TEST(CsvSteps270, ARectangleEndsWithinTheScreensLastColumnAndRow)
{
    ServiceDoubles services;
    services.m_screenSizes[40] = {320, 240};
    struct Case
    {
        FigureRecord figure;
        bool inside270;
        bool inside410;
    } cases[] = {
        {Figure(0, 0, 799, 599, 0), true, true}, // no size answered: 800 by 600
        {Figure(0, 0, 800, 599, 0), false, true},
        {Figure(0, 0, 799, 600, 0), false, true},
        {Figure(0, 0, 319, 239, 40), true, true}, // the screen's own size
        {Figure(0, 0, 320, 239, 40), false, true},
        {Figure(50, 50, 10, 10, 0, kLine), true, true}, // a line may run up and left
        {Figure(50, 50, 10, 10, 0), false, false},
        {Figure(-1, 0, 10, 10, 0), false, false},
    };
    const std::unique_ptr<CFileRecord> record270 = Rectangle(ser270::kCimo270Profile);
    const std::unique_ptr<CFileRecord> record410 = Rectangle(ser410::kRask410Profile);
    ASSERT_NE(record270, nullptr);
    ASSERT_NE(record410, nullptr);
    for (const Case& c : cases)
    {
        const std::string label =
            std::to_string(c.figure.m_StartPoint.x) + "," + std::to_string(c.figure.m_StartPoint.y) + " to " +
            std::to_string(c.figure.m_EndPoint.x) + "," + std::to_string(c.figure.m_EndPoint.y);
        EXPECT_EQ(record270->IsInsideScreen(c.figure) != FALSE, c.inside270) << label;
        EXPECT_EQ(record410->IsInsideScreen(c.figure) != FALSE, c.inside410) << label;
    }
}

TEST(CsvSteps270, APositionRowPastTheEdgeIsRefusedAtItsColumnAndAWidthOfOneEndsWhereItStarts)
{
    ServiceDoubles services;
    TempFolder folder;
    const std::unique_ptr<CFileRecord> record = Rectangle(ser270::kCimo270Profile);
    CCsvFile csv;
    csv.SetSeparator(",");
    ASSERT_TRUE(csv.OpenForRead(
        folder.Write("rows.csv", "1,T20100,0,0,T20101,801,600\r\n1,T20100,10,20,T20101,1,1\r\n").c_str()));

    FigureRecord target = Figure(1, 2, 3, 4, 0);
    int column = 1;
    EXPECT_FALSE(record->ReadCsvPosition(target, column, csv));
    ASSERT_EQ(csv.GetErrors().size(), 1u);
    EXPECT_EQ(csv.GetErrors()[0].m_Column, 6);
    EXPECT_EQ(csv.GetErrors()[0].m_MessageId, 25024);
    EXPECT_EQ(target.m_StartPoint, CPoint(1, 2));
    EXPECT_EQ(target.m_EndPoint, CPoint(3, 4));

    ASSERT_EQ(csv.NextLine(), 1);
    column = 1;
    EXPECT_TRUE(record->ReadCsvPosition(target, column, csv));
    EXPECT_EQ(column, 6);
    EXPECT_EQ(target.m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(target.m_EndPoint, CPoint(10, 20));
}
