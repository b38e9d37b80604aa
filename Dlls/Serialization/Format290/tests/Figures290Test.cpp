// A base screen of format 2.90 holding one figure of each kind 0 to 12 through requests 1025 and 1026 of
// the Mivo 2.90 window: the drawn figures keep the attribute block and kind blocks of the later formats,
// as format 2.70 stores them, so the figure area is the 2.70 goldens' one after the other in a 2.90
// base screen of input order 1; it loads back into the same objects and saves again byte for byte. Then
// seeded mutants of that screen, of the empty goldens, of a library screen with a picture and a group and
// of a base and a library screen holding one part of every kind and case: each loads whole or is
// refused, creating no object and leaving its file as it was. A library screen of every figure and part
// loads each of them.
#include "Screens290Fixture.h"

#include <random>
#include <string>
#include <vector>

#include "EditorFigures270.h"
#include "Format290/Records/RecordFactory290.h"
#include "Goldens270.h"
#include "Goldens290.h"
#include "OperationParts270Goldens.h"
#include "Parts290Goldens.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "SeededMutation.h"

namespace Figures290Test
{
std::string FigureArea()
{
    std::string figures;
    for (const golden270::StoredFigure& stored : golden270::FigureRecords())
        figures += stored.bytes;
    return figures;
}

// Every part kind of the generated screens and the further cases of the kinds.
std::vector<golden410::PartGolden> EveryPartCase()
{
    std::vector<golden410::PartGolden> parts = golden290::PartGoldens290(2);
    for (golden410::PartGolden& part : golden290::CaseGoldens290(2))
        parts.push_back(part);
    return parts;
}
} // namespace Figures290Test

using namespace Figures290Test;

TEST_F(Screens290, AScreenOfEveryDrawnFigureKindSavesTheirLayoutsAndLoadsBackByteForByte)
{
    m_entities.m_keepFiguresWhole = true;
    ScreenFileRequest request;
    Prepare(request, 0, "figures.scr");
    FillBase(request);
    request.InputOrder() = 1;
    for (const golden270::StoredFigure& stored : golden270::FigureRecords())
    {
        ASSERT_NE(ser290::Format290Records().CreateRecord(stored.typeCode, 0), nullptr) << stored.typeCode;
        const uint32_t reference = m_entities.AddRecord(EditorFigureOf(stored));
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
    }
    ASSERT_EQ(Save(&request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const std::string golden = golden270::BaseScreen(FigureArea());
    EXPECT_EQ(TempFolder::Read(m_folder.File("figures.scr")), golden);

    ScreenFileRequest loaded;
    PrepareStored(loaded, 0, "figures-golden.scr", golden);
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(loaded.m_Objects.GetSectionSize(0), 13);
    EXPECT_EQ(SaveAgain(loaded, "figures-again.scr"), golden);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A library screen stores its figures and parts as a base screen does: every one is read, figures into
// the first section and parts into the second.
TEST_F(Screens290, ALibraryScreenOfEveryFigureAndPartLoadsEachOfThem)
{
    const std::vector<golden410::PartGolden> parts = EveryPartCase();
    ScreenFileRequest loaded;
    PrepareStored(loaded, 2, "library.scr", golden290::LibraryScreenOfParts(FigureArea(), parts));
    FillLibrary(loaded);
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(loaded.m_Objects.GetSectionSize(0), static_cast<int>(golden270::FigureRecords().size()));
    EXPECT_EQ(loaded.m_Objects.GetSectionSize(1), static_cast<int>(parts.size()));
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(Screens290, SeededMutantsOfTheGoldensLoadWholeOrNotAtAll)
{
    struct Case
    {
        const char* name;
        int32_t kind;
        std::string bytes;
    };
    const Case cases[] = {{"base", 0, golden290::BaseScreen()},
                          {"popup", 1, golden290::PopupScreen(0x09)},
                          {"figures", 0, golden270::BaseScreen(FigureArea())},
                          {"library", 2, golden290::LibraryScreen({{3, "P1.SBP"}}, {{3, "OPERATORS"}})},
                          {"parts", 0, golden270::BaseScreenOfParts("", EveryPartCase(), 3)},
                          {"library of parts", 2, golden290::LibraryScreenOfParts("", EveryPartCase())}};
    std::mt19937 random(290);
    for (const Case& c : cases)
    {
        const int refused =
            RefusedMutants(c.bytes, random, 150, std::string(c.name) + " ",
                           [&](const std::string& bytes, const std::string& label) -> LRESULT
                           {
                               ScreenFileRequest loaded;
                               PrepareStored(loaded, c.kind, "mutant.scr", bytes);
                               const int created = m_entities.CreatedCount();
                               const LRESULT answer = LoadQuietly(&loaded);
                               EXPECT_TRUE(answer == 0 || answer == 1) << label;
                               if (answer == 0)
                               {
                                   EXPECT_EQ(m_entities.CreatedCount(), created) << label;
                               }
                               EXPECT_EQ(TempFolder::Read(m_folder.File("mutant.scr")), bytes) << label;
                               return answer;
                           });
        EXPECT_GT(refused, 0) << c.name << ": some mutants are damaged past reading";
    }
}
