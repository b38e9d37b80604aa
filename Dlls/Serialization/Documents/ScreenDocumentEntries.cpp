/*
 * Picks the document class for a screen kind and constructs it with the host and a format table.
 * The two shorter entries only choose a 4.70 table and pass on to NewScreenDocumentOf, so a new
 * screen kind needs adding in that switch alone.
 */
#include "Documents/ScreenDocumentEntries.h"

#include "Documents/CBaseScreenArchiveDocument.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "Documents/CPopupScreenArchiveDocument.h"
#include "SerializerSeries.h"

IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return NewScreenDocumentOf(Format470Documents(), host, screenKind);
}

IScreenArchiveDocument* NewRaskScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return NewScreenDocumentOf(Format470Documents(kRaskSerializerSeries), host, screenKind);
}

IScreenArchiveDocument* NewScreenDocumentOf(const ScreenDocumentFormat& format, ScreenDocumentHost& host,
                                            int screenKind)
{
    switch (screenKind)
    {
    case kBaseScreenKind:
        return new CBaseScreenArchiveDocument(host, format);
    case kPopupScreenKind:
        return new CPopupScreenArchiveDocument(host, format);
    case kLibraryScreenKind:
        return new CLibraryScreenArchiveDocument(host, format);
    default:
        // Callers must test for null before using the document, since an unknown kind is answered
        // without an error.
        return nullptr;
    }
}
