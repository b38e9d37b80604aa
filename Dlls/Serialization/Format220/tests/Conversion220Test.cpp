// The whole-project conversion of format 2.20 (1043) through the installed Brax 2.20 library in slot 19,
// with the installed Brax picture manager and doubles of the project database, the project manager, the
// progress window and the current-format serializer: the screen list handed on first and without a
// progress line, then "Project.dat" (its comment lines and project values kept from the file it
// replaces), "Device.dat", "Picture.dat" from the packed picture data and the messages. A request without
// its progress window or folder does no work and answers 0; a damaged picture data file fails its step.
#include "SideFiles410Fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CIniFile.h"
#include "ConversionProgressLines.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "ProjectFiles200Golden.h"
#include "ScreenFile200Golden.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SectionKeyImage.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SideFiles/DeviceDatFile.h"
#include "SlotTable.h"

namespace Conversion220Test
{
using namespace ConversionProgressLines;

// One picture of R = 2, N = 1, S = 4, the name "Gauge" and the reserved word (the data file's table).
std::string OnePictureData()
{
    return ExpectedBytes()
        .U32(12)
        .I16(21).U16(0).U32(0)
        .U32(4).I16(2).I16(1).Raw("ab##").Raw(std::string("Gauge\0\0\0", 8)).U32(0)
        .Bytes();
}

class Conversion220 : public SideFiles410Fixture
{
protected:
    Conversion220() : SideFiles410Fixture("Brax\\BraxSerialization_220.dll")
    {
        const RecordingWindow::Script base = m_database.GetScript();
        m_database.SetScript(
            [base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                auto* text = reinterpret_cast<CString*>(lParam);
                if (message == WM_PDB_GET_KIND_TEXT)
                    *text = wParam == 0 ? "B" : "P";
                else if (message == WM_PDB_GET_SCREEN_EXTENSION)
                    *text = "scr";
                else if (message == WM_PDB_GET_TAG_ARCHIVE_EXTENSION)
                    *text = "tgz";
                else if (message == WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                    *text = "prj";
                else if (message == WM_PDB_GET_PICTURE_CONTAINER_EXTENSION)
                    *text = "pic";
                else if (message == WM_PDB_GET_PACKED_CONTAINER_EXTENSION)
                    *text = "pcz";
                else if (message == WM_PDB_GET_LANGUAGE_TEXT)
                    *text = "Messages.txt";
                else
                    return base(message, wParam, lParam);
                return 1;
            });
        const std::string folder = m_folder.Path();
        m_projectManager.SetScript(
            [folder](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_NAME)
                    *reinterpret_cast<CString*>(lParam) = "PRJ";
                else if (message == WM_PM_GET_PROJECT_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = folder.c_str();
                else
                    return 0;
                return 1;
            });
        m_progress.SetScript(RecordingLines(m_lines, m_polls, m_neverCancel));
        m_currentSerializer.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SER_SAVE_SCREENS_FILE)
                    return 0;
                const auto& list = *reinterpret_cast<const CScreenIndexRecord*>(lParam);
                m_listedScreens = list.GetCount();
                for (int i = 0; i < list.GetCount(); ++i)
                {
                    const ScreenFileRequest& screen = *list.GetScreen(i);
                    ObjectListsRecord counters = screen.m_ObjectLists;
                    m_listed.push_back(std::string(screen.m_FileName) + " " + std::to_string(screen.m_ScreenNumber) +
                                       " " + std::to_string(counters.ObjectCount()));
                }
                for (int i = 0; i < list.m_GroupStarts.GetSize(); ++i)
                    m_groupStarts.push_back(list.m_GroupStarts[i]);
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, m_currentSerializer.Handle());
        ::CreateDirectoryA(File("LIB").c_str(), nullptr);
        m_folder.Write("PRJ.prj", golden200::TransferFile({}));
        {
            CIniFile projectDat(File("Project.dat").c_str(), "PRJ", 1);
            projectDat.WriteInt("PC", 2);
            projectDat.WriteString("PCL-0", "first");
            projectDat.WriteString("PCL-1", "second");
            projectDat.WriteInt("CT", 7);
            projectDat.WriteInt("AT", 9);
        }
        WritePacked(OnePictureData());
        // The picture manager registers its window through the process's hub, as the serializer did.
        m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
        m_pictureManager = AfxLoadLibrary(InstalledFile("Brax\\BraxPictureManager.dll").c_str());
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    }
    ~Conversion220() override
    {
        if (m_pictureManager != nullptr)
            AfxFreeLibrary(m_pictureManager);
        m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr);
    }

    void WritePacked(const std::string& bytes)
    {
        m_folder.Write("plain.bin", bytes);
        ASSERT_EQ(CPictureLibraryCodec().CompressFile(File("plain.bin").c_str(), File("PRJ.pcz").c_str()), 1);
        ::DeleteFileA(File("plain.bin").c_str());
    }
    LRESULT Convert(HWND progress)
    {
        const CString folder = Folder();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(progress),
                          reinterpret_cast<LPARAM>(&folder));
    }
    static std::string Screen(int kind, int16_t number)
    {
        golden200::ScreenBytes screen;
        screen.kind = kind;
        screen.number = number;
        return screen.Build();
    }
    bool Exists(const char* name) const { return ::GetFileAttributesA(File(name).c_str()) != INVALID_FILE_ATTRIBUTES; }

    RecordingWindow m_progress;
    RecordingWindow m_currentSerializer;
    DeviceManagerDouble m_addresses{m_process};
    HINSTANCE m_pictureManager = nullptr;
    std::vector<ProgressLine> m_lines;
    int m_polls = 0;
    const int m_neverCancel = 0;
    int m_listedScreens = -1;
    std::vector<std::string> m_listed; // "<file name> <number> <part count>"
    std::vector<DWORD> m_groupStarts;
};

