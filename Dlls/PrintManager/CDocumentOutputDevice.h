// The document-file output device. It writes through the outside document-writer library, which this
// build does not install, so its document never opens: BeginDocument answers 0 and the job prints
// nothing, and every other operation answers 0.
#pragma once

#include "COutputDevice.h"

class CDocumentOutputDevice : public COutputDevice
{
public:
    int BeginDocument(PrintSettings* settings) override;
    int EndDocument() override;
    int PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column) override;
    int PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName, int column,
                               int charset) override;
    int PrintLabelValueInFace(const CString& label, const CString& value, const CString& faceName, int column,
                              int charset) override;
    int PrintTextIdValue(int textId, const CString& value, int column) override;
    int PrintLabelValue(const CString& label, const CString& value, int column) override;
    int PrintTextIdLine(int textId, int indent) override;
    int PrintTextLine(const CString& text, int indent) override;
    int DrawPicture(HBITMAP bitmap, float zoom, int alignment) override;
    int DrawBitmap(HBITMAP bitmap, CDC* source, const SIZE* bitmapSize, const SIZE* drawSize,
                   int alignment) override;
    int DrawRule(int kind) override;
    int BeginTable() override;
    int EndTable() override;
    int NewLines(int count) override;
    int NewPage() override;
};
