// The service window's document factory (ScreenDocumentFactory): the document of a screen kind (0 base,
// 1 popup, 2 library), owned by the caller; null for any other kind.
#pragma once

class IScreenArchiveDocument;
class ScreenDocumentHost;

IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind);
