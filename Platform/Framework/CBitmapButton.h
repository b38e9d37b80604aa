// An owner-drawn button that shows a bitmap: the normal one, or the selected one while pressed. The
// bitmaps come from the resources of the extension-library chain.
#pragma once
#include "CBitmap.h"
#include "CButton.h"

class FRAMEWORK_API CBitmapButton : public CButton
{
    DECLARE_DYNAMIC(CBitmapButton)
public:
    // Loads the normal and (when not 0) the selected bitmap; FALSE when the normal one is missing.
    BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0);
    // Resizes the button to the normal bitmap.
    void SizeToContent();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
};
