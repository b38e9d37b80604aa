// The recipe control sheet's Block page (template 7979): how the block's data files are named, which
// of its two addresses it uses and, for named files, the edited channel's file name (in the builds
// without file names, the recipe's numbered file, shown only). The record is written on OK alone; the
// Channel page's OK copies the file name into the channel.
#pragma once
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"
#include "CString.h"

class CRecipeSettings;

class CRecipeControlSettingBlockPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CRecipeControlSettingBlockPPage)
public:
    static constexpr int kFileNameLength = 116;

    CRecipeControlSettingBlockPPage();
    explicit CRecipeControlSettingBlockPPage(CRecipeSettings* record);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 204586;

    void ApplyMode(uint32_t mode);
    void ApplyNaming(uint32_t naming);
    void Browse(int editId);
    BOOL CheckAddress(int editId);
    BOOL CheckFileName();

    uint32_t m_naming = 1;
    uint32_t m_mode = 2;
    CString m_defaultName = "RCP0001";
    CImeControlEdit m_secondEdit;
    CImeControlEdit m_firstEdit;
    CImeControlEdit m_fileEdit;
    int32_t m_tagFileKind = 1;
    bool m_tagNames = false;
    CRecipeSettings* m_record;
};

extern "C" CPropertyPage* __cdecl CreateRecipeControlSettingBlockPage(void* record);
