// What a format's project settings table holds besides the project and format lines of its head: the
// block titles of the head's third line, and the block lines from the fifth line on, written from the
// request's records and read back into them. A reading keeps the handles it registered anew in the
// list it is given, so that the table's handler gives them back when the table is refused.
#pragma once
#include <windows.h>

#include "CDWordArray.h"

class CCsvFile;
class TextCsvExchange;
struct FormatProfile;

struct SettingsTableFormat
{
    const UINT* titles;
    int titleCount;
    // 1, or 0 at the first block that fails.
    int (*writeBlocks)(const FormatProfile& profile, TextCsvExchange& request, CCsvFile& file);
    int (*readBlocks)(const FormatProfile& profile, TextCsvExchange& request, CCsvFile& file,
                      CDWordArray& registered);
};
