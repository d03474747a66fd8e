#pragma once
#include <string>

// The hint shown after a game: basic hints for newer players, advanced ones once the Classic
// hiscore is past 1000.
class EndOfGameHintClass {
public:
    static constexpr int kLineLength = 21;
    static constexpr int kMaxStepBack = 12;
    static constexpr int kAdvancedFromHiscore = 1001;

    // A hint picked by the player's Classic hiscore and wrapped to lines of 21 characters.
    std::string GetEndOfGameHint() const;
    std::string GetClassicHint() const;
    // Breaks at the 22nd character of a line if it is a space, else at the nearest space up to
    // 11 steps back; a line without one breaks 12 characters back, on whatever stands there.
    static std::string FixString(std::string str);
    static int NumberOfLineBreaks(const std::string& str);
};
