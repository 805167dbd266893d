#include "core/guide/tours.h"

#include "core/shell/fault_tags.h"

#include <cmath>

namespace brelvan::guide {

namespace {

using Kind = TourStep::Kind;

constexpr int Merlin = 1;
constexpr int Peedy = 2;

int whole(double value) {
    return static_cast<int>(std::nearbyint(value)); // halves to even
}

// Builds a tour's steps in the order they are written.
class Script {
public:
    Script& place(TourPoint point) {
        add(Kind::Place).point = point;
        return *this;
    }
    Script& show() {
        add(Kind::Show);
        return *this;
    }
    Script& play(std::string animation) {
        add(Kind::Play).text = std::move(animation);
        return *this;
    }
    Script& say(std::string sentence) {
        add(Kind::Speak).text = std::move(sentence);
        return *this;
    }
    Script& moveTo(TourPoint point) {
        add(Kind::MoveTo).point = point;
        return *this;
    }
    Script& pointBy(int offset) {
        add(Kind::PointBy).offset = offset;
        return *this;
    }
    Script& wait() {
        add(Kind::Wait);
        return *this;
    }
    Script& newGame() {
        add(Kind::NewGame);
        return *this;
    }
    Script& open(TourWindow window) {
        add(Kind::OpenWindow).window = window;
        return *this;
    }
    Script& chooseFile() {
        add(Kind::ChooseFile);
        return *this;
    }
    Script& close(TourWindow window) {
        add(Kind::CloseWindow).window = window;
        return *this;
    }
    Script& end() {
        add(Kind::Hide);
        return *this;
    }

    std::vector<TourStep> steps() && { return std::move(steps_); }

private:
    TourStep& add(Kind kind) {
        TourStep& step = steps_.emplace_back();
        step.kind = kind;
        return step;
    }

