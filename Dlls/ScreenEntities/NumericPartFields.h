// The words of the numeric parts' records that both the numeric input and the numeric display read,
// and the settings they hand each other when one replaces the other.
#pragma once
#include "CPartsObject.h"
#include "Records/ScreenObjects/DataPartsRecord.h"

namespace NumericPartFields
{
inline uint32_t& KeypadKind(DataPartsRecord& r) { return r.DataPartsRecord::m_field1[0]; }
inline uint32_t& DataType(DataPartsRecord& r) { return r.DataPartsRecord::m_field1[1]; }
inline uint32_t& LowerLimitFlag(DataPartsRecord& r) { return r.DataPartsRecord::m_field1[2]; }
inline uint32_t& UpperLimitFlag(DataPartsRecord& r) { return r.DataPartsRecord::m_field1[3]; }
inline uint32_t& Alignment(DataPartsRecord& r) { return r.DataPartsRecord::m_field4[1]; }
inline uint32_t& KeypadLinkMode(DataPartsRecord& r) { return r.DataPartsRecord::m_field9; }
inline uint32_t& Masking(DataPartsRecord& r) { return r.DataPartsRecord::m_field11[1]; }
inline uint32_t& KeypadPreviewFlag(DataPartsRecord& r) { return r.DataPartsRecord::m_field14; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
} // namespace NumericPartFields

// The start pages of both numeric kinds for the property sheet's items.
int NumericStartPage(int item, uint32_t extendedSettings);
// The editor window of an open screen; null when the screen is not open.
HWND OpenScreenEditor(uint32_t screenKey);
// The user-interface text of a decimal separator kind; empty outside 0 to 4.
CString DecimalSeparatorText(uint32_t kind);
// The project option that makes the digit count of the BCD and float types the integer digits.
bool DigitCountIsIntegerDigits();
// The address uses of the address-bearing texts from firstText on (0 both, 1 the second alone) whose
// flag is set: registered (add) or released, handle by handle.
void ChangeTextAddressUses(PartsRecord& record, int firstText, bool add);
