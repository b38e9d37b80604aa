/*
 * Asks the representation manager for the lock lists of a record's design and enables or disables
 * page controls by them. Lists turns the reply into a map of its own, and Apply looks up each
 * shape of the page there by name. Nothing is kept between calls, so each Apply asks again.
 */
#include "CommonPages/DesignShapeLocks.h"

#include "CByteArray.h"
#include "CMapStringToPtr.h"
#include "CWnd.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

#include <cstdint>
#include <string>

void DesignShapeLocks::Apply(CWnd& page, PartsRecord& record, std::initializer_list<Shape> shapes)
{
    Apply(page, record, std::vector<Shape>(shapes));
}

std::map<std::string, std::vector<int8_t>> DesignShapeLocks::Lists(PartsRecord& record)
{
    CMapStringToPtr locks;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_COLOR_SETS, reinterpret_cast<WPARAM>(&record),
               reinterpret_cast<LPARAM>(&locks));
    std::map<std::string, std::vector<int8_t>> lists;
    POSITION position = locks.GetStartPosition();
    while (position != nullptr)
    {
        CString key;
        void* value = nullptr;
        locks.GetNextAssoc(position, key, value);
        // The reply's arrays belong to this function: each is copied, then deleted here. A null
        // array still leaves an empty list under its name.
        const auto* bytes = static_cast<CByteArray*>(value);
        std::vector<int8_t>& list = lists[std::string(key)];
        // The signed cast turns a stored 0xFF into the -1 that Apply tests for.
        for (int i = 0; bytes != nullptr && i < bytes->GetSize(); ++i)
            list.push_back(static_cast<int8_t>(bytes->GetAt(i)));
        delete bytes;
    }
    // The map still holds pointers to the arrays deleted above, so they are dropped without being
    // used.
    locks.RemoveAll();
    return lists;
}

void DesignShapeLocks::Apply(CWnd& page, PartsRecord& record, const std::vector<Shape>& shapes)
{
    const std::map<std::string, std::vector<int8_t>> lists = Lists(record);
    for (const Shape& shape : shapes)
    {
        const auto found = lists.find(shape.name);
        if (found == lists.end())
            continue;
        const std::vector<int8_t>& bytes = found->second;
        // Bytes pair up with controls by index, and a short list leaves the remaining pairs alone.
        // For example, bytes 0, 1, -1 enable the first pair, disable the second and do not touch
        // the third.
        for (size_t i = 0; i < 3 && i < bytes.size(); ++i)
        {
            if (bytes[i] == -1)
                continue;
            for (int id : shape.pairs[i])
                if (id != 0)
                    ::EnableWindow(::GetDlgItem(page.GetSafeHwnd(), id), bytes[i] == 0);
        }
    }
}
