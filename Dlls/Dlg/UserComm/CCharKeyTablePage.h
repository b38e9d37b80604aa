// Kind 3: keys of characters, quoted in double quotes in the description.
#pragma once
#include "UserComm/CKeyTablePage.h"

class CCharKeyTablePage : public CKeyTablePage
{
public:
    explicit CCharKeyTablePage(CSubPageHostDlg* host);
    static const Layout kLayout;
};
