// The figure records of format 4.10 against their layouts: each kind's bytes as its table gives them,
// made by the record factory from the stored tag, shape class and byte 20, loaded and stored back byte
// for byte, converted to the editor's record and back, its figure row written and read back; a
// truncated record fails its load, and a polygon without a vertex is refused.
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "FigureCsvRows.h"
#include "Figures410Goldens.h"
#include "Format410/Records/CFixedPolygonFileRecord.h"
#include "Format410/Records/CPolygonFileRecord.h"
#include "Format410/Records/CPolylineFileRecord.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBox.h"
#include "PictureManagerDouble.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace
{
using golden410::FigureGolden;
using golden410::FigureGoldens;
using golden410::FixedPolygonGolden;
using ser410::CRecordFactory;

class Figures410 : public ::testing::Test
{
protected:
    Figures410()
    {
        m_services.m_colourTexts = {{0, "000"}, {3, "003"}, {5, "005"}};
    }

    // The factory is given selector bytes and not the contents, so the caller still has to load
    // the bytes into the record. The caller owns the result.
    std::unique_ptr<CFileRecord> RecordOf(const std::string& bytes) const
    {
        return std::unique_ptr<CFileRecord>(CRecordFactory::Format410().CreateFigureRecord(
            static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]), static_cast<uint8_t>(bytes[20]), 0));
    }
    // Chooses the editor's class by type code, without looking at any stored bytes.
    std::unique_ptr<ScreenObjectRecord> EditorOf(int32_t typeCode) const
    {
        return std::unique_ptr<ScreenObjectRecord>(CRecordFactory::Format410().CreateEditorRecord(typeCode));
    }

    // Must stay declared before m_pictures, which is constructed from its m_process; members are
    // built in the order of their declaration.
    ServiceDoubles m_services;
    PictureManagerDouble m_pictures{m_services.m_process};
    TempFolder m_folder;
};

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

TEST_F(Figures410, EveryKindLoadsItsLayoutAndStoresItBackByteForByte)
{
    for (const FigureGolden& golden : FigureGoldens())
    {
        // Checks the golden against itself first, so that a wrong table entry is not mistaken for
        // a fault of the record class.
        ASSERT_EQ(golden.size, golden.bytes.size()) << golden.name;
        std::unique_ptr<CFileRecord> record = RecordOf(golden.bytes);
        ASSERT_NE(nullptr, record) << golden.name;
        // The type code is not stored as such but follows from the selector bytes: polyline and
        // polygon share shape class 3 and differ in byte 20 (1 and 2), while the fixed polygons
        // share class 5 and have their corner count there.
        EXPECT_EQ(golden.typeCode, record->GetKindCode()) << golden.name;
        ArchiveImage::Load(golden.bytes, [&](CArchive& ar) { record->Serialize(ar); });
        EXPECT_EQ(golden.size, record->GetRecordSize()) << golden.name;
        EXPECT_EQ(golden.bytes, Store(*record)) << golden.name;
    }
}

TEST_F(Figures410, EveryKindGoesToTheEditorAndComesBackAsTheSameBytes)
{
    for (const FigureGolden& golden : FigureGoldens())
    {
        std::unique_ptr<CFileRecord> loaded = RecordOf(golden.bytes);
        ArchiveImage::Load(golden.bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        std::unique_ptr<ScreenObjectRecord> editor = EditorOf(golden.typeCode);
        ASSERT_NE(nullptr, editor) << golden.name;
        loaded->ToEditorObject(*editor);
        EXPECT_EQ(golden.typeCode, static_cast<FigureRecord&>(*editor).m_TypeCode) << golden.name;

        // Saving goes through a second, new record made from the type code, so bytes kept in the
        // loaded record cannot hide a value that the editor's record fails to carry.
        std::unique_ptr<CFileRecord> saved(CRecordFactory::Format410().CreateRecord(golden.typeCode, 0));
        saved->FromEditorObject(*editor);
        EXPECT_EQ(golden.bytes, Store(*saved)) << golden.name;
    }
}

TEST_F(Figures410, EveryKindsFigureRowReadsBackUnchanged)
{
    for (const FigureGolden& golden : FigureGoldens())
    {
        std::unique_ptr<CFileRecord> record = RecordOf(golden.bytes);
        ArchiveImage::Load(golden.bytes, [&](CArchive& ar) { record->Serialize(ar); });
        std::unique_ptr<ScreenObjectRecord> editor = EditorOf(golden.typeCode);
        record->ToEditorObject(*editor);
        const std::string row = FigureCsvRows::Export(*record, *editor, m_folder);
        // Without this check an empty row would pass, since two empty exports are equal too.
        ASSERT_NE(std::string::npos, row.find(',')) << golden.name;

        // The row is read into a new editor record, so the values in the second export must come
        // from the row or from defaults, not from the first conversion.
        std::unique_ptr<ScreenObjectRecord> read = EditorOf(golden.typeCode);
        const FigureCsvRows::Outcome outcome = FigureCsvRows::Import(*record, *read, m_folder, row);
        EXPECT_TRUE(outcome.accepted) << golden.name << ": " << row;
        EXPECT_EQ(0, outcome.errorId) << golden.name;
        EXPECT_EQ(row, FigureCsvRows::Export(*record, *read, m_folder)) << golden.name;
    }
}

TEST_F(Figures410, ATruncatedRecordFailsItsLoad)
{
    for (const FigureGolden& golden : FigureGoldens())
    {
        std::unique_ptr<CFileRecord> record = RecordOf(golden.bytes);
        // One missing byte is the smallest cut, so this shows that each kind reads its record to
        // the very end.
        const std::string shortened = golden.bytes.substr(0, golden.bytes.size() - 1);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(shortened, [&](CArchive& ar) { record->Serialize(ar); }); }, -1))
            << golden.name;
    }
}

