// The profiles of the format-2.30 serializer and their request table. The table is the 2.60 build's
// with the numbers 2.30 answers (1025 to 1028, 1033 to 1058, in the same order): a request of the same
// job keeps the 2.60 row. The message file save (1037), the list file and recipe list saves (1047,
// 1050) answer 1 and touch nothing; so does the recipe file save (1052), which has no recipes to store
// and must not replace the project's recipe file by an empty table. The usage update (1043) is the 2.60
// worker over this format's rows. The screen list (1040, 1041) is the 2.60 worker over the 2.30 layout,
// the project file's header (1042) the 2.60 reader of the same 24 bytes, "Device.dat" (1044, 1045) the
// 2.60 worker, whose layout this format's is, and the project file's save (1038) the 2.60 one,
// "Project.dat" in this format's keys. The picture library (1033, 1035) is the profile's worker over this
// format's transfer file; the message file load (1036: the text set, then "Message.dat"), the project
// file's load (1039) and password word (1048) are this format's own. Two series switches change a row:
// the Mivo builds' screen save (1025) runs the window's save over documents whose save writes nothing,
// and the Cimo builds write the recipe value list at 1052.
#include "Format230/Serializer230Builds.h"

#include <algorithm>
#include <iterator>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format230/Documents/ScreenDocuments230.h"
#include "Format230/Files/MessageFileRequests230.h"
#include "Format230/Files/PasswordWord230.h"
#include "Format230/Files/ProjectFileRequests230.h"
#include "Format230/Files/UsageUpdate230.h"
#include "Format230/Records/RecordFactory230.h"
#include "Format260/Files/AnswerOnlyRequests260.h"
#include "Format410/Files/PictureFileRequests.h"
#include "Format260/Serializer260Builds.h"
#include "Format270/Serializer270Builds.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/SeriesRequestRows.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"

