#include "core/settings/settings.h"

#include "core/util/text.h"

namespace brelvan::settings {

namespace {

struct SpeedRow {
    DealSpeedSetting speed;
    std::string_view text;
    std::int32_t draw, result, deal;
};

constexpr SpeedRow Speeds[] = {
    {DealSpeedSetting::Slow, "Slow", 2000, 1000, 200},
    {DealSpeedSetting::Normal, "Normal", 1000, 500, 100},
    {DealSpeedSetting::Fast, "Fast", 500, 250, 0},
};

} // namespace

DealSpeedSetting dealSpeedFromText(std::string_view text) {
    for (const SpeedRow& row : Speeds) {
        if (text::iequals(text::trim(text), row.text)) {
            return row.speed;
        }
    }
    return DealSpeedSetting::Other;
}

std::string_view dealSpeedText(DealSpeedSetting speed) {
    for (const SpeedRow& row : Speeds) {
        if (row.speed == speed) {
            return row.text;
        }
    }
    return {};
}

void applyDealSpeed(GameOptions& options) {
    for (const SpeedRow& row : Speeds) {
        if (options.dealSpeed == row.speed) {
            options.drawPause = row.draw;
            options.resultPause = row.result;
            options.dealPause = row.deal;
        }
    }
}

} // namespace brelvan::settings
