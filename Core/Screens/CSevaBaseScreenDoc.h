// The document of a base screen opened for editing: its screen record, objects and selection.
#pragma once
#include "Screens/CDocumentEx.h"

class CSevaBaseScreenDoc : public CDocumentEx
{
    DECLARE_DYNCREATE(CSevaBaseScreenDoc)
public:
    CSevaBaseScreenDoc() = default;

protected:
    // The mail-send command (57612) and its state, the framework's.
    DECLARE_MESSAGE_MAP()
};
