// The two searches of a host tag document for one tag of a scope: the plain search and the member
// search, which also takes the word type of a bit's word. Elements named "Device" or "Scope" are
// read: a "Scope" whose "id" is the wanted scope opens it for everything below; a "Tag" attribute of
// the wanted name inside it is the tag, read with the "DataType" and "Comment" attributes that follow
// it. The result goes into the record given; the element found is kept until the next search.
#pragma once

#include <utility>
#include <vector>

#include "CString.h"
#include "Records/Tags/TagEntry.h"
#include "XmlPlatform.h"

class TagDocumentSearch
{
public:
    enum class Kind
    {
        Plain,
        Member
    };
    TagDocumentSearch(TagEntry& result, Kind kind) : m_result(result), m_kind(kind) {}

    // True when the tag was found at or below root. A platform error ends the search quietly with
    // what was read so far: a tag with no "Scope" element above it is not found.
    bool Run(IXMLDOMNode* root, const CString& tag, const CString& scope);
    IXMLDOMNode* FoundNode() const { return m_foundNode.Get(); }

private:
    using Attributes = std::vector<std::pair<CString, CString>>;
    HRESULT Visit(IXMLDOMNode* node, bool scopeSeen);
    bool ReadsAsTag(IXMLDOMNode* node, const Attributes& attributes, bool& scopeSeen);
    bool ReadTagAttributes(IXMLDOMNode* node, const Attributes& attributes, size_t at);
    void TakeWordType(IXMLDOMNode* node, const CString& dataType);
    // False when a dimension of the type is unreadable; nothing is then taken.
    bool TakeDimensions(const CString& dataType);
    HRESULT Complete(IXMLDOMNode* node);

    TagEntry& m_result;
    Kind m_kind;
    CString m_tag;
    CString m_scope;
    bool m_isFound = false;
    bool m_stopped = false;
    XmlComRef<IXMLDOMNode> m_foundNode;
};
