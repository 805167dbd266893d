#pragma once

#include "app/guide/guide.h"
#include "core/settings/ini_file.h"
#include "core/settings/rules_and_options.h"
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
        rules.AgentChar = 1;
        rules.AgentEnabled = true;
    }

    test::TempFolder folder;
    settings::IniFile mainStore{folder / "KVQ.DAT"};
    settings::RulesAndOptions rules;
    test::ScriptedPrompts prompts;
    QWidget table;
    Guide guide{prompts, mainStore, rules, &table};
};

} // namespace brelvan::app
