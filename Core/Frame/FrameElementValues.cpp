/*
 * Stores the shown values in a map keyed by command id. The writing methods go through At and so
 * create a missing element, while the reading ones use Find and answer an unknown id with an empty
 * text, 0 or -1 without creating anything.
 */
#include "Frame/FrameElementValues.h"

const FrameElementValues::Element* FrameElementValues::Find(UINT id) const
{
    auto found = m_elements.find(id);
    return found != m_elements.end() ? &found->second : nullptr;
}

CString FrameElementValues::Text(UINT id) const
{
    const Element* element = Find(id);
    return element != nullptr ? element->text : CString();
}

void FrameElementValues::SetRange(UINT id, int low, int high)
{
    Element& element = At(id);
    element.rangeMin = low;
    element.rangeMax = high;
    element.hasRange = TRUE;
}

void FrameElementValues::SetItems(UINT id, const CStringArray& items)
{
    Element& element = At(id);
    element.items.Copy(items);
    // An old index could point at a different entry of the new list, or past its end.
    element.selection = -1;
}

void FrameElementValues::ClearItems(UINT id)
{
    Element& element = At(id);
    element.items.RemoveAll();
    element.itemIds.RemoveAll();
    element.selection = -1;
}

void FrameElementValues::AddItem(UINT id, UINT itemId, const CString& text)
{
    Element& element = At(id);
    element.items.Add(text);
    // Added together with the text, so that both arrays keep the same index for an entry.
    element.itemIds.Add(itemId);
}

int FrameElementValues::ItemCount(UINT id) const
{
    const Element* element = Find(id);
    return element != nullptr ? element->items.GetSize() : 0;
}

int FrameElementValues::Selection(UINT id) const
{
    const Element* element = Find(id);
    return element != nullptr ? element->selection : -1;
}

void FrameElementValues::Select(UINT id, int position)
{
    Element& element = At(id);
    // A new element has no entries, so fill the list before selecting.
    if (position >= 0 && position < element.items.GetSize())
        element.selection = position;
}
