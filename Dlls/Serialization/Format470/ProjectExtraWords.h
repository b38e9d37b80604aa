// The words of the project's extra settings file, each under its number; one list serves the writer
// and the reader. A number is never given to another word: a word that goes keeps its number unused.
// Project words are read with the binary project file, the port words once the communication settings
// file has filled the port list (which the open rebuilds from the project database in between).
#pragma once
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SideFiles/NumberedBlockNames.h"

namespace ProjectExtraWords
{
// The words the open needs before any address is registered, read with the project file's header: the
// host link as a network of stations (which a conversion to other settings gives) decides the station
// part of every address.
template <class Words> void HeadWords(Words& w, ProjectSettings& s)
{
    w.Value(325, s.m_LinkFlag);
}

// The host port extension's items are the typed settings, whose values the communication settings
// file's network block stores by the kinds the project holds: their count, kinds, names and bounds,
// which no file places, are read before that file. (203, the items with their values, went.)
template <class Words> void ExtensionItemWords(Words& w, ProjectSettings& s)
{
    w.Value(202, s.m_TypedSettings.m_HostPortExtensionEnabled);
    w.Items(204, s.m_TypedSettings);
}

// The project checks, the project manager's own words and a model conversion's values.
template <class Words> void ProjectManagerWords(Words& w, ProjectSettings& s)
{
    w.Value(100, s.m_HostProtocolCode);
    // 101, 102 and 104 went: the first two address groups are the binary project file's system
    // addresses, the third the settings table's two of its own (115 to 118), which no file keeps;
    // the fourth and fifth groups are the project manager's alone.
    w.Value(103, s.m_FifthGroupEnabled);
    w.Address(105, s.m_FifthGroupAddresses);
    w.Address(106, s.m_FourthGroupAddresses);
    w.Value(115, s.m_SystemAddress6Used);
    w.Address(116, s.m_SystemAddress6);
    w.Value(117, s.m_SystemAddress7Used);
    w.Address(118, s.m_SystemAddress7);
    w.Value(108, s.m_LinkMember);
    w.Value(109, s.m_PendingSettingsMarker);
    w.Value(110, s.m_CoordinatePair);
    w.Value(111, s.m_TextKindOption);
    w.Value(112, s.m_PanelTextKind);
    w.Value(113, s.m_KeepPartSizes);
    w.Value(114, s.m_NoAddressLocked);
}

// The project settings sheet's page selection and host port extension, and the system page.
template <class Words> void SystemPageWords(Words& w, ProjectSettings& s)
{
    // The system page's addresses with their switches, switch 1281 and the sound (216, 222, 223,
    // 229, 230, 232 to 236, 239 and 244) are the binary project file's.
    w.Value(200, s.m_PageSelectionMode);
    w.Value(201, s.m_PageSelection);
    // 202 and 204, the host port extension's items, are read before the communication settings file.
    w.Value(210, s.m_Value1291);
    w.Value(211, s.m_Value1305);
    w.Value(212, s.m_Value1293);
    w.Value(213, s.m_Choice1280);
    w.Value(214, s.m_Switch1013);
    w.Value(215, s.m_StartScreenNumber);
    w.Value(217, s.m_Switch1286);
    w.Value(218, s.m_Choice1285);
    w.Value(219, s.m_List1290);
    w.Value(220, s.m_Switch1014);
    w.Value(221, s.m_Switch1000);
    w.Value(224, s.m_Switch1021);
    w.Value(225, s.m_Switch1300);
    w.Value(226, s.m_Switch1001);
    w.Value(227, s.m_Switch1022);
    w.Value(228, s.m_List1301);
    w.Value(231, s.m_Switch5278);
    w.Value(237, s.m_Switch1287);
    w.Value(238, s.m_Switch5123);
    w.Value(240, s.m_Switch1295);
    w.Value(241, s.m_List1302);
    w.Value(242, s.m_List1290Copy);
    w.Value(243, s.m_ShowDetails);
    w.Value(245, s.m_Switch5343);
}

// The file details page's panel font and the compatibility page's eight switches, which no file of the
// series places.
template <class Words> void DetailsPageWords(Words& w, ProjectSettings& s)
{
    w.Value(250, s.m_ProjectFontNumber);
    w.Value(251, s.m_CompatibilityFlags);
}

// The host interface driver and network pages, the communication interface page's derived words, the
// O/I link page's stations and the USB memory page.
template <class Words> void CommunicationPageWords(Words& w, ProjectSettings& s)
{
    // The host link's address block (300 to 302, 326 to 328) is the communication settings file's
    // network block; its station count stays here, as that file's read sets the count from the host
    // table's mode.
    w.Value(303, s.m_HostProtocolClass);
    w.Value(304, s.m_HostInterfaceCode);
    w.Value(305, s.m_HostProtocolNumber);
    w.Value(306, s.m_HostInterfaceNote);
    w.Value(307, s.m_HostProtocolOption);
    // The driver page's protocol parameters 1 to 4 and its three link values, which no file of the
    // series places.
    w.Value(330, s.m_HostLinkValue2);
    w.Value(331, s.m_ProtocolParameter2);
    w.Value(332, s.m_HostLinkValue1);
    w.Value(333, s.m_ProtocolParameterFlag);
    w.Value(334, s.m_HostLinkValue3);
    w.Value(335, s.m_HostLinkValue4);
    w.Value(336, s.m_HostLinkValue5);
    w.Value(310, s.m_LinkFunction);
    // 311 and 318, the O/I link role and stations, are the communication settings file's.
    // 312 and 313, the printer marker and the user-communication flag, and 314 to 317, the network
    // channels' shared address and mode, their tag flags and their tag references, follow the ports
    // the communication settings file gives (a channel's linked address is that file's).
    w.Value(320, s.m_HostValueShown);
    w.Value(321, s.m_HostValueRadix);
    w.Value(322, s.m_HostValueKind);
    w.Value(323, s.m_CurrentHostIndex);
    w.Value(324, s.m_ModelDataKey);
    w.Value(329, s.m_StationBlockCount);
    // The memory card page (400 to 406) is the binary project file's system block 4.
    w.Value(410, s.m_UsbMemorySwitch1);
    w.Value(411, s.m_UsbMemorySwitch2);
    w.Value(412, s.m_UsbMemoryValue1);
    w.Value(413, s.m_UsbMemoryValue2);
    w.Value(414, s.m_UsbMemoryValue3);
}

// The trend-chart channel dialog's detail mode, and the older series' memory option of its estimate.
// 500 to 506, the alarm log's addresses, row mode and position, are the logging settings file's.
template <class Words> void TrendChannelWords(Words& w, LogSettingsTable& trend)
{
    w.Value(107, trend.m_DetailMode);
    w.Value(119, trend.m_MemoryOption);
}

template <class Words> void ProjectWords(Words& w, ProjectSettingsBundle& bundle)
{
    HeadWords(w, bundle.m_Settings);
    ProjectManagerWords(w, bundle.m_Settings);
    SystemPageWords(w, bundle.m_Settings);
    DetailsPageWords(w, bundle.m_Settings);
    CommunicationPageWords(w, bundle.m_Settings);
    TrendChannelWords(w, bundle.m_LoggingSettings);
}

// The editing grid's settings, which the project database holds for the open project and no file of
// any series places: the grid setup's form, pitch and colour with the display and snap switches. Word
// 700 says the project stored them; a project without it keeps the grid-frame manager's own.
struct GridWordValues
{
    uint8_t stored = 0;
    int32_t shown = 1;
    int32_t snapOn = 1;
    int32_t style = 0;
    int32_t pitchX = 20;
    int32_t pitchY = 20;
    uint8_t kind = 0;
    uint32_t colour = 0;
};

template <class Words> void GridWords(Words& w, GridWordValues& grid)
{
    w.Value(700, grid.stored);
    w.Value(701, grid.shown);
    w.Value(702, grid.snapOn);
    w.Value(703, grid.style);
    w.Value(704, grid.pitchX);
    w.Value(705, grid.pitchY);
    w.Value(706, grid.kind);
    w.Value(707, grid.colour);
}

// The channel names of the recipe blocks that keep numbered files, which the recipe settings file
// stores no name text for.
template <class Words> void RecipeNameWords(Words& w, std::vector<RecipeChannelName>& names)
{
    w.Names(800, names);
}

// Whether the Ethernet port's web server runs with the defaults, which the communication settings file
// has no place for. (601 to 603, the web server's three options, are that file's three-way choice; 604,
// option A, its option byte.)
template <class Words> void PortWords(Words& w, LinkSetting4& ethernet)
{
    w.Value(600, ethernet.m_WebDefaults);
}
} // namespace ProjectExtraWords
