// The user manager's window in SLOT_USER_MANAGER: the project's security groups, read from "Security.ini"
// in the project folder (section "Groups", the group's security number as key, its name as value) on
// every request, so they follow the open project. Security is in use while the file names a group.
#pragma once

#include <cstdint>

#include "CComponentWnd.h"
#include "CString.h"

class CUserManagerWnd : public CComponentWnd
{
public:
    int Initialize() override;

protected:
    // lParam int32_t* set to 1 while a group is defined, else 0; answers the same.
    LRESULT OnIsActive(WPARAM wParam, LPARAM lParam);
    // wParam a security number, lParam CString* its group's name (empty when none); 1 when named.
    LRESULT OnGetName(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static CString SecurityFile();
};
