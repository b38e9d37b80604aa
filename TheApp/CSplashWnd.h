// The start-up picture: a borderless topmost popup of the size of its bitmap, centred over the main
// window (or the screen), that copies the bitmap onto itself when painted. The bitmap is resource
// 190 of the resource chain (the main program holds one); without it there is no splash.
#pragma once
#include "CString.h"
#include "CWnd.h"

class CSplashWnd : public CWnd
{
public:
    // Construction
    CSplashWnd() = default;
    ~CSplashWnd() override;

    // Attributes
    SIZE GetPictureSize() const { return m_size; }

    // Operations
    // The splash of the start-up: created without a parent and painted at once; null when it cannot be.
    static CSplashWnd* ShowAtStart();
    // Loads the picture and creates the visible window; 0 when either fails.
    BOOL Create(CWnd* pParentWnd = nullptr);

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadPicture();
    static LPCSTR RegisterSplashClass();
    void CenterOverMainWindow();

    HBITMAP m_picture = nullptr;
    SIZE m_size = {0, 0};
};
