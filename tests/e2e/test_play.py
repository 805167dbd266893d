"""One game of several rounds at a one-deck table, played with real clicks and keys: a bet
built on the rack and committed on the red spot, a hit and a stand, a double down, a split
played on the cards themselves, a surrender, insurance against an Ace, a bet taken back before
the deal and the Super 7's side bet; with the pointer's shape over what takes clicks, and the
action buttons' lit and pressed looks.

The seed finder chooses the seed whose rounds deal the kind of hands each round needs; every
card the table log shows is checked against the cards the finder says the shoe holds, and the
money after every round is worked out from those cards and the plays made."""

import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, ScenarioFailure, check, log
from table_play import (ACTION_BUTTONS, ACTION_PANEL, ANY_BALANCE, BET_BACK, ROUND_OVER, ANY_CARD, ANY_RACK, ANY_WINS,
                        ARROW, DEALER_HOLE, DEALER_UP, GREETING, HAND, OPEN_FELT, PLACE_BET,
                        PLAYER_FIRST, PLAYER_SECOND, PLAYER_STEP, SEVENS_CIRCLE, SIDE_BET_PLATE,
                        SPLIT_X, SPOT_CENTRE, WIN_STATUSES, Card, Expected, Score, best_total,
                        cards_in, cards_text, check_dealer_play, dealer_cards, outcome, start_play,
                        status_for)

