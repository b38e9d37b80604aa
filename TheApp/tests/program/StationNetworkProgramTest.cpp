// The host link as a network of stations, as an engineer gives it to a project in the installed
// program: Convert Project (to other settings) with the station network ticked in the converted
// project's settings, then the host interface driver page's link address block filled on the real
// sheet, the project saved, the program ended and started again on the saved file: the page shows the
// network, the block's switches and its addresses as they were.
#include "SevaProjectTest.h"

#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace StationNetworkProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
// Convert Project, into a copy with other settings.
constexpr WPARAM kConvertProjectCopy = 35121;
constexpr char kConvertedName[] = "Line6";

// What the host interface driver page shows of the host link and its address block.
struct HostLinkShown
{
    std::string hostType;
    bool linkOn = false;
    bool blockOn = false;
    std::string linkAddress;
    std::string blockAddress;
    std::string blockLast;

    bool operator==(const HostLinkShown& other) const
    {
        return hostType == other.hostType && linkOn == other.linkOn && blockOn == other.blockOn &&
               linkAddress == other.linkAddress && blockAddress == other.blockAddress &&
               blockLast == other.blockLast;
    }
};

std::ostream& operator<<(std::ostream& out, const HostLinkShown& shown)
{
    return out << "{" << shown.hostType << ", link " << shown.linkOn << " " << shown.linkAddress << ", block "
               << shown.blockOn << " " << shown.blockAddress << " to " << shown.blockLast << "}";
}

class StationNetworkProgramTest : public SevaProjectTest
{
protected:
    static bool Checked(HWND page, int id)
    {
        return SendMessageA(GetDlgItem(page, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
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

    // What the page shows, the sheet closed with Cancel.
    static HostLinkShown ShownOnTheSheet(ProgramUnderTest& program, HWND frame)
    {
        HWND sheet = nullptr;
        HWND page = OpenHostDriverPage(program, frame, sheet);
        EXPECT_NE(nullptr, page) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (page == nullptr)
            return HostLinkShown();
        const HostLinkShown shown = ShownOn(page);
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
        EXPECT_EQ(m_texts.MessageText(TXT_MSG_CONVERSION_CONFIRM), AnswerBox(program, IDOK));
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
};

TEST_F(StationNetworkProgramTest, AConvertedProjectsStationNetworkAndItsAddressBlockComeBackAfterARestart)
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
        ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        typed = ShownOnTheSheet(program, converted);
        EXPECT_NE(std::string::npos, typed.hostType.find(m_texts.UiText(TXT_UI_HOST_LINK_NETWORK))) << typed;
        EXPECT_TRUE(typed.linkOn && typed.blockOn) << typed;
        EXPECT_FALSE(typed.linkAddress.empty() || typed.blockAddress.empty() || typed.blockLast.empty())
            << typed;
        Choose(converted, kSaveProject);
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, converted);
    }

    const std::string convertedFile = m_folder.File(std::string(kConvertedName) + kProjectFileEnding);
    ASSERT_TRUE(Exists(convertedFile)) << convertedFile;
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, convertedFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(typed, ShownOnTheSheet(program, frame));
    ExitCleanly(program, frame);
}
} // namespace StationNetworkProgramTests
