// The figures of format 2.00: each kind's bytes from its layout table load with their size, give the
// editor record (colours through the project database), store nothing and are refused cut short; the
// figure block's code tables; the figures add nothing to the cross references; damaged figures are
// refused or read within their bytes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CCrossRefRegistry.h"
#include "CFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Figures200Goldens.h"
#include "Format200/Records/CPictureFileRecord.h"
#include "Format200/Records/CRectangleFileRecord.h"
#include "Format200/Records/CTextFigureFileRecord.h"
#include "Format200/Records/FigureKinds200.h"
#include "Format200/Records/RecordFactory200.h"
#include "Format200/Serializer200Builds.h"
#include "FormatProfile.h"
#include "LoadRows200.h"
#include "RecordKindHarness.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "SeededMutation.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PresetBack;

namespace
{
// A figure of golden200::FigureBlock: the block's codes mapped, the reserved bytes 12 to 15 giving the
// editor no fill flag or bevel, and what the kind checks of its own bytes.
template <class Stored, class Editor>
RecordKindRow FigureRow(const std::string& name, int32_t typeCode, const std::string& bytes,
                        uint32_t layoutSize, std::function<void(const Editor&)> checkOwn)
{
    // Each check below rests on a value in the golden block. Style codes 2, 5 and 9 must come out
    // as line style 1, line width 5 and pattern 7, so a change to golden200::FigureBlock has to be
    // followed here for all kinds that use this row.
    RecordKindRow row = LoadRow200<Stored, Editor>(name, typeCode, bytes, layoutSize);
    // These two presets pair with the expectations of 5 and 3 in checkBack. Being set before the
    // conversion, they show that the conversion leaves both members alone, which a check on a
    // freshly built record could not tell.
    row.presetBack = PresetBack<Editor>(
        [](Editor& back)
        {
            back.m_Bevel = 3;
            back.m_StyleWords[0] = 5;
        });
    // The type code and the kind's own check are captured by value, because the row outlives this
    // call and runs much later. checkOwn comes after the shared checks, so a fault in the common
    // block is reported first.
    row.checkBack = CheckBack<Editor>(
        [typeCode, checkOwn](RecordKindServices&, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            EXPECT_EQ(1, back.m_LineStyle);
            EXPECT_EQ(5, back.m_LineWidth);
            EXPECT_EQ(7, back.m_FillPattern);
            // The project database double answers a colour number with that number in all three
            // colour bytes: number 4 gives 0x040404 and 6 gives 0x060606. Two different numbers
            // are stored so that swapped colours would show.
            EXPECT_EQ(0x040404u, back.m_LineColour);
            EXPECT_EQ(0x060606u, back.m_SecondColour);
            EXPECT_EQ(5, back.m_StyleWords[0]) << "bytes 12 to 15 are not interpreted";
            EXPECT_EQ(3, back.m_Bevel);
            checkOwn(back);
        });
    return row;
}

// Holds for kinds whose start and end both come from the golden block: 10 + 30 = 40 on the right
// and 20 + 40 = 60 at the bottom. The line and the paint figure take a point from their own bytes
// and check it themselves.
void ExpectBlockRectangle(const FigureRecord& back)
{
    EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
    EXPECT_EQ(CPoint(40, 60), back.m_EndPoint) << "right = x + width, bottom = y + height";
}

// The points (i, 100 + i) of the golden point lists, the first count of them.
void ExpectPoints(const MultiPointFigureRecord& back, int count)
{
    // Both counts are asserted before the loop, since it indexes the array up to count. A failed
    // assertion leaves only this function; the caller goes on with its next check.
    ASSERT_EQ(static_cast<uint32_t>(count), back.m_VertexCount);
    ASSERT_EQ(count, back.m_Vertices.GetSize());
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(CPoint(i, 100 + i), back.m_Vertices[i]) << "point " << i;
}

// The number of points is passed apart from the type code because the two differ for type 7, which
// has 6 points. The expected size is the 20-byte block, 4 bytes of point header and 4 bytes a
// point: 24 + 6 * 4 = 48 for that type.
template <class Polygon> RecordKindRow FixedPolygonRow(int32_t typeCode, int points, uint32_t layoutSize)
{
    // The type code at the end of the name keeps the five fixed polygons apart, as parameterised
    // tests need distinct names.
    return FigureRow<Polygon, MultiPointFigureRecord>("FixedPolygon" + std::to_string(typeCode), typeCode,
                                                      golden200::FixedPolygon(points), layoutSize,
                                                      [points](const MultiPointFigureRecord& back)
                                                      {
                                                          ExpectBlockRectangle(back);
                                                          ExpectPoints(back, points);
                                                      });
}

// The rows of all kinds that start with the 20-byte figure block, save the rectangle, which needs
// presets of its own. A point list of count n stores n + 1 points, so count 2 takes 24 + 3 * 4 =
// 36 bytes. A polyline gives the editor all 3 of them, while a polygon of count 3 stores 4 points
// in 40 bytes and gives 3.
std::vector<RecordKindRow> BlockFigureRows()
{
    return {
        FigureRow<ser200::CLineFileRecord, ColouredFigureRecord>(
            "Line_EndsAsStored", 0, golden200::LineFigure(10, 20, 5, 8), 28,
            [](const ColouredFigureRecord& back)
            {
                // The stored end (5, 8) lies above and left of the start, so a conversion that
                // sorted the two ends into a rectangle, or took the end from the block's (40, 60),
                // would fail here.
                EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
                EXPECT_EQ(CPoint(5, 8), back.m_EndPoint);
            }),
        FigureRow<ser200::CPolylineFileRecord, MultiPointFigureRecord>(
            "Polyline_Count0_OnePoint", 1, golden200::PointListFigure(1, 0), 28,
            [](const MultiPointFigureRecord& back) { ExpectPoints(back, 1); }),
        FigureRow<ser200::CPolylineFileRecord, MultiPointFigureRecord>(
            "Polyline_Count2_ThreePoints", 1, golden200::PointListFigure(1, 2), 36,
            [](const MultiPointFigureRecord& back) { ExpectPoints(back, 3); }),
        FigureRow<ser200::CPolygonFileRecord, MultiPointFigureRecord>(
            "Polygon_Count0_NoPoint", 2, golden200::PointListFigure(2, 0), 28,
            [](const MultiPointFigureRecord& back) { ExpectPoints(back, 0); }),
        FigureRow<ser200::CPolygonFileRecord, MultiPointFigureRecord>(
            "Polygon_Count3_ClosingPointLeftOut", 2, golden200::PointListFigure(2, 3), 40,
            [](const MultiPointFigureRecord& back) { ExpectPoints(back, 3); }),
        FixedPolygonRow<ser200::CFixedPolygon3FileRecord>(3, 3, 36),
        FixedPolygonRow<ser200::CFixedPolygon4FileRecord>(4, 4, 40),
        FixedPolygonRow<ser200::CFixedPolygon5FileRecord>(5, 5, 44),
        FixedPolygonRow<ser200::CFixedPolygon7FileRecord>(7, 6, 48),
        FixedPolygonRow<ser200::CFixedPolygon8FileRecord>(8, 8, 56),
        FigureRow<ser200::CPaintFileRecord, ColouredFigureRecord>(
            "Paint_FillPointTopLeft", 6, golden200::PaintFigure(3, 4), 24,
            [](const ColouredFigureRecord& back)
            {
                // The two corners come from different places: the start is the fill point in the 4
                // bytes after the block, and the end is still the block's right and bottom.
                EXPECT_EQ(CPoint(3, 4), back.m_StartPoint);
                EXPECT_EQ(CPoint(40, 60), back.m_EndPoint) << "right and bottom from the block";
            }),
        FigureRow<ser200::CEllipseFileRecord, EllipseFigureRecord>(
            "Ellipse_GeometryNotConverted", 10, golden200::EllipseFigure(0x33), 40,
            [](const EllipseFigureRecord& back) { ExpectBlockRectangle(back); }),
        FigureRow<ser200::CArcFileRecord, ArcFigureRecord>("Arc", 11,
                                                           golden200::ArcFigure(0x33, -1, 2, 3, -4), 40,
                                                           [](const ArcFigureRecord& back)
                                                           {
                                                               // The 12 filler bytes lie between the block and the
                                                               // arc values. Read from the wrong offset, a
                                                               // coordinate would come out as 0x3333, or 13107, and
                                                               // the negative values show that the sign is kept.
                                                               ExpectBlockRectangle(back);
                                                               EXPECT_EQ(CPoint(-1, 2), back.m_ArcStart);
                                                               EXPECT_EQ(CPoint(3, -4), back.m_ArcEnd);
                                                           }),
        FigureRow<ser200::CPieFileRecord, ArcFigureRecord>("Pie", 12, golden200::ArcFigure(0x44, 5, 6, 7, 8),
                                                           40,
                                                           [](const ArcFigureRecord& back)
                                                           {
                                                               ExpectBlockRectangle(back);
                                                               EXPECT_EQ(CPoint(5, 6), back.m_ArcStart);
                                                               EXPECT_EQ(CPoint(7, 8), back.m_ArcEnd);
                                                           }),
    };
}

// The 12 bytes after the block are read and not converted: the editor's corner stays.
RecordKindRow RectangleRow()
{
    // The filler is 0x02, so a corner kind or size taken from those bytes would be 2 or 514 and
    // could not pass for the expected 1 and 17.
    RecordKindRow row = FigureRow<ser200::CRectangleFileRecord, RectangleFigureRecord>(
        "Rectangle_CornerKept", 9, golden200::RectangleFigure(0x02), 32,
        [](const RectangleFigureRecord& back)
        {
            ExpectBlockRectangle(back);
            EXPECT_EQ(1, back.m_CornerKind);
            EXPECT_EQ(17, back.m_CornerSize);
        });
    // This replaces the presets of FigureRow as a whole instead of adding to them. The bevel and
    // the style word must therefore be set again, as the shared checks still expect 3 and 5.
    row.presetBack = PresetBack<RectangleFigureRecord>(
        [](RectangleFigureRecord& back)
        {
            back.m_Bevel = 3;
            back.m_StyleWords[0] = 5;
            back.m_CornerKind = 1;
            back.m_CornerSize = 17;
        });
    return row;
}

// The stored picture number is the editor's as it stands, whatever the picture manager would answer, and
// the editor's picture flag stays.
RecordKindRow PictureRow()
{
    // Built straight from LoadRow200, because the picture's 12 bytes hold no figure block and the
    // style and colour checks of FigureRow would not apply. Its rectangle is the same (10, 20) to
    // (40, 60), so that check is shared.
    RecordKindRow row = LoadRow200<ser200::CPictureFileRecord, PictureFigureRecord>(
        "Picture_NumberAsStored", 14, golden200::PictureFigure(-7), 12);
    // The double is made ready to translate a file number into 70. If the conversion asked the
    // picture manager after all, the number would turn from -7 into 70 and the message count would
    // no longer be 0.
    row.setUp = [](RecordKindServices& kit)
    {
        kit.representation.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PIC_GET_PICTURE_OF_FILE_NUMBER)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = 70;
                return 1;
            });
        // The double has to stand in the picture manager's slot, or a count of 0 would prove
        // nothing: the conversion would have had nobody to ask.
        kit.services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, kit.representation.Handle());
    };
    row.presetBack =
        PresetBack<PictureFigureRecord>([](PictureFigureRecord& back) { back.m_SecondPictureWord = 9; });
    row.checkBack = CheckBack<PictureFigureRecord>(
        [](RecordKindServices& kit, const PictureFigureRecord&, PictureFigureRecord& back)
        {
            EXPECT_EQ(14, back.m_TypeCode);
            ExpectBlockRectangle(back);
            // The golden number is negative, so this also shows that the stored 16 bits are
            // widened with their sign.
            EXPECT_EQ(-7, back.m_PictureNumber);
            EXPECT_EQ(9, back.m_SecondPictureWord);
            EXPECT_EQ(0, kit.representation.Count(WM_PIC_GET_PICTURE_OF_FILE_NUMBER));
        });
    return row;
}

