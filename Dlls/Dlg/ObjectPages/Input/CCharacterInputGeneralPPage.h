// The character input's General page: the name, the address of the characters and an optional second
// one, the keypad (a fixed screen, a popup screen by number, or none) with its position, the count of
// characters and of those shown, and four options. The simple view hides the second address and the
// options and takes the Trigger condition and Option pages out of the sheet.
#pragma once
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class ChrInputRecord;

class CCharacterInputGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNCREATE(CCharacterInputGeneralPPage)
public:
    static constexpr int kFixedKeypad = 2;
    static constexpr int kNoKeypad = 1;
    static constexpr int16_t kFixedKeypadScreen = 3003;
    static constexpr int kHighestCount = 127;
    static constexpr int kHighestShown = 100;
    // The project manager's answer when it made the popup screen; 2 means it refused.
    static constexpr LRESULT kScreenMade = 1;

    // construction: for run-time class creation only (no record)
    CCharacterInputGeneralPPage();
    explicit CCharacterInputGeneralPPage(ChrInputRecord* record);

    // overridables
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
    ChrInputRecord* Input() const { return static_cast<ChrInputRecord*>(Record()); }
    int32_t SelectedKeypadType() const;
    bool Checked(int id) const;

    void UpdatePageMode();
    void EnableInputControls(bool on);
    void KeypadTypeRule();
    void SecondAddressRule();
    void OptionARule();
    void UnlinkedRule();
    LRESULT StepShown(int delta);
    void BrowseAddress(const AddressField& field, CImeControlEdit& edit);

    bool ValidateKeypadScreen();
    bool ValidateRange(int editId, int spinId, int messageNumber, bool formatted);
    bool ValidateCounts();
    void Refuse(int editId, const CString& message);
    void ClearUnlinkedFields();
    void ResetDetailSettings();

    CImeControlEdit m_addressEdit;
    CImeControlEdit m_secondEdit;
    int32_t m_screenSize[2] = {0, 0};
    int32_t m_highestPopup = 3000;
    int32_t m_currentType = kFixedKeypad;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCharacterInputGeneralPage(void* record);
