// The host station dialog (code 113, template 5033): one host of the host interface, its IP address
// and port, up to four protocol-specific values, and for a tag-name host type the controller tag file
// imported for it. It edits the record in place; the caller keeps a copy to undo a cancel.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <array>

#include "Frame/CBaseDlg.h"
#include "ProjectSettings/HostStationValues.h"

class ProjectSettings;

class CHostTagImportDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(CHostTagImportDlg)
public:
    static constexpr DWORD kHelpContext = 204640;
    static constexpr DWORD kHelpButtonContext = 204656;

    explicit CHostTagImportDlg(ProjectSettings* record, CWnd* pParentWnd = nullptr);
    ~CHostTagImportDlg() override;

    // overridables
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The controls of one value block.
    struct Block
    {
        int caption;
        int edit;
        int spin;
        int check;
        int choice;
    };
    static const Block kBlocks[HostStationValues::kValueCount];

    int Host() const;
    bool HasSpecialRange(int n) const;
    void ShowBlock(int n);
    LRESULT OnBlockSpin(int n, const NMUPDOWN& notice);
    bool CheckPortAndAddress();
    bool CheckBlock(int n);
    void OnImportTagFile();
    void OnTagBrowser();
    void OnHelpButton();

    ProjectSettings* m_record;
    HostStationValues m_values;
    std::array<uint16_t, 4> m_stationValues = {};
    int32_t m_replaceTags = 1;
};
