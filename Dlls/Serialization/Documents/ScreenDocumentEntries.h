// The screen documents' two entries for the service window's screen requests: the document of the
// request's screen kind is made current in the host and saves or loads the request. A request that is
// missing or names no screen kind (0 base, 1 popup, 2 library) answers 0 and nothing is sent.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

class CScreenArchiveDocument;
class IScreenArchiveDocument;
class ScreenDocumentHost;
class SlotTableDocumentHost;
class ScreenFileRequest;

constexpr WPARAM SCREEN_LOAD_CREATION_MODE_7 = 7;

std::unique_ptr<CScreenArchiveDocument> CreateScreenDocument(ScreenDocumentHost& host, int32_t screenKind);
// The service window's document factory (ScreenDocumentFactory): the same documents, owned by the caller.
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind);
// Answers the document's Save.
LRESULT SaveScreenFile(SlotTableDocumentHost& host, ScreenFileRequest* request);
// Answers the document's Load; mode 7 sets the creation mode 7 for the load itself. The
// window hands the loaded objects over (HandOverObjects of the current document) once this answers 1.
LRESULT LoadScreenFile(SlotTableDocumentHost& host, ScreenFileRequest* request, WPARAM mode);
