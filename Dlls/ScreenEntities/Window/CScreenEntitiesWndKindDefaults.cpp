// The service window's kind-default messages: a part stores its kind's default, takes it, or aligns
// its design words with it; the defaults go back to their kinds' standard designs when the design
// libraries change.
#include "PartBases/CPartsObject.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Window/KindDefaultField.h"
#include "Records/DataRecord.h"
#include "Records/ScreenObjects/KeyLayoutArray.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

// Passes the kind-default messages on to m_kindDefaults and puts the stored defaults back to their
// standard designs. The three message handlers share one convention: they answer 0 while the
// defaults are not ready, and 1 without doing anything when no record is given. The reset walks
// two type lists with the keypad between them, changing the stored records in place. The keypad
// takes its own path, since its default is a key record that the representation manager lays out.
LRESULT CScreenEntitiesWnd::OnSetKindDefaults(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<const DataRecord*>(lParam);
    if (m_kindDefaults.IsReady() == 0)
        return 0;
    return record != nullptr ? m_kindDefaults.StoreDefaults(static_cast<int32_t>(wParam), *record) : 1;
}

LRESULT CScreenEntitiesWnd::OnGetKindDefaults(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<DataRecord*>(lParam);
    if (m_kindDefaults.IsReady() == 0)
        return 0;
    return record != nullptr ? m_kindDefaults.TakeDefaults(static_cast<int32_t>(wParam), *record) : 1;
}

LRESULT CScreenEntitiesWnd::OnSyncKindDefaults(WPARAM wParam, LPARAM lParam)
{
    auto* changed = reinterpret_cast<int32_t*>(wParam);
    auto* record = reinterpret_cast<DataRecord*>(lParam);
    if (m_kindDefaults.IsReady() == 0)
        return 0;
    if (record == nullptr)
        return 1;
    // The caller's change word is optional; without one, this local takes its place and its value
    // is dropped.
    int32_t local = 0;
    return m_kindDefaults.SyncDesignWords(*record, changed != nullptr ? *changed : local);
}

namespace
{
// The kinds whose defaults go back to their standard design before the keypad's, and those after it.
constexpr int32_t kResetBeforeKeypad[] = {TYPE_BIT_BUTTON, TYPE_VIDEO_DISPLAY, TYPE_ALARM_LIST_DISPLAY,
                                          TYPE_ALARM_LOG};
constexpr int32_t kResetAfterKeypad[] = {
    TYPE_LAMP,           TYPE_MULTI_LAMP,     TYPE_NUM_INPUT,       TYPE_CHR_INPUT,   TYPE_MESSAGE_DISPLAY,
    TYPE_MESSAGE_SWITCH, TYPE_NUM_DISPLAY,    TYPE_BAR_GRAPH,       TYPE_TREND_CHART, TYPE_METER,
    TYPE_CALENDAR,       TYPE_POTENTIO_METER, TYPE_SELECTOR_SWITCH, TYPE_PIE_CHART};
} // namespace

void CScreenEntitiesWnd::ResetKindDesign(int32_t typeCode)
{
    // The pointer refers to the stored default itself, so the writes below take effect without a
    // store call. A kind without a parts record is skipped.
    auto* defaults = dynamic_cast<PartsRecord*>(m_kindDefaults.RecordOf(typeCode));
    if (defaults == nullptr)
        return;
    CPartsObject::ResetDesign(*defaults);
    // The multi-lamp's first state shows the kind's design.
    int64_t design = 0;
    if (typeCode == TYPE_MULTI_LAMP && ReadKindField(*defaults, KindDefaultField::DesignB, design))
        WriteKindField(*defaults, LampStateWord(1), design);
}

void CScreenEntitiesWnd::ResetKeypadDefault()
{
    auto* keypadDefault = dynamic_cast<KeyButtonRecord*>(m_kindDefaults.RecordOf(TYPE_KEYPAD_DESIGN));
    if (keypadDefault == nullptr)
        return;
    PartsRecord keypad;
    keypad.m_TypeCode = TYPE_KEYPAD_DESIGN;
    CPartsObject::ResetDesign(keypad);
    // Written after the reset, so that the reset cannot replace the source value.
    WriteKindField(keypad, KindDefaultField::DesignSource, 0);
    int32_t keyCount = 0;
    // The count starts at 0, so a request that leaves it unwritten leads to an empty key array.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_ITEM_COUNT, reinterpret_cast<WPARAM>(&keypad),
               reinterpret_cast<LPARAM>(&keyCount));
    KeyLayoutArray keys;
    // The array gets its entries, each with source 0, before the manager is asked to build the
    // keys into it.
    keys.AppendKeys(keyCount);
    for (int k = 0; k < keys.GetSize(); ++k)
        WriteKindField(*keys.Key(k), KindDefaultField::DesignSource, 0);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_BUILD_KEYPAD_KEYS, reinterpret_cast<WPARAM>(&keypad),
               reinterpret_cast<LPARAM>(&keys));
    // The last key built becomes the default: of 12 keys, the one at index 11. Without keys, the
    // qualified call copies just the parts portion, and the default keeps its key-specific fields.
    if (keys.GetSize() > 0)
        *keypadDefault = *keys.Key(keys.GetSize() - 1);
    else
        keypadDefault->PartsRecord::CopyFrom(keypad);
}

LRESULT CScreenEntitiesWnd::OnResetKindDesigns(WPARAM, LPARAM)
{
    for (int32_t typeCode : kResetBeforeKeypad)
        ResetKindDesign(typeCode);
    ResetKeypadDefault();
    for (int32_t typeCode : kResetAfterKeypad)
        ResetKindDesign(typeCode);
    return 1;
}
