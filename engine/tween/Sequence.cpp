#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/tween/NodePool.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace kiln {
namespace {
using detail::SequenceNode;
using detail::TweenNode;

SequenceNode* AsSequence(const detail::NodeRef<TweenNode>& n) {
  return n && n->kind == TweenNode::Kind::Sequence ? static_cast<SequenceNode*>(n.get()) : nullptr;
}

detail::NodeRef<TweenNode> NewCallback(SequenceNode& s, TweenCallback&& callback) {
  return detail::NewNode<detail::CallbackNode>(s.manager, std::move(callback));
}
}  // namespace

// A tween handed to a sequence may be dead already; the refusal says so. Layout reads
// no times, and a layout that can still change belongs to a root that has not moved, so
// neither node needs its times brought up to date (Place drops both records anyway).
detail::NodeRef<TweenNode> Sequence::Live(const Tween& t) { return detail::LiveNodeOf(t.node_); }

Sequence& Sequence::Append(const Tween& tween) {
  if (SequenceNode* s = AsSequence(Live(*this))) {
    double at = s->duration;
    if (s->Place(Live(tween), at, "Append")) s->joinPoint = at;
  }
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  SequenceNode* s = AsSequence(Live(*this));
  auto child = Live(tween);
  if (!s || !s->Accepts(child, "Prepend")) return *this;
  s->ShiftAll(child->Total());
  s->Place(child, 0, "Prepend");
  s->joinPoint = 0;
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (SequenceNode* s = AsSequence(Live(*this))) s->Place(Live(tween), s->joinPoint, "Join");
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  if (SequenceNode* s = AsSequence(Live(*this))) s->Place(Live(tween), std::max(0.0f, atPosition), "Insert");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  SequenceNode* s = AsSequence(Live(*this));
  if (!s || !s->CanChangeLayout("AppendInterval")) return *this;
  s->joinPoint = s->duration;
  s->Grow(s->duration + std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  SequenceNode* s = AsSequence(Live(*this));
  if (!s || !s->CanChangeLayout("PrependInterval")) return *this;
  s->ShiftAll(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  SequenceNode* s = AsSequence(Live(*this));
  if (!s) return *this;
  s->Place(NewCallback(*s, std::move(callback)), s->duration, "AppendCallback");
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, TweenCallback callback) {
  SequenceNode* s = AsSequence(Live(*this));
  if (!s) return *this;
  s->Place(NewCallback(*s, std::move(callback)), std::max(0.0f, atPosition),
           "InsertCallback");
  return *this;
}

}  // namespace kiln
