// The print job through slot 11 with the installed project and device managers answering its requests:
// the screens it prints are the project manager's own records, the address section is the device
// manager's list. The sheet, the hub, the project database and the core are the test's doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CPrintManagerWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "PrintManagerSeries.h"
#include "ReportFixture.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SlotTable.h"

namespace
{
// Answers the three requests the managers need here: every screen has kind text "B", extension
// "BSC" and a size of 800 x 600. Anything else gets 0, as from a database without an answer.
LRESULT AnswerDatabase(UINT message, WPARAM, LPARAM lParam)
{
    switch (message)
    {
    case WM_PDB_GET_KIND_TEXT:
        *reinterpret_cast<CString*>(lParam) = "B";
        return 1;
    case WM_PDB_GET_SCREEN_EXTENSION:
        *reinterpret_cast<CString*>(lParam) = "BSC";
        return 1;
    case WM_PDB_GET_SCREEN_SIZE:
        // The parameter points at two adjacent 32-bit numbers, width first and height second.
        reinterpret_cast<int32_t*>(lParam)[0] = 800;
        reinterpret_cast<int32_t*>(lParam)[1] = 600;
        return 1;
    }
    return 0;
}

// The sheet is played by a handler that asks the real project manager for its screens while the
// print request is still running. The entries the job prints are therefore the manager's own, and
// their lifetime is part of what the tests exercise. A test calls AddScreens first, sets
// m_allScreens and m_copies if needed, and then sends the print request.
class PrintWithManagersTest : public ReportFixture
{
protected:
    PrintWithManagersTest()
        : m_sheet(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_DLGLOADER_RUN_DIALOG || wParam != 58)
                      return 2;
                  auto* settings = reinterpret_cast<PrintSettings*>(lParam);
                  settings->m_SectionSwitches[PRINT_SCREENS] = 1;
                  settings->m_SectionSwitches[PRINT_DEVICES] = 1;
                  // Held as a number and not as a bool, because a section switch is a 32-bit value
                  // that counts only when it is 1.
                  settings->m_SectionSwitches[PRINT_ALL_SCREENS] = m_allScreens;
                  settings->m_Copies = m_copies;
                  // The sheet offers the project manager's screens and the user takes them all.
                  ScreenListRecord& choice = settings->m_ScreenChoice;
                  SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_LIST_ALL_SCREENS, 0, reinterpret_cast<LPARAM>(&choice));
                  for (int i = 0; i < choice.Entries().GetSize(); ++i)
                      choice.Selection().Add(choice.Entries()[i]);
                  // Kept for the tests, which compare it with the number of screens they added.
                  // The settings themselves are out of their reach after the job.
                  m_offered = choice.Entries().GetSize();
                  return 1;
              })
    {
        // The libraries register their windows with the stand-in hub, before the test's hub goes in.
        m_projectManager = AfxLoadLibrary(InstalledFile("Seva\\SevaProjectManager.dll").c_str());
        m_deviceManager = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
        EXPECT_TRUE(m_window.Initialize());
        // With 1 for messages that have no script, the core accepts each load and the hub each
        // path, so no job fails for want of an answer.
        m_core.SetUnscriptedAnswer(1);
        m_hub.SetUnscriptedAnswer(1);
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_CORE, m_core);
        PutDouble(SLOT_HUB, m_hub);
        PutDouble(SLOT_DIALOG_LOADER, m_sheet);
    }
    ~PrintWithManagersTest() override
    {
        // The print window goes before the libraries whose managers it sends to, and the libraries
        // are freed in the reverse of their loading order.
        ClearSlot(SLOT_HUB);
        m_window.Unregister();
        m_window.DestroyWindow();
        // A library that failed to load left a null handle, which must not be freed. The tests
        // assert the handles they need in their own bodies.
        if (m_deviceManager != nullptr)
            AfxFreeLibrary(m_deviceManager);
        if (m_projectManager != nullptr)
            AfxFreeLibrary(m_projectManager);
        // An empty slot after the free shows that the library took its window out, so the next
        // test can load it again.
        EXPECT_EQ(GetSlotWindow(SLOT_PROJECT_MANAGER), nullptr);
        EXPECT_EQ(GetSlotWindow(SLOT_DEVICE_MANAGER), nullptr);
    }

    // The project's closed base screens, listed with the project manager as a project load does.
    void AddScreens(std::initializer_list<std::pair<int32_t, const char*>> screens)
    {
        // An ASSERT in this helper leaves the helper but not the test that called it. The tests
        // therefore check the library handle themselves before they call AddScreens.
        ASSERT_NE(GetSlotWindow(SLOT_PROJECT_MANAGER), nullptr);
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_PROJECT_SETTINGS, 0, 0);
        CScreenIndexRecord index;
        for (const auto& screen : screens)
        {
            auto* record = new ScreenFileRequest;
            record->m_ScreenKind = 0;
            record->m_ScreenNumber = screen.first;
            record->m_Title = screen.second;
            // The file name is the kind text followed by the title, so "Start" is stored as
            // "BStart".
            record->m_FileName = CString("B") + screen.second;
            index.AddScreen(record);
        }
        ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ADD_SCREENS, 0, reinterpret_cast<LPARAM>(&index)), 1);
    }
    // Looks for the text inside any journal entry. Including the quotation marks in the search
    // makes it match a whole argument: "Start" with its quotes is not found in "BStart".
    static bool Printed(const std::string& text)
    {
        const std::vector<std::string>& journal = RecordingOutputDevice::Journal();
        return std::any_of(journal.begin(), journal.end(),
                           [&text](const std::string& call) { return call.find(text) != std::string::npos; });
    }

    // The doubles are declared before m_window, so they are destroyed after it.
    RecordingWindow m_database{AnswerDatabase};
    RecordingWindow m_core;
    RecordingWindow m_hub;
    RecordingWindow m_sheet;
    CPrintManagerWnd m_window{SevaPrintManagerSeries()};
    HINSTANCE m_projectManager = nullptr;
    HINSTANCE m_deviceManager = nullptr;
    int m_offered = 0;
    int32_t m_allScreens = 0;
    int32_t m_copies = 1;
};

