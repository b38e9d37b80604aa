// Kind 1: hexadecimal digits, two a byte, kept as typed; the description "'01' 'A2' " for "1A2".
#pragma once
#include "UserComm/CConstantSubCommandPage.h"

class CHexSubCommandPage : public CConstantSubCommandPage
{
public:
    explicit CHexSubCommandPage(CSubPageHostDlg* host);
    int Validate() override;
    void BuildDescription() override;
};
