// The print-out user-communication page (template 8032): copies of the user protocols the report
// prints, chosen in the protocol manager's selection form.
#pragma once
#include "Print/CPrnChoicePPage.h"

class CPrnUserCommPPage : public CPrnChoicePPage
{
    DECLARE_DYNAMIC(CPrnUserCommPPage)
public:
    explicit CPrnUserCommPPage(PrintSettings* record);

protected:
    std::vector<CString> RecordNames() const override;
    std::vector<CString> ChooseMore() override;
    void RemoveFromRecord(const CString& name) override;
};

extern "C" CPropertyPage* __cdecl CreatePrnUserCommunicationPPage(void* record);
