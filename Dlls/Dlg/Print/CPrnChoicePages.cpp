// The three section pages of CPrnChoicePPage: where each keeps its names and how it asks its chooser.
#include "Print/CPrnLibraryPPage.h"
#include "Print/CPrnPicturePPage.h"
#include "Print/CPrnUserCommPPage.h"

#include <algorithm>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolFilesDialogRecord.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPrintPageIds.h"
#include "Records/Values/PictureChoiceSet.h"
#include "Screens/ScreenListRows.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CPrnPicturePPage, CPrnChoicePPage)
IMPLEMENT_DYNAMIC(CPrnLibraryPPage, CPrnChoicePPage)
IMPLEMENT_DYNAMIC(CPrnUserCommPPage, CPrnChoicePPage)

namespace
{
const CPrnChoicePPage::Layout kPictureLayout = {IDD_SEVA_PRN_PICTURE, 204627, PRINT_PICTURES, IDC_PRNPIC_LIST,
                                                IDC_PRNPIC_ADD, IDC_PRNPIC_REMOVE, IDC_PRNPIC_SCALE,
                                                IDC_PRNPIC_SCALE_SPIN, IDC_PRNPIC_SCALE_LABEL, &PrintSettings::m_PictureZoom};
const CPrnChoicePPage::Layout kLibraryLayout = {IDD_SEVA_PRN_LIBRARY, 204626, PRINT_LIBRARY_SCREENS, IDC_PRNLIB_LIST,
                                                IDC_PRNLIB_ADD, IDC_PRNLIB_REMOVE, IDC_PRNLIB_SCALE,
                                                IDC_PRNLIB_SCALE_SPIN, IDC_PRNLIB_SCALE_LABEL, &PrintSettings::m_LibraryZoom};
// The zero control numbers make the base skip its scale steps, so the null member pointer is not
// used.
const CPrnChoicePPage::Layout kUserCommLayout = {IDD_SEVA_PRN_USER_COMM, 204630, PRINT_USER_COMMUNICATION,
                                                 IDC_PRNUC_LIST, IDC_PRNUC_ADD, IDC_PRNUC_REMOVE, 0, 0, 0, nullptr};

bool Contains(const std::vector<CString>& names, const CString& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

// --- pictures ---

CPrnPicturePPage::CPrnPicturePPage(PrintSettings* record) : CPrnChoicePPage(kPictureLayout, record)
{
}

// The names come in record order. The loop condition also tests the record, so without one the
// answer is an empty list.
std::vector<CString> CPrnPicturePPage::RecordNames() const
{
    std::vector<CString> names;
    for (int i = 0; Record() != nullptr && i < Record()->m_PictureNames.GetSize(); ++i)
        names.push_back(Record()->m_PictureNames[i]);
    return names;
}

std::vector<CString> CPrnPicturePPage::ChooseMore()
{
    std::vector<CString> added;
    PictureChoiceSet chosen;
    // Nothing in the record has changed yet, so a zero answer simply returns the empty list.
    if (Record() == nullptr ||
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, PIC_CHOOSE_SEVERAL, reinterpret_cast<LPARAM>(&chosen)) == 0)
        return added;
    // Names and numbers belong together by index; the loop ends with the shorter array, so a name
    // without a number is not taken.
    for (int i = 0; i < chosen.m_SecondTexts.GetSize() && i < chosen.m_Numbers.GetSize(); ++i)
    {
        const CString name = chosen.m_SecondTexts[i];
        // A name already in the list box, or met earlier in this same choice, is passed over
        // together with its number. The list box gets the new rows only after this method returns,
        // which is why added is searched too.
        if (IsListed(name) || Contains(added, name))
            continue;
        added.push_back(name);
        Record()->m_PictureNames.Add(name);
        Record()->m_PictureNumbers.Add(chosen.m_Numbers[i]);
    }
    return added;
}

void CPrnPicturePPage::RemoveFromRecord(const CString& name)
{
    CStringArray& names = Record()->m_PictureNames;
    for (int i = 0; i < names.GetSize(); ++i)
        if (names[i] == name)
        {
            names.RemoveAt(i);
            // The number at the same index goes with the name, or the later names would be paired
            // with the wrong numbers. The test covers a record with fewer numbers than names.
            if (i < Record()->m_PictureNumbers.GetSize())
                Record()->m_PictureNumbers.RemoveAt(i);
            return;
        }
}

void CPrnPicturePPage::ApplyChoice()
{
    CStringArray& names = Record()->m_PictureNames;
    CDWordArray& numbers = Record()->m_PictureNumbers;
    // Drops the pictures that have no row in the list box. Both arrays are cut at the same index,
    // so they must be equally long; if they are not, the record stays as it is.
    if (names.GetSize() != numbers.GetSize())
        return;
    const std::vector<CString> listed = ListedNames();
    // Going from the end keeps the indices still to be visited valid after a removal.
    for (int i = static_cast<int>(names.GetSize()) - 1; i >= 0; --i)
        if (!Contains(listed, names[i]))
        {
            names.RemoveAt(i);
            numbers.RemoveAt(i);
        }
}

// --- library screens ---

CPrnLibraryPPage::CPrnLibraryPPage(PrintSettings* record) : CPrnChoicePPage(kLibraryLayout, record)
{
}

std::vector<CString> CPrnLibraryPPage::RecordNames() const
{
    std::vector<CString> names;
    // The record keeps screen numbers, so the titles are looked up through EntryAt. A screen
    // without an entry gets no row, and two screens with the same title share one.
    const CDWordArray& chosen = Record()->m_LibraryScreenChoice.m_ChosenScreens;
    for (int i = 0; i < chosen.GetSize(); ++i)
        if (const ScreenViewInfo* entry = ScreenListRows::EntryAt(chosen, i))
            if (!Contains(names, entry->m_Title))
                names.push_back(entry->m_Title);
    return names;
}

// The project manager empties both lists before its dialog runs; a cancelled choice gets them back, so
// that the record keeps the screens the page still lists.
std::vector<CString> CPrnLibraryPPage::ChooseMore()
{
    std::vector<CString> added;
    ScreenListRecord& library = Record()->m_LibraryScreenChoice;
    CDWordArray keptAll, keptChosen;
    keptAll.Copy(library.m_Screens);
    keptChosen.Copy(library.m_ChosenScreens);
    // The mark is in the record only while the message runs; it is cleared before the answer is
    // tested, so a cancelled choice leaves 0 there as well.
    library.m_DialogParams[kMarkParam] = kPrintSelectionMark;
    const LRESULT answer = SendToProjectManager(WM_PM_CHOOSE_LIBRARY_SCREENS, 0, reinterpret_cast<LPARAM>(&library));
    library.m_DialogParams[kMarkParam] = 0;
    if (answer == 0)
    {
        library.m_Screens.Copy(keptAll);
        library.m_ChosenScreens.Copy(keptChosen);
        return added;
    }
    // The choice is read from the same record that was sent, so nothing is added to it here; only
    // the titles still missing from the list box are returned, each once.
    for (int i = 0; i < library.m_ChosenScreens.GetSize(); ++i)
        if (const ScreenViewInfo* entry = ScreenListRows::EntryAt(library.m_ChosenScreens, i))
            if (!IsListed(entry->m_Title) && !Contains(added, entry->m_Title))
                added.push_back(entry->m_Title);
    return added;
}

void CPrnLibraryPPage::RemoveFromRecord(const CString& name)
{
    CDWordArray& chosen = Record()->m_LibraryScreenChoice.m_ChosenScreens;
    // One row can stand for several screens of the same title, so the search goes on after a match
    // and removes them all. It runs downwards because a removal shifts the entries behind it.
    for (int i = static_cast<int>(chosen.GetSize()) - 1; i >= 0; --i)
    {
        const ScreenViewInfo* entry = ScreenListRows::EntryAt(chosen, i);
        if (entry != nullptr && entry->m_Title == name)
            chosen.RemoveAt(i);
    }
}

void CPrnLibraryPPage::ApplyChoice()
{
    ScreenListRecord& library = Record()->m_LibraryScreenChoice;
    // The chosen screens are built anew from the rows, in row order, by looking up each title in
    // m_Screens. If m_Screens holds the titles A, B, A and the list box only A, the first and
    // third screens are chosen. The list box must exist, since without rows the choice ends up
    // empty; OnApply calls this only when the page has a window.
    library.m_ChosenScreens.RemoveAll();
    for (const CString& name : ListedNames())
        for (int i = 0; i < library.m_Screens.GetSize(); ++i)
        {
            const ScreenViewInfo* entry = ScreenListRows::EntryAt(library.m_Screens, i);
            if (entry != nullptr && entry->m_Title == name)
                library.m_ChosenScreens.Add(library.m_Screens[i]);
        }
}

// --- user communication ---

CPrnUserCommPPage::CPrnUserCommPPage(PrintSettings* record) : CPrnChoicePPage(kUserCommLayout, record)
{
}

std::vector<CString> CPrnUserCommPPage::RecordNames() const
{
    std::vector<CString> names;
    // A null entry in the list gets no row.
    for (int i = 0; i < Record()->m_UserProtocols.GetSize(); ++i)
        if (const auto* protocol = static_cast<const CommInterfaceSetting*>(Record()->m_UserProtocols[i]))
            names.push_back(protocol->m_ProtocolName);
    return names;
}

// The returned protocols are the request's own and go with it; the record keeps copies.
std::vector<CString> CPrnUserCommPPage::ChooseMore()
{
    std::vector<CString> added;
    ProtocolChoiceRecord choice;
    if (SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_EDIT, PROTO_EDIT_CHOOSE_SEVERAL, reinterpret_cast<LPARAM>(&choice)) == 0)
        return added;
    for (int i = 0; i < choice.m_Protocols.GetSize(); ++i)
    {
        const auto* protocol = static_cast<const CommInterfaceSetting*>(choice.m_Protocols[i]);
        // Null entries, names already listed and names repeated within this choice are passed
        // over, so a protocol name is added once.
        if (protocol == nullptr || IsListed(protocol->m_ProtocolName) || Contains(added, protocol->m_ProtocolName))
            continue;
        added.push_back(protocol->m_ProtocolName);
        Record()->m_UserProtocols.Add(std::make_unique<CommInterfaceSetting>(*protocol));
    }
    return added;
}

void CPrnUserCommPPage::RemoveFromRecord(const CString& name)
{
    auto& protocols = Record()->m_UserProtocols;
    // The first protocol of that name is deleted and the search ends, so the loop does not run on
    // over shifted indices.
    for (int i = 0; i < protocols.GetSize(); ++i)
    {
        auto* protocol = static_cast<CommInterfaceSetting*>(protocols[i]);
        if (protocol != nullptr && protocol->m_ProtocolName == name)
        {
            protocols.DeleteAt(i);
            return;
        }
    }
}

// The record travels as void*, so the pointer handed in must have been a PrintSettings*; the cast
// does not check it. The same holds for the two functions below.
CPropertyPage* __cdecl CreatePrnPicturePPage(void* record)
{
    return new CPrnPicturePPage(static_cast<PrintSettings*>(record));
}

CPropertyPage* __cdecl CreatePrnLibraryPPage(void* record)
{
    return new CPrnLibraryPPage(static_cast<PrintSettings*>(record));
}

CPropertyPage* __cdecl CreatePrnUserCommunicationPPage(void* record)
{
    return new CPrnUserCommPPage(static_cast<PrintSettings*>(record));
}
