// The General page of the potentiometer (template 193): the name, the data type with its range, the
// minimum and maximum within that range with their spins, and the word address. The simple view
// takes the trigger-condition and option pages out of the sheet; storing takes the knob kind from
// the part's design.
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class PotentioMeterRecord;

class CPotentiometerGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CPotentiometerGeneralPPage)
public:
    explicit CPotentiometerGeneralPPage(PotentioMeterRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

    // The data type's range; a type outside 1 to 5 counts as 0.
    static int TypeOf(int index);
    static double LowestOf(int type);
    static double HighestOf(int type);

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 196801;
    PotentioMeterRecord& Meter() const;
    int SelectedType() const;
    void OnTypeChange();
    void ShowWorkingValues();
    void StepValue(int editId, int delta);
    // A value field within the type's range; else the field's message with the focus in it.
    bool CheckRange(int editId, int message);
    bool CheckIntegers();
    bool IsIntegerText(int editId, int32_t preset);
    void ResetDetailSettings();

    CImeControlEdit m_addressEdit;
    double m_lowest = 0;
    double m_highest = 65535;
    double m_minimum = 0;
    double m_maximum = 100;
};

extern "C" CPropertyPage* __cdecl CreatePotentiometerGeneralPage(void* record);
