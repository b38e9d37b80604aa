// The alarm list display's List page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll":
// the word rows, their addresses stored as the device manager's handles on OK, the checks of the rows
// and of the first message number, a damaged word count, and Insert and Delete moving each word's
// flags with its address. The device manager is the fixture's double that keeps the stored texts.
#include "PartSheetPageFixture.h"

#include "CGridControl.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Alarm/CAlarmListDisplayListPPage.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

namespace AlarmListListPageTests
{
constexpr const char* kListPage = "CAlarmListDisplayListPPage";
constexpr uint32_t kFirstHandle = 0x900;

CGridControl& GridOf(HWND page)
{
    return *static_cast<CGridControl*>(CWnd::FromHandlePermanent(::GetDlgItem(page, IDC_ALLIST_GRID)));
}

// A word whose first n bits are in use, told apart by its second flags.
FlagTable Word(int used, uint8_t mark)
{
    FlagTable word;
    for (size_t bit = 0; bit < 16; ++bit)
        word.m_BitInUse[bit] = bit < static_cast<size_t>(used) ? 1 : 0;
    word.m_BitOptionB[0] = mark;
    return word;
}

class AlarmListListPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_boxes.SetDefaultAnswer(IDOK);
    }

    static AlarmListDisplayRecord OwnList(int words)
    {
        AlarmListDisplayRecord alarms;
        alarms.m_AlarmSource = 1;
        alarms.m_AlarmWordCount = static_cast<uint8_t>(words);
        return alarms;
    }

    static void Address(HWND page, long row, const char* text) { GridOf(page).SetTextMatrix(row, 1, text); }
    static void Press(HWND page, int button, long row)
    {
        GridOf(page).SetRow(row);
        Click(page, button);
    }
};