    std::vector<TourStep> steps_;
};

Script opening(std::string welcome) {
    Script script;
    script.place(TourPoint::Start)
        .show()
        .play("Greet")
        .say(welcome + " If you want to cancel my tour at any time, just " +
             " right click me and select Hide.")
        .play("Pleased")
        .say("Let's get started, shall we...");
    return script;
}

std::vector<TourStep> gettingStarted(const std::string& title, int agentChar) {
    Script script = opening("Welcome to " + title + ".");
    script.moveTo(TourPoint::Menu)
        .pointBy(-100)
        .say("To start playing right away, you need to select 'New Game' from the File Menu.  "
             "I'll do that for you now... ")
        .wait()
        .newGame()
        .place(TourPoint::Menu)
        .show()
        .moveTo(TourPoint::Rack)
        .pointBy(200)
        .say("To adjust your bet, just left click on a stack of chips.  Left clicking will "
             "increase your bet and right clicking will decrease it.  ")
        .moveTo(TourPoint::Spot)
        .pointBy(200)
        .say("Now that you've selected a bet, you need to place it on the table.  Left click "
             "the red $ sign to place your bet")
        .say("If you change your mind you can right click here to remove your bet and "
             "readjust it.")
        .play("Explain")
        .say("Just don't try to remove it while a hand is in play or I'll snap at you!")
        .moveTo(TourPoint::Buttons)
        .pointBy(-200)
        .show()
        .say("Now you're ready to play.  Click one of the Action Buttons to make your move.")
        .play("Explain")
        .say("That's all there is to basic play but " + title + " can do a lot more.")
        .play("Pleased")
        .say("I can teach you what move to make in any situation and even help you count "
             "cards.  You'll really learn to stick it to the House!");
    if (agentChar == Merlin) {
        script.play("Congratulate_2");
    } else if (agentChar == Peedy) {
        script.play("Idle2_1");
    }
    script.play("Pleased")
        .say("If you want an introduction to Basic Strategy or Card Counting you should take a "
             "tour now.")
        .play("Greet")
        .say("Hope you have fun!")
        .end();
    return std::move(script).steps();
}

std::vector<TourStep> basicStrategy(const std::string& title) {
    Script script = opening("Welcome to the Basic Strategy Tour.");
    script
        .say("If you want me to teach you how to play, first you have to select a Basic "
             "Strategy for me to follow.")
        .play("Explain")
        .say("A Basic Strategy defines what move you should make in any given situation.")
        .say("Let's open a Basic Strategy now.")
        .wait()
        .open(TourWindow::Strategy)
        .show()
        .say("Here's where you can open a Basic Strategy. Let's open a strategy and take a "
             "look.")
        .say("Choose a name from the list on the following screen and click the 'OK' Button.")
        .wait()
        .chooseFile()
        .show()
        .play("Explain")
        .say("If you look down the left hand side, you'll see your hand total.  The Dealer's "
             "up card is along the top.")
        .say("For example, if you have a 17 and the Dealer has a 7, a Basic Strategy might say "
             "you should Stand.  ")
        .say("If you try to hit this hand, I might pop up and tell you... 'You must Stand on a "
             "Hard 17 with a 7 showing.")
        .say("You can use many different Basic Strategies tailored to the type of game you "
             "want to play.")
        .play("Pleased")
        .say("You won't actually enter Training Mode until you click the 'Use' Button.")
        .play("Explain")
        .say("Once you click 'Use', you'll be in training mode and I'll be able to help you "
             "throughout the game.")
        .say("That's it for your introduction to Basic Strategy, there is much more "
             "information available in Help.")
        .wait()
        .close(TourWindow::Strategy)
        .show()
        .play("Pleased")
        .say("If you really want to practice a Basic Strategy, try the Strategy Drill "
             "feature.")
        .play("Explain")
        .say("It allows you to test your decision making without playing out a hand.")
        .play("Pleased")
        .say("This way you can learn all 540 hand combinations very quickly.")
        .play("Explain")
        .say("Once you have mastered your Basic Strategy, you can concentrate on Card "
             "Counting.")
        .say("With a combination of Basic Strategy and Card Counting you can gain an advantage "
             "over the House.")
        .play("Pleased")
        .say("It won't be easy, in fact it's a lot to learn, but with " + title +
             " you will become a superb player.")
        .play("Greet")
        .say("Good luck!")
        .end();
    return std::move(script).steps();
}

std::vector<TourStep> cardCounting(const std::string& title) {
    Script script = opening("Welcome to the Card Counting Tour.");
    script
        .say("Card Counting is not as difficult as you may think. You don\u2019t have to have a "
             "photographic memory to count cards.")
        .play("Explain")
        .say("Basically, you assign a plus value or minus value to each card and then as you "
             "see cards played you add that value to a running total you keep in your head.")
        .say("When the count in your head is positive, the cards are in your favor.  When the "
             "count is negative, the House has the advantange.")
        .play("Pleased")
        .say(title + " can keep track of the count for you but first you have to select a "
                     "Counting System for me to follow.")
        .play("Explain")
        .say("Let's open a Counting System now.")
        .wait()
        .open(TourWindow::CountingSystems)
        .show()
        .say("Here's where you can open or create a Counting System. ")
        .say("You can assign a value between -99 and +99 for each card")
        .say("You can use many different Counting Systems tailored to the type of game you "
             "want to play.")
        .play("Pleased")
        .say("You won't actually enter Counting Mode until you click the 'Use' Button.")
        .play("Explain")
        .say("Once you click 'Use', you'll be in Counting Mode and the count will appear in the "
             "Status Window.")
        .say("That's it for your introduction to Card Counting. There is much more information "
             "available in Help.")
        .wait()
        .close(TourWindow::CountingSystems)
        .show()
        .play("Pleased")
        .say("If you really want to practice Card Counting, try the Flash Card feature.")
        .play("Explain")
        .say("It will flip 1 to 4 cards for you to help you practice keeping a count on your "
             "own.")
        .play("Pleased")
        .say("It's a great way to practice.")
        .play("Explain")
        .say("Remember, before you can become a card counter, you must know your Basic "
             "Strategy and you must be able to play the strategy flawlessly and without "
             "thinking. ")
        .play("Pleased")
        .say("This will free your mind and allow you to keep track of the cards dealt, rather "
             "than what play you should make.")
        .play("Greet")
        .say("Good luck!")
        .end();
    return std::move(script).steps();
}

} // namespace

ScreenPoint tourPoint(TourPoint point, const ScreenRect& table, int characterWidth,
                      int characterHeight) {
    const double w = table.left;
    const double t = table.top;
    const double cw = characterWidth;
    const double ch = characterHeight;
    const double centre = w + table.width / 2.0;
    const double bottom = t + table.height - ch * 16 / 15;
    switch (point) {
    case TourPoint::Start:
        return {whole(centre - cw), whole(t + table.height / 2.0 - ch / 2)};
    case TourPoint::Menu:
        return {whole(w + cw), whole(t + ch)};
    case TourPoint::Rack:
        return {whole(centre - cw / 2), whole(bottom)};
    case TourPoint::Spot:
        return {whole(centre - 1.8 * cw), whole(t + table.height / 2.0 - ch / 2.5)};
    case TourPoint::Buttons:
        return {whole(centre - cw), whole(bottom)};
    }
    return {};
}

std::vector<TourStep> tourSteps(Tour tour, std::string_view title, int agentChar) {
    const std::string name(title);
    switch (tour) {
    case Tour::GettingStarted:
        return gettingStarted(name, agentChar);
    case Tour::BasicStrategy:
        return basicStrategy(name);
    case Tour::CardCounting:
        return cardCounting(name);
    }
    return {};
}

std::string_view tourFaultTag(Tour tour) {
    switch (tour) {
    case Tour::GettingStarted:
        return fault_tag::GettingStartedTour;
    case Tour::BasicStrategy:
        return fault_tag::BasicStrategyTour;
    case Tour::CardCounting:
        return fault_tag::CardCountingTour;
    }
    return fault_tag::OtherTour;
}

} // namespace brelvan::guide
