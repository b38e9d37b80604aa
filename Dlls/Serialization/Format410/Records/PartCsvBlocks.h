// The seventeen CSV blocks of a format-4.10 part row, by their 4.10 numbers, over the shared blocks of
// the part base: blocks 1 to 8 keep their numbers (8 is the trigger condition, the shared display
// condition); the tag rows 9 to 12 (labels 20080, 20069, 20090, 20063), the limits 13, the text
// source and font list 14, the labels 15, the tag row 16 (20281) and the unconverted labels 17 are the
// shared blocks one number higher, format 4.70's operation condition standing between them. Block 14
// is read by the shared font-list reader, which compares its label under the paired number.
#pragma once
#include "CCsvFile.h"
#include "Format410/Records/CPartFileRecord.h"

namespace ser410
{
namespace PartCsvBlocks
{
inline BOOL WriteBlock9(CPartFileRecord& part, CCsvFile& csv, uint32_t handle)
{
    return part.WriteCsvBlock10(csv, handle);
}
inline BOOL ReadBlock9(CPartFileRecord& part, uint32_t& handle, CCsvFile& csv, int& column, int addressKind)
{
    return part.ReadCsvBlock10(handle, csv, column, addressKind);
}
inline BOOL WriteBlock10(CPartFileRecord& part, CCsvFile& csv, uint32_t handle)
{
    return part.WriteCsvBlock11(csv, handle);
}
inline BOOL ReadBlock10(CPartFileRecord& part, uint32_t& handle, CCsvFile& csv, int& column, int addressKind)
{
    return part.ReadCsvBlock11(handle, csv, column, addressKind);
}
inline BOOL WriteBlock11(CPartFileRecord& part, CCsvFile& csv, uint32_t handle)
{
    return part.WriteCsvBlock12(csv, handle);
}
inline BOOL ReadBlock11(CPartFileRecord& part, uint32_t& handle, CCsvFile& csv, int& column, int addressKind)
{
    return part.ReadCsvBlock12(handle, csv, column, addressKind);
}
inline BOOL WriteBlock12(CPartFileRecord& part, CCsvFile& csv, uint32_t handle)
{
    return part.WriteCsvBlock13(csv, handle);
}
inline BOOL ReadBlock12(CPartFileRecord& part, uint32_t& handle, CCsvFile& csv, int& column, int addressKind)
{
    return part.ReadCsvBlock13(handle, csv, column, addressKind);
}
inline BOOL WriteBlock13(CPartFileRecord& part, const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    return part.WriteCsvBlock14(editorRecord, csv);
}
inline BOOL ReadBlock13(CPartFileRecord& part, ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv,
                        int addressKind)
{
    return part.ReadCsvBlock14(editorRecord, column, csv, addressKind);
}
inline BOOL WriteBlock14(CPartFileRecord& part, const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    return part.WriteCsvBlock15(editorRecord, csv);
}
inline BOOL WriteBlock15(CPartFileRecord& part, const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    return part.WriteCsvBlock16(editorRecord, csv);
}
inline BOOL ReadBlock15(CPartFileRecord& part, ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    return part.ReadCsvBlock16(editorRecord, column, csv);
}
inline BOOL WriteBlock16(CPartFileRecord& part, CCsvFile& csv, uint32_t handle)
{
    return part.WriteCsvBlock17(csv, handle);
}
inline BOOL ReadBlock16(CPartFileRecord& part, uint32_t& handle, CCsvFile& csv, int& column, int addressKind)
{
    return part.ReadCsvBlock17(handle, csv, column, addressKind);
}
inline BOOL WriteBlock17(CPartFileRecord& part, const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    return part.WriteCsvBlock18(editorRecord, csv);
}
inline BOOL ReadBlock17(CPartFileRecord& part, ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    return part.ReadCsvBlock18(editorRecord, column, csv);
}
} // namespace PartCsvBlocks
} // namespace ser410
