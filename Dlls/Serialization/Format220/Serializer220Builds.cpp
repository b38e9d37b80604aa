// The profiles of the format-2.20 serializer and their request table. The table is the 2.00 one with
// this format's rows: the screen save (1025) is the window's over documents whose save writes nothing,
// so it tells the picture manager and a library screen's bracket as a save does, opens no file and
// answers 0 (a screen is saved in the current format only); the library-screen scope (1027, 1028) is
// the window's; the message file and project file saves (1037, 1038) answer 1 and write nothing; the
// project summary (1048) is the 2.30 format word; the transfer project and its name (1056, 1057) are
// the 4.10 header readers. The project folder's files are
// the rows of Format220/Files/FileRequests220.cpp. The Cimo and Brax builds move the transfer and
// summary rows to 1048 to 1051 by their series' rows of this format.
#include "Format220/Serializer220Builds.h"

#include <algorithm>
#include <iterator>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format200/Serializer200Builds.h"
#include "Format220/Documents/ScreenDocumentFormat220.h"
#include "Format220/Files/FileRequests220.h"
#include "Format220/Records/RecordFactory220.h"
#include "Format230/Files/PasswordWord230.h"
#include "Format260/Files/AnswerOnlyRequests260.h"
#include "Format410/Files/ProjectFileRequests.h"
#include "Format270/Serializer270Builds.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/SeriesRequestRows.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"

namespace ser220
{
namespace
{
// This format's numbers of the requests format 2.60 numbers the same way and the later formats not.
constexpr UINT kProjectSummary220 = 1048;
constexpr UINT kTransferProject220 = 1056;
constexpr UINT kTransferName220 = 1057;

// The window's requests of this format.
const SerializerRequest kWindowRequests220[] = {
    {WM_SER_SAVE_SCREEN, &CSerializerWnd::OnSaveScreen},
    {WM_SER_ENTER_LIBRARY_SCREEN, &CSerializerWnd::OnEnterLibraryScreen},
    {WM_SER_LEAVE_LIBRARY_SCREEN, &CSerializerWnd::OnLeaveLibraryScreen},
    {WM_SER_SAVE_MESSAGE_FILE, nullptr, &ser260::AnswerDone},
    {WM_SER_SAVE_PROJECT_FILE, nullptr, &ser260::AnswerDone},
    {kProjectSummary220, nullptr, &ser230::ReadPasswordWord},
    {kTransferProject220, nullptr, &ser410::ReadTransferProject},
    {kTransferName220, nullptr, &ser410::ReadTransferProjectInfo},
};

// The rows replace the table's rows of their numbers and add the others.
void TakeRows(std::vector<SerializerRequest>& requests, const std::vector<SerializerRequest>& rows)
{
    for (const SerializerRequest& row : rows)
    {
        auto same = std::find_if(requests.begin(), requests.end(),
                                 [&row](const SerializerRequest& request) { return request.number == row.number; });
        if (same != requests.end())
            *same = row;
        else
            requests.push_back(row);
    }
}

template <const FormatProfile& kProfile> CFileRecord* MakeRecord220(int32_t typeCode, int32_t screenKind)
{
    return ScreenDocumentFormat220::Of<kProfile>().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord220(int32_t typeCode)
{
    return Format220Records().CreateEditorRecord(typeCode);
}

// The rules of format 2.00; the transfer project falls back to the binary project file where the
// transfer file is missing, but in a series whose builds read the transfer file alone. "Project.dat"
// holds the project values "CT" and "AT", and its write tells only a full disk.
FormatSwitches Switches220(const SerializerSeries& series)
{
    FormatSwitches switches = ser200::Switches200();
    switches.transferHeaderFallsBack = !series.transferFileAlone220;
    switches.projectDatKeepsValues = true;
    switches.projectDatTellsEveryError = false;
    return switches;
}

// The 2.00 files' layouts but for the screen list, which this format writes and reads in its own.
FormatLayouts Layouts220()
{
    FormatLayouts layouts = ser200::Layouts200();
    layouts.screensFile = &ScreensFile::kLayout220;
    return layouts;
}

template <const FormatProfile& kProfile> FormatProfile Profile220(const SerializerSeries& series)
{
    return {"2.20",
            220,
            &Build220<kProfile>,
            {&MakeRecord220<kProfile>, &MakeEditorRecord220},
            Layouts220(),
            Switches220(series),
            &series,
            nullptr,
            ser270::RecordFields270()};
}
} // namespace

std::vector<SerializerRequest> Format220Requests()
{
    std::vector<SerializerRequest> requests = ser200::Format200Requests();
    TakeRows(requests, FileRequests220());
    TakeRows(requests,
             std::vector<SerializerRequest>(std::begin(kWindowRequests220), std::end(kWindowRequests220)));
    std::sort(requests.begin(), requests.end(),
              [](const SerializerRequest& a, const SerializerRequest& b) { return a.number < b.number; });
    return requests;
}

template <const FormatProfile& kProfile> const SerializerBuild& Build220()
{
    static const std::vector<SerializerRequest> requests =
        WithSeriesRows(Format220Requests(), *kProfile.series, kProfile.versionNumber);
    // As format 2.00, no component is told of a load.
    const SerializerBuild& build200 = ser200::Brax200Build();
    static const SerializerBuild build = {kProfile.series->name,
                                          SLOT_SERIALIZER,
                                          requests.data(),
                                          static_cast<int32_t>(requests.size()),
                                          nullptr,
                                          0,
                                          &kProfile,
                                          build200.screenRules};
    return build;
}

template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(Build220<kProfile>());
    window->SetDocumentFactory(&NewScreenDocument<kProfile>);
    return window;
}

const FormatProfile kMivo220Profile = Profile220<kMivo220Profile>(kMivoSerializerSeries);
const FormatProfile kLobi220Profile = Profile220<kLobi220Profile>(kLobiSerializerSeries);
const FormatProfile kCimo220Profile = Profile220<kCimo220Profile>(kCimoSerializerSeries);
const FormatProfile kBrax220Profile = Profile220<kBrax220Profile>(kBraxSerializerSeries);

template const SerializerBuild& Build220<kMivo220Profile>();
template const SerializerBuild& Build220<kLobi220Profile>();
template const SerializerBuild& Build220<kCimo220Profile>();
template const SerializerBuild& Build220<kBrax220Profile>();
template CComponentWnd* NewSerializerWindow<kMivo220Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kLobi220Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kCimo220Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kBrax220Profile>(HINSTANCE);
} // namespace ser220
