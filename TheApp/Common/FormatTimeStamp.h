// A stored time stamp as the user reads it: an unsigned 32-bit count of seconds since 1970-01-01 UTC,
// in local time, as the user locale's long date, one blank and the user locale's time. Used by the
// file-details page and the project report alike, so both show a stamp the same way. Being unsigned,
// stamps past 2038 keep their date (up to 2106). 0 is a time not yet taken (a project never saved
// before), shown as no text rather than as the first second of 1970.
#pragma once
#include <cstdint>

#include "CString.h"

CString FormatTimeStamp(uint32_t secondsSince1970);
