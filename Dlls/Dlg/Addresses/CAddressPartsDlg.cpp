#include "Addresses/CAddressPartsDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "HubTextSplit.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/AddressPartsRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/NamedValueSetting.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
struct PartControls
{
    int label;
    int edit;
    int spin;
    int refusal;
};
const PartControls kPartControls[] = {
    {IDC_ADDRPARTS_LABEL1, IDC_ADDRPARTS_EDIT1, IDC_ADDRPARTS_SPIN1, TXT_MSG_ADDRPARTS_PART1_INVALID},
    {IDC_ADDRPARTS_LABEL2, IDC_ADDRPARTS_EDIT2, IDC_ADDRPARTS_SPIN2, TXT_MSG_ADDRPARTS_PART2_INVALID},
    {IDC_ADDRPARTS_LABEL3, IDC_ADDRPARTS_EDIT3, IDC_ADDRPARTS_SPIN3, TXT_MSG_ADDRPARTS_PART3_INVALID},
};
constexpr uint32_t kOctalBase = 2;
constexpr uint32_t kOctalDecimalStepBase = 6;
constexpr uint32_t kDecimalBase = 3;
constexpr uint32_t kHexBase = 4;
constexpr int kOctalCap = 255;

bool IsOctal(uint32_t base)
{
    return base == kOctalBase || base == kOctalDecimalStepBase;
}

// Base 6 is octal too, and steps in octal digits where the series says so.
bool StepsInOctal(uint32_t base)
{
    return base == kOctalBase || (base == kOctalDecimalStepBase && DialogLibraryState::Series().addressPartsOctalStepsEveryOctalBase);
}

// A hexadecimal part as the dialog reads it: upper case, every X a zero (the spin writes "0x").
CString HexDigits(const CString& text)
{
    CString digits = text;
    digits.MakeUpper();
    digits.Replace('X', '0');
    return digits;
}

long ValueOf(const CString& text, uint32_t base)
{
    return base == kHexBase ? static_cast<long>(std::strtoul(HexDigits(text), nullptr, 16)) : std::strtol(text, nullptr, 10);
}

CStringArray SplitText(const CString& text, const CString& delimiters)
{
    return HubTextSplit::Pieces(text, delimiters, false);
}

bool HubAccepts(UINT check, const CString& text)
{
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, check, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}
} // namespace

CAddressPartsDlg::CAddressPartsDlg(AddressPartsRequest* request, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_ADDRESS_PARTS, pParentWnd), m_request(request)
{
}

void CAddressPartsDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
}

uint32_t CAddressPartsDlg::BaseOf(int part) const
{
    const uint32_t bases[] = {m_request->m_PartBase1, m_request->m_PartBase2, m_request->m_PartBase3};
    return bases[part];
}

uint32_t CAddressPartsDlg::MaximumOf(int part) const
{
    const uint32_t maxima[] = {m_request->m_PartMaximum1, m_request->m_PartMaximum2, m_request->m_PartMaximum3};
    return maxima[part];
}

bool CAddressPartsDlg::PartShown(int part) const
{
    const uint32_t flags[] = {m_request->m_Part1Shown, m_request->m_Part2Used, m_request->m_Part3Used};
    return flags[part] == 1;
}

BOOL CAddressPartsDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_request == nullptr)
        return TRUE;
    SetDlgItemText(IDC_ADDRPARTS_TITLE, m_request->m_Title);
    ShowControls();
    for (int part = 0; part < kPartCount; ++part)
        if (part < 2 || PartShown(part))
            PrepareSpin(part);
    HWND choice = ::GetDlgItem(m_hWnd, IDC_ADDRPARTS_CHOICE);
    if (m_request->m_ChoiceUsed == 1)
    {
        ::SendMessageA(choice, CB_RESETCONTENT, 0, 0);
        for (int text : {TXT_UI_ADDRPARTS_CHOICE_ON, TXT_UI_ADDRPARTS_CHOICE_OFF})
            ::SendMessageA(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    }
    ReadLimits();
    const Parts current = Split(m_request->m_AddressNumber);
    for (int part = 0; part < kPartCount; ++part)
        if (part < 2 || !current.numbers[part].IsEmpty())
            SetDlgItemText(kPartControls[part].edit, current.numbers[part]);
    if (current.choice >= 0)
        ::SendMessageA(choice, CB_SETCURSEL, current.choice, 0);
    return TRUE;
}

