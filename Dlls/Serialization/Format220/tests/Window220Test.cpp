// The installed format-2.20 libraries of the four series in slot 19, with recording stand-ins for the
// components they tell: one table of (series, request, parameters, answer); the screen save, which in
// every build tells the picture manager and a library screen's bracket in order, opens no file and
// answers 0; the screen load's representation bracket; the library scope of the picture library read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordingWindow.h"
#include "ScreenFile200Golden.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace Window220Tests
{
const char* const kSeries[] = {"Mivo", "Lobi", "Cimo", "Brax"};

// One message a stand-in received, by the slot it stands in.
struct Told
{
    int slot;
    UINT message;
    WPARAM wParam;
    bool operator==(const Told& other) const
    {
        return slot == other.slot && message == other.message && wParam == other.wParam;
    }
};

std::ostream& operator<<(std::ostream& out, const Told& told)
{
    return out << "(" << told.slot << ", " << told.message << ", " << told.wParam << ")";
}

class Window220Test : public ::testing::TestWithParam<const char*>
{
protected:
    Window220Test()
        : m_devices(Recorder(SLOT_DEVICE_MANAGER)), m_pictures(Recorder(SLOT_PICTURE_MANAGER)),
          m_representation(Recorder(SLOT_REPRESENTATION)), m_entities(Recorder(SLOT_SCREEN_ENTITIES))
    {
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
        m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_representation.Handle());
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_entities.Handle());
        const std::string series = GetParam();
        m_library = AfxLoadLibrary(InstalledFile(series + "\\" + series + "Serialization_220.dll").c_str());
    }
    ~Window220Test() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        ASSERT_NE(m_library, nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    }
    RecordingWindow::Script Recorder(int slot)
    {
        return [this, slot](UINT message, WPARAM wParam, LPARAM) -> LRESULT
        {
            m_told.push_back({slot, message, wParam});
            return 0;
        };
    }
    static LRESULT Ask(UINT request, WPARAM wParam, const void* lParam)
    {
        return SendToSlot(SLOT_SERIALIZER, request, wParam, reinterpret_cast<LPARAM>(lParam));
    }
    ScreenFileRequest RequestOf(int kind, const std::string& file) const
    {
        ScreenFileRequest request;
        request.m_ScreenKind = kind;
        request.m_ScreenNumber = 4;
        request.m_OwnerKey = 40;
        request.m_FilePath = file.c_str();
        return request;
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    std::vector<Told> m_told;
    RecordingWindow m_devices, m_pictures, m_representation, m_entities;
    HINSTANCE m_library = nullptr;
};

// Every build: the message file and project file saves answer 1 and write nothing, the library scope
// takes wParam 2 alone, a number outside the table answers 0. The project summary without settings
// answers 1 where it is the summary, 0 where it is Brax's transfer project, without a bundle.
TEST_P(Window220Test, EachRequestAnswersAsItsSeriesTableSays)
{
    const std::string series = GetParam();
    const struct
    {
        UINT request;
        WPARAM wParam;
        LRESULT answer;
        const char* only; // the series the row holds for; null: every series
    } rows[] = {
        {1037, 0, 1, nullptr}, {1038, 0, 1, nullptr}, {1027, 3, 0, nullptr}, {1028, 3, 0, nullptr},
        {1028, 2, 1, nullptr}, {1029, 0, 0, nullptr}, {1030, 0, 0, nullptr}, {1052, 0, 0, nullptr},
        {1048, 0, 1, "Mivo"},  {1048, 0, 1, "Lobi"},  {1048, 0, 1, "Cimo"},  {1048, 0, 0, "Brax"},
        {1049, 0, 1, "Brax"},  {1049, 0, 0, "Cimo"},  {1057, 0, 0, "Mivo"},  {1051, 0, 0, "Cimo"},
    };
    for (const auto& row : rows)
    {
        if (row.only != nullptr && series != row.only)
            continue;
        EXPECT_EQ(Ask(row.request, row.wParam, nullptr), row.answer) << series << " " << row.request;
    }
    const std::string noFile = m_folder.File("none.scr");
    EXPECT_EQ(::GetFileAttributesA(noFile.c_str()), INVALID_FILE_ATTRIBUTES);
}

// A library screen's save: device manager 1026 (1), picture manager 1025 (1), picture manager 1042 with
// the screen's key, device manager 1027 (1), picture manager 1026 (1); the stored file keeps its bytes,
// a missing one is not created, no component hears of a stored screen. A kind without a document
// answers 0 and tells no one.
TEST_P(Window220Test, TheScreenSaveTellsInOrderAndStoresNothing)
{
    const std::string stored = m_folder.Write("L.scr", "stored screen");
    ScreenFileRequest library = RequestOf(2, stored);
    EXPECT_EQ(Ask(1025, 0, &library), 0);
    const std::vector<Told> expected = {{SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, 1},
                                        {SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_BATCH, 1},
                                        {SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVING, 40},
                                        {SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, 1},
                                        {SLOT_PICTURE_MANAGER, WM_PIC_END_BATCH, 1}};
    EXPECT_EQ(m_told, expected);
    EXPECT_EQ(TempFolder::Read(stored), "stored screen");

    m_told.clear();
    const std::string missing = m_folder.File("B.scr");
    ScreenFileRequest base = RequestOf(0, missing);
    EXPECT_EQ(Ask(1025, 0, &base), 0);
    EXPECT_EQ(m_told, (std::vector<Told>{{SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVING, 40}}));
    EXPECT_EQ(::GetFileAttributesA(missing.c_str()), INVALID_FILE_ATTRIBUTES);

    m_told.clear();
    ScreenFileRequest unknown = RequestOf(5, stored);
    EXPECT_EQ(Ask(1025, 0, &unknown), 0);
    EXPECT_TRUE(m_told.empty());
}

// A base screen without parts loads; the representation manager's batch bracket surrounds the hand-over
// only under wParam 1 for a screen of the project (load mode 1), not under 7 nor for a screen taken over
// (load mode 2).
TEST_P(Window220Test, TheLoadBracketsTheRepresentationUnderWParam1Alone)
{
    golden200::ScreenBytes bytes;
    bytes.tailEntries = 0;
    const std::string file = m_folder.Write("S.scr", bytes.Build());
    const struct
    {
        WPARAM wParam;
        uint32_t loadMode;
        bool bracket;
    } rows[] = {{1, 1, true}, {7, 1, false}, {1, 2, false}};
    for (const auto& row : rows)
    {
        m_told.clear();
        ScreenFileRequest request = RequestOf(0, file);
        request.Origin() = row.loadMode;
        EXPECT_EQ(Ask(1026, row.wParam, &request), 1) << row.wParam << " " << row.loadMode;
        std::vector<Told> representation;
        for (const Told& told : m_told)
            if (told.slot == SLOT_REPRESENTATION)
                representation.push_back(told);
        const std::vector<Told> bracket = {{SLOT_REPRESENTATION, WM_REP_SET_BATCH_MODE, 1},
                                           {SLOT_REPRESENTATION, WM_REP_CLEAR_BATCH_MODE, 1}};
        EXPECT_EQ(representation, row.bracket ? bracket : std::vector<Told>()) << row.wParam << " " << row.loadMode;
        EXPECT_EQ(request.m_Width, 640);
        EXPECT_EQ(request.m_Height, 480);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySeries, Window220Test, ::testing::ValuesIn(kSeries));
} // namespace Window220Tests
