/*
 * Test Character that logs each command as one text line in calls, so a test can compare a whole
 * sequence with one EXPECT_EQ. The tours test's host appends its own lines to the same vector, so
 * the interleaving of both shows.
 */
#pragma once

#include "core/guide/character.h"

#include <string>
#include <vector>

namespace brelvan::guide {

// Writes down every call, one line each.
class RecordingCharacter : public Character {
public:
    // A fixed 128 by 128 size keeps the placement numbers in the tests predictable; for example,
    // "left 172" is 300 - 128.
    int width() const override { return 128; }
    int height() const override { return 128; }
    void setLeft(int left) override { calls.push_back("left " + std::to_string(left)); }
    void setTop(int top) override { calls.push_back("top " + std::to_string(top)); }
    // Always reports hidden, whatever show and hide were called.
    bool visible() const override { return false; }
    void show() override { calls.push_back("Show"); }
    void hide() override { calls.push_back("Hide"); }
    void play(const std::string& animation) override { calls.push_back("Play " + animation); }
    void speak(const std::string& text) override { calls.push_back("Speak " + text); }
    void gestureAt(int x, int y) override {
        calls.push_back("GestureAt " + std::to_string(x) + " " + std::to_string(y));
    }
    void moveTo(int x, int y) override {
        calls.push_back("MoveTo " + std::to_string(x) + " " + std::to_string(y));
    }
    void stop() override { calls.push_back("Stop"); }

    std::vector<std::string> calls;
};

} // namespace brelvan::guide
