// The data formats a device-type definition file offers its point tags: in section "PLCDEVICE" the
// keys "1", "2" and on, up to the first key that is missing or empty, each value's first comma field
// (trimmed) in key order. A file that is missing or has no such section offers none.
#pragma once
#include "CString.h"
#include "CStringArray.h"

void ReadDefinitionDataFormats(const CString& definitionFile, CStringArray& formats);
// The first format that begins with the text ("BIN" for the point fields), -1 for none.
int FindDataFormat(const CStringArray& formats, const CString& start);
