// The address list of format 2.70 (1046): one entry a line, its first comma-separated field turned
// into the normal address form ("<area> <number>" or "<area> <first>-<second>", in mode 1 with
// "<device>:" before it where the device takes a prefix) and the next CSV field of the line as its
// comment. An empty line is passed over; a line whose field does not normalise (letters, a blank and
// letters again) ends the read with 0.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"

namespace ser270
{
class CAddressListReader270
{
public:
    // mode 1: the addresses carry a device prefix ("<device>:"); mode 0: they carry none
    explicit CAddressListReader270(int32_t mode) : m_mode(mode) {}

    // 1 with an entry a non-empty line appended; 0 when the file cannot be read or at a line whose
    // field does not normalise (the entries before it stay appended).
    LRESULT Read(const CString& path, CPtrArray& entries) const;

    // The line's first field in the normal form, the line keeping what follows the comma; empty for a
    // field that does not normalise, the rest of the line then emptied too.
    CString Normalize(CString& line) const;

private:
    // Whether addresses of the device the field names take a device prefix (the device manager's
    // reading of the field; the devices 112 to 127 and above 239 take none).
    static bool TakesPrefix(const CString& field);

    int32_t m_mode;
};
} // namespace ser270
