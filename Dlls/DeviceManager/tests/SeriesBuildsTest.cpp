// Every series' build of the device manager as its core loads it from the installation: its slot, its
// numbering (the link-area check at 1158 in the older builds, 1168 in Rask's, 1169 in Seva's; the
// take-over mode and counter of the Lobi, Mivo and Cimo builds), the requests it leaves unanswered,
// the address formats it knows, Rask's address-kind query and the number by which it asks its serializer
// for a project's link areas.
#include "DeviceManagerFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageBoxAnswerer.h"
#include "SlotTable.h"

namespace
{
constexpr const char* kSeries[] = {"Seva", "Rask", "Brax", "Tavo", "Lobi", "Mivo", "Cimo"};

class DeviceManagerSeriesBuilds : public DeviceManagerTest
{
protected:
    // The series' build with the series fixture's devices open.
    void OpenIn(const char* series)
    {
        LoadSeries(series);
        ASSERT_EQ(Open("SeriesDevices.def"), 1) << series;
    }
    // A registered address that one object uses.
    AddressHandle Used(const char* text)
    {
        const AddressHandle handle = Register(text);
        ReferenceUse use = {4, 1};
        SendWith(WM_DM_ADD_ADDRESS_USE, handle, use);
        return handle;
    }
};

TEST_F(DeviceManagerSeriesBuilds, EveryBuildLoadsIntoItsSlotAndLeavesItWhenFreed)
{
    for (const char* series : kSeries)
    {
        LoadSeries(series);
        EXPECT_NE(GetSlotWindow(SLOT_DEVICE_MANAGER), nullptr) << series;
        AfxFreeLibrary(m_library);
        m_library = nullptr;
        EXPECT_EQ(GetSlotWindow(SLOT_DEVICE_MANAGER), nullptr) << series;
    }
}

// With "LK90" in use the check answers 0 for a count of 50 (90 lies above it) and 1 for 100, at the
// series' number; the other numbers do not reach it.
TEST_F(DeviceManagerSeriesBuilds, TheLinkAreaCheckAnswersAtTheSeriesNumber)
{
    struct Case
    {
        const char* series;
        UINT number;
        bool checks;
    };
    const Case cases[] = {
        {"Seva", 1169, true}, {"Rask", 1168, true}, {"Brax", 1158, true},  {"Tavo", 1158, true},
        {"Lobi", 1158, true}, {"Mivo", 1158, true}, {"Cimo", 1158, true},  {"Rask", 1169, false},
        {"Brax", 1169, false}, {"Mivo", 1169, false}, {"Cimo", 1168, false},
    };
    for (const Case& c : cases)
    {
        OpenIn(c.series);
        ASSERT_NE(Used("LK90"), 0u) << c.series;
        EXPECT_EQ(Send(c.number, 0, 50), 0) << c.series << " " << c.number;
        EXPECT_EQ(Send(c.number, 0, 100), c.checks ? 1 : 0) << c.series << " " << c.number;
        EXPECT_EQ(Send(c.number, 1, 50), c.checks ? 1 : 0) << c.series << " " << c.number << ": the relay area";
        // No used address lies below a count of 0 or below.
        EXPECT_EQ(Send(c.number, 0, 0), 0) << c.series << " " << c.number;
        EXPECT_EQ(Send(c.number, 0, -5), 0) << c.series << " " << c.number;
        EXPECT_EQ(Send(c.number, 1, 0), c.checks ? 1 : 0) << c.series << " " << c.number << ": nothing used there";
    }
}

// The device-data counter and the take-over mode: at 1097 and 1096 in the newest numbering, at 1096 and
// 1098 (Cimo) or 1099 (Lobi, Mivo) in the others.
TEST_F(DeviceManagerSeriesBuilds, TheCounterAnswersAtTheSeriesNumber)
{
    struct Case
    {
        const char* series;
        UINT number;
        bool counter;
    };
    const Case cases[] = {
        {"Seva", 1097, true},  {"Brax", 1097, true},  {"Tavo", 1097, true},  {"Lobi", 1096, true},
        {"Mivo", 1096, true},  {"Cimo", 1096, true},  {"Lobi", 1099, false}, {"Cimo", 1098, false},
        {"Seva", 1096, false},
    };
    for (const Case& c : cases)
    {
        LoadSeries(c.series);
        int32_t counter = 77;
        Send(c.number, 0, reinterpret_cast<LPARAM>(&counter));
        EXPECT_EQ(counter != 77, c.counter) << c.series << " " << c.number;
    }
}

// The requests whose numbers carry the take-over mode in the Lobi, Mivo and Cimo builds answer at the
// counter's old 1097 there: Lobi's and Mivo's address step, Cimo's list of every address.
TEST_F(DeviceManagerSeriesBuilds, TheRequestsDisplacedByTheTakeOverModeAnswerAt1097)
{
    struct Case
    {
        const char* series;
        UINT listNumber; // every registered address
        UINT stepNumber; // one address step
    };
    const Case cases[] = {
        {"Seva", 1098, 1099}, {"Brax", 1098, 1099}, {"Lobi", 1098, 1097}, {"Mivo", 1098, 1097}, {"Cimo", 1097, 1099},
    };
    for (const Case& c : cases)
    {
        OpenIn(c.series);
        ASSERT_NE(Used("LK90"), 0u) << c.series;
        MonitorListRecord listed;
        EXPECT_EQ(SendWith(c.listNumber, 1, listed), 1) << c.series;
        EXPECT_EQ(listed.m_Items.GetSize(), 1) << c.series << " " << c.listNumber;
        AddressTextRequest request;
        ASSERT_EQ(Validate("LK90", request), 1) << c.series;
        const uint32_t before = request.m_Address.m_AddressNumber;
        EXPECT_EQ(SendWith(c.stepNumber, 1, request.m_Address), 1) << c.series << " " << c.stepNumber;
        EXPECT_EQ(request.m_Address.m_AddressNumber, before + 1) << c.series << " " << c.stepNumber;
    }
}

// Requests the older builds (and some of them Rask's) do not answer give 0; Seva's answers them.
TEST_F(DeviceManagerSeriesBuilds, UnansweredRequestsGiveNothing)
{
    struct Case
    {
        UINT number;
        const char* answering;
    };
    const Case cases[] = {
        {WM_DM_GET_TAG_PROTOCOL_KIND, "Seva Rask"}, // 1198
        {WM_DM_TAG_ADDRESS_MODE, "Seva"},           // 1170
        {WM_DM_GET_TAG_EDITOR_SHOWN, "Seva Rask Brax Tavo Lobi Mivo Cimo"},
    };
    for (const char* series : kSeries)
    {
        OpenIn(series);
        for (const Case& c : cases)
        {
            int32_t out = 0x7F7F7F7F;
            const bool answers = std::string(c.answering).find(series) != std::string::npos;
            // Answered: a non-zero result or the out value written.
            const LRESULT answer = Send(c.number, reinterpret_cast<WPARAM>(&out), reinterpret_cast<LPARAM>(&out));
            EXPECT_EQ(answer != 0 || out != 0x7F7F7F7F, answers) << series << " " << c.number;
        }
    }
}

// "aS" is no format of the older builds: the device has none, so its addresses are refused there.
TEST_F(DeviceManagerSeriesBuilds, TheOlderBuildsKnowTwentyFourFormats)
{
    for (const char* series : kSeries)
    {
        OpenIn(series);
        const bool newest = std::string(series) == "Seva" || std::string(series) == "Rask";
        AddressTextRequest request;
        EXPECT_EQ(Validate("AS10", request) == 1, newest) << series;
        EXPECT_EQ(Register("DR100") != 0, true) << series;
    }
}

// A text the parse refuses with a negative code registers nothing and answers 0 (a caller takes any
// other answer for a handle), in every build.
TEST_F(DeviceManagerSeriesBuilds, ARefusedTextRegistersNothing)
{
    m_projectManager->m_StationMode = 1;
    for (const char* series : kSeries)
    {
        OpenIn(series);
        for (UINT request : {WM_DM_FIND_TAG, WM_DM_PARSE_AND_REGISTER})
        {
            AddressTextRequest text;
            text.m_AddressText = "40:DR100"; // station 40 lies outside 0 to 31
            AddressHandle handle = 0;
            EXPECT_EQ(Send(request, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&handle)), 0)
                << series << " " << request;
            EXPECT_EQ(handle, 0u) << series << " " << request;
        }
        DeviceAddress first;
        EXPECT_EQ(Send(WM_DM_GET_ADDRESS, 1, reinterpret_cast<LPARAM>(&first)), 0) << series << ": none registered";
    }
}

