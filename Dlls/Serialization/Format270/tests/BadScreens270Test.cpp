// Damaged screens of format 2.70 through request 1026 of the Cimo 2.70 window: a part of a kind without a
// 2.70 record, a group counting more members than follow it, a screen table of more than six entries, a
// file cut short; and seeded mutants of every golden screen. A load that refuses answers 0, makes no
// object and leaves the file as it stood; none crashes, hangs or reads past the file.
#include "Screens270Fixture.h"

#include <memory>
#include <random>
#include <cstring>
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "Goldens270.h"
#include "SeededMutation.h"

namespace BadScreens270Test
{
// RefusedMutants gets this count for each of the five goldens, so a run covers 5 x 400 = 2000
// mutants. The closing check of the mutant test uses it as its threshold too.
constexpr int kMutantsPerScreen = 400;
} // namespace BadScreens270Test

using namespace BadScreens270Test;

// Each case is written to disk and loaded through a fresh request. The entity count taken just
// before the load is compared with the one after it, so objects created by earlier cases don't
// matter.
TEST_F(Screens270, ADamagedScreenIsRefusedWholeAndItsFileStays)
{
    const std::vector<golden270::StoredFigure> figures = golden270::FigureRecords();
    // The last argument is the stored member count: 3, while only two figure records follow the
    // group.
    const std::string tooManyMembers = golden270::BaseScreen(golden270::FigureGroup(10, 20, 0, 0, 3) + figures[0].bytes +
                                                       figures[9].bytes);
    // Six more 8-byte entries after the screen's own (at 64), the offsets from the part area on moved.
    const std::string sevenEntries = []
    {
        std::string bytes = golden270::BaseScreen();
        // The screen's own entry takes bytes 64 to 71, so the 6 x 8 = 48 zero bytes go in at 72
        // and make seven entries.
        bytes.insert(72, std::string(48, '\0'));
        // These five words lie below 72 and stay in place; only the offsets they hold must grow by
        // 48. Left unmoved, they would point at the wrong data, and a refusal would no longer show
        // that the entry count caused it.
        for (size_t at : {24, 28, 32, 36, 44})
        {
            const uint32_t moved = ValueAt<uint32_t>(bytes, at) + 48;
            std::memcpy(&bytes[at], &moved, sizeof moved);
        }
        return bytes;
    }();
    const std::string whole = golden270::BaseScreen(figures[9].bytes);
    struct Case
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a lamp, whose 2.70 record is to come", golden270::BaseScreenWithOnePart(2, 12)},
        {"an unknown kind code", golden270::BaseScreenWithOnePart(2, 99)},
        {"an unknown category", golden270::BaseScreenWithOnePart(5, 12)},
        {"a group of three members over two figures", tooManyMembers},
        {"a part group of two members over none", golden270::BaseScreen(std::string(), golden270::PartGroup(2))},
        {"seven screen-table entries", sevenEntries},
        {"a file cut inside its figure", whole.substr(0, 70)},
        {"a file cut before its last word", whole.substr(0, whole.size() - 2)},
    };
    for (const Case& c : cases)
    {
        const std::string path = m_folder.Write("bad.scr", c.bytes);
        ScreenFileRequest loaded;
        Prepare(loaded, 0, "bad.scr");
        const int created = m_entities.CreatedCount();
        EXPECT_EQ(Load(&loaded), 0) << c.what;
        EXPECT_EQ(loaded.m_Objects.GetItemCount(), 0) << c.what;
        EXPECT_EQ(m_entities.CreatedCount(), created) << c.what;
        EXPECT_EQ(TempFolder::Read(path), c.bytes) << c.what;
    }
}

TEST_F(Screens270, EveryMutantOfAGoldenScreenLoadsWholeOrNotAtAll)
{
    std::string figures;
    for (const golden270::StoredFigure& figure : golden270::FigureRecords())
        figures += figure.bytes;
    struct Golden
    {
        int32_t kind;
        std::string bytes;
    };
    // Every golden must be a valid screen. The group in the second one counts 1 and has exactly
    // one figure after it, and its part group counts 0 over none.
    const Golden goldens[] = {
        {0, golden270::BaseScreen(figures)},
        {0, golden270::BaseScreen(golden270::FigureGroup(10, 20, 0, 0, 1) + golden270::FigureRecords()[9].bytes,
                                  golden270::PartGroup(0))},
        {0, golden270::BaseScreen(golden270::PanelTextFigure() + golden270::WindowsTextFigure() +
                                  golden270::PictureFigure(7))},
        {1, golden270::PopupScreen(0x15)},
        {2, golden270::LibraryScreen({{3, "P1"}})}};
    // The fixed seed gives the same mutants on every run. One generator serves all goldens in
    // turn, so adding or reordering a golden changes the mutants of those after it.
    std::mt19937 random(270);
    int refused = 0;
    for (const Golden& golden : goldens)
    {
        ScreenFileRequest whole;
        Prepare(whole, golden.kind, "golden.scr");
        m_folder.Write("golden.scr", golden.bytes);
        // The unmutated screen has to load first, otherwise refusals of its mutants would prove
        // nothing.
        ASSERT_EQ(Load(&whole), 1) << golden.kind;
        refused += RefusedMutants(golden.bytes, random, kMutantsPerScreen, "kind " + std::to_string(golden.kind) + " ",
                                  [&](const std::string& bytes, const std::string& label) -> LRESULT
                                  {
                                      m_folder.Write("mutant.scr", bytes);
                                      // A new request per mutant keeps objects of an earlier
                                      // accepted load out of the count checked below.
                                      auto request = std::make_unique<ScreenFileRequest>();
                                      Prepare(*request, golden.kind, "mutant.scr");
                                      const int created = m_entities.CreatedCount();
                                      const LRESULT answer = Load(request.get());
                                      // Both answers are valid, since a changed byte may still
                                      // leave a loadable screen.
                                      EXPECT_TRUE(answer == 0 || answer == 1) << label;
                                      if (answer == 0)
                                      {
                                          EXPECT_EQ(m_entities.CreatedCount(), created) << label;
                                          EXPECT_EQ(request->m_Objects.GetItemCount(), 0) << label;
                                      }
                                      // Checked for accepted mutants as well: loading must not
                                      // write to the file.
                                      EXPECT_EQ(TempFolder::Read(m_folder.File("mutant.scr")), bytes) << label;
                                      return answer;
                                  });
    }
    // Guards against a loader that accepts nearly everything: more than 400 of the 2000 mutants
    // must be refused, so one golden's share alone isn't enough.
    EXPECT_GT(refused, kMutantsPerScreen);
}
