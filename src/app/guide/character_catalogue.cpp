#include "app/guide/character_catalogue.h"

#include "app/guide/character_designs.h"

namespace brelvan::app {

// Each character's look and voice: the wizard old and slow, the parrot high and quick, the
// robot flat and even, the genie deep and grand.
std::optional<Catalogued> catalogued(const QString& file) {
    const QString name = file.toLower();
    if (name == QLatin1String("merlin")) {
        return Catalogued{std::make_unique<MerlinDesign>(), {"en-gb-x-rp+grandpa", 145, 35, 70}};
    }
    if (name == QLatin1String("peedy")) {
        return Catalogued{std::make_unique<PeedyDesign>(), {"en-us+Tweaky", 180, 80, 90}};
    }
    if (name == QLatin1String("robby")) {
        return Catalogued{std::make_unique<RobbyDesign>(), {"en-us+robosoft", 155, 45, 5}};
    }
    if (name == QLatin1String("genie")) {
        return Catalogued{std::make_unique<GenieDesign>(), {"en-gb-x-rp+m7", 140, 20, 60}};
    }
    return std::nullopt;
}

} // namespace brelvan::app
