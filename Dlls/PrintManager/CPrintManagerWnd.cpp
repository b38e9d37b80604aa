#include "CPrintManagerWnd.h"

#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "Records/Print/PrintSettings.h"
#include "SlotTable.h"

BEGIN_MESSAGE_MAP(CPrintManagerWnd, CComponentWnd)
ON_MESSAGE(WM_PRN_PRINT_PROJECT, OnPrintProject)
END_MESSAGE_MAP()

CPrintManagerWnd::CPrintManagerWnd() = default;

CPrintManagerWnd::~CPrintManagerWnd() = default;

int CPrintManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return 0;
    return Create(SLOT_PRINT_MANAGER);
}

LRESULT CPrintManagerWnd::OnPrintProject(WPARAM, LPARAM)
{
    return 0;
}
