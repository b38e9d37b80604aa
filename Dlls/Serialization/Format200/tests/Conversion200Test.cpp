// The whole-project conversion of format 2.00 (1043). A run over a window of the 2.00 build with a
// recording stand-in in slot 19 shows the step order, the progress lines, the cancel and each step's
// failure; the installed library in slot 19 converts as far as its workers are built.
#include "SideFiles410Fixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CCrossRefRegistry.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "Format200/Conversion/CConversionRun.h"
#include "Format200/Documents/ScreenDocumentFormat200.h"
#include "Format200/Serializer200Builds.h"
#include "ConversionProgressLines.h"
#include "ProjectFiles200Golden.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Values/CPictureEntry.h"
#include "Records/Values/CPictureLibrary.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "ScreenFile200Golden.h"
#include "Service/CSerializerWnd.h"
#include "Format230/Documents/CSaveDecliningScreenDocument.h"
#include "FormatProfile.h"
#include "SideFiles/DeviceDatFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SlotTable.h"

namespace Conversion200Test
{
using namespace ConversionProgressLines;

constexpr UINT kPictureImport = 1;
constexpr UINT kPictureWrite = 2;
const std::vector<std::string> kAllListed = {"B0003.scr", "B0012.scr", "P0001.scr"};

// A device the Device.dat request received: its address number and its uses' kinds and screens.
struct ReceivedDevice
{
    uint32_t number;
    std::vector<std::pair<int32_t, int32_t>> uses;
};

class Conversion200 : public SideFiles410Fixture
{
protected:
    Conversion200() : SideFiles410Fixture("Brax\\BraxSerialization_200.dll")
    {
        const RecordingWindow::Script base = m_database.GetScript();
        m_database.SetScript(
            [this, base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                auto* text = reinterpret_cast<CString*>(lParam);
                if (message == WM_PDB_GET_KIND_TEXT)
                    *text = wParam == 0 ? "B" : "P";
                else if (message == WM_PDB_GET_SCREEN_EXTENSION)
                    *text = "scr";
                else if (message == WM_PDB_GET_TAG_ARCHIVE_EXTENSION)
                    *text = "tgz";
                else if (message == WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                    *text = m_projectFileExtension;
                else
                    return base(message, wParam, lParam);
                return 1;
            });
        m_progress.SetScript(RecordingLines(m_lines, m_polls, m_cancelAtPoll));
        m_currentSerializer.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SER_SAVE_SCREENS_FILE)
                    return 0;
                EXPECT_EQ(*reinterpret_cast<const CString*>(wParam), Folder());
                const auto& list = *reinterpret_cast<const CScreenIndexRecord*>(lParam);
                for (int i = 0; i < list.GetCount(); ++i)
                {
                    const ScreenFileRequest& screen = *list.GetScreen(i);
                    m_listed.push_back(static_cast<LPCSTR>(screen.m_FilePath));
                    m_listedNames.push_back(static_cast<LPCSTR>(screen.m_FileName));
                    m_listedSizes.push_back({screen.m_Width, screen.m_Height});
                }
                for (int i = 0; i < list.m_GroupStarts.GetSize(); ++i)
                    m_groupStarts.push_back(list.m_GroupStarts[i]);
                return m_screensAnswer;
            });
        m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, m_currentSerializer.Handle());
        m_folder.Write("B0012.scr", Screen(0, 12));
        m_folder.Write("B0003.scr", Screen(0, 3));
        m_folder.Write("P0001.scr", Screen(1, 1, 200, 100));
        golden200::TransferFileBytes transfer;
        transfer.triggers = {{0, 0, 30, 0}, {3, 2, 61, 62}};
        m_folder.Write("PRJ.t2f", golden200::TransferFile(transfer));
    }
    ~Conversion200() override { m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr); }

    static std::string Screen(int kind, int16_t number, int16_t width = 640, int16_t height = 480)
    {
        golden200::ScreenBytes screen;
        screen.kind = kind;
        screen.number = number;
        screen.width = width;
        screen.height = height;
        return screen.Build();
    }

    // A run over a window of the 2.00 build whose requests to slot 19 go to the recording stand-in.
    LRESULT RunWithStandIn()
    {
        RecordingWindow library(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                m_libraryRequests.push_back(message);
                return message == WM_SER_LOAD_MESSAGE_FILE ? m_messageAnswer : 0;
            });
        const HWND installed = GetSlotWindow(SLOT_SERIALIZER);
        m_process.Table().RegisterSlot(SLOT_SERIALIZER, library.Handle());
        CSerializerWnd window(ser200::Brax200Build());
        window.SetDocumentFactory(m_documents);
        ser200::ConversionWorkers200 workers;
        workers.importPictureStore = &ImportPictures;
        workers.writePictureDat = &WritePictures;
        if (m_rows220)
        {
            workers.projectFile = ser200::kProjectFile220;
            workers.screenListFromLoads = true;
            workers.projectReadWithProjectDat = true;
        }
        s_fixture = this;
        // a folder in the file's place: "Device.dat" cannot be written
        const CString deviceFile = Folder() + "Device.dat";
        if (m_deviceAnswer != 1)
            ::CreateDirectoryA(deviceFile, nullptr);
        ser200::CConversionRun run(window, m_progress.Handle(), Folder(), workers);
        const LRESULT answer = run.Run();
        if (m_deviceAnswer != 1)
            ::RemoveDirectoryA(deviceFile);
        m_process.Table().RegisterSlot(SLOT_SERIALIZER, installed);
        return answer;
    }

    // The picture workers' stand-ins: the store gives one library of one picture, and the list written
    // is the one imported.
    static int ImportPictures(const CString& folder, CPictureLibraryList& list)
    {
        EXPECT_EQ(folder, s_fixture->Folder());
        s_fixture->m_libraryRequests.push_back(kPictureImport);
        auto* library = new CPictureLibrary;
        library->m_LibraryName = "Pic_Lib";
        auto* picture = new CPictureEntry;
        picture->m_PictureNumber = 5;
        library->m_Pictures.Add(TakeOwnership(picture));
        list.m_Libraries.Add(TakeOwnership(library));
        return s_fixture->m_importAnswer;
    }

    static int WritePictures(const CString& folder, CPictureLibraryList& list)
    {
        EXPECT_EQ(folder, s_fixture->Folder());
        s_fixture->m_libraryRequests.push_back(kPictureWrite);
        EXPECT_EQ(list.m_Libraries.GetSize(), 1);
        EXPECT_EQ(list.GetLibrary(0)->m_LibraryName, "Pic_Lib");
        return s_fixture->m_pictureAnswer;
    }

    // The devices of the "Device.dat" the run wrote, read back in the profile's layout.
    void TakeWrittenDevices()
    {
        DeviceFileRecord devices;
        const bool triple = ser200::kBrax200Profile.layouts.deviceFiles->deviceDatAddressTriple;
        ASSERT_EQ(DeviceDatFile(0, triple).Read(Folder() + "Device.dat", devices), 1);
        for (int i = 0; i < devices.m_Addresses.GetSize(); ++i)
        {
            const auto& device = *static_cast<const AddressUseRecord*>(devices.m_Addresses[i]);
            ReceivedDevice received = {device.m_Address.m_AddressNumber, {}};
            for (int k = 0; k < device.m_Uses.GetSize(); ++k)
                received.uses.push_back({device.m_Uses[k]->m_ScreenKind, device.m_Uses[k]->m_ScreenNumber});
            m_devices.push_back(received);
        }
    }

    // The screen list's names, the base screens (found in the folder's order) sorted among themselves.
    std::vector<std::string> ListedByKind() const
    {
        std::vector<std::string> names = m_listed;
        if (names.size() == 3)
            std::sort(names.begin(), names.begin() + 2);
        return names;
    }

    int ColoursAsked() const { return m_database.Count(WM_PDB_COLOUR_TO_RGB); }

    static Conversion200* s_fixture;
    RecordingWindow m_progress;
    RecordingWindow m_currentSerializer;
    DeviceManagerDouble m_addresses{m_process};
    std::vector<ProgressLine> m_lines;
    int m_polls = 0;
    int m_cancelAtPoll = 0; // 0: never
    LRESULT m_screensAnswer = 1;
    LRESULT m_deviceAnswer = 1;
    int m_importAnswer = 1;
    int m_pictureAnswer = 1;
    LRESULT m_messageAnswer = 1;
    std::vector<std::string> m_listed;
    std::vector<std::string> m_listedNames;
    std::vector<std::pair<int32_t, int32_t>> m_listedSizes;
    std::vector<DWORD> m_groupStarts;
    bool m_rows220 = false;
    ScreenDocumentFactory m_documents = &ser200::NewScreenDocument;
    const char* m_projectFileExtension = "t2f";
    std::vector<UINT> m_libraryRequests; // with the picture workers' calls
    std::vector<ReceivedDevice> m_devices;
};

