// The one holder of the running job's output device: it creates the device the settings ask for,
// forwards every report operation to it and disposes of it at the end. Outside a job there is no
// device and every operation answers 0.
#pragma once
#include <windows.h>

#include <memory>

#include "COutputDevice.h"

class PrintSettings;

class PrintContext
{
public:
    // The device of an output kind, or null for a kind without one.
    using DeviceFactory = std::unique_ptr<COutputDevice> (*)(int outputKind);

    // construction
    explicit PrintContext(DeviceFactory factory);
    // The library's one context.
    static PrintContext& Instance();

    // operations
    // Makes the device of the settings' output kind and begins its document, finishing a device still
    // current first; answers the begin's result (1 = go on), 0 for a kind without a device. Only a device
    // whose begin answered 1 becomes current: any other is destroyed unsaved.
    int CreateDevice(PrintSettings* settings);
    // Ends the current document and destroys the device; answers the end's result (0 when the document
    // could not be saved, or without a device).
    int FinishDevice();
    // Destroys the current device without ending its document.
    void DiscardDevice();
    COutputDevice* Device() const { return m_device.get(); }
    // Tests put a recording device factory in place and the default back.
    DeviceFactory SetDeviceFactory(DeviceFactory factory);

    // forwarding, in the device's order
    int PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column);
    int PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName, int column,
                               int charset);
    int PrintLabelValueInFace(const CString& label, const CString& value, const CString& faceName, int column,
                              int charset);
    int PrintTextIdValue(int textId, const CString& value, int column);
    int PrintLabelValue(const CString& label, const CString& value, int column);
    int PrintTextIdLine(int textId, int indent);
    int PrintTextLine(const CString& text, int indent);
    int DrawPicture(HBITMAP bitmap, float zoom, int alignment);
    int DrawBitmap(HBITMAP bitmap, CDC* source, const SIZE* bitmapSize, const SIZE* drawSize, int alignment);
    int DrawRule(int kind);
    int BeginTable();
    int EndTable();
    int GetFontHeight();
    int NewLines(int count);
    int NewPage();

private:
    DeviceFactory m_factory;
    std::unique_ptr<COutputDevice> m_device;
};

// The devices of the output kinds: the printer for 0, the document file for 1.
std::unique_ptr<COutputDevice> CreateOutputDevice(int outputKind);
