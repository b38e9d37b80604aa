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
    Apply(page, record, std::vector<Shape>(shapes));
}

void DesignShapeLocks::Apply(CWnd& page, PartsRecord& record, const std::vector<Shape>& shapes)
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
        for (int i = 0; i < 3 && i < bytes->GetSize(); ++i)
        {
            const auto lock = static_cast<int8_t>(bytes->GetAt(i));
            if (lock == -1)
                continue;
            for (int id : shape.pairs[i])
                if (id != 0)
                    ::EnableWindow(::GetDlgItem(page.GetSafeHwnd(), id), lock == 0);
        }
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
