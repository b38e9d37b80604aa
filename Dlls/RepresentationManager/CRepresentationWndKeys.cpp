// Keypad key records: the keys of a keypad design written into the screen-object library's key
// records, one per key slot, so that it can make one key button of each.
#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "CSwitchShape.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "DesignRecordFields.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"

namespace
{
struct KeyColours
{
    uint32_t foreground = 0;
    uint32_t background = 0;
    uint32_t pattern = 0;
};

// The one colour set every key takes: the second OFF set of the keypad design, converted. A
// conversion nobody answers leaves its value 0.
KeyColours KeyColoursOf(const CPartDesign& keypad)
{
    const ShapeColorSet& set = keypad.OffColors().second;
    KeyColours colours;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, static_cast<WPARAM>(set.FGColor), Ptr(colours.foreground));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, static_cast<WPARAM>(set.BGColor), Ptr(colours.background));
    SendToSlot(SLOT_CORE, WM_CORE_INDEX_TO_CODE, static_cast<WPARAM>(set.Pattern), Ptr(colours.pattern));
    return colours;
}

void ColourKey(KeyButtonRecord& key, const KeyColours& colours)
{
    key.FirstFillForeground() = colours.foreground;
    key.FirstFillBackground() = colours.background;
    key.FirstFillPattern() = colours.pattern;
    key.SecondFillForeground() = colours.foreground;
    key.SecondFillBackground() = colours.background;
    key.SecondFillPattern() = colours.pattern;
}
} // namespace

int32_t CRepresentationWnd::LookupSwitchId(int32_t typeCode, uint32_t number) const
{
    const CSwitchIdMap* table = SwitchIdMapOf(typeCode);
    int32_t switchId = 0;
    return table != nullptr && table->Lookup(number, switchId) ? switchId : 0;
}

LRESULT CRepresentationWnd::OnBuildKeypadKeys(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* keypad = reinterpret_cast<const PartsRecord*>(wParam);
    if (keypad == nullptr || FindTypeLibrary(TypeCodeOf(*keypad)) == nullptr)
        return 0;
    return FillKeyRecords(*keypad, CurrentLibraryFirstDesign(), ParamAs<CPtrArray>(lParam));
}

LRESULT CRepresentationWnd::OnBuildDesignKeys(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* keypad = reinterpret_cast<const PartsRecord*>(wParam);
    if (keypad == nullptr)
        return 0;
    return FillKeyRecords(*keypad, ShownDesign(*keypad), ParamAs<CPtrArray>(lParam));
}

LRESULT CRepresentationWnd::FillKeyRecords(const PartsRecord& keypad, CPartDesign* design, CPtrArray* keys)
{
    if (design == nullptr)
        return 0;
    if (!design->IsComplex())
        return 1;
    const auto* complex = static_cast<const CComplexDesign*>(design);
    const KeyColours colours = KeyColoursOf(*design);
    const RECT origin = RectOf(keypad);
    for (int slot = 0; slot < complex->ItemCapacity(); ++slot)
    {
        // A slot the sender did not provide stops the fill like an empty one.
        auto* key = keys != nullptr ? static_cast<KeyButtonRecord*>(keys->GetAt(slot)) : nullptr;
        const CSwitchShape* item = complex->ItemAt(slot);
        const CPartDesign* keyDesign = item != nullptr ? item->KeyDesign() : nullptr;
        if (key == nullptr || keyDesign == nullptr)
            return 0;
        const auto switchId = static_cast<uint32_t>(LookupSwitchId(TypeCodeOf(keypad), keyDesign->Number()));
        key->FirstDesignNumber() = switchId;
        key->SecondDesignNumber() = switchId;
        // The key designs stand at their switch positions already: the extent is in keypad units.
        const RECT extent = keyDesign->GetExtent(0);
        key->m_StartPoint = POINT{origin.left + extent.left, origin.top + extent.top};
        key->m_EndPoint = POINT{origin.left + extent.right, origin.top + extent.bottom};
        ColourKey(*key, colours);
        key->KeyCode() = item->GetKeyCode();
        key->ModifierText() = item->GetLabel();
        key->FirstStateLabel() = key->ModifierText();
        key->SecondStateLabel() = key->FirstStateLabel();
    }
    return 1;
}
