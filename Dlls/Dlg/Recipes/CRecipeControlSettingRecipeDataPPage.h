// The recipe control sheet's Recipe data page (template 7982): the channel's values, one row each
// with the device address it belongs to, edited in place in the value column and checked against the
// channel's data type on OK; values are imported from and exported to CSV files through the
// serializer. Edits and imports go straight into the record's channel; an import is read into a copy
// first and taken only when the serializer accepted the whole file.
#pragma once
#include <cstdint>

#include "CPropertyPage.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"

class CRecipeSettings;

class CRecipeControlSettingRecipeDataPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CRecipeControlSettingRecipeDataPPage)
public:
    static constexpr int kColumns = 3;
    static constexpr int kValueColumn = 2;

    CRecipeControlSettingRecipeDataPPage();
    explicit CRecipeControlSettingRecipeDataPPage(CRecipeSettings* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 204588;

    void SetUpGrid();
    void Fill();
    CString StartAddressText() const;
    void BeginEdit();
    void Commit();
    void HideEdit();
    void Import();
    void Export();
    // The first row whose value the form or range check refuses; -1 when every value passes.
    int RefusedRow() const;
    bool HasHubForm(const CString& text, uint32_t format) const;

    int m_blockNumber = 0;
    int m_channelNumber = 0;
    int m_editRow = -1;
    CListGridCtrl m_grid;
    HWND m_edit = nullptr;
    CString m_defaultName;
    int32_t m_rememberedCount = 0;
    CRecipeSettings* m_record;
};

extern "C" CPropertyPage* __cdecl CreateRecipeControlSettingDataPage(void* record);
