// The General page of the print command (template 7976): the print command's settings, run by the
// steps its operation dialog shares. The page checks nothing; its OK writes the name and the option.
#pragma once
#include <memory>

#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/Button/PrintCommandSteps.h"

class PrintCommandRecord;

class CPrintCommandGeneralPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CPrintCommandGeneralPPage)
public:
    // construction: for run-time class creation only (no record)
    CPrintCommandGeneralPPage();
    explicit CPrintCommandGeneralPPage(PrintCommandRecord* record);
    ~CPrintCommandGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 204590;
    // none without a record
    std::unique_ptr<PrintCommandSteps> m_steps;
};

extern "C" CPropertyPage* __cdecl CreatePrintCommandGeneralPage(void* record);
