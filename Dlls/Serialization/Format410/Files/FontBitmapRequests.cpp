#include "Format410/Files/FontBitmapRequests.h"

#include "TextBitmaps/BuildFontBitmaps.h"

namespace ser410
{
LRESULT BuildFontBitmaps(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    return ::BuildFontBitmaps(reinterpret_cast<TextBitmapRequest*>(lParam), false);
}
} // namespace ser410
