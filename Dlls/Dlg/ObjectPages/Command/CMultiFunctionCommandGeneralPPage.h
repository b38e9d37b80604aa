// The General page of the multi-function command (template 1): the name and the ordered list of up
// to 32 operations, the list run by the multi-function parts' one list editor. The sheet's extra
// button only switches the operations' extended settings; returning to the simple view resets those
// of every operation after the question.
#pragma once
#include "ObjectPages/Button/ActionListEditor.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class MultiFunctionCommandRecord;

class CMultiFunctionCommandGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CMultiFunctionCommandGeneralPPage)
public:
    explicit CMultiFunctionCommandGeneralPPage(MultiFunctionCommandRecord* record);
    ~CMultiFunctionCommandGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 204664;
    MultiFunctionCommandRecord& Command() const;

    ActionListEditor m_actions;
};

extern "C" CPropertyPage* __cdecl CreateMultiFunctionCommandGeneralPage(void* record);
