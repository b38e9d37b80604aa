// The format-4.10 service window with its document factory over the serializer tests' doubles of the
// components a screen request asks, and the golden screens of the format.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Screens410Goldens.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

class IScreenArchiveDocument;
class ScreenDocumentHost;

// The documents of a format derived from 4.10 that stores rectangles with the shared figure-base record:
// those of 4.10 over a patched copy of the record table.
IScreenArchiveDocument* NewRectangleDocument(ScreenDocumentHost& host, int screenKind);

class ScreenDocuments410 : public ::testing::Test
{
protected:
    ScreenDocuments410();
    ~ScreenDocuments410() override;

    static LRESULT Save(ScreenFileRequest* request);
    static LRESULT Load(ScreenFileRequest* request, WPARAM mode = 0);
    // A request of the screen kind on the file with the editor's two layers.
    void Prepare(ScreenFileRequest& request, int32_t kind, const std::string& file);
    void FillBase(ScreenFileRequest& request);
    void FillPopup(ScreenFileRequest& request);
    void FillLibrary(ScreenFileRequest& request);

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    RecordingWindow m_pictures;
    RecordingWindow m_users;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    CSerializerWnd m_window;
};
