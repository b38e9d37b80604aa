// The objects file through the installed Mivo 2.80 serializer (1083, 1084, 1087): the file's layout with
// this format's version bytes, a figure of every drawn kind written by this format's records and read
// back as the same kinds in order, its version read back as 2.8000, and a cut file that creates nothing,
// answers its version request 0 and stays as it was.
#include <gtest/gtest.h>

#include <memory>

#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "EditorFigures270.h"
#include "ExpectedBytes.h"
#include "Goldens270.h"
#include "ObjectsFileFixture.h"

namespace ObjectsFile280Tests
{
constexpr int32_t kObjectsFileKind = 4;

class ObjectsFile280Test : public ObjectsFileFixture
{
protected:
    ObjectsFile280Test() : ObjectsFileFixture("Mivo\\MivoSerialization_280.dll", 2.8f) {}

    static LRESULT AskVersion(const std::string& path, CString& version)
    {
        FileFormatQuery query;
        query.m_Kind = kObjectsFileKind;
        query.m_Path = path.c_str();
        query.m_VersionText = version;
        const LRESULT answer = SendToSlot(SLOT_SERIALIZER, WM_SER_READ_FILE_VERSION, 0, reinterpret_cast<LPARAM>(&query));
        version = query.m_VersionText;
        return answer;
    }
};

TEST_F(ObjectsFile280Test, ALineIsTheLayoutWithThisFormatsVersionAndReadsBackAsTheSameLine)
{
    // Version 2.8 as minor 0x80, sub 0, major 2 and a reserved 0.
    ExpectALineFileOfVersion(ExpectedBytes().U8(0x80).U8(0x00).U8(0x02).U8(0).Bytes());
}

TEST_F(ObjectsFile280Test, EveryDrawnKindIsWrittenAndReadBackAsTheSameKindInOrder)
{
    std::vector<std::unique_ptr<FigureRecord>> figures;
    ObjectFileRequest request;
    for (const golden270::StoredFigure& stored : golden270::FigureRecords())
    {
        figures.push_back(EditorFigureOf(stored));
        request.m_Objects.InsertAt(new CObjectGroupItem(m_library.Add(*figures.back()), 0, CString()), 0, -1);
    }
    const std::string path = m_folder.File("Every.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    CString version;
    EXPECT_EQ(AskVersion(path, version), 1);
    EXPECT_STREQ(version, "2.8000");

    ObjectFileRequest imported;
    ASSERT_EQ(Send(WM_SER_IMPORT_OBJECTS_FILE, path, imported), 1);
    const std::vector<const FigureRecord*> created = m_library.Created();
    ASSERT_EQ(created.size(), figures.size());
    for (size_t i = 0; i < created.size(); ++i)
        EXPECT_EQ(created[i]->m_TypeCode, figures[i]->m_TypeCode) << i;
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ObjectsFile280Test, ACutFileCreatesNoObjectAnswersNoVersionAndStaysAsItWas)
{
    ObjectFileRequest request = Selection(Line(10, 20, 30, 20));
    const std::string path = m_folder.File("Whole.NMF");
    ASSERT_EQ(Send(WM_SER_EXPORT_OBJECTS_FILE, path, request), 1);
    const std::string whole = TempFolder::Read(path);
    for (size_t length : {0, 20, 40})
    {
        const std::string cut = m_folder.Write("Cut.NMF", whole.substr(0, length));
        ObjectFileRequest imported;
        EXPECT_EQ(Send(WM_SER_IMPORT_OBJECTS_FILE, cut, imported), 0) << length;
        EXPECT_TRUE(m_library.Created().empty()) << length;
        CString version = "kept";
        EXPECT_EQ(AskVersion(cut, version), 0) << length;
        EXPECT_STREQ(version, "kept") << length;
        EXPECT_EQ(TempFolder::Read(cut), whole.substr(0, length)) << length;
    }
}
} // namespace ObjectsFile280Tests
