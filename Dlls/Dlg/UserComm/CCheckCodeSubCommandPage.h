// Kind 5: a check code over positions 1..15 to 0..15 of the command, by one of five methods; methods
// 3 and 4 fix the option and the size (2 bytes).
#pragma once
#include "UserComm/CSubCommandPage.h"

class CCheckCodeSubCommandPage : public CSubCommandPage
{
public:
    explicit CCheckCodeSubCommandPage(CSubPageHostDlg* host);

    void LoadRecord(SubCommand* record) override;
    int Validate() override;
    void StoreRecord() override;
    void BuildDescription() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int FirstControl() const override;
    int LastControl() const override;

private:
    // The method rule: 3 and 4 fix option and size and disable their radios; 0..2 enable and reset them.
    void ApplyMethod(int method);
    void ShowIndexes();
    void ReadIndexes();
    int Method() const;

    int m_optionIndex = 1; // 0: radio 5125 (option 1), 1: radio 5126 (option 0)
    int m_sizeIndex = 1;   // 0: 1 byte, 1: 2 bytes
};
