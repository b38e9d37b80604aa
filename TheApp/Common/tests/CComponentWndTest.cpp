#include "CComponentWnd.h"

#include <gtest/gtest.h>

#include "ComponentSlotTable.h"
#include "Contracts/Hub/HubMessages.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
class CTestComponentWnd : public CComponentWnd
{
public:
    explicit CTestComponentWnd(int slot) : m_slot(slot) {}
    int Initialize() override { return Create(m_slot); }

private:
    int m_slot;
};

CString WindowText(HWND window)
{
    char text[64] = {};
    GetWindowTextA(window, text, sizeof(text));
    return text;
}
} // namespace

TEST(CComponentWnd, WindowNameCarriesTheSlotAndTheSignedTickCount)
{
    struct Case
    {
        int slot;
        DWORD tickCount;
        const char* name;
    } cases[] = {
        {16, 123456, "VQ016123456ID0016"},
        {3, 0, "VQ0030ID0003"},
        {31, 0x80000000u, "VQ031-2147483648ID0031"},
        {5, 0xFFFFFFFFu, "VQ005-1ID0005"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.name, CComponentWnd::FormatWindowName(c.slot, c.tickCount))
            << "tick count " << c.tickCount;
}

TEST(CComponentWnd, CreateMakesAHiddenChildOfTheDesktopAndRegistersIt)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    CTestComponentWnd window(SLOT_DEVICE_MANAGER);

    ASSERT_TRUE(window.Initialize());
    HWND handle = window.GetSafeHwnd();
    EXPECT_EQ(handle, GetSlotWindow(SLOT_DEVICE_MANAGER));
    EXPECT_EQ(1, host.RegisterRequestCount());
    EXPECT_FALSE(IsWindowVisible(handle));
    EXPECT_EQ(WS_CHILD, GetWindowLongA(handle, GWL_STYLE) & (WS_CHILD | WS_POPUP));
    EXPECT_EQ(1, GetDlgCtrlID(handle));
    EXPECT_EQ(GetDesktopWindow(), GetAncestor(handle, GA_PARENT));
    char className[64] = {};
    GetClassNameA(handle, className, sizeof(className));
    EXPECT_STREQ(CWnd::GetDefaultClassName(), className);
    CString name = WindowText(handle);
    EXPECT_EQ("VQ012", name.Left(5));
    EXPECT_EQ("ID0012", name.Right(6));

    EXPECT_EQ(1, window.Unregister());
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_DEVICE_MANAGER));
    window.DestroyWindow();
}

TEST(CComponentWnd, CreateForTheHubSlotSendsNoRegistration)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    CTestComponentWnd window(SLOT_HUB);

    ASSERT_TRUE(window.Initialize());
    EXPECT_EQ(0, host.RegisterRequestCount());
    EXPECT_EQ(host.HubWindow(), GetSlotWindow(SLOT_HUB));
    window.DestroyWindow();
}

TEST(CComponentWnd, OnlyTheCurrentOwnerSlotCanBeClaimedAndUnregisteringClearsBoth)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    CTestComponentWnd window(SLOT_CURRENT_SERIALIZER);
    ASSERT_TRUE(window.Initialize());
    HWND handle = window.GetSafeHwnd();

    for (LPARAM slot : {30, 32, 0, -1})
    {
        EXPECT_EQ(0, SendMessageA(handle, WM_COMPONENT_CLAIM_CURRENT_SLOT, 0, slot)) << "slot " << slot;
        EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CURRENT_OWNER)) << "slot " << slot;
    }
    EXPECT_EQ(1, SendToSlot(SLOT_CURRENT_SERIALIZER, WM_COMPONENT_CLAIM_CURRENT_SLOT, 0, SLOT_CURRENT_OWNER));
    EXPECT_EQ(handle, GetSlotWindow(SLOT_CURRENT_OWNER));

    EXPECT_EQ(1, window.Unregister());
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CURRENT_SERIALIZER));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CURRENT_OWNER));
    window.DestroyWindow();
}

TEST(CComponentWnd, WithoutAHubTheWindowIsCreatedButStaysUnreachable)
{
    TempFolder folder;
    ComponentSlotTable table(folder.Path().c_str());
    ASSERT_TRUE(table.CreateSlotTable());
    CTestComponentWnd window(SLOT_GRID_FRAME);

    EXPECT_TRUE(window.Initialize());
    EXPECT_NE(nullptr, window.GetSafeHwnd());
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_GRID_FRAME));
    EXPECT_EQ(0, window.Unregister());
    window.DestroyWindow();
    table.CloseSlotTable();
}
