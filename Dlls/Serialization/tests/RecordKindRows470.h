// The format-4.70 rows of the record-kind harness, and the layouts they share with the kinds' own
// tests: a new numeric display, a filled message switch, message display, calendar and character input
// and a new numeric input, each with the bytes its layout table gives.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "RecordKindHarness.h"

class CCalendarFileRecord;
class CMessageDisplayFileRecord;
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
// A message display "Msg" filled field by field (its display condition without text, file code 3, two
// message slots of D100 and D102, two control addresses), and its bytes on a base or a library screen.
void FillMessageDisplay(CMessageDisplayFileRecord& display, bool library);
std::string MessageDisplayBytes(bool library);
// A calendar "Cal" showing year and month on D500, both date-time settings packed, and its bytes.
void FillCalendar(CCalendarFileRecord& calendar, bool library);
std::string CalendarBytes(bool library);
// A character input named "N1" with design counts b and a (list B holding 0x04030201 in each entry,
// list A stored as zeros) on a base or a library screen, its text setting's magnification bytes those
// of a fresh record of the format (0 in format 4.70).
std::string ChrInputBytes(bool libraryScreen, uint8_t countB, uint8_t countA, uint8_t freshScale = 0);
// An unused address and a condition of none, as the part layouts store them.
ExpectedBytes& NoAddress(ExpectedBytes& bytes);
ExpectedBytes& NoCondition(ExpectedBytes& bytes);
// A numeric input named "N1": its bytes up to its design lists (design counts b and a), the blocks after
// them up to the display condition, and the whole of a new record on a base or a library screen.
ExpectedBytes BytesToDesignLists(bool libraryScreen, uint8_t countB = 0, uint8_t countA = 0,
                                 uint16_t displayConditionSize = 0);
ExpectedBytes& OptionsToDisplayCondition(ExpectedBytes& bytes, uint16_t displayConditionSize = 0,
                                         uint8_t limitBits = 0);
std::string NumInputNewRecordBytes(bool libraryScreen);

// The rows of a profile whose records store these kinds as format 4.70 does, named with the prefix; a
// fresh character input's magnification bytes as the profile's format gives them.
std::vector<RecordKindRow> Rows(const FormatProfile& profile = kSeva470Profile,
                                const std::string& prefix = "", uint8_t chrInputFreshScale = 0);
} // namespace rows470
