// "Screens.dat" through an installed version serializer: the library loaded from the installation,
// a project manager in its slot that names the test's folder as the project's and keeps the list the
// serializer hands it, and a key of the written file read back.
#pragma once
#include <gtest/gtest.h>

#include "CIniFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

class InstalledScreensFileTest : public ::testing::Test
{
protected:
    explicit InstalledScreensFileTest(const char* library)
        : m_projects(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PM_GET_PROJECT_FOLDER)
                      *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
                  else if (message == WM_PM_ADD_SCREENS)
                      m_added.CopyFrom(*reinterpret_cast<CScreenIndexRecord*>(lParam));
                  else
                      return 0;
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
    }
    ~InstalledScreensFileTest() override
    {
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
    }

    // A screen of the kind and number, 320 by 240.
    static ScreenFileRequest* Screen(int32_t kind, int32_t number)
    {
        auto* screen = new ScreenFileRequest;
        screen->m_ScreenKind = kind;
        screen->m_ScreenNumber = number;
        screen->m_Width = 320;
        screen->m_Height = 240;
        return screen;
    }
    // A key of the folder's "Screens.dat", "(none)" when it is missing.
    CString Key(const char* section, const char* key)
    {
        CIniFile file(m_folder.File("Screens.dat").c_str(), 1);
        file.SetWholeFileMode(TRUE);
        EXPECT_TRUE(file.Open(FALSE));
        return file.GetString(key, "(none)", section);
    }
    // A key of the folder's "Screens.dat" set, as another program would have written it.
    void SetKey(const char* section, const char* key, const char* value)
    {
        CIniFile file(m_folder.File("Screens.dat").c_str(), 1);
        file.SetWholeFileMode(TRUE);
        ASSERT_TRUE(file.Open(FALSE));
        file.WriteString(key, value, section);
        file.Save();
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_projects;
    CScreenIndexRecord m_added;
    HINSTANCE m_serializer = nullptr;
};
