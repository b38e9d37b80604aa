// The conversion expressions a generated screen stores with a text the script manager refuses. Each load
// rebuilds such a text from its stored code, and both sides of the comparison run the same rebuild, so
// their agreeing would not show a rebuild that did not run: each side is held against the result given,
// the rebuilt text with the addresses it names where the script manager takes it and none where it
// refuses it too, and the parts holding it are counted.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class FigureRecord;

// A part's expression as a load of its refused stored text gives it, and the number of the screen's parts
// that hold it.
struct RebuiltExpression
{
    int32_t typeCode;
    int expression; // the editor's expression number: 2 the display expression, 1 the input expression
    std::string text;
    std::string addresses; // the device manager's texts of its address handles, ", " between them
    int parts;
};

class ConvertedExpressions
{
public:
    explicit ConvertedExpressions(std::vector<RebuiltExpression> expected);

    // One object as the two sides read it: a part holding an expected text on either side counts, and
    // its text and addresses on each side must be the expected ones.
    void Take(FigureRecord& older, FigureRecord& current, const std::string& place,
              std::vector<std::string>& found);
    // Each expected text that not as many parts hold as given.
    void Finish(std::vector<std::string>& found) const;

private:
    std::vector<RebuiltExpression> m_expected;
    std::vector<int> m_parts;
};
