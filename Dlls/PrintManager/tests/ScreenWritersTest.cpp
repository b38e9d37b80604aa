#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "CBaseScreenReportWriter.h"
#include "CLibraryScreenReportWriter.h"
#include "CPopupScreenReportWriter.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "PrintManagerSeries.h"
#include "ReportFixture.h"
#include "SlotTable.h"
#include "InstallationFolder.h"
#include "TempFolder.h"

namespace
{
class ScreenWritersTest : public ReportFixture
{
protected:
    ScreenWritersTest()
        : m_database(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PDB_RGB_TO_COLOUR)
                      return 0;
                  *reinterpret_cast<uint32_t*>(lParam) = m_colourCode;
                  return 1;
              })
    {
        PutDouble(SLOT_PROJECT_DB, m_database);
        m_screen.ScreenNumber() = 12;
        m_screen.ScreenWidth() = 320;
        m_screen.ScreenHeight() = 240;
        m_screen.ScreenName() = "Main";
    }
    void AddShownScreen(uint16_t number, uint16_t x, uint16_t y)
    {
        auto* entry = new SmallFlagsRecord;
        entry->m_field2 = {number, x, y};
        m_screen.LinkedScreens().Add(TakeOwnership(entry));
    }
    bool Printed(const std::string& call) const
    {
        const std::vector<std::string>& calls = RecordingOutputDevice::Journal();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    RecordingWindow m_database;
    uint32_t m_colourCode = 7;
    ScreenFileRequest m_screen;
};

TEST_F(ScreenWritersTest, BaseScreenFramePropertiesAndShownScreens)
{
    AddShownScreen(3, 10, 20);
    m_screen.LinkedScreens().Add(nullptr);
    AddShownScreen(5, 0, 0);
    m_screen.WindowCount() = 2;
    m_screen.DisplayMode() = 1;
    m_screen.Mode3127() = 9; // not in its table: an empty value
    CBaseScreenReportWriter(&m_settings, SevaPrintManagerSeries()).Write(&m_screen);
    EXPECT_TRUE(CallsAre(
        RecordingOutputDevice::Journal(),
        {"DrawRule(1)", R"(PrintTextLine("T66 - 12",0))", "DrawRule(1)", "BeginTable()",
         R"(PrintTextIdValue(502,"320",0))", R"(PrintTextIdValue(503,"240",0))",
         R"(PrintTextIdValue(94,"Main",0))", R"(PrintTextIdValue(505,"007",0))",
         R"(PrintTextIdValue(506,"T511",0))", R"(PrintTextIdValue(29081,"",0))", "PrintTextIdLine(517,0)",
         R"(PrintLabelValue("T518","3",1))", R"(PrintTextIdValue(3107,"10, 20",1))",
         R"(PrintLabelValue("T518","5",1))", R"(PrintTextIdValue(3107,"0, 0",1))",
         R"(PrintTextIdValue(522,"T521 2",2))", "EndTable()", "DrawRule(1)",
         // the object list, empty without the core
         R"(PrintTextIdValue(3071,"",0))", "PrintTextIdLine(523,0)", "DrawRule(1)", "DrawRule(1)",
         "PrintTextIdLine(509,1)", "DrawBitmap(bitmap,320x240,2)", "DrawRule(1)", "NewLines(1)"}));
}

