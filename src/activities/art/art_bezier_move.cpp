/*
 * Flies a node along a curve through three stored points while scaling it, and renumbers its
 * sprites once half the flight time has passed.
 */
#include "activities/art/art_bezier_move.h"

#include "activities/art/art.h"

void ArtBezierMove::MoveBezier(Node* tr, int sorting, float animationTime, float scale, Action halfCallBackk,
                               Action callback) {
    isMove = true;
    Tweens::Scale(tr, scale, animationTime);
    a = 0;
    const auto fly = [this, prop = Ref(tr)](float progress) {
        a = std::clamp(progress, 0.0f, 1.0f);
        if (prop) prop->SetPosition(GetCurve(pos[0]->Position(), pos[1]->Position(), pos[2]->Position(), a));
    };
    // The flag drops before the callback runs, so a flight started from the callback keeps its own
    // flag.
    Tweens::Float(0, 1, animationTime, Bind(fly)).SetEase(Ease::Linear).OnComplete(Bind([this, callback] {
        isMove = false;
        callback();
    }));
    DelayCallback(animationTime / 2, tr->Bind([tr, sorting, halfCallBackk] {
        SetFlowerOrder(tr, sorting);
        halfCallBackk();
    }));
}
