// The operation log sheet (code 130) against the installed device manager ("Seva\SevaDeviceManager.dll")
// with the installation's "ModbusRtu.def" opened: addresses on both pages are stored as the manager's
// handles and shown again in its own form, and a text the manager refuses keeps the sheet on its page.
#include "PartSheetPageFixture.h"

#include <string>

#include "CPropertySheet.h"
#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace OperationLogRealDevicesTests
{
// Runs the operation log sheet against the installed Seva device manager, so the handles and the
// normal form of an address come from that manager. SetUp makes the manager available before a
// sheet is opened. RunSheet then queues an action that works on the live sheet, opens the sheet
// and returns its result, and the tests check the record the sheet wrote. A stored handle is
// turned back into text by asking the same manager, so the checks rest on the text and not on a
// handle's number.
class OperationLogRealDevicesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    }
    int RunSheet(LargeOptionsSetting& record, const std::function<void(CPropertySheet&)>& action)
    {
        // The action is queued first because the dialog call below returns only after the sheet
        // has closed.
        m_driver.QueueSheet(
            [action](CPropertySheet& sheet)
            {
                action(sheet);
                // An accepted OK has already closed the window. A refused one leaves it open, and
                // this Cancel then ends the run with IDCANCEL.
                if (::IsWindow(sheet.GetSafeHwnd()))
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return m_createDialog(DLG_OPERATION_LOG_SETTING_PSHEET, &record);
    }
    static void Press(CPropertySheet& sheet, int button)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
    }
    // The manager writes into the string passed by address; a handle it gives no text for leaves
    // the string empty, and the comparison fails.
    static std::string TextOfHandle(uint32_t handle)
    {
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        return std::string(text);
    }
    // All six kinds are on because the settings page refuses an OK while the log is on with no
    // kind chosen.
    static LargeOptionsSetting LogOn()
    {
        LargeOptionsSetting record;
        record.m_OpLogEnabled = 1;
        record.m_OutputNameEnabled = {1, 1, 1, 1, 1, 1};
        return record;
    }
};

TEST_F(OperationLogRealDevicesTest, AddressesAreStoredAsTheManagersHandlesAndShownInItsForm)
{
    LargeOptionsSetting record = LogOn();
    EXPECT_EQ(RunSheet(record,
                       [](CPropertySheet& sheet)
                       {
                           HWND page = sheet.GetActivePage()->GetSafeHwnd();
                           Click(page, IDC_OPLOG_GROUP_A);
                           DialogDriver::SetControlText(page, IDC_OPLOG_A_ADDRESS, "D300");
                           // A failed ASSERT leaves only this lambda, so RunSheet still cancels
                           // the sheet and the dialog call returns.
                           ASSERT_TRUE(ShowPageOfClass(sheet, "COperationLogSettingsCFOutPutPage"));
                           HWND card = sheet.GetActivePage()->GetSafeHwnd();
                           Click(card, IDC_OPCARD_OUTPUT_A);
                           DialogDriver::SetControlText(card, IDC_OPCARD_A_ADDRESS,
                                                        "M101"); // kind 4 takes bits
                           Press(sheet, IDOK);
                       }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    // Zero means that no address was stored, so both handles are checked before their texts are
    // asked for.
    ASSERT_NE(record.m_OpLogTag1, 0u);
    ASSERT_NE(record.m_OutputTag1, 0u);
    EXPECT_EQ(TextOfHandle(record.m_OpLogTag1), "D 00300");
    EXPECT_EQ(TextOfHandle(record.m_OutputTag1), "M 00101");

    std::string groupA, outputA;
    // The second run gets the record the first one filled, so the texts shown can only come from
    // the stored handles: "D300" was typed and "D 00300" comes back.
    RunSheet(record,
             [&](CPropertySheet& sheet)
             {
                 groupA = ControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_OPLOG_A_ADDRESS);
                 ASSERT_TRUE(ShowPageOfClass(sheet, "COperationLogSettingsCFOutPutPage"));
                 outputA = ControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_OPCARD_A_ADDRESS);
             });
    EXPECT_EQ(groupA, "D 00300");
    EXPECT_EQ(outputA, "M 00101");
}

TEST_F(OperationLogRealDevicesTest, ATextTheManagerRefusesKeepsTheSheetOnItsPage)
{
    for (const char* text : {"Q5", "D99999"})
    {
        LargeOptionsSetting record = LogOn();
        const size_t before = m_boxes.Count();
        int focused = 0;
        EXPECT_EQ(RunSheet(record,
                           [&](CPropertySheet& sheet)
                           {
                               HWND page = sheet.GetActivePage()->GetSafeHwnd();
                               Click(page, IDC_OPLOG_GROUP_B);
                               DialogDriver::SetControlText(page, IDC_OPLOG_B_ADDRESS, text);
                               Press(sheet, IDOK);
                               // The focus has to be read here, while the refused sheet is still
                               // open; RunSheet cancels it straight after the action.
                               focused = ::GetDlgCtrlID(::GetFocus());
                           }),
                  IDCANCEL)
            << text;
        ASSERT_EQ(m_boxes.Count(), before + 1) << text;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_INVALID)) << text;
        EXPECT_EQ(focused, IDC_OPLOG_B_ADDRESS) << text;
        EXPECT_EQ(record.m_OpLogTag2, 0u) << text;
    }
}
} // namespace OperationLogRealDevicesTests
