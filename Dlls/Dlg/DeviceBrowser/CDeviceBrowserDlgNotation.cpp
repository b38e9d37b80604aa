// The address fields in the alternate notation: the device manager rewrites the composed address
// text both ways; the browser puts the number (and bit) back into the fields.
#include "DeviceBrowser/CDeviceBrowserDlg.h"

#include "DeviceBrowser/DeviceBrowserControlIds.h"
#include "Records/Devices/DeviceListEntry.h"

using namespace DeviceBrowserIds;

namespace
{
CString FieldOf(HWND dialog, int id)
{
    char text[128] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}
} // namespace

void CDeviceBrowserDlg::ToAlternateNotation(const DeviceListEntry& area)
{
    ::SetDlgItemTextA(m_hWnd, kAddress,
                      m_addressNotation.Shown(m_stationUsed == 1, area, FieldOf(m_hWnd, kAddress),
                                              FieldOf(m_hWnd, kBit)));
}

int CDeviceBrowserDlg::FromAlternateNotation(const DeviceListEntry& area)
{
    CString number;
    CString bit;
    if (!m_addressNotation.ToPlain(m_stationUsed == 1, area, FieldOf(m_hWnd, kAddress),
                                   FieldOf(m_hWnd, kBit), number, bit))
        return 0;
    ::SetDlgItemTextA(m_hWnd, kAddress, number);
    if (!bit.IsEmpty())
        ::SetDlgItemTextA(m_hWnd, kBit, bit);
    return 1;
}
