// The target-address list of a transfer over Ethernet (dialog code 70, template 5007): one row per
// target, added or re-addressed through the unit picker of the model-independent library (code 67)
// within the model's target limit, deleted by row. Through a web server unit (the port name
// "EthernetViaWebServerUnit") a row shows the target's port, else its address, subnet mask and gateway.
// OK writes each row back over the entry it came from, so what the list does not show is kept.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "Frame/CBaseDlg.h"
#include "Records/Communication/CommunicationPortList.h"

class CommunicationSettings;

class CWebServerUnitDlg : public CBaseDlg
{
public:
    explicit CWebServerUnitDlg(CommunicationPortList* record, CWnd* pParentWnd = nullptr);
    ~CWebServerUnitDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    static constexpr int kColumnWidth = 100;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr UINT kHelpContext = 204610;
    static constexpr uint8_t kWebServerUnitRoute = 4;

    bool WebServerUnitMode() const;
    HWND List() const;
    int RowCount() const;
    CString Cell(int row, int column) const;
    void SetCell(int row, int column, const CString& text);
    void AddEntries(const CommunicationPortList& entries, bool picked);
    int TargetLimit() const;
    bool PickUnits(CommunicationPortList& picked) const;
    void OnAdd();
    void OnReplace();
    void OnDelete();
    void UpdateButtons();

    CommunicationPortList* m_record;
    std::unique_ptr<CommunicationSettings> m_settings;
    // The entry behind each row, in row order: a stored one or a picked one.
    std::vector<NetworkAddressSetting> m_rows;
};