// Rask's address-kind query takes wParam as a handle and, when none has it, as a device number; Seva's
// takes it as a handle only (outside the tag protocols).
TEST_F(DeviceManagerSeriesBuilds, RaskAsksTheAddressKindByHandleThenByDevice)
{
    for (const char* series : {"Rask", "Seva"})
    {
        OpenIn(series);
        const AddressHandle handle = Register("DR100");
        ASSERT_NE(handle, 0u);
        DeviceAddress address;
        ASSERT_EQ(Send(WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address)), 1);
        int32_t kind = -7;
        EXPECT_EQ(Send(1158, handle, reinterpret_cast<LPARAM>(&kind)), 1) << series;
        EXPECT_NE(kind, -7) << series;
        AddressTextRequest link;
        ASSERT_EQ(Validate("LK90", link), 1);
        const WPARAM device = link.m_Address.m_DeviceNumber; // no handle has this number
        ASSERT_EQ(Send(WM_DM_GET_ADDRESS, device, reinterpret_cast<LPARAM>(&address)), 0);
        kind = -7;
        EXPECT_EQ(Send(1158, device, reinterpret_cast<LPARAM>(&kind)), std::string(series) == "Rask" ? 1 : 0)
            << series;
    }
}
} // namespace

namespace
{
// The older builds drop a text's brackets before parsing it and validate it as the text without them.
TEST_F(DeviceManagerSeriesBuilds, TheOlderBuildsReadABracketedTextWithoutItsBrackets)
{
    for (const char* series : {"Brax", "Tavo", "Lobi", "Mivo", "Cimo"})
    {
        OpenIn(series);
        AddressTextRequest request;
        EXPECT_EQ(Validate("[DR1[0]0]", request), 1) << series;
        EXPECT_EQ(request.m_AddressText, CString("DR100")) << series;
    }
}
} // namespace

