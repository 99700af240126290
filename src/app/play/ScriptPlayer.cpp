/*
 * Replays a timed list of commands as touches and key presses on the running game. RunDue first
 * lifts the fingers whose holds are over, then runs the commands due, in list order, until one
 * ends the script. A button tap looks the button up in the current scene, checks what lies under
 * its centre and presses a free finger there; a hold queues its lift for a later RunDue. What
 * cannot be done as written becomes a warning, and the script goes on.
 */
#include "app/play/ScriptPlayer.h"

#include <algorithm>
#include <utility>

#include "app/play/FrameClock.h"
#include "app/play/ScriptedKeyboard.h"
#include "app/play/Touches.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace app {
namespace {

// Joins one lambda per command type into a single visitor, so a command type left out of Run does
// not compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Clang before 17 (the browser build's) deduces an aggregate's arguments only with a guide.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, engine::Application& application,
                           Touches& touches, ScriptedKeyboard& keyboard)
    : commands_(std::move(commands)), application_(&application), touches_(&touches), keyboard_(&keyboard) {}

// Once an end command has run no further command starts, but holds still pending are lifted by
// later calls.
void ScriptPlayer::RunDue(double now) {
  // Tap counts a hold from this frame, not from the command's own time: a 0.5 s hold due at 1.0
  // but run at 1.02 ends at 1.52.
  now_ = now;
  // Holds end in the order they were started when they end in the same frame.
  while (!releases_.empty() && Reached(now, releases_.front().at)) {
    touches_->Release(releases_.front().pointerId);
    releases_.erase(releases_.begin());
  }
  while (!ended_ && next_ < commands_.size() && Reached(now, commands_[next_].at)) Run(commands_[next_++]);
}

void ScriptPlayer::Run(const ScriptCommand& command) {
  std::visit(Overloaded{
                 [&](const PressCommand& press) {
                   touches_->Press(press.pointerId, {press.x, press.y});
                 },
                 [&](const DragCommand& drag) {
                   touches_->Drag(drag.pointerId, {drag.x, drag.y});
                 },
                 [&](const ReleaseCommand& release) {
                   if (!touches_->Release(release.pointerId)) {
                     Warn(command, "release: finger " + std::to_string(release.pointerId) + " is not down");
                   }
                 },
                 [&](const ClickCommand& click) { Tap(command, "click", click.button, 0); },
                 [&](const HoldCommand& hold) { Tap(command, "hold", hold.button, hold.seconds); },
                 [&](const KeyCommand& key) { keyboard_->Press(key.key); },
                 [&](const EndCommand&) { ended_ = true; },
             },
             command.action);
}

// A tap goes where a finger would land, so something covering the button gets it instead.
void ScriptPlayer::Tap(const ScriptCommand& command, const char* verb, const std::string& button,
                       double holdSeconds) {
  const std::string what = std::string(verb) + " " + button + ": ";
  const ButtonSpot spot = FindButtonSpot(application_->scene(), button, touches_->windowHeight());
  if (!spot.problem.empty()) {
    Warn(command, what + spot.problem);
    return;
  }
  const engine::GameObject* hit = touches_->HitObject(spot.centre);
  // A graphic inside the button, such as its caption, counts as the button. On a miss the tap is
  // still made, and whatever covers the button receives it.
  if (!hit || hit->GetComponentInParent<engine::Button>() != spot.button) {
    Warn(command, what + "the tap lands on '" + (hit ? hit->name() : std::string("nothing")) + "' instead");
  }
  const int pointerId = touches_->FreePointerId();
  touches_->Press(pointerId, spot.centre);
  if (holdSeconds <= 0) {
    touches_->Release(pointerId);
    return;
  }
  const PendingRelease release{now_ + holdSeconds, pointerId};
  // Keeps releases_ sorted by time, as RunDue looks only at the front. With ends at 2 and 3
  // waiting, another 2 goes between them.
  releases_.insert(
      std::upper_bound(releases_.begin(), releases_.end(), release,
                       [](const PendingRelease& a, const PendingRelease& b) { return a.at < b.at; }),
      release);
}

void ScriptPlayer::Warn(const ScriptCommand& command, const std::string& problem) {
  warnings_.push_back("line " + std::to_string(command.line) + ": " + problem);
}

}  // namespace app
