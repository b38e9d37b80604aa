// The picture record: its 12 bytes with the plain width and height, the picture number and name
// through the picture manager, the flag in bit 7, the use the project check records, and the
// design row whose unknown picture name refuses the row.
#include "Records/Figures/CPictureFigureFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "ExpectedBytes.h"
#include "FigureCsvRows.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "PictureManagerDouble.h"
#include "ServiceDoubles.h"

namespace
{
// Turns a picture figure into its record and back, with a picture manager double translating
// between the editor's number, the file number and the name. Picture 7 is 107 in the file and in
// the cross references, but PIC7 in a design row. Unlike a figure whose size counts both edge
// pixels, a picture stores plain differences, so its far corner is position plus size in all three
// tests. The double is built on the process object of the services, so the services have to be
// created first.
PictureFigureRecord Picture(int left, int top, int right, int bottom, int32_t picture, int32_t flag)
{
    PictureFigureRecord figure;
    figure.m_StartPoint = CPoint(left, top);
    figure.m_EndPoint = CPoint(right, bottom);
    figure.m_PictureNumber = picture;
    figure.m_SecondPictureWord = flag;
    return figure;
}
} // namespace

TEST(PictureFigureFileRecord, APictureStoresItsFileNumberThePlainSizeAndItsFlagInBitSeven)
{
    ServiceDoubles services;
    PictureManagerDouble pictures(services.m_process);
    // The flag adds 128 to the byte that is 3 without it, giving 3 + 128 = 131.
    for (const auto& [flag, flags] : {std::pair{0, uint8_t(3)}, std::pair{1, uint8_t(131)}})
    {
        CPictureFigureFileRecord record;
        record.FromEditorObject(Picture(10, 20, 110, 70, 7, flag));
        // Width and height are 110 - 10 = 100 and 70 - 20 = 50. Two bytes and five 16-bit values
        // make up the 12 bytes.
        const std::string expected =
            ExpectedBytes().U8(1).U8(flags).I16(107).I16(10).I16(20).I16(100).I16(50).Bytes();
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
        EXPECT_EQ(expected, bytes) << flag;
        EXPECT_EQ(12u, record.GetRecordSize());

        CPictureFigureFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        PictureFigureRecord back;
        loaded.ToEditorObject(back);
        // Picture() leaves the type code unset, so the 14 is supplied by the loading side.
        EXPECT_EQ(14, back.m_TypeCode);
        EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
        EXPECT_EQ(CPoint(110, 70), back.m_EndPoint) << "no 1 added or taken away";
        EXPECT_EQ(7, back.m_PictureNumber);
        EXPECT_EQ(flag, back.m_SecondPictureWord);
    }
}

TEST(PictureFigureFileRecord, TheProjectCheckRecordsThePictureUseAndTestsTheCornerPastTheRectangle)
{
    ServiceDoubles services;
    PictureManagerDouble pictures(services.m_process);
    // One registry serves both records below, so the uses and the outside count add up across the
    // loop.
    CCrossRefRegistry registry;
    registry.SetPosition(4, 0);
    registry.SetObjectNumber(2);
    registry.m_ScreenSummary.ScreenWidth() = 110;
    registry.m_ScreenSummary.ScreenHeight() = 70;
    // The screen is 110 by 70. The first picture ends exactly on both limits and passes, the
    // second is one pixel wider and gives the single count expected below.
    for (int right : {110, 111})
    {
        CPictureFigureFileRecord record;
        record.FromEditorObject(Picture(10, 20, right, 70, 7, 0));
        // Returns true for the picture that is outside as well: being outside raises the count but
        // does not fail the check.
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
    }
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount());
    int index = -1;
    // The entry is looked up by the file number 107, not the editor's 7. The assertion stops the
    // test before a failed lookup's index is used.
    ASSERT_TRUE(registry.FindPictureEntry(107, index));
    const NumberedUseEntry* entry = registry.PictureUses()[static_cast<size_t>(index)].get();
    // Both pictures have the same number, so they share one entry that holds two uses. Each use
    // carries the screen and object number set on the registry before the loop.
    ASSERT_EQ(2u, entry->m_Uses.size());
    EXPECT_EQ(4, UsageItem::ScreenNumber(*entry->m_Uses[0]));
    EXPECT_EQ(2, UsageItem::ObjectNumber(*entry->m_Uses[0]));
}

TEST(PictureFigureFileRecord, TheDesignRowNamesThePictureAndAnUnknownNameRefusesTheRow)
{
    ServiceDoubles services;
    PictureManagerDouble pictures(services.m_process);
    TempFolder folder;
    PictureFigureRecord picture = Picture(10, 20, 110, 70, 7, 1);
    CPictureFigureFileRecord record;
    const std::string row = FigureCsvRows::Export(record, picture, folder);
    EXPECT_EQ("1,T20041,T20055,T20059,T20055,T20100,10,20,T20101,100,50,T20113,PIC7\r\n", row);

    const struct
    {
        const char* fields;
        int32_t errorId;
        int32_t picture;
        CPoint end;
    } cases[] = {
        {"T20100,30,40,T20101,100,50,T20113,PIC9", 0, 9, {130, 90}},
        {"T20100,30,40,T20101,100,50,T20113,BELL", 25026, 7, {110, 70}},
        {"T20100,700,40,T20101,101,50,T20113,PIC9", 25024, 7, {110, 70}}, // right 801
        {"T20100,30,40,T20101,100,50,T20113,PIC9,extra", 25018, 7, {110, 70}},
    };
    for (const auto& c : cases)
    {
        // Each case works on its own copy of the original, so a refused row must leave picture 7
        // and the end (110, 70).
        PictureFigureRecord read(picture);
        const FigureCsvRows::Outcome outcome = FigureCsvRows::Import(
            record, read, folder, std::string("1,T20041,T20055,T20059,T20055,") + c.fields);
        EXPECT_EQ(c.errorId == 0, outcome.accepted) << c.fields;
        EXPECT_EQ(c.errorId, outcome.errorId) << c.fields;
        // The name PIC9 is valid in two of the refused rows, so a number that is still 7 there
        // shows that the picture is not changed ahead of the other fields.
        EXPECT_EQ(c.picture, read.m_PictureNumber) << c.fields;
        EXPECT_EQ(c.end, read.m_EndPoint) << c.fields;
    }
}
