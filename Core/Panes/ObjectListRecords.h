// What the object list knows per part kind: which data record a type code has, which address kind a
// part's main address has, whether its address cell takes an edit or a drop, and where an address
// handle, a message number or a text of the cells goes in the record.
#pragma once
#include <cstdint>
#include <memory>

#include "CString.h"

class DataRecord;

namespace ObjectListRecords
{
// An empty record of the type code's kind; null for a type code without one (figures other than
// text, group markers, the keypad design).
std::unique_ptr<DataRecord> CreateEmptyRecord(int32_t typeCode);
// The device manager's address kind of a part's main address: 2, 4, 5, 6, or 0 for none.
int32_t GetAddressKind(int32_t typeCode, DataRecord* record);
// Whether the address cell takes a typed address (dropMode false) or a dropped one; numberFlag is
// cleared when the cell holds a number rather than an address.
bool CanEditAddressCell(int32_t typeCode, DataRecord* record, bool& numberFlag, bool dropMode);
void StoreAddressHandle(int32_t typeCode, DataRecord& record, uint32_t handle);
void StoreMessageNumber(int32_t typeCode, DataRecord& record, uint32_t number);
// The text of the text cell: false when the kind has no text the cell sets.
bool StoreDisplayText(int32_t typeCode, DataRecord& record, const CString& text, const CString& unconverted);
// The part's name; false for a record without one.
bool StoreName(DataRecord& record, const CString& name);
void StoreSecurity(DataRecord& record, bool second, uint32_t number);
// The screen number of the value-mode screen button and screen command; their target mode, and the
// flag that makes the target a device address.
bool ScreenTarget(int32_t typeCode, DataRecord& record, uint32_t& mode, uint32_t& flag);
void StoreTargetScreen(DataRecord& record, uint16_t number);
int32_t ScriptNumber(DataRecord& record);
void StoreScriptNumber(DataRecord& record, int32_t number);
} // namespace ObjectListRecords
