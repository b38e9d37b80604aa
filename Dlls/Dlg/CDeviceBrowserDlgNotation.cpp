// The address fields in the alternate notation: the device manager rewrites the composed address
// text both ways; the browser splits its answer back into the fields.
#include "CDeviceBrowserDlg.h"

#include "CStringArray.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "DeviceBrowserControlIds.h"
#include "Records/Project/NamedValueSetting.h"
#include "SlotTable.h"

using namespace DeviceBrowserIds;

namespace
{
CString FieldOf(HWND dialog, int id)
{
    // Takes up to 127 characters; longer text is cut to fit.
    char text[128] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}

CStringArray Pieces(const CString& text, LPCSTR delimiters)
{
    CStringArray pieces;
    TextSplitRequest request;
    // The hub gets the address of the local array in a 32-bit field and fills it during the call,
    // which presumes 32-bit pointers.
    request.m_Value = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&pieces));
    request.m_Text = text;
    request.m_Delimiters = delimiters;
    request.m_TrimFlag = 1;
    SendToSlot(SLOT_HUB, WM_HUB_SPLIT_TEXT, 0, reinterpret_cast<LPARAM>(&request));
    return pieces;
}
} // namespace

CString CDeviceBrowserDlg::ComposeNotationText(const CString& keyText) const
{
    CString text;
    if (m_stationUsed == 1)
    {
        const HWND station = ::GetDlgItem(m_hWnd, kStation);
        // A disabled or absent station field counts as station 0. Station 3, key D, address 100
        // and bit 5 compose to "3:D 100.5"; with no station or bit it is "D 100".
        text = (station != nullptr && ::IsWindowEnabled(station) ? FieldOf(m_hWnd, kStation) : CString("0")) +
               ":";
    }
    text += keyText + " " + FieldOf(m_hWnd, kAddress);
    const CString bit = FieldOf(m_hWnd, kBit);
    if (!bit.IsEmpty())
        text += "." + bit;
    return text;
}

void CDeviceBrowserDlg::ToAlternateNotation(const CString& keyText)
{
    const bool noBit = FieldOf(m_hWnd, kBit).IsEmpty();
    CString text = ComposeNotationText(keyText);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_TO_DISPLAY_NOTATION, 0, reinterpret_cast<LPARAM>(&text));
    // Without a bit only the space divides, so a dash or dot within the address survives. With
    // one, "3:D 100.5" splits into "3:D", "100" and "5", and the second piece is the address.
    const CStringArray pieces = Pieces(text, noBit ? " " : " -.");
    if (pieces.GetSize() >= 2)
    {
        CString digits = pieces[1];
        digits.Trim();
        ::SetDlgItemTextA(m_hWnd, kAddress, digits);
    }
}

int CDeviceBrowserDlg::FromAlternateNotation(const CString& keyText)
{
    if (FieldOf(m_hWnd, kAddress).IsEmpty())
        return 0;
    CString text = ComposeNotationText(keyText);
    // Any answer but 1 leaves the fields untouched and returns 0.
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FROM_DISPLAY_NOTATION, 0, reinterpret_cast<LPARAM>(&text)) != 1)
        return 0;
    const CStringArray pieces = Pieces(text, " :-");
    // The colon divides here too, so a station shifts the address by one: "3:D 100" has it at
    // index 2, "D 100" at index 1.
    const int digits = m_stationUsed == 1 ? 2 : 1;
    if (pieces.GetSize() <= digits)
        return 0;
    ::SetDlgItemTextA(m_hWnd, kAddress, pieces[digits]);
    // A further piece is the bit; without one the bit field keeps its text.
    if (pieces.GetSize() > digits + 1)
        ::SetDlgItemTextA(m_hWnd, kBit, pieces[digits + 1]);
    return 1;
}
