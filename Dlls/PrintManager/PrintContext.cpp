/*
 * Keeps at most one output device and passes the report's printing calls on to it. CreateDevice
 * has to succeed before anything is printed; after that each call goes straight to the device and
 * returns its answer. FinishDevice ends the document and drops the device, while DiscardDevice
 * drops it without ending the document. The device is owned here, so a pointer obtained from
 * Device is valid only until one of these calls replaces or drops it.
 */
#include "PrintContext.h"

#include "Records/Print/PrintSettings.h"

PrintContext::PrintContext(DeviceFactory factory) : m_factory(factory) {}

PrintContext& PrintContext::Instance()
{
    // Built on the first call, with the default factory and no device.
    static PrintContext context(CreateOutputDevice);
    return context;
}

// A device still current is finished first, so none is leaked; a device whose begin fails is destroyed
// at once, which frees its document unsaved instead of saving an empty report over the file later.
int PrintContext::CreateDevice(PrintSettings* settings)
{
    if (settings == nullptr)
        return 0;
    // Asked for before the current device is finished, so a kind without a device answers 0 and
    // leaves a running document untouched.
    std::unique_ptr<COutputDevice> device = m_factory(settings->m_OutputKind);
    if (!device)
        return 0;
    FinishDevice();
    const int answer = device->BeginDocument(settings);
    // After any other answer the new device is still in the local pointer and goes with it on
    // return. The context is then without a device, because the former one has already been
    // finished.
    if (answer == 1)
        m_device = std::move(device);
    return answer;
}

int PrintContext::FinishDevice()
{
    if (!m_device)
        return 0;
    // Kept in a local, because the device is destroyed before the answer is returned.
    const int answer = m_device->EndDocument();
    m_device.reset();
    return answer;
}

void PrintContext::DiscardDevice()
{
    m_device.reset();
}

PrintContext::DeviceFactory PrintContext::SetDeviceFactory(DeviceFactory factory)
{
    DeviceFactory previous = m_factory;
    // Takes effect with the next CreateDevice; a device already current stays in use.
    m_factory = factory;
    return previous;
}

int PrintContext::PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column)
{
    return m_device ? m_device->PrintTextIdValueInFont(textId, value, font, column) : 0;
}

int PrintContext::PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName,
                                         int column, int charset)
{
    return m_device ? m_device->PrintTextIdValueInFace(textId, value, faceName, column, charset) : 0;
}

int PrintContext::PrintLabelValueInFace(const CString& label, const CString& value, const CString& faceName,
                                        int column, int charset)
{
    return m_device ? m_device->PrintLabelValueInFace(label, value, faceName, column, charset) : 0;
}

int PrintContext::PrintTextIdValue(int textId, const CString& value, int column)
{
    return m_device ? m_device->PrintTextIdValue(textId, value, column) : 0;
}

int PrintContext::PrintLabelValue(const CString& label, const CString& value, int column)
{
    return m_device ? m_device->PrintLabelValue(label, value, column) : 0;
}

int PrintContext::PrintTextIdLine(int textId, int indent)
{
    return m_device ? m_device->PrintTextIdLine(textId, indent) : 0;
}

int PrintContext::PrintTextLine(const CString& text, int indent)
{
    return m_device ? m_device->PrintTextLine(text, indent) : 0;
}

int PrintContext::DrawPicture(HBITMAP bitmap, float zoom, int alignment)
{
    return m_device ? m_device->DrawPicture(bitmap, zoom, alignment) : 0;
}

int PrintContext::DrawBitmap(HBITMAP bitmap, CDC* source, const SIZE* bitmapSize, const SIZE* drawSize,
                             int alignment)
{
    return m_device ? m_device->DrawBitmap(bitmap, source, bitmapSize, drawSize, alignment) : 0;
}

int PrintContext::DrawRule(int kind)
{
    return m_device ? m_device->DrawRule(kind) : 0;
}

int PrintContext::BeginTable()
{
    return m_device ? m_device->BeginTable() : 0;
}

int PrintContext::EndTable()
{
    return m_device ? m_device->EndTable() : 0;
}

int PrintContext::GetFontHeight()
{
    // A height of 0 means that there is no device, which a caller dividing by the height has to
    // expect.
    return m_device ? m_device->GetFontHeight() : 0;
}

int PrintContext::NewLines(int count)
{
    return m_device ? m_device->NewLines(count) : 0;
}

int PrintContext::NewPage()
{
    return m_device ? m_device->NewPage() : 0;
}
