#pragma once

#include "app/guide/guide.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace brelvan::app {

// A guide beside a table window at a known place, with Merlin chosen to speak.
class GuideFixture : public ::testing::Test {
protected:
    GuideFixture() {
        table.setGeometry(300, 150, 647, 444);
        rules.selections.agent = 1;
        rules.selections.agentEnabled = true;
    }

    test::TempFolder folder;
    settings::IniFile mainStore{folder / "KVQ.DAT"};
    settings::Settings rules;
    test::ScriptedPrompts prompts;
    QWidget table;
    Guide guide{prompts, mainStore, rules, &table};
};

} // namespace brelvan::app
