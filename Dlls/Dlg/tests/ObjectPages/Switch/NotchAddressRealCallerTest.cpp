// The selector switch's notch addresses as the project reaches them: the switch's General page runs
// its notch dialog (code 80) through a loader that hands every code to the installed library, and the
// installed device manager (with "ModbusRtu.def" opened) checks and registers what is typed. A notch
// writes a bit: a bit device that can be written, or a word's bit, is taken; a whole word is refused by
// saying that a bit is wanted, an input relay (which is only read) as an address that cannot be used,
// and only a text that names no address as not valid.
#include "InstalledManagersFixture.h"

#include <string>
#include <utility>
#include <vector>

#include "CDialog.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"

namespace NotchAddressRealCallerTests
{
class NotchAddressRealCallerTest : public InstalledManagersFixture
{
protected:
    // The next notch dialog gets each refused text in turn, OK after each, and the refusal each showed
    // is kept; then the taken text and OK.
    void QueueNotch(const std::vector<std::string>& refused, const std::string& taken,
                    std::vector<std::string>& refusals)
    {
        m_driver.Queue(
            [this, refused, taken, &refusals](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                for (const std::string& text : refused)
                {
                    DialogDriver::SetControlText(window, IDC_NOTCHDLG_ADDRESS, text);
                    const size_t before = m_boxes.Count();
                    Press(window, IDOK);
                    refusals.push_back(m_boxes.Count() > before ? m_boxes.Last().text : "");
                }
                DialogDriver::SetControlText(window, IDC_NOTCHDLG_ADDRESS, taken);
                ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            });
    }
    static void SelectRow(HWND page, int row)
    {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(page, IDC_SELSW_NOTCHES, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(&item));
    }
};

TEST_F(NotchAddressRealCallerTest, ANotchTakesAWritableBitAndNamesTheKindItWantsForAnyOther)
{
    const std::vector<std::pair<std::string, UINT>> refused = {
        {"D00230", TXT_MSG_BROWSER_BIT_REQUIRED},
        {"X0100", TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED},
        {"Q7", TXT_MSG_ADDRESS_INVALID}};
    std::vector<std::string> texts, expected, refusals;
    for (const auto& [text, message] : refused)
    {
        texts.push_back(text);
        expected.push_back(MessageTextOf(message));
    }
    SelectorSwitchRecord selector;
    const int answer = RunOnFirstPage(
        selector,
        [&](CPropertySheet&, HWND page)
        {
            QueueNotch(texts, "M0100", refusals);
            SelectRow(page, 0);
            Click(page, IDC_SELSW_EDIT);
            QueueNotch({}, "D00230.05", refusals);
            SelectRow(page, 1);
            Click(page, IDC_SELSW_EDIT);
        },
        IDOK);
    EXPECT_EQ(IDOK, answer);
    EXPECT_EQ(expected, refusals);
    ASSERT_EQ(2, selector.m_Positions.GetSize());
    EXPECT_EQ("M 00100", TextOfHandle(selector.m_Positions[0].m_Address));
    EXPECT_EQ("D 00230.05", TextOfHandle(selector.m_Positions[1].m_Address));
}
} // namespace NotchAddressRealCallerTests
