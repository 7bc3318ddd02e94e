#pragma once

#include "core/Clock.h"
#include "core/Service.h"

namespace kestrova {

struct TweenNode;

/// Moves the running tweens along, once a frame.
class TweenPlayer : public Service<TweenPlayer>
{
public:
    TweenPlayer();

    void Add(std::shared_ptr<TweenNode> tween) { _tweens.push_back(std::move(tween)); }
    void KillWhere(const std::function<bool(const TweenNode&)>& matches, bool complete);

private:
    void Advance(Seconds delta);

    std::vector<std::shared_ptr<TweenNode>> _tweens;
};

} // namespace kestrova
