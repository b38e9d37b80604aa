// A small classic-docking frame of the tests' own (no frame of the system creates one): a main
// frame base with the four sizing dock bars and two resizable bars docked on the left, shown on
// the test display, with a hub that names a configuration folder and a project database that names
// the settings file of a key. Mouse input reaches the bars as real window messages.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CDockState.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Frame/CControlBarEx.h"
#include "Frame/CMainFrame.h"
#include "Frame/CSizeDockBarEx.h"
#include "WorkspaceHost.h"

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

class ClassicFrame : public CMainFrame
{
public:
    LRESULT OnFrameMessage(WPARAM wParam, LPARAM) override
    {
        ++m_frameMessages;
        return static_cast<LRESULT>(wParam) + 1;
    }
    void CloseFrame() override
    {
        ++m_closeRequests;
        if (m_closes)
            CMainFrame::CloseFrame();
    }
    int m_frameMessages = 0;
    int m_closeRequests = 0;
    bool m_closes = false;
};

class ClassicFrameFixture : public ::testing::Test
{
protected:
    static constexpr UINT kFirstBar = 5001;
    static constexpr UINT kSecondBar = 5002;
    static constexpr int kBarHeight = 150;
    static constexpr WPARAM kSettingsKey = 48;
    static constexpr char kSettingsName[] = "Seva48.INI";

    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_SETTINGS_FILE_NAME)
                    return 0;
                TextAt(lParam) = kSettingsName;
                return 1;
            });
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_frame = new ClassicFrame;
        ASSERT_TRUE(m_frame->LoadFrame(0, WS_OVERLAPPEDWINDOW));
        ASSERT_TRUE(m_frame->EnableSizingDocking(CBRS_ALIGN_ANY));
        for (CControlBarEx* bar : {&m_first, &m_second})
        {
            const UINT id = bar == &m_first ? kFirstBar : kSecondBar;
            ASSERT_TRUE(
                bar->Create(m_frame, id, bar == &m_first ? "First" : "Second", 200, kBarHeight, CBRS_LEFT));
            bar->EnableDocking(CBRS_ALIGN_ANY);
            m_frame->DockSizingBar(bar);
        }
        // The user's sizes: the first bar docked alone took the whole side.
        m_first.SetSize(CSize(200, kBarHeight));
        m_second.SetSize(CSize(200, kBarHeight));
        m_frame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER);
        m_frame->ShowWindow(SW_SHOW);
        m_frame->RecalcLayout();
        Pump();
    }

    void TearDown() override
    {
        if (m_frame != nullptr && m_frame->GetSafeHwnd() != nullptr)
        {
            m_frame->m_closes = true;
            m_frame->DestroyWindow();
        }
    }

    static void Pump()
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    CSizeDockBarEx* LeftDockBar() const { return m_frame->GetSizingDockBar(CSizeDockBarEx::kLeftId); }
    static CRect ClientOf(const CWnd& window)
    {
        CRect rect;
        window.GetClientRect(&rect);
        return rect;
    }
    // The window's rectangle in its parent's client coordinates.
    static CRect PlaceOf(const CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        ::MapWindowPoints(nullptr, ::GetParent(window.GetSafeHwnd()), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    std::string SettingsFile() const { return m_host.ConfigFolder() + kSettingsName; }
    std::string SectionOf(const std::string& section) const
    {
        char text[4096] = "";
        DWORD length = GetPrivateProfileSectionA(section.c_str(), text, sizeof text, SettingsFile().c_str());
        return std::string(text, length);
    }

    WorkspaceHost m_host;
    RecordingWindow m_database;
    ClassicFrame* m_frame = nullptr; // deletes itself with its window
    CControlBarEx m_first;
    CControlBarEx m_second;
};
