// The data settings dialog (code 86): edits the entry of a user-communication command at its
// CurrentSubCommand, one child page per kind of data, only the chosen kind's page shown. Each page
// edits the dialog's working copy of its kind; OK replaces the command's entry by a copy of it and
// checks the whole command. The dialog writes into the command in place: its callers undo on Cancel.
#pragma once
#include <memory>

#include "UserComm/CSubPageHostDlg.h"
#include "UserComm/SubCommandKinds.h"

class CDataSettingsDlg : public CSubPageHostDlg
{
public:
    explicit CDataSettingsDlg(UserCommSetting* command, CWnd* pParentWnd = nullptr);
    ~CDataSettingsDlg() override;

    int SelectedKind() const { return m_selectedKind; }
    // A page's working copy; null for a kind outside 0..6.
    SubCommand* WorkingCopy(int kind) const;
    // The kind's page template and help id; 0 for a kind outside 0..6.
    static UINT TemplateOfKind(int kind);
    static DWORD HelpIdOfKind(int kind);

    // The checks of the whole command after OK: length, a check code first, the delimiter rule;
    // 1 when it holds, else the message was shown.
    int CheckCommand();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CSubCommandPage* CreatePage(UINT templateId) override;
    int KindOfTemplate(UINT templateId) const override;
    DWORD HelpIdOfTemplate(UINT templateId) const override;
    int SelectedKindControl() override;

private:
    void ChooseKind(int kind);
    void ShowKind();
    int KindOfRadios() const;
    void SendPageFocus(WPARAM first, LPARAM keyName);

    int32_t m_selectedKind = 0;
    UserCommSetting* m_command;
    SubCommand* m_current;
    std::unique_ptr<SubCommand> m_working[SUBCMD_KIND_COUNT];
    HWND m_altWindow = nullptr;
};
