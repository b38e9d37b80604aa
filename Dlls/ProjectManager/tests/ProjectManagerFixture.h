// The project manager's window in slot 2 of the test's own slot table, with the test's recording
// doubles in the slots of the components it talks to. The doubles leave their slots (the stand-in hub
// comes back) before the window unregisters.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "CProjectManagerWnd.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/Hub/HubMessages.h"
#include "RecordingWindow.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Screens/ScreenListRecord.h"
#include "SevaProjectManagerSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

// The confirmation dialog's answers, given in turn; the questions asked are kept. No answer left is
// Cancel.
struct ConfirmationAnswers
{
    // True for the confirmation dialog, with its answer.
    bool Answer(WPARAM code, LPARAM lParam, LRESULT& answer)
    {
        if (code != DLG_CONFIRMATION)
            return false;
        const auto* record = reinterpret_cast<const MonitorItemRecord*>(lParam);
        m_Questions.push_back(record->m_Texts[CONFIRM_TEXT_MESSAGE]);
        m_SingleItems.push_back(static_cast<int32_t>(record->m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL]));
        answer = IDCANCEL;
        if (!m_Answers.empty())
        {
            answer = m_Answers.front();
            m_Answers.pop_front();
        }
        return true;
    }
    size_t Asked() const { return m_Questions.size(); }
    // A loader script that answers the confirmations and 0 to every other dialog.
    RecordingWindow::Script OnlyConfirmations()
    {
        return [this](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            LRESULT answer = 0;
            return Answer(code, lParam, answer) ? answer : 0;
        };
    }

    std::deque<LRESULT> m_Answers;
    std::vector<CString> m_Questions;
    std::vector<int32_t> m_SingleItems;
};

// A dialog-library loader double for the screen dialogs: it chooses the last offered screen and answers
// OK, or answers 2 when nothing is offered. A confirmation is cancelled.
inline LRESULT ChooseLastOfferedScreen(UINT, WPARAM code, LPARAM lParam)
{
    if (code == DLG_CONFIRMATION)
        return IDCANCEL;
    auto* dialog = reinterpret_cast<ScreenListRecord*>(lParam);
    if (dialog->Entries().GetSize() == 0)
        return 2;
    dialog->Selection().Add(dialog->Entries().GetAt(dialog->Entries().GetSize() - 1));
    return 1;
}

// A hub double that gives the main window and answers nothing else.
inline RecordingWindow::Script HubWithMainWindow(const RecordingWindow& mainWindow)
{
    return [&mainWindow](UINT message, WPARAM, LPARAM lParam) -> LRESULT
    {
        if (message != WM_HUB_GET_MAIN_WINDOW)
            return 0;
        *reinterpret_cast<HWND*>(lParam) = mainWindow.Handle();
        return 1;
    };
}

class ProjectManagerFixture : public ::testing::Test
{
protected:
    explicit ProjectManagerFixture(const ProjectManagerSeries& series = SevaProjectManagerSeries()) : m_window(series) {}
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
    CProjectManagerWnd m_window;
    std::vector<int> m_doubled;
};
