/*
 * Restores the packed pictures into a local list, merges that list with the collector and writes
 * "Picture.dat" from it, stopping with 0 when the restoring or the merging fails.
 */
#include "Service/PackagedPictureRebuild.h"

#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SideFiles/PictureLibraryFiles.h"

LRESULT RebuildPicturesFromPackages(const FormatProfile& profile, const CString& folder, const CString& projectName,
                                    CCrossRefRegistry& collector)
{
    PictureLibraryFiles files(profile.layouts.Pictures());
    files.SetProject(folder, projectName);
    CPictureLibraryList list;
    if (files.RestorePackages(list) != 1 || collector.MergeInto(list) != TRUE)
        return 0;
    // The name has to be in the list before the list is written below.
    list.m_LastLibraryName = files.StoredLastLibraryName(folder);
    return files.WritePictureDat(folder, list, files.GetLayout().dat);
}
