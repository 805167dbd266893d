#pragma once

#include "app/sound/sound_system.h"
#include "core/sound/table_sounds.h"

namespace brelvan::app {

// The table's sounds played through the program's sound system.
class TableSoundOutput : public sound::SoundOutput {
public:
    explicit TableSoundOutput(SoundSystem& system)
        : system_(system) {}

    void playEffect(const std::string& file) override { system_.effects().play(file); }
    void startMusic() override { system_.music().startMusic(); }

private:
    SoundSystem& system_;
};

} // namespace brelvan::app