// One row a word with its number and the bits in use; OK registers each row's address as a word
// address and stores the handle with its word.
TEST_F(AlarmListListPageTest, OkStoresEachRowsAddressWithItsWord)
{
    AlarmListDisplayRecord alarms = OwnList(2);
    alarms.m_FlagTables.Add(Word(5, 1));
    std::vector<std::string> cells;
    EXPECT_EQ(RunOnPage(
                  alarms, kListPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      CGridControl& grid = GridOf(page);
                      for (long row = 0; row < grid.GetRows(); ++row)
                          for (long col = 0; col < 3; col += 2)
                              cells.emplace_back(grid.GetTextMatrix(row, col));
                      Address(page, 1, "D100");
                      Address(page, 2, "D200");
                      DialogDriver::SetControlText(page, IDC_ALLIST_FIRST_MESSAGE, "40");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(cells,
              (std::vector<std::string>{UiTextOf(TXT_UI_ALARM_LIST_COLUMN_WORD),
                                        UiTextOf(TXT_UI_ALARM_LIST_COLUMN_BITS), "1", "5", "2", "16"}));
    EXPECT_EQ(m_stored, (std::vector<std::string>{"6:D100", "6:D200"}));
    ASSERT_EQ(alarms.m_FlagTables.GetSize(), 2);
    EXPECT_EQ(alarms.m_FlagTables[0].m_WordAddress, kFirstHandle);
    EXPECT_EQ(alarms.m_FlagTables[1].m_WordAddress, kFirstHandle + 1);
    EXPECT_EQ(alarms.m_FlagTables[0].m_BitOptionB[0], 1u) << "the word keeps its flags";
    EXPECT_EQ(alarms.m_FirstMessageNumber, 40u);
    EXPECT_EQ(alarms.m_AlarmWordCount, 2u);
}

// An empty or refused row, and a first message number that leaves no room for every alarm, refuse OK.
TEST_F(AlarmListListPageTest, OkRefusesRowsAndAFirstMessageWithoutRoom)
{
    struct Case
    {
        int words;
        const char* second;
        const char* first;
        std::string shown; // empty: accepted
    } cases[] = {
        {2, "", "1", MessageTextOf(TXT_MSG_ADDRESS_EMPTY)},
        {2, "BAD", "1", MessageTextOf(TXT_MSG_ADDRESS_INVALID)},
        {64, "D2", "30978", MessageTextOf(TXT_MSG_ALARM_LIST_FIRST_MESSAGE_RANGE)},
        {64, "D2", "30977", ""},
        {2, "D2", "0", MessageTextOf(TXT_MSG_ALARM_LIST_FIRST_MESSAGE_RANGE)},
    };
    for (const Case& c : cases)
    {
        AlarmListDisplayRecord alarms = OwnList(c.words);
        const size_t before = m_boxes.Count();
        const int result = RunOnPage(
            alarms, kListPage,
            [&](CPropertySheet& sheet, HWND page)
            {
                for (long row = 1; row <= c.words; ++row)
                    Address(page, row, row == 2 ? c.second : "D1");
                DialogDriver::SetControlText(page, IDC_ALLIST_FIRST_MESSAGE, c.first);
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
            },
            IDCANCEL);
        if (c.shown.empty())
        {
            EXPECT_EQ(result, IDOK) << c.first;
            EXPECT_EQ(m_boxes.Count(), before);
            EXPECT_EQ(alarms.m_FirstMessageNumber, 30977u);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.second << " " << c.first;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.second << " " << c.first;
        EXPECT_EQ(m_boxes.Last().text, c.shown);
        EXPECT_EQ(alarms.m_FlagTables.GetSize(), 0) << "nothing is written";
    }
}

// Every build keeps at most 64 words: a record of 64 opens with its rows, one holding more opens with
// the message and an empty grid, and a typed 65 is refused.
TEST_F(AlarmListListPageTest, TheWordCountStopsAt64InEveryBuild)
{
    struct Case
    {
        const char* library;
        int stored;
        long rows; // with the header row
        std::string count;
    } cases[] = {
        {"Seva\\SevaDlg.dll", 64, 65, "64"},
        {"Seva\\SevaDlg.dll", 65, 1, "0"},
        {"Lobi\\LobiDlg.dll", 64, 65, "64"},
        {"Lobi\\LobiDlg.dll", 65, 1, "0"},
        {"Lobi\\LobiDlg.dll", 200, 1, "0"},
    };
    for (const Case& c : cases)
    {
        UseSeriesLibrary(c.library);
        AlarmListDisplayRecord alarms = OwnList(c.stored);
        const size_t before = m_boxes.Count();
        long rows = -1, rowsAfterTyping = -1;
        std::string count;
        RunOnPage(
            alarms, kListPage,
            [&](CPropertySheet&, HWND page)
            {
                rows = GridOf(page).GetRows();
                count = ControlText(page, IDC_ALLIST_COUNT);
                DialogDriver::SetControlText(page, IDC_ALLIST_COUNT, "65");
                rowsAfterTyping = GridOf(page).GetRows();
            },
            IDCANCEL);
        const std::string where = std::string(c.library) + " " + std::to_string(c.stored);
        EXPECT_EQ(rows, c.rows) << where;
        EXPECT_EQ(count, c.count) << where;
        EXPECT_EQ(rowsAfterTyping, c.rows) << where << ": 65 adds no rows";
        ASSERT_EQ(m_boxes.Count(), before + (c.stored > 64 ? 2u : 1u)) << where;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ALARM_LIST_WORD_COUNT_RANGE)) << where;
    }
}

// Delete and Insert move each word's flags with its address, so the flags stay on their words.
TEST_F(AlarmListListPageTest, DeleteAndInsertMoveTheWordsFlagsWithTheirRows)
{
    AlarmListDisplayRecord alarms = OwnList(3);
    alarms.m_FlagTables.Add(Word(1, 11));
    alarms.m_FlagTables.Add(Word(2, 22));
    alarms.m_FlagTables.Add(Word(3, 33));
    std::vector<std::string> afterDelete;
    EXPECT_EQ(RunOnPage(
                  alarms, kListPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      Address(page, 1, "A1");
                      Address(page, 2, "B1");
                      Address(page, 3, "C1");
                      Press(page, IDC_ALLIST_DELETE, 2);
                      for (long row = 1; row <= 3; ++row)
                          afterDelete.emplace_back(GridOf(page).GetTextMatrix(row, 1));
                      Address(page, 3, "E1");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"A1", "C1", ""}));
    ASSERT_EQ(alarms.m_FlagTables.GetSize(), 3);
    EXPECT_EQ(alarms.m_FlagTables[0].m_BitOptionB[0], 11u);
    EXPECT_EQ(alarms.m_FlagTables[1].m_BitOptionB[0], 33u) << "C's flags moved up with C";
    EXPECT_EQ(alarms.m_FlagTables[2].m_BitOptionB[0], 0u) << "the emptied last word starts afresh";
    EXPECT_EQ(m_stored, (std::vector<std::string>{"6:A1", "6:C1", "6:E1"}));

    // the next opening shows the stored addresses A1, C1 and E1 again
    const size_t stored = m_stored.size();
    EXPECT_EQ(RunOnPage(
                  alarms, kListPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      Press(page, IDC_ALLIST_INSERT, 1);
                      Address(page, 1, "N1");
                  },
                  IDOK),
              IDOK);
    ASSERT_EQ(alarms.m_FlagTables.GetSize(), 3);
    EXPECT_EQ(alarms.m_FlagTables[0].m_BitOptionB[0], 0u) << "the inserted word is new";
    EXPECT_EQ(alarms.m_FlagTables[1].m_BitOptionB[0], 11u);
    EXPECT_EQ(alarms.m_FlagTables[2].m_BitOptionB[0], 33u);
    EXPECT_EQ(std::vector<std::string>(m_stored.begin() + static_cast<long>(stored), m_stored.end()),
              (std::vector<std::string>{"6:N1", "6:A1", "6:C1"}))
        << "the last row's word was pushed out";
}

TEST(AlarmListWords, InsertAndDeleteKeepEntriesOnTheirRows)
{
    using Words = CAlarmListDisplayListPPage::FlagTables;
    auto marks = [](const Words& words)
    {
        std::vector<int> out;
        for (int i = 0; i < words.GetSize(); ++i)
            out.push_back(words[i].m_BitOptionB[0]);
        return out;
    };
    Words words;
    for (uint8_t mark : {1, 2, 3, 4})
        words.Add(Word(16, mark));
    CAlarmListDisplayListPPage::InsertWord(words, 2, 3);
    EXPECT_EQ(marks(words), (std::vector<int>{1, 0, 2, 4}))
        << "the third row's word is pushed out; the fourth, beyond the count, stays";
    CAlarmListDisplayListPPage::DeleteWord(words, 1, 3);
    EXPECT_EQ(marks(words), (std::vector<int>{0, 2, 0, 4}));
    Words few;
    CAlarmListDisplayListPPage::DeleteWord(few, 2, 2);
    EXPECT_EQ(few.GetSize(), 2) << "a list shorter than the count is filled first";
    CAlarmListDisplayListPPage::InsertWord(few, 5, 2);
    EXPECT_EQ(few.GetSize(), 2) << "a row outside the count changes nothing";
    EXPECT_TRUE(CAlarmListDisplayListPPage::FirstMessageFits(30977, 64));
    EXPECT_FALSE(CAlarmListDisplayListPPage::FirstMessageFits(30978, 64));
    EXPECT_FALSE(CAlarmListDisplayListPPage::FirstMessageFits(0, 0));
}
} // namespace AlarmListListPageTests
