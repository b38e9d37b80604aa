// Codes 24, 108 and 109 of the installed library as they are built: without a record each answers
// IDCANCEL (2) and opens no dialog; with one, a cancelled run still announces one opening and one
// closing to the device manager, and the sound choice asks the project manager about the screen of the
// record it keeps (the part's in code 108, the screen's own in code 109).
#include "PartSheetPageFixture.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Screens/ScreenFileRequest.h"

namespace FindTextAndSoundChoiceConstructionTests
{
class FindTextAndSoundChoiceConstructionTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
    }
    RecordingWindow m_project;
};

TEST_F(FindTextAndSoundChoiceConstructionTest, WithoutARecordEachCodeAnswersTwoAndOpensNothing)
{
    for (int code : {DLG_SEARCH_TEXT, DLG_SOUND_SELECT, DLG_SOUND_SELECT_FOR_SCREENS})
    {
        m_devices.Clear();
        EXPECT_EQ(m_createDialog(code, nullptr), IDCANCEL) << code;
        EXPECT_TRUE(m_driver.Opened().empty()) << code;
        EXPECT_EQ(m_devices.Count(WM_DM_ENTER_SCOPE), 0) << code;
    }
    EXPECT_EQ(m_project.Count(WM_PM_IS_LIBRARY_SCREEN), 0);
}

TEST_F(FindTextAndSoundChoiceConstructionTest, ACancelledRunAnnouncesOneOpeningAndOneClosing)
{
    SearchTextRecord search;
    PartsRecord part;
    part.m_OwnerKey = 0x1234;
    ScreenFileRequest screen;
    screen.OwnerScreenKey() = 0x5678;
    const struct
    {
        int code;
        void* record;
        int libraryQuestions;
        WPARAM screenKey;
    } cases[] = {
        {DLG_SEARCH_TEXT, &search, 0, 0},
        {DLG_SOUND_SELECT, &part, 1, 0x1234},
        {DLG_SOUND_SELECT_FOR_SCREENS, &screen, 1, 0x5678},
    };
    for (const auto& c : cases)
    {
        m_devices.Clear();
        m_project.Clear();
        EXPECT_EQ(m_createDialog(c.code, c.record), IDCANCEL) << c.code; // the driver cancels it
        EXPECT_EQ(m_devices.Count(WM_DM_ENTER_SCOPE), 1) << c.code;
        EXPECT_EQ(m_devices.Count(WM_DM_LEAVE_SCOPE), 1) << c.code;
        ASSERT_EQ(m_project.Count(WM_PM_IS_LIBRARY_SCREEN), c.libraryQuestions) << c.code;
        if (c.libraryQuestions != 0)
        {
            EXPECT_EQ(m_project.WParamsOf(WM_PM_IS_LIBRARY_SCREEN).front(), c.screenKey) << c.code;
        }
    }
}
} // namespace FindTextAndSoundChoiceConstructionTests
