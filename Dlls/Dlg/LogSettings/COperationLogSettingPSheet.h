// The operation log settings sheet (dialog code 130): the settings page and the memory-card output page
// of list 489 on one LargeOptionsSetting, started on the second page so that both pages exist before
// the first is shown, with the details button that the active page drives and OK that applies every
// page in order before it commits any.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Frame/CBasePSheet.h"
#include "CButton.h"

class LargeOptionsSetting;

class COperationLogSettingPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(COperationLogSettingPSheet)
public:
    static constexpr UINT ID_DETAILS_BUTTON = 100;
    static constexpr int kPageListIndexId = 489;

    COperationLogSettingPSheet() = default;

    // attributes
    // 1 once a page switched its detailed view off during this run, 0 again when one switched it on.
    int32_t IsDetailsHidden() const { return m_detailsHidden; }
    void SetDetailsHidden(int32_t hidden) { m_detailsHidden = hidden; }

    // operations
    // The flags, the title, the second page to start on and the pages of list 489 on the record.
    virtual void SetData(LargeOptionsSetting* record);
    // Enables or disables the details button, sets a caption that is not empty, focuses it.
    void SetDetailButton(BOOL enable, LPCSTR caption);

    // overridables
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnOKButtonOfSheet();
    afx_msg void OnDetailsButton();
    DECLARE_MESSAGE_MAP()

private:
    int32_t m_detailsHidden = 0;
    CButton m_detailsButton;
};
