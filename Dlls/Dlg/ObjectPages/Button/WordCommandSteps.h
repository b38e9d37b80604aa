// The settings of a word command on its template (169): the operation with the data types it offers,
// the constant or source address and the second constant of the alternate write, the second address of
// the two-operand operations, the hexadecimal display, and the extended counts and extension addresses.
// The operation dialog of code 123 runs them, and so does the word write command's General page: the
// host is the window that holds the template's controls.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

#include "CString.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"

class CWnd;
class CImeControlEdit;
class WordCommandRecord;

class WordCommandSteps
{
public:
    // construction: the host, the record it edits and whether the host shows the extended settings
    WordCommandSteps(CWnd& host, WordCommandRecord& record, std::function<bool()> extended);

    // The record into the controls (after the host has made its frame).
    void Open(std::initializer_list<CImeControlEdit*> imeEdits);
    // A control's notice; true when handled.
    bool OnControl(int id, int code);
    // A spin's step; true when the spin is one of the template's (its own change is then suppressed).
    bool OnSpin(int spinId, int delta);
    // The extended settings were shown or hidden.
    void OnExtendedToggled();
    // The page became active again: a floating second constant is shown in its floating form.
    void OnActivated();
    // The extended settings back to their defaults, after the engineer agreed to hide them: both counts
    // 1, both extension addresses off.
    void ResetExtended();
    // OK's checks in their order, each refusal with its message and the focus in its field.
    bool Check();
    // The controls into the record.
    void Commit();

    int32_t SelectedCode() const;
    int SelectedType() const;

private:
    bool Extended() const { return m_extended(); }
    void FillTypes();
    void SetRange();
    void OnOperationChange();
    void OnTypeChange();
    void ConstantSource();
    void AddressSource();
    void OnHexadecimal();
    void OnExtraAddress(int box);
    void ApplyExtendedGroups();
    void ClearExtraAddresses();
    void ShowFloatForm(int edit);
    void SetValueTexts(double value1, double value2);
    void SetSpinBase(int base);
    bool CheckValue(int edit, int message);
    bool CheckCounts();
    bool CheckAddressOf(int edit, int browse, int usage);
    uint32_t StoreOf(int edit, int usage, CString& tagName);

    CWnd& m_host;
    WordCommandRecord& m_record;
    std::function<bool()> m_extended;
    bool m_tagProject = false;
    bool m_hexadecimal = false;
    bool m_extra1 = false;
    bool m_extra2 = false;
    double m_minimum = 0;
    double m_maximum = 0;
    int32_t m_protocolKind = 1;
};
