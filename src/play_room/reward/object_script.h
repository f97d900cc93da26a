#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/skeleton/skeleton.h"

/// A toy, on its skeleton's node. While a baby plays with it, the baby is hidden and the toy's animation of
/// that name shows it instead.
class ObjectScript : public Component {
public:
    /// The baby `tr` arrives. It plays, unless another one does; `act` runs when it stands beside the toy.
    void SetAnimation(const std::string& name, const std::string& gender, bool setSound, Node* tr,
                      Action act);
    void PlayAnimation(const std::string& name, const std::string& gender, bool setSound, Node* tr,
                       Action act);
    /// Shows one of the effects, by chance, or hides them all.
    void SetEffect(bool value);

    /// Null while nobody plays with it.
    Node* Baby() const { return _baby; }
    /// Out of its box, and nobody plays with it.
    bool IsFree() const { return GetNode()->ActiveInHierarchy() && !_baby; }
    /// What swells under a held baby, and springs out of the box.
    Node* Body() const { return GetNode()->Parent(); }

    Ref<Skeleton> sk;
    /// A baby that lands here plays with it.
    Ref<Collider> playSpot;
    /// What a crawling baby bumps into.
    Ref<BoxCollider> ground;
    /// Where a baby is put afterwards, from the toy. It lies outside every play spot.
    Vec2 endPosition{0, -1};
    /// Its children are the effects of a game.
    Ref<Node> effectParent;
    /// Optional: it has a child of each baby's name, to carry the effects.
    Ref<Node> findParent;
    /// The end of its sound keys.
    std::string objName;

private:
    void EndPlay();
    void PutAside(Node* baby) const;

    Ref<Node> _baby;
    Action _callback;
};
