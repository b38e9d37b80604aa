// The document of a popup screen opened for editing.
#pragma once
#include "Screens/CDocumentEx.h"

class CSevaPopupScreenDoc : public CDocumentEx
{
    DECLARE_DYNCREATE(CSevaPopupScreenDoc)
public:
    CSevaPopupScreenDoc() = default;

protected:
    // The mail-send command (57612) and its state, the framework's.
    DECLARE_MESSAGE_MAP()
};
