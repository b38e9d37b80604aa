// The entry dialog (code 132) as the project reaches it: the installed project manager's potentiometer
// command (1191) runs the entry table (code 131) through a loader that hands every code to the
// installed library, the table's Edit runs the entry dialog on its entry, and the installed device
// manager (with "ModbusRtu.def" opened, whose panel data "PD" is the one device a group address takes)
// checks and registers the addresses. The project's entry is read back through the project manager,
// and the addresses it counts as used through the device manager.
#include "InstalledManagersFixture.h"

#include <commctrl.h>

#include <set>
#include <string>
#include <vector>

#include "CDialog.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/ResourceLibrary/SevaLogEntryGroupIds.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/OptionsSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "UsedAddressTexts.h"

namespace LinkEntryRealCallerTests
{
constexpr uint32_t kPotentiometerUses = 13;

struct PageSearch
{
    int control;
    HWND page;
};

BOOL CALLBACK FindPageOf(HWND child, LPARAM lParam)
{
    auto* wanted = reinterpret_cast<PageSearch*>(lParam);
    if (::GetDlgCtrlID(child) != wanted->control || ::GetParent(child) == nullptr)
        return TRUE;
    wanted->page = ::GetParent(child);
    return FALSE;
}

// The child dialog of the entry dialog that holds the control: a group page.
HWND PageWith(HWND dialog, int control)
{
    PageSearch search = {control, nullptr};
    ::EnumChildWindows(dialog, FindPageOf, reinterpret_cast<LPARAM>(&search));
    return search.page;
}

class LinkEntryRealCallerTest : public InstalledManagersFixture
{
protected:
    void SetUp() override
    {
        InstalledManagersFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
    }
    static RecordArraySetting ProjectEntries()
    {
        ProjectSettingsBundle bundle;
        ProjectInfo(bundle);
        return bundle.m_EntryTableSetting;
    }
};

// One entry made in the table and set up in its entry dialog: a group address on a device other than
// the panel data is refused (message 47); with "PD100" the entry, its first
// group's address, value address and level address reach the project, and the project counts exactly
// these four addresses as the entry's uses.
TEST_F(LinkEntryRealCallerTest, AnEntrySetUpInTheEntryDialogIsKeptByTheProjectWithItsAddressUses)
{
    std::string refusal, entryCell, groupCell;
    m_driver.Queue(
        [&](CDialog& table)
        {
            HWND window = table.GetSafeHwnd();
            DialogDriver::SetControlText(window, IDC_LINKTABLE_COUNT, "1");
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_LINKTABLE_COUNT, EN_KILLFOCUS),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_LINKTABLE_COUNT)));
            HWND list = ::GetDlgItem(window, IDC_LINKTABLE_LIST);
            LVITEMA item = {};
            item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            item.state = LVIS_SELECTED | LVIS_FOCUSED;
            ::SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
            Press(window, IDC_LINKTABLE_DETAIL);
            entryCell = ListCellText(window, IDC_LINKTABLE_LIST, 0, 1);
            groupCell = ListCellText(window, IDC_LINKTABLE_LIST, 0, 2);
            Press(window, IDOK);
        });
    m_driver.Queue(
        [&](CDialog& entry)
        {
            HWND window = entry.GetSafeHwnd();
            DialogDriver::SetControlText(window, IDC_LOGENTRY_ADDRESS, "M5");
            HWND group = PageWith(window, IDC_LOGGROUP1_ENABLE);
            ASSERT_NE(group, nullptr);
            Click(group, IDC_LOGGROUP1_ENABLE);
            DialogDriver::SetControlText(group, IDC_LOGGROUP1_ADDRESS, "D100");
            Click(group, IDC_LOGGROUP1_LEVELS);
            Click(group, IDC_LOGGROUP1_VALUE_ADDRESSES);
            DialogDriver::SetControlText(group, IDC_LOGGROUP1_VALUE_ADDRESS1, "PD200");
            DialogDriver::SetControlText(group, IDC_LOGGROUP1_LEVEL_ADDRESS1, "PR10");
            Press(window, IDOK);
            refusal = m_boxes.Count() > 0 ? m_boxes.Last().text : std::string();
            DialogDriver::SetControlText(group, IDC_LOGGROUP1_ADDRESS, "PD100");
            Press(window, IDOK);
        });

    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_POTENTIOMETER_DIALOG, 0, 0), IDOK);

    EXPECT_EQ(m_codes, (std::vector<int>{DLG_LINK_ENTRY_TABLE, DLG_LINK_ENTRY_DETAIL}));
    EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_ADDRESS_INVALID)) << "the group address takes panel data only";
    EXPECT_EQ(m_boxes.Count(), 1u);
    RecordArraySetting project = ProjectEntries();
    ASSERT_EQ(project.m_Options.GetSize(), 1);
    OptionsSetting& kept = project.m_Options.ElementAt(0);
    const std::string entryAddress = TextOfHandle(kept.m_FirstAddress);
    const std::string groupAddress = TextOfHandle(kept.LinkChannelAddress(0));
    const std::string valueAddress = TextOfHandle(kept.LinkValueAddress(0, 1));
    const std::string levelAddress = TextOfHandle(kept.LinkFurtherAddress(0, 1));
    EXPECT_EQ(entryAddress, "M 00005");
    EXPECT_EQ(groupAddress, "PD 0100");
    EXPECT_EQ(valueAddress, "PD 0200");
    EXPECT_EQ(levelAddress, "PR 0010");
    EXPECT_EQ(kept.LogGroupWord(0, 1), 1u) << "the first group on";
    EXPECT_EQ(kept.LinkValueSource(0), 1u) << "its values read from addresses";
    EXPECT_EQ(entryCell, entryAddress) << "the table shows what the entry dialog stored";
    EXPECT_EQ(groupCell, groupAddress);
    EXPECT_EQ(UsedAddressTexts(kPotentiometerUses), (std::set<std::string>{entryAddress, groupAddress, valueAddress, levelAddress}));
}
} // namespace LinkEntryRealCallerTests
