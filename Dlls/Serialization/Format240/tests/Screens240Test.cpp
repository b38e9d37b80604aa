// The format-2.40 screen documents through the Lobi 2.40 window: the base and library screens' linked
// table of up to six entries (2.30 kept five of a library's), a table of more refused whole, and a
// table block of its word alone holding no entry.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "CComponentWnd.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format240/Serializer240Builds.h"
#include "FormatProfile.h"
#include "Goldens230.h"
#include "Goldens240.h"
#include "MessageBoxAnswerer.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "SeededMutation.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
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

class Screens240 : public ::testing::Test
{
protected:
    Screens240() : m_window(ser240::NewSerializerWindow<ser240::kLobi240Profile>(nullptr))
    {
        m_services.m_formatVersion = 2.4f;
        EXPECT_EQ(m_window->Initialize(), 1);
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window->GetSafeHwnd());
    }
    ~Screens240() override
    {
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        m_window->DestroyWindow();
    }

    LRESULT Load(ScreenFileRequest& request, const std::string& bytes, int32_t kind = 0)
    {
        request.m_ScreenKind = kind;
        request.m_FilePath = m_folder.Write("S0003.scr", bytes).c_str();
        request.OwnerScreenKey() = 0x0042;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    std::unique_ptr<CComponentWnd> m_window;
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
    std::mt19937 random(240);
    const std::string golden = golden230::BaseScreen(ScreenOfTable(6));
    const int refused = RefusedMutants(golden, random, 200, "",
                                       [this](const std::string& bytes, const std::string& label)
                                       {
                                           const size_t created = m_entities.m_createdReferences.size();
                                           ScreenFileRequest request;
                                           const LRESULT answer = Load(request, bytes);
                                           EXPECT_TRUE(answer == 0 || answer == 1) << label;
                                           if (answer == 0)
                                           {
                                               EXPECT_EQ(m_entities.m_createdReferences.size(), created) << label;
                                           }
                                           EXPECT_EQ(TempFolder::Read(m_folder.File("S0003.scr")), bytes) << label;
                                           return static_cast<int>(answer);
                                       });
    EXPECT_GT(refused, 0);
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
