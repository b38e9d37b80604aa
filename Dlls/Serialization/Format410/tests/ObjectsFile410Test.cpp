// The objects file through the installed format-4.10 serializer (1083, 1084): the file's layout with
// this format's version bytes and figure records (a line byte for byte; a polygon at this format's
// size), figures read back into equal editor records, a polygon without a vertex refused, and cut or
// damaged files that create nothing beyond the file's figures.
#include <gtest/gtest.h>

#include <cstring>

#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/CRecordFactory.h"
#include "ObjectsFileBytes.h"
#include "ObjectsFileFixture.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "SeededMutation.h"

namespace ObjectsFile410Tests
{
class ObjectsFile410Test : public ObjectsFileFixture
{
protected:
    ObjectsFile410Test() : ObjectsFileFixture("Rask\\RaskSerialization_410.dll", 4.1f) {}
};

MultiPointFigureRecord Triangle()
{
    MultiPointFigureRecord polygon;
    polygon.m_TypeCode = TYPE_POLYGON;
    for (const CPoint& point : {CPoint(40, 10), CPoint(60, 30), CPoint(20, 30)})
        polygon.m_Vertices.Add(point);
    polygon.m_VertexCount = 3;
    polygon.m_StartPoint = CPoint(20, 10); // the bounding rectangle the library measures
    polygon.m_EndPoint = CPoint(60, 30);
    polygon.m_LineColour = 4;
    polygon.m_SecondColour = 9;
    return polygon;
}

TEST_F(ObjectsFile410Test, ALineIsTheLayoutWithThisFormatsVersionAndReadsBackAsTheSameLine)
{
    // Version 4.1 as minor 0x10, sub 0, major 4 and a reserved 0.
    ExpectALineFileOfVersion(ExpectedBytes().U8(0x10).U8(0x00).U8(0x04).U8(0).Bytes());
}

// A rectangle, an ellipse and a line with a placeholder among them: the placeholder is left out, the
// three figures are stored relative to their union's corner and come back as one group of three new
// objects; a selection holding a picture writes nothing.
TEST_F(ObjectsFile410Test, ASelectionLeavesOutItsPlaceholderAndComesBackAsOneGroup)
{
    ObjectFileRequest request;
    const auto add = [&](uint32_t reference) { request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1); };
    for (int32_t type : {TYPE_RECTANGLE, TYPE_ELLIPSE})
    {
        std::unique_ptr<ScreenObjectRecord> figure(ser410::CRecordFactory::Format410().CreateEditorRecord(type));
        auto& drawn = static_cast<FigureRecord&>(*figure);
        drawn.m_TypeCode = type;
        drawn.m_StartPoint = CPoint(100, 50);
        drawn.m_EndPoint = type == TYPE_RECTANGLE ? CPoint(139, 69) : CPoint(120, 60);
        add(m_library.Add(drawn));
    }
    add(m_library.AddOfType(TYPE_POPUP_MARKER));
    add(m_library.Add(Line(105, 55, 125, 55)));
    const std::string path = m_folder.File("Three.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1);
    const std::string bytes = TempFolder::Read(path);
    ASSERT_GE(bytes.size(), 32u);
    uint16_t headerA[2], headerB[3];
    std::memcpy(headerA, bytes.data() + 4, sizeof headerA);
    std::memcpy(headerB, bytes.data() + 24, sizeof headerB);
    EXPECT_EQ(headerA[0], 40);
    EXPECT_EQ(headerA[1], 20);
    EXPECT_EQ(headerB[0], 40);
    EXPECT_EQ(headerB[1], 20);
    EXPECT_EQ(headerB[2], 3) << "the placeholder is not stored";

    ObjectFileRequest imported;
    ASSERT_EQ(Send(WM_SER_IMPORT_OBJECTS_FILE, path, imported), 1);
    const std::vector<const FigureRecord*> created = m_library.Created();
    ASSERT_EQ(created.size(), 3u);
    const int32_t types[] = {TYPE_RECTANGLE, TYPE_ELLIPSE, TYPE_LINE};
    for (size_t i = 0; i < created.size(); ++i)
        EXPECT_EQ(created[i]->m_TypeCode, types[i]) << i;
    EXPECT_EQ(created[0]->m_StartPoint, CPoint(0, 0));
    EXPECT_EQ(created[0]->m_EndPoint, CPoint(39, 19));
    EXPECT_EQ(created[2]->m_StartPoint, CPoint(5, 5));
    ASSERT_EQ(imported.m_Objects.GetSectionSize(0), 5) << "a group's begin, the three objects, its end";

    const std::string kept = m_folder.Write("Kept.NMF", "old");
    ObjectFileRequest withPicture;
    withPicture.m_Objects.InsertAt(new CObjectGroupItem(m_library.Add(Line(1, 1, 5, 5)), 0, CString()), 0, -1);
    withPicture.m_Objects.InsertAt(new CObjectGroupItem(m_library.AddOfType(TYPE_PICTURE), 0, CString()), 0, -1);
    EXPECT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, kept, withPicture), 0);
    EXPECT_EQ(TempFolder::Read(kept), "old");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Request 1087 through the installed 4.10 serializer: the objects file (kind 4) and a transfer project
