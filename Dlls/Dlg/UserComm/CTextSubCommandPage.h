#pragma once
#include "UserComm/CConstantSubCommandPage.h"

// Kind 0: the characters as they are, the description in double quotes.
class CTextSubCommandPage : public CConstantSubCommandPage
{
public:
    explicit CTextSubCommandPage(CSubPageHostDlg* host);
    int Validate() override;
    void BuildDescription() override;
};
