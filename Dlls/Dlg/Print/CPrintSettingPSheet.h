// The print-out settings sheet (dialog code 58): the Print page of list 159 and the four section pages
// (screens, pictures, library screens, user communication), each in the sheet only while its section is
// on, always in that order. OK applies the pages from the last to the first.
#pragma once
#include <array>

#include "Frame/CBasePSheet.h"

class PrintSettings;

enum PrintSectionPage
{
    PRINT_PAGE_SCREENS = 1,
    PRINT_PAGE_PICTURES = 2,
    PRINT_PAGE_LIBRARY = 3,
    PRINT_PAGE_USER_COMMUNICATION = 4,
};

class CPrintSettingPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CPrintSettingPSheet)
public:
    static constexpr int kPageListIndexId = 150;

    CPrintSettingPSheet() = default;

    virtual void SetData(PrintSettings* record);
    // Puts the section page of the kind (1 to 4) into the sheet (show 1) or takes it out (anything else).
    void ShowSectionPage(int kind, int show);

protected:
    afx_msg void OnOKButtonOfSheet();
    DECLARE_MESSAGE_MAP()

private:
    std::array<CPropertyPage*, 4> m_sectionPages = {};
};
