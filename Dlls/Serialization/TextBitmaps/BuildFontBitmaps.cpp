/*
 * Render's returned pixels are dropped here: the answer is the width, height and size it writes
 * into the request's font record, which stays the caller's.
 */
#include "TextBitmaps/BuildFontBitmaps.h"

#include "TextBitmaps/CTextBitmapWnd.h"
#include "Contracts/Serializer/TextBitmapRequest.h"

namespace
{
constexpr int kDefaultAlignment = -1;
}

LRESULT BuildFontBitmaps(TextBitmapRequest* request, bool closingBreakAddsLine)
{
    if (request == nullptr)
        return 0;
    CTextBitmapWnd renderer;
    if (!renderer.CreateHidden())
        return 0;
    renderer.SetClosingBreakAddsLine(closingBreakAddsLine);
    renderer.Render(request->m_Font, request->m_Text, kDefaultAlignment, FALSE);
    renderer.DestroyWindow();
    return 1;
}
