// The numerical display's General page (template 123): the name, the address and an optional second
// address, the number base with the data types it offers, the digits and decimal places within the
// limits of base and type, two display options and, in the detail view, the decimal setting. The
// detail view takes the Data over, Trigger condition and Option pages into the sheet.
#pragma once
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class NumDisplayRecord;

class CNumericalDisplayGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNCREATE(CNumericalDisplayGeneralPPage)
public:
    // construction: for run-time class creation only (no record)
    CNumericalDisplayGeneralPPage();
    explicit CNumericalDisplayGeneralPPage(NumDisplayRecord* record);
    ~CNumericalDisplayGeneralPPage() override;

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
    NumDisplayRecord* Display() const { return static_cast<NumDisplayRecord*>(Record()); }
    bool Hexadecimal() const;

    void DecimalSetup();
    void HexadecimalSetup();
    void DataTypeChanged();
    void ApplyLimits();
    void DecimalPointRule();
    void SecondAddressRule();
    void ToggleDetail();
    void ShowDecimalMode();
    LRESULT StepSpin(int editId, int spinId, uint8_t& field);
    bool CheckDigits();
    void Refuse(int editId, int messageNumber);
    void ResetDetailSettings();

    CImeControlEdit m_addressEdit;
    CImeControlEdit m_secondEdit;
    int m_dataType = 0;
    int m_shownTypeIndex = -1;
    int m_decimalMode = 0;
    uint8_t m_projectOption = 0;
};

extern "C" CPropertyPage* __cdecl CreateNumericalDisplayGeneralPage(void* record);
