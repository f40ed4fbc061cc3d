/*
 * Makes sure a language has been chosen before the table is read.
 */
#include "settings/Localization1.h"

#include "settings/Languages.h"

std::string Localization1::Get(const engine::GameObject&, std::string_view key) {
    Languages::Init();
    return Get(key);
}
