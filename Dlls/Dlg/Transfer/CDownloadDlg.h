// The download dialog (code 30) on the project manager's CommunicationSettings: what to download
// (everything, all screens or chosen screens), the connection it goes through, a few transfer options
// and the connection target. It writes every choice into the record and answers IDOK only when the
// download is to go on; the project manager then performs the transfer.
#pragma once
#include <vector>

#include "Frame/CBaseDlg.h"
#include "CListCtrl.h"
#include "Records/Screens/ScreenListRecord.h"

class CommunicationSettings;

class CDownloadDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 196766;
    static constexpr uint32_t kRestrictedMode = 155;
    // Download kinds of the record, by the choice (radio 2801, 2802, 2803).
    static constexpr uint8_t kKindEverything = 3;
    static constexpr uint8_t kKindAllScreens = 2;
    static constexpr uint8_t kKindChosenScreens = 1;
    // The components every download carries.
    static constexpr uint32_t kAlwaysDownloaded = 0xFu << 14;

    explicit CDownloadDlg(CommunicationSettings* record, CWnd* pParentWnd = nullptr);

    // The port kind of a port name, as the connection shows it: 3 "Ethernet", 4 through a web server
    // unit, 2 "USB", 1 any serial port.
    static uint8_t PortKindOf(const CString& portName);
    // The baud rate's text number: 94 to 97 for 19200 to 115200, 164 for 9600 and any other rate.
    static int BaudTextOf(uint32_t baudRate);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void SetUpScreenList();
    void OnChoice(int radio);
    void UpdateRecipeBox();
    void ShowConnection();
    void SetTransferOptions();
    void OnConnectionSettings();
    void OnOptions();
    void OnSelectScreens();
    void OnDownload();
    // The connection target by communicate-with; false when the user cancelled it.
    bool ConfirmTarget();
    void FillScreenNames();
    void DisableChoices();
    void Enable(int control, bool enable);
    bool IsChecked(int control) const;
    void SetCheck(int control, bool checked);
    bool IsControlEnabled(int control) const;
    int RunDialog(int code, void* record);

    CommunicationSettings* m_record;
    ScreenListRecord m_screens;
    CListCtrl m_list;
    int m_choice = 0;
};
