#include "Screens/CSevaScreenView.h"

IMPLEMENT_DYNCREATE(CSevaScreenView, CScrollViewEx)

namespace
{
constexpr int kUserDelete = 1;
} // namespace

int CSevaScreenView::OnDeleteRequest()
{
    DeleteSelection(kUserDelete);
    Invalidate(FALSE);
    return 1;
}

int CSevaScreenView::OnClearSelectionRequest()
{
    ClearSelection();
    return 1;
}

// The view's keyboard editing handles no key yet.
int CSevaScreenView::OnViewKey(UINT)
{
    return 0;
}
