// The address check every page runs on a device-address edit: the device manager validates the text
// (with the tag-name address mode switched on around the check in a project that addresses controller
// data by tag name, and always off again after it); a refusal shows its numbered message with the stop
// icon and puts the focus into the edit with its whole text selected.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

struct DialogSeries;
class AddressTextRequest;
class ProjectSettings;
class CWnd;

class AddressCheck
{
public:
    // The message text of a validation answer by the bound series' rule; 0 when the answer passes. An
    // empty text is refused before the device manager is asked.
    static int MessageOfAnswer(LRESULT answer);
    static int MessageOfAnswer(LRESULT answer, const DialogSeries& series);
    // The message to show, formatted where the text takes the range.
    static CString MessageTextOf(int messageNumber);
    // Whether the project names controller data by tag: tag protocol kind 2, or the protocol named
    // "Ethernet/IP(Logix Native Tag)" in any letter case; never in a series without tag addresses,
    // which asks nothing.
    static bool IsTagNameProject();
    static bool IsTagNameProject(const ProjectSettings& settings);
    // Whether a page keeps the tag-name texts of its addresses: the project's tag protocol kind is 2
    // in a series with tag addresses (a series without asks nothing).
    static bool KeepsTagNames();
    // How a page's check asks the text to be read: by the project's tag protocol kind where the series
    // has tag addresses; a series without passes the usage and the text alone (device address).
    static int32_t TextKindOfCheck(int32_t protocolKind);
    // The device manager's answer for the request's text; 0 without a device manager. A dialog whose
    // caller keeps the tag-name mode on around it checks without switching it.
    static LRESULT Validate(AddressTextRequest& request, bool switchTagMode = true);
    // The check of the page's edit: the edit's text goes into the request; TRUE when it passes.
    static BOOL CheckEdit(CWnd& page, int editId, AddressTextRequest& request, bool switchTagMode = true);
    // The check of CheckEdit for a field that takes bits only or whole words only: an address of the
    // other kind is refused by saying which kind the field takes, and one of the right kind on a device
    // the field does not take (an input that is only read, where the field writes) as an address that
    // cannot be used (or by the field's own message for that), rather than either as no address at all.
    static BOOL CheckEditOfKind(CWnd& page, int editId, AddressTextRequest& request, bool switchTagMode = true,
                                int deviceNotTakenMessage = 0);
    // The outcome of a validation answer for the page's edit: TRUE when it passes, else the answer's
    // message with the focus in the edit.
    static BOOL CheckAnswer(CWnd& page, int editId, LRESULT answer);
    // CheckAnswer for the request's text: a field that takes bits only or whole words only refuses an
    // address of the other kind by saying which kind it takes.
    static BOOL CheckAnswer(CWnd& page, int editId, const AddressTextRequest& request, LRESULT answer,
                            bool switchTagMode = true);
    // The message CheckAnswer shows for the request's answer; 0 when it passes.
    static int RefusalOf(const AddressTextRequest& request, LRESULT answer, bool switchTagMode = true);
    // The device manager's two range refusals (answers 4 and 5, messages 352 and 558), which some
    // fields report with their message alone.
    static bool IsRangeRefusal(LRESULT answer);
    static bool IsRangeRefusal(LRESULT answer, const DialogSeries& series);
    // The answer's message with the stop icon, the page and the focus left as they are; FALSE.
    static BOOL ShowRefusal(CWnd& page, LRESULT answer);
    // An address that names no tag is written in capitals; without a device manager too.
    static void ApplyUpperCaseRule(CString& text);
    // Whether the device manager knows the text as a tag name (the test's answer preset 0).
    static bool NamesTag(const CString& text);

private:
    static BOOL Refuse(CWnd& page, HWND edit, int message);
    // The message of CheckEditOfKind's own refusals for the request's usage and text; 0 when the usage
    // takes the text or the text names no address at all.
    static int KindRefusal(const AddressTextRequest& request, bool switchTagMode, int deviceNotTakenMessage);
};
