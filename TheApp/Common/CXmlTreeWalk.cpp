/*
 * Walks a DOM subtree depth first, each node before its children, with FillXMLTree and
 * VisitWithChildren calling each other and VisitNode receiving the node and its description.
 */
#include "CXmlTreeWalk.h"

#include <mbstring.h>

#include <exception>

#include "MessageBox.h"
#include "XmlNodeDescription.h"

int CXmlTreeWalk::FillXMLTree(IXMLDOMNode* node)
{
    if (node == nullptr)
        return 1;
    // Each level catches for itself, so trouble in one branch is reported there and its siblings
    // are still visited.
    try
    {
        HRESULT result = VisitWithChildren(node);
        if (FAILED(result))
            XmlTrace("Caught Exception: FillXMLTree %s", static_cast<LPCSTR>(XmlErrorText(result)));
    }
    catch (const std::exception&)
    {
        AfxMessageBox("Error filling tree!", MB_OK);
    }
    return 0;
}

bool CXmlTreeWalk::IsNamed(const CString& description, LPCSTR name)
{
    // The comparison ignores case and respects multi-byte characters.
    return _mbsicmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(description)),
                    reinterpret_cast<const unsigned char*>(name)) == 0;
}

HRESULT CXmlTreeWalk::VisitWithChildren(IXMLDOMNode* node)
{
    int type = 0;
    int image = 0;
    CString description = DescribeXmlNode(node, type, image);
    HRESULT result = VisitNode(node, description);
    // A failed visit skips the children of this node.
    if (FAILED(result))
        return result;
    XmlComRef<IXMLDOMNodeList> children;
    result = node->get_childNodes(children.Out());
    if (FAILED(result) || children.IsNull())
        return FAILED(result) ? result : E_POINTER;
    for (;;)
    {
        XmlComRef<IXMLDOMNode> child;
        // The end of the list is S_FALSE, which SUCCEEDED would accept.
        if (children->nextNode(child.Out()) != S_OK || child.IsNull())
            break;
        FillXMLTree(child.Get());
    }
    return S_OK;
}
