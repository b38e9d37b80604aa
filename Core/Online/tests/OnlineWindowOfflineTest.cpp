// The online window before it is online: its creation, the kind bits of its popup monitors, where it
// finds the library and the station file, and the requests that answer without a connection.
#include "OnlineWindowFixture.h"

#include "COnlineToolBar.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/Online/StationTable.h"

// Exercises the online window while no acquisition library is connected, together with the static
// helpers and the station table that need no window. The window tests send requests through Send
// and read the answer, the out value behind lParam and the state of m_frame, m_boxes and the
// control bar. Out values are preset to a number the window would not give, so a value it wrote
// can be told from one it left alone. The two statics defined here belong to the fixture and are
// shared by its tests.
SlotTableProcess* OnlineWindowTest::s_process = nullptr;
HINSTANCE OnlineWindowTest::s_texts = nullptr;

namespace
{
TEST(OnlineKindBits, BitsBeyondSixteenAreNeverSetAndNumbersWrapAtThirtyTwo)
{
    // The field set is what TestKindBit looks into, and mask is what SetKindBit returns and adds.
    // Bit 33 wraps to 1 and gives 0x0002, while bit 16 lies beyond the 16-bit word and gives 0.
    struct Case
    {
        unsigned int bit;
        uint16_t set;
        int tested;
        uint16_t mask;
    } cases[] = {
        {0, 0x0001, 1, 0x0001}, {1, 0x0001, 0, 0x0002}, {4, 0x0010, 1, 0x0010}, {15, 0x8000, 1, 0x8000},
        {16, 0xFFFF, 0, 0x0000}, {31, 0xFFFF, 0, 0x0000}, {32, 0x0001, 1, 0x0001}, {33, 0x0002, 1, 0x0002},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.tested, COnlineCommWnd::TestKindBit(c.bit, c.set)) << "bit " << c.bit;
        // One bit is set beforehand to show that SetKindBit keeps what is there: bit 4 turns
        // 0x0100 into 0x0110.
        uint16_t set = 0x0100;
        EXPECT_EQ(c.mask, COnlineCommWnd::SetKindBit(c.bit, &set)) << "bit " << c.bit;
        EXPECT_EQ(static_cast<uint16_t>(0x0100 | c.mask), set) << "bit " << c.bit;
    }
}

TEST(OnlinePaths, TheStationFileHasOnePathAndTheLibraryLiesInTheProgramFolder)
{
    EXPECT_STREQ("C:\\Projects\\Line\\DStationNo.CSV", COnlineCommWnd::StationFilePath("C:\\Projects\\Line"));
    // A folder with or without its closing backslash gives the same path, with no doubled
    // separator.
    EXPECT_STREQ("C:\\Projects\\Line\\DStationNo.CSV", COnlineCommWnd::StationFilePath("C:\\Projects\\Line\\"));
    const CString library = COnlineCommWnd::LibraryPath();
    // A colon and backslash at index 1 mean a full path with a drive letter.
    EXPECT_EQ(1, library.Find(":\\")) << static_cast<LPCSTR>(library);
    EXPECT_STREQ((TestProgramFolder() + "PLUGINS\\Harvel.dll").c_str(), library);
}

TEST(OnlineStationTable, EveryIndexIsBoundedByTheTable)
{
    StationTable table;
    EXPECT_FALSE(table.IsExcluded(3)) << "an empty table excludes nothing";
    EXPECT_FALSE(table.SetExcluded(3, TRUE));
    // Until Reset gives the table its entries, SetExcluded has nothing to write to and answers
    // FALSE. Afterwards 255 is the last valid index.
    table.Reset();
    EXPECT_EQ(StationTable::STATION_COUNT, table.m_Stations.GetSize());
    EXPECT_TRUE(table.SetExcluded(255, TRUE));
    EXPECT_FALSE(table.SetExcluded(256, TRUE));
    EXPECT_FALSE(table.SetExcluded(-1, TRUE));
    EXPECT_TRUE(table.IsExcluded(255));
    StationTable copy;
    copy.Assign(table);
    EXPECT_TRUE(copy.IsExcluded(255));
    EXPECT_FALSE(copy.IsExcluded(254));
}

TEST_F(OnlineWindowTest, TheWindowIsCreatedOnceInItsSlot)
{
    EXPECT_EQ(m_online.GetSafeHwnd(), GetSlotWindow(SLOT_ONLINE));
    EXPECT_EQ(0, m_online.Initialize());
}

