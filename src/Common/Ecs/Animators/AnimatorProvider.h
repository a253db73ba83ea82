/*
 * Separates the request to animate from the animator that carries it out: callers hold an
 * AnimatorProvider, and DefaultAnimatorProvider passes each call to the animator named in its
 * fields. The ProxyAnimator functions take an animator directly and need no provider.
 */
#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Furrow::Animation {
class Animator;
}

namespace Furrow {

/// Something that can be told to animate, however it does it.
class AnimatorProvider : public Component {
public:
    virtual void PlayAnimation(std::string_view state) = 0;
    virtual void SetIntegerParameter(std::string_view name, int value) = 0;
    virtual void SetTrigger(std::string_view name) = 0;
};

class DefaultAnimatorProvider final : public AnimatorProvider {
public:
    void PlayAnimation(std::string_view state) override;
    void SetIntegerParameter(std::string_view name, int value) override;
    void SetTrigger(std::string_view name) override;

    void Fields(FieldVisitor& field) override;

private:
    Ref<Animation::Animator> _animator;
};

namespace ProxyAnimator {

// The form for a single name; all the animator's other triggers are reset.
void SetTriggerAndResetOtherTriggers(Animation::Animator& animator, std::string_view name);
void SetTriggerAndResetOtherTriggers(Animation::Animator& animator, const std::vector<std::string_view>& names);

} // namespace ProxyAnimator

} // namespace Furrow
