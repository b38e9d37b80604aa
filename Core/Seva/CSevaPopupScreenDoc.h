// The document of a popup screen opened for editing.
#pragma once
#include "CDocumentEx.h"

class CSevaPopupScreenDoc : public CDocumentEx
{
    DECLARE_DYNCREATE(CSevaPopupScreenDoc)
public:
    CSevaPopupScreenDoc() = default;
};
