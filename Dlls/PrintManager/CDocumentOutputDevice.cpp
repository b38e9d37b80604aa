#include "CDocumentOutputDevice.h"

int CDocumentOutputDevice::BeginDocument(PrintSettings*)
{
    return 0;
}

int CDocumentOutputDevice::EndDocument()
{
    return 0;
}

int CDocumentOutputDevice::PrintTextIdValueInFont(int, const CString&, LOGFONTA, int)
{
    return 0;
}

int CDocumentOutputDevice::PrintTextIdValueInFace(int, const CString&, const CString&, int, int)
{
    return 0;
}

int CDocumentOutputDevice::PrintLabelValueInFace(const CString&, const CString&, const CString&, int, int)
{
    return 0;
}

int CDocumentOutputDevice::PrintTextIdValue(int, const CString&, int)
{
    return 0;
}

int CDocumentOutputDevice::PrintLabelValue(const CString&, const CString&, int)
{
    return 0;
}

int CDocumentOutputDevice::PrintTextIdLine(int, int)
{
    return 0;
}

int CDocumentOutputDevice::PrintTextLine(const CString&, int)
{
    return 0;
}

int CDocumentOutputDevice::DrawPicture(HBITMAP, float, int)
{
    return 0;
}

int CDocumentOutputDevice::DrawBitmap(HBITMAP, CDC*, const SIZE*, const SIZE*, int)
{
    return 0;
}

int CDocumentOutputDevice::DrawRule(int)
{
    return 0;
}

int CDocumentOutputDevice::BeginTable()
{
    return 0;
}

int CDocumentOutputDevice::EndTable()
{
    return 0;
}

int CDocumentOutputDevice::NewLines(int)
{
    return 0;
}

int CDocumentOutputDevice::NewPage()
{
    return 0;
}
