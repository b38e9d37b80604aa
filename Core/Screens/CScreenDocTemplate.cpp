/*
 * Opens a screen document in a fixed order: document, frame with view, contents, zoom, first
 * update. With a path the document is loaded from it; without one it is started as a new, untitled
 * document, and a library screen's frame gets its own icon. Each failure returns null after what
 * was made so far has been taken down.
 */
#include "Screens/CScreenDocTemplate.h"

#include "CFrameWnd.h"
#include "Screens/CScreenDocBase.h"
#include "MessageBox.h"
#include "Module.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SeriesTable.h"

namespace
{
constexpr uint32_t kLibraryScreenKind = 2;

// Shows the wait cursor for one scope; the destructor also restores the previous cursor on an
// early return, such as a failed load.
struct WaitCursor
{
    WaitCursor() : m_previous(::SetCursor(::LoadCursorA(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { ::SetCursor(m_previous); }
    HCURSOR m_previous;
};

HICON LoadLibraryScreenIcon(UINT id)
{
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_GROUP_ICON);
    return static_cast<HICON>(::LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, 0));
}
} // namespace

CScreenDocTemplate::CScreenDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CDocument* CScreenDocTemplate::OpenScreenDocument(LPCSTR path, BOOL makeVisible, ScreenFileRequest* record)
{
    CDocument* document = CreateNewDocument();
    if (document == nullptr)
    {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK);
        return nullptr;
    }
    BOOL autoDelete = document->m_bAutoDelete;
    document->m_bAutoDelete = FALSE; // a failed frame must not take the document with it
    CFrameWnd* frame = CreateNewFrame(document, nullptr);
    document->m_bAutoDelete = autoDelete;
    if (frame == nullptr)
    {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK);
        delete document;
        return nullptr;
    }
    if (path != nullptr)
    {
        WaitCursor wait;
        if (!document->OnOpenDocument(path))
        {
            // Destroying the frame also ends the document when its m_bAutoDelete, restored above,
            // is set, as it is by default in MFC; a delete here would be a second one.
            frame->DestroyWindow();
            return nullptr;
        }
        document->SetPathName(path, TRUE);
    }
    else
    {
        SetDefaultTitle(document);
        if (record != nullptr && record->ScreenKind() == kLibraryScreenKind)
        {
            HICON icon = LoadLibraryScreenIcon(CoreSeries().views.libraryScreenIcon);
            if (icon != nullptr)
                frame->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
        }
        if (!makeVisible)
            document->m_bEmbedded = TRUE;
        if (!document->OnNewDocument())
        {
            frame->DestroyWindow();
            return nullptr;
        }
        ++m_nUntitledCount;
    }
    // Done before InitialUpdateFrame, so the views find the caller's zoom in the record at their
    // first update.
    if (record != nullptr)
        if (auto* screenDocument = dynamic_cast<CScreenDocBase*>(document))
            screenDocument->GetScreenRecord().m_ZoomFactor = record->m_ZoomFactor;
    InitialUpdateFrame(frame, document, makeVisible);
    return document;
}
