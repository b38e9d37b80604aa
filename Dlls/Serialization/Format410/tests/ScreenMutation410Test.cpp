// Damaged screens: thousands of seeded mutants of each golden screen (bytes changed, cut short, grown)
// go through request 1026 of the 4.10 window. A load never crashes, hangs or reads past the file; when
// it refuses the file it creates no object, leaves the request's list empty and the file as it was.
#include "ScreenDocuments410Fixture.h"

#include <random>

#include "SeededMutation.h"
#include "TextFigure410Goldens.h"

namespace
{
constexpr int kMutantsPerScreen = 2000;
} // namespace

TEST_F(ScreenDocuments410, EveryMutantOfAGoldenScreenLoadsWholeOrNotAtAll)
{
    struct Golden
    {
        int32_t kind;
        std::string bytes;
    };
    const Golden goldens[] = {{0, golden410::BaseScreen()},
                              {0, golden410::BaseScreen(std::string(), golden410::PartGroup(0, "G1"))},
                              // texts in a panel font and with a Windows-font bitmap
                              {0, golden410::BaseScreen(golden410::PlainGolden(golden410::TextBlock(), "AB\r\nC") +
                                                        golden410::BitmapGolden(16))},
                              {1, golden410::PopupScreen(0x1F)},
                              {2, golden410::LibraryScreen()}};
    std::mt19937 random(410);
    int refused = 0;
    for (const Golden& golden : goldens)
    {
        // each golden itself loads, so its mutants are refused for their damage alone
        ScreenFileRequest whole;
        Prepare(whole, golden.kind, "golden.scr");
        m_folder.Write("golden.scr", golden.bytes);
        ASSERT_EQ(Load(&whole), 1) << golden.kind;
    }
    for (const Golden& golden : goldens)
        for (int i = 0; i < kMutantsPerScreen; ++i)
        {
            const std::string bytes = Mutate(golden.bytes, random);
            ScreenFileRequest request;
            Prepare(request, golden.kind, "mutant.scr");
            m_folder.Write("mutant.scr", bytes);
            const int created = m_entities.CreatedCount();
            const LRESULT answer = Load(&request);
            ASSERT_TRUE(answer == 0 || answer == 1) << i;
            if (answer == 0)
            {
                ++refused;
                ASSERT_EQ(m_entities.CreatedCount(), created) << golden.kind << " mutant " << i;
                ASSERT_EQ(request.m_Objects.GetItemCount(), 0) << golden.kind << " mutant " << i;
            }
            ASSERT_EQ(TempFolder::Read(m_folder.File("mutant.scr")), bytes) << golden.kind << " mutant " << i;
        }
    // Most mutants break the layout; the seed keeps the count the same from run to run.
    EXPECT_GT(refused, kMutantsPerScreen);
}
