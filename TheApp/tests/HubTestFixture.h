// What the hub's tests share: a process with a slot table and the hub in SLOT_HUB, a host that
// answers the application's state, stand-in components that answer from tables, and the helpers
// that send the hub its requests as other components do.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "CHubWnd.h"
#include "CStringArray.h"
#include "HubHost.h"
#include "Contracts/Hub/HubMessages.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Contracts/StringResources/StringResourceMessages.h"

// The application's side of the hub, with values the tests set.
class FakeHubHost : public HubHost
{
public:
    explicit FakeHubHost(ComponentSlotTable& table) : m_table(table) {}

    ComponentSlotTable& GetSlotTable() override { return m_table; }
    BOOL IsLaunched() const override { return FALSE; }
    CString GetLaunchFolder() const override { return CString(); }
    CString GetExchangeFolder() const override { return CString(); }
    int GetExternalRequestCode() const override { return m_requestCode; }
    void SetExternalRequestCode(int code) override { m_requestCode = code; }
    WINDOWPLACEMENT GetWindowPlacement() const override { return m_placement; }
    BOOL IsProjectOpen() const override { return FALSE; }
    CString GetRecentFile(int index) const override
    {
        return index >= 0 && index < static_cast<int>(m_recentFiles.size()) ? m_recentFiles[index].c_str()
                                                                            : "";
    }

    WINDOWPLACEMENT m_placement = {};
    std::vector<std::string> m_recentFiles;

private:
    ComponentSlotTable& m_table;
    int m_requestCode = 0;
};

// A component window in a slot that answers by a function of the test; gone with the object.
class FakeComponent
{
public:
    FakeComponent(ComponentSlotTable& table, int slot, RecordingWindow::Script handler)
        : m_table(table), m_window(std::move(handler), HWND_MESSAGE)
    {
        m_table.RegisterSlot(slot, m_window.Handle());
    }
    ~FakeComponent() { m_table.UnregisterSlot(m_window.Handle()); }
    FakeComponent(const FakeComponent&) = delete;
    FakeComponent& operator=(const FakeComponent&) = delete;

private:
    ComponentSlotTable& m_table;
    RecordingWindow m_window;
};

// The string resources in slot 15, answering from two tables the test fills.
class FakeStrings
{
public:
    explicit FakeStrings(ComponentSlotTable& table)
        : m_component(table, SLOT_STRING_RESOURCES,
                      [this](UINT message, WPARAM number, LPARAM text)
                      { return Answer(message, number, text); })
    {
    }

    std::map<UINT, std::string> m_uiTexts;
    std::map<UINT, std::string> m_messageTexts;

private:
    LRESULT Answer(UINT message, WPARAM number, LPARAM text)
    {
        const auto& table = message == WM_STR_GET_UI_TEXT ? m_uiTexts : m_messageTexts;
        if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
            return 0;
        auto found = table.find(static_cast<UINT>(number));
        *reinterpret_cast<CString*>(text) = found != table.end() ? found->second.c_str() : "";
        return found != table.end();
    }

    FakeComponent m_component;
};

// A process whose hub is the real one, initialised as the application does.
class HubTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        ASSERT_NE(0, m_hub.Initialize());
        ASSERT_EQ(m_hub.GetSafeHwnd(), GetSlotWindow(SLOT_HUB));
    }
    void TearDown() override
    {
        m_hub.Unregister();
        m_hub.DestroyWindow();
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_HUB, message, wParam, lParam);
    }
    template <typename W, typename L> LRESULT Send(UINT message, W* wParam, L* lParam)
    {
        return Send(message, reinterpret_cast<WPARAM>(wParam), reinterpret_cast<LPARAM>(lParam));
    }
    // The hub's program folder: the folder of the test's slot table.
    std::string ProgramFolder() const { return m_process.Folder(); }

    SlotTableProcess m_process;
    FakeHubHost m_host{m_process.Table()};
    CHubWnd m_hub{&m_host};
};

// The pieces of an array joined by "|", for one-line comparisons.
inline std::string Joined(const CStringArray& parts)
{
    std::string joined;
    for (int i = 0; i < parts.GetSize(); ++i)
        joined += (i > 0 ? "|" : "") + std::string(parts[i]);
    return joined;
}
