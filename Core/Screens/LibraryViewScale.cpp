#include "Screens/LibraryViewScale.h"

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "MessageParam.h"
#include "SlotTable.h"

LibraryViewScale::LibraryViewScale()
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->GetViewOptions(m_options);
    Exchange();
}

LibraryViewScale::LibraryViewScale(float zoom)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->GetViewOptions(m_options);
    m_options.m_Zoom = zoom;
    Exchange();
}

LibraryViewScale::~LibraryViewScale()
{
    Exchange();
}

void LibraryViewScale::Exchange()
{
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(m_options));
}
