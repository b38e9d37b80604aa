#include "CommonPages/DesignShapeLocks.h"

#include "CByteArray.h"
#include "CMapStringToPtr.h"
#include "CWnd.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

#include <cstdint>

void DesignShapeLocks::Apply(CWnd& page, PartsRecord& record, std::initializer_list<Shape> shapes)
{
    CMapStringToPtr locks;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_COLOR_SETS, reinterpret_cast<WPARAM>(&record),
               reinterpret_cast<LPARAM>(&locks));
    for (const Shape& shape : shapes)
    {
        void* found = nullptr;
        if (!locks.Lookup(shape.name, found) || found == nullptr)
            continue;
        const auto* bytes = static_cast<CByteArray*>(found);
        if (bytes->GetSize() == 0 || static_cast<int8_t>(bytes->GetAt(0)) == -1)
            continue;
        for (int i = 0; i < 3 && i < bytes->GetSize(); ++i)
            for (int id : shape.pairs[i])
                if (id != 0)
                    ::EnableWindow(::GetDlgItem(page.GetSafeHwnd(), id), static_cast<int8_t>(bytes->GetAt(i)) == 0);
    }
    POSITION position = locks.GetStartPosition();
    while (position != nullptr)
    {
        CString key;
        void* value = nullptr;
        locks.GetNextAssoc(position, key, value);
        delete static_cast<CByteArray*>(value);
    }
    locks.RemoveAll();
}
