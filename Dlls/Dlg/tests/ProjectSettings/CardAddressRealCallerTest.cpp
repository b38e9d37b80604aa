// The memory card page's address as the project reaches it: the project settings command of the
// installed project manager with the installed device manager ("ModbusRtu.def"). The page takes a bit
// address: a word address, which the device browser lists too, is refused by saying that a bit address
// is needed; a bit address is taken.
#include "InstalledManagersFixture.h"

#include <functional>
#include <string>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace CardAddressRealCallerTests
{
class CardAddressRealCallerTest : public InstalledManagersFixture
{
protected:
    CardAddressRealCallerTest() : InstalledManagersFixture(true) {}

    // The project settings sheet from the project manager's command, the address typed on the card
    // page with the address used, OK; the text of the box OK showed, empty when none.
    std::string OkWithCardAddress(const char* address, LRESULT& answer)
    {
        std::string refusal;
        m_driver.QueueSheet(
            [&](CPropertySheet& sheet)
            {
                ASSERT_TRUE(ShowPageOfClass(sheet, "CCFCardPPage"));
                HWND page = sheet.GetActivePage()->GetSafeHwnd();
                if (::IsDlgButtonChecked(page, IDC_CARD_ADDRESS_USED) != BST_CHECKED)
                    Click(page, IDC_CARD_ADDRESS_USED);
                DialogDriver::SetControlText(page, IDC_CARD_ADDRESS, address);
                const size_t before = m_boxes.Count();
                Press(sheet.GetSafeHwnd(), IDOK);
                refusal = m_boxes.Count() > before ? m_boxes.Last().text : "";
                if (::IsWindow(sheet.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PROJECT_SETTINGS_DIALOG, 0, 0);
        return refusal;
    }
};

TEST_F(CardAddressRealCallerTest, AWordAddressIsRefusedAsNoBitAddressAndABitAddressIsTaken)
{
    LRESULT answer = 0;
    EXPECT_EQ(MessageTextOf(TXT_MSG_BROWSER_BIT_REQUIRED), OkWithCardAddress("D100", answer)) << "a word";
    EXPECT_NE(IDOK, answer);
    EXPECT_EQ(MessageTextOf(TXT_MSG_ADDRESS_INVALID), OkWithCardAddress("Q7", answer)) << "no address";
    EXPECT_NE(IDOK, answer);

    EXPECT_EQ("", OkWithCardAddress("M10", answer)) << "a bit";
    EXPECT_EQ(IDOK, answer);
    ProjectSettingsBundle bundle;
    ProjectInfo(bundle);
    EXPECT_EQ(1u, bundle.m_Settings.MemoryCardAddressUsed());
    EXPECT_EQ("M 00010", TextOfHandle(bundle.m_Settings.MemoryCardAddress()));
}
} // namespace CardAddressRealCallerTests
