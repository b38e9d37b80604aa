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
    for (const golden270::StoredFigure& stored : golden270::FigureRecords())
        figures.push_back(EditorFigureOf(stored));
    const std::string path = m_folder.File("Every.NMF");
    ExpectTheFiguresWrittenAndReadBack(figures, path);
    CString version;
    EXPECT_EQ(AskVersion(path, version), 1);
    EXPECT_STREQ(version, "2.8000");
}

TEST_F(ObjectsFile280Test, ACutFileCreatesNoObjectAnswersNoVersionAndStaysAsItWas)
{
    ExpectCutFilesRefused(
        [](const std::string& cut, size_t length)
        {
            CString version = "kept";
            EXPECT_EQ(AskVersion(cut, version), 0) << length;
            EXPECT_STREQ(version, "kept") << length;
        });
}
} // namespace ObjectsFile280Tests