TEST_F(Figures410, APolygonReadBackGivesItsVerticesWithoutTheClosingPoint)
{
    const std::string bytes = FigureGoldens()[2].bytes;
    std::unique_ptr<CFileRecord> record = RecordOf(bytes);
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    MultiPointFigureRecord editor;
    record->ToEditorObject(editor);
    // The bytes hold four points with a stored count of 3. The editor gets the three real
    // vertices, and the repeated first point (0, 0) is dropped, which leaves (5, 8) as the last.
    ASSERT_EQ(3u, editor.m_VertexCount);
    ASSERT_EQ(3, editor.m_Vertices.GetSize());
    EXPECT_EQ(CPoint(5, 8), editor.m_Vertices[2]);
}

// Answers a message box in place of the user and counts it through the context pointer, here the
// address of the test's own counter.
int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

TEST_F(Figures410, APolygonWithoutAVertexIsRefusedAndTheRecordKeptAsItWas)
{
    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext);
    ser410::CPolygonFileRecord record;
    // The bytes of the untouched record are kept, to show afterwards that the refused conversion
    // changed nothing that is stored.
    const std::string before = Store(record);
    MultiPointFigureRecord empty;
    empty.m_TypeCode = 2;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { record.FromEditorObject(empty); }, -1));
    EXPECT_EQ(1, shown);
    EXPECT_EQ(before, Store(record));
    // The handler holds the address of a local variable, so it has to be put back before the test
    // returns. The checks above are EXPECT and not ASSERT, which would leave the test early and
    // skip this line.
    AfxSetMessageBoxHandler(previous, previousContext);
}

TEST_F(Figures410, APolylineOfOneVertexStoresCountZeroAndOfNoneCountMinusOne)
{
    for (const int vertices : {1, 0})
    {
        MultiPointFigureRecord editor;
        editor.m_TypeCode = 1;
        editor.m_StartPoint = CPoint(4, 6);
        editor.m_EndPoint = CPoint(4, 6);
        for (int i = 0; i < vertices; ++i)
            editor.m_Vertices.Add(CPoint(4, 6));
        editor.m_VertexCount = static_cast<uint32_t>(vertices);
        ser410::CPolylineFileRecord record;
        record.FromEditorObject(editor);
        const std::string bytes = Store(record);
        // 20 bytes of style block, 4 bytes ahead of the points and 4 for each point: 28 bytes for
        // one vertex, 24 for none.
        ASSERT_EQ(20u + 4 + 4 * vertices, bytes.size()) << vertices;
        EXPECT_EQ(bytes.size(), record.GetRecordSize());
        // The count is the low-byte-first word at byte 22, read as signed: no vertex is stored as
        // 0xFFFF, which gives -1.
        EXPECT_EQ(vertices - 1, static_cast<int16_t>(uint8_t(bytes[22]) | uint8_t(bytes[23]) << 8));

        ser410::CPolylineFileRecord back;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
        MultiPointFigureRecord read;
        back.ToEditorObject(read);
        // Reading adds the one back, so the stored -1 becomes 0 vertices and not a huge unsigned
        // count.
        EXPECT_EQ(static_cast<uint32_t>(vertices), read.m_VertexCount);
    }
}