// file's header (kind 1) give this format's version text, a missing file says so and keeps the text, a
// kind without a version reads nothing.
TEST_F(ObjectsFile410Test, TheVersionRequestReadsTheObjectsFileAndTheTransferHeader)
{
    ObjectFileRequest request = Selection(Line(10, 20, 30, 20));
    const std::string objects = m_folder.File("Line.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, objects, request), 1);
    std::string header(24, '\0');
    header[4] = 0x10, header[5] = 0x00, header[6] = 0x04, header[16] = 36; // version bytes 4 to 6, model
    const std::string transfer = m_folder.Write("PRJ.t2f", header);
    struct Case
    {
        int32_t kind;
        std::string path;
        const char* version;
        size_t boxes;
    };
    const Case cases[] = {{4, objects, "4.1000", 0},
                          {1, transfer, "4.1000", 0},
                          {1, m_folder.File("none.t2f"), "kept", 1},
                          {4, m_folder.File("none.NMF"), "kept", 1},
                          {7, objects, "kept", 0}};
    for (const Case& c : cases)
    {
        FileFormatQuery query;
        query.m_Kind = c.kind;
        query.m_Path = c.path.c_str();
        query.m_VersionText = "kept";
        const size_t before = m_boxes.Count();
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_FILE_VERSION, 0, reinterpret_cast<LPARAM>(&query)), 1)
            << c.kind << " " << c.path;
        EXPECT_EQ(std::string(query.m_VersionText), c.version) << c.kind << " " << c.path;
        ASSERT_EQ(m_boxes.Count() - before, c.boxes) << c.kind << " " << c.path;
        if (c.boxes != 0) // the texts double shows a message by its number
        {
            EXPECT_EQ(m_boxes.Last().text, "M212") << c.kind << " " << c.path;
        }
    }
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_FILE_VERSION, 0, 0), 0);
}

TEST_F(ObjectsFile410Test, APolygonIsStoredClosedAtThisFormatsSizeAndReadsBackItsVertices)
{
    ObjectFileRequest request = Selection(Triangle());
    const std::string path = m_folder.File("Triangle.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1);
    const std::string bytes = TempFolder::Read(path);
    ASSERT_GT(bytes.size(), 32u);
    // Three vertices and the first again: 28 + 4 x 3 bytes, and the block counts 16 more.
    int32_t blockSize = 0;
    int16_t count = 0;
    std::memcpy(&blockSize, bytes.data() + 12, 4);
    std::memcpy(&count, bytes.data() + 28, 2);
    EXPECT_EQ(blockSize, 28 + 4 * 3 + 16);
    EXPECT_EQ(count, 1);

    ObjectFileRequest imported;
    ASSERT_EQ(Send(WM_SER_IMPORT_OBJECTS_FILE, path, imported), 1);
    const std::vector<const FigureRecord*> created = m_library.Created();
    ASSERT_EQ(created.size(), 1u);
    const auto* polygon = dynamic_cast<const MultiPointFigureRecord*>(created[0]);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->m_TypeCode, TYPE_POLYGON);
    ASSERT_EQ(polygon->UsableVertexCount(), 3);
    const CPoint expected[] = {{20, 0}, {40, 20}, {0, 20}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(polygon->m_Vertices[i], expected[i]) << i;
}

TEST_F(ObjectsFile410Test, APolygonWithoutAVertexIsRefusedAndTheOldFileKept)
{
    MultiPointFigureRecord empty = Triangle();
    empty.m_Vertices.RemoveAll();
    empty.m_VertexCount = 0;
    ObjectFileRequest request = Selection(empty);
    request.m_Objects.InsertAt(new CObjectGroupItem(m_library.Add(Line(10, 20, 30, 20)), 0, CString()), 0, -1);
    const std::string path = m_folder.Write("Kept.NMF", "old");
    EXPECT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 0);
    EXPECT_EQ(TempFolder::Read(path), "old");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text,
              std::string(ServiceDoubles::MessageText(TXT_MSG_SER_POLYGON_WITHOUT_VERTEX)));
}

TEST_F(ObjectsFile410Test, ACutFileCreatesNoObjectAndStaysAsItWas)
{
    ObjectFileRequest request = Selection(Triangle());
    const std::string path = m_folder.File("Whole.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1);
    const std::string whole = TempFolder::Read(path);
    for (size_t length : {0, 20, 40, 60})
    {
        const std::string cut = m_folder.Write("Cut.NMF", whole.substr(0, length)); // inside the record
        ObjectFileRequest imported;
        Send(WM_SER_IMPORT_OBJECTS_FILE, cut, imported);
        EXPECT_TRUE(m_library.Created().empty()) << length;
        EXPECT_EQ(TempFolder::Read(cut), whole.substr(0, length)) << length;
    }
}

// Damaged copies of a written file: each read stays inside the file, leaves it as it was and creates
// at most the one figure the file holds.
TEST_F(ObjectsFile410Test, MutatedFilesAreReadSafely)
{
    ObjectFileRequest request = Selection(Triangle());
    const std::string path = m_folder.File("Golden.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1);
    const std::string golden = TempFolder::Read(path);
    std::mt19937 random(410);
    for (int round = 0; round < 200; ++round)
    {
        const std::string mutant = Mutate(golden, random);
        const std::string mutantPath = m_folder.Write("Mutant.NMF", mutant);
        const size_t before = m_library.Created().size();
        ObjectFileRequest imported;
        Send(WM_SER_IMPORT_OBJECTS_FILE, mutantPath, imported);
        EXPECT_LE(m_library.Created().size(), before + 1) << round;
        ASSERT_EQ(TempFolder::Read(mutantPath), mutant) << round;
    }
}
} // namespace ObjectsFile410Tests
