// One whole-project conversion of a format-2.00 or 2.20 folder (request 1043): every base and then every
// popup screen loaded and its uses collected, then the project file's uses, "Project.dat", "Screens.dat"
// (written by the current-format serializer), "Device.dat", "Picture.dat" and the message file, each
// only while everything before it answered 1 and the user did not cancel. The caller's progress window
// is asked for a cancel before every step and shows each file step's name and result. The uses are
// kept in a registry that lives for the run alone. Format 2.20 writes the screen list from the loaded
// screens with their counters, right after them and without a progress line of its own. A run that
// fails puts the folder's files back as they were before it.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "CString.h"
#include "ConversionProgress.h"
#include "Format200/Files/CProjectDatFile.h"

class CCrossRefRegistry;
class CPictureLibraryList;
class CScreenIndexRecord;
class CSerializerWnd;

namespace ser200
{
// The workers and rows of a format's run. The picture step calls its two workers on one list: the
// folder's picture store imported into it, and "Picture.dat" written from it once the collected picture
// uses are in its pictures. Each answers 1, else the step fails with its answer; a step without both
// workers answers 0, as a request whose worker is not built does. The project file is read and
// "Project.dat" written by the project-data worker's rows. The screen list is either built from the
// loaded screens with the counters their uses gave (2.20) or read again from the screen files' heads
// in a file step of its own after "Project.dat" (2.00).
struct ConversionWorkers200
{
    int (*importPictureStore)(const CString& folder, CPictureLibraryList& list) = nullptr;
    int (*writePictureDat)(const CString& folder, CPictureLibraryList& list) = nullptr;
    ProjectFileRows200 projectFile = kTransferFile200;
    bool screenListFromLoads = false;
    // The project file's read and "Project.dat" are one step, with no cancel poll between them (2.20).
    bool projectReadWithProjectDat = false;
};

class CConversionRun
{
public:
    static constexpr LRESULT kCancelled = -101;

    CConversionRun(CSerializerWnd& window, HWND progressWindow, const CString& folder,
                   const ConversionWorkers200& workers);
    ~CConversionRun();
    CConversionRun(const CConversionRun&) = delete;
    CConversionRun& operator=(const CConversionRun&) = delete;

    // 1 when every step answered 1, -101 when the user cancelled, else the failing step's answer.
    LRESULT Run();

private:
    LRESULT RunSteps();
    bool GoesOn() const { return m_result == 1 && !m_cancelled; }
    void PollCancel();
    // A file step between its progress lines; its answer becomes the run's result.
    void RunFileStep(const char* fileName, LRESULT (CConversionRun::*step)());

    // The screens of both kinds loaded and their uses collected, each kind between cancel polls.
    void RunScreenPasses();
    // The same with every screen listed with its counters, and the list written by the current-format
    // serializer; a screen that does not load fails the step and no list is written.
    void RunScreenListStep();
    // The screen files of a kind (0 base, 1 popup) as full paths, and the prefix their number follows.
    std::vector<CString> ListScreenFiles(int32_t kind, CString& prefix) const;
    LRESULT LoadScreens(int32_t kind, const std::vector<CString>& files, const CString& prefix);
    LRESULT LoadScreen(int32_t kind, const CString& path, const CString& prefix);

    // One screen file of a kind into the list; false when it does not read.
    using ScreenLister = bool (CConversionRun::*)(int32_t kind, const CString& path, const CString& prefix,
                                                  const CString& extension, CScreenIndexRecord& list);
    // The list of both kinds, a group a kind that has screens, by the lister, written by the
    // current-format serializer; 0 at the first screen that does not read, nothing then written.
    LRESULT WriteScreenList(ScreenLister lister);
    bool ListScreensOfKind(int32_t kind, ScreenLister lister, CScreenIndexRecord& list);
    bool LoadListedScreen(int32_t kind, const CString& path, const CString& prefix, const CString& extension,
                          CScreenIndexRecord& list);
    bool ListScreenHead(int32_t kind, const CString& path, const CString& prefix, const CString& extension,
                        CScreenIndexRecord& list);

    LRESULT TransferFileStep();
    LRESULT ProjectDatStep();
    LRESULT ScreensDatStep();
    LRESULT DeviceDatStep();
    LRESULT PictureDatStep();
    LRESULT MessageDatStep();

    CSerializerWnd& m_window;
    ConversionProgress m_progress;
    bool m_hasProgressWindow;
    CString m_folder;
    ConversionWorkers200 m_workers;
    std::unique_ptr<CCrossRefRegistry> m_registry;
    CString m_startText;
    CString m_doneText;
    CString m_failedText;
    LRESULT m_result = 1;
    bool m_cancelled = false;
};

// The screen number in a screen file's name: the digits after the prefix, up to its last point.
int32_t ScreenNumberOfFile(const CString& path, const CString& prefix);
CString ScreenNumberTextOfFile(const CString& path, const CString& prefix);
} // namespace ser200
