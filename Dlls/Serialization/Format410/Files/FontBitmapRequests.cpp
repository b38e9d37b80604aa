/*
 * Passes the request on to the shared renderer, taking the line-break rule from the window's
 * profile and not a fixed one.
 */
#include "Format410/Files/FontBitmapRequests.h"

#include "FormatProfile.h"
#include "Service/CSerializerWnd.h"
#include "TextBitmaps/BuildFontBitmaps.h"

namespace ser410
{
LRESULT BuildFontBitmaps(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return ::BuildFontBitmaps(reinterpret_cast<TextBitmapRequest*>(lParam),
                              window.Profile().switches.closingBreakAddsLine);
}
} // namespace ser410
