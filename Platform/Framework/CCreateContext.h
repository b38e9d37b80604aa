// What a frame needs to build its contents: the view class to create, the document the view
// joins, the template that made them, and the frame it goes into. Handed to LoadFrame, passed
// with WM_CREATE to OnCreateClient, then to the view's creation.
#pragma once

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;
struct CRuntimeClass;

struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
