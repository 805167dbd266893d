#pragma once

#include <string>

namespace brelvan::training {

// The mistakes of the run, one line each, kept until the player clears them.
class ErrorLog {
public:
    void append(const std::string& line) { text_ += line; }
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    std::string text_;
};

} // namespace brelvan::training
