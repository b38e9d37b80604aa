// The loaded tag document of each controller host, as the controller tag searches and the tag-use
// bookkeeping read and change it. A host without a loaded document behaves as an empty document.
#pragma once

#include <cstdint>

#include "CString.h"
#include "XmlPlatform.h"

class HostTagDocuments
{
public:
    virtual ~HostTagDocuments() = default;
    // The host's document node, or null when the host has none.
    virtual IXMLDOMNode* DocumentOf(int32_t host) = 0;
    // Writes the host's document to path: beside it first, replacing the old file only once the new
    // one is complete. False, the old file untouched, when the host has no document or it fails.
    virtual bool Save(int32_t host, const CString& path) = 0;
    // Lets every document go (a project opened or closed).
    virtual void Clear() = 0;
};