namespace
{
// Only the newest build refuses a text ending in '.' before parsing it; Rask's and the older builds
// parse it (the parser reads "DR100." as DR100).
TEST_F(DeviceManagerSeriesBuilds, OnlySevaRefusesATrailingPointBeforeParsing)
{
    for (const char* series : kSeries)
    {
        OpenIn(series);
        AddressTextRequest request;
        EXPECT_EQ(Validate("DR100.", request, 1), std::string(series) == "Seva" ? 0 : 1) << series;
    }
}
} // namespace

namespace
{
// The older builds' open takes the link areas of a project in the transfer format: from the project
// manager's record for set-up 46, else from the transfer file through the current serializer; the LK
// area then ends at its size - 1, so LK90 lies outside a size of 50. Without the transfer format the
// areas stay as defined (LK0 to LK199).
TEST_F(DeviceManagerSeriesBuilds, TheOlderOpenTakesTheTransferFormatsLinkAreas)
{
    struct Case
    {
        WPARAM setUp;
        LRESULT transferFormat;
        bool fromProjectManager;
        bool taken;
    };
    const Case cases[] = {{46, 1, true, true}, {0, 1, false, true}, {46, 0, true, false}, {0, 0, false, false}};
    SlotDouble serializer(m_process.Table(), SLOT_CURRENT_SERIALIZER);
    for (const Case& c : cases)
    {
        auto withSizes = [](LPARAM lParam)
        {
            auto& bundle = *reinterpret_cast<ProjectSettingsBundle*>(lParam);
            bundle.m_Settings.m_LinkAreaSizes[0] = 50;
            bundle.m_Settings.m_LinkAreaSizes[1] = 50;
            return 1;
        };
        m_projectManager->m_script = [&](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message == WM_PM_CHECK_TRANSFER_FORMAT)
                answer = c.transferFormat;
            else if (message == WM_PM_GET_PROJECT_INFO && c.fromProjectManager)
                answer = withSizes(lParam);
            else
                return false;
            return true;
        };
        serializer.m_script = [&](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_SER_LOAD_PROJECT_WORKER_B || c.fromProjectManager)
                return false;
            answer = withSizes(lParam);
            return true;
        };
        LoadSeries("Brax");
        m_projectManager->m_AnswersStations = true;
        CString path = FixturePath("SeriesDevices.def").c_str();
        ASSERT_EQ(Send(WM_DM_OPEN, c.setUp, reinterpret_cast<LPARAM>(&path)), 1);
        AddressTextRequest inside, outside;
        EXPECT_EQ(Validate("LK40", inside), 1) << c.setUp << " " << c.transferFormat;
        EXPECT_EQ(Validate("LK90", outside) == 1, !c.taken) << c.setUp << " " << c.transferFormat;
    }
    m_projectManager->m_script = nullptr;
}
} // namespace

