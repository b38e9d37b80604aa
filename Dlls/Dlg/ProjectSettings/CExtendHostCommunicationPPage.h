// The extended host communication page of the project settings sheet (template 5034): one controller
// kind for the sub-host link, the table of 64 sub-host devices (composed row by row in the editing
// controls and stepped by the device manager), two link addresses and three option words, all in
// the record's sub-host settings.
#pragma once
#include <memory>

#include "CustomControls/CImeControlEdit.h"
#include "ProjectSettings/CProjectSettingsPage.h"
#include "CStringArray.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Devices/SubHostDeviceTable.h"

class TextListSetting;

class CExtendHostCommunicationPPage : public CProjectSettingsPage
{
    DECLARE_DYNCREATE(CExtendHostCommunicationPPage)
public:
    static constexpr DWORD kHelpContext = 5159;
    static constexpr int kRows = 64;
    static constexpr int kLinkAddressKind = 9;

    // construction: for run-time class creation only (no record)
    CExtendHostCommunicationPPage();
    explicit CExtendHostCommunicationPPage(ProjectSettings* record);
    ~CExtendHostCommunicationPPage() override;

    // attributes
    int StationRadix() const { return m_radix; }
    const SubHostDeviceTable* Table() const { return m_table.get(); }
    // The data-kind text of column 2: "B", "W", "BWORD", "DWORD", else empty.
    static CString DataKindText(int32_t kind);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // the controller and the link addresses
    void SetUpController(WPARAM openMode);
    void ShowStationZero();
    void OnControllerChange();
    void UpdateLinkFields(bool opening);
    void BrowseLink(int edit);
    BOOL CheckLink(int edit);
    void WriteBack(bool registerLinks);
    // the sub-host table
    void BuildTable();
    void InsertRows();
    void FillRows();
    FourTextRecord* Entry(int row) const;
    const SubHostDeviceType* TypeAt(int index) const;
    const SubHostDeviceType* SelectedType() const;
    int SelectedRow() const;
    void SelectOnly(int row);
    bool BitAllowed(const SubHostDeviceType& type) const;
    void ShowRow(int row);
    void OnDeviceTypeChange();
    void LimitAddressField();
    // The editing controls into the working address; the device manager's answer (1 valid), or 0
    // with the refusal shown for a station or address text it never saw.
    LRESULT ReadControls(bool& reported);
    void WriteRow(int row);
    void OnSet();
    void OnFill();
    void OnClear();
    void OnMove(int step);
    void UpdateButtons();
    // A click, or (clicked false) a change of an item's state: only a click selects the row again.
    void OnTableClick(bool clicked = true);
    void OnAddressSpin(int delta);
    void OnBitSpin(int delta);
    LRESULT OnStationSpin(NMUPDOWN& notice);
    void OnImportExport(UINT message);

    TextListSetting* m_subHost = nullptr;
    CStringArray m_controllers;
    std::unique_ptr<SubHostDeviceTable> m_table;
    DeviceAddress m_working;
    int m_radix = 10;
    int16_t m_stationLowest = 0;
    int16_t m_stationHighest = 255;
    int32_t m_tagKind = 1;
    int m_currentRow = -1;
    CListGridCtrl m_grid;
    CImeControlEdit m_link1;
    CImeControlEdit m_link2;
};

extern "C" CPropertyPage* __cdecl CreateExtendHostCommunicationPPage(void* record);
