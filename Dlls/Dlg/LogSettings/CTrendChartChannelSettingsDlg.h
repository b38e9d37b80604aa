// The project's logging channels, one row each (dialog code 48): switched on and off and moved in
// the list, single settings toggled or browsed in place, one or several channels edited through the
// device log sheet (code 49), the sample count with the memory allocation (code 121), and the shared
// bit. The record is the caller's copy, edited in place; OK registers the addresses and checks the
// word total. While open the dialog is the loader's second notification window.
//
// The channel record's members by their meaning here, the logging entry's members that the
// logging-settings file keeps and the project manager registers: off m_LoggingCode (0: on), the
// source address m_SourceTag, the event address m_EventTag, the aux word address m_Control1Tag, the
// aux address m_OutputTag1. Further: TwoWordValues m_SourceOption,
// AuxWordAddressUsed m_Control1Enabled, AuxAddressUsed m_FileName1Enabled, AuxOption
// m_FileName2Enabled, TriggerTwoWordValues m_PeriodOption, WordCount m_ItemCount, the detail values
// m_Control3Value, m_Control4Value, m_Signal1Width, m_Signal2Width, m_NumericColumnNames and
// m_TitleNumber, the channel text m_TitleText; the table's four address-text lists are
// m_TextLists[0..3] (source, event, aux, aux word), as the project manager resolves them.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlEdit.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Project/LogSettingsTable.h"

class TrendMemoryPanel;

class CTrendChartChannelSettingsDlg : public CBaseDlg
{
public:
    static constexpr int kColumns = 11;
    static constexpr int kMostWords = 128;
    // The four address-text lists of the table, by the cell they hold.
    enum TextList
    {
        SOURCE_TEXTS,
        TRIGGER_TEXTS,
        AUX_TEXTS,
        AUX_WORD_TEXTS
    };

    explicit CTrendChartChannelSettingsDlg(LogSettingsTable* record, CWnd* pParentWnd = nullptr);
    ~CTrendChartChannelSettingsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The words the channels log per sample: per channel on its words (doubled for two-word values),
    // one for an event method and one more for a two-word event word, one each for the aux address
    // and the two further word addresses; one for the shared bit. A count past the list reads the list.
    static int WordTotal(const LogSettingsTable& table, bool sharedBit);
    // The channels the table's count names that its list holds.
    static int ChannelsOf(const LogSettingsTable& table);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void PostNcDestroy() override;
    afx_msg LRESULT OnAllocationNotice(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SetUpGrid();
    void FillRow(int row);
    // Columns 1, 2, 4, 5 and 10 from the channel; the rest stay.
    void ShowChannelCells(int row);
    void SelectOnly(int row);
    std::vector<int> SelectedRows() const;
    void UpdateButtons();
    void Move(int step);
    void OnDoubleClick();
    void SwitchChannel(int row, bool on);
    void Browse(int row, int column, int kind);
    void PushSampleCount();
    void EditOne(int row);
    void EditSeveral(const std::vector<int>& rows);
    void RunMemoryAllocation();
    void ShowSamples(int count);
    int ShownSamples() const;
    void OnSharedBit();
    void BrowseSharedBit();
    bool CheckSharedBit();
    bool LeaveDetailState();
    bool StoreRows();
    void FillTextLists(LogSettingsTable& table, int count);
    bool IsNone(const CString& text) const;
    CString AddressText(uint32_t handle) const;
    uint32_t Register(const CString& text, int kind) const;
    bool TagNames() const;

    LogSettingsTable* m_record;
    CListGridCtrl m_grid;
    CImeControlEdit m_sharedAddress;
    CString m_yes;
    CString m_none;
    bool m_detail = false;
    bool m_detailChanged = false;
    bool m_busy = false;
    bool m_several = false;
    uint32_t m_tagProtocolKind = 1;
    // The series' memory estimate in place of the sample count.
    std::unique_ptr<TrendMemoryPanel> m_memory;
};
