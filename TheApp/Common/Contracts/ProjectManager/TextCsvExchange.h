// The request of the project's text table exchange: the table file's options with copies of the
// settings the table holds (the project's records, the recipes, the message languages and the
// security record).
#pragma once

#include "Contracts/ProjectManager/CsvOptions.h"
#include "Records/Project/RecipeSettings.h"
#include "Contracts/ProjectManager/SecurityEntryList.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Project/ProjectSettingsBundle.h"

class TextCsvExchange : public CsvOptions
{
public:
    TextCsvExchange() = default;
    TextCsvExchange(const TextCsvExchange& source) : CsvOptions() { TextCsvExchange::CopyFrom(source); }
    TextCsvExchange& operator=(const TextCsvExchange& source) { return TextCsvExchange::CopyFrom(source); }
    ~TextCsvExchange() override;

    // The options, then each member through its own copy.
    virtual TextCsvExchange& CopyFrom(const TextCsvExchange& source);

    ProjectSettingsBundle m_Bundle;
    CRecipeSettings m_Recipes;
    CMessageTextList m_Messages;
    SecurityEntryList m_Security;
};