void CAddressPartsDlg::ShowControls()
{
    const CString captions[] = {m_request->m_PartCaption1, m_request->m_PartCaption2, m_request->m_PartCaption3};
    for (int part = 0; part < kPartCount; ++part)
    {
        const PartControls& controls = kPartControls[part];
        GeneralPageSteps::Show(*this, {controls.label, controls.edit, controls.spin}, PartShown(part));
        if (PartShown(part))
            SetDlgItemText(controls.label, captions[part]);
    }
    const bool choice = m_request->m_ChoiceUsed == 1;
    GeneralPageSteps::Show(*this, {IDC_ADDRPARTS_CHOICE_LABEL, IDC_ADDRPARTS_CHOICE}, choice);
    if (choice)
        SetDlgItemText(IDC_ADDRPARTS_CHOICE_LABEL, m_request->m_ChoiceCaption);
}

void CAddressPartsDlg::PrepareSpin(int part)
{
    HWND spin = ::GetDlgItem(m_hWnd, kPartControls[part].spin);
    UDACCEL acceleration = {1, 1};
    ::SendMessageA(spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&acceleration));
    const uint32_t base = BaseOf(part);
    ::SendMessageA(spin, UDM_SETBASE, base == kHexBase ? 16 : 10, 0);
    CString largest;
    if (IsOctal(base))
        largest.Format("%o", MaximumOf(part));
    else if (base == kDecimalBase)
        largest.Format("%d", static_cast<int>(MaximumOf(part)));
    else if (base == kHexBase)
        largest.Format("%X", MaximumOf(part));
    if (!largest.IsEmpty())
        ::SendDlgItemMessageA(m_hWnd, kPartControls[part].edit, EM_LIMITTEXT,
                              largest.GetLength() + (base == kHexBase ? 2 : 0), 0);
}

// The area's limits in its notation: "[prefix:]area number", rewritten by the device manager, of which
// the second word is the number.
CString CAddressPartsDlg::LimitText(uint32_t address) const
{
    CString text;
    text.Format("%s %lX", static_cast<LPCSTR>(m_request->m_AreaText), static_cast<unsigned long>(address));
    if (m_request->m_PrefixUsed == 1)
        text = m_request->m_PrefixText + ":" + text;
    SendToDeviceManager(WM_DM_TO_DISPLAY_NOTATION, 0, reinterpret_cast<LPARAM>(&text));
    const CStringArray words = SplitText(text, " ");
    if (words.GetSize() >= 2)
    {
        text = words[1];
        text.Trim();
    }
    return text;
}

void CAddressPartsDlg::ReadLimits()
{
    int32_t highest = 0;
    SendToDeviceManager(WM_DM_GET_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&highest),
               static_cast<LPARAM>(m_request->m_DeviceHandle));
    const Parts lowest = Split(LimitText(m_request->m_LowestAddress));
    const Parts largest = Split(LimitText(static_cast<uint32_t>(highest)));
    m_minimum = lowest.numbers;
    m_maximum = largest.numbers;
    for (int part = 0; part < kPartCount; ++part)
        if (part < 2 || (!m_minimum[part].IsEmpty() && !m_maximum[part].IsEmpty()))
            SetSpinRange(part);
}

void CAddressPartsDlg::SetSpinRange(int part)
{
    GeneralPageSteps::SetSpinRange(*this, kPartControls[part].spin, static_cast<int>(ValueOf(m_minimum[part], BaseOf(part))),
                                   static_cast<int>(ValueOf(m_maximum[part], BaseOf(part))));
}

// Tokens past the parts the flags name are ignored.
CAddressPartsDlg::Parts CAddressPartsDlg::Split(const CString& text) const
{
    const bool both = m_request->m_Part3Used == 1 && m_request->m_ChoiceUsed == 1;
    CString delimiters;
    for (char separator : {m_request->m_Separator1, m_request->m_Separator2, both ? m_request->m_Separator3 : '\0'})
        if (separator != '\0')
            delimiters += separator;
    const CStringArray tokens = SplitText(text, delimiters);
    Parts parts;
    for (int i = 0; i < 2 && i < tokens.GetSize(); ++i)
        parts.numbers[i] = tokens[i];
    auto choiceOf = [](const CString& token) { return std::strtol(token, nullptr, 10) != 0 ? 0 : 1; };
    if (tokens.GetSize() == 3 && m_request->m_Part3Used == 1)
        parts.numbers[2] = tokens[2];
    else if (tokens.GetSize() == 3 && m_request->m_ChoiceUsed == 1)
        parts.choice = choiceOf(tokens[2]);
    else if (tokens.GetSize() >= 4 && both)
    {
        parts.numbers[2] = tokens[2];
        parts.choice = choiceOf(tokens[3]);
    }
    return parts;
}

