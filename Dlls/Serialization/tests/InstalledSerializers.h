// Both installed serializer libraries in their slots, with a project manager that answers the project
// folder and name: the data-file requests are sent through each slot in turn.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "CString.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

// The project manager's window answers from the constructor on, before SetUp loads the libraries
// and until after TearDown frees them. A test steers the answers through the folder, name, folder
// answer and script members, which are read anew at each message.
class InstalledSerializers : public ::testing::Test
{
protected:
    static constexpr int kSlots[] = {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER};

    InstalledSerializers()
        : m_projects(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // A script, once set, also takes WM_PM_GET_PROJECT_INFO, so the bundle below
                  // stays unfilled unless the script fills it; its 0 is returned as it is.
                  if (m_moreProjectAnswers && message != WM_PM_GET_PROJECT_FOLDER &&
                      message != WM_PM_GET_PROJECT_NAME)
                      return m_moreProjectAnswers(message, wParam, lParam);
                  // Gives the folder whatever m_folderAnswer says.
                  if (message == WM_PM_GET_PROJECT_INFO)
                  {
                      auto* bundle = reinterpret_cast<ProjectSettingsBundle*>(lParam);
                      bundle->m_Settings.m_ProjectFolder = m_folder.c_str();
                      bundle->m_Settings.m_ProjectName = m_name.c_str();
                      return 1;
                  }
                  if (message == WM_PM_GET_PROJECT_FOLDER && m_folderAnswer != 0)
                      *reinterpret_cast<CString*>(lParam) = m_folder.c_str();
                  else if (message == WM_PM_GET_PROJECT_NAME)
                      *reinterpret_cast<CString*>(lParam) = m_name.c_str();
                  else
                      return 0;
                  // With m_folderAnswer 0 the folder request ended above, its string untouched;
                  // with 2 the string is filled and 2 returned.
                  return message == WM_PM_GET_PROJECT_FOLDER ? m_folderAnswer : 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        ASSERT_NE(m_current, nullptr);
        ASSERT_NE(m_version470, nullptr);
    }
    void TearDown() override
    {
        // Google Test runs TearDown even after a failed assertion in SetUp, so either handle may
        // be null here.
        if (m_version470 != nullptr)
            AfxFreeLibrary(m_version470);
        if (m_current != nullptr)
            AfxFreeLibrary(m_current);
    }
    // Another series' current-format serializer in SLOT_CURRENT_SERIALIZER in place of the Seva one.
    void UseCurrentSerializer(const char* file)
    {
        // The old library goes before the new one loads. If that load fails, m_current is null and
        // TearDown skips it.
        AfxFreeLibrary(m_current);
        m_current = AfxLoadLibrary(InstalledFile(file).c_str());
        ASSERT_NE(m_current, nullptr) << file;
    }
    static LRESULT SendTo(int slot, UINT request, const void* wParam, const void* lParam)
    {
        return SendToSlot(slot, request, reinterpret_cast<WPARAM>(wParam), reinterpret_cast<LPARAM>(lParam));
    }

    SlotTableProcess m_process;
    TempFolder m_project;
    // A copy, so a test can change the folder answered without moving the real one; m_project must
    // stay declared above it.
    std::string m_folder = m_project.Path();
    std::string m_name = "Line4";
    LRESULT m_folderAnswer = 1;
    // The project manager's answers to anything but the folder and the name, when a test gives them.
    RecordingWindow::Script m_moreProjectAnswers;
    // Declared after the members its script reads, so it is destroyed before them.
    RecordingWindow m_projects;
    HINSTANCE m_current = nullptr;
    HINSTANCE m_version470 = nullptr;
};