HOUSE_RULES = {"SideBet": 2, "Surrender": 2, "Insurance": 1, "DealerPeeks": 1, "SplitBase": 1,
               "DoubleDown": 1, "DoubleDownAfterSplit": 1, "NumSplits": 4, "HitSoft17": 0,
               "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0, "SixCardPlayerWin": 0}

# The rounds' cards, in dealing order (player, dealer up, player, hole card, then the rest);
# see seed_finder.cpp. No round deals a blackjack to the player or the dealer, and only round 5
# shows the dealer an Ace.
ROUNDS = [
    # 1: hit once, stand; the player wins.
    "-A -A -A -A total(1,3,5)=..20 vs(1,3,5/2,4,6+)=win",
    # 2: double down; the doubled card does not bust the hand.
    "-A -A -A -A total(1,3,5)=..21",
    # 3: a pair of equal values (no Aces), split; hand 1 takes its second card (5) and one hit
    #    (6) and stands below 21, hand 2 takes its second card (7) and stands below 21.
    "2..T -A 2..T -A same(1,3) total(1,5)=..20 total(1,5,6)=..20 total(3,7)=..20",
    # 4: surrender; no Ace anywhere.
    "-A -A -A -A",
    # 5: the dealer shows an Ace without a blackjack behind it; the player stands and wins
    #    or loses.
    "-A A -A -T vs(1,3/2,4,5+)=win|lose",
    # 6 (after a bet taken back, which deals nothing): a first seven for the Super 7's, a
    #    second card that is not one; the player stands and wins or loses.
    "7 -A -7 -A vs(1,3/2,4,5+)=win|lose",
]
SEED = 514377  # deals ROUNDS: only checked, searched again if it no longer does

# The second insurance question; its line breaks are "\r\n", of which the log keeps the "\r".
SURE_ABOUT_INSURANCE = re.compile(r"question Insurance is a Sucker Bet\. .*Unless you are counting "
                                  r"cards you never take Insurance\.\.\.Never\..*Are you SURE you "
                                  r"want Insurance\?")



def totals_text(cards) -> str:
    """A hand total as the table shows it: "7/17" while an Ace may count 11, else one number."""
    hard, best = sum(card.value for card in cards), best_total(cards)
    return str(hard) if best == hard else ("21" if best == 21 else f"{hard}/{best}")




with Scenario("play") as s:
    deal, t, tl = start_play(s, ROUNDS, HOUSE_RULES, seed=SEED)
    app, table = t.app, t.table
    score = Score()

    def wins() -> str:
        return score.text()


    def check_opening(number: int, mark: int, lines: list) -> list[Card]:
        """The four opening cards lie where they belong; returns the round's cards."""
        dealt = t.check_round_cards(number, mark)
        places = [(x, y) for _, x, y in dealt[:4]]
        check(places == [PLAYER_FIRST, DEALER_UP, PLAYER_SECOND, DEALER_HOLE],
              f"round {number}: the opening cards lie at {places}")
        return deal.rounds[number - 1]

    def deal_round(number: int, shot: str) -> tuple[int, list[Card]]:
        """A left click on the open felt deals round `number` (no insurance question)."""
        mark = tl.mark()
        t.click_open_felt()
        lines = t.wait_for(mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD,
                                  ANY_WINS], f"the deal of round {number}")
        t.shot(shot)
        cards = check_opening(number, mark, lines)
        player, up = [cards[0], cards[2]], cards[1]
        check(f"hand totals Player: {totals_text(player)} vs Dealer: {up.value}" in lines,
              f"round {number}: no hand totals line for {cards_text(player)} against {up}: {lines}")
        return mark, cards

    # ---- a new game -------------------------------------------------------------------------
    mark = tl.mark()
    t.key("ctrl+n")
    t.message(mark, GREETING, "new-game-greeting")
    t.expect("New Game", Expected(balance=100, bet=5, spot=0, status="Bets Please...",
                                  wins="0 - 0 - 0", side_bet="$0"))
    check(tl.last("decks") == "1 Deck", f"the decks label shows {tl.last('decks')!r}")
    t.no_dialogs()
    t.shot("new-game")
    # The pointing hand shows where a click does something.
    t.check_pointer(*OPEN_FELT, ARROW, "the open felt")
    t.check_pointer(*SPOT_CENTRE, HAND, "the red spot")
    stand = ACTION_BUTTONS["stand"]
    t.check_pointer(ACTION_PANEL[0] + stand[0] + 10, ACTION_PANEL[1] + stand[1] + 10, HAND,
                    "the Stand button")
    t.check_pointer(SIDE_BET_PLATE["sevens"][0] + (SEVENS_CIRCLE[0] + SEVENS_CIRCLE[2]) // 2,
                    SIDE_BET_PLATE["sevens"][1] + (SEVENS_CIRCLE[1] + SEVENS_CIRCLE[3]) // 2, HAND,
                    "the Super 7's circle")
    t.check_pointer(SIDE_BET_PLATE["sevens"][0] + 10, SIDE_BET_PLATE["sevens"][1] + 60, ARROW,
                    "the Super 7's plate beside its circle")

    # ---- round 1: a bet built on the rack, committed on the spot; a hit (H), a stand (Stand) -
    for step, action, bet in [("25-chip-left", lambda: t.click_rack(25), 30),
                              ("5-chip-left", lambda: t.click_rack(5), 35),
                              ("5-chip-right", lambda: t.click_rack(5, button=3), 30),
                              ("equals-key", lambda: t.key("equal"), 35)]:
        mark = tl.mark()
        action()
        t.wait_for(mark, [re.compile(r"bet \d+")], f"the bet label after {step}")
        t.shot(f"r1-{step}")
        t.expect(step, Expected(balance=100, bet=bet, spot=0))

    mark = tl.mark()
    t.click_spot()
    t.wait_for(mark, ["bet spot 35", "rack 65", "balance 65"], "the bet committed on the spot")
    t.shot("r1-committed")
    t.expect("the click on the spot", Expected(balance=65, bet=35, spot=35, status="Bets Please..."))

    round_mark, cards = deal_round(1, "r1-dealt")
    t.expect("the deal", Expected(balance=65, bet=35, spot=35, status="Playing...", wins=wins()))
    t.check_pointer(PLAYER_SECOND[0] + 50, PLAYER_SECOND[1] + 80, HAND, "the player's last card")
    t.check_pointer(PLAYER_FIRST[0] + 5, PLAYER_FIRST[1] + 5, ARROW,
                    "the player's first card, under the last")
    t.check_pointer(DEALER_UP[0] + 10, DEALER_UP[1] + 50, ARROW, "the dealer's up card")

    # H: the Hit button looks pressed while the key is down; the card comes as it is let go.
    mark = tl.mark()
    t.wait_button_look("hit", "red", "before H")
    table.focus()
    s.display.key_down("h")
    t.wait_button_look("hit", "green", "with H held down")
    t.shot("r1-h-held-down")
    check(not cards_in(tl.since(mark)), f"H dealt a card before it was let go: {tl.since(mark)}")
    s.display.key_up("h")
    lines = t.wait_for(mark, [ANY_CARD, ANY_WINS], "the hit (H)")
    t.wait_button_look("hit", "red", "after H was let go")
    t.shot("r1-hit")
    dealt = t.check_round_cards(1, round_mark)
    check(dealt[4][1:] == (PLAYER_SECOND[0] + PLAYER_STEP, PLAYER_SECOND[1] + PLAYER_STEP),
          f"the hit card lies at {dealt[4][1:]}")
    player = [cards[0], cards[2], cards[4]]
    check(f"hand totals Player: {totals_text(player)} vs Dealer: {cards[1].value}" in lines,
          f"no hand totals line for {cards_text(player)}: {lines}")
    t.expect("the hit", Expected(balance=65, bet=35, spot=35, status="Playing..."))

    # The Stand button lights under the pointer and looks pressed while the button is down;
    # the stand comes as it is let go.
    left, top, right, bottom = ACTION_BUTTONS["stand"]
    stand_at = table.felt_to_screen(ACTION_PANEL[0] + (left + right) // 2,
                                    ACTION_PANEL[1] + (top + bottom) // 2)
    s.display.move_mouse(*stand_at)
    lit = t.wait_button_look("stand", "green", "with the pointer over Stand")
    t.shot("r1-stand-lit")
    mark = tl.mark()
    s.display.mouse_down(*stand_at)
    s.wait_for_screen(lambda image: t.button_region(image, "stand") != t.button_region(lit, "stand"),
                      5, "the Stand button to look pressed")
    check(t.button_text_colour(s.grab(), "stand") == "green", "the pressed Stand button is not green")
    t.shot("r1-stand-pressed")
    check(len(tl.since(mark)) == 0, f"Stand acted before the button was let go: {tl.since(mark)}")
    s.display.mouse_up(*stand_at)
    t.wait_for(mark, ROUND_OVER + BET_BACK, "the end of round 1 (Stand)")
    t.shot("r1-stand-won")
    dealt = t.check_round_cards(1, round_mark)
    dealer = dealer_cards(dealt)
    result = outcome(player, check_dealer_play(dealer))
    log(f"round 1: {cards_text(player)} against {cards_text(dealer)}: {result}")
    check(result == "win", f"round 1 should be won: {cards_text(player)} against {cards_text(dealer)}")
    score["win"] += 1
    # 35 won at even money: the spot shows 70 and the 70 goes back to the rack.
    check("bet spot 70" in tl.since(mark), f"the won bet did not show 70 on the spot: {tl.since(mark)}")
    t.expect("round 1", Expected(balance=65 + 70, bet=35, spot=0, wins=wins()))
    check(tl.last("status") in WIN_STATUSES, f"round 1 ends with the status {tl.last('status')!r}")
    balance = 135
    t.no_dialogs()

    # ---- round 2: the bet lowered with "-", committed with B; a double down (D) --------------
    for bet in (30, 25, 20, 15, 10):
        mark = tl.mark()
        t.key("minus")
        t.wait_for(mark, [re.compile(r"bet \d+")], "the bet label after '-'")
        t.shot(f"r2-minus-key-bet-{bet}")
        t.expect("'-'", Expected(balance=balance, bet=bet, spot=0))
    mark = tl.mark()
    t.key("b")
    t.wait_for(mark, ["bet spot 10", ANY_RACK, ANY_BALANCE], "the bet committed with B")
    balance -= 10
    t.shot("r2-committed")
    t.expect("B", Expected(balance=balance, bet=10, spot=10))

    round_mark, cards = deal_round(2, "r2-dealt")
    mark = tl.mark()
    t.key("d")
    # The stake doubles on the spot, one card comes, and the dealer plays.
    lines = t.wait_for(mark, ["bet spot 20", ANY_CARD] + ROUND_OVER, "the double down (D)")
    balance -= 10
    player = [cards[0], cards[2], cards[4]]
    dealer = dealer_cards(t.check_round_cards(2, round_mark))
    result = outcome(player, check_dealer_play(dealer))
    log(f"round 2: doubled {cards_text(player)} against {cards_text(dealer)}: {result}")
    back = {"win": 40, "lose": 0, "push": 20}[result]
    if back:
        lines = t.wait_for(mark, ["bet spot 20", ANY_CARD] + ROUND_OVER + BET_BACK,
                           "the doubled stake back")
    t.shot(f"r2-doubled-{result}")
    check(f"balance {balance}" in lines[:lines.index(next(l for l in lines if l.startswith('card ')))],
          f"the doubled stake was not taken from the balance before the card: {lines}")
    check(tl.last("status") in status_for(result), f"round 2 ends with the status {tl.last('status')!r}")
    if result == "win":
        check("bet spot 40" in lines, f"the won double did not show 40 on the spot: {lines}")
    score[result] += 1
    balance += back
    t.expect("round 2", Expected(balance=balance, bet=10, spot=0, wins=wins()))
    t.no_dialogs()

    # ---- round 3: a split (Split button), both hands played on their cards ------------------
    mark = tl.mark()
    t.click_spot()
    t.wait_for(mark, ["bet spot 10", ANY_RACK, ANY_BALANCE], "the bet committed on the spot")
    balance -= 10
    t.expect("the click on the spot", Expected(balance=balance, bet=10, spot=10))
    round_mark, cards = deal_round(3, "r3-dealt")

    mark = tl.mark()
    t.click_button("split")
    lines = t.wait_for(mark, ["bet spot 20", ANY_CARD, ANY_WINS], "the split (Split)")
    balance -= 10
    t.shot("r3-split")
    dealt = t.check_round_cards(3, round_mark)
    check(dealt[4][1:] == PLAYER_SECOND, f"hand 1's second card lies at {dealt[4][1:]}")
    hand1, hand2 = [cards[0], cards[4]], [cards[2]]
    check(f"hand totals Player: {totals_text(hand1)} vs Dealer: {cards[1].value}" in lines,
          f"no hand totals line for hand 1 ({cards_text(hand1)}): {lines}")
    t.expect("the split", Expected(balance=balance, bet=10, spot=20, status="Playing..."))

    mark = tl.mark()
    t.click_card(*PLAYER_SECOND, button=1)  # a left click on hand 1's last card: hit
    t.wait_for(mark, [ANY_CARD, ANY_WINS], "the hit on hand 1 (left click on its card)")
    t.shot("r3-hand1-hit")
    dealt = t.check_round_cards(3, round_mark)
    hit_at = (PLAYER_SECOND[0] + PLAYER_STEP, PLAYER_SECOND[1] + PLAYER_STEP)
    check(dealt[5][1:] == hit_at, f"hand 1's hit lies at {dealt[5][1:]}")
    hand1.append(cards[5])

    mark = tl.mark()
    t.click_card(*hit_at, button=3)  # a right click on hand 1's last card: stand
    lines = t.wait_for(mark, [ANY_CARD, ANY_WINS], "hand 2's second card after hand 1 stood")
    t.shot("r3-hand1-stand")
    dealt = t.check_round_cards(3, round_mark)
    hand2_second = (SPLIT_X[0] + PLAYER_STEP, PLAYER_SECOND[1])
    check(dealt[6][1:] == hand2_second, f"hand 2's second card lies at {dealt[6][1:]}")
    hand2.append(cards[6])
    check(f"hand totals Player: {totals_text(hand2)} vs Dealer: {cards[1].value}" in lines,
          f"no hand totals line for hand 2 ({cards_text(hand2)}): {lines}")

    mark = tl.mark()
    t.click_card(*hand2_second, button=3)  # a right click on hand 2's last card: stand
    t.wait_for(mark, ROUND_OVER, "the end of round 3 (right click on hand 2)", timeout=40)
    dealer = dealer_cards(t.check_round_cards(3, round_mark))
    dealer_total = check_dealer_play(dealer)
    results = [outcome(hand1, dealer_total), outcome(hand2, dealer_total)]
    log(f"round 3: {cards_text(hand1)} and {cards_text(hand2)} against {cards_text(dealer)}: {results}")
    # Each hand's 10: a win shows 20 on the spot, a push keeps its 10, a loss takes it.
    back = sum({"win": 20, "lose": 0, "push": 10}[r] for r in results)
    if back:
        t.wait_for(mark, ROUND_OVER + BET_BACK, "the split stakes back")
    t.shot(f"r3-over-{results[0]}-{results[1]}")
    for r in results:
        score[r] += 1
    balance += back
    check(tl.last("status") in status_for(results[1]),
          f"round 3 ends with the status {tl.last('status')!r} after hand 2's {results[1]}")
    t.expect("round 3", Expected(balance=balance, bet=10, spot=0, wins=wins()))
    t.no_dialogs()

    # ---- round 4: a surrender (R) -----------------------------------------------------------
    mark = tl.mark()
    t.click_spot()
    t.wait_for(mark, ["bet spot 10", ANY_RACK, ANY_BALANCE], "the bet committed on the spot")
    balance -= 10
    round_mark, cards = deal_round(4, "r4-dealt")
    mark = tl.mark()
    t.key("r")
    lines = t.wait_for(mark, ["bet spot 5", "status Surrendered"] + ROUND_OVER + BET_BACK,
                       "the surrender (R)")
    t.shot("r4-surrendered")
    t.check_round_cards(4, round_mark)
    check(len(cards_in(lines)) == 0, f"a card was dealt after the surrender: {lines}")
    score["lose"] += 1
    balance += 5  # half of the 10 comes back
    t.expect("round 4", Expected(balance=balance, bet=10, spot=0, status="Surrendered", wins=wins()))
    t.no_dialogs()

    # ---- round 5: insurance against the dealer's Ace (Yes twice); a stand (S) ----------------
    for bet in (15, 20):
        mark = tl.mark()
        t.key("equal")
        t.wait_for(mark, [re.compile(r"bet \d+")], "the bet label after '='")
        t.shot(f"r5-equals-key-bet-{bet}")
        t.expect("'='", Expected(balance=balance, bet=bet, spot=0))
    # A click on the lower right of the dollar sign, where no chip is to be seen yet.
    mark = tl.mark()
    t.click(243, 236)
    try:
        t.wait_for(mark, ["bet spot 20", ANY_RACK, ANY_BALANCE], "the bet committed on the spot",
                   timeout=5)
    except ScenarioFailure as failure:
        log(str(failure).split("; the table log")[0])
        t.fault("a left click on the dollar sign at (243, 236) did not commit the bet: the chips "
              "added with '=' are not on the spot yet, but where they will lie they take the "
              "click", "r5-spot-click-ignored")
        mark = tl.mark()
        t.click_spot()
        t.wait_for(mark, ["bet spot 20", ANY_RACK, ANY_BALANCE], "the bet committed on the spot")
    balance -= 20
    t.shot("r5-committed")

    round_mark = tl.mark()
    t.click_open_felt()
    t.question(round_mark, "Would You Like Insurance?", "Insurance", ["alt+y"], "r5-insurance-question")
    t.question(round_mark, SURE_ABOUT_INSURANCE, "Attention", ["Return"], "r5-insurance-are-you-sure")
    t.wait_for(round_mark, ["insurance 10"], "the insurance chips")
    t.message(round_mark, "Dealer does not have BlackJack.", "r5-no-dealer-blackjack")
    lines = t.wait_for(round_mark, ["status Lost Insurance.", ANY_WINS], "the insurance lost")
    t.shot("r5-insurance-lost")
    cards = check_opening(5, round_mark, lines)
    check(cards[1].rank == 1, f"round 5's dealer shows {cards[1]}")
    # Half the bet goes on insurance; it is lost, and the insurance chips go.
    balance -= 10
    after_question = lines[lines.index("insurance 10"):]
    check(f"balance {balance}" in after_question,
          f"the insurance was not taken from the balance: {after_question}")
    check(tl.last("insurance") == "0", f"the insurance chips show {tl.last('insurance')!r} after it was lost")
    t.expect("the lost insurance", Expected(balance=balance, bet=20, spot=20,
                                            status="Lost Insurance.", wins=wins()))

    result, _, player, dealer = t.stand_and_settle(5, round_mark, lambda: t.key("s"), "S",
                                                   "r5-stand")
    log(f"round 5: {cards_text(player)} against {cards_text(dealer)}: {result}")
    if result == "win":
        balance += 40
    score[result] += 1
    check(tl.last("status") in status_for(result), f"round 5 ends with the status {tl.last('status')!r}")
    t.expect("round 5", Expected(balance=balance, bet=20, spot=0, wins=wins()))
    t.no_dialogs()

    # ---- a bet taken back: committed, then a right click on the spot --------------------------
    mark = tl.mark()
    t.click_spot()
    t.wait_for(mark, ["bet spot 20", ANY_RACK, ANY_BALANCE], "the bet committed on the spot")
    t.shot("bet-back-committed")
    t.expect("the click on the spot", Expected(balance=balance - 20, bet=20, spot=20))
    mark = tl.mark()
    t.click_spot(button=3)
    t.wait_for(mark, [f"balance {balance}", "bet 20"] + BET_BACK, "the bet taken back (right click)")
    t.shot("bet-back-taken")
    t.expect("the right click on the spot", Expected(balance=balance, bet=20, spot=0, wins=wins()))
    # With nothing on the spot, a click on the felt deals nothing: it asks for a bet.
    mark = tl.mark()
    t.click_open_felt()
    t.message(mark, PLACE_BET, "bet-back-place-your-bet")
    check(not cards_in(tl.since(mark)), f"cards were dealt without a bet: {tl.since(mark)}")
    t.expect("a click on the felt without a bet",
             Expected(balance=balance, bet=20, spot=0, status="Bets Please..."))

    # ---- round 6: the Super 7's side bet (a click on its circle), B, a stand (Stand) ---------
    mark = tl.mark()
    t.click_plate("sevens", SEVENS_CIRCLE)
    t.wait_for(mark, ["side bet $1", ANY_RACK, ANY_BALANCE], "the Super 7's bet")
    balance -= 1
    t.shot("r6-super-sevens-bet")
    t.expect("the click on the Super 7's circle", Expected(balance=balance, bet=20, spot=0, side_bet="$1"))
    # The table's keys still work after a click on a side-bet plate.
    mark = tl.mark()
    t.key("b")
    try:
        t.wait_for(mark, ["bet spot 20", ANY_RACK, ANY_BALANCE], "the bet committed with B", timeout=5)
    except ScenarioFailure as failure:
        log(str(failure).split("; the table log")[0])
        t.fault("B did not commit the bet after a click on the Super 7's circle (does the plate keep "
              "the keyboard focus and swallow the key?)", "r6-b-ignored")
        mark = tl.mark()
        t.click_spot()
        t.wait_for(mark, ["bet spot 20", ANY_RACK, ANY_BALANCE], "the bet committed on the spot")
    balance -= 20
    t.expect("the commit", Expected(balance=balance, bet=20, spot=20, side_bet="$1"))

    round_mark = tl.mark()
    t.click_open_felt()
    lines = t.wait_for(round_mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD,
                                    ANY_WINS], "the deal of round 6")
    t.shot("r6-dealt")
    cards = check_opening(6, round_mark, lines)
    # A seven first and any other card second pays $3 (the $1 stake stays lost).
    check("super sevens $3" in lines, f"no Super 7's win of $3 for {cards[0]} {cards[2]}: {lines}")
    balance += 3
    t.expect("the deal", Expected(balance=balance, bet=20, spot=20, status="Playing..."))

    result, _, player, dealer = t.stand_and_settle(6, round_mark, lambda: t.click_button("stand"), "Stand",
                                                   "r6-stand")
    log(f"round 6: {cards_text(player)} against {cards_text(dealer)}: {result}")
    if result == "win":
        balance += 40
    score[result] += 1
    check(tl.last("status") in status_for(result), f"round 6 ends with the status {tl.last('status')!r}")
    t.expect("round 6", Expected(balance=balance, bet=20, spot=0, wins=wins(), side_bet="$0"))
    log(f"the game ends with {balance} at the table after {score.hands()} hands: {wins()}")

    # ---- the end -------------------------------------------------------------------------
    t.no_dialogs()
    app.key("ctrl+x")
    status = app.wait_exit(15)
    check(status == 0, f"Ctrl+X ended the program with status {status}")
    t.check_no_faults()
