// The user settings sheet (code 88) on the editor's own settings: the Edit and General pages of page
// list 450 (a name the library does not export is skipped). OK applies every page in order and commits
// them only when all applied.
#pragma once
#include "Frame/CBasePSheet.h"

class ProjectFlagsSetting;

class CUserSettingsPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CUserSettingsPSheet)
public:
    static constexpr int kListIndex = 450;

    CUserSettingsPSheet();
    ~CUserSettingsPSheet() override;

    void SetData(ProjectFlagsSetting* record);

protected:
    afx_msg void OnOKButtonOfSheet();
    DECLARE_MESSAGE_MAP()
};
