// The document of a popup screen opened for editing.
#pragma once
#include "Screens/CDocumentEx.h"

class CSevaPopupScreenDoc : public CDocumentEx
{
    DECLARE_DYNCREATE(CSevaPopupScreenDoc)
public:
    CSevaPopupScreenDoc() = default;
};
