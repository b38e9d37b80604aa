// The print-out Picture page (template 8029): the pictures the report prints, chosen through the
// picture manager, and their scale.
#pragma once
#include "Print/CPrnChoicePPage.h"

class CPrnPicturePPage : public CPrnChoicePPage
{
    DECLARE_DYNAMIC(CPrnPicturePPage)
public:
    explicit CPrnPicturePPage(PrintSettings* record);

protected:
    std::vector<CString> RecordNames() const override;
    std::vector<CString> ChooseMore() override;
    void RemoveFromRecord(const CString& name) override;
    void ApplyChoice() override;
};

extern "C" CPropertyPage* __cdecl CreatePrnPicturePPage(void* record);
