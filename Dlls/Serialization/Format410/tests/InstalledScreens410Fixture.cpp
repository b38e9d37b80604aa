/*
 * Runs screen documents through a serializer library loaded into the test process. The constructor
 * empties the serializer's slot and then loads the library, which fills it; the destructor unloads
 * it. RoundTrip builds a request from made parts, saves it, looks for each part's bytes in the
 * file, loads it into a second request and saves that under another name, so both files can be
 * compared.
 */
#include "InstalledScreens410Fixture.h"

#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "SlotTable.h"

InstalledScreens410::InstalledScreens410(const char* library)
{
    m_entities.m_keepPartsWhole = true;
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr); // the library's window takes it
    m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
}

InstalledScreens410::~InstalledScreens410()
{
    // A failed load leaves the handle null, and then there is nothing to release.
    if (m_serializer != nullptr)
        AfxFreeLibrary(m_serializer);
}

void InstalledScreens410::PrepareScreen(ScreenFileRequest& request, int screenKind, const std::string& file)
{
    Prepare(request, screenKind, file);
    // Any kind other than 0 and 1 is filled as a library screen.
    if (screenKind == 0)
        FillBase(request);
    else if (screenKind == 1)
        FillPopup(request);
    else
        FillLibrary(request);
}

void InstalledScreens410::Add(ScreenFileRequest& request, uint32_t reference)
{
    request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 1, -1);
}

std::string InstalledScreens410::LastBox() const
{
    return m_boxes.Count() ? std::string(m_boxes.Last().text) : std::string();
}

// Needs at least one kind, because the label reads kinds.front(). A failed ASSERT leaves only this
// function; the calling test goes on.
void InstalledScreens410::RoundTrip(int screenKind, const std::vector<int32_t>& kinds, bool grouped,
                                    const PartMaker& makePart)
{
    const std::string label = std::to_string(screenKind) + (grouped ? " grouped" : "") + " " +
                              std::to_string(kinds.size()) + " kinds from " + std::to_string(kinds.front());
    ScreenFileRequest request;
    PrepareScreen(request, screenKind, "screen.scr");
    std::vector<std::string> stored;
    if (grouped)
        Add(request, kGroupBegin);
    for (int32_t typeCode : kinds)
    {
        // The slot is added before the part is made, so the maker can write the expected bytes
        // straight into it.
        stored.emplace_back();
        Add(request, m_entities.AddRecord(makePart(typeCode, stored.back())));
    }
    if (grouped)
        Add(request, kGroupEnd);
    ASSERT_EQ(1, Save(&request)) << label << LastBox();
    const std::string saved = TempFolder::Read(m_folder.File("screen.scr"));
    for (size_t i = 0; i < kinds.size(); ++i)
        if (!stored[i].empty())
        {
            EXPECT_NE(std::string::npos, saved.find(stored[i])) << label << ": " << kinds[i];
        }

    // The count before the load marks where its references begin: with 3 already there, kinds 0
    // and 1 are entries 3 and 4.
    const size_t first = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    PrepareScreen(loaded, screenKind, "screen.scr");
    ASSERT_EQ(1, Load(&loaded)) << label << LastBox();
    ASSERT_EQ(kinds.size(), m_entities.m_createdReferences.size() - first) << label;
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(kinds[i], m_entities.Object(m_entities.m_createdReferences[first + i])->m_TypeCode) << label;
    loaded.m_FilePath = m_folder.File("again.scr").c_str();
    ASSERT_EQ(1, Save(&loaded)) << label << LastBox();
    EXPECT_EQ(saved, TempFolder::Read(m_folder.File("again.scr"))) << label;
}