// Chosen unlike the font code 6, so that a font number copied from the stored code instead of
// looked up would show.
constexpr int kFontOfCode6 = 42;

// The first three members describe the stored figure; the rest is what the load must give: its
// size, the one font query and the editor's values. The cases fill the members by position, so
// their order must match the tables in TextRows.
struct TextCase
{
    const char* name;
    golden200::TextBlock block;
    std::string text;
    uint32_t layoutSize;
    WPARAM fontAsked;
    int32_t textStyle, firstSize, secondSize, displayOption;
};

RecordKindRow TextRow(const TextCase& c)
{
    RecordKindRow row = LoadRow200<ser200::CTextFigureFileRecord, TextFigureRecord>(
        std::string("Text_") + c.name, 13, golden200::TextFigure(c.block, c.text), c.layoutSize);
    // Only type code 6 gets a font here, and every case stores font code 6. A case with another
    // code would need its own entry and its own expected number.
    row.setUp = [](RecordKindServices& kit) { kit.services.m_fontOfType[6] = kFontOfCode6; };
    // The text style 3 is what a case expects when its stored style is outside the table. The
    // display option starts at 1, so the cases that expect 0 show that a bold flag of 1 is really
    // written as 0.
    row.presetBack = PresetBack<TextFigureRecord>(
        [](TextFigureRecord& back)
        {
            back.m_TextStyle = 3;
            back.m_DisplayOption = 1;
            back.m_MessageNumber = 12;
        });
    row.checkBack = CheckBack<TextFigureRecord>(
        [c](RecordKindServices& kit, const TextFigureRecord&, TextFigureRecord& back)
        {
            EXPECT_EQ(13, back.m_TypeCode);
            EXPECT_EQ(CString(c.text.c_str()), back.m_FigureText);
            EXPECT_EQ(c.textStyle, back.m_TextStyle);
            EXPECT_EQ(c.firstSize, back.m_WidthMagnification);
            EXPECT_EQ(c.secondSize, back.m_HeightMagnification);
            EXPECT_EQ(c.displayOption, back.m_DisplayOption) << "the bold flag";
            // Comparing the whole list checks two things at once: the query carried the expected
            // font type and code, and it was sent exactly once.
            EXPECT_EQ(std::vector<WPARAM>{c.fontAsked},
                      kit.services.m_fonts.WParamsOf(WM_FONT_FIND_NUMBER_OF_TYPE));
            EXPECT_EQ(kFontOfCode6, back.m_PanelFontNumber);
            EXPECT_EQ(0, back.m_HorizontalAlignment) << "left, whatever the block's byte 25";
            EXPECT_EQ(3, back.m_VerticalAlignment) << "top";
            EXPECT_EQ(5, back.m_AnchorX) << "the anchor is the top-left corner, not the stored pair";
            EXPECT_EQ(6, back.m_AnchorY);
            EXPECT_EQ(0x020202u, back.m_TextColour);
            EXPECT_EQ(0xF8F8F8u, back.m_BackgroundColour);
            EXPECT_EQ(0x010101u, back.m_ShadowColour);
            EXPECT_EQ(CPoint(5, 6), back.m_StartPoint);
            // The text block at (5, 6) is 10 by 4, which gives 5 + 10 = 15 and 6 + 4 = 10.
            EXPECT_EQ(CPoint(15, 10), back.m_EndPoint);
            EXPECT_EQ(12, back.m_MessageNumber) << "2.00 stores no registered message";
        });
    return row;
}

