#pragma once

#include <array>
#include <vector>

#include "activities/art/art.h"
#include "engine/render/line_renderer.h"
#include "framework/widgets/curve_lines.h"

/// The helping hand brings a threaded needle; a tap puts it at the seam, and seven stitches close the
/// opening, in turn from the left and from the upper right. Scissors cut the thread, and magic shows the
/// finished doll.
class Art04Needle : public OfferStep {
public:
    static constexpr int kStitches = 7;

    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override;
    /// The needle's drag margins for its pose: true pointing up and right, false pointing left.
    void SetCollider(bool value) const;
    void SetBlackCircle(int index, bool value) const;
    void SetRedCirclePoint(int index, bool value) const;

    Ref<Node> stage;
    // `obj` is the needle. Its children: the tip, the thread's end, and what is hidden at the first tap.
    Ref<Node> doll;
    Ref<Node> goal;
    /// The finished stitches, in order.
    Ref<Node> imageLine;
    /// The dots, one for each hole.
    Ref<Node> redCircle;
    /// The holes, each with its marker.
    std::array<Ref<Collider>, kStitches + 1> target;
    /// The thread from the needle, and the stitch that is pulled tight.
    std::array<Ref<CurveLine>, 2> line;
    /// Sewn, and being pulled.
    std::array<Color, 2> colors{Color::Hex(0xff6b8a), Color::Hex(0xffd84d)};
    Ref<Node> scissors;
    Ref<Skeleton> scissorsSk;
    std::array<Ref<Node>, 2> scissorsPos;
    Ref<Node> hole;
    /// The holes, dots and stitches, which close up with the opening.
    Ref<Node> seam;
    Ref<ParticleSystem> particle;
    Ref<Skeleton> magic;

    int count = 0;
    /// 0 when the next stitch goes in from the left, 1 from the upper right.
    int state = 0;

protected:
    void Begin() override;
    void Update() override;

private:
    Routine PutInPlace();
    Routine Stitch(Node* next);
    Routine Pull(bool changeColor);
    Routine Finish();
    void HandleEvent(const std::string& event);
    void Show(LineRenderer* renderer, bool value) const { renderer->SetEnabled(value); }

    bool _placed = false;
    bool _sound = false;
    bool _listening = false;
    /// Where the free thread sags.
    Ref<Node> _sag;
};
