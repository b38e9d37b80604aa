// The device manager's scopes around the screen loads (1026 and the quiet 1030) of the installed 4.10,
// 4.20 and 4.50 libraries: every screen's load holds scope 1 once, a library screen's as its bracket,
// and the finishing step of a load that tells the components is held in scope 7. The screens are those the
// library itself saved, without parts.
#include "InstalledScreens410Fixture.h"

#include <ostream>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "RecordingWindow.h"
#include "ScreenLoadScopeCases.h"
#include "SlotTable.h"

namespace ScreenLoadScopes410Test
{
struct Library
{
    const char* name;
    const char* file;
};

void PrintTo(const Library& library, std::ostream* out)
{
    *out << library.name;
}

const Library kLibraries[] = {
    {"Rask410", "Rask\\RaskSerialization_410.dll"}, {"Rask420", "Rask\\RaskSerialization_420.dll"},
    {"Seva420", "Seva\\SevaSerialization_420.dll"}, {"Rask450", "Rask\\RaskSerialization_450.dll"},
    {"Seva450", "Seva\\SevaSerialization_450.dll"},
};

class ScreenLoadScopes : public InstalledScreens410, public ::testing::WithParamInterface<Library>
{
protected:
    ScreenLoadScopes() : InstalledScreens410(GetParam().file)
    {
        m_services.m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }

    // The scope kinds entered and left while the screen of the kind given, saved first, loads with call
    // mode 1.
    void LoadScopes(int screenKind, UINT request, std::vector<WPARAM>& entered, std::vector<WPARAM>& left)
    {
        ScreenFileRequest saved;
        PrepareScreen(saved, screenKind, "screen.scr");
        ASSERT_EQ(Save(&saved), 1) << LastBox();
        ScreenFileRequest loaded;
        PrepareScreen(loaded, screenKind, "screen.scr");
        m_devices.Clear();
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, request, 1, reinterpret_cast<LPARAM>(&loaded)), 1) << LastBox();
        entered = m_devices.WParamsOf(WM_DM_ENTER_SCOPE);
        left = m_devices.WParamsOf(WM_DM_LEAVE_SCOPE);
    }

    RecordingWindow m_devices{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
};

TEST_P(ScreenLoadScopes, EachScreenIsHeldInScopeOneOnce)
{
    ASSERT_NE(m_serializer, nullptr);
    ScreenLoadScopeCases::CheckEach([this](int screenKind, UINT request, std::vector<WPARAM>& entered,
                                           std::vector<WPARAM>& left) { LoadScopes(screenKind, request, entered, left); });
}

INSTANTIATE_TEST_SUITE_P(OlderLibraries, ScreenLoadScopes, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<Library>& info) { return std::string(info.param.name); });
} // namespace ScreenLoadScopes410Test
