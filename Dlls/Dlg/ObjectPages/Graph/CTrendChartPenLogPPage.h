// The trend chart's Pen (log) page (template 211): up to twenty pens of a chart that draws logged
// data, each a logging channel (1 to 20), in the series that have them an item of it (1 to 128), with
// its line style, width and colour, in a grid list edited one row at a time. The rows are filled from
// the top; the selection stays within the filled rows and the first empty one. OK checks that the
// pens' channels log values of one size (where the series compares them) and are sampled alike
// (asking before it goes on) and writes the filled rows at their places.
#pragma once
#include <array>
#include <cstdint>

#include "CAcceleratorTable.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"
#include "ObjectPages/Input/PenCountSource.h"

class CColorButton;
class LogSettingsTable;
class TrendChartRecord;

class CTrendChartPenLogPPage : public CPartPropertyPage, public PenCountSource
{
    DECLARE_DYNAMIC(CTrendChartPenLogPPage)
public:
    static constexpr int kRowCount = 20;
    static constexpr int kColumnCount = 6;
    static constexpr int kChannelCount = 20;
    static constexpr int kItemCount = 128;

    struct PenRow
    {
        uint32_t channel = 0;
        uint32_t colour = 0;
        uint32_t style = 0;
        uint32_t width = 1;
        uint32_t item = 0;
    };

    explicit CTrendChartPenLogPPage(TrendChartRecord* record);
    ~CTrendChartPenLogPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    int CountPens() override;

    // Whether the channels of the rows (1 to 20, 0 none) log values of one size: the first channel in
    // use gives the size, a later one in use of the other size differs. Channels the table lacks are
    // left out.
    static bool ValueSizesAgree(const LogSettingsTable& channels, const std::array<PenRow, kRowCount>& rows);
    // Whether the channels of the rows are sampled alike: one method for all sampled channels, with
    // one period (fixed period) or one trigger address (event bit and word); an unsampled channel
    // before the first sampled one passes only with period 0.
    static bool SamplingAgrees(const LogSettingsTable& channels, const std::array<PenRow, kRowCount>& rows);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 196819;

    TrendChartRecord& Chart() const;
    void LoadRows();
    void SetupColumns();
    void FillList();
    void WriteRowCells(int row);
    bool RowShowsMarker(int row) const;
    int SelectedRow() const;
    void SelectRow(int row);
    void ClearEdits(bool resetColour);
    void LoadEdits(int row);
    // The edits' row; where pens have no item edit the row keeps the item given.
    PenRow RowFromEdits(uint32_t keptItem) const;
    void SyncSelection();
    void SelectStart();
    // Refuses (with the message and the focus on the channel edit) a channel outside 1 to 20.
    bool TakesChannel(const PenRow& pen);
    void OnSet();
    void OnInsert();
    void OnDelete();
    void OnColour();
    void OnChannelSettings();
    void OnNumberChange(int edit);
    void StepNumber(int edit, int delta, int highest);
    bool Refuse(int row, int edit, int message);
    bool CheckValueSizes();
    bool CheckSampling();

    std::array<PenRow, kRowCount> m_rows;
    uint32_t m_colour = 0;
    int m_usedRows = 0;
    CString m_marker;
    CListGridCtrl m_list;
    CColorButton* m_colourButton = nullptr;
    CAcceleratorTable m_keys;
};

extern "C" CPropertyPage* __cdecl CreateTrendChartPenLogPage(void* record);
