#include "Screens/LibraryViewScale.h"

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "MessageParam.h"
#include "SlotTable.h"

namespace
{
// The defaults while no Seva main frame is the main window.
EditorViewOptions MainFrameOptions()
{
    EditorViewOptions options;
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->GetViewOptions(options);
    return options;
}
} // namespace

LibraryViewScale::LibraryViewScale() : m_options(MainFrameOptions())
{
    Exchange();
}

LibraryViewScale::LibraryViewScale(float zoom) : m_options(MainFrameOptions())
{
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
