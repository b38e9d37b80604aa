// The design settings the kind defaults give the keyed displays and the keypad: what key groups
// built from them take, and the keypad's design number.
#include "PartBases/CPartsObject.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Window/KindDefaultField.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
using F = KindDefaultField;
constexpr int32_t kPictureSource = 1;

// Both pictures of a picture-based default, asked with one answer buffer as the picture manager
// expects; false when either is refused or the manager asks for the library design instead.
bool PicturesUsable(const PartsRecord& defaults)
{
    int32_t answer[2] = {0, 0};
    for (F field : {F::DesignB, F::DesignA})
    {
        const auto number = static_cast<WPARAM>(KindFieldOf(defaults, field));
        if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHECK_USABLE, number, reinterpret_cast<LPARAM>(answer)) ==
            0)
            return false;
    }
    return answer[0] != 1;
}

// What a part made from the keypad default takes of it; its first three design words also serve as
// the fourth to sixth.
void TakeKeypadDefault(const PartsRecord& defaults, PartsRecord& record)
{
    for (F field : {F::DesignSource, F::DesignB, F::DesignA, DesignWord(1), DesignWord(2), DesignWord(3)})
        CopyKindField(defaults, record, field);
    for (int number = 1; number <= 3; ++number)
        WriteKindField(record, DesignWord(number + 3), KindFieldOf(defaults, DesignWord(number)));
    for (F field : {PartsWord(3), PartsWord(4), PartsWord(5), F::PartsStyleByte, F::HorizontalAlignment,
                    PartsWord(1), F::OffColour, F::OnColour})
        CopyKindField(defaults, record, field);
}
} // namespace

int CScreenEntitiesWnd::KindDefaultDesign(int32_t typeCode, PartsRecord& record) const
{
    const auto* defaults = dynamic_cast<const PartsRecord*>(m_kindDefaults.RecordOf(typeCode));
    if (defaults == nullptr)
        return 0;
    if (IsKeyedDisplay(typeCode))
    {
        for (int number = 1; number <= 3; ++number)
            WriteKindField(record, DesignWord(number + 3), KindFieldOf(*defaults, DesignWord(number)));
        return 1;
    }
    if (typeCode != TYPE_KEYPAD_DESIGN)
        return 0;
    if (KindFieldOf(*defaults, F::DesignSource) == kPictureSource && !PicturesUsable(*defaults))
        return 0;
    TakeKeypadDefault(*defaults, record);
    return 1;
}

int32_t CScreenEntitiesWnd::KeypadDefaultDesign() const
{
    const DataRecord* defaults =
        m_kindDefaults.IsReady() != 0 ? m_kindDefaults.RecordOf(TYPE_KEYPAD_DESIGN) : nullptr;
    const auto design =
        defaults != nullptr ? static_cast<int32_t>(KindFieldOf(*defaults, F::KeypadDesign)) : 0;
    if (design != 0)
        return design;
    // The representation manager's standard design for a keypad.
    PartsRecord keypad;
    keypad.m_TypeCode = TYPE_KEYPAD_DESIGN;
    CPartsObject::ResetDesign(keypad);
    return static_cast<int32_t>(KindFieldOf(keypad, F::DesignB));
}

int32_t CScreenEntitiesWnd::CurrentKeypadDesign() const
{
    // A picture-based keypad default whose pictures are gone gives no design; the standard one serves.
    PartsRecord keypad;
    keypad.m_TypeCode = TYPE_KEYPAD_DESIGN;
    if (KindDefaultDesign(TYPE_KEYPAD_DESIGN, keypad) == 0)
    {
        CPartsObject::ResetDesign(keypad);
        return static_cast<int32_t>(KindFieldOf(keypad, F::DesignB));
    }
    return KeypadDefaultDesign();
}
