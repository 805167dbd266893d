/*
 * Reads the player's name, stake and balance from the "Gambler" section of an optional settings
 * file. Defaults are used when the file is absent or a value is unreadable or outside
 * 0..MaxBalance. forfeitHands lowers the stored count of hands.
 */
#include "core/players/player_file.h"

#include "core/players/player_record.h"
#include "core/shell/fault.h"
#include "core/util/text.h"

namespace brelvan::players {

namespace {

constexpr const char* Section = "Gambler";

} // namespace

PlayerFile::PlayerFile(std::optional<settings::IniFile>& store)
    : store_(store) {}

std::string PlayerFile::name() const {
    return store_ ? store_->getSetting(Section, "Name", "None") : "None";
}

std::int32_t PlayerFile::amount(const char* key, std::int32_t fallback) const {
    if (!store_) {
        return fallback;
    }
    std::int32_t value = -1;
    try {
        // A value that fails to parse leaves -1, so it falls into the range check below.
        value = text::toInt32(store_->getSetting(Section, key, fallback));
    } catch (const Fault&) {
        // Told below with the rest of the file.
    }
    if (value < 0 || value > MaxBalance) {
        // Tells the user every damaged value of the file, once in the run.
        readPlayerRecord(*store_);
        return fallback;
    }
    return value;
}

std::int32_t PlayerFile::stake() const {
    return amount("CurrentStake", 100);
}

std::int32_t PlayerFile::balance() const {
    return amount("CurrentBalance", 1000);
}

void PlayerFile::forfeitHands(int count) {
    if (!store_) {
        return;
    }
    // The count is saved only when a record could be read. With 40 stored hands, forfeiting 3
    // stores 37.
    if (const auto record = readPlayerRecord(*store_)) {
        store_->saveSetting(Section, "Hands", record->hands - count);
    }
}

} // namespace brelvan::players
