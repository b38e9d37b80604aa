/*
 * Reads, checks and shows a part's position and size, converting between the four edits and an
 * inclusive rectangle. Check first holds each value against its own spin range, then holds the
 * sizes against the room left by the position. The field array must be in the order X, Y, width,
 * height, since the code picks values by index.
 */
#include "CommonPages/GeometryFields.h"

#include <commctrl.h>

#include <cstdlib>

#include "CWnd.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"

int GeometryFields::ValueOf(CWnd& page, int editId)
{
    const CString text = GeneralPageSteps::TextOf(page, editId);
    // The -1 keeps an empty edit apart from a typed 0, so a range that starts at 0 or above
    // rejects it.
    return text.IsEmpty() ? -1 : static_cast<int>(std::atol(text));
}

bool GeometryFields::CheckValue(CWnd& page, const GeometryEdit& field, int value)
{
    int low = 0;
    int high = 0;
    GeneralPageSteps::SpinRange(page, field.spin, low, high);
    return CheckWithin(page, field, value, low, high);
}

bool GeometryFields::CheckWithin(CWnd& page, const GeometryEdit& field, int value, int low, int high)
{
    if (value >= low && value <= high)
        return true;
    CString message;
    message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), low, high);
    AfxShowMessageBox(page.GetSafeHwnd(), UiText(field.name) + "\n" + message, nullptr, MB_OK, 0);
    // Focus moves after the message box closes, so the user returns to the failing edit with its
    // text selected.
    GeneralPageSteps::FocusAndSelect(page, field.edit);
    return false;
}

// The size's spin ends at the screen's extent, so the part stays on the screen while its position
// plus its size does not pass that extent.
bool GeometryFields::CheckFits(CWnd& page, const GeometryEdit& size, int position, int value)
{
    int low = 0;
    int extent = 0;
    GeneralPageSteps::SpinRange(page, size.spin, low, extent);
    // With an extent of 640 and a position of 600, the largest width accepted is 40, and the
    // message shows that reduced bound.
    return CheckWithin(page, size, value, low, extent - position);
}

bool GeometryFields::Check(CWnd& page, const GeometryEdit (&fields)[4], RECT& rect)
{
    int values[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        values[i] = ValueOf(page, fields[i].edit);
        if (!CheckValue(page, fields[i], values[i]))
            return false;
    }
    // This runs after the single checks, so the positions subtracted here are already within their
    // own ranges.
    if (!CheckFits(page, fields[2], values[0], values[2]) || !CheckFits(page, fields[3], values[1], values[3]))
        return false;
    // Right and bottom are the last pixels inside the part: X 10 and width 100 give right 109, and
    // Show adds the 1 back. The caller's rectangle is written only here, so a failed check leaves
    // it unchanged.
    rect = {values[0], values[1], values[0] + values[2] - 1, values[1] + values[3] - 1};
    return true;
}

void GeometryFields::Show(CWnd& page, const GeometryEdit (&fields)[4], const RECT& rect)
{
    const int values[4] = {rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1};
    for (int i = 0; i < 4; ++i)
        GeneralPageSteps::SetNumber(page, fields[i].edit, values[i]);
}
