// A project's file-format version as the open check compares it: the serializer's text rounded to
// one decimal through the C runtime's formatting, so that 4.49 counts as 4.5.
#pragma once
#include "CString.h"

double RoundFormatVersion(const CString& text);
// From this version on the project manager is given the version text, below it the rounded number.
constexpr double kFormatVersionCheckedAsText = 4.5;
// From this version on an older core rebuilds the data files whatever the project manager's flag says.
constexpr double kFormatVersionAlwaysRebuilt = 4.0;
