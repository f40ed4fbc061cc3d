#pragma once
// The three missions of one level scene: kill all enemies, use no booster, and either finish
// with more than a share of health left or within a number of seconds. At creation it reads
// which missions were met in earlier wins, builds their texts and fills the two mission
// panels; after the fight it judges the missions not met before from the fight's facts (the
// match controller's), stores what a win met and the level's star rating (which only rises;
// the never-won 4 takes any count), tells the stars on the match channel, and pays 10 coins a
// star when the level had been won before this fight. A loss stores nothing.
#include <array>
#include <string>

#include "economy/FightFacts.h"
#include "economy/MISSION.h"
#include "economy/MissionConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LoadInfoMission;

class MissionManager : public engine::Component {
public:
    static constexpr int kReplayCoinsPerStar = 10;
    static constexpr int kMissions = 3;

    static inline engine::Ref<MissionManager> Instance;
    MISSION missA = MISSION::KILL_ALL;            // not consulted: the first mission kills all
    MISSION missB = MISSION::DO_NOT_USE_BOOSTER;  // not consulted: the second uses no booster
    MISSION missC = MISSION::HEALTH_LEFT;         // HEALTH_LEFT, or any other value for the time mission
    float rate_health_left = 30.0f;               // percent of health that must be exceeded
    float completeInSeconds = 15.0f;              // whole seconds count: 15.9 allows 15

private:
    MissionConfig missAConfig;
    MissionConfig missBConfig;
    MissionConfig missCConfig;
    bool aCur = false;  // met in an earlier win, as stored
    bool bCur = false;
    bool cCur = false;
    bool a = false;  // the last evaluation: met now or before
    bool b = false;
    bool c = false;

public:
    // The pre-fight panel and the end screen's panel.
    std::array<engine::Ref<LoadInfoMission>, 2> loadInfo;

    void awake() override;

    const MissionConfig& infoMissionA() const { return missAConfig; }
    const MissionConfig& infoMissionB() const { return missBConfig; }
    const MissionConfig& infoMissionC() const { return missCConfig; }
    // Judges the missions of the fight just ended; a win stores flags and stars and pays a
    // replay's coins.
    void checkMissionCompleted(bool win, const FightFacts& fight);
    // Judges the missions for the level `nameMode` + `nameLevel` and shows the outcome on
    // both panels.
    void _setAllMisssion(bool win, const FightFacts& fight, std::string nameMode, std::string nameLevel);

    // What the runner reports: the kind and threshold of mission `slot` (0 to 2), whether
    // it was met before this scene, and the outcome of the last evaluation.
    MISSION kindOf(int slot) const;
    float thresholdOf(int slot) const;
    bool metBefore(int slot) const;
    bool evaluated() const { return evaluated_; }
    bool metNow(int slot) const;

private:
    bool missC_is_2 = false;  // the third mission is the time mission
    std::string _nameMode;
    std::string _nameLevel;
    bool evaluated_ = false;

    // The stars of the last evaluation: each mission met now or before.
    int starCount() const;
    // Recounts the stored star total over all modes.
    static void recountStars();
};
