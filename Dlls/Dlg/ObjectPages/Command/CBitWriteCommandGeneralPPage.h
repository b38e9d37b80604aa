// The General page of the bit-write command (template 170): the bit button's page without labels,
// lamp and page moves. Its detail view only shows the bit count of actions 0 and 1; the command has
// no action 3, so the list's items 3 and 4 stand for the actions 4 and 5. The sheet of a command has
// no Apply button.
#pragma once
#include "ObjectPages/Button/BitActionSteps.h"
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class BitCommandRecord;

class CBitWriteCommandGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CBitWriteCommandGeneralPPage)
public:
    explicit CBitWriteCommandGeneralPPage(BitCommandRecord* record);
    ~CBitWriteCommandGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;

private:
    static constexpr DWORD kHelpContext = 0x300AA;
    BitCommandRecord& Command() const;
    void OnActionChange();
    void ShowBitCountForView();

    BitActionSteps m_actions;
    CImeControlEdit m_addressEdit;
    CImeControlEdit m_wordAddressEdit;
};

extern "C" CPropertyPage* __cdecl CreateBitWriteCommandPage(void* record);
