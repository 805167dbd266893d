"""A game at a one-deck table with the Over/Under 13 side bet, played with real clicks and
keys: Over chosen with O and its stake raised with "," and the Left arrow and lowered with
"."; Under chosen with U on a hand of exactly 13; a bet taken back with V; insurance won
against a dealer blackjack; a double down that busts; a dealer blackjack behind a ten that only
shows at the end; and a bet built on the rack but never committed when the felt is clicked.

As in test_play.py the seed finder chooses the rounds' cards, the table log's cards are
checked against them, and the money is worked out from them after every round."""

import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, ScenarioFailure, check, log
from table_play import (ANY_BALANCE, BET_BACK, ROUND_OVER, ANY_CARD, ANY_RACK, ANY_WINS, DEALER_HOLE, DEALER_UP,
                        GREETING, PLACE_BET, PLAYER_FIRST, PLAYER_SECOND, WIN_STATUSES, Expected,
                        Score, best_total, cards_in, cards_text, check_dealer_play, dealer_cards,
                        hard_total, outcome, start_play, status_for)

HOUSE_RULES = {"SideBet": 3, "Surrender": 1, "Insurance": 1, "DealerPeeks": 1, "SplitBase": 2,
               "DoubleDown": 1, "HitSoft17": 0, "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0,
               "SixCardPlayerWin": 0}

# The rounds' cards in dealing order (see seed_finder.cpp). Over wins on 14 or more, Under on
# 12 or less, with each Ace 1.
ROUNDS = [
    # 1: Over with 14 or more in the first two cards; a stand that wins or loses.
    "-A -A -A -A sum(1,3)=14.. vs(1,3/2,4,5+)=win|lose",
    # 2: Under with exactly 13, which loses either way; a stand that wins or loses.
    "-A -A -A -A sum(1,3)=13 vs(1,3/2,4,5+)=win|lose",
    # 3: the dealer's Ace with a ten behind it: insurance wins, the hand loses.
    "-A A -A T",
    # 4: a double down that busts.
    "-A -A -A -A sum(1,3)=12..20 total(1,3,5)=22..",
    # 5: the dealer's ten with an Ace behind it, not peeked at (the dealer peeks under an Ace
    #    only): the player stands and loses to a blackjack shown at the end, with no status text.
    "-A T -A A",
    # 6: whatever a bet that was never committed deals.
    "-A -A -A -A",
]
SEED = 842929  # deals ROUNDS: only checked, searched again if it no longer does

SURE_ABOUT_INSURANCE = re.compile(r"question Insurance is a Sucker Bet\. .*Are you SURE you want "
                                  r"Insurance\?")