// Both real managers take part. Two screens are listed, offered, chosen and printed, with one load
// and one release each. The address section then prints its heading and the line for an empty
// list.
TEST_F(PrintWithManagersTest, PrintsTheProjectManagersScreensAndTheDeviceManagersAddressSection)
{
    ASSERT_NE(m_projectManager, nullptr);
    ASSERT_NE(m_deviceManager, nullptr);
    AddScreens({{1, "Start"}, {2, "Alarms"}});

    ASSERT_EQ(SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0), 1);
    EXPECT_EQ(m_offered, 2);
    EXPECT_EQ(m_core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 2);
    EXPECT_EQ(m_core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 2);
    EXPECT_TRUE(Printed("PrintTextIdLine(501,0)")) << "the screens heading";
    for (const char* name : {"\"Start\"", "\"Alarms\""})
        EXPECT_TRUE(Printed(name)) << name << " is printed from the project manager's record";
    EXPECT_TRUE(Printed("PrintTextIdLine(1001,0)")) << "the address heading";
    EXPECT_TRUE(Printed("PrintTextIdLine(1007,0)")) << "a project without registered addresses says so";
}

// The all-screens section has the project manager list its screens anew, which renews the list the sheet
// chose from; the second copy still prints the chosen screens.
TEST_F(PrintWithManagersTest, ASecondCopyAfterTheAllScreensSectionStillPrintsTheChosenScreens)
{
    ASSERT_NE(m_projectManager, nullptr);
    AddScreens({{1, "Start"}, {2, "Alarms"}});
    m_allScreens = 1;
    m_copies = 2;
    ASSERT_EQ(SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0), 1);
    // One copy loads two chosen screens and the same two again for the all-screens section, so two
    // copies make 8. A choice lost after the first copy would leave fewer.
    EXPECT_EQ(m_core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 2 * (2 + 2)) << "chosen and all screens, twice";
    EXPECT_EQ(m_core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 2 * (2 + 2));
    const std::vector<std::string>& journal = RecordingOutputDevice::Journal();
    // The heading 501 belongs to the section of chosen screens. It is expected once per copy,
    // although the all-screens section is on as well.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("PrintTextIdLine(501,0)")), 2);
}

TEST_F(PrintWithManagersTest, AProjectWithoutScreensPrintsTheNoScreenLine)
{
    ASSERT_NE(m_projectManager, nullptr);
    AddScreens({});
    ASSERT_EQ(SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0), 1);
    EXPECT_EQ(m_offered, 0);
    EXPECT_EQ(m_core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 0);
    EXPECT_TRUE(Printed("PrintTextIdLine(519,0)"));
}
} // namespace
