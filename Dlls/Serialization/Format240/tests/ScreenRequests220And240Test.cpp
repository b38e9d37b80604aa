// The library-screen scope through the installed 2.20 and 2.40 libraries of every series, and the screen
// save's first notice through the 2.20 ones. The scope opens (1027) on the project record the screen list
// hands over, the library project's folder and name, as the current serializer takes it; and the picture
// manager is told which screen is about to be saved (1042) by the request's owner screen key, the key its
// saved-screen notice carries too, not by the screen number.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstalledLibrary.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace ScreenRequests220And240Tests
{
// The screen list's reason for a library scope when it takes screens over from another project.
constexpr WPARAM kTakeOverReason = 2;

std::string LibraryOf(const std::string& series, const char* format)
{
    return series + "\\" + series + "Serialization_" + format + ".dll";
}

class ScreenRequests220And240Test : public ::testing::TestWithParam<std::string>
{
protected:
    ScreenRequests220And240Test()
    {
        m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_library = std::make_unique<InstalledLibrary>(GetParam());
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        ASSERT_TRUE(m_library->IsLoaded()) << GetParam();
        ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr) << GetParam();
    }
    static LRESULT Ask(UINT request, WPARAM wParam, const void* lParam)
    {
        return SendToSlot(SLOT_SERIALIZER, request, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_pictures;
    std::unique_ptr<InstalledLibrary> m_library; // loaded once the components' slots are taken
};

TEST_P(ScreenRequests220And240Test, TheLibraryScopeOpensOnTheScreenListsProjectRecord)
{
    ProjectSettings library;
    library.m_ProjectFolder = m_folder.Path().c_str();
    library.m_ProjectName = "Lib";
    EXPECT_EQ(Ask(WM_SER_ENTER_LIBRARY_SCREEN, kTakeOverReason, &library), 1);
    EXPECT_EQ(Ask(WM_SER_LEAVE_LIBRARY_SCREEN, kTakeOverReason, nullptr), 1);
    EXPECT_EQ(Ask(WM_SER_ENTER_LIBRARY_SCREEN, kTakeOverReason, nullptr), 0) << "no record";
    EXPECT_STREQ(library.m_ProjectName, "Lib");
}

// The builds whose screen save goes as far as the picture manager's notice: every 2.20 build (the 2.40
// builds do not answer the save).
using ScreenSaveNotice220And240Test = ScreenRequests220And240Test;

TEST_P(ScreenSaveNotice220And240Test, TheSaveTellsThePictureManagerTheOwnerScreenKey)
{
    ScreenFileRequest screen;
    screen.m_ScreenKind = 0;
    screen.m_ScreenNumber = 7;
    screen.m_OwnerKey = 0x00050009;
    screen.m_FilePath = m_folder.Write("B0007.scr", "stored screen").c_str();
    Ask(WM_SER_SAVE_SCREEN, 0, &screen);
    ASSERT_EQ(m_pictures.WParamsOf(WM_PIC_SCREEN_SAVING).size(), 1u);
    EXPECT_EQ(m_pictures.WParamsOf(WM_PIC_SCREEN_SAVING)[0], 0x00050009u);
}

std::vector<std::string> Libraries()
{
    std::vector<std::string> libraries;
    for (const char* series : {"Lobi", "Brax", "Cimo", "Mivo"})
        for (const char* format : {"220", "240"})
            libraries.push_back(LibraryOf(series, format));
    return libraries;
}

std::string NameOf(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param.substr(0, info.param.find('\\')) + info.param.substr(info.param.size() - 7, 3);
}

INSTANTIATE_TEST_SUITE_P(Installed, ScreenRequests220And240Test, ::testing::ValuesIn(Libraries()), NameOf);
INSTANTIATE_TEST_SUITE_P(Installed, ScreenSaveNotice220And240Test,
                         ::testing::Values(LibraryOf("Lobi", "220"), LibraryOf("Brax", "220"),
                                           LibraryOf("Cimo", "220"), LibraryOf("Mivo", "220")),
                         NameOf);
} // namespace ScreenRequests220And240Tests
