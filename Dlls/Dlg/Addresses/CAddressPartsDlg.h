// The address parts dialog (dialog code 112, template 5031): the number of a device address typed
// part by part in the area's notation, each numeric part in its base with a spin between the area's
// limits, and an optional two-item part; OK checks the parts and composes the number again.
#pragma once
#include <array>
#include <cstdint>

#include <commctrl.h>

#include "Frame/CBaseDlg.h"
#include "CString.h"
#include "CStringArray.h"

struct AddressPartsRequest;

class CAddressPartsDlg : public CBaseDlg
{
public:
    explicit CAddressPartsDlg(AddressPartsRequest* request, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr UINT kHelpContext = 204631;
    static constexpr int kPartCount = 3;

    // The parts of a number text as the area writes it: three numeric parts and the choice item
    // (-1 when the text names none).
    struct Parts
    {
        std::array<CString, kPartCount> numbers;
        int choice = -1;
    };

    uint32_t BaseOf(int part) const;
    uint32_t MaximumOf(int part) const;
    bool PartShown(int part) const;
    void ShowControls();
    void PrepareSpin(int part);
    void ReadLimits();
    CString LimitText(uint32_t address) const;
    Parts Split(const CString& text) const;
    void SetSpinRange(int part);
    bool CheckPart(int part);
    bool SuitsBase(int part, const CString& text) const;
    bool WithinLimits(int part, const CString& text) const;
    CString ComposedPart(int part);
    // The spin step of an octal part: its digits stepped as an octal number, at most 377.
    void StepOctal(int part, const NMUPDOWN& change);

    AddressPartsRequest* m_request;
    std::array<CString, kPartCount> m_minimum;
    std::array<CString, kPartCount> m_maximum;
};
