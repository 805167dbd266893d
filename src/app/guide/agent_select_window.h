#pragma once

#include <QDialog>

#include <array>

class QRadioButton;

namespace brelvan::app {

// The choice of the animated character: Merlin, Robby, Peedy, the Genie or none (the message
// window). Only OK closes it; the caller applies the choice.
class AgentSelectWindow : public QDialog {
    Q_OBJECT

public:
    AgentSelectWindow(int agentChar, QWidget* parent = nullptr);

    // The character number of the selected option (0 for "None").
    int chosen() const;
    QRadioButton* optAgent(int number) const { return options_.at(number); }

    // The close box and Esc do nothing.
    void reject() override {}

private:
    std::array<QRadioButton*, 5> options_{};
};

} // namespace brelvan::app
