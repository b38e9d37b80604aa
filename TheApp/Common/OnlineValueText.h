// The value texts of the object list's tips while online: two acquired device words combined by the
// project's word order, decoded by a part's numeric data type, checked against the type's range and
// formatted; word addresses are followed by their raw hexadecimal words. Missing or invalid data
// shows as question marks.
#pragma once
#include <cstdint>

#include "CString.h"

class MonitorValueRecord;

namespace OnlineValueText
{
// The value text of an item for a data type code (0 to 6; any other code has no valid value).
CString FormatOnlineValue(int32_t dataType, const MonitorValueRecord& item, uint8_t wordOrder);
// Appends " (" + the raw part + "), " to a text that FormatOnlineValue made.
void AppendRawHex(int32_t dataType, CString& text, const MonitorValueRecord& item, uint8_t wordOrder);
// The raw hexadecimal form of a decimal text for types 0 to 3; the out text's length.
int FormatRawHex(int32_t dataType, const CString& text, CString& out);
// Types 4 and 5: the BCD digits of v as a decimal value; 0, leaving v, when they are no BCD digits.
int DecodeBcdValue(int32_t dataType, double& value);
int IsValueInRange(int32_t dataType, double value);
void WrapToDataType(int32_t dataType, double& value);
} // namespace OnlineValueText
