// The List page of the alarm list display (template 168), in the sheet while the display keeps its
// own word list: how many 16-alarm words it has, the device address of each word, which of its bits
// are alarms in use (through the channel dialog, code 50) and the message number of the first alarm.
// The words are rows of a grid; Insert and Delete move a word's address and its flags together.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CArray.h"
#include "CGridControl.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"

class AlarmListDisplayRecord;
struct FlagTable;

class CAlarmListDisplayListPPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CAlarmListDisplayListPPage)
public:
    static constexpr DWORD kHelpContext = 196776;
    static constexpr int kHighestMessage = 32000;
    static constexpr int kAlarmsPerWord = 16;
    static constexpr int kWordAddress = 6;
    static constexpr int kColumns = 3;
    static constexpr int kLeastWidth = 25;
    static constexpr int kReplacementWidth = 1500; // in twips, as the settings file keeps them
    static constexpr const char* kWidthsKey = "ALARM_LIST_DISPLAY_LIST";

    using FlagTables = CArray<FlagTable, const FlagTable&>;

    explicit CAlarmListDisplayListPPage(AlarmListDisplayRecord* record);

    // The words' entries follow their rows: a new empty word at row (from 1) pushes the later ones
    // down and drops the last of count; deleting a row pulls the later ones up and leaves an empty
    // last word. Entries beyond count stay.
    static void InsertWord(FlagTables& words, int row, int count);
    static void DeleteWord(FlagTables& words, int row, int count);
    // The first message number leaves room for every alarm: 1 <= first and first + 16 count - 1 <= 32000.
    static bool FirstMessageFits(int first, int count);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    AlarmListDisplayRecord& Alarms() const;
    int WordCountShown();
    CString Cell(long row, long col) const { return m_grid.GetTextMatrix(row, col); }
    void SetCell(long row, long col, const CString& text) { m_grid.SetTextMatrix(row, col, text); }
    void CreateGrid();
    void FillRows();
    void OnWordCount();
    void OnCountSpin(int delta);
    void OnChooseMessage();
    void EditRow();
    void FillFollowing(long row);
    void BrowseRow(long row);
    void OnGridClick();
    void OnInsert();
    void OnDelete();
    bool RefuseRow(long row, int message);
    bool CheckRows();
    void ShowBitCount(long row);

    CGridControl m_grid;
    int m_firstMessage = 0;
    int m_entryMode = -1;
    bool m_gridReady = false;
};

extern "C" CPropertyPage* __cdecl CreateAlarmListDisplayListPage(void* record);
