// The host link as a network of stations, as an engineer gives it to a project in the installed
// program: Convert Project (to other settings) with the station network ticked in the converted
// project's settings, then the host interface driver page's link address block filled on the real
// sheet with a tag for the first network channel, the project saved, the program ended and started
// again on the saved file: the pages show the network, the block's switches, its addresses and the
// channel's tag as they were, and the saved communication settings file holds the block in its
// network block.
#include "SevaProjectTest.h"

#include <cstring>

#include "ArchivePacker.h"

#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"

namespace StationNetworkProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
// Convert Project, into a copy with other settings.
constexpr WPARAM kConvertProjectCopy = 35121;
constexpr char kConvertedName[] = "Line6";
// The first user communication, the use a network channel carries, and the channel's first mode.
constexpr int kUserCommunication1 = 16;
constexpr int kChannelMode1 = 1;
// The communication settings file: its head of 164 bytes with ten table entries of 16 bytes from byte
// 4, each the port's use at 2 and the offset of its use's settings record at 12 (the host link's, use
// 1, is the network block); in that block the option bits at byte 8 and the two addresses (8 bytes
// each: device, station, bit, 0, the number) at 24 and 32.
constexpr char kCommSettingsEnding[] = ".vqc";
constexpr size_t kCommHead = 164;
constexpr size_t kEntries = 4;
constexpr size_t kEntryBytes = 16;
constexpr uint16_t kHostUse = 1;
constexpr size_t kOptionBits = 8;
constexpr size_t kLinkAddress = 24;
constexpr size_t kStationBlockAddress = 32;
constexpr uint8_t kLinkOnBlockOn = 0x09; // bits 0 and 3

