// The General page of the multi-state lamp (template 8005): the name, the watched word's address and
// the two-way selector, which is written into the record as soon as its radio is clicked. The detail
// view adds the Trigger condition and Option pages before the Comment page.
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class MultiLampRecord;

class CMultiStateLampGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CMultiStateLampGeneralPPage)
public:
    explicit CMultiStateLampGeneralPPage(MultiLampRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;

private:
    static constexpr DWORD kHelpContext = 196683;
    MultiLampRecord& Lamp() const;
    void ResetDetailSettings();

    CImeControlEdit m_addressEdit;
};

extern "C" CPropertyPage* __cdecl CreateMultiStateLampGeneralPPage(void* record);
