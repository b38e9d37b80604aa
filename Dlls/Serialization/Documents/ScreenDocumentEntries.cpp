#include "Documents/ScreenDocumentEntries.h"

#include "Documents/CBaseScreenArchiveDocument.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "Documents/CPopupScreenArchiveDocument.h"
#include "Documents/ScreenDocumentHost.h"
#include "Records/Screens/ScreenFileRequest.h"

std::unique_ptr<CScreenArchiveDocument> CreateScreenDocument(ScreenDocumentHost& host, int32_t screenKind)
{
    switch (screenKind)
    {
    case 0:
        return std::make_unique<CBaseScreenArchiveDocument>(host);
    case 1:
        return std::make_unique<CPopupScreenArchiveDocument>(host);
    case 2:
        return std::make_unique<CLibraryScreenArchiveDocument>(host);
    default:
        return nullptr;
    }
}

IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return CreateScreenDocument(host, screenKind).release();
}

namespace
{
CScreenArchiveDocument* MakeCurrentDocument(SlotTableDocumentHost& host, ScreenFileRequest* request)
{
    host.SetCurrentDocument(nullptr);
    if (request == nullptr)
        return nullptr;
    host.SetCurrentDocument(CreateScreenDocument(host, request->ScreenKind()));
    return host.GetCurrentDocument();
}
} // namespace

LRESULT SaveScreenFile(SlotTableDocumentHost& host, ScreenFileRequest* request)
{
    CScreenArchiveDocument* document = MakeCurrentDocument(host, request);
    return document != nullptr ? document->Save(request) : 0;
}

LRESULT LoadScreenFile(SlotTableDocumentHost& host, ScreenFileRequest* request, WPARAM mode)
{
    CScreenArchiveDocument* document = MakeCurrentDocument(host, request);
    if (document == nullptr)
        return 0;
    const bool mode7 = mode == SCREEN_LOAD_CREATION_MODE_7;
    if (mode7)
        document->SetCreateMode7(1);
    const BOOL result = document->Load(request);
    if (mode7)
        document->SetCreateMode7(0);
    return result;
}
