// The document of a library screen opened for editing; its title names no screen number.
#pragma once
#include "Screens/CSevaBaseScreenDoc.h"

class CSevaLibraryScreenDoc : public CSevaBaseScreenDoc
{
    DECLARE_DYNCREATE(CSevaLibraryScreenDoc)
public:
    CSevaLibraryScreenDoc() = default;

protected:
    void RebuildTitle() override;
};