uint32_t WordAt(const std::string& bytes, size_t at)
{
    uint32_t word = 0;
    if (at + sizeof word <= bytes.size())
        memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

// Where the network block starts: the settings record of the port that serves the host link.
size_t NetworkBlockOf(const std::string& file)
{
    for (size_t entry = kEntries; entry < kCommHead; entry += kEntryBytes)
        if ((WordAt(file, entry) >> 16) == kHostUse)
            return kCommHead + WordAt(file, entry + 12);
    return file.size();
}

// What the host interface driver page shows of the host link and its address block.
struct HostLinkShown
{
    std::string hostType;
    bool linkOn = false;
    bool blockOn = false;
    std::string linkAddress;
    std::string blockAddress;
    std::string blockLast;
    // The first network channel on the communication interface page: its tag switch and tag.
    bool channelTagOn = false;
    std::string channelTag;

    bool operator==(const HostLinkShown& other) const
    {
        return hostType == other.hostType && linkOn == other.linkOn && blockOn == other.blockOn &&
               linkAddress == other.linkAddress && blockAddress == other.blockAddress &&
               blockLast == other.blockLast && channelTagOn == other.channelTagOn &&
               channelTag == other.channelTag;
    }
};

std::ostream& operator<<(std::ostream& out, const HostLinkShown& shown)
{
    return out << "{" << shown.hostType << ", link " << shown.linkOn << " " << shown.linkAddress << ", block "
               << shown.blockOn << " " << shown.blockAddress << " to " << shown.blockLast << ", channel tag "
               << shown.channelTagOn << " " << shown.channelTag << "}";
}

class StationNetworkProgramTest : public SevaProjectTest
{
protected:
    static bool Checked(HWND page, int id)
    {
        return SendMessageA(GetDlgItem(page, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // A click of the real mouse on the port list's row of the port named, as a user chooses a port;
    // false when no row names it or the page did not take the click.
    static bool ClickPort(HWND page, const std::string& name)
    {
        HWND list = GetDlgItem(page, IDC_CIF_PORT_LIST);
        for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
        {
            if (RemoteControls::ListViewText(list, row, 0) != name)
                continue;
            RemoteBlock block(list);
            RECT cell = {LVIR_LABEL, 0, 0, 0};
            block.Write(cell);
            if (!block.IsReady() || SendMessageA(list, LVM_GETITEMRECT, row, block.Record()) == 0)
                return false;
            cell = block.Read<RECT>();
            RealClick(list, {cell.left + 4, (cell.top + cell.bottom) / 2});
            return ProgramUnderTest::WaitUntil(
                [&] { return SendMessageA(list, LVM_GETSELECTIONMARK, 0, 0) == row; }, kDialogLimit);
        }
        return false;
    }

    // The entry of a list with that item data chosen, as a user's choice tells the page.
    // The list's entry of that value chosen; the page fills a list that follows another choice a moment
    // after it, on a busy machine later.
    static bool ChooseByData(HWND page, int listId, int value)
    {
        HWND list = GetDlgItem(page, listId);
        int entry = -1;
        const auto listed = [&]
        {
            const int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
            for (entry = 0; entry < count; ++entry)
                if (static_cast<int>(SendMessageA(list, CB_GETITEMDATA, entry, 0)) == value)
                    return true;
            return false;
        };
        if (!ProgramUnderTest::WaitUntil(listed, kDialogLimit))
            return false;
        SendMessageA(list, CB_SETCURSEL, entry, 0);
        RemoteControls::Notify(page, listId, CBN_SELCHANGE);
        return true;
    }

    static HostLinkShown ShownOn(HWND page)
    {
        HostLinkShown shown;
        shown.hostType = ProgramUnderTest::ControlText(page, IDC_HIF_HOST_TYPE);
        shown.linkOn = Checked(page, IDC_HIF_LINK_ENABLED);
        shown.blockOn = Checked(page, IDC_HIF_BLOCK_ENABLED);
        shown.linkAddress = ProgramUnderTest::ControlText(page, IDC_HIF_LINK_ADDRESS);
        shown.blockAddress = ProgramUnderTest::ControlText(page, IDC_HIF_BLOCK_ADDRESS);
        shown.blockLast = ProgramUnderTest::ControlText(page, IDC_HIF_BLOCK_LAST);
        return shown;
    }

    // The project settings sheet opened from the ribbon on its host interface driver page; null when a
    // window did not come.
    static HWND OpenHostDriverPage(ProgramUnderTest& program, HWND frame, HWND& sheet)
    {
        Choose(frame, kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_HIF_LINK_ENABLED) : nullptr;
    }

    // What the page and the first network channel show, the sheet closed with Cancel.
    HostLinkShown ShownOnTheSheet(ProgramUnderTest& program, HWND frame)
    {
        HWND sheet = nullptr;
        HWND page = OpenHostDriverPage(program, frame, sheet);
        EXPECT_NE(nullptr, page) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (page == nullptr)
            return HostLinkShown();
        HostLinkShown shown = ShownOn(page);
        HWND ports = RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST);
        EXPECT_NE(nullptr, ports);
        if (ports != nullptr && ClickPort(ports, m_channel1))
        {
            shown.channelTagOn = Checked(ports, IDC_CIF_TAG_CHECK_1);
            shown.channelTag = ProgramUnderTest::ControlText(ports, IDC_CIF_TAG_1);
        }
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
        return shown;
    }

    // Convert Project with the station network ticked into a copy named kConvertedName in the test's
    // folder, every question of the conversion confirmed; the frame of the converted project.
    HWND ConvertToStationNetwork(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, kConvertProjectCopy);
        HWND settings = NextDialog(program, IDC_SUMMARY_STATION_NETWORK);
        EXPECT_NE(nullptr, settings) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (settings == nullptr)
            return nullptr;
        HWND network = GetDlgItem(settings, IDC_SUMMARY_STATION_NETWORK);
        EXPECT_TRUE(IsWindowEnabled(network)) << "the new project's host type has a station network";
        if (!RemoteControls::Tick(network, kDialogLimit) || !DialogDriver::PressButton(settings, IDOK))
            return nullptr;
        EXPECT_EQ(m_texts.MessageText(TXT_MSG_CONVERSION_CONFIRM), AnswerBoxOver(program, {settings}, IDOK));
        HWND chooser = NextDialog(program, IDC_CHOOSER_NAME);
        EXPECT_NE(nullptr, chooser) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (chooser == nullptr ||
            !DialogDriver::SetControlText(chooser, IDC_CHOOSER_FOLDER, m_folder.Path()) ||
            !DialogDriver::SetControlText(chooser, IDC_CHOOSER_NAME, kConvertedName) ||
            !DialogDriver::PressButton(chooser, IDOK))
            return nullptr;
        HWND converted = NextMainWindow(program, frame);
        // The conversion ends with its notice over the converted project's frame.
        EXPECT_EQ(m_texts.MessageText(TXT_MSG_MODEL_CHANGED), AnswerBox(program, IDOK));
        return converted;
    }

    InstalledTexts m_texts;
    const std::string m_channel1 = m_texts.UiText(TXT_UI_COMM_PORT_CHANNEL1);
};

TEST_F(StationNetworkProgramTest,
       AConvertedProjectsStationNetworkAddressBlockAndChannelTagComeBackAfterARestart)
{
    const std::string projectFile = MakeSavedProject();
    ASSERT_FALSE(projectFile.empty());
    HostLinkShown typed;
    {
        ProgramUnderTest program;
        HWND frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(std::string::npos,
                  ShownOnTheSheet(program, frame).hostType.find(m_texts.UiText(TXT_UI_HOST_LINK_NETWORK)))
            << "a new project's host link serves one station";
        HWND converted = ConvertToStationNetwork(program, frame);
        ASSERT_NE(nullptr, converted) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_NE(std::string::npos, WindowTitle(converted).find(kConvertedName)) << WindowTitle(converted);

        HWND sheet = nullptr;
        HWND page = OpenHostDriverPage(program, converted, sheet);
        ASSERT_NE(nullptr, page) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(IsWindowVisible(GetDlgItem(page, IDC_HIF_LINK_ENABLED)))
            << "the block shows in network mode";
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_HIF_LINK_ENABLED), kDialogLimit));
        ASSERT_TRUE(DialogDriver::SetControlText(page, IDC_HIF_LINK_ADDRESS, "PD300"));
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_HIF_BLOCK_ENABLED), kDialogLimit));
        ASSERT_TRUE(DialogDriver::SetControlText(page, IDC_HIF_BLOCK_ADDRESS, "PD400"));
        // The first network channel carries the first user communication with a tag of the panel.
        HWND ports = RemoteControls::ShowPageWith(sheet, IDC_CIF_PORT_LIST);
        ASSERT_NE(nullptr, ports);
        ASSERT_TRUE(ClickPort(ports, m_channel1)) << "the model's ports hold the network channels";
        ASSERT_TRUE(ChooseByData(ports, IDC_CIF_USE, kUserCommunication1));
        ASSERT_TRUE(ChooseByData(ports, IDC_CIF_CHANNEL_MODE, kChannelMode1));
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(ports, IDC_CIF_TAG_CHECK_1), kDialogLimit));
        ASSERT_TRUE(DialogDriver::SetControlText(ports, IDC_CIF_TAG_1, "PD500"));
        ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        typed = ShownOnTheSheet(program, converted);
        EXPECT_NE(std::string::npos, typed.hostType.find(m_texts.UiText(TXT_UI_HOST_LINK_NETWORK))) << typed;
        EXPECT_TRUE(typed.linkOn && typed.blockOn && typed.channelTagOn) << typed;
        EXPECT_FALSE(typed.linkAddress.empty() || typed.blockAddress.empty() || typed.blockLast.empty() ||
                     typed.channelTag.empty())
            << typed;
        Choose(converted, kSaveProject);
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, converted);
    }

    const std::string convertedFile = m_folder.File(std::string(kConvertedName) + kProjectFileEnding);
    ASSERT_TRUE(Exists(convertedFile)) << convertedFile;
    // The block is the communication settings file's: its switches in the option bits (options A and B
    // ticked as a new block has them), its two addresses the numbers typed.
    TempFolder unpacked;
    ASSERT_TRUE(ArchivePacker::Unpack(convertedFile, unpacked.Path()));
    const std::string comm = TempFolder::Read(unpacked.File(std::string(kConvertedName) + kCommSettingsEnding));
    const size_t block = NetworkBlockOf(comm);
    ASSERT_GT(comm.size(), block + kStationBlockAddress + 8) << "the communication settings file";
    EXPECT_EQ(static_cast<uint8_t>(comm[block + kOptionBits]) & kLinkOnBlockOn, kLinkOnBlockOn);
    EXPECT_EQ(WordAt(comm, block + kLinkAddress + 4), 0x300u) << "the panel data count in hexadecimal";
    EXPECT_EQ(WordAt(comm, block + kStationBlockAddress + 4), 0x400u);
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, convertedFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(typed, ShownOnTheSheet(program, frame));
    ExitCleanly(program, frame);
}
} // namespace StationNetworkProgramTests
