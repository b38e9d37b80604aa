// The print-out Library page (template 8028): the library screens the report prints, chosen in the
// library dialog's print-selection form, and their scale.
#pragma once
#include "Print/CPrnChoicePPage.h"

class CPrnLibraryPPage : public CPrnChoicePPage
{
    DECLARE_DYNAMIC(CPrnLibraryPPage)
public:
    static constexpr int32_t kPrintSelectionMark = 85;
    static constexpr int kMarkParam = 3;

    explicit CPrnLibraryPPage(PrintSettings* record);

protected:
    std::vector<CString> RecordNames() const override;
    std::vector<CString> ChooseMore() override;
    void RemoveFromRecord(const CString& name) override;
    void ApplyChoice() override;
};

extern "C" CPropertyPage* __cdecl CreatePrnLibraryPPage(void* record);
