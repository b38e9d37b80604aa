// The screen load (1026) of the installed "Brax\BraxSerialization_200.dll" among recording components:
// the grid frame is toggled around the load when it is suspended, a library screen is bracketed by the
// device manager's scope and the picture manager's messages 1025 and 1026 (the after-messages also when
// the load fails); any other screen's load runs inside the device manager's reading scope, which the
// older formats open so that a screen's addresses are registered, and a library screen's bracket is that
// scope, held once. The records' kinds are not in this test: the screens hold none.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenFile200Golden.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace ScreenLoad200Test
{
// One message as a component received it. The lParam is left out, since it can hold a pointer that
// no expected list could name in advance.
struct Logged
{
    int slot;
    UINT message;
    WPARAM wParam;
    bool operator==(const Logged& other) const
    {
        return slot == other.slot && message == other.message && wParam == other.wParam;
    }
};

std::ostream& operator<<(std::ostream& out, const Logged& logged)
{
    return out << "{slot " << logged.slot << ", " << logged.message << ", " << logged.wParam << "}";
}

constexpr int kGrid = SLOT_GRID_FRAME;
constexpr int kDevices = SLOT_DEVICE_MANAGER;
constexpr int kPictures = SLOT_PICTURE_MANAGER;
const Logged kGridAsked = {kGrid, WM_GRID_IS_SNAP_ON, 0};
const Logged kGridToggled = {kGrid, WM_GRID_TOGGLE_SNAP, 0};
const Logged kScopeEntered = {kDevices, WM_DM_ENTER_SCOPE, 1};
const Logged kScopeLeft = {kDevices, WM_DM_LEAVE_SCOPE, 1};
const Logged kPicturesBegin = {kPictures, WM_PIC_BEGIN_BATCH, 1};
const Logged kPicturesEnd = {kPictures, WM_PIC_END_BATCH, 1};
const Logged kPicturesTaken = {kPictures, WM_PIC_TAKE_SCREEN_PICTURES, 0};

class ScreenLoad200 : public ::testing::Test
{
protected:
    // Puts a recording window in each of the three slots. They share one log, which is what lets a
    // test check the order of messages across components and not just within one.
    ScreenLoad200()
    {
        for (int slot : {kGrid, kDevices, kPictures})
        {
            auto window = std::make_unique<RecordingWindow>(
                [this, slot](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                {
                    m_log.push_back({slot, message, wParam});
                    // The grid's state goes back through the pointer in lParam, while the answer
                    // itself is 1 for every message. A test therefore chooses between a running
                    // and a suspended grid by m_gridSuspended alone.
                    if (slot == kGrid && message == WM_GRID_IS_SNAP_ON)
                        *reinterpret_cast<int32_t*>(lParam) = m_gridSuspended;
                    return 1;
                });
            m_process.Table().RegisterSlot(slot, window->Handle());
            m_components[slot] = std::move(window);
        }
        m_library = AfxLoadLibrary(InstalledFile("Brax\\BraxSerialization_200.dll").c_str());
    }
    // The library is released first, while the slots still lead to living windows. The slots are
    // emptied next, because the windows themselves go only when the members are destroyed after
    // this body.
    ~ScreenLoad200() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        for (const auto& component : m_components)
            m_process.Table().RegisterSlot(component.first, nullptr);
    }

    // Sends one load and returns the serializer's answer. Null bytes stand for a missing file: the
    // path then names a file that this fixture does not write. The request is a member used again
    // by each call, so a test can read what the load left in it.
    LRESULT Load(int kind, const std::string* bytes)
    {
        m_request.m_ScreenKind = kind;
        m_request.m_FilePath = bytes != nullptr ? m_folder.Write("L0001.scr", *bytes).c_str()
                                                : m_folder.File("missing.scr").c_str();
        m_request.OwnerScreenKey() = 0x11;
        m_request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        // Cleared right before the send, so the log holds the messages of this load alone.
        m_log.clear();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&m_request));
    }

    SlotTableProcess m_process;
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
    std::map<int, std::unique_ptr<RecordingWindow>> m_components;
    std::vector<Logged> m_log;
    int32_t m_gridSuspended = 0;
    HINSTANCE m_library = nullptr;
    ScreenFileRequest m_request;
};

