// The user communication page of the project settings sheet (template 5015): the protocol of each of
// the panel's three user-communication interfaces, chosen from the user protocol files (through the
// protocol manager), edited in the protocol settings dialog (code 84) or removed, with the commands of
// the selected interface's protocol and their data elements (codes 85 and 86). The page edits the
// record's interface list at once; Apply checks that no protocol is given twice and that every
// interface a port uses has one, and in a project naming controller data by tag commits the
// conditions of those protocols' commands (refusing the page when one is refused).
#pragma once
#include <windows.h>

#include <cstdint>

#include "CPropertyPage.h"
#include "Controls/CListGridCtrl.h"

class CProjectSettingPSheet;
class CommInterfaceSetting;
class ProjectSettings;
class UserCommSetting;

class CUserCommPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CUserCommPPage)
public:
    static constexpr DWORD kHelpContext = 196690;
    static constexpr int kSmallestWidth = 25;

    // construction: for run-time class creation only (no record)
    CUserCommPPage();
    explicit CUserCommPPage(ProjectSettings* record);

    // The port use of an interface by its name (UI texts 382, 383, 384 in any case): 16, 32 or 64;
    // -1 for any other name.
    static int FunctionOf(const CString& interfaceName);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    // Empties both lists.
    virtual void ClearLists();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnConditionRefused(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CProjectSettingPSheet* Sheet() const;
    int InterfaceCount() const;
    CommInterfaceSetting* InterfaceAt(int row) const;
    CommInterfaceSetting* SelectedInterface() const;
    UserCommSetting* SelectedCommand() const;
    void ReplaceInterface(int row, CommInterfaceSetting* replacement);
    bool IsEditable() const;
    void Enable(bool editable);
    void FillInterfaces(int select);
    void FillCommands(int select);
    void FillElements();
    void RefillAll();
    bool UsesTagNames() const;
    bool IsUsed(int function) const;

    void ChooseProtocol();
    void EditProtocol();
    void RemoveProtocol();
    void EditCommand(int row);
    void EditElement();
    void ToggleDetails();
    // Apply's steps.
    bool CheckDuplicates();
    bool CheckAssigned();
    bool RefuseUnassigned(int function, const CString& interfaceName, int interfaceRow);
    bool CommitConditions();

    ProjectSettings* m_record = nullptr;
    CListGridCtrl m_interfaces;
    CListGridCtrl m_commands;
    bool m_details = false;
    bool m_protocolDialogOffered = true;
    bool m_filling = false;
    bool m_committing = false;
    bool m_refusalShown = false;
};

extern "C" CPropertyPage* __cdecl CreateUserCommPPage(void* record);