// The sizes follow from 32 bytes before the text, then the text with its end byte, padded to a
// multiple of four. The text abc takes 3 + 1 = 4 bytes and gives 36, abcd takes 5, padded to 8,
// and gives 40, and the empty text still takes 4.
std::vector<RecordKindRow> TextRows()
{
    // Among the sizes, second codes 5 and 0 both give 1 while 8 stays 8, and in scale mode 3 the
    // first code 1 gives 0. The first code 8 appears in modes 3 and 1 to show that the mode picks
    // the map: 4 in one, 8 in the other.
    const TextCase cases[] = {
        // scale mode 3 is asked as 2, and its size code 8 gives the first size 4; style 1 is bold (2)
        {"ScaleMode3_Size8_Bold3", {3, 6, 1, 8, 5, 3}, "abcd", 40, FontTypeAndCode(6, 2), 2, 4, 1, 1},
        {"ScaleMode3_Size1", {3, 6, 0, 1, 8, 1}, "abc", 36, FontTypeAndCode(6, 2), 1, 0, 8, 0},
        // any other mode keeps its type and takes the plain scale map; style 7 leaves the editor's
        {"ScaleMode1_Size8_Style7", {1, 6, 7, 8, 0, 1}, "", 36, FontTypeAndCode(6, 1), 3, 8, 1, 0},
    };
    std::vector<RecordKindRow> rows;
    for (const TextCase& c : cases)
        rows.push_back(TextRow(c));
    return rows;
}

