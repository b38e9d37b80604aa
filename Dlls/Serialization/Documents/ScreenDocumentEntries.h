// The service window's document factory (ScreenDocumentFactory): the document of a screen kind (0 base,
// 1 popup, 2 library), owned by the caller; null for any other kind.
#pragma once

class IScreenArchiveDocument;
class ScreenDocumentFormat;
class ScreenDocumentHost;

IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind);
// The same with the Rask series' records, for the Rask builds of the format.
IScreenArchiveDocument* NewRaskScreenDocument(ScreenDocumentHost& host, int screenKind);
// The same over another format's table.
IScreenArchiveDocument* NewScreenDocumentOf(const ScreenDocumentFormat& format, ScreenDocumentHost& host,
                                            int screenKind);
