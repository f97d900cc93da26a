#pragma once

#include <vector>

#include "activities/art/art.h"
#include "framework/scratch/scratch.h"
#include "module/hands_guide/drag_guides.h"

class BezierPath;

/// The helping hand brings the scissors. Tapped onto the cut line, they follow it only while the finger leads
/// them along it, either way round. Two cuts give the doll's two sides, which magic sews into one.
class Art04Scissors : public OfferStep {
public:
    enum State { kWaiting, kCutting, kWaitingAgain };

    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override;
    void StopSequence() override;
    void SetParticle(bool value) const;

    /// The scissors' skeleton, which snips. Its node, `obj`, takes drags without moving: only the step places
    /// it.
    Ref<Skeleton> blades;
    /// The fabric sets, by doll: the sheet, the outline (whose child 0 paints the cut), the cut piece and the
    /// second piece.
    Ref<Node> meterial;
    Ref<Node> white;
    /// By doll: what the cut paints as it goes. Only the chosen doll's is read, when the step begins.
    std::vector<Sprite> cutLine;
    /// By doll: shown once the scissors are on the line; its child 0 is the line itself, a closed path that
    /// starts heading left.
    Ref<Node> pathParent;
    Ref<Node> tempPos;
    /// By fabric: the bits that fly while cutting.
    Ref<Node> effectParent;
    Ref<Skeleton> magic;
    /// While cutting, the guide leads a hand from the scissors a little way along the line, so that a child
    /// whose finger ran ahead finds them again.
    Ref<Vorla::Module::HandsGuide::Scripts::HandsGuideDrag> cutGuide;

    int state = kWaiting;
    /// -1 until the first sideways move of a cut; 0 forwards from the start of the line, 1 backwards from
    /// its end.
    int dir = -1;
    double ratio = 0;
    int count = 0;

protected:
    void Begin() override;

private:
    void Place(Node* scissors);
    void Advance(double step, Vec2 ahead, Vec2 here, Vec2 now);
    void OnComplete();
    Routine Drop();
    Routine ResetPabric();
    Routine Join();
    void HandleEvent(const std::string& event);
    Node* Set() const { return meterial->Child(ArtData()->dollId); }
    /// The point at the share `t` of the way round the cut line.
    Vec2 P(double t) const;

    Ref<BezierPath> _path;
    Ref<Scratch> _scratch;
    std::vector<Ref<ParticleSystem>> _particle;
    Vec2 _prePos{0};
    DragPace _pace;
    bool _listening = false;
};
