/*
 * Serves two messages on behalf of a test window: one writes the key count through lParam, the
 * other fills in key records that the sender has already put into an array.
 */
#include "KeyRowLayout.h"

#include "CPtrArray.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

bool KeyRowLayout::Answer(UINT message, WPARAM wParam, LPARAM lParam, int32_t keyCount, LRESULT& answer)
{
    if (message == WM_REP_GET_ITEM_COUNT)
    {
        *reinterpret_cast<int32_t*>(lParam) = keyCount;
        answer = 1;
        return true;
    }
    if (message != WM_REP_BUILD_DESIGN_KEYS)
        return false;
    const auto* display = reinterpret_cast<const PartsRecord*>(wParam);
    auto* keys = reinterpret_cast<CPtrArray*>(lParam);
    for (int t = 0; t < keys->GetSize(); ++t)
    {
        auto* key = static_cast<KeyButtonRecord*>(keys->GetAt(t));
        // For a display that starts at (10, 5), key 2 starts at (60, 5) and ends at (79, 16). The
        // end point belongs to the key, hence 19 and 11 for 20 by 12 dots.
        key->m_StartPoint = CPoint(display->m_StartPoint.x + 25 * t, display->m_StartPoint.y);
        key->m_EndPoint = CPoint(key->m_StartPoint.x + 19, key->m_StartPoint.y + 11);
        key->KeyCode() = kFirstKeyCode + t;
        key->ModifierText().Format("K%d", t);
    }
    answer = 1;
    return true;
}
