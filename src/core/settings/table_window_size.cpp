#include "core/settings/table_window_size.h"

#include "core/shell/fault.h"
#include "core/util/text.h"

#include <algorithm>

namespace brelvan::settings {

namespace {

constexpr std::string_view WindowSection = "Window";
constexpr std::string_view WidthKey = "Width";
constexpr std::string_view HeightKey = "Height";
constexpr std::string_view MaximizedKey = "Maximized";

std::optional<int> wholeNumber(const std::string& text) {
    try {
        return text::toInt32(text);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<TableWindowSize> readTableWindowSize(const IniFile& store, const SizeLimits& limits) {
    const std::optional<int> width = wholeNumber(store.getSetting(WindowSection, WidthKey));
    const std::optional<int> height = wholeNumber(store.getSetting(WindowSection, HeightKey));
    if (!width || !height) {
        return std::nullopt;
    }
    // The screen wins over the minimum: a screen smaller than the table shows what it can.
    auto within = [](int value, int minimum, int maximum) {
        return std::min(std::max(value, minimum), std::max(maximum, 0));
    };
    return TableWindowSize{within(*width, limits.minimumWidth, limits.maximumWidth),
                           within(*height, limits.minimumHeight, limits.maximumHeight),
                           store.getTrueFalseSetting(WindowSection, MaximizedKey, false)};
}

bool saveTableWindowSize(const IniFile& store, const TableWindowSize& size) {
    return store.saveSettings(WindowSection, {{std::string(WidthKey), size.width},
                                              {std::string(HeightKey), size.height},
                                              {std::string(MaximizedKey), size.maximised}});
}

} // namespace brelvan::settings
