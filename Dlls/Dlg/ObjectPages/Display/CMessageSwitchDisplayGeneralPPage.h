// The message switching display's General page (template 185): the name, the address whose value
// selects the message, and the switching mode that sizes the Message page's table (16 or 1000 rows).
// The detail view takes the Trigger condition and Option pages into the sheet.
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class MessageSwitchRecord;

class CMessageSwitchDisplayGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNCREATE(CMessageSwitchDisplayGeneralPPage)
public:
    // construction: for run-time class creation only (no record)
    CMessageSwitchDisplayGeneralPPage();
    explicit CMessageSwitchDisplayGeneralPPage(MessageSwitchRecord* record);
    ~CMessageSwitchDisplayGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;

private:
    MessageSwitchRecord* Switch() const { return static_cast<MessageSwitchRecord*>(Record()); }
    void ResetDetailSettings();

    CImeControlEdit m_addressEdit;
};

extern "C" CPropertyPage* __cdecl CreateMessageSwitchingDisplayGeneralPage(void* record);
