#include "Screens/SystemCursors.h"

#include <utility>
#include <vector>

HCURSOR SystemCursors::Get(LPCSTR id)
{
    if (!IS_INTRESOURCE(id))
        return ::LoadCursorA(nullptr, id);
    static std::vector<std::pair<LPCSTR, HCURSOR>> loaded;
    for (const auto& [known, cursor] : loaded)
        if (known == id)
            return cursor;
    HCURSOR cursor = ::LoadCursorA(nullptr, id);
    if (cursor != nullptr)
        loaded.emplace_back(id, cursor);
    return cursor;
}
