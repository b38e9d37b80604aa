// What a format keeps in its recipe files: the channel layout of the recipe settings file, whether a
// block's data files may bear the recipes' own names (else every data file is numbered), and the series
// whose address rule the stored addresses follow.
#pragma once

#include "Records/SideFileRecords/CRecipeChannelFileRecord.h"

struct SerializerSeries;

struct RecipeFilesFormat
{
    RecipeChannelLayout channelLayout = RecipeChannelLayout::NotUsedFlagAndFileName;
    bool namedDataFiles = true;
    // none: the Seva series' current format's
    const SerializerSeries* addressSeries = nullptr;
    // A recipe in use has its data file written (else, in a format whose recipes the current format
    // saves, the file is made empty when missing and an existing one left as it is).
    bool writesRecipeData = true;

    const SerializerSeries& AddressSeries() const;

    // The Seva series' files of formats 4.50 and 4.70; format 4.10's (the hexadecimal switch and the
    // channel's name, numbered data files); and the Rask series' files of formats 4.50 and 4.70, which
    // store format 4.10's layout with the Rask address rule (the number of an address of kind 2 as it
    // stands).
    static const RecipeFilesFormat kFormat470;
    static const RecipeFilesFormat kFormat410;
    // The Seva series' files of format 4.20: format 4.10's, a channel of a block of named files
    // keeping its data file name before its name.
    static const RecipeFilesFormat kSevaFormat420;
    static const RecipeFilesFormat kRaskSeries;
    // Format 2.60's: format 4.10's, its data files never written.
    static const RecipeFilesFormat kFormat260;
};
