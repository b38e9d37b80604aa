/*
 * Fills in the constant descriptions of what each format keeps in its recipe files and resolves
 * the series whose address rule applies. Initialisers are positional, so reordering the struct's
 * fields would silently change these constants; anything left out takes the default given in the
 * struct.
 */
#include "SideFiles/RecipeFilesFormat.h"

#include "SerializerSeries.h"

const RecipeFilesFormat RecipeFilesFormat::kFormat470 = {};
const RecipeFilesFormat RecipeFilesFormat::kFormat410 = {RecipeChannelLayout::HexSwitchAndName, false,
                                                         nullptr};
const RecipeFilesFormat RecipeFilesFormat::kSevaFormat420 = {RecipeChannelLayout::HexSwitchFileNameAndName, false,
                                                             nullptr};
const RecipeFilesFormat RecipeFilesFormat::kFormat260 = {RecipeChannelLayout::HexSwitchAndName, false,
                                                         nullptr, false};
const RecipeFilesFormat RecipeFilesFormat::kRaskSeries = {RecipeChannelLayout::HexSwitchAndName, false,
                                                          &kRaskSerializerSeries};

const SerializerSeries& RecipeFilesFormat::AddressSeries() const
{
    // A null pointer selects the record class's own series, so callers get a usable reference for
    // every constant here.
    return addressSeries != nullptr ? *addressSeries : CRecipeChannelFileRecord::AddressSeries();
}