TEST_F(ScreenLoad200, TheLoadTogglesTheGridAndBracketsALibraryScreenAlsoWhenItFails)
{
    ASSERT_TRUE(m_process.IsReady());
    ASSERT_NE(m_library, nullptr);
    golden200::ScreenBytes base;
    golden200::ScreenBytes library;
    library.kind = 2;
    library.pictureNames = {"Pump"};
    const std::string baseBytes = base.Build(), libraryBytes = library.Build();
    // The library file ends with its last picture name, so two bytes less drop the "p" and the
    // zero of "Pump". The damage sits at the very end, where a loader finds it only after reading
    // the sections before.
    const std::string cutLibrary = libraryBytes.substr(0, libraryBytes.size() - 2);
    struct Case
    {
        const char* label;
        int kind;
        const std::string* bytes;
        int32_t suspended;
        LRESULT answer;
        std::vector<Logged> log;
    };
    // The nesting differs by kind: a library screen's scope lies inside the grid's toggles, any
    // other screen's scope lies around them. A suspended grid is toggled twice, before and after,
    // and a running one is only asked. In the two failing library rows the pictures are not taken,
    // yet the scope is left and the batch is ended. Kind 3 gets the bracket of a non-library
    // screen although its load answers 0.
    const Case cases[] = {
        {"base, grid running", 0, &baseBytes, 0, 1, {kScopeEntered, kGridAsked, kScopeLeft}},
        {"base, grid suspended", 0, &baseBytes, 1, 1,
         {kScopeEntered, kGridAsked, kGridToggled, kGridToggled, kScopeLeft}},
        {"library", 2, &libraryBytes, 1, 1,
         {kGridAsked, kGridToggled, kScopeEntered, kPicturesBegin, kPicturesTaken, kScopeLeft, kPicturesEnd,
          kGridToggled}},
        {"library cut short", 2, &cutLibrary, 0, 0,
         {kGridAsked, kScopeEntered, kPicturesBegin, kScopeLeft, kPicturesEnd}},
        {"library missing", 2, nullptr, 1, 0,
         {kGridAsked, kGridToggled, kScopeEntered, kPicturesBegin, kScopeLeft, kPicturesEnd, kGridToggled}},
        {"kind 3", 3, &baseBytes, 1, 0, {kScopeEntered, kGridAsked, kGridToggled, kGridToggled, kScopeLeft}},
    };
    for (const Case& c : cases)
    {
        m_gridSuspended = c.suspended;
        EXPECT_EQ(Load(c.kind, c.bytes), c.answer) << c.label;
        EXPECT_EQ(m_log, c.log) << c.label;
    }
}

TEST_F(ScreenLoad200, ALoadedBaseScreenGivesTheRequestItsHeader)
{
    ASSERT_NE(m_library, nullptr);
    golden200::ScreenBytes base;
    base.title = "Boiler";
    base.number = 12;
    // Two entries, the first with the screen's own number 12, are expected to give a single linked
    // screen.
    base.table = {{12, 0, 0}, {4, 8, 9}};
    const std::string bytes = base.Build();
    ASSERT_EQ(Load(0, &bytes), 1);
    EXPECT_EQ(m_request.ScreenName(), "Boiler");
    EXPECT_EQ(m_request.m_ScreenNumber, 12);
    EXPECT_EQ(m_request.LinkedScreens().GetSize(), 1);
    // The file holds no figures and no parts, so the header must arrive without any object being
    // made.
    EXPECT_EQ(m_request.m_Objects.GetObjectCount(), 0);
}
} // namespace ScreenLoad200Test