// The rows are built before any fixture exists, so they hold no services themselves. What a row
// needs from the doubles is done in its setUp, which is handed the kit of the running test.
std::vector<RecordKindRow> Rows()
{
    std::vector<RecordKindRow> rows = BlockFigureRows();
    rows.push_back(RectangleRow());
    rows.push_back(PictureRow());
    for (RecordKindRow& row : TextRows())
        rows.push_back(std::move(row));
    return rows;
}

// A loaded figure, with the number of bytes its Serialize consumed.
struct Loaded
{
    // Null when the factory makes no record for the type code; consumed is then 0. Callers assert
    // on it before they use the record.
    std::unique_ptr<CFileRecord> record;
    ULONGLONG consumed = 0;
};

// Creates the record through the factory, as the rows' type codes do, and reads it from an archive
// over the given bytes. Meant for bytes that load; the tests of refused bytes create their record
// themselves, so that they can catch the error and still look at the record.
Loaded LoadFigure(int32_t typeCode, const std::string& bytes)
{
    Loaded loaded{std::unique_ptr<CFileRecord>(ser200::Format200Records().CreateRecord(typeCode, 0))};
    if (loaded.record == nullptr)
        return loaded;
    ArchiveImage::Load(bytes,
                       [&](CArchive& ar)
                       {
                           loaded.record->Serialize(ar);
                           // The position is taken inside the callback, where the archive and its
                           // file are at hand, and after Serialize, so it tells how far the record
                           // read.
                           loaded.consumed = ar.GetFile()->GetPosition();
                       });
    return loaded;
}
} // namespace

