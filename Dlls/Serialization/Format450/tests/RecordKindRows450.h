// The rows of the record-kind harness that format 4.50 converts its own way: the go-to-screen command
// of the change kinds 0 to 11 (a stored 7003 a screen number, the special screen 0xFFFD, a later
// format's kind that stores no target of its own) and the arc.
#pragma once
#include <string>
#include <vector>

#include "RecordKindHarness.h"

struct FormatProfile;

namespace rows450
{
std::vector<RecordKindRow> Rows(const FormatProfile& profile, const std::string& prefix);
} // namespace rows450
