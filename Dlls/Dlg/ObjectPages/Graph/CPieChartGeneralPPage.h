// The pie chart's General page (template 131): the name, the chart type (told to the representation
// manager for the part's design; leaving the page turns a rectangle that does not suit the new type),
// the data type and up to ten channels in a grid list, each a device address (in a tag-name project a
// tag name, registered only when the record is written), two colours and a fill pattern. The rows are
// filled from the top without gaps; the selection stays within the filled rows and the first empty
// one. It owns the sheet's simple and detail views: the simple view takes the Option page out.
#pragma once
#include <array>
#include <cstdint>

#include "CAcceleratorTable.h"
#include "CImeControlEdit.h"
#include "CPartGeneralPage.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"
#include "Records/ScreenObjects/PieChartRecord.h"

class CColorButton;

class CPieChartGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CPieChartGeneralPPage)
public:
    static constexpr int kRowCount = 10;
    static constexpr int kColumnCount = 5;

    // One row of the list: a channel and, in a tag-name project, its tag name.
    struct ChannelRow
    {
        uint32_t address = 0;
        uint32_t firstColour = 0;
        uint32_t secondColour = 0xFFFFFF;
        uint32_t pattern = 3;
        CString tagName;
    };

    explicit CPieChartGeneralPPage(PieChartRecord* record);
    ~CPieChartGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Width and height exchanged (left and top kept) when the rectangle does not suit the chart type:
    // a vertical strip is at least as high as wide, a horizontal strip and a pie at least as wide as high.
    static void FitRectangle(int chartType, CPoint& start, CPoint& end);

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 196739;

    PieChartRecord& Chart() const;
    static bool IsTagMode();
    bool RowHoldsAddress(int row) const;
    bool RowShowsNotSet(int row) const;
    CString RowAddressText(int row) const;
    int SelectedRow() const;
    void SelectRow(int row);
    void SetupColumns();
    void LoadRows();
    void FillList();
    void WriteRowCells(int row);
    void SelectFirstFreeRow();
    void SyncSelection();
    bool CheckAddress();
    void StoreRow(ChannelRow& row, const CString& text);
    void WriteRecord();
    void ResetCurrentStyle();
    void ShowRowStyle(int row);
    void ShowStyle();
    void ShowEditText(int row);
    void SendDesignVariant(WPARAM flag);
    void OnSet();
    void OnInsert();
    void OnDelete();
    void OnBrowse();
    void OnColour(int index);
    void OnPattern();
    void OnAddressChange();
    void ResetDetailSettings();

    std::array<ChannelRow, kRowCount> m_rows;
    std::array<uint32_t, 2> m_currentColours = {0, 0xFFFFFF};
    uint32_t m_currentPattern = 3;
    CString m_notSet;
    CListGridCtrl m_list;
    CImeControlEdit m_nameEdit;
    CImeControlEdit m_addressEdit;
    std::array<CColorButton*, 2> m_colourButtons = {};
    CAcceleratorTable m_keys;
};

extern "C" CPropertyPage* __cdecl CreatePieChartGeneralPage(void* record);
