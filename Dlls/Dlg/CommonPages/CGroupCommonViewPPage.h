// The view page of the group sheets: the common view page on a merged record. The record's left and
// top hold the parts' shared position and its right and bottom their shared width - 1 and height - 1;
// any of them, the view kind, the extra-button state and the lamp options hold -1 where the parts
// differ, show empty or unchecked, and stay -1 unless the engineer enters a value. The design lock
// keeps the parts' designs. In a keypad group the sheet's extra button switches the extended settings
// and with them the sheet's last page; switching them off is confirmed before Apply.
#pragma once
#include "CommonPages/CCommonViewPPage.h"

class CPropertyPage;

class CGroupCommonViewPPage : public CCommonViewPPage
{
    DECLARE_DYNCREATE(CGroupCommonViewPPage)
public:
    static constexpr int32_t kKeyButtonKind = 504;

    CGroupCommonViewPPage();
    explicit CGroupCommonViewPPage(PartsRecord* record);
    ~CGroupCommonViewPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;

protected:
    void FillGeometry() override;
    bool CheckGeometry() override;
    void OpenDetailViewIfSet() override {}
    afx_msg void OnKeypadExtraButton();
    afx_msg void OnGroupApplyNow();
    DECLARE_MESSAGE_MAP()

private:
    bool IsKeypadGroup() const { return TypeCode() == kKeyButtonKind; }
    bool DesignLocked() const;
    void SetUpExtraButton();
    void ShowKeypadButton(BOOL enable);
    void ApplyDesignLock();
    // The view kind the radios name: 0, 1, or -1 with neither checked (a group that differs).
    int32_t ChosenViewKind() const;
    bool ConfirmSimpleKeypad();
    bool CheckPicturesForGroup();
    void SaveGroup();

    int32_t m_initialViewKind = -1;
    CPropertyPage* m_removedPage = nullptr;
    int m_keypadMode = 0;      // 1: the keypad's extended settings are on
    bool m_modeChanged = false;
};

extern "C" CPropertyPage* __cdecl CreateGroupCommonViewPage(void* record);
