// A base screen of format 4.10 holding one figure of each kind 0 to 13 through requests 1025 and 1026 of
// the 4.10 window: its figure area is the kinds' layouts one after the other, and it loads back into
// the same objects and saves again byte for byte.
#include "ScreenDocuments410Fixture.h"

#include <memory>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Figures410Goldens.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/FigureRecord.h"

namespace
{
// The editor's figure of a golden record, as the editor would hand it to a save.
std::unique_ptr<FigureRecord> EditorFigureOf(const golden410::FigureGolden& golden)
{
    const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
    std::unique_ptr<CFileRecord> record(factory.CreateRecord(golden.typeCode, 0));
    ArchiveImage::Load(golden.bytes, [&](CArchive& ar) { record->Serialize(ar); });
    std::unique_ptr<FigureRecord> editor(static_cast<FigureRecord*>(factory.CreateEditorRecord(golden.typeCode)));
    record->ToEditorObject(*editor);
    return editor;
}
} // namespace

TEST_F(ScreenDocuments410, AScreenOfEveryFigureKindSavesTheirLayoutsAndLoadsBackByteForByte)
{
    m_entities.m_keepFiguresWhole = true;
    ScreenFileRequest request;
    Prepare(request, 0, "figures.scr");
    FillBase(request);
    std::string figures;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
    {
        if (golden.typeCode == 14)
            continue; // a picture adds its use to the screen's picture list
        const uint32_t reference = m_entities.AddRecord(EditorFigureOf(golden));
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
        figures += golden.bytes;
    }
    ASSERT_EQ(Save(&request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const std::string golden = golden410::BaseScreen(figures);
    EXPECT_EQ(TempFolder::Read(m_folder.File("figures.scr")), golden);

    ScreenFileRequest loaded;
    Prepare(loaded, 0, "unused");
    loaded.m_FilePath = m_folder.Write("figures-golden.scr", golden).c_str();
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(loaded.m_Objects.GetSectionSize(0), 13);
    loaded.m_FilePath = m_folder.File("figures-again.scr").c_str();
    ASSERT_EQ(Save(&loaded), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("figures-again.scr")), golden);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A polygon without a vertex is refused with its message first, and the file that stood there stays.
TEST_F(ScreenDocuments410, AScreenWithAPolygonWithoutAVertexIsNotSaved)
{
    ScreenFileRequest request;
    Prepare(request, 0, "empty-polygon.scr");
    FillBase(request);
    auto polygon = std::unique_ptr<FigureRecord>(
        static_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(2)));
    request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddRecord(std::move(polygon)), 0, ""), 0, -1);
    m_folder.Write("empty-polygon.scr", "old");
    EXPECT_EQ(Save(&request), 0);
    ASSERT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_POLYGON_WITHOUT_VERTEX)));
    EXPECT_EQ(TempFolder::Read(m_folder.File("empty-polygon.scr")), "old");
}

// A figure area holding a record of a shape class outside the table, a sub-type byte of the ellipse
// family outside 1 to 6, or a figure cut short: the screen is not loaded, no object is made, and a
// message tells it.
TEST_F(ScreenDocuments410, AFigureAreaWithAnUnknownShapeOrACutFigureFailsTheLoad)
{
    const std::vector<golden410::FigureGolden> goldens = golden410::FigureGoldens();
    std::string unknownShape = goldens[9].bytes; // the rectangle
    unknownShape[1] = 9;
    std::string unknownSubType = goldens[10].bytes; // the ellipse
    unknownSubType[20] = 7;
    const std::string cut = goldens[0].bytes.substr(0, 24);
    for (const std::string& figures : {unknownShape, unknownSubType, goldens[0].bytes + cut})
    {
        const std::string bytes = golden410::BaseScreen(figures);
        ScreenFileRequest request;
        Prepare(request, 0, "bad.scr");
        m_folder.Write("bad.scr", bytes);
        const int created = m_entities.CreatedCount();
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Load(&request), 0);
        EXPECT_EQ(m_entities.CreatedCount(), created);
        EXPECT_EQ(request.m_Objects.GetItemCount(), 0);
        EXPECT_GT(m_boxes.Count(), boxes);
        EXPECT_EQ(TempFolder::Read(m_folder.File("bad.scr")), bytes);
    }
}
