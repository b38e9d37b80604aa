// The device manager's scopes around the screen loads (1026 and the quiet 1030) of the installed 3.30
// and 3.10 libraries: every screen's load holds scope 1 once, a library screen's as its bracket, and
// the finishing step of the plain load is held in scope 7. The screens are those the library itself saved,
// with one part.
#include "Screens330Fixture.h"

#include <ostream>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ScreenLoadScopeCases.h"
#include "SlotTable.h"

namespace ScreenLoadScopes310Test
{
constexpr int kPartLayer = 1;

struct Library
{
    const char* name;
    const char* file;
    float formatVersion;
};

void PrintTo(const Library& library, std::ostream* out)
{
    *out << library.name;
}

const Library kLibraries[] = {
    {"Lobi330", "Lobi\\LobiSerialization_330.dll", 3.30f}, {"Tavo330", "Tavo\\TavoSerialization_330.dll", 3.30f},
    {"Tavo310", "Tavo\\TavoSerialization_310.dll", 3.10f}, {"Cimo310", "Cimo\\CimoSerialization_310.dll", 3.10f},
    {"Brax310", "Brax\\BraxSerialization_310.dll", 3.10f},
};

class ScreenLoadScopes : public Screens330, public ::testing::WithParamInterface<Library>
{
protected:
    ScreenLoadScopes() : Screens330(GetParam().file, GetParam().formatVersion) {}

    // The scope kinds entered and left while the screen of the kind given, saved first, loads.
    void LoadScopes(int screenKind, UINT request, std::vector<WPARAM>& entered, std::vector<WPARAM>& left)
    {
        ScreenFileRequest saved;
        Prepare(saved, screenKind, "unused");
        Add(saved, AddAlarmList("Boiler"), kPartLayer);
        ASSERT_FALSE(SavedScreen(saved, "screen.scr").empty()) << LastBox();
        ScreenFileRequest loaded;
        Prepare(loaded, screenKind, "screen.scr");
        m_devices.m_window.Clear();
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, request, 1, reinterpret_cast<LPARAM>(&loaded)), 1) << LastBox();
        entered = m_devices.m_window.WParamsOf(WM_DM_ENTER_SCOPE);
        left = m_devices.m_window.WParamsOf(WM_DM_LEAVE_SCOPE);
    }
};

TEST_P(ScreenLoadScopes, EachScreenIsHeldInScopeOneOnce)
{
    ASSERT_NE(m_serializer, nullptr);
    ScreenLoadScopeCases::CheckEach([this](int screenKind, UINT request, std::vector<WPARAM>& entered,
                                           std::vector<WPARAM>& left) { LoadScopes(screenKind, request, entered, left); });
}

INSTANTIATE_TEST_SUITE_P(OlderLibraries, ScreenLoadScopes, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<Library>& info) { return std::string(info.param.name); });
} // namespace ScreenLoadScopes310Test
