#pragma once

#include <memory>

#include "engine/ui/PointerEventData.h"
#include "engine/core/RuntimeState.h"

namespace engine {

// Base of every pointer handler interface. The event system remembers a pressed or hovered
// object between events; the handler's lifetime token tells it whether that object still
// exists before it sends anything more. A copied handler gets a token of its own.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;

  std::weak_ptr<const int> lifetime() const { return token_->alive; }

 protected:
  IEventSystemHandler() = default;
  IEventSystemHandler(const IEventSystemHandler&) = default;
  IEventSystemHandler& operator=(const IEventSystemHandler&) = default;

 private:
  struct Token {
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
  };
  RuntimeState<Token> token_;
};

// A component implements the interfaces of the events it wants. Every interface derives
// virtually from IEventSystemHandler, so a component implementing several has one token.
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// Sent to the object that got the press, wherever the pointer is released.
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Sent to the object that got the press, on every move while the pointer is held.
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

// Sent when the pointer is released over the object that got the press.
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