// Without the library the start builds the control bar and answers its result; online mode stays off.
TEST_F(OnlineWindowTest, AStartWithoutTheLibraryStaysOfflineWithItsBar)
{
    // The online tests' copy, should one have been left behind by a run that was cut short.
    ::DeleteFileA(COnlineCommWnd::LibraryPath());
    // DeleteFileA also fails when there is no file, so its result says little. What counts is that
    // the library is absent, or the start below would test another case.
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(COnlineCommWnd::LibraryPath()));
    EXPECT_EQ(1, Send(WM_ONLINE_START));
    int32_t online = 7;
    EXPECT_EQ(1, Send(WM_ONLINE_IS_ACTIVE, 0, Ptr(online)));
    EXPECT_EQ(0, online);
    ASSERT_NE(nullptr, m_online.ControlBar());
    EXPECT_TRUE(m_online.ControlBar()->IsButtonHidden(COnlineToolBar::kHostMonitorButton))
        << "the project uses no host stations";
    EXPECT_FALSE(m_online.ControlBar()->IsWindowVisible()) << "the bar shows only while online";
    EXPECT_EQ(0, Send(WM_ONLINE_STOP));
}

TEST_F(OnlineWindowTest, OfflineRequestsAnswerWithoutTouchingTheHistoryOrTheMonitors)
{
    EXPECT_EQ(0, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, 2));
    EXPECT_EQ(1, Send(WM_ONLINE_TOGGLE_PAUSE));
    EXPECT_EQ(0, Send(WM_ONLINE_CONNECTION_LOST));
    EXPECT_EQ(0, Send(WM_ONLINE_GO_FORWARD)) << "an empty forward list does nothing";
    EXPECT_EQ(0, Send(WM_ONLINE_GO_BACK));
    EXPECT_EQ(0, Send(WM_ONLINE_CAN_GO_BACK));
    EXPECT_EQ(0, Send(WM_ONLINE_CAN_GO_FORWARD));
    // Kind 17 has no open monitor here, so the report finds nothing to close and answers 0.
    EXPECT_EQ(0, Send(WM_ONLINE_CLOSE_MONITOR, 17));
    for (UINT question : {WM_ONLINE_IS_WORD_BLOCK_MONITOR_VISIBLE, WM_ONLINE_IS_REGISTER_MONITOR_VISIBLE,
                          WM_ONLINE_IS_SCREEN_MONITOR_VISIBLE, WM_ONLINE_IS_HOST_MONITOR_VISIBLE})
    {
        // The answer is 1 even for a closed monitor, and the out value stays as it was. A caller
        // therefore has to set it to 0 before asking.
        int32_t visible = 5;
        EXPECT_EQ(1, Send(question, 0, Ptr(visible)));
        EXPECT_EQ(5, visible) << "question " << question << " changed the out value of a closed monitor";
    }
    EXPECT_EQ(0, m_boxes.Count());
}

TEST_F(OnlineWindowTest, TheFrameBoxTakesOnlyNumbersOfZeroOrMore)
{
    EXPECT_EQ(1, Send(WM_ONLINE_NOTIFY_FRAME, 0, 12));
    EXPECT_EQ(12, m_frame.m_screenBox);
    // A negative number is answered with 1 too, but the box keeps its 12.
    EXPECT_EQ(1, Send(WM_ONLINE_NOTIFY_FRAME, 0, -3));
    EXPECT_EQ(12, m_frame.m_screenBox);
    EXPECT_EQ(1, Send(WM_ONLINE_NOTIFY_FRAME, 0, 0));
    EXPECT_EQ(0, m_frame.m_screenBox);
}

TEST_F(OnlineWindowTest, TheStationTableAndTheScreenDataAreCopiedBothWays)
{
    StationTable stations;
    stations.Reset();
    stations.SetExcluded(9, TRUE);
    EXPECT_EQ(1, Send(WM_ONLINE_CALLBACK_1067, 0, Ptr(stations)));
    // Changed after the send, so a window that held on to the sender's record would now see
    // station 9 as included.
    stations.SetExcluded(9, FALSE);
    EXPECT_TRUE(m_online.Stations().IsExcluded(9)) << "the window keeps a copy, not the sender's record";
    OnlineScreenData data;
    // A preset that the window must overwrite: the data flows from the window to the caller, and
    // 77 becomes 0.
    data.m_ScreenNumber = 77;
    EXPECT_EQ(1, Send(WM_ONLINE_CALLBACK_1068, 0, Ptr(data)));
    EXPECT_EQ(0, data.m_ScreenNumber) << "no screen data was reported yet";
}
} // namespace

namespace
{
TEST_F(OnlineWindowTest, TheTickEnablesTheScreenBoxOnlyForMoreThanOneScreen)
{
    EXPECT_EQ(1, Send(WM_ONLINE_GUI_TICK)) << "no bar yet";
    ASSERT_EQ(1, Send(WM_ONLINE_START));
    ASSERT_NE(nullptr, m_online.ControlBar());
    EXPECT_EQ(1, Send(WM_ONLINE_GUI_TICK));
    EXPECT_TRUE(m_online.ControlBar()->ScreenBox().IsWindowEnabled());
    // A project of one screen leaves nothing to choose. The box follows at the next tick, not at
    // the change itself.
    m_baseScreens = {{1, 0}};
    EXPECT_EQ(1, Send(WM_ONLINE_GUI_TICK));
    EXPECT_FALSE(m_online.ControlBar()->ScreenBox().IsWindowEnabled());
}
} // namespace
