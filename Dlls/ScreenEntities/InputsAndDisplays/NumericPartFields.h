// The words of the numeric parts' records that both the numeric input and the numeric display read,
// and the settings they hand each other when one replaces the other.
#pragma once
#include "PartBases/CPartsObject.h"
#include "Records/ScreenObjects/DataPartsRecord.h"

namespace NumericPartFields
{
inline uint32_t& KeypadKind(DataPartsRecord& r) { return r.DataPartsRecord::m_NumberFormat; }
inline uint32_t& DataType(DataPartsRecord& r) { return r.DataPartsRecord::m_DataType; }
inline uint32_t& LowerLimitFlag(DataPartsRecord& r) { return r.DataPartsRecord::m_field3[0]; }
inline uint32_t& UpperLimitFlag(DataPartsRecord& r) { return r.DataPartsRecord::m_field3[1]; }
inline uint32_t& Alignment(DataPartsRecord& r) { return r.DataPartsRecord::m_field4[1]; }
inline uint32_t& KeypadLinkMode(DataPartsRecord& r) { return r.DataPartsRecord::m_KeypadKind; }
// The three words after the font kind bytes: the character input's extra-address flag and extra
// address, then the masking flag.
inline uint32_t& Masking(DataPartsRecord& r) { return r.DataPartsRecord::m_field11[2]; }
inline uint32_t& KeypadPreviewFlag(DataPartsRecord& r) { return r.DataPartsRecord::m_KeypadAtStandardPosition; }
inline uint32_t& ProjectDatabaseFlag(DataPartsRecord& r) { return r.DataPartsRecord::m_SecondColourOff; }
inline uint32_t& InputTextColour(DataPartsRecord& r) { return r.DataPartsRecord::m_field6; }
inline uint32_t& DisplayTextColour(DataPartsRecord& r) { return r.DataPartsRecord::m_field4[0]; }
inline uint32_t& SecondColour(DataPartsRecord& r) { return r.DataPartsRecord::m_SecondColour; }
inline uint8_t& ValueFontKind(DataPartsRecord& r) { return r.DataPartsRecord::m_field10[1]; }
inline int32_t& CountedFlag(DataPartsRecord& r) { return r.DataPartsRecord::m_field13[0]; }
// The value font's words of the parts record, in its order: font size code, style word (2 bold), the
// two magnifications, then the text size and text kind bytes and the label's flag, byte and message.
inline uint32_t& FontSizeCode(PartsRecord& r) { return r.FontSizeNumber(); }
inline uint32_t& StyleWord(PartsRecord& r) { return r.TextAttribute(); }
inline uint32_t& ValueMagnificationX(PartsRecord& r) { return r.WidthScale(); }
inline uint32_t& ValueMagnificationY(PartsRecord& r) { return r.HeightScale(); }
using PartFields::TextKindByte;
using PartFields::TextSizeByte;
inline uint32_t& LabelFlag(PartsRecord& r) { return r.m_LabelFlag; }
inline uint8_t& LabelByte(PartsRecord& r) { return r.m_LabelByte; }
inline int32_t& LabelMessage(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_LabelMessageNumber); }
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
// The check's entry of those texts' addresses as read, in the value's words.
void CollectTextAddresses(PartsRecord& record, int firstText, ObjectListsRecord& check, int wordCount);
// The label message of a record showing a label: registered, released, or moved to the new record
// (the message manager may answer another number, which the new record then keeps).
int AddLabelMessage(PartsRecord& record);
int ReleaseLabelMessage(PartsRecord& record);
void MoveLabelMessage(PartsRecord& oldRecord, PartsRecord& newRecord);
// Mode 1 and 159's question to the project database: a monochrome panel marks the record.
void TakeProjectDatabaseFlag(DataPartsRecord& record);
// An input named from a library where the series takes the kind defaults first: the colour question,
// then right-aligned, whatever pictures it brings.
void PrepareNamedInput(DataPartsRecord& record);
// A display named from a library (mode 159): centred over its own pictures, else right-aligned after
// asking the project database.
void AlignNamedDisplay(DataPartsRecord& record);
// What a numeric part named from a library (mode 159) takes of its kind's defaults: the text look
// and colours; the alignment only when the record brings no pictures of its own.
void CopyNamedNumericDefaults(DataPartsRecord& record, DataPartsRecord* defaults, bool display);
template <class KindRecord> void TakeNamedNumericDefaults(KindRecord& record, bool display)
{
    KindRecord defaults(record);
    if (CPartsObject::RequestKindDefaults(defaults) == 1)
        CopyNamedNumericDefaults(record, &defaults, display);
}
