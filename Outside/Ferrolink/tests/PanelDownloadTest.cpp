// The project manager's requests to the stand-in, sent to its window without the library: the
// download of a transfer record into the panel's folder (1028) and the panel operations (1027).
#include <gtest/gtest.h>

#include <windows.h>

#include "CDeviceCommWnd.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "PanelDownload.h"
#include "Records/Communication/CommunicationSettings.h"
#include "TempFolder.h"

namespace
{

// True for a folder as well as for a file.
bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The accepted rows cover a plain name, a subfolder, a drive path and a network path. The refused
// ones cover steps up with either slash, a rooted name, a drive without a root and an empty name.
TEST(PanelDownloadTest, ResolvesNamesInTheProjectFolderAndRefusesNamesThatLeaveIt)
{
    const struct
    {
        const char* name;
        BOOL accepted;
        const char* source;
    } cases[] = {
        {"P.DAT", TRUE, "C:\\Proj\\P.DAT"},
        {"Lib\\a.bmp", TRUE, "C:\\Proj\\Lib\\a.bmp"},
        {"D:\\Other\\x.csv", TRUE, "D:\\Other\\x.csv"},
        {"\\\\server\\share\\x", TRUE, "\\\\server\\share\\x"},
        {"..\\x", FALSE, ""},
        {"Lib\\..\\..\\x", FALSE, ""},
        {"Lib/../../x", FALSE, ""},
        {"\\x", FALSE, ""},
        {"C:x", FALSE, ""},
        {"", FALSE, ""},
    };
    for (const auto& c : cases)
    {
        CommunicationSettings record;
        record.m_ProjectFolder = "C:\\Proj\\";
        record.m_ProjectFiles.Add(c.name);
        CStringArray sources;
        EXPECT_EQ(PanelDownload::SourcesOf(record, sources), c.accepted) << c.name;
        if (c.accepted)
        {
            // An assertion that ends the test, because the next line reads the first element.
            ASSERT_EQ(sources.GetSize(), 1) << c.name;
            EXPECT_EQ(sources[0], c.source) << c.name;
        }
    }
}

// Calls the window's message handling directly, without Initialize, and shares one record between
// the requests of a test. What a request writes into the record or the panel's folder is therefore
// still there for the next one, and the tests build on that.
class DeviceCommRequestTest : public ::testing::Test
{
protected:
    DeviceCommRequestTest() : m_window(m_panels.Path().c_str())
    {
        // The port name becomes the target's folder name, which is why the tests look under
        // "COM2\".
        m_record.m_PortName = "COM2";
        m_record.m_ProjectFolder = m_project.Path().c_str();
    }

    LRESULT Send(UINT message, BYTE operation)
    {
        m_record.m_TransferOperation = operation;
        // Starts at a value that is neither answer, so a handler that sets no result cannot pass
        // for 0 or 1.
        LRESULT result = -1;
        EXPECT_TRUE(m_window.OnWndMsg(message, 0, reinterpret_cast<LPARAM>(&m_record), &result));
        return result;
    }

    std::string PanelFile(const char* name) const { return m_panels.File(std::string("COM2\\FILES\\") + name); }

