// The user manager as the report asks it: the built "PLUGINS\Custel.dll" in a process with a slot table,
// a project manager double giving the project folder, every request through slot 26.
#include <gtest/gtest.h>

#include <fstream>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Security/SecurityMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
TEST(UserManager, SecurityIsInUseWhileTheProjectNamesAGroup)
{
    SlotTableProcess process;
    TempFolder project;
    RecordingWindow manager(
        [&project](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_FOLDER)
                return 0;
            *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
            return 1;
        });
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, manager.Handle());
    HINSTANCE library = AfxLoadLibrary(InstalledFile("PLUGINS\\Custel.dll").c_str());
    ASSERT_NE(library, nullptr);

    int32_t active = -1;
    EXPECT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&active)), 0);
    EXPECT_EQ(active, 0);

    std::ofstream(project.Path() + "Security.ini") << "[Groups]\r\n1=Operators\r\n2=Service\r\n";
    EXPECT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&active)), 1);
    EXPECT_EQ(active, 1);
    CString name;
    EXPECT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_NAME, 2, reinterpret_cast<LPARAM>(&name)), 1);
    EXPECT_STREQ(name, "Service");
    EXPECT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_NAME, 7, reinterpret_cast<LPARAM>(&name)), 0);
    EXPECT_TRUE(name.IsEmpty());
    AfxFreeLibrary(library);
    EXPECT_EQ(GetSlotWindow(SLOT_USER_MANAGER), nullptr);
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
}
} // namespace
