/*
 * Converts the station flags, address and text between the project settings and their stored
 * block. The flag for all stations has no bit of its own: Save spreads it over twenty bits in
 * three bytes, and Load derives it from them.
 */
#include "Format410/Files/StationBlockConversions.h"

#include "Format470/FixedTextField.h"
#include "Format470/ProjectFileAddress.h"
#include "Format470/ProjectFileConversions.h"
#include "Records/Project/ProjectSettings.h"

namespace ser410
{
namespace StationBlockConversions
{
using ProjectFileAddress::Bits;

void Save(NameOptionBlock& n, const ProjectSettings& settings, const SerializerSeries& series)
{
    ProjectFileConversions::SaveBit(n.bits112, 0, settings.m_Opt112b0);
    const bool all = settings.m_Opt113All == 1;
    // This assignment overwrites the whole byte, so it must come before the two SaveBit calls that
    // fill bits 0 and 1.
    n.bits113 = all ? 0xFC : 0x00;
    ProjectFileConversions::SaveBit(n.bits113, 0, settings.m_Opt113b0);
    ProjectFileConversions::SaveBit(n.bits113, 1, settings.m_Opt113b1);
    n.bits114 = all ? 0xFF : 0x00;
    n.bits115 = all ? 0x3F : 0x00;
    n.addr116 = ProjectFileAddress::Store(settings.m_Addr116, Bits::Kept, series);
    CopyText(n.text124, settings.m_Text124, true);
}

void Load(const NameOptionBlock& n, ProjectSettings& settings, const SerializerSeries& series)
{
    settings.m_Opt112b0 = ProjectFileConversions::LoadBit(n.bits112, 0);
    settings.m_Opt113b0 = ProjectFileConversions::LoadBit(n.bits113, 0);
    settings.m_Opt113b1 = ProjectFileConversions::LoadBit(n.bits113, 1);
    // The masks skip the two separate flags and the two top bits of the third byte. Bytes FD, FF,
    // 3F give 1; FD, FE, 3F give 0, since one station bit is missing.
    settings.m_Opt113All =
        (n.bits113 & 0xFC) == 0xFC && n.bits114 == 0xFF && (n.bits115 & 0x3F) == 0x3F ? 1 : 0;
    settings.m_Addr116 = 0;
    ProjectFileAddress::Register(n.addr116, Bits::Kept, settings.m_Addr116, series);
    settings.m_Text124 = FieldText(n.text124);
}
} // namespace StationBlockConversions
} // namespace ser410
