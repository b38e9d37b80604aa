// The project manager's window in slot 2 of the test's own slot table, with the test's recording
// doubles in the slots of the components it talks to. The doubles leave their slots (the stand-in hub
// comes back) before the window unregisters.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "CProjectManagerWnd.h"
#include "RecordingWindow.h"
#include "Records/Screens/ScreenListRecord.h"
#include "SevaProjectManagerSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

// A dialog-library loader double for the screen dialogs: it chooses the last offered screen and answers
// OK, or answers 2 when nothing is offered.
inline LRESULT ChooseLastOfferedScreen(UINT, WPARAM, LPARAM lParam)
{
    auto* dialog = reinterpret_cast<ScreenListRecord*>(lParam);
    if (dialog->Entries().GetSize() == 0)
        return 2;
    dialog->Selection().Add(dialog->Entries().GetAt(dialog->Entries().GetSize() - 1));
    return 1;
}

class ProjectManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        ASSERT_TRUE(m_window.Initialize());
    }
    void TearDown() override
    {
        for (int slot : m_doubled)
            m_process.Table().RegisterSlot(slot, slot == SLOT_HUB ? m_process.HubWindow() : nullptr);
        m_window.Unregister();
        m_window.DestroyWindow();
    }
    void PutDouble(int slot, RecordingWindow& window)
    {
        m_process.Table().RegisterSlot(slot, window.Handle());
        m_doubled.push_back(slot);
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_PROJECT_MANAGER, message, wParam, lParam);
    }

    SlotTableProcess m_process;
    CProjectManagerWnd m_window{SevaProjectManagerSeries()};
    std::vector<int> m_doubled;
};
