// The user protocol settings dialog (code 84): one protocol's name, its value of 0 to 255 and its list
// of at most 32 commands, each edited through the command dialog (code 85) and its elements through
// the data settings dialog (code 86); Save writes it as a user protocol file through the protocol
// manager. It edits the caller's record (a copy) in place: commands at once, name and value on OK or
// Save. Opened by the user communication page in mode 147 and by the protocol files dialog in 146,
// where OK ends only after a successful save.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "Controls/CListGridCtrl.h"

class CommInterfaceSetting;
class UserCommSetting;

class CUserProtocolSettingsDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 196692;
    static constexpr uint32_t kPageMode = 147;
    static constexpr int kSmallestWidth = 20;

    explicit CUserProtocolSettingsDlg(CommInterfaceSetting* record, CWnd* pParentWnd = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    int CommandCount() const;
    UserCommSetting* CommandAt(int row) const;
    int Selected() const;
    void Rebuild(int select);
    void Refresh();
    void UpdateButtons();
    void UpdateSizeLine();
    void StepValue(int delta);
    void EditOrAdd();
    void Insert();
    void CopyCommand();
    void DeleteCommand();
    void OnCellDoubleClick(int row, int column);
    void EditCommandAt(int row);
    void BrowseAddress(int row, int kind, int flag, int which);
    void BrowseCondition(int row);
    void EditElement();
    // The name and value checks of OK and Save; on success they are in the record.
    bool CheckAndTake();
    bool Save();

    CommInterfaceSetting* m_record;
    CListGridCtrl m_list;
    int32_t m_tagProtocolKind = 1;
};
