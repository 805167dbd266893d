#include "core/training/strategy_advice.h"

#include <functional>

namespace brelvan::training {

namespace {

const std::string FairChance = "The Dealer has a fair chance of busting";
const std::string GoodChance = "The Dealer has a good chance of busting";
const std::string LittleChance = "You have little chance of winning the hand so you might as "
                                 "well take advantage of this House Rule.";

bool weakUpCard(int value) {
    return value >= 2 && value <= 6;
}
bool strongUpCard(int value) {
    return value == 1 || value >= 7;
}

// The dealer's bust chance for an up-card of 2 to 6, or nothing for a strong card.
std::string bustChance(int value) {
    if (value == 2 || value == 3) {
        return FairChance;
    }
    if (value >= 4 && value <= 6) {
        return GoodChance;
    }
    return {};
}

bool rowAll(const WrongAction& wrong, int row, int fromColumn, int toColumn,
            const std::function<bool(StrategyCode)>& test) {
    for (int column = fromColumn; column <= toColumn; ++column) {
        if (!test(wrong.tables.code(wrong.lookup.table, cellIndex(row, column)))) {
            return false;
        }
    }
    return true;
}

bool isSplitCode(StrategyCode code) {
    return firstPlay(code) == Play::Split;
}
bool isDoubleCode(StrategyCode code) {
    return firstPlay(code) == Play::DoubleDown;
}

std::string softAdvice(const WrongAction& wrong) {
    const std::string& play = wrong.recommended;
    const int up = wrong.upCard.value;
    const std::string tail = " on a Soft " + std::to_string(wrong.lookup.total) + " with a " +
                             wrong.upCard.name + " showing.";
    std::string sentence;
    if (play == "S") {
        sentence = "You must Stand" + tail;
    } else if (play == "H") {
        sentence = "You must Hit" + tail;
    } else if (play == "D") {
        sentence = "You must Double Down" + tail;
    }
    std::string explanation;
    if (play == "S" && weakUpCard(up) && wrong.action == "D") {
        explanation = "Even though the dealer has a Bust card, you have a good hand and taking "
                      "another card could mess it up.";
    } else if ((play == "H" || play == "D") && weakUpCard(up)) {
        explanation = bustChance(up) + " and your hand can't be hurt by taking another card.";
    }
    return sentence + "\n" + explanation;
}

std::string pairAdvice(const WrongAction& wrong) {
    const std::string& play = wrong.recommended;
    const int up = wrong.upCard.value;
    const int pairValue = wrong.hand.item(1)->value;
    const std::string showing = " with a " + wrong.upCard.name + " showing.";
    const std::string pairOf = "a Pair of " + wrong.hand.item(1)->name + "'s" + showing;
    std::string sentence;
    std::string explanation;
    if (play == "S") {
        sentence = wrong.lookup.pairByValue ? "You must Stand on 20" + showing
                                            : "You must Stand on " + pairOf;
    } else if (play == "H") {
        sentence = "You must Hit " + pairOf;
    } else if (play == "D") {
        sentence = "You must Double Down on " + pairOf;
    } else if (play == "P") {
        sentence = "You must Split " + pairOf;
    } else if (play == "R") {
        sentence = "You must Surrender on " + std::to_string(wrong.hand.hardTotal()) + showing;
        explanation = LittleChance;
    }

    const int row = wrong.lookup.row;
    const bool splitAction = wrong.action == "P";
    const bool alwaysSplit = rowAll(wrong, row, 1, 10, isSplitCode);
    const bool neverSplit = rowAll(wrong, row, 1, 10, std::not_fn(isSplitCode));
    if (pairValue == 1 || pairValue == 8) {
        const std::string pair = pairValue == 1 ? "Aces" : "8's";
        if (!splitAction && alwaysSplit) {
            explanation = wrong.firstPossible ? "You should Always split a pair of " + pair +
                                                    " regardless of what the dealer is showing."
                                              : "You'd normally split this pair of " + pair +
                                                    " regardless of what the dealer is showing.";
        }
    } else if (pairValue == 5) {
        if (splitAction && neverSplit) {
            explanation = wrong.wording == AdviceWording::Drills
                              ? "You should never split a pair of 5's because total of 10 is a "
                                "better bet.\n"
                              : "You should never split a pair of 5's because a total of 10 is a "
                                "better bet.\n";
        }
        if (wrong.action == "D" && rowAll(wrong, row, 9, 10, std::not_fn(isDoubleCode)) &&
            rowAll(wrong, row, 1, 8, isDoubleCode)) {
            explanation += "You should Double Down a pair of fives on everything but a 10 or Ace.";
        }
    } else if (pairValue == 10) {
        if (splitAction && neverSplit) {
            explanation = "You should never split a pair of 10's or Face Cards because a total "
                          "of 20 is better.";
        }
    } else if (play == "P") {
        if (strongUpCard(up)) {
            explanation += "The Dealer has a Strong Card so Splitting this pair could help "
                           "minimize your losses.  This is known as Defensive Splitting.";
        } else {
            explanation += (up <= 3 ? FairChance : GoodChance) +
                           " so splitting this pair could double your winnings. This is known "
                           "as Offensive Splitting.";
        }
    }
    return sentence + "\n" + explanation;
}

std::optional<std::string> hardAdvice(const WrongAction& wrong) {
    const std::string& play = wrong.recommended;
    const int up = wrong.upCard.value;
    const int total = wrong.lookup.total;
    const std::string hard = holdsAce(wrong.hand) ? " a Hard" : "";
    const bool drills = wrong.wording == AdviceWording::Drills;
    // The drills leave " a Hard" out of the standing rules.
    const std::string presetHard = drills ? "" : hard;
    const std::string onTotal =
        hard + " " + std::to_string(total) + " with a " + wrong.upCard.name + " showing.";
    const std::string usually11 =
        "You usually Double Down on" + hard + " 11 unless the Dealer is showing an Ace.";
    const std::string usually10 =
        "You usually Double Down on" + hard + " 10 unless the Dealer is showing a 10 or Ace.";
    const auto rowsHold = [&](int fromRow, int toRow, StrategyCode code) {
        for (int row = fromRow; row <= toRow; ++row) {
            for (int column = 1; column <= 10; ++column) {
                if (wrong.tables.code(StrategyTable::Hard, cellIndex(row, column)) == code) {
                    return true;
                }
            }
        }
        return false;
    };

    std::string explanation;
    if (total >= 18 && total <= 21) {
        explanation = "You should always stand on" + presetHard + " 18 to 21.";
    } else if (total == 17 && rowAll(wrong, 1, 1, 10, [](StrategyCode code) {
                   return code == StrategyCode::Stand;
               })) {
        explanation = "Always Stand on" + presetHard + " 17 to 21.";
    } else if (total < 8 && !rowsHold(7, 10, StrategyCode::Stand)) {
        explanation = "You should never stand on" + presetHard + " 11 or Less.";
    }

    std::string sentence;
    if (play == "S") {
        sentence = "You must stand on" + onTotal;
        if (weakUpCard(up)) {
            explanation += " " + bustChance(up) + " and you might bust if you take another card.";
        }
    } else if (play == "H") {
        sentence = "You must hit on" + onTotal;
        if (wrong.action != "D") {
            if (strongUpCard(up)) {
                explanation = "The Dealer has a Strong card so hitting will increase your chance "
                              "of winning the hand.";
            }
        } else if (total == 11) {
            explanation = drills ? "You usually Double Down on" + hard +
                                       "  11 unless the Dealer is showing an Ace."
                                 : usually11;
        } else if (total == 10) {
            explanation = usually10;
        }
    } else if (play == "D") {
        if (wrong.hand.count() != 2) {
            return std::nullopt;
        }
        sentence = "You must Double Down on" + onTotal;
        if (weakUpCard(up)) {
            explanation = bustChance(up) + " and you could double your winnings by Doubling Down.";
        }
        if (total == 11) {
            explanation += " " + usually11;
        } else if (total == 10) {
            explanation += " " + usually10;
        }
    } else if (play == "R") {
        sentence = "You must Surrender on" + onTotal;
        explanation = LittleChance;
    } else {
        return std::nullopt;
    }
    return sentence + " " + explanation;
}

} // namespace

std::string errorLogLine(const Hand& hand, const Card& upCard, const std::string& action,
                         const std::string& recommended) {
    std::string line = "Player ";
    for (const Card& card : hand) {
        line += card.name + " ";
    }
    return line + " vs Dealer's " + upCard.name + "     You " + playWord(action) +
           " when you should have " + playWord(recommended) + ".\r\n";
}

std::optional<std::string> adviceFor(const WrongAction& wrong) {
    switch (wrong.lookup.kind) {
    case HandKind::Soft:
        return softAdvice(wrong);
    case HandKind::Pair:
        return pairAdvice(wrong);
    case HandKind::Hard:
        return hardAdvice(wrong);
    }
    return std::nullopt;
}

} // namespace brelvan::training
