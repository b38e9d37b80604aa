// The host interface network page of the project settings sheet (template 8027): one row per station
// of the host link with its number, address, port and up to four protocol-specific values, and for
// tag-name host types each station's controller tag file; it makes sure the project folder holds the
// host tag files the host type needs. The station dialog (code 113) edits one row.
#pragma once
#include <windows.h>

#include <vector>

#include "CPropertyPage.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"
#include "ProjectSettings/HostStationValues.h"

class CProjectSettingPSheet;
class ProjectSettings;

class CHostIFNetworkPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CHostIFNetworkPPage)
public:
    static constexpr DWORD kHelpContext = 204625;
    static constexpr int kColumnCount = 7;
    static constexpr int kFirstValueColumn = 3;
    static constexpr int kTagFileColumn = 4;

    // construction: for run-time class creation only (no record)
    CHostIFNetworkPPage();
    explicit CHostIFNetworkPPage(ProjectSettings* record);
    ~CHostIFNetworkPPage() override;

    // attributes
    int RowCount() const { return m_rows; }
    int LowestStation() const { return m_lowest; }
    CListGridCtrl& StationList() { return m_list; }

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    // Also the sheet's cancel for a tag-name host type: a touched tag list is read again.
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CProjectSettingPSheet* Sheet() const;
    CString PathBase() const;
    bool IsRoc() const;
    bool IsLogix() const;
    void SetUpColumns(const CStringArray& captions);
    void SetUpWidths();
    int ReplacementWidth(int column) const;
    void FillRows();
    void FillRowTexts(int row);
    void EnsureHostTagFiles();
    std::vector<int> SelectedRows() const;
    std::vector<int> SelectedRowsOrFirst() const;
    bool EverySelectedHasTagFile(const std::vector<int>& rows) const;
    void OnStationDialog(int row);
    void OnResetStations();
    void ResetStation(int row);
    void ClearTagFile(int row);
    void OnImportTagFile();
    void OnTagBrowser();
    void OnRocDefaults();
    void OnDetails();

    // the cells (CHostIFNetworkPPageCells.cpp)
    void FillValueColumns();
    void OnDoubleClick();
    LRESULT OnCellEdited(int row, int column);
    LRESULT OnChoicesWanted(CStringArray* choices, int column);
    bool CheckCell(int row, int column, const CString& text, uint16_t& value);
    bool CheckAddress(const CString& text);
    bool NumberBounds(int column, int& lowest, int& highest) const;
    void RefuseValue(int column, int lowest, int highest);
    void StoreCell(int row, int column, const CString& text, uint16_t value);
    void RestoreCell(int row, int column);

public:
    // The ports of every row: non-empty, a decimal integer, 0 to 65535; the first failing row is
    // reported with message 48.
    BOOL CheckPorts();

private:
    ProjectSettings* m_record = nullptr;
    HostStationValues m_values;
    CListGridCtrl m_list;
    bool m_details = false;
    bool m_built = false;
    int m_rows = 0;
    int32_t m_replaceTags = 1;
    int32_t m_tagFilesChanged = 0;
    int16_t m_lowest = 0;
    int16_t m_highest = 0;
};

extern "C" CPropertyPage* __cdecl CreateHostIFNetworkPPage(void* record);
