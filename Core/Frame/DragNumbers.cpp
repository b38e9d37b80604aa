/*
 * Keeps a process-wide map from small numbers to the payloads of running drags. A drag source
 * calls Issue before the drag and Withdraw after it; a drop calls PayloadOf, which parses the
 * offered text and looks the number up. The map stores plain pointers and deletes no payload, so a
 * payload must outlive its entry.
 */
#include "DragNumbers.h"

#include <map>

#include "COleDataObject.h"

namespace
{
// Numbers stay far below nine digits: the drag block holds nine characters.
constexpr uint32_t kLastDragNumber = 99999999;

std::map<uint32_t, DragObjectRecord*>& InFlight()
{
    static std::map<uint32_t, DragObjectRecord*> drags;
    return drags;
}

// The digits of the text, which must end in a zero byte within the block.
BOOL ParseDragText(const char* text, SIZE_T size, uint32_t& number)
{
    uint32_t value = 0;
    SIZE_T digits = 0;
    for (SIZE_T i = 0; i < size; ++i)
    {
        char c = text[i];
        if (c == '\0')
        {
            if (digits == 0)
                return FALSE;
            number = value;
            return TRUE;
        }
        // Stopping at nine digits keeps value at or below 999999999, so the 32-bit arithmetic
        // cannot overflow.
        if (c < '0' || c > '9' || ++digits > 9)
            return FALSE;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return FALSE;
}
} // namespace

CLIPFORMAT DragNumbers::Format()
{
    static const CLIPFORMAT format =
        static_cast<CLIPFORMAT>(RegisterClipboardFormatA("ScreenEditorDragNumber"));
    return format;
}

uint32_t DragNumbers::Issue(DragObjectRecord* payload)
{
    static uint32_t last = 0;
    std::map<uint32_t, DragObjectRecord*>& drags = InFlight();
    // Numbers run from 1 and wrap back to 1, passing over those still in flight; 0 is never
    // issued.
    do
        last = last >= kLastDragNumber ? 1 : last + 1;
    while (drags.count(last) != 0);
    drags[last] = payload;
    return last;
}

void DragNumbers::Withdraw(uint32_t number)
{
    InFlight().erase(number);
}

DragObjectRecord* DragNumbers::Find(uint32_t number)
{
    auto found = InFlight().find(number);
    return found != InFlight().end() ? found->second : nullptr;
}

BOOL DragNumbers::ReadNumber(COleDataObject* data, uint32_t& number)
{
    if (data == nullptr || Format() == 0)
        return FALSE;
    HGLOBAL block = data->GetGlobalData(Format());
    if (block == nullptr)
        return FALSE;
    BOOL read = FALSE;
    if (const auto* text = static_cast<const char*>(GlobalLock(block)))
    {
        // The block's real size bounds the parse, as foreign data may lack the ending zero.
        read = ParseDragText(text, GlobalSize(block), number);
        GlobalUnlock(block);
    }
    // The block is freed here whether or not it could be locked and parsed.
    GlobalFree(block);
    return read;
}

DragObjectRecord* DragNumbers::PayloadOf(COleDataObject* data)
{
    uint32_t number = 0;
    return ReadNumber(data, number) ? Find(number) : nullptr;
}
