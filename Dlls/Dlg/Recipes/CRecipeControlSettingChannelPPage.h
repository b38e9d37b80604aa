// The recipe control sheet's Channel page (template 7980), on which the sheet opens: whether the
// channel is used, its name, address, data type, value count and display format. It works on a copy
// of the channel and writes it into the record whenever the page is left (so the Recipe data page
// sees the type and count) and on OK, which also takes the block's file naming and file name over.
#pragma once
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"
#include "Records/Project/RecipeSettings.h"

class CRecipeControlSettingChannelPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CRecipeControlSettingChannelPPage)
public:
    static constexpr int kNameLength = 40;
    static constexpr int kCountLength = 4;

    CRecipeControlSettingChannelPPage();
    explicit CRecipeControlSettingChannelPPage(CRecipeSettings* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 204587;

    void ApplyUse(bool used);
    void ApplyHexPermission();
    void TypeChanged();
    void Browse();
    int Count() const;
    BOOL CheckCount();
    bool InUse() const { return m_channel.m_NotUsed == 0; }

    CImeControlEdit m_addressEdit;
    int32_t m_tagFileKind = 1;
    CRecipeSettings* m_record;
    CRecipeBlockRecord m_channel;
};

extern "C" CPropertyPage* __cdecl CreateRecipeControlSettingChannelPage(void* record);
