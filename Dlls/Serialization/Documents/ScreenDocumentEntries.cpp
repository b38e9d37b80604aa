#include "Documents/ScreenDocumentEntries.h"

#include "Documents/CBaseScreenArchiveDocument.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "Documents/CPopupScreenArchiveDocument.h"

IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    switch (screenKind)
    {
    case kBaseScreenKind:
        return new CBaseScreenArchiveDocument(host);
    case kPopupScreenKind:
        return new CPopupScreenArchiveDocument(host);
    case kLibraryScreenKind:
        return new CLibraryScreenArchiveDocument(host);
    default:
        return nullptr;
    }
}
