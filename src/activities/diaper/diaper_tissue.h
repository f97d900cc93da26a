#pragma once

#include "activities/diaper/diaper_trash.h"

/// The child pulls tissues from the box and wipes the baby clean. A tissue that is let go crumples, and has
/// to be thrown away before the next can be pulled.
class DiaperTissue : public BaseLifeCycle, public UserInputInterface {
public:
    void Begin() override;
    void OnClick(Node* tissue) override;
    void OnDrag(Node* tissue) override;
    void OnRelease(Node* tissue) override;
    void StartSequence() override;

    /// The tissue needs no more rubbing, only throwing away.
    bool IsCrumpled() const { return !_tissueState; }

    Ref<DiaperTrash> trash;
    /// The tissue. Its children are the flat tissue, the dirt on that, the crumpled tissue, and its dirt.
    Ref<UserInput> input;
    /// The holder of box and tissue. Its first child is the box.
    Ref<Node> parent;
    /// The next tissue, which pops up when one is pulled.
    Ref<Node> tempTissue;
    /// Where wiping counts.
    Ref<Collider> target;
    Ref<ParticleSystem> particle;

private:
    static constexpr float kTimeMax = 3;

    Node* Tissue() const { return input->GetNode(); }
    void Offer();
    void PullFromBox();
    /// `frames`: what this drag stands for (see `DragPace`).
    void Wipe(float frames);
    void FinishWiping();
    void OnLanded();
    Routine TidyUp();

    Sequence SetTouchGuide(const std::string& soundId, float delay, int loop);
    /// One pulse at once, if the tissue is flat.
    void SetIdleAni();
    void SetTissue(bool flat);
    void SetTissueAlpha(float dirt);
    void SetPooAlpha(float alpha);
    void OpenCover() { trash->SetTrashAni(false); }

    /// With all tissues together, and with the one in hand.
    Rub _wiping{kTimeMax};
    Rub _soiling{kTimeMax};
    DragPace _pace;
    /// The tissue is still in the box.
    bool _isCheckTissue = true;
    /// The tissue is flat.
    bool _tissueState = true;
};
