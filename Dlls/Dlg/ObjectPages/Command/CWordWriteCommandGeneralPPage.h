// The General page of the word write command (template 169): the word command's settings, run by the
// steps the word operation dialog shares. The sheet's extra button shows and hides the extended
// settings; hiding them after a switch asks at OK whether they may be reset.
#pragma once
#include <memory>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "ObjectPages/Button/WordCommandSteps.h"

class WordCommandRecord;

class CWordWriteCommandGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CWordWriteCommandGeneralPPage)
public:
    explicit CWordWriteCommandGeneralPPage(WordCommandRecord* record);
    ~CWordWriteCommandGeneralPPage() override;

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
    static constexpr DWORD kHelpContext = 196777;

    // none without a record
    std::unique_ptr<WordCommandSteps> m_steps;
    CImeControlEdit m_edits[6];
};

extern "C" CPropertyPage* __cdecl CreateWordWriteCommandPage(void* record);
