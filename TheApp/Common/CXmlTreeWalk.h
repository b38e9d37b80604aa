// The walk the tag-file code shares over an MSXML tree: depth first, a node's own step before its
// children, children in the order of their list. A walker derives and gives the step for the nodes it
// recognises by their description (DescribeXmlNode). A failed step, or a DOM call that fails on the
// way, ends only the visit of that node: its children are skipped and its parent goes on.
#pragma once

#include "CString.h"
#include "XmlPlatform.h"

class CXmlTreeWalk
{
public:
    // Construction
    virtual ~CXmlTreeWalk() = default;

    // Operations
    // 1 for no node (nothing is called), 0 otherwise.
    int FillXMLTree(IXMLDOMNode* node);
    // A description equals a looked-for name without regard to case, double-byte characters kept whole.
    static bool IsNamed(const CString& description, LPCSTR name);

protected:
    // Overridables: the walker's step for one node; a failed result ends the node's visit.
    virtual HRESULT VisitNode(IXMLDOMNode* node, const CString& description) = 0;

private:
    HRESULT VisitWithChildren(IXMLDOMNode* node);
};
