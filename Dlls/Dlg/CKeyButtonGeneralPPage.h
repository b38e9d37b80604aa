// The General page of the key button (template 209): the key chosen through the key choice (code 33)
// and shown in the panel font of its font kind, the font kind, the key's parameter (a repeat count, a
// popup screen, the option of key 0xFE1A), the name, the lamp of the detail view and the settings of
// the five file keys.
#pragma once
#include <windows.h>

#include <vector>

#include "ButtonLampGroup.h"
#include "CPartGeneralPage.h"
#include "KeyFileSettings.h"

class KeyButtonRecord;

class CKeyButtonGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CKeyButtonGeneralPPage)
public:
    explicit CKeyButtonGeneralPPage(KeyButtonRecord* record);
    ~CKeyButtonGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    struct KindName
    {
        int kind;
        CString name;
    };
    static constexpr DWORD kHelpContext = 196817;
    KeyButtonRecord& Key() const;

    // font kinds
    void FillFontKinds();
    int SelectedKind() const;
    void OnFontKindChange();
    // the key
    void ChooseKey();
    void ShowKeyText(const CString& text, bool wordKey);
    void ClearKey();
    // the key parameter
    bool IsRepeatKey() const;
    bool IsPopupKey() const;
    void ShowParameter(bool reset);
    void SetParameterLimits();
    bool StepParameter(const NMUPDOWN& step, LRESULT& result);
    bool CheckParameter();
    void ShowOption();
    // the view and the lamp
    void ShowDetailControls(bool detail);
    void ResetDetailSettings();

    ButtonLampGroup m_lamp;
    KeyFileSettings m_files;
    int32_t m_keyCode;
    int32_t m_codeBeforeChoice;
    int32_t m_parameter = 1;
    int m_comboPosition = -1;
    int m_lowerLimit = 1;
    int m_upperLimit = 1023;
    HFONT m_standardFont = nullptr;
    HFONT m_kindFont = nullptr;
    std::vector<KindName> m_fontList;
    CString m_popupKeyText;
};

extern "C" CPropertyPage* __cdecl CreateKeyButtonGeneralPage(void* record);