Conversion200* Conversion200::s_fixture = nullptr;

// Every step in its order: the screen passes and the transfer file without lines, then each file step
// between its name and result, a poll before the first step and after every one. The screen list goes
// to the current serializer by kind, each named by its number; Device.dat and the messages to slot 19.
TEST_F(Conversion200, EveryStepRunsInItsOrderBetweenItsProgressLines)
{
    ASSERT_EQ(RunWithStandIn(), 1);
    const std::vector<ProgressLine> expected =
        Joined({{kPoll, kPoll, kPoll, kPoll}, FileStep("Project.dat"), FileStep("Screens.dat"),
                FileStep("Device.dat"), FileStep("Picture.dat"), FileStep("Message.dat")});
    EXPECT_EQ(m_lines, expected);
    EXPECT_EQ(ColoursAsked(), 6) << "three screens loaded for their uses, then again for the list";
    EXPECT_EQ(ListedByKind(), kAllListed);
    EXPECT_EQ(m_listedSizes, (std::vector<std::pair<int32_t, int32_t>>{{640, 480}, {640, 480}, {200, 100}}))
        << "each screen's size from its header";
    EXPECT_EQ(m_groupStarts, (std::vector<DWORD>{0, 2}));
    EXPECT_EQ(m_libraryRequests,
              (std::vector<UINT>{kPictureImport, kPictureWrite, WM_SER_LOAD_MESSAGE_FILE}));
    EXPECT_NE(GetFileAttributesA(File("Project.dat").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A build may wrap its screen documents: the run loads, collects and lists each screen through the
// document interface, none skipped for not being of a concrete class.
TEST_F(Conversion200, AWrappedScreenDocumentIsLoadedAndListedThroughItsInterface)
{
    m_documents = [](ScreenDocumentHost& host, int kind) -> IScreenArchiveDocument*
    { return CSaveDecliningScreenDocument::Wrap(ser200::NewScreenDocument(host, kind)); };
    ASSERT_EQ(RunWithStandIn(), 1);
    EXPECT_EQ(ListedByKind(), kAllListed);
    EXPECT_EQ(ColoursAsked(), 6) << "every screen loaded for its uses and for the list";
}

// The transfer file's uses become one device an address, in the body's order: the third system address,
// the first (used again by the first trigger), the second, the second trigger's two, the alarm
// addresses and the alarm words'. The unused triggers' device 0 is none. Every use is the project's.
TEST_F(Conversion200, TheDeviceListHoldsEachAddressOnceWithAllItsUses)
{
    ASSERT_EQ(RunWithStandIn(), 1);
    TakeWrittenDevices();
    std::vector<uint32_t> numbers;
    for (const ReceivedDevice& device : m_devices)
    {
        numbers.push_back(device.number);
        for (const auto& use : device.uses)
            EXPECT_EQ(use, (std::pair<int32_t, int32_t>{-1, 0})) << device.number;
    }
    EXPECT_EQ(numbers, (std::vector<uint32_t>{32, 30, 31, 61, 62, 40, 41, 50, 51}));
    ASSERT_EQ(m_devices.size(), 9u);
    EXPECT_EQ(m_devices[1].uses.size(), 2u);
    EXPECT_EQ(m_devices[0].uses.size(), 1u);
}

// A cancel seen at a poll skips every later step and poll and answers -101, even after steps that
// succeeded; a cancel at the first poll loads no screen.
TEST_F(Conversion200, ACancelSkipsEveryLaterStep)
{
    struct Case
    {
        int poll;
        int colours;           // screens loaded
        size_t listed;         // screens sent to the current serializer
        size_t libraryAsked;   // requests of slot 19 and the picture steps
    };
    const Case cases[] = {{1, 0, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}, {5, 3, 0, 0}, {6, 6, 3, 0}, {7, 6, 3, 0}};
    for (const Case& c : cases)
    {
        m_lines.clear();
        m_polls = 0;
        m_cancelAtPoll = c.poll;
        m_listed.clear();
        m_libraryRequests.clear();
        m_database.Clear();
        EXPECT_EQ(RunWithStandIn(), ser200::CConversionRun::kCancelled) << c.poll;
        EXPECT_EQ(m_polls, c.poll);
        EXPECT_EQ(ColoursAsked(), c.colours) << c.poll;
        EXPECT_EQ(m_listed.size(), c.listed) << c.poll;
        EXPECT_EQ(m_libraryRequests.size(), c.libraryAsked) << c.poll;
    }
}

// A step that answers other than 1 ends the run with its answer and text 118; no later step runs. A
// screen that does not load ends the screen pass with 0 before any file step.
TEST_F(Conversion200, AFailingStepEndsTheRun)
{
    enum Failing
    {
        kScreen,
        kScreens,
        kDevice,
        kImport,
        kWrite,
        kMessage
    };
    struct Case
    {
        Failing step;
        std::vector<ProgressLine> lines;
        size_t libraryAsked;
    };
    const std::vector<ProgressLine> start = {kPoll, kPoll, kPoll, kPoll};
    const Case cases[] = {
        {kScreen, {kPoll, kPoll}, 0},
        {kScreens, Joined({start, FileStep("Project.dat"), FileStep("Screens.dat", false)}), 0},
        {kDevice, Joined({start, FileStep("Project.dat"), FileStep("Screens.dat"), FileStep("Device.dat", false)}), 0},
        {kImport,
         Joined({start, FileStep("Project.dat"), FileStep("Screens.dat"), FileStep("Device.dat"),
                 FileStep("Picture.dat", false)}),
         1},
        {kWrite,
         Joined({start, FileStep("Project.dat"), FileStep("Screens.dat"), FileStep("Device.dat"),
                 FileStep("Picture.dat", false)}),
         2},
        {kMessage,
         Joined({start, FileStep("Project.dat"), FileStep("Screens.dat"), FileStep("Device.dat"),
                 FileStep("Picture.dat"), FileStep("Message.dat", false)}),
         3},
    };
    for (const Case& c : cases)
    {
        m_lines.clear();
        m_libraryRequests.clear();
        m_screensAnswer = c.step == kScreens ? 0 : 1;
        m_deviceAnswer = c.step == kDevice ? 0 : 1;
        m_importAnswer = c.step == kImport ? 0 : 1;
        m_pictureAnswer = c.step == kWrite ? 0 : 1;
        m_messageAnswer = c.step == kMessage ? 0 : 1;
        m_folder.Write("B0003.scr", c.step == kScreen ? Screen(0, 3).substr(0, 40) : Screen(0, 3));
        EXPECT_EQ(RunWithStandIn(), 0) << c.step;
        EXPECT_EQ(m_lines, c.lines) << c.step;
        EXPECT_EQ(m_libraryRequests.size(), c.libraryAsked) << c.step;
    }
}

// Without popup screens the popup pass runs over none; without a current serializer the screen list
// is not written and the run fails there; without a progress window nothing runs.
TEST_F(Conversion200, EmptyPassesAndMissingWindows)
{
    ASSERT_TRUE(DeleteFileA(File("P0001.scr").c_str()));
    ASSERT_EQ(RunWithStandIn(), 1);
    EXPECT_EQ(m_groupStarts, std::vector<DWORD>{0});

    m_lines.clear();
    m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr);
    EXPECT_EQ(RunWithStandIn(), 0);
    ASSERT_GE(m_lines.size(), 5u);
    EXPECT_EQ(m_lines[m_lines.size() - 3].text, "text 118");

    CSerializerWnd window(ser200::Brax200Build());
    ser200::CConversionRun run(window, nullptr, Folder(), ser200::ConversionWorkers200());
    m_database.Clear();
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(m_database.Count(WM_PDB_GET_KIND_TEXT), 0);
}

// A project archive in the folder is unpacked in place of writing Device.dat: the device request is
// not sent, and an archive the packer refuses fails the step.
TEST_F(Conversion200, AProjectArchiveIsUnpackedInPlaceOfTheDeviceList)
{
    m_folder.Write("PRJ.tgz", "not an archive");
    EXPECT_EQ(RunWithStandIn(), 0);
    EXPECT_TRUE(m_libraryRequests.empty());
    ASSERT_GE(m_lines.size(), 3u);
    EXPECT_EQ(m_lines[m_lines.size() - 5].text, "Device.dat");
    EXPECT_EQ(m_lines[m_lines.size() - 3].text, "text 118");
}

// Format 2.20's rows: each screen is loaded once and listed with its counters right after the loads, the list going to the current serializer before any file step and without a
// progress line; the project's uses come from the binary project file of the database's extension,
// read in the "Project.dat" step (no poll between them), and no "Screens.dat" step follows.
TEST_F(Conversion200, TheFormat220RowsListTheScreensAsTheyLoad)
{
    m_rows220 = true;
    m_projectFileExtension = "prj";
    ASSERT_TRUE(MoveFileA(File("PRJ.t2f").c_str(), File("PRJ.prj").c_str()));
    ASSERT_EQ(RunWithStandIn(), 1);
    const std::vector<ProgressLine> expected = Joined({{kPoll, kPoll}, FileStep("Project.dat"),
                                                       FileStep("Device.dat"), FileStep("Picture.dat"),
                                                       FileStep("Message.dat")});
    EXPECT_EQ(m_lines, expected);
    EXPECT_EQ(ColoursAsked(), 3) << "each screen loaded once";
    std::vector<std::string> names = m_listedNames;
    ASSERT_EQ(names.size(), 3u);
    std::sort(names.begin(), names.begin() + 2);
    EXPECT_EQ(names, kAllListed);
    EXPECT_EQ(m_listed[2], File("P0001.scr"));
    EXPECT_EQ(m_groupStarts, (std::vector<DWORD>{0, 2}));
    TakeWrittenDevices();
    EXPECT_EQ(m_devices.size(), 9u) << "the binary project file's uses";
}

// Under the 2.20 rows a screen that does not load fails the screen step: no list is written and no file
// step runs. A cancel after "Project.dat" lets it finish and skips the later steps.
TEST_F(Conversion200, TheFormat220ScreenStepFailsWholeAndACancelEndsAfterProjectDat)
{
    m_rows220 = true;
    m_folder.Write("B0003.scr", Screen(0, 3).substr(0, 40));
    EXPECT_EQ(RunWithStandIn(), 0);
    EXPECT_TRUE(m_listed.empty());
    EXPECT_EQ(m_lines, (std::vector<ProgressLine>{kPoll, kPoll}));

    m_folder.Write("B0003.scr", Screen(0, 3));
    m_lines.clear();
    m_polls = 0;
    m_cancelAtPoll = 3;
    EXPECT_EQ(RunWithStandIn(), ser200::CConversionRun::kCancelled);
    EXPECT_EQ(m_lines, Joined({{kPoll, kPoll}, FileStep("Project.dat")}));
    EXPECT_NE(GetFileAttributesA(File("Project.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(m_libraryRequests.empty());
}

TEST(Conversion200Names, TheScreenNumberFollowsThePrefixUpToTheLastPoint)
{
    struct Case
    {
        const char* path;
        const char* prefix;
        int32_t number;
    };
    const Case cases[] = {
        {"C:\\P\\B0012.scr", "B", 12},      {"C:\\P.x\\Base0003.scr", "Base", 3},
        {"C:\\P\\B0012.old.scr", "B", 12},  {"B7", "B", 7},
        {"C:\\P\\Bxy.scr", "B", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ser200::ScreenNumberOfFile(c.path, c.prefix), c.number) << c.path;
}

// Through the installed library in slot 19: the screens, the transfer file, Project.dat, the screen list
// and "Device.dat" are converted; the folder holds no picture store, so the picture step ends the run
// with 0, and the files written before it are taken back. A request without a progress window or
// folder answers 0.
TEST_F(Conversion200, TheInstalledLibraryConvertsAsFarAsItsWorkersAreBuilt)
{
    const CString folder = Folder();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(m_progress.Handle()),
                         reinterpret_cast<LPARAM>(&folder)),
              0);
    const std::vector<ProgressLine> expected = Joined({{kPoll, kPoll, kPoll, kPoll}, FileStep("Project.dat"),
                                                       FileStep("Screens.dat"), FileStep("Device.dat"),
                                                       FileStep("Picture.dat", false)});
    EXPECT_EQ(m_lines, expected);
    EXPECT_EQ(ListedByKind(), kAllListed);
    for (const char* name : {"Project.dat", "Device.dat"})
        EXPECT_EQ(GetFileAttributesA(File(name).c_str()), INVALID_FILE_ATTRIBUTES) << name;

    m_lines.clear();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, 0, reinterpret_cast<LPARAM>(&folder)), 0);
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(m_progress.Handle()), 0),
              0);
    EXPECT_TRUE(m_lines.empty());
}
} // namespace Conversion200Test
