/*
 * Forwards window creation and sizing to the shared helpers of CSevaChildFrame, supplying only the
 * icon id, which is read from the current series' table at each creation.
 */
#include "Screens/CSevaBaseScreenChildFrame.h"

#include "SeriesTable.h"

IMPLEMENT_DYNCREATE(CSevaBaseScreenChildFrame, CSevaChildFrame)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaBaseScreenChildFrame, CSevaChildFrame)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()
// clang-format on

int CSevaBaseScreenChildFrame::OnCreate(LPCREATESTRUCTA createStruct)
{
    return CreateScreenFrame(createStruct, CoreSeries().views.baseScreenIcon);
}

void CSevaBaseScreenChildFrame::OnSize(UINT type, int cx, int cy)
{
    SizeScreenFrame(type, cx, cy);
}
