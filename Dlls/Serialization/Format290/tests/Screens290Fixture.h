// The Mivo format-2.90 service window with its document factory over the serializer tests' doubles of
// the components a screen request asks.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

// The doubles a 2.90 screen request asks beside the serializer: the project database of format 2.90, the
// font manager's font 12 of type 4, a picture manager that takes the notice of a saved screen and a
// security component that takes every request.
void StandInScreenServices(ServiceDoubles& services, RecordingWindow& pictures, RecordingWindow& users);

class Screens290 : public ::testing::Test
{
protected:
    Screens290();
    ~Screens290() override;

    static LRESULT Save(ScreenFileRequest* request);
    static LRESULT Load(ScreenFileRequest* request, WPARAM mode = 0);
    static LRESULT LoadQuietly(ScreenFileRequest* request, WPARAM mode = 0);
    // A request of the screen kind on the file with the editor's two layers.
    void Prepare(ScreenFileRequest& request, int32_t kind, const std::string& file);
    // A request of the screen kind on a file of these bytes.
    void PrepareStored(ScreenFileRequest& request, int32_t kind, const std::string& file, const std::string& bytes);
    // The request saved to the file (a failed save named with the last message shown); the bytes written.
    std::string SaveAgain(ScreenFileRequest& request, const std::string& file);
    // The screens of Goldens290.h: "MAIN" number 3 of input order 2, "AB" number 2 of the options 1 and 2,
    static void FillBase(ScreenFileRequest& request);
    static void FillPopup(ScreenFileRequest& request);
    // "LIB1" number 4, 640 x 480, input order 1.
    static void FillLibrary(ScreenFileRequest& request);

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    RecordingWindow m_pictures;
    RecordingWindow m_users;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    CSerializerWnd m_window;
};
