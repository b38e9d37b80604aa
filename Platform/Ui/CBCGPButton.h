// A push button of the kit that can show one of the kit's standard images in place of its text
// (UI_STD_IMAGE_ARROW_UP, UI_STD_IMAGE_ARROW_DOWN): the image is a small bitmap the button owns,
// drawn in the button text colour.
#pragma once
#include "CButton.h"

class CBCGPButton : public CButton
{
    DECLARE_DYNAMIC(CBCGPButton)
public:
    CBCGPButton() = default;
    ~CBCGPButton() override;

    // FALSE for an image the kit does not have or a button without a window.
    BOOL SetStdImage(int image);
    int GetStdImage() const { return m_stdImage; }

private:
    HBITMAP m_bitmap = nullptr;
    int m_stdImage = -1;
};
