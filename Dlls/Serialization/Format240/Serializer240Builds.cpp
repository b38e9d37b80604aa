// The profiles of the format-2.40 serializer and their request table. Format 2.40 is format 2.30 with
// the font download file (1029, the shared font image in 128 KiB blocks), the binary project file of
// three more blocks read at 1039, its format word answered as a number at 1048, "Project.dat" keeping
// the host number, the usage update without its screens (1043), and screen documents whose linked
// table holds six entries. Every other request, the screen save (1025) among them, answers as in
// format 2.30: the save answers 0 and touches nothing, the message file and CSV export saves (1037,
// 1047) and 1050 answer 1 and write nothing.
#include "Format240/Serializer240Builds.h"

#include <algorithm>

#include "Format230/Files/FontDownloadByMask.h"
#include "Format230/Serializer230Builds.h"
#include "Format240/Documents/ScreenDocuments240.h"
#include "Format240/Files/ProjectFileRequests240.h"
#include "Format240/Files/UsageUpdate240.h"
#include "Format240/Records/RecordFactory240.h"
#include "Format270/Serializer270Builds.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/SeriesRequestRows.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SlotTable.h"

namespace ser240
{
namespace
{
constexpr int32_t kVersionNumber = 240;

// The requests this format answers with its own workers.
const SerializerRequest kOwnRequests[] = {
    {1029, nullptr, &ser230::WriteFontDownloadFileByMask},
    {1039, nullptr, &LoadProjectFile},
    {1048, nullptr, &ReadFormatWord},
};

template <const FormatProfile& kProfile> CFileRecord* MakeRecord240(int32_t typeCode, int32_t screenKind)
{
    return ScreenDocumentFormat240::Of<kProfile>().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord240(int32_t typeCode)
{
    return Format240Records().CreateEditorRecord(typeCode);
}

// The 2.30 files' layouts with the font image of eight fonts in 128 KiB blocks.
FormatLayouts Layouts240()
{
    FormatLayouts layouts = ser230::Layouts230();
    layouts.fontImage = &CFontDownloadFile::kLayout240;
    return layouts;
}

// The 2.30 rules, "Project.dat" keeping the host number beside the project's keys.
FormatSwitches Switches240()
{
    FormatSwitches switches = ser230::Switches230();
    switches.projectDatKeepsHostNumber = true;
    return switches;
}

// The 2.30 records' fields, the label blocks giving their condition kinds as stored and the kinds that
// store more holding their longer blocks.
RecordProfile RecordFields240()
{
    RecordProfile fields = ser270::RecordFields270();
    fields.conditionKindsAsStored = true;
    fields.screenChangeAddress = true;
    fields.copyExtraAddresses = true;
    fields.picturePairAddresses = true;
    return fields;
}

template <const FormatProfile& kProfile> FormatProfile Profile240(const SerializerSeries& series)
{
    return {"2.40",
            kVersionNumber,
            &Build240<kProfile>,
            {&MakeRecord240<kProfile>, &MakeEditorRecord240},
            Layouts240(),
            Switches240(),
            &series,
            &kRebuild240,
            RecordFields240()};
}
} // namespace

std::vector<SerializerRequest> Format240Requests()
{
    std::vector<SerializerRequest> requests = ser230::Format230Requests();
    for (const SerializerRequest& own : kOwnRequests)
    {
        auto row = std::find_if(requests.begin(), requests.end(),
                                [&own](const SerializerRequest& request) { return request.number == own.number; });
        if (row != requests.end())
            *row = own;
        else
            requests.push_back(own);
    }
    std::sort(requests.begin(), requests.end(),
              [](const SerializerRequest& a, const SerializerRequest& b) { return a.number < b.number; });
    return requests;
}

template <const FormatProfile& kProfile> const SerializerBuild& Build240()
{
    static const std::vector<SerializerRequest> requests =
        WithSeriesRows(Format240Requests(), *kProfile.series, kVersionNumber);
    // A loaded screen is handed over as in format 2.30.
    const SerializerBuild& build230 = ser230::Lobi230Build();
    static const SerializerBuild build = {kProfile.series->name,
                                          SLOT_SERIALIZER,
                                          requests.data(),
                                          static_cast<int32_t>(requests.size()),
                                          build230.savedAnnouncements,
                                          build230.savedAnnouncementCount,
                                          &kProfile,
                                          build230.screenRules};
    return build;
}

template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(Build240<kProfile>());
    window->SetDocumentFactory(&NewScreenDocument<kProfile>);
    return window;
}

const FormatProfile kLobi240Profile = Profile240<kLobi240Profile>(kLobiSerializerSeries);
const FormatProfile kBrax240Profile = Profile240<kBrax240Profile>(kBraxSerializerSeries);
const FormatProfile kCimo240Profile = Profile240<kCimo240Profile>(kCimoSerializerSeries);
const FormatProfile kMivo240Profile = Profile240<kMivo240Profile>(kMivoSerializerSeries);

template const SerializerBuild& Build240<kLobi240Profile>();
template const SerializerBuild& Build240<kBrax240Profile>();
template const SerializerBuild& Build240<kCimo240Profile>();
template const SerializerBuild& Build240<kMivo240Profile>();
template CComponentWnd* NewSerializerWindow<kLobi240Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kBrax240Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kCimo240Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kMivo240Profile>(HINSTANCE);
} // namespace ser240
