#include "Screens/SelectionStyle.h"

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

SelectionStyle::SelectionStyle(const CObjectGroupList& selection)
{
    m_packet.m_Objects = selection;
}

int SelectionStyle::Ask(UINT message, int property) const
{
    if (m_packet.m_Objects.GetItemCount() == 0)
        return 0;
    return static_cast<int>(
        SendToSlot(SLOT_SCREEN_ENTITIES, message, static_cast<WPARAM>(property), Ptr(m_packet)));
}

int SelectionStyle::Has(int property) const
{
    return Ask(WM_SE_TEST_STYLE_APPLIES, property);
}

int SelectionStyle::AnyHas(int property) const
{
    return Ask(WM_SE_TEST_STYLE_APPLIES_2, property);
}

int SelectionStyle::Get(int property) const
{
    return Ask(WM_SE_GET_STYLE, property);
}

int SelectionStyle::GetIfAny(int property) const
{
    return Has(property) != 0 ? Get(property) : -1;
}

int SelectionStyle::LineTypeApplies(int lineType) const
{
    return Ask(WM_SE_GET_STYLE_OF_TYPE, lineType);
}
