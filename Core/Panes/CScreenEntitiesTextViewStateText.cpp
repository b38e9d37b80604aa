// The object list's text cell of a selector switch and of a multi-state lamp, edited in the part's
// state dialog rather than in place: the switch's first position in the notch dialog (80), the
// lamp's state to edit in the state dialog (79). A confirmed dialog changes the part at once.
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/NotchRequestRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kSelectorSwitchType = 505;
constexpr int32_t kMultiStateLampType = 534;
constexpr int32_t kLampPictureMode = 1;

bool ReadPart(uint32_t reference, DataRecord& record)
{
    return SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&record)) == 1;
}

// The first position as the notch dialog edits it: a message number or a text of its own, by the
// switch's text source.
NotchRequestRecord NotchOf(const SelectorSwitchRecord& selector)
{
    NotchRequestRecord notch;
    notch.m_MessageMode = selector.m_TextSource;
    notch.m_LabelFontNumber = selector.m_FontNumber;
    if (selector.m_Positions.GetSize() == 0)
        return notch;
    const StateTextRecord& first = selector.m_Positions[0];
    if (selector.m_TextSource == 1)
        notch.m_MessageNumber = first.m_MessageNumber;
    else
        notch.m_LabelText = first.m_Text;
    notch.m_Colour = first.m_Colour;
    notch.m_AddressHandle = first.m_Address;
    return notch;
}

// The lamp's state to edit (0 the default state, n the n-th of the list); null when there is none.
LampStateRecord* StateToEdit(MultiLampRecord& lamp)
{
    const uint32_t index = lamp.m_EditStateIndex;
    if (index == 0)
        return &lamp.m_DefaultStateText;
    return index <= static_cast<uint32_t>(lamp.m_StateTexts.GetSize()) ? &lamp.m_StateTexts[index - 1] : nullptr;
}

// The dialog shows the state's design or picture by name, asked of the manager that knows it.
void NameTheLook(const MultiLampRecord& lamp, LampStateRecord& state)
{
    if (state.m_DesignNumber == 0)
        return;
    if (lamp.m_AppearanceMode == kLampPictureMode)
    {
        auto number = static_cast<int32_t>(state.m_DesignNumber);
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&number), Ptr(state.m_Name));
    }
    else
        SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_NAME, state.m_DesignNumber, Ptr(state.m_Name));
}
} // namespace

int CScreenEntitiesTextView::EditStateText(int row)
{
    const ObjectListRow* record = RowRecord(row);
    if (record == nullptr)
        return 1;
    const uint32_t reference = record->reference;
    BOOL changed = FALSE;
    if (record->typeCode == kSelectorSwitchType)
        changed = EditSelectorPosition(reference);
    else if (record->typeCode == kMultiStateLampType)
    {
        MultiLampRecord lamp;
        if (!ReadPart(reference, lamp) || StateToEdit(lamp) == nullptr)
            return 0;
        changed = EditLampState(reference, lamp);
    }
    if (changed)
    {
        Rebuild();
        SendToSlot(SLOT_CORE, WM_CORE_REDRAW_MAIN_FRAME, 0, 0);
        if (Document() != nullptr)
            Document()->SetModifiedFlag(TRUE);
    }
    return 1;
}

BOOL CScreenEntitiesTextView::EditSelectorPosition(uint32_t reference)
{
    SelectorSwitchRecord selector;
    if (!ReadPart(reference, selector))
        return FALSE;
    NotchRequestRecord notch = NotchOf(selector);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SELECTOR_SWITCH_NOTCH, Ptr(notch)) != IDOK)
        return FALSE;
    StateTextRecord first;
    first.m_Address = notch.m_AddressHandle;
    first.m_Text = notch.m_LabelText;
    first.m_Colour = notch.m_Colour;
    first.m_MessageNumber = notch.m_MessageNumber;
    if (selector.m_Positions.GetSize() == 0)
        selector.m_Positions.Add(first);
    else
        selector.m_Positions[0] = first;
    return SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, reference, Ptr(selector)) == 1;
}

BOOL CScreenEntitiesTextView::EditLampState(uint32_t reference, MultiLampRecord& lamp)
{
    NameTheLook(lamp, *StateToEdit(lamp));
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MULTI_STATE_LAMP_STATE, Ptr(lamp)) != IDOK ||
        StateToEdit(lamp) == nullptr)
        return FALSE;
    return SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, reference, Ptr(lamp)) == 1;
}
