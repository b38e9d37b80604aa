// The alarm log settings sheet and the operation log settings sheet, swept as a new user tries them
// (the sweep's steps: SettingsSweep.h). Their outputs, once switched on, ask at OK for addresses of
// kinds of their own: besides a word and the bits of a device, a word or a bit of the panel's internal
// devices (panel data, panel relay), which alone the internal-address options take. The addresses
// typed at OK are read again with the rest.
// Not swept: the alarm channels' grid, whose cells are edited in place and by the alarm dialogs, and
// whose count (a spin with no edit of its own) asks for every new alarm's address; no control of the
// channel page shows the values of a row chosen in the grid, so the page has no row list. The radio
// buttons (word or bit channels, the log's mode, the printed order) are not swept, as on every sheet.
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "SettingsSweep.h"

namespace InstalledLogSettingsSweepTests
{
using SettingsSweep::AddressTexts;
using SettingsSweep::Exceptions;
using SettingsSweep::SweptWindow;

// A device's word, the panel's internal word, the panel's internal bit, then a device's output and
// input bits: the internal ones early, so each field is filled within OK's tries.
const AddressTexts kLogAddresses = {{"D008", ""}, {"PD00", ""}, {"PR00", ""}, {"Y07", ""}, {"X07", ""}};

// The sweep unticks every box a switched-on list ticks, the last of them leaving none.
// clang-format off
const Exceptions kRefusals = {
    {"alarm log settings", nullptr, "CAlarmLogSettingCFOutputPPage", IDC_ALSC_EVENT_3, "the continuous output writes at least one kind of event"},
    {"alarm log settings", nullptr, "CAlarmLogSettingPrintingPPage", IDC_ALSP_OPTION_4, "the older series' printed options keep at least one kind of event"},
    {"operation log settings", nullptr, "COperationLogSettingsPpage", IDC_OPLOG_KIND_6, "a log switched on logs at least one kind of operation"},
};
// clang-format on

// A log sheet with the refusals above, whose typed addresses are read again.
SweptWindow LogSheet(const char* name, UINT request)
{
    SweptWindow window{name, request};
    window.refusals = &kRefusals;
    window.addresses = kLogAddresses;
    window.typedKept = true;
    return window;
}

const SweptWindow kWindows[] = {
    LogSheet("alarm log settings", WM_PM_ALARM_LOG_SETTINGS_DIALOG),
    LogSheet("operation log settings", WM_PM_OPERATION_LOG_SETTINGS_DIALOG),
};

SETTINGS_SWEEP_TESTS(InstalledLogSettingsSweepTest, kWindows);
} // namespace InstalledLogSettingsSweepTests
