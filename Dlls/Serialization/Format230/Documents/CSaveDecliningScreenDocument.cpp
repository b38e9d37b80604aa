#include "Format230/Documents/CSaveDecliningScreenDocument.h"

IScreenArchiveDocument* CSaveDecliningScreenDocument::Wrap(IScreenArchiveDocument* document)
{
    return document == nullptr ? nullptr : new CSaveDecliningScreenDocument(document);
}