TEST_F(Conversion220, TheInstalledLibraryConvertsTheFolder)
{
    ASSERT_NE(m_pictureManager, nullptr);
    ASSERT_EQ(Convert(m_progress.Handle()), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const std::vector<ProgressLine> expected = Joined({{kPoll, kPoll}, FileStep("Project.dat"),
                                                       FileStep("Device.dat"), FileStep("Picture.dat"),
                                                       FileStep("Message.dat")});
    EXPECT_EQ(m_lines, expected);
    EXPECT_EQ(m_listedScreens, 0) << "a folder of no screen still hands its list on";
}

// Two base screens and a popup screen: one group each kind, each screen named by its prefix and number
// and listed with its counters.
TEST_F(Conversion220, TheScreensAreListedByKindAsTheyLoad)
{
    m_folder.Write("B0012.scr", Screen(0, 12));
    m_folder.Write("B0003.scr", Screen(0, 3));
    m_folder.Write("P0001.scr", Screen(1, 1));
    ASSERT_EQ(Convert(m_progress.Handle()), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    ASSERT_EQ(m_listed.size(), 3u);
    std::sort(m_listed.begin(), m_listed.begin() + 2);
    EXPECT_EQ(m_listed, (std::vector<std::string>{"B0003.scr 3 0", "B0012.scr 12 0", "P0001.scr 1 0"}));
    EXPECT_EQ(m_groupStarts, (std::vector<DWORD>{0, 2}));

    SectionKeys project = ReadSectionKeys(File("Project.dat"), true);
    EXPECT_EQ(project["PRJ"]["PC"], "2");
    EXPECT_EQ(project["PRJ"]["PCL-0"], "first");
    EXPECT_EQ(project["PRJ"]["PCL-1"], "second");
    EXPECT_EQ(project["PRJ"]["CT"], "7");
    EXPECT_EQ(project["PRJ"]["AT"], "9");
    EXPECT_EQ(project["PRJ"]["AOB"], "1");
    EXPECT_EQ(project["PRJ"]["AOSS"], "1");
    EXPECT_EQ(project["PRJ"]["OI"], "14");
    EXPECT_EQ(project["PRJ"].count("PATH"), 0u);

    // The binary project file's ten addresses, one device each (the three system addresses, the two
    // triggers' three, the two alarm addresses and the two alarm words'), every use the project's.
    DeviceFileRecord devices;
    ASSERT_EQ(DeviceDatFile(0, true).Read(Folder() + "Device.dat", devices), 1);
    EXPECT_EQ(devices.m_Addresses.GetSize(), 10);
    for (int i = 0; i < devices.m_Addresses.GetSize(); ++i)
    {
        const auto& device = *static_cast<const AddressUseRecord*>(devices.m_Addresses[i]);
        for (int k = 0; k < device.m_Uses.GetSize(); ++k)
            EXPECT_EQ(device.m_Uses[k]->m_ScreenKind, -1) << i;
    }
    SectionKeys pictures = ReadSectionKeys(File("Picture.dat"), true);
    EXPECT_EQ(pictures["LIB"]["LCNT"], "1");
    EXPECT_EQ(pictures["LIB1"]["LNM"], "Pic_Lib");
    EXPECT_EQ(pictures["PIC1-1"]["PID"], "21");
    EXPECT_EQ(pictures["PIC1-1"]["PNAME"], "Gauge");
    EXPECT_EQ(TempFolder::Read(File("PRJ.pic")), OnePictureData());
    EXPECT_EQ(TempFolder::Read(File("LIB\\Gauge.SBP")), std::string("ab\0\0", 4));
}

// Without a progress window (or a folder) the request does nothing and answers 0: no file is made.
TEST_F(Conversion220, WithoutItsProgressWindowNothingIsDone)
{
    ::DeleteFileA(File("Project.dat").c_str());
    EXPECT_EQ(Convert(nullptr), 0);
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(m_progress.Handle()), 0), 0);
    EXPECT_TRUE(m_lines.empty());
    EXPECT_EQ(m_listedScreens, -1);
    for (const char* name : {"Project.dat", "Device.dat", "Picture.dat", "PRJ.pic"})
        EXPECT_FALSE(Exists(name)) << name;
}

