// The recipe control settings sheet (code 60) on the recipe data settings dialog's working copy: the
// Block, Channel and Recipe data pages of page list 410 for channel CurrentChannel of block
// CurrentBlock, opening on the Channel page. OK applies every page in order and commits them only
// when all applied. A record that names no channel of its blocks is refused before any page exists.
#pragma once
#include "Frame/CBasePSheet.h"

class CRecipeSettings;

class CRecipeControlSettingPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CRecipeControlSettingPSheet)
public:
    static constexpr int kListIndex = 401;
    static constexpr int kChannelPage = 1;

    CRecipeControlSettingPSheet();
    ~CRecipeControlSettingPSheet() override;

    void SetData(CRecipeSettings* record);
    INT_PTR DoModal() override;

protected:
    afx_msg void OnOKButtonOfSheet();
    DECLARE_MESSAGE_MAP()

private:
    bool m_refused = false;
};
