// The Cimo format-2.70 service window with its document factory over the serializer tests' doubles of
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

class Screens270 : public ::testing::Test
{
protected:
    Screens270();
    ~Screens270() override;

    static LRESULT Save(ScreenFileRequest* request);
    static LRESULT Load(ScreenFileRequest* request, WPARAM mode = 0);
    static LRESULT LoadQuietly(ScreenFileRequest* request);
    // A request of the screen kind on the file with the editor's two layers.
    void Prepare(ScreenFileRequest& request, int32_t kind, const std::string& file);
    // A request of the screen kind on a file of these bytes.
    void PrepareStored(ScreenFileRequest& request, int32_t kind, const std::string& file, const std::string& bytes);
    // The request saved to the file (a failed save named with the last message shown); the bytes written.
    std::string SaveAgain(ScreenFileRequest& request, const std::string& file);
    // Seeded mutants of the screen (bytes changed, cut short, grown), each loaded quietly from a file: each
    // loads whole or is refused, creating no object and leaving its file as it was. The count refused.
    int LoadMutants(const std::string& screen, unsigned seed, int count);
    // A text table of the category exchanged (1068 or 1069) for the screen through the folder's
    // "texts.csv"; the file's text; the texts of the message boxes shown since the count given.
    LRESULT ExchangeTextTable(UINT request, int category, ScreenFileRequest& screen);
    std::string TextTable() const;
    std::string BoxesShownSince(size_t count) const;
    // The screens of Goldens270.h: "MAIN" number 3, "AB" number 2 with the options 1, 3 and 5, "LIB1"
    // number 4.
    static void FillBase(ScreenFileRequest& request);
    static void FillPopup(ScreenFileRequest& request);
    static void FillLibrary(ScreenFileRequest& request);

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    RecordingWindow m_pictures;
    RecordingWindow m_users;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    CSerializerWnd m_window;
};
