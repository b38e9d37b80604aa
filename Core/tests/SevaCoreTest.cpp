// The built "PLUGINS\SevaCore.dll" loaded as the main program loads it: its host window answers in
// SLOT_CORE, makes a main frame from its own resources, and refuses a project start while the series'
// component libraries are not installed.
#include <gtest/gtest.h>

#include <string>

#include "CFrameWnd.h"
#include "CoreHostMessages.h"
#include "CoreMessages.h"
#include "MainFrameInfo.h"
#include "Module.h"
#include "ProjectOpenRecord.h"
#include "WorkspaceFixture.h"

namespace
{
std::string SevaCorePath()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.rfind('\\') + 1) + "..\\dist\\PLUGINS\\SevaCore.dll";
}

class SevaCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                case WM_HUB_REGISTER_SLOT:
                    return m_host.Process().Table().RegisterSlot(static_cast<int>(wParam),
                                                                 reinterpret_cast<HWND>(lParam));
                case WM_HUB_UNREGISTER_SLOT:
                    return m_host.Process().Table().UnregisterSlot(reinterpret_cast<HWND>(lParam));
                case WM_HUB_SHOW_NOTICE2:
                    m_notice = {static_cast<int>(wParam), static_cast<int>(lParam)};
                    return 1;
                }
                return 0;
            });
        m_core = AfxLoadLibrary(SevaCorePath().c_str());
        ASSERT_NE(m_core, nullptr);
    }
    void TearDown() override
    {
        if (m_core != nullptr)
            AfxFreeLibrary(m_core);
        EXPECT_EQ(GetSlotWindow(SLOT_CORE), nullptr);
    }

    LRESULT AskCore(UINT message, WPARAM wParam, void* lParam)
    {
        return SendToSlot(SLOT_CORE, message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    WorkspaceHost m_host;
    HINSTANCE m_core = nullptr;
    std::pair<int, int> m_notice{0, 0};
};
} // namespace

TEST_F(SevaCoreTest, HostWindowAnswersInSlotZero)
{
    ASSERT_NE(GetSlotWindow(SLOT_CORE), nullptr);
    int32_t isModelCore = 0;
    EXPECT_EQ(AskCore(WM_CORE_IS_MODEL_CORE, 0, &isModelCore), 1);
    EXPECT_EQ(isModelCore, 1);
    // A system broadcast reaches no workspace handler.
    EXPECT_EQ(AskCore(WM_SETTINGCHANGE, 0, nullptr), 0);
    int requestsBefore = static_cast<int>(m_host.Hub().Requests().size());
    EXPECT_EQ(AskCore(WM_DISPLAYCHANGE, 32, nullptr), 0);
    EXPECT_EQ(static_cast<int>(m_host.Hub().Requests().size()), requestsBefore);
}

TEST_F(SevaCoreTest, MakesAMainFrameFromItsResources)
{
    MainFrameInfo info;
    ASSERT_EQ(AskCore(WM_CORE_CREATE_MAIN_FRAME, 0, &info), 1);
    ASSERT_NE(info.m_Frame, nullptr);
    EXPECT_NE(info.m_IconId, 0u);
    ASSERT_TRUE(info.m_Frame->LoadFrame(info.m_FrameResourceId, WS_OVERLAPPEDWINDOW));
    EXPECT_NE(GetMenu(info.m_Frame->GetSafeHwnd()), nullptr);
    info.m_Frame->DestroyWindow();
}

// None of the series' component libraries is installed beside the core yet: the start fails with
// the notice and the core stays usable.
TEST_F(SevaCoreTest, ProjectStartWithoutTheSeriesLibrariesFailsWithTheNotice)
{
    ProjectOpenRecord record;
    EXPECT_EQ(AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT, &record), 0);
    EXPECT_EQ(m_notice, std::make_pair(89, 115));
    EXPECT_EQ(m_host.Hub().Count(WM_HUB_CLOSE_NOTICE), 1);
    int32_t isModelCore = 0;
    EXPECT_EQ(AskCore(WM_CORE_IS_MODEL_CORE, 0, &isModelCore), 1);
}
