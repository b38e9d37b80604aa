// The search of a ROC tag document for a tag text: the first "Device" element in document order whose
// "Tag" attribute equals the text (ignoring case) fills the name, bit, logical number, parameter text,
// highest index and user-defined mark of the record; the caller resets the record before and
// completes it afterwards. A COM error ends the search quietly with what was found so far.
#pragma once

#include "CString.h"
#include "Records/Tags/RocTagRecord.h"
#include "XmlPlatform.h"

class RocTagSearch
{
public:
    // Construction
    RocTagSearch(const CString& tagText, RocTagRecord& record) : m_tagText(tagText), m_record(record) {}

    // Operations
    // Searches the node and everything below it; true when the tag was found.
    bool Run(IXMLDOMNode* start);

    // Attributes
    const XmlComRef<IXMLDOMNode>& FoundNode() const { return m_found; }

private:
    HRESULT Visit(IXMLDOMNode* node);
    HRESULT ReadAttributes(IXMLDOMNode* node);
    void TakeTag(const CString& value);

    CString m_tagText;
    RocTagRecord& m_record;
    bool m_notFound = true;
    XmlComRef<IXMLDOMNode> m_found;
};