    // The folders are declared before the window because members are constructed in this order and
    // the window takes the path of m_panels.
    TempFolder m_panels;
    TempFolder m_project;
    CDeviceCommWnd m_window;
    CommunicationSettings m_record;
};

// Runs three downloads over the same panel folder: a whole one, one of changes and another whole
// one. Each depends on the files the one before it left.
TEST_F(DeviceCommRequestTest, ChangedFilesJoinThePanelsFilesAndAWholeProjectReplacesThem)
{
    m_project.Write("P.DAT", "project");
    m_project.Write("S1.SCR", "screen one");
    CreateDirectoryA(m_project.File("Temp").c_str(), nullptr);
    // The recipe is listed by its full path and arrives under its last name alone, so
    // "Temp\R1.CSV" is looked for as "R1.CSV" on the panel.
    std::string recipe = m_project.Write("Temp\\R1.CSV", "recipe");
    m_record.m_ProjectFiles.Add("P.DAT");
    m_record.m_ProjectFiles.Add("S1.SCR");
    EXPECT_EQ(Send(WM_DEVCOMM_DOWNLOAD, DEVCOMM_OP_DOWNLOAD_ALL), 1);
    EXPECT_EQ(TempFolder::Read(PanelFile("S1.SCR")), "screen one");

    m_project.Write("S1.SCR", "screen one changed");
    // P.DAT is dropped from the list, so it can only be on the panel afterwards if the earlier
    // files were carried into the staging folder.
    m_record.m_ProjectFiles.RemoveAll();
    m_record.m_ProjectFiles.Add("S1.SCR");
    m_record.m_RecipeFiles.Add(recipe.c_str());
    EXPECT_EQ(Send(WM_DEVCOMM_DOWNLOAD, DEVCOMM_OP_DOWNLOAD_CHANGED), 1);
    EXPECT_EQ(TempFolder::Read(PanelFile("S1.SCR")), "screen one changed");
    EXPECT_EQ(TempFolder::Read(PanelFile("P.DAT")), "project") << "an unchanged file stays on the panel";
    EXPECT_EQ(TempFolder::Read(PanelFile("R1.CSV")), "recipe");

    // The record now lists S1.SCR alone, so a whole download has to leave P.DAT out.
    m_record.m_RecipeFiles.RemoveAll();
    EXPECT_EQ(Send(WM_DEVCOMM_DOWNLOAD, DEVCOMM_OP_DOWNLOAD_CHOSEN), 1);
    EXPECT_FALSE(Exists(PanelFile("P.DAT"))) << "a whole download replaces the panel's files";
    EXPECT_TRUE(Exists(PanelFile("S1.SCR")));
    // The log lies beside "FILES", not in it, so the entry of the second download outlives the
    // replacement by the third.
    EXPECT_NE(TempFolder::Read(m_panels.File("COM2\\PANEL.LOG")).find("operation 2 done"), std::string::npos);
}

// Three requests fail for different reasons after one good download: a source that does not exist,
// a name that leaves the project folder and an operation code that is no download. The panel's
// file is read once at the end, so it must have survived all three.
TEST_F(DeviceCommRequestTest, AFailedDownloadLeavesThePanelsFilesAndAnswersZero)
{
    m_project.Write("P.DAT", "project");
    m_record.m_ProjectFiles.Add("P.DAT");
    ASSERT_EQ(Send(WM_DEVCOMM_DOWNLOAD, DEVCOMM_OP_DOWNLOAD_ALL), 1);

    // P.DAT stays first in the list, so it is already staged when the missing file fails the
    // transfer; the staged part must not reach "FILES".
    m_record.m_ProjectFiles.Add("MISSING.SCR");
    EXPECT_EQ(Send(WM_DEVCOMM_DOWNLOAD, DEVCOMM_OP_DOWNLOAD_ALL), 0);
    m_record.m_ProjectFiles.RemoveAll();
    m_record.m_ProjectFiles.Add("..\\outside.txt");
    EXPECT_EQ(Send(WM_DEVCOMM_DOWNLOAD, DEVCOMM_OP_DOWNLOAD_CHANGED), 0);
    m_record.m_ProjectFiles.RemoveAll();
    // The list is valid again, which leaves the operation code as the reason for the 0.
    m_record.m_ProjectFiles.Add("P.DAT");
    EXPECT_EQ(Send(WM_DEVCOMM_DOWNLOAD, DEVCOMM_OP_TRANSFER_DOWNLOAD), 0) << "not a download operation";
    EXPECT_EQ(TempFolder::Read(PanelFile("P.DAT")), "project");
}

// Sends the same message with different codes: the five transfer codes are answered with 1, while
// a download code and the project transfer code get 0.
TEST_F(DeviceCommRequestTest, PanelOperationsRunOnlyTheirOwnCodes)
{
    const std::pair<BYTE, LRESULT> cases[] = {
        {DEVCOMM_OP_TRANSFER_DOWNLOAD, 1}, {DEVCOMM_OP_TRANSFER_UPLOAD, 1}, {DEVCOMM_OP_TRANSFER_3, 1},
        {DEVCOMM_OP_TRANSFER_4, 1},        {DEVCOMM_OP_TRANSFER_5, 1},      {DEVCOMM_OP_DOWNLOAD_ALL, 0},
        {DEVCOMM_OP_PROJECT_TRANSFER, 0},
    };
    // The cast prints the code as a number; a BYTE would be printed as a character.
    for (const auto& c : cases)
        EXPECT_EQ(Send(WM_DEVCOMM_PANEL_OPERATION, c.first), c.second) << int(c.first);
    std::string log = TempFolder::Read(m_panels.File("COM2\\PANEL.LOG"));
    EXPECT_NE(log.find("operation 14 done"), std::string::npos);
    EXPECT_NE(log.find("operation 30 done"), std::string::npos);

    m_record.m_RouteCode = DEVCOMM_PORT_ETHERNET; // with no target address: no panel to reach
    EXPECT_EQ(Send(WM_DEVCOMM_PANEL_OPERATION, DEVCOMM_OP_TRANSFER_UPLOAD), 0);
    // Reachable panels put their model into this field, so -1 has to be written by the failed
    // request to replace the model of the earlier ones.
    EXPECT_EQ(m_record.m_ModelCode, -1) << "the answer tells that the panel was not reached";
}

// The panel's answer comes from its folder's "PANEL.INI": its model, and its clock for the readings
// of every datum and of the clock; a panel that names no clock answers with the machine's time.
TEST_F(DeviceCommRequestTest, ThePanelAnswersWithItsModelAndForTheClockReadingsItsClock)
{
    const std::string settings = m_panels.File("COM2\\PANEL.INI");
    // This first request makes the "COM2" folder. WritePrivateProfileStringA creates a missing
    // file but not a missing folder, so the settings below depend on it.
    ASSERT_EQ(Send(WM_DEVCOMM_PANEL_OPERATION, DEVCOMM_OP_TRANSFER_3), 1);
    WritePrivateProfileStringA("Panel", "Model", "52", settings.c_str());
    WritePrivateProfileStringA("Panel", "Clock", "2026/12/31 23:59:58", settings.c_str());
    // Two of the operations read the clock; for the others an empty string is expected, although
    // the panel's settings name a clock.
    const struct
    {
        UINT message;
        BYTE operation;
        const char* clock;
    } cases[] = {
        {WM_DEVCOMM_PANEL_OPERATION, DEVCOMM_OP_TRANSFER_4, "2026/12/31 23:59:58"},
        {WM_DEVCOMM_PANEL_OPERATION, DEVCOMM_OP_TRANSFER_DOWNLOAD, "2026/12/31 23:59:58"},
        {WM_DEVCOMM_PANEL_OPERATION, DEVCOMM_OP_TRANSFER_5, ""},
        {WM_DEVCOMM_PANEL_OPERATION, DEVCOMM_OP_TRANSFER_3, ""},
        {WM_DEVCOMM_OPERATION_22, DEVCOMM_OP_22, ""},
    };
    for (const auto& c : cases)
    {
        // Both fields are filled with wrong values before each request, so a handler that leaves
        // them alone fails: the text must give way to the clock or an empty string, and -1 to 52.
        m_record.m_PanelClock = "left from before";
        m_record.m_ModelCode = -1;
        EXPECT_EQ(Send(c.message, c.operation), 1) << int(c.operation);
        EXPECT_EQ(m_record.m_ModelCode, 52) << int(c.operation);
        EXPECT_STREQ(m_record.m_PanelClock, c.clock) << int(c.operation);
    }
    // A null value deletes the key, which leaves the panel without a clock of its own.
    WritePrivateProfileStringA("Panel", "Clock", nullptr, settings.c_str());
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    ASSERT_EQ(Send(WM_DEVCOMM_PANEL_OPERATION, DEVCOMM_OP_TRANSFER_4), 1);
    // Only the year and its slash are compared, as the seconds may move on between the two
    // readings of the time.
    EXPECT_EQ(std::string(m_record.m_PanelClock).substr(0, 5), std::to_string(now.wYear) + "/")
        << m_record.m_PanelClock;
    // The form "2026/12/31 23:59:58" has 10 characters for the date, one space and 8 for the time,
    // 19 in all.
    EXPECT_EQ(m_record.m_PanelClock.GetLength(), 19) << m_record.m_PanelClock;
}

} // namespace
