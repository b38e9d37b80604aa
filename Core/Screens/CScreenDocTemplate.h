// The document template of one screen kind: opens a screen document for the screen record that
// describes it, gives library screens their own small window icon and hands over the record's zoom.
#pragma once
#include "CMultiDocTemplate.h"

class ScreenFileRequest;

class CScreenDocTemplate : public CMultiDocTemplate
{
public:
    // construction
    CScreenDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass);

    // overridables
    // The new document with its frame and view, or null (the two creation failures show the
    // framework's message).
    virtual CDocument* OpenScreenDocument(LPCSTR path, BOOL makeVisible, ScreenFileRequest* record);
};
