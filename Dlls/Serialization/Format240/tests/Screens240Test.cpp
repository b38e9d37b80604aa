// The format-2.40 screen documents through the Lobi 2.40 window: the base and library screens' linked
// table of up to six entries (2.30 kept five of a library's), a table of more refused whole, and a
// table block of its word alone holding no entry.
#include <gtest/gtest.h>

#include <string>

#include "Format240/Serializer240Builds.h"
#include "FormatProfile.h"
#include "Goldens230.h"
#include "Goldens240.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenWindowFixture.h"
#include "TempFolder.h"

using golden230::ScreenBytes;

namespace
{
// A screen of the pie chart and potentiometer, its table the given entries, one of them its own (3).
ScreenBytes ScreenOfTable(int entries)
{
    ScreenBytes screen;
    screen.parts = {{golden260::PieChart("Pie"), 2, 20}, {golden260::PotentioMeter("Knob"), 2, 23}};
    for (int16_t place = 1; place <= entries; ++place)
        screen.screenTable += golden230::LinkedScreen(place == 2 ? 3 : static_cast<int16_t>(10 + place), place, -place);
    return screen;
}

const ScreenWindowRow kLobi240Window = {2.4f, &ser240::NewSerializerWindow<ser240::kLobi240Profile>};

class Screens240 : public ScreenWindowFixture
{
protected:
    Screens240() : ScreenWindowFixture(kLobi240Window) {}
};

// Six entries: the screen's own place is remembered, the other five are its linked screens.
TEST_F(Screens240, ABaseScreenHoldsSixLinkedEntries)
{
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, golden230::BaseScreen(ScreenOfTable(6))), 1);
    EXPECT_EQ(request.OwnIndex(), 1u);
    ASSERT_EQ(request.LinkedScreens().GetSize(), 5);
    EXPECT_EQ(request.LinkedScreens()[0]->ScreenNumber(), 11);
    EXPECT_EQ(request.LinkedScreens()[4]->ScreenNumber(), 16);
    EXPECT_EQ(request.LinkedScreens()[4]->Y(), -6);
    EXPECT_EQ(m_entities.m_createdReferences.size(), 2u);

    ScreenFileRequest empty;
    ASSERT_EQ(Load(empty, golden230::BaseScreen(ScreenOfTable(0))), 1) << "the table's word alone";
    EXPECT_EQ(empty.LinkedScreens().GetSize(), 0);
}

// A seventh entry refuses the base and the library screen whole: the load answers 0, no object is
// made and the file keeps its bytes.
TEST_F(Screens240, ATableOfSevenEntriesIsRefused)
{
    const std::pair<int32_t, std::string> screens[] = {
        {0, golden230::BaseScreen(ScreenOfTable(7))},
        {2, golden230::LibraryScreen(ScreenOfTable(7), {})},
    };
    for (const auto& [kind, bytes] : screens)
    {
        ScreenFileRequest request;
        EXPECT_EQ(Load(request, bytes, kind), 0) << kind;
        EXPECT_EQ(m_entities.m_createdReferences.size(), 0u) << kind;
        EXPECT_EQ(TempFolder::Read(m_folder.File("S0003.scr")), bytes) << kind;
    }
    ScreenFileRequest library;
    EXPECT_EQ(Load(library, golden230::LibraryScreen(ScreenOfTable(6), {}), 2), 1) << "six entries";
}

// Seeded mutants of a six-entry screen load whole or are refused, making nothing, the file unchanged.
TEST_F(Screens240, MutantsLoadWholeOrAreRefused)
{
    const std::string golden = golden230::BaseScreen(ScreenOfTable(6));
    EXPECT_GT(RefusedScreenMutants(golden, 240, 200), 0);
}
// A screen of the 2.30 round's kinds in their 2.40 bytes (the longer screen changes, picture display,
// bar graph and trend chart among them) behind every figure kind loads whole: each part ends where the
// next begins.
TEST_F(Screens240, AScreenOfEveryKindInItsLongerBytesLoadsWhole)
{
    golden230::ButtonHeadBytes head;
    head.label = golden230::AddressLabel(0);
    ScreenBytes screen = ScreenOfTable(6);
    screen.figures = golden230::EveryFigure("Hello");
    for (const auto& kinds : {golden240::EveryOperation(head.label, head), golden240::EveryDisplayAndInput()})
        screen.parts.insert(screen.parts.end(), kinds.begin(), kinds.end());
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, golden230::BaseScreen(screen)), 1);
    EXPECT_EQ(request.m_Objects.GetItemCount(), static_cast<int>(golden230::kEveryFigureObjects + screen.parts.size()));

    // The same kinds in their 2.30 bytes do not read as 2.40.
    ScreenBytes older = ScreenOfTable(1);
    older.parts = golden230::EveryDisplayAndInput();
    ScreenFileRequest refused;
    EXPECT_EQ(Load(refused, golden230::BaseScreen(older)), 0);
}
} // namespace
