// The screen save (1025) of the installed 2.60 libraries: a 2.60 screen is saved in the current format
// alone, so the save makes the screen's records but writes no file; it tells the picture manager the
// owner screen key before, the screen-object library, the device, message and picture managers the saved
// screen after, and answers the last one's answer; a library screen's save is bracketed by the device
// and picture managers' scopes. The screen's file keeps its bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstalledLibrary.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace ScreenSave260Tests
{
constexpr LRESULT kPictureManagersAnswer = 5;

class ScreenSave260Test : public ::testing::TestWithParam<const char*>
{
protected:
    ScreenSave260Test()
    {
        m_pictures.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                             { return message == WM_PIC_SCREEN_SAVED ? kPictureManagersAnswer : 1; });
        m_entities.SetUnscriptedAnswer(1);
        m_devices.SetUnscriptedAnswer(1);
        m_messages.SetUnscriptedAnswer(1);
        m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_entities.Handle());
        m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_library = std::make_unique<InstalledLibrary>(GetParam());
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        ASSERT_TRUE(m_library->IsLoaded()) << GetParam();
        ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr) << GetParam();
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_pictures;
    RecordingWindow m_devices;
    RecordingWindow m_entities;
    RecordingWindow m_messages;
    std::unique_ptr<InstalledLibrary> m_library; // loaded once the components' slots are taken
};

TEST_P(ScreenSave260Test, TheSaveTellsTheComponentsAndWritesNoFile)
{
    for (int kind : {0, 1, 2})
    {
        const std::string file = m_folder.Write("S" + std::to_string(kind) + ".scr", "stored screen");
        ScreenFileRequest request;
        request.m_ScreenKind = kind;
        request.m_ScreenNumber = 7;
        request.m_OwnerKey = 0x00050009;
        request.m_FilePath = file.c_str();
        for (RecordingWindow* window : {&m_pictures, &m_devices, &m_entities, &m_messages})
            window->Clear();
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&request)),
                  kPictureManagersAnswer)
            << kind;
        EXPECT_EQ(TempFolder::Read(file), "stored screen") << kind;
        ASSERT_EQ(m_pictures.WParamsOf(WM_PIC_SCREEN_SAVING).size(), 1u) << kind;
        EXPECT_EQ(m_pictures.WParamsOf(WM_PIC_SCREEN_SAVING)[0], 0x00050009u)
            << "the owner key, not the number";
        EXPECT_EQ(m_entities.Count(WM_SE_SAVE_STATE), 1) << kind;
        EXPECT_EQ(m_devices.Count(WM_DM_SET_OBJECT_NUMBERS), 1) << kind;
        EXPECT_EQ(m_messages.Count(WM_MSGM_REBIND_REFERENCES), 1) << kind;
        EXPECT_EQ(m_pictures.Count(WM_PIC_SCREEN_SAVED), 1) << kind;
        const int bracket = kind == 2 ? 1 : 0;
        EXPECT_EQ(m_devices.Count(WM_DM_ENTER_SCOPE), bracket) << kind;
        EXPECT_EQ(m_devices.Count(WM_DM_LEAVE_SCOPE), bracket) << kind;
        EXPECT_EQ(m_pictures.Count(WM_PIC_BEGIN_BATCH), bracket) << kind;
        EXPECT_EQ(m_pictures.Count(WM_PIC_END_BATCH), bracket) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, ScreenSave260Test,
                         ::testing::Values("Lobi\\LobiSerialization_260.dll",
                                           "Cimo\\CimoSerialization_260.dll"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param).substr(0, 4); });
} // namespace ScreenSave260Tests
