// The alarm-log settings sheet (dialog code 44) on the project's CellTableSetting: the five pages of
// list 310, opened on the channel page, the view-mode button (command 100) that the active page
// switches, and OK that applies every page from the first before it commits any. The sheet keeps what
// the pages share during one run: whether the last view switch went back to the simple view, and the
// answer to the question whether detail-only settings may be dropped.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Frame/CBasePSheet.h"
#include "CButton.h"

class CellTableSetting;

class CAlarmLogSettingPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CAlarmLogSettingPSheet)
public:
    static constexpr UINT ID_MODE_BUTTON = 100;
    static constexpr int kPageListIndexId = 301;
    static constexpr int kChannelPage = 1;

    CAlarmLogSettingPSheet() = default;

    // attributes
    int32_t IsSimpleViewChosen() const { return m_simpleViewChosen; }
    void SetSimpleViewChosen(int32_t chosen) { m_simpleViewChosen = chosen; }
    int32_t GetDropDetailsAnswer() const { return m_dropDetailsAnswer; }
    void SetDropDetailsAnswer(int32_t answer) { m_dropDetailsAnswer = answer; }

    // operations
    // The flags, the title, the channel page to start on and the pages of list 310 on the record.
    virtual void SetData(CellTableSetting* record);
    // Only while the button exists: enables or disables it, sets a caption that is not empty, focuses it.
    void SetExtraButtonText(BOOL enable, LPCSTR caption);

    // overridables
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnOKButtonOfSheet();
    afx_msg void OnModeButton();
    DECLARE_MESSAGE_MAP()

private:
    int32_t m_simpleViewChosen = 0;
    int32_t m_dropDetailsAnswer = 0;
    CButton m_modeButton;
};
