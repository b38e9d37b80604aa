// The key button (type code 504): one key of a keypad, identified by its key code. A button in every
// respect of the bit button but its addresses: it has only the common address. The multi-function
// parts check their key-button actions through a key button built from the action's record.
#pragma once
#include "CRecordPart.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"

namespace KeyButtonFields
{
using namespace PartEditorFields;
inline int32_t& KeyCode(KeyButtonRecord& r) { return r.KeyButtonRecord::m_field1; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& CommonAddressMode(PartsRecord& r) { return r.m_field19[0]; }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
// The keypad marks: the design number is held by a keypad's first key only (0 in every other key),
// the first-key word marks that key until the keypad is refreshed.
inline uint32_t& KeypadDesignNumber(KeyButtonRecord& r) { return r.m_SpareKeyWord; }
inline uint32_t& FirstKeyWord(KeyButtonRecord& r) { return r.m_field12[0]; }
// Set when the group was made from a keypad design: its sheet and its rebuild are the keypad's.
inline uint16_t& KeypadFlag(KeyButtonRecord& r) { return r.m_field13[0]; }
} // namespace KeyButtonFields

// The special keys the check treats apart.
constexpr int32_t KEY_SPECIAL_FIRST = 65474;
constexpr int32_t KEY_SPECIAL_SECOND = 65475;

class CKeyButton : public CRecordPart<KeyButtonRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7, 78 and 159
    CKeyButton() = default;
    CKeyButton(int mode, const KeyButtonRecord& record);
    // A temporary key button over a record: nothing is numbered, registered or checked.
    explicit CKeyButton(const KeyButtonRecord& record);

    // The check of a multi-function part's key-button action; true when it has no problem.
    bool CheckAction(ObjectListsRecord& check);

    // overridables
    int Query(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;

protected:
    PartAddressSet AddressSet(KeyButtonRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void PrepareNewRecord(KeyButtonRecord& record, int mode) override;

private:
    void BuildForRebuild(const KeyButtonRecord& given);
};