namespace
{
// The open of a project of the current format reads the link areas of its logging file through the
// current serializer, at the number the series' serializer reads them by: Seva's 1112, Rask's 1111
// (where Seva's serializer refreshes the device tags). With the sizes read, LK90 lies outside a size of
// 50; the other number is not sent.
TEST_F(DeviceManagerSeriesBuilds, TheOpenReadsTheLoggingFilesLinkAreasAtTheSerializersNumber)
{
    const struct
    {
        const char* series;
        UINT number;
        UINT other;
    } cases[] = {{"Seva", 1112, 1111}, {"Rask", 1111, 1112}};
    SlotDouble serializer(m_process.Table(), SLOT_CURRENT_SERIALIZER);
    m_projectManager->m_script = [](UINT message, WPARAM, LPARAM, LRESULT& answer)
    {
        if (message != WM_PM_CHECK_FORMAT_VERSION)
            return false;
        answer = 1;
        return true;
    };
    for (const auto& c : cases)
    {
        std::vector<UINT> sent;
        serializer.m_script = [&](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            sent.push_back(message);
            if (message != c.number)
                return false;
            auto& bundle = *reinterpret_cast<ProjectSettingsBundle*>(lParam);
            bundle.m_Settings.m_LinkAreaSizes[0] = 50;
            bundle.m_Settings.m_LinkAreaSizes[1] = 50;
            answer = 1;
            return true;
        };
        LoadSeries(c.series);
        m_projectManager->m_AnswersStations = true;
        CString path = FixturePath("SeriesDevices.def").c_str();
        ASSERT_EQ(Send(WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&path)), 1) << c.series;
        EXPECT_NE(std::find(sent.begin(), sent.end(), c.number), sent.end()) << c.series;
        EXPECT_EQ(std::find(sent.begin(), sent.end(), c.other), sent.end()) << c.series;
        AddressTextRequest inside, outside;
        EXPECT_EQ(Validate("LK40", inside), 1) << c.series;
        EXPECT_NE(Validate("LK90", outside), 1) << c.series << ": the sizes read";
    }
    m_projectManager->m_script = nullptr;
}
} // namespace

namespace
{
// Rask has no native controller tags: its check of a tag's device takes no string area for "INT" (text
// 25096, 0), where Seva's takes it.
TEST_F(DeviceManagerSeriesBuilds, RaskTakesNoStringAreaForAWordTag)
{
    SlotDouble texts(m_process.Table(), SLOT_STRING_RESOURCES);
    std::vector<WPARAM> asked;
    texts.m_script = [&asked](UINT message, WPARAM wParam, LPARAM, LRESULT&)
    {
        if (message == WM_STR_GET_MESSAGE_TEXT)
            asked.push_back(wParam);
        return false;
    };
    for (const char* series : {"Rask", "Seva"})
    {
        LoadSeries(series);
        ASSERT_EQ(Open("NativeTags.def"), 1) << series;
        const bool rask = std::string(series) == "Rask";
        asked.clear();
        MessageBoxAnswerer boxes;
        CString use = "INT";
        const WPARAM stringArea = 6;
        EXPECT_EQ(SendWith(WM_DM_CHECK_TAG_DEVICE_USE, stringArea, use), rask ? 0 : 1) << series;
        const auto shown = boxes.Boxes();
        EXPECT_EQ(shown.size(), rask ? 1u : 0u) << series;
        EXPECT_EQ(asked, rask ? std::vector<WPARAM>{25096} : std::vector<WPARAM>{}) << series;
    }
}
} // namespace