namespace ser230
{
namespace
{
// The numbers this format answers, first and last of each run.
const SerializerRequestPair kAnsweredRuns[] = {{1025, 1028}, {1033, 1058}};

// The requests answered 1 without touching a file, by this format's number.
const UINT kAnsweredDone[] = {1037, 1047, 1050, 1052};

// The project password word, which 2.30 keeps in its general options (2.60 answers its default user).
constexpr UINT kPasswordWordRequest = 1048;
// The project file's load, this format's blocks into the settings.
constexpr UINT kLoadProjectRequest = 1039;
// The message file load: the text set, then "Message.dat".
constexpr UINT kLoadMessageRequest = 1036;
// The picture library's save and load, over this format's transfer file.
constexpr UINT kSavePicturesRequest = 1033;
constexpr UINT kLoadPicturesRequest = 1035;
// The numbers a series switch answers otherwise.
constexpr UINT kSaveScreenRequest = 1025;
constexpr UINT kRecipeListAt1052 = 1052;

bool Answers(UINT number)
{
    return std::any_of(std::begin(kAnsweredRuns), std::end(kAnsweredRuns),
                       [number](const SerializerRequestPair& run) { return number >= run.number && number <= run.other; });
}

// The series' own rows of this format: a screen save that writes nothing, the recipe value list at 1052.
std::vector<SerializerRequest> WithSeriesSwitches(std::vector<SerializerRequest> requests,
                                                  const SerializerSeries& series)
{
    for (SerializerRequest& request : requests)
    {
        if (request.number == kSaveScreenRequest && series.screenSaveWritesNothing230)
            request = {request.number, &CSerializerWnd::OnSaveScreen};
        if (request.number == kRecipeListAt1052 && series.recipeListAt1052In230)
            request = {request.number, &CSerializerWnd::OnSaveRecipeList};
    }
    return requests;
}

bool Holds(const UINT* first, const UINT* last, UINT number)
{
    return std::find(first, last, number) != last;
}

template <const FormatProfile& kProfile> CFileRecord* MakeRecord230(int32_t typeCode, int32_t screenKind)
{
    return ScreenDocumentFormat230::Of<kProfile>().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord230(int32_t typeCode)
{
    return Format230Records().CreateEditorRecord(typeCode);
}

// The 2.60 (2.70) picture files, a picture read back listed as packed, but for "Picture.dat" without
// the packed flag and the transfer file's records: a picture's data size, row width and row count, its
// rows, its name and a zero word.
constexpr ser410::CPictureTransferFiles::Layout kPictureFiles230 = []
{
    PictureLibraryFiles::DatLayout dat = PictureLibraryFiles::kDatLayout270;
    dat.keepsPackedFlag = false;
    ser410::CPictureTransferFiles::Layout layout = {dat, /*markedHead*/ false,
                                                    /*recordHeads*/ false, /*cardAndVectors*/ false,
                                                    /*listsReadPicturesPacked*/ true};
    layout.shortRecords = true;
    return layout;
}();

template <const FormatProfile& kProfile> FormatProfile Profile230(const SerializerSeries& series)
{
    return {"2.30",
            230,
            &Build230<kProfile>,
            {&MakeRecord230<kProfile>, &MakeEditorRecord230},
            Layouts230(),
            Switches230(),
            &series,
            &kRebuild230,
            ser270::RecordFields270()};
}
} // namespace

// The 2.60 files' layouts but for the screen list (the part kinds 1 to 26, no font keys) and the
// picture transfer file.
FormatLayouts Layouts230()
{
    FormatLayouts layouts = ser260::Layouts260();
    layouts.screensFile = &ScreensFile::kLayout230;
    layouts.olderPictureFiles = &kPictureFiles230;
    return layouts;
}

// The rules of format 2.60 (format 2.70's), "Project.dat" holding the project's keys alone.
FormatSwitches Switches230()
{
    FormatSwitches switches = ser270::Switches270();
    switches.projectDatKeysAlone = true;
    return switches;
}

std::vector<SerializerRequest> Format230Requests()
{
    std::vector<SerializerRequest> requests;
    for (SerializerRequest request : ser260::Format260Requests())
    {
        const UINT number = request.number;
        if (!Answers(number))
            continue;
        if (Holds(std::begin(kAnsweredDone), std::end(kAnsweredDone), number))
            request = {number, nullptr, &ser260::AnswerDone};
        // A 2.30 screen save answers nothing but where a series' switch says (the 2.60 row saves over
        // documents that write no file and tells the components, which this format does not).
        if (number == kSaveScreenRequest)
            request = {number, &CSerializerWnd::OnWorkerNotBuilt};
        if (number == kPasswordWordRequest)
            request = {number, nullptr, &ReadPasswordWord};
        if (number == kLoadProjectRequest)
            request = {number, nullptr, &LoadProjectFile};
        if (number == kLoadMessageRequest)
            request = {number, nullptr, &LoadMessageFile};
        if (number == kSavePicturesRequest)
            request = {number, nullptr, &ser410::SavePictureLibrary};
        if (number == kLoadPicturesRequest)
            request = {number, nullptr, &ser410::LoadPictureLibrary};
        requests.push_back(request);
    }
    return requests;
}

template <const FormatProfile& kProfile> const SerializerBuild& Build230()
{
    static const std::vector<SerializerRequest> requests =
        WithSeriesSwitches(WithSeriesRows(Format230Requests(), *kProfile.series), *kProfile.series);
    // A stored screen is told, and a loaded one handed over, as in format 2.60.
    const SerializerBuild& build260 = ser260::Lobi260Build();
    static const SerializerBuild build = {kProfile.series->name,
                                          SLOT_SERIALIZER,
                                          requests.data(),
                                          static_cast<int32_t>(requests.size()),
                                          build260.savedAnnouncements,
                                          build260.savedAnnouncementCount,
                                          &kProfile,
                                          build260.screenRules};
    return build;
}

template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(Build230<kProfile>());
    window->SetDocumentFactory(kProfile.series->screenSaveWritesNothing230 ? &NewSaveDecliningScreenDocument<kProfile>
                                                                           : &NewScreenDocument<kProfile>);
    return window;
}

const FormatProfile kLobi230Profile = Profile230<kLobi230Profile>(kLobiSerializerSeries);
const FormatProfile kBrax230Profile = Profile230<kBrax230Profile>(kBraxSerializerSeries);
const FormatProfile kCimo230Profile = Profile230<kCimo230Profile>(kCimoSerializerSeries);
const FormatProfile kMivo230Profile = Profile230<kMivo230Profile>(kMivoSerializerSeries);

const SerializerBuild& Lobi230Build()
{
    return Build230<kLobi230Profile>();
}

template const SerializerBuild& Build230<kLobi230Profile>();
template const SerializerBuild& Build230<kBrax230Profile>();
template const SerializerBuild& Build230<kCimo230Profile>();
template const SerializerBuild& Build230<kMivo230Profile>();
template CComponentWnd* NewSerializerWindow<kLobi230Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kBrax230Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kCimo230Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kMivo230Profile>(HINSTANCE);
} // namespace ser230
