// The service window as other components reach it: loading, scopes, the small state messages.
#include "CDeviceManagerWnd.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DeviceManagerFixture.h"
#include "RecordingWindow.h"
#include "SevaDeviceManagerSeries.h"
#include "SlotTableView.h"

namespace
{
// The window in this process, so that the test sees its lookups: a request asks the project manager
// for the project's facts through the held view of the slot table, and holds it no longer.
TEST(DeviceManagerWindow, ARequestAsksTheProjectManagerThroughTheHeldSlotTable)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    int asked = 0;
    bool heldWhileAsked = false;
    RecordingWindow projectManager(
        [&](UINT message, WPARAM, LPARAM) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            ++asked;
            heldWhileAsked = SlotTableView::Held() != nullptr;
            return 1;
        });
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projectManager.Handle());
    {
        CDeviceManagerWnd window(SevaDeviceManagerSeries());
        ASSERT_EQ(window.Initialize(), 1);
        int32_t kind = -1;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_ADDRESS_KIND, 0, reinterpret_cast<LPARAM>(&kind));
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(heldWhileAsked);
        EXPECT_EQ(SlotTableView::Held(), nullptr);
        window.Unregister();
        window.DestroyWindow();
    }
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
}

TEST_F(DeviceManagerTest, LoadingRegistersSlot12AndFreeingEmptiesIt)
{
    HWND window = GetSlotWindow(SLOT_DEVICE_MANAGER);
    ASSERT_NE(window, nullptr);
    AfxFreeLibrary(m_library);
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_DEVICE_MANAGER), nullptr);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(DeviceManagerTest, ScopeKindsOutsideTheTableAreRefused)
{
    struct Case
    {
        WPARAM kind;
        LRESULT answer;
    } cases[] = {{0, 1}, {1, 1}, {4, 1}, {5, 0}, {8, 1}, {9, 0}, {1000, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Send(WM_DM_ENTER_SCOPE, c.kind), c.answer) << c.kind;
        EXPECT_EQ(Send(WM_DM_LEAVE_SCOPE, c.kind), c.answer) << c.kind;
    }
}

TEST_F(DeviceManagerTest, ModifiedFlagFollowsSuspendAndHostNumber)
{
    int32_t modified = -1;
    Send(WM_DM_SUSPEND_UPDATES);
    Send(WM_DM_SET_MODIFIED, 0, 1);
    SendWith(WM_DM_GET_MODIFIED, 0, modified);
    EXPECT_EQ(modified, 0);
    Send(WM_DM_RESUME_UPDATES);

    EXPECT_EQ(Send(WM_DM_SET_HOST_NUMBER, DM_HOST_NUMBER_KEEP_MODIFIED, 7), 1);
    int32_t host = 0;
    SendWith(WM_DM_GET_HOST_NUMBER, 0, host);
    EXPECT_EQ(host, 7);
    SendWith(WM_DM_GET_MODIFIED, 0, modified);
    EXPECT_EQ(modified, 0);

    Send(WM_DM_SET_HOST_NUMBER, 0, 3);
    SendWith(WM_DM_GET_MODIFIED, 0, modified);
    EXPECT_EQ(modified, 1);
    Send(WM_DM_SET_MODIFIED, 0, 0);
    Send(WM_DM_MARK_MODIFIED);
    SendWith(WM_DM_GET_MODIFIED, 0, modified);
    EXPECT_EQ(modified, 1);
}

TEST_F(DeviceManagerTest, StationCountAnswersZeroAndUnknownMessagesZero)
{
    Open();
    uint16_t count = 0;
    EXPECT_EQ(SendWith(WM_DM_GET_STATION_COUNT, 0, count), 0);
    EXPECT_EQ(count, 32);
    EXPECT_EQ(Send(1043), 0);
    EXPECT_EQ(Send(WM_DM_IGNORED_1154), 1);
    EXPECT_EQ(Send(WM_DM_IS_FOREIGN_ADDRESS, 1), 0);
}

TEST_F(DeviceManagerTest, TagProtocolKindIsSetAndReadThroughItsThreeMessages)
{
    int32_t kind = 2;
    EXPECT_EQ(SendWith(WM_DM_SET_TAG_PROTOCOL_KIND, 0, kind), 0);
    int32_t read = 0;
    Send(WM_DM_GET_TAG_PROTOCOL_KIND, reinterpret_cast<WPARAM>(&read));
    EXPECT_EQ(read, 2);
    kind = 3;
    Send(WM_DM_SET_TAG_PROTOCOL_KIND_B, reinterpret_cast<WPARAM>(&kind));
    Send(WM_DM_GET_TAG_PROTOCOL_KIND, reinterpret_cast<WPARAM>(&read));
    EXPECT_EQ(read, 3);
}
} // namespace
