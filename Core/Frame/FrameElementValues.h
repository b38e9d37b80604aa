// What the frame's value-carrying ribbon and status-bar elements show, by command id: a text, an
// enabled state, a position (slider, progress bar), a small image, a value range (a spin edit) and,
// for a list box, its entries and selection. The frame's handlers read and write the elements
// through this; the ribbon's element classes show what it holds.
#pragma once
#include <map>

#include "CString.h"
#include "CDWordArray.h"
#include "CStringArray.h"

class FrameElementValues
{
public:
    struct Element
    {
        CString text;
        BOOL enabled = TRUE;
        int position = 0;
        int image = -1;
        int rangeMin = 0;
        int rangeMax = 0;
        BOOL hasRange = FALSE;
        CStringArray items;
        CDWordArray itemIds; // a drop-down's sub-items: the command of each entry, 0 for a separator
        int selection = -1;
    };

    // The element of that id, made empty when it was not there.
    Element& At(UINT id) { return m_elements[id]; }
    // Null when no element of that id exists.
    const Element* Find(UINT id) const;
    BOOL Has(UINT id) const { return Find(id) != nullptr; }

    CString Text(UINT id) const;
    void SetText(UINT id, const CString& text) { At(id).text = text; }
    void SetRange(UINT id, int low, int high);
    // A list box's entries replace its old ones; the selection goes.
    void SetItems(UINT id, const CStringArray& items);
    void ClearItems(UINT id);
    // A drop-down's sub-item: its command id (0 for a separator) and text.
    void AddItem(UINT id, UINT itemId, const CString& text);
    int ItemCount(UINT id) const;
    int Selection(UINT id) const;
    // Only a position of the list selects; any other keeps the selection.
    void Select(UINT id, int position);

private:
    std::map<UINT, Element> m_elements;
};
