// The word button (type code 502): a touch button that writes a value into device words. A button in
// every respect of the bit button but its addresses: six of them, and the check decides by the
// operation kind and the value source which of them must be usable.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/WordButtonRecord.h"

namespace WordButtonFields
{
using namespace PartEditorFields;
inline uint32_t& DataType(WordButtonRecord& r) { return r.WordButtonRecord::m_DataType; }
inline uint32_t& ValueSource(WordButtonRecord& r) { return r.m_WriteMode; }
inline uint32_t& ValueAddress(WordButtonRecord& r) { return r.WordButtonRecord::m_ValueAddress; }
inline uint32_t& TargetAddress(WordButtonRecord& r) { return r.WordButtonRecord::m_TargetAddress; }
inline uint32_t& OperandAddress(WordButtonRecord& r) { return r.WordButtonRecord::m_OperandAddress; }
inline uint32_t& FirstExtraFlag(WordButtonRecord& r) { return r.WordButtonRecord::m_FirstExtraAddressFlag; }
inline uint32_t& SecondExtraFlag(WordButtonRecord& r) { return r.WordButtonRecord::m_SecondExtraAddressFlag; }
inline uint32_t& FirstExtraAddress(WordButtonRecord& r) { return r.WordButtonRecord::m_FirstExtraAddress; }
inline uint32_t& SecondExtraAddress(WordButtonRecord& r) { return r.WordButtonRecord::m_SecondExtraAddress; }
// The repeat counts of operation kinds 5 and 0, used while the extended settings are on.
inline int32_t& Kind5RepeatCount(WordButtonRecord& r) { return reinterpret_cast<int32_t&>(r.m_Kind5RepeatCount); }
inline int32_t& Kind0RepeatCount(WordButtonRecord& r) { return reinterpret_cast<int32_t&>(r.m_Kind0RepeatCount); }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& CommonAddressMode(PartsRecord& r) { return r.m_InputFlag; }
inline int32_t& OperationKind(PartsRecord& r) { return PartFields::PartsOption1(r); }
} // namespace WordButtonFields

class CWordButton : public CRecordPart<WordButtonRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CWordButton() = default;
    CWordButton(int mode, const WordButtonRecord& record) { Build(mode, record); }

    // overridables
    int Query(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;

protected:
    PartAddressSet AddressSet(WordButtonRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    // A pasted word button lets the trigger-condition library step its first condition, even an
    // unset one; a loaded one leaves the fonts' code pages as stored.
    void OnCopyTaken() override;
    bool FillsFontCodePagesOnLoad() const override { return false; }
};
