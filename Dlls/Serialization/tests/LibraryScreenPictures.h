// The picture manager's answers to a library screen's requests in the older formats' tests: on a save
// the screen's pictures 3 "P1" (kind 0) and 7 "VALVE" (the kind 12 of an objects picture), on a load
// each picture handed over noted as "<number>=<name>/<kind>;".
#pragma once
#include <string>
#include <tuple>

#include "CString.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "RecordingWindow.h"
#include "Records/Values/CPictureLibraryList.h"

inline RecordingWindow::Script LibraryScreenPictures(CString& handedOver)
{
    return [&handedOver](UINT message, WPARAM, LPARAM lParam) -> LRESULT
    {
        auto* libraries = reinterpret_cast<CPictureLibraryList*>(lParam);
        if (message == WM_PIC_GET_SCREEN_PICTURES)
        {
            auto* library = new CPictureLibrary;
            for (const auto& [number, name, kind] :
                 {std::make_tuple(3, "P1", 0), std::make_tuple(7, "VALVE", CLibraryScreenArchiveDocument::kNmfPictureKind)})
            {
                auto* entry = new CPictureEntry;
                entry->m_PictureNumber = number;
                entry->m_PictureName = name;
                entry->m_FileType = kind;
                library->m_Pictures.Add(TakeOwnership(entry));
            }
            libraries->m_Libraries.Add(TakeOwnership(library));
            return 1;
        }
        if (message == WM_PIC_TAKE_SCREEN_PICTURES && libraries->GetLibrary(0) != nullptr)
            for (int i = 0; i < libraries->GetLibrary(0)->m_Pictures.GetSize(); ++i)
            {
                const auto* entry = static_cast<const CPictureEntry*>(libraries->GetLibrary(0)->m_Pictures[i]);
                handedOver += CString(std::to_string(entry->m_PictureNumber).c_str()) + "=" + entry->m_PictureName +
                              "/" + CString(std::to_string(entry->m_FileType).c_str()) + ";";
            }
        return 1;
    };
}
