// The data-over page's address limits against the installed device manager ("Seva\SevaDeviceManager.dll")
// with the installation's "ModbusRtu.def" opened: the manager's own checks refuse a text, and the handle
// OK stores reads back in the manager's own form.
#include "PartSheetPageFixture.h"

#include <string>

#include "CPropertySheet.h"
#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace DataOverRealDevicesTests
{
constexpr char kPage[] = "CCommonDataOverPPage";

class DataOverRealDevicesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    }

    static std::string TextOfHandle(uint32_t handle)
    {
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        return std::string(text);
    }

    static NumDisplayRecord AddressLimits()
    {
        NumDisplayRecord part;
        part.m_CommentFlag = 1; // the detail view, which shows the detail pages
        part.LimitSource() = 1;
        part.LowerLimitOn() = 1;
        part.UpperLimitOn() = 1;
        return part;
    }
};

// A text the manager knows becomes its handle on OK; the handle reads back in the manager's own form
// (the device's symbol and its number at the device's digits), which the page shows when opened again.
TEST_F(DataOverRealDevicesTest, AGoodAddressIsStoredAsTheManagersHandle)
{
    NumDisplayRecord part = AddressLimits();
    EXPECT_EQ(RunOnPage(
                  part, kPage,
                  [](CPropertySheet&, HWND page) {
                      DialogDriver::SetControlText(page, IDC_DATAOVER_LOWER, "D300");
                      DialogDriver::SetControlText(page, IDC_DATAOVER_UPPER, "D301");
                  },
                  IDOK),
              IDOK);
    ASSERT_NE(part.LowerLimitHandle(), 0u);
    ASSERT_NE(part.UpperLimitHandle(), 0u);
    EXPECT_EQ(TextOfHandle(part.LowerLimitHandle()), "D 00300");
    EXPECT_EQ(TextOfHandle(part.UpperLimitHandle()), "D 00301");

    std::string lower, upper;
    EXPECT_EQ(RunOnPage(
                  part, kPage,
                  [&](CPropertySheet&, HWND page) {
                      lower = ControlText(page, IDC_DATAOVER_LOWER);
                      upper = ControlText(page, IDC_DATAOVER_UPPER);
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(lower, "D 00300");
    EXPECT_EQ(upper, "D 00301");
}

// Texts the manager refuses (an unknown device, a number beyond the device's range, an empty text) keep
// the sheet on the page with the refusal's message, the focus in the edit, and write no handle.
TEST_F(DataOverRealDevicesTest, ARefusedAddressKeepsTheSheetOnThePageAndWritesNothing)
{
    const struct
    {
        const char* upper;
        int message;
    } cases[] = {{"Q5", TXT_MSG_ADDRESS_INVALID}, {"D99999", TXT_MSG_ADDRESS_INVALID}, {"", TXT_MSG_ADDRESS_EMPTY}};
    for (const auto& c : cases)
    {
        NumDisplayRecord part = AddressLimits();
        m_boxes.SetDefaultAnswer(IDOK);
        const size_t before = m_boxes.Count();
        HWND focus = nullptr, edit = nullptr;
        std::string active;
        EXPECT_EQ(RunOnPage(
                      part, kPage,
                      [&](CPropertySheet& sheet, HWND page) {
                          DialogDriver::SetControlText(page, IDC_DATAOVER_LOWER, "D300");
                          DialogDriver::SetControlText(page, IDC_DATAOVER_UPPER, c.upper);
                          DialogDriver::PressSheetButton(sheet, IDOK);
                          Pump();
                          focus = ::GetFocus();
                          edit = ::GetDlgItem(page, IDC_DATAOVER_UPPER);
                          active = sheet.GetActivePage()->GetRuntimeClass()->m_lpszClassName;
                      },
                      IDCANCEL),
                  IDCANCEL)
            << c.upper;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.upper;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << c.upper;
        EXPECT_EQ(focus, edit) << c.upper;
        EXPECT_EQ(active, kPage) << c.upper;
        EXPECT_EQ(part.LowerLimitHandle(), 0u) << c.upper;
        EXPECT_EQ(part.UpperLimitHandle(), 0u) << c.upper;
    }
}
} // namespace DataOverRealDevicesTests
