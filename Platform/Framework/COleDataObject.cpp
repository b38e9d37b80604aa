/*
 * Wraps a data object and remembers whether its reference must be released. Attach,
 * AttachClipboard and the destructor drop the earlier object through Release; the queries build a
 * FORMATETC with GlobalFormat and pass it on, failing when nothing is attached. GetGlobalData
 * builds on GetData and settles who owns the block.
 */
#include "COleDataObject.h"

#include "GlobalBlock.h"
#include "OleInit.h"

namespace
{
// A given format wins outright and clipFormat is then ignored; otherwise the request is for the
// content aspect in global memory.
FORMATETC GlobalFormat(CLIPFORMAT clipFormat, const FORMATETC* format)
{
    if (format != nullptr)
        return *format;
    FORMATETC global = {clipFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return global;
}
} // namespace

COleDataObject::~COleDataObject()
{
    Release();
}

void COleDataObject::Attach(IDataObject* dataObject, BOOL autoRelease)
{
    Release();
    m_dataObject = dataObject;
    m_autoRelease = autoRelease;
}

BOOL COleDataObject::AttachClipboard()
{
    // The earlier object goes first, so a failure leaves the wrapper empty.
    Release();
    IDataObject* clipboard = nullptr;
    if (!AfxOleInit() || FAILED(OleGetClipboard(&clipboard)) || clipboard == nullptr)
        return FALSE;
    Attach(clipboard, TRUE);
    return TRUE;
}

IDataObject* COleDataObject::Detach()
{
    IDataObject* detached = m_dataObject;
    m_dataObject = nullptr;
    // The reference, if one was held, is now the caller's to release.
    m_autoRelease = FALSE;
    return detached;
}

void COleDataObject::Release()
{
    if (m_dataObject != nullptr && m_autoRelease)
        m_dataObject->Release();
    m_dataObject = nullptr;
    m_autoRelease = FALSE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT clipFormat, FORMATETC* format) const
{
    if (m_dataObject == nullptr)
        return FALSE;
    FORMATETC asked = GlobalFormat(clipFormat, format);
    return m_dataObject->QueryGetData(&asked) == S_OK;
}

BOOL COleDataObject::GetData(CLIPFORMAT clipFormat, STGMEDIUM* medium, FORMATETC* format) const
{
    if (m_dataObject == nullptr || medium == nullptr)
        return FALSE;
    FORMATETC asked = GlobalFormat(clipFormat, format);
    return m_dataObject->GetData(&asked, medium) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT clipFormat, FORMATETC* format) const
{
    STGMEDIUM medium = {};
    if (!GetData(clipFormat, &medium, format))
        return nullptr;
    // A given format may ask for another medium, such as a stream, which cannot be returned as a
    // block.
    if (medium.tymed != TYMED_HGLOBAL || medium.hGlobal == nullptr)
    {
        ReleaseStgMedium(&medium);
        return nullptr;
    }
    if (medium.pUnkForRelease == nullptr)
        return medium.hGlobal; // the medium is ours already
    // With pUnkForRelease set the provider still controls the block, so it is copied before the
    // medium is released.
    HGLOBAL copy = AfxCopyGlobalBlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
    return copy;
}
