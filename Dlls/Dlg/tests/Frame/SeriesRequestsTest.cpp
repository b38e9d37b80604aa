// The dialog library's requests to the project and device managers go under the number the bound
// series' manager answers them by; a request that manager does not answer is not sent at all (its
// number would reach another request there) and answers 0.
#include <gtest/gtest.h>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/SeriesRequests.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace SeriesRequestsTests
{
// Two recording windows take the device and project managers' places in the slot table, so the
// test can read which message number arrived at which manager. The series is state of the whole
// library, not of the fixture, and each case sets it anew before it sends.
class SeriesRequests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        // Both windows answer 1 to a request without a script, so an answer of 0 in the test shows
        // that no window was asked.
        m_devices.SetUnscriptedAnswer(1);
        m_projects.SetUnscriptedAnswer(1);
    }
    // The chosen series outlives the test object. Without this reset the last case's series would
    // still be set for whatever test runs next in the process.
    void TearDown() override { DialogLibraryState::SetSeries(SevaDialogSeries()); }

    SlotTableProcess m_process;
    RecordingWindow m_devices;
    RecordingWindow m_projects;
};

TEST_F(SeriesRequests, EachGoesUnderItsSeriesNumberOrNotAtAll)
{
    const struct
    {
        const DialogSeries& (*series)();
        // The same number can mean different requests at the two managers: under the Lobi series
        // 1158 is the link area check at the device manager and the screen opening at the project
        // manager.
        bool toDevices;
        UINT request;
        UINT sent; // 0: nothing is sent
    } cases[] = {
        {&SevaDialogSeries, true, WM_DM_GET_DEVICE_ADDRESS_KIND, WM_DM_GET_DEVICE_ADDRESS_KIND},
        {&SevaDialogSeries, true, WM_DM_CHECK_LINK_AREA_LIMIT, WM_DM_CHECK_LINK_AREA_LIMIT},
        {&LobiDialogSeries, true, WM_DM_GET_DEVICE_ADDRESS_KIND, 0},
        {&LobiDialogSeries, true, WM_DM_CHECK_LINK_AREA_LIMIT, 1158},
        {&LobiDialogSeries, true, WM_DM_STEP_ADDRESS, 1097},
        {&LobiDialogSeries, true, WM_DM_VALIDATE_ADDRESS, WM_DM_VALIDATE_ADDRESS},
        {&LobiDialogSeries, true, WM_DM_GET_TAG_PROTOCOL_KIND, 0},
        {&BraxDialogSeries, true, WM_DM_GET_DEVICE_ADDRESS_KIND, 0},
        {&BraxDialogSeries, true, WM_DM_CHECK_LINK_AREA_LIMIT, 1158},
        {&LobiDialogSeries, false, WM_PM_GET_SCREEN_BIT, 1162},
        {&LobiDialogSeries, false, WM_PM_OPEN_SCREEN_AND_NOTIFY, 1158},
        {&LobiDialogSeries, false, WM_PM_GET_ORIENTATION, 0},
        {&TavoDialogSeries, false, WM_PM_OPEN_SCREEN_AND_NOTIFY, WM_PM_OPEN_SCREEN_AND_NOTIFY},
    };
    for (const auto& c : cases)
    {
        // The series has to be set before the send, because the number is chosen from the series
        // current at that moment.
        DialogLibraryState::SetSeries(c.series());
        // Clearing drops the earlier cases' requests but must leave the default answer of 1 in
        // place, since SetUp sets it just once.
        m_devices.Clear();
        m_projects.Clear();
        const LRESULT answer =
            c.toDevices ? SendToDeviceManager(c.request, 0, 0) : SendToProjectManager(c.request, 0, 0);
        const RecordingWindow& receiver = c.toDevices ? m_devices : m_projects;
        // The whole list is compared, so a second, unwanted send would fail as well. For Lobi's
        // link area check the list is {1158}; for its address kind request it is empty.
        const std::vector<UINT> expected = c.sent != 0 ? std::vector<UINT>{c.sent} : std::vector<UINT>{};
        EXPECT_EQ(receiver.Requests(), expected) << c.series().name << " " << c.request;
        EXPECT_EQ(answer, c.sent != 0 ? 1 : 0) << c.series().name << " " << c.request;
    }
}
} // namespace SeriesRequestsTests
