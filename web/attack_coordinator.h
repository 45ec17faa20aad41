// The page's side of the attack: the search itself is driven by the lesson room's driver
// (lesson/attack_driver.h), which the workers' finished restarts are fed to; this is what the page
// needs besides: the driver of the attack view, and a worker's restart as the page reports it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "cipher/state.h"
#include "lesson/attack_driver.h"
#include "solver/restarts.h"

namespace homophon::web {

// The attack view's search, none before the first.
std::unique_ptr<lesson::AttackDriver>& attackDriver();

// The key set of a key-set text from the page, or none when it is not a whole key set.
std::optional<KeyCodeArray> wholeKey(std::string_view keySetText);

// A worker's finished restart as the page reports it (the key as a key-set text; the numbers
// as JavaScript's); none when the key is not a whole key set, so not from one of our workers.
std::optional<solver::RestartResult> workerRestart(std::string_view keySetText, unsigned worker,
                                                   double restart, double cost, bool fresh,
                                                   double evaluations);

}  // namespace homophon::web
