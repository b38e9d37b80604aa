// The objects file through the installed Mivo 2.90 serializer (1083, 1084): the file's layout with this
// format's version bytes, a figure of every drawn kind written by this format's records and read back as
// the same kinds in the same order, and a cut file that creates nothing and stays as it was.
#include <gtest/gtest.h>

#include <memory>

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

TEST_F(ObjectsFile290Test, ACutFileCreatesNoObjectAndStaysAsItWas)
{
    ExpectCutFilesRefused();
}
} // namespace ObjectsFile290Tests