// The corners follow an imported rectangle; a refused row leaves them where they were.
TEST_F(Figures410, AFixedPolygonsCornersFollowAnImportedRectangleOnlyWhenTheRowIsAccepted)
{
    // The triangle's corners are (0, 0), (1, 3) and (2, 6) in a rectangle stored as 11 by 9.
    const std::string bytes = FixedPolygonGolden(3);
    std::unique_ptr<CFileRecord> record = RecordOf(bytes);
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    MultiPointFigureRecord editor;
    record->ToEditorObject(editor);
    const std::string row = FigureCsvRows::Export(*record, editor, m_folder);

    MultiPointFigureRecord doubled;
    record->ToEditorObject(doubled);
    std::string wider = row;
    const std::string size = ",11,9,";
    ASSERT_NE(std::string::npos, wider.find(size)) << row;
    // Sizes count both edges, so 11 by 9 spans 10 by 8 and 21 by 17 spans 20 by 16. The factor is
    // exactly 2, which takes (1, 3) to (2, 6) and (2, 6) to (4, 12).
    wider.replace(wider.find(size), size.size(), ",21,17,");
    ASSERT_TRUE(FigureCsvRows::Import(*record, doubled, m_folder, wider).accepted) << wider;
    EXPECT_EQ(CPoint(2, 6), doubled.m_Vertices[1]);
    EXPECT_EQ(CPoint(4, 12), doubled.m_Vertices[2]);

    // A separate editor record, so the corners checked below are those of the conversion and not
    // the ones doubled above.
    MultiPointFigureRecord outside;
    record->ToEditorObject(outside);
    std::string outsideRow = row;
    // A width of 2000 is refused with the same error the paint test gets for a point beyond 799 or
    // 599.
    outsideRow.replace(outsideRow.find(size), size.size(), ",2000,9,");
    const FigureCsvRows::Outcome refused = FigureCsvRows::Import(*record, outside, m_folder, outsideRow);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(25024, refused.errorId);
    EXPECT_EQ(CPoint(1, 3), outside.m_Vertices[1]);
    EXPECT_EQ(CPoint(2, 6), outside.m_Vertices[2]);
}
} // namespace

