// The window's answers to the small side-file requests: each hands its parameters to the worker of
// its file and answers what the worker answers.
#include "Service/CSerializerWnd.h"

#include "CByteArray.h"
#include "CPtrArray.h"
#include "CStringArray.h"
#include "Contracts/Serializer/FontDownloadRequest.h"
#include "FormatProfile.h"
#include "Service/CTextFileWorker.h"
#include "SideFiles/AddressCommentRequest.h"
#include "SideFiles/CAddressListCsv.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/CNumberListFile.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SideFiles/CObjectsFile.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SideFiles/CRegMonitorListFile.h"

// Turns a message's two raw parameters into typed pointers, answers 0 without calling a worker
// when a required one is null, and otherwise passes the objects on by reference. The casts are
// unchecked and the parameter order differs: the register monitor and number lists take their data
// in wParam and the path in lParam, while the address list, item list, objects and card picture
// requests take the path first. What varies by format (font image, picture layout, number list
// room) comes from Profile(). Loading the picture library also depends on the window's library
// scope, m_libraryNesting and m_libraryFolder.
LRESULT CSerializerWnd::OnWriteFontDownloadFile(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<FontDownloadRequest*>(lParam);
    // The layout is dereferenced unchecked, so a profile under which this request can arrive must
    // supply fontImage.
    return request == nullptr ? 0 : CFontDownloadFile::Write(*request, *Profile().layouts.fontImage);
}

LRESULT CSerializerWnd::OnSaveRegMonitorList(WPARAM wParam, LPARAM lParam)
{
    const auto* addresses = reinterpret_cast<const CStringArray*>(wParam);
    const auto* path = reinterpret_cast<const CString*>(lParam);
    if (addresses == nullptr || path == nullptr)
        return 0;
    // The free space function goes along as a callback, so the list's worker need not know the
    // text file worker; the import below passes none.
    return CRegMonitorListFile::Export(*addresses, *path, &CTextFileWorker::FreeBytesAt);
}

LRESULT CSerializerWnd::OnLoadRegMonitorList(WPARAM wParam, LPARAM lParam)
{
    auto* addresses = reinterpret_cast<CStringArray*>(wParam);
    const auto* path = reinterpret_cast<const CString*>(lParam);
    if (addresses == nullptr || path == nullptr)
        return 0;
    return CRegMonitorListFile::Import(*addresses, *path);
}

// The path is in wParam here, the reverse of the register monitor requests above. A sender that
// swaps the two gets no error, because the casts accept any pointer.
LRESULT CSerializerWnd::OnExportAddressListCsv(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    const auto* entries = reinterpret_cast<const CPtrArray*>(lParam);
    if (path == nullptr || entries == nullptr)
        return 0;
    return CAddressListCsv::Export(*path, *entries);
}

LRESULT CSerializerWnd::OnImportAddressListCsv(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    auto* entries = reinterpret_cast<CPtrArray*>(lParam);
    if (path == nullptr || entries == nullptr)
        return 0;
    return CAddressListCsv::Import(*path, *entries);
}

LRESULT CSerializerWnd::OnSaveNumberList(WPARAM wParam, LPARAM lParam)
{
    const auto* values = reinterpret_cast<const CByteArray*>(wParam);
    const auto* path = reinterpret_cast<const CString*>(lParam);
    if (values == nullptr || path == nullptr)
        return 0;
    // The room comes from the profile's switches and is given to the save only; the load takes
    // just the array and the path.
    return CNumberListFile::Save(*values, *path, &CTextFileWorker::FreeBytesAt,
                                 Profile().switches.numberListRoom);
}

LRESULT CSerializerWnd::OnLoadNumberList(WPARAM wParam, LPARAM lParam)
{
    auto* values = reinterpret_cast<CByteArray*>(wParam);
    const auto* path = reinterpret_cast<const CString*>(lParam);
    if (values == nullptr || path == nullptr)
        return 0;
    return CNumberListFile::Load(*values, *path);
}

LRESULT CSerializerWnd::OnReadItemList(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    auto* entries = reinterpret_cast<CPtrArray*>(lParam);
    if (path == nullptr || entries == nullptr)
        return 0;
    return AddressCommentRequest::Import(*path, *entries);
}

// Unlike the address list export, this one hands over the array without const, so a sender cannot
// count on its entries staying as they were.
LRESULT CSerializerWnd::OnWriteItemList(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    auto* entries = reinterpret_cast<CPtrArray*>(lParam);
    if (path == nullptr || entries == nullptr)
        return 0;
    return AddressCommentRequest::Export(*path, *entries);
}

LRESULT CSerializerWnd::OnExportObjectsFile(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    auto* request = reinterpret_cast<ObjectFileRequest*>(lParam);
    if (path == nullptr || request == nullptr)
        return 0;
    return CObjectsFile().Export(*path, *request);
}

LRESULT CSerializerWnd::OnImportObjectsFile(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    auto* request = reinterpret_cast<ObjectFileRequest*>(lParam);
    if (path == nullptr || request == nullptr)
        return 0;
    return CObjectsFile().Import(*path, *request);
}

LRESULT CSerializerWnd::OnLoadPictureLibrary(WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<CPictureLibraryList*>(lParam);
    if (list == nullptr)
        return 0;
    PictureLibraryFiles files(Profile().layouts.Pictures());
    // With a library scope open (m_libraryNesting of 1 or more) the list comes from
    // m_libraryFolder; at 0 it comes from the worker's own folder. The layout is the profile's in
    // both cases.
    return files.ReadPictureDat(m_libraryNesting > 0 ? m_libraryFolder : files.GetFolder(), *list,
                                files.GetLayout().dat);
}

LRESULT CSerializerWnd::OnSavePictureLibrary(WPARAM, LPARAM lParam)
{
    const auto* list = reinterpret_cast<const CPictureLibraryList*>(lParam);
    if (list == nullptr)
        return 0;
    PictureLibraryFiles files(Profile().layouts.Pictures());
    // The save takes no notice of the library scope: it writes to the worker's own folder even
    // while a load would read m_libraryFolder.
    return files.SaveLibrary(files.GetFolder(), *list);
}

LRESULT CSerializerWnd::OnExportPictures(WPARAM wParam, LPARAM)
{
    const auto* folder = reinterpret_cast<const CString*>(wParam);
    if (folder == nullptr)
        return 0;
    PictureLibraryFiles files(Profile().layouts.Pictures());
    // ExportPictures takes no folder, so the sender's folder reaches the worker only through this
    // call, which must come first.
    files.SetFolderMode(*folder);
    return files.ExportPictures();
}

LRESULT CSerializerWnd::OnImportPictures(WPARAM wParam, LPARAM lParam)
{
    const auto* folder = reinterpret_cast<const CString*>(wParam);
    auto* list = reinterpret_cast<CPictureLibraryList*>(lParam);
    if (folder == nullptr || list == nullptr)
        return 0;
    PictureLibraryFiles files(Profile().layouts.Pictures());
    // As in the export, the folder has to be set before the import, which is given only the list.
    files.SetFolderMode(*folder);
    return files.ImportPictures(*list);
}

LRESULT CSerializerWnd::OnListCardPictures(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    auto* names = reinterpret_cast<CStringArray*>(lParam);
    if (path == nullptr || names == nullptr)
        return 0;
    // The card listing is a static call: it needs neither the profile's picture layout nor a
    // folder mode, only the path and the array for the names.
    return PictureLibraryFiles::ListCardPictures(*path, *names);
}
