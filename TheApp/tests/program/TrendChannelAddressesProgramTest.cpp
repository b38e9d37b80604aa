// A trend channel's own addresses in the installed program, as an engineer sets them in a new Seva
// project: the channel switched on in the device log sheet opened from the trend channel settings, its
// source address and its first word address (control 1) set on the general page, OK; the channel's
// row and its sheet show both again, and again after a save, an exit and a start on the project. The
// saved logging settings file keeps both in the channel's group record, and the header the panel writes
// at the top of the channel's log file names the source.
#include "TrendChannelProjectTest.h"

#include <cstring>
#include <functional>

#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace TrendChannelAddressesProgramTests
{
// The channel list's columns of the source address and of the first word address.
constexpr int kSourceColumn = 3;
constexpr int kFirstWordColumn = 7;
constexpr WPARAM kBuildTransferData = 25801;
// The logging settings file: the word of the group area's offset, and in group 1's record the place
// of control address 1, whose flag is bit 1 of the control word at 12.
constexpr size_t kGroupAreaOffsetWord = 4;
constexpr size_t kControlAddress1 = 60;
constexpr size_t kControlWord = 12;
constexpr uint16_t kControl1Flag = 0x2;
// The empty address: device 0, station 0, the whole word (bit 255), a zero byte and number 0.
constexpr char kEmptyAddress[8] = {0, 0, '\xFF', 0, 0, 0, 0, 0};
} // namespace TrendChannelAddressesProgramTests

class TrendChannelAddressesProgramTest : public TrendChannelProjectTest
{
protected:
    struct Shown
    {
        std::string rowSource;
        std::string rowFirstWord;
        std::string pageSource;
        std::string pageFirstWord;
        bool firstWordTicked = false;
    };

    static bool End(HWND dialog, int button)
    {
        DialogDriver::PressButton(dialog, button);
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
    }

    // The first channel switched on with its source address and its first word address, OK twice.
    static void SetFirstChannel(ProgramUnderTest& program, HWND frame, const char* source,
                                const char* firstWord)
    {
        TrendChannelProjectTest::SetFirstChannel(
            program, frame,
            [&](HWND general)
            {
                EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_DEVLOG_IN_USE), kDialogLimit));
                EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_DEVLOG_SOURCE, source));
                EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_DEVLOG_FIRST_WORD), kDialogLimit));
                EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_DEVLOG_FIRST_WORD_ADDRESS, firstWord));
            });
    }

    // A new project whose first channel takes source D100 and first word D201, looked at as given,
    // saved into the file and the program ended.
    void SaveNewProjectWithFirstChannel(const std::string& projectFile,
                                        const std::function<void(ProgramUnderTest&, HWND)>& beforeSave = {})
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, frame));
        ASSERT_NO_FATAL_FAILURE(SetFirstChannel(program, frame, "D100", "D201"));
        if (beforeSave)
            beforeSave(program, frame);
        ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << projectFile;
        ExitCleanly(program, frame);
    }

    // What the first channel's row and its general page show, both left with Cancel.
    static Shown ShownFirstChannel(ProgramUnderTest& program, HWND frame)
    {
        using namespace TrendChannelAddressesProgramTests;
        Shown shown;
        HWND channels = OpenChannels(program, frame);
        if (channels == nullptr)
            return shown;
        HWND list = GetDlgItem(channels, IDC_TREND_LIST);
        shown.rowSource = RemoteControls::ListViewText(list, 0, kSourceColumn);
        shown.rowFirstWord = RemoteControls::ListViewText(list, 0, kFirstWordColumn);
        if (HWND sheet = OpenFirstChannelSheet(program, channels))
        {
            if (HWND general = RemoteControls::ShowPageWith(sheet, IDC_DEVLOG_SOURCE))
            {
                shown.pageSource = ProgramUnderTest::ControlText(general, IDC_DEVLOG_SOURCE);
                shown.pageFirstWord = ProgramUnderTest::ControlText(general, IDC_DEVLOG_FIRST_WORD_ADDRESS);
                shown.firstWordTicked = SendMessageA(GetDlgItem(general, IDC_DEVLOG_FIRST_WORD), BM_GETCHECK,
                                                     0, 0) == BST_CHECKED;
            }
            EXPECT_TRUE(End(sheet, IDCANCEL));
        }
        EXPECT_TRUE(End(channels, IDCANCEL));
        return shown;
    }

    // The source address the header of the first channel's log file names, as the saved project's
    // logging settings file keeps it ("Source","<address>"); "no header" when there is none.
    static std::string SourceInLogHeader(const std::string& projectFile)
    {
        TempFolder unpacked;
        if (!ArchivePacker::Unpack(projectFile, unpacked.Path()))
            return "not unpacked";
        const std::string file = TempFolder::Read(unpacked.File(std::string(kProjectName) + ".lgs"));
        const std::string label = "\"Source\",\"";
        const size_t at = file.find(label);
        if (at == std::string::npos)
            return "no header";
        const size_t end = file.find('"', at + label.size());
        return end == std::string::npos ? "no header"
                                        : file.substr(at + label.size(), end - at - label.size());
    }

    // The packed project again as "<folder>edited\\<its name>", its logging settings file's group 1
    // with control 1 still switched on and its address made the empty one, as a file edited by hand or
    // written elsewhere may hold it; empty when the project does not hold such a group.
    std::string WithoutControl1Address(const std::string& projectFile)
    {
        using namespace TrendChannelAddressesProgramTests;
        TempFolder unpacked;
        if (!ArchivePacker::Unpack(projectFile, unpacked.Path()))
            return std::string();
        const std::string name = std::string(kProjectName) + ".lgs";
        std::string lgs = TempFolder::Read(unpacked.File(name));
        uint32_t group = 0;
        if (lgs.size() < kGroupAreaOffsetWord + sizeof group)
            return std::string();
        std::memcpy(&group, lgs.data() + kGroupAreaOffsetWord, sizeof group);
        uint16_t controlWord = 0;
        if (lgs.size() < group + kControlAddress1 + sizeof kEmptyAddress)
            return std::string();
        std::memcpy(&controlWord, lgs.data() + group + kControlWord, sizeof controlWord);
        if ((controlWord & kControl1Flag) == 0)
            return std::string();
        lgs.replace(group + kControlAddress1, sizeof kEmptyAddress, kEmptyAddress, sizeof kEmptyAddress);
        std::ofstream(unpacked.File(name), std::ios::binary | std::ios::trunc) << lgs;
        std::vector<std::string> paths;
        for (const auto& file : TreeOf(unpacked.Path()))
            paths.push_back(unpacked.File(file.first));
        const std::string folder = m_folder.Path() + "edited\\";
        CreateDirectoryA(folder.c_str(), nullptr);
        const std::string edited = folder + kProjectName + kProjectFileEnding;
        return ArchivePacker::Pack(paths, edited, unpacked.Path(), ArchivePacker::MissingFile::Fails)
                   ? edited
                   : std::string();
    }

    static void ExpectNamed(const Shown& shown, const char* source, const char* firstWord, const char* when)
    {
        EXPECT_NE(std::string::npos, shown.rowSource.find(source)) << when << ": row " << shown.rowSource;
        EXPECT_NE(std::string::npos, shown.rowFirstWord.find(firstWord))
            << when << ": row " << shown.rowFirstWord;
        EXPECT_NE(std::string::npos, shown.pageSource.find(source)) << when << ": page " << shown.pageSource;
        EXPECT_NE(std::string::npos, shown.pageFirstWord.find(firstWord))
            << when << ": page " << shown.pageFirstWord;
        EXPECT_TRUE(shown.firstWordTicked) << when;
    }
};