// A picture data file whose rows overrun their data size fails the picture step: nothing is handed over,
// neither "Picture.dat" nor the expansion is written, no later step runs, and the files the steps before
// it wrote are put back as they were: the folder is left as it was.
TEST_F(Conversion220, ADamagedPictureDataFileFailsItsStep)
{
    std::string damaged = OnePictureData();
    damaged[12] = 3; // S = 3 < R rounded up to 4
    WritePacked(damaged);
    EXPECT_EQ(Convert(m_progress.Handle()), 0);
    const std::vector<ProgressLine> expected = Joined({{kPoll, kPoll}, FileStep("Project.dat"),
                                                       FileStep("Device.dat"), FileStep("Picture.dat", false)});
    EXPECT_EQ(m_lines, expected);
    EXPECT_FALSE(Exists("Picture.dat"));
    EXPECT_FALSE(Exists("PRJ.pic"));
    EXPECT_FALSE(Exists("LIB\\Gauge.SBP"));
    EXPECT_FALSE(Exists("Device.dat"));
    SectionKeys project = ReadSectionKeys(File("Project.dat"), true);
    EXPECT_EQ(project["PRJ"].count("OI"), 0u) << "the old Project.dat";
    EXPECT_EQ(project["PRJ"]["CT"], "7");
}
// A "Project.dat" that cannot be written (a folder stands where its new copy goes) fails the project
// step; format 2.20 tells message 264 only for a full disk, so no such box is shown, and the old file
// stays.
TEST_F(Conversion220, AProjectDatThatCannotBeWrittenFailsItsStepWithoutTheDiskFullText)
{
    ASSERT_TRUE(::CreateDirectoryA(File("Project.dat.new").c_str(), nullptr));
    EXPECT_EQ(Convert(m_progress.Handle()), 0);
    ::RemoveDirectoryA(File("Project.dat.new").c_str());
    EXPECT_EQ(m_lines, Joined({{kPoll, kPoll}, FileStep("Project.dat", false)}));
    for (const auto& box : m_boxes.Boxes())
        EXPECT_NE(box.text, "text 264");
    EXPECT_EQ(ReadSectionKeys(File("Project.dat"), true)["PRJ"]["PCL-0"], "first");
}
} // namespace Conversion220Test