TEST_F(ScreenWritersTest, PictureOnlyLeavesTheFrameEmptyAndAsksNoAddresses)
{
    RecordingWindow devices;
    devices.SetUnscriptedAnswer(1);
    PutDouble(SLOT_DEVICE_MANAGER, devices);
    m_settings.m_PictureOnlySwitch = 1;
    m_settings.m_AddressListSwitch = 1;
    CBaseScreenReportWriter(&m_settings, SevaPrintManagerSeries()).Write(&m_screen);
    EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(),
                         {"DrawRule(1)", R"(PrintTextLine("T66 - 12",0))", "DrawRule(1)", "BeginTable()",
                          "EndTable()", "DrawRule(1)", "DrawRule(1)", "PrintTextIdLine(509,1)",
                          "DrawBitmap(bitmap,320x240,2)", "DrawRule(1)", "NewLines(1)"}));
    EXPECT_EQ(devices.Count(WM_DM_LIST_ADDRESS_TEXTS), 0);

    m_settings.m_PictureOnlySwitch = 0;
    m_screen.OwnerScreenKey() = 77;
    CBaseScreenReportWriter(&m_settings, SevaPrintManagerSeries()).Write(&m_screen);
    EXPECT_EQ(devices.WParamsOf(WM_DM_LIST_ADDRESS_TEXTS), std::vector<WPARAM>{77});
}

TEST_F(ScreenWritersTest, AWindowCountOfZeroPrintsText520AndNoShownScreensNoRow522)
{
    CBaseScreenReportWriter(&m_settings, SevaPrintManagerSeries()).Write(&m_screen);
    EXPECT_FALSE(Printed("PrintTextIdLine(517,0)"));
    AddShownScreen(1, 0, 0);
    RecordingOutputDevice::Journal().clear();
    CBaseScreenReportWriter(&m_settings, SevaPrintManagerSeries()).Write(&m_screen);
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(522,"T520",2))"));
}

TEST_F(ScreenWritersTest, PopupWithTitleFromTheMessageTextsPrintsItsNumber)
{
    m_screen.TitleFromTextFlag() = 1;
    m_screen.TitleTextNumber() = 44;
    m_screen.TitleBarFlag() = 0;
    CPopupScreenReportWriter(&m_settings, SevaPrintManagerSeries()).Write(&m_screen);
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(10004,"T100",0))"));
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(188,"44",0))"));
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(505,"007",0))"));
    EXPECT_TRUE(Printed(R"(PrintTextLine("T67 - 12",0))"));
    for (const std::string& call : RecordingOutputDevice::Journal())
    {
        EXPECT_EQ(call.find("(1503,"), std::string::npos) << call;
        EXPECT_EQ(call.find("(94,"), std::string::npos) << call;
        EXPECT_EQ(call.find("(513,"), std::string::npos) << call;
    }
}

// A popup's title font prints as the popup's font list names it, found by the font number the record
// keeps, with the installed font manager: not the font at that place of the list, nor the font's own
// name where the list shows a Windows font by its type.
TEST_F(ScreenWritersTest, APopupsTitleFontPrintsAsItsFontListNamesTheFontOfItsNumber)
{
    HINSTANCE fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
    ASSERT_NE(fonts, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_FONT_MANAGER), nullptr);
    const struct
    {
        uint32_t number;
        std::string shown;
    } cases[] = {{1, "Courier New 16"}, {3, "Tall Courier New 16"}, {4, "Courier New 24"},
                 {20, FONT_TYPE_NAME_WINDOWS}, {99, ""}};
    m_screen.TitleFromTextFlag() = 0;
    for (const auto& c : cases)
    {
        RecordingOutputDevice::Journal().clear();
        m_screen.ScreenFont() = c.number;
        CPopupScreenReportWriter(&m_settings, SevaPrintManagerSeries()).Write(&m_screen);
        EXPECT_TRUE(Printed("PrintTextIdValue(1503,\"" + c.shown + "\",0)")) << "font number " << c.number;
    }
    AfxFreeLibrary(fonts);
}