// The test framework builds a new fixture for each row, so the slots, scripts and message counts
// one row leaves in the services do not reach the next.
class Figures200Rows : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(Figures200Rows, LoadsItsLayoutStoresNothingAndRefusesItCutShort)
{
    // All that differs between the kinds is in the row, so a new kind needs an entry in Rows and
    // no test body of its own.
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format200, Figures200Rows, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });

// The figure block's three style codes (offsets 2, 3 and 19) through their tables, values outside them
// included.
TEST(FigureBlock200, StyleCodesFollowTheirTables)
{
    ServiceDoubles services;
    // Line style codes 1 to 6 give the code less one, and 0, 7 and 255 fall back to 0. Width codes
    // 1, 2, 3 and 5 stand for themselves, while 0, 4 and 6 give -1. The pattern is no plain
    // offset: 2 gives 3, 8 gives 6 and 13 gives 11, with 7 and 14 both giving 1.
    const struct
    {
        uint8_t first, second, third;
        int32_t lineStyle, lineWidth, pattern;
    } cases[] = {
        {1, 1, 1, 0, 1, 1},   {6, 2, 2, 5, 2, 3},    {0, 3, 4, 0, 3, 5},   {7, 4, 7, 0, -1, 1},
        {255, 5, 8, 0, 5, 6}, {3, 0, 13, 2, -1, 11}, {2, 6, 14, 1, -1, 1},
    };
    for (const auto& c : cases)
    {
        // A line serves as the carrier, as its block is the common one. Only the three code bytes
        // are overwritten, so a difference between cases comes from them alone.
        std::string bytes = golden200::LineFigure(0, 0, 1, 1);
        bytes[2] = static_cast<char>(c.first);
        bytes[3] = static_cast<char>(c.second);
        bytes[19] = static_cast<char>(c.third);
        Loaded loaded = LoadFigure(0, bytes);
        ASSERT_NE(nullptr, loaded.record);
        // A new editor record for each case, so that a value left by the case before cannot pass
        // for a converted one.
        ColouredFigureRecord back;
        loaded.record->ToEditorObject(back);
        const std::string codes =
            std::to_string(c.first) + "/" + std::to_string(c.second) + "/" + std::to_string(c.third);
        EXPECT_EQ(c.lineStyle, back.m_LineStyle) << codes;
        EXPECT_EQ(c.lineWidth, back.m_LineWidth) << codes;
        EXPECT_EQ(c.pattern, back.m_FillPattern) << codes;
    }
}

