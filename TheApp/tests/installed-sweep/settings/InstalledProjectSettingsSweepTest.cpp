// The project settings sheet and the movie settings sheet, swept as a new user tries them (the sweep's
// steps: SettingsSweep.h). The communication interface page is swept and read for each port of its list.
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "SettingsSweep.h"

namespace InstalledProjectSettingsSweepTests
{
using SettingsSweep::Exceptions;
using SettingsSweep::SweptWindow;

// clang-format off
const Exceptions kRefusals = {
    {"project settings", nullptr, "CCommInterfacePPage", IDC_CIF_USE, "a port given to a user communication asks for its protocol"},
    {"project settings", nullptr, "CCFCardPPage", IDC_CARD_OPTION_4, "the memory card keeps at least one of its options"},
    {"project settings", nullptr, "CCFCardPPage", IDC_CARD_OPTION_3, "the older series' last memory card option, which keeps one"},
};
// clang-format on

// The communication interface page shows the values of the port chosen in its list: each port's. Each
// port that can serve a user communication asks for its protocol when given one, so more changes than
// in a part's sheet are left out.
// The other settings windows are swept by the other files of this folder.
const SweptWindow kWindows[] = {
    {"project settings",
     WM_PM_PROJECT_SETTINGS_DIALOG,
     true,
     nullptr,
     &kRefusals,
     {{"CCommInterfacePPage", IDC_CIF_PORT_LIST}},
     14},
    {"movie settings", WM_PM_MOVIE_SETTINGS_DIALOG},
};

SETTINGS_SWEEP_TESTS(InstalledProjectSettingsSweepTest, kWindows);
} // namespace InstalledProjectSettingsSweepTests