// A popup's options page writes its k-th option check into option word k; the newer build has its title
// icons at words 1 and 2, the older build at words 2 and 3 (word 1 its option that excludes the title
// bar). One option ticked at a time: its row says yes under the name of that check, the others no.
TEST_F(ScreenWritersTest, APopupsOptionsPrintUnderTheNamesOfTheirSeriesChecks)
{
    const struct
    {
        const char* series;
        const PrintManagerSeries& (*table)();
        int word;
        int label; // the row that says yes
    } cases[] = {
        {"Seva", SevaPrintManagerSeries, 1, 513},   {"Seva", SevaPrintManagerSeries, 2, 514},
        {"Seva", SevaPrintManagerSeries, 3, 516},   {"Seva", SevaPrintManagerSeries, 4, 515},
        {"Rask", RaskPrintManagerSeries, 1, 29101}, {"Rask", RaskPrintManagerSeries, 2, 513},
        {"Rask", RaskPrintManagerSeries, 3, 514},   {"Lobi", LobiPrintManagerSeries, 3, 514},
        {"Cimo", CimoPrintManagerSeries, 2, 513},   {"Brax", BraxPrintManagerSeries, 4, 516},
    };
    for (const auto& c : cases)
    {
        m_screen.TitleBarFlag() = 1;
        for (int word = 1; word < ScreenFileRequest::kPopupOptionFlags; ++word)
            m_screen.PopupOptionFlag(word) = word == c.word ? 1 : 0;
        RecordingOutputDevice::Journal().clear();
        CPopupScreenReportWriter(&m_settings, c.table()).Write(&m_screen);
        int yes = 0;
        for (const std::string& call : RecordingOutputDevice::Journal())
            yes += call.find(",\"T100\",0)") != std::string::npos &&
                           call.find("(10004,") == std::string::npos &&
                           call.find("(512,") == std::string::npos
                       ? 1
                       : 0;
        EXPECT_TRUE(Printed("PrintTextIdValue(" + std::to_string(c.label) + ",\"T100\",0)"))
            << c.series << " word " << c.word;
        EXPECT_EQ(1, yes) << c.series << " word " << c.word;
    }
}

TEST_F(ScreenWritersTest, SummariesShowTheScreenFilesLastWriteTime)
{
    TempFolder folder;
    const std::string path = folder.Path() + "B0012.scr";
    std::ofstream(path) << "screen";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    SYSTEMTIME local = {2009, 3, 2, 3, 14, 5, 9, 0};
    SYSTEMTIME utc = {};
    FILETIME written = {};
    TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc);
    SystemTimeToFileTime(&utc, &written);
    SetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
    m_screen.m_FilePath = path.c_str();
    CPopupScreenReportWriter(&m_settings, SevaPrintManagerSeries()).WriteSummary(&m_screen);
    m_screen.m_FilePath += ".missing";
    CBaseScreenReportWriter(&m_settings, SevaPrintManagerSeries()).WriteSummary(&m_screen);
    EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(),
                         {"BeginTable()", R"(PrintTextLine("T67 - 12",0))",
                          R"(PrintTextIdValue(118,"Tue Mar 03, 2009 02:05:09 PM",1))",
                          R"(PrintTextIdValue(504,"Main",1))", "DrawRule(1)", "EndTable()", "BeginTable()",
                          R"(PrintTextLine("T66 - 12",0))", R"(PrintTextIdValue(118,"",1))",
                          R"(PrintTextIdValue(504,"Main",1))", "DrawRule(1)", "EndTable()"}));
}

TEST_F(ScreenWritersTest, LibraryScreenPrintsItsNameAndLeavesTheImageModeAsItWas)
{
    m_settings.m_ScreenImageMode = SCREEN_IMAGE_BOTH;
    CLibraryScreenReportWriter(&m_settings, SevaPrintManagerSeries()).Write(&m_screen);
    EXPECT_EQ(m_settings.m_ScreenImageMode, SCREEN_IMAGE_BOTH);
    EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(),
                         {"DrawRule(1)", "DrawRule(1)", "BeginTable()", R"(PrintTextIdValue(2502,"Main",0))",
                          "EndTable()", "DrawRule(1)", R"(PrintTextIdValue(3071,"",0))",
                          "PrintTextIdLine(523,0)", "DrawRule(1)", "DrawRule(1)", "PrintTextIdLine(509,1)",
                          "DrawBitmap(bitmap,320x240,2)"}));
}
} // namespace
