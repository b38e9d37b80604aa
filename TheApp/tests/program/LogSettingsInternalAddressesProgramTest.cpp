// The alarm log settings' addresses of the panel's own devices in the installed program, as an engineer
// sets them in a new project: the general page's internal word, and in the memory card page's detail
// view the triggered output's internal word and the continuous output's internal word and bit, which
// take only the panel's data and relays. Each is shown again after OK, and after the project is saved,
// the program ended and started again on it.
#include "SetAndReopenTest.h"

#include <algorithm>

#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"

namespace LogSettingsInternalAddressesProgramTests
{
constexpr WPARAM kAlarmLogSettings = 25308;
// The sheet's button that switches the pages between their simple and their detail view.
constexpr int kViewButton = 100;

// A box ticked on a page (found by a control only that page has), and the address typed in the edit
// the box enables; no box for an address the page asks for without one.
struct Field
{
    int page;
    int box;
    int edit;
    const char* address;
};
const Field kFields[] = {
    {IDC_ALSG_WORD, IDC_ALSG_USE_INTERNAL_1, IDC_ALSG_INTERNAL_1, "PD0106"},
    {IDC_ALSC_TRIGGERED_FOLDER, IDC_ALSC_TRIGGERED, IDC_ALSC_TRIGGER, "X0101"},
    {IDC_ALSC_TRIGGERED_FOLDER, IDC_ALSC_TRIGGERED_USE_INTERNAL, IDC_ALSC_TRIGGERED_INTERNAL, "PD0102"},
    {IDC_ALSC_TRIGGERED_FOLDER, IDC_ALSC_CONTINUOUS, 0, nullptr},
    {IDC_ALSC_TRIGGERED_FOLDER, IDC_ALSC_CONTINUOUS_USE_INTERNAL, IDC_ALSC_CONTINUOUS_INTERNAL, "PD0104"},
    {IDC_ALSC_TRIGGERED_FOLDER, IDC_ALSC_CONTINUOUS_USE_BIT, IDC_ALSC_CONTINUOUS_BIT, "PR0010"},
};

// An address as the page shows it, without the space the device manager puts after the device's symbol.
std::string Compact(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}
} // namespace LogSettingsInternalAddressesProgramTests

class LogSettingsInternalAddressesProgramTest : public SetAndReopenTest
{
protected:
    // The alarm log settings sheet from the menu in its detail view; null when none came.
    static HWND OpenInDetailView(ProgramUnderTest& program, HWND frame)
    {
        using namespace LogSettingsInternalAddressesProgramTests;
        Choose(frame, kAlarmLogSettings);
        HWND sheet = NextDialog(program, IDOK);
        HWND card =
            sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_ALSC_TRIGGERED_FOLDER) : nullptr;
        if (card == nullptr)
            return nullptr;
        HWND internalBox = GetDlgItem(card, IDC_ALSC_TRIGGERED_USE_INTERNAL);
        if (!IsWindowVisible(internalBox))
            DialogDriver::PressButton(sheet, kViewButton);
        return ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(internalBox) != FALSE; },
                                           kDialogLimit)
                   ? sheet
                   : nullptr;
    }

    static bool EndSheet(HWND sheet, int button)
    {
        DialogDriver::PressButton(sheet, button);
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
    }

    // Each field's box and address as the sheet shows them, the sheet left with Cancel.
    static std::vector<std::string> Shown(ProgramUnderTest& program, HWND frame)
    {
        using namespace LogSettingsInternalAddressesProgramTests;
        std::vector<std::string> shown;
        HWND sheet = OpenInDetailView(program, frame);
        if (sheet == nullptr)
            return {"no sheet in its detail view"};
        for (const Field& field : kFields)
        {
            HWND page = RemoteControls::ShowPageWith(sheet, field.page);
            const bool ticked = SendMessageA(GetDlgItem(page, field.box), BM_GETCHECK, 0, 0) == BST_CHECKED;
            shown.push_back(
                std::string(ticked ? "ticked" : "not ticked") +
                (field.edit != 0 ? " " + Compact(ProgramUnderTest::ControlText(page, field.edit)) : ""));
        }
        EXPECT_TRUE(EndSheet(sheet, IDCANCEL));
        return shown;
    }

    static std::vector<std::string> Expected()
    {
        using namespace LogSettingsInternalAddressesProgramTests;
        std::vector<std::string> expected;
        for (const Field& field : kFields)
            expected.push_back(std::string("ticked") +
                               (field.address != nullptr ? std::string(" ") + field.address : ""));
        return expected;
    }
};

TEST_F(LogSettingsInternalAddressesProgramTest,
       ThePanelsOwnAddressesOfTheAlarmLogAreKeptByOkAndWithTheProject)
{
    using namespace LogSettingsInternalAddressesProgramTests;
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Rask 40", ".RSK"}},
        [&](OpenScreen& screen)
        {
            HWND sheet = OpenInDetailView(screen.program, screen.frame);
            ASSERT_NE(nullptr, sheet) << "the alarm log settings in their detail view";
            for (const Field& field : kFields)
            {
                HWND page = RemoteControls::ShowPageWith(sheet, field.page);
                ASSERT_NE(nullptr, page) << field.page;
                EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(page, field.box), kDialogLimit)) << field.box;
                if (field.address != nullptr)
                {
                    EXPECT_TRUE(DialogDriver::SetControlText(page, field.edit, field.address)) << field.edit;
                }
            }
            ASSERT_TRUE(EndSheet(sheet, IDOK))
                << MessageBoxAnswerer::TextOfWindow(screen.program.FindDialog());
            EXPECT_EQ(Expected(), Shown(screen.program, screen.frame)) << "after OK";
        },
        [&](OpenScreen& screen)
        { EXPECT_EQ(Expected(), Shown(screen.program, screen.frame)) << "after a restart"; });
}
