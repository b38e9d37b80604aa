// The project script sheet (code 141): one entry of the project's list of project scripts, its switch
// and script on the General page and its trigger condition on the second, from page list 5141 (string
// 532). No Apply button; OK applies both pages in order and commits them only when both applied.
#pragma once
#include "Frame/CBasePSheet.h"

class ProjectTriggerSetting;

class CProjectScriptSettingPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CProjectScriptSettingPSheet)
public:
    static constexpr int kListIndex = 532;

    CProjectScriptSettingPSheet();
    ~CProjectScriptSettingPSheet() override;

    // The flags, the title and the pages of the entry.
    void SetData(ProjectTriggerSetting* record);

protected:
    afx_msg void OnOKButtonOfSheet();
    DECLARE_MESSAGE_MAP()
};
