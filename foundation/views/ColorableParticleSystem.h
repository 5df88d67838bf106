#pragma once
// Sets the start colour of the particle system on its object (looked up when created
// and again on use while missing).
#include "engine/GameObject.h"
#include "engine/media/ParticleSystem.h"
#include "foundation/views/BaseColorableView.h"

namespace Corvane::Views::ColorableViews {

class ColorableParticleSystem : public BaseColorableView {
 public:
  void SetColor(kiln::Color color) override {
    if (!particles_) particles_ = GetGameObject().GetComponent<kiln::ParticleSystem>();
    if (particles_) particles_->main.startColor = color;
  }

 protected:
  void Awake() override { particles_ = GetGameObject().GetComponent<kiln::ParticleSystem>(); }

 private:
  kiln::ParticleSystem* particles_ = nullptr;  // a component of this object: lives as long
};

}  // namespace Corvane::Views::ColorableViews
