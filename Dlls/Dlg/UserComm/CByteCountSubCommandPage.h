// Kind 6: a number of bytes, 1 to 99 in CommandMode 0 (shown, not editable) and 1 to 249 in mode 1.
#pragma once
#include "UserComm/CSubCommandPage.h"

class CByteCountSubCommandPage : public CSubCommandPage
{
public:
    explicit CByteCountSubCommandPage(CSubPageHostDlg* host);

    void LoadRecord(SubCommand* record) override;
    int Validate() override;
    void StoreRecord() override;
    void BuildDescription() override;

    // The highest count of a mode; 0 for a mode without a limit.
    static int HighestCount(uint32_t mode);

protected:
    BOOL OnInitDialog() override;
    int FirstControl() const override;
    int LastControl() const override;
};
