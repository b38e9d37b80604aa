// Damaged screens of format 2.90 through request 1026 of the Mivo 2.90 window: a part index entry of an
// unknown part type or record class, a figure of an unknown tag or shape, a group counting more members
// than follow it, a file cut short. Each load answers 0, makes no object and leaves the file as it
// stood, where reading on would put the following bytes out of step.
#include "Screens290Fixture.h"

#include <string>
#include <vector>

#include "Goldens270.h"

TEST_F(Screens290, ADamagedScreenIsRefusedWholeAndItsFileStays)
{
    const std::vector<golden270::StoredFigure> figures = golden270::FigureRecords();
    const std::string rectangle = figures[9].bytes;
    std::string unknownTag = rectangle, unknownShape = rectangle;
    unknownTag[0] = 9;
    unknownShape[1] = 9;
    const std::string whole = golden270::BaseScreen(rectangle);
    struct Case
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"an unknown part type", golden270::BaseScreenWithOnePart(2, 99)},
        {"an unknown record class", golden270::BaseScreenWithOnePart(5, 12)},
        {"a figure of an unknown tag", golden270::BaseScreen(unknownTag + rectangle)},
        {"a figure of an unknown shape", golden270::BaseScreen(unknownShape + rectangle)},
        {"a group of three members over two figures",
         golden270::BaseScreen(golden270::FigureGroup(10, 20, 0, 0, 3) + figures[0].bytes + rectangle)},
        {"a file cut inside its figure", whole.substr(0, 70)},
        {"a file cut before its last word", whole.substr(0, whole.size() - 2)},
    };
    for (const Case& c : cases)
    {
        ScreenFileRequest loaded;
        PrepareStored(loaded, 0, "bad.scr", c.bytes);
        const int created = m_entities.CreatedCount();
        EXPECT_EQ(Load(&loaded), 0) << c.what;
        EXPECT_EQ(loaded.m_Objects.GetItemCount(), 0) << c.what;
        EXPECT_EQ(m_entities.CreatedCount(), created) << c.what;
        EXPECT_EQ(TempFolder::Read(m_folder.File("bad.scr")), c.bytes) << c.what;
    }
}