// Without a project database the colours stay as the editor record had them.
TEST(FigureBlock200, ColoursStayWithoutAProjectDatabase)
{
    ServiceDoubles services;
    // The slot is emptied before the conversion, which is when the colour numbers are looked up.
    // The presets below differ from the 0x040404 and 0x060606 that a lookup would give.
    services.m_process.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
    Loaded loaded = LoadFigure(0, golden200::LineFigure(0, 0, 1, 1));
    ASSERT_NE(nullptr, loaded.record);
    ColouredFigureRecord back;
    back.m_LineColour = 0x123456;
    back.m_SecondColour = 0x654321;
    loaded.record->ToEditorObject(back);
    EXPECT_EQ(0x123456u, back.m_LineColour);
    EXPECT_EQ(0x654321u, back.m_SecondColour);
}

// Format 2.00 keeps no position or picture check of its figures: a figure beyond a small screen, and the
// picture, add nothing and answer 1; a figure's anchor pair is (-1, -1).
TEST(Figures200, AddNothingToTheCrossReferences)
{
    ServiceDoubles services;
    const struct
    {
        const char* what;
        int32_t typeCode;
        std::string bytes;
    } cases[] = {
        {"line", 0, golden200::LineFigure(300, 300, 400, 400)},
        {"polyline", 1, golden200::PointListFigure(1, 4)},
        {"fixed polygon", 7, golden200::FixedPolygon(6)},
        {"paint", 6, golden200::PaintFigure(3, 4)},
        {"rectangle", 9, golden200::RectangleFigure(0x70)},
        {"ellipse", 10, golden200::EllipseFigure(0x70)},
        {"picture", 14, golden200::PictureFigure(3)},
        {"text", 13, golden200::TextFigure({}, "abc")},
    };
    // Each case has its own registry, so the counts checked are those of one figure.
    for (const auto& c : cases)
    {
        Loaded loaded = LoadFigure(c.typeCode, c.bytes);
        ASSERT_NE(nullptr, loaded.record) << c.what;
        CCrossRefRegistry registry;
        // With a screen of 8 by 8 even the goldens at (10, 20) lie outside, so an outside count of
        // 0 means that no position was checked, not that the figure fitted.
        registry.m_ScreenSummary.ScreenWidth() = 8;
        registry.m_ScreenSummary.ScreenHeight() = 8;
        EXPECT_EQ(TRUE, loaded.record->AddCrossReferences(0, registry)) << c.what;
        EXPECT_EQ(0u, registry.m_ScreenSummary.OutsideCount()) << c.what;
        EXPECT_EQ(0u, registry.m_ScreenSummary.VertexTotal()) << c.what;
        EXPECT_TRUE(registry.PictureUses().empty()) << c.what;
        // Preset to 5, so that -1 can only have been written by the call.
        int32_t anchor[2] = {5, 5};
        loaded.record->GetAnchorPair(anchor);
        EXPECT_EQ(-1, anchor[0]) << c.what;
        EXPECT_EQ(-1, anchor[1]) << c.what;
    }
}