with Scenario("play_over_under") as s:
    deal, t, tl = start_play(s, ROUNDS, HOUSE_RULES, seed=SEED)
    app, table = t.app, t.table
    score = Score()

    def wins() -> str:
        return score.text()


    def commit(how: str, bet: int, balance_after: int, side_bet: str = "$0") -> None:
        mark = tl.mark()
        if how == "spot":
            t.click_spot()
        else:
            t.key("b")
        t.wait_for(mark, [f"bet spot {bet}", ANY_RACK, ANY_BALANCE], f"the bet committed ({how})")
        t.expect(f"the commit ({how})", Expected(balance=balance_after, bet=bet, spot=bet,
                                                 side_bet=side_bet))

    def deal_round(number: int, shot: str, how: str = "felt") -> int:
        mark = tl.mark()
        if how == "felt":
            t.click_open_felt()
        else:
            t.click_button("hit")  # Hit/Deal
        t.wait_for(mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD, ANY_WINS],
                   f"the deal of round {number} ({how})")
        t.shot(shot)
        t.check_round_cards(number, mark)
        return mark

    def side_bet_step(key: str, stake: int, balance: int, what: str, shot: str) -> None:
        mark = tl.mark()
        t.key(key)
        t.wait_for(mark, [f"side bet ${stake}", ANY_RACK, ANY_BALANCE], f"the side bet after {what}")
        t.shot(shot)
        t.expect(what, Expected(balance=balance, side_bet=f"${stake}", spot=0))

    # ---- a new game -------------------------------------------------------------------------
    mark = tl.mark()
    t.key("ctrl+n")
    t.message(mark, GREETING, "new-game-greeting")
    t.expect("New Game", Expected(balance=100, bet=5, spot=0, status="Bets Please...",
                                  wins="0 - 0 - 0", side_bet="$0"))
    t.shot("new-game")
    balance = 100

    # ---- round 1: Over (O), the stake raised with "," and Left, lowered with "." -------------
    mark = tl.mark()
    t.key("KP_Add")  # the numeric pad's plus raises the bet by the increment
    t.wait_for(mark, [re.compile(r"bet \d+")], "the bet label after the numeric pad's +")
    t.expect("numeric pad +", Expected(balance=100, bet=10, spot=0))
    t.wait_over_under_mark(None, "New Game")
    t.key("o")
    t.wait_over_under_mark("over", "O")
    t.shot("r1-over-chosen")
    side_bet_step("comma", 5, 95, "','", "r1-side-bet-comma")
    side_bet_step("Left", 10, 90, "Left", "r1-side-bet-left")
    side_bet_step("period", 5, 95, "'.'", "r1-side-bet-period")
    t.wait_over_under_mark("over", "',', Left and '.'")
    balance = 95
    commit("spot", 10, balance - 10, "$5")
    balance -= 10
    round_mark = deal_round(1, "r1-dealt")
    cards = deal.rounds[0]
    result, lines, player, dealer = t.stand_and_settle(1, round_mark, lambda: t.key("s"), "S",
                                                       "r1-over-won")
    first_two = hard_total(player)
    log(f"round 1: Over on {cards_text(player)} ({first_two}) against {cards_text(dealer)}: {result}")
    t.wait_over_under_mark(None, "the end of the round")
    # Over wins on 14 or more: the 5 comes back with 5 more, as the hole card turns.
    check(first_two >= 14, f"round 1's first two cards total {first_two}")
    settled = lines.index(next(line for line in lines if line.startswith("hand totals")))
    check(f"balance {balance + 10}" in lines[settled:],
          f"the won Over bet did not bring 10 back: {lines}")
    balance += 10
    balance += {"win": 20, "lose": 0}[result]
    score[result] += 1
    check(tl.last("status") in status_for(result), f"round 1 ends with the status {tl.last('status')!r}")
    t.expect("round 1", Expected(balance=balance, bet=10, spot=0, wins=wins(), side_bet="$0"))
    t.no_dialogs()

    # ---- round 2: Under (U) on 13; B, V (the bet back), B again; Hit/Deal; Stand -------------
    t.key("u")
    t.wait_over_under_mark("under", "U")
    side_bet_step("comma", 5, balance - 5, "','", "r2-under-side-bet")
    t.wait_over_under_mark("under", "','")
    balance -= 5
    commit("key", 10, balance - 10, "$5")
    mark = tl.mark()
    t.key("v")
    t.wait_for(mark, [f"balance {balance}", "bet 10"] + BET_BACK, "the bet taken back (V)")
    t.shot("r2-bet-taken-back")
    t.expect("V", Expected(balance=balance, bet=10, spot=0, side_bet="$5"))
    commit("key", 10, balance - 10, "$5")
    balance -= 10
    round_mark = deal_round(2, "r2-dealt", how="button")
    cards = deal.rounds[1]
    result, lines, player, dealer = t.stand_and_settle(2, round_mark, lambda: t.click_button("stand"), "Stand",
                                                       "r2-under-lost")
    first_two = hard_total(player)
    log(f"round 2: Under on {cards_text(player)} ({first_two}) against {cards_text(dealer)}: {result}")
    # 13 is neither over nor under: the 5 is lost.
    check(first_two == 13, f"round 2's first two cards total {first_two}")
    balance += {"win": 20, "lose": 0}[result]
    score[result] += 1
    check(tl.last("status") in status_for(result), f"round 2 ends with the status {tl.last('status')!r}")
    t.expect("round 2", Expected(balance=balance, bet=10, spot=0, wins=wins(), side_bet="$0"))
    t.no_dialogs()

    # ---- round 3: insurance (Alt+Y twice) against an Ace with a ten behind it ----------------
    commit("spot", 10, balance - 10)
    balance -= 10
    round_mark = tl.mark()
    t.click_open_felt()
    t.question(round_mark, "Would You Like Insurance?", "Insurance", ["alt+y"], "r3-insurance-question")
    t.question(round_mark, SURE_ABOUT_INSURANCE, "Attention", ["alt+y"], "r3-insurance-are-you-sure")
    t.wait_for(round_mark, ["insurance 5"], "the insurance chips")
    balance -= 5
    mark = tl.mark()
    t.message(round_mark, "Dealer has BlackJack.", "r3-dealer-blackjack")
    t.wait_for(mark, ["insurance 10"], "the insurance's winnings on the felt")
    t.shot("r3-insurance-paid")  # shown for a second, between the draw pauses
    lines = t.wait_for(round_mark, ["status Won Insurance.", "status Dealer Wins", ANY_WINS],
                       "the insurance won and the hand lost")
    t.shot("r3-insurance-won")
    dealt = t.check_round_cards(3, round_mark)
    check(len(dealt) == 4, f"cards were drawn after the dealer's blackjack: {lines}")
    # The insurance of 5 pays 2 to 1: 15 comes back; the bet of 10 is lost.
    paid = lines[lines.index("insurance 5"):]
    check(f"balance {balance + 15}" in paid, f"the insurance did not bring 15 back: {paid}")
    check("insurance 10" in paid, f"the insurance's winnings (10) were not shown: {paid}")
    balance += 15
    score["lose"] += 1
    t.expect("round 3", Expected(balance=balance, bet=10, spot=0, status="Dealer Wins", wins=wins()))
    check(tl.last("insurance") == "0", f"the insurance chips show {tl.last('insurance')!r} after the round")
    t.no_dialogs()

    # ---- round 4: a double down (Double Down button) that busts ------------------------------
    commit("key", 10, balance - 10)
    balance -= 10
    round_mark = deal_round(4, "r4-dealt")
    cards = deal.rounds[3]
    mark = tl.mark()
    t.click_button("double")
    # The stake doubles, the card busts the hand, the hole card turns, the rack shows what is
    # left; the round then ends with the wins line counting the loss.
    lines = t.wait_for(mark, ["bet spot 20", ANY_CARD, "status Player Busts", "bet spot 0",
                              "side bet $0", ANY_RACK, ANY_BALANCE,
                              re.compile(r"side bet \$0|wins \d+ - \d+ - \d+")],
                       "the double down (Double Down)")
    balance -= 10
    player = [cards[0], cards[2], cards[4]]
    check(best_total(player) > 21, f"round 4's doubled hand {cards_text(player)} does not bust")
    t.check_round_cards(4, round_mark)
    score["lose"] += 1
    if not lines[-1].startswith("wins"):
        try:
            t.wait_for(mark, [re.compile(r"wins \d+ - \d+ - \d+")], "the wins line", timeout=3)
        except ScenarioFailure:
            pass
    if tl.last("wins") != wins():
        t.fault(f"after a double down that busts, the wins line still shows {tl.last('wins')!r}, "
                f"not {wins()!r}", "r4-wins-line")
    t.shot("r4-doubled-bust")
    t.expect("round 4", Expected(balance=balance, bet=10, spot=0, status="Player Busts"))
    t.no_dialogs()

    # ---- round 5: a dealer blackjack behind a ten, shown at the end ----------------------------
    commit("spot", 10, balance - 10)
    balance -= 10
    round_mark = deal_round(5, "r5-dealt")
    cards = deal.rounds[4]
    mark = tl.mark()
    t.key("s")
    lines, messages = t.wait_dismissing_messages(mark, ROUND_OVER, "the end of round 5 (S)", "r5")
    t.shot("r5-dealer-blackjack")
    log(f"round 5: {cards_text([cards[0], cards[2]])} against {cards_text([cards[1], cards[3]])}; "
        f"messages: {messages}")
    check(len(t.check_round_cards(5, round_mark)) == 4, f"a card was drawn to a blackjack: {lines}")
    check("hand totals Player: %d vs Dealer: 21" % best_total([cards[0], cards[2]]) in lines,
          f"the dealer's blackjack was not shown as 21: {lines}")
    score["lose"] += 1
    t.expect("round 5", Expected(balance=balance, bet=10, spot=0, wins=wins()))
    # A blackjack found only at the end takes the first bet without a status text of its own.
    check(tl.last("status") == "Playing...",
          f"a status was shown for the loss to a late blackjack: {tl.last('status')!r}")
    t.no_dialogs()

    # ---- a bet built on the rack and not committed: a click on the felt -----------------------
    mark = tl.mark()
    t.click_rack(5)
    t.wait_for(mark, ["bet 15"], "the bet label after a click on the rack's 5")
    t.shot("r6-bet-not-committed")
    mark = tl.mark()
    t.click_open_felt()
    lines = t.wait_for(mark, [re.compile(r"message .*|wins \d+ - \d+ - \d+")],
                       "the answer to a click on the felt")
    dealt = cards_in(lines)
    if dealt:
        t.shot("r6-felt-clicked")
        before_cards = lines[:lines.index(next(line for line in lines if line.startswith("card ")))]
        if f"balance {balance - 15}" not in before_cards:
            t.fault("a click on the felt dealt a round for a bet built on the rack but never "
                    f"committed, and took nothing from the balance (still {tl.last('balance')})",
                    "r6-uncommitted-bet-dealt")
    else:
        t.message(mark, PLACE_BET, "r6-place-your-bet")
        check(not cards_in(tl.since(mark)), f"cards were dealt after the message: {tl.since(mark)}")
        t.expect("a click on the felt without a committed bet",
                 Expected(balance=balance, bet=15, spot=0, status="Bets Please..."))
    log(f"the game ends with {balance} at the table after {score.hands()} hands: {wins()}")

    # ---- the end -------------------------------------------------------------------------
    t.no_dialogs()
    app.key("ctrl+x")
    status = app.wait_exit(15)
    check(status == 0, f"Ctrl+X ended the program with status {status}")
    t.check_no_faults()
