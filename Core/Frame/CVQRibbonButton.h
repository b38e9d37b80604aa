// A ribbon button that cannot be put on the quick-access toolbar.
#pragma once
#include "CBCGPRibbonButton.h"

// Both full constructors only pass their arguments on; the one behaviour changed is the answer to
// CanBeAddedToQAT.
class CVQRibbonButton : public CBCGPRibbonButton
{
    DECLARE_DYNCREATE(CVQRibbonButton)
public:
    // Needed by DECLARE_DYNCREATE, whose CreateObject passes no arguments.
    CVQRibbonButton() = default;
    CVQRibbonButton(UINT id, LPCSTR text, int smallImageIndex = -1, int largeImageIndex = -1,
                    BOOL alwaysShowDescription = FALSE)
        : CBCGPRibbonButton(id, text, smallImageIndex, largeImageIndex, alwaysShowDescription)
    {
    }
    // By default the icon stays the caller's to destroy; autoDestroyIcon hands it to the button.
    CVQRibbonButton(UINT id, LPCSTR text, HICON icon, BOOL alwaysShowDescription = FALSE, HICON smallIcon = nullptr,
                    BOOL autoDestroyIcon = FALSE, BOOL alphaBlendIcon = FALSE)
        : CBCGPRibbonButton(id, text, icon, alwaysShowDescription, smallIcon, autoDestroyIcon, alphaBlendIcon)
    {
    }

    BOOL CanBeAddedToQAT() const override { return FALSE; }
};
