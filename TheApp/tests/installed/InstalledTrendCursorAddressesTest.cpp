// A trend chart's cursor addresses in the project's word counts, through the installed core: the chart
// placed by the installed screen-object library with the cursor and pen block switches its pages set,
// its screen saved by the installed serializer, whose rebuild of the project's lists then counts the
// words each screen reads ("CRD" of the screen list). The cursor's address counts while the cursor is
// on, each pen block's while the cursor and that block are on.
#include <gtest/gtest.h>

#include <windows.h>

#include "CIniFile.h"
#include "CString.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "RecordMemberRows.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace InstalledTrendCursorAddressesTests
{
template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

struct CursorCase
{
    const char* name;
    uint32_t cursor, block1, block2;
    int wordsRead;
};

class InstalledTrendCursorAddressesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()); }
    void TearDown() override
    {
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    // Screen n holds one logged-data chart with a pen, the cursor's switch and the two blocks' switches
    // as the case gives them, and every one of the three addresses typed.
    static bool SaveScreenWithChart(const CString& folder, int number, const CursorCase& c)
    {
        const uint32_t key = 40 + static_cast<uint32_t>(number);
        TrendChartRecord placed;
        placed.m_OwnerKey = key;
        placed.m_StartPoint = CPoint(10, 10);
        placed.m_EndPoint = CPoint(209, 149);
        CObjectGroupItem item(0, 1 << 16, CString());
        ObjectPacket packet(&placed, &item);
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, TYPE_TREND_CHART, Ptr(&packet)) != 1)
            return false;
        TrendChartRecord chart;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, item.GetReference(), Ptr(&chart)) != 1)
            return false;
        chart.m_ChartKind = 1;
        TrendPenEntry pen;
        pen.ChannelNumber() = 1;
        chart.m_Pens.Add(pen);
        chart.DateTimeCursorPageShown() = c.cursor;
        chart.m_PenBlockAddress1Used = c.block1;
        chart.PenBlockAddress2Used() = c.block2;
        chart.CursorAddress() = RecordMemberRows::RegisteredAddress("D00267");
        chart.PenBlockAddress1() = RecordMemberRows::RegisteredAddress("D00268");
        chart.PenBlockAddress2() = RecordMemberRows::RegisteredAddress("D00269");
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, Ptr(&chart));

        ScreenFileRequest screen;
        screen.m_ScreenKind = 0;
        // named as the project's base screens are, which the rebuild looks for
        CString prefix, extension;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_KIND_TEXT, 0, Ptr(&prefix));
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_EXTENSION, 0, Ptr(&extension));
        CString file;
        file.Format("%s%04d.%s", static_cast<LPCSTR>(prefix), number, static_cast<LPCSTR>(extension));
        screen.m_FilePath = folder + file;
        screen.OwnerScreenKey() = key;
        screen.ScreenName() = "CURSOR";
        screen.m_ScreenNumber = number;
        screen.m_Width = 640;
        screen.m_Height = 480;
        screen.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        screen.m_Objects.InsertAt(new CObjectGroupItem(item.GetReference(), 1 << 16, CString()), 1, -1);
        return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, Ptr(&screen)) == 1;
    }

    // The words the rebuilt screen list counts as read on screen n; -1 when it names no such screen.
    static int WordsReadOnScreen(const CString& folder, int number)
    {
        // scrambled with the installation's key, as the installed serializer wrote it
        CIniFile::LoadScrambleKeySetting(InstalledFile("CONFIGURATIONDATA\\VQ.INI").c_str());
        CIniFile list(folder + "Screens.dat", 1);
        list.SetWholeFileMode(TRUE);
        if (!list.LoadWholeFile(FALSE))
            return -1;
        const int screens = list.GetInt("C", 0, "T1");
        for (int i = 1; i <= screens; ++i)
        {
            CString section;
            section.Format("T1-%d", i);
            if (list.GetInt("SNO", -1, section) == number)
                return list.GetInt("CRD", -1, section);
        }
        return -1;
    }

    MessageBoxAnswerer m_boxes;
    InstalledProgramHost m_host;
};

TEST_F(InstalledTrendCursorAddressesTest, TheCursorAndEachPenBlockAddressCountOnlyWhileTheirSwitchesAreOn)
{
    const CursorCase cases[] = {
        {"no cursor, both blocks switched on", 0, 1, 1, 0},
        {"the cursor alone", 1, 0, 0, 1},
        {"the cursor and the first block", 1, 1, 0, 2},
        {"the cursor and the second block", 1, 0, 1, 2},
        {"the cursor and both blocks", 1, 1, 1, 3},
    };
    ProjectOpenRecord created = m_host.NewProjectRecord("Cursor1");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    CString folder = created.m_ProjectFolder;
    if (folder.Right(1) != "\\")
        folder += "\\";
    // the project's own files, which the rebuild reads beside the screens
    ASSERT_EQ(m_host.AskCore(WM_CORE_SAVE_PROJECT, 0, nullptr), 1);
    int number = 10;
    for (const CursorCase& c : cases)
        ASSERT_TRUE(SaveScreenWithChart(folder, number++, c)) << c.name;

    ProjectSettings settings;
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(&settings)), 1);
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&settings),
                         Ptr(&folder)),
              1);
    number = 10;
    for (const CursorCase& c : cases)
        EXPECT_EQ(c.wordsRead, WordsReadOnScreen(folder, number++)) << c.name;
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}
} // namespace InstalledTrendCursorAddressesTests
