// The key button (type code 504): one key of a keypad, identified by its key code. A button in every
// respect of the bit button but its addresses: it has only the common address. The multi-function
// parts check their key-button actions through a key button built from the action's record.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"

namespace KeyButtonFields
{
using namespace PartEditorFields;
inline int32_t& KeyCode(KeyButtonRecord& r) { return r.KeyButtonRecord::m_KeyCode; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& CommonAddressMode(PartsRecord& r) { return r.m_InputFlag; }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
// The keypad marks: the design number is held by a keypad's first key only (0 in every other key),
// the first-key word marks that key until the keypad is refreshed.
inline uint32_t& KeypadDesignNumber(KeyButtonRecord& r) { return r.KeypadDesign(); }
inline uint32_t& FirstKeyWord(KeyButtonRecord& r) { return r.m_field12; }
// Set when the group was made from a keypad design: its sheet and its rebuild are the keypad's. The
// word follows the two pending words; a key used as an action stores its link number there.
inline uint16_t& KeypadFlag(KeyButtonRecord& r) { return r.m_ShortKeyWords[0]; }
// The key area the keypad's sheets edit: left, top, width and height, all 0 in a new record.
inline int32_t& KeyAreaLeft(KeyButtonRecord& r) { return r.KeyX(); }
inline int32_t& KeyAreaTop(KeyButtonRecord& r) { return r.KeyY(); }
inline int32_t& KeyAreaWidth(KeyButtonRecord& r) { return r.KeyWidth(); }
inline int32_t& KeyAreaHeight(KeyButtonRecord& r) { return r.KeyHeight(); }
// The key area as a rectangle; false while it has no width or height (never set).
inline bool KeyAreaRect(KeyButtonRecord& r, RECT& area)
{
    area = RECT{KeyAreaLeft(r), KeyAreaTop(r), KeyAreaLeft(r) + KeyAreaWidth(r), KeyAreaTop(r) + KeyAreaHeight(r)};
    return KeyAreaWidth(r) > 0 && KeyAreaHeight(r) > 0;
}
} // namespace KeyButtonFields

// The special keys the check treats apart, and which a library screen of another protocol cannot
// bring along.
constexpr int32_t KEY_SPECIAL_FIRST = 65474;
constexpr int32_t KEY_SPECIAL_SECOND = 65475;
inline bool IsSpecialKey(int32_t keyCode)
{
    return keyCode == KEY_SPECIAL_FIRST || keyCode == KEY_SPECIAL_SECOND;
}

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
    // The group record view (query and update 95): the buttons' view, with the figure-block word and
    // the extended settings; while these are on, the check option too, which the update then takes
    // back, and the user groups, which the update takes where they are not mixed.
    int TakeGroupView(const PartsRecord& view) override;
    PartAddressSet AddressSet(KeyButtonRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    bool LeftOutOfCheck() override;
    void PrepareNewRecord(KeyButtonRecord& record, int mode) override;

private:
    void BuildForRebuild(const KeyButtonRecord& given);
    int FillKeyGroupView(void* data);
};
