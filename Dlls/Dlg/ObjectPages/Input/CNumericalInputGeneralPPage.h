// The numerical input's General page: the name, the number base and data type with the digit counts,
// the keypad screen (fixed, by number or none) and its position, the input address and the input mode;
// the detail view adds the auxiliary address and options A to C and takes the Data over, Trigger
// condition and Option pages into the sheet.
#pragma once
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "ObjectPages/Input/NumInputDigitTable.h"

class NumInputRecord;

class CNumericalInputGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNCREATE(CNumericalInputGeneralPPage)
public:
    static constexpr int kFixedKeypad = 2;
    static constexpr int kKeypadByNumber = 0;
    static constexpr int kNoKeypad = 1;

    // construction: for run-time class creation only (no record)
    CNumericalInputGeneralPPage();
    explicit CNumericalInputGeneralPPage(NumInputRecord* record);
    ~CNumericalInputGeneralPPage() override;

    // The list positions of the keypad kinds and of the input modes, and back; an unknown value
    // takes position 0.
    static int KeypadPositionOf(int32_t kind);
    static int32_t KeypadKindAt(int position);
    static int InputModePositionOf(int32_t mode);
    static int32_t InputModeAt(int position);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

    // The sheet's extra button: between the simple and the detail view.
    virtual void ToggleDetailedSettings();

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    NumInputRecord* Input() const { return static_cast<NumInputRecord*>(Record()); }
    bool Hexadecimal() const;
    int32_t SelectedKeypadKind() const;
    NumInputDigitLimits Limits() const;

    // the rules of the controls
    void DecimalSetup();
    void HexadecimalSetup();
    void DataTypeChanged();
    void ApplyRanges();
    void DecimalPointRule();
    void KeypadKindRule();
    void InputModeRule();
    void EnableAll(bool enable);
    void OptionARule();
    void LegacyRule();
    void ApplyViewControls();
    void AuxiliaryClicked();
    LRESULT StepBounded(int editId, int delta, int lowest, int highest);
    LRESULT StepDigits(int editId, int spinId);

    // the checks of OnApply and the writing of the record
    bool CheckKeypadScreen();
    bool CheckCoordinate(int editId, int highest, int messageNumber, int gridMessageNumber);
    bool CheckDigits();
    void Refuse(int editId, const CString& message);
    void ClearForInputMode();
    void ResetDetailSettings();
    void Save();

    CImeControlEdit m_addressEdit;
    CImeControlEdit m_auxiliaryEdit;
    int32_t m_screenSize[2] = {0, 0};
    int32_t m_highestPopup = 3000;
    uint8_t m_projectOption = 0;
    int m_dataType = 0;
    int32_t m_previousKind = kFixedKeypad;
    bool m_savedOptionA = false;
    int32_t m_inputMode = 0;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateNumericalInputGeneralPage(void* record);
