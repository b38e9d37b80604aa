// The workspace settings sheet (code 103) on the workspace part of the user settings: the Screen,
// Object and Part pages of page list 480, opening on the Object page. OK applies every page in order
// and commits them only when all applied.
#pragma once
#include "Frame/CBasePSheet.h"

class OrderedIndexSetting;

class CWorkspaceSettingsPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CWorkspaceSettingsPSheet)
public:
    static constexpr int kListIndex = 480;

    CWorkspaceSettingsPSheet();
    ~CWorkspaceSettingsPSheet() override;

    void SetData(OrderedIndexSetting* record);

protected:
    afx_msg void OnOKButtonOfSheet();
    DECLARE_MESSAGE_MAP()
};
