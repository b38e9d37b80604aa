// The files of device allocation items the outside programs hand the application: an item written
// from a field text ("Name=value" pairs separated by ";", the element names of the item file), the
// online replacement list (root "Devices", one "Device" per item) and the offline replacement file
// (pairs of "OldDevice" and "NewDevice" under "ReplaceDevice"). The tag editor's and the launcher's
// stand-ins write them on request; the device manager reads them.
#pragma once

#include <vector>

#include "CString.h"
#include "Records/Devices/DeviceAllocationEntry.h"

namespace DeviceAllocationFiles
{
// The element texts of one item, as "Name=value;Name=value"; names not of the item are kept too.
using FieldTexts = std::vector<std::pair<CString, CString>>;
FieldTexts ParseFields(const CString& text);
// Items separated by "|".
std::vector<FieldTexts> ParseItems(const CString& text);

// An update item file: the fields as given, with "Originator" added when they lack it.
BOOL WriteItem(LPCSTR path, const FieldTexts& fields, LPCSTR originator);
BOOL WriteReplacementList(LPCSTR path, const std::vector<FieldTexts>& items);
// Items taken in pairs, the first of each the replaced device; an unpaired last item is written as
// an "OldDevice" alone.
BOOL WriteOfflineReplacement(LPCSTR path, const std::vector<FieldTexts>& items);
} // namespace DeviceAllocationFiles
