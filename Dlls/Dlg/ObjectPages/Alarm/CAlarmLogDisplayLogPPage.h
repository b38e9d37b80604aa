// The Log page of the alarm log display (template 197): the title, width and, for the three time
// columns, the date and time formats of four of the display's columns in a grid, edited in place by a
// text edit, a drop-down list or the text converter; check boxes hide the title row and three
// columns, and one switches the titles between typed texts and registered messages by number. A width
// that does not fit its field is refused, and an editor still open at OK or Apply is committed first.
#pragma once
#include "CFont.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Controls/CLogGridCtrl.h"
#include "Records/Messages/TextFontRecord.h"

#include <array>

class AlarmLogRecord;

class CAlarmLogDisplayLogPPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CAlarmLogDisplayLogPPage)
public:
    static constexpr DWORD kHelpContext = 196805;
    static constexpr WPARAM kSingleObjectUpdate = 169;
    static constexpr int kMinimumWidth = 25;
    static constexpr char kWidthsKey[] = "ALARM_LOG_DISPLAY_LOG";
    // the in-place editors
    enum Editor
    {
        kNoEditor = 0,
        kTextEditor = 1,
        kListEditor = 2,
        kConverter = 3
    };

    explicit CAlarmLogDisplayLogPPage(AlarmLogRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The editor open over a cell, kNoEditor when none.
    int OpenEditor() const;
    CLogGridCtrl& Grid() { return m_grid; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    AlarmLogRecord& Log() const;
    bool MessageMode() const;
    void SetMessageMode(bool on);
    bool ColumnShown(int gridColumn) const;

    void SetupGrid();
    void LoadFromRecord();
    void LoadTitles();
    void ApplyCellFonts();
    void SetTitle(int gridColumn, const CString& title);
    void TakeMessageTitle(int gridColumn, int number);
    CString MessageTitle(int number, LOGFONTA& font);
    LOGFONTA TitleFont() const;

    void OnCellDoubleClick();
    int ChooseCellEditor(int row, int column) const;
    CRect CellRectInPage(int row, int column);
    void BeginTextEdit(int row, int column);
    void BeginComboEdit(int row, int column);
    void BeginCodexaEdit(int column);
    bool CommitTextEdit();
    bool CommitComboEdit();
    void CancelTextEdit();
    void CancelComboEdit();
    bool CommitOpenEditor();
    void RecomputeWidth(int column);
    void MoveToNextCell();
    void OnShowBox(int box);
    void OnTitleMode();
    void UpdateMessageControls();
    void ReloadTitles();
    void OnBrowseMessage(int gridColumn);
    LRESULT OnCopyData(const COPYDATASTRUCT* data);

    bool ValidateMessageNumbers();
    bool ValidateWidths();
    void WriteRecord();

    CLogGridCtrl m_grid;
    int m_editRow = -1;
    int m_editColumn = -1;
    int m_textEditing = 0;
    int m_listEditing = 0;
    std::array<int, 4> m_show = {1, 1, 1, 1};
    LOGFONTA m_editLogFont = {};
    CFont m_editFont;
    TextFontRecord m_message;
};

extern "C" CPropertyPage* __cdecl CreateAlarmLogDisplayLogPage(void* record);
