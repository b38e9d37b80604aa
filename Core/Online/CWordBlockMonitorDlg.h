// The word-block monitor (kind 18): the engineer names a device, a start address, optionally a bit and
// a station, a count of words (or bits) and a data type, and watches the block's values in the running
// panel, one row per address, optionally also in hexadecimal and binary. Only the visible rows (32 at
// most) are registered with the data-acquisition library, refreshed and reformatted. A value cell can
// be edited and is then written to the panel. The block is remembered in the online window's record
// from one opening to the next.
#pragma once
#include <cstdint>

#include "CStringArray.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Monitor/ValueMapRecord.h"
#include "Records/Values/TextEntryListRecord.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"

#include "CMonitorDlg.h"
#include "LmAreaRecord.h"

class DeviceListEntry;

// Control ids of the dialog template.
constexpr UINT IDC_WORD_BLOCK_LIST = 2033;
constexpr UINT IDC_WORD_BLOCK_MODE = 2031;
constexpr UINT IDC_WORD_BLOCK_DEVICE = 2024;
constexpr UINT IDC_WORD_BLOCK_ADDRESS = 2025;
constexpr UINT IDC_WORD_BLOCK_ADDRESS_SPIN = 2026;
constexpr UINT IDC_WORD_BLOCK_ADDRESS_ENTRY = 5146;
constexpr UINT IDC_WORD_BLOCK_BIT = 2027;
constexpr UINT IDC_WORD_BLOCK_BIT_SPIN = 2028;
constexpr UINT IDC_WORD_BLOCK_STATION = 5121;
constexpr UINT IDC_WORD_BLOCK_STATION_SPIN = 5120;
constexpr UINT IDC_WORD_BLOCK_STATION_LABEL = 5122;
constexpr UINT IDC_WORD_BLOCK_COUNT = 2029;
constexpr UINT IDC_WORD_BLOCK_COUNT_SPIN = 2030;
constexpr UINT IDC_WORD_BLOCK_TYPE = 5061;
// The value column's header menu.
constexpr UINT ID_WORD_BLOCK_HEX_COLUMN = 32774;
constexpr UINT ID_WORD_BLOCK_BINARY_COLUMN = 32775;

// At most this many rows are requested and refreshed at a time.
constexpr int kWordBlockVisibleRowLimit = 32;

class CWordBlockMonitorDlg : public CMonitorDlg
{
public:
    // construction: the online window's model byte (the word order) and its remembered block
    CWordBlockMonitorDlg(int kind, BYTE modelByte, LmAreaRecord* rememberedBlock, CWnd* parent);
    ~CWordBlockMonitorDlg() override;

    // the monitor life cycle
    BOOL CreateMonitor() override;
    BOOL Start() override;
    BOOL MonitorData(int kind, DataRecord* data) override;
    void SuspendMonitor() override;
    void ResumeMonitor() override;
    void OnCancel() override;

    // attributes
    int RowCount() const { return m_rowCount; }
    int DataType() const; // the selected code, -1 while the box is disabled
    int WordOrder() const { return m_wordOrder; }
    const ValueMapRecord& Items() const { return m_items; }
    int ConnectionMode() const { return m_connectionMode; }
    BOOL ShowsColumn(UINT titleText) const;

    // operations the user reaches through the controls, open to the owner and the tests
    // Rebuilds the rows for the entry fields; the row count, the address check's answer when it
    // refused, or 0 without a device.
    int RebuildRows(bool showErrors = false);
    // Registers the visible rows with the library.
    void RequestValues();
    // Toggles the hexadecimal or binary column (the header menu's commands).
    void ToggleColumn(UINT titleText);
    // Writes the text of a cell (edit mode 1 value, 2 hexadecimal, 3 binary); 1 when written.
    int WriteCell(int row, int editMode, const CString& text);

    // The rows the list shows in full, from the top row, at most 32.
    int VisibleWindowRows() const;

    // Return applies an entry field; no key closes the monitor.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSizing(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListScrolled(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListMouseOver(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCellChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnToggleHexColumn();
    afx_msg void OnToggleBinaryColumn();
    afx_msg void OnUpdateHexColumn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateBinaryColumn(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // initialisation (CWordBlockMonitorDlg.cpp)
    void ReadProjectSettings();
    void FillConnectionModes();
    void ApplyConnectionMode();
    void FillDataTypes();
    void SetUpDownRanges();
    void RestorePlacementAndColumns();
    void RestoreBlock();
    void StoreBlock();
    void StorePlacementAndColumns();
    void Layout();

    // the entry fields (CWordBlockMonitorDlgEntry.cpp)
    const DeviceListEntry* SelectedDevice() const;
    bool IsWordDevice(const DeviceListEntry* device) const;
    static bool TakesStation(int deviceNumber);
    bool StationApplies() const;
    void ApplyDevice();
    void UpdateDataTypeEnabling();
    void OnDataTypeChosen();
    void SetUpStationField(bool enabled);
    CString StationText(int station, bool hexPrefix = true) const;
    bool ReadStation(int& station, bool showErrors);
    bool ReadAddressFields(DeviceAddress& address, int& count, bool showErrors);
    int CheckAddress(DeviceAddress& address);
    void ReportRefusedAddress(int answer);
    int RebuildAndShowCount(bool typedField);
    void AcceptAddress();
    void AcceptBit();
    void AcceptStation();
    void AcceptCount();
    void StepField(UINT spinId, int delta);
    void ShowError(UINT messageText, UINT focusId);
    // structured addresses: the entry button instead of the up-down, and the address text in the
    // device's structured notation and back
    bool UsesStructuredAddress() const;
    void ShowAddressEntryButton();
    CString NotationPrefix() const;
    void ToStructuredAddress();
    void FromStructuredAddress();
    CString FieldText(UINT id) const;
    void SetFieldText(UINT id, const CString& text);
    void EnableField(UINT id, bool enable);
    int ComboSelection(UINT id) const;
    DWORD_PTR ComboData(UINT id, int index) const;
    int AddComboEntry(UINT id, LPCSTR text, DWORD_PTR data);

    // the rows and values (CWordBlockMonitorDlgRows.cpp)
    void MatchListToItems(const CPtrArray& entries);
    void DeleteRowData();
    int ValueColumn() const;
    void UpdateDerivedColumns();
    void SetCellText(int row, int column, const CString& text);
    void FetchVisibleValues(ValueMapRecord& values);
    const MonitorValueRecord* FindItem(const AddressNode& key) const;

    // editing (CWordBlockMonitorDlgEdit.cpp)
    void BeginCellEdit(int row, int column);

    BYTE m_modelByte;
    int m_wordOrder;
    LmAreaRecord* m_block;
    TextEntryListRecord m_projectDevices;
    DeviceBrowserRequest m_modeDevices;
    ValueMapRecord m_items;
    CStringArray m_titles;
    int m_editAllowed = 0;
    int m_editMode = -1;
    int m_editedRow = -1;
    int m_editedColumn = -1;
    int m_dataTypeIndex = 0;
    int m_lastDeviceIndex = 0;
    int m_rowCount = 1;
    int32_t m_lastAddress = 0;
    int16_t m_lastBit = -1;
    uint8_t m_lastStation = 0;
    BOOL m_closing = 0;
    BOOL m_addressReturn = 0;
    BOOL m_entryGuard = 0;
    BOOL m_typeTold = 0;
    BOOL m_typeBoxWasEnabled = 1;
    int m_stationEntry = 0;
    int m_stationRadix = 10;
    int m_structuredAddresses = 0;
    int m_connectionMode = 1;
    int m_topRow = -1;
};
