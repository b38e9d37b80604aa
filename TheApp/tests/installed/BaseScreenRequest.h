// The one base screen an installed test saves its parts on and loads them from: the request a save or a
// load of that screen is made with, as the core makes it for a base screen of the project.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/Screens/ScreenFileRequest.h"

struct BaseScreen
{
    const char* fileName; // in the project folder
    uint32_t key;         // the owner key of the screen's parts
    const char* name;
    int32_t number;
    int32_t width;
    int32_t height;

    // The request describes the screen's file in the folder (its path ends with a backslash): a base
    // screen of the number, name and size, its object list in a new screen's layout.
    void Describe(ScreenFileRequest& request, const CString& folder) const
    {
        request.m_ScreenKind = 0;
        request.m_FilePath = folder + fileName;
        request.OwnerScreenKey() = key;
        request.ScreenName() = name;
        request.m_ScreenNumber = number;
        request.m_Width = width;
        request.m_Height = height;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    }
};