bool CAddressPartsDlg::SuitsBase(int part, const CString& text) const
{
    const uint32_t base = BaseOf(part);
    if (IsOctal(base))
    {
        for (int i = 0; i < text.GetLength(); ++i)
            if (text[i] < '0' || text[i] > '7')
                return false;
        return HubAccepts(WM_HUB_VALIDATE_INTEGER, text);
    }
    if (base == kDecimalBase)
        return HubAccepts(WM_HUB_VALIDATE_INTEGER, text);
    if (base == kHexBase)
        return HubAccepts(WM_HUB_VALIDATE_HEX, HexDigits(text));
    return false;
}

// A limit the area's notation did not give bounds nothing.
bool CAddressPartsDlg::WithinLimits(int part, const CString& text) const
{
    const long value = ValueOf(text, BaseOf(part));
    return (m_minimum[part].IsEmpty() || value >= ValueOf(m_minimum[part], BaseOf(part))) &&
           (m_maximum[part].IsEmpty() || value <= ValueOf(m_maximum[part], BaseOf(part)));
}

bool CAddressPartsDlg::CheckPart(int part)
{
    if (!PartShown(part))
        return true;
    const CString text = GeneralPageSteps::TextOf(*this, kPartControls[part].edit);
    if (!text.IsEmpty() && SuitsBase(part, text) && WithinLimits(part, text))
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(kPartControls[part].refusal), nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, kPartControls[part].edit);
    return false;
}

// As typed, hexadecimal in capitals with X read as 0, without leading zeros but one digit.
CString CAddressPartsDlg::ComposedPart(int part)
{
    CString text = GeneralPageSteps::TextOf(*this, kPartControls[part].edit);
    if (BaseOf(part) == kHexBase)
        text = HexDigits(text);
    while (text.GetLength() > 1 && text[0] == '0')
        text = text.Mid(1);
    return text;
}

void CAddressPartsDlg::OnOK()
{
    if (m_request == nullptr)
    {
        EndDialog(IDOK);
        return;
    }
    for (int part = 0; part < kPartCount; ++part)
        if (!CheckPart(part))
            return;
    HWND choice = ::GetDlgItem(m_hWnd, IDC_ADDRPARTS_CHOICE);
    if (m_request->m_ChoiceUsed == 1 && ::SendMessageA(choice, CB_GETCURSEL, 0, 0) == CB_ERR)
        ::SendMessageA(choice, CB_SETCURSEL, 0, 0);
    CString choiceValue = "0";
    if (m_request->m_ChoiceUsed == 1 && GeneralPageSteps::TextOf(*this, IDC_ADDRPARTS_CHOICE) == UiText(TXT_UI_ADDRPARTS_CHOICE_ON))
        choiceValue = "1";
    CString number = ComposedPart(0);
    if (m_request->m_Part2Used == 1)
        number += m_request->m_Separator1 + ComposedPart(1);
    if (m_request->m_Part3Used == 1)
    {
        number += m_request->m_Separator2 + ComposedPart(2);
        if (m_request->m_ChoiceUsed == 1)
            number += m_request->m_Separator3 + choiceValue;
    }
    else if (m_request->m_ChoiceUsed == 1)
        number += m_request->m_Separator2 + choiceValue;
    m_request->m_AddressNumber = number;
    EndDialog(IDOK);
}

void CAddressPartsDlg::StepOctal(int part, const NMUPDOWN& change)
{
    CString digits;
    digits.Format("%d", change.iPos);
    int value = static_cast<int>(std::strtol(digits, nullptr, 8)) + change.iDelta;
    if (value > kOctalCap)
        value = kOctalCap;
    digits.Format("%o", value);
    if (part > 0)
        SetDlgItemText(kPartControls[part].edit, digits);
    const int landing = std::atoi(digits) + (change.iDelta == 1 ? -1 : 1);
    ::SendDlgItemMessageA(m_hWnd, kPartControls[part].spin, UDM_SETPOS32, 0, landing);
}

BOOL CAddressPartsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_request == nullptr || header->code != UDN_DELTAPOS)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    for (int part = 0; part < kPartCount; ++part)
    {
        if (static_cast<int>(header->idFrom) != kPartControls[part].spin)
            continue;
        auto* change = reinterpret_cast<NMUPDOWN*>(lParam);
        *pResult = 0;
        if (change->iPos < 1 && change->iDelta < 0)
            *pResult = 1;
        else if (StepsInOctal(BaseOf(part)))
            StepOctal(part, *change);
        return TRUE;
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}