TEST_F(TrendChannelAddressesProgramTest, AChannelsSourceAndFirstWordAddressesAreKeptByOkAndByASaveAndARestart)
{
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    ASSERT_NO_FATAL_FAILURE(SaveNewProjectWithFirstChannel(
        projectFile, [](ProgramUnderTest& program, HWND frame)
        { ExpectNamed(ShownFirstChannel(program, frame), "100", "201", "after OK"); }));
    EXPECT_NE(std::string::npos, SourceInLogHeader(projectFile).find("100"))
        << "the header of the channel's log file names its source";
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExpectNamed(ShownFirstChannel(program, frame), "100", "201", "after the restart");
    ExitCleanly(program, frame);
}

// The sheet refuses a switched-on control without an address at OK, so the project that holds one is
// made by editing the saved logging settings file: the project opens with control 1 still on and no
// address, and Build Transfer Data refuses it with one box that names the trend channel settings and the
// channel.
TEST_F(TrendChannelAddressesProgramTest, AChannelsSwitchedOnControlWithoutAnAddressIsRefusedBeforeATransfer)
{
    using namespace TrendChannelAddressesProgramTests;
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    ASSERT_NO_FATAL_FAILURE(SaveNewProjectWithFirstChannel(projectFile));
    const std::string edited = WithoutControl1Address(projectFile);
    ASSERT_FALSE(edited.empty()) << "the saved logging settings file holds group 1 with control 1 on";

    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, edited);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const Shown shown = ShownFirstChannel(program, frame);
    EXPECT_NE(std::string::npos, shown.pageSource.find("100")) << shown.pageSource;
    EXPECT_TRUE(shown.firstWordTicked) << "the open keeps control 1 on";
    EXPECT_EQ("", shown.pageFirstWord) << "and without an address";
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    Choose(frame, kBuildTransferData);
    std::string refusal = texts.MessageText(TXT_MSG_PROJECT_CHANNEL_INCOMPLETE);
    refusal.replace(refusal.find("%u"), 2, "1");
    EXPECT_EQ(InstalledTexts::Formatted(refusal, {texts.UiText(TXT_UI_CHECK_FIELD_TREND_CHANNEL),
                                                  texts.UiText(TXT_UI_CHECK_AREA_TREND_CHANNELS)}),
              AnswerBox(program, IDOK));
    EXPECT_EQ(nullptr, program.FindDialog())
        << "one box: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame);
}
