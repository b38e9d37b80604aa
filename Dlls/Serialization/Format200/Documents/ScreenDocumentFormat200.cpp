/*
 * Chooses the record class for the part index entries and figure records of format 2.00, and the
 * document class for a screen kind. Each document is built over a format object, through which it
 * reaches these choices.
 */
#include "Format200/Documents/ScreenDocumentFormat200.h"

#include "Documents/ScreenDocumentEntries.h"
#include "Format200/Documents/CBaseScreenDocument200.h"
#include "Format200/Documents/CLibraryScreenDocument200.h"
#include "Format200/Documents/CPopupScreenDocument200.h"
#include "Format200/Documents/PartKinds200.h"
#include "Format200/Records/RecordFactory200.h"
#include "Format200/Serializer200Builds.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/PartBases/PartRecordBlocks.h"

namespace ser200
{
CFileRecord* ScreenDocumentFormat200::CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                                          int32_t screenKind) const
{
    // The entry's two category bytes are the part's category and its stored type. The type code is
    // settled before a record is made, so a stored type of 72 ends in null here.
    const int32_t typeCode = PartTypeCode200(entry.m_Family.m_Category, entry.m_Class.m_Category, kindPart);
    return typeCode == TYPE_NO_RECORD ? nullptr : CreateRecord(typeCode, screenKind);
}

// The later formats' figure codes: tag 1 the picture, 3 the text, 4 the group; tag 2 by its shape byte
// (and byte 20 for the point lists and the ellipse family). 2.30 reads its tag 4 otherwise.
CFileRecord* ScreenDocumentFormat200::CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                                         int32_t screenKind) const
{
    // Named outright to pass over the 2.30 class, the direct base.
    return ScreenDocumentFormat410::CreateFigureRecord(tag, shapeCode, byte20, screenKind);
}

const ScreenDocumentFormat200& ScreenDocumentFormat200::Brax200()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between loads.
    static const ScreenDocumentFormat200 format(Format200Records(), kBrax200Profile);
    return format;
}

// The document is allocated anew for each call and handed to the caller; a kind such as 3
// allocates nothing.
IScreenArchiveDocument* NewScreenDocument200(const ScreenDocumentFormat200& format, ScreenDocumentHost& host,
                                             int screenKind)
{
    switch (screenKind)
    {
    case kBaseScreenKind:
        return new CBaseScreenDocument200(host, format);
    case kPopupScreenKind:
        return new CPopupScreenDocument200(host, format);
    case kLibraryScreenKind:
        return new CLibraryScreenDocument200(host, format);
    default:
        return nullptr;
    }
}

IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return NewScreenDocument200(ScreenDocumentFormat200::Brax200(), host, screenKind);
}
} // namespace ser200
