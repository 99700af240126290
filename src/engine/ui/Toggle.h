#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// The on/off switch: a click flips isOn and reports the new value. Its graphic (the knob or
// the check mark) fades in when on and out when off.
class Toggle : public Behaviour<Toggle, Selectable>, public IPointerClickHandler {
 public:
  static constexpr float kGraphicFadeSeconds = 0.1f;

  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Reports a change through onValueChanged.
  void SetIsOn(bool on);
  // Sets the value silently, for restoring a saved setting.
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_; }
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  void ShowValue(bool instant);

  bool isOn_ = false;
  Ref<Graphic> graphic_{this};
};

}  // namespace engine
