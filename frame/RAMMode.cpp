#include "frame/RAMMode.h"

#include <utility>

void RAMMode::CreateClould(std::vector<MODEINFO> infos) { MODEINFOS = std::move(infos); }

std::optional<MODEINFO> RAMMode::_MODEINFO(std::string_view key) {
    for (const MODEINFO& info : MODEINFOS) {
        if (info.keyMode == key) {
            CURMODEINFO = info;
            break;
        }
    }
    return CURMODEINFO;
}
