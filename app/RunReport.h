#pragma once
// What a headless run writes: the end-of-run report and one trace line per frame.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class Rigidbody2D;
}  // namespace engine

nlohmann::json bodyJson(const engine::Rigidbody2D& body);
nlohmann::json fightersJson(engine::Engine& engine);
// The clips started during the run, in order, each with its frame.
nlohmann::json soundsJson(engine::Engine& engine);
nlohmann::json buildReport(engine::Engine& engine, int frames);
nlohmann::json traceLine(engine::Engine& engine);
