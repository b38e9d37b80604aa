// A project with a screen through the installed project database: a new project gets a base screen by
// the screen list's new-screen request as the core sends it, is saved, closed and opened again. The
// screen's file takes the name the database gives the current series, and the reopened project lists
// the screen. The core and the screen's editor frame are the test's windows: the frame writes the
// screen through the serializer, as the editor's document does.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstalledProjectDatabase.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SevaProjectSequenceFixture.h"

namespace
{
using namespace SevaProjectTest;

constexpr int32_t kModel = 52; // the fixture's project
constexpr WPARAM kScreenPropertiesSheet = 21;
constexpr int32_t kScreenNumber = 1;
constexpr int32_t kBaseScreen = 0; // the screen kind of base screens

class SevaProjectScreen : public SevaProjectSequence
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_installed.Load(kModel));
        m_database.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                             { return m_installed.Forward(message, wParam, lParam); });
        SevaProjectSequence::SetUp();
        for (auto& [slot, window] :
             {std::pair<int, RecordingWindow*>{SLOT_CORE, &m_core}, {SLOT_DIALOG_LOADER, &m_sheet}})
            m_process.Table().RegisterSlot(slot, window->Handle());
    }
    void TearDown() override
    {
        SevaProjectSequence::TearDown();
        m_process.Table().RegisterSlot(SLOT_CORE, nullptr);
    }

    std::string ScreenFileName() const
    {
        CString prefix, extension;
        m_installed.Forward(WM_PDB_GET_KIND_TEXT, kBaseScreen, reinterpret_cast<LPARAM>(&prefix));
        m_installed.Forward(WM_PDB_GET_SCREEN_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
        CString name;
        name.Format("%s%04d.%s", static_cast<LPCSTR>(prefix), kScreenNumber, static_cast<LPCSTR>(extension));
        return static_cast<LPCSTR>(name);
    }
    LRESULT Count(WPARAM selection)
    {
        int32_t count = -1;
        Send(WM_PM_GET_SCREEN_COUNT, selection, reinterpret_cast<LPARAM>(&count));
        return count;
    }

    InstalledProjectDatabase m_installed;
    // The screen properties sheet: the engineer takes base screen 1 at the panel's size.
    RecordingWindow m_sheet{[](UINT, WPARAM code, LPARAM lParam) -> LRESULT
                            {
                                if (code != kScreenPropertiesSheet)
                                    return 0;
                                auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                                record->m_ScreenKind = kBaseScreen;
                                record->m_ScreenNumber = kScreenNumber;
                                int32_t size[2] = {0, 0};
                                SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, kBaseScreen,
                                           reinterpret_cast<LPARAM>(size));
                                record->m_Width = size[0];
                                record->m_Height = size[1];
                                return 1;
                            }};
    // The editor frame of the open screen: unsaved until it has written the screen.
    int32_t m_frameModified = 1;
    RecordingWindow m_frame{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                            {
                                switch (message)
                                {
                                case WM_CORE_FRAME_IS_MODIFIED:
                                    *reinterpret_cast<int32_t*>(lParam) = m_frameModified;
                                    return 1;
                                case WM_CORE_FRAME_SCREEN_REQUEST_6029:
                                {
                                    const LRESULT written =
                                        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, lParam);
                                    if (written == 1)
                                        m_frameModified = 0;
                                    return written;
                                }
                                }
                                return 0;
                            }};
    RecordingWindow m_core{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                           {
                               if (message != WM_CORE_OPEN_SCREEN)
                                   return 0;
                               reinterpret_cast<ScreenFileRequest*>(lParam)->m_Window =
                                   static_cast<uint32_t>(reinterpret_cast<UINT_PTR>(m_frame.Handle()));
                               return 1;
                           }};
};
} // namespace

TEST_F(SevaProjectScreen, ANewProjectsScreenIsWrittenUnderTheSeriesNameAndListedWhenReopened)
{
    const std::string folder = WithSlash(m_old.m_ProjectFolder);
    ASSERT_EQ(ApplyAndShow(25, m_old), 1);
    ASSERT_EQ(Send(WM_PM_NEW_SCREEN, kBaseScreen), 1);
    EXPECT_NE(Send(WM_PM_FIND_SCREEN, kScreenNumber, kBaseScreen), 0);
    ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
    EXPECT_EQ(m_frameModified, 0) << "the project's save wrote the open screen";
    const std::string screenFile = ScreenFileName();
    EXPECT_EQ(screenFile, "B0001.SCS");
    EXPECT_TRUE(Exists(folder + screenFile)) << screenFile;

    ASSERT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);
    ASSERT_EQ(ApplyAndShow(26, m_old), 1);
    EXPECT_EQ(Count(PM_COUNT_BASE_SCREENS), 1);
    EXPECT_NE(Send(WM_PM_FIND_SCREEN, kScreenNumber, kBaseScreen), 0) << "the reopened project lists it";
    ExpectNoMessageBox();
}
