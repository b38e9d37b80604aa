// Kind 4: keys of hexadecimal digits (tested by the hub), quoted in apostrophes in the description.
#pragma once
#include "UserComm/CKeyTablePage.h"

class CHexKeyTablePage : public CKeyTablePage
{
public:
    explicit CHexKeyTablePage(CSubPageHostDlg* host);
    static const Layout kLayout;
};
