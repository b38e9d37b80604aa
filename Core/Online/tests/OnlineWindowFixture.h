// What the online window's tests share: a slot table with the stand-in hub, the real string
// resources, recording stand-ins for the project manager, the project database, the device manager,
// the core, the dialog loader and the serializer, a frame that keeps the screen-number box of the main
// frame, and the online window itself in SLOT_ONLINE.
#pragma once
#include <gtest/gtest.h>

#include <map>

#include "CDWordArray.h"
#include "CFrameWnd.h"
#include "CMonitorDlg.h"
#include "COnlineCommWnd.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "MessageParam.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

// The main frame as the online window sees it: a frame window that keeps the number of its
// screen-number box (1073 writes it, 1074 reads it) and counts the pause button's updates.
class OnlineTestFrame : public CFrameWnd, public COnlineCommWnd::FrameHooks
{
public:
    BOOL CreateForTest()
    {
        CRect rect(20, 20, 700, 500);
        return CreateFrame(0, nullptr, "online frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, &rect, nullptr, nullptr,
                           nullptr);
    }
    void UpdatePauseButtonText() override { ++m_pauseUpdates; }
    void ShowOnlineState(BOOL online) override { m_onlineStates.push_back(online); }
    void PostNcDestroy() override {}

    int m_screenBox = -1; // -1: the box is empty
    std::vector<HWND> m_paneWindows; // answered to WM_CORE_MAIN_GET_PANE_WINDOWS
    int m_pauseUpdates = 0;
    std::vector<BOOL> m_onlineStates; // each state the status bar was told, in order

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CORE_MAIN_SET_SCREEN_NUMBER)
        {
            m_screenBox = static_cast<int>(lParam);
            return 0;
        }
        if (message == WM_CORE_MAIN_GET_PANE_WINDOWS)
        {
            for (HWND pane : m_paneWindows)
                ParamAs<CDWordArray>(lParam)->Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(pane)));
            return 1;
        }
        if (message == WM_CORE_MAIN_GET_SCREEN_NUMBER)
        {
            if (m_screenBox < 0)
                return 0;
            *reinterpret_cast<int16_t*>(lParam) = static_cast<int16_t>(m_screenBox);
            return 1;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// A monitor of the tests: a small window of the fixture's template that counts what the online
// window asks of it; as a screen monitor it closes itself when its popup is no longer shown.
class StandInMonitor : public CMonitorDlg
{
public:
    StandInMonitor(const COnlineCommWnd::MonitorRequest& request, BOOL creates)
        : CMonitorDlg(request.kind, 301, request.parent), m_creates(creates)
    {
        m_screenData.m_ScreenNumber = static_cast<uint16_t>(request.screenNumber);
        ++s_alive;
    }
    ~StandInMonitor() override { --s_alive; }

    BOOL CreateMonitor() override { return m_creates && CreateDialogWindow(301, m_parentWindow); }
    BOOL Start() override { return ++m_starts, TRUE; }
    BOOL MonitorData(int, DataRecord*) override { return ++m_data, TRUE; }
    BOOL ScreenData(int, OnlineScreenData*) override { return ++m_screenDataCount, TRUE; }
    BOOL PopupData(int code, OnlineScreenData* data) override
    {
        for (int slot = 0; slot < 3; ++slot)
            if (data->PopupScreen(slot) == m_screenData.m_ScreenNumber)
                return code == 1;
        OnCancel();
        return code == 1;
    }
    int ShowsPopup(int, const uint16_t* number) override
    {
        return Kind() >= 2 && Kind() <= 4 && number != nullptr && *number == m_screenData.m_ScreenNumber ? 1 : 0;
    }
    BOOL Refresh() override { return ++m_refreshes, TRUE; }
    BOOL HostRequest(int station, int) override { return m_lastStation = station, TRUE; }

    static int s_alive;
    CWnd* m_parentWindow = nullptr;
    BOOL m_creates;
    int m_starts = 0;
    int m_data = 0;
    int m_screenDataCount = 0;
    int m_refreshes = 0;
    int m_lastStation = -1;
};

// The project the tests pretend is open: its base screens, its popups and whether it uses host
// stations, answered as the project manager does.
class OnlineWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_process = new SlotTableProcess;
        s_texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        if (s_texts != nullptr)
            AfxFreeLibrary(s_texts);
        delete s_process;
    }

    void SetUp() override
    {
        ASSERT_NE(nullptr, s_texts);
        m_projectManager.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerProjectManager(m, w, l); });
        m_projectDatabase.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerProjectDatabase(m, w, l); });
        Register(SLOT_PROJECT_MANAGER, m_projectManager);
        Register(SLOT_PROJECT_DB, m_projectDatabase);
        m_library.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerLibrary(m, w, l); });
        Register(SLOT_DATA_ACQUISITION, m_library);
        m_online.SetMonitorFactory([this](const COnlineCommWnd::MonitorRequest& request) -> CMonitorDlg*
        {
            auto* monitor = new StandInMonitor(request, m_monitorsCreate);
            monitor->m_parentWindow = request.parent;
            m_made.push_back(monitor);
            return monitor;
        });
        ASSERT_TRUE(m_frame.CreateForTest());
        ASSERT_EQ(1, m_online.Initialize());
        m_online.SetMainFrame(&m_frame, &m_frame);
    }
    void TearDown() override
    {
        m_online.Unregister();
        m_frame.DestroyWindow();
        s_process->Table().UnregisterSlot(m_online.GetSafeHwnd());
        for (HWND window : m_registered)
            s_process->Table().UnregisterSlot(window);
    }

    void Register(int slot, RecordingWindow& window)
    {
        s_process->Table().RegisterSlot(slot, window.Handle());
        m_registered.push_back(window.Handle());
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_ONLINE, message, wParam, lParam);
    }

    // The library accepts every kind unless the test says otherwise.
    virtual LRESULT AnswerLibrary(UINT message, WPARAM, LPARAM)
    {
        if (message == WM_DAQ_START_KIND)
            return m_startAnswer;
        return 0;
    }
    StandInMonitor* Made(WORD kind) const { return static_cast<StandInMonitor*>(m_online.Monitor(kind)); }
    static void PumpMessages()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }

    LRESULT AnswerProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PM_GET_LINK_FLAG_AND_BASE:
            if (auto* host = reinterpret_cast<int32_t*>(wParam))
                *host = m_hostStations;
            if (auto* radix = ParamAs<int32_t>(lParam))
                *radix = 10;
            return 1;
        case WM_PM_SCREEN_NUMBER_EXISTS:
            return m_baseScreens.count(*ParamAs<int32_t>(lParam)) != 0 ? 1 : 0;
        case WM_PM_FIND_SCREEN:
            return FindScreen(static_cast<int>(wParam), static_cast<int>(lParam));
        case WM_PM_FIND_NEIGHBOUR_SCREEN:
            return NeighbourScreen(wParam, lParam);
        case WM_PM_GET_SCREEN_NUMBER_AND_KIND:
            *ParamAs<int32_t>(lParam) = static_cast<int32_t>((wParam & 0xFFFF) << 16);
            return wParam != 0 ? 1 : 0;
        case WM_PM_GET_PANEL_SETTING:
            *ParamAs<int16_t>(lParam) = static_cast<int16_t>(m_startScreen);
            return 1;
        case WM_PM_GET_PROJECT_SETTINGS:
            ParamAs<ProjectSettings>(lParam)->m_LinkFlag = static_cast<uint32_t>(m_hostStations);
            return 1;
        case WM_PM_GET_PROJECT_FILE_FOLDER:
            *ParamAs<CString>(lParam) = m_projectFileFolder;
            return 1;
        case WM_PM_GET_SCREEN_COUNT:
            *ParamAs<int32_t>(lParam) = static_cast<int32_t>(m_baseScreens.size());
            return 0;
        }
        return 0;
    }
    // The base screens by number: the first, the last, or the one before or after a screen's handle.
    LRESULT NeighbourScreen(WPARAM direction, LPARAM from) const
    {
        if (m_baseScreens.empty())
            return 0;
        if (direction == PM_NEIGHBOUR_FIRST)
            return m_baseScreens.begin()->first;
        if (direction == PM_NEIGHBOUR_LAST)
            return m_baseScreens.rbegin()->first;
        auto at = m_baseScreens.find(static_cast<int>(from));
        if (at == m_baseScreens.end())
            return 0;
        if (direction == PM_NEIGHBOUR_NEXT)
            return ++at == m_baseScreens.end() ? 0 : at->first;
        return at == m_baseScreens.begin() ? 0 : (--at)->first;
    }
    // A screen's handle is its number, popups from 10000 on.
    LRESULT FindScreen(int number, int kind) const
    {
        const auto& screens = kind == 0 ? m_baseScreens : m_popupScreens;
        if (screens.count(number) == 0)
            return 0;
        return kind == 0 ? number : 10000 + number;
    }
    LRESULT AnswerProjectDatabase(UINT message, WPARAM, LPARAM lParam)
    {
        if (message == WM_PDB_GET_SCREEN_NUMBER_LIMIT && m_screenLimit > 0)
        {
            *ParamAs<int32_t>(lParam) = m_screenLimit;
            return 1;
        }
        return 0;
    }

    static SlotTableProcess* s_process;
    static HINSTANCE s_texts;
    std::map<int, int> m_baseScreens{{1, 0}, {2, 0}, {3, 0}, {7, 0}};
    std::map<int, int> m_popupScreens{{100, 0}, {101, 0}, {102, 0}};
    int m_hostStations = 0; // also the project's host-mode flag
    CString m_projectFileFolder = "C:\\Projects\\Line";
    int m_startScreen = 1;
    int m_screenLimit = 0; // 0: the project database leaves the limit alone
    LRESULT m_startAnswer = 1;
    BOOL m_monitorsCreate = TRUE;
    std::vector<StandInMonitor*> m_made; // every monitor the window had built, deleted or not
    RecordingWindow m_library;
    RecordingWindow m_projectManager;
    RecordingWindow m_projectDatabase;
    std::vector<HWND> m_registered;
    MessageBoxAnswerer m_boxes;
    OnlineTestFrame m_frame;
    COnlineCommWnd m_online;
};
