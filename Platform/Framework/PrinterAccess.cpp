#include "PrinterAccess.h"

#include <winspool.h>

#include <algorithm>

namespace
{
BOOL SystemEnumerate(DWORD flags, BYTE* buffer, DWORD size, DWORD* needed, DWORD* returned)
{
    return ::EnumPrintersA(flags, nullptr, 2, buffer, size, needed, returned);
}

LONG SystemSettingsSize(const CString& printer)
{
    HANDLE handle = nullptr;
    LPSTR name = const_cast<LPSTR>(static_cast<LPCSTR>(printer));
    if (!::OpenPrinterA(name, &handle, nullptr))
        return 0;
    const LONG size = ::DocumentPropertiesA(nullptr, handle, name, nullptr, nullptr, 0);
    ::ClosePrinter(handle);
    return size > 0 ? size : 0;
}

// A block of the page's is passed in with every field marked valid; the driver's answer is kept only
// after its OK.
int SystemProperties(HWND owner, const CString& printer, const std::vector<BYTE>& current, std::vector<BYTE>& chosen)
{
    chosen.clear();
    HANDLE handle = nullptr;
    LPSTR name = const_cast<LPSTR>(static_cast<LPCSTR>(printer));
    if (!::OpenPrinterA(name, &handle, nullptr))
        return IDCANCEL;
    const LONG size = ::DocumentPropertiesA(owner, handle, name, nullptr, nullptr, 0);
    int answer = IDCANCEL;
    if (size > 0)
    {
        std::vector<BYTE> output(static_cast<size_t>(size));
        std::vector<BYTE> input = current;
        DWORD mode = DM_IN_PROMPT | DM_OUT_BUFFER;
        if (!input.empty())
        {
            input.resize(std::max(input.size(), static_cast<size_t>(size)));
            reinterpret_cast<DEVMODEA*>(input.data())->dmFields = 0xFFFFFFFF;
            mode |= DM_IN_BUFFER;
        }
        if (::DocumentPropertiesA(owner, handle, name, reinterpret_cast<DEVMODEA*>(output.data()),
                                  input.empty() ? nullptr : reinterpret_cast<DEVMODEA*>(input.data()), mode) == IDOK)
        {
            chosen = output;
            answer = IDOK;
        }
    }
    ::ClosePrinter(handle);
    return answer;
}

const PrinterAccess kSystem = {SystemEnumerate, SystemProperties, SystemSettingsSize};
PrinterAccess s_access = kSystem;
} // namespace

const PrinterAccess& AfxSystemPrinterAccess()
{
    return kSystem;
}

const PrinterAccess& AfxGetPrinterAccess()
{
    return s_access;
}

PrinterAccess AfxSetPrinterAccess(const PrinterAccess& access)
{
    const PrinterAccess previous = s_access;
    s_access.enumerate = access.enumerate != nullptr ? access.enumerate : kSystem.enumerate;
    s_access.properties = access.properties != nullptr ? access.properties : kSystem.properties;
    s_access.settingsSize = access.settingsSize != nullptr ? access.settingsSize : kSystem.settingsSize;
    return previous;
}
