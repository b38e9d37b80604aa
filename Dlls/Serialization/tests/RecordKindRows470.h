// The format-4.70 rows of the record-kind harness, and the layouts they share with the kinds' own
// tests: a new numeric display and a filled message switch, each with the bytes its layout table gives.
#pragma once
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "RecordKindHarness.h"

class CMessageSwitchFileRecord;

namespace rows470
{
// The bytes of a new numeric display named "N1" up to its expression size, with its level block on a
// library screen.
ExpectedBytes NumDisplayNewRecordBytes(bool libraryScreen);
// The stored switch of the shared fills (PartRecordFills.h) on a trigger of D100 bit 3, its group 5 on a
// base screen, and its bytes.
void FillMessageSwitch(CMessageSwitchFileRecord& record);
std::string MessageSwitchBytes(bool library);

// The rows of a profile whose records store these kinds as format 4.70 does, named with the prefix.
std::vector<RecordKindRow> Rows(const FormatProfile& profile = kSeva470Profile,
                                const std::string& prefix = "");
} // namespace rows470