namespace
{
// Stores the editor's figure through a new record of its kind in the placement and answers the bytes.
std::string StoredIn(int32_t placement, const FigureRecord& editor, int32_t typeCode)
{
    std::unique_ptr<CFileRecord> record(CRecordFactory::Format410().CreateRecord(typeCode, 0));
    // The placement and its origin (100, 50) are set before the conversion, so that both the
    // conversion and the store work with them. The cast is unchecked, so the type code must be
    // that of a figure.
    static_cast<CFigureFileRecord&>(*record).SetPlacement(placement, 100, 50);
    record->FromEditorObject(editor);
    return Store(*record);
}

// Reads a signed 16-bit word stored low byte first; the caller makes sure that two bytes exist at
// the offset.
int16_t WordAt(const std::string& bytes, size_t at)
{
    return static_cast<int16_t>(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

TEST_F(Figures410, InAnObjectsFileTheBodiesAreRelativeToTheOriginAndTheStyleBlocksAbsolute)
{
    EllipseFigureRecord ellipse;
    ellipse.m_StartPoint = CPoint(110, 60);
    ellipse.m_EndPoint = CPoint(130, 80);
    const std::string stored = StoredIn(12, ellipse, 10);
    // The style block keeps the absolute corner (110, 60). In the body the centre (120, 70)
    // becomes (20, 20) once the origin is taken off, while the radii of 10 are lengths and do not
    // shift.
    EXPECT_EQ(110, WordAt(stored, 4));
    EXPECT_EQ(60, WordAt(stored, 6));
    EXPECT_EQ(20, WordAt(stored, 24));
    EXPECT_EQ(20, WordAt(stored, 26));
    EXPECT_EQ(10, WordAt(stored, 28));
    EXPECT_EQ(10, WordAt(stored, 30));
    // The same bytes are read under both placements. With 12 the figure comes back relative to the
    // origin: left 110 - 100 = 10, bottom 80 - 50 = 30. With 0 it comes back at its absolute
    // place, 110 and 80.
    for (const auto& [placement, left, bottom] : {std::tuple{12, 10, 30}, std::tuple{0, 110, 80}})
    {
        std::unique_ptr<CFileRecord> back(CRecordFactory::Format410().CreateRecord(10, 0));
        static_cast<CFigureFileRecord&>(*back).SetPlacement(placement, 100, 50);
        ArchiveImage::Load(stored, [&](CArchive& ar) { back->Serialize(ar); });
        EllipseFigureRecord read;
        back->ToEditorObject(read);
        EXPECT_EQ(left, read.m_StartPoint.x) << placement;
        EXPECT_EQ(bottom, read.m_EndPoint.y) << placement;
    }

    ArcFigureRecord arc;
    arc.m_StartPoint = CPoint(110, 60);
    arc.m_EndPoint = CPoint(130, 80);
    arc.m_ArcStart = CPoint(130, 60);
    // The arc's start point follows the radii, at bytes 32 and 34, and is moved by the origin as
    // well: (130, 60) becomes (30, 10).
    EXPECT_EQ(30, WordAt(StoredIn(12, arc, 11), 32));
    EXPECT_EQ(10, WordAt(StoredIn(12, arc, 11), 34));

    ColouredFigureRecord paint;
    paint.m_StartPoint = CPoint(115, 75);
    paint.m_EndPoint = CPoint(115, 75);
    const std::string seed = StoredIn(12, paint, 6);
    EXPECT_EQ(115, WordAt(seed, 4));
    // The paint's body is its seed point alone, right after the style block: (115, 75) less the
    // origin is (15, 25), while byte 4 still holds 115.
    EXPECT_EQ(15, WordAt(seed, 20));
    EXPECT_EQ(25, WordAt(seed, 22));

    MultiPointFigureRecord wide;
    wide.m_StartPoint = CPoint(0, 0);
    wide.m_EndPoint = CPoint(10, 10);
    for (int i = 0; i < 3; ++i)
        wide.m_Vertices.Add(CPoint(70000, i));
    wide.m_VertexCount = 3;
    // 70000 - 65536 = 4464. With placement 0 the origin is not taken off, or the word would be
    // 4364.
    EXPECT_EQ(4464, WordAt(StoredIn(0, wide, 3), 24)) << "a coordinate keeps its low 16 bits";
}

TEST_F(Figures410, APaintSeedPointMustLieOnTheScreenOfTheDefaultSize)
{
    const std::string bytes = FigureGoldens()[6].bytes;
    std::unique_ptr<CFileRecord> record = RecordOf(bytes);
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    ColouredFigureRecord editor;
    record->ToEditorObject(editor);
    const std::string row = FigureCsvRows::Export(*record, editor, m_folder);
    const std::string seed = "T20100,15,25,";
    ASSERT_NE(std::string::npos, row.find(seed)) << row;
    // The first case is the last point inside 800 by 600; the others lie one step outside, one in
    // x and one in y, so each limit is tested alone.
    const struct
    {
        const char* cells;
        int32_t error;
    } cases[] = {{"T20100,799,599,", 0}, {"T20100,800,0,", 25024}, {"T20100,0,600,", 25024}};
    for (const auto& c : cases)
    {
        std::string moved = row;
        moved.replace(moved.find(seed), seed.size(), c.cells);
        // Each case reads into a new record, so an accepted row leaves nothing behind for the next
        // one.
        ColouredFigureRecord read;
        const FigureCsvRows::Outcome outcome = FigureCsvRows::Import(*record, read, m_folder, moved);
        EXPECT_EQ(c.error == 0, outcome.accepted) << c.cells;
        EXPECT_EQ(c.error, outcome.errorId) << c.cells;
    }
}
} // namespace

namespace
{
// The corners' rescaling: a source of width 0 divides by 1, and only the counted points move.
TEST(ScalePoints410, AnEmptySourceExtentCountsAsOneAndOnlyTheCountedPointsMove)
{
    CArray<CPoint, CPoint> points;
    points.Add(CPoint(5, 12));
    points.Add(CPoint(6, 14));
    points.Add(CPoint(7, 7));
    // The source is 0 wide and 10 high, the target 30 by 5. For the second point x is 100 + (6 -
    // 5) x 30 / 1 = 130 and y is (14 - 10) x 5 / 10 = 2. The count of 2 leaves the third point
    // alone.
    EXPECT_TRUE(ser410::CStyledFigureFileRecord::ScalePoints(points, 2, CRect(5, 10, 5, 20),
                                                             CRect(100, 0, 130, 5)));
    EXPECT_EQ(CPoint(100, 1), points[0]); // x: (5 - 5) x 30 / 1; y: 2 x 0.5
    EXPECT_EQ(CPoint(130, 2), points[1]);
    EXPECT_EQ(CPoint(7, 7), points[2]);
}
} // namespace
