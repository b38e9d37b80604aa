// The objects file through the installed Mivo 2.90 serializer (1083, 1084): the file's layout with this
// format's version bytes, a figure of every drawn kind written by this format's records and read back as
// the same kinds in the same order and as the same figures, the head completed from the set's extent,
// the grid's snapping lifted around each object made, and a cut file that creates nothing and stays as
// it was.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "EditorFigures270.h"
#include "Goldens270.h"
#include "ExpectedBytes.h"
#include "ObjectsFileFixture.h"

namespace ObjectsFile290Tests
{
class ObjectsFile290Test : public ObjectsFileFixture
{
protected:
    ObjectsFile290Test() : ObjectsFileFixture("Mivo\\MivoSerialization_290.dll", 2.9f) {}
};

TEST_F(ObjectsFile290Test, ALineIsTheLayoutWithThisFormatsVersionAndReadsBackAsTheSameLine)
{
    // Version 2.9 as minor 0x90, sub 0, major 2 and a reserved 0.
    ExpectALineFileOfVersion(ExpectedBytes().U8(0x90).U8(0x00).U8(0x02).U8(0).Bytes());
}

TEST_F(ObjectsFile290Test, EveryDrawnKindIsWrittenAndReadBackAsTheSameKindInOrder)
{
    std::vector<std::unique_ptr<FigureRecord>> figures;
    for (const golden270::StoredFigure& stored : golden270::FigureRecords())
        figures.push_back(EditorFigureOf(stored));
    ExpectTheFiguresWrittenAndReadBack(figures, m_folder.File("Every.NMF"));
}

// The set's head and block information: its extent from the set's rectangle, both copies of each, the
// count, and the records' size plus 16.
TEST_F(ObjectsFile290Test, TheHeadIsCompletedFromTheSetsRectangle)
{
    const std::vector<golden270::StoredFigure> goldens = golden270::FigureRecords();
    std::unique_ptr<FigureRecord> rectangle = EditorFigureOf(goldens[9]);
    rectangle->m_StartPoint = CPoint(10, 20);
    rectangle->m_EndPoint = CPoint(109, 69);
    ObjectFileRequest request = Selection(*rectangle);
    const std::string path = m_folder.File("Rectangle.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1);
    const std::string bytes = TempFolder::Read(path);
    ASSERT_GE(bytes.size(), 32u);
    int16_t head[2], info[5];
    int32_t dataSize = 0;
    std::memcpy(head, bytes.data() + 4, sizeof head);
    std::memcpy(&dataSize, bytes.data() + 12, sizeof dataSize);
    std::memcpy(info, bytes.data() + 24, sizeof info);
    EXPECT_EQ(head[0], 100);
    EXPECT_EQ(head[1], 50);
    EXPECT_EQ(info[0], 100);
    EXPECT_EQ(info[1], 50);
    EXPECT_EQ(info[2], 1) << "one record";
    EXPECT_EQ(dataSize, static_cast<int32_t>(goldens[9].bytes.size()) + 16);
}

// The figures of every drawn kind and a text over the goldens' rectangle, whose corner is (10, 20),
// written, read back and written again. Each figure is read back where it stood less the corner, and the
// second file is the first but for the positions the records keep in their attribute blocks: so every
// other field the records store reached the figures read back, and the set keeps its extent.
TEST_F(ObjectsFile290Test, TheFiguresReadBackAreTheFiguresWritten)
{
    std::vector<golden270::StoredFigure> goldens = golden270::FigureRecords();
    goldens.push_back({TYPE_TEXT, golden270::PanelTextFigure()});
    std::vector<std::unique_ptr<FigureRecord>> figures;
    ObjectFileRequest request;
    for (const golden270::StoredFigure& stored : goldens)
    {
        figures.push_back(EditorFigureOf(stored));
        request.m_Objects.InsertAt(new CObjectGroupItem(m_library.Add(*figures.back()), 0, CString()), 0, -1);
    }
    const std::string first = m_folder.File("First.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, first, request), 1);
    ObjectFileRequest imported;
    ASSERT_EQ(Send(WM_SER_IMPORT_OBJECTS_FILE, first, imported), 1);
    const std::vector<const FigureRecord*> created = m_library.Created();
    ASSERT_EQ(created.size(), goldens.size());
    const CPoint corner(10, 20);
    for (size_t i = 0; i < created.size(); ++i)
    {
        EXPECT_EQ(created[i]->m_StartPoint, figures[i]->m_StartPoint - corner)
            << "type " << goldens[i].typeCode;
        EXPECT_EQ(created[i]->m_EndPoint, figures[i]->m_EndPoint - corner) << "type " << goldens[i].typeCode;
    }
    const std::string second = m_folder.File("Second.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, second, imported), 1)
        << (m_boxes.Count() ? m_boxes.Last().text : "");

    const std::string written = TempFolder::Read(first), again = TempFolder::Read(second);
    size_t at = 32; // the head and the block information, the set's extent among them
    EXPECT_EQ(again.substr(0, at), written.substr(0, at));
    for (const golden270::StoredFigure& stored : goldens)
    {
        const size_t size = stored.bytes.size();
        ASSERT_LE(at + size, written.size()) << stored.typeCode;
        ASSERT_LE(at + size, again.size()) << stored.typeCode;
        EXPECT_EQ(again.substr(at, 4), written.substr(at, 4)) << "type " << stored.typeCode;
        EXPECT_EQ(again.substr(at + 8, size - 8), written.substr(at + 8, size - 8))
            << "type " << stored.typeCode;
        at += size;
    }
    EXPECT_EQ(written.substr(at, 4), std::string("\x90\x00\x02\x00", 4))
        << "the version bytes after the records";
    EXPECT_EQ(again.substr(at, 4), written.substr(at, 4)) << "the version bytes";
}

// A square ellipse, arc and pie store the shapes 1, 2 and 3 at byte 20 of their round class (6); each is
// read back as its own kind, not as a fixed polygon of that many points.
TEST_F(ObjectsFile290Test, ASquareRoundFigureIsReadBackAsItsOwnKind)
{
    const std::vector<golden270::StoredFigure> goldens = golden270::FigureRecords();
    for (size_t kind : {10u, 11u, 12u})
    {
        std::unique_ptr<FigureRecord> square = EditorFigureOf(goldens[kind]);
        square->m_EndPoint = CPoint(40, 50);
        ObjectFileRequest request = Selection(*square);
        const std::string path = m_folder.File("Square.NMF");
        ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1) << kind;
        const std::string bytes = TempFolder::Read(path);
        ASSERT_GT(bytes.size(), 52u) << kind;
        EXPECT_EQ(bytes[32 + 1], 6) << kind;
        EXPECT_EQ(bytes[32 + 20], static_cast<char>(kind - 9)) << kind;
        const size_t before = m_library.Created().size();
        ObjectFileRequest imported;
        ASSERT_EQ(Send(WM_SER_IMPORT_OBJECTS_FILE, path, imported), 1) << kind;
        ASSERT_EQ(m_library.Created().size(), before + 1) << kind;
        EXPECT_EQ(m_library.Created().back()->m_TypeCode, goldens[kind].typeCode) << kind;
        EXPECT_EQ(m_library.Created().back()->m_EndPoint, CPoint(30, 30)) << kind;
    }
}

// Each object is created with the grid's snapping lifted where the grid-frame manager has it on, and
// put back after it; where it is off, the grid is left alone.
TEST_F(ObjectsFile290Test, TheGridsSnappingIsLiftedAroundEachCreationWhereItIsOn)
{
    ObjectFileRequest request = Selection(Line(10, 20, 30, 20));
    request.m_Objects.InsertAt(new CObjectGroupItem(m_library.Add(Line(10, 30, 30, 30)), 0, CString()), 0, -1);
    const std::string path = m_folder.File("Lines.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1);
    for (int32_t snapping : {1, 0})
    {
        m_grid.SetScript(
            [snapping](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_GRID_IS_SNAP_ON)
                    *reinterpret_cast<int32_t*>(lParam) = snapping;
                return 1;
            });
        const int toggles = m_grid.Count(WM_GRID_TOGGLE_SNAP);
        const size_t before = m_library.Created().size();
        ObjectFileRequest imported;
        ASSERT_EQ(Send(WM_SER_IMPORT_OBJECTS_FILE, path, imported), 1) << snapping;
        ASSERT_EQ(m_library.Created().size(), before + 2) << snapping;
        EXPECT_EQ(m_grid.Count(WM_GRID_TOGGLE_SNAP) - toggles, snapping == 1 ? 4 : 0) << snapping;
    }
}

TEST_F(ObjectsFile290Test, ACutFileCreatesNoObjectAndStaysAsItWas)
{
    ExpectCutFilesRefused();
}
} // namespace ObjectsFile290Tests
