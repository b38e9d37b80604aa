// The Seva workspace's document templates, one per screen kind with a window: rebuilt at every
// project start and owned by the application's document manager.
#include "CSevaWorkspace.h"

#include "CDocManager.h"
#include "Screens/CChildFrame.h"
#include "Screens/CScreenDocTemplate.h"
#include "Screens/CSevaBaseScreenChildFrame.h"
#include "Screens/CSevaBaseScreenDoc.h"
#include "Screens/CSevaBaseScreenView.h"
#include "Screens/CSevaLibraryScreenChildFrame.h"
#include "Screens/CSevaLibraryScreenDoc.h"
#include "Screens/CSevaLibraryScreenView.h"
#include "Screens/CSevaPopupScreenChildFrame.h"
#include "Screens/CSevaPopupScreenDoc.h"
#include "Screens/CSevaPopupScreenView.h"
#include "StructureDiagram/CSevaStructureDiagramDoc.h"
#include "StructureDiagram/CSevaStructureDiagramFrame.h"
#include "StructureDiagram/CSevaStructureDiagramView.h"
#include "CWinApp.h"
#include "CoreResources.h"

// The templates of an earlier project, and of an earlier core, go with the old document manager.
int CSevaWorkspace::CreateDocTemplates()
{
    DeleteDocumentManager();
    auto* base =
        new CScreenDocTemplate(IDR_SEVA_SCREEN, RUNTIME_CLASS(CSevaBaseScreenDoc),
                               RUNTIME_CLASS(CSevaBaseScreenChildFrame), RUNTIME_CLASS(CSevaBaseScreenView));
    auto* popup = new CScreenDocTemplate(IDR_SEVA_SCREEN, RUNTIME_CLASS(CSevaPopupScreenDoc),
                                         RUNTIME_CLASS(CSevaPopupScreenChildFrame),
                                         RUNTIME_CLASS(CSevaPopupScreenView));
    auto* library = new CScreenDocTemplate(IDR_SEVA_SCREEN, RUNTIME_CLASS(CSevaLibraryScreenDoc),
                                           RUNTIME_CLASS(CSevaLibraryScreenChildFrame),
                                           RUNTIME_CLASS(CSevaLibraryScreenView));
    auto* diagram = new CScreenDocTemplate(IDR_SEVA_SCREEN, RUNTIME_CLASS(CSevaStructureDiagramDoc),
                                           RUNTIME_CLASS(CSevaStructureDiagramFrame),
                                           RUNTIME_CLASS(CSevaStructureDiagramView));
    CWinApp* application = AfxGetApp();
    if (application == nullptr)
    {
        delete base;
        delete popup;
        delete library;
        delete diagram;
        return 0;
    }
    m_baseScreenTemplate = base;
    m_popupScreenTemplate = popup;
    m_libraryScreenTemplate = library;
    m_structureDiagramTemplate = diagram;
    application->AddDocTemplate(base);
    application->AddDocTemplate(popup);
    application->AddDocTemplate(library);
    application->AddDocTemplate(diagram);
    return 1;
}

void CSevaWorkspace::DeleteDocumentManager()
{
    CWinApp* application = AfxGetApp();
    if (application != nullptr && application->m_pDocManager != nullptr)
    {
        // The pane views share the active screen's document: they leave it before the documents go.
        CChildFrame::DetachPaneViewsFromTheirDocuments();
        delete application->m_pDocManager;
        application->m_pDocManager = nullptr;
    }
    m_baseScreenTemplate = nullptr;
    m_popupScreenTemplate = nullptr;
    m_libraryScreenTemplate = nullptr;
    m_structureDiagramTemplate = nullptr;
    OnCloseStructureDiagram(0, 0);
}
