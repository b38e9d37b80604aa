// The Options page of the message display (template 181), in the sheet only while it shows the detail
// pages: a word address (kind 6) and a bit address (kind 5), each switched on by its check box, the
// two colours offered only while the bit address alone is used (the second never for view kinds 1
// and 2), and the part's security group. A group the user manager does not list keeps its number.
#pragma once
#include <cstdint>

#include "CustomControls/CDisabledItemComboBox.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "CustomControls/CImeControlEdit.h"

class CColorButton;
class MessageDisplayRecord;

class CMessageDisplayOptionsPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CMessageDisplayOptionsPPage)
public:
    // construction: for run-time class creation only (no record)
    CMessageDisplayOptionsPPage();
    explicit CMessageDisplayOptionsPPage(MessageDisplayRecord* record);
    ~CMessageDisplayOptionsPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 0x300B5;
    MessageDisplayRecord& Display() const;
    bool SecondColourOffered() const;
    void UpdateWordControls();
    void UpdateBitControls();
    void OnBitAddressCheck();
    void ChooseColour(CColorButton* button, uint32_t& colour);
    void FillSecurityGroups();
    void EditSecurityGroups();
    void KeepCheckBoxes();

    CColorButton* m_firstColourButton = nullptr;
    CColorButton* m_secondColourButton = nullptr;
    CDisabledItemComboBox m_groups;
    CImeControlEdit m_wordAddress;
    CImeControlEdit m_bitAddress;
    uint32_t m_firstColour = 0xFFFFFF;
    uint32_t m_secondColour = 0;
    int32_t m_group = 0;
    int m_wordUsed = 0;
    int m_bitUsed = 0;
    int32_t m_protocolKind = 1;
};

extern "C" CPropertyPage* __cdecl CreateMessageDisplayOptionsPage(void* record);