// A point list whose count announces more points than the bytes hold, or fewer than none, is refused and
// takes nothing.
TEST(PointLists200, ACountBeyondTheBytesIsRefused)
{
    // The bytes hold three points. Count 40 asks for 41; 32767 asks for 32768, which no longer
    // fits 16 signed bits; -2 asks for -1 points, and -32768 is the lowest value the field can
    // hold.
    for (int16_t count : {int16_t{40}, int16_t{32767}, int16_t{-2}, int16_t{-32768}})
    {
        std::string bytes = golden200::PointListFigure(1, 2);
        // The count is at offset 22, low byte first: 40 becomes 28 00 and -2 becomes FE FF in
        // hexadecimal.
        bytes[22] = static_cast<char>(count & 0xFF);
        bytes[23] = static_cast<char>((count >> 8) & 0xFF);
        std::unique_ptr<CFileRecord> record(ser200::Format200Records().CreateRecord(1, 0));
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); }); }, -1))
            << count;
        // The cast relies on type code 1 giving a CPolylineFileRecord. The empty array shows that
        // the count was refused before room was made for its points.
        EXPECT_EQ(0, static_cast<ser200::CPolylineFileRecord&>(*record).m_List.m_Points.GetSize()) << count;
    }
}

// Seeded mutants of every kind's golden: each is refused with the archive's error, or read within its
// bytes with the size it tells (the document moves on by that size) and converted without a fault.
TEST(Figures200, DamagedFiguresAreRefusedOrReadWithinTheirBytes)
{
    ServiceDoubles services;
    // The fixed seed gives the same mutants on every run, so a failure can be repeated by its type
    // code and index. All goldens draw from this one generator: adding one or changing the number
    // of rounds changes every mutant after it.
    std::mt19937 random(200);
    const struct
    {
        int32_t typeCode;
        std::string golden;
    } goldens[] = {
        {0, golden200::LineFigure(1, 2, 3, 4)},    {1, golden200::PointListFigure(1, 5)},
        {2, golden200::PointListFigure(2, 5)},     {8, golden200::FixedPolygon(8)},
        {6, golden200::PaintFigure(1, 1)},         {9, golden200::RectangleFigure(1)},
        {10, golden200::EllipseFigure(1)},         {11, golden200::ArcFigure(1, 1, 2, 3, 4)},
        {13, golden200::TextFigure({}, "a text")}, {14, golden200::PictureFigure(1)},
    };
    int refused = 0, read = 0;
    // Ten goldens with 60 mutants each. After a failed check the remaining rounds are skipped,
    // which keeps the report to the first bad mutant.
    for (const auto& g : goldens)
        for (int i = 0; i < 60 && !::testing::Test::HasFailure(); ++i)
        {
            const std::string mutant = Mutate(g.golden, random);
            std::unique_ptr<CFileRecord> record(ser200::Format200Records().CreateRecord(g.typeCode, 0));
            ASSERT_NE(nullptr, record);
            ULONGLONG consumed = 0;
            const bool failed = ArchiveImage::RaisesArchiveError(
                [&]
                {
                    ArchiveImage::Load(mutant,
                                       [&](CArchive& ar)
                                       {
                                           record->Serialize(ar);
                                           consumed = ar.GetFile()->GetPosition();
                                       });
                },
                -1);
            // A refused record may be half read, so it is dropped here without a size check or a
            // conversion.
            if (failed)
            {
                ++refused;
                continue;
            }
            ++read;
            EXPECT_LE(consumed, mutant.size()) << g.typeCode << " mutant " << i;
            EXPECT_EQ(consumed, record->GetRecordSize()) << g.typeCode << " mutant " << i;
            std::unique_ptr<ScreenObjectRecord> editor(
                ser200::Format200Records().CreateEditorRecord(g.typeCode));
            // The factory may have no editor record for a type; the mutant then counts as read but
            // is not converted.
            if (editor)
                record->ToEditorObject(*editor);
        }
    // Both outcomes must occur. Without this a reader that refused everything, or mutations that
    // never did harm, would pass.
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}
