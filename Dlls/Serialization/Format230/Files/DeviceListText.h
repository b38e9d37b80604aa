// The comma-separated device list text of format 2.30: one device a line, its name, then, after a
// comma, its comment, which may stand in double quotes. Its devices join the device list the
// serializers exchange with the device manager, each as one entry of its name (the tag name) and
// comment. Read through an archive from where it stands to the end of its file.
#pragma once
#include "CString.h"

class AddressUseRecord;
class CArchive;
class DeviceFileRecord;

namespace ser230
{
class DeviceListText
{
public:
    // One device appended to the list for every line, an empty line giving an empty entry; a text
    // ending in a line break has no empty last line. A file error arrives as the file's exception.
    static void Read(CArchive& archive, DeviceFileRecord& devices);
    // The name is the text before the line's first comma (the whole line without one); the comment
    // is the field after it, its enclosing quotes removed. A quoted comment runs to its closing quote,
    // commas included, so that no part of it is lost; fields after the comment are not kept.
    static void ReadLine(const CString& line, AddressUseRecord& device);
};
} // namespace ser230
