// The user manager's service window in SLOT_USER_MANAGER: the numbered lists' uses, the visibility
// test of a view's list filter, the list texts and the bracket in which a library screen's texts are
// asked with the screen key packed beside the list number, whether the groups are in use, the group
// table as numbered slots, the uses a stored screen no longer holds, the groups a screen names, and the
// list numbers a part pasted from or to a library screen keeps: those that name no list of the project go;
// and the security data a serializer stores: every group with its name and the places that use it; the
// security record handed over (a project read again, a text-table import), which becomes the project's at once;
// and the uses of the accounts' login and logout addresses, registered, moved, remapped and checked.
#pragma once
#include <cstdint>
#include <map>

#include "CComponentWnd.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "NumberedLists.h"
#include "Records/Project/AddressListSetting.h"

class CUserManagerWnd : public CComponentWnd
{
public:
    // Construction: the security record of a project without security until a project hands one over.
    CUserManagerWnd();

    // Overridables: creates the window in SLOT_USER_MANAGER once.
    int Initialize() override;

    // Attributes
    NumberedLists& Lists() { return m_lists; }

private:
    LRESULT OnAddListUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnReleaseListUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsListVisible(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListText(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginLibraryScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndLibraryScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsActive(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListNumbers(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetGroupNames(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetGroupNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnScreenSaved(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetGroupTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetGroupTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenGroups(WPARAM wParam, LPARAM lParam);
    LRESULT OnTakeScreenGroups(WPARAM wParam, LPARAM lParam);
    LRESULT OnExchangeListNumbers(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSecurityData(WPARAM wParam, LPARAM lParam);
    LRESULT OnRegisterUses(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemapAddresses(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckAddresses(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSecurityRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetSecurityRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadProject(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    // the options page's group requests
    LRESULT OnEditGroups(WPARAM wParam, LPARAM lParam);
    // the editor's security command: the operator account sheet on a copy, kept on OK
    LRESULT OnEditSecurity(WPARAM wParam, LPARAM lParam);
    LRESULT OnSecuritySettings(WPARAM wParam, LPARAM lParam);
    bool RunGroupDialog(uint32_t requestCode, AddressListSetting& edited);
    bool HasNamedGroup() const;
    void TakeGroupNames();
    // The number of the group with the name: a numbered list's, else an entry of the security record's.
    bool FindGroup(const CString& name, int32_t& number) const;
    // The open project's folder, with its backslash; empty while none is open.
    static CString ProjectFolder();

    NumberedLists m_lists;
    int m_libraryBrackets = 0;
    // The groups that screens read from their files named, by screen key.
    std::map<uint32_t, SecurityGroupTable> m_screenGroups;
    // The project's security record, and one taken that is not the project's yet.
    AddressListSetting m_securityRecord;
    bool m_recordHandedOver = false; // since the last load of a project
    bool m_modified = false;         // an edit taken by OK since the last save or load

    DECLARE_MESSAGE_MAP()
};
