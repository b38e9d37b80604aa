// A new project of the Seva 54 made for the controller that names its data by tag, opened in the
// installed Seva core and closed unsaved at the end; a step saves, closes and opens it again.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

class InstalledTagProjectTest : public ::testing::Test
{
protected:
    static constexpr int kSevaModel = 54;
    static constexpr char kLogixProtocol[] = "Ethernet/IP(Logix Native Tag)";

    explicit InstalledTagProjectTest(const char* projectName) : m_projectName(projectName) {}

    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_created = m_host.NewProjectRecord(m_projectName);
        m_created.m_ProtocolName = kLogixProtocol;
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &m_created), 1);
    }
    void TearDown() override
    {
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, m_loader);
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    static ProjectSettings Settings()
    {
        ProjectSettingsBundle bundle;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle));
        return bundle.m_Settings;
    }

    void SaveCloseAndReopen()
    {
        ProjectOpenRecord reopened;
        ASSERT_TRUE(m_host.SaveCloseAndReopen(m_created, reopened));
        m_loader = GetSlotWindow(SLOT_DIALOG_LOADER);
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host{kSevaModel};
    HWND m_loader = GetSlotWindow(SLOT_DIALOG_LOADER);
    ProjectOpenRecord m_created;

private:
    const char* m_projectName;
};
